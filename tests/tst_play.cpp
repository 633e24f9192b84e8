// CHECK, HINT, SOLVE and DONE without a window: the rules run on the game as a value,
// as a front end with no widgets would hand it to them.
#include "engine/play.h"
#include "support/fakes.h"
#include "support/worked_board.h"
#include <QtTest>

namespace {

model::Game freshGame() { return model::newGame(worked::grid(worked::rows)); }

QList<int> openCells(const model::Game &game)
{
    QList<int> open;
    for (int k = 0; k < 81; ++k)
        if (!game.cells[k].locked())
            open.append(k);
    return open;
}

// Fills the open cells from the solution, then empties the first `blanks` and makes the
// last `wrong` wrong.
model::Game entered(int wrong, int blanks)
{
    model::Game game = freshGame();
    const QList<int> open = openCells(game);
    for (int k : open)
        game.cells[k] = model::entered(game.cells[k], worked::digitAt(game.solution, k));
    for (int i = 0; i < blanks; ++i)
        game.cells[open[i]] = model::entered(game.cells[open[i]], 0);
    for (int i = open.size() - wrong; i < open.size(); ++i)
        game.cells[open[i]] = model::entered(game.cells[open[i]], worked::wrongAt(game.solution, open[i]));
    return game;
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
    const model::Game game = entered(wrong, blanks);
    const judge::Tally done = play::done(game).tally;
    const judge::Tally checked = play::check(game).tally;
    for (const judge::Tally &t : {done, checked}) {
        QCOMPARE(t.blanks, blanks);
        QCOMPARE(t.wrong(), wrong);
        QCOMPARE(t.right, 81 - wrong - blanks);
    }
}

void tst_Play::mistakesAreMarkedOnOpenCellsOnly()
{
    model::Game game = entered(3, 2);
    const QList<int> open = openCells(game);
    // An old mark on a cell that is right now goes.
    game.cells[open[5]].wrong = true;
    game = play::mark_mistakes(play::check(game).game);
    for (int k = 0; k < 81; ++k) {
        const bool wrong = open.indexOf(k) >= open.size() - 3;
        QCOMPARE(game.cells[k].wrong, wrong);
    }
}

void tst_Play::hintFillsOneEmptyCellAndCountsEveryPress()
{
    model::Game game = entered(0, 2);
    const QList<int> open = openCells(game);
    game.cells[open[0]].marks = game.cells[open[1]].marks = 0x3FE;
    const play::Hinted first = play::hint(game, *random);
    QVERIFY(first.cell == open[0] || first.cell == open[1]);
    QCOMPARE(first.game.cells[first.cell],
             (model::Cell{worked::digitAt(game.solution, first.cell), model::Kind::Hint, false, 0}));
    const play::Hinted second = play::hint(first.game, *random);
    QVERIFY(second.cell >= 0);
    QVERIFY(!second.game.hints_ran_out);
    const play::Hinted third = play::hint(second.game, *random);
    QCOMPARE(third.cell, -1); // nothing left to fill, and still counted
    QVERIFY(third.game.hints_ran_out);
    QCOMPARE(third.game.hint_count, 3);
}

void tst_Play::solveLocksTheWholeSolution()
{
    const model::Game game = play::Solve_it(play::with_closest_answer(entered(5, 5)));
    QVERIFY(game.revealed);
    for (int k = 0; k < 81; ++k) {
        QCOMPARE(game.cells[k].digit, worked::digitAt(game.solution, k));
        QVERIFY(game.cells[k].locked());
        QCOMPARE(game.cells[k].marks, quint16(0));
    }
}

// A full board that follows the rules finishes the puzzle even where it is not the grid
// the puzzle was made from; from then on that completion is the solution.
void tst_Play::anotherCompletionIsJudgedRight()
{
    const game::Grid other = worked::grid(worked::alternative);
    model::Game game = freshGame();
    for (int k : openCells(game))
        game.cells[k] = model::entered(game.cells[k], worked::digitAt(other, k));
    const play::Judged done = play::done(game);
    QCOMPARE(done.tally.right, 81);
    QVERIFY(done.game.solution == other);
}

QTEST_GUILESS_MAIN(tst_Play)
#include "tst_play.moc"
