#pragma once
#include "windows/help_page.h"
#include <array>
#include <vector>

// The four tutorial pages. Page 1 explains the start window and the board, page 2
// the board's buttons, page 3 the File menu and page 4 the timer; "back" and
// "forward" turn the pages, and "Return" closes every help page but History and
// the about box.

class Main : public HelpPage {
    Q_OBJECT
public:
    Main();

    std::array<ClickLabel *, 1> Title{};
    ClickLabel *Text = nullptr;
    ClickLabel *Label1 = nullptr;
    ClickLabel *Text2 = nullptr;
    ClickLabel *Return = nullptr;
    ClickLabel *Forward = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Picture2 = nullptr;

    void load();
    void Return_Click();
    void Forward_Click();
};

// The frame that pages 2 to 4 share: the heading "Tutorial ", "Return", "back" and
// "forward". Every member of the Title group acts as "Return".
class TutorialPage : public HelpPage {
    Q_OBJECT
public:
    std::vector<ClickLabel *> Title;
    ClickLabel *Back = nullptr;
    ClickLabel *foward = nullptr;

    void Title_Click(int index);
    virtual void Back_Click() = 0;
    virtual void foward_Click() = 0;

protected:
    explicit TutorialPage(const QString &caption);
    void addTitle(const QString &caption, int left, int top, int width, int height);
};

// Pages 2 and 3: six lines, one under the other, and a bordered picture beside them.
class TutorialLinesPage : public TutorialPage {
    Q_OBJECT
public:
    ClickLabel *Text = nullptr;
    ClickLabel *Label2 = nullptr;
    ClickLabel *Label1 = nullptr;
    ClickLabel *Label4 = nullptr;
    ClickLabel *Label5 = nullptr;
    ClickLabel *Label3 = nullptr;
    QLabel *Picture1 = nullptr;

protected:
    // `lines` in the order Text, Label2, Label1, Label4, Label5, Label3; the picture's
    // name is what screen readers say of it.
    TutorialLinesPage(const QString &caption, const std::array<QString, 6> &lines, QSize pictureTwips,
                      QPixmap (*picture)(QSize), const QString &pictureName);
};

class help_tutorial2 : public TutorialLinesPage {
    Q_OBJECT
public:
    help_tutorial2();

    void Back_Click() override;
    void foward_Click() override;
};

class help_rules3 : public TutorialLinesPage {
    Q_OBJECT
public:
    help_rules3();

    void Back_Click() override;
    void foward_Click() override;
};

class help_rules4 : public TutorialPage {
    Q_OBJECT
public:
    help_rules4();

    ClickLabel *Label6 = nullptr;
    ClickLabel *Label1 = nullptr;
    ClickLabel *Label7 = nullptr;
    ClickLabel *Label8 = nullptr;
    ClickLabel *Label9 = nullptr;
    ClickLabel *Label10 = nullptr;
    ClickLabel *Label11 = nullptr;
    QLabel *Picture2 = nullptr;

    void Back_Click() override;
    void foward_Click() override;
};

// Closes tutorial page 2, page 3, the rules page, page 4 and page 1, in that order,
// and lastly `clicked`; pages that are not open are skipped. History and the about
// box stay open.
void close_all_help_pages(QWidget &clicked);
