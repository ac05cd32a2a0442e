// vornaks-bank check: every fault of a source or a bank, at its line.

#include "authoring/fit_check.h"
#include "runtime/cp1251.h"
#include "tests/bank_tool_fixture.h"
#include "tools/system_text_measure.h"

#include <array>

using namespace bank_tool_testing;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

struct Expected {
    int line;  // 0 for a fault of the whole file
    std::string fragment;
};

// The file name goes into the check and into every expected prefix; the rows below also expect
// bank0.txt to make 5 blocks and bank.txt 10.
struct Case {
    std::string name;
    std::string file;
    std::string bytes;
    std::vector<Expected> faults;
};

// Checks one file and compares its faults, in order, with the expected ones.
void expectFaults(const Case& c)
{
    // Each case gets its own scratch folder, so only its one file is checked, and a repeat can be
    // found only inside it.
    ScratchDir dir;
    writeBytes(c.file, c.bytes);
    const ToolRun run = runTool({"check", c.file});
    const auto lines = run.faultLines();
    // Status 1 is expected exactly when some fault is, and 0 for a sound file.
    EXPECT_EQ(run.status, c.faults.empty() ? 0 : 1) << c.name << "\n" << run.err;
    // The count is asserted so that the loop below can index both lists.
    ASSERT_EQ(lines.size(), c.faults.size()) << c.name << "\n" << run.err;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expected& e = c.faults[i];
        const std::string prefix = c.file + (e.line > 0 ? ":" + std::to_string(e.line) : "") + ": ";
        EXPECT_TRUE(lines[i].starts_with(prefix)) << c.name << ": " << lines[i] << " should start with " << prefix;
        // Beyond the prefix only a fragment is matched, so rows quote the part of a message that
        // matters.
        EXPECT_NE(lines[i].find(e.fragment), std::string::npos) << c.name << ": " << lines[i] << " should say " << e.fragment;
    }
}

const std::string kHead = "[block 1]\n\n";

std::string withStored(std::vector<std::string> plainLines, std::size_t index, const std::string& stored)
{
    std::string bytes;
    for (std::size_t i = 0; i < plainLines.size(); ++i)
        bytes += i == index ? stored + "\r\n" : bankOf({plainLines[i]});
    return bytes;
}

// Questions first, first + 1, ..., with the correct answer moving through A to D.
std::vector<std::string> numbered(int count, int first = 1)
{
    std::vector<std::string> lines;
    for (int n = first; n < first + count; ++n)
        lines.push_back(plainQuestion(n, (n - 1) % 4 + 1));
    return lines;
}

std::vector<std::string> numberedWith(int count, std::size_t index, const std::string& utf8Plain, int first = 1)
{
    auto lines = numbered(count, first);
    lines[index] = rtl::utf8ToCp1251(utf8Plain);
    return lines;
}

}  // namespace

