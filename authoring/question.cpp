#include "authoring/question.h"

#include "runtime/cp1251.h"

namespace authoring {

int Question::correct() const
{
    int found = 0;
    for (int a = 0; a < kAnswerCount; ++a) {
        if (!marked[static_cast<std::size_t>(a)])
            continue;
        if (found != 0)
            return 0;
        found = a + 1;
    }
    return found;
}

Place Question::answerPlace(std::size_t a) const
{
    return answerLines[a] > 0 ? Place{place.file, answerLines[a]} : place;
}

const BankLayout* bankOfBlock(int block)
{
    for (const auto& bank : kBanks)
        if (bank.holds(block))
            return &bank;
    return nullptr;
}

std::string utf8Of(std::string_view cp1251)
{
    std::string out;
    std::size_t offset = 0;
    while (offset < cp1251.size()) {
        try {
            out += rtl::cp1251ToUtf8(cp1251.substr(offset));
            break;
        } catch (const rtl::CodecError& e) {
            out += rtl::cp1251ToUtf8(cp1251.substr(offset, e.offset()));
            out += '?';
            offset += e.offset() + 1;
        }
    }
    return out;
}

}  // namespace authoring
