#include "authoring/text_wrap.h"

namespace authoring {

namespace {

int widthOf(char c, const CharWidths& widths)
{
    return widths[static_cast<unsigned char>(c)];
}

}  // namespace

int textWidth(std::string_view text, const CharWidths& widths)
{
    int total = 0;
    for (const char c : text)
        total += widthOf(c, widths);
    return total;
}

// Breaking only at spaces, never after a hyphen or a dash as some renderers
// also do, can only give as many lines as they do or more, so a text that
// fits here fits in any of them. One pass, however long the text.
int wrappedLineCount(std::string_view text, const CharWidths& widths, int lineWidth)
{
    int lines = 1;
    int used = 0;  // width of the current line up to its last letter
    bool lineHasWord = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        int spaces = 0;
        for (; pos < text.size() && text[pos] == ' '; ++pos)
            spaces += widthOf(' ', widths);
        const std::size_t wordStart = pos;
        int word = 0;
        for (; pos < text.size() && text[pos] != ' '; ++pos)
            word += widthOf(text[pos], widths);
        if (pos == wordStart)
            break;  // spaces at the end of the text take no room

        if (used + spaces + word <= lineWidth) {
            used += spaces + word;
            lineHasWord = true;
            continue;
        }
        // The word starts a new line, unless it is the first one, which
        // stays after the spaces the text starts with; a word too wide for
        // a line goes on letter by letter, at least one to a line.
        if (lineHasWord)
            ++lines;
        used = lineHasWord ? 0 : spaces;
        bool lineHasLetter = false;
        for (std::size_t i = wordStart; i < pos; ++i) {
            const int letter = widthOf(text[i], widths);
            if (lineHasLetter && used + letter > lineWidth) {
                ++lines;
                used = 0;
            }
            used += letter;
            lineHasLetter = true;
        }
        lineHasWord = true;
    }
    return lines;
}

}  // namespace authoring
