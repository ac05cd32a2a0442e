#pragma once
// The program's arguments as UTF-8, whatever the system's own form: on
// Windows they are taken from the UTF-16 command line, so that a Russian
// file name or one outside the ANSI code page arrives whole.

#include <string>
#include <vector>

namespace rtl {

// The arguments after the program's name. `argc` and `argv` are main()'s;
// Windows ignores them and reads its wide command line instead.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace rtl
