#include "platform/settings_file.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <sys/stat.h>

namespace platform {

QStringList setAsideUnreadableSettings()
{
    // Where QSettings keeps the player's own settings on this system: one file for the
    // game and one for its organization.
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/';
    const QStringList files = {folder + organization + '/' + QCoreApplication::applicationName() + ".conf",
                               folder + organization + ".conf"};
    QStringList setAside;
    for (const QString &file : files) {
        const QByteArray name = QFile::encodeName(file);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)
                                                    && st.st_size <= maxSettingsBytes))
            continue;
        const QString aside = file + ".set-aside-" + QDateTime::currentDateTime().toString("yyyyMMddHHmmss");
        if (!QFile::rename(file, aside)) {
            // It cannot be moved: the settings are then kept, for this run only, in a
            // folder of their own.
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                   + "/sudoku-tessaro-settings");
            continue;
        }
        setAside << aside;
        //: On the standard error at start. %1 is the settings file, %2 the name it was given.
        std::fprintf(stderr, "sudoku-tessaro: %s\n",
                     qPrintable(QCoreApplication::translate("platform", "%1 is not a settings file Sudoku Tessaro "
                                                                        "wrote, so it was renamed %2 and the options "
                                                                        "start from their defaults.")
                                    .arg(file, aside)));
    }
    return setAside;
}

} // namespace platform
