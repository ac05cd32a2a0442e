/*
 * Builds question lines and bank files for tests: plainLine joins a question's fields with '*' in
 * Windows-1251, storedLine scrambles that line through the game's own encoder, and writeBank and
 * writeOneLinePerBlockBanks write such lines out as bank files.
 */
#include "tests/support/banks.h"

#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "tests/support/scratch_dir.h"

namespace testing_support {

std::string plainLine(const Question& q)
{
    std::string utf8 = q.text + "*" + q.note + "*";
    for (int a = 0; a < 4; ++a)
        utf8 += (a + 1 == q.correct ? "#" : "") + q.answers[a] + "*";
    return rtl::utf8ToCp1251(utf8);
}

std::string storedLine(const Question& q)
{
    return game::encodeLine(plainLine(q));
}

Question numberedQuestion(int number, int correct)
{
    const std::string n = std::to_string(number);
    return Question{"Вопрос " + n, "тема " + n, {"ответ " + n + "A", "ответ " + n + "B", "ответ " + n + "C", "ответ " + n + "D"}, correct};
}

void writeBank(const std::string& name, const std::vector<std::string>& storedLines)
{
    std::string bytes;
    for (const auto& line : storedLines)
        bytes += line + "\r\n";
    writeBytes(name, bytes);
}

void writeOneLinePerBlockBanks(const std::vector<int>& corrects)
{
    std::vector<std::string> easy, hard;
    for (int k = 1; k <= 15; ++k)
        (k <= 5 ? easy : hard).push_back(storedLine(numberedQuestion(k, corrects.at(static_cast<std::size_t>(k - 1)))));
    writeBank("bank0.txt", easy);
    writeBank("bank.txt", hard);
}

}  // namespace testing_support
