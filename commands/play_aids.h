#pragma once

class Form2;
class QString;

// The Play menu's aids on the board: pencil marks, undo and redo.
// Each move of the player's on a cell is one step of the history.
void entry_edited(Form2 &board, int index, const QString &before);
void mark_toggled(Form2 &board, int index, int digit);
void Undo_Click(Form2 &board);
void Redo_Click(Form2 &board);
void FillMarks_Click(Form2 &board);
void ClearMarks_Click(Form2 &board);
