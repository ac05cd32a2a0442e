// Drawing the game list: one line per block, blocks sized by rounding half to
// even, lines past the end of a bank empty, errors leaving nothing open.

#include "game/tform1.h"
#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/random.h"
#include "tests/support/banks.h"
#include "tests/support/recording_view.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <filesystem>

using testing_support::readBytes;
using testing_support::RecordingView;
using testing_support::ScratchDir;
using testing_support::writeBank;
using testing_support::writeBytes;

namespace {

// Lines carry their 1-based position, for example "e1", "e2", so a drawn line shows which bank
// line it came from.
std::vector<std::string> numberedLines(const std::string& prefix, int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(prefix + std::to_string(i));
    return lines;
}

// Splits at each CR LF. Any bytes after the last CR LF are dropped and fail the expectation. Empty
// input gives no lines.
std::vector<std::string> splitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    EXPECT_EQ(start, bytes.size()) << "game list does not end with CR LF";
    return lines;
}

// Builds the game list once per seed and returns, for every game question
// 1 to 15, the set of lines drawn for it.
std::vector<std::set<std::string>> drawsOverSeeds(int seeds)
{
    // Sixteen sets so that index k is question k; index 0 stays empty.
    std::vector<std::set<std::string>> drawn(16);
    for (int seed = 1; seed <= seeds; ++seed) {
        RecordingView view;
        game::TForm1 form(view);
        // Seeds are spaced by 7919, so seed 1 gives 7919 and seed 2 gives 15838.
        rtl::setRandomSeed(static_cast<std::uint32_t>(seed * 7919));
        // buildGameList leaves the list open, so it is closed before the file is read back.
        EXPECT_TRUE(form.buildGameList());
        form.listFile.close();
        const auto lines = splitCrLf(readBytes("spisok.txt"));
        EXPECT_EQ(lines.size(), 15u);
        for (std::size_t k = 0; k < lines.size(); ++k)
            drawn[k + 1].insert(lines[k]);
    }
    return drawn;
}

