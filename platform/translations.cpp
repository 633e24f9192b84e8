#include "platform/translations.h"
#include "platform/data_dir.h"
#include <QCoreApplication>
#include <QDir>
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

// The translations to try for one of the player's languages, best first: "pt_PT", then
// "pt", then the game's other translations of the same language ("pt_BR").
QStringList candidates(const QString &language, const QString &folder)
{
    const QString base = language.section('_', 0, 0);
    QStringList names{language, base};
    const QString prefix = QStringLiteral("sudoku-tessaro_");
    const QStringList files = QDir(folder).entryList({prefix + base + "_*.qm"}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names << file.mid(prefix.size()).chopped(3);
    names.removeDuplicates();
    return names;
}

} // namespace

bool loadTranslations() { return loadTranslations(QLocale::system()); }

bool loadTranslations(const QLocale &locale)
{
    const QString ours = dataFile(QStringLiteral("translations"));
    for (QString language : locale.uiLanguages()) {
        language.replace('-', '_');
        const QString base = language.section('_', 0, 0);
        if (base == QLatin1String("en") || base == QLatin1String("C"))
            return false;
        for (const QString &name : candidates(language, ours)) {
            QTranslator *game = load(QStringLiteral("sudoku-tessaro"), name, ours);
            if (game && useTranslation(game)) {
                if (QTranslator *qt = load(QStringLiteral("qtbase"), name,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                    QCoreApplication::installTranslator(qt);
                // Dates and numbers are written as the language of the texts writes them:
                // the system's own forms when it speaks that language, else the forms of the
                // language the player asked for.
                const QLocale asked(language);
                if (QLocale::system().language() != asked.language())
                    QLocale::setDefault(asked);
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
