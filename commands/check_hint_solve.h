#pragma once

class Form2;

// CHECK, HINT and SOLVE on the board; their rules are in engine/play.
void check_but_Click(Form2 &board);
void hint_but_Click(Form2 &board);
void solve_but_Click(Form2 &board);
// Shows the solution and ends play on this puzzle: the clock stops for good and only
// NEW PUZZLE and QUIT remain.
void solve_and_stop(Form2 &board);
