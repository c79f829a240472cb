// A warehouse job of many cable types: one Start against the types planned one at a time, the
// gain from a second core, and 10,000 types of one piece each (time and peak memory).
#include "app/cable_groups.h"
#include "app/grouped_run.h"
#include "engine/fast_engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <atomic>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace reelcut;
using Clock = std::chrono::steady_clock;

// The same rows twice, index for index: plain rows that the engine calculates, and rows that also
// carry the cable name, which the planned run uses to split the job into types.
struct TypedJob {
    CuttingJob job;
    JobAtStart start;
};

// Each call appends to both views at once, so the two stay equal in count and order; the reference
// field is left empty and only the cable name is set.
void addRow(TypedJob& typed, bool stock, std::int32_t number, std::int32_t length,
            const std::string& cable) {
    (stock ? typed.job.stock : typed.job.order).push_back(InputRow{number, length});
    (stock ? typed.start.stock : typed.start.order)
        .push_back(ReferencedRow{number, length, {}, cable});
}

/// `types` types, each about `drums` drums and `pieces` pieces, drawn from a seed.
TypedJob warehouse(int types, int drums, int pieces, unsigned seed) {
    std::mt19937 random(seed);
    // A fresh distribution on each draw; its results depend on the standard library, so a seed
    // repeats its job only with the same library.
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    TypedJob typed;
    for (int type = 0; type < types; ++type) {
        const std::string name = "Type " + std::to_string(type);
        // Each row takes 1 to 3 drums, cut down to what is left, so a type gets exactly `drums`
        // drums: for 75, rows of, say, 3, 1, 2 and so on until `left` reaches 0.
        for (int left = drums; left > 0;) {
            const int number = std::min(left, pick(1, 3));
            // Drum lengths run from 500 to 3000 in steps of 50.
            addRow(typed, true, number, pick(10, 60) * 50, name);
            left -= number;
        }
        for (int left = pieces; left > 0;) {
            const int number = std::min(left, pick(1, 4));
            // Piece lengths run from 20 to 400 in steps of 5, so every piece is shorter than the
            // shortest drum.
            addRow(typed, false, number, pick(4, 80) * 5, name);
            left -= number;
        }
    }
    return typed;
}

double millisecondsSince(Clock::time_point started) {
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

/// The median of `repeats` timings of `work`, in milliseconds.
template <typename Work> double median(int repeats, Work work) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const auto started = Clock::now();
        work();
        times.push_back(millisecondsSince(started));
    }
    std::sort(times.begin(), times.end());
    // The middle of the sorted timings, so one slow outlier does not move the result; for 5
    // repeats this is the third.
    return times[times.size() / 2];
}

double wholeJob(const TypedJob& typed, unsigned workers, PlanMethod method = PlanMethod::Sweep) {
    FastCuttingEngine engine;
    PlanControl control;
    control.method = method;
    control.workers = workers;
    // Further engines for the run come from this factory, alongside the one passed to runPlan.
    control.makeEngine = [] { return std::make_unique<FastCuttingEngine>(); };
    // Only runPlan is timed, not building the engine or the controls.
    const auto started = Clock::now();
    const auto plan = runPlan(engine, typed.job, typed.start, RunOptions{}, control);
    const double ms = millisecondsSince(started);
    // A failed plan is reported, but its time is still returned and counted in the median.
    if (!plan) {
        std::fprintf(stderr, "failed: %s\n", plan.status().message().c_str());
    } else if (method == PlanMethod::Optimise && (*plan)->bound()) {
        std::printf("  optimised: lost material %lld, bound %lld, %s\n",
                    static_cast<long long>((*plan)->bound()->lostMaterial),
                    static_cast<long long>((*plan)->bound()->lossBound),
                    (*plan)->bound()->timedOut ? "time limit reached" : "ended before it");
    }
    return ms;
}

// The same types calculated one job at a time: each cable group's rows become a job of their own
// with a fresh engine, and only the calculations are timed and added up, not the grouping.
double separateRuns(const TypedJob& typed) {
    double total = 0;
    for (const CableGroup& group : cableGroups(typed.start.stock, typed.start.order)) {
        const CuttingJob part = groupJob(typed.job, group);
        FastCuttingEngine engine;
        const auto started = Clock::now();
        (void)runCalculation(engine, part);
        total += millisecondsSince(started);
    }
    return total;
}

