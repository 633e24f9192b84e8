/*
 * Tests the CHECK, HINT and SOLVE handlers of the board window against the fixture's fakes: a
 * dialog fake that replays scripted answers and records each box it is shown, a settable clock and
 * a scripted random source. A test enters a worked example with a chosen number of wrong and blank
 * entries, calls a button handler, then compares the recorded boxes, the game state and each
 * cell's look. A snapshot of all 81 cell looks taken before the action lets a test demand that
 * only named cells changed.
 */
#include "engine/game_state.h"
#include "engine/judge.h"
#include "support/commands.h"
#include "support/board_fixture.h"
#include "support/fakes.h"
#include "support/worked_board.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/picture_button.h"
#include <QLabel>
#include <QTest>

using platform::Answer;

namespace {

// What a cell shows: text, background, text colour, enabled.
struct Look {
    QString text;
    quint32 back;
    quint32 fore;
    bool enabled;
    // The defaulted comparison checks all four fields, so QCOMPARE on a Look and == on a whole
    // snapshot compare member by member.
    bool operator==(const Look &) const = default;
};

Look lookOf(const BoardCell &c) { return {c.text(), cell::backColor(c), cell::foreColor(c), c.isEnabled()}; }

// Snapshots every cell in index order 0 to 80; tests take one before an action and compare it with
// the looks after it.
std::array<Look, 81> looks(const Form2 &board)
{
    std::array<Look, 81> all;
    for (int k = 0; k < 81; ++k)
        all[k] = lookOf(*board.Number[k]);
    return all;
}

} // namespace

// The private BoardFixture base supplies the board and the boxes, clock and random fakes used
// throughout.
class tst_Check : public QObject, private BoardFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void completion_data();
    void completion();

    void checkReport_data();
    void checkReport();
    void checkMarksWrongEntriesAfterCancel();
    void checkDeclinedLeavesMarks();
    void markClearedOnlyByALaterMarking();
    void checkAnotherCompletion();

    void hintFillsTheOnlyEmptyCell();
    void hintTakesFirstEmptyCellDrawing50_data();
    void hintTakesFirstEmptyCellDrawing50();
    void hintOnFullBoard();

    void solveConfirmed();
    void solveDeclined();
};

// QTest calls init before and cleanup after every test function and every data row, so each row
// starts on a freshly set-up board.
void tst_Check::init() { setUp(); }
void tst_Check::cleanup() { tearDown(); }

// Which full boards finish the puzzle: any that follows the rules and keeps the
// givens, not only the grid the puzzle was made from.
void tst_Check::completion_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("finishes");

    QTest::newRow("the solution") << worked::rows << true;
    QTest::newRow("another completion") << worked::alternative << true;
    QTest::newRow("one blank") << QStringList(worked::rows).replaceInStrings("912345678", "91234567.") << false;
    QTest::newRow("two cells of a row swapped")
        << QStringList(worked::rows).replaceInStrings("456789123", "457689123") << false;
    // Each row is the one above shifted by one, so every row and column holds 1 to 9, but the
    // top-left box holds 1,2,3,2,3,4,3,4,5.
    QTest::newRow("rows and columns right, boxes not")
        << QStringList{"123456789", "234567891", "345678912", "456789123", "567891234",
                       "678912345", "789123456", "891234567", "912345678"}
        << false;
    // Valid by the rules, but 1 and 2 trade places everywhere, givens included.
    QTest::newRow("givens changed") << QStringList(worked::rows)
                                           .replaceInStrings("1", "x")
                                           .replaceInStrings("2", "1")
                                           .replaceInStrings("x", "2")
                                    << false;
}

void tst_Check::completion()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, finishes);
    // A local copy of the current game keeps its givens; only the copy's digits are overwritten,
    // and a dot becomes 0 for an empty cell.
    model::Game b = game::current();
    for (int k = 0; k < 81; ++k) {
        // rowOf and columnOf are 1-based, hence the minus one to index the strings.
        const QChar c = rows[cell::rowOf(k) - 1][cell::columnOf(k) - 1];
        b.cells[k].digit = c == u'.' ? 0 : c.digitValue();
    }
    const game::Grid answer = judge::answerFor(b);
    // A board finishes exactly when all 81 cells tally as right against the answer the judge picks
    // for it.
    QCOMPARE(judge::tally(b, answer).right == 81, finishes);
    if (finishes)
        QCOMPARE(answer, worked::grid(rows));
}

