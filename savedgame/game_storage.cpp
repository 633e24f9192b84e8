#include "savedgame/game_storage.h"
#include "platform/native_names.h"
#include "savedgame/whole_file.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// Files are reached through the system's own calls on the bytes of their names: Qt's
// file classes take names as UTF-16 text and so cannot reach a file whose name is not
// valid UTF-8, nor say which part of a path was refused.
namespace game_storage {

using namespace whole_file;

namespace {

// The entry of `folder` that `name` stands for: the name itself when it exists, or
// else the one entry whose name Qt decodes to the same text.
QByteArray entryFor(const QByteArray &folder, const QByteArray &name)
{
    struct stat st;
    if (!name.contains(platform::replacementCharacter) || ::lstat(folder + '/' + name, &st) == 0)
        return name;
    const QString wanted = QFile::decodeName(name);
    QByteArray match;
    int matches = 0;
    for (const QByteArray &entry : platform::undecodableNames(folder))
        if (QFile::decodeName(entry) == wanted) {
            match = entry;
            ++matches;
        }
    return matches == 1 ? match : name;
}

// The bytes the system knows `path` by. A name that is not valid UTF-8 comes from Qt
// with U+FFFD for each bad byte: it is the entry the player picked in the Open dialog
// for that text, or the one named on the command line, or else it is looked for in its
// folder.
QByteArray nativePath(const QString &path)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    if (QByteArray picked = platform::pickedEntry(absolute); !picked.isEmpty())
        return picked;
    if (absolute.contains(QChar::ReplacementCharacter))
        if (QByteArray given = platform::commandLineEntry(absolute); !given.isEmpty())
            return given;
    const QByteArray bytes = QFile::encodeName(absolute);
    struct stat st;
    if (!bytes.contains(platform::replacementCharacter) || ::lstat(bytes.constData(), &st) == 0)
        return bytes;
    QByteArray found;
    const QList<QByteArray> names = bytes.split('/');
    for (qsizetype k = 1; k < names.size(); ++k)
        found += '/' + entryFor(found, names[k]);
    return found;
}

// The file that a save writes and a recovery copy belongs to: `path` with every
// symbolic link on the way followed, as far as they lead to something that exists.
QByteArray realFile(const QString &path)
{
    const QByteArray file = nativePath(path);
    const auto real = [](const QByteArray &p) {
        const std::unique_ptr<char, void (*)(void *)> resolved(::realpath(p.constData(), nullptr), std::free);
        return resolved ? QByteArray(resolved.get()) : QByteArray();
    };
    if (QByteArray resolved = real(file); !resolved.isEmpty())
        return resolved;
    if (QByteArray folder = real(folderOf(file)); !folder.isEmpty())
        return folder + file.mid(file.lastIndexOf('/'));
    return file;
}

// An existing file the player may write, in a folder they may not.
bool writesInPlace(const QByteArray &file)
{
    struct stat st;
    return ::stat(file.constData(), &st) == 0 && S_ISREG(st.st_mode) && writable(file) && !writable(folderOf(file));
}

// The player's state folder for the game. Qt 6.4 does not know it, so the XDG
// variable is read here; a relative path in it is to be ignored.
QString stateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/sudoku-tessaro");
}

QByteArray recoveryCopy(const QByteArray &file)
{
    return QFile::encodeName(stateFolder()) + "/recovery-"
           + QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex() + ".sku";
}

// 0, or the error that stopped writing `bytes` at `offset`.
int writeAllAt(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(std::size_t(written));
        offset += written;
    }
    return 0;
}

// The first byte of a file that a save in place is rewriting: no game file starts with
// it, so that the file never reads as a game while it holds part of the old one and
// part of the new one.
constexpr char unfinished = '\0';

