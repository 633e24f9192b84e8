#include "windows/mark_picker.h"
#include "engine/marks.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

MarkPicker::MarkPicker(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAccessibleName(tr("Pencil marks"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    QFont small = font();
    small.setPointSizeF(10);
    for (int d = 1; d <= 9; ++d) {
        auto *b = new QToolButton(this);
        b->setText(QString::number(d));
        b->setCheckable(true);
        b->setFont(small);
        b->setAccessibleName(tr("mark %1").arg(d));
        b->setMinimumSize(22, 22);
        connect(b, &QToolButton::clicked, this, [this, d] { emit markToggled(cell_, d); });
        grid->addWidget(b, (d - 1) / 3, (d - 1) % 3);
        buttons_[d - 1] = b;
    }
}

void MarkPicker::open(QWidget *cell, int index, quint16 marks)
{
    cell_ = index;
    showMarks(marks);
    adjustSize();
    move(cell->mapToGlobal(QPoint(cell->width(), 0)));
    show();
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
        emit markToggled(cell_, d);
        return;
    }
    QFrame::keyPressEvent(event);
}
