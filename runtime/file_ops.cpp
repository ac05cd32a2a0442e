/*
 * Tests for files and deletes them by name on POSIX, using a non-blocking exclusive flock to tell
 * whether someone else holds the file open.
 */
#include "runtime/file_ops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

bool fileExists(const std::string& name)
{
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool deleteFile(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // A file without any write permission is read-only: protected from deletion.
    const bool deletable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                           (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Unlinks only while holding the exclusive lock; the descriptor is closed either way, which
    // releases the lock.
    const bool removed = deletable && ::unlink(name.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace rtl
