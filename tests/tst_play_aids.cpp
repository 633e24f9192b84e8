// Pencil marks, undo and redo on the board: the player's keys and clicks through the
// real cells and menu items, judged against plain models of the board.
#include "engine/highlight.h"
#include "engine/marks.h"
#include "support/board_fixture.h"
#include "support/commands.h"
#include "support/board_look.h"
#include "windows/cell_colours.h"
#include "savedgame/records.h"
#include "windows/mark_picker.h"
#include "windows/records_window.h"
#include "windows/picture_button.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QContextMenuEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using platform::Answer;

class tst_PlayAids : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { fixture.tearDown(); }

    void randomStepsUndoAndRedo();
    void ctrlZUndoesInsteadOfEmptyingTheCell();
    void enteringADigitClearsItsMarksAround();
    void fillAndClearAllMarks();
    void pencilModeAndThePicker();
    void marksAreDrawnOnlyOnEmptyCells();
    void historyEnds_data();
    void historyEnds();
    void marksSavedWithTheGame();
    void highlightsOnTheBoard();
    void recordsOnlyForFinishedGames();
    void damagedRecordsStartAfresh();
    void recordsWindowIsModal();
    void anEntryTakesItsCellsMarks();
    void sameDigitFromAGivenOrF12();
    void editingKeysActOnTheCell_data();
    void editingKeysActOnTheCell();

private:
    BoardFixture fixture;
    Form2 &board() { return *fixture.board; }
    BoardCell *at(int row, int column) { return board().Number[cell::index(row, column)]; }
};

void tst_PlayAids::init()
{
    QSettings().clear();
    QFile::remove(records::path());
    fixture.setUp();
    board().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board()));
}

// 1,000 random moves (entries, deletions, marks by Ctrl+digit, fills, clears, undos and
// redos in between) against a timeline of boards: every undo and redo must give the
// board the timeline says, and undoing everything the first board, redoing everything
// the last.
void tst_PlayAids::randomStepsUndoAndRedo()
{
    QRandomGenerator random(18);
    const QList<int> open = worked::openCells(board());
    QList<look::Board> timeline{look::read(board())};
    qsizetype now = 0;
    const auto moved = [&] {
        const look::Board seen = look::read(board());
        if (seen == timeline[now])
            return;
        timeline.resize(now + 1);
        timeline.append(seen);
        ++now;
    };
    for (int i = 0; i < 1000; ++i) {
        BoardCell *c = board().Number[open[random.bounded(open.size())]];
        c->setFocus();
        const int digit = random.bounded(1, 10);
        switch (random.bounded(10)) {
        case 0:
        case 1:
            c->selectAll();
            QTest::keyClick(c, char('0' + digit));
            break;
        case 2: QTest::keyClick(c, Qt::Key_Backspace); break;
        case 3:
        case 4:
        case 5: QTest::keyClick(c, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier); break;
        case 6:
            (random.bounded(4) ? board().FillMarks : board().ClearMarks)->trigger();
            break;
        case 7:
            board().Undo->trigger();
            now = qMax<qsizetype>(0, now - 1);
            QCOMPARE(look::read(board()), timeline[now]);
            continue;
        case 8:
            board().Redo->trigger();
            now = qMin(timeline.size() - 1, now + 1);
            QCOMPARE(look::read(board()), timeline[now]);
            continue;
        default: board().RemoveMarksOnEntry->toggle(); continue;
        }
        moved();
    }
    QVERIFY(timeline.size() > 100);
    while (game::moves().canUndo())
        board().Undo->trigger();
    QCOMPARE(look::read(board()), timeline.first());
    while (game::moves().canRedo())
        board().Redo->trigger();
    QCOMPARE(look::read(board()), timeline.last());
}

