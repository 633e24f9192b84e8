/*
 * Turns a left press and release on the label, or Space or Return, into clicked(), but the keys
 * work only once something listens to clicked(). It reports the check box state to screen readers
 * and draws the focus outline on top of the label's own painting. Mouse handling keeps one flag,
 * pressed_, between press and release.
 */
#include "windows/click_label.h"
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

void ClickLabel::setCaption(const QString &caption)
{
    caption_ = caption;
    // caption() keeps the text as given, so "a\rb" comes back unchanged while the label shows it
    // on two lines.
    setText(QString(caption).replace(QChar(13), QChar(10)));
}

void ClickLabel::setChecked(bool checked)
{
    // An unchanged state sends no accessibility event.
    if (checked == checked_)
        return;
    checked_ = checked;
    QAccessible::State changed;
    // This marks which flag changed, not its new value.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ClickLabel::click() { emit clicked(); }

void ClickLabel::connectNotify(const QMetaMethod &signal)
{
    // Only the first connection to clicked() makes the label act; acts_ is never cleared here.
    if (signal == QMetaMethod::fromSignal(&ClickLabel::clicked) && !acts_) {
        acts_ = true;
        setFocusPolicy(Qt::TabFocus);
    }
    QLabel::connectNotify(signal);
}

// The outline hugs the text as it is laid out, a pixel clear of it, inside the label.
void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The outline shows only once the window has seen the focus move by keyboard.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter p(this);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QRect text = p.fontMetrics().boundingRect(area, flags, this->text());
    p.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    // The box sits a pixel or two clear of the text and is clipped to the label less one pixel, so
    // the one-pixel pen stays inside it.
    p.drawRect(text.adjusted(-2, -1, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    const bool runs = event->key() == Qt::Key_Space
                      || ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                          && role_ != QAccessible::CheckBox);
    // Any key with Ctrl or Alt goes to QLabel, as do Return on a check box and every key of a
    // label that does not act.
    if (!acts_ || !runs || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A repeat is taken but does not click again, so holding Space clicks once.
    if (!event->isAutoRepeat())
        click();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left press and a left release inside the label make a click; moving off before
    // release cancels it.
    const bool released = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (released)
        click();
}

// Accepting this keeps QWidget from treating the second press as a mousePressEvent, so pressed_
// stays false and the release that follows does not click.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
