/*
 * Builds fault-free questions for the tests, fills every block evenly with them, and writes a
 * set's non-empty blocks as one line of text so that two sets compare readably.
 */
#include "tests/authoring/set_builders.h"

namespace authoring_testing {

using namespace authoring;

SetQuestion sound(const std::string& name)
{
    SetQuestion q;
    q.question = "Q" + name;
    q.subject = "тема";
    q.answers = {name + "a", name + "b", name + "c", name + "d"};
    // correct counts answers from 1, so 2 is answer B; layout shows 0 as "-" and any other value
    // as its letter.
    q.correct = 2;
    return q;
}

QuestionSet evenSet(int perBlock)
{
    QuestionSet set;
    for (int b = kFirstBlock; b <= kLastBlock; ++b)
        for (int n = 1; n <= perBlock; ++n)
            set.append(b, sound(std::to_string(b) + "." + std::to_string(n)));
    return set;
}

std::string layout(const QuestionSet& set)
{
    std::string out;
    for (int b = kFirstBlock; b <= kLastBlock; ++b) {
        if (set.block(b).empty())
            continue;
        out += (out.empty() ? "" : " | ") + std::to_string(b) + ":";
        for (const auto& q : set.block(b))
            out += " " + q.question + ":" + (q.correct ? std::string(1, static_cast<char>('A' + q.correct - 1)) : "-");
    }
    return out;
}

}  // namespace authoring_testing
