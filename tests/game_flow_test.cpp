// Whole games played through the engine against a recording window.

#include "game/tform1.h"
#include "runtime/fault_seam.h"
#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/random.h"
#include "tests/support/banks.h"
#include "tests/support/recording_view.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <functional>

using testing_support::RecordingView;
using testing_support::ScratchDir;

namespace {

// Correct answer, 1 to 4, of each of questions 1 to 15. The banks hold one line per block, so
// question k always carries kCorrects[k - 1]. The tests never set a seed for the draw and rely on
// this.
const std::vector<int> kCorrects = {1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2};
// Points for questions 1 to 15. prize(k) must equal kPrizes[k - 1], and the message after a
// correct answer to question q names kPrizes[q - 1].
const int kPrizes[] = {100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};

// Each test gets a fresh scratch folder, a recording view and a form bound to that view. Members
// are built in declaration order, so the view exists before the form that takes it, and the form
// is destroyed before the folder.
struct GameFixture : ::testing::Test {
    ScratchDir dir;
    RecordingView view;
    game::TForm1 form{view};

    // The banks must be on disk before FormActivate, and every test starts from an activated form
    // with no game running.
    void SetUp() override
    {
        testing_support::writeOneLinePerBlockBanks(kCorrects);
        form.FormActivate();
    }
    // Questions are numbered from 1, so question 1 reads kCorrects[0]. Only 1 to 15 are valid.
    int correctOf(int question) const { return kCorrects[static_cast<std::size_t>(question - 1)]; }
    // Gives a different answer within 1 to 4. For example, correct 4 gives 4 % 4 + 1 = 1, and
    // correct 2 gives 3.
    int wrongOf(int question) const { return correctOf(question) % 4 + 1; }
    // Any value outside 1 to 4 clicks nothing.
    void click(int answer)
    {
        switch (answer) {
        case 1: form.BitBtn1Click(); break;
        case 2: form.BitBtn2Click(); break;
        case 3: form.BitBtn3Click(); break;
        case 4: form.BitBtn4Click(); break;
        }
    }
    // Each answer is chosen from form.questionNo + 1, not from q, so the run continues from
    // whatever question is showing. After two answers questionNo is 2, and the next click answers
    // question 3.
    void answerCorrectly(int questions)
    {
        for (int q = 1; q <= questions; ++q)
            click(correctOf(form.questionNo + 1));
    }
    // The bank helper gives question n the text "Вопрос n" and answers "ответ nA" to "ответ nD".
    // The view prefixes each answer with its letter, so answer B of question 3 shows "B: ответ
    // 3B".
    void expectQuestionShown(int q)
    {
        const std::string n = std::to_string(q);
        EXPECT_EQ(view.questionText, "Вопрос " + n);
        EXPECT_EQ(view.questionLabel, "Вопрос № " + n);
        // Captions are indexed 1 to 4, while letters are indexed from 0, hence the a - 1.
        const char* letters = "ABCD";
        for (int a = 1; a <= 4; ++a)
            EXPECT_EQ(view.captions[static_cast<std::size_t>(a)],
                      std::string(1, letters[a - 1]) + ": ответ " + n + letters[a - 1]);
        EXPECT_EQ(form.correctAnswer, correctOf(q));
    }
};

}  // namespace

// FormActivate sets up prizes and the guaranteed sum without any call to the view. Prize 0 is 0,
// and it is the sum a Stop reports before any answer.
TEST_F(GameFixture, StartupInitialisesWithoutTouchingTheWindow)
{
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(form.guaranteedText, "0");
    EXPECT_FALSE(form.gameActive);
    EXPECT_EQ(form.prize(0), 0);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(form.prize(k), kPrizes[k - 1]);
}

// Start first releases the three lifeline buttons. Each correct answer then adds one message and
// selects row 15 - q, so question 1 lights row 14 and question 15 lights row 0.
TEST_F(GameFixture, AWholeGameWonAnswerByAnswer)
{
    form.Label1Click();
    EXPECT_EQ(std::vector<std::string>(view.calls.begin(), view.calls.begin() + 3),
              (std::vector<std::string>{"release:1", "release:2", "release:3"}));
    EXPECT_TRUE(form.gameActive);
    expectQuestionShown(1);

    for (int q = 1; q <= 15; ++q) {
        // Cleared so that calls.at(1) below belongs to this click alone.
        view.calls.clear();
        click(correctOf(q));
        ASSERT_EQ(view.messages.size(), static_cast<std::size_t>(q));
        EXPECT_EQ(view.messages.back(), "Молодец! Совершенно верно! Есть " + std::to_string(kPrizes[q - 1]) + " баллов");
        EXPECT_EQ(view.calls.at(1), "row:" + std::to_string(15 - q));
        if (q < 15) {
            EXPECT_EQ(view.selectedRow, 15 - q);
            expectQuestionShown(q + 1);
            // The guaranteed sum changes only after 5 and after 10 correct answers: q = 4 gives
            // "0", q = 5 gives "1000" and q = 10 gives "32 000".
            EXPECT_EQ(form.guaranteedText, q < 5 ? "0" : q < 10 ? "1000" : "32 000");
        }
    }
    // After the win, the row selection is cleared, the label and captions keep question 15, the
    // list is closed and spisok.txt stays on disk.
    EXPECT_EQ(view.questionText, "Все! Поздравляю! Вы выиграли 1 000 000 баллов");
    EXPECT_EQ(view.selectedRow, -1);
    EXPECT_EQ(view.questionLabel, "Вопрос № 15");
    EXPECT_EQ(view.captions[1], "A: ответ 15A");
    EXPECT_FALSE(form.gameActive);
    EXPECT_FALSE(form.listFile.isOpen());
    EXPECT_TRUE(rtl::fileExists("spisok.txt"));

    // Idle again: answers and Stop do nothing.
    view.calls.clear();
    // With no game active, both an answer and Stop return without any view call.
    click(1);
    form.Label5Click();
    EXPECT_TRUE(view.calls.empty());
}

