#include "platform/translations.h"
#include "platform/data_dir.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace platform {

namespace {

QPointer<QTranslator> &inUse()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// Loads NAME_LANGUAGE.qm from `folder` into a translator owned by the application, or
// gives nullptr.
QTranslator *load(const QString &name, const QString &language, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name + '_' + language, folder) && !translator->isEmpty())
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

bool loadTranslations() { return loadTranslations(QLocale::system()); }

bool loadTranslations(const QLocale &locale)
{
    const QString ours = dataFile(QStringLiteral("translations"));
    for (QString language : locale.uiLanguages()) {
        language.replace('-', '_');
        // "pt_BR" first, then "pt".
        const QStringList names{language, language.section('_', 0, 0)};
        if (names.last() == QLatin1String("en") || names.last() == QLatin1String("C"))
            return false;
        for (const QString &name : names) {
            QTranslator *game = load(QStringLiteral("sudoku-tessaro"), name, ours);
            if (game && useTranslation(game)) {
                if (QTranslator *qt = load(QStringLiteral("qtbase"), name,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                    QCoreApplication::installTranslator(qt);
                return true;
            }
            delete game;
        }
    }
    return false;
}

bool useTranslation(QTranslator *translator)
{
    if (!QCoreApplication::installTranslator(translator))
        return false;
    inUse() = translator;
    return true;
}

bool translated() { return !inUse().isNull(); }

} // namespace platform
