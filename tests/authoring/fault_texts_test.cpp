// The faults of question files in Russian, as the bank tool prints them and
// the editors show them: one text for each fault, whoever finds it, with
// how to mend it.

#include "authoring/bank_file.h"
#include "authoring/checker.h"
#include "authoring/csv_questions.h"
#include "authoring/document.h"
#include "authoring/fault_texts.h"
#include "authoring/input_files.h"
#include "authoring/set_files.h"
#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "tests/authoring/set_builders.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

using namespace authoring;
using namespace authoring_testing;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace {

// Both measures FitCheck takes are the same fixed 10 px one, so widths in the expected texts are
// character counts times 10. measure is declared first, so it is built before fit is initialised
// from it.
struct Fonts {
    FixedMeasure measure;
    FitCheck fit{measure, measure};
};

// What the bank tool's check prints for the file, one "file:line: text" a
// line: the file read as the tool reads it, then every check.
std::vector<std::string> toolFaults(const std::string& file, const std::string& bytes, Language language)
{
    // The bytes are written into the current scratch folder first, since readInput reads the file
    // from disk.
    writeBytes(file, bytes);
    const InputFile input = readInput(file);
    Faults faults(language);
    std::vector<Question> questions;
    std::vector<BlockHeader> headers;
    // A table is recognised by its .csv ending alone. Other files go by the kind readInput found,
    // bank or source.
    if (file.ends_with(".csv")) {
        questions = csvRecords(file, bytes, headers, faults);
    } else if (input.kind == FileKind::Bank) {
        questions = parseBank(file, input.lines, *layoutByName(file), faults);
    } else {
        Source source = parseSource(file, input.lines, faults);
        questions = std::move(source.questions);
        headers = std::move(source.headers);
    }
    // Every kind of file goes through the same checks after reading, so a table row or a bank line
    // is judged by the rules a source record meets.
    checkQuestions(questions, faults);
    if (input.kind == FileKind::Source)  // a bank's blocks are its layout, checked as it was read
        checkBlocks(questions, headers, false, "", faults);
    checkRepeats(questions, faults);
    Fonts fonts;
    fonts.fit.check(questions, faults);
    // Faults prints to a stream. Splitting that on newlines gives one element per printed fault,
    // without its newline, so the cases compare whole texts.
    std::stringstream printed;
    faults.print(printed);
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);)
        lines.push_back(line);
    return lines;
}

// Builds one six-line source record: "? " question, "= тема", then four answers, each led by its
// character from marks, '+' for correct. With the defaults, record("Вопрос") gives "? Вопрос", "=
// тема", "+ раз", "- два", "- три", "- четыре".
std::string record(const std::string& question, const std::string& marks = "+---",
                   const std::array<std::string, 4>& answers = {"раз", "два", "три", "четыре"})
{
    std::string text = "? " + question + "\n= тема\n";
    for (std::size_t a = 0; a < answers.size(); ++a)
        text += std::string(1, marks[a]) + (answers[a].empty() ? "" : " " + answers[a]) + "\n";
    return text;
}

// Turns plain UTF-8 bank lines into the bytes of a bank file: each line is converted to
// Windows-1251, encoded as the game stores lines, and ended with CR LF.
std::string bankOf(const std::vector<std::string>& plainLines)
{
    std::string bytes;
    for (const auto& line : plainLines)
        bytes += game::encodeLine(rtl::utf8ToCp1251(line)) + "\r\n";
    return bytes;
}

// Gives count bank lines in the game's field form, six fields each closed by '*', with '#' before
// the first answer marking it correct. Each line's question text is distinct, so no repeats are
// reported.
std::vector<std::string> numbered(int count)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back("Вопрос " + std::to_string(n) + "*тема*#раз*два*три*четыре*");
    return lines;
}

const std::string kHead = "[block 1]\n\n";

}  // namespace