// The boxes CHECK shows: the report (OK/Cancel), then, with wrong entries, the offer
// to show them (Yes/No).
void tst_Check::checkReport_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("blanks");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("offer");

    // The counts fit 51 open cells: 37 + 3 + 11, like the 51 wrong and 51 blank rows below.
    QTest::newRow("37 right, 3 wrong, 11 blank") << 3 << 11 << "The puzzle is incorrect." << "You have made 3 mistakes." << true;
    QTest::newRow("2 wrong, no blank") << 2 << 0 << "The puzzle is incorrect." << "You have made 2 mistakes." << true;
    QTest::newRow("1 wrong") << 1 << 0 << "The puzzle is incorrect." << "You have made a mistake." << true;
    QTest::newRow("1 wrong, 5 blank") << 1 << 5 << "The puzzle is incorrect." << "You have made a mistake." << true;
    QTest::newRow("every entry wrong") << 51 << 0 << "The puzzle is incorrect." << "You have made 51 mistakes." << true;
    QTest::newRow("4 blank") << 0 << 4 << "The puzzle is incomplete" << "There are  4 blanks" << false;
    QTest::newRow("nothing entered") << 0 << 51 << "The puzzle is incomplete" << "There are  51 blanks" << false;
    QTest::newRow("full and right") << 0 << 0 << "The puzzle is correct."
                                    << "Every cell is filled in and correct. Press DONE to finish the puzzle." << false;
}

void tst_Check::checkReport()
{
    QFETCH(int, wrong);
    QFETCH(int, blanks);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(bool, offer);
    worked::enter(*board, wrong, blanks);
    // Every box without a scripted answer gets No, so the offer to show mistakes is declined and
    // no cell is repainted.
    boxes->fallback = Answer::No;

    check_but_Click(*board);

    QCOMPARE(boxes->asked.size(), offer ? 2 : 1);
    QCOMPARE(boxes->asked[0].title, title);
    QCOMPARE(boxes->asked[0].prompt, prompt);
    QCOMPARE(boxes->asked[0].style, platform::OkCancel);
    if (offer) {
        QCOMPARE(boxes->asked[1].prompt, "Shall I show you where?");
        QCOMPARE(boxes->asked[1].style, platform::YesNo);
        QCOMPARE(boxes->asked[1].title, "Mistakes");
    }
    // CHECK leaves the clock paused with the label showing Paused, while Timer1 keeps running.
    QVERIFY(game::clock_paused);
    QCOMPARE(board->Timelapse->text(), " Paused ");
    QVERIFY(board->Timer1.isActive());
}

// The worked example, with Cancel on the report: the offer still comes, and Yes
// paints exactly the three wrong entries.
void tst_Check::checkMarksWrongEntriesAfterCancel()
{
    worked::enter(*board, 3, 11);
    const QList<int> open = worked::openCells(*board);
    // The test takes the last three open cells as the three wrong entries.
    const QList<int> wrongCells = open.mid(open.size() - 3);
    worked::markWrong(open[20]); // an old mark on a right entry
    const auto before = looks(*board);
    // Answers are used in order: Cancel for the report, Yes for the offer.
    boxes->answers = {Answer::Cancel, Answer::Yes};

    check_but_Click(*board);

    QCOMPARE(boxes->asked.size(), 2);
    for (int k = 0; k < 81; ++k) {
        Look expected = before[k];
        // Only enabled (open) cells are repainted: wrong ones to Mistake, the rest to White, which
        // clears the old mark on open[20]; givens keep their look.
        if (expected.enabled)
            expected.back = wrongCells.contains(k) ? cell::Mistake : cell::White;
        QCOMPARE(lookOf(*board->Number[k]), expected);
    }
}

void tst_Check::checkDeclinedLeavesMarks()
{
    worked::enter(*board, 2, 3);
    const QList<int> open = worked::openCells(*board);
    worked::markWrong(open[10]);
    const auto before = looks(*board);
    // Ok closes the report and No declines the offer, so the earlier mark on open[10] and every
    // other look stay as they were.
    boxes->answers = {Answer::Ok, Answer::No};

    check_but_Click(*board);

    QCOMPARE(boxes->asked.size(), 2);
    QVERIFY(looks(*board) == before);
}

