#pragma once

class Form1;
class Form2;

// The Help menus of both windows open the help windows beside them, modeless.
// The board's Rules also disables the start window behind it; the start window is
// enabled again whenever it is shown.
void Rules_Click(Form1 &start);
void Rules_Click(Form2 &board);
void Tutorial_Click();
void History_Click();
void About_Click();
