#pragma once

class Form2;
class QString;

// File > Save on the board: asks for a name, then writes the game.
void Save_Click(Form2 &board);
void ask_save(Form2 &board);
void Save_file(Form2 &board, const QString &fileName);
// File > Open, from the board and from the start window, and a game named on the
// command line.
void open_from_form2(Form2 &board);
void Open_Click();
void open_game(const QString &path);
// A new puzzle has no file of its own: the print title no longer offers the last one's name.
void forget_game_name();
