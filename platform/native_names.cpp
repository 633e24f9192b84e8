#include "platform/native_names.h"
#include <QFile>
#include <dirent.h>
#include <memory>

namespace platform {

QList<QByteArray> undecodableNames(const QByteArray &folder)
{
    QList<QByteArray> names;
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.isEmpty() ? "/" : folder.constData()), ::closedir);
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (QFile::encodeName(QFile::decodeName(name)) != name)
            names.append(name);
    }
    return names;
}

} // namespace platform
