/*
 * Tests how question lines are stored and read back. encodeLine and decodeInto shift every byte
 * within the range 32 to 255, wrapping at the bottom by kScrambleShift. splitInto fills
 * QuestionFields slots from pieces closed by '*'. On a TForm1, decodeLine, splitFields and
 * takeCorrectMark run in that order on currentLine. Together they pull a leading '#' mark out of
 * an answer into correctAnswer. A Russian question checks the full path through Windows-1251.
 */
#include "game/question_codec.h"
#include "game/tform1.h"
#include "runtime/cp1251.h"
#include "tests/support/banks.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

using game::QuestionFields;
using testing_support::RecordingView;

// All 224 codes from 32 to 255 are encoded. Every stored byte stays at 32 or above, and decoding
// restores the line exactly.
TEST(QuestionCodec, EveryCodeFrom32To255SurvivesARoundTrip)
{
    std::string plain;
    for (int c = 32; c <= 255; ++c)
        plain.push_back(static_cast<char>(c));
    const std::string stored = game::encodeLine(plain);
    for (const char c : stored)
        ASSERT_GE(static_cast<unsigned char>(c), 32);
    std::string decoded;
    game::decodeInto(stored, decoded);
    EXPECT_EQ(decoded, plain);
    // The rotation really scrambles: no byte stays itself.
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_NE(stored[i], plain[i]);
}

// Decoding subtracts the shift and adds 224 when the result falls below 32. Stored s + 31 gives
// 255 and stored s + 32 gives 32.
TEST(QuestionCodec, LowStoredCodesWrapToTheTopOfTheRange)
{
    const int s = game::kScrambleShift;
    EXPECT_EQ(game::decodeByte(32), 32 - s + 224);
    EXPECT_EQ(game::decodeByte(static_cast<unsigned char>(s + 31)), 255);
    EXPECT_EQ(game::decodeByte(static_cast<unsigned char>(s + 32)), 32);
    EXPECT_EQ(game::decodeByte(255), 255 - s);
}

// One QuestionFields is reused across cases, so each case starts from the previous result. Slot 0
// is never written. Pieces past slot 6 are counted but dropped, and text after the last '*' is
// ignored.
TEST(QuestionCodec, SplittingKeepsSlotsTheLineDoesNotReach)
{
    QuestionFields fields;
    fields.fill("old");
    const struct {
        std::string plain;
        int closed;
        QuestionFields expected;
    } cases[] = {
        {"q*n*a*b*c*d*", 6, {"old", "q", "n", "a", "b", "c", "d"}},
        {"q**a*b*c*d*tail", 6, {"old", "q", "", "a", "b", "c", "d"}},
        {"Q*N*A*B*C*D", 5, {"old", "Q", "N", "A", "B", "C", "d"}},        // answer D not closed
        {"", 0, {"old", "Q", "N", "A", "B", "C", "d"}},
        {"1*2*3*4*5*6*7*8*", 8, {"old", "1", "2", "3", "4", "5", "6"}},
        {" x * y *", 2, {"old", " x ", " y ", "3", "4", "5", "6"}},       // no trimming
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::splitInto(c.plain, fields), c.closed) << c.plain;
        EXPECT_EQ(fields, c.expected) << c.plain;
    }
}

// A '#' counts only as the first character of an answer and is removed. The last marked answer
// wins. With no mark, correctAnswer keeps its earlier value. decodeLine must leave scratch empty,
// and answer a sits in fields[2 + a].
TEST(QuestionLine, TheCorrectMarkIsFoundAndRemoved)
{
    const struct {
        const char* plain;
        int before;
        int correct;
        std::array<const char*, 4> answers;
    } cases[] = {
        {"q*n*#a*b*c*d*", 0, 1, {"a", "b", "c", "d"}},
        {"q*n*a*#b*c*#d*", 0, 4, {"a", "b", "c", "d"}},   // the last mark wins, both go
        {"q*n*a*b*c*d*", 3, 3, {"a", "b", "c", "d"}},     // no mark: unchanged
        {"q*n*a*b*##c*d*", 1, 3, {"a", "b", "#c", "d"}},  // only one '#' is taken
        {"q*n*a**c*d*", 2, 2, {"a", "", "c", "d"}},       // an empty slot carries no mark
        {"q*n*a#*b*c*d*", 4, 4, {"a#", "b", "c", "d"}},   // '#' counts only first
    };
    for (const auto& c : cases) {
        RecordingView view;
        game::TForm1 form(view);
        form.correctAnswer = c.before;
        form.currentLine = game::encodeLine(c.plain);
        form.decodeLine();
        EXPECT_TRUE(form.scratch.empty());
        form.splitFields();
        for (int a = 1; a <= 4; ++a)
            form.takeCorrectMark(a);
        EXPECT_EQ(form.correctAnswer, c.correct) << c.plain;
        for (int a = 1; a <= 4; ++a)
            EXPECT_EQ(form.fields[static_cast<std::size_t>(2 + a)], c.answers[static_cast<std::size_t>(a - 1)]) << c.plain;
    }
}

// fields[1] holds the question and fields[4] answer B, both as Windows-1251 bytes, so they are
// converted to UTF-8 before comparison.
TEST(QuestionLine, RussianTextDecodesFromItsStoredForm)
{
    RecordingView view;
    game::TForm1 form(view);
    const testing_support::Question q{"Столица России?", "география", {"Казань", "Москва", "Омск", "Тверь"}, 2};
    form.currentLine = testing_support::storedLine(q);
    form.decodeLine();
    form.splitFields();
    for (int a = 1; a <= 4; ++a)
        form.takeCorrectMark(a);
    EXPECT_EQ(rtl::cp1251ToUtf8(form.fields[1]), "Столица России?");
    EXPECT_EQ(rtl::cp1251ToUtf8(form.fields[4]), "Москва");
    EXPECT_EQ(form.correctAnswer, 2);
}
