#pragma once
// The language the user reads the system in, for the tools' messages.

namespace rtl {

// True where the user's language is Russian: the first of LC_ALL,
// LC_MESSAGES and LANG that is set decides, on every system (shells on
// Windows such as Git Bash set them too); without them, the user's
// interface language on Windows, and English elsewhere.
bool userReadsRussian();

// Without those variables: whether the system's own setting is Russian.
bool systemLanguageIsRussian();

}  // namespace rtl
