#pragma once

class Form1;
class Form2;

// Makes a new solution grid behind the progress window, then shows the board window
// and hides the start window.
void Make_puzzle();
// Start, and the start window's File > New Game.
void Start_Click(Form1 &start);
// The board's NEW PUZZLE, File > New Game and File > Restart.
void newpuzzle_but_Click(Form2 &board);
void NewGame_Click(Form2 &board);
void Restart_Click(Form2 &board);
