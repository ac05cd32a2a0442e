#include "authoring/fit_check.h"

#include "authoring/fault_texts.h"

#include <algorithm>

namespace authoring {

namespace {

// Answer buttons: 205 × 33, Times New Roman 19 px regular, the caption
// centred on one line. Each side keeps 8 px: from the edge, the outline of
// the default button (1 px), the 3D frame (2 px), a gap (1 px) and the
// focus rectangle (1 px, 4 px inside the edge); 2 px more so that no letter
// touches its dotted line, and 1 px for the caption's shift to the right
// while the button is held down (a centred caption needs it on both sides).
constexpr int kButtonWidth = 205;
constexpr int kButtonSideMargin = 1 + 2 + 1 + 1 + 2 + 1;
const FontRequest kCaptionFont{"Times New Roman", 19, false};

// Question area: 417 × 145, Arial 16 px bold, a read-only multi-line edit
// control with a border, wrapping at words, without a scroll bar. On
// Windows its text runs in the formatting rectangle: the sunken border
// takes 2 px a side, the rectangle lies 1 px inside it, and for a TrueType
// font the control keeps a margin left and right of half the font's
// average letter width (a to z and A to Z, rounded): 5 px for this font,
// so lines are 401 px wide; it shows the whole lines of the font's height
// (17 px) that fit in 139 px: 8. Qt's plain text edit has a 1 px frame and
// a 4 px document margin, so 407 px by 135 px, and spaces its lines by the
// height plus the font's external leading (18 px): 7 lines. A question
// must fit both: 401 px wide, 7 lines.
constexpr int kAreaWidth = 417;
constexpr int kAreaHeight = 145;
constexpr int kEditInset = 2 + 1;
constexpr int kQtInset = 1 + 4;
const FontRequest kQuestionFont{"Arial", 16, true};

// The advance of each Windows-1251 character in the font. The 256 bytes go
// through the codec at once; a byte without a character becomes the one
// '?' shown for it.
CharWidths widthsIn(const TextMeasure& font)
{
    std::string bytes(256, '\0');
    for (std::size_t b = 0; b < bytes.size(); ++b)
        bytes[b] = static_cast<char>(b);
    const std::string utf8 = utf8Of(bytes);
    CharWidths widths{};
    std::size_t i = 0;
    for (int& width : widths) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        const int continuations = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = continuations == 0 ? lead : lead & (0x3Fu >> continuations);
        for (int k = 0; k < continuations; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3Fu);
        width = font.advance(c);
    }
    return widths;
}

// Half the average letter width, rounded as the edit control rounds it.
int editMargin(const CharWidths& widths)
{
    const int letters = textWidth("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", widths);
    return (letters / 26 + 1) / 2 / 2;
}

}  // namespace

const FontRequest& FitCheck::captionFont()
{
    return kCaptionFont;
}

const FontRequest& FitCheck::questionFont()
{
    return kQuestionFont;
}

FitCheck::FitCheck(const OpenTextMeasure& open)
{
    // One after the other, so that a missing font is named in this order.
    const auto captionFont = open(kCaptionFont);
    const auto questionFont = open(kQuestionFont);
    *this = FitCheck(*captionFont, *questionFont);
}

FitCheck::FitCheck(const TextMeasure& captionFont, const TextMeasure& questionFont)
{
    captionWidths_ = widthsIn(captionFont);
    questionWidths_ = widthsIn(questionFont);
    captionWidthLimit_ = kButtonWidth - 2 * kButtonSideMargin;
    questionWidthLimit_ = kAreaWidth - 2 * (kEditInset + editMargin(questionWidths_));
    const int editLines = (kAreaHeight - 2 * kEditInset) / questionFont.lineHeight();
    const int qtLines = (kAreaHeight - 2 * kQtInset) / (questionFont.lineHeight() + questionFont.lineGap());
    questionLineLimit_ = std::min(editLines, qtLines);
}

int FitCheck::questionLines(std::string_view cp1251) const
{
    return wrappedLineCount(cp1251, questionWidths_, questionWidthLimit_);
}

int FitCheck::captionWidth(std::size_t answer, std::string_view cp1251) const
{
    const std::string caption = std::string(1, static_cast<char>('A' + answer)) + ": ";
    return textWidth(caption, captionWidths_) + textWidth(cp1251, captionWidths_);
}

void FitCheck::check(const std::vector<Question>& questions, Faults& faults) const
{
    for (const Question& q : questions) {
        if (!q.complete)
            continue;
        const int lines = questionLines(q.text);
        if (lines > questionLineLimit_)
            faults.add(q.place, questionTooLongText(lines, questionLineLimit_, faults.language()));
        for (std::size_t a = 0; a < kAnswerCount; ++a) {
            const int width = captionWidth(a, q.answers[a]);
            if (width > captionWidthLimit_)
                faults.add(q.answerPlace(a), answerTooWideText(static_cast<int>(a), utf8Of(q.answers[a]), width,
                                                               captionWidthLimit_, faults.language()));
        }
    }
}

}  // namespace authoring
