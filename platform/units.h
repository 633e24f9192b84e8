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

inline QColor bgr(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
inline quint32 toBgr(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace units
