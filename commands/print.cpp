#include "windows/board_window.h"
#include "windows/print_options.h"
#include "windows/worksheet_page.h"

// The board waits, disabled and still on screen, while the print options dialog is open.
void Form2::PrintWorksheet_Click()
{
    pause_clock();
    setEnabled(false);
    get_info().show();
    printable_page().setEnabled(true);
    setVisible(true);
}
