/*
 * Checks a logic solver's step ladder against hand-drawn positions, puzzles made from fixed seeds,
 * wrong entries, struck pencil marks, classic boards and daily puzzles. Positions are drawn with
 * Sketch, which starts every cell at all candidates and narrows them, then handed to nextStep. The
 * step that comes back is compared as text: placements as "r1c9=9" and removals as "r1c8:8". Made
 * puzzles are solved by calling nextStep and Position::apply until no step is left, with each step
 * checked against the known solution. onePuzzle builds one puzzle on first use and keeps it, so
 * the wrong-entry and struck-mark tests share a board.
 */
#include "engine/answer_count.h"
#include "engine/daily_puzzle.h"
#include "engine/givens.h"
#include "engine/logic_explain.h"
#include "support/grids.h"
#include <QTest>
#include <algorithm>

using namespace logic;

// Registering these types lets them travel through QTest::addColumn and QFETCH as data columns.
Q_DECLARE_METATYPE(logic::Position)
Q_DECLARE_METATYPE(logic::Technique)
Q_DECLARE_METATYPE(logic::Grade)

namespace {

// Cells and units written as players read them: "r3c7", "r3", "c7", "b5" (boxes 1..9
// row by row).
int cellAt(const char *name) { return 9 * (name[1] - '1') + (name[3] - '1'); }

// Unit indices run 0..8 for rows, 9..17 for columns and 18..26 for boxes. For example, "c7" gives
// 9 + 6 = 15 and "b5" gives 18 + 4 = 22.
int unitAt(const char *name)
{
    // Only the second character is read, so units 1 to 9 alone can be named.
    const int n = name[1] - '1';
    return name[0] == 'r' ? n : name[0] == 'c' ? 9 + n : 18 + n;
}

// This is the inverse of cellAt. For k = 20, row 20 / 9 + 1 = 3 and column 20 % 9 + 1 = 3 give
// "r3c3", and cellAt("r3c3") = 9 * 2 + 2 = 20.
QString nameOf(int k) { return QStringLiteral("r%1c%2").arg(k / 9 + 1).arg(k % 9 + 1); }

// A position drawn by hand: empty cells that allow every digit but where it says
// otherwise.
struct Sketch {
    Position p;
    Sketch() { p.candidates.fill(All); }
    // Cell `name` keeps the digits of `digits` alone ("12" is 1 and 2).
    Sketch &cell(const char *name, const char *digits)
    {
        // cell replaces the whole mask rather than narrowing it, so a later cell() call can put
        // back a digit that an earlier only() cleared.
        Mask m = 0;
        for (const char *c = digits; *c; ++c)
            m |= bit(*c - '0');
        p.candidates[cellAt(name)] = m;
        return *this;
    }
    // Digit d keeps, in unit `unit`, the cells of `cells` alone.
    Sketch &only(int d, const char *unit, std::initializer_list<const char *> cells)
    {
        // Every cell of the unit that is not listed loses d. Listed cells keep whatever they had,
        // since nothing is added to them.
        for (int k : geometry.cells[unitAt(unit)])
            if (std::none_of(cells.begin(), cells.end(), [k](const char *c) { return cellAt(c) == k; }))
                p.candidates[k] &= Mask(~bit(d));
        return *this;
    }
    // Digit d leaves the cells of `cells`.
    Sketch &without(int d, std::initializer_list<const char *> cells)
    {
        // Unlike only, this touches just the listed cells and leaves the rest of their units
        // alone.
        for (const char *c : cells)
            p.candidates[cellAt(c)] &= Mask(~bit(d));
        return *this;
    }
};

// Digits 1..9 become characters and 0 becomes '.', which gives the 81-character form used by the
// givens column of dailyPuzzles_data.
QString textOf(const Grid &g)
{
    QString s;
    for (int d : g)
        s += d ? QChar(u'0' + d) : QChar(u'.');
    return s;
}

// "r1c8:8 r2c6:8", sorted by cell, then digit.
QString removalsOf(std::vector<CellDigit> removals)
{
    // Sorting makes the expected text independent of the order in which the solver reports its
    // removals.
    std::sort(removals.begin(), removals.end(),
              [](CellDigit a, CellDigit b) { return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit; });
    QStringList out;
    for (CellDigit r : removals)
        out << nameOf(r.cell) + u':' + QString::number(r.digit);
    return out.join(u' ');
}

// Whether every completion of `digits` agrees with the step.
bool sound(const Grid &digits, const Step &step)
{
    // A placement fails as soon as allows accepts any other digit for the cell while it is still
    // empty. A filled cell skips this check.
    if (step.placement) {
        for (int d = 1; d <= 9; ++d)
            if (d != step.placement->digit && digits[step.placement->cell] == 0 &&
                allows(digits, step.placement->cell, d))
                return false;
    }
    // A removal fails when allows still accepts the removed digit in that cell.
    return std::none_of(step.removals.begin(), step.removals.end(),
                        [&](CellDigit r) { return allows(digits, r.cell, r.digit); });
}

// Every nonzero cell counts as a given. Callers pass the puzzle's givens, not the played board, so
// that entries stay non-given.
Givens givensOf(const Grid &g)
{
    Givens out{};
    for (int k = 0; k < 81; ++k)
        out[k] = g[k] != 0;
    return out;
}

// A made puzzle of one answer, for the wrong entries and the struck marks.
const Puzzle &onePuzzle()
{
    // The puzzle is built once, from seed 26, on the first call. Later calls return the same
    // object.
    static const Puzzle made = [] {
        std::mt19937_64 random(26);
        return *makePuzzle(Grade::Medium, random);
    }();
    return made;
}

} // namespace

