#include "runtime/file_ops.h"

#include "runtime/errno_code.h"
#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"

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

namespace {

// Flushes a file or a folder to the disk; a folder that cannot be opened for
// it (some file systems) is left to the system.
void syncPath(const std::string& name, bool folder)
{
    const int fd = ::open(name.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        if (folder)
            return;
        throw EInOutError(ioCodeFromErrno(errno));
    }
    const int err = ::fsync(fd) == 0 || folder ? 0 : errno;
    ::close(fd);
    if (err != 0)
        throw EInOutError(ioCodeFromErrno(err));
}

std::string folderOf(const std::string& name)
{
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

void replaceFile(const std::string& from, const std::string& to)
{
    if (const int code = faults::armedError(to, faults::Call::Replace))
        throw EInOutError(code);
    syncPath(from, false);
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw EInOutError(ioCodeFromErrno(errno));
    // The rename itself is an entry of the folder.
    syncPath(folderOf(to), true);
}

}  // namespace rtl
