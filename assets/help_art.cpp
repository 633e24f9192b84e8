#include "assets/help_art.h"
#include "assets/artwork.h"
#include "engine/cell.h"
#include "engine/givens.h"
#include "platform/units.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <tuple>

using units::twipsRect;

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

// A picture laid out in pixels of the game's own size (`design`) and shown at `size`.
// At a larger size step the painter still works in design pixels, but on a surface of
// the shown size's pixels: lines, letters and the pictures within are drawn at the size
// they are seen, never enlarged from a small picture. `draw` gets the size to fill, in
// design pixels.
template <class Draw>
QPixmap designed(QSize size, QSize design, Draw draw)
{
    const qreal grow = units::zoomed().percent > 100
                           ? std::max(1.0, std::min(qreal(size.width()) / design.width(),
                                                    qreal(size.height()) / design.height()))
                           : 1.0;
    QPixmap pm = canvas(size);
    const qreal ratio = pm.devicePixelRatio();
    pm.setDevicePixelRatio(ratio * grow);
    {
        QPainter p(&pm);
        const QSizeF room = pm.deviceIndependentSize();
        draw(p, QSize(qCeil(room.width()), qCeil(room.height())));
    }
    pm.setDevicePixelRatio(ratio);
    return pm;
}

// The device pixels to a pixel of what `p` paints on.
qreal deviceRatio(const QPainter &p) { return p.device()->devicePixelRatio(); }

// The board's own colour for givens, so the pictures match the game.
const QColor GivenColour = units::bgr(cell::Given);

// The one solved grid that the help pages show, row by row.
constexpr std::array<const char *, 9> Solved = {
    "692374518", "513896247", "748125396", "354917682", "987562134",
    "126438759", "235789461", "469251873", "871643925",
};

int solvedDigit(int row, int column) { return Solved[row][column] - '0'; }

// Cells of a 9x9 grid that fills `size`: thick lines between the regions and
// around the grid, thin ones between the cells. Spare pixels go to the margins.
struct GridLayout {
    QRect frame;
    std::array<int, 9> x{}, y{};
    int cellWidth = 0, cellHeight = 0;
    QRect cell(int row, int column) const { return QRect(x[column], y[row], cellWidth, cellHeight); }
};

GridLayout gridLayout(QSize size, int thick, int thin)
{
    GridLayout g;
    const int lines = 4 * thick + 6 * thin;
    g.cellWidth = (size.width() - lines) / 9;
    g.cellHeight = (size.height() - lines) / 9;
    const int left = (size.width() - lines - 9 * g.cellWidth) / 2;
    const int top = (size.height() - lines - 9 * g.cellHeight) / 2;
    g.frame = QRect(left, top, lines + 9 * g.cellWidth, lines + 9 * g.cellHeight);
    int x = left + thick, y = top + thick;
    for (int i = 0; i < 9; ++i) {
        g.x[i] = x;
        g.y[i] = y;
        const int gap = i % 3 == 2 ? thick : thin;
        x += g.cellWidth + gap;
        y += g.cellHeight + gap;
    }
    return g;
}

void drawCellDigit(QPainter &p, const QRect &cell, int digit, const QColor &colour)
{
    QFont f("Arial", 10, QFont::Bold);
    f.setPixelSize(qMax(8, int(cell.height() * 0.66)));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(cell, Qt::AlignCenter, QString::number(digit));
}

