#include "platform/native_names.h"
#include <QFile>
#include <dirent.h>
#include <memory>

namespace platform {

namespace {

QByteArray &picked()
{
    static QByteArray path;
    return path;
}

} // namespace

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

QString escapedName(const QByteArray &name)
{
    // Whether `bytes` spell one whole character (U+FFFD only where they spell it).
    const auto oneCharacter = [](const QByteArray &bytes) {
        const QString text = QString::fromUtf8(bytes);
        const bool one = text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate());
        return one && (text[0] != QChar::ReplacementCharacter || bytes == replacementCharacter);
    };
    QString text;
    for (qsizetype at = 0; at < name.size();) {
        qsizetype length = 0;
        for (qsizetype n = 1; n <= 4 && at + n <= name.size() && !length; ++n)
            if (oneCharacter(name.mid(at, n)))
                length = n;
        if (length) {
            text += QString::fromUtf8(name.mid(at, length));
            at += length;
        } else {
            text += QLatin1Char('\\') + QString::number(uchar(name[at]), 8).rightJustified(3, QLatin1Char('0'));
            ++at;
        }
    }
    return text;
}

void keepPickedEntry(const QByteArray &path) { picked() = path; }

QByteArray pickedEntry(const QString &path)
{
    return !picked().isEmpty() && QFile::decodeName(picked()) == path ? picked() : QByteArray();
}

} // namespace platform
