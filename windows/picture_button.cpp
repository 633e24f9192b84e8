/*
 * Paints a pixmap as a button, draws a dotted ring while it has the focus, and maps keys to
 * clicking and to moving the focus.
 */
#include "windows/picture_button.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QString &word, const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent), picture_(picture)
{
    setText(word);
    setAccessibleName(word);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture is stretched to the whole button.
    p.drawPixmap(rect(), picture_);
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 200, 60), 1, Qt::DotLine));
        // The ring is inset by one pixel so its right and bottom edges stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeats are skipped, so holding Return runs the command only once.
        if (!event->isAutoRepeat())
            click();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Down passes true and moves the focus forward; Up moves it back.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        break;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

// The click just before it has already run the command.
void PictureButton::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
