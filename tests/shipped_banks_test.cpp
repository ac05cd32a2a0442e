// The banks built from banks/*.txt, played by the engine: every question
// shown is the source's question of its block, with the source's answers,
// and the source's correct answer wins the game. Also the layout the
// sources keep: at least fifty questions a block, every block of a bank the
// same size, and the correct answers spread over A to D in every block.

#include "game/tform1.h"
#include "runtime/cp1251.h"
#include "runtime/random.h"
#include "tests/support/recording_view.h"
#include "tests/support/scratch_dir.h"
#include "authoring/input_files.h"
#include "authoring/source_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

using testing_support::RecordingView;
using testing_support::ScratchDir;

namespace {

const std::filesystem::path kBanksDir = VORNAKS_SHIPPED_BANKS_DIR;
const std::filesystem::path kSourcesDir = VORNAKS_BANK_SOURCES_DIR;

constexpr std::size_t kLeastPerBlock = 50;
// No letter holds the correct answer of more than 30 % of a block.
constexpr std::size_t kMostPercentAtALetter = 30;

// Every source question by its text as the player sees it (UTF-8).
std::map<std::string, authoring::Question> sourceQuestions()
{
    std::map<std::string, authoring::Question> byText;
    for (const auto& entry : std::filesystem::directory_iterator(kSourcesDir)) {
        if (entry.path().extension() != ".txt")
            continue;
        authoring::Faults faults;
        const auto source = authoring::parseSource(entry.path().string(), authoring::readLines(entry.path().string()), faults);
        EXPECT_TRUE(faults.empty()) << entry.path();
        for (const auto& q : source.questions)
            byText.emplace(rtl::cp1251ToUtf8(q.text), q);
    }
    return byText;
}

}  // namespace

TEST(ShippedBanks, TheEngineWinsWholeGamesWithTheSourcesAnswers)
{
    const auto byText = sourceQuestions();
    ASSERT_GE(byText.size(), 15u * kLeastPerBlock);

    ScratchDir dir;
    std::filesystem::copy_file(kBanksDir / "bank0.txt", "bank0.txt");
    std::filesystem::copy_file(kBanksDir / "bank.txt", "bank.txt");
    RecordingView view;
    game::TForm1 form{view};
    form.FormActivate();

    // A few games, so that different lines of each block are drawn.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        rtl::setRandomSeed(seed);
        form.Label1Click();
        ASSERT_TRUE(form.gameActive);
        for (int k = 1; k <= game::kQuestionCount; ++k) {
            SCOPED_TRACE("question " + std::to_string(k) + ": " + view.questionText);
            EXPECT_EQ(view.questionLabel, "Вопрос № " + std::to_string(k));
            const auto found = byText.find(view.questionText);
            ASSERT_NE(found, byText.end());
            const authoring::Question& q = found->second;
            EXPECT_EQ(q.block, k);
            for (std::size_t a = 0; a < 4; ++a) {
                const std::string answer = rtl::cp1251ToUtf8(q.answers[a]);
                EXPECT_FALSE(answer.empty());
                EXPECT_EQ(view.captions[a + 1], std::string(1, static_cast<char>('A' + a)) + ": " + answer);
            }
            ASSERT_EQ(form.correctAnswer, q.correct());
            const auto messages = view.messages.size();
            switch (q.correct()) {
            case 1: form.BitBtn1Click(); break;
            case 2: form.BitBtn2Click(); break;
            case 3: form.BitBtn3Click(); break;
            case 4: form.BitBtn4Click(); break;
            }
            ASSERT_EQ(view.messages.size(), messages + 1);
            EXPECT_TRUE(view.messages.back().starts_with("Молодец! Совершенно верно!"));
        }
        EXPECT_EQ(view.questionText, "Все! Поздравляю! Вы выиграли 1 000 000 баллов");
        EXPECT_FALSE(form.gameActive);
    }
}

TEST(ShippedBanks, EveryBlockOfABankHoldsTheSameNumberOfQuestionsAndAtLeastFifty)
{
    std::map<int, std::size_t> sizes;
    for (const auto& [text, q] : sourceQuestions())
        ++sizes[q.block];
    ASSERT_EQ(sizes.size(), 15u);
    for (const authoring::BankLayout& bank : authoring::kBanks) {
        const std::size_t size = sizes[bank.firstBlock];
        EXPECT_GE(size, kLeastPerBlock) << bank.fileName;
        for (int block = bank.firstBlock; block <= bank.lastBlock(); ++block)
            EXPECT_EQ(sizes[block], size) << "block " << block << " of " << bank.fileName;
        // The built bank holds every source question of its blocks, a line each.
        EXPECT_EQ(authoring::readLines((kBanksDir / bank.fileName).string()).size(),
                  size * static_cast<std::size_t>(bank.blockCount))
            << bank.fileName;
    }
}

TEST(ShippedBanks, NoLetterHoldsTheCorrectAnswerOfMoreThanThirtyPercentOfABlock)
{
    std::map<int, std::array<std::size_t, 4>> positions;
    std::map<int, std::size_t> sizes;
    for (const auto& [text, q] : sourceQuestions()) {
        ASSERT_GE(q.correct(), 1) << text;
        ++positions[q.block][static_cast<std::size_t>(q.correct() - 1)];
        ++sizes[q.block];
    }
    ASSERT_EQ(positions.size(), 15u);
    for (const auto& [block, counts] : positions)
        for (std::size_t a = 0; a < counts.size(); ++a)
            EXPECT_LE(counts[a] * 100, sizes[block] * kMostPercentAtALetter)
                << "block " << block << ": " << counts[a] << " of " << sizes[block] << " at "
                << static_cast<char>('A' + a);
}