// Ctrl+Z in a cell holding a digit would empty it by the non-digit rule, and the field
// would undo its own typing: the Play menu's Undo takes the key first.
void tst_PlayAids::ctrlZUndoesInsteadOfEmptyingTheCell()
{
    BoardCell *first = at(1, 2), *second = at(1, 3);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_7);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_4);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(first->text(), "7");
    QCOMPARE(second->text(), "");
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(first->text(), "");
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(first->text(), "7");
    QTest::keyClick(first, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(second->text(), "4");
    QVERIFY(!game::clock_paused);
}

// The entry takes its digit off the marks of its row, column and box, in the same
// step; cells elsewhere keep theirs, and with the setting off nothing is taken.
void tst_PlayAids::enteringADigitClearsItsMarksAround()
{
    const QList<BoardCell *> around = {at(1, 3), at(7, 2), at(3, 1)}; // row, column, box of (1, 2)
    BoardCell *elsewhere = at(4, 3);
    for (BoardCell *c : around + QList<BoardCell *>{elsewhere}) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_6, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_8, Qt::ControlModifier);
    }
    QCOMPARE(around[0]->accessibleDescription(), "marks 6, 8");
    BoardCell *entry = at(1, 2);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_6);
    for (BoardCell *c : around)
        QCOMPARE(c->marks(), marks::bit(8));
    QCOMPARE(elsewhere->marks(), marks::bit(6) | marks::bit(8));
    board().Undo->trigger();
    QCOMPARE(entry->text(), "");
    for (BoardCell *c : around)
        QCOMPARE(c->accessibleDescription(), "marks 6, 8");

    board().RemoveMarksOnEntry->setChecked(false);
    QVERIFY(!QSettings().value("play/removeMarksOnEntry").toBool());
    QTest::keyClick(entry, Qt::Key_8);
    QCOMPARE(around[0]->marks(), marks::bit(6) | marks::bit(8));
}

// Filling gives every open, empty cell the digits its row, column and box leave
// free; givens and entries get none. Clearing takes them all; each is one step.
void tst_PlayAids::fillAndClearAllMarks()
{
    at(1, 2)->setText("2");
    board().FillMarks->trigger();
    look::Board seen = look::read(board());
    for (int k = 0; k < 81; ++k) {
        const look::Cell &c = seen[k];
        if (!c.enabled || !c.text.isEmpty()) {
            QCOMPARE(c.marks, quint16(0));
            continue;
        }
        for (int d = 1; d <= 9; ++d) {
            bool seenAround = false;
            for (int other : marks::peers(k))
                seenAround = seenAround || seen[other].text == cell::digit(d);
            QCOMPARE(marks::has(c.marks, d), !seenAround);
        }
    }
    QCOMPARE(at(1, 3)->accessibleDescription(), "marks 3, 4, 6, 8");
    board().ClearMarks->trigger();
    for (const look::Cell &c : look::read(board()))
        QCOMPARE(c.marks, quint16(0));
    board().Undo->trigger();
    QCOMPARE(look::read(board()), seen);
}

// Pencil mode turns plain digits into marks and shows its sign by the clock; the picker
// opens on a right-click instead of the edit menu and closes with Escape.
void tst_PlayAids::pencilModeAndThePicker()
{
    BoardCell *c = at(2, 1);
    c->setFocus();
    board().PencilMode->trigger();
    QVERIFY(board().PencilMode->isChecked());
    QVERIFY(board().pencilSign->isVisible());
    QTest::keyClick(c, Qt::Key_3);
    QTest::keyClick(c, Qt::Key_0);
    QCOMPARE(c->text(), "");
    QCOMPARE(c->marks(), marks::bit(3));
    board().PencilMode->trigger();
    QVERIFY(!board().pencilSign->isVisible());

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(c, &menu);
    QTRY_VERIFY(board().picker->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), board().picker);
    const QList<QToolButton *> buttons = board().picker->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 9);
    QVERIFY(buttons[2]->isChecked());
    QTest::mouseClick(buttons[6], Qt::LeftButton);
    QCOMPARE(c->marks(), marks::bit(3) | marks::bit(7));
    QVERIFY(buttons[6]->isChecked());
    QTest::keyClick(board().picker, Qt::Key_3);
    QCOMPARE(c->marks(), marks::bit(7));
    QTest::keyClick(board().picker, Qt::Key_Escape);
    QTRY_VERIFY(!board().picker->isVisible());
    board().Undo->trigger();
    QCOMPARE(c->marks(), marks::bit(3) | marks::bit(7));
}

