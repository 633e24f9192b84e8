/*
 * Draws an unscaled picture as it is, even when disabled; empty or scaled pictures fall back to
 * QLabel's own painting.
 */
#include "platform/picture_box.h"
#include <QPainter>
#include <QStyle>

void PictureBox::paintEvent(QPaintEvent *event)
{
    if (pixmap().isNull() || hasScaledContents()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemPixmap(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), pixmap());
}