class tst_LogicSolver : public QObject {
    Q_OBJECT
private slots:
    void techniques_data();
    void techniques();
    void madePuzzles_data();
    void madePuzzles();
    void wrongEntry_data();
    void wrongEntry();
    void struckMarks();
    void classicBoardsGetOnlySoundSteps();
    void dailyPuzzles_data();
    void dailyPuzzles();
};

// Each position needs its technique and no easier one. The singles come from digits;
// the rest are drawn as candidates, with one candidate more than the pattern allows
// wherever that keeps the removals short.
void tst_LogicSolver::techniques_data()
{
    QTest::addColumn<Position>("position");
    QTest::addColumn<Technique>("technique");
    QTest::addColumn<int>("rating");
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QString>("removals");

    // Row 1 is filled with 1..8, so r1c9 can only take 9, which makes a full house.
    Grid g{};
    for (int c = 0; c < 8; ++c)
        g[c] = c + 1;
    QTest::newRow("full house") << Position::of(g) << Technique::FullHouse << 10 << "r1c9=9" << "";
    g = {};
    // The 1s in rows 2 and 3 and in columns 2 and 3 leave r1c1 as the only place for 1 in box 1.
    for (const char *c : {"r2c5", "r3c8", "r4c2", "r7c3"})
        g[cellAt(c)] = 1;
    QTest::newRow("hidden single, box") << Position::of(g) << Technique::HiddenSingleBox << 12 << "r1c1=1" << "";
    // Digit 2 has a single cell left in row 5.
    QTest::newRow("hidden single, row")
        << Sketch().only(2, "r5", {"r5c5"}).p << Technique::HiddenSingleLine << 15 << "r5c5=2" << "";
    QTest::newRow("naked single") << Sketch().cell("r3c7", "4").p << Technique::NakedSingle << 23 << "r3c7=4" << "";
    // The 3s of box 1 lie in row 1 only, so row 1's extra spot r1c7 loses 3.
    QTest::newRow("pointing") << Sketch().only(3, "b1", {"r1c1", "r1c2"}).only(3, "r1", {"r1c1", "r1c2", "r1c7"}).p
                              << Technique::Pointing << 26 << "" << "r1c7:3";
    // The 6s of row 4 lie in box 4 only, so box 4's extra spot r6c3 loses 6.
    QTest::newRow("claiming") << Sketch().only(6, "r4", {"r4c1", "r4c2"}).only(6, "b4", {"r4c1", "r4c2", "r6c3"}).p
                              << Technique::Claiming << 28 << "" << "r6c3:6";
    // r1c1 and r1c5 hold just 1 and 2. Row 1 also allows 1 at r1c9, and that is the one removal.
    QTest::newRow("naked pair") << Sketch()
                                       .cell("r1c1", "12")
                                       .cell("r1c5", "12")
                                       .only(1, "r1", {"r1c1", "r1c5", "r1c9"})
                                       .only(2, "r1", {"r1c1", "r1c5"})
                                       .p
                                << Technique::NakedPair << 30 << "" << "r1c9:1";
    // The 5s of rows 2 and 6 sit only in columns 2 and 8. Column 2 also allows r9c2, which loses
    // 5, while column 8 has no extra cell.
    QTest::newRow("X-wing") << Sketch()
                                   .only(5, "r2", {"r2c2", "r2c8"})
                                   .only(5, "r6", {"r6c2", "r6c8"})
                                   .only(5, "c2", {"r2c2", "r6c2", "r9c2"})
                                   .only(5, "c8", {"r2c8", "r6c8"})
                                   .p
                            << Technique::XWing << 32 << "" << "r9c2:5";
    // 8 and 9 are confined to r7c3 and r7c6 in row 7, so the extra 1 and 2 in those cells go.
    QTest::newRow("hidden pair") << Sketch()
                                        .only(8, "r7", {"r7c3", "r7c6"})
                                        .only(9, "r7", {"r7c3", "r7c6"})
                                        .cell("r7c3", "189")
                                        .cell("r7c6", "289")
                                        .p
                                 << Technique::HiddenPair << 34 << "" << "r7c3:1 r7c6:2";
    // r1c4, r5c4 and r9c4 hold 1, 2 and 3 between them. Only 3 is also allowed elsewhere in column
    // 4, at r7c4.
    QTest::newRow("naked triple") << Sketch()
                                         .cell("r1c4", "12")
                                         .cell("r5c4", "23")
                                         .cell("r9c4", "13")
                                         .only(1, "c4", {"r1c4", "r9c4"})
                                         .only(2, "c4", {"r1c4", "r5c4"})
                                         .only(3, "c4", {"r5c4", "r7c4", "r9c4"})
                                         .p
                                  << Technique::NakedTriple << 36 << "" << "r7c4:3";
    // The 7s of rows 1, 4 and 8 are confined to columns 1, 5 and 9. The only extra cell, r3c1 in
    // column 1, loses 7.
    QTest::newRow("swordfish") << Sketch()
                                      .only(7, "r1", {"r1c1", "r1c5"})
                                      .only(7, "r4", {"r4c5", "r4c9"})
                                      .only(7, "r8", {"r8c1", "r8c9"})
                                      .only(7, "c1", {"r1c1", "r3c1", "r8c1"})
                                      .only(7, "c5", {"r1c5", "r4c5"})
                                      .only(7, "c9", {"r4c9", "r8c9"})
                                      .p
                               << Technique::Swordfish << 38 << "" << "r3c1:7";
    // 4, 5 and 6 are confined to r7c7, r8c8 and r9c9 in box 9. r7c7 loses its extra 1 and r9c9 its
    // extra 2.
    QTest::newRow("hidden triple") << Sketch()
                                          .only(4, "b9", {"r7c7", "r9c9"})
                                          .only(5, "b9", {"r7c7", "r8c8"})
                                          .only(6, "b9", {"r8c8", "r9c9"})
                                          .cell("r7c7", "145")
                                          .cell("r8c8", "56")
                                          .cell("r9c9", "246")
                                          .p
                                   << Technique::HiddenTriple << 40 << "" << "r7c7:1 r9c9:2";
    // The pivot r5c5 is {1,2}, with wings r5c1 {1,3} and r1c5 {2,3}. One wing must be 3, so r1c1,
    // which sees both wings, loses 3.
    QTest::newRow("XY-wing") << Sketch().cell("r5c5", "12").cell("r5c1", "13").cell("r1c5", "23").p
                             << Technique::XYWing << 42 << "" << "r1c1:3";
    // The pivot {1,2,3} shares 3 with both wings, so only cells that see all three lose 3: r4c5
    // and r6c5, in box 5 and column 5.
    QTest::newRow("XYZ-wing") << Sketch().cell("r5c5", "123").cell("r5c4", "13").cell("r2c5", "23").p
                              << Technique::XYZWing << 44 << "" << "r4c5:3 r6c5:3";
    // The four cells hold 1..4 between them. Those digits are cleared from every other cell of row
    // 9 except r9c2, which keeps 4, so r9c2:4 is the only removal.
    Sketch quad;
    quad.cell("r9c1", "12").cell("r9c4", "23").cell("r9c7", "34").cell("r9c8", "14");
    for (int d = 1; d <= 4; ++d)
        quad.without(d, {"r9c3", "r9c5", "r9c6", "r9c9"});
    quad.without(1, {"r9c2"}).without(2, {"r9c2"}).without(3, {"r9c2"});
    QTest::newRow("naked quad") << quad.p << Technique::NakedQuad << 50 << "" << "r9c2:4";
    // The 9s of rows 1, 2, 4 and 7 are confined to columns 1, 4, 7 and 8. Only column 1 has an
    // extra cell, r9c1.
    QTest::newRow("jellyfish") << Sketch()
                                      .only(9, "r1", {"r1c1", "r1c7"})
                                      .only(9, "r2", {"r2c4", "r2c8"})
                                      .only(9, "r4", {"r4c1", "r4c8"})
                                      .only(9, "r7", {"r7c4", "r7c7"})
                                      .only(9, "c1", {"r1c1", "r4c1", "r9c1"})
                                      .only(9, "c4", {"r2c4", "r7c4"})
                                      .only(9, "c7", {"r1c7", "r7c7"})
                                      .only(9, "c8", {"r2c8", "r4c8"})
                                      .p
                               << Technique::Jellyfish << 52 << "" << "r9c1:9";
    // 1..4 are confined to four cells of box 5, so the extra 5 at r4c4 and 6 at r4c6 go.
    QTest::newRow("hidden quad") << Sketch()
                                        .only(1, "b5", {"r4c4", "r5c5", "r6c6"})
                                        .only(2, "b5", {"r4c4", "r5c5", "r4c6"})
                                        .only(3, "b5", {"r5c5", "r6c6", "r4c6"})
                                        .only(4, "b5", {"r4c4", "r6c6", "r4c6"})
                                        .cell("r4c4", "1245")
                                        .cell("r5c5", "123")
                                        .cell("r6c6", "134")
                                        .cell("r4c6", "2346")
                                        .p
                                 << Technique::HiddenQuad << 54 << "" << "r4c4:5 r4c6:6";
    // The 8s form a chain of links r1c1–r2c3 (box 1), r2c3–r7c3 (column 3) and r7c3–r7c8 (row 7).
    // The ends r1c1 and r7c8 take opposite colours, so r1c8, which sees both, loses 8.
    QTest::newRow("simple colouring") << Sketch()
                                             .only(8, "b1", {"r1c1", "r2c3"})
                                             .only(8, "c3", {"r2c3", "r7c3"})
                                             .only(8, "r7", {"r7c3", "r7c8"})
                                             .p
                                      << Technique::SimpleColouring << 65 << "" << "r1c8:8";
    // The 8s of rows 1 and 5 share column 1, so either r1c4 or r5c6 holds 8. The cells that see
    // both are r2c6 and r3c6 (box 2 and column 6) and r4c4 and r6c4 (column 4 and box 5).
    QTest::newRow("X-chain (skyscraper)") << Sketch().only(8, "r1", {"r1c1", "r1c4"}).only(8, "r5", {"r5c1", "r5c6"}).p
                                          << Technique::XChain << 66 << ""
                                          << "r2c6:8 r3c6:8 r4c4:8 r6c4:8";
    // In the chain r1c1{1,2}, r1c5{2,3}, r5c5{3,4}, r5c9{1,4}, one end is 1 either way. r1c9 and
    // r5c1 see both ends and lose 1.
    QTest::newRow("XY-chain") << Sketch().cell("r1c1", "12").cell("r1c5", "23").cell("r5c5", "34").cell("r5c9", "14").p
                              << Technique::XYChain << 69 << "" << "r1c9:1 r5c1:1";
    // Here the link from 2 to 2 runs through column 5's two spots instead of a bivalue cell, with
    // the same two removals as the XY-chain.
    QTest::newRow("alternating chain") << Sketch()
                                              .cell("r1c1", "12")
                                              .only(2, "c5", {"r1c5", "r5c5"})
                                              .cell("r5c9", "12")
                                              .p
                                       << Technique::AlternatingChain << 71 << "" << "r1c9:1 r5c1:1";
}