QLinearGradient cellShade(const QRect &cell, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Classic desktop greys for the menu pictures.
const QColor MenuFace(212, 208, 200);
const QColor MenuLight(255, 255, 255);
const QColor MenuShadow(128, 128, 128);
const QColor MenuDarkShadow(64, 64, 64);
const QColor MenuSelection(10, 36, 106);

// A raised (or sunken) edge, one pixel of light and one of shadow on each side.
void drawEdge(QPainter &p, QRect r, bool raised)
{
    const QColor outerLight = raised ? MenuFace : MenuShadow;
    const QColor outerDark = raised ? MenuDarkShadow : MenuLight;
    const auto frame = [&p](QRect r, const QColor &light, const QColor &dark) {
        p.setPen(light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    frame(r, outerLight, outerDark);
    if (raised)
        frame(r.adjusted(1, 1, -1, -1), MenuLight, MenuShadow);
}

// A caption with an ampersand before its access letter: the letter is underlined.
void drawMenuCaption(QPainter &p, int x, int baseline, const QString &caption, const QColor &colour)
{
    const int amp = caption.indexOf('&');
    const QString text = QString(caption).remove('&');
    p.setPen(colour);
    p.drawText(x, baseline, text);
    if (amp < 0)
        return;
    const QFontMetrics fm(p.font());
    const int from = x + fm.horizontalAdvance(text.left(amp));
    const int to = from + fm.horizontalAdvance(text.at(amp)) - 1;
    p.drawLine(from, baseline + 2, to, baseline + 2);
}

struct MenuItem {
    const char *caption;
    const char *shortcut;
};

// The top-left corner of a window with its File menu pulled down and the mouse on
// the first item, its captions as the window `context` shows them. `drawWindow`
// paints the window's own surface beneath.
template <class Items, class Surface>
void drawFileMenu(QPainter &p, QSize size, const char *context, const Items &items, Surface drawWindow)
{
    const auto shown = [context](const char *caption) { return QCoreApplication::translate(context, caption); };
    QFont f("Arial");
    f.setPixelSize(11);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int barHeight = 19;
    const int itemHeight = qBound(15, (size.height() - barHeight - 8) / int(items.size()), 19);

    drawWindow(p, QRect(0, barHeight, size.width(), size.height() - barHeight));

    p.fillRect(0, 0, size.width(), barHeight, MenuFace);
    int x = 6;
    for (const char *title : {QT_TRANSLATE_NOOP("Form2", "&File"), QT_TRANSLATE_NOOP("Form2", "&Help")}) {
        const QString caption = QCoreApplication::translate("Form2", title);
        const int width = fm.horizontalAdvance(QString(caption).remove('&')) + 12;
        if (x == 6)
            drawEdge(p, QRect(x - 1, 1, width, barHeight - 2), false);
        drawMenuCaption(p, x + 6, 14, caption, Qt::black);
        x += width;
    }

    int captionWidth = 0, shortcutWidth = 0;
    for (const MenuItem &item : items) {
        captionWidth = qMax(captionWidth, fm.horizontalAdvance(shown(item.caption).remove('&')));
        shortcutWidth = qMax(shortcutWidth, fm.horizontalAdvance(item.shortcut));
    }
    const QRect box(0, barHeight, qMin(size.width(), 20 + captionWidth + 20 + shortcutWidth + 14),
                    4 + itemHeight * int(items.size()) + 2);
    p.fillRect(box, MenuFace);
    drawEdge(p, box, true);
    int y = box.top() + 3;
    bool first = true;
    for (const MenuItem &item : items) {
        const QRect row(box.left() + 3, y, box.width() - 6, itemHeight);
        const QColor ink = first ? Qt::white : Qt::black;
        if (first)
            p.fillRect(row, MenuSelection);
        drawMenuCaption(p, row.left() + 17, row.top() + itemHeight / 2 + 4, shown(item.caption), ink);
        p.setPen(ink);
        p.drawText(row.adjusted(0, 0, -11, 0), Qt::AlignRight | Qt::AlignVCenter, item.shortcut);
        y += itemHeight;
        first = false;
    }

    // The mouse pointer resting on the first item.
    QPainterPath arrow;
    const QPointF tip(box.left() + 20 + captionWidth + 4, box.top() + 3 + itemHeight / 2);
    arrow.moveTo(tip);
    for (const QPointF d : {QPointF(0, 16), QPointF(4, 12), QPointF(7, 18), QPointF(9, 17), QPointF(6, 11),
                            QPointF(11, 11)})
        arrow.lineTo(tip + d);
    arrow.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow.translated(0.5, 0.5));
}

} // namespace

QPixmap helpBackground(QSize size)
{
    QPixmap pm = canvas(size);
    pm.fill(Qt::black);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Each digit: character, place of its face, height in pixels and tilt.
    struct Digit {
        char character;
        qreal x, y, height, angle;
    };
    constexpr std::array<Digit, 9> digits = {{
        {'7', -30, 250, 330, -8},
        {'3', 230, 220, 250, 7},
        {'9', 520, 290, 340, -5},
        {'1', 60, 560, 300, 9},
        {'5', 330, 520, 290, -10},
        {'8', 600, 640, 270, 6},
        {'2', 150, 760, 230, -4},
        {'4', 345, 705, 240, 8},
        {'6', 700, 150, 200, 14},
    }};
    const qreal scale = size.width() / 787.0;
    const QPointF depth(7, 9); // the direction in which the digits reach back
    for (const Digit &d : digits) {
        QFont f("Arial", 10, QFont::Black);
        f.setPixelSize(int(d.height * scale));
        QPainterPath face;
        face.addText(0, 0, f, QString(QChar(d.character)));
        QTransform place;
        place.translate(d.x * scale, d.y * scale);
        place.rotate(d.angle);
        face = place.map(face);

        // The sides: the face pushed back step by step, darkest at the back.
        const int steps = 14;
        p.setPen(Qt::NoPen);
        for (int i = steps; i > 0; --i) {
            const qreal t = qreal(i) / steps;
            p.setBrush(QColor(int(10 + 18 * (1 - t)), int(12 + 22 * (1 - t)), int(24 + 40 * (1 - t))));
            p.drawPath(face.translated(depth * t * scale));
        }
        const QRectF r = face.boundingRect();
        QLinearGradient shade(r.topLeft(), r.bottomRight());
        shade.setColorAt(0, QColor(58, 70, 110));
        shade.setColorAt(0.55, QColor(26, 32, 58));
        shade.setColorAt(1, QColor(12, 14, 28));
        p.setBrush(shade);
        p.setPen(QPen(QColor(84, 98, 148), 1.2));
        p.drawPath(face);
    }
    // A soft darkening towards the edges keeps the page's text clear.
    QRadialGradient vignette(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.7);
    vignette.setColorAt(0, QColor(0, 0, 0, 40));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRect(QPoint(0, 0), size), vignette);
    p.end();
    return pm;
}

