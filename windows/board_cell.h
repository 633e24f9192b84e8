#pragma once
#include "engine/game.h"
#include "windows/cell_painting.h"
#include <QLineEdit>

// One cell of the board: a one-character field that draws a cell of the game and hands
// the player's key presses, clicks and typing to the board window with its index. What
// it shows comes only from draw(); what the player types is asked for, never kept.
class BoardCell : public QLineEdit {
    Q_OBJECT
public:
    BoardCell(int index, QWidget *parent);
    int index() const { return index_; }

    // Shows a cell of the game: its digit, its colours (given, open or marked wrong; a
    // revealed solution in white on the given colour) and its pencil marks.
    void draw(const model::Cell &c, bool revealed);
    // The colour of one pass of the completion's animation; the cell takes no input.
    void flash(quint32 colour);
    // A given, or a hint, which counts as one.
    bool isGiven() const { return shown_.locked(); }
    quint16 marks() const { return shown_.marks; }

    // What the board points out here (highlight::Flag), and a clash in words.
    void setHighlights(quint8 flags, const QString &clash);
    quint8 highlights() const { return highlights_; }
    // What Explain a Step points out in this cell; nothing once the board changes.
    void setTeaching(const cell_painting::Teaching &teaching);
    const cell_painting::Teaching &teaching() const { return teaching_; }
    // In pencil mode a plain digit switches its mark instead of being entered.
    bool pencil = false;
    // The givens read out at the player's asking, said in the description until the
    // focus leaves the cell.
    void readOut(const QString &givens);

signals:
    void keyTyped(int index, int code);
    void clicked(int index);
    void moveRequested(int index, int dRow, int dColumn);
    // The field's text changed otherwise than by draw(): typing, pasting, dropping.
    void typed(int index, const QString &text);
    void markToggled(int index, int digit);
    // A right-click: the mark picker instead of the field's edit menu.
    void pickerRequested(int index);
    // A key the player typed or moved with in this cell, before it takes effect.
    void playerKeyPressed(int index);
    // F9: the player asks which givens share this cell's row, column or region.
    void givensAsked(int index);
    // F12: the player asks to see the next digit everywhere.
    void digitAsked(int index);

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();
    int index_;
    model::Cell shown_;  // the cell last drawn
    bool revealed_ = false;
    bool drawn_ = false; // false until drawn, and again after a flash of the animation
    bool drawing_ = false;
    quint8 highlights_ = 0;
    cell_painting::Teaching teaching_;
    QString clash_;
    QString givens_;
};