// A marked entry that is put right keeps its mark until a later CHECK marks again;
// with no wrong entry left there is no marking, and the mark stays.
void tst_Check::markClearedOnlyByALaterMarking()
{
    worked::enter(*board, 2, 0);
    const QList<int> open = worked::openCells(*board);
    const int first = open[open.size() - 2], second = open.last();
    // With Yes for every box, each CHECK that finds wrong entries repaints the open cells.
    boxes->fallback = Answer::Yes;
    check_but_Click(*board);
    QCOMPARE(cell::backColor(*board->Number[first]), cell::Mistake);

    board->Number[first]->setText(worked::textAt(game::current().solution, first));
    // One wrong entry is left, so this CHECK marks again: the corrected cell turns White and the
    // other stays Mistake.
    check_but_Click(*board);
    QCOMPARE(cell::backColor(*board->Number[first]), cell::White);
    QCOMPARE(cell::backColor(*board->Number[second]), cell::Mistake);

    board->Number[second]->setText(worked::textAt(game::current().solution, second));
    // Clearing the record makes the count below cover only the third CHECK.
    boxes->asked.clear();
    check_but_Click(*board);
    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(cell::backColor(*board->Number[second]), cell::Mistake);
}

// A board filled by the rules but unlike the grid the puzzle was made from is right
// too, and its grid becomes the solution.
void tst_Check::checkAnotherCompletion()
{
    // Fills the open cells from the alternative grid, which keeps the givens but differs from the
    // stored solution.
    worked::fill(*board, worked::grid(worked::alternative));

    check_but_Click(*board);

    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(boxes->asked[0].title, "The puzzle is correct.");
    QCOMPARE(game::current().solution, worked::grid(worked::alternative));
}

void tst_Check::hintFillsTheOnlyEmptyCell()
{
    worked::enter(*board, 5, 0);
    // With 5 wrong and no blanks, emptying open[17] leaves it as the only empty cell.
    const int empty = worked::openCells(*board)[17];
    board->Number[empty]->setText("");
    auto expected = looks(*board);
    // The hinted cell shows its solution digit on the Given background in black and is disabled,
    // like a given.
    expected[empty] = {worked::textAt(game::current().solution, empty), cell::Given, cell::Black, false};
    const double start = game::start_time;
    // Setting the count to 4 makes the increment visible as 5.
    worked::changeGame([](model::Game &g) { g.hint_count = 4; });

    hint_but_Click(*board);

    QVERIFY(looks(*board) == expected);
    QCOMPARE(game::current().hint_count, 5);
    // HINT reseeds once from the clock's current time and draws in whole sweeps of 81.
    QCOMPARE(random->readings, QList<double>{clock->now});
    QCOMPARE(random->drawsSinceReseed % 81, 0L);
    QCOMPARE(game::start_time, start);
    QVERIFY(!game::clock_paused);
    QCOMPARE(game::paused_elapsed, 0.0);
    QVERIFY(boxes->asked.isEmpty());
}

// Every cell draws floor(100 u), filled or not, every sweep to its end; the first
// empty cell to draw 50 gets the hint.
void tst_Check::hintTakesFirstEmptyCellDrawing50_data()
{
    // A listed draw index returns 0.505, so floor(100 u) is 50; every other draw returns 0.499,
    // giving 49. Draw d belongs to cell d mod 81 in sweep d / 81; for example draw 92 is cell 11
    // in the second sweep, and the count ends at 162 because that sweep still runs to cell 80.
    QTest::addColumn<QList<long>>("drawsOf50");
    QTest::addColumn<int>("hinted");
    QTest::addColumn<long>("draws");

    QTest::newRow("a given's 50 is passed over") << QList<long>{0, 2, 5} << 2 << 81L;
    QTest::newRow("second sweep") << QList<long>{81 + 11} << 11 << 162L;
    QTest::newRow("last open cell") << QList<long>{79} << 79 << 81L;
    QTest::newRow("a filled cell's 50 is passed over") << QList<long>{3, 31} << 31 << 81L;
}

