#pragma once

class Form2;

// The player's personal records: a game finished by DONE is added; Play > Records shows them.
void record_finished_game(double difficulty, int score);
void Records_Click(Form2 &board);
