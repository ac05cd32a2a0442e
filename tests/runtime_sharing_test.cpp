// An open file cannot be deleted or rewritten, whether this program or a
// second copy of it holds it open.

#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using rtl::deleteFile;
using rtl::fileExists;
using rtl::TextFile;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

enum class Held { ForReading, ForWriting };

// Another process that holds `name` open until released; one holding it for
// writing has written a line and not yet closed the file.
class OtherProcessHolding {
public:
    explicit OtherProcessHolding(const std::string& name, Held how = Held::ForReading)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            TextFile f(name);
            if (how == Held::ForWriting) {
                f.rewrite();
                f.writeLn("half of a game list");
            } else {
                f.reset();
            }
            char c = 1;
            (void)!::write(ready[1], &c, 1);
            (void)!::read(release[0], &c, 1);
            f.close();
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char c;
        if (::read(ready[0], &c, 1) != 1)
            throw std::runtime_error("child did not open the file");
        ::close(ready[0]);
        release_ = release[1];
    }
    ~OtherProcessHolding()
    {
        ::close(release_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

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

TEST(Sharing, AFileOpenInThisProcessCannotBeDeleted)
{
    ScratchDir dir;
    writeBytes("spisok.txt", "x\r\n");
    {
        TextFile reader("spisok.txt");
        reader.reset();
        EXPECT_FALSE(deleteFile("spisok.txt"));
        EXPECT_TRUE(fileExists("spisok.txt"));
    }
    {
        TextFile writer("spisok.txt");
        writer.rewrite();
        EXPECT_FALSE(deleteFile("spisok.txt"));
        writer.close();
    }
    EXPECT_TRUE(deleteFile("spisok.txt"));
    EXPECT_FALSE(fileExists("spisok.txt"));
}

TEST(Sharing, AFileOpenInAnotherProcessCannotBeDeletedOrRewritten)
{
    ScratchDir dir;
    writeBytes("spisok.txt", "x\r\n");
    {
        OtherProcessHolding other("spisok.txt");
        EXPECT_FALSE(deleteFile("spisok.txt"));
        EXPECT_TRUE(fileExists("spisok.txt"));
        try {
            TextFile("spisok.txt").rewrite();
            ADD_FAILURE() << "rewrite of a file open elsewhere succeeded";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.code(), 32);
        }
        // Reading alongside is allowed.
        TextFile reader("spisok.txt");
        reader.reset();
        EXPECT_EQ(reader.readLn(), "x");
    }
    EXPECT_TRUE(deleteFile("spisok.txt"));
}

TEST(Sharing, ReadOnlyFilesAndFoldersAreNotDeleted)
{
    ScratchDir dir;
    writeBytes("locked.txt", "x");
    ::chmod("locked.txt", 0444);
    ::mkdir("folder", 0755);
    EXPECT_FALSE(deleteFile("locked.txt"));
    EXPECT_TRUE(fileExists("locked.txt"));
    EXPECT_FALSE(deleteFile("folder"));
    EXPECT_FALSE(fileExists("folder"));
    EXPECT_FALSE(deleteFile("missing.txt"));
}

// A game list still being written must not be read half-made by a second
// copy: the writer's claim stays exclusive until it closes the file.
TEST(Sharing, AFileBeingWrittenElsewhereCannotBeOpenedForReading)
{
    ScratchDir dir;
    {
        OtherProcessHolding writer("spisok.txt", Held::ForWriting);
        try {
            TextFile("spisok.txt").reset();
            ADD_FAILURE() << "a file being written elsewhere was opened for reading";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.code(), 32);
        }
        EXPECT_FALSE(deleteFile("spisok.txt"));
    }
    EXPECT_EQ(readBytes("spisok.txt"), "half of a game list\r\n");
}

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
