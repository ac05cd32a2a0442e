#pragma once
// The engine half of the main window TForm1: the game state and the event
// handlers of the quiz. It acts on the window only through Presentation and
// reads and writes the question files in the current directory.

#include "game/presentation.h"
#include "game/question_codec.h"
#include "runtime/text_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr const char* kEasyBankName = "bank0.txt";
inline constexpr const char* kBankName = "bank.txt";
inline constexpr const char* kGameListName = "spisok.txt";
inline constexpr int kQuestionCount = 15;

enum class MouseButton { Left, Right, Middle };

// How far a drag step moves the window, in screen pixels.
struct WindowMove {
    int dx = 0;
    int dy = 0;
    bool operator==(const WindowMove&) const = default;
};

class TForm1 {
public:
    explicit TForm1(Presentation& view) : view_(view) {}

    // Start-up initialisation, on the window's first activation.
    void FormActivate();
    // Start.
    void Label1Click();
    // Stop: take the points won so far.
    void Label5Click();
    // Answers A to D.
    void BitBtn1Click() { answer(1); }
    void BitBtn2Click() { answer(2); }
    void BitBtn3Click() { answer(3); }
    void BitBtn4Click() { answer(4); }
    // Lifelines: 50:50, audience vote, phone a friend.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // Information boxes: About, author, editing.
    void Label7Click();
    void Label8Click();
    void Label9Click();
    // Dragging the window by its title artwork; coordinates are the
    // artwork's. Only the left button drags.
    void Image1MouseDown(MouseButton button);
    WindowMove Image1MouseMove(int x, int y);
    void Image1MouseUp(MouseButton button);

    // Question line, on currentLine and fields.
    void decodeLine();
    void splitFields();
    void takeCorrectMark(int answerNo);

    // Draws the game list; false when the old one cannot be deleted.
    bool buildGameList();
    // Shows the next question, or ends the game after the fifteenth.
    void vopros();

    // Prize after k correct answers (0 for k = 0).
    std::int32_t prize(int k) const { return k >= 1 && k <= kQuestionCount ? prizes[static_cast<std::size_t>(k)] : 0; }

    // Game state.
    std::int32_t questionNo = 0;
    std::int32_t correctAnswer = 0;
    std::array<std::int32_t, kQuestionCount + 1> prizes{};  // 1 to 15
    std::string guaranteedText;
    bool gameActive = false;
    QuestionFields fields;
    std::string currentLine;
    std::string scratch;
    std::string pickedLine;
    rtl::TextFile listFile;
    rtl::TextFile bankFile;
    bool fiftyUsed = false;
    bool audienceUsed = false;
    bool phoneUsed = false;
    std::int32_t pick = 0;
    std::int32_t lastPick = 0;

    // Dragging the window by its title artwork.
    bool dragging = false;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;

private:
    void answer(int answerNo);
    void showQuestion();
    void drawFromBank(const char* name, int blocks);
    void endLifeline(int button, bool& used);

    Presentation& view_;
};

}  // namespace game
