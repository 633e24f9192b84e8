#pragma once
#include "engine/game.h"
#include "engine/undo.h"
#include <QString>
#include <QtGlobal>

// The program-wide state. It starts zeroed and lives until the program ends. Each piece
// has one writer: the clock's variables are written only by clock/game_clock, the game
// and its undo stack only through install() and moves(), which only
// commands/current_game calls, the names by commands/open_save, the print settings by
// commands/print.
namespace game {

inline double start_time = 0;     // clock origin, in the clock's seconds
inline double paused_elapsed = 0; // running part of the clock at the last pause; 0: nothing to resume
inline qint64 elapsed_base = 0;   // whole seconds carried over from an opened game
inline bool clock_paused = false;
inline QString game_name; // file name of the game last opened; "" after a new puzzle
inline QString game_path; // full path of the game last opened; proposed by the Save dialog
inline QString last_folder; // Open and Save: the folder of the game last opened or saved
inline bool print_puzzle = false; // the print options
inline bool print_solution = false;
inline QString print_title;
inline QString print_number;

// The game being played: what the board shows, its solution and its hints.
const model::Game &current();
void install(model::Game game);
// The player's entries and pencil marks, for undo and redo.
undo::Stack &moves();

// Everything above back to its start value, as when the program starts, and the Open
// dialog's memory of the entry picked.
void reset();

} // namespace game
