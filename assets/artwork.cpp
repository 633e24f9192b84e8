#include "assets/artwork.h"
#include "assets/painting.h"
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace art {

using namespace paint;

namespace {

const QColor RedTop(168, 24, 16);
const QColor RedBottom(88, 4, 2);
const QColor RedEdge(40, 0, 0);

} // namespace

qreal screenRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

// Bold capitals whose cap height fills about three fifths of the plate. A word that
// does not fit closes up its letter spacing, then takes the narrow cut of the same
// face, and only then smaller capitals: a longer word in a translation keeps the size
// of the English lettering wherever the narrow cut lets it. Measured in device pixels,
// where the letters are drawn on whole-pixel baselines so they stay sharp at every
// pixel ratio.
QFont buttonFont(const QString &word, QSize size, qreal ratio)
{
    const qreal deviceWidth = size.width() * ratio - 6 * ratio;
    const auto face = [](qreal cap, bool narrow, bool spaced) {
        QFont font = sans(100);
        if (narrow)
            font.setFamilies({"Liberation Sans Narrow", "Arial Narrow"});
        font.setPixelSize(std::max(1, qRound(cap * 100 / QFontMetricsF(font).capHeight())));
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setLetterSpacing(QFont::AbsoluteSpacing, spaced ? std::round(cap / 14.0) : 0);
        return font;
    };
    const auto fits = [&](const QFont &font) { return QFontMetricsF(font).tightBoundingRect(word).width() <= deviceWidth; };
    for (int cap = int(size.height() * ratio * 0.6); cap > 5; --cap)
        for (const auto &[narrow, spaced] : {std::pair{false, true}, {false, false}, {true, true}, {true, false}})
            if (const QFont font = face(cap, narrow, spaced); fits(font))
                return font;
    return face(5, true, false);
}

QPixmap buttonWord(const QString &word, QSize size, qreal ratio)
{
    QImage image = canvas(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0, 0, size.width(), size.height());
    const qreal h = plate.height();

    // A slightly raised dark red plate: a dark rim one device pixel wide (one and a
    // half on high-DPI screens) and a bright top edge.
    const qreal radius = std::min(2.5, h / 5);
    p.setPen(Qt::NoPen);
    p.setBrush(RedEdge);
    p.drawRoundedRect(plate, radius, radius);
    p.setBrush(vertical(0, h, RedTop, RedBottom));
    const qreal rim = (ratio >= 2 ? 1.5 : 1.0) / ratio;
    p.drawRoundedRect(plate.adjusted(rim, rim, -rim, -rim), radius - rim / 2, radius - rim / 2);
    p.setPen(QPen(QColor(255, 120, 80, 110), 1.0 / ratio));
    p.drawLine(QPointF(radius, rim + 0.5 / ratio), QPointF(plate.right() - radius, rim + 0.5 / ratio));

    p.scale(1 / ratio, 1 / ratio);
    const qreal deviceHeight = h * ratio;
    const qreal deviceWidth = plate.width() * ratio;
    const QFont font = buttonFont(word, size, ratio);
    // The letters' ink (with the tail of a Q) is centred on the plate.
    const QFontMetricsF fm(font);
    const QRectF ink = fm.tightBoundingRect(word);
    const qreal baseline = std::round((deviceHeight - ink.height()) / 2 - ink.top());
    const qreal left = std::round((deviceWidth - ink.width()) / 2 - ink.left());
    const qreal shadow = std::max(1.0, std::round(ratio * 0.75));
    p.setFont(font);
    p.setPen(QColor(40, 0, 0, 220));
    p.drawText(QPointF(left + shadow, baseline + shadow), word);
    p.setPen(QPen(QBrush(vertical(baseline + ink.top(), baseline, WordTop, WordBottom)), 0));
    p.drawText(QPointF(left, baseline), word);
    p.end();
    return QPixmap::fromImage(image);
}

// The logo is laid out in a design box of its own, 160 units wide, and scaled to
// fit the picture: wide pictures show the two words, taller ones add an emblem
// above them, a gold board in perspective with the givens of a puzzle.
QPixmap logo(QSize size, qreal ratio)
{
    const bool withEmblem = size.height() * 2 > size.width();
    const QRectF design(0, 0, 160, withEmblem ? 112 : 64);
    const qreal scale = std::min(size.width() / design.width(), size.height() / design.height());
    const QPointF origin((size.width() - design.width() * scale) / 2, (size.height() - design.height() * scale) / 2);
    const qreal top = withEmblem ? 48 : 0;

    QImage layer = canvas(size, ratio);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(origin);
        p.scale(scale, scale);
        if (withEmblem) {
            BoardLook emblem;
            emblem.quad = boardInPerspective(QPointF(80, 20), 54, 60, 64, 62, 0);
            emblem.lineColor = QColor(200, 120, 40);
            emblem.boxLineColor = GoldLight;
            drawBoard(p, emblem);
        }
        p.translate(0, top);
        drawTitle(p, TitleLook());
    }
    // A warm glow behind the letters lifts them off the black panel.
    QImage image = canvas(size, ratio);
    addGlow(image, layer, qRound(6 * scale * ratio), 0.6);
    {
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), layer);
    }
    return QPixmap::fromImage(image);
}

