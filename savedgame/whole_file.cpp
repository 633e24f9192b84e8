#include "savedgame/whole_file.h"
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace whole_file {

int Fd::close()
{
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash > 0 ? file.left(slash) : QByteArray("/");
}

bool writable(const QByteArray &path) { return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0; }

int syncFolder(const QByteArray &folder)
{
    const Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.isOpen() && ::fsync(fd.get()) == 0 ? 0 : errno;
}

namespace {

// 0, or the error that stopped the write.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

// Runs `make` on new names beside `file` until one of them is free, and returns its
// result; `name` is the name it was given.
template <class Make>
int atFreshName(const QByteArray &file, QByteArray &name, Make make)
{
    int result = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = file + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        result = make(name.constData());
        if (result >= 0 || errno != EEXIST)
            break;
    }
    return result;
}

} // namespace

int replace(const QByteArray &file, std::string_view bytes)
{
    struct stat old;
    const bool exists = ::stat(file.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    // A file the player may not write is not replaced either.
    if (exists && !writable(file))
        return errno;
    // A file with no name leaves nothing behind when the save stops before it is
    // complete; a file system without them gets a named one.
    QByteArray temporary;
    int opened = ::open(folderOf(file).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (opened < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        opened = atFreshName(file, temporary, [](const char *name) {
            return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
    Fd fd(opened);
    if (!fd.isOpen())
        return errno;
    if (exists)
        ::fchmod(fd.get(), old.st_mode & 0777);
    int error = writeAll(fd.get(), bytes);
    if (!error && ::fdatasync(fd.get()) != 0)
        error = errno;
    if (!error && temporary.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd.get());
        if (atFreshName(file, temporary, [&self](const char *name) {
                return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
            }) != 0) {
            error = errno;
            temporary.clear();
        }
    }
    if (!error)
        error = fd.close();
    if (!error && ::rename(temporary.constData(), file.constData()) != 0)
        error = errno;
    if (error && !temporary.isEmpty())
        ::unlink(temporary.constData());
    return error;
}

} // namespace whole_file
