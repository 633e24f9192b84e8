/*
 * Tests the board window: how it loads, which keys a cell takes, how the clock restarts for a new
 * puzzle, where the keyboard goes, what a screen reader hears and how the buttons run their
 * commands. The test keeps its own copy of the givens' pattern, checks is_given against it, and
 * uses verifyFreshBoard as the shared check after every kind of load. Each test starts from init,
 * which installs the fakes and a game made from grids::known(). Cleanup closes every top-level
 * window and runs pending deletions, so the next form2() builds a fresh board. openBoard waits
 * until the board is active, because the focus and key tests need that.
 */
#include "engine/game_state.h"
#include "engine/givens.h"
#include "support/worked_board.h"
#include "support/commands.h"
#include "support/fake_file_dialog.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/picture_button.h"
#include "windows/help_rules.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QtTest>

using Steps = QStringList;

// The fixed pattern of givens: for each row, its given columns.
static const QList<QList<int>> givenColumns = {
    {1, 5, 9}, {2, 5, 8}, {3, 5, 7}, {4, 6}, {1, 2, 3, 4, 5, 7, 8, 9}, {5, 6}, {3, 5, 7}, {2, 5, 8}, {1, 5, 9},
};

// Rows and columns run 1..9, so row - 1 picks the row's list of given columns.
static bool isGiven(int row, int column) { return givenColumns[row - 1].contains(column); }

// The open cells in reading order.
static QList<int> openCells()
{
    QList<int> open;
    // With 30 givens this leaves 51 open cells.
    for (int k = 0; k < 81; ++k)
        if (!isGiven(cell::rowOf(k), cell::columnOf(k)))
            open.append(k);
    return open;
}

// Every cell as a freshly laid board has it: the 30 givens of the pattern in the given
// colour, disabled, each with its digit of `solution`; the 51 others empty, white and
// enabled.
static void verifyFreshBoard(const Form2 &board)
{
    // Counts the pattern's given cells; any cell check that fails returns early, so reaching the
    // final compare checks the pattern's size.
    int givens = 0;
    for (int k = 0; k < 81; ++k) {
        const BoardCell &c = *board.Number[k];
        const int row = cell::rowOf(k);
        const int column = cell::columnOf(k);
        // Names the cell in any failure message.
        const QByteArray where = QString("cell (%1,%2)").arg(row).arg(column).toLatin1();
        QVERIFY2(cell::foreColor(c) == cell::Black, where);
        if (isGiven(row, column)) {
            ++givens;
            QVERIFY2(cell::backColor(c) == cell::Given, where);
            QVERIFY2(!c.isEnabled(), where);
            // The solution is indexed by row and column from 1, as cell::rowOf and cell::columnOf
            // give them.
            QVERIFY2(c.text() == cell::digit(game::current().solution[row][column]), where);
        } else {
            QVERIFY2(cell::backColor(c) == cell::White, where);
            QVERIFY2(c.isEnabled(), where);
            QVERIFY2(c.text().isEmpty(), where);
        }
    }
    QCOMPARE(givens, 30);
}

// Gives cell k the state a hint leaves.
static void markHint(Form2 &, int k)
{
    // Changes only the model: cell k gets its solution digit with kind Hint, through
    // worked::changeGame; hint_count is left alone.
    worked::changeGame([k](model::Game &g) { g.cells[k] = {worked::digitAt(g.solution, k), model::Kind::Hint}; });
}

// Each slot runs between init and cleanup, so every test sees a newly installed game and no window
// left over from the one before.
class tst_Board : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void patternHasThirtyGivens();
    void boardLoad_data();
    void boardLoad();
    void entryRules_data();
    void entryRules();
    void programWritesObeyTheDigitRule();
    void restartKeepsHintCount();
    void newPuzzleRestartsTheClock_data();
    void newPuzzleRestartsTheClock();
    void tabVisitsOpenCellsInReadingOrder();
    void arrowKeys_data();
    void arrowKeys();
    void screenReaderNames();
    void buttonsTakeNoFocus();
    void buttonsRunTheirCommandOnce_data();
    void buttonsRunTheirCommandOnce();
    void keyboardBackOnACell_data();
    void keyboardBackOnACell();
    void openLeavesTheKeyboardOnACell_data();
    void openLeavesTheKeyboardOnACell();

