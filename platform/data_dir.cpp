/*
 * Resolves a name against the data subdirectory one level above the executable's folder.
 */
#include "platform/data_dir.h"
#include "platform/build_settings.h"
#include <QCoreApplication>
#include <QDir>

namespace platform {

QString dataFile(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath() + "/../" TESSARO_DATA_SUBDIR).absoluteFilePath(name);
}

} // namespace platform
