#include "assets/artwork.h"
#include <QGuiApplication>
#include <QPainter>

namespace art {
namespace {

QPixmap canvas(QSize size)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap buttonWord(const QString &word, QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), QColor(128, 0, 0));
    QFont f("Arial", 8, QFont::Bold);
    f.setPixelSize(size.height() - 2);
    p.setFont(f);
    p.setPen(QColor(255, 204, 0));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, word);
    return pm;
}

QPixmap logo(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("Arial", 20, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(255, 128, 0));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, "Sudoku\nTessaro");
    return pm;
}

QPixmap menuBack(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.fillRect(QRect(QPoint(0, 0), size), QColor(40, 0, 0));
    return pm;
}

QPixmap startScene(QSize size, QRect startArea)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    QFont f("Arial", 40, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(255, 128, 0));
    p.drawText(startArea, Qt::AlignCenter, "Start");
    return pm;
}

} // namespace art
