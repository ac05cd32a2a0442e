/*
 * Starts the holder executable that sits in the folder of the current module, with a command line
 * of the mode and the quoted name. Its stdin and stdout are inherited pipe ends. The parent reads
 * one byte from the child's stdout, and '1' means the holder got hold of the named thing. The
 * write end of the child's stdin stays in Running as `release`, and closing it lets the holder
 * end. On failure, or in the destructor, the parent closes `release`, waits for the process and
 * closes its handle.
 */
#include "tests/support/other_process.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

namespace testing_support {

struct OtherProcess::Running {
    HANDLE process = nullptr;
    HANDLE release = nullptr;  // closing it lets the process end
};

namespace {

std::wstring holderPath()
{
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    // Cuts the path after its last separator, leaving the folder with a trailing separator for the
    // holder's name to follow.
    path.erase(path.find_last_of(L"\\/") + 1);
    const std::string name = VORNAKS_TEST_HOLDER_NAME;
    return path + std::wstring(name.begin(), name.end());
}

std::wstring widenAscii(const std::string& text)
{
    // Maps each byte to the wide character with the same value.
    return std::wstring(text.begin(), text.end());
}

// A pipe whose `parentEnd` (0 read, 1 write) is kept back from the child.
void makePipe(HANDLE ends[2], int parentEnd)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!::CreatePipe(&ends[0], &ends[1], &inherit, 0))
        throw std::runtime_error("CreatePipe");
    ::SetHandleInformation(ends[parentEnd], HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

OtherProcess::OtherProcess(const std::string& mode, const std::string& name) : running_(std::make_unique<Running>())
{
    const std::wstring program = holderPath();
    std::wstring commandLine = L"\"" + program + L"\" " + widenAscii(mode) + L" \"" + widenAscii(name) + L"\"";
    HANDLE input[2], output[2];
    makePipe(input, 1);
    makePipe(output, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input[0];
    startup.hStdOutput = output[1];
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const bool created = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &started);
    ::CloseHandle(input[0]);
    ::CloseHandle(output[1]);
    running_->release = input[1];
    char answer = 0;
    DWORD got = 0;
    // ReadFile is only tried when the process started, and `holding` needs exactly one byte, and
    // that byte must be '1'.
    const bool holding = created && ::ReadFile(output[0], &answer, 1, &got, nullptr) && got == 1 && answer == '1';
    ::CloseHandle(output[0]);
    if (created) {
        ::CloseHandle(started.hThread);
        // Kept even on failure, so the block below can wait on the process before throwing.
        running_->process = started.hProcess;
    }
    if (!holding) {
        ::CloseHandle(std::exchange(running_->release, nullptr));
        if (created) {
            ::WaitForSingleObject(running_->process, INFINITE);
            ::CloseHandle(running_->process);
        }
        throw std::runtime_error("test_holder " + mode + " " + name + " did not get hold of it");
    }
}

OtherProcess::OtherProcess(OtherProcess&&) noexcept = default;

OtherProcess::~OtherProcess()
{
    if (!running_)
        return;
    ::CloseHandle(running_->release);
    ::WaitForSingleObject(running_->process, INFINITE);
    ::CloseHandle(running_->process);
}

}  // namespace testing_support
