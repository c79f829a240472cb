// The memory of a long optimisation: a generated job of 50,000 order pieces (100 lengths of 20 to
// 900) on 50,000 drums (10 lengths of 500 to 6000), planned by the sweep and then optimised for
// SEC seconds, with the resident memory (VmRSS) of the process, the processor time spent and the
// best plan's lost material printed every few seconds, and at the end the most patterns the pool
// carried into a neighbourhood search.
//   optimise_memory [--seconds SEC] [--every SEC] [--pieces N] [--pool N] [--neighbourhoods N]
//                   [--nodes N] [--write DIR | --job DIR]
// --pool, --neighbourhoods and --nodes set the limits of OptimiseLimits (maxPoolPatterns, 0: no
// limit; maxNeighbourhoods; maxBranchNodes); the others stay at their defaults. More
// neighbourhoods and nodes than the defaults make the neighbourhood search go on as it does on a
// job whose neighbourhoods are slower, so that the memory of a long run shows within minutes.
// --write saves the job as DIR/St.dat and DIR/Or.dat, for reelcut-cli, and ends; --job takes the
// stock and order from those files instead (with the default settings).
#include "app/job_files.h"
#include "app/run_preparation.h"
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "optimise/optimiser.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace reelcut;
using Clock = std::chrono::steady_clock;

/// The resident memory of this process in MB, from /proc/self/status.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
        }
    }
    return 0;
}

/// The processor time of this process so far, in seconds.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The job: the same for the same piece count on every platform (the lengths are drawn with
/// plain arithmetic on the generator's numbers, not with a standard distribution).
CuttingJob generatedJob(std::int64_t pieces) {
    std::mt19937 random(7);
    CuttingJob job;
    const auto drums = static_cast<std::int32_t>(pieces / 10);
    for (const std::int32_t length : {6000, 5000, 4000, 3000, 2500, 2000, 1500, 1000, 750, 500}) {
        job.stock.push_back({drums, length});
    }
    for (int row = 0; row < 100; ++row) {
        const auto length = static_cast<std::int32_t>(20 + random() % 881);
        job.order.push_back({static_cast<std::int32_t>(pieces / 100), length});
    }
    return job;
}

bool writeTable(const std::string& path, const std::vector<InputRow>& rows) {
    std::ofstream out(path, std::ios::binary);
    out << "Number\tLength\r\n";
    for (const InputRow& row : rows) {
        out << row.number.value_or(0) << '\t' << row.length.value_or(0) << "\r\n";
    }
    return static_cast<bool>(out);
}

/// Keeps the best plan's lost material for the sampling thread.
class LossWatch : public OptimiseObserver {
public:
    explicit LossWatch(std::int64_t lost) : m_lost(lost) {}
    void progress(OptimiseStage, const PlanScore& best, const PlanBound&) override {
        m_lost.store(best.lostMaterial, std::memory_order_relaxed);
    }
    std::int64_t lost() const { return m_lost.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int64_t> m_lost;
};

} // namespace

