// One run with the chosen method: the sweep, then for Optimise the optimisation of its plan.
#include "app/plan_run.h"

#include "app/after_run.h"
#include "app/grouped_run.h"
#include "app/optimiser_module.h"

#include <chrono>
#include <limits>

namespace reelcut {

// When timeLimitMilliseconds gives no limit, the limit becomes half the largest std::uint64_t
// rather than the largest, which in effect never runs out.
OptimiseLimits optimiseLimits(std::optional<double> timeLimitSeconds) {
    OptimiseLimits limits;
    limits.timeLimitMs = timeLimitMilliseconds(timeLimitSeconds)
                             .value_or(std::numeric_limits<std::uint64_t>::max() / 2);
    return limits;
}

Status optimisePlan(PlanEnd& end, const CuttingJob& job, const PlanControl& control) {
    // When control has no stop flag, the module reads kNever, which stays false. It is static, so
    // the reference it is given outlives the call.
    static const std::atomic<bool> kNever{false};
    RunOutcome& outcome = end.outcome;
    // The measured time covers the entry lookup as well as the optimisation, and it is added to
    // the sweep's elapsedMs.
    const auto started = std::chrono::steady_clock::now();
    Expected<OptimiseOutcome> optimisedOrFailure = optimiseWithModule(
        job, outcome.rows, control.limits, control.stop ? *control.stop : kNever, control.observer);
    if (!optimisedOrFailure) {
        return optimisedOrFailure.status();
    }
    OptimiseOutcome optimised = std::move(optimisedOrFailure).value();
    outcome.elapsedMs +=
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - started)
                                       .count());
    outcome.rows = std::move(optimised.rows);
    outcome.summary = summarizePlan(job, outcome.rows);
    // The run counts as stopped if either the sweep or the optimisation stopped. runPlan keeps the
    // sweep's own flag in sweepStopped before this.
    outcome.stopped = outcome.stopped || optimised.stopped;
    // Lost material and placed length of the optimised plan, each beside the optimisation's bound
    // for it, then whether that bound is proven and whether the time ran out.
    end.bound = PlanProof{optimised.score.lostMaterial, optimised.bound.lostMaterial,
                          optimised.score.placedLength, optimised.bound.placeableLength,
                          optimised.bound.proven,       optimised.timedOut};
    return Status::success();
}

Expected<std::shared_ptr<const CalculatedPlan>> runPlan(CuttingEngine& engine,
                                                        const CuttingJob& job, JobAtStart start,
                                                        const RunOptions& options,
                                                        const PlanControl& control) {
    if (control.method == PlanMethod::Optimise) {
        // A missing optimiser fails the run before the sweep writes its files.
        if (Status loaded = loadOptimiser(); !loaded) {
            return loaded;
        }
    }
    // A job naming cable types returns the grouped run's PlanEnd as it is, without the
    // optimisation and Result.dat steps below.
    if (usesCableTypes(start.stock, start.order)) {
        Expected<PlanEnd> grouped = runGroupedPlan(engine, job, start, options, control);
        if (!grouped) {
            return grouped.status();
        }
        // On both paths, start's settings are replaced by the job's before the plan keeps it.
        start.settings = job.settings;
        return std::shared_ptr<const CalculatedPlan>(
            std::make_shared<CalculatedPlan>(std::move(grouped).value(), std::move(start)));
    }
    Expected<RunOutcome> swept = runCalculation(engine, job, options);
    if (!swept) {
        return swept.status();
    }
    // The bound starts empty and the save status starts as success, until the steps below fill
    // them.
    PlanEnd end{std::move(swept).value(), std::nullopt, Status::success(), {}, false};
    // This is taken before optimisePlan can fold the optimisation's stop into outcome.stopped.
    end.sweepStopped = end.outcome.stopped;
    // A sweep that did not run is neither optimised nor saved. A failed optimisation fails the
    // whole run, and no Result.dat is written for it.
    if (control.method == PlanMethod::Optimise && end.outcome.ran) {
        if (Status optimised = optimisePlan(end, job, control); !optimised) {
            return optimised;
        }
    }
    if (options.appDir && end.outcome.ran) {
        // The save comes after the optimisation, so the file holds the final plan. A failed save
        // is kept in resultSaved and does not fail the run.
        end.resultSaved = saveResultFile(end.outcome.rows, resultFilePath(*options.appDir));
    }
    start.settings = job.settings;
    return std::shared_ptr<const CalculatedPlan>(
        std::make_shared<CalculatedPlan>(std::move(end), std::move(start)));
}

} // namespace reelcut
