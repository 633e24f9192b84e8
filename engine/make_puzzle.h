#pragma once
#include "engine/grid.h"
#include <functional>
#include <vector>

// The status text shown after attempt `count` has failed, in English (the progress
// window shows it translated), or nullptr when the text stays as it is.
const char *making_status(int count);
// All the status texts, in the order they show.
std::vector<const char *> making_statuses();

struct Made {
    game::Grid solution{};
    int attempts = 0;
};

// Makes a new solution grid: runs attempts until one fills the whole grid, calling
// `failed` with each failed attempt's number.
Made make_solution(const std::function<void(int count)> &failed);
