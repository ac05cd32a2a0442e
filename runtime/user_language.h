#pragma once
// The language the user reads the system in, for the tools' messages.

namespace rtl {

// True where the user's language is Russian: the first of LC_ALL,
// LC_MESSAGES and LANG that is set, on POSIX; the user's interface language
// on Windows.
bool userReadsRussian();

}  // namespace rtl
