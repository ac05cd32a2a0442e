// vornaks-bank run as a user runs it: file and folder names in Russian,
// with spaces and past the classic 260-character limit; messages in the
// user's language; results on redirected output as UTF-8 bytes.

#include "runtime/file_system_path.h"
#include "tests/bank_tool_fixture.h"
#include "tests/support/program_run.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::ScratchDir;

namespace fs = std::filesystem;

namespace {

// Path of the built tool, fixed by the build through a macro.
const std::string kTool = VORNAKS_BANK_TOOL_FROM_TESTS;
// Locale names handed to runProgram; the cases show "C" gives English messages and ru_RU.UTF-8
// Russian.
const std::string kEnglish = "C";
const std::string kRussian = "ru_RU.UTF-8";

// Names are UTF-8 strings; they go through rtl::fileSystemPath, as the folder creation below does,
// so Cyrillic and over-long names reach the right file.
std::string readUtf8Named(const std::string& name)
{
    std::ifstream in(rtl::fileSystemPath(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeUtf8Named(const std::string& name, const std::string& bytes)
{
    std::ofstream out(rtl::fileSystemPath(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string describe(const ProgramRun& run)
{
    return "status " + std::to_string(run.status) + "\nout:\n" + run.out + "err:\n" + run.err;
}

}  // namespace

TEST(BankToolProgram, DecodesChecksAndBuildsUnderAnyFolderName)
{
    std::string deep = "очень длинное имя папки";
    // size() counts bytes and each Cyrillic letter takes two, so the loop stops once the path
    // passes 300 bytes, after several segments.
    while (deep.size() < 300)
        deep += "/ещё одна папка с длинным именем";
    const std::vector<std::string> folders = {"Мои документы/Ворнакс 1.1", deep};
    // One source holding blocks 1 to 15 with one question each, 15 in all; build splits it into
    // bank0.txt and bank.txt.
    const std::string source = bank_tool_testing::canonicalSource(1, 5, 1) + "\n" + bank_tool_testing::canonicalSource(6, 15, 1);

    ScratchDir dir;
    for (const auto& folder : folders) {
        fs::create_directories(rtl::fileSystemPath(folder));
        const std::string mine = folder + "/свои вопросы.txt";
        const std::string banks = folder + "/новые банки";
        writeUtf8Named(mine, source);

        const ProgramRun build = runProgram(kTool, {"build", mine, "-o", banks}, kEnglish);
        EXPECT_EQ(build.status, 0) << folder << "\n" << describe(build);
        EXPECT_TRUE(build.out.starts_with("Written: " + banks)) << describe(build);

        const ProgramRun decode = runProgram(kTool, {"decode", banks + "/bank.txt", "-o", folder + "/назад.txt"}, kEnglish);
        EXPECT_EQ(decode.status, 0) << folder << "\n" << describe(decode);
        // Decoding bank.txt must give back exactly the canonical text of blocks 6 to 15.
        EXPECT_EQ(readUtf8Named(folder + "/назад.txt"), bank_tool_testing::canonicalSource(6, 15, 1)) << folder;

        const ProgramRun check = runProgram(kTool, {"check", mine, banks + "/bank0.txt"}, kEnglish);
        EXPECT_EQ(check.status, 0) << folder << "\n" << describe(check);
        // check names both kinds of file: the source with its encoding and the bank with its block
        // range, 15 + 5 = 20 questions.
        EXPECT_EQ(check.out, mine + ": a source in UTF-8, 15 questions\n" + banks +
                                 "/bank0.txt: a bank of blocks 1 to 5, 5 questions\nChecked 2 files, 20 questions: no faults.\n")
            << folder;
    }
}

// Each case starts the real program under a locale and compares its output bytes, which are UTF-8;
// Russian counts take their plural form from the number, as in 1 ошибка, 4 ошибки, 6 ошибок.
TEST(BankToolProgram, SpeaksTheUsersLanguageInUtf8WhenRedirected)
{
    ScratchDir dir;
    writeUtf8Named("вопросы.txt", bank_tool_testing::canonicalSource(1, 5, 1));
    writeUtf8Named("остальные.txt", bank_tool_testing::canonicalSource(6, 15, 1));
    // A sign Windows-1251 lacks, an empty answer, two answers alike, a record cut short.
    writeUtf8Named("плохие.txt", "[block 1]\n\n? Сколько будет 2 × 3?\n= тема\n+ 6\n- 5\n-\n- 6\n\n? Вопрос\n= тема\n+ раз\n- два\n");
    // The tool joins folder and bank name with the platform separator, so the expected text does
    // the same.
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    struct Case {
        std::string locale;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    // The build case reports two faults ahead of the four that check finds, for blocks 2 to 5 and
    // 6 to 15 that no source holds, six in all, and writes nothing to standard output.
    const std::vector<Case> cases = {
        {kRussian, {"check", "вопросы.txt"}, 0,
         "вопросы.txt: источник в кодировке UTF-8, 5 вопросов\nПроверено: 1 файл, 5 вопросов, ошибок нет.\n", ""},
        {kEnglish, {"check", "вопросы.txt"}, 0,
         "вопросы.txt: a source in UTF-8, 5 questions\nChecked 1 file, 5 questions: no faults.\n", ""},
        {kRussian, {"build", "вопросы.txt", "остальные.txt", "-o", "новые"}, 0,
         "Записаны: новые" + separator + "bank0.txt (блоки 1–5, 5 вопросов) и новые" + separator +
             "bank.txt (блоки 6–15, 10 вопросов).\n",
         ""},
        {kRussian, {"check", "плохие.txt"}, 1, "плохие.txt: источник в кодировке UTF-8, 2 вопроса\n",
         "плохие.txt:3: столбец 19: символа «×» нет в кодировке Windows-1251, в которой игра хранит вопросы; "
         "напишите вместо него «x»\n"
         "плохие.txt:3: ответ C пуст\n"
         "плохие.txt:3: ответ D совпадает с ответом A\n"
         "плохие.txt:10: запись обрывается после 4 строк; нужно шесть: «? » вопрос, «= » заметка, четыре ответа\n"
         "vornaks-bank: 4 ошибки (проверено: 1 файл, 2 вопроса)\n"},
        {kEnglish, {"check", "плохие.txt"}, 1, "плохие.txt: a source in UTF-8, 2 questions\n",
         "плохие.txt:3: column 19: \"×\" has no Windows-1251 form; write \"x\" instead\n"
         "плохие.txt:3: answer C is empty\n"
         "плохие.txt:3: answers A and D are the same\n"
         "плохие.txt:10: the record ends after 4 lines; it needs six: \"? \" question, \"= \" note, four answers\n"
         "vornaks-bank: 4 faults (checked: 1 file, 2 questions)\n"},
        {kRussian, {"build", "плохие.txt", "-o", "плохие банки"}, 1, "",
         "плохие.txt: ни в одном источнике нет блоков 2, 3, 4, 5, а bank0.txt состоит из блоков 1–5\n"
         "плохие.txt: ни в одном источнике нет блоков 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, а bank.txt состоит из "
         "блоков 6–15\n"
         "плохие.txt:3: столбец 19: символа «×» нет в кодировке Windows-1251, в которой игра хранит вопросы; "
         "напишите вместо него «x»\n"
         "плохие.txt:3: ответ C пуст\n"
         "плохие.txt:3: ответ D совпадает с ответом A\n"
         "плохие.txt:10: запись обрывается после 4 строк; нужно шесть: «? » вопрос, «= » заметка, четыре ответа\n"
         "vornaks-bank: 6 ошибок; банки не записаны\n"},
        {kRussian, {"check", "нет такого.txt"}, 1, "",
         "нет такого.txt: не удаётся прочесть: файл не найден\nvornaks-bank: 1 ошибка (проверено: 1 файл, 0 вопросов)\n"},
        {kRussian, {"decode"}, 2, "", "vornaks-bank: decode: не указан файл\nСправка: «vornaks-bank --help».\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(kTool, c.args, c.locale);
        // Failures name the command and locale and show the whole run.
        EXPECT_EQ(run.status, c.status) << c.args.front() << " " << c.locale << "\n" << describe(run);
        EXPECT_EQ(run.out, c.out) << c.args.front() << " " << c.locale;
        EXPECT_EQ(run.err, c.err) << c.args.front() << " " << c.locale;
    }
    // Help opens with the build usage line in the locale's language.
    EXPECT_TRUE(runProgram(kTool, {"--help"}, kRussian).out.starts_with("Вызов: vornaks-bank build ИСТОЧНИК... [-o ПАПКА]\n"));
    EXPECT_TRUE(runProgram(kTool, {"--help"}, kEnglish).out.starts_with("Usage: vornaks-bank build SOURCE... [-o DIR]\n"));
}
