/*
 * Finds a question's single marked answer and the bank that holds a block.
 */
#include "tools/question.h"

namespace banktool {

int Question::correct() const
{
    // 1-based: only B marked gives 2; none or several marked gives 0.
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

const BankLayout* bankOfBlock(int block)
{
    for (const auto& bank : kBanks)
        if (bank.holds(block))
            return &bank;
    return nullptr;
}

}  // namespace banktool
