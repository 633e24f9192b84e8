/*
 * Tests what pressing DONE leads to, on a board set up by BoardFixture with faked message boxes,
 * clock and random numbers. Each test fills the board through the worked helpers, scripts in order
 * the answers the boxes give, presses DONE, and then checks the questions asked, with their titles
 * and styles, and the state the flow left the player in. verifyOutcome holds one set of checks per
 * Outcome, shared by the table-driven tests, and texts takes the snapshot that the Unchanged case
 * compares. Scores and difficulty are read back from the saved records.
 */
#include "engine/game_state.h"
#include "platform/lazy_window.h"
#include "savedgame/records.h"
#include "support/commands.h"
#include "support/board_fixture.h"
#include "support/fakes.h"
#include "support/worked_board.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/picture_button.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include <QLabel>
#include <QTest>

using platform::Answer;

namespace {

// The title of the first box whenever the board is finished, whatever that box asks.
const QString solvedTitle = "The puzzle has been solved";

// Where a flow leaves the player.
enum class Outcome { Unchanged, Solved, NewPuzzle, Quit, StartWindow };

// Each entry joins a cell's text, background colour and enabled flag, so comparing two snapshots
// catches any change to a cell's value, colour or editability.
QList<QString> texts(const Form2 &board)
{
    QList<QString> all;
    for (const BoardCell *c : board.Number)
        all.append(c->text() + QString::number(cell::backColor(*c)) + QString::number(c->isEnabled()));
    return all;
}

// The game added last to the player's records.
records::Game lastRecorded()
{
    // Loads the records afresh from their file; with no game recorded it returns a default Game.
    const records::Records r = records::load(records::path(), QDateTime::currentDateTime()).records;
    return r.last.isEmpty() ? records::Game{} : r.last.last();
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A Paint event adds 1 and any other event 0; returning false lets every event, paints
        // included, go on to the widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Lets Outcome be a column in QTest's data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(Outcome)

class tst_Completion : public QObject, private BoardFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void doneOnUnfinishedBoard_data();
    void doneOnUnfinishedBoard();

    void completedBoardScores();
    void anotherCompletionFinishes();
    void hintsHiddenMessage();
    void animationIsPaintedPassByPass();
    void afterCompletion_data();
    void afterCompletion();

private:
    void verifyOutcome(Outcome outcome, const QList<QString> &before);
};

// The board and the boxes, clock and random fakes the tests use come from the fixture, set up
// again for each test.
void tst_Completion::init() { setUp(); }
void tst_Completion::cleanup() { tearDown(); }

void tst_Completion::verifyOutcome(Outcome outcome, const QList<QString> &before)
{
    switch (outcome) {
    // The board is as it was before DONE, and the clock stays paused with a nonzero reading, since
    // time passed before DONE.
    case Outcome::Unchanged:
        QCOMPARE(texts(*board), before);
        QVERIFY(game::clock_paused);
        QVERIFY(game::paused_elapsed != 0);
        break;
    case Outcome::Solved:
        // Every cell shows the solution as a disabled given in white, the four play buttons are
        // hidden and disabled, and the clock stays paused with no reading, showing Paused.
        for (int k = 0; k < 81; ++k) {
            QCOMPARE(board->Number[k]->text(), worked::textAt(game::current().solution, k));
            QCOMPARE(cell::backColor(*board->Number[k]), cell::Given);
            QCOMPARE(cell::foreColor(*board->Number[k]), cell::White);
            QVERIFY(!board->Number[k]->isEnabled());
        }
        for (PictureButton *b : {board->Done_but, board->hint_but, board->check_but, board->solve_but})
            QVERIFY(b->isHidden() && !b->isEnabled());
        QVERIFY(game::clock_paused);
        QCOMPARE(game::paused_elapsed, 0.0);
        QCOMPARE(board->Timelapse->text(), " Paused ");
        break;
    case Outcome::NewPuzzle:
        // A new puzzle reuses the same board window: 51 open empty cells, the rest showing the new
        // solution, hints back to zero and the clock restarted at the current fake time.
        QCOMPARE(existingForm2(), board);
        QVERIFY(board->isVisible());
        QVERIFY(board->isEnabled());
        QCOMPARE(worked::openCells(*board).size(), 51);
        for (int k = 0; k < 81; ++k)
            QCOMPARE(board->Number[k]->text(),
                     board->Number[k]->isEnabled() ? QString() : worked::textAt(game::current().solution, k));
        QCOMPARE(game::current().hint_count, 0);
        QVERIFY(!game::clock_paused);
        QCOMPARE(game::start_time, clock->now);
        for (PictureButton *b : {board->Done_but, board->hint_but, board->check_but, board->solve_but})
            QVERIFY(!b->isHidden() && b->isEnabled());
        break;
    case Outcome::Quit:
        // The last question must be the quit flow's own; after it the board and any start window
        // are hidden and the board is in the end gone.
        QCOMPARE(boxes->asked.last().prompt, "Are you sure?");
        QCOMPARE(boxes->asked.last().title, "Quit");
        QVERIFY(!board->isVisible());
        QVERIFY(!existingForm1() || !existingForm1()->isVisible());
        QTRY_VERIFY(!existingForm2());
        break;
    case Outcome::StartWindow:
        // Not quitting leads back to a visible, enabled start window, and the board goes away.
        QVERIFY(!board->isVisible());
        QVERIFY(existingForm1());
        QVERIFY(existingForm1()->isVisible());
        QVERIFY(existingForm1()->isEnabled());
        QTRY_VERIFY(!existingForm2());
        break;
    }
}

// DONE on a board that is not finished: the report, then "Shall I solve it?", then
// "New Puzzle?". There is no marking step, whichever button closes the report.
void tst_Completion::doneOnUnfinishedBoard_data()
{
    // Any mistakes take over the report: 3 wrong and 11 blank still gives the incorrect title. One
    // mistake reads "a mistake", more give the count.
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("blanks");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<Outcome>("outcome");

    const QString incorrect = "The puzzle is incorrect.";
    QTest::newRow("79 right, 1 wrong, 1 blank; Ok, No, No")
        << 1 << 1 << incorrect << "You have made a mistake." << QList{Answer::Ok, Answer::No, Answer::No}
        << Outcome::Unchanged;
    QTest::newRow("77 right, 3 wrong, 1 blank; Cancel, No, No")
        << 3 << 1 << incorrect << "You have made 3 mistakes." << QList{Answer::Cancel, Answer::No, Answer::No}
        << Outcome::Unchanged;
    // Ok or Cancel on the report both lead to the solve question; Yes there ends the flow after
    // two boxes.
    QTest::newRow("6 blanks; Ok, Yes") << 0 << 6 << "The puzzle is incomplete. " << "There are  6 blanks"
                                       << QList{Answer::Ok, Answer::Yes} << Outcome::Solved;
    QTest::newRow("2 wrong; Cancel, Yes") << 2 << 0 << incorrect << "You have made 2 mistakes."
                                          << QList{Answer::Cancel, Answer::Yes} << Outcome::Solved;
    // No to solving, then Yes to a new puzzle.
    QTest::newRow("3 wrong, 11 blank; Ok, No, Yes") << 3 << 11 << incorrect << "You have made 3 mistakes."
                                                    << QList{Answer::Ok, Answer::No, Answer::Yes} << Outcome::NewPuzzle;
}

void tst_Completion::doneOnUnfinishedBoard()
{
    QFETCH(int, wrong);
    QFETCH(int, blanks);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QList<Answer>, answers);
    QFETCH(Outcome, outcome);
    worked::enter(*board, wrong, blanks);
    const QList<QString> before = texts(*board);
    // The boxes hand out these answers in order, one per question.
    boxes->answers.assign(answers.begin(), answers.end());
    // Three hints and 300 s before DONE let the NewPuzzle check see the hint count reset and the
    // Unchanged check see a nonzero paused reading.
    worked::changeGame([](model::Game &g) { g.hint_count = 3; });
    clock->now += 300;

