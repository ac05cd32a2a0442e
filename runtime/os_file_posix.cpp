#include "runtime/os_file.h"

#include "runtime/errno_code.h"
#include "runtime/in_out_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The sharing rule is kept with advisory locks, which every copy of the game
// takes: a shared one by readers, an exclusive one by a writer, and an
// exclusive one for a moment by deleteFile().

namespace rtl::os {

namespace {

[[noreturn]] void raiseErrno(int err)
{
    throw EInOutError(ioCodeFromErrno(err));
}

int toDescriptor(FileHandle file)
{
    return static_cast<int>(file);
}

}  // namespace

FileHandle openFile(const std::string& name, Access access)
{
    const int flags = access == Access::Write ? O_WRONLY | O_CREAT : O_RDONLY;
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        // A missing folder on the way is reported apart from a missing file.
        if (err == ENOENT) {
            const auto slash = name.find_last_of('/');
            struct stat dir {};
            if (slash != std::string::npos && slash != 0 && ::stat(name.substr(0, slash).c_str(), &dir) != 0)
                throw EInOutError(ioCode::PathNotFound);
        }
        raiseErrno(err);
    }

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        raiseErrno(err);
    }
    // A folder where a file is expected is refused, as Windows does.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw EInOutError(ioCode::AccessDenied);
    }

    // A writer's lock stays exclusive until it closes, so nobody deletes the
    // file or reads it half-written. An empty file is not truncated: on some
    // file systems truncating to zero makes the next close wait for the data
    // to reach the disk.
    const int lock = access == Access::Write ? LOCK_EX : LOCK_SH;
    if (::flock(fd, lock | LOCK_NB) != 0 ||
        (access == Access::Write && S_ISREG(st.st_mode) && st.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
        const int err = errno;
        ::close(fd);
        raiseErrno(err);
    }
    return fd;
}

std::size_t readFile(FileHandle file, char* data, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(toDescriptor(file), data, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            raiseErrno(errno);
    }
}

void writeFile(FileHandle file, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(toDescriptor(file), data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseErrno(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

int closeFile(FileHandle file) noexcept
{
    // After EINTR the descriptor is gone all the same on Linux; not an error.
    if (::close(toDescriptor(file)) != 0 && errno != EINTR)
        return ioCodeFromErrno(errno);
    return 0;
}

}  // namespace rtl::os
