#pragma once
#include "platform/service.h"
#include <QString>

namespace platform {

// The common Open and Save dialogs. A filter such as "SKU Files (*.sku)" and an initial
// full path go in (a folder to start in, or a file name in its folder); the chosen full
// path comes back, or an empty string when the player cancels.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual QString openFile(const QString &filter, const QString &initialName) = 0;
    virtual QString saveFile(const QString &filter, const QString &initialName) = 0;
};

// The player's documents folder (the home folder where the desktop names none), made
// when missing.
QString documentsFolder();

inline QString openFileName(const QString &filter, const QString &initialName = QString())
{
    return Service<FileDialog>::get().openFile(filter, initialName);
}

inline QString saveFileName(const QString &filter, const QString &initialName)
{
    return Service<FileDialog>::get().saveFile(filter, initialName);
}

} // namespace platform
