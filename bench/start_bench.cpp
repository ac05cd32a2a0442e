// Start's file work on large banks: buildGameList, beside the floor of what
// it must do at least, reading both banks twice with a plain buffered LF
// count. Run once per case in its own process, so that the peak memory
// counter (peak resident memory above the process's baseline) is the case's:
//   bench_start DIR [benchmark flags]   (DIR holds bank0.txt and bank.txt)
//   bench_start DIR --once start|floor
// The second form does the work once and prints the peak memory it added,
// as the first Start of a program run would.

#include "bench/peak_memory.h"
#include "game/tform1.h"
#include "tests/support/null_view.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

long baselineKiB = 0;

void reportPeak(benchmark::State& state)
{
    state.counters["peak_KiB"] = static_cast<double>(bench::peakResidentKiB() - baselineKiB);
}

void BM_BuildGameList(benchmark::State& state)
{
    testing_support::NullView view;
    for (auto _ : state) {
        // A fresh window object each time: the first Start of a program run.
        game::TForm1 form(view);
        if (!form.buildGameList()) {
            state.SkipWithError("the old game list could not be deleted");
            break;
        }
        form.listFile.close();
    }
    reportPeak(state);
}

long long countLines(const char* name, std::vector<char>& buffer)
{
    std::FILE* f = std::fopen(name, "rb");
    if (!f)
        return -1;
    long long lines = 0;
    std::size_t n = 0;
    char last = '\n';
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        for (const char* p = buffer.data(); (p = static_cast<const char*>(std::memchr(p, '\n', n - static_cast<std::size_t>(p - buffer.data())))); ++p)
            ++lines;
        last = buffer[n - 1];
    }
    std::fclose(f);
    return lines + (last != '\n');
}

// Both banks, each counted twice; false when a bank is missing.
bool countBanksTwice(std::vector<char>& buffer)
{
    for (const char* bank : {game::kEasyBankName, game::kBankName})
        for (int pass = 0; pass < 2; ++pass) {
            const long long lines = countLines(bank, buffer);
            if (lines < 0)
                return false;
            benchmark::DoNotOptimize(lines);
        }
    return true;
}

void BM_LineCountFloor(benchmark::State& state)
{
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state)
        if (!countBanksTwice(buffer))
            state.SkipWithError("a bank is missing");
    reportPeak(state);
}

int runOnce(const std::string& what)
{
    bool done = false;
    if (what == "start") {
        testing_support::NullView view;
        game::TForm1 form(view);
        done = form.buildGameList();
        form.listFile.close();
    } else if (what == "floor") {
        std::vector<char> buffer(64 * 1024);
        done = countBanksTwice(buffer);
    }
    if (!done) {
        std::fprintf(stderr, "bench_start: %s failed\n", what.c_str());
        return 1;
    }
    std::printf("peak_KiB %ld\n", bench::peakResidentKiB() - baselineKiB);
    return 0;
}

BENCHMARK(BM_BuildGameList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LineCountFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const bool once = argc == 4 && std::string(argv[2]) == "--once";
    if (argc != 2 && !once) {
        std::fprintf(stderr, "usage: %s DIR [benchmark flags] | %s DIR --once start|floor\n", argv[0], argv[0]);
        return 2;
    }
    std::filesystem::current_path(argv[1]);
    baselineKiB = bench::peakResidentKiB();
    if (once)
        return runOnce(argv[3]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
