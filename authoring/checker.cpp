/*
 * Checks questions once they have been read: checkQuestions looks at each complete question by
 * itself, checkBlocks compares block sizes within each bank of kBanks against the block headers,
 * and checkRepeats finds question texts seen before. folded makes the comparison keys for answers
 * and repeats, so case, "ё" and punctuation do not matter. Every check only adds to the shared
 * Faults.
 */
#include "authoring/checker.h"

#include "authoring/fault_texts.h"
#include "authoring/format_fault_texts.h"

#include <map>

namespace authoring {

// Windows-1251 text folded for comparison: lower case, "ё" as "е", and only
// letters and digits kept.
std::string folded(std::string_view text)
{
    // These are the Windows-1251 bytes of "Ё", "ё" and "е"; both forms of "ё" are folded to "е".
    constexpr unsigned char kYoUpper = 0xA8, kYoLower = 0xB8, kYeLower = 0xE5;
    std::string key;
    for (const char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == kYoUpper || c == kYoLower)
            c = kYeLower;
        else if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
            c = static_cast<unsigned char>(c + 32);
        // After folding, every Cyrillic letter is 0xE0 or above. For example, "Ёлка!" becomes
        // "елка".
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

std::string placeName(const Place& place, const Place& from, Language language)
{
    // A place in the same file is named by its line alone; any other is named "file:line".
    return place.file == from.file ? lineText(place.line, language) : place.file + ":" + std::to_string(place.line);
}

void checkOne(const Question& q, Faults& faults)
{
    const Language language = faults.language();
    if (q.text.empty())
        faults.add(q.place, emptyQuestionText(language));
    std::string marked;
    for (std::size_t a = 0; a < kAnswerCount; ++a) {
        const int answer = static_cast<int>(a);
        if (q.answers[a].empty())
            faults.add(q.place, emptyAnswerText(answer, language));
        if (q.marked[a])
            marked += marked.empty() ? std::string(1, letter(a)) : std::string(", ") + letter(a);
        for (std::size_t b = 0; b < a; ++b)
            if (!q.answers[a].empty() && folded(q.answers[a]) == folded(q.answers[b]))
                faults.add(q.place, sameAnswersText(answer, static_cast<int>(b), language));
    }
    if (marked.empty())
        faults.add(q.place, noCorrectText(language));
    else if (marked.size() > 1)
        faults.add(q.place, severalCorrectText(marked, language));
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
        // Each header seeds a count of 0, so a header with no questions still shows up as an empty
        // block. Only the first header's place of each block is kept.
        counts.try_emplace(h.block, 0);
        firstHeader.try_emplace(h.block, h.place);
    }
    for (const Question& q : questions)
        if (q.block != 0)
            ++counts[q.block];

    for (const BankLayout& bank : kBanks) {
        // The size most blocks of this bank have is taken as the intended one.
        std::map<int, int> sizes;
        // sizes maps each non-empty block size to the number of blocks that have it.
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b)
            if (counts.contains(b) && counts[b] > 0)
                ++sizes[counts[b]];
        int usual = 0;
        // The map runs in ascending order and >= replaces on a tie, so a tie goes to the larger
        // size. For example, sizes 10, 10, 12, 12 give a usual size of 12.
        for (const auto& [size, blocks] : sizes)
            if (usual == 0 || blocks >= sizes[usual])
                usual = size;

        std::vector<int> missing, sizeList;
        // Missing blocks enter the list as 0 so that the fault text shows every block of the bank.
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b)
            sizeList.push_back(counts.contains(b) ? counts[b] : 0);
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b) {
            // Missing blocks are reported together, and only when everyBlock asks for all of them.
            if (!counts.contains(b)) {
                missing.push_back(b);
                continue;
            }
            const Place& place = firstHeader[b];
            if (counts[b] == 0)
                faults.add(place, emptyBlockText(b, faults.language()));
            else if (counts[b] != usual)
                faults.add(place, unequalBlocksText(b, counts[b], usual, sizeList, faults.language()));
        }
        if (everyBlock && !missing.empty())
            faults.add(setName, 0, missingBlocksText(missing, bank, faults.language()));
    }
}

void checkRepeats(const std::vector<Question>& questions, Faults& faults)
{
    std::map<std::string, Place> seen;
    for (const Question& q : questions) {
        const std::string key = folded(q.text);
        // Texts with no letters or digits fold to nothing and would all match one another, so they
        // are not compared.
        if (key.empty())
            continue;
        // try_emplace keeps the first place, so each later copy is reported against the first one.
        const auto [first, fresh] = seen.try_emplace(key, q.place);
        if (!fresh)
            faults.add(q.place, repeatedText(placeName(first->second, q.place, faults.language()), faults.language()));
    }
}

}  // namespace authoring