// A dark maroon plate in a gold double frame, lit from the top left, with a small
// ornament at its foot below the buttons.
QPixmap menuBack(QSize size, qreal ratio)
{
    QImage image = canvas(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0, 0, size.width(), size.height());
    const qreal w = plate.width();
    const qreal h = plate.height();

    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, h, QColor(70, 18, 8), QColor(22, 4, 2)));
    p.drawRoundedRect(plate, 8, 8);
    QRadialGradient light(QPointF(w * 0.25, h * 0.12), std::max(w, h) * 0.8);
    light.setColorAt(0, QColor(255, 140, 60, 46));
    light.setColorAt(1, QColor(255, 140, 60, 0));
    p.setBrush(light);
    p.drawRoundedRect(plate, 8, 8);

    // Gold frame: a bright outer line and a finer inner one.
    QLinearGradient gold(0, 0, w * 0.4, h);
    gold.setColorAt(0, GoldLight);
    gold.setColorAt(0.5, QColor(210, 130, 40));
    gold.setColorAt(1, GoldDark);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gold), 1.6));
    p.drawRoundedRect(plate.adjusted(1.3, 1.3, -1.3, -1.3), 7, 7);
    p.setPen(QPen(QBrush(gold), 0.7));
    p.drawRoundedRect(plate.adjusted(4.5, 4.5, -4.5, -4.5), 4.5, 4.5);

    // A gold diamond in each inner corner.
    p.setPen(Qt::NoPen);
    p.setBrush(GoldLight);
    for (const QPointF c : {QPointF(9, 9), QPointF(w - 9, 9), QPointF(9, h - 9), QPointF(w - 9, h - 9)})
        diamond(p, c, 1.8);

    // The foot: a fading rule through three diamonds.
    const qreal footY = h - 18;
    QLinearGradient rule(16, 0, w - 16, 0);
    rule.setColorAt(0, QColor(255, 200, 90, 0));
    rule.setColorAt(0.5, GoldLight);
    rule.setColorAt(1, QColor(255, 200, 90, 0));
    p.setPen(QPen(QBrush(rule), 0.8));
    p.drawLine(QPointF(16, footY), QPointF(w - 16, footY));
    p.setPen(QPen(QColor(60, 12, 0), 0.6));
    p.setBrush(vertical(footY - 4, footY + 4, WordTop, WordBottom));
    diamond(p, QPointF(w / 2, footY), 4);
    p.setBrush(GoldLight);
    diamond(p, QPointF(w / 2 - 10, footY), 2);
    diamond(p, QPointF(w / 2 + 10, footY), 2);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace art
