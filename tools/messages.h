#pragma once
// The tool's own words in the user's language, Russian or English: help,
// usage errors and the closing lines of each command.

#include "authoring/fault_texts.h"

#include <cstddef>
#include <string>

namespace banktool {

// The authoring tools share one choice of language and one catalogue of
// fault texts.
using authoring::Language;

// The language of the system's user (rtl::userReadsRussian).
Language userLanguage();

// Picks one of a pair of texts.
class Words {
public:
    explicit Words(Language language) : russian_(language == Language::Russian) {}
    const char* operator()(const char* english, const char* russian) const { return russian_ ? russian : english; }
    Language language() const { return russian_ ? Language::Russian : Language::English; }

private:
    bool russian_;
};

enum class Noun { Fault, Question, File };

// "1 fault", "3 faults"; "1 ошибка", "3 ошибки", "5 ошибок".
std::string counted(Language language, std::size_t n, Noun noun);

// The text of --help.
const char* helpText(Language language);

}  // namespace banktool