// Marks show only on a cell without an entry, and stand out on white and on the
// mistake colour alike.
void tst_PlayAids::marksAreDrawnOnlyOnEmptyCells()
{
    BoardCell *c = at(2, 1);
    const QImage plain = c->grab().toImage();
    worked::changeGame([c](model::Game &g) { g.cells[c->index()].marks = marks::All; });
    const QImage marked = c->grab().toImage();
    QVERIFY(marked != plain);
    int dark = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            dark += qGray(marked.pixel(x, y)) < 100;
    QVERIFY(dark > 20);

    worked::markWrong(c->index());
    const QImage onMistake = c->grab().toImage();
    int light = 0;
    for (int y = 0; y < onMistake.height(); ++y)
        for (int x = 0; x < onMistake.width(); ++x)
            light += qGray(onMistake.pixel(x, y)) > 200;
    QVERIFY(light > 20);

    worked::changeGame([c](model::Game &g) { g.cells[c->index()].wrong = false; });
    c->setText("5");
    const QImage entered = c->grab().toImage();
    worked::changeGame([c](model::Game &g) { g.cells[c->index()].marks = 0; });
    QCOMPARE(c->text(), "5");
    QCOMPARE(c->grab().toImage(), entered);
}

void tst_PlayAids::historyEnds_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("marksKept");
    QTest::newRow("HINT") << "hint" << true;
    QTest::newRow("CHECK's marking") << "check" << true;
    QTest::newRow("SOLVE") << "solve" << false;
    QTest::newRow("Restart") << "restart" << false;
    QTest::newRow("Open, marks saved") << "open" << true;
}

// What reveals, judges or lays a board cannot be undone; SOLVE and a new board leave no marks.
void tst_PlayAids::historyEnds()
{
    QFETCH(QString, command);
    QFETCH(bool, marksKept);
    BoardCell *marked = at(2, 1), *entry = at(1, 2);
    marked->setFocus();
    QTest::keyClick(marked, Qt::Key_4, Qt::ControlModifier);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key(Qt::Key_0 + worked::wrongAt(entry->index()).toInt()));
    QVERIFY(game::moves().canUndo());

    fixture.boxes->fallback = Answer::Yes;
    QTemporaryDir dir;
    if (command == "hint")
        hint_but_Click(board());
    else if (command == "check")
        check_but_Click(board());
    else if (command == "solve")
        solve_but_Click(board());
    else if (command == "restart")
        Restart_Click(board());
    else {
        const QString path = dir.filePath("game.sku");
        Save_file(board(), path);
        open_game(path);
    }
    QVERIFY(!game::moves().canUndo());
    board().Undo->trigger();
    QCOMPARE(marked->marks() != 0, marksKept);
    if (command == "check")
        QCOMPARE(cell::backColor(*entry), cell::Mistake);
}

