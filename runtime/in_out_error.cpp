/*
 * Turns error codes and messages into the text shown to the player.
 */
#include "runtime/in_out_error.h"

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

std::string errorReportText(const std::string& message)
{
    // Compares as unsigned, so UTF-8 bytes count as high: "Disk full" gains a stop, while "Done."
    // and "Why!" do not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

}  // namespace rtl
