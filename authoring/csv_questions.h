#pragma once
// Questions in a spreadsheet, one a row: block, question, answers A to D,
// the correct letter, subject; a header row first.

#include "authoring/faults.h"
#include "authoring/question_set.h"
#include "authoring/source_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct CsvQuestion {
    int line = 0;   // the row's first line in the file
    int block = 0;  // 1 to 15; 0 when the row gives none that is valid
    SetQuestion question;
};

// Reads the file's bytes; every row that is not a question is reported in
// `faults` (English, with file and line) and left out. The correct letter
// may be Latin or Cyrillic A to D (А, Б, В, Г too) or 1 to 4.
std::vector<CsvQuestion> readCsvQuestions(const std::string& file, std::string_view bytes, Faults& faults);

// The same rows as records for the bank tool's build and check: texts in
// Windows-1251, each character a bank cannot hold, each '*', control
// character and answer starting with '#' reported at its row. `headers`
// gets the first row of each block, where faults of the block are reported.
std::vector<Question> csvRecords(const std::string& file, std::string_view bytes, std::vector<BlockHeader>& headers,
                                 Faults& faults);

// True when the bytes look like a question table: a first row of at least
// seven fields split by ';' or ','.
bool looksLikeCsv(std::string_view bytes);

// The whole set as CSV: UTF-8 with a byte order mark, semicolons, a header
// row with Russian column names, CR LF, so that Excel opens it right.
std::string csvOf(const QuestionSet& set);

}  // namespace authoring
