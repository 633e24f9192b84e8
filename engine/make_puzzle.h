#pragma once

// The status text shown after attempt `count` has failed, or nullptr when the text
// stays as it is.
const char *making_status(int count);

// Makes a new solution grid behind the progress window, then shows the board window
// and hides the start window.
void Make_puzzle();