private:
    // Returns the board, built by form2() if none exists, once it is the active window.
    Form2 &openBoard();
    int commandRuns(const QString &word) const;
    // Set only by tests that install the message box fake themselves; commandRuns reads it, so
    // those tests must set it before calling it.
    fakes::MessageBoxes *boxes = nullptr;
    // Counted by a ShowCounter on the progress window; reset to 0 by each test that uses it.
    int progressShown = 0;
    fakes::Clock *clock = nullptr;
};

void tst_Board::init()
{
    fakes::installAll();
    // A fake clock that starts at 1000 s and is moved by hand through `now`.
    clock = &fakes::Clock::install(1000.0);
    // Every test starts with the same known solution, laid out in the fixed pattern.
    game::install(model::newGame(grids::known()));
}

void tst_Board::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // Runs any deletions that the closes posted, so windows are gone before the next test opens
    // its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form2 &tst_Board::openBoard()
{
    Form2 &board = form2();
    board.activateWindow();
    // QVERIFY returns from the function it is in; wrapped in a lambda, a failure returns only from
    // the lambda, because openBoard must still return a reference.
    [&] { QVERIFY(QTest::qWaitForWindowActive(&board)); }();
    return board;
}

// is_given lays exactly the pattern written out above: 30 givens.
void tst_Board::patternHasThirtyGivens()
{
    int givens = 0;
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= 9; ++column) {
            const QByteArray where = QString("row %1, column %2").arg(row).arg(column).toLatin1();
            QVERIFY2(is_given(row, column) == isGiven(row, column), where);
            givens += is_given(row, column);
        }
    QCOMPARE(givens, 30);
    // Three open cells near the middle that other tests type into or mark: (6,4), (4,5) and (5,6).
    QVERIFY(!is_given(6, 4));
    QVERIFY(!is_given(4, 5));
    QVERIFY(!is_given(5, 6));
}

void tst_Board::boardLoad_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window opened") << "open";
    QTest::newRow("File > Restart after play") << "restart";
    QTest::newRow("NEW PUZZLE") << "new puzzle";
    QTest::newRow("File > New Game") << "new game";
}

void tst_Board::boardLoad()
{
    QFETCH(QString, how);
    Form2 &board = openBoard();
    if (how == "open") {
        verifyFreshBoard(board);
        return;
    }
    // Some play: two entries, one of them marked wrong, a hint, and Solve's hidden buttons.
    QTest::keyClicks(board.Number[cell::index(1, 2)], "4");
    QTest::keyClicks(board.Number[cell::index(6, 4)], "9");
    worked::markWrong(cell::index(6, 4));
    markHint(board, cell::index(4, 5));
    board.solve_but->hide();
    board.Done_but->setEnabled(false);
    // Kept so that only a restart is required to keep the same puzzle.
    const game::Grid before = game::current().solution;

    // The File menu's first action is Restart and Ctrl+N is New Game, as the row names say.
    if (how == "restart")
        board.fileMenu->actions().at(0)->trigger();
    else if (how == "new puzzle")
        QTest::mouseClick(board.newpuzzle_but, Qt::LeftButton);
    else if (how == "new game")
        QTest::keySequence(&board, QKeySequence("Ctrl+N"));

    // A load reuses the same board window; it does not open another one.
    QCOMPARE(existingForm2(), &board);
    // Every load shows and enables the four buttons again, undoing the hide and setEnabled(false)
    // above.
    for (PictureButton *b : {board.Done_but, board.hint_but, board.check_but, board.solve_but})
        QVERIFY(b->isVisible() && b->isEnabled());
    // Only a restart keeps the solution; NEW PUZZLE and New Game must both make a different one.
    QCOMPARE(game::current().solution == before, how == "restart");
    QVERIFY(grids::isComplete(game::current().solution));
    verifyFreshBoard(board);
    QVERIFY(board.isVisible() && board.isEnabled());
}

