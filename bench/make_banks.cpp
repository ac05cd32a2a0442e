// Writes bank0.txt and bank.txt into a folder for the Start benchmark:
//   bench_make_banks DIR LINES      both banks LINES question lines long
//   bench_make_banks DIR --line MB  both banks one question line of MB MiB
//   bench_make_banks DIR --drawn-line MB
//       bank0.txt five lines, the third of MB MiB, so that it is drawn;
//       bank.txt ten ordinary lines

#include "bench/question_lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

void writeBank(const std::filesystem::path& path, const auto& produceLines)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    produceLines([f](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fwrite("\r\n", 1, 2, f);
    });
    if (std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool oneLine = argc > 2 && std::strcmp(argv[2], "--line") == 0;
    const bool drawnLine = argc > 2 && std::strcmp(argv[2], "--drawn-line") == 0;
    if (argc < 3 || ((oneLine || drawnLine) && argc < 4)) {
        std::fprintf(stderr, "usage: %s DIR LINES | %s DIR --line MB | %s DIR --drawn-line MB\n", argv[0], argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::uint32_t seed = 1;
    for (const char* bank : {"bank0.txt", "bank.txt"}) {
        bench::QuestionLines lines(seed++);
        const bool easy = std::strcmp(bank, "bank0.txt") == 0;
        const auto bytes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) << 20 : 0;
        if (oneLine) {
            writeBank(dir / bank, [&](auto put) { put(lines.longLine(bytes)); });
        } else if (drawnLine) {
            writeBank(dir / bank, [&](auto put) {
                for (int i = 1; i <= (easy ? 5 : 10); ++i)
                    put(easy && i == 3 ? lines.longLine(bytes) : lines.next());
            });
        } else {
            const auto count = std::strtoull(argv[2], nullptr, 10);
            writeBank(dir / bank, [&](auto put) {
                for (unsigned long long i = 0; i < count; ++i)
                    put(lines.next());
            });
        }
    }
    return 0;
}