TEST(BankToolCheck, FindsEveryFaultOfASourceAtItsLine)
{
    const std::vector<Case> cases = {
        {"no mark", "s.txt", kHead + record("Вопрос", "----"), {{3, "no answer is marked correct"}}},
        {"two marks", "s.txt", kHead + record("Вопрос", "-+-+"), {{3, "answers B, D are all marked correct"}}},
        {"star in a question", "s.txt", kHead + record("Сколько * звёзд?"), {{3, "column 11: \"*\" would end the field early"}}},
        {"star in an answer", "s.txt", kHead + "? Вопрос\n= тема\n+ раз\n- два * три\n- три\n- четыре\n",
         {{6, "column 7: \"*\" would end the field early"}}},
        {"hash at an answer", "s.txt", kHead + "? Вопрос\n= тема\n- раз\n+ #два\n- три\n- четыре\n",
         {{6, "must not start with \"#\""}}},
        {"tab", "s.txt", kHead + record("Сколько\tзвёзд?"), {{3, "column 10: a tab, which a bank line cannot hold; put a space instead"}}},
        {"control character", "s.txt", kHead + record("Звонок\a!"), {{3, "column 9: control character 7, which a bank line cannot hold; delete it"}}},
        {"no Windows-1251 form", "s.txt", kHead + "? Что значит 中?\n= тема\n+ раз\n- два\n- ā\n- четыре\n",
         {{3, "column 14: \"中\" has no Windows-1251 form"}, {7, "column 3: \"ā\" has no Windows-1251 form; write \"a\" instead"}}},
        {"like characters offered", "s.txt", kHead + "? Сколько будет 2 × 3 − 1?\n= тема\n+ Ñandú\n- Māori\n- 😀\n- Straße\n",
         {{3, "column 19: \"×\" has no Windows-1251 form; write \"x\" instead"},
          {3, "column 23: \"−\" has no Windows-1251 form; write \"-\" instead"},
          {5, "column 3: \"Ñ\" has no Windows-1251 form; write \"N\" instead"},
          {5, "column 7: \"ú\" has no Windows-1251 form; write \"u\" instead"},
          {6, "column 4: \"ā\" has no Windows-1251 form; write \"a\" instead"},
          {7, "column 3: \"😀\" has no Windows-1251 form"},
          {8, "column 7: \"ß\" has no Windows-1251 form; write \"ss\" instead"}}},
        {"not UTF-8", "s.txt", kHead + "? Вопрос \xFF?\n= тема\n+ раз\n- два\n- три\n- четыре\n", {{3, "column 10: not UTF-8 text"}}},
        {"empty question", "s.txt", kHead + "?\n= тема\n+ раз\n- два\n- три\n- четыре\n", {{3, "the question is empty"}}},
        {"empty answer", "s.txt", kHead + "? Вопрос\n= тема\n+ раз\n- два\n-\n- четыре\n", {{3, "answer C is empty"}}},
        {"answers alike", "s.txt", kHead + "? Вопрос\n= тема\n+ Да\n- Нет\n- да.\n- Может быть\n", {{3, "answers A and C are the same"}}},
        {"repeated question", "s.txt", kHead + record("Где растёт ёлка?") + "\n" + record("где растет ЁЛКА"),
         {{10, "the same question as line 3"}}},
        {"empty block", "s.txt", kHead + record("Первый") + "\n[block 2]\n[block 3]\n\n" + record("Третий"),
         {{10, "block 2 holds no questions"}}},
        {"short block", "s.txt", canonicalSource(1, 2, 2) + "\n" + canonicalSource(3, 3, 1),
         {{33, "block 3 holds 1 question, the other blocks of bank0.txt 2"}}},
        {"long block of the main bank", "s.txt", canonicalSource(6, 7, 1) + "\n" + canonicalSource(8, 8, 2),
         {{19, "block 8 holds 2 questions, the other blocks of bank.txt 1"}}},
        {"record cut short", "s.txt", kHead + "? Вопрос\n= тема\n+ раз\n- два\n- три\n", {{3, "the record ends after 5 lines"}}},
        {"note missing", "s.txt", kHead + "? Вопрос\n+ раз\n- два\n- три\n- четыре\n", {{4, "the second line of a record is \"= \""}}},
        {"fifth answer", "s.txt", kHead + record("Вопрос") + "- пятый\n", {{9, "a record has four answers"}}},
        {"no blank line between records", "s.txt", kHead + record("Первый") + record("Второй"),
         {{9, "records are separated by a blank line"}}},
        {"answer without a question", "s.txt", kHead + record("Первый") + "\n- лишний\n+ ещё\n", {{10, "a record starts with \"? \""}}},
        {"line without a marker", "s.txt", kHead + record("Вопрос") + "\nВопрос без знака\n", {{10, "a line starts with"}}},
        {"marker without a space", "s.txt", kHead + "?Вопрос\n= тема\n+ раз\n- два\n- три\n- четыре\n",
         {{3, "the marker \"?\" is followed by a space"}}},
        {"question before any block", "s.txt", record("Вопрос") + "\n" + record("Ещё"), {{1, "before the first \"[block N]\""}}},
        {"block out of range", "s.txt", "[block 16]\n\n" + record("Вопрос"), {{1, "the block number must be 1 to 15"}}},
        {"broken header", "s.txt", "[blok 1]\n\n" + record("Вопрос"), {{1, "expected a block header"}}},
        {"every fault of a file", "s.txt",
         kHead + record("Первый", "----") + "\n? Второй * звёздный\n= тема\n+ раз\n- два\n- три\n- четыре\n" +
             "\n? Третий\n= тема\n+ раз\n\n" + record("первый!"),
         {{3, "no answer is marked"}, {10, "column 10: \"*\""}, {17, "ends after 3 lines"}, {21, "the same question as line 3"}}},
        {"a sound source", "s.txt", "; comment\n" + canonicalSource(1, 5, 2), {}},
        {"a sound source with CR LF and a byte order mark", "s.txt", "\xEF\xBB\xBF[block 1]\r\n\r\n" + record("Вопрос"), {}},
    };
    for (const Case& c : cases)
        expectFaults(c);
}

