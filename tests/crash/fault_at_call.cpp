// Preloaded into the crash test's child (LD_PRELOAD). It counts the calls that change
// files: opening for writing, writing, syncing, cutting, linking, renaming, removing,
// making folders and changing modes. At call number TESSARO_FAULT_AT it either kills
// the process before the call runs (TESSARO_FAULT=kill) or fails the call with EIO
// without running it (TESSARO_FAULT=fail), and says which call it was on stderr.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The number of file-changing calls counted so far; the first counted call is number 1.
long calls = 0;

// With TESSARO_FAULT_AT unset, or not a number (atol then gives 0), the target is 0, which the
// pre-incremented count never reaches, so no call is faulted.
long faultAt()
{
    // getenv returns null when the variable is unset, which is why it is checked before atol.
    const char *at = std::getenv("TESSARO_FAULT_AT");
    return at ? std::atol(at) : 0;
}

// Whether this call is the one to fail; the one to kill never returns.
bool fault(const char *call)
{
    // Read on the first counted call and kept for the rest of the process, so later changes to the
    // environment have no effect.
    static const long at = faultAt();
    // Only the exact value "kill" kills; any other value, or none, fails the call instead.
    static const bool kill = std::getenv("TESSARO_FAULT") && std::strcmp(std::getenv("TESSARO_FAULT"), "kill") == 0;
    // With TESSARO_FAULT_AT=3 the third counted call is the one chosen; the count then moves past
    // 3, so every later call passes to the real function.
    if (++calls != at)
        return false;
    // Straight to the system, past this library's own write().
    char line[96];
    // The message names the wrapped call, so the test can tell which step of a save was hit; the
    // call names used here keep it well within 96 bytes.
    const int length = std::snprintf(line, sizeof line, "fault_at_call: %s %s\n", kill ? "killed at" : "failed", call);
    ::syscall(SYS_write, 2, line, std::size_t(length));
    // SIGKILL cannot be caught or ignored, so the process ends at once with the real call never
    // made, as it would on a sudden crash.
    if (kill)
        std::raise(SIGKILL);
    // The wrappers return -1 with errno set to EIO, the failure form every wrapped call uses.
    errno = EIO;
    return true;
}

// Looks up a wrapped function's own definition by name, cast to the wrapper's type.
template <class Function>
Function next(const char *name)
{
    // RTLD_NEXT searches the objects loaded after this library, so the name resolves to the real
    // definition rather than back to the wrapper.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// O_RDONLY is 0, so a read-only open matches none of these bits and passes uncounted: only opens
// that can write, create or truncate move the count.
bool changesFiles(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

// The third argument of open exists only with O_CREAT or O_TMPFILE; O_TMPFILE shares a bit with
// O_DIRECTORY on Linux, so the whole mask must be present.
bool takesMode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

} // namespace

// Passes the call on unless it is the one to fail.
#define FAULT_OR_PASS(name, ...)                                                                                        \
    if (fault(#name))                                                                                                  \
        return -1;                                                                                                     \
    static const auto real = next<decltype(&name)>(#name);                                                             \
    return real(__VA_ARGS__)

// The optional mode is read from the variadic arguments before anything else, since va_start needs
// flags as the last named parameter; when the flags take no mode, 0 is passed on. The real
// function is looked up once, on the wrapper's first call that is not faulted.
#define OPEN_WITH_MODE(name, ...)                                                                                       \
    mode_t mode = 0;                                                                                                   \
    if (takesMode(flags)) {                                                                                            \
        va_list rest;                                                                                                  \
        va_start(rest, flags);                                                                                         \
        mode = mode_t(va_arg(rest, int));                                                                              \
        va_end(rest);                                                                                                  \
    }                                                                                                                  \
    if (changesFiles(flags) && fault(#name))                                                                           \
        return -1;                                                                                                     \
    static const auto real = next<decltype(&name)>(#name);                                                             \
    return real(__VA_ARGS__, mode)

extern "C" {

// All four open spellings are wrapped, so an open through the 64-bit or directory-relative name is
// counted as well.
int open(const char *path, int flags, ...) { OPEN_WITH_MODE(open, path, flags); }
int open64(const char *path, int flags, ...) { OPEN_WITH_MODE(open64, path, flags); }
int openat(int dir, const char *path, int flags, ...) { OPEN_WITH_MODE(openat, dir, path, flags); }
int openat64(int dir, const char *path, int flags, ...) { OPEN_WITH_MODE(openat64, dir, path, flags); }

// Every write is counted, whatever the descriptor; fault() reports through syscall(SYS_write), so
// its own message neither passes through this wrapper nor moves the count.
ssize_t write(int fd, const void *bytes, size_t size) { FAULT_OR_PASS(write, fd, bytes, size); }
ssize_t pwrite(int fd, const void *bytes, size_t size, off_t at) { FAULT_OR_PASS(pwrite, fd, bytes, size, at); }
ssize_t pwrite64(int fd, const void *bytes, size_t size, off64_t at) { FAULT_OR_PASS(pwrite64, fd, bytes, size, at); }
// Syncing counts, so a fault can land after the data is written but before it is forced to disk.
int fsync(int fd) { FAULT_OR_PASS(fsync, fd); }
int fdatasync(int fd) { FAULT_OR_PASS(fdatasync, fd); }
// noexcept matches the C library's declarations of these functions, which carry a non-throwing
// specification; a redeclaration without it would not match.
int ftruncate(int fd, off_t size) noexcept { FAULT_OR_PASS(ftruncate, fd, size); }
int ftruncate64(int fd, off64_t size) noexcept { FAULT_OR_PASS(ftruncate64, fd, size); }

// Linking and renaming count, so a save made by writing another file and moving it into place can
// be stopped at the move itself.
int link(const char *from, const char *to) noexcept { FAULT_OR_PASS(link, from, to); }
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) noexcept
{
    FAULT_OR_PASS(linkat, fromDir, from, toDir, to, flags);
}
int rename(const char *from, const char *to) noexcept { FAULT_OR_PASS(rename, from, to); }
int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept
{
    FAULT_OR_PASS(renameat, fromDir, from, toDir, to);
}
int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) noexcept
{
    FAULT_OR_PASS(renameat2, fromDir, from, toDir, to, flags);
}
// Removing files and folders and making folders are counted like writes.
int unlink(const char *path) noexcept { FAULT_OR_PASS(unlink, path); }
int unlinkat(int dir, const char *path, int flags) noexcept { FAULT_OR_PASS(unlinkat, dir, path, flags); }
int rmdir(const char *path) noexcept { FAULT_OR_PASS(rmdir, path); }
int mkdir(const char *path, mode_t mode) noexcept { FAULT_OR_PASS(mkdir, path, mode); }
int mkdirat(int dir, const char *path, mode_t mode) noexcept { FAULT_OR_PASS(mkdirat, dir, path, mode); }
// Mode changes count as well, so a fault can fall after a file's contents are in place but before
// its permissions are set.
int chmod(const char *path, mode_t mode) noexcept { FAULT_OR_PASS(chmod, path, mode); }
int fchmod(int fd, mode_t mode) noexcept { FAULT_OR_PASS(fchmod, fd, mode); }
}
