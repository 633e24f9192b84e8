#include "engine/answer.h"
#include "engine/cell.h"
#include "engine/game_state.h"
#include "engine/generator.h"
#include "engine/givens.h"
#include "commands/current_game.h"
#include "shell/wiring.h"
#include "support/commands.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "support/worked_board.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include <QTest>
#include <random>

using platform::Answer;

namespace {

// A board given as nine rows of the open cells' texts, '.' for a blank; the
// characters at the givens are not used.
using Rows = QStringList;

const Rows nothing(9, ".........");

// The rows `from`..`to` (1..9) of `grid`, blanks elsewhere.
Rows rowsOf(const QStringList &grid, int from, int to)
{
    Rows rows = nothing;
    for (int r = from; r <= to; ++r)
        rows[r - 1] = grid[r - 1];
    return rows;
}

Rows with(Rows rows, int row, int column, char text)
{
    rows[row - 1][column - 1] = QLatin1Char(text);
    return rows;
}

void enter(Form2 &board, const Rows &rows)
{
    for (int k : worked::openCells(board)) {
        const QChar c = rows[cell::rowOf(k) - 1][cell::columnOf(k) - 1];
        board.Number[k]->setText(c == u'.' ? QString() : QString(c));
    }
}

// Whether `answer` completes the puzzle of `made`: a valid grid with the same givens.
bool completesPuzzle(const game::Grid &answer, const game::Grid &made)
{
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            if (is_given(r, c) && answer[r][c] != made[r][c])
                return false;
    return grids::isComplete(answer);
}

// Entries of the board that `grid` has.
int agreements(const Form2 &board, const game::Grid &grid)
{
    int n = 0;
    for (int k : worked::openCells(board))
        n += board.Number[k]->text() == worked::textAt(grid, k);
    return n;
}

} // namespace

// The worked grid's givens have other completions: worked::alternative differs from
// it in rows 7 to 9 (3 and 6 trade places at r7c1, r7c4, r8c1, r8c7, r9c4, r9c7).
class tst_Answer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void judgesByTheClosestAnswer_data();
    void judgesByTheClosestAnswer();
    void hintFillsTheClosestAnswersDigit_data();
    void hintFillsTheClosestAnswersDigit();

    void hintAfterAnyBoardKeepsTheRules();

    void searchFindsTheMostAgreements();
    void tiesKeepTheStoredGrid();
    void searchCutShortStillCompletesThePuzzle_data();
    void searchCutShortStillCompletesThePuzzle();
    void clashingLockedCellsKeepTheStoredGrid();

private:
    Form2 *board = nullptr;
    fakes::MessageBoxes *boxes = nullptr;
    fakes::Random *random = nullptr;
};

void tst_Answer::init()
{
    boxes = &fakes::MessageBoxes::install();
    fakes::Clock::install(36000.0);
    random = &fakes::Random::install();
    shell::wire_windows();
    game::reset();
    game::install(model::newGame(worked::grid(worked::rows)));
    board = &form2();
}

void tst_Answer::cleanup() { delete existingForm2(); }

// CHECK, DONE and SOLVE on boards whose closest answer is, or is not, the stored grid.
// `wrong` lists the entries that no completion closest to the board has.
void tst_Answer::judgesByTheClosestAnswer_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("keepsStored");

    const Rows other = rowsOf(worked::alternative, 7, 8);
    const Rows otherWithTwoRepeats = with(with(other, 1, 2, '9'), 2, 1, '8'); // r1c9 is 9, r2c5 is 8
    // Only one of two 6s in row 7 can stay: each fits a completion, the stored grid keeps r7c4.
    const Rows tie = with(with(nothing, 7, 1, '6'), 7, 4, '6');
    for (const char *command : {"CHECK", "DONE", "SOLVE"}) {
        const auto row = [command](const char *name) -> QTestData & { return QTest::addRow("%s, %s", command, name); };
        row("rows 7 and 8 of another completion")
            << command << other << QList<int>{} << "There are  39 blanks" << false;
        row("the same with two entries that repeat a given of their row")
            << command << otherWithTwoRepeats << QList<int>{cell::index(1, 2), cell::index(2, 1)}
            << "You have made 2 mistakes." << false;
        row("rows 7 and 8 of the stored grid")
            << command << rowsOf(worked::rows, 7, 8) << QList<int>{} << "There are  39 blanks" << true;
        row("two entries only one completion at a time can keep")
            << command << tie << QList<int>{cell::index(7, 1)} << "You have made a mistake." << true;
    }
}

