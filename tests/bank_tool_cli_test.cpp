// The command line of vornaks-bank: usage, help, and never writing over an
// input or over banks when the sources are faulty.

#include "tests/bank_tool_fixture.h"

#include <filesystem>

using namespace bank_tool_testing;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace fs = std::filesystem;

// Each case breaks the command line in one way: no command, a file in the command's place, an
// unknown command or option, a missing file or option value, two files for decode, or a
// --first-block that is misplaced or given "3", "one" or nothing. All must fail alike: status 2,
// empty standard output, and a message led by the program name that points to --help.
TEST(BankToolCli, WrongCommandLinesAreUsageErrors)
{
    ScratchDir dir;
    // easy.txt exists, so no case can fail for a missing input instead of for its arguments.
    writeBytes("easy.txt", canonicalSource(1, 5, 1));
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"easy.txt"},
        {"compile", "easy.txt"},
        {"check", "--verbose", "easy.txt"},
        {"check"},
        {"build"},
        {"build", "easy.txt", "-o"},
        {"build", "easy.txt", "--first-block", "1"},
        {"decode", "a.txt", "b.txt"},
        {"decode", "--bank", "easy.txt"},
        {"check", "-o", "out.txt", "easy.txt"},
        {"check", "--bank", "--source", "easy.txt"},
        {"check", "--first-block", "3", "easy.txt"},
        {"check", "--first-block", "one", "easy.txt"},
        {"decode", "--first-block=", "easy.txt"},
    };
    for (const auto& args : cases) {
        const ToolRun run = runTool(args);
        std::string line;
        // The joined arguments label each failed expectation; the empty case gives an empty label.
        for (const auto& a : args)
            line += a + " ";
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        EXPECT_TRUE(run.err.starts_with("vornaks-bank: ")) << line << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << line;
    }
}

TEST(BankToolCli, HelpAndVersionGoToStandardOutput)
{
    // Both help flags, and --help after a command, print text that opens with the build usage
    // line, exit 0 and leave standard error empty.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"build", "--help"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: vornaks-bank build SOURCE..."));
        EXPECT_EQ(run.err, "");
    }
    // --version prints just the program name and version, one line on standard output.
    const ToolRun version = runTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vornaks-bank 1.1\n");
}

