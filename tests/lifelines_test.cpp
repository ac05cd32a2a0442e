// The three lifelines through the engine, with fixed seeds.

#include "game/tform1.h"
#include "runtime/random.h"
#include "tests/support/banks.h"
#include "tests/support/recording_view.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <regex>

using testing_support::RecordingView;
using testing_support::ScratchDir;

namespace {

// Correct answers cycle 1, 2, 3, 4, 1, and so on, so questions 1 to 4 have their correct answer at
// their own number.
struct LifelineFixture : ::testing::Test {
    ScratchDir dir;
    void SetUp() override
    {
        // Question k has its correct answer at (k - 1) % 4 + 1.
        std::vector<int> corrects;
        for (int k = 1; k <= 15; ++k)
            corrects.push_back((k - 1) % 4 + 1);
        testing_support::writeOneLinePerBlockBanks(corrects);
    }
};

// A started game, answered correctly up to question `question`.
struct Game {
    RecordingView view;
    // The form takes the view, which is declared first and so is built first.
    game::TForm1 form{view};
    // Answers question - 1 questions using the form's own correctAnswer. Game(3) therefore shows
    // question 3. Calls and messages are then cleared, so the tests see only what the lifeline
    // does.
    explicit Game(int question = 1)
    {
        form.FormActivate();
        form.Label1Click();
        for (int q = 1; q < question; ++q)
            clickAnswer(form, form.correctAnswer);
        view.calls.clear();
        view.messages.clear();
    }
    // Any n other than 1 to 3, including 0, clicks button 4.
    static void clickAnswer(game::TForm1& f, int n)
    {
        switch (n) {
        case 1: f.BitBtn1Click(); break;
        case 2: f.BitBtn2Click(); break;
        case 3: f.BitBtn3Click(); break;
        default: f.BitBtn4Click(); break;
        }
    }
};

// Shares come back indexed 1 to 4, with index 0 left as 0. The text must match exactly, including
// two spaces between entries. A mismatch records a failure and returns all zeros.
std::array<int, 5> parseVote(const std::string& message)
{
    static const std::regex pattern("Голоса распределились так: A-(\\d+)%  B-(\\d+)%  C-(\\d+)%  D-(\\d+)%");
    std::smatch m;
    if (!std::regex_match(message, m, pattern)) {
        ADD_FAILURE() << "unexpected vote text: " << message;
        return {};
    }
    return {0, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

}  // namespace

// The question is seed % 4 + 1, so the correct answer moves through 1 to 4. The seed is set after
// the Game is built, so the draw depends on the seed alone. Exactly two captions must be blank,
// and neither may be the correct one.
TEST_F(LifelineFixture, FiftyFiftyBlanksTwoDifferentWrongAnswers)
{
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Game g(static_cast<int>(seed % 4) + 1);
        rtl::setRandomSeed(seed);
        g.form.SpeedButton1Click();
        int blanked = 0;
        for (int a = 1; a <= 4; ++a) {
            if (g.view.captions[static_cast<std::size_t>(a)].empty()) {
                ++blanked;
                EXPECT_NE(a, g.form.correctAnswer) << "seed " << seed;
            }
        }
        EXPECT_EQ(blanked, 2) << "seed " << seed;
        EXPECT_EQ(g.view.calls.back(), "repaint:1");
        EXPECT_TRUE(g.form.fiftyUsed);
        EXPECT_TRUE(g.view.latched[1]);
    }
}

// 50/50 always blanks two captions, so the search stops within 1 to 4. Clicking a blank still
// counts as a loss at question 1.
TEST_F(LifelineFixture, ABlankedAnswerIsStillJudgedWrong)
{
    Game g;
    g.form.SpeedButton1Click();
    int blank = 1;
    while (!g.view.captions[static_cast<std::size_t>(blank)].empty())
        ++blank;
    Game::clickAnswer(g.form, blank);
    EXPECT_FALSE(g.form.gameActive);
    EXPECT_EQ(g.view.questionText, "Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил 0 баллов");
}

// Answering correctly loads question 2 with all four captions, undoing the blanks.
TEST_F(LifelineFixture, TheNextQuestionRestoresAllFourCaptions)
{
    Game g;
    g.form.SpeedButton1Click();
    Game::clickAnswer(g.form, g.form.correctAnswer);
    for (int a = 1; a <= 4; ++a)
        EXPECT_FALSE(g.view.captions[static_cast<std::size_t>(a)].empty());
}

// seed * 2654435761u wraps modulo 2^32. Over 400 seeds every vote sums to 100 and gives the
// correct answer 40 to 69. The highest wrong share seen must still pass 40.
TEST_F(LifelineFixture, VoteSharesAddUpAndFavourTheCorrectAnswerWithin40To69)
{
    int highestWrong = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Game g(static_cast<int>(seed % 4) + 1);
        rtl::setRandomSeed(seed * 2654435761u);
        g.form.SpeedButton2Click();
        ASSERT_EQ(g.view.messages.size(), 1u);
        const auto shares = parseVote(g.view.messages[0]);
        EXPECT_EQ(shares[1] + shares[2] + shares[3] + shares[4], 100);
        const int correct = shares[static_cast<std::size_t>(g.form.correctAnswer)];
        EXPECT_GE(correct, 40);
        EXPECT_LE(correct, 69);
        for (int a = 1; a <= 4; ++a)
            if (a != g.form.correctAnswer)
                highestWrong = std::max(highestWrong, shares[static_cast<std::size_t>(a)]);
    }
    EXPECT_GT(highestWrong, 40) << "a wrong answer can outvote the correct one";
}

