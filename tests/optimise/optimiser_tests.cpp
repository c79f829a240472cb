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

/// Jobs of up to a few dozen pieces.
RandomJobShape largerJobs() {
    RandomJobShape shape;
    shape.maxStockRows = 4;
    shape.maxDrums = 8;
    shape.maxOrderRows = 10;
    shape.maxPieces = 8;
    return shape;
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

/// With no pattern listed, the bound comes from the linear programme alone. On jobs small enough
/// to try every plan it never excludes the best plan there is: no plan places more length; none
/// that places as much places more pieces; none that places as much and as many loses less; and a
/// plan said to be proven is the best.
TEST(OptimiserBound, NeverExcludesTheBestPlan) {
    OptimiseLimits limits = testLimits();
    limits.maxListedPatterns = 0;
    int proven = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        const CuttingJob job = tinyJob(seed);
        SCOPED_TRACE(describe(job));
        const Optimised run = optimiseSweepPlan(job, limits);
        expectValidAndNoWorse(job, run);
        const PlanScore best =
            bestByEnumeration(job, scorePlan(run.start, job.settings).placedPieces);
        const PlanScore& score = run.outcome.score;
        const PlanBound& bound = run.outcome.bound;
        EXPECT_GE(bound.placeableLength, best.placedLength);
        if (score.placedLength == best.placedLength) {
            EXPECT_GE(bound.placeablePieces, best.placedPieces);
            if (score.placedPieces == best.placedPieces) {
                EXPECT_LE(bound.lostMaterial, best.lostMaterial);
                if (score.lostMaterial == best.lostMaterial) {
                    EXPECT_LE(bound.fewestDrums, best.drumsCut);
                }
            }
        }
        if (bound.proven) {
            EXPECT_EQ(score, best);
            ++proven;
        }
    }
    EXPECT_GT(proven, 20); // the programme's bound proves plans on its own
}

/// Jobs of up to a few dozen pieces with stock to spare or too little, with and without the band
/// of forbidden rests: the plan is valid and never worse than the sweep's, and each figure of the
/// bound holds for it (no more length or pieces placed than the bound allows, no less loss or
/// fewer drums).
TEST(Optimiser, NeverWorseThanTheSweepAndWithinItsBound) {
    int improved = 0;
    int unproven = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const CuttingJob job = randomJob(seed + 1000, largerJobs());
        SCOPED_TRACE(describe(job));
        const Optimised run = optimiseSweepPlan(job);
        expectValidAndNoWorse(job, run);
        const PlanScore& score = run.outcome.score;
        const PlanBound& bound = run.outcome.bound;
        EXPECT_GE(bound.placeableLength, score.placedLength);
        EXPECT_GE(bound.placeablePieces, score.placedPieces);
        EXPECT_LE(bound.lostMaterial, score.lostMaterial);
        EXPECT_LE(bound.fewestDrums, score.drumsCut);
        improved += betterPlan(score, scorePlan(run.start, job.settings)) ? 1 : 0;
        unproven += bound.proven ? 0 : 1;
    }
    EXPECT_GT(improved, 5); // the jobs leave the optimiser something to do
    EXPECT_GT(unproven, 2); // and the bound is not merely the plan's own figures
}

/// Lengths in the hundreds of millions with a small cell limit make the pricing table coarse:
/// the plans stay valid and no worse than the sweep's, and the bound still holds.
TEST(Optimiser, LongLengthsWithACoarseTable) {
    RandomJobShape longLengths = largerJobs();
    longLengths.minDrum = 300'000'000;
    longLengths.maxDrum = 2'000'000'000;
    longLengths.minPiece = 20'000'001;
    longLengths.maxPiece = 700'000'001;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        CuttingJob job = randomJob(seed + 2000, longLengths);
        job.settings.maxCutLoss *= 100'000;
        job.settings.minRest *= 1'000'000;
        SCOPED_TRACE(describe(job));
        OptimiseLimits limits = testLimits();
        limits.maxPricingCells = 50'000;
        const Optimised run = optimiseSweepPlan(job, limits);
        expectValidAndNoWorse(job, run);
        EXPECT_GE(run.outcome.bound.placeableLength, run.outcome.score.placedLength);
        EXPECT_LE(run.outcome.bound.lostMaterial, run.outcome.score.lostMaterial);
    }
}

/// A job of a few dozen pieces whose first plans leave room to improve.
CuttingJob builderJob() {
    CuttingJob job;
    job.settings = CutSettings{1, 1, 10, 250, 1, 1};
    job.stock = {{8, 1000}, {8, 1500}, {6, 2000}, {2, 3000}};
    job.order = {{4, 35},  {3, 48},  {3, 62},  {4, 75},  {3, 90},  {3, 110},
                 {3, 125}, {2, 150}, {3, 180}, {3, 220}, {2, 260}, {2, 310}};
    return job;
}

/// Jobs the optimiser cannot prove within the test limits, so that every stage runs.
TEST(Optimiser, SameJobGivesTheSamePlan) {
    for (const unsigned seed : {1001u, 1024u, 1027u}) {
        const CuttingJob job = randomJob(seed, largerJobs());
        SCOPED_TRACE(describe(job));
        const Optimised first = optimiseSweepPlan(job);
        const Optimised second = optimiseSweepPlan(job);
        EXPECT_FALSE(first.outcome.bound.proven);
        EXPECT_EQ(first.outcome.rows, second.outcome.rows);
        EXPECT_EQ(first.outcome.score, second.outcome.score);
        EXPECT_EQ(first.outcome.bound, second.outcome.bound);
    }
}

