/*
 * Implements the line codec: per-byte rotation to decode and encode, splitting a plain line at
 * each '*', and stripping a leading '#' mark.
 */
#include "game/question_codec.h"

namespace game {

void decodeInto(std::string_view stored, std::string& out)
{
    // Sized first and filled by index, so that the compiler can decode many
    // bytes per instruction.
    const std::size_t start = out.size();
    out.resize(start + stored.size());
    char* plain = out.data() + start;
    // Example: stored 100 gives 100 - 73 = 27, which is below 32, so it decodes to 27 + 224 = 251.
    for (std::size_t i = 0; i < stored.size(); ++i)
        plain[i] = static_cast<char>(decodeByte(static_cast<unsigned char>(stored[i])));
}

std::string encodeLine(std::string_view plain)
{
    std::string stored;
    stored.reserve(plain.size());
    for (const char c : plain)
        stored.push_back(static_cast<char>(encodeByte(static_cast<unsigned char>(c))));
    return stored;
}

int splitInto(std::string_view plain, QuestionFields& fields)
{
    int n = 1;
    std::size_t start = 0;
    // Text after the last '*' is dropped, and a line without '*' returns 0; "Q*F*A*B*C*D*x*" fills
    // six slots and returns 7.
    for (std::size_t p = plain.find(kFieldEnd); p != std::string_view::npos; p = plain.find(kFieldEnd, start)) {
        if (n <= kFieldCount)
            fields[static_cast<std::size_t>(n)].assign(plain.substr(start, p - start));
        ++n;
        start = p + 1;
    }
    return n - 1;
}

bool takeMark(std::string& slot)
{
    if (slot.empty() || slot.front() != kCorrectMark)
        return false;
    slot.erase(0, 1);
    return true;
}

}  // namespace game
