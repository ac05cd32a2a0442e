// The rows of the bad-input matrix that every platform can make: missing,
// empty, folder, tiny, CR-only, control-byte and 50 MB banks, a bank held
// open for writing elsewhere, a folder, read-only or held game list, and a
// full disk or a device error through the file layer's seam.

#include "tests/bad_input_matrix.h"

#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"
#include "tests/support/banks.h"
#include "tests/support/other_process.h"
#include "tests/support/scratch_dir.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace bad_input;
using testing_support::numberedQuestion;
using testing_support::OtherProcess;
using testing_support::readBytes;
using testing_support::RecordingView;
using testing_support::storedLine;
using testing_support::writeBank;
using testing_support::writeBytes;

namespace {

// A bank whose first line holds bytes below 32 in its question text.
std::string lineWithControlBytes()
{
    std::string stored = storedLine(numberedQuestion(1, 1));
    // Four bytes below 32, NUL first, go in at offset 2, which the tool reports as column 3; the
    // explicit length 4 keeps the NUL, where a plain literal would end.
    stored.insert(2, std::string("\0\t\x1B\x1F", 4));
    return stored;
}

// 50u << 20 is 50 × 1048576 = 52428800 bytes.
const std::string kHugeQuestion(50u << 20, '\xE0');  // 50 MiB of 'а'

std::string hugeLine()
{
    // The fields after the question mark the first answer with "#", so the game's correct answer
    // is 1.
    return game::encodeLine(kHugeQuestion + rtl::utf8ToCp1251("*тема*#да*нет*может быть*не знаю*"));
}

// What the game shows when its first question was drawn from an empty block: no question text,
// caption A with its letter only, and correct answer 0.
void expectEmptyQuestion(const game::TForm1& form, const RecordingView& view)
{
    EXPECT_EQ(view.questionText, "");
    EXPECT_EQ(view.captions[1], "A: ");
    EXPECT_EQ(form.correctAnswer, 0);
}

void expectFirstLinesEmpty(int count)
{
    const auto lines = gameListLines();
    // The size is asserted first so the loop never indexes past a shorter list.
    ASSERT_EQ(lines.size(), 15u);
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(lines[static_cast<std::size_t>(k)], "") << "line " << k + 1;
}

// Fields follow the order of Case: name, setUp, outcome, code, text, check, runner, repair, tool;
// rows about the game list give no tool expectation.
const Case kCases[] = {
    {"bank0.txt missing", [] { writeBank(kMain, goodLines(6, 15)); }, Outcome::Error, 2, "File not found",
     {}, nullptr, [] {}, ToolExpectation{1, "bank0.txt: cannot read: no such file"}},
    {"bank.txt missing", [] { writeBank(kEasy, goodLines(1, 5)); }, Outcome::Error, 2, "File not found",
     {}, nullptr, [] {}, ToolExpectation{1, "bank.txt: cannot read: no such file"}},
    {"bank0.txt empty", [] { writeGoodBanks(); writeBytes(kEasy, ""); }, Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         // An empty easy bank still plays: the first five game-list lines are empty, and so is
         // question 1.
         expectFirstLinesEmpty(5);
         expectEmptyQuestion(form, view);
     },
     nullptr, [] {}, ToolExpectation{1, "bank0.txt: the bank is empty"}},
    {"bank.txt empty", [] { writeGoodBanks(); writeBytes(kMain, ""); }, Outcome::Plays, 0, "",
     [](const auto&, const auto& view) {
         EXPECT_EQ(view.questionText, "Вопрос 1");
         const auto lines = gameListLines();
         ASSERT_EQ(lines.size(), 15u);
         // Each of the ten lines from the main bank is expected to repeat question 5, the easy
         // bank's last line, so the list keeps fifteen lines.
         for (std::size_t k = 5; k < 15; ++k)
             EXPECT_EQ(lines[k], goodLines(5, 5)[0]) << "line " << k + 1;
     },
     nullptr, [] {}, ToolExpectation{1, "bank.txt: the bank is empty"}},
    {"bank0.txt a folder", [] { writeGoodBanks(); std::filesystem::remove(kEasy); std::filesystem::create_directory(kEasy); },
     Outcome::Error, 5, "File access denied", {}, nullptr, [] { std::filesystem::remove(kEasy); },
     ToolExpectation{1, "bank0.txt: cannot read: access denied (read-only, or no permission)"}},
    {"bank.txt a folder", [] { writeGoodBanks(); std::filesystem::remove(kMain); std::filesystem::create_directory(kMain); },
     Outcome::Error, 5, "File access denied", {}, nullptr, [] { std::filesystem::remove(kMain); },
     ToolExpectation{1, "bank.txt: cannot read: access denied (read-only, or no permission)"}},
    {"bank0.txt of 2 lines: blocks of none", [] { writeGoodBanks(); writeBank(kEasy, goodLines(1, 2)); },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         // Two lines over five blocks is 0.4 a block, so the game cuts blocks of 0 and the first
         // five list lines are empty.
         expectFirstLinesEmpty(5);
         expectEmptyQuestion(form, view);
     },
     nullptr, [] {},
     ToolExpectation{1, "bank0.txt: 2 lines do not make 5 blocks of equal size (the game cuts blocks of 0): every block is empty"}},
    {"bank.txt of 5 lines: blocks of none", [] { writeGoodBanks(); writeBank(kMain, goodLines(6, 10)); },
     Outcome::Plays, 0, "",
     [](const auto&, const auto&) {
         const auto lines = gameListLines();
         ASSERT_EQ(lines.size(), 15u);
         // Five lines over ten blocks is 0.5 a block, which also gives blocks of 0.
         for (std::size_t k = 5; k < 15; ++k)
             EXPECT_EQ(lines[k], goodLines(5, 5)[0]) << "line " << k + 1;
     },
     nullptr, [] {},
     ToolExpectation{1, "bank.txt: 5 lines do not make 10 blocks of equal size (the game cuts blocks of 0): every block is empty"}},
    {"CR-only line ends: the bank is one line",
     [] {
         writeGoodBanks();
         std::string bytes;
         for (const auto& line : goodLines(1, 5))
             bytes += line + "\r";
         // With CR alone ending each line, the five questions read as one line, and 1 line over 5
         // blocks again gives blocks of 0.
         writeBytes(kEasy, bytes);
     },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         expectFirstLinesEmpty(5);
         expectEmptyQuestion(form, view);
     },
     nullptr, [] {},
     ToolExpectation{1, "bank0.txt: 1 lines do not make 5 blocks of equal size (the game cuts blocks of 0): every block is empty"}},
    {"NUL and other control bytes in a line",
     [] {
         writeGoodBanks();
         auto lines = goodLines(1, 5);
         lines[0] = lineWithControlBytes();
         writeBank(kEasy, lines);
     },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         // Copied byte for byte, decoded like any other byte.
         EXPECT_EQ(gameListLines().at(0), lineWithControlBytes());
         std::string plain;
         // The question is the decoded text up to the first "*", control bytes included.
         game::decodeInto(lineWithControlBytes(), plain);
         const std::string question = plain.substr(0, plain.find('*'));
         EXPECT_EQ(form.fields[1], question);
         // The view gets the question's UTF-8 form, and numberedQuestion(1, 1) marks answer 1,
         // which the inserted bytes leave as it is.
         EXPECT_EQ(view.questionText, rtl::cp1251ToUtf8(question));
         EXPECT_EQ(form.correctAnswer, 1);
     },
     nullptr, [] {}, ToolExpectation{1, "bank0.txt:1: column 3: byte 0 outside 32 to 255 (and 3 more)"}},
    {"a 50 MB line",
     [] {
         // The tool's 1191564 follows from the note below: 401 px at 9 px allows 44 letters a
         // line, and 52428800 / 44 is 1191563.6, rounded up.
         writeGoodBanks();
         auto lines = goodLines(1, 5);
         lines[0] = hugeLine();
         writeBank(kEasy, lines);
     },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto&) {
         // EXPECT_TRUE on a comparison keeps a failure from printing two 50 MB values.
         EXPECT_TRUE(gameListLines().at(0) == hugeLine());
         EXPECT_TRUE(form.fields[1] == kHugeQuestion);
         EXPECT_EQ(form.correctAnswer, 1);
     },
     // 44 letters "а" of 9 px to a line of the question area, 401 px.
     nullptr, [] {}, ToolExpectation{1, "bank0.txt:1: the question takes 1191564 lines; the question area shows 7"}},
    {"a bank that cannot be read (device error)",
     [] {
         writeGoodBanks();
         // The fault seam makes reads of bank.txt fail with the device error, which the row
         // expects as code 1117; the repair disarms it.
         rtl::faults::arm(kMain, rtl::faults::Call::Read, rtl::ioCode::DeviceError);
     },
     Outcome::Error, 1117, "I/O error 1117", {}, nullptr, [] { rtl::faults::disarm(); },
     ToolExpectation{1, "bank.txt: cannot read: I/O error 1117"}},
    {"game list a folder", [] { writeGoodBanks(); std::filesystem::create_directory(kList); }, Outcome::Error, 5, "File access denied",
     {}, nullptr, [] { std::filesystem::remove(kList); }},
    {"game list read-only",
     [] {
         writeGoodBanks();
         writeBytes(kList, "old game\r\n");
         // Without write bits: on Windows, the read-only attribute.
         fs::permissions(kList, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
     },
     Outcome::Silent, 0, "", {}, nullptr,
     [] {
         EXPECT_EQ(readBytes(kList), "old game\r\n");
         // Only the owner's write bit comes back, enough for writeGoodBanks and the next Start to
         // replace the list.
         fs::permissions(kList, fs::perms::owner_write, fs::perm_options::add);
     }},
    {"full disk while the game list is written",
     [] {
         writeGoodBanks();
         rtl::faults::arm(kList, rtl::faults::Call::Write, rtl::ioCode::DiskFull);
     },
     Outcome::Error, 112, "I/O error 112", {}, nullptr, [] { rtl::faults::disarm(); }},
    {"full disk while a game list longer than the write buffer is written",
     [] {
         // Lines of 10 000 bytes: the buffer is written out while lines are
         // still being drawn, not only when the game list is closed.
         std::vector<std::string> easy(5, std::string(10000, 'x')), main(10, std::string(10000, 'y'));
         // Fifteen lines of 10000 bytes make a game list of more than 150000 bytes.
         writeBank(kEasy, easy);
         writeBank(kMain, main);
         rtl::faults::arm(kList, rtl::faults::Call::Write, rtl::ioCode::DiskFull);
     },
     Outcome::Error, 112, "I/O error 112", {}, nullptr, [] { rtl::faults::disarm(); }},
    {"bank0.txt open elsewhere for writing",
     [] {
         writeGoodBanks();
         // The other process keeps bank0.txt open for writing until the repair or TearDown resets
         // the slot; the row expects code 32.
         heldElsewhere().emplace(OtherProcess::writing(kEasy));
     },
     Outcome::Error, 32, "I/O error 32", {}, nullptr, [] { heldElsewhere().reset(); },
     ToolExpectation{1, "bank0.txt: cannot read: another program has the file open"}},
    {"game list held by a second copy in play",
     [] {
         writeGoodBanks();
         // A second copy in play holds the game list, so this Start stays silent.
         heldElsewhere().emplace(OtherProcess::playing());
     },
     Outcome::Silent, 0, "", {}, nullptr,
     [] {
         // That copy's game list, untouched.
         auto all = goodLines(1, 5);
         const auto rest = goodLines(6, 15);
         all.insert(all.end(), rest.begin(), rest.end());
         // That copy's list must still hold the fifteen good lines, checked before the copy is
         // released.
         EXPECT_EQ(gameListLines(), all);
         heldElsewhere().reset();
     }},
};

// The rows of bad_input_matrix_posix_test.cpp run through this too.
TEST_P(BadInput, GivesItsOutcomeLeavesTheBanksAndTheNextStartPlays)
{
    // Rows from both tables arrive here as pointers into their static arrays.
    runCase(*GetParam());
}

// Names come from rowName, so each test shows its row's index and text.
INSTANTIATE_TEST_SUITE_P(Matrix, BadInput, ::testing::ValuesIn(rowsOf(kCases, std::size(kCases))), rowName);

}  // namespace
