// Runs the optimiser from its module, which a process loads the first time it optimises.
#pragma once

#include "optimise/optimiser.h"
#include "tables/status.h"

#include <atomic>
#include <vector>

namespace reelcut {

/// Loads the optimiser module unless it is loaded already. A run that will optimise asks first, so
/// that a missing module fails it before the sweep writes anything.
Status loadOptimiser();

/// optimisePlan (optimise/optimiser.h) run by the optimiser module, which is loaded on first use.
/// Fails when the module is missing, does not load, or comes from another build of the program;
/// an exception of the optimisation (std::bad_alloc) reaches the caller as from a direct call.
Expected<OptimiseOutcome> optimiseWithModule(const CuttingJob& job,
                                             const std::vector<ResultRow>& startPlan,
                                             const OptimiseLimits& limits,
                                             const std::atomic<bool>& stop,
                                             OptimiseObserver* observer = nullptr);

} // namespace reelcut
