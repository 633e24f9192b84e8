#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

// Layouts are given in twips (1/1440 inch) and colours as &H00BBGGRR values.
// This is the one place that turns them into Qt's device-independent pixels and
// QColor; 15 twips make one pixel at 96 dpi, and Qt scales for high-DPI screens.
namespace units {

constexpr int twips(int t) { return (t + 7) / 15; }
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
constexpr QSize twipsSize(int width, int height) { return QSize(twips(width), twips(height)); }

// Fonts are given by family and point size, as Qt takes them.
inline QFont font(const char *family, qreal points, int weight = QFont::Normal, bool italic = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    return f;
}

// The game's windows at a size factor, in percent: 100 is the game's own size, where
// every length and font is exactly as given. Pens and offsets given in pixels at the
// game's own size grow with the factor too.
struct Scale {
    int percent = 100;

    constexpr int operator()(int t) const { return (t * percent + 750) / 1500; }
    constexpr QRect rect(int left, int top, int width, int height) const
    {
        return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
    }
    constexpr QSize size(int width, int height) const { return QSize((*this)(width), (*this)(height)); }
    constexpr qreal factor() const { return percent / 100.0; }
    constexpr int pixels(int atFullSize) const { return (atFullSize * percent + 50) / 100; }
    QFont font(const char *family, qreal points, int weight = QFont::Normal, bool italic = false) const
    {
        return units::font(family, percent == 100 ? points : points * percent / 100, weight, italic);
    }
};
static_assert(Scale{}(615) == twips(615) && Scale{}(8) == twips(8) && Scale{}(7) == twips(7), "100 % is the game's own size");

// The factor the game's windows are laid out at (platform/zoom.h).
Scale zoomed();

inline QColor bgr(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
inline quint32 toBgr(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace units
