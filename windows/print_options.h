#pragma once
#include "windows/click_label.h"
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

class QPushButton;

// A text box that reports clicks in it. Entered with the keyboard it selects nothing,
// so what is typed is added to what the box holds.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

// The print options dialog: a title and a number for the worksheet and which pages to
// print. It is modeless, made afresh for each use, and OK is its only way out: it has
// no Cancel and no close button. From the keyboard, Tab goes round the boxes, OK and
// the answers, Space changes the focused answer, and Return presses OK.
class Get_info : public QWidget {
    Q_OBJECT
public:
    Get_info();

    std::array<QWidget *, 5> Shape2{}; // white frames around the rows
    QLabel *status_bar = nullptr;
    EntryBox *Text1 = nullptr; // the title
    std::array<QLabel *, 2> Label1{}; // only Label1(1) is on the dialog
    EntryBox *Text2 = nullptr; // the puzzle number
    QLabel *Label3 = nullptr; // the status line
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr; // OK
    QLabel *Label8 = nullptr;
    QLabel *Label4 = nullptr;
    ClickLabel *Label6 = nullptr; // Yes/No: print the puzzle
    QLabel *Label5 = nullptr;
    ClickLabel *Label7 = nullptr; // Yes/No: print the solution

    void Text1_Click();
    void Text2_Click();
    void Text2_Change();

signals:
    // OK: the answers are ready to be taken.
    void accepted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createShape(const char *name, int left, int top, int width, int height);
    template <class L>
    L *createLabel(const char *name, const QString &text, int left, int top, int width, int height);
    EntryBox *createBox(const char *name, const QString &text, int left, int top, int width, int height);
};

Get_info &get_info();
Get_info *existingGet_info();

namespace print_options {

// The boxes' first texts, in English; the dialog shows them translated (Get_info::tr).
inline constexpr const char *titlePlaceholder = QT_TRANSLATE_NOOP("Get_info", "Enter the title to be printed");
inline constexpr const char *numberPlaceholder = QT_TRANSLATE_NOOP("Get_info", "Enter puzzle number to be printed");
inline constexpr int titleLength = 40;
inline constexpr int numberLength = 15;

// The answers "Yes" and "No" as the dialog shows them.
QString yes();
QString no();
// The title offered for a game opened from a file: its name less the last four
// characters (the dot and the extension); nothing for a shorter name.
QString titleFor(const QString &gameName);
// The status line for a number box holding `length` characters.
QString numberStatus(qsizetype length);

} // namespace print_options
