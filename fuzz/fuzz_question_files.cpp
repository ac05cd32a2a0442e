// The authoring core's readers of question files written by people: a CSV
// table (first byte even) or a readable source (odd), the rest being the
// content. Any content must load or be refused with a FileProblem, never
// crash; and what was loaded, written back in the same form, must load
// again as the same questions.

#include "authoring/csv_questions.h"
#include "authoring/set_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace authoring;

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "question files fuzzer: %s\n", what);
        std::abort();
    }
}

const std::filesystem::path& scratchDir()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vornaks-fuzz-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void write(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    require(static_cast<bool>(out), "cannot write the file");
}

// A line of a source holds no line break: the writer puts a space for one.
SetQuestion asInASource(SetQuestion q)
{
    for (const Field field : kTextFields)
        for (char& c : q.text(field))
            if (c == '\r' || c == '\n')
                c = ' ';
    return q;
}

void requireSame(const QuestionSet& a, const QuestionSet& b, bool csv)
{
    for (int block = kFirstBlock; block <= kLastBlock; ++block) {
        require(a.blockSize(block) == b.blockSize(block), "a block's size changed on the way back");
        for (int i = 0; i < a.blockSize(block); ++i) {
            const SetQuestion& before = a.at({block, i});
            require((csv ? before : asInASource(before)).sameContent(b.at({block, i})), "a question changed on the way back");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool csv = data[0] % 2 == 0;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto path = scratchDir() / (csv ? "table.csv" : "questions.txt");
    write(path, content);
    LoadedSet loaded;
    try {
        loaded = loadQuestionFile(path.string(), Language::English);
    } catch (const FileProblem& e) {
        require(e.kind() != FileProblem::Kind::CannotWrite, "a read that failed as a write");
        return 0;
    }
    const auto again = scratchDir() / (csv ? "again.csv" : "again.txt");
    write(again, csv ? csvOf(loaded.set) : sourceOf(loaded.set));
    if (loaded.set.total() == 0)
        return 0;
    requireSame(loaded.set, loadQuestionFile(again.string(), Language::English).set, csv);
    return 0;
}