void tst_LogicSolver::techniques()
{
    QFETCH(Position, position);
    QFETCH(Technique, technique);
    QFETCH(int, rating);
    QFETCH(QString, placement);
    QFETCH(QString, removals);

    // nextStep must return the expected technique here, which shows that no easier one applies to
    // the position.
    const std::optional<Step> step = nextStep(position);
    QVERIFY(step);
    QCOMPARE(step->technique, technique);
    QCOMPARE(step->rating, rating);
    // A step with no placement maps to an empty string, matching the "" in the data rows.
    QCOMPARE(step->placement ? nameOf(step->placement->cell) + u'=' + QString::number(step->placement->digit)
                             : QString(),
             placement);
    QCOMPARE(removalsOf(step->removals), removals);
    // Every step found must name the candidates it rests on and the cells it involves.
    QVERIFY(!step->causes.empty());
    QVERIFY(!step->cells.empty());
}

// A few puzzles of each grade, from fixed seeds: one answer, givens symmetric under a
// half turn, the grade again when rated afresh, and every step of the way sound.
void tst_LogicSolver::madePuzzles_data()
{
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<int>("seed");
    const char *const names[] = {"easy", "medium", "hard", "expert"};
    // Grade(g) assumes that Grade's first four values follow the order of names.
    for (int g = 0; g < 4; ++g)
        for (int seed : {1, 2, 3})
            QTest::addRow("%s, seed %d", names[g], seed) << Grade(g) << seed;
}

