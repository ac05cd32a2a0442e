#pragma once
// The texts of the faults of a file's form, which only the bank tool meets
// in full and the editors report as notes when they read a file: the records
// and block headers of a readable source, the lines of a bank and their
// layout in blocks, and the rows of a CSV table. Russian or English, UTF-8;
// each says how to mend the fault where that is clear. The faults of
// questions themselves are in fault_texts.h.

#include "authoring/language.h"
#include "authoring/question.h"

#include <string>
#include <vector>

namespace authoring {

enum class FormatFault {
    // A readable source
    ExpectedHeader,         // a line starting with '[' that is no "[block N]"
    BlockOutOfRange,
    LineWithoutMarker,
    RecordsRunTogether,     // a question straight after a whole record
    QuestionBeforeHeader,
    RecordWithoutQuestion,  // a record's line with no "? " line above it
    FifthAnswer,
    SecondLineNotNote,
    AnswerLineExpected,
    NotUtf8,
    // A bank
    EmptyBank,
    EmptyLine,
    TextAfterSixthField,
    // A CSV table
    UnclosedQuote,
    ExtraColumns,
};

std::string formatFaultText(FormatFault fault, Language language);

// Where in its line a fault is, before its text: "column 12: ", counted in
// characters from 1 as a text editor's status bar counts them.
std::string columnPrefix(long long column, Language language);
// Another line of the same file: "line 3".
std::string lineText(int line, Language language);

// A source: the marker (?, =, + or -) with a letter straight after it; a
// record of `lines` lines before a blank one.
std::string markerSpaceText(char marker, Language language);
std::string recordCutShortText(int lines, Language language);

// A source set: blocks of a bank that no source holds.
std::string missingBlocksText(const std::vector<int>& blocks, const BankLayout& bank, Language language);

// A bank of `lines` lines, which the game cuts into blocks of `size`
// (lines / blocks, rounded): lines it never draws, or a block it draws past
// the end (`block`) or every block empty.
std::string everyBlockEmptyText(long long lines, const BankLayout& bank, long long size, Language language);
std::string lineNeverDrawnText(long long lines, const BankLayout& bank, long long size, Language language);
std::string linesNeverDrawnText(long long from, long long lines, const BankLayout& bank, long long size,
                                Language language);
std::string blockPastEndText(long long block, long long lines, const BankLayout& bank, long long size,
                             Language language);
// A bank line: a stored byte below 32 (`more` like it after it), a plain
// byte that is no Windows-1251 character, `closed` fields instead of six.
std::string storedByteText(int byte, long long more, Language language);
std::string notWindows1251ByteText(int byte, Language language);
std::string fieldCountText(int closed, Language language);

// A CSV row: its block or its correct letter is no such thing.
std::string csvBlockText(const std::string& given, Language language);
std::string csvCorrectText(const std::string& given, Language language);

}  // namespace authoring