void tst_Board::entryRules_data()
{
    QTest::addColumn<Steps>("steps"); // text typed, or a named key or action
    QTest::addColumn<QString>("shown");
    // The rows show the rules: only 1..9 is kept; a digit typed into a cell that holds an
    // unselected digit is refused, wherever the cursor is; any non-digit key, Backspace or blank
    // typed over a digit empties the cell; a selected digit is replaced by a digit and cleared by
    // anything else.
    QTest::newRow("0 into an empty cell") << Steps{"0"} << "";
    QTest::newRow("a into an empty cell") << Steps{"a"} << "";
    QTest::newRow("7 into an empty cell") << Steps{"7"} << "7";
    QTest::newRow("3 into an unselected 7") << Steps{"7", "3"} << "7";
    QTest::newRow("3 before an unselected 7") << Steps{"7", "Home", "3"} << "7";
    QTest::newRow("Backspace on 7") << Steps{"7", "Backspace"} << "";
    QTest::newRow("a on 7") << Steps{"7", "a"} << "";
    QTest::newRow("blank on 7") << Steps{"7", " "} << "";
    QTest::newRow("* on 7") << Steps{"7", "*"} << "";
    QTest::newRow("selected 7 replaced by 3") << Steps{"7", "SelectAll", "3"} << "3";
    QTest::newRow("selected 7 replaced by 0") << Steps{"7", "SelectAll", "0"} << "";
    QTest::newRow("selected 7 replaced by a") << Steps{"7", "SelectAll", "a"} << "";
    QTest::newRow("emptied, then 2") << Steps{"9", "Backspace", "2"} << "2";
    QTest::newRow("letter then digit") << Steps{"x", "5"} << "5";
    QTest::newRow("keypad 7 into an empty cell") << Steps{"KP7"} << "7";
    QTest::newRow("keypad 3 into an unselected 7") << Steps{"7", "KP3"} << "7";
    QTest::newRow("keypad 3 into a keypad 7") << Steps{"KP7", "KP3"} << "7";
    QTest::newRow("keypad 0 into an empty cell") << Steps{"KP0"} << "";
    QTest::newRow("selected 7 replaced by keypad 3") << Steps{"7", "SelectAll", "KP3"} << "3";
}

void tst_Board::entryRules()
{
    QFETCH(Steps, steps);
    QFETCH(QString, shown);
    Form2 &board = openBoard();
    // Each row's steps run on two open cells, one in the top row and one next to the centre.
    for (int k : {cell::index(1, 2), cell::index(6, 4)}) {
        BoardCell *c = board.Number[k];
        c->setFocus();
        for (const QString &step : steps) {
            // Selecting the digit first lets the next key replace it.
            if (step == "SelectAll")
                c->selectAll();
            else if (step == "Home")
                QTest::keyClick(c, Qt::Key_Home);
            else if (step == "Backspace")
                QTest::keyClick(c, Qt::Key_Backspace);
            else if (step.startsWith("KP"))
                QTest::keyClick(c, Qt::Key(Qt::Key_0 + step.back().digitValue()), Qt::KeypadModifier);
            else
                QTest::keyClicks(c, step);
        }
        QCOMPARE(c->text(), shown);
        // Typing never colours a cell or disables it.
        QCOMPARE(cell::backColor(*c), cell::White);
        QVERIFY(c->isEnabled());
    }
}

void tst_Board::programWritesObeyTheDigitRule()
{
    Form2 &board = openBoard();
    BoardCell *c = board.Number[cell::index(2, 3)];
    // A program write goes through the same filter as typing: zero, letters, blanks and minus all
    // leave the cell empty.
    for (const char *text : {"0", "x", " ", "-"}) {
        c->setText(text);
        QCOMPARE(c->text(), QString());
    }
    c->setText("8");
    QCOMPARE(c->text(), QString("8"));
}

