/*
 * Helpers over question records: the single marked answer, an answer's place, the bank of a block,
 * and Windows-1251 text as UTF-8.
 */
#include "authoring/question.h"

#include "authoring/code_page.h"

namespace authoring {

int Question::correct() const
{
    int found = 0;
    for (int a = 0; a < kAnswerCount; ++a) {
        if (!marked[static_cast<std::size_t>(a)])
            continue;
        // A second mark gives 0, so marks on answers 1 and 3 return 0, not 1.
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
    out.reserve(cp1251.size() * 2);
    codepage::appendUtf8(cp1251, out);
    return out;
}

}  // namespace authoring
