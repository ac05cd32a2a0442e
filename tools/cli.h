#pragma once
// The command line of vornaks-bank: build, decode and check. Kept apart from
// main() so that tests can run it in-process and read what it prints.

#include "tools/messages.h"

#include <ostream>
#include <string>
#include <vector>

namespace banktool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFaults = 1;
inline constexpr int kExitUsage = 2;

// `args` without the program name, as UTF-8. Results go to `out`, faults
// and usage errors to `err`, in the language given; returns the exit status.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Language language);

}  // namespace banktool
