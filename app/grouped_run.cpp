// A job of several cable types: each type planned as a job of its own, side by side, then joined.
#include "app/grouped_run.h"

#include "app/after_run.h"
#include "app/optimiser_module.h"
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

namespace reelcut {

// Keeps the settings whole and copies only the rows the group lists, in the group's order; each
// listed index must lie within job.stock or job.order.
CuttingJob groupJob(const CuttingJob& job, const CableGroup& group) {
    CuttingJob part{job.settings, {}, {}};
    part.stock.reserve(group.stockRows.size());
    for (const std::size_t row : group.stockRows) {
        part.stock.push_back(job.stock[row]);
    }
    part.order.reserve(group.orderRows.size());
    for (const std::size_t row : group.orderRows) {
        part.order.push_back(job.order[row]);
    }
    return part;
}

namespace {

using Clock = std::chrono::steady_clock;

/// How often a stop of the run is passed on to the engines of the types.
constexpr auto kStopRelayInterval = std::chrono::milliseconds(5);

/// The log's heading of a type's section.
std::string logHeading(const std::string& cable) {
    // Rows that name no type get "(none)" in place of an empty name.
    return "Cable: " + (cable.empty() ? std::string("(none)") : cable);
}

// A row without a number counts as none, and a negative number counts as zero: numbers {3, none,
// -2} give 3.
std::int64_t piecesOf(const std::vector<InputRow>& rows) {
    std::int64_t pieces = 0;
    for (const InputRow& row : rows) {
        pieces += std::max<std::int64_t>(row.number.value_or(0), 0);
    }
    return pieces;
}

/// One type's plan as its own run ended with it.
struct GroupRun {
    CuttingJob job;
    PlanEnd end;
    // Copied from the engine right after this type's sweep, before the same engine takes another
    // type.
    std::vector<std::string> logLines;
    // Set when this type's sweep returns a failure; sweepGroups reports the first one in group
    // order.
    Status failure = Status::success();
};

/// Passes an optimisation's news on as the whole job's: the better plan of one type beside the
/// plans of the others, the scores and bounds summed over the types.
class JoinedOptimiseObserver : public OptimiseObserver {
public:
    JoinedOptimiseObserver(OptimiseObserver& target, const std::vector<GroupRun>& runs,
                           std::size_t current)
        : m_target(target), m_runs(runs), m_current(current) {}

    // Each other type adds its last proof, and a type without a bound adds nothing: a current best
    // loss of 40 beside another type's lostMaterial of 10 is reported as 50.
    void progress(OptimiseStage stage, const PlanScore& best, const PlanBound& bound) override {
        PlanScore wholeBest = best;
        PlanBound wholeBound = bound;
        for (std::size_t i = 0; i < m_runs.size(); ++i) {
            if (i == m_current || !m_runs[i].end.bound) {
                continue;
            }
            const PlanProof& proof = *m_runs[i].end.bound;
            wholeBest.lostMaterial += proof.lostMaterial;
            wholeBest.placedLength += proof.placedLength;
            wholeBound.lostMaterial += proof.lossBound;
            wholeBound.placeableLength += proof.placeableLength;
        }
        m_target.progress(stage, wholeBest, wholeBound);
    }

