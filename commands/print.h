#pragma once

class Form2;
class Get_info;

// File > Print Worksheet: the board waits, disabled and still on screen, while the
// print options dialog is open.
void PrintWorksheet_Click(Form2 &board);
// The dialog's OK: its answers become the print settings, and the worksheet is printed.
void Command1_Click(Get_info &options);
