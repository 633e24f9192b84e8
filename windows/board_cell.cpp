#include "windows/board_cell.h"
#include "platform/units.h"
#include "windows/cell_colours.h"
#include "windows/cell_painting.h"
#include "windows/cell_words.h"
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>

BoardCell::BoardCell(int index, QWidget *parent) : QLineEdit(parent), index_(index)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(1);
    setFont(units::font("Arial", 26.25));
    setAutoFillBackground(true);
    cell::setBackColor(*this, cell::White);
    cell::setForeColor(*this, cell::Black);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        if (!drawing_)
            emit typed(index_, now);
    });
    describe();
}

// The field's text is put back whenever it differs (typing may have changed it); the
// colours, the enabled flag and what a screen reader hears change only with the cell.
void BoardCell::draw(const model::Cell &c, bool revealed)
{
    drawing_ = true;
    if (const QString text = c.digit ? cell::digit(c.digit) : QString(); this->text() != text)
        setText(text);
    drawing_ = false;
    if (drawn_ && c == shown_ && revealed == revealed_)
        return;
    const bool marksChanged = !drawn_ || c.marks != shown_.marks;
    shown_ = c;
    revealed_ = revealed;
    drawn_ = true;
    cell::setBackColor(*this, c.locked() ? cell::Given : c.wrong ? cell::Mistake : cell::White);
    cell::setForeColor(*this, c.locked() && revealed ? cell::White : cell::Black);
    // A given is neither typed in nor, to a screen reader, editable.
    setEnabled(!c.locked());
    setReadOnly(c.locked());
    describe();
    if (marksChanged)
        update();
}

void BoardCell::flash(quint32 colour)
{
    cell::setBackColor(*this, colour);
    setEnabled(false);
    drawn_ = false;
}

void BoardCell::setHighlights(quint8 flags, const QString &clash)
{
    if (flags == highlights_ && clash == clash_)
        return;
    highlights_ = flags;
    clash_ = clash;
    describe();
    update();
}

void BoardCell::readOut(const QString &givens)
{
    givens_ = givens;
    describe();
}

// The description holds the givens asked for, a clash and the pencil marks:
// "Row 2 givens: column 2: 4, column 5: 9; repeats the 4 in row 2; marks 2, 5, 7".
void BoardCell::describe()
{
    QStringList notes{givens_, clash_, cell_words::marks(shown_.marks)};
    notes.removeAll(QString());
    // Only what changed is announced, so that a screen reader does not read a name again.
    if (const QString description = notes.join("; "); description != accessibleDescription())
        setAccessibleDescription(description);
    if (const QString name = cell_words::name(index_, shown_); name != accessibleName())
        setAccessibleName(name);
}

// Typing (marks too), Tab and the arrows are the player's keys at the board; F-keys and
// lone modifiers (a screen reader's own keys among them) are not, and the menus'
// shortcuts never reach a cell.
static bool isPlayersKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return !key.text().isEmpty();
    }
}

// Select all, copy, cut and paste act on the cell's text; no menu item takes them from
// the cell (Ctrl+A is About and Ctrl+X Exit elsewhere on the board).
static bool isEditingKey(const QKeyEvent &key)
{
    return key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy)
           || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste);
}

bool BoardCell::event(QEvent *event)
{
    // Past those, the menus' Ctrl shortcuts win over the field's own editing shortcuts:
    // Ctrl+Z is the game's Undo, not the field's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (isEditingKey(key)) {
            event->accept();
            return true;
        }
        if (key.modifiers() & Qt::ControlModifier) {
            event->ignore();
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress && isPlayersKey(*static_cast<QKeyEvent *>(event)))
        emit playerKeyPressed(index_);
    return QLineEdit::event(event);
}

// Ctrl+digit switches a mark, and so does a plain digit in pencil mode: no character is typed.
static int markKey(const QKeyEvent &event, bool pencil)
{
    const int digit = event.key() - Qt::Key_0;
    if (digit < 1 || digit > 9)
        return 0;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::ControlModifier || (pencil && mods == Qt::NoModifier) ? digit : 0;
}

// The givens read out are the screen reader's only while the cell has the focus.
void BoardCell::focusOutEvent(QFocusEvent *event)
{
    readOut(QString());
    QLineEdit::focusOutEvent(event);
}

void BoardCell::keyPressEvent(QKeyEvent *event)
{
    if (const int digit = markKey(*event, pencil)) {
        emit markToggled(index_, digit);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: emit moveRequested(index_, 0, -1); return;
    case Qt::Key_Right: emit moveRequested(index_, 0, 1); return;
    case Qt::Key_Up: emit moveRequested(index_, -1, 0); return;
    case Qt::Key_Down: emit moveRequested(index_, 1, 0); return;
    case Qt::Key_F9: emit givensAsked(index_); return;
    case Qt::Key_F12: emit digitAsked(index_); return;
    default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        emit keyTyped(index_, text.at(0).unicode());
    QLineEdit::keyPressEvent(event);
}

void BoardCell::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked(index_);
}

void BoardCell::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    emit pickerRequested(index_);
}

void BoardCell::setTeaching(const cell_painting::Teaching &teaching)
{
    if (teaching == teaching_)
        return;
    teaching_ = teaching;
    update();
}

void BoardCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const quint16 marks = shown_.digit ? 0 : shown_.marks;
    if (!highlights_ && !marks && !teaching_.any())
        return;
    QPainter p(this);
    cell_painting::paintAids(p, *this, highlights_, marks);
    if (teaching_.any())
        cell_painting::paintTeaching(p, *this, teaching_, marks);
}