TEST(BankToolCheck, FindsEveryFaultOfABankAtItsLine)
{
    const auto five = numbered(5);
    std::string tabbed = bankOf({plainQuestion(2, 2)});
    // A tab goes in front of question 2's bank line; the resize drops its last two bytes, as
    // withStored adds its own CR LF.
    tabbed.insert(0, "\t");
    tabbed.resize(tabbed.size() - 2);
    const std::vector<Case> cases = {
        {"five fields", "bank0.txt", bankOf(numberedWith(5, 1, "Вопрос*тема*#раз*два*три*четыре")), {{2, "5 fields closed by \"*\" instead of six"}}},
        {"seven fields", "bank0.txt", bankOf(numberedWith(5, 1, "Во*прос*тема*#раз*два*три*четыре*")), {{2, "7 fields"}}},
        {"no mark", "bank0.txt", bankOf(numberedWith(5, 1, "Вопрос*тема*раз*два*три*четыре*")), {{2, "no answer is marked correct"}}},
        {"two marks", "bank0.txt", bankOf(numberedWith(5, 1, "Вопрос*тема*#раз*два*#три*четыре*")), {{2, "answers A, C are all marked correct"}}},
        {"text after the last field", "bank0.txt", bankOf(numberedWith(5, 1, "Вопрос*тема*#раз*два*три*четыре*хвост")),
         {{2, "text after the sixth field"}}},
        {"byte below 32", "bank0.txt", withStored(five, 1, tabbed), {{2, "column 1: byte 9 outside 32 to 255"}}},
        {"byte without a Windows-1251 character", "bank0.txt",
         [&] {
             auto lines = numbered(5);
             lines[1].insert(0, "\x98");
             return bankOf(lines);
         }(),
         {{2, "column 1: byte 152 is no Windows-1251 character"}}},
        {"empty line", "bank0.txt", bankOf(numberedWith(5, 2, "")), {{3, "empty line"}}},
        {"repeated question", "bank0.txt", bankOf(numberedWith(5, 3, "вопрос 1!*тема*раз*#два*три*четыре*")), {{4, "the same question as line 1"}}},
        {"one line too many", "bank0.txt", bankOf(numbered(6)), {{6, "this line is never drawn: 6 lines do not make 5 blocks"}}},
        {"lines never drawn", "bank.txt", bankOf(numbered(25)),
         {{21, "lines 21 to 25 are never drawn: 25 lines do not make 10 blocks of equal size (the game cuts blocks of 2)"}}},
        {"last block past the end", "bank0.txt", bankOf(numbered(9)), {{9, "block 5 runs past the end of the bank"}}},
        {"block past the end of the main bank", "bank.txt", bankOf(numbered(35)),
         {{33, "block 14 runs past the end of the bank: 35 lines do not make 10 blocks of equal size (the game cuts blocks of 4)"}}},
        {"every block empty", "bank0.txt", bankOf(numbered(2)), {{0, "2 lines do not make 5 blocks of equal size (the game cuts blocks of 0): every block is empty"}}},
        {"empty bank", "bank0.txt", "", {{0, "the bank is empty"}}},
        {"every fault of a bank", "bank0.txt",
         bankOf({plainQuestion(1, 1), rtl::utf8ToCp1251("Вопрос 2*тема*раз*два*три*четыре*"), "",
                 rtl::utf8ToCp1251("вопрос 1*т*#а*б*в*г*"), plainQuestion(5, 1), plainQuestion(6, 1)}),
         {{2, "no answer"}, {3, "empty line"}, {4, "the same question as line 1"}, {6, "never drawn"}}},
        {"a sound bank", "bank0.txt", bankOf(numbered(10)), {}},
    };
    for (const Case& c : cases)
        expectFaults(c);
}

