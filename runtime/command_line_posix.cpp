#include "runtime/command_line.h"

namespace rtl {

// POSIX hands the bytes over as they were typed; a UTF-8 system's names are
// UTF-8 already.
std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace rtl
