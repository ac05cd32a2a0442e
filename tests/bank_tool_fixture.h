#pragma once
// Running vornaks-bank in-process in a scratch folder, and writing the
// small sources and banks the bank tool tests feed it.

#include "tests/support/scratch_dir.h"
#include "tools/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bank_tool_testing {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
    // The "file:line: message" lines of err, without the closing count.
    std::vector<std::string> faultLines() const;
};

ToolRun runTool(const std::vector<std::string>& args, banktool::Language language = banktool::Language::English);

// One six-line record with the answers "раз" to "четыре"; `marks` holds
// '+' or '-' for answers A to D.
std::string record(const std::string& question, const std::string& marks = "+---",
                   const std::string& note = "тема");

// A canonical source (as decode writes it) of `perBlock` questions in each
// block from `first` to `last`. Texts name their block and number and use
// the characters a bank can hold beyond ASCII; the correct answer moves
// through A to D, and even blocks have an empty note.
std::string canonicalSource(int first, int last, int perBlock);

// A bank of the given plain lines, scrambled, each ended by CR LF.
std::string bankOf(const std::vector<std::string>& plainLines);

// The plain Windows-1251 line of a question numbered n with the marked
// answer (1 to 4), e.g. "Вопрос n*тема*#a*b*c*d*".
std::string plainQuestion(int n, int correct = 1);

}  // namespace bank_tool_testing
