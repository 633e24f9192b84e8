/*
 * Turns a made puzzle into a new game. Grades pass between the menu choice, the game parameters
 * and the logic maker by their numeric value, and dates are carried as yyyymmdd numbers.
 */
#include "engine/graded_game.h"

namespace puzzle {

Grade gradeOf(Choice choice)
{
    switch (choice) {
    case Choice::Medium: return Grade::Medium;
    case Choice::Hard: return Grade::Hard;
    case Choice::Expert: return Grade::Expert;
    default: return Grade::Easy;
    }
}

// Both casts go by underlying value, so the two Grade enums must list the same grades in the same
// order.
logic::Grade logicGrade(Grade grade) { return logic::Grade(int(grade)); }
Grade gradeOf(logic::Grade grade) { return Grade(int(grade)); }

int dateNumber(const logic::Date &date) { return date.year * 10000 + date.month * 100 + date.day; }
// Integer division and remainder split the eight digits back into year, month and day.
logic::Date dateOf(int yyyymmdd) { return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100}; }

model::Game gradedGame(const logic::Puzzle &made, Kind kind, int date)
{
    game_params params{kind, gradeOf(made.grade), date, {}};
    game::Grid solution{};
    for (int k = 0; k < 81; ++k) {
        // A cell is given wherever the made puzzle holds a digit, and the flat solution index k
        // moves to [row][column].
        params.givens[k] = made.givens[k] != 0;
        solution[cell::rowOf(k)][cell::columnOf(k)] = qint16(made.solution[k]);
    }
    return model::newGame(solution, params);
}

model::Game dailyGame(const logic::Date &date)
{
    return gradedGame(logic::dailyPuzzle(date), Kind::Daily, dateNumber(date));
}

std::optional<model::Game> gradedGame(Choice choice, std::mt19937_64 &random, int attempts)
{
    if (const std::optional<logic::Puzzle> made = logic::makePuzzle(logicGrade(gradeOf(choice)), random, attempts))
        return gradedGame(*made);
    return std::nullopt;
}

} // namespace puzzle
