#pragma once
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include <QString>

// The help windows by short names, "rules", "page1".."page4", "history" and "about",
// shown as the Help menus show them.
inline QWidget *showHelpWindow(const QString &name)
{
    if (name == "rules") return &show_help<help_Rules>();
    if (name == "page1") return &show_help<Main>();
    if (name == "page2") return &show_help<help_tutorial2>();
    if (name == "page3") return &show_help<help_rules3>();
    if (name == "page4") return &show_help<help_rules4>();
    if (name == "history") return &show_help<History>();
    if (name == "about") return &show_help<frmAbout>();
    qFatal("no help window %s", qPrintable(name));
}
