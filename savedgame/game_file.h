#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved game file: plain ASCII text, one value per line.
//
// The current layout has 163 lines, each ended by CR LF: the time value (30000 plus
// the clock reading in whole seconds), the 81 solution digits 1..9, then the 81 cell
// codes, both blocks in cell order (row 1 left to right, then row 2, ...).
//
// A cell code is the cell's digit (0 when empty), plus 10 on the given colour (givens
// and hints) or plus 20 on the mistake colour (entries marked wrong by Check).
//
// The older Version 1.0 layout has 162 lines and no time; its values stand between
// double quotes (" 5" for a solution digit, "7" for an entry, " 15" for a given 5, and a
// bare 0 for an empty cell). It is still read, never written. The first value tells
// the two apart: above 29999 it is a time, otherwise it is the first solution digit.
//
// Pencil marks follow the 163 lines as an optional section, written only when some cell
// holds marks, so a game without marks is saved exactly as before, and a reader that
// stops after line 163 never sees it:
//
//   line 164        "pencil marks" (with its quotes)
//   lines 165-245   the marks of each cell in cell order: its marked digits in rising
//                   order as one number (257 for marks 2, 5 and 7), 0 for none
//
// Givens and hints hold no marks. The section is read only from the current layout and
// checked as strictly as the rest; a section that is damaged (cut short, a value that is
// not a set of rising digits, marks on a given) leaves the game without marks and says
// why in marks_problem, but never stops the game from opening.
//
// A graded or daily puzzle adds a section of its own after the pencil marks (or after
// line 163 when there are none), so that a classic game is saved exactly as before:
//
//   "puzzle"        the heading (with its quotes)
//   kind            1 for a graded puzzle, 2 for a daily puzzle
//   grade           1 Easy, 2 Medium, 3 Hard, 4 Expert
//   date            the daily puzzle's date as yyyymmdd, 0 for a graded puzzle
//   9 lines         the givens of each row, left to right: 1 for a given, 0 otherwise
//
// Every cell the section calls a given must be given-coded in the 81 codes; the other
// given-coded cells are hints. A damaged section leaves the game a classic one and says
// why in puzzle_problem.
//
// The hints the player took come last, after the sections above when there are any, in
// a section written only when a hint was taken:
//
//   "hints taken"   (with its quotes)
//   the number of hints, 1 or more
//
// A hints section that is cut short or holds no count in 0..max_hints leaves the count
// at 0 without a word; after a damaged section it is not looked for. Anything else
// after line 163 is not a section and is left alone.
//
// Reading is strict about what the game needs and lenient about the rest: a line may
// end in LF alone, the last line may have no line end at all, a UTF-8 byte-order mark
// may come first, blanks around a value are ignored, quotes are allowed in either
// layout, and anything after the last needed line is never looked at. A message about
// a value quotes the file's own text.
//
// This reader is plain C++ without Qt, so that it can be fuzzed by itself; the game
// says its messages in the player's language.
namespace game_file {

// Why bytes are not a saved game, or why part of one was left out: an English sentence
// in which %1 and %2 stand for the values in `args` (line numbers, the file's own text).
struct Problem {
    const char *text = nullptr; // none when there is no problem
    std::vector<std::string> args;
    // The sentence in English with the values put in.
    std::string english() const;
    bool empty() const { return !text; }
    bool operator==(const Problem &other) const { return english() == other.english(); }
};

// The puzzle section of a graded or daily game.
struct PuzzleSection {
    int kind = 1;  // 1 graded, 2 daily
    int grade = 1; // 1..4
    int date = 0;  // yyyymmdd for a daily puzzle, else 0
    std::array<bool, 81> givens{};

    bool operator==(const PuzzleSection &) const = default;
};

struct GameRecord {
    std::array<int, 81> solution{}; // digits 1..9, cell order
    std::array<int, 81> codes{};    // cell codes 0..29, cell order
    long long seconds = 0;          // the clock reading; 0 for a Version 1.0 file
    std::array<int, 81> marks{};    // pencil marks, cell order: bit d set for the digit d
    Problem marks_problem;          // why the saved marks were left out, if they were
    int hints_taken = 0;            // the hints the player took, 0..max_hints
    std::optional<PuzzleSection> puzzle; // graded and daily games
    Problem puzzle_problem;         // why the puzzle section was left out, if it was

    bool operator==(const GameRecord &) const = default;
};

enum class Layout { Current, Version1 };

struct ReadResult {
    std::optional<GameRecord> game;
    Layout layout = Layout::Current;
    Problem problem; // why the bytes are not a saved game, when `game` is empty
};

inline constexpr long long time_offset = 30000;
// The largest clock reading a file holds: its time value still fits 32 bits.
inline constexpr long long max_seconds = 2147483647 - time_offset;
// The longest line that can hold a value, line end excluded; longer ones are not values.
inline constexpr std::size_t max_line = 32;
// Editors may put this before the first line.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// No file with every needed line within max_line needs more bytes than this, so a
// reader never has to look further.
inline constexpr std::size_t max_bytes = byte_order_mark.size() + (163 + 1 + 81 + 1 + 3 + 9 + 1 + 1) * (max_line + 2);
// The first line of the pencil marks section.
inline constexpr std::string_view marks_heading = "\"pencil marks\"";
// The first line of the puzzle section.
inline constexpr std::string_view puzzle_heading = "\"puzzle\"";
// The first line of the hints section, and the largest count it holds.
inline constexpr std::string_view hints_heading = "\"hints taken\"";
inline constexpr int max_hints = 2147483647;

// The current layout, byte for byte, the marks section when any cell holds marks, the
// puzzle section of a graded or daily game and the hints section when a hint was taken.
// A negative reading is stored as 0, since the first value must stay a time.
std::string write(const GameRecord &game);

// Reads either layout from the start of `bytes`. A code outside 0..29 reads as 0, an
// empty cell. The solution digits must be 1..9 but are not checked as a grid.
ReadResult read(std::string_view bytes);

} // namespace game_file
