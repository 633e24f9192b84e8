#include "platform/message_box.h"
#include "platform/screen_fit.h"
#include <QApplication>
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
    return metrics.horizontalAdvance(title) + 4 * barHeight + 2 * metrics.averageCharWidth() + 16;
}

namespace {

class QtMessageBox final : public MessageBox {
public:
    Answer ask(const QString &prompt, Style style, const QString &title) override
    {
        const bool yesNo = style == YesNo;
        QString text = prompt;
        text.replace(QChar('\r'), QChar('\n'));
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Prompts quote file names and the system's words, which must never be read as markup.
        box.setTextFormat(Qt::PlainText);
        auto *first = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
        auto *second = box.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
        box.setDefaultButton(first);
        box.setEscapeButton(second);
        // A box is as wide as its prompt by itself; the window manager would cut a
        // longer title short, and several titles carry the result.
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
            grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        box.exec();
        const bool firstChosen = box.clickedButton() == first;
        if (yesNo)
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
