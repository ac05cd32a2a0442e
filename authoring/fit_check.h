#pragma once
// Whether every question shows whole in the game's question area and every
// answer in its button, measured in the fonts of those controls.

#include "authoring/faults.h"
#include "authoring/question.h"
#include "authoring/text_measure.h"
#include "authoring/text_wrap.h"

#include <vector>

namespace authoring {

class FitCheck {
public:
    // Opens the two fonts; raises FontNotFound.
    explicit FitCheck(const OpenTextMeasure& open);

    // A caption wider than a button or a question with more lines than the
    // area shows is a fault of its line. Questions that are not complete
    // were reported when read and are passed over.
    void check(const std::vector<Question>& questions, Faults& faults) const;

    // What the controls hold, in pixels and lines.
    int captionWidthLimit() const { return captionWidthLimit_; }
    int questionWidthLimit() const { return questionWidthLimit_; }
    int questionLineLimit() const { return questionLineLimit_; }

private:
    CharWidths captionWidths_{};
    CharWidths questionWidths_{};
    int captionWidthLimit_ = 0;
    int questionWidthLimit_ = 0;
    int questionLineLimit_ = 0;
};

}  // namespace authoring
