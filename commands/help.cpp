/*
 * Each command opens its help window through show_help; Rules from the board first disables the
 * start window when one exists, then opens the rules.
 */
#include "commands/help.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/start_window.h"

void Rules_Click(Form1 &) { show_help<help_Rules>(); }

void Rules_Click(Form2 &)
{
    if (Form1 *start = existingForm1())
        start->setEnabled(false);
    show_help<help_Rules>();
}

void Tutorial_Click() { show_help<Main>(); }
void History_Click() { show_help<History>(); }
void About_Click() { show_help<frmAbout>(); }
