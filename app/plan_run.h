#pragma once

#include "app/job_files.h"
#include "engine/engine.h"
#include "engine/run.h"
#include "optimise/optimiser.h"

#include <atomic>

namespace reelcut {

/// How a run plans and what may end it early.
struct PlanControl {
    PlanMethod method = PlanMethod::Sweep;
    OptimiseLimits limits;                   ///< for Optimise
    const std::atomic<bool>* stop = nullptr; ///< set to end an optimisation with its best plan
    OptimiseObserver* observer = nullptr;    ///< an optimisation's progress and better plans
};

/// The limits of an optimisation with the user's time limit.
OptimiseLimits optimiseLimits(std::int32_t timeLimitSeconds);

/// One run with the chosen method. The sweep runs as runCalculation does (its rows, counters,
/// log and Result.dat unchanged); Optimise then improves its plan, rewrites Result.dat with the
/// better plan, works the summary out from it, adds the optimisation's time to the elapsed time
/// and gives the bound beside the plan (RunOutcome::proof). A stop during the sweep ends the run
/// with the sweep's plan.
Expected<RunOutcome> runPlan(CuttingEngine& engine, const CuttingJob& job,
                             const RunOptions& options, const PlanControl& control);

} // namespace reelcut
