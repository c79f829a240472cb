#include "optimise/optimiser.h"

namespace reelcut {

OptimiseOutcome optimisePlan(const CuttingJob& job, const std::vector<ResultRow>& startPlan,
                             const OptimiseLimits& limits, const std::atomic<bool>& stop,
                             OptimiseObserver* observer) {
    (void)limits;
    (void)stop;
    (void)observer;
    OptimiseOutcome outcome;
    outcome.rows = startPlan;
    outcome.score = scorePlan(startPlan, job.settings);
    return outcome;
}

} // namespace reelcut
