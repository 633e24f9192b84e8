/*
 * Bodies of the Rules, Tutorial, History and About commands of both the board and the start
 * window.
 */
#include "board/form2.h"
#include "shell/form1.h"

void Form2::Rules_Click() {}
void Form2::Tutorial_Click() {}
void Form2::History_Click() {}
void Form2::About_Click() {}
void Form1::Rules_Click() {}
void Form1::Tutorial_Click() {}
void Form1::History_Click() {}
void Form1::About_Click() {}