TEST(BankToolCheck, RepeatsAreFoundAcrossFilesOfAKind)
{
    // Four files are checked in one run: sources are compared with sources and banks with banks,
    // and each repeat is named by the file and line it repeats.
    ScratchDir dir;
    writeBytes("a.txt", kHead + record("Первый") + "\n" + record("Второй"));
    writeBytes("b.txt", "[block 6]\n\n" + record("второй?"));
    writeBytes("bank0.txt", bankOf(numbered(5)));
    writeBytes("bank.txt", bankOf(numberedWith(10, 9, "Вопрос 3*тема*#раз*два*три*четыре*", 6)));
    const ToolRun run = runTool({"check", "a.txt", "b.txt", "bank0.txt", "bank.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.faultLines(), (std::vector<std::string>{"b.txt:3: the same question as a.txt:10",
                                                          "bank.txt:10: the same question as bank0.txt:3"}));
    EXPECT_NE(run.err.find("vornaks-bank: 2 faults"), std::string::npos);
}

TEST(BankToolCheck, TellsBanksFromSourcesByContent)
{
    ScratchDir dir;
    const std::string source = canonicalSource(1, 5, 1);
    const std::string bank = bankOf(numbered(5));
    const struct {
        std::string file;
        std::string bytes;
        std::vector<std::string> options;
        int status;
        std::string firstFault;
    } cases[] = {
        {"bank0.txt", source, {}, 0, ""},
        {"questions.txt", bank, {"--first-block", "1"}, 0, ""},
        {"questions.txt", bank, {"--bank", "--first-block", "1"}, 0, ""},
        {"questions.txt", bank, {}, 1, "questions.txt: a bank under another name than bank0.txt or bank.txt"},
        {"questions.txt", bank, {"--first-block", "6"}, 1, "questions.txt: 5 lines do not make 10 blocks"},
        {"bank0.txt", bank, {"--source"}, 1, "bank0.txt:1: "},
        {"notes.txt", "", {}, 0, ""},
    };
    // All cases share one folder; each writes its own file, replacing the bytes questions.txt had
    // in the case before, and checks that file alone.
    for (const auto& c : cases) {
        writeBytes(c.file, c.bytes);
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(c.file);
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, c.status) << c.file << " " << run.err;
        // Only the start of the first fault line is compared, and only when a case names one.
        if (!c.firstFault.empty()) {
            ASSERT_FALSE(run.faultLines().empty()) << c.file;
            EXPECT_TRUE(run.faultLines().front().starts_with(c.firstFault)) << run.err;
        }
    }
}

