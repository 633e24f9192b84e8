#include "platform/message_box.h"
#include "platform/screen_fit.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace platform {

// The title bar shows the title in the desktop's title font, usually bold, beside the
// window icon and up to three buttons, each about as wide as the bar is high.
int titleBarWidth(const QString &title)
{
    const QFontMetrics metrics(titleBarFont());
    const int barHeight = metrics.height() + 10;
    return inGamePixels(metrics.horizontalAdvance(title) + 4 * barHeight + 2 * metrics.averageCharWidth() + 16);
}

namespace {

struct Buttons {
    QPushButton *first;
    QPushButton *second;
};

// Plain text, the two buttons of the style, and room for the title.
Buttons setUp(QMessageBox &box, Style style, const QString &title)
{
    const bool yesNo = style == YesNo;
    // Prompts quote file names and the system's words, which must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    Buttons buttons{box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok),
                    box.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel)};
    box.setDefaultButton(buttons.first);
    box.setEscapeButton(buttons.second);
    // The buttons' panel hands its focus on to the default button, and so would report
    // itself focused beside it to a screen reader: only the button has the focus.
    if (auto *panel = box.findChild<QDialogButtonBox *>())
        panel->setFocusProxy(nullptr);
    // A box is as wide as its prompt by itself; the window manager would cut a
    // longer title short, and several titles carry the result.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return buttons;
}

class QtMessageBox final : public MessageBox {
public:
    Answer ask(const QString &prompt, Style style, const QString &title) override
    {
        QString text = prompt;
        text.replace(QChar('\r'), QChar('\n'));
        // Owned by no window: a window manager may place a box that belongs to one of the
        // game's windows where it likes (weston's under XWayland does), where one that
        // belongs to the game as a whole (the group of its windows) takes the place it
        // is given, and stays above the game's windows on desktops that keep groups.
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton);
        if (const QWidget *active = QApplication::activeWindow())
            box.setScreen(active->screen());
        const Buttons buttons = setUp(box, style, title);
        // A message box finds its size only as it is shown, after its window has been
        // made; some window managers (weston's under XWayland) place a window where it
        // was made, and take no move from its program, before it is shown or after. A
        // twin shown off the screen finds the size, so that the box's window is made at
        // its size and place from the start.
        {
            QMessageBox twin(QMessageBox::Information, title, text, QMessageBox::NoButton);
            twin.setScreen(box.screen());
            setUp(twin, style, title);
            twin.setAttribute(Qt::WA_DontShowOnScreen);
            twin.show();
            box.setFixedSize(twin.size());
        }
        centre_on_screen(box);
        box.exec();
        const bool firstChosen = box.clickedButton() == buttons.first;
        if (style == YesNo)
            return firstChosen ? Answer::Yes : Answer::No;
        return firstChosen ? Answer::Ok : Answer::Cancel;
    }
};

} // namespace

template <>
std::unique_ptr<MessageBox> Service<MessageBox>::makeDefault()
{
    return std::make_unique<QtMessageBox>();
}

} // namespace platform
