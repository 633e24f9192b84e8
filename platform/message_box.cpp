#include "platform/message_box.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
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
        auto *first = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
        auto *second = box.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
        box.setDefaultButton(first);
        box.setEscapeButton(second);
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
