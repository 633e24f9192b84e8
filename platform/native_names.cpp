/*
 * Recovers the raw bytes of file names that Qt cannot spell as text. A name counts as undecodable
 * when decoding and re-encoding it does not give back the same bytes. The command line's
 * undecodable arguments are read once from /proc and kept. The dialog's pick is held in one static
 * slot until it is replaced. Lookups return bytes only when Qt's text for them matches the path
 * asked for.
 */
#include "platform/native_names.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <memory>
#include <unistd.h>

namespace platform {

namespace {

QByteArray &picked()
{
    static QByteArray path;
    return path;
}

// The command line's arguments that Qt cannot spell, each as an absolute path in the
// system's bytes, read once.
const QList<QByteArray> &undecodableArguments()
{
    static const QList<QByteArray> arguments = [] {
        QList<QByteArray> found;
        QFile cmdline(QStringLiteral("/proc/self/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return found;
        // Read in parts, as the system hands it out, up to the longest command line it allows.
        const qint64 longest = std::max<qint64>(::sysconf(_SC_ARG_MAX), 131072);
        QByteArray bytes;
        for (QByteArray part;
             bytes.size() < longest && !(part = cmdline.read(std::min<qint64>(65536, longest - bytes.size()))).isEmpty();)
            bytes += part;
        const QList<QByteArray> all = bytes.split('\0');
        char folder[4096];
        const QByteArray current = ::getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
        // Index 0 is the program itself, and the trailing NUL leaves an empty last item, which is
        // skipped below.
        for (qsizetype k = 1; k < all.size(); ++k)
            if (!all[k].isEmpty() && QFile::encodeName(QFile::decodeName(all[k])) != all[k])
                found.append(all[k].startsWith('/') ? all[k] : current + '/' + all[k]);
        return found;
    }();
    return arguments;
}

} // namespace

QList<QByteArray> undecodableNames(const QByteArray &folder)
{
    QList<QByteArray> names;
    // An empty folder lists the root, and closedir runs on every return.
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
        // Qt decodes a bad sequence to U+FFFD, so that result counts only when the bytes were
        // U+FFFD's own three.
        return one && (text[0] != QChar::ReplacementCharacter || bytes == replacementCharacter);
    };
    QString text;
    for (qsizetype at = 0; at < name.size();) {
        qsizetype length = 0;
        // The shortest prefix of up to four bytes that spells one character wins; a lone 0xE9
        // fails every length and becomes \351.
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
    // Only the last pick is kept, so a path of any other text gives nothing.
    return !picked().isEmpty() && QFile::decodeName(picked()) == path ? picked() : QByteArray();
}

QByteArray commandLineEntry(const QString &path)
{
    // Both sides are cleaned, so "a/./b" matches "a/b".
    const QString wanted = QDir::cleanPath(path);
    for (const QByteArray &argument : undecodableArguments())
        if (QDir::cleanPath(QFile::decodeName(argument)) == wanted)
            return argument;
    return {};
}

} // namespace platform
