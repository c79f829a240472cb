// The cost of the calculation log: one generated job (2000 drums, 4000 order pieces of 40
// lengths, default settings) calculated by the fast engine with the log off, and with the log on
// writing Logs/logfile.txt into a temporary program folder, as `reelcut-cli --out DIR --log` does.
// The log of this job has some 9600 lines (175 kB) and a save point at every placement and every
// size.
#include "app/run_preparation.h"
#include "engine/fast_engine.h"
#include "engine/run.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using namespace reelcut;

/// The job: five drum lengths 400 times each, forty order lengths from 30 to 900, 100 each.
void makeJob(std::vector<InputRow>& stock, std::vector<InputRow>& order) {
    for (const std::int32_t length : {1000, 1500, 2000, 2500, 3000}) {
        stock.push_back(InputRow{400, length});
    }
    std::uint32_t seed = 7;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1664525u + 1013904223u; // a fixed sequence on every platform
        order.push_back(InputRow{100, static_cast<std::int32_t>(30 + (seed >> 8) % 871)});
    }
}

/// A new folder under the system's temporary folder, removed when the benchmark ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "reelcut-log-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "cannot create a temporary folder\n";
            std::exit(1);
        }
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

void runJob(benchmark::State& state, bool logOn) {
    std::vector<InputRow> stock, order;
    makeJob(stock, order);
    ScratchFolder folder;
    RunOptions options;
    if (logOn) {
        options.appDir = folder.path();
        if (Status created = prepareLogFolder(folder.path(), true); !created) {
            state.SkipWithError(created.message().c_str());
            return;
        }
    }
    std::uintmax_t logBytes = 0;
    std::size_t logLines = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        // One Start as the window makes it: with the log on, the old log files are cleared.
        const PreparedRun prepared =
            prepareRun({CutSettings{}, stock, order},
                       logOn ? OldLogClearing::forWindow(folder.path(), false) : OldLogClearing{});
        if (!prepared.accepted()) {
            state.SkipWithError(prepared.refusal.message().c_str());
            return;
        }
        FastCuttingEngine engine;
        engine.log().setEnabled(logOn);
        auto outcome = runCalculation(engine, prepared.job, options);
        if (!outcome) {
            state.SkipWithError(outcome.message().c_str());
            return;
        }
        if (!outcome->logSaved.ok()) {
            state.SkipWithError(outcome->logSaved.message().c_str());
            return;
        }
        rows = outcome->rows.size();
        logLines = engine.log().lines().size();
        benchmark::DoNotOptimize(outcome->rows.data());
    }
    if (logOn) {
        std::error_code ec;
        logBytes = fs::file_size(logFilePath(folder.path()), ec);
    }
    state.counters["drums_cut"] = static_cast<double>(rows);
    state.counters["log_lines"] = static_cast<double>(logLines);
    state.counters["log_bytes"] = static_cast<double>(logBytes);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("fast/log-off", runJob, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fast/log-on", runJob, true)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
