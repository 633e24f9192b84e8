#include "windows/board_window.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/start_window.h"

// The Help menus of both windows open the help windows beside them, modeless.
// The board's Rules also disables the start window behind it; the start window is
// enabled again whenever it is shown.

void Form2::Rules_Click()
{
    if (Form1 *start = existingForm1())
        start->setEnabled(false);
    show_help<help_Rules>();
}

void Form2::Tutorial_Click() { show_help<Main>(); }
void Form2::History_Click() { show_help<History>(); }
void Form2::About_Click() { show_help<frmAbout>(); }

void Form1::Rules_Click() { show_help<help_Rules>(); }
void Form1::Tutorial_Click() { show_help<Main>(); }
void Form1::History_Click() { show_help<History>(); }
void Form1::About_Click() { show_help<frmAbout>(); }
