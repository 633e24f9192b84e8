#pragma once
#include "engine/graded_puzzle.h"
#include <cstdint>

// The daily puzzle: the same for every player on one local date with one version of
// the game, made from the date alone. The weekday sets the grade:
//   Monday Easy; Tuesday and Wednesday Medium; Thursday and Friday Hard;
//   Saturday Expert; Sunday Hard.
namespace logic {

// Raised whenever a change to the solver, the maker or the seed would change the
// puzzle of a date, so that players on one version share their puzzles.
inline constexpr std::uint64_t DailyVersion = 1;

// A date of the proleptic Gregorian calendar; month 1..12, day 1..31.
struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

Grade dailyGrade(const Date &date);
// splitmix64 of the date written yyyymmdd, mixed with the version.
std::uint64_t dailySeed(const Date &date, std::uint64_t version = DailyVersion);
Puzzle dailyPuzzle(const Date &date);

} // namespace logic
