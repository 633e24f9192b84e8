#pragma once

class Form1;
class Form2;

// Closes every window of the program, shown or not, and ends it.
void close_program();
// The board's QUIT: asks "Are you sure?" and closes the program on Yes. Returns
// whether the program is closing.
bool quit_command();
// File > Exit: from the board it is QUIT; the start window says goodbye and closes.
void Exit_Click(Form2 &board);
void Exit_Click(Form1 &start);
