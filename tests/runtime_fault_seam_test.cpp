// The file layer's test seam: an armed call fails with the armed code on the
// named file only, and a failing close still lets the file go.

#include "runtime/fault_seam.h"
#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"
#include "tests/support/io_error_code.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

using rtl::TextFile;
namespace faults = rtl::faults;
using testing_support::ioErrorCodeOf;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

class FaultSeam : public ::testing::Test {
protected:
    void TearDown() override { faults::disarm(); }
    ScratchDir dir_;
};

}  // namespace

TEST_F(FaultSeam, EachArmedCallFailsWithItsCodeOnItsFileOnly)
{
    writeBytes("a.txt", "x\r\n");
    writeBytes("b.txt", "y\r\n");
    faults::arm("a.txt", faults::Call::Read, rtl::ioCode::DeviceError);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("a.txt"); f.reset(); f.readLn(); }), rtl::ioCode::DeviceError);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("b.txt"); f.reset(); f.readLn(); f.close(); }), 0);

    faults::arm("w.txt", faults::Call::Write, rtl::ioCode::DiskFull);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("w.txt"); f.rewrite(); f.writeLn("z"); f.close(); }), rtl::ioCode::DiskFull);

    faults::disarm();
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("a.txt"); f.reset(); f.readLn(); f.close(); }), 0);
}

TEST_F(FaultSeam, AFailingCloseRaisesAfterReleasingTheFile)
{
    writeBytes("spisok.txt", "x\r\n");
    faults::arm("spisok.txt", faults::Call::Close, rtl::ioCode::DeviceError);
    TextFile f("spisok.txt");
    f.reset();
    EXPECT_EQ(ioErrorCodeOf([&] { f.close(); }), rtl::ioCode::DeviceError);
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(rtl::deleteFile("spisok.txt"));

    // A written file keeps what was written before the failing close.
    TextFile w("spisok.txt");
    w.rewrite();
    w.writeLn("kept");
    EXPECT_EQ(ioErrorCodeOf([&] { w.close(); }), rtl::ioCode::DeviceError);
    EXPECT_EQ(testing_support::readBytes("spisok.txt"), "kept\r\n");
    EXPECT_TRUE(rtl::deleteFile("spisok.txt"));
}
