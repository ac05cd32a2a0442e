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
    // The fonts of the answer buttons and of the question area.
    static const FontRequest& captionFont();
    static const FontRequest& questionFont();

    // Opens the two fonts, the caption's first; raises FontNotFound.
    explicit FitCheck(const OpenTextMeasure& open);
    // Measures with the two fonts opened (the fonts may go afterwards).
    FitCheck(const TextMeasure& captionFont, const TextMeasure& questionFont);

    // A caption wider than a button or a question with more lines than the
    // area shows is a fault of its line. Questions that are not complete
    // were reported when read and are passed over.
    void check(const std::vector<Question>& questions, Faults& faults) const;

    // Lines the Windows-1251 question text takes in the question area.
    int questionLines(std::string_view cp1251) const;
    // Width in pixels of answer a's caption (0 to 3), its letter included.
    int captionWidth(std::size_t answer, std::string_view cp1251) const;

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
