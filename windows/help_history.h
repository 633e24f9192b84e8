#pragma once
#include "windows/help_page.h"
#include <array>

// The history page: three paragraphs on the puzzle's past beside a solved grid.
// Its heading and "Return" close it.
class History : public HelpPage {
    Q_OBJECT
public:
    History();

    std::array<ClickLabel *, 2> Label2{};
    ClickLabel *Label1 = nullptr;
    ClickLabel *Label3 = nullptr;
    ClickLabel *Label4 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Picture2 = nullptr;

    void load();
    void Label2_Click(int index);
};
