#pragma once

class Form2;

// DONE: a full board that follows the rules finishes the puzzle, also when it differs
// from the grid the puzzle was made from; any other board gets a report and the offer
// to solve it or to start a new puzzle.
void Done_but_Click(Form2 &board);
// The colour animation, the score, and what next.
void finish_puzzle(Form2 &board);

struct Score {
    double difficulty = 0; // from 0 to 0.99
    int score = 0;         // out of 100
};

// Rates the game's solution and scores the time and hints.
Score compute_score();
