#pragma once
#include <functional>
#include <vector>

// The status text shown after attempt `count` has failed, in English (the progress
// window shows it translated), or nullptr when the text stays as it is.
const char *making_status(int count);
// All the status texts, in the order they show.
std::vector<const char *> making_statuses();

// Makes a new solution grid: runs attempts until one fills the whole grid (it goes
// into game::solution and the game name is forgotten), calling `failed` with each
// failed attempt's number. Returns the number of attempts made.
int make_solution(const std::function<void(int count)> &failed);
