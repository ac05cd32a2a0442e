/*
 * Runs a program from the test binary's folder, as a child process with the given arguments. The
 * child's stdout and stderr go to two temporary files named after this process's id, and LC_ALL is
 * set in the child only. The parent waits for the child, takes its exit status, and then reads and
 * deletes both files.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {

std::string readAndRemove(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& locale)
{
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    // The pid keeps test processes that run at the same time from sharing files, and each call
    // waits for its child before the files are reused.
    const auto stem = std::filesystem::temp_directory_path() / ("vornaks-run-" + std::to_string(::getpid()));
    const auto outPath = stem.string() + ".out", errPath = stem.string() + ".err";
    std::vector<std::string> argv{path.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // execv needs a null-terminated array of mutable pointers, which point into `argv` and so need
    // it alive until the exec.
    std::vector<char*> pointers;
    for (auto& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // If either file cannot be opened, the child exits with 127, the same code as a failed
        // exec.
        if (out < 0 || err < 0)
            ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv("LC_ALL", locale.c_str(), 1);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProgramRun run;
    // A child ended by a signal reports -1, the value ProgramRun starts with.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAndRemove(outPath);
    run.err = readAndRemove(errPath);
    return run;
}

}  // namespace testing_support
