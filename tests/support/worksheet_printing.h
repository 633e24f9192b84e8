#pragma once
#include "fakes.h"
#include "grids.h"
#include "engine/game_state.h"
#include "platform/printer.h"
#include "windows/board_window.h"

// The known grid on a board, ready to print its worksheet (title "Week 12", number 42)
// through the CUPS printer, with every other platform service faked. Returns the
// message boxes' double.
inline fakes::MessageBoxes &setUpWorksheetPrinting()
{
    fakes::installAll();
    fakes::MessageBoxes &messages = fakes::MessageBoxes::install();
    platform::Service<platform::Printer>::install(platform::cupsPrinter());
    game::install(model::newGame(grids::known()));
    game::print_title = "Week 12";
    game::print_number = "42";
    form2();
    return messages;
}
