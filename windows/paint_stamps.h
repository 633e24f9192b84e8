#pragma once
#include <QColor>
#include <QImage>
#include <QRectF>
#include <array>
#include <functional>

class QPainter;
class QPen;

// Painting once and copying the pixels after. Text, dots and frames drawn on every
// repaint of the board are kept as the pixels they cover (a stamp), made once for a
// size and a screen scale: copying a stamp costs far less than laying out text or
// stroking a wide or dotted pen, above all at the board's larger size steps. The pixels
// are those the painting itself would give. A stamp whose pixels are all one opaque
// colour keeps only that colour and its rectangle.
namespace stamps {

struct Stamp {
    QRectF area;   // in logical pixels of the surface painted on
    QImage pixels; // at the screen scale; null when the stamp is solid or empty
    QColor solid;  // valid when every pixel is this opaque colour
};

// What `paint` draws within `part` (logical pixels) of a transparent surface seen at
// `scale` device pixels to the logical pixel.
Stamp painted(const QRect &part, qreal scale, const std::function<void(QPainter &)> &paint);

// The rectangle `box` drawn with `pen` and no brush, kept as its four sides.
using Frame = std::array<Stamp, 4>;
Frame frame(const QRect &box, const QPen &pen, qreal scale);

void draw(QPainter &p, const Stamp &stamp);
void draw(QPainter &p, const Frame &frame);

} // namespace stamps
