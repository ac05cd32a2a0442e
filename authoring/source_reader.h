#pragma once
// Reading the readable question source (UTF-8, `[block N]` headers and
// six-line records, see banks/FORMAT.md) into questions, reporting every
// fault of its form and of its characters.

#include "authoring/faults.h"
#include "authoring/question.h"

#include <string>
#include <vector>

namespace authoring {

struct BlockHeader {
    int block;
    Place place;
};

struct Source {
    std::vector<Question> questions;
    std::vector<BlockHeader> headers;
};

// Markers at the start of the lines of a record.
inline constexpr char kQuestionMarker = '?';
inline constexpr char kNoteMarker = '=';
inline constexpr char kRightMarker = '+';
inline constexpr char kWrongMarker = '-';
inline constexpr char kCommentMarker = ';';

// `lines` are the lines of `file` without their terminators.
Source parseSource(const std::string& file, const std::vector<std::string>& lines, Faults& faults);

}  // namespace authoring
