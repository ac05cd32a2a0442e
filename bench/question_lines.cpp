#include "bench/question_lines.h"

#include "game/question_codec.h"

namespace bench {

std::string QuestionLines::words(std::size_t length)
{
    // Cyrillic letters (0xC0..0xFF) in words of 2 to 10 letters, a capital first.
    std::uniform_int_distribution<int> letter(0xE0, 0xFF), wordLength(2, 10);
    std::string text;
    while (text.size() < length) {
        if (!text.empty())
            text += ' ';
        const int n = wordLength(rng_);
        for (int i = 0; i < n; ++i)
            text += static_cast<char>(text.empty() ? letter(rng_) - 0x20 : letter(rng_));
    }
    text.resize(length);
    return text;
}

std::string QuestionLines::next()
{
    std::uniform_int_distribution<std::size_t> question(50, 90), note(4, 14), answer(8, 24);
    std::uniform_int_distribution<int> correct(0, 3);
    const int marked = correct(rng_);
    std::string plain = words(question(rng_)) + "?*" + words(note(rng_)) + "*";
    for (int a = 0; a < 4; ++a)
        plain += (a == marked ? "#" : "") + words(answer(rng_)) + "*";
    return game::encodeLine(plain);
}

std::string QuestionLines::longLine(std::size_t bytes)
{
    // A huge question with a short tail of answers, still one valid line.
    const std::string tail = "*x*#a*b*c*d*";
    return game::encodeLine(words(bytes - tail.size()) + tail);
}

}  // namespace bench
