#pragma once
// A Presentation that records every call and keeps the resulting state of
// the controls, for engine tests without a window. Text is kept as UTF-8 so
// that assertions read naturally.

#include "game/presentation.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class RecordingView : public game::Presentation {
public:
    void showMessage(const std::string& text) override;
    void setQuestionText(const std::string& text) override;
    void setAnswerCaption(int n, const std::string& text) override;
    void setQuestionLabel(const std::string& text) override;
    void selectLadderRow(int row) override;
    void clearLadderSelection() override;
    void setLifelineLatched(int n, bool latched) override;
    void repaintLifeline(int n) override;

    // Every call in order, e.g. "message:Молодец!...", "row:14", "latch:1".
    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::string questionText;
    std::array<std::string, 5> captions{"", "A:", "B:", "C:", "D:"};
    std::string questionLabel = "Вопрос №";
    int selectedRow = -1;
    std::array<bool, 4> latched{};
    // Runs while a message box is "open", to check what a modal box blocks.
    std::function<void(const std::string&)> onMessage;
};

}  // namespace testing_support
