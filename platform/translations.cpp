#include "platform/translations.h"
#include "platform/data_dir.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

bool loaded = false;

// Installs NAME_LANGUAGE.qm from `folder`, owned by the application.
bool install(const QString &name, const QString &language, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name + '_' + language, folder) && !translator->isEmpty()
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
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
            if (install(QStringLiteral("sudoku-tessaro"), name, ours)) {
                install(QStringLiteral("qtbase"), name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
                loaded = true;
                return true;
            }
        }
    }
    return false;
}

bool translated() { return loaded; }

} // namespace platform
