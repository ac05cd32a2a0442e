#pragma once
// A question set from and to files: the game folder's two banks, a readable
// source (banks/FORMAT.md) and a CSV table. Every file access goes through
// the run-time layer.

#include "authoring/fault_texts.h"
#include "authoring/faults.h"
#include "authoring/question_set.h"

#include <stdexcept>
#include <string>

namespace authoring {

// A file or folder that could not be read or written, or a file that holds
// no questions. what() is the message for the person, in the language asked;
// nothing on disk was changed.
class FileProblem : public std::runtime_error {
public:
    enum class Kind { CannotRead, NotQuestions, CannotWrite };
    FileProblem(Kind kind, std::string path, int ioCode, const std::string& message)
        : std::runtime_error(message), kind_(kind), path_(std::move(path)), ioCode_(ioCode) {}
    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    int ioCode() const { return ioCode_; }  // rtl::ioCode; 0 when not an I/O failure

private:
    Kind kind_;
    std::string path_;
    int ioCode_;
};

struct LoadedSet {
    QuestionSet set;
    // Faults of form met while reading (a broken record, a row that is no
    // question), each with file and line, in the language the file was read
    // for. A bank line that is no question
    // is kept as a question holding the whole line, so nothing is lost.
    Faults notes;
};

// The file names of the banks in a folder.
std::string easyBankPath(const std::string& folder);
std::string mainBankPath(const std::string& folder);

// bank0.txt (blocks 1 to 5) and bank.txt (blocks 6 to 15) of the folder,
// each cut into blocks as the game cuts it. Raises FileProblem.
LoadedSet loadGameFolder(const std::string& folder, Language language);
// A readable source or a CSV table, told apart by their contents; a bank
// given by name is read as one. Raises FileProblem.
LoadedSet loadQuestionFile(const std::string& path, Language language);

// Both banks into the folder, each written to a new file beside it and put
// in place with one rename, so a failure at any point leaves the old banks
// or the new ones whole. With `keepBackups`, banks already there are first
// copied to bank0.txt.bak and bank.txt.bak. Raises FileProblem naming the
// folder and the reason. Writes whatever the set holds: refusing a set with
// faults is the caller's part.
void writeBanks(const QuestionSet& set, const std::string& folder, bool keepBackups, Language language);

// The set as a readable source, or as CSV (csv_questions.h), replacing the
// file in one rename. Raises FileProblem.
void writeSourceFile(const QuestionSet& set, const std::string& path, Language language);
void writeCsvFile(const QuestionSet& set, const std::string& path, Language language);

// The readable source text of the set.
std::string sourceOf(const QuestionSet& set);

}  // namespace authoring
