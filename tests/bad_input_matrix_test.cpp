// How the game and the bank tool's check meet bad files: every case gives
// the outcome the player (or the tool's user) sees, leaves the banks byte for
// byte as they were, and is followed by a Start with good banks that plays,
// so nothing was left stuck. Permissions are made to bite even for root by
// dropping to the user nobody; a full disk comes from the file layer's seam.

#include "game/question_codec.h"
#include "game/tform1.h"
#include "runtime/cp1251.h"
#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"
#include "tests/support/banks.h"
#include "tests/support/recording_view.h"
#include "tests/support/scratch_dir.h"
#include "tools/cli.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::numberedQuestion;
using testing_support::readBytes;
using testing_support::RecordingView;
using testing_support::ScratchDir;
using testing_support::storedLine;
using testing_support::writeBank;
using testing_support::writeBytes;

namespace {

constexpr const char* kEasy = game::kEasyBankName;
constexpr const char* kMain = game::kBankName;
constexpr const char* kList = game::kGameListName;
constexpr uid_t kNobody = 65534;

// Question k of the game is line k: five lines in bank0.txt, ten in bank.txt.
std::vector<std::string> goodLines(int first, int last)
{
    std::vector<std::string> lines;
    for (int k = first; k <= last; ++k)
        lines.push_back(storedLine(numberedQuestion(k, 1 + (k - 1) % 4)));
    return lines;
}

void writeGoodBanks()
{
    writeBank(kEasy, goodLines(1, 5));
    writeBank(kMain, goodLines(6, 15));
}

std::vector<std::string> gameListLines()
{
    const std::string bytes = readBytes(kList);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    return lines;
}

// Runs `action` as the user nobody when the tests run as root, for whom
// permission bits stop nothing; as anyone else the bits already apply.
void asUnprivileged(const std::function<void()>& action)
{
    const bool root = ::geteuid() == 0;
    if (root && (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0))
        FAIL() << "cannot take the user nobody: " << std::strerror(errno);
    struct Restore {
        bool root;
        ~Restore()
        {
            if (root && (::seteuid(0) != 0 || ::setegid(0) != 0))
                std::abort();
        }
    } restore{root};
    action();
}

// Another copy of the game in the same folder, in its own process, with a
// game in progress and so its game list open, until destroyed.
class SecondCopy {
public:
    SecondCopy()
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            char c = 0;
            try {
                RecordingView view;
                game::TForm1 form(view);
                form.FormActivate();
                form.Label1Click();
                c = form.gameActive ? 1 : 0;
                (void)!::write(ready[1], &c, 1);
                // Holds the game, and so its open game list, until released.
                (void)!::read(release[0], &c, 1);
            } catch (...) {
                (void)!::write(ready[1], &c, 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char playing = 0;
        if (::read(ready[0], &playing, 1) != 1 || !playing)
            throw std::runtime_error("the second copy did not start a game");
        ::close(ready[0]);
        release_ = release[1];
    }
    ~SecondCopy()
    {
        ::close(release_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    SecondCopy(const SecondCopy&) = delete;
    SecondCopy& operator=(const SecondCopy&) = delete;

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

enum class Outcome {
    Error,   // the run-time I/O error with `code` and `text`; no game
    Silent,  // Start only releases the lifelines; no game, nothing shown
    Plays,   // a game starts
};

struct ToolExpectation {
    int status;
    std::string faultLine;  // a line the check must print; empty for none
};

struct Case {
    const char* what;
    std::function<void()> setUp;  // in a fresh folder
    Outcome outcome;
    int code = 0;
    const char* text = "";
    // Further checks of a game that plays.
    std::function<void(const game::TForm1&, const RecordingView&)> check = {};
    bool unprivileged = false;
    // What makes the folder good again; the good banks are written after it.
    std::function<void()> repair = [] {};
    // The check of the bank tool on bank0.txt and bank.txt; none for cases
    // about the game list.
    std::optional<ToolExpectation> tool = std::nullopt;
};

std::string banksOnDisk()
{
    std::string snapshot;
    for (const char* bank : {kEasy, kMain}) {
        struct stat st {};
        snapshot += bank;
        if (::stat(bank, &st) == 0 && S_ISREG(st.st_mode) && ::access(bank, R_OK) == 0)
            snapshot += ":" + readBytes(bank);
        snapshot += '\n';
    }
    return snapshot;
}

struct ToolRun {
    int status;
    std::string err;
};

ToolRun checkBanks()
{
    std::ostringstream out, err;
    const int status = banktool::runTool({"check", kEasy, kMain}, out, err);
    return {status, err.str()};
}

void expectStartPlaysQuestionOne(game::TForm1& form, RecordingView& view)
{
    try {
        form.Label1Click();
    } catch (const rtl::EInOutError& e) {
        FAIL() << "the following Start failed: " << e.what();
    }
    EXPECT_TRUE(form.gameActive);
    EXPECT_EQ(view.questionText, "Вопрос 1");
    EXPECT_EQ(view.captions[1], "A: ответ 1A");
    EXPECT_EQ(gameListLines(), [] {
        auto all = goodLines(1, 5);
        const auto rest = goodLines(6, 15);
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    }());
}

void runCase(const Case& c)
{
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    // Room for nobody to work in the folder.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    c.setUp();
    const std::string banksBefore = banksOnDisk();

    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    std::optional<rtl::EInOutError> error;
    const auto start = [&] {
        try {
            form.Label1Click();
        } catch (const rtl::EInOutError& e) {
            error = e;
        }
    };
    if (c.unprivileged)
        asUnprivileged(start);
    else
        start();

    switch (c.outcome) {
    case Outcome::Error:
        if (!error) {
            ADD_FAILURE() << "no error";
        } else {
            EXPECT_EQ(error->code(), c.code);
            EXPECT_STREQ(error->what(), c.text);
        }
        break;
    case Outcome::Silent:
        EXPECT_FALSE(error) << error->what();
        EXPECT_EQ(view.calls, (std::vector<std::string>{"release:1", "release:2", "release:3"}));
        break;
    case Outcome::Plays:
        EXPECT_FALSE(error) << error->what();
        EXPECT_TRUE(form.gameActive);
        EXPECT_EQ(view.questionLabel, "Вопрос № 1");
        if (c.check)
            c.check(form, view);
        break;
    }
    if (c.outcome != Outcome::Plays) {
        EXPECT_FALSE(form.gameActive);
        EXPECT_FALSE(form.bankFile.isOpen());
        EXPECT_FALSE(form.listFile.isOpen());
        EXPECT_TRUE(view.questionText.empty());
    }
    EXPECT_EQ(banksOnDisk(), banksBefore) << "a bank was changed";

    if (c.tool) {
        ToolRun run;
        if (c.unprivileged)
            asUnprivileged([&] { run = checkBanks(); });
        else
            run = checkBanks();
        EXPECT_EQ(run.status, c.tool->status) << run.err;
        if (!c.tool->faultLine.empty()) {
            EXPECT_NE(run.err.find(c.tool->faultLine + "\n"), std::string::npos) << run.err;
        }
        EXPECT_EQ(banksOnDisk(), banksBefore) << "the check changed a bank";
    }

    // Once the cause is gone, the same window plays a game.
    if (form.gameActive)
        form.Label5Click();
    c.repair();
    writeGoodBanks();
    expectStartPlaysQuestionOne(form, view);
    if (c.tool) {
        const ToolRun run = checkBanks();
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// A bank whose first line holds bytes below 32 in its question text.
std::string lineWithControlBytes()
{
    std::string stored = storedLine(numberedQuestion(1, 1));
    stored.insert(2, std::string("\0\t\x1B\x1F", 4));
    return stored;
}

const std::string kHugeQuestion(50u << 20, '\xE0');  // 50 MiB of 'а'

std::string hugeLine()
{
    return game::encodeLine(kHugeQuestion + rtl::utf8ToCp1251("*тема*#да*нет*может быть*не знаю*"));
}

void expectEmptyQuestion(const game::TForm1& form, const RecordingView& view)
{
    EXPECT_EQ(view.questionText, "");
    EXPECT_EQ(view.captions[1], "A: ");
    EXPECT_EQ(form.correctAnswer, 0);
}

void expectFirstLinesEmpty(int count)
{
    const auto lines = gameListLines();
    ASSERT_EQ(lines.size(), 15u);
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(lines[static_cast<std::size_t>(k)], "") << "line " << k + 1;
}

void makeUnreadable(const char* name)
{
    writeGoodBanks();
    ::chmod(name, 0);
}

const Case kCases[] = {
    {"bank0.txt missing", [] { writeBank(kMain, goodLines(6, 15)); }, Outcome::Error, 2, "File not found",
     {}, false, [] {}, ToolExpectation{1, "bank0.txt: cannot read: File not found"}},
    {"bank.txt missing", [] { writeBank(kEasy, goodLines(1, 5)); }, Outcome::Error, 2, "File not found",
     {}, false, [] {}, ToolExpectation{1, "bank.txt: cannot read: File not found"}},
    {"bank0.txt empty", [] { writeGoodBanks(); writeBytes(kEasy, ""); }, Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         expectFirstLinesEmpty(5);
         expectEmptyQuestion(form, view);
     },
     false, [] {}, ToolExpectation{1, "bank0.txt: the bank is empty"}},
    {"bank.txt empty", [] { writeGoodBanks(); writeBytes(kMain, ""); }, Outcome::Plays, 0, "",
     [](const auto&, const auto& view) {
         EXPECT_EQ(view.questionText, "Вопрос 1");
         const auto lines = gameListLines();
         ASSERT_EQ(lines.size(), 15u);
         for (std::size_t k = 5; k < 15; ++k)
             EXPECT_EQ(lines[k], goodLines(5, 5)[0]) << "line " << k + 1;
     },
     false, [] {}, ToolExpectation{1, "bank.txt: the bank is empty"}},
    {"bank0.txt a folder", [] { writeGoodBanks(); std::filesystem::remove(kEasy); ::mkdir(kEasy, 0755); },
     Outcome::Error, 5, "File access denied", {}, false, [] { std::filesystem::remove(kEasy); },
     ToolExpectation{1, "bank0.txt: cannot read: File access denied"}},
    {"bank.txt a folder", [] { writeGoodBanks(); std::filesystem::remove(kMain); ::mkdir(kMain, 0755); },
     Outcome::Error, 5, "File access denied", {}, false, [] { std::filesystem::remove(kMain); },
     ToolExpectation{1, "bank.txt: cannot read: File access denied"}},
    {"bank0.txt unreadable", [] { makeUnreadable(kEasy); }, Outcome::Error, 5, "File access denied",
     {}, true, [] { ::chmod(kEasy, 0644); }, ToolExpectation{1, "bank0.txt: cannot read: File access denied"}},
    {"bank.txt unreadable", [] { makeUnreadable(kMain); }, Outcome::Error, 5, "File access denied",
     {}, true, [] { ::chmod(kMain, 0644); }, ToolExpectation{1, "bank.txt: cannot read: File access denied"}},
    {"bank0.txt of 2 lines: blocks of none", [] { writeGoodBanks(); writeBank(kEasy, goodLines(1, 2)); },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         expectFirstLinesEmpty(5);
         expectEmptyQuestion(form, view);
     },
     false, [] {},
     ToolExpectation{1, "bank0.txt: 2 lines do not make 5 blocks of equal size (the game cuts blocks of 0): every block is empty"}},
    {"bank.txt of 5 lines: blocks of none", [] { writeGoodBanks(); writeBank(kMain, goodLines(6, 10)); },
     Outcome::Plays, 0, "",
     [](const auto&, const auto&) {
         const auto lines = gameListLines();
         ASSERT_EQ(lines.size(), 15u);
         for (std::size_t k = 5; k < 15; ++k)
             EXPECT_EQ(lines[k], goodLines(5, 5)[0]) << "line " << k + 1;
     },
     false, [] {},
     ToolExpectation{1, "bank.txt: 5 lines do not make 10 blocks of equal size (the game cuts blocks of 0): every block is empty"}},
    {"CR-only line ends: the bank is one line",
     [] {
         writeGoodBanks();
         std::string bytes;
         for (const auto& line : goodLines(1, 5))
             bytes += line + "\r";
         writeBytes(kEasy, bytes);
     },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto& view) {
         expectFirstLinesEmpty(5);
         expectEmptyQuestion(form, view);
     },
     false, [] {},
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
         game::decodeInto(lineWithControlBytes(), plain);
         const std::string question = plain.substr(0, plain.find('*'));
         EXPECT_EQ(form.fields[1], question);
         EXPECT_EQ(view.questionText, rtl::cp1251ToUtf8(question));
         EXPECT_EQ(form.correctAnswer, 1);
     },
     false, [] {}, ToolExpectation{1, "bank0.txt:1: column 3: byte 0 outside 32 to 255 (and 3 more)"}},
    {"a 50 MB line",
     [] {
         writeGoodBanks();
         auto lines = goodLines(1, 5);
         lines[0] = hugeLine();
         writeBank(kEasy, lines);
     },
     Outcome::Plays, 0, "",
     [](const auto& form, const auto&) {
         EXPECT_TRUE(gameListLines().at(0) == hugeLine());
         EXPECT_TRUE(form.fields[1] == kHugeQuestion);
         EXPECT_EQ(form.correctAnswer, 1);
     },
     // 44 letters "а" of 9 px to a line of the question area, 401 px.
     false, [] {}, ToolExpectation{1, "bank0.txt:1: the question takes 1191564 lines; the question area shows 7"}},
    {"a bank that cannot be read (device error)",
     [] {
         writeGoodBanks();
         rtl::faults::arm(kMain, rtl::faults::Call::Read, rtl::ioCode::DeviceError);
     },
     Outcome::Error, 1117, "I/O error 1117", {}, false, [] { rtl::faults::disarm(); },
     ToolExpectation{1, "bank.txt: cannot read: I/O error 1117"}},
    {"game list a folder", [] { writeGoodBanks(); ::mkdir(kList, 0755); }, Outcome::Error, 5, "File access denied",
     {}, false, [] { std::filesystem::remove(kList); }},
    {"game list read-only",
     [] {
         writeGoodBanks();
         writeBytes(kList, "old game\r\n");
         ::chmod(kList, 0444);
     },
     Outcome::Silent, 0, "", {}, false,
     [] {
         EXPECT_EQ(readBytes(kList), "old game\r\n");
         ::chmod(kList, 0644);
     }},
    {"game list's folder read-only, old game list there",
     [] {
         writeGoodBanks();
         writeBytes(kList, "old game\r\n");
         ::chmod(".", 0555);
     },
     Outcome::Silent, 0, "", {}, true,
     [] {
         EXPECT_EQ(readBytes(kList), "old game\r\n");
         ::chmod(".", 0777);
     }},
    {"game list's folder read-only, no game list yet",
     [] {
         writeGoodBanks();
         ::chmod(".", 0555);
     },
     Outcome::Error, 5, "File access denied", {}, true, [] { ::chmod(".", 0777); }},
    {"full disk while the game list is written",
     [] {
         writeGoodBanks();
         rtl::faults::arm(kList, rtl::faults::Call::Write, rtl::ioCode::DiskFull);
     },
     Outcome::Error, 112, "I/O error 112", {}, false, [] { rtl::faults::disarm(); }},
    {"full disk while a game list longer than the write buffer is written",
     [] {
         // Lines of 10 000 bytes: the buffer is written out while lines are
         // still being drawn, not only when the game list is closed.
         std::vector<std::string> easy(5, std::string(10000, 'x')), main(10, std::string(10000, 'y'));
         writeBank(kEasy, easy);
         writeBank(kMain, main);
         rtl::faults::arm(kList, rtl::faults::Call::Write, rtl::ioCode::DiskFull);
     },
     Outcome::Error, 112, "I/O error 112", {}, false, [] { rtl::faults::disarm(); }},
};

class BadInput : public ::testing::TestWithParam<std::size_t> {
protected:
    void TearDown() override { rtl::faults::disarm(); }
};

TEST_P(BadInput, GivesItsOutcomeLeavesTheBanksAndTheNextStartPlays)
{
    runCase(kCases[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadInput, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                             std::string name;
                             for (const char ch : std::string(kCases[row.param].what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return std::to_string(row.param) + "_" + name;
                         });

// A second copy of the game in the same folder holds the game list open:
// Start only releases the lifelines and leaves that copy's game list alone.
TEST(BadInputSecondCopy, StartOnlyReleasesTheLifelines)
{
    ScratchDir dir;
    writeGoodBanks();
    const std::string banks = banksOnDisk();
    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    {
        SecondCopy other;
        const std::string held = readBytes(kList);
        form.Label1Click();
        EXPECT_EQ(view.calls, (std::vector<std::string>{"release:1", "release:2", "release:3"}));
        EXPECT_FALSE(form.gameActive);
        EXPECT_FALSE(form.listFile.isOpen());
        EXPECT_EQ(readBytes(kList), held);
    }
    EXPECT_EQ(banksOnDisk(), banks);
    expectStartPlaysQuestionOne(form, view);
}

}  // namespace
