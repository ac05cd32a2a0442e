// The file layer's test seam: an armed call fails with the armed code on the
// named file only, and a failing close still lets the file go.

#include "runtime/fault_seam.h"
#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <functional>

using rtl::EInOutError;
using rtl::TextFile;
namespace faults = rtl::faults;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

class FaultSeam : public ::testing::Test {
protected:
    void TearDown() override { faults::disarm(); }
    ScratchDir dir_;
};

int codeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace

TEST_F(FaultSeam, EachArmedCallFailsWithItsCodeOnItsFileOnly)
{
    writeBytes("a.txt", "x\r\n");
    writeBytes("b.txt", "y\r\n");
    faults::arm("a.txt", faults::Call::Read, rtl::ioCode::DeviceError);
    EXPECT_EQ(codeOf([] { TextFile f("a.txt"); f.reset(); f.readLn(); }), rtl::ioCode::DeviceError);
    EXPECT_EQ(codeOf([] { TextFile f("b.txt"); f.reset(); f.readLn(); f.close(); }), 0);

    faults::arm("w.txt", faults::Call::Write, rtl::ioCode::DiskFull);
    EXPECT_EQ(codeOf([] { TextFile f("w.txt"); f.rewrite(); f.writeLn("z"); f.close(); }), rtl::ioCode::DiskFull);

    faults::disarm();
    EXPECT_EQ(codeOf([] { TextFile f("a.txt"); f.reset(); f.readLn(); f.close(); }), 0);
}

TEST_F(FaultSeam, AFailingCloseRaisesAfterReleasingTheFile)
{
    writeBytes("spisok.txt", "x\r\n");
    faults::arm("spisok.txt", faults::Call::Close, rtl::ioCode::DeviceError);
    TextFile f("spisok.txt");
    f.reset();
    EXPECT_EQ(codeOf([&] { f.close(); }), rtl::ioCode::DeviceError);
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(rtl::deleteFile("spisok.txt"));

    // A written file keeps what was written before the failing close.
    TextFile w("spisok.txt");
    w.rewrite();
    w.writeLn("kept");
    EXPECT_EQ(codeOf([&] { w.close(); }), rtl::ioCode::DeviceError);
    EXPECT_EQ(testing_support::readBytes("spisok.txt"), "kept\r\n");
    EXPECT_TRUE(rtl::deleteFile("spisok.txt"));
}