// Saved and opened again, the board has its marks back; a game without marks saves
// the 163 lines alone, and a damaged section opens the game without marks, said once.
void tst_PlayAids::marksSavedWithTheGame()
{
    QTemporaryDir dir;
    const QString plainPath = dir.filePath("plain.sku"), markedPath = dir.filePath("marked.sku");
    Save_file(board(), plainPath);
    BoardCell *c = at(2, 1);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_9, Qt::ControlModifier);
    Save_file(board(), markedPath);
    QFile plain(plainPath), marked(markedPath);
    QVERIFY(plain.open(QIODevice::ReadOnly) && marked.open(QIODevice::ReadOnly));
    const QByteArray plainBytes = plain.readAll(), markedBytes = marked.readAll();
    QCOMPARE(plainBytes.count('\n'), 163);
    QVERIFY(markedBytes.startsWith(plainBytes));
    QCOMPARE(markedBytes.count('\n'), 163 + 82);

    board().ClearMarks->trigger();
    open_game(markedPath);
    QCOMPARE(c->marks(), marks::bit(2) | marks::bit(9));
    QCOMPARE(c->accessibleDescription(), "marks 2, 9");
    QVERIFY(fixture.boxes->asked.isEmpty());

    QFile damaged(markedPath);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(markedBytes.left(markedBytes.size() - 10));
    damaged.close();
    at(1, 2)->setText("3");
    open_game(markedPath);
    QCOMPARE(c->marks(), quint16(0));
    QCOMPARE(at(1, 2)->text(), "");
    QCOMPARE(fixture.boxes->asked.size(), 1);
    QCOMPARE(fixture.boxes->asked[0].title, "Pencil marks not opened");
    QVERIFY2(fixture.boxes->asked[0].prompt.contains("The pencil marks end after line 242."), qPrintable(fixture.boxes->asked[0].prompt));
}

// Off until chosen, remembered once chosen; drawn over the cells without touching their
// colours, and a clash is named as it is typed.
void tst_PlayAids::highlightsOnTheBoard()
{
    for (QAction *toggle : {board().HighlightUnits, board().HighlightDigits, board().ShowClashes})
        QVERIFY(!toggle->isChecked());
    BoardCell *c = at(1, 2);
    const QImage plain = at(1, 3)->grab().toImage();
    board().ShowClashes->trigger();
    board().HighlightUnits->trigger();
    QVERIFY(QSettings().value("play/showClashes").toBool());
    c->setFocus();
    QTest::keyClick(c, Qt::Key_1); // the given 1 at (1, 1)
    QCOMPARE(c->accessibleDescription(), "repeats the 1 in row 1 and box 1");
    QCOMPARE(at(1, 1)->accessibleDescription(), "repeats the 1 in row 1 and box 1");
    QCOMPARE(cell::backColor(*c), cell::White);
    QCOMPARE(cell::backColor(*at(1, 1)), cell::Given);
    QVERIFY(at(1, 3)->grab().toImage() != plain);
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(at(1, 1)->accessibleDescription(), "");

    fixture.tearDown();
    fixture.setUp();
    QVERIFY(board().ShowClashes->isChecked() && board().HighlightUnits->isChecked());
    QVERIFY(!board().HighlightDigits->isChecked());
}

