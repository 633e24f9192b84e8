#pragma once
#include <QStringList>

class QLabel;
class QWidget;

// The windows have fixed sizes, and a translation's texts are often a good deal longer
// than the game's English. Under a translation these make a label's text fit its place:
// on more lines where the place is tall enough, else in a smaller font, or both. In
// English they change nothing.
namespace text_fit {

// Fits the label's text, and each of `others` that it shows at other times, inside
// its contents rectangle (less its margin) and inside its window.
void fit(QLabel &label, const QStringList &others = {});

// fit() for every label of `window` that shows plain text.
void fitAll(QWidget &window);

} // namespace text_fit
