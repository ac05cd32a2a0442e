// Sources become banks the game reads, and banks become the same sources.

#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "tests/bank_tool_fixture.h"

using namespace bank_tool_testing;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

// Splits the bytes at each CR LF pair and returns the lines without their endings. Any text after
// the last CR LF is not returned; the expectation reports it instead. For example, "a\r\nb\r\n"
// gives {"a", "b"} and ends with start at 6, the size. Empty input gives no lines and passes. A
// bare LF stays inside its line.
std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

// Each test gets a fresh scratch directory and two sources: one for blocks 1 to 5 and one for
// blocks 6 to 15. The tests below check 15 and 20 lines for them, which is 5 × 3 and 10 × 2. Both
// sources are already built into out/.
struct RoundTrip : ::testing::Test {
    ScratchDir dir;
    const std::string easy = canonicalSource(1, 5, 3);
    const std::string rest = canonicalSource(6, 15, 2);

    // A fatal failure here stops the test before its body runs. The build must also print nothing
    // at all to stderr.
    void SetUp() override
    {
        writeBytes("easy.txt", easy);
        writeBytes("rest.txt", rest);
        const ToolRun run = runTool({"build", "easy.txt", "rest.txt", "-o", "out"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
};

}  // namespace

// The easy source becomes bank0.txt and the rest becomes bank.txt. Lines are unscrambled with the
// game's own decodeInto. The last loop requires every easy byte to be at least 32, so no scrambled
// byte is a CR or LF that could split a line.
TEST_F(RoundTrip, BuildWritesScrambledWindows1251LinesInBlockOrder)
{
    const auto easyLines = crlfLines(readBytes("out/bank0.txt"));
    const auto restLines = crlfLines(readBytes("out/bank.txt"));
    ASSERT_EQ(easyLines.size(), 15u);
    ASSERT_EQ(restLines.size(), 20u);

    std::string plain;
    game::decodeInto(easyLines[0], plain);
    // Block 1, question 1: the correct answer is (1 + 1) % 4, answer C.
    EXPECT_EQ(plain, rtl::utf8ToCp1251("Вопрос №1.1 — «ёлка» at 5 °C for 2 €?*тема 1.1*ответ 1.1A*ответ 1.1B*#ответ 1.1C*ответ 1.1D*"));
    // The same string is handed to decodeInto again, so it is emptied first and the second line is
    // compared alone.
    plain.clear();
    // The last line is block 15, question 2: (15 + 2) % 4 = 1, so answer B carries the "#". The
    // text also holds «», №, ё, ° and €, which are non-ASCII in cp1251.
    game::decodeInto(restLines.back(), plain);
    EXPECT_EQ(plain, rtl::utf8ToCp1251("Вопрос №15.2 — «ёлка» at 5 °C for 2 €?*тема 15.2*ответ 15.2A*#ответ 15.2B*ответ 15.2C*ответ 15.2D*"));
    for (const auto& line : easyLines)
        for (const char c : line)
            EXPECT_GE(static_cast<unsigned char>(c), 32);
}

// Without -o the decoded source goes to stdout byte for byte. With -o it goes to the file, and
// stdout gets only a one-line summary.
TEST_F(RoundTrip, DecodeGivesBackTheSourcesByteForByte)
{
    const ToolRun easyBack = runTool({"decode", "out/bank0.txt"});
    EXPECT_EQ(easyBack.status, 0) << easyBack.err;
    EXPECT_EQ(easyBack.out, easy);

    const ToolRun restBack = runTool({"decode", "out/bank.txt", "-o", "rest-again.txt"});
    EXPECT_EQ(restBack.status, 0) << restBack.err;
    EXPECT_EQ(restBack.out, "Written: rest-again.txt (blocks 6 to 15, 20 questions).\n");
    EXPECT_EQ(readBytes("rest-again.txt"), rest);
}

// Rebuilding from decoded sources must give the same bank bytes, so two builds of equal sources
// give equal bytes.
TEST_F(RoundTrip, ADecodedBankBuildsTheSameBankAgain)
{
    ASSERT_EQ(runTool({"decode", "out/bank0.txt", "-o", "easy-again.txt"}).status, 0);
    ASSERT_EQ(runTool({"decode", "out/bank.txt", "-o", "rest-again.txt"}).status, 0);
    const ToolRun rebuild = runTool({"build", "easy-again.txt", "rest-again.txt", "-o", "again"});
    ASSERT_EQ(rebuild.status, 0) << rebuild.err;
    EXPECT_EQ(readBytes("again/bank0.txt"), readBytes("out/bank0.txt"));
    EXPECT_EQ(readBytes("again/bank.txt"), readBytes("out/bank.txt"));
}

// copy.txt carries neither bank name, so --first-block sets which blocks it holds. The spaced and
// the "=" spelling are both accepted. With a fault, status is 1 but the decoded text is still
// printed.
TEST_F(RoundTrip, FirstBlockNamesTheBlocksOfABankUnderAnotherName)
{
    std::filesystem::copy_file("out/bank0.txt", "copy.txt");
    EXPECT_EQ(runTool({"decode", "copy.txt", "--first-block", "1"}).out, easy);
    // Read as blocks 6 to 15, the 15 lines make blocks of 2 (1.5 rounds to
    // the even 2): block 13 gets the last line alone, 14 and 15 nothing.
    const ToolRun asRest = runTool({"decode", "copy.txt", "--first-block=6"});
    EXPECT_EQ(asRest.status, 1);
    EXPECT_NE(asRest.out.find("[block 13]\n"), std::string::npos);
    EXPECT_EQ(asRest.out.find("[block 14]"), std::string::npos);
    EXPECT_EQ(asRest.faultLines(), (std::vector<std::string>{"copy.txt:15: block 13 runs past the end of the bank: 15 lines do not make 10 blocks of equal size (the game cuts blocks of 2)"}));
}

TEST(BankToolDecode, KeepsLinesThatAreNoQuestionAsComments)
{
    ScratchDir dir;
    std::vector<std::string> lines;
    for (int n = 1; n <= 5; ++n)
        lines.push_back(plainQuestion(n, 2));
    lines[2] = rtl::utf8ToCp1251("обрывок*строки");
    writeBytes("bank0.txt", bankOf(lines));
    const ToolRun run = runTool({"decode", "bank0.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("[block 3]\n\n; bank0.txt:3 is no question: обрывок*строки\n\n[block 4]"), std::string::npos) << run.out;
    EXPECT_EQ(run.faultLines(), (std::vector<std::string>{"bank0.txt:3: 1 field closed by \"*\" instead of six"}));
}
