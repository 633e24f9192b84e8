#include "board/form2.h"
#include "worksheet/get_info.h"
#include "worksheet/printable.h"

// The board waits, disabled and still on screen, while the print options dialog is open.
void Form2::PrintWorksheet_Click()
{
    pause_clock();
    setEnabled(false);
    get_info().show();
    printable_page().setEnabled(true);
    setVisible(true);
}