// The new game is made safe in the recovery copy first. Then the file's first byte is
// made `unfinished`, the rest of the game is written after it and the file is cut to
// the game's length, and only then does the game's own first byte go in. The copy
// stays if that goes wrong.
Saved saveInPlace(const QByteArray &file, std::string_view bytes)
{
    const QString folder = stateFolder();
    QDir().mkpath(QFileInfo(folder).path());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray copy = recoveryCopy(file);
    int error = replace(copy, bytes);
    if (!error)
        error = syncFolder(folderOf(copy));
    if (error)
        //: Goes into "Sudoku Tessaro could not write FILE: ...": %1 is a folder, %2 the system's reason.
        return {QCoreApplication::translate("Form2", "its safety copy in %1 could not be written first (%2)")
                    .arg(folder, qt_error_string(error))};

    Fd fd(::open(file.constData(), O_WRONLY | O_CLOEXEC));
    if (!fd.isOpen())
        return {qt_error_string(errno)};
    error = writeAllAt(fd.get(), std::string_view(&unfinished, 1), 0);
    if (error)
        return {qt_error_string(error)};
    const auto synced = [&fd] { return ::fdatasync(fd.get()) == 0 ? 0 : errno; };
    error = synced();
    if (!error)
        error = writeAllAt(fd.get(), bytes.substr(1), 1);
    if (!error && ::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        error = errno;
    if (!error)
        error = synced();
    if (!error)
        error = writeAllAt(fd.get(), bytes.substr(0, 1), 0);
    if (!error)
        error = synced();
    if (!error)
        error = fd.close();
    if (error)
        return {qt_error_string(error), true};
    ::unlink(copy.constData());
    return {};
}

} // namespace

QString said(const game_file::Problem &problem)
{
    const QString sentence = QCoreApplication::translate("Form1", problem.text);
    const auto arg = [&](std::size_t i) { return QString::fromStdString(problem.args.at(i)); };
    switch (problem.args.size()) {
    case 0: return sentence;
    case 1: return sentence.arg(arg(0));
    default: return sentence.arg(arg(0), arg(1));
    }
}

Loaded load(const QString &path)
{
    const QByteArray file = nativePath(path);
    // The reasons are said in the player's language, in the words of the message they go into.
    const auto refused = [](const char *problem) {
        return Loaded{std::nullopt, QCoreApplication::translate("Form1", problem)};
    };
    const auto unreadable = [](const QString &why) {
        //: %1 is the system's reason.
        return Loaded{std::nullopt, QCoreApplication::translate("Form1", "It could not be read (%1).").arg(why)};
    };
    struct stat st;
    if (::stat(file.constData(), &st) != 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return refused(QT_TRANSLATE_NOOP("Form1", "There is no such file."));
        case EACCES:
            return refused(
                QT_TRANSLATE_NOOP("Form1", "Sudoku Tessaro may not read the folder it is in (permission denied)."));
        case ENAMETOOLONG:
            return refused(QT_TRANSLATE_NOOP("Form1", "Its name or path is longer than the system allows."));
        default:
            return unreadable(qt_error_string(errno));
        }
    }
    if (!S_ISREG(st.st_mode))
        return refused(QT_TRANSLATE_NOOP("Form1", "It is a folder or a device, not a file."));
    // Should the file have become a pipe meanwhile, it is still not waited for.
    const Fd fd(::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.isOpen())
        return errno == EACCES
            ? refused(QT_TRANSLATE_NOOP("Form1", "Sudoku Tessaro may not read the file (permission denied)."))
            : unreadable(qt_error_string(errno));
    QFile reader;
    if (!reader.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return unreadable(reader.errorString());
    const QByteArray bytes = reader.read(qint64(game_file::max_bytes));
    if (reader.error() != QFileDevice::NoError)
        return unreadable(reader.errorString());
    struct stat copy;
    if (bytes.startsWith(unfinished) && ::stat(recoveryCopy(realFile(path)).constData(), &copy) == 0)
        return refused(QT_TRANSLATE_NOOP("Form1", "Sudoku Tessaro was stopped while saving it."));
    game_file::ReadResult r = game_file::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!r.game)
        return {std::nullopt, said(r.problem)};
    return {r.game, QString()};
}

Saved save(const QString &path, const game_file::GameRecord &game)
{
    const std::string bytes = game_file::write(game);
    const QByteArray file = realFile(path);
    if (writesInPlace(file))
        return saveInPlace(file, bytes);
    if (const int error = replace(file, bytes))
        return {qt_error_string(error)};
    // The new name lasts through a power cut; the game is saved whether or not it does.
    syncFolder(folderOf(file));
    // A copy kept by an earlier save in place is older than the file now.
    ::unlink(recoveryCopy(file).constData());
    return {};
}

QString recoveryFile(const QString &path) { return QFile::decodeName(recoveryCopy(realFile(path))); }

std::optional<Recovery> recoveryFor(const QString &path)
{
    const QString copy = recoveryFile(path);
    const Loaded kept = load(copy);
    if (!kept.game)
        return std::nullopt;
    return Recovery{*kept.game, QFileInfo(copy).lastModified()};
}

} // namespace game_storage
