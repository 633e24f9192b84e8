#pragma once

class Form2;

// The player's moves on the cells and the Play menu's aids: entries, pencil marks, undo
// and redo. Each move of the player's on a cell is one step of the undo stack.
void entry_requested(Form2 &board, int index, int digit);
void mark_toggled(Form2 &board, int index, int digit);
void Undo_Click(Form2 &board);
void Redo_Click(Form2 &board);
void FillMarks_Click(Form2 &board);
void ClearMarks_Click(Form2 &board);
