// An open file cannot be deleted or rewritten, whether this program or a
// second copy of it holds it open.

#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using rtl::deleteFile;
using rtl::fileExists;
using rtl::TextFile;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

// Another process that holds `name` open for reading until released.
class OtherProcessHolding {
public:
    explicit OtherProcessHolding(const std::string& name)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            TextFile f(name);
            f.reset();
            char c = 1;
            (void)!::write(ready[1], &c, 1);
            (void)!::read(release[0], &c, 1);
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
