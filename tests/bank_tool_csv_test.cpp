// vornaks-bank build takes spreadsheet tables as well as sources.

#include "runtime/cp1251.h"
#include "tests/bank_tool_fixture.h"

using namespace bank_tool_testing;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

// A row for each question of blocks first to last, `perBlock` a block,
// with the same texts as canonicalSource() gives them.
std::string tableOf(int first, int last, int perBlock, char separator)
{
    // Header and rows end in CR LF; the question field is quoted because its comma would split it
    // when the separator is a comma.
    const std::string s(1, separator);
    std::string table = "Блок" + s + "Вопрос" + s + "A" + s + "B" + s + "C" + s + "D" + s + "Верный" + s + "Тема\r\n";
    // Each row marks answer A correct with note "тема", as record() does by default, so a row
    // matches one record of the source built below.
    for (int b = first; b <= last; ++b)
        for (int n = 1; n <= perBlock; ++n)
            table += std::to_string(b) + s + "\"Вопрос " + std::to_string(b) + "." + std::to_string(n) + ", да?\"" + s +
                     "раз" + s + "два" + s + "три" + s + "четыре" + s + "A" + s + "тема\r\n";
    return table;
}

// The same 30 questions saved three ways: as a source, as a Windows-1251 table with semicolons,
// and as a UTF-8 table with a byte order mark and commas. Both tables must give banks byte for
// byte equal to the source's.
TEST(BankToolCsv, BuildsTheSameBanksFromATableAsFromTheSource)
{
    ScratchDir dir;
    std::string source;
    for (int b = 1; b <= 15; ++b) {
        source += "[block " + std::to_string(b) + "]\n";
        for (int n = 1; n <= 2; ++n)
            source += "\n" + record("Вопрос " + std::to_string(b) + "." + std::to_string(n) + ", да?");
        source += "\n";
    }
    writeBytes("q.txt", source);
    writeBytes("excel.csv", rtl::utf8ToCp1251(tableOf(1, 15, 2, ';')));
    writeBytes("libre.csv", "\xEF\xBB\xBF" + tableOf(1, 15, 2, ','));
    const ToolRun fromSource = runTool({"build", "q.txt", "-o", "src"});
    ASSERT_EQ(fromSource.status, 0) << fromSource.err;
    for (const char* table : {"excel.csv", "libre.csv"}) {
        SCOPED_TRACE(table);
        const ToolRun run = runTool({"build", table, "-o", table + std::string(".out")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(readBytes(table + std::string(".out/bank0.txt")) == readBytes("src/bank0.txt"));
        EXPECT_TRUE(readBytes(table + std::string(".out/bank.txt")) == readBytes("src/bank.txt"));
    }
}

TEST(BankToolCsv, ReportsTheFaultsOfRowsAndWritesNothing)
{
    ScratchDir dir;
    std::string table = tableOf(1, 15, 1, ';');
    table += "3;Вопрос с ē;а;б;в;г;A;т\r\n";
    // This row repeats answer "а", starts answer D with "#" and leaves the correct column empty:
    // three faults on one line.
    table += "4;Вопрос;а;а;в;#г;;т\r\n";
    writeBytes("t.csv", table);
    const ToolRun run = runTool({"build", "t.csv", "-o", "out"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.faultLines(),
              (std::vector<std::string>{
                  "t.csv:4: block 3 holds 2 questions, the other blocks of bank0.txt 1 (blocks 1 to 5: 1, 1, 2, 2, 1): the game cuts a bank into blocks of equal size",
                  "t.csv:5: block 4 holds 2 questions, the other blocks of bank0.txt 1 (blocks 1 to 5: 1, 1, 2, 2, 1): the game cuts a bank into blocks of equal size",
                  "t.csv:17: question: \"ē\" has no Windows-1251 form; write \"e\" instead",
                  "t.csv:18: an answer must not start with \"#\": a bank marks the correct answer with it",
                  "t.csv:18: answers A and B are the same",
                  "t.csv:18: no answer is marked correct",
              }));
    EXPECT_FALSE(std::filesystem::exists("out"));
}

}  // namespace
