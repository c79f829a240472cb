#include "app/plan_run.h"

#include "app/optimiser_module.h"

#include <chrono>

namespace reelcut {

OptimiseLimits optimiseLimits(std::int32_t timeLimitSeconds) {
    OptimiseLimits limits;
    limits.timeLimitMs = static_cast<std::uint64_t>(std::max(timeLimitSeconds, 1)) * 1000;
    return limits;
}

Expected<RunOutcome> runPlan(CuttingEngine& engine, const CuttingJob& job,
                             const RunOptions& options, const PlanControl& control) {
    if (control.method == PlanMethod::Optimise) {
        // A missing optimiser fails the run before the sweep writes its files.
        if (Status loaded = loadOptimiser(); !loaded) {
            return loaded;
        }
    }
    Expected<RunOutcome> swept = runCalculation(engine, job, options);
    if (!swept || control.method == PlanMethod::Sweep || !swept->ran) {
        return swept;
    }
    RunOutcome outcome = std::move(swept).value();
    static const std::atomic<bool> kNever{false};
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
    outcome.stopped = outcome.stopped || optimised.stopped;
    outcome.proof = PlanProof{optimised.score.lostMaterial, optimised.bound.lostMaterial,
                              optimised.score.placedLength, optimised.bound.placeableLength,
                              optimised.bound.proven,       optimised.timedOut};
    if (options.appDir && outcome.resultSaved.ok()) {
        outcome.resultSaved = saveResultFile(outcome.rows, *options.appDir / "Result.dat");
    }
    return outcome;
}

} // namespace reelcut
