#include "runtime/file_ops.h"

#include <cerrno>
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
    struct stat st {};
    // A file without any write permission is read-only: protected from
    // deletion. Folders and devices are not files to delete.
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    // Whether another copy holds the file open shows only through a lock,
    // which needs a descriptor: any descriptor will do, so a file that may
    // be written but not read is opened for writing (never truncated).
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    // A file that can be opened neither way may be in use unseen: kept.
    if (fd < 0)
        return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace rtl
