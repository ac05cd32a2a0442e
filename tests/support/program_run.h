#pragma once
// Running one of this build's programs as a user does, in the current
// folder, with what it writes to standard output and error caught (in
// files, so that the bytes are what a redirection would get). Starting it
// is the platform's part (program_run_posix.cpp, program_run_win32.cpp).

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// `program` is relative to the folder of the running test program;
// `args` are UTF-8. The program sees LC_ALL set to `locale` (Wine takes
// its user interface language from it too).
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& locale);

}  // namespace testing_support