/// A pool limit far below the patterns a job's neighbourhoods meet: the pool is pruned back
/// within it before each neighbourhood, and the plan stays valid, no worse than the start and the
/// same for the same job.
TEST(Optimiser, PoolStaysWithinItsLimit) {
    constexpr std::int64_t kLimit = 40;
    const CuttingJob job = randomJob(1024, largerJobs());
    SCOPED_TRACE(describe(job));
    const Optimised free = optimiseSweepPlan(job);
    ASSERT_GT(free.outcome.largestPool, 2 * kLimit); // the job needs the limit

    OptimiseLimits limited = testLimits();
    limited.maxPoolPatterns = kLimit;
    const Optimised first = optimiseSweepPlan(job, limited);
    const Optimised second = optimiseSweepPlan(job, limited);
    EXPECT_GT(first.outcome.largestPool, 0);
    EXPECT_LE(first.outcome.largestPool, kLimit);
    expectValidAndNoWorse(job, first);
    EXPECT_EQ(first.outcome.rows, second.outcome.rows);
    EXPECT_EQ(first.outcome.bound, second.outcome.bound);
    EXPECT_EQ(first.outcome.largestPool, second.outcome.largestPool);
}

/// Records what an optimisation shows, and asks for a stop at the n-th report.
struct RecordingObserver : OptimiseObserver {
    std::atomic<bool>* stop = nullptr;
    int stopAtReport = -1;
    std::vector<OptimiseStage> stages;
    std::vector<PlanScore> scores;
    std::vector<PlanBound> bounds;
    std::vector<std::vector<ResultRow>> plans;
    void progress(OptimiseStage stage, const PlanScore& best, const PlanBound& bound) override {
        stages.push_back(stage);
        scores.push_back(best);
        bounds.push_back(bound);
        if (stop && int(stages.size()) == stopAtReport) {
            stop->store(true);
        }
    }
    void improved(const std::vector<ResultRow>& rows) override { plans.push_back(rows); }
};

/// A stop at any moment, before the start included, hands back a valid plan no worse than the
/// start; so does a time limit that is already over.
TEST(Optimiser, StopOrTimeLimitHandsBackAValidPlanNoWorseThanTheStart) {
    const CuttingJob job = builderJob();
    const std::vector<ResultRow> start = sweepPlan(job);
    std::atomic<bool> noStop{false};
    RecordingObserver whole;
    optimisePlan(job, start, testLimits(), noStop, &whole);
    const int reports = static_cast<int>(whole.stages.size());
    ASSERT_GT(reports, 4);
    struct Case {
        std::string name;
        bool stopBefore;
        int stopAtReport;
        std::uint64_t timeLimitMs;
    };
    const std::vector<Case> cases{
        {"stop before the start", true, -1, 600'000},
        {"stop at the first report", false, 1, 600'000},
        {"stop at the second report", false, 2, 600'000},
        {"stop halfway", false, reports / 2, 600'000},
        {"no time at all", false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> stop{c.stopBefore};
        RecordingObserver observer;
        observer.stop = &stop;
        observer.stopAtReport = c.stopAtReport;
        OptimiseLimits limits = testLimits();
        limits.timeLimitMs = c.timeLimitMs;
        Optimised run;
        run.start = start;
        run.outcome = optimisePlan(job, start, limits, stop, &observer);
        expectValidAndNoWorse(job, run);
        EXPECT_EQ(run.outcome.stopped, c.timeLimitMs > 0);
        EXPECT_EQ(run.outcome.timedOut, c.timeLimitMs == 0);
        if (c.stopBefore) {
            EXPECT_EQ(run.outcome.rows, start);
        }
    }
}

/// The reports run through the stages in order and end with Done; every better plan is shown
/// once, each better than the one before, the last one being the plan handed back; the length
/// bound shown holds for that plan all along.
TEST(Optimiser, ReportsStagesBetterPlansAndBounds) {
    const CuttingJob job = builderJob();
    std::atomic<bool> stop{false};
    RecordingObserver observer;
    const std::vector<ResultRow> start = sweepPlan(job);
    const OptimiseOutcome outcome = optimisePlan(job, start, testLimits(), stop, &observer);
    ASSERT_FALSE(observer.stages.empty());
    EXPECT_TRUE(std::is_sorted(observer.stages.begin(), observer.stages.end()));
    EXPECT_EQ(observer.stages.back(), OptimiseStage::Done);
    ASSERT_FALSE(observer.plans.empty()); // the job leaves room to improve
    EXPECT_EQ(observer.plans.back(), outcome.rows);
    PlanScore previous = scorePlan(start, job.settings);
    for (const std::vector<ResultRow>& plan : observer.plans) {
        EXPECT_EQ(planProblems(job, plan), "");
        const PlanScore score = scorePlan(plan, job.settings);
        EXPECT_TRUE(betterPlan(score, previous));
        previous = score;
    }
    for (const PlanBound& bound : observer.bounds) {
        EXPECT_GE(bound.placeableLength, outcome.score.placedLength);
    }
    EXPECT_EQ(observer.scores.back(), outcome.score);
    EXPECT_EQ(observer.bounds.back(), outcome.bound);
}

} // namespace
} // namespace reelcut::test
