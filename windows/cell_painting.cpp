#include "windows/cell_painting.h"
#include "engine/highlight.h"
#include "engine/marks.h"
#include "windows/paint_stamps.h"
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace cell_painting {

namespace {

// Relative luminance, as contrast ratios are worked out.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Black or white, whichever stands out more from `back`: at least 4.5:1 on any colour.
QColor ink(const QColor &back)
{
    const double l = luminance(back);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

// A cell's width at the game's own size: lines and offsets grow with the board's size factor.
constexpr qreal FullCell = 41;

// A width of `pixels` at the game's own size on a cell `width` wide.
int grown(int pixels, int width) { return std::max(pixels, qRound(pixels * width / FullCell)); }

// A text as QPainter::drawText draws it in `box` of a transparent cell.
stamps::Stamp text(QSize cell, qreal scale, const QFont &font, const QColor &ink, const QRectF &box, const QString &letters)
{
    return stamps::painted(QRect(QPoint(), cell), scale, [&](QPainter &p) {
        p.setFont(font);
        p.setPen(ink);
        p.drawText(box, Qt::AlignCenter, letters);
    });
}

// The pencil marks and the highlights' signs of one cell size, screen scale and ink (the cells'
// font is fixed). A board needs one set for each ink, made when first painted.
struct CellStamps {
    QSize cell;
    qreal scale;
    QRgb ink;
    std::array<stamps::Stamp, 10> marks; // [d] for digit d
    stamps::Stamp clashSign;
    stamps::Stamp sameDigitDot;
    stamps::Frame unitFrame;  // dotted, round a cell of the focused cell's row, column or box
    stamps::Frame clashFrame; // heavy, round a clashing cell
};

// The marks sit in a 3 x 3 grid, 1 top left to 9 bottom right; the clash sign in the top left corner.
const CellStamps &cellStamps(const QWidget &cell, qreal scale, const QColor &ink)
{
    static std::vector<CellStamps> made;
    for (const CellStamps &s : made)
        if (s.cell == cell.size() && s.scale == scale && s.ink == ink.rgb())
            return s;
    CellStamps s{cell.size(), scale, ink.rgb(), {}, {}, {}, {}, {}};
    const qreal third = cell.width() / 3.0;
    QFont small = cell.font();
    small.setPixelSize(qMax(7, int(third * 0.8)));
    for (int d = 1; d <= 9; ++d)
        s.marks[d] = text(s.cell, scale, small, ink, QRectF((d - 1) % 3 * third, (d - 1) / 3 * third, third, third),
                          QString::number(d));
    const qreal corner = cell.width() / 6.0;
    QFont sign = cell.font();
    sign.setPixelSize(qMax(8, int(corner * 1.6)));
    sign.setBold(true);
    const qreal factor = cell.width() / FullCell;
    s.clashSign = text(s.cell, scale, sign, ink, QRectF(4 * factor, 2 * factor, corner * 1.5, corner * 1.8), "!");
    const int width = cell.width(), one = grown(1, width), inset = grown(2, width);
    const QRect box = cell.rect().adjusted(one, one, -inset, -inset);
    s.sameDigitDot = stamps::painted(cell.rect(), scale, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(width - corner - inset, cell.height() - corner - inset, corner, corner));
    });
    s.unitFrame = stamps::frame(box, QPen(ink, one, Qt::DotLine), scale);
    s.clashFrame = stamps::frame(box, QPen(ink, grown(3, width)), scale);
    made.push_back(std::move(s));
    return made.back();
}

} // namespace

void paintAids(QPainter &p, const QWidget &cell, quint8 highlights, quint16 marks)
{
    const QColor pen = ink(cell.palette().color(QPalette::Base));
    const CellStamps &made = cellStamps(cell, p.deviceTransform().m11(), pen);
    const QRect rect = cell.rect();
    // Highlights lie over the cell's own colours, each with a shape of its own: a light
    // tint and a dotted frame for the focused cell's row, column and box, a corner dot
    // for the same digit, a heavy frame and a "!" for a clash.
    if (highlights & highlight::Unit) {
        p.fillRect(rect, QColor(64, 128, 255, 40));
        stamps::draw(p, made.unitFrame);
    }
    if (highlights & highlight::SameDigit)
        stamps::draw(p, made.sameDigitDot);
    if (highlights & highlight::Clash) {
        stamps::draw(p, made.clashFrame);
        stamps::draw(p, made.clashSign);
    }
    for (int d = 1; d <= 9; ++d)
        if (marks::has(marks, d))
            stamps::draw(p, made.marks[d]);
}

void paintTeaching(QPainter &p, const QWidget &cell, const Teaching &teaching, quint16 marks)
{
    const QColor pen = ink(cell.palette().color(QPalette::Base));
    const CellStamps &made = cellStamps(cell, p.deviceTransform().m11(), pen);
    const int width = cell.width();
    const qreal third = width / 3.0;
    const int line = grown(2, width);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pen, line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (teaching.look) {
        const qreal arm = width / 4.0, in = line;
        const qreal right = width - in, bottom = cell.height() - in;
        p.drawPolyline(QPolygonF({{in, in + arm}, {in, in}, {in + arm, in}}));
        p.drawPolyline(QPolygonF({{right - arm, in}, {right, in}, {right, in + arm}}));
        p.drawPolyline(QPolygonF({{in, bottom - arm}, {in, bottom}, {in + arm, bottom}}));
        p.drawPolyline(QPolygonF({{right - arm, bottom}, {right, bottom}, {right, bottom - arm}}));
    }
    for (int d = 1; d <= 9; ++d) {
        const quint16 bit = quint16(1u << d);
        const QRectF box = QRectF((d - 1) % 3 * third, (d - 1) / 3 * third, third, third).adjusted(1, 1, -1, -1);
        if ((teaching.causes | teaching.removals | teaching.places) & bit && !(marks & bit))
            stamps::draw(p, made.marks[d]);
        p.setPen(QPen(pen, grown(1, width)));
        if (teaching.causes & bit)
            p.drawEllipse(box);
        if (teaching.places & bit)
            p.drawRect(box);
        if (teaching.removals & bit) {
            p.setPen(QPen(pen, line));
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
        }
    }
}

} // namespace cell_painting
