/*
 * Tests the buffered text file: how reset, readLn, skipLn and eof split bytes into lines, how
 * rewrite and writeLn produce CR LF lines, and which code and text each failed open or misuse
 * raises. Each test works in its own scratch folder, so relative names such as f.txt stay apart.
 */
#include "runtime/in_out_error.h"
#include "runtime/text_file.h"
#include "tests/support/io_error_code.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using rtl::EInOutError;
using rtl::TextFile;
using testing_support::ioErrorCodeOf;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

// Reads until eof turns true, so a file ending in CR LF gives no extra empty line after its last
// one: "a\r\nb\r\n" yields two lines, and an empty file yields none.
std::vector<std::string> readAll(const std::string& name)
{
    TextFile f(name);
    f.reset();
    std::vector<std::string> lines;
    while (!f.eof())
        lines.push_back(f.readLn());
    f.close();
    return lines;
}

}  // namespace

TEST(TextFileRead, LineEndingsAndEndOfFile)
{
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\nc", {"ab", "c"}},          // a lone CR is dropped
        {"a\r\r\nb", {"a", "b"}},
        {"x\ry\rz", {"xyz"}},                // CR-only ends join into one line
        {"a\r\n\r\n", {"a", ""}},            // an empty last line counts
        {"\r\n", {""}},
        {"a\r", {"a"}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeBytes("f.txt", c.bytes);
        EXPECT_EQ(readAll("f.txt"), c.lines) << "bytes: " << c.bytes;
    }
}

TEST(TextFileRead, ReadingPastTheEndYieldsEmptyLinesWithoutError)
{
    ScratchDir dir;
    writeBytes("f.txt", "only\r\n");
    TextFile f("f.txt");
    f.reset();
    EXPECT_EQ(f.readLn(), "only");
    // eof is already true once the only line is read, because its CR LF ends the data; further
    // readLn calls then return empty strings instead of raising.
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(f.readLn(), "");
    EXPECT_EQ(f.readLn(), "");
    EXPECT_TRUE(f.eof());
}

TEST(TextFileRead, LinesLongerThanTheBufferComeBackWhole)
{
    ScratchDir dir;
    // More than three buffers long, so the line has to be pieced together across several refills.
    const std::string longLine(TextFile::kBufferSize * 3 + 17, 'q');
    // The CR of the terminator falls exactly at a buffer boundary.
    const std::string boundary(TextFile::kBufferSize - 1, 'b');
    writeBytes("f.txt", longLine + "\r\n" + boundary + "\r\nend");
    EXPECT_EQ(readAll("f.txt"), (std::vector<std::string>{longLine, boundary, "end"}));
}

TEST(TextFileRead, SkippingALineEndsWhereReadingItWould)
{
    const std::string longLine(TextFile::kBufferSize * 2 + 3, 'q');
    const struct {
        std::string bytes;
        int skips;
        std::string next;
    } cases[] = {
        {"a\r\nb\r\n", 1, "b"},
        {"a\rb\nc", 1, "c"},                     // a lone CR does not end a line
        {"a\r\r\nb", 1, "b"},
        {"\r\n\r\nc", 2, "c"},
        {longLine + "\r\nafter", 1, "after"},   // across buffer refills
        {"a\r\n", 3, ""},                        // past the end: no error
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeBytes("f.txt", c.bytes);
        TextFile f("f.txt");
        f.reset();
        // skipLn consumes up to and including the next line end by the same rules readLn uses, so
        // the line read afterwards is the one after the skipped ones.
        for (int i = 0; i < c.skips; ++i)
            f.skipLn();
        EXPECT_EQ(f.readLn(), c.next) << "bytes: " << c.bytes.substr(0, 20);
    }
    // A file that was named but never reset is not open, so skipLn raises 103 just as readLn does.
    EXPECT_EQ(ioErrorCodeOf([] { TextFile("f.txt").skipLn(); }), 103);
}

TEST(TextFileWrite, LinesEndWithCrLfAndRewriteEmptiesTheFile)
{
    ScratchDir dir;
    writeBytes("f.txt", "old content that must go\r\n");
    TextFile f("f.txt");
    // rewrite empties the existing file before anything is written, so none of the old content
    // survives.
    f.rewrite();
    f.writeLn("first");
    f.writeLn("");
    f.writeLn(std::string(TextFile::kBufferSize + 5, 'z'));
    f.close();
    EXPECT_EQ(readBytes("f.txt"), "first\r\n\r\n" + std::string(TextFile::kBufferSize + 5, 'z') + "\r\n");
}

TEST(TextFileErrors, FailingOpensRaiseTheirCodeAndText)
{
    ScratchDir dir;
    std::filesystem::create_directory("folder");
    const struct {
        const char* what;
        std::function<void()> action;
        int code;
        const char* text;
    } cases[] = {
        {"missing file", [] { TextFile("nothing.txt").reset(); }, 2, "File not found"},
        {"missing folder", [] { TextFile("nowhere/x.txt").rewrite(); }, 3, "Invalid filename"},
        {"folder read as a file", [] { TextFile("folder").reset(); }, 5, "File access denied"},
        {"folder written as a file", [] { TextFile("folder").rewrite(); }, 5, "File access denied"},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.code(), c.code) << c.what;
            EXPECT_STREQ(e.what(), c.text) << c.what;
        }
    }
}

TEST(TextFileErrors, UsingAFileInTheWrongStateRaises102To105)
{
    ScratchDir dir;
    writeBytes("f.txt", "x\r\n");
    // Each misuse has its own code: 102 when no name is given, 103 when the file is not open
    // (never opened or already closed), 104 when a file opened for writing is read or asked for
    // eof, and 105 when a file opened for reading is written.
    EXPECT_EQ(ioErrorCodeOf([] { TextFile().reset(); }), 102);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile("f.txt").readLn(); }), 103);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile("f.txt").close(); }), 103);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("f.txt"); f.rewrite(); f.readLn(); }), 104);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("f.txt"); f.rewrite(); f.eof(); }), 104);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("f.txt"); f.reset(); f.writeLn("y"); }), 105);
    EXPECT_EQ(ioErrorCodeOf([] { TextFile f("f.txt"); f.reset(); f.close(); f.close(); }), 103);
}

TEST(InOutError, TextsByCode)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "File not found"}, {3, "Invalid filename"}, {4, "Too many open files"}, {5, "File access denied"},
        {32, "I/O error 32"},  {103, "I/O error 103"},  {112, "I/O error 112"},
    };
    for (const auto& c : cases) {
        // Codes 2 to 5 have their own words; every other code shown falls back to "I/O error" and
        // the number, and the exception's what() carries the same text.
        EXPECT_EQ(rtl::ioErrorText(c.code), c.text);
        EXPECT_STREQ(EInOutError(c.code).what(), c.text);
    }
}

TEST(InOutError, ReportAddsAFullStopOnlyAfterCharactersAboveIt)
{
    // A full stop is added only when the last character sorts above '.', so "32" ends in '2' and
    // gains one, an existing '.' adds nothing, and an empty text stays empty.
    EXPECT_EQ(rtl::errorReportText("File not found"), "File not found.");
    EXPECT_EQ(rtl::errorReportText("I/O error 32"), "I/O error 32.");
    EXPECT_EQ(rtl::errorReportText(""), "");
    EXPECT_EQ(rtl::errorReportText("Done."), "Done.");
    EXPECT_EQ(rtl::errorReportText("Why?!"), "Why?!");  // '!' sorts before '.'
}
