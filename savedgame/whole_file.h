#pragma once
#include <QByteArray>
#include <string_view>
#include <unistd.h>
#include <utility>

// Files written whole through the system's own calls, on the bytes of their names, with
// every write and sync checked: a name holds its old contents or its new ones, never a
// part of them, whatever stops the writing.
namespace whole_file {

// A file descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes it now: 0, or the error the close reports (a write that failed late).
    int close();

private:
    int fd_;
};

// The folder `file` is in.
QByteArray folderOf(const QByteArray &file);

// Whether the player may write `path`.
bool writable(const QByteArray &path);

// Makes the names in a folder last through a power cut: 0, or the error.
int syncFolder(const QByteArray &folder);

// Puts `bytes` under the name `file` all at once: they go to a new file beside it,
// which is synced and then renamed over it. The new file keeps the permissions of the
// one it replaces. Returns 0, or the error that stopped it; the name then holds what
// it held before. A file that could not be made without a name is named `file`, a
// dot and up to seven letters and digits, and is removed unless a kill stops that.
int replace(const QByteArray &file, std::string_view bytes);

} // namespace whole_file