void tst_LogicSolver::madePuzzles()
{
    QFETCH(Grade, grade);
    QFETCH(int, seed);

    // A fixed seed gives the same puzzle on every run.
    std::mt19937_64 random{std::uint64_t(seed)};
    const std::optional<Puzzle> p = makePuzzle(grade, random);
    QVERIFY(p);
    QCOMPARE(countCompletions(p->givens), 1);
    QCOMPARE(completion(p->givens), std::optional<Grid>(p->solution));
    QVERIFY(halfTurnSymmetric(p->givens));
    // Rating the givens afresh must give back the grade the puzzle was made for.
    QCOMPARE(logic::grade(p->givens), std::optional<Grade>(grade));
    QVERIFY(p->rating >= lowestOf(grade) && p->rating <= highestOf(grade));

    Position position = Position::of(p->givens);
    int hardest = 0;
    // Each placement must match the solution and no removal may strike a solution digit. The run
    // ends when nextStep finds nothing.
    while (const std::optional<Step> step = nextStep(position)) {
        if (step->placement)
            QCOMPARE(p->solution[step->placement->cell], step->placement->digit);
        for (CellDigit r : step->removals)
            QVERIFY2(p->solution[r.cell] != r.digit, qPrintable(nameOf(r.cell)));
        hardest = std::max(hardest, step->rating);
        position.apply(*step);
    }
    // The ladder alone must solve the puzzle, and its hardest step must equal the puzzle's rating.
    QCOMPARE(position.digits, p->solution);
    QCOMPARE(hardest, p->rating);
}

