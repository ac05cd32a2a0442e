/*
 * Translates POSIX errno values into the Windows-style codes that EInOutError carries, so a
 * failure reports the same number on both platforms.
 */
#include "runtime/errno_code.h"

#include "runtime/in_out_error.h"

#include <cerrno>

namespace rtl {

int ioCodeFromErrno(int err)
{
    switch (err) {
    case ENOENT: return ioCode::FileNotFound;
    case ENOTDIR: return ioCode::PathNotFound;
    case EMFILE:
    case ENFILE: return ioCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return ioCode::AccessDenied;
    case EROFS: return ioCode::WriteProtected;
    case EINVAL: return ioCode::InvalidParameter;
    // A refused non-blocking flock yields EWOULDBLOCK, so a file held by another copy reads as a
    // sharing violation.
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY: return ioCode::SharingViolation;
    case ENOSPC:
    case EDQUOT: return ioCode::DiskFull;
    case EFBIG: return ioCode::FileTooLarge;
    case ENAMETOOLONG: return ioCode::FilenameTooLong;
    case EIO: return ioCode::DeviceError;
    default: return ioCode::GeneralFailure;
    }
}

}  // namespace rtl
