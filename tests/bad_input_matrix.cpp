/*
 * Runs one row of the bad-input matrix. runCase gives the row a fresh folder, snapshots both banks
 * after its setUp, and presses Start on a new window, through the row's runner if it has one. It
 * checks the outcome the row names and runs the bank tool's check when the row expects one, and it
 * requires the banks to be unchanged. It then repairs the folder, writes good banks and requires
 * the same window to play question 1. TearDown clears the fault seam and the shared other-process
 * slot.
 */
#include "tests/bad_input_matrix.h"

#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"
#include "tests/support/banks.h"
#include "tests/support/scratch_dir.h"
#include "tools/cli.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <stdexcept>

using testing_support::numberedQuestion;
using testing_support::readBytes;
using testing_support::RecordingView;
using testing_support::ScratchDir;
using testing_support::storedLine;
using testing_support::writeBank;

namespace bad_input {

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
    // Splits on CR LF only, so bytes after the last CR LF are dropped: "a\r\nb" gives just "a",
    // and an empty file gives no lines.
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    return lines;
}

namespace {

std::string banksOnDisk()
{
    std::string snapshot;
    // Each bank adds its name, then ":" and its bytes only when it is a regular file, then a
    // newline; a missing bank and a folder both show as the bare name.
    for (const char* bank : {kEasy, kMain}) {
        snapshot += bank;
        // A bank that cannot be read (a folder, unreadable, held elsewhere)
        // is noted by name only.
        try {
            if (std::filesystem::is_regular_file(bank))
                snapshot += ":" + readBytes(bank);
        } catch (const std::runtime_error&) {
        }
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
    const int status = banktool::runTool({"check", kEasy, kMain}, out, err, banktool::Language::English);
    return {status, err.str()};
}

void expectStartPlaysQuestionOne(game::TForm1& form, RecordingView& view)
{
    // A Start that throws becomes a test failure carrying the error's text, and FAIL leaves the
    // function, so the checks below run only after a Start that went through.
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

}  // namespace

void runCase(const Case& c)
{
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    // Room for another user to work in the folder.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    c.setUp();
    // Taken after setUp, so the row's own damage is the baseline and any later change is laid on
    // the Start or the check.
    const std::string banksBefore = banksOnDisk();

    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    std::optional<rtl::EInOutError> error;
    // The error is caught inside the action, so it is kept across whatever the runner does around
    // it and is inspected only after the runner returns.
    const auto start = [&] {
        try {
            form.Label1Click();
        } catch (const rtl::EInOutError& e) {
            error = e;
        }
    };
    if (c.runAs)
        c.runAs(start);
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
        // The streamed message is built only when the expectation fails, which is when error holds
        // a value.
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
        if (c.runAs)
            c.runAs([&] { run = checkBanks(); });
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
    // The repair comes before the good banks are written, since a folder in a bank's place or a
    // write-protected folder would stop writeGoodBanks.
    c.repair();
    writeGoodBanks();
    expectStartPlaysQuestionOne(form, view);
    if (c.tool) {
        const ToolRun run = checkBanks();
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

std::optional<testing_support::OtherProcess>& heldElsewhere()
{
    static std::optional<testing_support::OtherProcess> held;
    return held;
}

void BadInput::TearDown()
{
    // Runs even when a failed ASSERT or FAIL ended a row before its repair, so no fault stays
    // armed into the next row.
    rtl::faults::disarm();
    heldElsewhere().reset();
}

std::vector<const Case*> rowsOf(const Case* first, std::size_t count)
{
    std::vector<const Case*> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(first + i);
    return rows;
}

std::string rowName(const ::testing::TestParamInfo<const Case*>& row)
{
    std::string name;
    for (const char ch : std::string(row.param->what))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    // The index in front keeps names apart when two texts map alike: row 0, "bank0.txt missing",
    // becomes "0_bank0_txt_missing".
    return std::to_string(row.index) + "_" + name;
}

}  // namespace bad_input
