// Runs both engines side by side on the heavy jobs under bench/jobs/ (each a folder with St.dat
// and Or.dat, calculated with the default settings) and prints how many times faster the fast
// engine is; then the fast engine alone on the large jobs under bench/large/ (1000 order pieces
// of 40 lengths on 500 drums) with "Max. calc. per combi" at 2000, far beyond the plain search.
#include "app/job_files.h"
#include "app/run_preparation.h"
#include "engine/fast_engine.h"
#include "engine/run.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace reelcut;

// An unreadable file ends the whole benchmark with exit code 1 instead of registering a job
// without rows.
std::vector<InputRow> loadRows(const fs::path& path, const char* name) {
    auto rows = loadJobRows(path, name);
    if (!rows) {
        std::cerr << rows.message() << '\n';
        std::exit(1);
    }
    return std::move(rows).value();
}

template <class Engine>
void runJob(benchmark::State& state, const fs::path& job, const CutSettings& settings) {
    // Preparation runs once, outside the timed loop, so each iteration measures only building an
    // engine and calculating.
    const PreparedRun prepared = prepareRun(
        {settings, loadRows(job / "St.dat", "QStock"), loadRows(job / "Or.dat", "QOrder")});
    if (!prepared.accepted()) {
        state.SkipWithError(prepared.refusal.message().c_str());
        return;
    }
    std::int64_t totalCalcs = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        Engine engine;
        auto outcome = runCalculation(engine, prepared.job);
        if (!outcome) {
            state.SkipWithError(outcome.message().c_str());
            return;
        }
        // The counters keep the figures of the last iteration; every iteration calculates the same
        // prepared job.
        totalCalcs = outcome->totalCalcs;
        rows = outcome->rows.size();
        // Keeps the rows in use so the calculation cannot be optimised away.
        benchmark::DoNotOptimize(outcome->rows.data());
    }
    state.counters["calcs"] = static_cast<double>(totalCalcs);
    state.counters["drums_cut"] = static_cast<double>(rows);
    // The calculation count times the iterations, divided by the time: calculations per second.
    state.counters["calcs_per_s"] = benchmark::Counter(
        static_cast<double>(totalCalcs), benchmark::Counter::kIsIterationInvariantRate);
}

// Only folders holding both St.dat and Or.dat count as jobs; sorting fixes the order, which the
// directory listing does not.
std::vector<fs::path> jobsIn(const fs::path& folder) {
    std::vector<fs::path> jobs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (fs::exists(entry.path() / "St.dat") && fs::exists(entry.path() / "Or.dat")) {
            jobs.push_back(entry.path());
        }
    }
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

/// The console report, plus the time per run of each benchmark for the closing table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Only the timing runs that ended without error are recorded, not aggregates such as
            // means or medians.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_ms[run.run_name.function_name] =
                    run.GetAdjustedRealTime() *
                    (run.time_unit == benchmark::kMillisecond ? 1 : 1e-6);
            }
        }
    }
    void printRatios(const std::vector<fs::path>& jobs) const {
        std::printf("\n%-20s %14s %10s %10s\n", "heavy job", "reference ms", "fast ms", "ratio");
        for (const fs::path& job : jobs) {
            const std::string name = job.filename().string();
            const auto plain = m_ms.find("reference/" + name);
            const auto fast = m_ms.find("fast/" + name);
            // A job is left out if either engine has no time for it, and a zero fast time would
            // divide by zero.
            if (plain != m_ms.end() && fast != m_ms.end() && fast->second > 0) {
                std::printf("%-20s %14.1f %10.3f %9.0fx\n", name.c_str(), plain->second,
                            fast->second, plain->second / fast->second);
            }
        }
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<fs::path> heavy = jobsIn(REELCUT_BENCH_JOBS_DIR);
    for (const fs::path& job : heavy) {
        // Each heavy job is registered under a reference and a fast name that differ only in the
        // prefix, which is how printRatios pairs them.
        benchmark::RegisterBenchmark(("reference/" + job.filename().string()).c_str(),
                                     runJob<CuttingEngine>, job, CutSettings{})
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("fast/" + job.filename().string()).c_str(),
                                     runJob<FastCuttingEngine>, job, CutSettings{})
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    CutSettings large;
    large.maxCalc = 2000;
    for (const fs::path& job : jobsIn(REELCUT_BENCH_LARGE_DIR)) {
        // The large jobs carry a suffix and have no reference twin, so they never appear in the
        // ratio table.
        benchmark::RegisterBenchmark(("fast/" + job.filename().string() + "/max-calc-2000").c_str(),
                                     runJob<FastCuttingEngine>, job, large)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    // Registration comes first so that filters given on the command line can select from every
    // job.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios come from the times the reporter collected during the runs, so they are printed
    // after them.
    reporter.printRatios(heavy);
    benchmark::Shutdown();
    return 0;
}
