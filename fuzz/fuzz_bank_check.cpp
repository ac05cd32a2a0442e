// The bank tool's check on a file made from the input: the first byte picks
// the name (bank0.txt, bank.txt or a source), the rest is the content. Any
// content must end in a report: status 0 or 1, never a crash, a hang or a
// usage error, and the file is left as it was.

#include "tools/cli.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bank check fuzzer: %s\n", what);
        std::abort();
    }
}

const std::filesystem::path& scratchDir()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vornaks-fuzz-bank-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// fontconfig loads its configuration on first use and keeps it for the
// life of the process; that is no leak of the check's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kNames[] = {"bank0.txt", "bank.txt", "questions.txt"};
    const auto path = scratchDir() / kNames[data[0] % 3];
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        require(static_cast<bool>(out), "cannot write the file");
    }
    std::ostringstream out, err;
    const int status = banktool::runTool({"check", path.string()}, out, err, banktool::Language::English);
    require(status == 0 || status == 1, "check ended with neither a pass nor a report");
    require(status == 0 || !err.str().empty(), "faults without a report");
    require(readAll(path) == content, "check changed its input");
    std::filesystem::remove(path);
    return 0;
}
