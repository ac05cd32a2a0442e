#include "tools/text_wrap.h"

#include <algorithm>

namespace banktool {

namespace {

// How many of the word's letters fit in the width; at least one, as the
// edit control puts one letter on a line however narrow.
std::size_t lettersThatFit(const TextMeasure& font, std::u32string_view word, int lineWidth)
{
    std::size_t n = 1;
    while (n < word.size() && font.width(word.substr(0, n + 1)) <= lineWidth)
        ++n;
    return n;
}

}  // namespace

// Breaking only at spaces, never after a hyphen or a dash as some renderers
// also do, can only give as many lines as they do or more, so a text that
// fits here fits in any of them.
int wrappedLineCount(const TextMeasure& font, std::u32string_view text, int lineWidth)
{
    int lines = 1;
    int used = 0;  // width of the current line up to its last word
    bool lineHasWord = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t wordStart = std::min(text.find_first_not_of(U' ', pos), text.size());
        const std::size_t wordEnd = std::min(text.find(U' ', wordStart), text.size());
        const int spaces = font.width(text.substr(pos, wordStart - pos));
        std::u32string_view word = text.substr(wordStart, wordEnd - wordStart);
        pos = wordEnd;
        if (word.empty())
            break;  // spaces at the end of the text take no room

        const int wordWidth = font.width(word);
        if (used + spaces + wordWidth <= lineWidth) {
            used += spaces + wordWidth;
            lineHasWord = true;
            continue;
        }
        // The word starts a new line, unless it is the first one, which
        // stays after the spaces the text starts with.
        int indent = lineHasWord ? 0 : spaces;
        if (lineHasWord)
            ++lines;
        while (indent + font.width(word) > lineWidth) {
            word.remove_prefix(lettersThatFit(font, word, lineWidth - indent));
            ++lines;
            indent = 0;
        }
        used = indent + font.width(word);
        lineHasWord = true;
    }
    return lines;
}

}  // namespace banktool
