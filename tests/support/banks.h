#pragma once
// Building question lines and bank files for tests.

#include <string>
#include <vector>

namespace testing_support {

struct Question {
    std::string text;     // UTF-8
    std::string note;
    std::string answers[4];
    int correct;          // 1 to 4
};

// The plain Windows-1251 line "question*note*A*B*C*D*" with '#' on the
// correct answer.
std::string plainLine(const Question& q);
// The same line scrambled, as stored in a bank.
std::string storedLine(const Question& q);

// A question whose texts name its number, e.g. "Вопрос 7", answers
// "ответ 7A".."ответ 7D", correct answer `correct`.
Question numberedQuestion(int number, int correct);

// Writes stored lines, each ended by CR LF.
void writeBank(const std::string& name, const std::vector<std::string>& storedLines);

// Writes bank0.txt with 5 and bank.txt with 10 numbered questions, so that
// question k of the game is line k; the correct answer of question k is
// corrects[k - 1].
void writeOneLinePerBlockBanks(const std::vector<int>& corrects);

}  // namespace testing_support
