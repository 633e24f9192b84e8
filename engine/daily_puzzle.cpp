#include "engine/daily_puzzle.h"
#include <chrono>

namespace logic {

namespace {

// One round of splitmix64: a fixed, well-mixed 64-bit hash.
std::uint64_t splitmix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

Grade dailyGrade(const Date &date)
{
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{unsigned(date.month)}, day{unsigned(date.day)}};
    // Sunday first, as std::chrono counts the weekdays.
    static constexpr Grade byWeekday[] = {Grade::Hard,   Grade::Easy, Grade::Medium, Grade::Medium,
                                          Grade::Hard,   Grade::Hard, Grade::Expert};
    return byWeekday[weekday{sys_days{ymd}}.c_encoding()];
}

std::uint64_t dailySeed(const Date &date, std::uint64_t version)
{
    const auto yyyymmdd = std::uint64_t(date.year) * 10000 + std::uint64_t(date.month) * 100 + std::uint64_t(date.day);
    return splitmix64(splitmix64(yyyymmdd) ^ version);
}

Puzzle dailyPuzzle(const Date &date)
{
    std::mt19937_64 random(dailySeed(date));
    if (std::optional<Puzzle> p = makePuzzle(dailyGrade(date), random))
        return *p;
    // Never met: the attempts run out. An easy puzzle always comes at the first attempt.
    return *makePuzzle(Grade::Easy, random);
}

} // namespace logic