// Each case restarts the same form, so it also shows that Start works after a loss. Question 5
// still pays "0" because only four answers were right, while question 6 pays "1000".
TEST_F(GameFixture, AWrongAnswerAnnouncesTheGuaranteedSum)
{
    const struct {
        int question;
        const char* sum;
    } cases[] = {{1, "0"}, {5, "0"}, {6, "1000"}, {10, "1000"}, {11, "32 000"}, {15, "32 000"}};
    for (const auto& c : cases) {
        form.Label1Click();
        answerCorrectly(c.question - 1);
        // A loss must leave the row selected by the last correct answer in place, and must add no
        // message box.
        const int rowBefore = view.selectedRow;
        const auto messagesBefore = view.messages.size();
        click(wrongOf(c.question));
        EXPECT_EQ(view.questionText,
                  std::string("Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил ") + c.sum + " баллов")
            << c.question;
        EXPECT_EQ(view.messages.size(), messagesBefore) << "no message box on a loss";
        EXPECT_EQ(view.selectedRow, rowBefore) << c.question;
        EXPECT_FALSE(form.gameActive);
        EXPECT_FALSE(form.listFile.isOpen());
    }
}

// Stop reports the prize of the answered questions: 0 right after Start, and kPrizes[2] = 300
// after three answers. Row 12 = 15 - 3 is then cleared to -1.
TEST_F(GameFixture, StopReportsThePointsWonSoFar)
{
    form.Label1Click();
    form.Label5Click();
    EXPECT_EQ(view.messages.back(), "Чтож не хотите играть дальше - до свидания! Вы выиграли 0 баллов.");

    form.Label1Click();
    answerCorrectly(3);
    EXPECT_EQ(view.selectedRow, 12);
    form.Label5Click();
    EXPECT_EQ(view.messages.back(), "Чтож не хотите играть дальше - до свидания! Вы выиграли 300 баллов.");
    EXPECT_EQ(view.selectedRow, -1);
    EXPECT_EQ(view.questionText, "Для начала новой игры нажми \"Старт\"");
    EXPECT_FALSE(form.gameActive);
    EXPECT_FALSE(form.listFile.isOpen());
}

// The hook reads the list state while the message box is up, proving the close happens before the
// box.
TEST_F(GameFixture, StopClosesTheGameListBeforeItsMessageBox)
{
    form.Label1Click();
    // Starts true so that the test fails if no message box is ever shown.
    bool listOpenDuringBox = true;
    view.onMessage = [&](const std::string&) { listOpenDuringBox = form.listFile.isOpen(); };
    form.Label5Click();
    EXPECT_FALSE(listOpenDuringBox);
}

// The phone lifeline is used before the second Start, to show that Start mid-game records no call
// and keeps flags, progress and the next question.
TEST_F(GameFixture, StartDuringAGameChangesNothing)
{
    form.Label1Click();
    answerCorrectly(2);
    form.SpeedButton3Click();
    view.calls.clear();
    form.Label1Click();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(form.phoneUsed);
    EXPECT_TRUE(form.gameActive);
    EXPECT_EQ(form.questionNo, 2);
    click(correctOf(3));
    expectQuestionShown(4);
}

// After a loss with 50/50 used, Start clears its flag. After the three releases, the fourth call
// clears the row, and numbering restarts at 0.
TEST_F(GameFixture, ANewGameAfterALossStartsFromQuestionOne)
{
    form.Label1Click();
    answerCorrectly(4);
    form.SpeedButton1Click();
    click(wrongOf(5));
    view.calls.clear();
    form.Label1Click();
    EXPECT_FALSE(form.fiftyUsed);
    // Index 3 is the call right after release:1 to release:3.
    EXPECT_EQ(view.calls.at(3), "clear-row");
    EXPECT_EQ(view.selectedRow, -1);
    EXPECT_EQ(form.questionNo, 0);
    expectQuestionShown(1);
}