void tst_Answer::judgesByTheClosestAnswer()
{
    QFETCH(QString, command);
    QFETCH(Rows, rows);
    QFETCH(QList<int>, wrong);
    QFETCH(QString, report);
    QFETCH(bool, keepsStored);
    const game::Grid made = game::current().solution;
    enter(*board, rows);
    QStringList entered;
    for (const BoardCell *c : board->Number)
        entered.append(c->text());

    if (command == "CHECK") {
        boxes->answers = {Answer::Ok, Answer::Yes};
        check_but_Click(*board);
    } else if (command == "DONE") {
        boxes->fallback = Answer::No;
        Done_but_Click(*board);
    } else {
        boxes->answers = {Answer::Yes};
        solve_but_Click(*board);
    }

    QVERIFY(completesPuzzle(game::current().solution, made));
    QCOMPARE(game::current().solution == made, keepsStored);
    for (int k : worked::openCells(*board)) {
        const bool right = entered[k] == worked::textAt(game::current().solution, k);
        QCOMPARE(!entered[k].isEmpty() && !right, wrong.contains(k));
    }
    if (command == "SOLVE") {
        // Every entry that fits stays; the rest of the board is the answer.
        for (int k = 0; k < 81; ++k) {
            QCOMPARE(board->Number[k]->text(), worked::textAt(game::current().solution, k));
            if (!entered[k].isEmpty() && !wrong.contains(k))
                QCOMPARE(board->Number[k]->text(), entered[k]);
        }
        return;
    }
    QCOMPARE(boxes->asked[0].prompt, report);
    for (int k = 0; k < 81; ++k) {
        QCOMPARE(board->Number[k]->text(), entered[k]);
        if (command == "CHECK" && board->Number[k]->isEnabled())
            QCOMPARE(cell::backColor(*board->Number[k]), wrong.contains(k) ? cell::Mistake : cell::White);
    }
}

// HINT fills the chosen cell with the digit of the completion closest to the board,
// never one that clashes with an entry that can stay.
void tst_Answer::hintFillsTheClosestAnswersDigit_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("hinted");
    QTest::addColumn<QString>("digit");

    const Rows other = rowsOf(worked::alternative, 7, 8);
    QTest::newRow("below rows of another completion") << other << cell::index(9, 4) << "6";
    QTest::newRow("the same with two wrong entries")
        << with(with(other, 1, 2, '9'), 2, 1, '8') << cell::index(9, 7) << "3";
    QTest::newRow("below rows of the stored grid") << rowsOf(worked::rows, 7, 8) << cell::index(9, 4) << "3";
    QTest::newRow("the last empty cell of another completion")
        << with(worked::alternative, 9, 7, '.') << cell::index(9, 7) << "3";
}

void tst_Answer::hintFillsTheClosestAnswersDigit()
{
    QFETCH(Rows, rows);
    QFETCH(int, hinted);
    QFETCH(QString, digit);
    enter(*board, rows);
    random->script = [hinted](int, long draw) { return draw == hinted ? 0.505 : 0.499; };

    hint_but_Click(*board);

    QCOMPARE(board->Number[hinted]->text(), digit);
    QVERIFY(!board->Number[hinted]->isEnabled());
    QCOMPARE(cell::backColor(*board->Number[hinted]), cell::Given);
    QCOMPARE(worked::textAt(game::current().solution, hinted), digit);
}

// Over many generated puzzles and boards of every sort, HINT leaves no row, column or
// box with a digit twice among the givens, the hints and the entries that are right
// by the answer; a board that fits some completion has no wrong entry at all.
void tst_Answer::hintAfterAnyBoardKeepsTheRules()
{
    std::mt19937 draw(2024);
    for (int puzzle = 0; puzzle < 300; ++puzzle) {
        game::Grid grid{};
        while (!generate(grid)) {
        }
        play_on(model::newGame(grid), Moves::Clear);
        const game::Grid made = game::current().solution;
        const game::Grid other = grids::anotherCompletion(made, draw);
        // Sorts of board: part of another completion; the same with a few digits
        // changed; digits at random in most cells.
        const int sort = puzzle % 3;
        const QList<int> open = worked::openCells(*board);
        for (int k : open) {
            const int roll = int(draw() % 100);
            QString text;
            if (sort == 2)
                text = roll < 20 ? QString() : cell::digit(int(draw() % 9) + 1);
            else if (roll >= 30)
                text = worked::textAt(other, k);
            board->Number[k]->setText(text);
        }
        if (sort == 1)
            for (int n = 0; n < 3; ++n)
                board->Number[open[int(draw() % open.size())]]->setText(cell::digit(int(draw() % 9) + 1));
        const int storedAgreements = agreements(*board, made);
        random->engine.seed(puzzle);

        hint_but_Click(*board);

        QVERIFY2(completesPuzzle(game::current().solution, made), qPrintable(QString("puzzle %1").arg(puzzle)));
        QVERIFY(agreements(*board, game::current().solution) >= storedAgreements);
        std::array<std::array<int, 10>, 27> seen{};
        int wrongEntries = 0;
        for (int k = 0; k < 81; ++k) {
            const BoardCell &c = *board->Number[k];
            const bool right = c.text() == worked::textAt(game::current().solution, k);
            if (c.isEnabled() && !c.text().isEmpty() && !right)
                ++wrongEntries;
            if (c.isEnabled() && !right)
                continue;
            const int d = c.text().toInt();
            const int r = cell::rowOf(k) - 1, col = cell::columnOf(k) - 1;
            for (int unit : {r, 9 + col, 18 + r / 3 * 3 + col / 3})
                QVERIFY2(++seen[unit][d] == 1, qPrintable(QString("puzzle %1, cell %2").arg(puzzle).arg(k)));
        }
        if (sort == 0)
            QCOMPARE(wrongEntries, 0);
    }
}

