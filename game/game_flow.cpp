// The rules of the game: start-up, Start, showing questions, judging answers,
// the prize ladder, Stop, the win and the loss.

#include "game/tform1.h"

#include "game/texts.h"
#include "runtime/random.h"

namespace game {

namespace {

constexpr std::array<std::int32_t, kQuestionCount> kPrizes = {
    100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};

constexpr std::array<const char*, 5> kAnswerPrefixes = {"", "A: ", "B: ", "C: ", "D: "};

int ladderRow(int question)
{
    return kQuestionCount - question;
}

}  // namespace

void TForm1::FormActivate()
{
    guaranteedText = "0";
    dragging = false;
    rtl::randomize();
    gameActive = false;
    fiftyUsed = audienceUsed = phoneUsed = false;
    for (std::size_t k = 1; k <= kQuestionCount; ++k)
        prizes[k] = kPrizes[k - 1];
}

void TForm1::Label1Click()
{
    // Lifelines are once per game: a Start during a game changes nothing.
    if (gameActive)
        return;
    for (int button = 1; button <= 3; ++button)
        view_.setLifelineLatched(button, false);
    fiftyUsed = audienceUsed = phoneUsed = false;

    if (!buildGameList())
        return;
    try {
        listFile.readLn(currentLine);
    } catch (...) {
        listFile.closeQuietly();
        throw;
    }
    guaranteedText = "0";
    decodeLine();
    if (questionNo != 0)
        view_.clearLadderSelection();
    gameActive = true;
    questionNo = 0;
    showQuestion();
}

void TForm1::showQuestion()
{
    splitFields();
    view_.setQuestionText(fields[1]);
    for (int a = 1; a <= 4; ++a) {
        takeCorrectMark(a);
        view_.setAnswerCaption(a, kAnswerPrefixes[static_cast<std::size_t>(a)] + fields[static_cast<std::size_t>(2 + a)]);
    }
    view_.setQuestionLabel(texts().questionLabel + std::to_string(questionNo + 1));
}

void TForm1::vopros()
{
    guaranteedText = questionNo < 5 ? "0" : questionNo < 10 ? "1000" : "32 000";
    listFile.readLn(currentLine);
    decodeLine();
    gameActive = true;
    if (questionNo == kQuestionCount) {
        gameActive = false;
        listFile.close();
    }
    if (!gameActive) {
        view_.clearLadderSelection();
        return;
    }
    showQuestion();
}

void TForm1::answer(int answerNo)
{
    if (!gameActive)
        return;
    if (answerNo == correctAnswer) {
        ++questionNo;
        view_.showMessage(texts().correctAnswer + std::to_string(prize(questionNo)) + texts().points);
        view_.selectLadderRow(ladderRow(questionNo));
        if (questionNo == kQuestionCount) {
            view_.setQuestionText(texts().win);
            gameActive = false;
        }
        vopros();
    } else {
        view_.setQuestionText(texts().wrongAnswer + guaranteedText + texts().points);
        // The game is over before its list is closed, so a failing close,
        // still reported, cannot leave it half running.
        gameActive = false;
        listFile.close();
    }
}

void TForm1::Label5Click()
{
    if (!gameActive)
        return;
    // Over first, as for a wrong answer: a failing close still ends the game.
    gameActive = false;
    listFile.close();
    view_.showMessage(texts().stop + std::to_string(prize(questionNo)) + texts().stopEnd);
    view_.clearLadderSelection();
    view_.setQuestionText(texts().newGameHint);
}

}  // namespace game
