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
    shown.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
        BoardCell *back = focusedCell_ >= 0 && Number[focusedCell_]->isEnabled() ? Number[focusedCell_] : nullptr;
        for (int k = 0; !back && k < 81; ++k)
            if (Number[k]->isEnabled())
                back = Number[k];
        if (back)
            back->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (const QList<PictureButton *> shown = shownButtons(); !shown.isEmpty())
        shown.first()->setFocus(Qt::ShortcutFocusReason);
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

void Form2::focusCell(int index)
{
    if (index >= 0 && index < 81 && Number[index]->isEnabled())
        Number[index]->setFocus(Qt::OtherFocusReason);
}

void Form2::showPicker(int index)
{
    picker->open(Number[index], index, shown_.cells[index].marks);
}