TEST(FaultTexts, EveryFamilyOfFaultsSpeaksRussianWithItsMend)
{
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        std::vector<std::string> printed;
    };
    std::vector<std::string> cutLine = numbered(5);
    cutLine[1] = "обрывок*строки";
    const std::vector<Case> cases = {
        {"a question wrapped onto a second line", "s.txt",
         kHead + "? Какой город —\nстолица Австралии?\n= тема\n+ раз\n- два\n- три\n- четыре\n",
         {"s.txt:4: строка должна начинаться с «? », «= », «+ », «- », «;» или «[block N]»; если это продолжение "
          "предыдущей строки, допишите его в неё"}},
        {"a block out of range", "s.txt", "[block 16]\n\n" + record("Вопрос"),
         {"s.txt:1: номер блока должен быть от 1 до 15"}},
        {"a record cut short", "s.txt", kHead + "? Вопрос\n= тема\n+ раз\n",
         {"s.txt:3: запись обрывается после 3 строк; нужно шесть: «? » вопрос, «= » заметка, четыре ответа"}},
        {"a marker without its space", "s.txt", kHead + "?Вопрос\n= тема\n+ раз\n- два\n- три\n- четыре\n",
         {"s.txt:3: после знака «?» нужен пробел"}},
        {"a control character", "s.txt", kHead + record("Звонок\a!"),
         {"s.txt:3: столбец 9: управляющий символ 7: такого знака не может быть в строке банка; удалите его"}},
        {"several answers marked", "s.txt", kHead + record("Вопрос", "-+-+"),
         {"s.txt:3: верными отмечены ответы B, D, а верный ответ должен быть один"}},
        {"a question asked twice", "s.txt", kHead + record("Кто?") + "\n" + record("кто"),
         {"s.txt:10: такой же вопрос уже есть: строка 3"}},
        {"a bank line of too few fields", "bank0.txt", bankOf(cutLine),
         {"bank0.txt:2: в строке 1 поле с «*» в конце, а нужно шесть"}},
        {"a bank whose last lines are never drawn", "bank.txt", bankOf(numbered(25)),
         {"bank.txt:21: строки 21–25 никогда не попадут в игру: из 25 строк не получается 10 равных блоков (игра делит "
          "банк по 2 строки)"}},
        {"rows of a table", "t.csv",
         "Блок;Вопрос;A;B;C;D;Верный;Тема\n"
         "x;Вопрос;раз;два;три;четыре;A;т\n"
         "1;Что такое ē?;раз;два;три;четыре;A;т\n"
         "1;Вопрос;раз;два;три;четыре;Z;т\n",
         {"t.csv:2: в первом столбце — номер блока от 1 до 15, а не «x»; строка пропущена",
          "t.csv:3: Вопрос: символа «ē» нет в кодировке Windows-1251, в которой игра хранит вопросы; напишите вместо "
          "него «e»",
          "t.csv:4: верный ответ указывается буквой A, B, C или D (или цифрой 1–4), а не «Z»",
          "t.csv:4: не указан верный ответ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scratch folder per case, so files one case writes are never read by the next.
        ScratchDir dir;
        EXPECT_EQ(toolFaults(c.file, c.bytes, Language::Russian), c.printed);
    }
}

// Reads one source file both through the tool's checks and through the editor's fault list, and
// requires both to give the same text for the fault.
TEST(FaultTexts, TheToolAndTheEditorWordTheSameFaultAlike)
{
    struct Case {
        const char* name;
        std::string source;
        FaultKind kind;
        int block;  // of the editor's fault; 0 for the first of its kind
        std::string text;
    };
    // "шестнадцать букв!" is 17 characters, 20 with its letter, so 200 px against the 189 px
    // button, 11 px over. 8 × 39 'x' take 8 lines where 7 show. The unequal-blocks source fills
    // blocks 1–3 with 2, 1 and 1 questions, so block 1 is the odd one.
    const Case cases[] = {
        {"a sign Windows-1251 lacks", kHead + record("Сколько будет 2 × 3?"), FaultKind::BadCharacter, 0,
         "символа «×» нет в кодировке Windows-1251, в которой игра хранит вопросы; напишите вместо него «x»"},
        {"a tab", kHead + record("Сколько\tзвёзд?"), FaultKind::ControlCharacter, 0,
         "табуляция: такого знака не может быть в строке банка; замените его пробелом"},
        {"a star", kHead + record("Сколько * звёзд?"), FaultKind::Star, 0,
         "знак «*» недопустим: в банке он разделяет поля"},
        {"an answer starting with #", kHead + record("Вопрос", "+---", {"раз", "два", "три", "#4"}),
         FaultKind::HashAnswer, 0, "ответ не может начинаться с «#»: так банк отмечает верный ответ"},
        {"an empty question", kHead + "?\n= тема\n+ раз\n- два\n- три\n- четыре\n", FaultKind::EmptyQuestion, 0,
         "текст вопроса пуст"},
        {"an empty answer", kHead + record("Вопрос", "+---", {"раз", "два", "", "четыре"}), FaultKind::EmptyAnswer, 0,
         "ответ C пуст"},
        {"two answers alike", kHead + record("Вопрос", "+---", {"Ёлка", "два", "три", "елка!"}),
         FaultKind::SameAnswers, 0, "ответ D совпадает с ответом A"},
        {"no answer marked", kHead + record("Вопрос", "----"), FaultKind::NoCorrect, 0, "не указан верный ответ"},
        {"an answer too wide", kHead + record("Вопрос", "+---", {"шестнадцать букв!", "два", "три", "четыре"}),
         FaultKind::AnswerTooLong, 0,
         "ответ A «шестнадцать букв!» с буквой занимает 200 пикс., а на кнопке помещается 189: конец будет обрезан; "
         "сократите его на 11 пикс., это около 2 букв"},
        {"a question too long", kHead + record(std::string(8 * 39, 'x')), FaultKind::QuestionTooLong, 0,
         "вопрос занимает 8 строк, а в окне игры видно 7: конец не будет виден"},
        {"an empty block", kHead + record("Вопрос") + "\n[block 2]\n", FaultKind::EmptyBlock, 2,
         "в блоке 2 нет вопросов, а игра берёт из него вопрос 2"},
        {"unequal blocks",
         kHead + record("Первый") + "\n" + record("Второй") + "\n[block 2]\n\n" + record("Третий") + "\n[block 3]\n\n" +
             record("Четвёртый"),
         FaultKind::UnequalBlocks, 1,
         "в блоке 1 — 2 вопроса, а в других блоках bank0.txt — по 1 (блоки 1–5: 2, 1, 1, 0, 0): игра делит банк на "
         "равные блоки, поэтому во всех его блоках вопросов должно быть поровну"},
    };
    Fonts fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const auto printed = toolFaults("s.txt", c.source, Language::Russian);
        // The tool must print exactly one line. On failure, the line it did print, if any, is
        // shown.
        ASSERT_EQ(printed.size(), 1u) << (printed.empty() ? "" : printed.front());
        // "s.txt:3: столбец 19: ..." less its place.
        const std::string tool = std::regex_replace(printed.front(), std::regex("^s\\.txt:[0-9]+: (столбец [0-9]+: )?"), "");

        // The editor may list faults the tool does not, such as other empty blocks. So the loop
        // keeps only the first fault of the case's kind, and it must be in the case's block when
        // one is given.
        Document editor(&fonts.fit, Language::Russian);
        editor.openSet(loadQuestionFile("s.txt", Language::Russian).set);
        std::string shown;
        for (const SetFault& f : editor.faults().all(editor.set()))
            if (f.kind == c.kind && (c.block == 0 || f.block == c.block) && shown.empty())
                shown = faultText(f, editor.set(), Language::Russian);

        // Each side is checked on its own, so a failure shows whether the tool's or the editor's
        // wording differs.
        EXPECT_EQ(tool, c.text);
        EXPECT_EQ(shown, tool);
    }
}