// DONE on a full, valid board is recorded; SOLVE and a refused DONE are not.
void tst_PlayAids::recordsOnlyForFinishedGames()
{
    fixture.boxes->fallback = Answer::No;
    solve_but_Click(board());
    QVERIFY(!QFile::exists(records::path()));
    Restart_Click(board());
    worked::enter(board(), 1, 0);
    Done_but_Click(board());
    QVERIFY(!QFile::exists(records::path()));
    // (The refused DONE's "Shall I solve it?" was answered No.)

    Restart_Click(board());
    // The score counts given-coloured cells of an opened game; the record the hints taken.
    worked::changeGame([](model::Game &g) {
        g.hint_count = 30;
        g.hints_taken = 2;
    });
    worked::enter(board(), 0, 0);
    fixture.clock->now += 125;
    Done_but_Click(board());
    QFile file(records::path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<records::Records> r = records::read(file.readAll());
    QVERIFY(r);
    QCOMPARE(r->finished, 1);
    QCOMPARE(r->last.size(), 1);
    QCOMPARE(r->last[0].hints, 2);
    const QString scored = QString("You scored: %1 out of 100.").arg(r->last[0].score);
    QVERIFY(std::any_of(fixture.boxes->asked.begin(), fixture.boxes->asked.end(),
                        [&](const auto &asked) { return asked.prompt.startsWith("You are a certifiable genius. " + scored); }));
    QCOMPARE(r->bestScore, r->last[0].score);
    QCOMPARE(r->last[0].date, fixture.clock->wallClock);
    QVERIFY(r->last[0].seconds >= 125);
}

// A damaged records file is put aside with one message and a new record starts; the
// window shows what there is, newest first.
void tst_PlayAids::damagedRecordsStartAfresh()
{
    QDir().mkpath(QFileInfo(records::path()).absolutePath());
    QFile damaged(records::path());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("Sudoku Tessaro records 1\nfinished many\n");
    damaged.close();
    board().Records->trigger();
    QCOMPARE(fixture.boxes->asked.size(), 1);
    QCOMPARE(fixture.boxes->asked[0].title, "Records");
    const QString aside = QFileInfo(records::path()).dir().entryList({"records.txt.damaged-*"}).value(0);
    QVERIFY(!aside.isEmpty());
    QVERIFY(!QFile::exists(records::path()));
    QVERIFY(board().recordsWindow().isVisible());
    QCOMPARE(board().recordsWindow().summary->text(), "No game finished yet.");
    QFile::remove(QFileInfo(records::path()).dir().filePath(aside));

    records::Records r;
    for (int i = 0; i < 25; ++i)
        records::add(r, {QDateTime(QDate(2024, 1, 1 + i), QTime(9, 0)), 600 - i, i % 3, 50 + i, 0.5, 0, 0, {}});
    QCOMPARE(r.last.size(), 20);
    QCOMPARE(records::read(records::write(r)), r);
    QVERIFY(records::save(records::path(), r).isEmpty());
    board().Records->trigger();
    QCOMPARE(fixture.boxes->asked.size(), 1);
    QCOMPARE(board().recordsWindow().games->rowCount(), 20);
    QCOMPARE(board().recordsWindow().games->item(0, 3)->text(), "74");
    QVERIFY(board().recordsWindow().summary->text().contains("Games finished: 25"));
    QVERIFY(board().recordsWindow().summary->text().contains("Best score: 74"));
}

// The records stand over the board until closed, by Close or by Escape, with the
// keyboard on what there is to read; then it is back in the cell the player was in.
void tst_PlayAids::recordsWindowIsModal()
{
    BoardCell *playerIn = at(3, 4);
    playerIn->setFocus();
    board().Records->trigger();
    RecordsWindow &records = board().recordsWindow();
    QVERIFY(records.isVisible());
    QVERIFY(records.isModal());
    QTRY_COMPARE(QApplication::focusWidget(), records.summary);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!records.isVisible());
    board().activateWindow(); // as the desktop does when a window over another closes
    QTRY_COMPARE(QApplication::focusWidget(), playerIn);

    records::Records r;
    records::add(r, {QDateTime(QDate(2024, 1, 1), QTime(9, 0)), 600, 0, 80, 0.5});
    QVERIFY(records::save(records::path(), r).isEmpty());
    board().Records->trigger();
    QTRY_COMPARE(QApplication::focusWidget(), records.games);
    auto *buttons = records.findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Close));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    QVERIFY(!records.isVisible());
    board().activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), playerIn);
}

// A digit entered takes the cell's own marks with it, in the same step; a cell holding
// a digit takes no marks, by any way of marking; and a save writes no marks for it.
void tst_PlayAids::anEntryTakesItsCellsMarks()
{
    BoardCell *c = at(2, 1);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_6);
    QCOMPARE(c->text(), "6");
    QCOMPARE(c->marks(), quint16(0));
    QCOMPARE(game::current().cells[c->index()].marks, quint16(0));
    QVERIFY(!c->accessibleDescription().contains("marks"));

    QTest::keyClick(c, Qt::Key_4, Qt::ControlModifier);
    board().PencilMode->trigger();
    QTest::keyClick(c, Qt::Key_5);
    board().PencilMode->trigger();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(c, &menu);
    QVERIFY(!board().picker->isVisible());
    QCOMPARE(c->text(), "6");
    QCOMPARE(game::current().cells[c->index()].marks, quint16(0));

    board().Undo->trigger(); // the entry and its marks' clearing, one step
    QCOMPARE(c->text(), "");
    QCOMPARE(c->marks(), marks::bit(2) | marks::bit(3));
    board().Undo->trigger(); // the marks made no steps of their own
    QCOMPARE(c->marks(), marks::bit(2));

    // A game whose entry still holds marks (made before entries took them) saves without them.
    worked::changeGame([c](model::Game &g) {
        g.cells[c->index()] = {7, model::Kind::Entry, false, marks::bit(1) | marks::bit(4)};
    });
    QTemporaryDir dir;
    Save_file(board(), dir.filePath("game.sku"));
    QFile saved(dir.filePath("game.sku"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().count('\n'), 163);
}

