#include "savedgame/records.h"
#include "savedgame/whole_file.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

// The records file on disk. Its reader is records.cpp, which stays free of files so
// that it can be fuzzed by itself.
namespace records {

namespace {

// How long a finished game waits for another one to write its records.
constexpr int lockWait = 10000;

// The bytes of a regular file of at most maxBytes, or nothing. A pipe or a device in
// its place is not waited for.
std::optional<QByteArray> regularFile(const QString &file)
{
    const whole_file::Fd fd(::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.isOpen() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    QFile reader;
    if (!reader.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    QByteArray bytes = reader.read(maxBytes + 1);
    if (reader.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Removes what a writer of `file` stopped by a kill left beside it: the file it was
// about to rename over the records, named after them with a dot and up to seven letters
// and digits (so is a copy of earlier versions of the game). Files put aside as damaged
// have a dash in their names and stay.
void clearLeftovers(const QString &file)
{
    const QFileInfo records(file);
    static const QRegularExpression temporary(QStringLiteral("^\\.[A-Za-z0-9]{1,7}$"));
    const QString start = records.fileName();
    for (const QFileInfo &entry : records.dir().entryInfoList({start + QStringLiteral(".*")},
                                                              QDir::Files | QDir::Hidden | QDir::System))
        if (temporary.match(entry.fileName().mid(start.size())).hasMatch())
            QFile::remove(entry.filePath());
}

Saved failed(int error) { return {failureOf(error), qt_error_string(error)}; }

Saved writeBytes(const QString &file, const QByteArray &bytes)
{
    if (const int error = whole_file::replace(QFile::encodeName(file), {bytes.constData(), std::size_t(bytes.size())}))
        return failed(error);
    return {};
}

// The second file is written only once a game that is not classic has been finished,
// so a player who plays only classic games keeps the one file.
Saved writeFile(const QString &file, const Records &r)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    Saved saved = writeBytes(file, write(r));
    const bool onlyClassic = std::all_of(r.bests.begin(), r.bests.end(), [](const Best &b) { return b.kind == 0; });
    if (saved.failure == Failure::None && (!onlyClassic || QFileInfo::exists(puzzlesPath(file))))
        saved = writeBytes(puzzlesPath(file), writePuzzles(r));
    whole_file::syncFolder(whole_file::folderOf(QFile::encodeName(QFileInfo(file).absoluteFilePath())));
    return saved;
}

} // namespace

QString path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("records.txt");
}

QString puzzlesPath(const QString &file)
{
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-puzzles.txt"));
}

namespace {

bool missing(const QString &file)
{
    struct stat st;
    return ::lstat(QFile::encodeName(file).constData(), &st) != 0 && errno == ENOENT;
}

QString setAside(const QString &file, const QDateTime &now)
{
    const QString aside = file + ".damaged-" + now.toString("yyyyMMddHHmmss");
    return QFile::rename(file, aside) ? aside : file;
}

} // namespace

Loaded load(const QString &file, const QDateTime &now)
{
    Loaded loaded;
    if (!missing(file)) {
        std::optional<Records> r;
        if (const std::optional<QByteArray> bytes = regularFile(file))
            r = read(*bytes);
        if (!r)
            return {Records{}, setAside(file, now)};
        loaded.records = *r;
    }
    const QString second = puzzlesPath(file);
    if (missing(second))
        return loaded;
    const std::optional<QByteArray> bytes = regularFile(second);
    if (!bytes || !readPuzzles(*bytes, loaded.records))
        loaded.setAside = setAside(second, now);
    return loaded;
}

Failure failureOf(int error)
{
    switch (error) {
    case 0: return Failure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Failure::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EISDIR: return Failure::NotWritable;
    default: return Failure::Other;
    }
}

QString save(const QString &file, const Records &r) { return writeFile(file, r).reason; }

Recorded record(const QString &file, const Game &game, const QDateTime &now)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    // The lock and the new file are both made in the folder.
    if (!whole_file::writable(QFile::encodeName(folder))) {
        const Saved refused = failed(errno);
        return {load(file, now), refused};
    }
    QLockFile lock(QDir(folder).filePath(QStringLiteral("records.lock")));
    if (!lock.tryLock(lockWait)) {
        Recorded kept{load(file, now), {}};
        switch (lock.error()) {
        case QLockFile::PermissionError: kept.saved = failed(EACCES); break;
        case QLockFile::LockFailedError:
            kept.saved = {Failure::Other,
                          QCoreApplication::translate("RecordsWindow", "another Sudoku Tessaro kept them locked")};
            break;
        default: // the lock's own small file could not be written
            kept.saved = failed(QStorageInfo(folder).bytesAvailable() == 0 ? ENOSPC : EIO);
        }
        return kept;
    }
    clearLeftovers(file);
    clearLeftovers(puzzlesPath(file));
    Recorded done{load(file, now), {}};
    Records r = done.loaded.records;
    add(r, game);
    done.saved = writeFile(file, r);
    return done;
}

} // namespace records
