// Question tables as Excel and LibreOffice save them, and the table the
// editor writes read back the same.

#include "authoring/csv.h"
#include "authoring/csv_questions.h"
#include "runtime/cp1251.h"
#include "tests/authoring/set_builders.h"

#include <gtest/gtest.h>

using namespace authoring;

namespace {

// One input file and what reading it must yield: the questions in order, flattened by flat(), and
// the faults as "file:line: message".
struct CsvCase {
    const char* name;
    std::string bytes;
    // Each question read: "block|question|A|B|C|D|correct|subject".
    std::vector<std::string> questions;
    std::vector<std::string> faults;
};

// Joins the fields with '|' so a whole question compares as one string. The correct answer prints
// as a number: in the cases below, 1 to 4 stands for A to D, and 0 means unreadable or absent.
std::string flat(const CsvQuestion& q)
{
    const SetQuestion& s = q.question;
    return std::to_string(q.block) + "|" + s.question + "|" + s.answers[0] + "|" + s.answers[1] + "|" + s.answers[2] +
           "|" + s.answers[3] + "|" + std::to_string(s.correct) + "|" + s.subject;
}

TEST(CsvQuestions, AreReadAsSpreadsheetsWriteThem)
{
    // Line numbers in faults count file lines from 1, header included. A missing correct cell
    // gives 0 with no fault, an unreadable one gives 0 with a fault, and a block outside 1 to 15
    // drops the row.
    const CsvCase cases[] = {
        {"Russian Excel: semicolons, Windows-1251, CR LF",
         rtl::utf8ToCp1251("Блок;Вопрос;A;B;C;D;Верный;Тема\r\n"
                           "1;Столица России?;Москва;Казань;Омск;Тула;A;география\r\n"
                           "2;Сколько будет 2+2?;3;4;5;6;B;\r\n"),
         {"1|Столица России?|Москва|Казань|Омск|Тула|1|география", "2|Сколько будет 2+2?|3|4|5|6|2|"},
         {}},
        {"LibreOffice: commas, UTF-8 with a byte order mark, LF",
         "\xEF\xBB\xBF" "block,question,A,B,C,D,correct,subject\n"
         "15,\"Кто написал «Войну и мир», роман?\",Толстой,Чехов,Гоголь,Пушкин,a,литература\n",
         {"15|Кто написал «Войну и мир», роман?|Толстой|Чехов|Гоголь|Пушкин|1|литература"},
         {}},
        {"UTF-8 without a byte order mark; a line break and doubled quotes in quoted cells",
         "Блок;Вопрос;A;B;C;D;Верный;Тема\r\n"
         "3;\"Первая строка\r\nвторая \"\"в кавычках\"\"\";x;y;z;w;D;t\r\n"
         "4;Q;a;b;c;d;4;t\r\n",
         {"3|Первая строка\nвторая \"в кавычках\"|x|y|z|w|4|t", "4|Q|a|b|c|d|4|t"},
         {}},
        {"trailing empty fields cut off, blank lines and spaces around the block",
         "h;h;h;h;h;h;h;h\n\n 5 ;Q;a;b;c;d;C\n6;Q2;a;b\n",
         {"5|Q|a|b|c|d|3|", "6|Q2|a|b|||0|"},
         {}},
        {"Cyrillic letters for the correct answer, and an ambiguous one",
         "h;h;h;h;h;h;h;h\n1;Q1;a;b;c;d;Б;\n1;Q2;a;b;c;d;Г;\n1;Q3;a;b;c;d;В;\n",
         {"1|Q1|a|b|c|d|2|", "1|Q2|a|b|c|d|4|", "1|Q3|a|b|c|d|0|"},
         {"t.csv:4: the correct answer is given as A, B, C or D (or 1 to 4), not \"В\""}},
        {"no header row: the first row already holds a question",
         "7;Q;a;b;c;d;A;s\n",
         {"7|Q|a|b|c|d|1|s"},
         {}},
        {"rows that name no block are reported and left out",
         "h;h;h;h;h;h;h;h\n16;Q;a;b;c;d;A;s\nблок;Q;a;b;c;d;A;s\n",
         {},
         {"t.csv:2: the first column gives the block, 1 to 15, not \"16\"; the row was left out",
          "t.csv:3: the first column gives the block, 1 to 15, not \"блок\"; the row was left out"}},
        {"a quote left open",
         "h;h;h;h;h;h;h;h\n1;\"Q;a;b;c;d;A;s\n",
         {"1|Q;a;b;c;d;A;s\n|||||0|"},
         {"t.csv:2: a quoted field is not closed: the rest of the file was read into it; close the quote"}},
    };
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.name);
        Faults faults;
        std::vector<std::string> read;
        // Problems are recorded into faults while the readable questions are still returned.
        for (const CsvQuestion& q : readCsvQuestions("t.csv", c.bytes, faults))
            read.push_back(flat(q));
        EXPECT_EQ(read, c.questions);
        std::vector<std::string> reported;
        for (const Fault& f : faults.list())
            reported.push_back(f.place.file + ":" + std::to_string(f.place.line) + ": " + f.message);
        EXPECT_EQ(reported, c.faults);
    }
}

TEST(CsvQuestions, TheEditorsTableIsUtf8WithSemicolonsAndReadsBackTheSame)
{
    QuestionSet set = authoring_testing::evenSet(1);
    // A separator, quotes, a line break, edge spaces and an unset answer are the cells a writer
    // most easily mangles; all must survive the round trip.
    set.at(Position{1, 0}).question = "Вопрос; с \"кавычками\"\nи переносом";
    set.at(Position{2, 0}).answers[3] = " пробел по краям ";
    set.at(Position{3, 0}).correct = 0;
    const std::string bytes = csvOf(set);
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF" "Блок;Вопрос;A;B;C;D;Верный;Тема\r\n"));
    // The cell is quoted, its inner quotes are doubled and its LF is written as CR LF.
    EXPECT_NE(bytes.find("\"Вопрос; с \"\"кавычками\"\"\r\nи переносом\""), std::string::npos);

    Faults faults;
    const auto read = readCsvQuestions("t.csv", bytes, faults);
    EXPECT_TRUE(faults.empty());
    // Fifteen rows come back, one per block, each compared with the first question of its block.
    ASSERT_EQ(read.size(), 15u);
    for (const CsvQuestion& q : read) {
        SCOPED_TRACE(q.block);
        EXPECT_TRUE(q.question.sameContent(set.block(q.block).front()));
    }
}

TEST(CsvText, TellsItsEncodingAndSeparator)
{
    // A byte order mark is stripped, valid UTF-8 is kept, and bytes that are not UTF-8 are read as
    // Windows-1251.
    EXPECT_EQ(csvTextToUtf8("\xEF\xBB\xBFабв"), "абв");
    EXPECT_EQ(csvTextToUtf8("абв"), "абв");
    EXPECT_EQ(csvTextToUtf8("\xE0\xE1\xE2"), "абв");
    // The four semicolons of the second line do not outweigh the commas of the first, and
    // separators inside quotes are not counted.
    EXPECT_EQ(detectSeparator("a,b;c,d\n;;;;"), ',');
    EXPECT_EQ(detectSeparator("\"a,b,c\";d\n"), ';');
    EXPECT_TRUE(looksLikeCsv("h;h;h;h;h;h;h;h\n"));
    EXPECT_FALSE(looksLikeCsv("Просто текст, без таблицы.\n"));
}

}  // namespace