// Givens take no focus: a click on one shows its digit everywhere, and so does F12 in
// a cell, the next digit at each press; moving on shows the new cell's own digit.
void tst_PlayAids::sameDigitFromAGivenOrF12()
{
    const auto shown = [this] {
        QList<int> cells;
        for (int k = 0; k < 81; ++k)
            if (board().Number[k]->highlights() & highlight::SameDigit)
                cells.append(k);
        return cells;
    };
    const auto holding = [this](int digit) {
        QList<int> cells;
        for (int k = 0; k < 81; ++k)
            if (board().Number[k]->text() == cell::digit(digit))
                cells.append(k);
        return cells;
    };
    BoardCell *c = at(1, 2);
    c->setFocus();
    BoardCell *given = at(5, 1);
    const int givenDigit = given->text().toInt();
    const auto clickGiven = [&] {
        QTest::mouseClick(board().windowHandle(), Qt::LeftButton, {}, given->mapTo(&board(), given->rect().center()));
    };
    clickGiven();
    QTest::keyClick(c, Qt::Key_F12);
    QVERIFY(shown().isEmpty()); // the option is off

    board().HighlightDigits->trigger();
    clickGiven();
    QCOMPARE(shown(), holding(givenDigit));
    QCOMPARE(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_F12);
    QCOMPARE(shown(), holding(givenDigit % 9 + 1));
    for (int press = 2; press <= 9; ++press) // round the nine digits, back to the given's
        QTest::keyClick(c, Qt::Key_F12);
    QCOMPARE(shown(), holding(givenDigit));
    QCOMPARE(c->text(), "");
    BoardCell *other = at(1, 3);
    other->setFocus();
    QVERIFY(shown().isEmpty()); // an empty cell has no digit of its own
    QTest::keyClick(other, Qt::Key_8);
    QCOMPARE(shown(), holding(8));
}

void tst_PlayAids::editingKeysActOnTheCell_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");      // the cell's text afterwards
    QTest::addColumn<QString>("clipboard"); // the clipboard afterwards
    QTest::newRow("Ctrl+A, not About") << "Ctrl+A" << "7" << "5";
    QTest::newRow("Ctrl+C") << "Ctrl+C" << "7" << "7";
    QTest::newRow("Ctrl+X, not Exit") << "Ctrl+X" << "" << "7";
    QTest::newRow("Ctrl+V") << "Ctrl+V" << "5" << "5";
}

// Select all, copy, cut and paste act on the focused cell's text and run no command;
// what they leave in the cell is an entry like any other.
void tst_PlayAids::editingKeysActOnTheCell()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QGuiApplication::clipboard()->setText("5");
    BoardCell *c = at(1, 2);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_7);
    c->deselect();
    QTest::keySequence(c, QKeySequence("Ctrl+A"));
    QCOMPARE(c->selectedText(), "7");
    if (key != "Ctrl+A")
        QTest::keySequence(c, QKeySequence(key));
    QCOMPARE(c->text(), text);
    QCOMPARE(game::current().cells[c->index()].digit, text.toInt());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(fixture.boxes->asked.isEmpty());
    QCOMPARE(QApplication::activeWindow(), &board());
    QVERIFY(!game::clock_paused);
    QCOMPARE(QApplication::focusWidget(), c);
}

QTEST_MAIN(tst_PlayAids)
#include "tst_play_aids.moc"
