#pragma once
// A Presentation that shows nothing, for driving the engine where only its
// work counts (benchmarks, fuzzers).

#include "game/presentation.h"

namespace testing_support {

class NullView : public game::Presentation {
public:
    void showMessage(const std::string&) override {}
    void setQuestionText(const std::string&) override {}
    void setAnswerCaption(int, const std::string&) override {}
    void setQuestionLabel(const std::string&) override {}
    void selectLadderRow(int) override {}
    void clearLadderSelection() override {}
    void setLifelineLatched(int, bool) override {}
    void repaintLifeline(int) override {}
};

}  // namespace testing_support
