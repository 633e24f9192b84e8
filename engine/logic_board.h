#pragma once
#include <array>
#include <cstdint>

// The board as the logical solver, the grader and the puzzle maker see it: plain
// values, no widgets and no game state.
//
// Cells run row by row, k = 9 * (row - 1) + (column - 1) for rows and columns 1..9,
// as cell::index counts them. A digit of 0 is an empty cell. A set of digits is a
// bit mask with bit d for digit d, as the pencil marks hold them, so the digits 1..9
// are 0x3FE. Units are numbered 0..26: rows 0..8 from the top, columns 9..17 from the
// left, boxes 18..26 row by row.
namespace logic {

using Grid = std::array<int, 81>;
using Mask = std::uint16_t;
using Candidates = std::array<Mask, 81>;

inline constexpr Mask All = 0x3FE;

constexpr Mask bit(int digit) { return Mask(1u << digit); }
constexpr bool has(Mask set, int digit) { return set & bit(digit); }

// The lowest digit of a non-empty set.
constexpr int firstDigit(Mask set) { return __builtin_ctz(set); }
constexpr int count(Mask set) { return __builtin_popcount(set); }

constexpr int rowOf(int k) { return k / 9; }
constexpr int columnOf(int k) { return k % 9; }
constexpr int boxOf(int k) { return k / 27 * 3 + k % 9 / 3; }

enum UnitKind { Row, Column, Box };
constexpr UnitKind kindOf(int unit) { return UnitKind(unit / 9); }

struct Geometry {
    std::array<std::array<std::uint8_t, 9>, 27> cells{}; // the cells of each unit, in cell order
    std::array<std::array<std::uint8_t, 3>, 81> units{}; // each cell's row, column and box unit
    std::array<std::array<std::uint8_t, 20>, 81> peers{}; // the cells that share a unit with a cell

    constexpr Geometry()
    {
        for (int k = 0; k < 81; ++k) {
            units[k] = {std::uint8_t(rowOf(k)), std::uint8_t(9 + columnOf(k)), std::uint8_t(18 + boxOf(k))};
            int n = 0;
            for (int other = 0; other < 81; ++other)
                if (other != k && (rowOf(other) == rowOf(k) || columnOf(other) == columnOf(k) ||
                                   boxOf(other) == boxOf(k)))
                    peers[k][n++] = std::uint8_t(other);
        }
        std::array<int, 27> filled{};
        for (int k = 0; k < 81; ++k)
            for (int u : units[k])
                cells[u][filled[u]++] = std::uint8_t(k);
    }
};

inline constexpr Geometry geometry;

// Whether two different cells share a unit.
constexpr bool sees(int a, int b)
{
    return a != b && (rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b));
}

// The digits no filled peer of cell k holds.
inline Mask freeDigits(const Grid &digits, int k)
{
    Mask used = 0;
    for (int p : geometry.peers[k])
        used |= bit(digits[p]);
    return Mask(All & ~used);
}

// A cell and one of its digits: a candidate, a placement or an elimination.
struct CellDigit {
    int cell = 0;
    int digit = 0;
    friend bool operator==(const CellDigit &, const CellDigit &) = default;
};

} // namespace logic
