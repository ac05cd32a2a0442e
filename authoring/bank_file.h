#pragma once
// The bank files of the game: reading their scrambled lines back into
// questions, with every fault of form and layout, and writing them.

#include "authoring/faults.h"
#include "authoring/question.h"

#include <string>
#include <vector>

namespace authoring {

// `lines` are the stored lines of `file`, read the way the game reads them.
// Every line becomes a question, of the block the game would draw it for
// (lines past the last block count to the last block).
std::vector<Question> parseBank(const std::string& file, const std::vector<std::string>& lines,
                                const BankLayout& layout, Faults& faults);

// The plain line "question*note*A*B*C*D*" with '#' before each marked answer.
std::string plainLine(const Question& q);

// Writes the questions as scrambled lines ended by CR LF; the file is
// replaced only once it is complete. Raises rtl::EInOutError or
// std::filesystem::filesystem_error.
void writeBank(const std::string& path, const std::vector<const Question*>& questions);

}  // namespace authoring
