/*
 * Starts the holder program found beside the running test binary, passing it a mode and a name,
 * and waits until the holder reports that it holds what was asked for. Two pipes connect the
 * processes: the child reads its stdin from one and writes a single answer byte to the other.
 * After the answer, the parent keeps only the write end of the child's stdin as `release`. Closing
 * `release`, on failure or in the destructor, is the holder's signal to end, and the parent then
 * reaps it with waitpid.
 */
#include "tests/support/other_process.h"

#include <filesystem>
#include <stdexcept>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct OtherProcess::Running {
    pid_t pid = -1;
    int release = -1;  // closing it lets the process end
};

namespace {

std::filesystem::path holderPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / VORNAKS_TEST_HOLDER_NAME;
}

}  // namespace

OtherProcess::OtherProcess(const std::string& mode, const std::string& name) : running_(std::make_unique<Running>())
{
    const std::string program = holderPath().string();
    int input[2], output[2];
    if (::pipe(input) != 0)
        throw std::runtime_error("pipe");
    if (::pipe(output) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        throw std::runtime_error("pipe");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::close(input[0]);
        ::close(input[1]);
        ::close(output[0]);
        ::close(output[1]);
        ::execl(program.c_str(), program.c_str(), mode.c_str(), name.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    running_->pid = pid;
    running_->release = input[1];
    char answer = 0;
    // A failed fork (pid -1), end of file before any byte, or any byte but '1' all count as not
    // holding.
    const bool holding = pid > 0 && ::read(output[0], &answer, 1) == 1 && answer == '1';
    ::close(output[0]);
    if (!holding) {
        ::close(std::exchange(running_->release, -1));
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        throw std::runtime_error("test_holder " + mode + " " + name + " did not get hold of it");
    }
}

OtherProcess::OtherProcess(OtherProcess&&) noexcept = default;

OtherProcess::~OtherProcess()
{
    if (!running_)
        return;
    ::close(running_->release);
    ::waitpid(running_->pid, nullptr, 0);
}

}  // namespace testing_support
