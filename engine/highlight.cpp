#include "engine/highlight.h"
#include <QCoreApplication>
#include <QStringList>

namespace highlight {

namespace {

// The units cell k shares with other cell j: row, column, box.
std::array<bool, 3> shared(int k, int j)
{
    return {cell::rowOf(k) == cell::rowOf(j), cell::columnOf(k) == cell::columnOf(j),
            cell::boxOf(k) == cell::boxOf(j)};
}

// Which of cell k's units hold its digit elsewhere.
std::array<bool, 3> repeats(const play::Board &board, int k)
{
    std::array<bool, 3> found{};
    const int d = play::digitOf(board[k]);
    if (!d)
        return found;
    for (int j = 0; j < 81; ++j)
        if (j != k && play::digitOf(board[j]) == d) {
            const std::array<bool, 3> in = shared(k, j);
            for (int u = 0; u < 3; ++u)
                found[u] = found[u] || in[u];
        }
    return found;
}

} // namespace

std::array<quint8, 81> flags(const play::Board &board, int focused, Shown shown)
{
    std::array<quint8, 81> out{};
    const int focusedDigit = focused >= 0 ? play::digitOf(board[focused]) : 0;
    for (int k = 0; k < 81; ++k) {
        if (shown.units && focused >= 0 && k != focused) {
            const std::array<bool, 3> in = shared(k, focused);
            if (in[0] || in[1] || in[2])
                out[k] |= Unit;
        }
        if (shown.digits && focusedDigit && play::digitOf(board[k]) == focusedDigit)
            out[k] |= SameDigit;
        if (shown.clashes) {
            const std::array<bool, 3> r = repeats(board, k);
            if (r[0] || r[1] || r[2])
                out[k] |= Clash;
        }
    }
    return out;
}

QString clash(const play::Board &board, int k)
{
    const std::array<bool, 3> r = repeats(board, k);
    QStringList units;
    if (r[0])
        units << QCoreApplication::translate("Form2", "row %1").arg(cell::rowOf(k));
    if (r[1])
        units << QCoreApplication::translate("Form2", "column %1").arg(cell::columnOf(k));
    if (r[2])
        units << QCoreApplication::translate("Form2", "box %1").arg(cell::boxOf(k));
    if (units.isEmpty())
        return {};
    const QString last = units.takeLast();
    //: A list's last two parts: "column 3 and box 1".
    const QString where =
        units.isEmpty() ? last : QCoreApplication::translate("Form2", "%1 and %2").arg(units.join(", "), last);
    //: What a screen reader says of a clash: "repeats the 4 in row 2 and box 1".
    return QCoreApplication::translate("Form2", "repeats the %1 in %2").arg(play::digitOf(board[k])).arg(where);
}

} // namespace highlight
