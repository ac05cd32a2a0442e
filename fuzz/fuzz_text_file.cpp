// The line reader on a file made from the input. The first two bytes choose
// how many filler bytes come first, so that the rest of the input falls on
// the reader's buffer boundary as often as anywhere else. What it reads must
// match the rule: lines end at LF, every CR is dropped, and reading on past
// the end gives empty lines. Skipping must end lines in the same places.

#include "runtime/text_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> expectedLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!bytes.empty() && bytes.back() != '\n')
        lines.push_back(line);
    return lines;
}

const std::string& scratchFile()
{
    static const std::string name = "/tmp/vornaks-fuzz-text-" + std::to_string(::getpid()) + ".txt";
    return name;
}

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "text file fuzzer: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes;
    if (size >= 2) {
        const std::size_t filler = (data[0] + 256u * data[1]) % (rtl::TextFile::kBufferSize + 1);
        bytes.assign(filler, 'f');
        data += 2;
        size -= 2;
    }
    bytes.append(reinterpret_cast<const char*>(data), size);
    std::FILE* f = std::fopen(scratchFile().c_str(), "wb");
    require(f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fclose(f) == 0, "cannot write the file");

    const auto expected = expectedLines(bytes);
    rtl::TextFile in(scratchFile());
    in.reset();
    std::vector<std::string> lines;
    while (!in.eof())
        lines.push_back(in.readLn());
    require(lines == expected, "lines differ from the rule");
    require(in.readLn().empty() && in.eof(), "reading past the end gave a line");
    in.close();

    // Skip every other line: the lines read in between must be the same.
    in.reset();
    for (std::size_t i = 0; !in.eof(); ++i) {
        if (i % 2 == 0) {
            in.skipLn();
        } else {
            require(i < expected.size() && in.readLn() == expected[i], "skipping ended a line elsewhere");
        }
    }
    in.close();
    return 0;
}
