#include "commands/explain.h"
#include "commands/current_game.h"
#include "engine/game_state.h"
#include "engine/logic_explain.h"
#include "engine/play.h"
#include "windows/board_window.h"
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <map>

namespace {

// The words of Explain a Step, under a translation context of their own.
class ExplainStep {
    Q_DECLARE_TR_FUNCTIONS(ExplainStep)
};

QString techniqueName(logic::Technique technique)
{
    using logic::Technique;
    switch (technique) {
    case Technique::FullHouse: return ExplainStep::tr("Full house");
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine: return ExplainStep::tr("Hidden single");
    case Technique::NakedSingle: return ExplainStep::tr("Naked single");
    case Technique::Pointing: return ExplainStep::tr("Pointing");
    case Technique::Claiming: return ExplainStep::tr("Claiming");
    case Technique::NakedPair: return ExplainStep::tr("Naked pair");
    case Technique::XWing: return ExplainStep::tr("X-wing");
    case Technique::HiddenPair: return ExplainStep::tr("Hidden pair");
    case Technique::NakedTriple: return ExplainStep::tr("Naked triple");
    case Technique::Swordfish: return ExplainStep::tr("Swordfish");
    case Technique::HiddenTriple: return ExplainStep::tr("Hidden triple");
    case Technique::XYWing: return ExplainStep::tr("XY-wing");
    case Technique::XYZWing: return ExplainStep::tr("XYZ-wing");
    case Technique::NakedQuad: return ExplainStep::tr("Naked quad");
    case Technique::Jellyfish: return ExplainStep::tr("Jellyfish");
    case Technique::HiddenQuad: return ExplainStep::tr("Hidden quad");
    case Technique::SimpleColouring: return ExplainStep::tr("Simple colouring");
    case Technique::XChain: return ExplainStep::tr("X-chain");
    case Technique::XYChain: return ExplainStep::tr("XY-chain");
    case Technique::AlternatingChain: return ExplainStep::tr("Alternating chain");
    }
    return {};
}

QString cellName(int k) { return ExplainStep::tr("r%1c%2").arg(k / 9 + 1).arg(k % 9 + 1); }

QString unitName(int unit)
{
    const int n = unit % 9 + 1;
    switch (unit / 9) {
    case 0: return ExplainStep::tr("row %1").arg(n);
    case 1: return ExplainStep::tr("column %1").arg(n);
    default: return ExplainStep::tr("box %1").arg(n);
    }
}

// "a, b and c".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.value(0);
    return ExplainStep::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// Candidates by digit: "7 in r1c2 and r1c5; 4 in r3c3".
QString candidates(const std::vector<logic::CellDigit> &list)
{
    std::map<int, QStringList> byDigit;
    for (const logic::CellDigit &c : list)
        if (!byDigit[c.digit].contains(cellName(c.cell)))
            byDigit[c.digit] << cellName(c.cell);
    QStringList parts;
    for (const auto &[digit, cells] : byDigit)
        parts << ExplainStep::tr("%1 in %2").arg(digit).arg(listed(cells));
    return parts.join(QStringLiteral("; "));
}

// The cells a step works on, and those of the units it works in.
std::vector<int> lookCells(const logic::Step &step)
{
    std::vector<int> cells = step.cells;
    if (cells.empty())
        for (int unit : step.units)
            for (int k : logic::geometry.cells[unit])
                cells.push_back(k);
    return cells;
}

using Signs = std::array<cell_painting::Teaching, 81>;

// Where to look, and the technique.
QString firstWords(const logic::Step &step, Signs &signs)
{
    for (int k : lookCells(step))
        signs[k].look = true;
    QStringList where;
    for (int unit : step.units)
        where << unitName(unit);
    if (where.isEmpty())
        for (int k : step.cells)
            where << cellName(k);
    //: %1 is a technique's name, %2 its rating, %3 the rows, columns, boxes or cells.
    return ExplainStep::tr("%1 (rating %2): look at %3.")
        .arg(techniqueName(step.technique), QLocale().toString(step.rating / 10.0, 'f', 1), listed(where));
}

// What causes the step and what it does.
QString secondWords(const logic::Step &step, Signs &signs)
{
    firstWords(step, signs);
    for (const logic::CellDigit &c : step.causes)
        signs[c.cell].causes |= quint16(1u << c.digit);
    QString words = techniqueName(step.technique) + QStringLiteral(": ");
    if (!step.causes.empty())
        //: The candidates are drawn ringed on the board.
        words += ExplainStep::tr("the ringed candidates %1 cause it. ").arg(candidates(step.causes));
    if (step.placement) {
        signs[step.placement->cell].places |= quint16(1u << step.placement->digit);
        //: The digit is drawn in a square on the board.
        words += ExplainStep::tr("It places %1 in %2.").arg(step.placement->digit).arg(cellName(step.placement->cell));
    } else {
        for (const logic::CellDigit &c : step.removals)
            signs[c.cell].removals |= quint16(1u << c.digit);
        //: The candidates are drawn crossed out on the board.
        words += ExplainStep::tr("It removes the crossed-out %1.").arg(candidates(step.removals));
    }
    return words;
}

// The step taken: a placed digit is a hint, as HINT's are; struck candidates leave the
// cell's marks, which a cell without marks first gets from what the board allows.
model::Game taken(const model::Game &now, const logic::Step &step, const logic::Candidates &sound, QString &words)
{
    model::Game next = now;
    if (step.placement) {
        next = play::with_closest_answer(now);
        // A hint taken, counted where HINT counts its own: every count of hints taken
        // goes up here as it does in play::hint.
        ++next.hint_count;
        ++next.hints_taken;
        model::Cell &c = next.cells[step.placement->cell];
        c = {step.placement->digit, model::Kind::Hint, false, 0};
        words = ExplainStep::tr("%1 placed in %2.").arg(step.placement->digit).arg(cellName(step.placement->cell));
        return next;
    }
    for (const logic::CellDigit &r : step.removals) {
        model::Cell &c = next.cells[r.cell];
        if (!c.marks)
            c.marks = quint16(sound[r.cell]);
        c.marks &= quint16(~(1u << r.digit));
    }
    words = ExplainStep::tr("%n candidate(s) removed.", nullptr, int(step.removals.size()));
    return next;
}

// Where the presses on one board have got to.
struct Teaching {
    model::Game game;
    logic::Explanation explanation;
    int presses = 0;
};

Teaching &teaching()
{
    static Teaching t;
    return t;
}

} // namespace

