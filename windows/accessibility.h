#pragma once
#include <QLabel>

// How the game's own windows and controls present themselves to screen readers (over
// AT-SPI on Linux), where Qt cannot tell it from their classes: the plain windows are
// frames or dialogs named by their titles, the click areas are buttons, links or check
// boxes, a picture that only decorates is left out, and the clock is read on request.
namespace accessibility {

// Puts the game's accessible interfaces in place; once, before windows are shown.
void install();

// A picture that only decorates: screen readers do not meet it.
void decorative(QWidget &picture);
bool isDecorative(const QWidget &widget);

// A pop-up window of the game's own (the mark picker): while it is shown, screen readers
// find it among its parent window's children, as they find a menu under its bar.
void poppedUnder(QWidget &popup);

} // namespace accessibility

// A label whose text changes on its own, such as the clock: a screen reader reads the
// text whenever it asks for it, under a fixed name, and is not told of every change.
class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    ReadoutLabel(const QString &name, QWidget *parent);
};
