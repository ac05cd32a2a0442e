// Decoding and splitting a question line and taking its mark, as every shown
// question does, beside a plain copy of the same bytes.

#include "bench/question_lines.h"
#include "game/question_codec.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// A short realistic line, and a long one where per-call costs vanish.
std::string lineOfLength(std::int64_t kind)
{
    bench::QuestionLines lines;
    return kind == 0 ? lines.next() : lines.longLine(64 * 1024);
}

void BM_DecodeSplitMarks(benchmark::State& state)
{
    const std::string stored = lineOfLength(state.range(0));
    std::string plain;
    game::QuestionFields fields;
    int correct = 0;
    for (auto _ : state) {
        plain.clear();
        game::decodeInto(stored, plain);
        game::splitInto(plain, fields);
        for (int a = 1; a <= 4; ++a)
            if (game::takeMark(fields[static_cast<std::size_t>(2 + a)]))
                correct = a;
        benchmark::DoNotOptimize(correct);
        benchmark::DoNotOptimize(fields.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
    state.SetLabel(std::to_string(stored.size()) + " B");
}

void BM_Memcpy(benchmark::State& state)
{
    const std::string stored = lineOfLength(state.range(0));
    std::string copy(stored.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), stored.data(), stored.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
    state.SetLabel(std::to_string(stored.size()) + " B");
}

BENCHMARK(BM_DecodeSplitMarks)->Arg(0)->Arg(1);
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