void tst_LogicSolver::wrongEntry_data()
{
    QTest::addColumn<QString>("entries"); // "r1c2=5 r4c4=1"
    QTest::addColumn<int>("cell");        // -1: none wrong

    const Puzzle &p = onePuzzle();
    // open is the first cell that is not a given.
    int open = 0, other = 0;
    while (p.givens[open])
        ++open;
    // A cell whose row holds a given of another digit than its own answer.
    int clashing = 0, givenDigit = 0;
    // The search finds an open cell whose row holds a given that differs from the cell's own
    // answer. Entering that given's digit then clashes by the rules. break leaves the inner loop,
    // and the outer loop stops once givenDigit is set.
    for (int k = 0; k < 81 && !givenDigit; ++k)
        for (int q : geometry.cells[rowOf(k)])
            if (!p.givens[k] && p.givens[q] && p.givens[q] != p.solution[k]) {
                clashing = k;
                givenDigit = p.givens[q];
                break;
            }
    // Another open cell and a digit of its candidates that is not its answer.
    const Position start = Position::of(p.givens);
    int wrongDigit = 0;
    // The scan runs from the last cell backwards for an open cell with several candidates, taking
    // its first candidate that is not the answer.
    for (other = 80; other >= 0 && !wrongDigit; --other)
        if (!p.givens[other] && count(start.candidates[other]) > 1)
            for (int d = 1; d <= 9 && !wrongDigit; ++d)
                if (has(start.candidates[other], d) && d != p.solution[other])
                    wrongDigit = d;
    // The loop's --other runs once more after the digit is found. For a find at 78, the loop
    // leaves 77, and this step restores 78.
    ++other;
    const auto entry = [](int k, int d) { return nameOf(k) + u'=' + QString::number(d); };

    QTest::newRow("none") << QString() << -1;
    QTest::newRow("right entries") << entry(open, p.solution[open]) + u' ' + entry(other, p.solution[other]) << -1;
    QTest::newRow("clash with a given") << entry(clashing, givenDigit) << clashing;
    // The wrong digit is allowed by the givens, so it can only be caught by comparing with the
    // answer.
    QTest::newRow("no clash, no answer") << entry(open, p.solution[open]) + u' ' + entry(other, wrongDigit) << other;
}

