// Linux only: permission bits that only bite for a user other than root, so
// the test drops to the user nobody in a child process.

#include "runtime/file_ops.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using rtl::deleteFile;
using rtl::fileExists;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process as the user nobody when the tests run as
// root (for whom permission bits stop nothing) and returns what it reports:
// empty when all went well, else what failed.
std::string unprivilegedChild(const std::function<std::string()>& check)
{
    int report[2];
    if (::pipe(report) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        std::string failure;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            failure = std::string("cannot take the user nobody: ") + std::strerror(errno);
        else
            failure = check();
        (void)!::write(report[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failure += " (the child did not finish)";
    return failure;
}

}  // namespace

// Deleting asks nothing of the file's own read permission: a file that may
// be written but not read is deleted when its folder allows it.
TEST(Sharing, AFileThatCannotBeReadIsStillDeleted)
{
    ScratchDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string failure = unprivilegedChild([]() -> std::string {
        writeBytes("spisok.txt", "old game\r\n");
        if (::chmod("spisok.txt", 0200) != 0)
            return "chmod failed";
        if (!deleteFile("spisok.txt"))
            return "deleteFile refused a writable file it may not read";
        if (fileExists("spisok.txt"))
            return "the file is still there";
        return {};
    });
    EXPECT_EQ(failure, "");
}
