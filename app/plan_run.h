// One run with the chosen method, ending in the one calculated plan every output reads.
#pragma once
#include "app/calculated_plan.h"
#include "app/method_settings.h"
#include "engine/engine.h"
#include "engine/run.h"
#include "optimise/optimiser.h"

#include <atomic>
#include <memory>
#include <optional>

namespace reelcut {

/// How a run plans and what may end it early.
struct PlanControl {
    PlanMethod method = PlanMethod::Sweep;
    OptimiseLimits limits;                   ///< for Optimise
    const std::atomic<bool>* stop = nullptr; ///< set to end an optimisation with its best plan
    OptimiseObserver* observer = nullptr;    ///< an optimisation's progress and better plans
};

/// The limits of an optimisation with the user's time limit in seconds; none: no limit.
OptimiseLimits optimiseLimits(std::optional<double> timeLimitSeconds);

/// One run with the chosen method. The sweep runs as runCalculation does (its rows, counters and
/// log unchanged); Optimise then improves its plan, works the summary out from it, adds the
/// optimisation's time to the elapsed time and gives the bound beside the plan. A stop during the
/// sweep ends the run with the sweep's plan. Result.dat is written once, with the plan the run
/// ends with, when the options name a program folder and there was something to cut. start is
/// the stock and order rows with their references as they were at Start; its settings are the
/// job's.
Expected<std::shared_ptr<const CalculatedPlan>> runPlan(CuttingEngine& engine,
                                                        const CuttingJob& job, JobAtStart start,
                                                        const RunOptions& options,
                                                        const PlanControl& control);

} // namespace reelcut
