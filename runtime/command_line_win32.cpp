#include "runtime/command_line.h"

#include "runtime/utf16.h"

#include <windows.h>
#include <shellapi.h>

namespace rtl {

// argv holds the arguments in the ANSI code page, where a name outside it
// is lost; the wide command line holds every name whole.
std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    if (!wide)
        return args;
    for (int i = 1; i < count; ++i)
        args.push_back(utf8OfUtf16(wide[i]));
    ::LocalFree(wide);
    return args;
}

}  // namespace rtl
