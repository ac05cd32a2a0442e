// The three once-per-game lifelines: 50:50, the audience vote and the call
// to a friend. Every draw goes through RandomInt, so a seed fixes the result.

#include "game/tform1.h"

#include "game/texts.h"
#include "runtime/random.h"

namespace game {

void TForm1::endLifeline(int button, bool& used)
{
    // Whatever happened before, a clicked lifeline ends up latched and used.
    view_.setLifelineLatched(button, true);
    view_.repaintLifeline(button);
    used = true;
}

void TForm1::SpeedButton1Click()
{
    pick = 0;
    lastPick = 0;
    if (!fiftyUsed && gameActive) {
        for (int strike = 0; strike < 2; ++strike) {
            do
                pick = rtl::RandomInt(4) + 1;
            while (pick == correctAnswer || pick == lastPick);
            view_.setAnswerCaption(pick, std::string());
            lastPick = pick;
        }
    }
    endLifeline(1, fiftyUsed);
}

void TForm1::SpeedButton2Click()
{
    if (!audienceUsed && gameActive) {
        const int c = rtl::RandomInt(30) + 40;
        int rest = 100 - c;
        const int b = rtl::RandomInt(rest);
        rest -= b;
        const int d = rtl::RandomInt(rest);
        rest -= d;
        const int e = rest;
        // Shares for A to D start as c, b, d, e; answer A's share is then
        // swapped with the correct answer's.
        std::array<int, 5> share = {0, c, b, d, e};
        if (correctAnswer >= 1 && correctAnswer <= 4) {
            std::swap(share[1], share[static_cast<std::size_t>(correctAnswer)]);
            view_.showMessage(texts().audience + std::to_string(share[1]) + "%  B-" + std::to_string(share[2]) +
                              "%  C-" + std::to_string(share[3]) + "%  D-" + std::to_string(share[4]) + "%");
        }
    }
    endLifeline(2, audienceUsed);
}

void TForm1::SpeedButton3Click()
{
    if (!phoneUsed && gameActive) {
        const int r = rtl::RandomInt(5);
        if (r > 3)
            view_.showMessage(texts().phoneDontKnow);
        else if (correctAnswer >= 1 && correctAnswer <= 4)
            view_.showMessage(texts().phoneAnswer + "\"" + static_cast<char>('A' + correctAnswer - 1) + "\"");
    }
    endLifeline(3, phoneUsed);
}

}  // namespace game