    Done_but_Click(*board);

    // As many questions are asked as answers are given, so each scripted answer is used and no
    // further question comes.
    QCOMPARE(boxes->asked.size(), answers.size());
    QCOMPARE(boxes->asked[0].prompt, prompt);
    QCOMPARE(boxes->asked[0].title, title);
    QCOMPARE(boxes->asked[0].style, platform::OkCancel);
    QCOMPARE(boxes->asked[1].prompt, "Shall I solve it?");
    QCOMPARE(boxes->asked[1].title, "Puzzle solution");
    QCOMPARE(boxes->asked[1].style, platform::YesNo);
    // The new-puzzle question comes only when solving was declined.
    if (answers.size() > 2) {
        QCOMPARE(boxes->asked[2].prompt, "New Puzzle?");
        QCOMPARE(boxes->asked[2].title, "New Puzzle");
        QCOMPARE(boxes->asked[2].style, platform::YesNo);
    }
    verifyOutcome(outcome, before);
}

// The worked grid rates 0.6; with 2 hints and 900 s the score is 86. The clock shows
// the time DONE was pressed while the score is on screen.
void tst_Completion::completedBoardScores()
{
    worked::fill(*board, game::current().solution);
    worked::changeGame([](model::Game &g) { g.hint_count = 2; });
    clock->now += 900;
    QString clockWhileAsked;
    // While the score box is up the clock moves on 30 s and ticks, yet the label still shows the
    // 900 s at which DONE was pressed.
    boxes->onAsk = [&](const fakes::MessageBoxes::Asked &) {
        clock->now += 30;
        board->Timer1_Timer();
        clockWhileAsked = board->Timelapse->text();
    };
    boxes->answers = {Answer::No, Answer::No};

    Done_but_Click(*board);

    // QChar(13), a carriage return, splits the prompt into two lines.
    QCOMPARE(boxes->asked.first().prompt, "You are a certifiable genius. You scored: 86 out of 100."
                                          + QString(QChar(13)) + "Would you like to play again?");
    QCOMPARE(boxes->asked.first().style, platform::YesNo);
    QCOMPARE(boxes->asked.first().title, solvedTitle);
    // The record holds the grid's rating and the score shown.
    QCOMPARE(lastRecorded().difficulty, 0.6);
    QCOMPARE(lastRecorded().score, 86);
    QCOMPARE(clockWhileAsked, "00:15:00");
}

