#pragma once
// Checks of questions beyond the form of a single file: the contents of each
// question, the sizes of the blocks, and questions asked twice.

#include "authoring/faults.h"
#include "authoring/question.h"
#include "authoring/source_reader.h"

#include <string>
#include <vector>

namespace authoring {

// Windows-1251 text folded for comparing questions and answers: letter case,
// "ё" and everything but letters and digits aside.
std::string folded(std::string_view text);

// Empty texts, no correct answer or several, two answers alike. Questions
// that are not complete were reported when read and are passed over.
void checkQuestions(const std::vector<Question>& questions, Faults& faults);

// The blocks of sources: a header without questions, and a block holding
// another number of questions than the other blocks of its bank (the game
// cuts a bank into blocks of equal size, so a short or long block would let
// draws run past it). With `everyBlock`, each of blocks 1 to 15 must be
// there; `setName` names the sources in that fault.
void checkBlocks(const std::vector<Question>& questions, const std::vector<BlockHeader>& headers,
                 bool everyBlock, const std::string& setName, Faults& faults);

// The same question text twice (letter case, "ё" and everything but letters
// and digits aside); reported at the later one.
void checkRepeats(const std::vector<Question>& questions, Faults& faults);

}  // namespace authoring
