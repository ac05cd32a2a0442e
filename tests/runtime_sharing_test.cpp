// An open file cannot be deleted or written, whether this program or another
// process holds it open; a file being written cannot be opened at all.

#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"
#include "tests/support/other_process.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using rtl::deleteFile;
using rtl::fileExists;
using rtl::TextFile;
using testing_support::OtherProcess;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

void expectSharingViolation(const std::function<void()>& action, const char* what)
{
    try {
        action();
        ADD_FAILURE() << what << " succeeded";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.code(), 32) << what;
        EXPECT_STREQ(e.what(), "I/O error 32") << what;
    }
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

TEST(Sharing, AFileOpenForReadingElsewhereCanOnlyBeRead)
{
    ScratchDir dir;
    writeBytes("spisok.txt", "x\r\n");
    {
        const auto other = OtherProcess::reading("spisok.txt");
        EXPECT_FALSE(deleteFile("spisok.txt"));
        EXPECT_TRUE(fileExists("spisok.txt"));
        expectSharingViolation([] { TextFile("spisok.txt").rewrite(); }, "rewrite of a file read elsewhere");
        TextFile reader("spisok.txt");
        reader.reset();
        EXPECT_EQ(reader.readLn(), "x");
    }
    EXPECT_EQ(readBytes("spisok.txt"), "x\r\n");
    EXPECT_TRUE(deleteFile("spisok.txt"));
}

// A game list still being written must not be read half-made by a second
// copy: the writer keeps the file to itself until it closes it.
TEST(Sharing, AFileBeingWrittenElsewhereCannotBeOpenedOrDeleted)
{
    ScratchDir dir;
    {
        const auto writer = OtherProcess::writing("spisok.txt");
        expectSharingViolation([] { TextFile("spisok.txt").reset(); }, "reading a file written elsewhere");
        expectSharingViolation([] { TextFile("spisok.txt").rewrite(); }, "writing a file written elsewhere");
        EXPECT_FALSE(deleteFile("spisok.txt"));
    }
    EXPECT_EQ(readBytes("spisok.txt"), "half-written\r\n");
}

TEST(Sharing, ReadOnlyFilesAndFoldersAreNotDeleted)
{
    ScratchDir dir;
    writeBytes("locked.txt", "x");
    // Clearing the write bits is the read-only attribute on Windows.
    std::filesystem::permissions("locked.txt", std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write, std::filesystem::perm_options::remove);
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(deleteFile("locked.txt"));
    EXPECT_TRUE(fileExists("locked.txt"));
    EXPECT_FALSE(deleteFile("folder"));
    EXPECT_FALSE(fileExists("folder"));
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
    EXPECT_FALSE(deleteFile("missing.txt"));
}
