// Wrapping a question the way the question area does, with a font in which
// every character, the space too, is 10 px wide: 10 to a 100 px line.

#include "tools/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EvenFont final : public banktool::TextMeasure {
public:
    int width(std::u32string_view text) const override { return static_cast<int>(text.size()) * 10; }
    int lineHeight() const override { return 17; }
    int lineGap() const override { return 1; }
};

}  // namespace

TEST(TextWrap, BreaksAtSpacesAndSplitsOnlyWordsWiderThanALine)
{
    const struct {
        std::u32string text;
        int lines;
    } cases[] = {
        {U"", 1},
        {U"abc", 1},
        {U"abcd efghi", 1},             // exactly the line's width
        {U"abcd efghij", 2},            // one pixel column more
        {U"ab  cd  efgh", 2},           // spaces between words take room
        {U"abcdefghij   ", 1},          // spaces at the end take none
        {U"abcdefghij klmnopqrst", 2},  // the space at the break neither
        {U"a b c d e f", 2},
        {U"abcdefghijklmnopqrstuvwxy", 3},     // 10, 10 and 5 letters
        {U"ab abcdefghijklmnopqrstuvwxy", 4},  // the long word starts a new line
        {U"  abcdefghij", 2},                  // leading spaces stay on the first line
        {U"abcdefgh abcdefgh abcdefgh abcdefgh", 4},
    };
    const EvenFont font;
    for (const auto& c : cases)
        EXPECT_EQ(banktool::wrappedLineCount(font, c.text, 100), c.lines)
            << std::string(c.text.begin(), c.text.end());
}