void tst_Check::hintTakesFirstEmptyCellDrawing50()
{
    QFETCH(QList<long>, drawsOf50);
    QFETCH(int, hinted);
    QFETCH(long, draws);
    // Fills cell 3 so that its draw of 50 in the last row is passed over and cell 31 gets the
    // hint.
    board->Number[3]->setText(worked::textAt(game::current().solution, 3));
    // The script ignores its first argument and answers by draw index alone.
    random->script = [drawsOf50](int, long draw) { return drawsOf50.contains(draw) ? 0.505 : 0.499; };
    auto expected = looks(*board);
    expected[hinted] = {worked::textAt(game::current().solution, hinted), cell::Given, cell::Black, false};

    hint_but_Click(*board);

    QVERIFY(looks(*board) == expected);
    QCOMPARE(random->drawsSinceReseed, draws);
}

// With nothing left to fill, HINT still counts, fills nothing, and hides (without
// disabling) HINT, CHECK and SOLVE; DONE stays.
void tst_Check::hintOnFullBoard()
{
    // Every open cell holds a wrong entry, so no cell is empty and the hint has nothing to fill.
    worked::enter(*board, 51, 0);
    const auto before = looks(*board);

    hint_but_Click(*board);

    QVERIFY(looks(*board) == before);
    QCOMPARE(game::current().hint_count, 1);
    for (PictureButton *b : {board->hint_but, board->check_but, board->solve_but}) {
        QVERIFY(b->isHidden());
        QVERIFY(b->isEnabled());
    }
    QVERIFY(!board->Done_but->isHidden());
    QVERIFY(board->Done_but->isEnabled());
    QVERIFY(!game::clock_paused);
}

void tst_Check::solveConfirmed()
{
    worked::enter(*board, 3, 11);
    boxes->answers = {Answer::Yes};
    // Moves the clock on 125.4 seconds before SOLVE, so the paused time can be compared with the
    // declined case.
    clock->now += 125.4;

    solve_but_Click(*board);

    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(boxes->asked[0].prompt, "Are you sure?");
    QCOMPARE(boxes->asked[0].style, platform::YesNo);
    QCOMPARE(boxes->asked[0].title, "Solve the puzzle.");
    for (int k = 0; k < 81; ++k)
        QCOMPARE(lookOf(*board->Number[k]), (Look{worked::textAt(game::current().solution, k), cell::Given, cell::White, false}));
    for (PictureButton *b : {board->Done_but, board->hint_but, board->check_but, board->solve_but}) {
        QVERIFY(b->isHidden());
        QVERIFY(!b->isEnabled());
    }
    QVERIFY(!board->newpuzzle_but->isHidden());
    QVERIFY(!board->quit_but->isHidden());

    // Stopped for good: coming back to the board does not start it again.
    QVERIFY(game::clock_paused);
    // Unlike the declined case, no elapsed time is kept after confirming.
    QCOMPARE(game::paused_elapsed, 0.0);
    board->surfaceMouseMove();
    board->Number[0]->clicked(0);
    QVERIFY(game::clock_paused);
    QCOMPARE(board->Timelapse->text(), " Paused ");
}

void tst_Check::solveDeclined()
{
    worked::enter(*board, 3, 11);
    const auto before = looks(*board);
    boxes->answers = {Answer::No};
    clock->now += 125.4;

    solve_but_Click(*board);

    QVERIFY(looks(*board) == before);
    QVERIFY(game::clock_paused);
    // Declining keeps the 125.4 seconds the clock was moved on as paused time, and the board keeps
    // all four buttons.
    QCOMPARE(game::paused_elapsed, 125.4);
    QCOMPARE(board->Timelapse->text(), " Paused ");
    QVERIFY(board->Timer1.isActive());
    for (PictureButton *b : {board->Done_but, board->hint_but, board->check_but, board->solve_but})
        QVERIFY(!b->isHidden() && b->isEnabled());

    // Moving over the board surface restarts the paused clock.
    board->surfaceMouseMove();
    QVERIFY(!game::clock_paused);
}

QTEST_MAIN(tst_Check)
#include "tst_check.moc"
