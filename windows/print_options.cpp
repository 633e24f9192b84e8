#include "windows/print_options.h"
#include "engine/game_state.h"
#include "platform/screen_fit.h"
#include "platform/lazy_window.h"
#include "platform/units.h"
#include "windows/accessibility.h"
#include "windows/board_window.h"
#include "windows/text_fit.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>


Get_info &get_info() { return platform::window<Get_info>(); }
Get_info *existingGet_info() { return platform::existingWindow<Get_info>(); }

namespace print_options {

QString yes() { return Get_info::tr("Yes"); }
QString no() { return Get_info::tr("No"); }

QString titleFor(const QString &gameName) { return gameName.left(std::max<qsizetype>(0, gameName.size() - 4)); }

QString numberStatus(qsizetype length)
{
    return length < numberLength ? Get_info::tr("You can leave either box blank.")
                                 : Get_info::tr("Sorry there is only a small space.");
}

} // namespace print_options

void EntryBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

void EntryBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    QLineEdit::focusInEvent(event);
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        deselect();
        end(false);
    }
}

namespace {

constexpr quint32 DialogBlue = 0x00C00000;

// An unfilled white rectangle that lets clicks through to what lies under it.
class Outline : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

Get_info::Get_info() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Print Worksheet - Title and Puzzle Number"));
    QPalette p = palette();
    p.setColor(QPalette::Window, units::bgr(DialogBlue));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    // The frames' room inside the window's borders: 240 twips each side of the outer frame, 120 above and below it.
    setFixedSize(units::zoomed().size(6735, 5655));

    // The frames are made first, so that everything else lies on top of them.
    Shape2[1] = createShape("Shape2(1)", 240, 120, 6255, 5415);
    Shape2[0] = createShape("Shape2(0)", 480, 480, 5775, 615);
    Shape2[2] = createShape("Shape2(2)", 480, 1320, 5775, 615);
    Shape2[3] = createShape("Shape2(3)", 480, 3720, 5775, 615);
    Shape2[4] = createShape("Shape2(4)", 480, 4560, 5775, 615);

    status_bar = createLabel<QLabel>("status_bar", tr("Worksheet Title:"), 600, 600, 1695, 375);
    Text1 = createBox("Text1", tr(print_options::titlePlaceholder), 2400, 600, 3735, 375);
    Label1[1] = createLabel<QLabel>("Label1(1)", tr("Puzzle Number:"), 600, 1440, 1815, 375);
    Text2 = createBox("Text2", tr(print_options::numberPlaceholder), 2400, 1440, 3735, 375);
    Label3 = createLabel<QLabel>("Label3", print_options::numberStatus(0), 600, 2160, 5895, 375);
    Label2 = createLabel<QLabel>("Label2", tr("Click OK once you have finished. "), 600, 2640, 4335, 375);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(units::zoomed().rect(5520, 2520, 855, 495));
    connect(Command1, &QPushButton::clicked, this, &Get_info::accepted);
    // Escape and the window's close are refused, so a screen reader says how to leave.
    Command1->setAccessibleDescription(tr("The only way out of this window; Return presses it from anywhere."));

    Label8 = createLabel<QLabel>("Label8", tr("Click to change from Yes to No or back again."), 600, 3120, 4935, 375);
    Label4 = createLabel<QLabel>("Label4", tr("Shall I print the Puzzle?"), 600, 3840, 3495, 375);
    Label6 = createLabel<ClickLabel>("Label6", print_options::yes(), 4920, 3840, 495, 375);
    Label5 = createLabel<QLabel>("Label5", tr("Shall I print its Solution?"), 600, 4680, 3495, 375);
    Label7 = createLabel<ClickLabel>("Label7", print_options::no(), 4920, 4680, 495, 375);
    // To the keyboard and screen readers each answer is a check box named by its question.
    for (auto [answer, question] : {std::pair{Label6, Label4}, std::pair{Label7, Label5}}) {
        answer->setFont(units::zoomed().font("Arial", 12, QFont::Bold));
        answer->setToolTip(tr("Click to change from yes to no or back again"));
        answer->setCursor(Qt::PointingHandCursor);
        answer->setRole(QAccessible::CheckBox);
        answer->setAccessibleName(question->text());
        answer->setChecked(answer == Label6);
        connect(answer, &ClickLabel::clicked, this, [answer] {
            answer->setChecked(!answer->isChecked());
            answer->setText(answer->isChecked() ? print_options::yes() : print_options::no());
        });
    }
    status_bar->setBuddy(Text1);
    Label1[1]->setBuddy(Text2);
    // The status line and the answers change their texts.
    text_fit::fit(*Label3, {print_options::numberStatus(print_options::numberLength)});
    for (QLabel *answer : {Label6, Label7})
        text_fit::fit(*answer, {print_options::yes(), print_options::no()});
    text_fit::fitAll(*this);

    Text1->setMaxLength(print_options::titleLength);
    Text2->setMaxLength(40);
    connect(Text1, &EntryBox::clicked, this, &Get_info::Text1_Click);
    connect(Text2, &EntryBox::clicked, this, &Get_info::Text2_Click);
    connect(Text2, &QLineEdit::textChanged, this, &Get_info::Text2_Change);
    Command1->setFocus();

    platform::centre_on_screen(*this);
    // The dialog has no parent widget, or it would be disabled with the board, but it
    // stays in front of the board that waits for it.
    if (const Form2 *board = existingForm2(); board && board->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(board->windowHandle());
    }
}

QWidget *Get_info::createShape(const char *name, int left, int top, int width, int height)
{
    auto *shape = new Outline(this);
    shape->setObjectName(name);
    shape->setGeometry(units::zoomed().rect(left, top, width, height));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    accessibility::decorative(*shape);
    return shape;
}

template <class L>
L *Get_info::createLabel(const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *label = new L(text, this);
    label->setObjectName(name);
    label->setGeometry(units::zoomed().rect(left, top, width, height));
    label->setFont(units::zoomed().font("Arial", 12));
    return label;
}

EntryBox *Get_info::createBox(const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *box = new EntryBox(text, this);
    box->setObjectName(name);
    box->setGeometry(units::zoomed().rect(left, top, width, height));
    box->setFont(units::zoomed().font("Arial", 12));
    box->setPalette(QApplication::palette(box)); // the system's own text-box colours
    return box;
}

// Every click starts the title afresh, offering the name of the game opened last.
void Get_info::Text1_Click()
{
    Text1->clear();
    Text1->setMaxLength(print_options::titleLength);
    if (!game::game_name.isEmpty())
        Text1->setText(print_options::titleFor(game::game_name));
}

void Get_info::Text2_Click()
{
    Text2->clear();
    Text2->setMaxLength(print_options::numberLength);
}

void Get_info::Text2_Change() { Label3->setText(print_options::numberStatus(Text2->text().size())); }

// Return and Enter press OK wherever the focus is, as a dialog's default button takes them.
void Get_info::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// OK is the only way out: the window manager's close (Alt+F4) is refused.
void Get_info::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