namespace {

// A record with its own four answers; the first is the correct one.
std::string recordWith(const std::string& question, const std::array<std::string, 4>& answers)
{
    // The first answer gets "+" and the others "-", so answer A is the correct one.
    std::string text = "? " + question + "\n= тема\n";
    for (std::size_t a = 0; a < answers.size(); ++a)
        text += (a == 0 ? "+ " : "- ") + answers[a] + "\n";
    return text;
}

// A word that takes more than half a line of the question area, so that
// each one stands on a line of its own.
std::string wordLines(int count)
{
    // count words joined by spaces, so wordLines(7) should take seven lines of the question area
    // and wordLines(8) eight.
    std::string text = "Достопримечательность";
    for (int i = 1; i < count; ++i)
        text += " Достопримечательность";
    return text;
}

}  // namespace

TEST(BankToolCheck, FindsCaptionsAndQuestionsThatDoNotFitAtTheirLines)
{
    const std::string capital = "Какой город — столица Австралии?";
    // Line numbers follow the record: question 3, note 4, answers A to D on 5 to 8. A caption
    // exactly as wide as the 189 px a button shows passes, while one at 190 px is a fault. Seven
    // lines of question pass and eight fail.
    const std::vector<Case> cases = {
        {"short captions", "s.txt", kHead + recordWith(capital, {"Канберра", "Сидней", "Мельбурн", "Перт"}), {}},
        {"a caption too wide", "s.txt", kHead + recordWith("Кто?", {"Михаил Барклай-де-Толли", "Кутузов", "Багратион", "Ней"}),
         {{5, "answer A \"Михаил Барклай-де-Толли\" is 238 px wide with its letter; an answer button shows 189; shorten it by 49 px, about 6 letters"}}},
        {"the same caption under D", "s.txt", kHead + recordWith("Кто?", {"Кутузов", "Багратион", "Ней", "Михаил Барклай-де-Толли"}),
         {{8, "answer D \"Михаил Барклай-де-Толли\" is 238 px wide"}}},
        {"a caption just as wide as the button shows", "s.txt",
         kHead + recordWith("Кто?", {"Дмитрий Менделеев", "Бутлеров", "Зинин", "Марковников"}), {}},
        {"a caption one pixel too wide", "s.txt",
         kHead + recordWith("Кто?", {"Модест Мусоргский", "Глинка", "Бородин", "Кюи"}), {{5, "is 190 px wide"}}},
        {"a question of seven lines", "s.txt", kHead + recordWith(wordLines(7), {"раз", "два", "три", "четыре"}), {}},
        {"a question of eight lines", "s.txt", kHead + recordWith(wordLines(8), {"раз", "два", "три", "четыре"}),
         {{3, "the question takes 8 lines; the question area shows 7"}}},
        {"a long question and a long answer", "s.txt",
         kHead + record("Первый") + "\n" +
             recordWith(wordLines(9), {"раз", "два", "Поджелудочная железа", "четыре"}),
         {{10, "the question takes 9 lines"}, {14, "answer C \"Поджелудочная железа\""}}},
        {"a long question in a bank", "bank0.txt",
         bankOf(numberedWith(5, 2, wordLines(9) + "*тема*#раз*два*три*четыре*")), {{3, "the question takes 9 lines"}}},
        {"a wide caption in a bank", "bank0.txt",
         bankOf(numberedWith(5, 4, "Кто?*тема*раз*два*#Михаил Барклай-де-Толли*четыре*")), {{5, "answer C \"Михаил Барклай-де-Толли\""}}},
    };
    for (const Case& c : cases)
        expectFaults(c);
}

TEST(BankToolCheck, MeasuresWithTheRoomTheWindowGivesText)
{
    // These are the limits the fault messages above quote: 189 px for a caption and 7 lines for a
    // question, with 401 px as the width a question line may take.
    const authoring::FitCheck fit(banktool::openSystemTextMeasure);
    EXPECT_EQ(fit.captionWidthLimit(), 189);  // 205 px less 8 a side
    EXPECT_EQ(fit.questionWidthLimit(), 401);  // 417 px less border, rectangle and 5 px margins
    EXPECT_EQ(fit.questionLineLimit(), 7);
}
