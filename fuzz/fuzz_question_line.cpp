// Decoding, splitting and taking the correct mark, through the engine's own
// members, on any stored line. Checked against the rules: every byte decodes
// by the rotation, fields are the text between '*', the last marked answer
// is the correct one and loses its '#', and a well-formed stored line (bytes
// 32 to 255) decodes to 32 to 255 and encodes back to itself.

#include "game/question_codec.h"
#include "game/tform1.h"
#include "tests/support/null_view.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "question line fuzzer: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string stored(reinterpret_cast<const char*>(data), size);
    testing_support::NullView view;
    game::TForm1 form(view);
    // What a previous question left: slots the line does not reach keep it.
    for (std::size_t n = 1; n <= game::kFieldCount; ++n)
        form.fields[n] = "previous " + std::to_string(n);
    form.correctAnswer = 9;

    form.currentLine = stored;
    form.decodeLine();
    const std::string& plain = form.currentLine;
    require(plain.size() == stored.size() && form.scratch.empty(), "decoding changed the length or kept scratch");
    bool wellFormed = true;
    for (std::size_t i = 0; i < size; ++i) {
        const int b = data[i];
        const int k = b - game::kScrambleShift;
        require(static_cast<unsigned char>(plain[i]) == (k < 32 ? k + 224 : k), "a byte decoded off the rotation");
        wellFormed = wellFormed && b >= 32;
    }
    if (wellFormed) {
        for (const char c : plain)
            require(static_cast<unsigned char>(c) >= 32, "a well-formed line decoded below 32");
        require(game::encodeLine(plain) == stored, "encoding did not give the stored line back");
    }

    form.splitFields();
    std::size_t start = 0;
    int n = 1;
    for (std::size_t p = plain.find('*'); p != std::string::npos; p = plain.find('*', start), ++n) {
        if (n <= game::kFieldCount)
            require(form.fields[static_cast<std::size_t>(n)] == plain.substr(start, p - start), "a field differs");
        start = p + 1;
    }
    for (; n <= game::kFieldCount; ++n)
        require(form.fields[static_cast<std::size_t>(n)] == "previous " + std::to_string(n), "an unreached slot changed");

    game::QuestionFields before = form.fields;
    int expectedCorrect = form.correctAnswer;
    for (int a = 1; a <= 4; ++a) {
        std::string& slot = before[static_cast<std::size_t>(2 + a)];
        if (!slot.empty() && slot.front() == '#') {
            slot.erase(0, 1);
            expectedCorrect = a;
        }
        form.takeCorrectMark(a);
    }
    require(form.fields == before, "marks were not removed as the rule says");
    require(form.correctAnswer == expectedCorrect, "the wrong answer is marked correct");
    return 0;
}