void tst_Board::restartKeepsHintCount()
{
    Form2 &board = openBoard();
    const int first = cell::index(1, 2);
    const int second = cell::index(7, 9);
    markHint(board, first);
    markHint(board, second);
    // Set directly, since markHint changes only the cells.
    worked::changeGame([](model::Game &g) { g.hint_count = 2; });
    QTest::keyClicks(board.Number[cell::index(3, 1)], "5");

    // Restart keeps the hint count but reopens the hinted cells and clears entries, all back to
    // white and empty.
    board.fileMenu->actions().at(0)->trigger();
    QCOMPARE(game::current().hint_count, 2);
    for (int k : {first, second, cell::index(3, 1)}) {
        QVERIFY(board.Number[k]->isEnabled());
        QVERIFY(board.Number[k]->text().isEmpty());
        QCOMPARE(cell::backColor(*board.Number[k]), cell::White);
    }
}

void tst_Board::newPuzzleRestartsTheClock_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::newRow("NEW PUZZLE while running") << "button" << "running";
    QTest::newRow("NEW PUZZLE while paused") << "button" << "paused";
    QTest::newRow("NEW PUZZLE after Solve stopped the clock") << "button" << "stopped";
    QTest::newRow("NEW PUZZLE on an opened game") << "button" << "opened";
    QTest::newRow("File > New Game while running") << "menu" << "running";
    QTest::newRow("File > New Game after Solve stopped the clock") << "menu" << "stopped";
}

// The clock shows " Paused " while the puzzle is made, then counts from 00:00:00 at
// the next tick, with no mouse move or click needed.
void tst_Board::newPuzzleRestartsTheClock()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    Form2 &board = openBoard();
    // Set to 3 so that the compare with 0 below shows that the new puzzle resets it.
    worked::changeGame([](model::Game &g) { g.hint_count = 3; });
    if (before == "opened") {
        // A game name and a clock reset to 5000, as a game loaded from a file might have; the new
        // puzzle must clear both.
        game::game_name = "Tuesday.sku";
        board.resetClock(5000);
    }
    // Moves the fake clock 500 s on and ticks, so the clock has run before the new puzzle.
    clock->now = 1500.0;
    board.Timer1_Timer();
    if (before == "paused") {
        board.pause_clock();
    } else if (before == "stopped") {
        board.pause_clock();
        // A stopped clock is a paused one with nothing elapsed, as the row names Solve leaving it.
        game::paused_elapsed = 0;
    }

    QStringList clockWhileMaking;
    // Records the clock's text each time the progress window's status bar paints, that is, while
    // the puzzle is being made.
    struct Watch : QObject {
        Form2 &board;
        QStringList &seen;
        Watch(Form2 &b, QStringList &s) : board(b), seen(s) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                seen.append(board.Timelapse->text());
            // Returning false lets the paint go on.
            return false;
        }
    } watch(board, clockWhileMaking);
    form5().status_bar->installEventFilter(&watch);

    if (how == "button")
        QTest::mouseClick(board.newpuzzle_but, Qt::LeftButton);
    else
        board.fileMenu->actions().at(1)->trigger();

    // The status bar must paint at least once during making, and first while the clock reads "
    // Paused ".
    QVERIFY(!clockWhileMaking.isEmpty());
    QCOMPARE(clockWhileMaking.first(), QString(" Paused "));
    QCOMPARE(game::current().hint_count, 0);
    QCOMPARE(game::game_name, QString());
    QCOMPARE(game::elapsed_base, qint64(0));
    QVERIFY(!game::clock_paused);
    QCOMPARE(game::paused_elapsed, 0.0);
    // Waits, because the clock shows 00:00:00 only at the next timer tick.
    QTRY_COMPARE(board.Timelapse->text(), QString("00:00:00"));
    // 2.5 s later the clock reads 00:00:02: part seconds are dropped.
    clock->now += 2.5;
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString("00:00:02"));
}

