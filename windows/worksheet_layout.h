#pragma once
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>

// Where everything sits on the worksheet page, in twips from the page's top-left
// corner. The sheet is the whole page: it fits A4 and Letter paper upright.
namespace page_layout {

inline constexpr QSize page{11535, 14775};
inline constexpr QRect title{240, 600, 11175, 1095};
inline constexpr QRect backing{120, 2040, 11295, 10215};
inline constexpr QRect date{120, 12360, 6135, 375};
inline constexpr QRect number{8280, 12360, 3015, 375};
inline constexpr QRect notice{240, 13200, 11175, 1455};

// Cells are 1215 wide and 1095 high, so cells inside a box overlap by 15 and their
// borders make one thin line; the wider gaps between boxes let the black backing
// show through as the thick lines.
inline constexpr int cellWidth = 1215;
inline constexpr int cellHeight = 1095;
// These cells in rows 4 to 7 are 1110 high.
inline constexpr int tallCellHeight = 1110;
inline constexpr std::array<int, 23> tallCells{34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 48, 49,
                                               50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 61};

// Row and column 1..9 from the top left.
constexpr int cellLeft(int column) { return 240 + 1200 * (column - 1) + 120 * ((column - 1) / 3); }
constexpr int cellTop(int row) { return 2160 + 1080 * (row - 1) + 120 * ((row - 1) / 3); }

// Cell k of the page, numbered as on the board: k = 9 * (row - 1) + (column - 1).
constexpr QRect cell(int k)
{
    const bool tall = std::find(tallCells.begin(), tallCells.end(), k) != tallCells.end();
    return QRect(cellLeft(k % 9 + 1), cellTop(k / 9 + 1), cellWidth, tall ? tallCellHeight : cellHeight);
}

} // namespace page_layout
