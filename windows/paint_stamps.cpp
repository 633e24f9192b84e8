#include "windows/paint_stamps.h"
#include <QPainter>
#include <QtMath>

namespace stamps {

namespace {

// A transparent surface over `part` (logical pixels) with what `paint` draws on it. The
// surface starts on a whole device pixel, so that what is painted lands on the same
// device pixels as when painted in place; `origin` is that pixel.
QImage surfaceOver(const QRect &part, qreal scale, const std::function<void(QPainter &)> &paint, QPoint &origin)
{
    origin = QPoint(qFloor(part.left() * scale), qFloor(part.top() * scale));
    const QPoint end(qCeil((part.right() + 1) * scale), qCeil((part.bottom() + 1) * scale));
    QImage surface(QSize(end.x() - origin.x(), end.y() - origin.y()), QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(scale);
    surface.fill(Qt::transparent);
    QPainter p(&surface);
    p.translate(-QPointF(origin) / scale);
    paint(p);
    return surface;
}

// The painted pixels of `surface` within `within` (its own pixels).
Stamp cut(const QImage &surface, QPoint origin, const QRect &within)
{
    QRect covered;
    QRgb first = 0;
    bool oneColour = true;
    qsizetype count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if (!qAlpha(line[x]))
                continue;
            if (!count++)
                first = line[x];
            oneColour = oneColour && line[x] == first;
            covered |= QRect(x, y, 1, 1);
        }
    }
    Stamp stamp;
    if (!count)
        return stamp;
    const qreal scale = surface.devicePixelRatio();
    stamp.area = QRectF(QPointF(origin + covered.topLeft()) / scale, QSizeF(covered.size()) / scale);
    if (oneColour && qAlpha(first) == 255 && count == qsizetype(covered.width()) * covered.height())
        stamp.solid = QColor::fromRgba(first);
    else
        stamp.pixels = surface.copy(covered);
    return stamp;
}

} // namespace

Stamp painted(const QRect &part, qreal scale, const std::function<void(QPainter &)> &paint)
{
    QPoint origin;
    const QImage surface = surfaceOver(part, scale, paint, origin);
    return cut(surface, origin, surface.rect());
}

Frame frame(const QRect &box, const QPen &pen, qreal scale)
{
    // The frame is drawn whole (a dashed pen's pattern follows the whole outline), then
    // cut in four bands. Each side lies well within `reach` of the box's edge, so the
    // bands part the frame where nothing is painted.
    const int reach = qCeil(pen.widthF()) + 1;
    QPoint origin;
    const QImage surface = surfaceOver(box.adjusted(-reach, -reach, reach + 1, reach + 1), scale, [&](QPainter &p) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }, origin);
    const QRect all = surface.rect();
    const int band = qCeil((2 * reach + 1) * scale);
    const QRect top(0, 0, all.width(), band);
    const QRect bottom(0, all.height() - band, all.width(), band);
    const QRect left(0, band, band, all.height() - 2 * band);
    const QRect right(all.width() - band, band, band, left.height());
    return {cut(surface, origin, top), cut(surface, origin, bottom), cut(surface, origin, left),
            cut(surface, origin, right)};
}

void draw(QPainter &p, const Stamp &stamp)
{
    if (stamp.solid.isValid())
        p.fillRect(stamp.area, stamp.solid);
    else if (!stamp.pixels.isNull())
        p.drawImage(stamp.area.topLeft(), stamp.pixels);
}

void draw(QPainter &p, const Frame &frame)
{
    for (const Stamp &side : frame)
        draw(p, side);
}

} // namespace stamps
