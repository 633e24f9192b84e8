#include "assets/artwork.h"
#include "assets/painting.h"
#include "engine/givens.h"
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using namespace paint;

namespace {

const QColor NightBlue(8, 22, 64);
const QColor GridBlue(60, 130, 255);
const QColor GridBoxBlue(150, 205, 255);

// Night sky: black above, deep blue towards the horizon, a soft light on the
// horizon at centreX and a sprinkling of stars that never changes.
void drawSky(QPainter &p, QSizeF size, qreal horizon, qreal centreX, qreal light)
{
    p.fillRect(QRectF(QPointF(0, 0), size), vertical(0, horizon, Qt::black, NightBlue));
    p.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon), vertical(horizon, size.height(), NightBlue, Qt::black));
    QRadialGradient glow(QPointF(centreX, horizon), size.width() * 0.55);
    glow.setColorAt(0, QColor(60, 120, 255, int(110 * light)));
    glow.setColorAt(0.5, QColor(30, 60, 180, int(40 * light)));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(0, horizon);
    p.scale(1, 0.45);
    p.fillRect(QRectF(0, -horizon / 0.45, size.width(), size.height() / 0.45 * 2), glow);
    p.restore();

    QRandomGenerator stars(20240917);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(stars.bounded(size.width()), stars.bounded(horizon * 0.9));
        const int alpha = int((60 + stars.bounded(150)) * light * (1 - at.y() / horizon * 0.6));
        const qreal radius = stars.bounded(2) == 0 ? 0.5 : 0.85;
        p.setBrush(QColor(200, 220, 255, alpha));
        p.drawEllipse(at, radius, radius);
    }
}

// Large digits drifting in the sky, out of focus the nearer they are.
void drawDriftingDigits(QImage &image, QSizeF size, qreal ratio)
{
    struct Drifter {
        QPointF at; // centre, as a fraction of the picture's size
        qreal height; // as a fraction of the picture's height
        int digit;
        qreal blur;
        qreal alpha;
    };
    static constexpr Drifter drifters[] = {
        {{0.13, 0.30}, 0.34, 5, 7, 0.26}, {{0.30, 0.12}, 0.12, 9, 1.5, 0.38}, {{0.86, 0.16}, 0.20, 3, 3.5, 0.28},
        {{0.45, 0.29}, 0.07, 7, 0.6, 0.42}, {{0.93, 0.45}, 0.09, 1, 1, 0.34},
    };
    QPainter onto(&image);
    for (const Drifter &d : drifters) {
        QPainterPath glyph = textPath(sans(100, QFont::Bold), QString::number(d.digit));
        const qreal factor = d.height * size.height() / glyph.boundingRect().height();
        glyph = QTransform::fromScale(factor, factor).map(glyph);
        glyph.translate(QPointF(d.at.x() * size.width(), d.at.y() * size.height()) - glyph.boundingRect().center());
        const QRectF box = glyph.boundingRect();
        // Each digit is drawn and blurred on a layer just big enough for it and its blur.
        const QRect place = box.adjusted(-2 * d.blur - 2, -2 * d.blur - 2, 2 * d.blur + 4, 2 * d.blur + 4).toAlignedRect();
        QImage layer = canvas(place.size(), ratio);
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-place.topLeft());
        // Lit from above, each digit a little thick, like a tile seen from the front.
        p.fillPath(glyph.translated(box.height() * 0.04, box.height() * 0.05), QColor(10, 25, 80));
        p.fillPath(glyph, vertical(box.top(), box.bottom(), QColor(120, 170, 255), QColor(40, 70, 170)));
        p.end();
        blur(layer, qRound(d.blur * ratio));
        onto.setOpacity(d.alpha);
        onto.drawImage(place.topLeft(), layer);
    }
}

// A blue-glowing board lying on the floor in front of the viewer.
BoardLook floorBoard(QPolygonF quad)
{
    BoardLook look;
    look.quad = quad;
    look.lineColor = GridBlue;
    look.boxLineColor = GridBoxBlue;
    return look;
}

