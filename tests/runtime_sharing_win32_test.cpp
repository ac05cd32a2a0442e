// Windows only: a failed deletion leaves Windows' own reason behind, the
// codes the game would report: 32 for a file another copy of the game holds,
// 5 for a read-only file.

#include "runtime/file_ops.h"
#include "tests/support/banks.h"
#include "tests/support/other_process.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

using rtl::deleteFile;
using testing_support::OtherProcess;
using testing_support::ScratchDir;

TEST(SharingOnWindows, TheGameListOfASecondCopyInPlayIsNotDeletedForASharingViolation)
{
    ScratchDir dir;
    testing_support::writeOneLinePerBlockBanks({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3});
    const auto other = OtherProcess::playing();
    EXPECT_FALSE(deleteFile("spisok.txt"));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(rtl::fileExists("spisok.txt"));
}

TEST(SharingOnWindows, AReadOnlyFileIsNotDeletedForDeniedAccess)
{
    ScratchDir dir;
    testing_support::writeBytes("spisok.txt", "old game\r\n");
    ASSERT_TRUE(::SetFileAttributesW(L"spisok.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(deleteFile("spisok.txt"));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(rtl::fileExists("spisok.txt"));
    ::SetFileAttributesW(L"spisok.txt", FILE_ATTRIBUTE_NORMAL);
}