/// Stop pressed at moments in a long run of 12 types: the longest time from the press to the
/// plan, in milliseconds.
double longestStopDelay(PlanMethod method) {
    // 12 types of 400 drums and 3000 pieces each, drawn from a different seed than the main job.
    TypedJob job = warehouse(12, 400, 3000, 3);
    job.job.settings.step = 1;     // every allowance
    job.job.settings.maxCalc = 100; // and a hundred million steps per size: a long sweep
    // The planned run reads the settings of its own view, so it gets the same changes as the
    // engine's job.
    job.start.settings = job.job.settings;
    std::mt19937 random(5);
    double longest = 0;
    {
        FastCuttingEngine engine;
        PlanControl control;
        control.makeEngine = [] { return std::make_unique<FastCuttingEngine>(); };
        const auto started = Clock::now();
        (void)runPlan(engine, job.job, job.start, RunOptions{}, control);
        std::printf("  (the sweep of these 12 types runs %.0f ms unstopped)\n",
                    millisecondsSince(started));
    }
    for (int trial = 0; trial < 10; ++trial) {
        FastCuttingEngine engine;
        std::atomic<bool> stop{false};
        PlanControl control;
        control.method = method;
        control.stop = &stop;
        control.makeEngine = [] { return std::make_unique<FastCuttingEngine>(); };
        // A press between 5 and 80 ms into the run, drawn from a fixed seed so every trial set
        // repeats.
        const int after = std::uniform_int_distribution<int>(5, 80)(random);
        Clock::time_point pressed;
        // The thread notes the moment of the press, then stops the engine and raises the flag the
        // run watches.
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(after));
            pressed = Clock::now();
            engine.requestStop();
            stop = true;
        });
        (void)runPlan(engine, job.job, job.start, RunOptions{}, control);
        // The join makes `pressed` safe to read; if the plan ended before the press, the join
        // waits out the sleep and the measured delay is near zero.
        stopper.join();
        longest = std::max(longest, millisecondsSince(pressed));
    }
    return longest;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The largest resident size over the whole life of the process, so a later reading never falls
    // below an earlier one.
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    // Optimise runs only when the first argument is exactly "--optimise".
    const bool optimise = argc > 1 && std::string(argv[1]) == "--optimise";
    // 40 types of 75 drums and 200 pieces: 3000 drums and 8000 pieces, as the line below prints.
    const TypedJob job = warehouse(40, 75, 200, 7);
    std::printf("Warehouse: 40 types, %zu stock rows, %zu order rows (3000 drums, 8000 pieces)\n",
                job.job.stock.size(), job.job.order.size());
    const double one = median(5, [&] { wholeJob(job, 1); });
    const double two = median(5, [&] { wholeJob(job, 2); });
    const double separate = median(5, [&] { separateRuns(job); });
    std::printf("  one Start, sweep, 1 worker:   %8.1f ms\n", one);
    std::printf("  one Start, sweep, 2 workers:  %8.1f ms (gain %.2fx)\n", two, one / two);
    std::printf("  40 separate runs added up:    %8.1f ms\n", separate);
    if (optimise) {
        std::printf("  one Start, Optimise (default time limit): %.1f ms\n",
                    wholeJob(job, 2, PlanMethod::Optimise));
    }
    std::printf("Stop during a run of 12 large types, 10 presses: at most %.1f ms to the plan "
                "(sweep)\n",
                longestStopDelay(PlanMethod::Sweep));
    if (optimise) {
        std::printf("  and at most %.1f ms with Optimise\n",
                    longestStopDelay(PlanMethod::Optimise));
    }
    // Taken before the 10,000 types are built, so the two figures show how much these runs raise
    // the process's peak.
    const long before = peakKilobytes();
    const TypedJob many = warehouse(10000, 1, 1, 11);
    const double manyMs = wholeJob(many, 2);
    std::printf("10,000 types of one drum and one piece: %.1f ms, peak memory %ld MB (%ld MB "
                "before)\n",
                manyMs, peakKilobytes() / 1024, before / 1024);
    return 0;
}
