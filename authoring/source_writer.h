#pragma once
// Writing questions as a readable source (UTF-8, `[block N]` headers and
// six-line records), the form an author edits and the tool builds from.

#include "authoring/question.h"

#include <ostream>
#include <vector>

namespace authoring {

// Writes the questions in their order, a header before each run of one
// block. A question that is not complete (a bank line that does not split
// into six fields) becomes a comment holding its plain line, so that
// nothing is lost.
void writeSource(std::ostream& out, const std::vector<Question>& questions);

}  // namespace authoring