void tst_Board::tabVisitsOpenCellsInReadingOrder()
{
    Form2 &board = openBoard();
    const QList<int> open = openCells();
    // Starts on the first open cell; each of the 50 Tabs that follow must land on the next open
    // cell.
    board.Number[open.first()]->setFocus();
    QList<int> visited{open.first()};
    for (int n = 1; n < open.size(); ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Null if the focus went anywhere but a cell.
        const auto *c = qobject_cast<BoardCell *>(QApplication::focusWidget());
        QVERIFY2(c, "Tab left the board before every open cell was visited");
        visited.append(c->index());
    }
    QCOMPARE(visited, open);

    // Backtab from the last open cell goes back to the one before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), board.Number[open.at(open.size() - 2)]);

    // Round from the last open cell to the first and back: never to a button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), board.Number[open.first()]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), board.Number[open.last()]);
}

void tst_Board::arrowKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const auto at = [](int row, int column) { return cell::index(row, column); };
    QTest::newRow("right to the next cell") << at(1, 2) << int(Qt::Key_Right) << at(1, 3);
    QTest::newRow("right over a given") << at(1, 4) << int(Qt::Key_Right) << at(1, 6);
    QTest::newRow("down over a given") << at(1, 2) << int(Qt::Key_Down) << at(3, 2);
    // (5,4) and (4,4) are givens, so Up from (6,4) lands on (3,4).
    QTest::newRow("up over two givens") << at(6, 4) << int(Qt::Key_Up) << at(3, 4);
    // (5,6) is the only open cell in row 5, so going round the row comes back to it.
    QTest::newRow("left round to itself, the row's only open cell") << at(5, 6) << int(Qt::Key_Left) << at(5, 6);
    QTest::newRow("up from the top row round to the bottom") << at(1, 2) << int(Qt::Key_Up) << at(9, 2);
    // (1,9) and then (1,1) are givens, so Right from (1,8) goes round to (1,2).
    QTest::newRow("right past the edge and a given, round the row") << at(1, 8) << int(Qt::Key_Right)
                                                                     << at(1, 2);
    QTest::newRow("down from the bottom row round to the top") << at(9, 2) << int(Qt::Key_Down) << at(1, 2);
    QTest::newRow("left to the first column") << at(2, 3) << int(Qt::Key_Left) << at(2, 1);
    QTest::newRow("left from the first column round to the last") << at(2, 1) << int(Qt::Key_Left) << at(2, 9);
}

void tst_Board::arrowKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Form2 &board = openBoard();
    // A 6 is put in the target first, so the test can see whether arriving there selects it.
    QTest::keyClicks(board.Number[to], "6");
    board.Number[from]->setFocus();
    QTest::keyClick(board.Number[from], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), board.Number[to]);
    // The digit of the cell moved to is selected, so the next digit typed replaces it.
    QTest::keyClicks(board.Number[to], "2");
    // When the key moves the focus nowhere, nothing selects the 6, so the 2 is refused and the 6
    // stays.
    QCOMPARE(board.Number[to]->text(), QString(from == to ? "6" : "2"));
}

void tst_Board::screenReaderNames()
{
    Form2 &board = openBoard();
    BoardCell &open = *board.Number[cell::index(1, 2)];
    QCOMPARE(open.accessibleName(), QString("row 1, column 2: empty"));
    QCOMPARE(board.Number[cell::index(3, 5)]->accessibleName(),
             QString("row 3, column 5: given %1").arg(game::current().solution[3][5]));
    QTest::keyClicks(&open, "4");
    QCOMPARE(open.accessibleName(), QString("row 1, column 2: 4"));
    worked::markWrong(cell::index(1, 2));
    QCOMPARE(open.accessibleName(), QString("row 1, column 2: 4, marked wrong"));
    QCOMPARE(board.newpuzzle_but->accessibleName(), QString("NEW PUZZLE"));
}

