#include "engine/marks.h"
#include <QCoreApplication>
#include <QStringList>

namespace marks {

QString spoken(quint16 set)
{
    QStringList digits;
    for (int d = 1; d <= 9; ++d)
        if (has(set, d))
            digits << QString::number(d);
    //: What a screen reader says of a cell's pencil marks; %1 is the digits, "2, 5, 7", and the form
    //: follows how many there are.
    return digits.isEmpty() ? QString() : QCoreApplication::translate("Form2", "marks %1", nullptr, int(digits.size())).arg(digits.join(", "));
}

std::array<int, 20> peers(int k)
{
    std::array<int, 20> out{};
    std::size_t n = 0;
    for (int other = 0; other < 81; ++other)
        if (other != k
            && (cell::rowOf(other) == cell::rowOf(k) || cell::columnOf(other) == cell::columnOf(k)
                || cell::boxOf(other) == cell::boxOf(k)))
            out[n++] = other;
    return out;
}

void toggle(play::Board &board, int k, int digit)
{
    if (open(board[k]) && digit >= 1 && digit <= 9)
        board[k].marks ^= bit(digit);
}

void removeFromPeers(play::Board &board, int k)
{
    const int digit = play::digitOf(board[k]);
    if (!digit)
        return;
    for (int other : peers(k))
        board[other].marks &= quint16(~bit(digit));
}

quint16 candidates(const play::Board &board, int k)
{
    quint16 taken = 0;
    for (int other : peers(k))
        if (const int digit = play::digitOf(board[other]))
            taken |= bit(digit);
    return quint16(All & ~taken);
}

void fillCandidates(play::Board &board)
{
    const play::Board seen = board;
    for (int k = 0; k < 81; ++k)
        if (open(seen[k]) && seen[k].text.isEmpty())
            board[k].marks = candidates(seen, k);
}

void clearAll(play::Board &board)
{
    for (play::Cell &c : board)
        c.marks = 0;
}

history::Step changes(const play::Board &before, const play::Board &after)
{
    history::Step step;
    for (int k = 0; k < 81; ++k)
        if (before[k].text != after[k].text || before[k].marks != after[k].marks)
            step.push_back({k, before[k].text, after[k].text, before[k].marks, after[k].marks});
    return step;
}

void apply(play::Board &board, const history::Step &step, bool back)
{
    for (const history::Change &c : step) {
        board[c.cell].text = back ? c.textBefore : c.textAfter;
        board[c.cell].marks = back ? c.marksBefore : c.marksAfter;
    }
}

} // namespace marks
