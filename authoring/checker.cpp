#include "authoring/checker.h"

#include <map>

namespace authoring {

// Windows-1251 text folded for comparison: lower case, "ё" as "е", and only
// letters and digits kept.
std::string folded(std::string_view text)
{
    constexpr unsigned char kYoUpper = 0xA8, kYoLower = 0xB8, kYeLower = 0xE5;
    std::string key;
    for (const char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == kYoUpper || c == kYoLower)
            c = kYeLower;
        else if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
            c = static_cast<unsigned char>(c + 32);
        const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0xE0;
        if (kept)
            key.push_back(static_cast<char>(c));
    }
    return key;
}

namespace {

char letter(std::size_t answer)
{
    return static_cast<char>('A' + answer);
}

std::string questionCount(int n)
{
    return std::to_string(n) + (n == 1 ? " question" : " questions");
}

std::string placeName(const Place& place, const Place& from)
{
    return place.file == from.file ? "line " + std::to_string(place.line)
                                   : place.file + ":" + std::to_string(place.line);
}

void checkOne(const Question& q, Faults& faults)
{
    if (q.text.empty())
        faults.add(q.place, "the question is empty");
    std::string marked;
    for (std::size_t a = 0; a < kAnswerCount; ++a) {
        if (q.answers[a].empty())
            faults.add(q.place, std::string("answer ") + letter(a) + " is empty");
        if (q.marked[a])
            marked += marked.empty() ? std::string(1, letter(a)) : std::string(", ") + letter(a);
        for (std::size_t b = 0; b < a; ++b)
            if (!q.answers[a].empty() && folded(q.answers[a]) == folded(q.answers[b]))
                faults.add(q.place, std::string("answers ") + letter(b) + " and " + letter(a) + " are the same");
    }
    if (marked.empty())
        faults.add(q.place, "no answer is marked correct");
    else if (marked.size() > 1)
        faults.add(q.place, "answers " + marked + " are all marked correct; exactly one must be");
}

}  // namespace

void checkQuestions(const std::vector<Question>& questions, Faults& faults)
{
    for (const Question& q : questions)
        if (q.complete)
            checkOne(q, faults);
}

void checkBlocks(const std::vector<Question>& questions, const std::vector<BlockHeader>& headers,
                 bool everyBlock, const std::string& setName, Faults& faults)
{
    std::map<int, int> counts;
    std::map<int, Place> firstHeader;
    for (const BlockHeader& h : headers) {
        counts.try_emplace(h.block, 0);
        firstHeader.try_emplace(h.block, h.place);
    }
    for (const Question& q : questions)
        if (q.block != 0)
            ++counts[q.block];

    for (const BankLayout& bank : kBanks) {
        // The size most blocks of this bank have is taken as the intended one.
        std::map<int, int> sizes;
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b)
            if (counts.contains(b) && counts[b] > 0)
                ++sizes[counts[b]];
        int usual = 0;
        for (const auto& [size, blocks] : sizes)
            if (usual == 0 || blocks >= sizes[usual])
                usual = size;

        std::string missing;
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b) {
            const std::string name = "block " + std::to_string(b);
            if (!counts.contains(b)) {
                missing += (missing.empty() ? "" : ", ") + std::to_string(b);
                continue;
            }
            const Place& place = firstHeader[b];
            if (counts[b] == 0)
                faults.add(place, name + " holds no questions");
            else if (counts[b] != usual)
                faults.add(place, name + " holds " + questionCount(counts[b]) + ", the other blocks of " + bank.fileName +
                                      " " + std::to_string(usual) + ": the game cuts a bank into blocks of equal size");
        }
        if (everyBlock && !missing.empty())
            faults.add(setName, 0, "no source holds block " + missing + "; " + bank.fileName + " is made of blocks " +
                                       std::to_string(bank.firstBlock) + " to " + std::to_string(bank.lastBlock()));
    }
}

void checkRepeats(const std::vector<Question>& questions, Faults& faults)
{
    std::map<std::string, Place> seen;
    for (const Question& q : questions) {
        const std::string key = folded(q.text);
        if (key.empty())
            continue;
        const auto [first, fresh] = seen.try_emplace(key, q.place);
        if (!fresh)
            faults.add(q.place, "the same question as " + placeName(first->second, q.place));
    }
}

}  // namespace authoring