qreal ease(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

qreal easeOut(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// From 0 at start to 1 at end (seconds), eased.
qreal phase(qreal t, qreal start, qreal end) { return ease((t - start) / (end - start)); }

} // namespace

// The "Start" lettering, in the player's language, stands on the far edge of a glowing
// board that lies on the floor under a night sky, mirrored faintly on the board.
QPixmap startScene(QSize size, QRect startArea, qreal ratio)
{
    QImage image = canvas(size, ratio);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal horizon = startArea.bottom() + 8.0;

    QPainterPath word = textPath(sans(100, QFont::Bold), QCoreApplication::translate("Form1", "Start"));
    {
        // The lettering fills the Start area less a small margin for its outline and extrusion.
        const QRectF room = QRectF(startArea).adjusted(6, 5, -6, -7);
        const QRectF box = word.boundingRect();
        const qreal factor = std::min(room.width() / box.width(), room.height() / box.height());
        word = QTransform::fromScale(factor, factor).map(word);
        const QRectF fitted = word.boundingRect();
        word.translate(room.center().x() - fitted.center().x(), room.bottom() - fitted.bottom());
    }
    const QRectF wordBox = word.boundingRect();

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSky(p, size, horizon, startArea.center().x() + 0.5, 1.0);
    }
    drawDriftingDigits(image, size, ratio);

    // Everything that shines is drawn on its own layer, then given a glow.
    QImage layer = canvas(size, ratio);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // The board lies centred under the lettering.
        const qreal mid = startArea.center().x() + 0.5;
        const qreal farHalf = w * 0.24;
        const qreal nearHalf = w * 0.95;
        drawBoard(p, floorBoard(QPolygonF({QPointF(mid - farHalf, horizon), QPointF(mid + farHalf, horizon),
                                           QPointF(mid + nearHalf, h + 40), QPointF(mid - nearHalf, h + 40)})));

        // The lettering's mirror image on the board, fading with distance.
        p.save();
        p.translate(0, 2 * wordBox.bottom() + 2);
        p.scale(1, -1);
        QLinearGradient mirror(0, wordBox.bottom(), 0, wordBox.top());
        mirror.setColorAt(0, QColor(170, 200, 255, 90));
        mirror.setColorAt(0.6, QColor(170, 200, 255, 0));
        p.fillPath(word, mirror);
        p.restore();

        // Silver letters with a blue extrusion below and to the right.
        constexpr qreal Depth = 4;
        for (qreal d = Depth; d > 0; d -= 0.5)
            p.fillPath(word.translated(d * 0.5, d), QColor::fromRgbF(0.05, 0.12 + 0.2 * (1 - d / Depth), 0.45 + 0.3 * (1 - d / Depth)));
        QLinearGradient silver(0, wordBox.top(), 0, wordBox.bottom());
        silver.setColorAt(0.0, QColor(255, 255, 255));
        silver.setColorAt(0.48, QColor(225, 235, 255));
        silver.setColorAt(0.52, QColor(175, 195, 235));
        silver.setColorAt(1.0, QColor(240, 246, 255));
        p.fillPath(word, silver);
        p.strokePath(word, QPen(QColor(40, 90, 200), 0.8));
    }
    addGlow(image, layer, qRound(10 * ratio), 0.9);
    {
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), layer);
    }
    return QPixmap::fromImage(image);
}

// The intro: a board draws itself and fills with digits until it is solved, then
// tips back to become the floor, keeping only its givens, while the title flies in
// above it, "Sudoku" first, then "TESSARO" letter by letter; a gleam crosses the
// title before the clip ends on the finished picture.
QImage introFrame(int index, int count, QSize size)
{
    const qreal t = IntroSeconds * index / std::max(1, count);
    const qreal w = size.width();
    const qreal h = size.height();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const qreal horizon = h * 0.54;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSky(p, size, horizon, w / 2, 0.3 + 0.7 * phase(t, 5.0, 7.2));
        // The clip opens out of black.
        p.fillRect(QRectF(0, 0, w, h), QColor::fromRgbF(0, 0, 0, 1 - phase(t, 0.0, 1.2)));
    }

    // The digits appear in order of their distance from the middle, givens first.
    std::array<int, 81> order;
    for (int k = 0; k < 81; ++k)
        order[k] = k;
    const auto rank = [](int k) {
        const int r = k / 9 - 4;
        const int c = k % 9 - 4;
        return (is_given(k / 9 + 1, k % 9 + 1) ? 0 : 100) + r * r + c * c;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    std::array<qreal, 81> levels {};
    for (int i = 0; i < 81; ++i) {
        const qreal start = 1.8 + (i < 30 ? i * 0.045 : 1.35 + (i - 30) * 0.036);
        levels[order[i]] = std::clamp((t - start) / 0.45, 0.0, 1.0);
    }

    // Facing the viewer at first, the board tips back and sinks to the floor.
    const qreal tip = phase(t, 5.0, 7.2);
    const qreal tilt = tip * 70 + std::max(0.0, t - 7.2) * 0.5;
    const qreal side = 170;
    const qreal focal = 220;
    const qreal depth = 220 - tip * 5;
    const qreal lift = tip * 41;

    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        BoardLook board = floorBoard(boardInPerspective(QPointF(w / 2, h / 2), side, tilt, depth, focal, lift));
        board.lines = easeOut((t - 0.4) / 2.0);
        board.lineAlpha = phase(t, 0.3, 1.2);
        board.digitLevels = levels.data();
        board.digitAlpha = 1 - 0.3 * tip;
        board.openDigitAlpha = 1 - tip;
        drawBoard(p, board);

        TitleLook title;
        const qreal fly = (t - 6.6) / 1.6;
        title.wordOpacity = phase(t, 6.6, 7.6);
        title.wordZoom = 1 + 1.2 * (1 - easeOut(fly));
        title.letters = std::max(0.0, (t - 7.9) / 0.22);
        title.rules = easeOut((t - 8.8) / 1.0);
        title.shine = (t - 9.9) / 1.2;
        const qreal scale = (w - 64) / 160;
        p.translate((w - 160 * scale) / 2, h * 0.06);
        p.scale(scale, scale);
        drawTitle(p, title);
    }
    addGlow(image, layer, 7, 0.9);
    {
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), layer);
    }
    return image;
}

} // namespace art