void ExplainStep_Click(Form2 &board)
{
    const model::Game &now = game::current();
    if (now.revealed)
        return;
    logic::Grid digits{};
    logic::Givens givens{};
    logic::Candidates marks{};
    for (int k = 0; k < 81; ++k) {
        digits[k] = now.cells[k].digit;
        givens[k] = now.cells[k].locked();
        marks[k] = now.cells[k].digit ? 0 : logic::Mask(now.cells[k].marks);
    }
    Teaching &t = teaching();
    // The board clears the words whenever its game changes: the presses start again.
    if (t.presses == 0 || t.game != now || board.explanation->isHidden())
        t = {now, logic::explain(digits, givens, marks), 0};
    ++t.presses;
    Signs signs{};
    QString words;
    switch (t.explanation.kind) {
    case logic::Explanation::Kind::WrongEntry:
        signs[t.explanation.cell].look = true;
        words = ExplainStep::tr("The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.")
                    .arg(now.cells[t.explanation.cell].digit)
                    .arg(cellName(t.explanation.cell));
        break;
    case logic::Explanation::Kind::NoStep:
        words = ExplainStep::tr("No step of logic leads on from here. HINT (F3) fills in a cell for you.");
        break;
    case logic::Explanation::Kind::Solved: words = ExplainStep::tr("Every cell is filled: press DONE."); break;
    case logic::Explanation::Kind::Step:
        if (t.presses == 1) {
            words = firstWords(*t.explanation.step, signs);
        } else if (t.presses == 2) {
            words = secondWords(*t.explanation.step, signs);
        } else {
            model::Game next = taken(now, *t.explanation.step, logic::soundCandidates(digits, marks), words);
            const Moves moves = t.explanation.step->placement ? Moves::Clear : Moves::Record;
            t = {};
            play_on(std::move(next), moves);
        }
        break;
    }
    board.explain(words, signs);
}
