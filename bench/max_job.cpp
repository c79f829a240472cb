// The largest job the engine takes (kMaxPieces order pieces of 100 lengths; with --both as many
// drums of 10 lengths, else 1,000 drums) run by the fast engine and stopped at random moments:
// how long each run goes on after the stop request, and the peak memory of the process.
//   max_job [--runs N] [--within SEC] [--pieces N] [--both] [--seed N] [--reference] [--job DIR]
// Each run is stopped at a random moment within its first SEC seconds (default 10), which covers
// the expansion, the tables and the first sizes. --reference runs the plain engine instead;
// --job takes the stock and order from DIR/St.dat and DIR/Or.dat instead.
#include "app/job_files.h"
#include "app/run_preparation.h"
#include "engine/fast_engine.h"
#include "engine/run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace reelcut;
using Clock = std::chrono::steady_clock;

std::vector<InputRow> loadRows(const std::string& path, const char* name) {
    auto rows = loadJobRows(path, name);
    if (!rows) {
        std::fprintf(stderr, "%s\n", rows.message().c_str());
        std::exit(1);
    }
    return std::move(rows).value();
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    double within = 10;
    std::int64_t pieces = kMaxPieces;
    bool both = false;
    bool reference = false;
    unsigned seed = 7;
    std::string job;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--runs") == 0 && hasValue) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--within") == 0 && hasValue) {
            within = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--pieces") == 0 && hasValue) {
            pieces = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--job") == 0 && hasValue) {
            job = argv[++i];
        } else if (std::strcmp(argv[i], "--both") == 0) {
            both = true;
        } else if (std::strcmp(argv[i], "--reference") == 0) {
            reference = true;
        }
    }

    std::mt19937 random(seed);
    std::vector<InputRow> stock;
    for (std::int32_t length : {500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000}) {
        stock.push_back({static_cast<std::int32_t>(both ? pieces / 10 : 100), length});
    }
    std::vector<InputRow> order;
    std::uniform_int_distribution<std::int32_t> pieceLength(20, 900);
    for (int row = 0; row < 100; ++row) {
        order.push_back({static_cast<std::int32_t>(pieces / 100), pieceLength(random)});
    }

    if (!job.empty()) {
        stock = loadRows(job + "/St.dat", "QStock");
        order = loadRows(job + "/Or.dat", "QOrder");
    }
    const PreparedRun prepared = prepareRun({CutSettings{}, std::move(stock), std::move(order)});
    if (!prepared.accepted()) {
        std::fprintf(stderr, "%s\n", prepared.refusal.message().c_str());
        return 1;
    }
    std::uniform_real_distribution<double> moment(0.0, within);
    std::vector<double> delays;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<CuttingEngine> engine =
            reference ? std::make_unique<CuttingEngine>() : std::make_unique<FastCuttingEngine>();
        bool done = false;
        Clock::time_point ended;
        std::size_t drumsCut = 0;
        std::thread worker([&] {
            const auto outcome = runCalculation(*engine, prepared.job);
            ended = Clock::now();
            done = true;
            drumsCut = outcome ? outcome->rows.size() : 0;
        });
        const double stopAt = moment(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(stopAt));
        const Clock::time_point asked = Clock::now();
        engine->requestStop();
        worker.join();
        const double delay = std::chrono::duration<double, std::milli>(ended - asked).count();
        const bool inExpansion = engine->prepareStopped();
        const Clock::time_point freeing = Clock::now();
        engine.reset(); // the engine goes, and its piece lists with it
        std::printf("stop at %.2f s: the run ended %.1f ms later%s; %s, %zu drums cut; "
                    "lists released in %.1f ms\n",
                    stopAt, std::max(delay, 0.0), delay < 0 ? " (it had ended before)" : "",
                    inExpansion ? "stopped while expanding" : "stopped after it", drumsCut,
                    msSince(freeing));
        if (done && delay >= 0) {
            delays.push_back(delay);
        }
    }
    std::sort(delays.begin(), delays.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s, %s engine: ",
                job.empty() ? (std::to_string(pieces) + " order pieces on " +
                               std::to_string(both ? pieces / 10 * 10 : 1000) + " drums")
                                  .c_str()
                            : job.c_str(),
                reference ? "plain" : "fast");
    if (!delays.empty()) {
        std::printf("delay after the stop request: median %.1f ms, max %.1f ms; ",
                    delays[delays.size() / 2], delays.back());
    }
    std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