// Replays the engine's draws from the same seed: c is the correct share, then b and d are drawn
// from what remains, and e is the rest. The expected rows put c at the correct letter and move the
// displaced share to A. For correct = 3 the order is d, b, c, e.
TEST_F(LifelineFixture, VoteSharesArePlacedByTheCorrectAnswer)
{
    constexpr std::uint32_t kSeed = 424242;
    rtl::setRandomSeed(kSeed);
    const int c = rtl::RandomInt(30) + 40;
    const int b = rtl::RandomInt(100 - c);
    const int d = rtl::RandomInt(100 - c - b);
    const int e = 100 - c - b - d;
    const std::array<std::array<int, 4>, 4> expected = {{{c, b, d, e}, {b, c, d, e}, {d, b, c, e}, {e, b, d, c}}};
    for (int correct = 1; correct <= 4; ++correct) {
        Game g(correct);  // question k has its correct answer at k for k <= 4
        ASSERT_EQ(g.form.correctAnswer, correct);
        // Re-seeded right before the click so the engine draws the same c, b and d.
        rtl::setRandomSeed(kSeed);
        g.form.SpeedButton2Click();
        const auto& x = expected[static_cast<std::size_t>(correct - 1)];
        EXPECT_EQ(g.view.messages.at(0), "Голоса распределились так: A-" + std::to_string(x[0]) + "%  B-" + std::to_string(x[1]) +
                                              "%  C-" + std::to_string(x[2]) + "%  D-" + std::to_string(x[3]) + "%");
    }
}

// The expected count of "don't know" answers is 1000 / 5 = 200, and it must fall strictly between
// 140 and 260. Any other reply names the correct letter; correct 3 gives "C".
TEST_F(LifelineFixture, PhoneNamesTheCorrectAnswerOrAdmitsNotKnowingOneTimeInFive)
{
    int dontKnow = 0;
    constexpr int kCalls = 1000;
    for (std::uint32_t seed = 1; seed <= kCalls; ++seed) {
        Game g(static_cast<int>(seed % 4) + 1);
        rtl::setRandomSeed(seed * 40503u);
        g.form.SpeedButton3Click();
        ASSERT_EQ(g.view.messages.size(), 1u);
        const std::string& text = g.view.messages[0];
        if (text == "Я не знаю правильного ответа!") {
            ++dontKnow;
        } else {
            const char letter = static_cast<char>('A' + g.form.correctAnswer - 1);
            EXPECT_EQ(text, std::string("Я считаю правильным ответ \"") + letter + "\"");
        }
        EXPECT_TRUE(g.form.phoneUsed);
    }
    EXPECT_GT(dontKnow, kCalls / 5 - 60);
    EXPECT_LT(dontKnow, kCalls / 5 + 60);
}

// With correctAnswer forced to 0, both the audience and the phone give only the "don't know" text,
// yet both flags are still set.
TEST_F(LifelineFixture, AnUnknownCorrectAnswerShowsNoVoteAndNoName)
{
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Game g;
        g.form.correctAnswer = 0;
        rtl::setRandomSeed(seed);
        g.form.SpeedButton2Click();
        g.form.SpeedButton3Click();
        for (const auto& m : g.view.messages)
            EXPECT_EQ(m, "Я не знаю правильного ответа!");
        EXPECT_TRUE(g.form.audienceUsed);
        EXPECT_TRUE(g.form.phoneUsed);
    }
}

// A used lifeline, or any lifeline with no game running, only latches and repaints its button and
// leaves the captions alone. A Start with no game running clears all three flags and latches.
TEST_F(LifelineFixture, AUsedLifelineOrNoGameOnlyLatchesTheButton)
{
    Game g;
    g.form.SpeedButton1Click();
    g.form.SpeedButton2Click();
    g.form.SpeedButton3Click();
    const auto captions = g.view.captions;
    g.view.calls.clear();
    g.view.messages.clear();
    g.form.SpeedButton1Click();
    g.form.SpeedButton2Click();
    g.form.SpeedButton3Click();
    EXPECT_EQ(g.view.calls, (std::vector<std::string>{"latch:1", "repaint:1", "latch:2", "repaint:2", "latch:3", "repaint:3"}));
    EXPECT_EQ(g.view.captions, captions);

    RecordingView idleView;
    game::TForm1 idle(idleView);
    idle.FormActivate();
    idle.SpeedButton1Click();
    idle.SpeedButton2Click();
    idle.SpeedButton3Click();
    EXPECT_EQ(idleView.calls, (std::vector<std::string>{"latch:1", "repaint:1", "latch:2", "repaint:2", "latch:3", "repaint:3"}));
    EXPECT_TRUE(idle.fiftyUsed && idle.audienceUsed && idle.phoneUsed);

    // A later Start, with no game in progress, makes them available again.
    idle.Label1Click();
    EXPECT_FALSE(idle.fiftyUsed || idle.audienceUsed || idle.phoneUsed);
    EXPECT_FALSE(idleView.latched[1] || idleView.latched[2] || idleView.latched[3]);
}