    // The whole plan in group order, with the current type's new rows in its place and every other
    // type's rows as they stand.
    void improved(const std::vector<ResultRow>& rows) override {
        std::vector<ResultRow> whole;
        for (std::size_t i = 0; i < m_runs.size(); ++i) {
            const std::vector<ResultRow>& part = i == m_current ? rows : m_runs[i].end.outcome.rows;
            whole.insert(whole.end(), part.begin(), part.end());
        }
        m_target.improved(whole);
    }

private:
    OptimiseObserver& m_target;
    // Held by reference, so a type optimised earlier shows its optimised rows and bound here.
    const std::vector<GroupRun>& m_runs;
    std::size_t m_current;
};

/// Sweeps every type's job, on as many engines as there are workers, relaying a stop.
Status sweepGroups(CuttingEngine& engine, std::vector<GroupRun>& runs,
                   const std::vector<CableGroup>& groups, bool logOn, const PlanControl& control) {
    // With 8 hardware threads and 3 types the result is 3 workers: the caller's engine and 2 made
    // ones. Without makeEngine it is always 1.
    unsigned workers =
        control.workers > 0 ? control.workers : std::max(1u, std::thread::hardware_concurrency());
    if (!control.makeEngine) {
        workers = 1;
    }
    workers = static_cast<unsigned>(std::min<std::size_t>(workers, runs.size()));
    std::vector<std::unique_ptr<CuttingEngine>> extra;
    std::vector<CuttingEngine*> engines{&engine};
    for (unsigned i = 1; i < workers; ++i) {
        extra.push_back(control.makeEngine());
        // The made engines write decimals as the caller's engine does.
        extra.back()->log().setDecimalSeparator(engine.log().decimalSeparator());
        engines.push_back(extra.back().get());
    }
    // Saved so that the caller's engine gets its own log setting back after the sweep.
    const bool logWanted = engine.log().enabled();
    for (CuttingEngine* each : engines) {
        each->log().setEnabled(logOn);
    }

    std::mutex mutex;
    std::condition_variable ended;
    std::size_t next = 0;
    // Workers not yet finished; the waiting loop below ends when it reaches zero.
    unsigned running = workers;
    std::exception_ptr thrown;
    const auto work = [&](CuttingEngine& mine) {
        for (;;) {
            std::size_t index = 0;
            {
                std::lock_guard lock(mutex);
                // Types are handed out one at a time under the lock, lowest index first, to
                // whichever worker is free.
                if (next >= runs.size()) {
                    break;
                }
                index = next++;
                // Called under the lock, so two reports never overlap.
                if (control.cableProgress != nullptr) {
                    control.cableProgress->cableStarted(groups[index].cable, index, runs.size());
                }
            }
            GroupRun& run = runs[index];
            try {
                Expected<RunOutcome> swept = runCalculation(mine, run.job, RunOptions{});
                if (swept) {
                    run.end.outcome = std::move(swept).value();
                    run.logLines = mine.log().lines();
                } else {
                    run.failure = swept.status();
                }
            } catch (...) {
                // Out of memory, say: the other workers stop, and the caller hears of it.
                std::lock_guard lock(mutex);
                if (!thrown) {
                    thrown = std::current_exception();
                }
                // Pushing next to the end makes each worker's next turn leave the loop; types
                // already being swept still finish.
                next = runs.size();
            }
        }
        // Each worker counts itself out and wakes the waiting thread.
        std::lock_guard lock(mutex);
        --running;
        ended.notify_all();
    };
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < workers; ++i) {
        threads.emplace_back(work, std::ref(*engines[i]));
    }
    // The caller's engine also sweeps on a thread of its own; the calling thread only waits and
    // relays stops.
    threads.emplace_back(work, std::ref(*engines[0]));
    {
        // The caller stops its own engine (Stop, a time limit, Ctrl+C): the others follow.
        std::unique_lock lock(mutex);
        // Wakes every kStopRelayInterval or when a worker ends; a stop of the caller's engine or
        // of control.stop is passed to every engine.
        while (!ended.wait_for(lock, kStopRelayInterval, [&] { return running == 0; })) {
            if (engine.stopRequested() || (control.stop != nullptr && control.stop->load())) {
                for (CuttingEngine* each : engines) {
                    each->requestStop();
                }
            }
        }
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Only the caller's engine's log setting is restored; the made engines end with this function.
    engine.log().setEnabled(logWanted);
    // Rethrown only after every thread has been joined.
    if (thrown) {
        std::rethrow_exception(thrown);
    }
    for (const GroupRun& run : runs) {
        if (!run.failure.ok()) {
            return run.failure;
        }
    }
    return Status::success();
}

} // namespace

Expected<PlanEnd> runGroupedPlan(CuttingEngine& engine, const CuttingJob& job,
                                 const JobAtStart& start, const RunOptions& options,
                                 const PlanControl& control) {
    const auto started = Clock::now();
    std::vector<CableGroup> groups = cableGroups(start.stock, start.order);
    // An empty cables list keeps every type; otherwise a type that is not listed is dropped.
    if (!control.cables.empty()) {
        std::erase_if(groups, [&](const CableGroup& group) {
            return std::find(control.cables.begin(), control.cables.end(), group.cable) ==
                   control.cables.end();
        });
    }
    if (groups.empty()) {
        return PlanEnd{}; // no row of the types asked for: nothing to plan
    }
    std::vector<GroupRun> runs;
    runs.reserve(groups.size());
    std::int64_t listed = 0;
    for (const CableGroup& group : groups) {
        runs.push_back(GroupRun{groupJob(job, group), {}, {}, Status::success()});
        // Counts the pieces of the kept types only, stock and order together.
        listed += piecesOf(runs.back().job.stock) + piecesOf(runs.back().job.order);
    }
    // The log lists every piece of every type: the limit is the whole run's.
    const bool logWanted = engine.log().enabled();
    Status logRefused = Status::success();
    // Over the limit no type logs, and the refusal becomes the outcome's logSaved.
    if (logWanted && listed > kMaxLoggedPieces) {
        logRefused =
            Status::failure(ErrorKind::LogTooLarge, {.maximum = kMaxLoggedPieces, .count = listed});
    }
    if (Status swept = sweepGroups(engine, runs, groups, logWanted && logRefused.ok(), control);
        !swept) {
        return swept;
    }

    const bool stopped =
        engine.stopRequested() || (control.stop != nullptr && control.stop->load());
    const bool sweepStopped = std::any_of(
        runs.begin(), runs.end(), [](const GroupRun& run) { return run.end.outcome.stopped; });
    // Optimisation is skipped once a stop was asked for; the swept plans stand.
    if (control.method == PlanMethod::Optimise && !stopped) {
        const std::uint64_t limitMs = control.limits.timeLimitMs;
        const auto deadline = started + std::chrono::milliseconds(limitMs);
        // Only types that ran are optimised and counted.
        std::size_t left = static_cast<std::size_t>(std::count_if(
            runs.begin(), runs.end(), [](const GroupRun& run) { return run.end.outcome.ran; }));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            GroupRun& run = runs[i];
            if (!run.end.outcome.ran) {
                continue;
            }
            // An even share of the time left, so that the time a quick type leaves goes to
            // the types after it.
            const auto now = Clock::now();
            // Example: deadline 9000 ms after start, sweep done at 3000 ms, 3 types left; the
            // first gets 2000 ms. If it ends at 3500 ms, the next gets 5500 / 2 = 2750 ms.
            const auto remaining =
                now < deadline
                    ? std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()
                    : 0;
            PlanControl share = control;
            // At least 1 ms, even once the deadline has passed.
            share.limits.timeLimitMs =
                std::max<std::uint64_t>(1, static_cast<std::uint64_t>(remaining) / left);
            // Lives only for this type's optimisation; share.observer points into it.
            std::optional<JoinedOptimiseObserver> joined;
            if (control.observer != nullptr) {
                joined.emplace(*control.observer, runs, i);
                share.observer = &*joined;
            }
            if (control.cableProgress != nullptr) {
                control.cableProgress->cableStarted(groups[i].cable, i, runs.size());
            }
            // optimisePlan changes run.end in place; the first failure ends the whole run before
            // Result.dat is written.
            if (Status optimised = optimisePlan(run.end, run.job, share); !optimised) {
                return optimised;
            }
            --left;
        }
    }

