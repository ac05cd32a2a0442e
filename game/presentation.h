#pragma once
// What the engine asks of the window. The engine only ever calls these; it
// never reads a control back. Text is Windows-1251 bytes.

#include <string>

namespace game {

class Presentation {
public:
    virtual ~Presentation() = default;

    // Modal box with the text and an OK button; returns when it is closed.
    virtual void showMessage(const std::string& text) = 0;
    virtual void setQuestionText(const std::string& text) = 0;
    // n = 1 to 4 for answers A to D.
    virtual void setAnswerCaption(int n, const std::string& text) = 0;
    virtual void setQuestionLabel(const std::string& text) = 0;
    // Row 0 is the top of the ladder (question 15).
    virtual void selectLadderRow(int row) = 0;
    virtual void clearLadderSelection() = 0;
    // n = 1 (50:50), 2 (audience), 3 (phone).
    virtual void setLifelineLatched(int n, bool latched) = 0;
    virtual void repaintLifeline(int n) = 0;
};

}  // namespace game
