// The optimiser on whole jobs: its plans, its bounds, its limits.
#include "optimise_fixture.h"

namespace reelcut::test {
namespace {

/// Limits small enough for a test, never reached by the clock on the jobs here.
OptimiseLimits testLimits() {
    OptimiseLimits limits;
    limits.timeLimitMs = 600'000;
    limits.maxPricingRounds = 200;
    limits.maxBranchNodes = 500;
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

/// Checks a plan the optimiser handed back against its start: a plan of the job, scored as its
/// rows score, never worse than the start and never placing less length or fewer pieces.
void expectValidAndNoWorse(const CuttingJob& job, const Optimised& run) {
    EXPECT_EQ(planProblems(job, run.outcome.rows), "");
    EXPECT_EQ(run.outcome.score, scorePlan(run.outcome.rows, job.settings));
    const PlanScore start = scorePlan(run.start, job.settings);
    EXPECT_FALSE(betterPlan(start, run.outcome.score));
    EXPECT_GE(run.outcome.score.placedLength, start.placedLength);
    EXPECT_GE(run.outcome.score.placedPieces, start.placedPieces);
}

/// On jobs small enough to try every plan, the optimiser finds the best one and says so.
TEST(Optimiser, FindsAndProvesTheBestPlanOfSmallJobs) {
    for (unsigned seed = 1; seed <= 80; ++seed) {
        const CuttingJob job = tinyJob(seed);
        SCOPED_TRACE(describe(job));
        const Optimised run = optimiseSweepPlan(job);
        expectValidAndNoWorse(job, run);
        const PlanScore start = scorePlan(run.start, job.settings);
        EXPECT_EQ(run.outcome.score, bestByEnumeration(job, start.placedPieces));
        EXPECT_TRUE(run.outcome.bound.proven);
    }
}

/// Jobs of up to a few dozen pieces with stock to spare or too little, with and without the band
/// of forbidden rests: the plan is valid and never worse than the sweep's.
TEST(Optimiser, NeverWorseThanTheSweep) {
    RandomJobShape larger;
    larger.maxStockRows = 4;
    larger.maxDrums = 8;
    larger.maxOrderRows = 10;
    larger.maxPieces = 8;
    int improved = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const CuttingJob job = randomJob(seed + 1000, larger);
        SCOPED_TRACE(describe(job));
        const Optimised run = optimiseSweepPlan(job);
        expectValidAndNoWorse(job, run);
        improved += betterPlan(run.outcome.score, scorePlan(run.start, job.settings)) ? 1 : 0;
    }
    EXPECT_GT(improved, 5); // the jobs leave the optimiser something to do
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