QPixmap solvedGrid(QSize size, GridMarks marks)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    const qreal grow = units::zoomed().factor();
    const GridLayout g = gridLayout(size, qRound(3 * grow), qRound(grow));
    p.fillRect(g.frame, QColor(0, 0, 192));
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const bool marked = marks == GridMarks::RegionRowColumn && ((row < 3 && column < 3) || row == 4 || column == 4);
            const QRect cell = g.cell(row, column);
            if (marked)
                p.fillRect(cell, cellShade(cell, QColor(255, 246, 170), QColor(255, 214, 96)));
            else
                p.fillRect(cell, cellShade(cell, QColor(255, 168, 72), QColor(236, 124, 24)));
            drawCellDigit(p, cell, solvedDigit(row, column), marked ? QColor(150, 30, 0) : QColor(64, 24, 0));
        }
    return pm;
}

QPixmap puzzleGrid(QSize size)
{
    return designed(size, {257, 265}, [](QPainter &p, QSize room) {
        const GridLayout g = gridLayout(room, 3, 2);
        p.fillRect(g.frame, units::bgr(0x00C00000));
        p.setPen(Qt::white);
        for (int band = 0; band < 3; ++band)
            for (int stack = 0; stack < 3; ++stack) {
                const QRect first = g.cell(3 * band, 3 * stack), last = g.cell(3 * band + 2, 3 * stack + 2);
                p.drawRect(QRect(first.topLeft() - QPoint(2, 2), last.bottomRight() + QPoint(1, 1)));
            }
        for (int row = 1; row <= 9; ++row)
            for (int column = 1; column <= 9; ++column) {
                const QRect cell = g.cell(row - 1, column - 1);
                if (is_given(row, column)) {
                    p.fillRect(cell, GivenColour);
                    drawCellDigit(p, cell, solvedDigit(row - 1, column - 1), Qt::black);
                } else {
                    p.fillRect(cell, Qt::white);
                }
            }
    });
}

