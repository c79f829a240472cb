// The optimiser on whole jobs: its plans, its bounds, its limits.
#include "optimise_fixture.h"

namespace reelcut::test {
namespace {

/// Limits small enough for a test, never reached by the clock on the jobs here.
OptimiseLimits testLimits() {
    OptimiseLimits limits;
    limits.timeLimitMs = 600'000;
    limits.maxPricingRounds = 400;
    limits.maxBranchNodes = 5'000;
    limits.maxNeighbourhoods = 20;
    return limits;
}

struct Optimised {
    std::vector<ResultRow> start;
    OptimiseOutcome outcome;
};

Optimised optimiseSweepPlan(const CuttingJob& job, const OptimiseLimits& limits = testLimits()) {
    Optimised result;
    result.start = sweepPlan(job);
    std::atomic<bool> stop{false};
    result.outcome = optimisePlan(job, result.start, limits, stop);
    return result;
}

/// The bound never excludes a plan that exists: on jobs small enough to try every plan, no plan
/// places more than the placeable length, and a plan said to be proven is the best there is.
TEST(OptimiserBound, NeverBelowTheBestPlanThatExists) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const CuttingJob job = tinyJob(seed);
        SCOPED_TRACE(describe(job));
        const Optimised run = optimiseSweepPlan(job);
        const PlanScore start = scorePlan(run.start, job.settings);
        const PlanScore best = bestByEnumeration(job, start.placedPieces);
        const PlanBound& bound = run.outcome.bound;
        EXPECT_GE(bound.placeableLength, best.placedLength);
        if (bound.proven) {
            EXPECT_EQ(run.outcome.score, best);
        }
    }
}

/// Each figure of the bound holds for the plan handed back: no more length or pieces placed than
/// the bound allows, no less loss or fewer drums.
TEST(OptimiserBound, HoldsForThePlanHandedBack) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const CuttingJob job = randomJob(seed);
        SCOPED_TRACE(describe(job));
        const Optimised run = optimiseSweepPlan(job);
        const PlanScore& score = run.outcome.score;
        const PlanBound& bound = run.outcome.bound;
        EXPECT_GE(bound.placeableLength, score.placedLength);
        EXPECT_GE(bound.placeablePieces, score.placedPieces);
        EXPECT_LE(bound.lostMaterial, score.lostMaterial);
        EXPECT_LE(bound.fewestDrums, score.drumsCut);
        EXPECT_EQ(bound.proven, bound.placeableLength == score.placedLength &&
                                    bound.placeablePieces == score.placedPieces &&
                                    bound.lostMaterial == score.lostMaterial &&
                                    bound.fewestDrums == score.drumsCut);
    }
}

} // namespace
} // namespace reelcut::test