// A board filled by the rules, though not as the puzzle was made, is a finished
// puzzle: it becomes the solution and is rated and scored as such.
void tst_Completion::anotherCompletionFinishes()
{
    const game::Grid alternative = worked::grid(worked::alternative);
    worked::fill(*board, alternative);
    boxes->answers = {Answer::No, Answer::No};

    Done_but_Click(*board);

    QCOMPARE(boxes->asked.first().title, solvedTitle);
    // After DONE the game's solution is the player's grid, not the one the puzzle was made from.
    QCOMPARE(game::current().solution, alternative);
    QCOMPARE(lastRecorded().difficulty, 0.6);
}

void tst_Completion::hintsHiddenMessage()
{
    worked::fill(*board, game::current().solution);
    hint_but_Click(*board);
    // A hint taken hides the hint button, which changes the solved message.
    QVERIFY(board->hint_but->isHidden());
    boxes->answers = {Answer::No, Answer::No};

    Done_but_Click(*board);

    QCOMPARE(boxes->asked.first().prompt, "Puzzle was solved using hints. Play again?");
    QCOMPARE(boxes->asked.first().title, solvedTitle);
}

// 20 passes, each giving every cell floor(65000 u) as its colour and painting the
// board before the next.
void tst_Completion::animationIsPaintedPassByPass()
{
    // The board must be on screen for paints to be delivered and counted.
    QVERIFY(QTest::qWaitForWindowExposed(board));
    worked::fill(*board, game::current().solution);
    random->values = {0.5, 0.25}; // each cell changes colour at every pass
    PaintCounter counter;
    // Cell 40's paints are counted.
    board->Number[40]->installEventFilter(&counter);
    int paintsBeforeAsked = -1;
    // Records the paint count at the first question only, once the animation is over.
    boxes->onAsk = [&](const fakes::MessageBoxes::Asked &) {
        if (paintsBeforeAsked < 0)
            paintsBeforeAsked = counter.paints;
    };
    boxes->answers = {Answer::No, Answer::No};

    Done_but_Click(*board);

    // 20 passes of 81 cells is 1620 draws.
    QCOMPARE(random->drawsSinceReseed, 20L * 81);
    QVERIFY2(paintsBeforeAsked >= 20, qPrintable(QString::number(paintsBeforeAsked)));
    for (int k = 0; k < 81; ++k) {
        // The fake gives its values in turn, so draw n is 0.5 when n is even and 0.25 when odd;
        // the last pass uses draws 19 × 81 + k, giving floor(65000 × 0.5) = 32500 or floor(65000 ×
        // 0.25) = 16250. For k = 0 the draw 1539 is odd, so 16250.
        QCOMPARE(cell::backColor(*board->Number[k]), (19 * 81 + k) % 2 ? 16250u : 32500u);
        QVERIFY(!board->Number[k]->isEnabled());
    }
}

// The answers to "Would you like to play again?" and "Would you like to quit?" (and
// the quit flow's own "Are you sure?").
void tst_Completion::afterCompletion_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<Outcome>("outcome");

    // Yes to playing again ends the flow at one box; No there asks about quitting, where Yes leads
    // to the quit flow's "Are you sure?" and No back to the start window.
    QTest::newRow("play again") << QList{Answer::Yes} << Outcome::NewPuzzle;
    QTest::newRow("quit") << QList{Answer::No, Answer::Yes, Answer::Yes} << Outcome::Quit;
    QTest::newRow("quit, then not sure") << QList{Answer::No, Answer::Yes, Answer::No} << Outcome::StartWindow;
    QTest::newRow("neither") << QList{Answer::No, Answer::No} << Outcome::StartWindow;
}

void tst_Completion::afterCompletion()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(Outcome, outcome);
    worked::fill(*board, game::current().solution);
    worked::changeGame([](model::Game &g) { g.hint_count = 5; });
    boxes->answers.assign(answers.begin(), answers.end());
    clock->now += 600;

    Done_but_Click(*board);

    // The count of questions asked matches the answers given, so no scripted answer is left over.
    QCOMPARE(boxes->asked.size(), answers.size());
    QCOMPARE(boxes->asked[0].title, solvedTitle);
    if (answers.size() > 1) {
        QCOMPARE(boxes->asked[1].prompt, "Would you like to quit?");
        QCOMPARE(boxes->asked[1].title, "Quit");
        QCOMPARE(boxes->asked[1].style, platform::YesNo);
    }
    // An empty snapshot is enough, as no row expects Unchanged.
    verifyOutcome(outcome, {});
}

QTEST_MAIN(tst_Completion)
#include "tst_completion.moc"
