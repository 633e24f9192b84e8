/*
 * Open and Save share one answering path: record the request, let onAsk act, then take the next
 * scripted name.
 */
#include "fake_file_dialog.h"
#include "fakes.h"

namespace fakes {

FileDialogs &FileDialogs::install() { return installDouble<FileDialogs, platform::FileDialog>(); }

QString FileDialogs::openFile(const QString &filter, const QString &initialName)
{
    return answer(Open, filter, initialName);
}

QString FileDialogs::saveFile(const QString &filter, const QString &initialName)
{
    return answer(Save, filter, initialName);
}

QString FileDialogs::answer(Kind kind, const QString &filter, const QString &initialName)
{
    asked.append({kind, filter, initialName});
    // onAsk sees the request already recorded, and may still add answers before one is taken.
    if (onAsk)
        onAsk(asked.last());
    if (answers.empty())
        return QString();
    const QString a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace fakes
