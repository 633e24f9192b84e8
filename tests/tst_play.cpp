// CHECK, HINT, SOLVE and DONE without a window: the rules run on a board of plain
// values, as a front end with no widgets would hand them one.
#include "engine/givens.h"
#include "engine/play.h"
#include "support/fakes.h"
#include "support/worked_board.h"
#include <QtTest>

namespace {

// A fresh board of the worked grid: the givens locked on the given colour, the rest open.
play::Board freshBoard()
{
    play::Board board;
    for (int k = 0; k < 81; ++k)
        if (is_given(cell::rowOf(k), cell::columnOf(k)))
            board[k] = {worked::textAt(game::solution, k), cell::Given, cell::Black, false};
    return board;
}

QList<int> openCells(const play::Board &board)
{
    QList<int> open;
    for (int k = 0; k < 81; ++k)
        if (board[k].enabled)
            open.append(k);
    return open;
}

// Fills the open cells from the solution, then empties the first `blanks` and makes the
// last `wrong` wrong.
play::Board entered(int wrong, int blanks)
{
    play::Board board = freshBoard();
    const QList<int> open = openCells(board);
    for (int k : open)
        board[k].text = worked::textAt(game::solution, k);
    for (int i = 0; i < blanks; ++i)
        board[open[i]].text.clear();
    for (int i = open.size() - wrong; i < open.size(); ++i)
        board[open[i]].text = worked::wrongAt(open[i]);
    return board;
}

} // namespace

class tst_Play : public QObject {
    Q_OBJECT

private slots:
    void init();
    void checkAndDoneCount_data();
    void checkAndDoneCount();
    void mistakesAreMarkedOnOpenCellsOnly();
    void hintFillsOneEmptyCellAndCountsEveryPress();
    void solveLocksTheWholeSolution();
    void anotherCompletionIsJudgedRight();

private:
    fakes::Random *random = nullptr;
};

void tst_Play::init()
{
    fakes::Clock::install(36000.0);
    random = &fakes::Random::install();
    game::reset();
    game::solution = worked::grid(worked::rows);
}

void tst_Play::checkAndDoneCount_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("blanks");
    QTest::newRow("finished") << 0 << 0;
    QTest::newRow("blanks only") << 0 << 7;
    QTest::newRow("one mistake") << 1 << 0;
    QTest::newRow("mistakes and blanks") << 4 << 10;
    QTest::newRow("empty board") << 0 << 51;
}

void tst_Play::checkAndDoneCount()
{
    QFETCH(int, wrong);
    QFETCH(int, blanks);
    play::Board board = entered(wrong, blanks);
    const judge::Tally done = play::done(board);
    const judge::Tally checked = play::check(board);
    for (const judge::Tally &t : {done, checked}) {
        QCOMPARE(t.blanks, blanks);
        QCOMPARE(t.wrong(), wrong);
        QCOMPARE(t.right, 81 - wrong - blanks);
    }
}

void tst_Play::mistakesAreMarkedOnOpenCellsOnly()
{
    play::Board board = entered(3, 2);
    const QList<int> open = openCells(board);
    play::check(board);
    play::mark_mistakes(board);
    for (int k = 0; k < 81; ++k) {
        const bool wrong = open.indexOf(k) >= open.size() - 3;
        const quint32 expected = !board[k].enabled ? cell::Given : wrong ? cell::Mistake : cell::White;
        QCOMPARE(board[k].back, expected);
    }

    // A corrected entry that was white on black looks open again at the next CHECK.
    const int corrected = open.last();
    board[corrected] = {worked::textAt(game::solution, corrected), cell::Black, cell::White, true};
    play::check(board);
    QCOMPARE(board[corrected].back, cell::White);
    QCOMPARE(board[corrected].fore, cell::Black);
}

void tst_Play::hintFillsOneEmptyCellAndCountsEveryPress()
{
    play::Board board = entered(0, 2);
    const QList<int> open = openCells(board);
    const int first = play::hint(board);
    QVERIFY(first == open[0] || first == open[1]);
    QCOMPARE(board[first], (play::Cell{worked::textAt(game::solution, first), cell::Given, cell::Black, false}));
    QVERIFY(play::hint(board) >= 0);
    QCOMPARE(play::hint(board), -1); // nothing left to fill, and still counted
    QCOMPARE(game::hint_count, 3);
    QCOMPARE(random->reseeds, 3);
}

void tst_Play::solveLocksTheWholeSolution()
{
    play::Board board = entered(5, 5);
    play::take_closest_answer(board);
    play::Solve_it(board);
    for (int k = 0; k < 81; ++k)
        QCOMPARE(board[k], (play::Cell{worked::textAt(game::solution, k), cell::Given, cell::White, false}));
}

// A full board that follows the rules finishes the puzzle even where it is not the grid
// the puzzle was made from; from then on that completion is the solution.
void tst_Play::anotherCompletionIsJudgedRight()
{
    const game::Grid other = worked::grid(worked::alternative);
    play::Board board = freshBoard();
    for (int k : openCells(board))
        board[k].text = worked::textAt(other, k);
    QCOMPARE(play::done(board).right, 81);
    QVERIFY(game::solution == other);
}

QTEST_GUILESS_MAIN(tst_Play)
#include "tst_play.moc"
