// Runs the engine on the heavy jobs under bench/jobs/ (each a folder with St.dat and Or.dat,
// calculated with the default settings).
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "tables/table_file.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace reelcut;

std::vector<InputRow> loadRows(const fs::path& path, const char* name) {
    RecordTable table = makeNumberLengthTable(name);
    if (Status loaded = loadTableFile(table, path); !loaded) {
        std::cerr << path << ": " << loaded.message() << '\n';
        std::exit(1);
    }
    return inputRows(table);
}

template <class Engine> void runJob(benchmark::State& state, const fs::path& job) {
    const auto stock = loadRows(job / "St.dat", "QStock");
    const auto order = loadRows(job / "Or.dat", "QOrder");
    std::int64_t totalCalcs = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        Engine engine;
        auto outcome = runCalculation(engine, CutSettings{}, stock, order);
        if (!outcome) {
            state.SkipWithError(outcome.message().c_str());
            return;
        }
        totalCalcs = outcome->totalCalcs;
        rows = engine.Result.size();
        benchmark::DoNotOptimize(engine.Result.data());
    }
    state.counters["calcs"] = static_cast<double>(totalCalcs);
    state.counters["drums_cut"] = static_cast<double>(rows);
    state.counters["calcs_per_s"] = benchmark::Counter(
        static_cast<double>(totalCalcs), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> jobs;
    for (const auto& entry : fs::directory_iterator(REELCUT_BENCH_JOBS_DIR)) {
        if (fs::exists(entry.path() / "St.dat") && fs::exists(entry.path() / "Or.dat")) {
            jobs.push_back(entry.path());
        }
    }
    std::sort(jobs.begin(), jobs.end());
    for (const fs::path& job : jobs) {
        benchmark::RegisterBenchmark(("reference/" + job.filename().string()).c_str(),
                                     runJob<CuttingEngine>, job)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("fast/" + job.filename().string()).c_str(),
                                     runJob<FastCuttingEngine>, job)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
