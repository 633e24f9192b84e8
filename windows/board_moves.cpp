#include "windows/board_window.h"
#include "windows/cell_words.h"
#include "windows/mark_picker.h"
#include "windows/picture_button.h"

// How the keyboard moves about the board: round the open cells, round the buttons, from
// one to the other, and the givens read out on request.

// The arrows go round the row or the column, past the givens; the only open cell of
// its row or column keeps the focus as it is.
void Form2::moveFocus(int index, int dRow, int dColumn)
{
    int row = cell::rowOf(index);
    int column = cell::columnOf(index);
    for (int step = 1; step < 9; ++step) {
        row = (row - 1 + dRow + 9) % 9 + 1;
        column = (column - 1 + dColumn + 9) % 9 + 1;
        BoardCell *c = Number[cell::index(row, column)];
        if (c->isEnabled()) {
            c->setFocus(Qt::OtherFocusReason);
            c->selectAll();
            return;
        }
    }
}

// Tab and Shift+Tab among the buttons go round them; among the cells they follow the
// window's own order, in which the buttons take no part.
bool Form2::focusNextPrevChild(bool next)
{
    auto *button = qobject_cast<PictureButton *>(focusWidget());
    const QList<PictureButton *> shown = shownButtons();
    if (!button || shown.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    const auto at = shown.indexOf(button);
    const auto to = at < 0 ? 0 : (at + (next ? 1 : shown.size() - 1)) % shown.size();
    chosenButton_ = shown.at(to);
    chosenButton_->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QList<PictureButton *> Form2::shownButtons() const
{
    QList<PictureButton *> shown;
    for (PictureButton *b : {Done_but, hint_but, check_but, solve_but, newpuzzle_but, quit_but})
        if (b->isVisible() && b->isEnabled())
            shown.append(b);
    return shown;
}

// F6: from the cells to the first button, and from the buttons back to the cell the
// player left (or the first open one).
void Form2::switchPane()
{
    if (qobject_cast<PictureButton *>(focusWidget())) {
        if (BoardCell *back = cellToGoBackTo())
            back->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (const QList<PictureButton *> shown = shownButtons(); !shown.isEmpty()) {
        chosenButton_ = shown.first();
        chosenButton_->setFocus(Qt::ShortcutFocusReason);
    }
}

// The givens of the cell's row, then its column, then its region, one group for each
// F9 in the same cell, become the cell's description, which a screen reader reads out
// when it changes on the focused cell.
void Form2::readGivens(int index)
{
    givensGroup_ = index == givensCell_ ? (givensGroup_ + 1) % 3 : 0;
    givensCell_ = index;
    Number[index]->readOut(cell_words::givens(shown_, index, givensGroup_));
}

void Form2::tell(const QString &text)
{
    if (focusedCell_ < 0)
        return;
    BoardCell *c = Number[focusedCell_];
    // The same words again are a change too, so that they are said again.
    if (c->accessibleDescription().startsWith(text))
        c->readOut(QString());
    c->readOut(text);
    givensCell_ = -1;
}

// F12 with Highlight Same Digits on shows the next digit everywhere, 1 after 9 (or
// after an empty cell), whichever cells hold it.
void Form2::showNextDigit(int index)
{
    if (!HighlightDigits->isChecked())
        return;
    const int showing = pickedDigit_ ? pickedDigit_ : shown_.cells[index].digit;
    pickedDigit_ = showing % 9 + 1;
    refreshHighlights();
}

void Form2::focusCell(int index)
{
    if (index >= 0 && index < 81 && Number[index]->isEnabled())
        Number[index]->setFocus(Qt::OtherFocusReason);
}

// The cell the player was in while it is open, or else the first open one.
BoardCell *Form2::cellToGoBackTo() const
{
    if (focusedCell_ >= 0 && Number[focusedCell_]->isEnabled())
        return Number[focusedCell_];
    for (BoardCell *c : Number)
        if (c->isEnabled())
            return c;
    return nullptr;
}

// A board active again (a window over it closed, the player came back to it) has the
// keyboard on a cell, or on the button the player had moved to.
void Form2::activated()
{
    if (!chosenButton_ || focusWidget() != chosenButton_.data())
        focusBoard();
}

void Form2::focusBoard()
{
    chosenButton_ = nullptr;
    if (!isVisible())
        return;
    if (BoardCell *back = cellToGoBackTo())
        back->setFocus(Qt::OtherFocusReason);
    else
        Timelapse->setFocus(Qt::OtherFocusReason);
}

// A cell holding a digit takes no marks, so it has no picker either.
void Form2::showPicker(int index)
{
    if (shown_.cells[index].digit)
        return;
    picker->open(Number[index], index, shown_.cells[index].marks);
}