// Notes made while reading a file come in the language passed to loadQuestionFile, for sources,
// tables and a game folder alike.
TEST(FaultTexts, NotesOfReadingAFileAreInTheLanguageItWasReadFor)
{
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        int line;
        std::string russian;
        std::string english;
    };
    const Case cases[] = {
        {"several answers marked in a source", "s.txt", kHead + record("Вопрос", "-+-+"), 3,
         "верными отмечены несколько ответов; оставлен первый из них",
         "several answers are marked correct; the first of them was kept"},
        {"a record cut short", "s.txt", kHead + "? Вопрос\n= тема\n+ раз\n- два\n", 3,
         "запись обрывается после 4 строк; нужно шесть: «? » вопрос, «= » заметка, четыре ответа",
         "the record ends after 4 lines; it needs six: \"? \" question, \"= \" note, four answers"},
        {"a row of a table without its block", "t.csv", "Блок;Вопрос;A;B;C;D;Верный;Тема\n;Вопрос;раз;два;три;четыре;A;т\n",
         2, "в первом столбце — номер блока от 1 до 15, а не «»; строка пропущена",
         "the first column gives the block, 1 to 15, not \"\"; the row was left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeBytes(c.file, c.bytes);
        // The same file is loaded once per language. Each load must give exactly one note, at the
        // record's first line (3 after kHead) or at the table row (2).
        for (const auto& [language, text] : {std::pair{Language::Russian, c.russian}, std::pair{Language::English, c.english}}) {
            const LoadedSet loaded = loadQuestionFile(c.file, language);
            ASSERT_EQ(loaded.notes.size(), 1u);
            EXPECT_EQ(loaded.notes.list().front().place.line, c.line);
            EXPECT_EQ(loaded.notes.list().front().message, text);
        }
    }

    // A game folder whose bank holds a line that is no question, as the
    // editor opens it.
    ScratchDir dir;
    std::filesystem::create_directory("game");
    std::vector<std::string> main = numbered(10);
    main[3] = "обрывок*строки";
    writeBytes("game/bank0.txt", bankOf(numbered(5)));
    writeBytes("game/bank.txt", bankOf(main));
    const LoadedSet loaded = loadGameFolder("game", Language::Russian);
    ASSERT_EQ(loaded.notes.size(), 1u);
    EXPECT_EQ(loaded.notes.list().front().place.line, 4);
    EXPECT_EQ(loaded.notes.list().front().message, "в строке 1 поле с «*» в конце, а нужно шесть");
}
