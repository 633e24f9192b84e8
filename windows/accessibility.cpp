/*
 * Gives the game's own widget classes Qt accessibility interfaces, chosen by class name in a
 * factory that install() registers with QAccessible. Plain windows and the board's surface drop
 * pictures marked decorative from their children, and list their own windows only while those
 * carry the pop-up mark and are visible. Click labels report a role and action only while they
 * act. Readouts and board cells expose text interfaces, and a cell is editable only when it is not
 * read-only. The two widget properties set by decorative() and poppedUnder() are the state shared
 * with the surface interface, which reads them afresh on every query.
 */
#include "windows/accessibility.h"
#include "windows/click_label.h"
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Property names shared between the marking functions in the accessibility namespace and
// SurfaceAccessible::shown(); the two must stay the same string.
constexpr char DecorativeProperty[] = "decorativePicture";
constexpr char PopupProperty[] = "poppedUnderParent";

// A plain window (a frame, or a dialog when it is one), or a plain panel inside one,
// whose decorative pictures are left out of its children and whose own pop-ups are
// among them while shown.
class SurfaceAccessible : public QAccessibleWidget {
public:
    // A widget that is not a window is a client area, a window of dialog type is a dialog, and any
    // other window is a plain window.
    explicit SurfaceAccessible(QWidget *widget)
        : QAccessibleWidget(widget, !widget->isWindow()                   ? QAccessible::Client
                                    : widget->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                         : QAccessible::Window)
    {
    }

    // childCount, child and indexOfChild all go through shown(), so their indexes agree. For
    // example, children [decorative picture, panel, visible marked pop-up] give a count of 2,
    // child(1) is the pop-up and child(2) is nullptr.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A null child gives -1, and so does a non-widget or unlisted object, since indexOf finds
        // nothing.
        return child ? int(shown().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> shown() const
    {
        QList<QWidget *> children;
        // The list is rebuilt from the live children on each call, so hiding a pop-up or marking a
        // picture changes the count at once; a child window without the pop-up mark is never
        // listed.
        for (QObject *o : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !accessibility::isDecorative(*w)
                && (!w->isWindow() || (w->property(PopupProperty).toBool() && w->isVisible())))
                children.append(w);
        return children;
    }
};

// A click area: while it acts, a button, link or check box with its action; otherwise
// the plain text it shows.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel *label) : QAccessibleWidget(label) {}

    // A label that does not act reads as static text, whatever role it would have while acting.
    QAccessible::Role role() const override { return label()->acts() ? label()->role() : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name set, the shown text serves as the name.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Checkable and checked are reported only for the check-box role while the label acts.
        if (label()->acts() && label()->role() == QAccessible::CheckBox) {
            s.checkable = true;
            s.checked = label()->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The label's own action is put ahead of the inherited ones, and only while it acts.
        if (label()->acts())
            names.prepend(ownAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        // Any other action name, or any name while the label does not act, goes to the base class.
        if (label()->acts() && name == ownAction())
            label()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }
    // A check box toggles; a button or link is pressed.
    QString ownAction() const
    {
        return label()->role() == QAccessible::CheckBox ? toggleAction() : pressAction();
    }
};

// Text read on request: the label's whole text, with nothing selected and no caret.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = shown();
        // An end of -1 or past the text means its end. On "12:05", (1, -1) gives "2:05", while a
        // start at or beyond the end gives an empty string.
        if (endOffset < 0 || endOffset > whole.size())
            endOffset = int(whole.size());
        return startOffset >= 0 && startOffset < endOffset ? whole.mid(startOffset, endOffset - startOffset)
                                                           : QString();
    }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    int characterCount() const override { return int(shown().size()); }
    // There is never a selection, so both offsets are 0.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run with no attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString shown() const { return static_cast<QLabel *>(widget())->text(); }
};

// A board cell: the line edit it is, except that a given (read-only) is not editable.
class CellAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit CellAccessible(QLineEdit *cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // A given gets only the text interface, so a screen reader is not offered editing of it.
        if (t == QAccessible::EditableTextInterface && !cell()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // The value a reader speaks is the cell's digit, or nothing when the cell is empty.
        return t == QAccessible::Value ? cell()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !cell()->isReadOnly();
        s.readOnly = cell()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text, a digit or nothing.
    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = cell()->text();
        if (endOffset < 0 || endOffset > whole.size())
            endOffset = int(whole.size());
        return startOffset >= 0 && startOffset < endOffset ? whole.mid(startOffset, endOffset - startOffset)
                                                           : QString();
    }
    int characterCount() const override { return int(cell()->text().size()); }
    // With nothing selected, both offsets are 0 and the count below is 0.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = cell()->hasSelectedText() ? cell()->selectionStart() : 0;
        *endOffset = cell()->hasSelectedText() ? cell()->selectionEnd() : 0;
    }
    int selectionCount() const override { return cell()->hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { cell()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, hence the difference of the offsets.
        cell()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return cell()->cursorPosition(); }
    void setCursorPosition(int position) override { cell()->setCursorPosition(position); }
    QRect characterRect(int) const override
    {
        // Every character is given the whole cell's rectangle in screen coordinates.
        return QRect(cell()->mapToGlobal(cell()->rect().topLeft()), cell()->size());
    }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Edits as typing them would, through the cell's own change of text.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Splices into the current text and sets the result. On "5", insertText(1, "2") gives "52"
        // and replaceText(0, 1, "7") gives "7".
        QString now = cell()->text();
        now.replace(startOffset, endOffset - startOffset, text);
        cell()->setText(now);
    }

private:
    QLineEdit *cell() const { return static_cast<QLineEdit *>(widget()); }
};

// The game's plain windows and the board's surface, by class.
bool isSurface(const QString &className)
{
    // Qt asks the factory with the object's class name and then each base class name, so
    // subclasses of these classes are matched too.
    static const QStringList surfaces = {"HelpPage", "Get_info", "Form5", "Form6", "BoardSurface", "Form2"};
    return surfaces.contains(className);
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Non-widgets get nothing here, and Qt's other factories or its defaults handle them.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(object));
    if (className == QLatin1String("BoardCell"))
        return new CellAccessible(static_cast<QLineEdit *>(object));
    if (className == QLatin1String("ReadoutLabel"))
        return new ReadoutAccessible(static_cast<QLabel *>(object));
    if (isSurface(className))
        return new SurfaceAccessible(static_cast<QWidget *>(object));
    // Unlisted classes return nullptr so that Qt's built-in interfaces apply.
    return nullptr;
}

} // namespace

namespace accessibility {

// Interfaces from this file exist only for widgets queried after this registration.
void install() { QAccessible::installFactory(&factory); }

// Hides the picture from its surface's children on the next query.
void decorative(QWidget &picture) { picture.setProperty(DecorativeProperty, true); }

bool isDecorative(const QWidget &widget) { return widget.property(DecorativeProperty).toBool(); }

// Lists the pop-up among its parent surface's children while it is visible.
void poppedUnder(QWidget &popup) { popup.setProperty(PopupProperty, true); }

} // namespace accessibility

// The name is fixed, so the label sends no name change when its text changes.
ReadoutLabel::ReadoutLabel(const QString &name, QWidget *parent) : QLabel(parent) { setAccessibleName(name); }
