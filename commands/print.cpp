/*
 * PrintWorksheet_Click pauses and disables the board, clears both print flags and shows the
 * options dialog. Command1_Click, the dialog's OK, copies its answers into the game's print
 * settings, enables the board again and prints the page.
 */
#include "commands/print.h"
#include "engine/game_state.h"
#include "windows/board_window.h"
#include "windows/print_options.h"
#include "windows/start_window.h"
#include "windows/worksheet_page.h"
#include <QLabel>

void PrintWorksheet_Click(Form2 &board)
{
    board.pause_clock();
    board.setEnabled(false);
    game::print_puzzle = false;
    game::print_solution = false;
    get_info().show();
    printable_page().setEnabled(true);
    board.setVisible(true);
}

void Command1_Click(Get_info &options)
{
    // A field still holding its translated placeholder counts as empty, so the placeholder never
    // reaches the printed title or number.
    if (options.Text1->text() == Get_info::tr(print_options::titlePlaceholder))
        options.Text1->clear();
    if (options.Text2->text() == Get_info::tr(print_options::numberPlaceholder))
        options.Text2->clear();
    game::print_title = options.Text1->text();
    game::print_number = options.Text2->text();
    game::print_puzzle = options.Label6->isChecked();
    game::print_solution = options.Label7->isChecked();

    Form2 &board = form2();
    const int cell = board.cellInUse();
    board.setEnabled(true);
    board.setVisible(true);
    options.close();
    printable_page().Print_it();
    if (Form1 *start = existingForm1())
        start->hide();
    // Back to the cell the player was in before the options.
    board.focusCell(cell);
}
