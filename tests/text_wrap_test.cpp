// Wrapping a question the way the question area does, in a font in which
// every character, the space too, is 10 px wide: 10 to a 100 px line.

#include "authoring/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

authoring::CharWidths evenWidths()
{
    authoring::CharWidths widths;
    widths.fill(10);
    return widths;
}

}  // namespace

TEST(TextWrap, BreaksAtSpacesAndSplitsOnlyWordsWiderThanALine)
{
    const struct {
        std::string text;
        int lines;
    } cases[] = {
        {"", 1},
        {"abc", 1},
        {"abcd efghi", 1},             // exactly the line's width
        {"abcd efghij", 2},            // one pixel column more
        {"ab  cd  efgh", 2},           // spaces between words take room
        {"abcdefghij   ", 1},          // spaces at the end take none
        {"abcdefghij klmnopqrst", 2},  // the space at the break neither
        {"a b c d e f", 2},
        {"abcdefghijklmnopqrstuvwxy", 3},     // 10, 10 and 5 letters
        {"ab abcdefghijklmnopqrstuvwxy", 4},  // the long word starts a new line
        {"  abcdefghij", 2},                  // leading spaces stay on the first line
        {"abcdefgh abcdefgh abcdefgh abcdefgh", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(authoring::wrappedLineCount(c.text, evenWidths(), 100), c.lines) << c.text;
}
