#pragma once
#include "platform/file_dialog.h"
#include <QList>
#include <QString>
#include <deque>
#include <functional>

namespace fakes {

// Answers the Open and Save dialogs from a script (an empty answer is a cancel; so is
// a dialog asked once the script is used up) and records every dialog shown.
class FileDialogs : public platform::FileDialog {
public:
    enum Kind { Open, Save };
    struct Asked {
        Kind kind;
        QString filter;
        QString initialName;
    };
    static FileDialogs &install();
    QString openFile(const QString &filter, const QString &initialName) override;
    QString saveFile(const QString &filter, const QString &initialName) override;

    std::deque<QString> answers;
    QList<Asked> asked;
    std::function<void(const Asked &)> onAsk; // runs while the dialog is "open"

private:
    QString answer(Kind kind, const QString &filter, const QString &initialName);
};

} // namespace fakes
