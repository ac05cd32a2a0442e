/*
 * Starts a program from this binary's folder. Its command line is built from arguments quoted so
 * that CommandLineToArgvW splits them back unchanged. The child's stdout and stderr point at two
 * inheritable temporary files, and its stdin at none. LC_ALL is set in this process only around
 * CreateProcessW, so the child inherits it. After the child ends, both files are read from their
 * start, closed and deleted. A failed start throws only after that cleanup.
 */
#include "tests/support/program_run.h"

#include "runtime/utf16.h"

#include <windows.h>

#include <stdexcept>

namespace testing_support {

namespace {

std::wstring besideThisProgram(const std::string& program)
{
    // A 32K-character buffer leaves room for long paths that MAX_PATH would cut short.
    std::wstring path(32 * 1024, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + rtl::utf16OfUtf8(program);
}

// One argument as CommandLineToArgvW splits it back: quoted, with the
// backslashes before a quote doubled.
std::wstring quoted(const std::wstring& arg)
{
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Only backslashes that come right before a quote are escaped: for a\"b the single
        // backslash becomes 2*1+1 = 3, giving a\\\"b, which splits back to a\"b.
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

HANDLE inheritableFile(const std::wstring& name)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Shared read and write lets the child write through its inherited copy while this process
    // reads the file later. CREATE_ALWAYS empties any file left with the same name.
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot make a file for the program's output");
    return file;
}

std::string readFromStart(HANDLE file)
{
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    // Stops at the first failed read, or at end of file, where ReadFile succeeds with zero bytes.
    while (::ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    return bytes;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& locale)
{
    const std::wstring path = besideThisProgram(program);
    std::wstring commandLine = quoted(path);
    for (const auto& arg : args)
        commandLine += L" " + quoted(rtl::utf16OfUtf8(arg));

    wchar_t temp[MAX_PATH + 1];
    ::GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring stem = std::wstring(temp) + L"vornaks-run-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE out = inheritableFile(stem + L".out"), err = inheritableFile(stem + L".err");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION started{};
    wchar_t previous[256];
    // A return of 0 means unset, and 256 or more means the buffer was too small. In both cases
    // LC_ALL is removed afterwards instead of being restored.
    const DWORD previousLength = ::GetEnvironmentVariableW(L"LC_ALL", previous, 256);
    ::SetEnvironmentVariableW(L"LC_ALL", rtl::utf16OfUtf8(locale).c_str());
    // Inheriting handles passes the two files to the child, and a null environment gives it this
    // process's environment with the LC_ALL just set.
    const bool created = ::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &started);
    ::SetEnvironmentVariableW(L"LC_ALL", previousLength > 0 && previousLength < 256 ? previous : nullptr);
    ProgramRun run;
    if (created) {
        ::WaitForSingleObject(started.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(started.hProcess, &code);
        // The exit code is taken as it is, without the -1 the POSIX version uses for a process
        // ended by a signal.
        run.status = static_cast<int>(code);
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
    run.out = readFromStart(out);
    run.err = readFromStart(err);
    ::CloseHandle(out);
    ::CloseHandle(err);
    ::DeleteFileW((stem + L".out").c_str());
    ::DeleteFileW((stem + L".err").c_str());
    if (!created)
        throw std::runtime_error("cannot start " + program);
    return run;
}

}  // namespace testing_support
