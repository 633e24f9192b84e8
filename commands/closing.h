#pragma once

// Closes every window of the program, shown or not, and ends it.
void close_program();
// The board's QUIT: asks "Are you sure?" and closes the program on Yes. Returns
// whether the program is closing.
bool quit_command();