// Returns the I/O error code that Start raises, or 0 when Start raises nothing.
int errorCodeOfStart(game::TForm1& form)
{
    try {
        form.Label1Click();
    } catch (const rtl::EInOutError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace

// 10 easy lines in 5 blocks give blocks of 2, so question k draws e(2k - 1) or e(2k). 30 hard
// lines in 10 blocks give blocks of 3, so question 15 draws h28 to h30. Sixty seeds are expected
// to reach every line of each block.
TEST(GameList, EachQuestionComesFromItsOwnBlock)
{
    ScratchDir dir;
    writeBank("bank0.txt", numberedLines("e", 10));
    writeBank("bank.txt", numberedLines("h", 30));
    const auto drawn = drawsOverSeeds(60);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(drawn[static_cast<std::size_t>(k)], (std::set<std::string>{"e" + std::to_string(2 * k - 1), "e" + std::to_string(2 * k)})) << k;
    for (int k = 6; k <= 15; ++k) {
        const int first = 3 * (k - 6) + 1;
        EXPECT_EQ(drawn[static_cast<std::size_t>(k)],
                  (std::set<std::string>{"h" + std::to_string(first), "h" + std::to_string(first + 1), "h" + std::to_string(first + 2)}))
            << k;
    }
}

TEST(GameList, BlockSizesRoundHalfToEven)
{
    ScratchDir dir;
    // 12 / 5 = 2.4: blocks of 2, lines 11 and 12 never drawn.
    // 25 / 10 = 2.5: blocks of 2, lines 21 to 25 never drawn.
    writeBank("bank0.txt", numberedLines("e", 12));
    writeBank("bank.txt", numberedLines("h", 25));
    auto drawn = drawsOverSeeds(40);
    EXPECT_EQ(drawn[5], (std::set<std::string>{"e9", "e10"}));
    EXPECT_EQ(drawn[15], (std::set<std::string>{"h19", "h20"}));

    // 13 / 5 = 2.6: blocks of 3, the fifth runs past the end into empty lines.
    // 35 / 10 = 3.5: blocks of 4, the last block is lines 37 to 40.
    writeBank("bank0.txt", numberedLines("e", 13));
    writeBank("bank.txt", numberedLines("h", 35));
    drawn = drawsOverSeeds(60);
    EXPECT_EQ(drawn[5], (std::set<std::string>{"e13", ""}));
    EXPECT_EQ(drawn[14], (std::set<std::string>{"h33", "h34", "h35", ""}));
    EXPECT_EQ(drawn[15], (std::set<std::string>{""}));
}

TEST(GameList, ATinyBankRepeatsTheLastDrawnLine)
{
    ScratchDir dir;
    // 5 lines / 10 blocks = 0.5 -> 0: nothing is read, the last line drawn
    // from bank0.txt is written for all ten blocks.
    writeBank("bank0.txt", numberedLines("e", 5));
    writeBank("bank.txt", numberedLines("h", 5));
    RecordingView view;
    game::TForm1 form(view);
    ASSERT_TRUE(form.buildGameList());
    form.listFile.close();
    const auto lines = splitCrLf(readBytes("spisok.txt"));
    ASSERT_EQ(lines.size(), 15u);
    for (std::size_t k = 5; k < 15; ++k)
        EXPECT_EQ(lines[k], "e5");
    // pickedLine keeps the last line drawn, which is the one repeated for every later block.
    EXPECT_EQ(form.pickedLine, "e5");
}

TEST(GameList, AnEmptyLastLineCountsAsALine)
{
    ScratchDir dir;
    // Nine lines and an empty tenth: blocks of 2, so question 5 is e9 or "".
    writeBytes("bank0.txt", "e1\r\ne2\r\ne3\r\ne4\r\ne5\r\ne6\r\ne7\r\ne8\r\ne9\r\n\r\n");
    writeBank("bank.txt", numberedLines("h", 10));
    const auto drawn = drawsOverSeeds(40);
    EXPECT_EQ(drawn[5], (std::set<std::string>{"e9", ""}));
}

TEST(GameList, LinesAreCopiedByteForByteAndTheBanksAreNeverWritten)
{
    ScratchDir dir;
    std::vector<std::string> easy, hard;
    for (int i = 0; i < 5; ++i)
        easy.push_back(std::string("\xFF\x20 *#\xC0 line ") + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        hard.push_back(std::string(70000, static_cast<char>('a' + i)));
    writeBank("bank0.txt", easy);
    writeBank("bank.txt", hard);
    const std::string easyBytes = readBytes("bank0.txt"), hardBytes = readBytes("bank.txt");
    RecordingView view;
    game::TForm1 form(view);
    ASSERT_TRUE(form.buildGameList());
    // After building, the list is open for reading, positioned at its first line.
    EXPECT_TRUE(form.listFile.isOpenForInput());
    EXPECT_EQ(form.listFile.readLn(), easy[0]);
    form.listFile.close();
    std::vector<std::string> all = easy;
    all.insert(all.end(), hard.begin(), hard.end());
    EXPECT_EQ(splitCrLf(readBytes("spisok.txt")), all);
    EXPECT_EQ(readBytes("bank0.txt"), easyBytes);
    EXPECT_EQ(readBytes("bank.txt"), hardBytes);
}

// The held file must make buildGameList fail without leaving its own handle open and without
// rewriting the held contents.
TEST(GameList, AnOpenGameListIsNotReplaced)
{
    ScratchDir dir;
    writeBank("bank0.txt", numberedLines("e", 5));
    writeBank("bank.txt", numberedLines("h", 10));
    writeBytes("spisok.txt", "held\r\n");
    rtl::TextFile holder("spisok.txt");
    holder.reset();
    RecordingView view;
    game::TForm1 form(view);
    EXPECT_FALSE(form.buildGameList());
    EXPECT_FALSE(form.listFile.isOpen());
    EXPECT_EQ(readBytes("spisok.txt"), "held\r\n");
}

// Each case runs in its own scratch folder. Missing files are expected to raise 2 and folders to
// raise 5. Afterwards neither file is open, no game runs and the view has no question text.
TEST(GameListErrors, BadFilesRaiseTheirErrorAndLeaveNothingOpen)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        int code;
    } cases[] = {
        {"bank0.txt missing", [] { writeBank("bank.txt", numberedLines("h", 10)); }, 2},
        {"bank.txt missing", [] { writeBank("bank0.txt", numberedLines("e", 5)); }, 2},
        {"bank0.txt a folder", [] { std::filesystem::create_directory("bank0.txt"); writeBank("bank.txt", numberedLines("h", 10)); }, 5},
        {"bank.txt a folder", [] { writeBank("bank0.txt", numberedLines("e", 5)); std::filesystem::create_directory("bank.txt"); }, 5},
        {"game list a folder", [] {
             writeBank("bank0.txt", numberedLines("e", 5));
             writeBank("bank.txt", numberedLines("h", 10));
             std::filesystem::create_directory("spisok.txt");
         }, 5},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        c.setUp();
        RecordingView view;
        game::TForm1 form(view);
        form.FormActivate();
        EXPECT_EQ(errorCodeOfStart(form), c.code) << c.what;
        EXPECT_FALSE(form.listFile.isOpen()) << c.what;
        EXPECT_FALSE(form.bankFile.isOpen()) << c.what;
        EXPECT_FALSE(form.gameActive) << c.what;
        EXPECT_TRUE(view.questionText.empty()) << c.what;
    }
}

// The first Start creates spisok.txt and then fails on the missing bank.txt. The second must raise
// the same error rather than reuse that list. Once bank.txt exists, Start succeeds and leaves the
// list open for reading.
TEST(GameListErrors, AStartThatFailedPartWayDoesNotBlockTheNextOne)
{
    ScratchDir dir;
    writeBank("bank0.txt", numberedLines("e", 5));
    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    EXPECT_EQ(errorCodeOfStart(form), 2);   // bank.txt missing after the game list was created
    EXPECT_TRUE(rtl::fileExists("spisok.txt"));
    EXPECT_EQ(errorCodeOfStart(form), 2);   // not silently stuck at the old game list

    std::vector<std::string> hard;
    for (int k = 6; k <= 15; ++k)
        hard.push_back(testing_support::storedLine(testing_support::numberedQuestion(k, 1)));
    writeBank("bank.txt", hard);
    EXPECT_EQ(errorCodeOfStart(form), 0);
    EXPECT_TRUE(form.gameActive);
    EXPECT_TRUE(form.listFile.isOpenForInput());
}
