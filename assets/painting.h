#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>

class QPainter;

// Drawing helpers shared by the game's pictures.
namespace art::paint {

// A transparent image of size device-independent pixels at the given pixel ratio.
QImage canvas(QSize size, qreal ratio);

// Fonts the game ships with on every machine (Liberation, Arial's metric twin).
QFont sans(qreal pixelSize, int weight = QFont::Bold);
QFont serif(qreal pixelSize, int weight = QFont::Bold);

// Blurs an image in place with three box passes, close to a Gaussian blur that
// spreads each pixel about radius device pixels.
void blur(QImage &image, int radius);
// Adds a soft glow of layer onto image: layer blurred by radius device pixels,
// weighted by strength (above 1 for a brighter glow) and added light on light.
void addGlow(QImage &image, const QImage &layer, int radius, qreal strength);

// The game's gold and red: orange-yellow lettering, gold trim, dark red plates.
inline const QColor WordTop(255, 230, 110);
inline const QColor WordBottom(255, 150, 0);
inline const QColor GoldLight(255, 214, 120);
inline const QColor GoldDark(150, 70, 10);
QLinearGradient vertical(qreal top, qreal bottom, const QColor &from, const QColor &to);
// A small square stood on its corner, filled with the painter's brush.
void diamond(QPainter &p, QPointF centre, qreal radius);
// A text's outline in the given font, its baseline starting at the origin.
QPainterPath textPath(const QFont &font, const QString &text, qreal letterSpacing = 0);

// The title "Sudoku Tessaro" in a design box 160 units wide and 64 high at the
// origin: "Sudoku" in large gold serif letters, "TESSARO" in spaced capitals
// between two rules. The fields let the intro build it up step by step.
struct TitleLook {
    qreal wordOpacity = 1.0;
    qreal wordZoom = 1.0;   // "Sudoku" scaled about its centre
    qreal letters = 7.0;    // how many letters of "TESSARO" have appeared (fractions fade in)
    qreal rules = 1.0;      // how far the rules reach out, 0..1
    qreal shine = -1.0;     // where a bright band crosses "Sudoku", 0..1 left to right; <0 none
};
void drawTitle(QPainter &p, const TitleLook &look);

// A solved 9x9 grid for the pictures to show: digit 1..9 of row r, column c (0-based).
int pictureDigit(int r, int c);

// A Sudoku board drawn onto a quadrilateral in perspective. quad holds the board's
// top-left, top-right, bottom-right and bottom-left corners on the canvas.
struct BoardLook {
    QPolygonF quad;
    QColor lineColor {70, 140, 255};
    QColor boxLineColor {150, 200, 255};
    qreal lines = 1.0;      // how far each grid line has been drawn, 0..1
    qreal lineAlpha = 1.0;
    qreal digitAlpha = 1.0;
    qreal openDigitAlpha = 1.0; // further applied to the digits of cells that are not givens
    // Per cell (row by row) how far its digit has appeared, 0..1; null shows the givens only.
    const qreal *digitLevels = nullptr;
};
void drawBoard(QPainter &p, const BoardLook &look);

// The four corners of a square board of side `side` lying at depth `depth` in front
// of a camera at focal length `focal`, tilted back by `tilt` degrees about its
// horizontal centre line, projected around `centre`.
QPolygonF boardInPerspective(QPointF centre, qreal side, qreal tilt, qreal depth, qreal focal, qreal lift);

} // namespace art::paint