// A click on a button leaves the focus in its cell, so a stray Space there only empties
// the cell; F6 takes the focus to the buttons, where Tab and the arrows go round the
// ones shown, and back to the cell.
void tst_Board::buttonsTakeNoFocus()
{
    // Installed here because the member `boxes` is set only by the tests that use commandRuns.
    auto &boxes = fakes::MessageBoxes::install();
    Form2 &board = openBoard();
    BoardCell *typedInto = board.Number[cell::index(1, 2)];
    typedInto->setFocus();
    QTest::keyClicks(typedInto, "4");
    QTest::mouseClick(board.check_but, Qt::LeftButton);
    // CHECK on an unfinished board asks at least one question.
    const auto asked = boxes.asked.size();
    QVERIFY(asked > 0);
    QCOMPARE(QApplication::focusWidget(), typedInto);
    // Space in a cell is a blank typed over the 4: it empties the cell and asks nothing.
    QTest::keyClick(typedInto, Qt::Key_Space);
    QCOMPARE(boxes.asked.size(), asked);
    QCOMPARE(typedInto->text(), QString());

    board.solve_but->hide(); // as HINT leaves the board when it fills the last cell
    QTest::keySequence(&board, QKeySequence("F5"));
    QCOMPARE(boxes.asked.size(), asked); // a hidden button's key does nothing
    QTest::keyClick(typedInto, Qt::Key_F6);
    // F6 moves the focus to DONE, the first button.
    QCOMPARE(QApplication::focusWidget(), board.Done_but);
    // SOLVE is hidden, so it is skipped. Tab, Down and Right go forward and Backtab, Up and Left
    // go back; both ways go round past the last or the first button.
    const QList<std::pair<int, PictureButton *>> steps = {
        {Qt::Key_Down, board.hint_but}, {Qt::Key_Tab, board.check_but}, {Qt::Key_Right, board.newpuzzle_but},
        {Qt::Key_Down, board.quit_but}, {Qt::Key_Tab, board.Done_but},  {Qt::Key_Up, board.quit_but},
        {Qt::Key_Backtab, board.newpuzzle_but}, {Qt::Key_Left, board.check_but}};
    for (const auto &[key, expected] : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // A second F6 returns the focus to the cell it came from.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), typedInto);
}

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    // The counter is a child of the window, so it is destroyed with it; it watches through an
    // event filter it installs on itself.
    ShowCounter(QWidget *window, int &count) : QObject(window), count_(count) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count_;
        // Only counts; the show event goes on.
        return false;
    }

private:
    int &count_;
};

// How often the command of the board button with these words has run: each leaves
// its own trace on a fresh board whose questions are all answered "no".
int tst_Board::commandRuns(const QString &word) const
{
    // Each hint adds one to hint_count, which starts at 0 on a fresh game.
    if (word == "HINT")
        return game::current().hint_count;
    if (word == "NEW PUZZLE")
        return progressShown;
    // Every other command is traced by the title of the first question it asks; the titles must
    // match exactly, with DONE's trailing space.
    static const QHash<QString, QString> firstTitle{
        {"DONE", "The puzzle is incomplete. "},
        {"CHECK", "The puzzle is incomplete"},
        {"SOLVE", "Solve the puzzle."},
        {"QUIT", "Quit"},
    };
    return int(std::count_if(boxes->asked.cbegin(), boxes->asked.cend(),
                             [&](const fakes::MessageBoxes::Asked &a) { return a.title == firstTitle.value(word); }));
}

void tst_Board::buttonsRunTheirCommandOnce_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("how");
    // F2 to F8 without F6, which moves the focus between cells and buttons.
    const QList<std::pair<const char *, const char *>> buttons = {
        {"DONE", "F2"}, {"HINT", "F3"}, {"CHECK", "F4"}, {"SOLVE", "F5"}, {"NEW PUZZLE", "F7"}, {"QUIT", "F8"}};
    for (const auto &[word, key] : buttons)
        for (const char *how : {"click", "double-click", "Space", "Return", "screen reader's Press", "its key"})
            QTest::addRow("%s, %s", word, how) << QString(word) << QString(key) << QString(how);
}

