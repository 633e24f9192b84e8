#pragma once
#include <QString>

// A board cell is a one-character text field. Its text, background colour, text
// colour and enabled flag are the whole record of its state; colours are &H00BBGGRR
// values compared by exact value (windows/cell_colours.h reads and sets them).
namespace cell {

inline constexpr quint32 White = 0x00FFFFFF;
inline constexpr quint32 Black = 0x00000000;
inline constexpr quint32 Given = 0x0080C0FF;   // givens and hints, an orange
inline constexpr quint32 Mistake = 0x000000C0; // entries marked wrong by Check, a dark red

// Index of the cell at row i, column j (both 1..9): cells run row by row.
constexpr int index(int row, int column) { return 9 * (row - 1) + (column - 1); }
constexpr int rowOf(int k) { return k / 9 + 1; }
constexpr int columnOf(int k) { return k % 9 + 1; }
// The box of cell k, 1..9, boxes running row by row like the cells.
constexpr int boxOf(int k) { return (rowOf(k) - 1) / 3 * 3 + (columnOf(k) - 1) / 3 + 1; }

// The character code of "0"; the digits 0..9 follow it in order.
inline constexpr int ZeroCode = 48;

// The one-character text of digit v.
inline QString digit(int v) { return QString(QChar(ZeroCode + v)); }

} // namespace cell