// The search alone, against every completion of generated puzzles: it finds as many
// agreements as the best completion has, and the stored grid when that is among the best.
void tst_Answer::searchFindsTheMostAgreements()
{
    std::mt19937 draw(7);
    for (int puzzle = 0; puzzle < 60; ++puzzle) {
        game::Grid made{};
        while (!generate(made)) {
        }
        const game::Grid other = grids::anotherCompletion(made, draw);
        answer::Board player;
        for (int k = 0; k < 81; ++k) {
            player.locked[k] = is_given(cell::rowOf(k), cell::columnOf(k));
            const int roll = int(draw() % 100);
            if (player.locked[k] || roll < 40)
                continue;
            player.entry[k] = roll < 80 ? worked::digitAt(other, k) : int(draw() % 9) + 1;
        }
        const auto agreed = [&player](const game::Grid &g) {
            int n = 0;
            for (int k = 0; k < 81; ++k)
                n += player.entry[k] != 0 && player.entry[k] == worked::digitAt(g, k);
            return n;
        };
        int most = 0;
        grids::completions(made, nullptr, [&](const game::Grid &g) {
            most = std::max(most, agreed(g));
            return false;
        });

        const answer::Found found = answer::search(made, player);

        const QByteArray where = QByteArray::number(puzzle);
        QVERIFY2(found.exhaustive, where);
        QVERIFY2(completesPuzzle(found.grid, made), where);
        QCOMPARE(agreed(found.grid), found.agreements);
        QCOMPARE(found.agreements, most);
        if (agreed(made) == most)
            QVERIFY2(found.grid == made, where);
    }
}

// Two entries, one from the stored grid and one from another completion where the two
// differ, in cells far apart: the bound lets the search reach completions that agree
// with as many entries as the stored grid, and the stored grid is kept among them.
void tst_Answer::tiesKeepTheStoredGrid()
{
    std::mt19937 draw(23);
    int ties = 0;
    for (int puzzle = 0; puzzle < 60; ++puzzle) {
        game::Grid made{};
        while (!generate(made)) {
        }
        const game::Grid other = grids::anotherCompletion(made, draw);
        QList<int> differ;
        for (int k = 0; k < 81; ++k)
            if (worked::digitAt(made, k) != worked::digitAt(other, k))
                differ.append(k);
        if (differ.size() < 2)
            continue;
        answer::Board player;
        for (int k = 0; k < 81; ++k)
            player.locked[k] = is_given(cell::rowOf(k), cell::columnOf(k));
        const int mine = differ.first(), theirs = differ.last();
        player.entry[mine] = worked::digitAt(made, mine);
        player.entry[theirs] = worked::digitAt(other, theirs);
        int most = 0;
        grids::completions(made, nullptr, [&](const game::Grid &g) {
            most = std::max(most, int(worked::digitAt(g, mine) == player.entry[mine])
                                      + int(worked::digitAt(g, theirs) == player.entry[theirs]));
            return false;
        });
        if (most != 1)
            continue;
        ++ties;
        QVERIFY2(answer::search(made, player).grid == made, QByteArray::number(puzzle));
    }
    QVERIFY(ties > 10);
}

// Stopped at its step limit, the search still returns a valid completion that agrees
// with at least as many entries as the stored grid.
void tst_Answer::searchCutShortStillCompletesThePuzzle_data()
{
    QTest::addColumn<long>("limit");
    for (long limit : {1L, 20L, 200L})
        QTest::addRow("after %ld steps", limit) << limit;
}

void tst_Answer::searchCutShortStillCompletesThePuzzle()
{
    QFETCH(long, limit);
    std::mt19937 draw(11);
    for (int puzzle = 0; puzzle < 30; ++puzzle) {
        game::Grid made{};
        while (!generate(made)) {
        }
        answer::Board player;
        int storedAgrees = 0;
        for (int k = 0; k < 81; ++k) {
            player.locked[k] = is_given(cell::rowOf(k), cell::columnOf(k));
            player.entry[k] = player.locked[k] ? 0 : int(draw() % 9) + 1;
            storedAgrees += player.entry[k] == worked::digitAt(made, k);
        }

        const answer::Found found = answer::search(made, player, limit);

        QVERIFY(completesPuzzle(found.grid, made));
        QVERIFY(found.agreements >= storedAgrees);
        QVERIFY(found.nodes <= limit + 1);
    }
}

// Locked cells that already break the rules have no completion: the stored grid stays.
void tst_Answer::clashingLockedCellsKeepTheStoredGrid()
{
    game::Grid stored = worked::grid(worked::rows);
    stored[1][2] = 1; // a second 1 in row 1
    answer::Board player;
    for (int k = 0; k < 81; ++k)
        player.locked[k] = is_given(cell::rowOf(k), cell::columnOf(k)) || k == cell::index(1, 2);
    player.entry[cell::index(1, 3)] = 7;

    QCOMPARE(answer::search(stored, player).grid, stored);
}

QTEST_MAIN(tst_Answer)
#include "tst_answer.moc"
