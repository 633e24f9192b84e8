/*
 * Decides what to tell the player about a board. wrongEntry looks for a player entry to blame,
 * testing clashes first, then the givens alone, then entries added one at a time. soundCandidates
 * starts from the candidates the digits allow and drops a mark the player struck only when no
 * completion holds it there. explain runs these in order: a wrong entry ends the search, then a
 * solved board, then nextStep on the sound candidates.
 */
#include "engine/logic_explain.h"
#include "engine/answer_count.h"

namespace logic {

std::optional<int> wrongEntry(const Grid &digits, const Givens &givens)
{
    // A board that still has a completion has no wrong entry.
    if (countCompletions(digits, 1) > 0)
        return std::nullopt;
    // Cells are scanned in order, so of two clashing player entries the earlier one is returned.
    // An entry clashing with a given is blamed, because only non-givens are tested.
    for (int k = 0; k < 81; ++k)
        if (digits[k] && !givens[k])
            for (int p : geometry.peers[k])
                if (digits[p] == digits[k])
                    return k;
    Grid board{};
    for (int k = 0; k < 81; ++k)
        if (givens[k])
            board[k] = digits[k];
    // When the givens alone cannot be completed, no entry is blamed.
    if (countCompletions(board, 1) == 0)
        return std::nullopt;
    for (int k = 0; k < 81; ++k)
        if (digits[k] && !givens[k] && !allows(board, k, digits[k]))
            return k;
    // Entries stay on the board as they are added, so the first one that leaves no completion is
    // returned. If the entries at cells 3 and 40 each fit alone but not together, cell 40 is
    // returned.
    for (int k = 0; k < 81; ++k)
        if (digits[k] && !givens[k]) {
            board[k] = digits[k];
            if (countCompletions(board, 1) == 0)
                return k;
        }
    return std::nullopt;
}

Candidates soundCandidates(const Grid &digits, const Candidates &marks)
{
    Candidates out = Position::of(digits).candidates;
    // Digits some completion holds, gathered from every completion met on the way, so
    // that most struck marks need no search of their own.
    Candidates held{};
    for (int k = 0; k < 81; ++k) {
        const Mask struck = Mask(out[k] & ~marks[k] & All);
        // Cells without marks, and cells with nothing struck, keep every candidate.
        if (!marks[k] || !struck)
            continue;
        for (int d = 1; d <= 9; ++d) {
            if (!has(struck, d) || has(held[k], d))
                continue;
            Grid trial = digits;
            trial[k] = d;
            if (const std::optional<Grid> g = completion(trial))
                for (int c = 0; c < 81; ++c)
                    held[c] |= bit((*g)[c]);
            else
                out[k] &= Mask(~bit(d));
        }
    }
    return out;
}

Explanation explain(const Grid &digits, const Givens &givens, const Candidates &marks)
{
    Explanation e;
    // A wrong entry is reported on its own; no step is searched for.
    if (const std::optional<int> wrong = wrongEntry(digits, givens)) {
        e.kind = Explanation::Kind::WrongEntry;
        e.cell = *wrong;
        return e;
    }
    Position p;
    p.digits = digits;
    p.candidates = soundCandidates(digits, marks);
    if (p.solved()) {
        e.kind = Explanation::Kind::Solved;
        return e;
    }
    e.step = nextStep(p);
    e.kind = e.step ? Explanation::Kind::Step : Explanation::Kind::NoStep;
    return e;
}

} // namespace logic
