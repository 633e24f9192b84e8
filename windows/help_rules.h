#pragma once
#include "windows/help_page.h"
#include <array>

// The rules page: the four rules beside a solved grid with one region, row and
// column picked out. Clicking any of its headings or "Return" closes it.
class help_Rules : public HelpPage {
    Q_OBJECT
public:
    help_Rules();

    std::array<ClickLabel *, 6> Label2{};
    ClickLabel *Label1 = nullptr;
    QLabel *Picture1 = nullptr;

    void load();
    void Label2_Click(int index);
};
