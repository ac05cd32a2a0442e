// vornaks-bank: the question bank tool for question authors.

#include "tools/cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return banktool::runTool(args, std::cout, std::cerr);
}
