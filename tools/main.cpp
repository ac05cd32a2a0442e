// vornaks-bank: the question bank tool for question authors.

#include "runtime/command_line.h"
#include "runtime/standard_streams.h"
#include "tools/cli.h"

#include <exception>
#include <ostream>

int main(int argc, char** argv)
{
    rtl::StandardStreamBuffer outBuffer(rtl::StandardStream::Output), errBuffer(rtl::StandardStream::Error);
    std::ostream out(&outBuffer), err(&errBuffer);
    // Faults and results appear in the order they were written.
    err.tie(&out);
    err.setf(std::ios::unitbuf);
    const banktool::Language language = banktool::userLanguage();
    try {
        return banktool::runTool(rtl::commandLineArguments(argc, argv), out, err, language);
    } catch (const std::exception& e) {
        // Faults of the files are reported by runTool; this is the machine's
        // trouble, such as a missing Windows-1251 converter.
        err << "vornaks-bank: " << e.what() << '\n';
        return banktool::kExitFaults;
    }
}
