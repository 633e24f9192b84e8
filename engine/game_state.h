#pragma once
#include "engine/history.h"
#include <QString>
#include <QtGlobal>
#include <array>

// The program-wide game state. They start zeroed and live until the program ends.
// Each has one writer: the clock's variables are written only by clock/game_clock,
// the rest by the rules and commands that the comment beside each names. What the
// player has typed, and which cells are givens, hints or marked wrong, lives only in
// the board cells themselves.
namespace game {

// solution[row][column], rows and columns 1..9 from the top left. Index 0 and 10 in
// either dimension are never written and read 0.
using Grid = std::array<std::array<qint16, 11>, 11>;

inline Grid solution{};            // puzzle making, then CHECK, HINT, SOLVE, DONE and Open
inline double start_time = 0;     // clock origin, in the clock's seconds
inline double paused_elapsed = 0; // running part of the clock at the last pause; 0: nothing to resume
inline qint64 elapsed_base = 0;   // whole seconds carried over from an opened game
inline bool clock_paused = false;
inline qint16 hint_count = 0;     // new puzzles, HINT and Open
inline double difficulty = 0;     // DONE
inline int score = 0;             // DONE
inline QString game_name; // file name of the game last opened; "" after a new puzzle
inline QString game_path; // full path of the game last opened; proposed by the Save dialog
inline QString last_folder; // Open and Save: the folder of the game last opened or saved
inline bool print_puzzle = false; // the print options
inline bool print_solution = false;
inline QString print_title;
inline QString print_number;
inline history::History moves; // the player's entries and pencil marks, for undo and redo

// Every variable above back to its start value, as when the program starts.
inline void reset()
{
    solution = {};
    start_time = paused_elapsed = 0;
    elapsed_base = 0;
    clock_paused = false;
    hint_count = 0;
    difficulty = 0;
    score = 0;
    game_name.clear();
    game_path.clear();
    last_folder.clear();
    print_puzzle = print_solution = false;
    print_title.clear();
    print_number.clear();
    moves.clear();
}

} // namespace game
