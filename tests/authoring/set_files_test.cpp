// Opening and saving question sets as files: the shipped banks come back
// byte for byte, saves that fail leave the old banks whole, and files that
// hold no questions change nothing.

#include "authoring/document.h"
#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"
#include "tests/authoring/set_builders.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace authoring;
using namespace authoring_testing;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

namespace fs = std::filesystem;

namespace {

// Folder of the shipped banks, given by the build as a macro. The tests copy and read from it and
// never write there.
const std::string kShipped = VORNAKS_SHIPPED_BANKS_DIR;

// The plain lines of a bank, decoded as the game reads them.
std::vector<std::string> plainLines(const std::string& path)
{
    const std::string bytes = readBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each line runs up to its CR LF, and the next search starts just past it. Bytes after the
    // last CR LF are never taken as a line and trip the check below.
    for (auto end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        std::string plain;
        // Each line is decoded as the game does, then turned from Windows-1251 into UTF-8 so it
        // compares with the editor's text.
        game::decodeInto(std::string_view(bytes).substr(start, end - start), plain);
        lines.push_back(rtl::cp1251ToUtf8(plain));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

struct Banks {
    std::string easy, main;
};

Banks banksIn(const std::string& folder)
{
    return {readBytes(easyBankPath(folder)), readBytes(mainBankPath(folder))};
}

// Makes the folder, then copies both shipped banks into it under the paths the save uses.
void copyShipped(const std::string& folder)
{
    fs::create_directories(folder);
    fs::copy_file(easyBankPath(kShipped), easyBankPath(folder));
    fs::copy_file(mainBankPath(kShipped), mainBankPath(folder));
}

// Opening the shipped banks and saving at once must give back the same bytes, keep the old files
// as .bak, and leave no .partial file.
TEST(SetFiles, TheShippedBanksSavedUnchangedAreByteIdentical)
{
    ScratchDir dir;
    copyShipped("game");
    Document d;
    d.openFolder("game");
    EXPECT_FALSE(d.unsaved());
    EXPECT_EQ(d.faults().blockingCount(), 0u);
    ASSERT_TRUE(d.save().saved());
    const Banks shipped = banksIn(kShipped);
    const Banks saved = banksIn("game");
    EXPECT_TRUE(saved.easy == shipped.easy);
    EXPECT_TRUE(saved.main == shipped.main);
    // The first save keeps what was there before.
    EXPECT_TRUE(readBytes("game/bank0.txt.bak") == shipped.easy);
    EXPECT_TRUE(readBytes("game/bank.txt.bak") == shipped.main);
    EXPECT_FALSE(fs::exists("game/bank0.txt.partial"));
}

TEST(SetFiles, AnEditedSetIsSavedAsTheGameReadsItAndBackupsKeepTheFirstBanks)
{
    ScratchDir dir;
    copyShipped("game");
    Document d;
    d.openFolder("game");
    const QuestionId first = d.set().block(1).front().id;
    d.editField(first, Field::Question, "Новый вопрос?");
    // Answer 3 marked correct shows in the bank as '#' before the third answer, as the expected
    // line below spells out.
    d.setCorrect(first, 3);
    ASSERT_TRUE(d.save().saved());
    d.editField(first, Field::Subject, "новая тема");
    ASSERT_TRUE(d.save().saved());

    const auto lines = plainLines("game/bank0.txt");
    // bank0.txt holds blocks 1–5, so its line count is five times the size of block 1.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(5 * d.set().blockSize(1)));
    const SetQuestion& q = *d.set().find(first);
    EXPECT_EQ(lines.front(), "Новый вопрос?*новая тема*" + q.answers[0] + "*" + q.answers[1] + "*#" + q.answers[2] + "*" +
                                 q.answers[3] + "*");
    EXPECT_TRUE(readBytes("game/bank0.txt.bak") == readBytes(easyBankPath(kShipped))) << "the second save keeps the first .bak";
}

// Each case makes one file operation fail during a save. It then checks that both banks are as
// before, that no .partial remains, and that the edits stay and can still be saved to another
// folder.
TEST(SetFiles, ASaveFailingHalfWayLeavesTheOldBanksByteIdentical)
{
    // Files by the names the save gives them, with the system's separator.
    struct FailingCase {
        const char* name;
        std::string file;
        rtl::faults::Call call;
        int code;
        const char* reason;
    };
    // The failures hit writing the second bank's .partial, closing the first bank's .partial, and
    // replacing bank.txt after bank0.txt was already replaced. Even in that last case, the old
    // bank0.txt must be unchanged.
    const FailingCase cases[] = {
        {"disk full writing the second bank", mainBankPath("game") + ".partial", rtl::faults::Call::Write, rtl::ioCode::DiskFull,
         "на диске нет места"},
        {"closing the first bank fails", easyBankPath("game") + ".partial", rtl::faults::Call::Close, rtl::ioCode::DeviceError,
         "ошибка устройства"},
        {"the second rename fails after the first", mainBankPath("game"), rtl::faults::Call::Replace,
         rtl::ioCode::SharingViolation, "файл занят другой программой"},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        copyShipped("game");
        Document d;
        d.openFolder("game");
        // The edits fall in blocks 1 and 9, so both banks change: bank0.txt holds blocks 1–5 and
        // bank.txt blocks 6–15.
        d.editField(d.set().block(1).front().id, Field::Question, "Изменённый вопрос");
        d.editField(d.set().block(9).front().id, Field::Question, "Ещё один изменённый вопрос");
        const Banks before = banksIn("game");

        // arm makes the named call on the named file fail with the given code. disarm follows the
        // save at once, so the later saves run without the failure.
        rtl::faults::arm(c.file, c.call, c.code);
        const SaveResult result = d.save();
        rtl::faults::disarm();

        EXPECT_EQ(result.status, SaveResult::Status::Failed);
        EXPECT_EQ(result.message, std::string("Не удалось сохранить вопросы в папку «game»: ") + c.reason +
                                      ". Банки в папке остались прежними, правки не потеряны.");
        const Banks after = banksIn("game");
        EXPECT_TRUE(after.easy == before.easy);
        EXPECT_TRUE(after.main == before.main);
        EXPECT_FALSE(fs::exists("game/bank0.txt.partial"));
        EXPECT_FALSE(fs::exists("game/bank.txt.partial"));
        EXPECT_TRUE(d.unsaved()) << "the edits stay, to be saved elsewhere";
        EXPECT_EQ(d.set().block(1).front().question, "Изменённый вопрос");
        ASSERT_TRUE(d.save("elsewhere").status == SaveResult::Status::Failed) << "a missing folder is not made up";
        fs::create_directory("elsewhere");
        ASSERT_TRUE(d.save("elsewhere").saved());
        // 34 bytes are the 16 Cyrillic letters of two UTF-8 bytes each, one space and the '*'. So
        // the line must start with the edited question and its field end.
        EXPECT_EQ(plainLines("elsewhere/bank0.txt").front().substr(0, 34), "Изменённый вопрос*");
    }
}

// A save into a folder that is not there fails and names the reason. openFolder on that folder
// throws, and the 15-question set from evenSet(1) stays.
TEST(SetFiles, AMissingFolderIsNamedWithTheReason)
{
    ScratchDir dir;
    Document d;
    d.openSet(evenSet(1));
    const SaveResult result = d.save("нет/такой");
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_EQ(result.message,
              "Не удалось сохранить вопросы в папку «нет/такой»: папка не найдена. Банки в папке остались прежними, "
              "правки не потеряны.");
    EXPECT_THROW(d.openFolder("нет/такой"), FileProblem);
    EXPECT_EQ(d.set().total(), 15) << "a failed opening leaves the set";
}

TEST(SetFiles, ASetWithFaultsIsNotSavedAndTheFaultIsNamed)
{
    ScratchDir dir;
    copyShipped("game");
    Document d;
    d.openFolder("game");
    const Banks before = banksIn("game");
    // block(4).at(2) is the third question of block 4, named "вопрос 3" in the message. The
    // 500-letter question only warns, so the emoji's fault is the one the blocked save names.
    d.editField(d.set().block(4).at(2).id, Field::AnswerB, "ответ 🙂");
    d.editField(d.set().block(2).front().id, Field::Question, std::string(500, 'x'));  // a warning only
    const SaveResult result = d.save();
    EXPECT_EQ(result.status, SaveResult::Status::Blocked);
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, FaultKind::BadCharacter);
    EXPECT_EQ(result.message,
              "Вопросы не сохранены: игра не сможет их использовать, пока есть ошибки. Блок 4, вопрос 3, ответ B: символа "
              "«🙂» нет в кодировке Windows-1251, в которой игра хранит вопросы");
    const Banks after = banksIn("game");
    EXPECT_TRUE(after.easy == before.easy && after.main == before.main);
    EXPECT_FALSE(fs::exists("game/bank0.txt.bak"));
}

// Exports a set as a source file and as a CSV table, then reads each back and compares the layout
// and every question's content.
TEST(SetFiles, SourcesAndTablesOpenAndExportWithoutLoss)
{
    ScratchDir dir;
    QuestionSet set = evenSet(2);
    // ē has no Windows-1251 form, yet both files must carry it through unchanged.
    set.at(Position{5, 1}).question = "Вопрос с символом ē";
    Document d;
    d.openSet(set);
    d.exportSource("q.txt");
    d.exportCsv("q.csv");
    for (const char* file : {"q.txt", "q.csv"}) {
        SCOPED_TRACE(file);
        const LoadedSet loaded = loadQuestionFile(file, Language::Russian);
        // The source reader names the character as it reads; the table keeps it silently.
        EXPECT_EQ(loaded.notes.size(), file == std::string("q.txt") ? 1u : 0u);
        EXPECT_EQ(layout(loaded.set), layout(set));
        for (int b = kFirstBlock; b <= kLastBlock; ++b)
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_TRUE(loaded.set.block(b)[i].sameContent(set.block(b)[i])) << b << "." << i;
    }
    // The table starts with the UTF-8 byte order mark.
    EXPECT_TRUE(readBytes("q.csv").starts_with("\xEF\xBB\xBF"));
}

// A letter, a picture and an empty file are each refused as not holding questions. The message
// names the file, and its bytes stay as they were. A missing file gets a message of its own, here
// in English.
TEST(SetFiles, AFileWithoutQuestionsIsRefusedWithAMessage)
{
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
    };
    const Case cases[] = {
        {"a letter", "letter.txt", "Дорогая бабушка!\nКак дела?\n"},
        {"a picture", "picture.csv", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"an empty file", "empty.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeBytes(c.file, c.bytes);
        try {
            loadQuestionFile(c.file, Language::Russian);
            ADD_FAILURE() << "no refusal";
        } catch (const FileProblem& e) {
            EXPECT_EQ(e.kind(), FileProblem::Kind::NotQuestions);
            EXPECT_EQ(std::string(e.what()), "Файл «" + c.file +
                                                 "» — не банк игры, не файл вопросов и не таблица CSV с вопросами. "
                                                 "Ничего не изменено.");
        }
        EXPECT_TRUE(readBytes(c.file) == c.bytes);
    }
    ScratchDir dir;
    try {
        loadQuestionFile("missing.csv", Language::English);
        ADD_FAILURE() << "no refusal";
    } catch (const FileProblem& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot read \"missing.csv\": no such file.");
    }
}

TEST(SetFiles, ABankLineThatIsNoQuestionIsKeptWholeAsAFault)
{
    ScratchDir dir;
    fs::create_directory("game");
    std::string easy, main;
    for (int i = 0; i < 5; ++i)
        easy += game::encodeLine(rtl::utf8ToCp1251("Вопрос " + std::to_string(i) + "*т*а*б*#в*г*")) + "\r\n";
    for (int i = 0; i < 10; ++i)
        main += game::encodeLine(rtl::utf8ToCp1251(i == 3 ? "обрывок*строки" : "В" + std::to_string(i) + "*т*а*б*#в*г*")) +
                "\r\n";
    writeBytes("game/bank0.txt", easy);
    writeBytes("game/bank.txt", main);
    const LoadedSet loaded = loadGameFolder("game", Language::Russian);
    EXPECT_EQ(loaded.set.block(9).front().question, "обрывок*строки");
    EXPECT_EQ(loaded.notes.size(), 1u);
    Document d;
    d.openFolder("game");
    // The kept line still holds a '*', so its Star fault blocks the save.
    EXPECT_EQ(d.save().fault->kind, FaultKind::Star);
}

}  // namespace