void tst_LogicSolver::wrongEntry()
{
    QFETCH(QString, entries);
    QFETCH(int, cell);

    const Puzzle &p = onePuzzle();
    Grid board = p.givens;
    // Entries look like "r1c2=5": cellAt reads the row and column characters, and the digit is the
    // last character.
    for (const QString &e : entries.split(u' ', Qt::SkipEmptyParts))
        board[cellAt(qPrintable(e))] = e.back().digitValue();
    // Givens come from the puzzle, not from the board, so the entries are judged as the player's
    // own.
    QCOMPARE(logic::wrongEntry(board, givensOf(p.givens)), cell < 0 ? std::nullopt : std::optional<int>(cell));
    const Explanation e = explain(board, givensOf(p.givens));
    QCOMPARE(e.kind, cell < 0 ? Explanation::Kind::Step : Explanation::Kind::WrongEntry);
    // With no wrong entry, explain must offer a step, and that step must hold for the board as
    // entered.
    if (cell >= 0)
        QCOMPARE(e.cell, cell);
    else
        QVERIFY(sound(board, *e.step));
}

// A mark the player struck out stays out when no answer holds it, and comes back as
// a candidate when the answer does.
void tst_LogicSolver::struckMarks()
{
    const Puzzle &p = onePuzzle();
    const Position start = Position::of(p.givens);
    int k = 0;
    // This finds the first cell with at least three candidates, so that striking two of them still
    // leaves one.
    while (count(start.candidates[k]) < 3)
        ++k;
    const int answer = p.solution[k];
    // other is the lowest candidate besides the answer.
    const int other = firstDigit(Mask(start.candidates[k] & ~bit(answer)));
    Candidates marks{};
    // Both the answer and other are struck. The answer must come back, while other stays out.
    marks[k] = Mask(start.candidates[k] & ~bit(answer) & ~bit(other));
    const Candidates sound = soundCandidates(p.givens, marks);
    QCOMPARE(sound[k], Mask(start.candidates[k] & ~bit(other)));
    // Cells with no marks, a zero mask, must get exactly the candidates that the givens allow.
    for (int c = 0; c < 81; ++c)
        if (c != k)
            QCOMPARE(sound[c], start.candidates[c]);
}