// Every board button is a push button to a screen reader, which names its key, and
// whichever way it is pressed its command runs once: a double-click is one click and a
// double-click event, which runs nothing.
void tst_Board::buttonsRunTheirCommandOnce()
{
    QFETCH(QString, word);
    QFETCH(QString, key);
    QFETCH(QString, how);
    boxes = &fakes::MessageBoxes::install();
    // Every question is answered No, so no command goes past its first question and each run
    // leaves one trace.
    boxes->fallback = platform::Answer::No;
    progressShown = 0;
    // NEW PUZZLE is traced by the progress window being shown.
    new ShowCounter(&form5(), progressShown);
    Form2 &board = openBoard();
    PictureButton *button = nullptr;
    // Finds the button by the words it shows.
    for (PictureButton *b : board.findChildren<PictureButton *>())
        if (b->text() == word)
            button = b;
    QVERIFY(button);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(button);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(reader->text(QAccessible::Name), word);
    QVERIFY(reader->actionInterface());
    QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Exactly one key is bound to Press: the button's own function key.
    QCOMPARE(reader->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{key});
    QCOMPARE(commandRuns(word), 0);

    // The click goes to the window handle, so the point is in board coordinates.
    const QPoint centre = button->mapTo(&board, button->rect().center());
    if (how == "click") {
        QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, centre);
    } else if (how == "double-click") {
        // Through the window, as the desktop delivers it: press, release, press,
        // release, from which Qt makes the double-click event.
        QTest::mouseDClick(board.windowHandle(), Qt::LeftButton, {}, centre);
    } else if (how == "screen reader's Press") {
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (how == "its key") {
        // The key is pressed with the focus on a cell, not on the button.
        board.Number[cell::index(1, 2)]->setFocus();
        QTest::keySequence(&board, QKeySequence(key));
    } else {
        button->setFocus();
        QTest::keyClick(button, how == "Space" ? Qt::Key_Space : Qt::Key_Return);
    }
    // A screen reader's Press shows the button pressed for a moment first.
    QTRY_COMPARE(commandRuns(word), 1);
}

void tst_Board::keyboardBackOnACell_data()
{
    QTest::addColumn<Steps>("steps"); // keys, "Yes" (every question from then on), "close Rules"
    QTest::addColumn<bool>("cellsLeft");
    // From DONE, three Tabs reach SOLVE.
    QTest::newRow("SOLVE pressed with Space, Yes") << Steps{"F6", "Tab", "Tab", "Tab", "Yes", "Space"} << false;
    QTest::newRow("SOLVE by F5, Yes, F6, NEW PUZZLE by F7") << Steps{"Yes", "F5", "F6", "F7"} << true;
    QTest::newRow("DONE, then Shall I solve it? Yes") << Steps{"Yes", "F2"} << false;
    QTest::newRow("NEW PUZZLE by F7 from the buttons") << Steps{"F6", "F7"} << true;
    // From DONE, two Tabs reach CHECK.
    QTest::newRow("CHECK pressed with Return") << Steps{"F6", "Tab", "Tab", "Return"} << true;
    QTest::newRow("Rules, closed") << Steps{"Ctrl+R", "close Rules"} << true;
    QTest::newRow("Rules from the buttons, closed") << Steps{"F6", "Ctrl+R", "close Rules"} << true;
}

