// Sources as text editors save them: UTF-8 with or without a byte order
// mark, UTF-16 either way round with one, and Windows-1251 ("ANSI"). Each
// builds the same banks, and check names the encoding it read.

#include "runtime/cp1251.h"
#include "tests/bank_tool_fixture.h"

using namespace bank_tool_testing;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

// Decodes UTF-8 into code points, taking the sequence length from the lead byte; the mask 0x7F >>
// length keeps the lead's payload bits. For "ё", bytes D1 91: length 2, 0xD1 & 0x1F = 0x11, then
// 0x11 << 6 | 0x11 = 0x451.
std::u32string codePoints(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        out += c;
        i += length;
    }
    return out;
}

// With its byte order mark, as Notepad's "Unicode" and "Unicode big endian".
std::string utf16(const std::string& utf8, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    auto put = [&](char32_t unit) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    // Code points below 0x10000 take one unit; others become a surrogate pair, e.g. U+1F600 gives
    // 0xF600 past the base, so 0xD83D then 0xDE00. put() writes the high byte first for big
    // endian, the low byte first otherwise.
    for (const char32_t c : codePoints(utf8)) {
        if (c < 0x10000) {
            put(c);
        } else {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// Turns every LF into CR LF, to show that line ends do not change what is read.
std::string crlf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// One saved form: a label for failures, the file's bytes, and the encoding name check must print
// for it.
struct Saved {
    const char* name;
    std::string bytes;
    const char* encoding;
};

}  // namespace

TEST(BankToolEncodings, EverySavedFormBuildsTheSameBanksAndCheckNamesIt)
{
    ScratchDir dir;
    const std::string easy = canonicalSource(1, 5, 2), rest = canonicalSource(6, 15, 2);
    writeBytes("rest.txt", rest);
    writeBytes("easy.txt", easy);
    // The banks built from plain UTF-8 are the reference every other form of easy.txt must
    // reproduce; two questions in each of blocks 1 to 5 make the 10 that check reports.
    ASSERT_EQ(runTool({"build", "easy.txt", "rest.txt", "-o", "expected"}).status, 0);

    const std::vector<Saved> saved = {
        {"UTF-8", easy, "UTF-8"},
        {"UTF-8 with a mark, CR LF", "\xEF\xBB\xBF" + crlf(easy), "UTF-8 BOM"},
        {"UTF-16 LE", utf16(crlf(easy), false), "UTF-16 LE"},
        {"UTF-16 BE", utf16(easy, true), "UTF-16 BE"},
        {"Windows-1251", rtl::utf8ToCp1251(crlf(easy)), "Windows-1251"},
    };
    for (const Saved& s : saved) {
        writeBytes("easy.txt", s.bytes);
        const ToolRun check = runTool({"check", "easy.txt"});
        EXPECT_EQ(check.status, 0) << s.name << "\n" << check.err;
        EXPECT_EQ(check.out, std::string("easy.txt: a source in ") + s.encoding +
                                 ", 10 questions\nChecked 1 file, 10 questions: no faults.\n")
            << s.name;

        const ToolRun build = runTool({"build", "easy.txt", "rest.txt", "-o", "built"});
        EXPECT_EQ(build.status, 0) << s.name << "\n" << build.err;
        // Only bank0.txt is compared, since bank.txt comes from rest.txt alone, which never
        // changes.
        EXPECT_EQ(readBytes("built/bank0.txt"), readBytes("expected/bank0.txt")) << s.name;
    }
}

TEST(BankToolEncodings, TextIsTakenForWindows1251OnlyWhenItIsNoUtf8)
{
    ScratchDir dir;
    struct Case {
        const char* name;
        std::string file;
        const char* encoding;
        std::vector<std::string> faults;
    };
    auto record = [](const std::string& question) {
        return "[block 1]\n\n? " + question + "\n= тема\n+ раз\n- два\n- три\n- четыре\n";
    };
    // In Windows-1251 "Р" and "С" lead most Russian letters in UTF-8, and
    // "»" continues them: "Р»" and "С»" are UTF-8 by chance.
    const std::vector<Case> cases = {
        {"plain ASCII", "[block 1]\n\n? Who?\n= t\n+ a\n- b\n- c\n- d\n", "UTF-8", {}},
        {"Russian UTF-8", record("Кто?"), "UTF-8", {}},
        {"Russian Windows-1251", rtl::utf8ToCp1251(record("Кто это — «Р» или «С»?")), "Windows-1251", {}},
        {"UTF-8 with one broken byte", record("Кто это? \xFF Где?"), "UTF-8", {"q.txt:3: column 12: not UTF-8 text; type this character again"}},
    };
    for (const Case& c : cases) {
        writeBytes("q.txt", c.file);
        const ToolRun run = runTool({"check", "q.txt"});
        EXPECT_NE(run.out.find(std::string("q.txt: a source in ") + c.encoding + ","), std::string::npos)
            << c.name << "\n" << run.out;
        EXPECT_EQ(run.faultLines(), c.faults) << c.name;
    }
}
