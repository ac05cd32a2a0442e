// Linux only: POSIX errors reach the player under the codes Windows gives
// the same failures.

#include "runtime/errno_code.h"
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(ErrnoCodes, EachErrnoHasTheCodeOfTheSameMeaning)
{
    const struct {
        int err;
        int code;
    } cases[] = {
        {ENOENT, 2},  {ENOTDIR, 3},   {EMFILE, 4},       {ENFILE, 4}, {EACCES, 5},
        {EPERM, 5},   {EISDIR, 5},    {EWOULDBLOCK, 32}, {ENOSPC, 112}, {EIO, 1117},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::ioCodeFromErrno(c.err), c.code) << c.err;
}

// A device that is always full; on Windows a full disk is made through the
// file layer's test seam instead.
TEST(ErrnoCodes, AFullDiskIsError112)
{
    try {
        rtl::TextFile f("/dev/full");
        f.rewrite();
        f.writeLn("x");
        f.close();
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.code(), 112);
        EXPECT_STREQ(e.what(), "I/O error 112");
    }
}
