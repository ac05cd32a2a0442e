#pragma once
// Small question sets for the authoring core's tests, and a way to show a
// set as text so that a failing comparison reads plainly.

#include "authoring/question_set.h"
#include "authoring/text_measure.h"

#include <string>

namespace authoring_testing {

// A complete question without faults: "Q<name>", answers "<name>a".."<name>d",
// subject "тема", answer B correct.
authoring::SetQuestion sound(const std::string& name);

// Blocks 1 to 15 each holding `perBlock` sound questions named "<block>.<n>".
authoring::QuestionSet evenSet(int perBlock);

// "1: Qx:B Qy:A | 2: Qz:-" — the blocks that hold questions, by question
// text and correct letter.
std::string layout(const authoring::QuestionSet& set);

// Every character 10 px wide; lines 17 px high with 1 px between.
class FixedMeasure : public authoring::TextMeasure {
public:
    int advance(char32_t) const override { return 10; }
    int lineHeight() const override { return 17; }
    int lineGap() const override { return 1; }
};

}  // namespace authoring_testing
