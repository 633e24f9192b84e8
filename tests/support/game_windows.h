#pragma once
#include "help_windows.h"
#include "windows/board_window.h"
#include "windows/print_options.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include <QString>

// The game's windows by their class names, each opened as the player meets it (the
// progress window in front of the board); nullptr for any other name.
inline QWidget *openWindow(const QString &name)
{
    if (name == "Form1")
        return &form1();
    if (name == "Form2")
        return &form2();
    if (name == "Form5") {
        form2().show();
        form5().showCentred();
        return &form5();
    }
    if (name == "Get_info")
        return &get_info();
    if (name == "help_Rules")
        return &show_help<help_Rules>();
    if (name == "Main")
        return &show_help<Main>();
    if (name == "help_tutorial2")
        return &show_help<help_tutorial2>();
    if (name == "help_rules3")
        return &show_help<help_rules3>();
    if (name == "help_rules4")
        return &show_help<help_rules4>();
    if (name == "History")
        return &show_help<History>();
    if (name == "frmAbout")
        return &show_help<frmAbout>();
    return nullptr;
}