// After a command or a window closed over the board the keyboard is on a cell, the one
// the player was in while it is open: never on a button, where one stray Space or Return
// would throw a game away. With no cell left open, it rests on the clock.
void tst_Board::keyboardBackOnACell()
{
    QFETCH(Steps, steps);
    QFETCH(bool, cellsLeft);
    boxes = &fakes::MessageBoxes::install();
    boxes->fallback = platform::Answer::No;
    progressShown = 0;
    new ShowCounter(&form5(), progressShown);
    Form2 &board = openBoard();
    BoardCell *playerIn = board.Number[cell::index(2, 1)];
    playerIn->setFocus();
    // A button's key presses it for a moment before its command runs.
    const auto nonePressed = [&board] {
        const QList<PictureButton *> buttons = board.findChildren<PictureButton *>();
        return std::none_of(buttons.begin(), buttons.end(), [](PictureButton *b) { return b->isDown(); });
    };
    for (const QString &step : steps) {
        if (step == "Yes") {
            // From this step on, every question is answered Yes.
            boxes->fallback = platform::Answer::Yes;
        } else if (step == "close Rules") {
            help_Rules *rules = platform::existingWindow<help_Rules>();
            QVERIFY(rules && rules->isVisible());
            rules->close();
            // The board is made active again after Rules closes, so the next keys go to it.
            board.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&board));
        } else if (step.startsWith("F") || step.startsWith("Ctrl")) {
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(step));
            QTRY_VERIFY(nonePressed());
        } else {
            QTest::keyClick(QApplication::focusWidget(), step == "Tab" ? Qt::Key_Tab : step == "Space" ? Qt::Key_Space : Qt::Key_Return);
        }
    }
    // (The board's own focus: a progress window shown meanwhile leaves no window active here.)
    QWidget *focused = board.focusWidget();
    QVERIFY(focused);
    QVERIFY2(!qobject_cast<PictureButton *>(focused), qPrintable(focused->accessibleName()));
    if (cellsLeft) {
        QCOMPARE(focused, playerIn);
    } else {
        QVERIFY(game::current().revealed);
        // Solved, the board has no open cell left, and the keyboard rests on the clock.
        QCOMPARE(focused, board.Timelapse);
    }
    // Stray keys press nothing.
    const auto asked = boxes->asked.size();
    const int made = progressShown;
    const model::Game before = game::current();
    // None of the stray keys may ask a question, make a puzzle or change the solution.
    for (Qt::Key stray : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(focused, stray);
    QTRY_VERIFY(nonePressed());
    QCOMPARE(boxes->asked.size(), asked);
    QCOMPARE(progressShown, made);
    QCOMPARE(game::current().solution, before.solution);
}

void tst_Board::openLeavesTheKeyboardOnACell_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("playersCellTaken"); // the file has a hint where the player was
    QTest::newRow("the board, the player's cell open") << "board" << false;
    QTest::newRow("the board, a hint in the player's cell") << "board" << true;
    QTest::newRow("the start window") << "start" << false;
}

// Open leaves the keyboard on the cell the player was in, or the first open cell.
void tst_Board::openLeavesTheKeyboardOnACell()
{
    QFETCH(QString, from);
    QFETCH(bool, playersCellTaken);
    boxes = &fakes::MessageBoxes::install();
    // The fake file dialog answers with the path saved below.
    auto &dialogs = fakes::FileDialogs::install();
    QTemporaryDir dir;
    const QString path = dir.filePath("game.sku");
    Form2 &board = openBoard();
    const int playersCell = cell::index(3, 4);
    if (playersCellTaken)
        markHint(board, playersCell);
    // The file is saved with the hint in the player's cell; Restart then reopens that cell on the
    // board, so the file and the board differ there.
    Save_file(board, path);
    if (playersCellTaken)
        Restart_Click(board);
    dialogs.answers = {path};
    if (from == "board") {
        // The focus is put in the player's cell before Open, as the cell the player was in.
        board.Number[playersCell]->setFocus();
        board.Open->trigger();
    } else {
        board.close();
        // The board is closed and destroyed, so Open from the start window has to build a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form1 &start = form1();
        start.show();
        start.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        start.Open->trigger();
    }
    // Opening asks no question.
    QVERIFY(boxes->asked.isEmpty());
    Form2 &opened = *existingForm2();
    QVERIFY(QTest::qWaitForWindowActive(&opened));
    // The player's cell, if the file leaves it open and Open came from the board; otherwise (1,2),
    // the first open cell.
    const int expected = from == "board" && !playersCellTaken ? playersCell : cell::index(1, 2);
    // Waits, since the focus settles only after the opened board becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), opened.Number[expected]);
}

QTEST_MAIN(tst_Board)
#include "tst_board.moc"
