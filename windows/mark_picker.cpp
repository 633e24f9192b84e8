/*
 * A popup pad of nine checkable digit buttons that edits one cell's pencil marks. open stores the
 * cell index, checks the buttons from the marks bits, places the pad and focuses it. A click or a
 * typed digit emits markToggled with that index. showMarks sets the checks again from the marks it
 * is given.
 */
#include "windows/mark_picker.h"
#include "engine/marks.h"
#include "windows/accessibility.h"
#include <QGridLayout>
#include <QLayout>
#include <QKeyEvent>
#include <QToolButton>

// Qt::Popup makes the frame close when the user clicks outside it.
MarkPicker::MarkPicker(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAccessibleName(tr("Pencil marks"));
    accessibility::poppedUnder(*this);
    auto *grid = new QGridLayout(this);
    digits_ = font();
    for (int d = 1; d <= 9; ++d) {
        auto *b = new QToolButton(this);
        b->setText(QString::number(d));
        b->setCheckable(true);
        b->setAccessibleName(tr("mark %1").arg(d));
        // cell_ is read at click time, so the same buttons serve whichever cell open set last.
        connect(b, &QToolButton::clicked, this, [this, d] { emit markToggled(cell_, d); });
        // Digit d goes to row (d-1)/3 and column (d-1)%3, so 1 to 3 fill the top row and 5 sits in
        // the centre.
        grid->addWidget(b, (d - 1) / 3, (d - 1) % 3);
        buttons_[d - 1] = b;
    }
    setScale({});
}

void MarkPicker::setScale(const units::Scale &scale)
{
    const int margin = scale.pixels(2);
    layout()->setContentsMargins(margin, margin, margin, margin);
    static_cast<QGridLayout *>(layout())->setSpacing(scale.pixels(1));
    QFont small = digits_;
    // The size is 10 points times the factor, so a factor of 1.5 gives 15-point digits.
    small.setPointSizeF(10 * scale.factor());
    for (QToolButton *b : buttons_) {
        b->setFont(small);
        b->setMinimumSize(scale.pixels(22), scale.pixels(22));
    }
}

void MarkPicker::open(QWidget *cell, int index, quint16 marks)
{
    cell_ = index;
    showMarks(marks);
    adjustSize();
    // The pad opens at the cell's top-right corner, in screen coordinates.
    move(cell->mapToGlobal(QPoint(cell->width(), 0)));
    show();
    // buttons_[4] is digit 5, the centre of the pad.
    buttons_[4]->setFocus(Qt::PopupFocusReason);
}

void MarkPicker::showMarks(quint16 marks)
{
    for (int d = 1; d <= 9; ++d)
        buttons_[d - 1]->setChecked(marks::has(marks, d));
}

// A digit typed while the pad is open switches its mark as a click would.
void MarkPicker::keyPressEvent(QKeyEvent *event)
{
    const int d = event->key() - Qt::Key_0;
    if (d >= 1 && d <= 9) {
        // A key press only emits the signal; the button's check changes when showMarks is called
        // with the new marks.
        emit markToggled(cell_, d);
        return;
    }
    QFrame::keyPressEvent(event);
}