int main(int argc, char** argv) {
    double seconds = 120;
    double every = 5;
    std::int64_t pieces = 50'000;
    OptimiseLimits limits;
    std::string writeDir;
    std::string jobDir;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seconds") == 0 && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--every") == 0 && hasValue) {
            every = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--pieces") == 0 && hasValue) {
            pieces = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--pool") == 0 && hasValue) {
            limits.maxPoolPatterns = std::atoll(argv[++i]);
            if (limits.maxPoolPatterns <= 0) {
                limits.maxPoolPatterns = std::numeric_limits<std::int64_t>::max();
            }
        } else if (std::strcmp(argv[i], "--neighbourhoods") == 0 && hasValue) {
            limits.maxNeighbourhoods = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--nodes") == 0 && hasValue) {
            limits.maxBranchNodes = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--write") == 0 && hasValue) {
            writeDir = argv[++i];
        } else if (std::strcmp(argv[i], "--job") == 0 && hasValue) {
            jobDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: optimise_memory [--seconds SEC] [--every SEC] "
                                 "[--pieces N] [--pool N] [--neighbourhoods N] [--nodes N] "
                                 "[--write DIR | --job DIR]\n");
            return 2;
        }
    }
    CuttingJob generated = generatedJob(pieces);
    if (!jobDir.empty()) {
        auto stock = loadJobRows(jobDir + "/St.dat", "QStock");
        auto order = loadJobRows(jobDir + "/Or.dat", "QOrder");
        if (!stock || !order) {
            std::fprintf(stderr, "%s\n", (stock ? order.message() : stock.message()).c_str());
            return 1;
        }
        generated = CuttingJob{CutSettings{}, std::move(stock).value(), std::move(order).value()};
    }
    if (!writeDir.empty()) {
        const bool written = writeTable(writeDir + "/St.dat", generated.stock) &&
                             writeTable(writeDir + "/Or.dat", generated.order);
        if (!written) {
            std::fprintf(stderr, "could not write the job to %s\n", writeDir.c_str());
        }
        return written ? 0 : 1;
    }
    const PreparedRun prepared = prepareRun(generated);
    if (!prepared.accepted()) {
        std::fprintf(stderr, "%s\n", prepared.refusal.message().c_str());
        return 1;
    }
    const CuttingJob& job = prepared.job;
    FastCuttingEngine engine;
    engine.log().setEnabled(false);
    auto swept = runCalculation(engine, job);
    if (!swept) {
        std::fprintf(stderr, "%s\n", swept.message().c_str());
        return 1;
    }
    limits.timeLimitMs = static_cast<std::uint64_t>(seconds * 1000);
    std::printf("%s; the sweep's plan cuts %zu drums; RSS %.1f MB\n",
                jobDir.empty() ? (std::to_string(pieces) + " order pieces on " +
                                  std::to_string(pieces / 10 * 10) + " drums")
                                     .c_str()
                               : jobDir.c_str(),
                swept->rows.size(), residentMb());
    const auto limitText = [](std::int64_t limit) {
        return limit == std::numeric_limits<std::int64_t>::max() ? std::string("none")
                                                                 : std::to_string(limit);
    };
    std::printf("limits: pool %s patterns, %lld neighbourhoods, %lld nodes, %lld pricing rounds\n",
                limitText(limits.maxPoolPatterns).c_str(),
                static_cast<long long>(limits.maxNeighbourhoods),
                static_cast<long long>(limits.maxBranchNodes),
                static_cast<long long>(limits.maxPricingRounds));
    std::printf("%8s %8s %10s %10s\n", "s", "cpu s", "RSS MB", "lost");

    const std::atomic<bool> stop{false};
    LossWatch watch(scorePlan(swept->rows, job.settings).lostMaterial);
    OptimiseOutcome outcome;
    std::atomic<bool> done{false};
    const Clock::time_point start = Clock::now();
    std::thread worker([&] {
        outcome = optimisePlan(job, swept->rows, limits, stop, &watch);
        done = true;
    });
    double nextSample = 0;
    while (!done) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed >= nextSample) {
            std::printf("%8.0f %8.0f %10.1f %10lld\n", elapsed, processorSeconds(), residentMb(),
                        static_cast<long long>(watch.lost()));
            std::fflush(stdout);
            nextSample += every;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    worker.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("ended after %.1f s (%s): lost %lld, bound %lld, %lld drums, RSS %.1f MB, most "
                "patterns carried into a neighbourhood %lld\n",
                elapsed,
                outcome.timedOut ? "time limit" : (outcome.bound.proven ? "proven" : "work limits"),
                static_cast<long long>(outcome.score.lostMaterial),
                static_cast<long long>(outcome.bound.lostMaterial),
                static_cast<long long>(outcome.score.drumsCut), residentMb(),
                static_cast<long long>(outcome.largestPool));
    return 0;
}