TEST(BankToolCli, DecodeOfABankUnderAnotherNameNeedsItsFirstBlock)
{
    ScratchDir dir;
    // Under a name that is neither bank0.txt nor bank.txt, decode cannot tell whether numbering
    // starts at block 1, as in bank0.txt, or at 6, as in bank.txt, so it stops with status 2;
    // --first-block 1 settles it.
    writeBytes("questions.txt", bankOf({plainQuestion(1), plainQuestion(2), plainQuestion(3), plainQuestion(4), plainQuestion(5)}));
    const ToolRun run = runTool({"decode", "questions.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("give --first-block 1 or 6"), std::string::npos);
    EXPECT_EQ(runTool({"decode", "--first-block", "1", "questions.txt"}).status, 0);
}

TEST(BankToolCli, NeverWritesOverAnInput)
{
    ScratchDir dir;
    writeBytes("easy.txt", canonicalSource(1, 5, 1));
    writeBytes("rest.txt", canonicalSource(6, 15, 1));
    // A good build from blocks 1 to 5 and 6 to 15 leaves out/bank0.txt and out/bank.txt for the
    // later cases to aim at.
    ASSERT_EQ(runTool({"build", "easy.txt", "rest.txt", "-o", "out"}).status, 0);
    // A source under a bank's name, in the folder the banks would go to.
    writeBytes("bank0.txt", canonicalSource(1, 5, 1));
    const std::string bank = readBytes("out/bank.txt");

    // The output is refused whenever it resolves to an input: spelled the same, reached through
    // "." and "..", or as the current folder, which build writes to when -o is absent.
    std::vector<std::vector<std::string>> cases = {
        {"decode", "out/bank.txt", "-o", "out/bank.txt"},
        {"decode", "out/bank.txt", "-o", "./out/../out/bank.txt"},
        {"build", "bank0.txt", "rest.txt"},
        {"build", "bank0.txt", "rest.txt", "-o", "."},
    };
    // The same file through a link. MinGW's C++ library makes no links on
    // Windows, so there these cases are left out.
    fs::create_directory("links");
    std::error_code noLinks;
    // The error_code form reports a failed link in noLinks instead of throwing; the target is
    // relative to links/, so the link leads to out/bank.txt.
    fs::create_symlink("../out/bank.txt", "links/bank.txt", noLinks);
    if (!noLinks) {
        cases.push_back({"decode", "out/bank.txt", "--output=links/bank.txt"});
        cases.push_back({"decode", "links/bank.txt", "-o", "out/bank.txt"});
        // Here the link is an input and out/bank.txt the output, so the collision must be found
        // although the names differ.
        cases.push_back({"build", "easy.txt", "links/bank.txt", "-o", "out"});
    }
    for (const auto& args : cases) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_NE(run.err.find("is one of the input files"), std::string::npos) << run.err;
    }
    // Every refusal comes before any writing: the bank and the source keep their bytes, and no
    // bank.txt appears beside bank0.txt in the current folder.
    EXPECT_EQ(readBytes("out/bank.txt"), bank);
    EXPECT_EQ(readBytes("bank0.txt"), canonicalSource(1, 5, 1));
    EXPECT_FALSE(fs::exists("bank.txt"));
}

TEST(BankToolCli, FaultySourcesBuildNothing)
{
    ScratchDir dir;
    writeBytes("easy.txt", canonicalSource(1, 5, 1));
    writeBytes("rest.txt", canonicalSource(6, 14, 1));
    // rest.txt stops at block 14, so bank.txt's range 6 to 15 lacks block 15; that one fault ends
    // the build with status 1 before the out folder is made.
    const ToolRun missing = runTool({"build", "easy.txt", "rest.txt", "-o", "out"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.faultLines(), (std::vector<std::string>{"easy.txt: no source holds block 15; bank.txt is made of blocks 6 to 15"}));
    EXPECT_NE(missing.err.find("vornaks-bank: 1 fault; no bank written"), std::string::npos);
    EXPECT_FALSE(fs::exists("out"));

    // Over banks built before, a faulty build leaves them as they were.
    writeBytes("rest.txt", canonicalSource(6, 15, 1));
    ASSERT_EQ(runTool({"build", "easy.txt", "rest.txt", "-o", "out"}).status, 0);
    const std::string before = readBytes("out/bank0.txt");
    // An extra record of a single line makes easy.txt faulty while out still holds the banks of
    // the previous build.
    writeBytes("easy.txt", canonicalSource(1, 5, 1) + "\n? Лишний\n");
    EXPECT_EQ(runTool({"build", "easy.txt", "rest.txt", "-o", "out"}).status, 1);
    EXPECT_EQ(readBytes("out/bank0.txt"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator("out"), fs::directory_iterator()), 2) << "no partial file left";
}

TEST(BankToolCli, BuildReportsFilesItCannotReadOrWrite)
{
    ScratchDir dir;
    writeBytes("easy.txt", canonicalSource(1, 5, 1));
    writeBytes("rest.txt", canonicalSource(6, 15, 1));

    const ToolRun unreadable = runTool({"build", "easy.txt", "absent.txt", "-o", "out"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.err.find("absent.txt: cannot read: no such file"), std::string::npos) << unreadable.err;

    // A plain file named out keeps the output folder from being made, so writing the first bank
    // fails.
    writeBytes("out", "a file where the folder should be");
    const ToolRun unwritable = runTool({"build", "easy.txt", "rest.txt", "-o", "out"});
    EXPECT_EQ(unwritable.status, 1);
    const std::string bankPath = (fs::path("out") / "bank0.txt").string();  // out\bank0.txt on Windows
    EXPECT_NE(unwritable.err.find("vornaks-bank: cannot write " + bankPath), std::string::npos) << unwritable.err;

    ASSERT_EQ(runTool({"build", "easy.txt", "rest.txt", "-o", "banks"}).status, 0);
    // A built bank given as a source is recognised as a bank and refused rather than read as a
    // faulty source.
    const ToolRun bankAsSource = runTool({"build", "banks/bank0.txt", "rest.txt", "-o", "again"});
    EXPECT_EQ(bankAsSource.status, 1);
    EXPECT_NE(bankAsSource.err.find("banks/bank0.txt: this is a bank, not a source"), std::string::npos) << bankAsSource.err;
}