// The game's classic boards lay 30 givens of a fixed pattern over a random grid and
// mostly have many answers: the ladder finds few steps on them, and every one it
// finds holds for every answer.
void tst_LogicSolver::classicBoardsGetOnlySoundSteps()
{
    std::vector<Grid> grids;
    // game::Grid is indexed by row and column from 1, hence the offsets.
    const game::Grid known = grids::known();
    Grid g{};
    for (int k = 0; k < 81; ++k)
        g[k] = known[k / 9 + 1][k % 9 + 1];
    grids.push_back(g);
    std::mt19937_64 random(5);
    for (int n = 0; n < 4; ++n)
        grids.push_back(randomGrid(random));

    for (const Grid &solution : grids) {
        Grid board{};
        for (int k = 0; k < 81; ++k)
            board[k] = is_given(k / 9 + 1, k % 9 + 1) ? solution[k] : 0;
        const Explanation first = explain(board, givensOf(board));
        // The board holds only solution digits, so explain may find a step or none, but never a
        // wrong entry.
        QVERIFY(first.kind == Explanation::Kind::Step || first.kind == Explanation::Kind::NoStep);
        Position position = Position::of(board);
        while (const std::optional<Step> step = nextStep(position)) {
            // Each step is checked against the board as it stands when the step is found, and the
            // failing board is printed.
            QVERIFY2(sound(position.digits, *step), qPrintable(textOf(position.digits)));
            position.apply(*step);
        }
    }
}

// The puzzles of three dates, as every player on those dates gets them.
void tst_LogicSolver::dailyPuzzles_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<QString>("givens");

    QTest::newRow("Monday 2 March 2026") << 2026 << 3 << 2 << Grade::Easy
                                         << "1.98.3......6...29....2....812.....5.9.....7.5.....298....5....94...6......2.13.6";
    QTest::newRow("Thursday 29 February 2024") << 2024 << 2 << 29 << Grade::Hard
                                               << ".93.....7....5...1..594.38...65...28...3.4...12...65...78.396..3...1....9.....84.";
    QTest::newRow("Saturday 4 January 2025") << 2025 << 1 << 4 << Grade::Expert
                                              << "53.76......25.1...7......4...91.78..4.......5..58.49...4......7...4.93......16.98";
}

void tst_LogicSolver::dailyPuzzles()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(Grade, grade);
    QFETCH(QString, givens);

    const Date date{year, month, day};
    // The grade follows from the date alone, before any puzzle is made.
    QCOMPARE(dailyGrade(date), grade);
    const Puzzle p = dailyPuzzle(date);
    QCOMPARE(p.grade, grade);
    // The givens are compared as 81-character text from textOf.
    QCOMPARE(textOf(p.givens), givens);
    QCOMPARE(countCompletions(p.givens), 1);
}

// The tests need an event loop but no widgets.
QTEST_GUILESS_MAIN(tst_LogicSolver)
#include "tst_logic_solver.moc"
