/*
 * Edits pencil marks on games taken and returned by value, so the caller's game is not changed in
 * place. The peers table is built once, on first use.
 */
#include "engine/marks.h"

namespace marks {

namespace {

std::array<std::array<int, 20>, 81> makePeers()
{
    std::array<std::array<int, 20>, 81> all{};
    for (int k = 0; k < 81; ++k) {
        std::size_t n = 0;
        // Each cell collects 8 row, 8 column and 4 further box cells, exactly 20, in ascending
        // index order.
        for (int other = 0; other < 81; ++other)
            if (other != k
                && (cell::rowOf(other) == cell::rowOf(k) || cell::columnOf(other) == cell::columnOf(k)
                    || cell::boxOf(other) == cell::boxOf(k)))
                all[k][n++] = other;
    }
    return all;
}

} // namespace

const std::array<int, 20> &peers(int k)
{
    // A function-local static, so it is initialised on the first call.
    static const std::array<std::array<int, 20>, 81> all = makePeers();
    return all[k];
}

model::Game toggled(model::Game game, int k, int digit)
{
    // XOR switches the mark. Locked or filled cells and digits outside 1..9 leave the game
    // unchanged.
    if (!game.cells[k].locked() && !game.cells[k].digit && digit >= 1 && digit <= 9)
        game.cells[k].marks ^= bit(digit);
    return game;
}

model::Game removedFromPeers(model::Game game, int k)
{
    const int digit = game.cells[k].digit;
    if (!digit)
        return game;
    for (int other : peers(k))
        game.cells[other].marks &= quint16(~bit(digit));
    return game;
}

quint16 candidates(const model::Game &game, int k)
{
    quint16 taken = 0;
    for (int other : peers(k))
        if (const int digit = game.cells[other].digit)
            taken |= bit(digit);
    // Bit 0 is never set here, because All covers bits 1..9 only.
    return quint16(All & ~taken);
}

model::Game filledCandidates(model::Game game)
{
    const model::Game seen = game;
    // Candidates are read from the unchanged copy while the result is written into `game`.
    for (int k = 0; k < 81; ++k)
        if (!seen.cells[k].locked() && !seen.cells[k].digit)
            game.cells[k].marks = candidates(seen, k);
    return game;
}

model::Game cleared(model::Game game)
{
    for (model::Cell &c : game.cells)
        c.marks = 0;
    return game;
}

} // namespace marks