// Another open handle on spisok.txt makes the game list impossible to build. Start then only
// releases the buttons and clears the audience flag set just before; no game begins.
TEST_F(GameFixture, AGameListHeldByAnotherCopyOnlyReleasesTheLifelines)
{
    testing_support::writeBytes("spisok.txt", "x\r\n");
    rtl::TextFile otherCopy("spisok.txt");
    otherCopy.reset();
    form.SpeedButton2Click();
    view.calls.clear();
    form.Label1Click();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"release:1", "release:2", "release:3"}));
    EXPECT_FALSE(form.audienceUsed);
    EXPECT_FALSE(form.gameActive);
}

// Disarm runs on every exit, including an early return from ASSERT_TRUE, so an armed fault never
// leaks into later tests.
TEST_F(GameFixture, AGameEndsEvenWhenClosingItsListFailsAndTheNextStartPlays)
{
    struct Disarm {
        ~Disarm() { rtl::faults::disarm(); }
    } disarm;
    const struct {
        const char* ending;
        std::function<void(GameFixture&)> end;
    } cases[] = {
        {"wrong answer", [](GameFixture& f) { f.answerCorrectly(2); f.click(f.wrongOf(3)); }},
        {"Stop", [](GameFixture& f) { f.answerCorrectly(2); f.form.Label5Click(); }},
        {"the win", [](GameFixture& f) { f.answerCorrectly(15); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        form.Label1Click();
        ASSERT_TRUE(form.gameActive);
        // Armed after Start, so only the close at the end of the game fails, with DeviceError.
        rtl::faults::arm(game::kGameListName, rtl::faults::Call::Close, rtl::ioCode::DeviceError);
        try {
            c.end(*this);
            // Reached only if ending the game raised nothing.
            ADD_FAILURE() << "the failed close was not reported";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.code(), rtl::ioCode::DeviceError);
        }
        // Disarmed before the next Start, so the close at the Stop further down succeeds.
        rtl::faults::disarm();
        EXPECT_FALSE(form.gameActive);
        EXPECT_FALSE(form.listFile.isOpen());
        // Answers and Stop of the ended game do nothing, and a new game plays.
        view.calls.clear();
        click(1);
        form.Label5Click();
        EXPECT_TRUE(view.calls.empty());
        form.Label1Click();
        EXPECT_TRUE(form.gameActive);
        expectQuestionShown(1);
        click(correctOf(1));
        expectQuestionShown(2);
        form.Label5Click();
        EXPECT_FALSE(form.gameActive);
    }
}

// Every line has correct = 0, so no answer can match. With 5 easy and 10 hard lines each block is
// one line. A fresh form per answer shows that each of 1 to 4 loses with no message.
TEST(GameFlowMarks, WithoutAnyMarkEveryAnswerIsWrong)
{
    ScratchDir dir;
    std::vector<std::string> easy, hard;
    for (int k = 1; k <= 15; ++k) {
        auto q = testing_support::numberedQuestion(k, 1);
        q.correct = 0;
        (k <= 5 ? easy : hard).push_back(testing_support::storedLine(q));
    }
    testing_support::writeBank("bank0.txt", easy);
    testing_support::writeBank("bank.txt", hard);
    for (int answer = 1; answer <= 4; ++answer) {
        RecordingView view;
        game::TForm1 form(view);
        form.FormActivate();
        form.Label1Click();
        EXPECT_EQ(form.correctAnswer, 0);
        switch (answer) {
        case 1: form.BitBtn1Click(); break;
        case 2: form.BitBtn2Click(); break;
        case 3: form.BitBtn3Click(); break;
        case 4: form.BitBtn4Click(); break;
        }
        EXPECT_FALSE(form.gameActive) << answer;
        EXPECT_TRUE(view.messages.empty());
    }
}

// bank.txt repeats easy[3] ten times so that later blocks are valid. Answering C twice works
// because question 2 keeps question 1's mark. Question 3's empty line advances only the label,
// keeps question 2's text and captions, and the game stays active.
TEST(GameFlowMarks, AnUnmarkedOrEmptyLineKeepsThePreviousQuestion)
{
    ScratchDir dir;
    // Question 2 has no mark: its correct answer stays question 1's (C).
    // Question 3 is an empty line: question 2's text stays on show.
    std::vector<std::string> easy = {
        testing_support::storedLine(testing_support::numberedQuestion(1, 3)),
        testing_support::storedLine({"Вопрос 2", "", {"a", "b", "c", "d"}, 0}),
        "",
        testing_support::storedLine(testing_support::numberedQuestion(4, 1)),
        testing_support::storedLine(testing_support::numberedQuestion(5, 1)),
    };
    testing_support::writeBank("bank0.txt", easy);
    testing_support::writeBank("bank.txt", std::vector<std::string>(10, easy[3]));
    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    form.Label1Click();
    form.BitBtn3Click();
    EXPECT_EQ(view.questionText, "Вопрос 2");
    EXPECT_EQ(form.correctAnswer, 3);
    form.BitBtn3Click();
    EXPECT_EQ(view.questionText, "Вопрос 2");
    EXPECT_EQ(view.questionLabel, "Вопрос № 3");
    EXPECT_EQ(view.captions[4], "D: d");
    EXPECT_EQ(form.correctAnswer, 3);
    EXPECT_TRUE(form.gameActive);
}
