#pragma once

// Makes a new solution grid behind the progress window, then shows the board window
// and hides the start window.
void Make_puzzle();
