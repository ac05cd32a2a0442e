#include "runtime/in_out_error.h"

#include <cerrno>

namespace rtl {

std::string ioErrorText(int code)
{
    switch (code) {
    case ioCode::FileNotFound: return "File not found";
    case ioCode::PathNotFound: return "Invalid filename";
    case ioCode::TooManyOpenFiles: return "Too many open files";
    case ioCode::AccessDenied: return "File access denied";
    default: return "I/O error " + std::to_string(code);
    }
}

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

std::string errorReportText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

}  // namespace rtl
