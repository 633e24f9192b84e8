#pragma once
#include "engine/daily_puzzle.h"
#include "engine/game.h"
#include <random>

// The puzzles a player may choose, and the game each one starts.
namespace puzzle {

// Play > Puzzle: the classic game, a grade, or the puzzle of the day.
enum class Choice { Classic, Easy, Medium, Hard, Expert, Daily };

// The grade a graded choice makes (Easy for the others).
Grade gradeOf(Choice choice);
logic::Grade logicGrade(Grade grade);
Grade gradeOf(logic::Grade grade);

// A date as the daily puzzle's parameters hold it, yyyymmdd, and back.
int dateNumber(const logic::Date &date);
logic::Date dateOf(int yyyymmdd);

// A new board for a made puzzle: its own givens laid, every other cell open.
model::Game gradedGame(const logic::Puzzle &made, Kind kind = Kind::Graded, int date = 0);

// The daily puzzle of `date` as a new board.
model::Game dailyGame(const logic::Date &date);

// A graded puzzle of the choice's grade from `random`, or nothing when the attempts ran out.
std::optional<model::Game> gradedGame(Choice choice, std::mt19937_64 &random, int attempts = logic::MakingAttempts);

} // namespace puzzle