QPixmap startFileMenu(QSize size)
{
    constexpr std::array<MenuItem, 3> items = {{
        {QT_TRANSLATE_NOOP("Form1", "&New Game"), "Ctrl+N"},
        {QT_TRANSLATE_NOOP("Form1", "&Open "), "Ctrl+O"},
        {QT_TRANSLATE_NOOP("Form1", "E&xit"), "Ctrl+X"},
    }};
    // Beneath the menu lies the top-left corner of the start scene.
    return designed(size, {141, 93}, [&](QPainter &p, QSize room) {
        drawFileMenu(p, room, "Form1", items, [](QPainter &p, QRect surface) {
            p.save();
            p.setClipRect(surface);
            p.drawPixmap(surface.topLeft(), startScene(units::twipsSize(7785, 5400),
                                                       twipsRect(3000, 2160, 2775, 1095), deviceRatio(p)));
            p.restore();
        });
    });
}

QPixmap boardFileMenu(QSize size)
{
    constexpr std::array<MenuItem, 6> items = {{
        {QT_TRANSLATE_NOOP("Form2", "Restart"), "Ctrl+G"},
        {QT_TRANSLATE_NOOP("Form2", "&New Game"), "Ctrl+N"},
        {QT_TRANSLATE_NOOP("Form2", "&Open"), "Ctrl+O"},
        {QT_TRANSLATE_NOOP("Form2", "&Save"), "Ctrl+S"},
        {QT_TRANSLATE_NOOP("Form2", "Print Worksheet"), "Ctrl+P"},
        {QT_TRANSLATE_NOOP("Form2", "E&xit"), "Ctrl+X"},
    }};
    // Beneath the menu lies the top-left corner of the board, as on the board.
    return designed(size, {173, 165}, [&](QPainter &p, QSize room) {
        drawFileMenu(p, room, "Form2", items, [](QPainter &p, QRect surface) {
            p.fillRect(surface, units::bgr(0x00C00000));
            p.setPen(Qt::white);
            const QPoint origin = surface.topLeft();
            p.drawRect(twipsRect(240, 240, 2535, 2535).translated(origin));
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const QRect cell = twipsRect(360 + 840 * column, 360 + 840 * row, 615, 615).translated(origin);
                    p.fillRect(cell, is_given(row + 1, column + 1) ? GivenColour : QColor(Qt::white));
                }
        });
    });
}

QPixmap clockDisplay(QSize size, const QString &reading)
{
    return designed(size, {129, 41}, [&](QPainter &p, QSize room) {
        p.fillRect(QRect(QPoint(0, 0), room), Qt::black);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(units::font("Arial", 20.25));
        p.setPen(units::bgr(0x000040C0));
        p.drawText(QRect(QPoint(0, 0), room), Qt::AlignCenter, reading);
    });
}

QPixmap buttonColumn(QSize size)
{
    // The board's backing picture and buttons, placed as on the board relative to
    // the backing picture's corner.
    struct Button {
        const char *word;
        int left, top, width, height;
    };
    constexpr std::array<Button, 6> buttons = {{
        {QT_TRANSLATE_NOOP("Form2", "DONE"), 240, 360, 680, 180},
        {QT_TRANSLATE_NOOP("Form2", "HINT"), 240, 720, 570, 180},
        {QT_TRANSLATE_NOOP("Form2", "CHECK"), 240, 1080, 855, 180},
        {QT_TRANSLATE_NOOP("Form2", "SOLVE"), 240, 1440, 820, 200},
        {QT_TRANSLATE_NOOP("Form2", "NEW PUZZLE"), 240, 1800, 1560, 200},
        {QT_TRANSLATE_NOOP("Form2", "QUIT"), 240, 2160, 580, 180},
    }};
    return designed(size, {133, 181}, [&](QPainter &p, QSize room) {
        p.fillRect(QRect(QPoint(0, 0), room), Qt::black);
        const QSize back = units::twipsSize(2055, 2895);
        const QPoint corner((room.width() - back.width()) / 2, 0);
        p.drawPixmap(corner, menuBack(back, deviceRatio(p)));
        for (const Button &b : buttons) {
            const QRect place = twipsRect(b.left, b.top, b.width, b.height).translated(corner);
            p.drawPixmap(place.topLeft(),
                         buttonWord(QCoreApplication::translate("Form2", b.word), place.size(), deviceRatio(p)));
        }
    });
}

