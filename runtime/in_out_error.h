#pragma once
// The run-time I/O error: every checked file operation that fails raises it,
// carrying the operating-system-style error code and the player-facing text.

#include <stdexcept>
#include <string>

namespace rtl {

// Error codes in the numbering the game reports to the player: Windows' own
// system error codes, which the Windows build passes on as they come.
namespace ioCode {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidParameter = 87;
inline constexpr int WriteProtected = 19;
inline constexpr int GeneralFailure = 31;
inline constexpr int SharingViolation = 32;
inline constexpr int DiskFull = 112;
inline constexpr int FileTooLarge = 223;
inline constexpr int FilenameTooLong = 206;
inline constexpr int DeviceError = 1117;
// A file used in the wrong state.
inline constexpr int NotAssigned = 102;
inline constexpr int NotOpen = 103;
inline constexpr int NotOpenForInput = 104;
inline constexpr int NotOpenForOutput = 105;
}  // namespace ioCode

// "File not found", "Invalid filename", ... or "I/O error <code>".
std::string ioErrorText(int code);

class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code) : std::runtime_error(ioErrorText(code)), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// The text the error report shows: the message with a full stop added when
// it is not empty and its last character sorts after '.'.
std::string errorReportText(const std::string& message);

}  // namespace rtl
