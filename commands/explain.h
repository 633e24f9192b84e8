#pragma once

class Form2;

// Play > Explain a Step (Shift+F3): the next logical step from the board as the player
// has it, in three presses: where to look and the technique's name; then what causes the
// step and what it places or removes; then the step is taken. A wrong entry is pointed
// out first; when no step of the ladder applies the player is sent to HINT.
void ExplainStep_Click(Form2 &board);
