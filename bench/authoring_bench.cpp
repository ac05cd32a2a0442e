// The question editor's core on a set of 10 000 questions (a whole school's
// quizzes): opening a game folder (reading, decoding and checking both
// banks), checking the whole set, saving it, and one keystroke in a field,
// which re-checks only the question it changed.

#include "authoring/document.h"
#include "authoring/fit_check.h"
#include "tools/system_text_measure.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace authoring;

namespace {

// bank0.txt: 5 blocks of 1000; bank.txt: 10 blocks of 500.
constexpr int kEasyPerBlock = 1000;
constexpr int kMainPerBlock = 500;

SetQuestion question(int block, int n)
{
    SetQuestion q;
    const std::string id = std::to_string(block) + " блока, вопрос " + std::to_string(n);
    q.question = "В каком году произошло событие номер " + id + ", о котором рассказывают на уроке истории?";
    q.subject = "история";
    q.answers = {"В 1" + id, "В 2" + id, "В 3" + id, "В 4" + id};
    q.correct = 1 + n % 4;
    return q;
}

const FitCheck* fitCheck()
{
    // The game's fonts when installed, as the editor measures with them.
    static const std::unique_ptr<FitCheck> fit = []() -> std::unique_ptr<FitCheck> {
        try {
            return std::make_unique<FitCheck>(banktool::openSystemTextMeasure);
        } catch (const FontNotFound&) {
            return nullptr;
        }
    }();
    return fit.get();
}

const std::string& folder()
{
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / "vornaks-bench-authoring";
        std::filesystem::create_directories(path);
        QuestionSet set;
        for (int b = kFirstBlock; b <= kLastBlock; ++b)
            for (int n = 0; n < (b <= kEasyBank.lastBlock() ? kEasyPerBlock : kMainPerBlock); ++n)
                set.append(b, question(b, n));
        writeBanks(set, path.string(), false, Language::English);
        return path.string();
    }();
    return dir;
}

void BM_OpenFolder(benchmark::State& state)
{
    for (auto _ : state) {
        Document d(fitCheck());
        d.openFolder(folder());
        benchmark::DoNotOptimize(d.faults().blockingCount());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_CheckWholeSet(benchmark::State& state)
{
    const LoadedSet loaded = loadGameFolder(folder(), Language::English);
    FaultChecker checker(fitCheck());
    for (auto _ : state) {
        checker.reset(loaded.set);
        benchmark::DoNotOptimize(checker.blockingCount());
    }
}

void BM_Save(benchmark::State& state)
{
    Document d(fitCheck());
    d.openFolder(folder());
    d.editField(d.set().block(1).front().id, Field::Subject, "изменено");
    for (auto _ : state) {
        const SaveResult result = d.save();
        if (!result.saved())
            state.SkipWithError(result.message.c_str());
    }
}

void BM_Keystroke(benchmark::State& state)
{
    Document d(fitCheck());
    d.openFolder(folder());
    const QuestionId id = d.set().block(7).at(250).id;
    std::string text = d.set().find(id)->question;
    const std::size_t base = text.size();
    for (auto _ : state) {
        // Typing and rubbing out a letter, one merged step.
        text.resize(text.size() == base ? base + 1 : base, 'ы');
        d.editField(id, Field::Question, text);
    }
}

}  // namespace

BENCHMARK(BM_OpenFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckWholeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
