#include "windows/text_fit.h"
#include "platform/translations.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace text_fit {

namespace {

// The font gets smaller in these steps, down to the smallest that still reads well.
constexpr qreal StepPoints = 0.25;
constexpr qreal SmallestPoints = 7.0;

bool showsPlainText(const QLabel &label)
{
    const QString text = label.text();
    const bool rich = label.textFormat() == Qt::RichText
                      || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return !text.isEmpty() && !rich;
}

// The label's text area, in its own coordinates.
QRect textArea(const QLabel &label)
{
    const int m = label.margin();
    return label.contentsRect().marginsRemoved(QMargins(m, m, m, m));
}

// Where `label` draws `text` in `font`, in its own coordinates.
QRect textRect(const QLabel &label, const QFont &font, bool wrap, const QString &text)
{
    // A label shows mnemonics only when it names a buddy.
    const int flags = int(label.alignment()) | (label.buddy() ? Qt::TextShowMnemonic : 0)
                      | (wrap ? Qt::TextWordWrap : 0);
    return QFontMetrics(font).boundingRect(textArea(label), flags, text);
}

// What a text must keep clear of, in the window's coordinates: the other texts as they
// are drawn now, and the pictures, buttons and text boxes.
QList<QRect> obstacles(const QLabel &label)
{
    QWidget *window = label.window();
    QList<QRect> found;
    for (QWidget *other : window->findChildren<QWidget *>()) {
        if (other == &label || !other->isVisibleTo(window) || other->isAncestorOf(&label)
            || label.isAncestorOf(other))
            continue;
        QRect place;
        if (auto *otherLabel = qobject_cast<QLabel *>(other)) {
            if (showsPlainText(*otherLabel))
                place = textRect(*otherLabel, otherLabel->font(), otherLabel->wordWrap(), otherLabel->text());
            else if (!otherLabel->pixmap().isNull())
                place = other->rect();
        } else if (qobject_cast<QAbstractButton *>(other) || qobject_cast<QLineEdit *>(other)) {
            place = other->rect();
        }
        if (!place.isEmpty())
            found << QRect(other->mapTo(window, place.topLeft()), place.size());
    }
    return found;
}

} // namespace

void fit(QLabel &label, const QStringList &others)
{
    QFont font = label.font();
    const qreal full = font.pointSizeF();
    if (!platform::translated() || full <= 0)
        return;
    const QStringList texts = QStringList{label.text()} + others;
    const QWidget *window = label.window();
    const QPoint offset = label.mapTo(window, QPoint(0, 0));
    // The part of the label's text area inside its window.
    const QRect room = textArea(label).intersected(window->rect().translated(-offset));
    const QList<QRect> clear = obstacles(label);
    const auto fits = [&](bool wrap) {
        return std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
            const QRect drawn = textRect(label, font, wrap, text);
            return room.contains(drawn) && std::none_of(clear.begin(), clear.end(), [&](const QRect &other) {
                       return other.intersects(drawn.translated(offset));
                   });
        });
    };
    const qreal smallest = std::min(full, SmallestPoints);
    for (qreal size = full; size >= smallest; size -= StepPoints) {
        font.setPointSizeF(size);
        for (const bool wrap : {label.wordWrap(), true}) {
            if (fits(wrap)) {
                label.setWordWrap(wrap);
                if (size != full)
                    label.setFont(font);
                return;
            }
        }
    }
    // Too long for the place in any font that reads well: the smallest, wrapped.
    font.setPointSizeF(smallest);
    label.setFont(font);
    label.setWordWrap(true);
}

void fitAll(QWidget &window)
{
    for (QLabel *label : window.findChildren<QLabel *>())
        if (showsPlainText(*label))
            fit(*label);
}

} // namespace text_fit
