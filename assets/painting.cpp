/*
 * Low-level painting helpers for the drawn artwork. `canvas` gives a transparent premultiplied
 * image at a device pixel ratio. `sans` and `serif` pick fonts with fallbacks. `blur` and
 * `addGlow` give soft light through a separable box blur and additive compositing. `drawTitle` and
 * `drawBoard` draw in a 160-unit design box or in board units of their own, so callers set the
 * painter's transform first; `boardInPerspective` produces the quad that `drawBoard` maps onto.
 * The title's two word paths are static, built on first use and shared by every later call.
 */
#include "assets/painting.h"
#include "engine/givens.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art::paint {

QImage canvas(QSize size, qreal ratio)
{
    // The pixel size is rounded to whole pixels, e.g. 101 x 37 at ratio 1.5 gives 151.5 x 55.5,
    // which rounds to 152 x 56; the transparent fill leaves only what is drawn later visible.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QFont sans(qreal pixelSize, int weight)
{
    QFont f;
    f.setFamilies({"Liberation Sans", "Arial"});
    // The pixel size is rounded and kept at least 1, so a fractional or zero size still yields a
    // usable font; Arial stands in where Liberation Sans is not installed.
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont serif(qreal pixelSize, int weight)
{
    QFont f;
    f.setFamilies({"Liberation Serif", "Times New Roman"});
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

namespace {

// One box pass along rows (step 1) or columns (step = line length) of four channels.
void boxPass(QRgb *first, int count, int stride, int lines, int lineStride, int radius)
{
    // The line is copied out before writing so the running sum reads original values, not ones
    // this pass has already averaged.
    std::vector<QRgb> line(count);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        QRgb *px = first + l * lineStride;
        for (int i = 0; i < count; ++i)
            line[i] = px[i * stride];
        int sum[4] = {0, 0, 0, 0};
        const auto add = [&](int i, int sign) {
            const QRgb v = line[std::clamp(i, 0, count - 1)];
            sum[0] += sign * qAlpha(v);
            sum[1] += sign * qRed(v);
            sum[2] += sign * qGreen(v);
            sum[3] += sign * qBlue(v);
        };
        // The window of 2 * radius + 1 samples repeats the end pixel past each edge: for radius 1
        // over a, b, c, d the first output is (2a + b) / 3, then adding c and dropping a gives (a
        // + b + c) / 3.
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < count; ++i) {
            // The channels are averaged as stored, premultiplied, with integer division
            // truncating.
            px[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    }
}

} // namespace

void blur(QImage &image, int radius)
{
    // A radius below 1 leaves the image untouched.
    if (radius < 1)
        return;
    // Premultiplied 32-bit pixels let each channel be averaged on its own without colour fringes
    // at transparent edges.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    // The stride is in whole pixels, for stepping down a column.
    const int stride = int(image.bytesPerLine() / 4);
    // Three passes of a box half as wide spread a pixel about radius pixels.
    const int box = std::max(1, radius / 2);
    // Each round blurs rows, then columns; e.g. radius 6 gives a box of 3, a window of 7 pixels,
    // applied three times.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(bits, w, 1, h, stride, box);
        boxPass(bits, h, stride, w, 1, box);
    }
}

void addGlow(QImage &image, const QImage &layer, int radius, qreal strength)
{
    // A glow has no fine detail: blur a smaller copy and stretch it back.
    const int shrink = std::max(1, radius / 4);
    QImage glow = layer.scaled(layer.size() / shrink, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blur(glow, radius / shrink);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // The target is in logical units, so the small glow is stretched over the whole image.
    const QRectF target(QPointF(0, 0), QSizeF(image.size()) / image.devicePixelRatio());
    // Strength above 1 stacks passes: 1.6 draws once at full opacity and once at 0.6, while 0.6
    // draws a single pass; zero or less draws nothing. Plus mode adds the glow's light to what is
    // beneath.
    for (qreal rest = strength; rest > 0; rest -= 1.0) {
        p.setOpacity(std::min(1.0, rest));
        p.drawImage(target, glow);
    }
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor &from, const QColor &to)
{
    // Colour varies with y only, in the painter's current units, so the same call serves
    // device-pixel and design-unit drawing.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QPainterPath textPath(const QFont &font, const QString &text, qreal letterSpacing)
{
    QFont f = font;
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    // The text starts at x = 0 with its baseline on y = 0; callers move it from there.
    path.addText(0, 0, f, text);
    return path;
}

namespace {

// A path scaled by factor and moved so that its bounding box is centred on x = centreX
// with its top at top.
QPainterPath placed(QPainterPath path, qreal factor, qreal centreX, qreal top)
{
    // Scaling comes before the move so the centre and top land in the scaled units.
    path = QTransform::fromScale(factor, factor).map(path);
    const QRectF box = path.boundingRect();
    path.translate(centreX - box.center().x(), top - box.top());
    return path;
}

} // namespace

void diamond(QPainter &p, QPointF c, qreal r)
{
    // `r` is the half diagonal; the current pen and brush are used.
    p.drawPolygon(QPolygonF({c + QPointF(-r, 0), c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r)}));
}

void drawTitle(QPainter &p, const TitleLook &look)
{
    // The word is fitted into 148 x 38 units, centred at x = 80 of the 160-unit box with its top
    // at 2.
    static const QPainterPath word = [] {
        const QPainterPath raw = textPath(serif(100, QFont::Bold), "Sudoku");
        const QRectF box = raw.boundingRect();
        return placed(raw, std::min(148 / box.width(), 38 / box.height()), 80, 2);
    }();
    static const QPainterPath second = [] {
        // The spacing of 28 at 100 pixels matches the font used for the per-letter layout below,
        // so `factor` maps onto this box exactly.
        const QPainterPath raw = textPath(sans(100, QFont::Bold), "TESSARO", 28);
        return placed(raw, 11 / raw.boundingRect().height(), 80, 50);
    }();
    const QRectF wordBox = word.boundingRect();
    const QRectF secondBox = second.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // "Sudoku": gold letters standing out over a dark extrusion to the lower right.
    if (look.wordOpacity > 0) {
        p.save();
        p.setOpacity(std::clamp(look.wordOpacity, 0.0, 1.0));
        // The zoom acts about the word's centre, so the word grows in place.
        p.translate(wordBox.center());
        p.scale(look.wordZoom, look.wordZoom);
        p.translate(-wordBox.center());
        constexpr qreal Depth = 2.2;
        // Layers at 2.2, 1.95 and so on down to about 0.2 are filled back to front, the farthest
        // darkest (red 0.15), so nearer layers cover it.
        for (qreal d = Depth; d > 0; d -= 0.25)
            p.fillPath(word.translated(d, d), QColor::fromRgbF(0.35 - d / Depth * 0.2, 0.08, 0.0));
        QLinearGradient gold(0, wordBox.top(), 0, wordBox.bottom());
        gold.setColorAt(0.0, QColor(255, 246, 190));
        gold.setColorAt(0.45, QColor(255, 196, 48));
        gold.setColorAt(0.55, QColor(238, 150, 20));
        gold.setColorAt(1.0, QColor(255, 200, 70));
        p.fillPath(word, gold);
        p.strokePath(word, QPen(QColor(90, 25, 0), 0.6));
        if (look.shine >= 0 && look.shine <= 1) {
            // The band sweeps from 30 units left of the word to 30 right; being 28 wide, it clears
            // the letters at both ends.
            const qreal x = wordBox.left() - 30 + (wordBox.width() + 60) * look.shine;
            QLinearGradient band(x - 14, 0, x + 14, 0);
            band.setColorAt(0.0, QColor(255, 255, 255, 0));
            band.setColorAt(0.5, QColor(255, 255, 240, 210));
            band.setColorAt(1.0, QColor(255, 255, 255, 0));
            p.fillPath(word, band);
        }
        p.restore();
    }

    // The rules grow outwards from the middle, ending in small diamonds.
    const qreal ruleY = secondBox.center().y();
    if (look.rules > 0) {
        const qreal reach = std::clamp(look.rules, 0.0, 1.0);
        QLinearGradient rule(0, 0, 160, 0);
        rule.setColorAt(0.0, QColor(255, 200, 90, 0));
        rule.setColorAt(0.2, GoldLight);
        rule.setColorAt(0.8, GoldLight);
        rule.setColorAt(1.0, QColor(255, 200, 90, 0));
        p.setPen(QPen(QBrush(rule), 1.0));
        const qreal leftEnd = secondBox.left() - 6;
        const qreal rightEnd = secondBox.right() + 6;
        // At full reach the rules run out to x = 4 and x = 156, four units inside the box; at 0.5
        // they cover half that span from the word outwards.
        p.drawLine(QPointF(leftEnd - (leftEnd - 4) * reach, ruleY), QPointF(leftEnd, ruleY));
        p.drawLine(QPointF(rightEnd, ruleY), QPointF(rightEnd + (156 - rightEnd) * reach, ruleY));
        p.setPen(Qt::NoPen);
        p.setBrush(GoldLight);
        diamond(p, QPointF(secondBox.left() - 4, ruleY), 2 * reach);
        diamond(p, QPointF(secondBox.right() + 4, ruleY), 2 * reach);
    }

    // "TESSARO", its letters appearing one by one from above.
    const QString tessaro = "TESSARO";
    QFont font = sans(100, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 28);
    const QFontMetricsF fm(font);
    const QRectF rawBox = textPath(font, tessaro).boundingRect();
    const qreal factor = secondBox.width() / rawBox.width();
    const QLinearGradient fill = vertical(secondBox.top(), secondBox.bottom(), WordTop, WordBottom);
    for (int i = 0; i < tessaro.size(); ++i) {
        // With `letters` at 2.5, T and E are full, the first S is half faded and 3 units high, and
        // the loop stops because every later letter is at zero.
        const qreal shown = std::clamp(look.letters - i, 0.0, 1.0);
        if (shown <= 0)
            break;
        QPainterPath letter = textPath(sans(100, QFont::Bold), tessaro.mid(i, 1));
        // Each letter sits at its advance in the spaced font, so the letters line up with the
        // whole-word box measured above.
        letter.translate(fm.horizontalAdvance(tessaro.left(i)), 0);
        letter = QTransform::fromScale(factor, factor).map(letter);
        letter.translate(secondBox.left() - rawBox.left() * factor, secondBox.top() - rawBox.top() * factor - (1 - shown) * 6);
        p.setOpacity(shown);
        p.fillPath(letter.translated(0.6, 0.6), QColor(60, 10, 0));
        p.fillPath(letter, fill);
    }
    p.restore();
}

// Row and column run 0 to 8.
int pictureDigit(int r, int c)
{
    static const char *const rows[9] = {"726518439", "349276518", "158439276", "634782195", "872195364",
                                        "915364782", "491623857", "587941623", "263857941"};
    return rows[r][c] - '0';
}

void drawBoard(QPainter &p, const BoardLook &look)
{
    // The board is drawn in its own units, 100 to a cell, and mapped onto the quad.
    constexpr qreal Cell = 100;
    constexpr qreal Side = 9 * Cell;
    QTransform map;
    const QPolygonF square({QPointF(0, 0), QPointF(Side, 0), QPointF(Side, Side), QPointF(0, Side)});
    // A degenerate quad has no mapping, and then nothing is drawn.
    if (!QTransform::quadToQuad(square, look.quad, map))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Combining with the existing transform lets the quad be given in the caller's coordinates.
    p.setTransform(map, true);

    // Each line grows out from the board's middle.
    const auto drawLines = [&](qreal width, qreal alpha, bool boxLinesOnly) {
        for (int i = 0; i <= 9; ++i) {
            const bool boxLine = i % 3 == 0;
            if (boxLinesOnly && !boxLine)
                continue;
            QColor c = boxLine ? look.boxLineColor : look.lineColor;
            c.setAlphaF(std::clamp(alpha * look.lineAlpha * (boxLine ? 1.0 : 0.6), 0.0, 1.0));
            // Region lines are 1.8 times as wide and keep full alpha, while cell lines get 0.6 of
            // it; the three calls below stack wide faint strokes under a thin solid one as a glow.
            p.setPen(QPen(c, boxLine ? width * 1.8 : width, Qt::SolidLine, Qt::RoundCap));
            // `lines` is the share of each line drawn; 0.5 spans 225 to 675 of the 900 units.
            const qreal half = Side / 2 * std::clamp(look.lines, 0.0, 1.0);
            const qreal at = i * Cell;
            p.drawLine(QPointF(Side / 2 - half, at), QPointF(Side / 2 + half, at));
            p.drawLine(QPointF(at, Side / 2 - half), QPointF(at, Side / 2 + half));
        }
    };
    if (look.lines > 0) {
        drawLines(16, 0.10, true);
        drawLines(7, 0.25, false);
        drawLines(2.5, 1.0, false);
    }

    QFont digitFont = sans(70, QFont::Bold);
    p.setFont(digitFont);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Without `digitLevels`, givens show at level 1 and other cells stay hidden; with it,
            // the array is read at r * 9 + c, so it needs 81 entries.
            const qreal level = look.digitLevels ? look.digitLevels[r * 9 + c] : (is_given(r + 1, c + 1) ? 1.0 : 0.0);
            if (level <= 0)
                continue;
            // A digit flares white as it appears and settles to the given colour.
            const qreal flare = std::clamp(1.0 - (level - 0.35) / 0.65, 0.0, 1.0);
            const QColor settled(255, 192, 128);
            QColor c2(int(settled.red() + (255 - settled.red()) * flare),
                      int(settled.green() + (255 - settled.green()) * flare),
                      int(settled.blue() + (255 - settled.blue()) * flare));
            const qreal alpha = look.digitAlpha * (is_given(r + 1, c + 1) ? 1.0 : look.openDigitAlpha);
            // Alpha ramps in over the first 0.35 of the level, while the flare then fades over the
            // rest.
            c2.setAlphaF(std::clamp(alpha * std::min(1.0, level / 0.35), 0.0, 1.0));
            p.setPen(c2);
            p.drawText(QRectF(c * Cell, r * Cell + 4, Cell, Cell), Qt::AlignCenter, QString::number(pictureDigit(r, c)));
        }
    }
    p.restore();
}

QPolygonF boardInPerspective(QPointF centre, qreal side, qreal tilt, qreal depth, qreal focal, qreal lift)
{
    const qreal a = qDegreesToRadians(tilt);
    QPolygonF quad;
    // The corners run top left, top right, bottom right, bottom left, the order of `square` in
    // `drawBoard`.
    for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}) {
        const qreal u = corner.x() * side / 2;
        const qreal v = corner.y() * side / 2;
        const qreal x = u;
        const qreal y = lift + v * std::cos(a);
        // The board tilts about its horizontal axis, its top edge going deeper; z stays positive
        // only while depth exceeds side / 2 times sin(tilt).
        const qreal z = depth - v * std::sin(a);
        // For the logo's call (side 54, tilt 60, depth 64, focal 62) the far edge lies at z 87.4
        // and spans ±19.2 at y −9.6; the near edge lies at z 40.6 and spans ±41.2 at y 20.6.
        quad << centre + QPointF(x, y) * (focal / z);
    }
    return quad;
}

} // namespace art::paint
