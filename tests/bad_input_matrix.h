#pragma once
// The bad-input matrix: how the game and the bank tool's check meet bad
// files. Every row gives the outcome the player (or the tool's user) sees,
// leaves the banks byte for byte as they were, and is followed by a Start
// with good banks that plays, so nothing was left stuck. The rows every
// platform can make are in bad_input_matrix_test.cpp; those only Linux can
// make (permission bits, the user nobody) in bad_input_matrix_posix_test.cpp.

#include "game/tform1.h"
#include "tests/support/other_process.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bad_input {

inline constexpr const char* kEasy = game::kEasyBankName;
inline constexpr const char* kMain = game::kBankName;
inline constexpr const char* kList = game::kGameListName;

// Question k of the game is line k: five lines in bank0.txt, ten in bank.txt.
std::vector<std::string> goodLines(int first, int last);
void writeGoodBanks();
std::vector<std::string> gameListLines();

// What a row's other process holds, from the row's setUp to its repair.
std::optional<testing_support::OtherProcess>& heldElsewhere();

enum class Outcome {
    Error,   // the run-time I/O error with `code` and `text`; no game
    Silent,  // Start only releases the lifelines; no game, nothing shown
    Plays,   // a game starts
};

struct ToolExpectation {
    int status;
    std::string faultLine;  // a line the check must print; empty for none
};

// Runs the Start and the tool's check of a row in some other guise, such as
// another user; none runs them as they are.
using Runner = void (*)(const std::function<void()>&);

struct Case {
    const char* what;
    std::function<void()> setUp;  // in a fresh folder
    Outcome outcome;
    int code = 0;
    const char* text = "";
    // Further checks of a game that plays.
    std::function<void(const game::TForm1&, const testing_support::RecordingView&)> check = {};
    Runner runAs = nullptr;
    // What makes the folder good again; the good banks are written after it.
    std::function<void()> repair = [] {};
    // The check of the bank tool on bank0.txt and bank.txt; none for cases
    // about the game list.
    std::optional<ToolExpectation> tool = std::nullopt;
};

void runCase(const Case& c);

// Each file instantiates the matrix over its own table of rows; the test
// ends whatever a row left armed or held.
class BadInput : public ::testing::TestWithParam<const Case*> {
protected:
    void TearDown() override;
};

// Shows a row by its name in the test's description.
inline void PrintTo(const Case* row, std::ostream* out)
{
    *out << row->what;
}

std::vector<const Case*> rowsOf(const Case* first, std::size_t count);
std::string rowName(const ::testing::TestParamInfo<const Case*>& row);

}  // namespace bad_input