QPixmap headInProfile(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // The head is drawn in a 100 x 100 box facing right, then fitted to the height.
    QPainterPath head;
    head.moveTo(28, 100);
    head.cubicTo(30, 88, 26, 80, 22, 72);
    head.cubicTo(12, 58, 12, 30, 30, 16);
    head.cubicTo(44, 4, 68, 4, 78, 18);
    head.cubicTo(84, 26, 84, 34, 82, 40);
    head.lineTo(84, 44);
    head.cubicTo(86, 50, 92, 56, 94, 60);
    head.cubicTo(94, 63, 90, 64, 86, 64);
    head.lineTo(86, 67);
    head.cubicTo(89, 69, 88, 71, 85, 72);
    head.cubicTo(88, 74, 87, 77, 84, 78);
    head.cubicTo(86, 82, 85, 86, 80, 88);
    head.cubicTo(74, 90, 68, 88, 64, 88);
    head.lineTo(64, 100);
    head.closeSubpath();

    const qreal s = size.height() / 100.0;
    QTransform fit;
    fit.translate(size.width() * 0.12, 0);
    fit.scale(s, s);
    const QPainterPath shape = fit.map(head);

    // A dark halo keeps the head clear of the digits behind it.
    QRadialGradient halo(fit.map(QPointF(55, 50)), 70 * s);
    halo.setColorAt(0, QColor(0, 0, 0, 230));
    halo.setColorAt(0.75, QColor(0, 0, 0, 160));
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(QPoint(0, 0), size), halo);

    QRadialGradient glow(fit.map(QPointF(50, 40)), 60 * s);
    glow.setColorAt(0, QColor(255, 150, 30));
    glow.setColorAt(0.7, QColor(205, 80, 0));
    glow.setColorAt(1, QColor(110, 30, 0));
    p.setPen(QPen(QColor(255, 196, 120), 1));
    p.setBrush(glow);
    p.drawPath(shape);

    // The thought: a small grid inside the head with a few digits in it.
    const QRectF grid = fit.mapRect(QRectF(33, 17, 33, 33));
    p.setPen(QPen(QColor(255, 240, 200, 220), 1));
    p.setBrush(QColor(90, 25, 0, 120));
    p.drawRect(grid);
    const qreal cw = grid.width() / 3, ch = grid.height() / 3;
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(grid.left() + cw * i, grid.top()), QPointF(grid.left() + cw * i, grid.bottom()));
        p.drawLine(QPointF(grid.left(), grid.top() + ch * i), QPointF(grid.right(), grid.top() + ch * i));
    }
    QFont f("Arial", 10, QFont::Bold);
    f.setPixelSize(qMax(6, int(ch)));
    p.setFont(f);
    p.setPen(QColor(255, 250, 230));
    for (const auto &[column, row, digit] : {std::tuple{0, 0, "3"}, {1, 1, "5"}, {2, 2, "9"}, {2, 0, "1"}})
        p.drawText(QRectF(grid.left() + column * cw, grid.top() + row * ch, cw, ch), Qt::AlignCenter, digit);

    // More digits rise from the forehead, fading as they go.
    const struct {
        QPointF at;
        qreal height;
        int alpha;
        const char *digit;
    } rising[] = {{{95, 44}, 20, 230, "7"}, {{106, 30}, 15, 160, "2"}, {{115, 18}, 12, 100, "8"}};
    for (const auto &r : rising) {
        f.setPixelSize(qMax(6, int(r.height * s)));
        p.setFont(f);
        p.setPen(QColor(255, 190, 80, r.alpha));
        p.drawText(fit.map(r.at), r.digit);
    }
    return pm;
}

} // namespace art
