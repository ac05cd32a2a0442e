// vornaks-bank: the question bank tool for question authors.

#include "tools/cli.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return banktool::runTool(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Faults of the files are reported by runTool; this is the machine's
        // trouble, such as a missing Windows-1251 converter.
        std::cerr << "vornaks-bank: " << e.what() << '\n';
        return banktool::kExitFaults;
    }
}