    // Joined in group order: the rows, the summary, the counters and the log.
    PlanEnd end;
    end.sweepStopped = sweepStopped;
    RunOutcome& whole = end.outcome;
    CalcLog joinedLog;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RunOutcome& part = runs[i].end.outcome;
        PlanSection section;
        section.cable = groups[i].cable;
        // Each section starts where the rows joined so far end, so sections are contiguous and
        // ascending, which cableOfRow's binary search relies on.
        section.firstRow = whole.rows.size();
        section.rowCount = part.rows.size();
        section.stockRows = groups[i].stockRows;
        section.orderRows = groups[i].orderRows;
        section.summary = part.summary;
        section.bound = runs[i].end.bound;
        section.totalCalcs = part.totalCalcs;
        section.stopped = part.stopped;
        // The order asks for pieces of this type, but the stock holds none of it.
        section.noDrumInStock = piecesOf(runs[i].job.order) > 0 && piecesOf(runs[i].job.stock) == 0;
        // A type that did not run leaves its whole stock and order.
        if (!part.ran) {
            // A type that was not planned leaves all of it: its drums and pieces remain.
            section.summary =
                planSummary({}, job.settings.minRest, piecesByLength(runs[i].job.stock, false),
                            piecesByLength(runs[i].job.order, true));
        }
        whole.ran = whole.ran || part.ran;
        whole.stopped = whole.stopped || part.stopped;
        whole.totalCalcs += part.totalCalcs;
        // The last type that reports progress supplies the whole run's progress.
        if (!part.progress.empty()) {
            whole.progress = part.progress;
        }
        addSummary(whole.summary, section.summary);
        whole.rows.insert(whole.rows.end(), std::make_move_iterator(part.rows.begin()),
                          std::make_move_iterator(part.rows.end()));
        // Bounds are summed over the types. The joined plan is proven only if every type with a
        // bound is proven, and timed out if any type timed out.
        if (section.bound) {
            if (!end.bound) {
                end.bound = PlanProof{};
                end.bound->proven = true;
            }
            end.bound->lostMaterial += section.bound->lostMaterial;
            end.bound->lossBound += section.bound->lossBound;
            end.bound->placedLength += section.bound->placedLength;
            end.bound->placeableLength += section.bound->placeableLength;
            end.bound->proven = end.bound->proven && section.bound->proven;
            end.bound->timedOut = end.bound->timedOut || section.bound->timedOut;
        }
        // Every type gets its heading, even one with no log lines.
        joinedLog.add(logHeading(section.cable));
        for (std::string& line : runs[i].logLines) {
            joinedLog.add(std::move(line));
        }
        end.sections.push_back(std::move(section));
    }
    // Covers grouping, sweep and optimisation together.
    whole.elapsedMs = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    // Stays the refusal, or success when no log was wanted or no folder was given.
    whole.logSaved = logRefused;
    if (options.appDir && logWanted && logRefused.ok()) {
        joinedLog.setEnabled(true);
        joinedLog.setFile(logFilePath(*options.appDir));
        whole.logSaved = joinedLog.save();
    }
    // Written only when some type ran.
    if (options.appDir && whole.ran) {
        std::vector<std::string> cables;
        cables.reserve(whole.rows.size());
        for (const PlanSection& section : end.sections) {
            // Sections A with 2 rows and B with 1 give cables {A, A, B}, one per result row.
            cables.insert(cables.end(), section.rowCount, section.cable);
        }
        end.resultSaved = saveResultFile(whole.rows, resultFilePath(*options.appDir), cables, true);
    }
    return end;
}

} // namespace reelcut
