/*
 * Defines the save and open command handlers of the two forms; each returns at once without
 * acting.
 */
#include "board/form2.h"
#include "shell/form1.h"

void Form2::Save_Click() {}
void Form2::ask_save() {}
void Form2::Save_file(const QString &) {}
void Form2::open_from_form2() {}
void Form1::Open_Click() {}
