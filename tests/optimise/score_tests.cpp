// The optimiser's plan score, its order, and the summary of a plan.
#include "engine/summary.h"
#include "optimise_fixture.h"

namespace reelcut::test {
namespace {

struct ScoreCase {
    const char* name;
    std::vector<ResultRow> rows;
    PlanScore expected;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreExamples : public ::testing::TestWithParam<ScoreCase> {};

// Settings: Fixed 3, Variable 2, maximum cut loss 10, minimum rest 100.
TEST_P(ScoreExamples, CountsLengthPiecesLossAndDrums) {
    const CutSettings cut{3, 2, 10, 100, 1, 1};
    EXPECT_EQ(scorePlan(GetParam().rows, cut), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Score, ScoreExamples,
    ::testing::Values(
        ScoreCase{"empty", {}, {0, 0, 0, 0}},
        // 1000 - 400 - 300 - (3 + 2 x 2) = 293 back to stock: the cut alone is lost.
        ScoreCase{"twoPiecesRestBack", {{293, 1000, {400, 300}, 700}}, {700, 2, 7, 1}},
        // A scrapped rest is lost with the cut: everything but the pieces.
        ScoreCase{"twoPiecesRestScrapped", {{5, 712, {400, 300}, 700}}, {700, 2, 12, 1}},
        ScoreCase{"singlePieceWholeDrum", {{0, 500, {500}, 500}}, {500, 1, 0, 1}},
        ScoreCase{"singlePieceScrap", {{8, 508, {500}, 500}}, {500, 1, 8, 1}},
        // One piece off a drum whose rest goes back still takes a cut: Fixed + Variable.
        ScoreCase{"singlePieceRestBack", {{200, 700, {500}, 500}}, {500, 1, 5, 1}},
        ScoreCase{"restAtMinimumGoesBack", {{100, 607, {300, 200}, 500}}, {500, 2, 7, 1}},
        ScoreCase{"severalDrumsAddUp",
                  {{0, 500, {500}, 500}, {5, 712, {400, 300}, 700}, {0, 39, {10, 10, 10}, 30}},
                  {1230, 6, 12 + 9, 3}}));

TEST(BetterPlan, EachFigureDecidesOnlyWhenTheOnesBeforeAreEqual) {
    const PlanScore base{1000, 10, 50, 5};
    struct Pair {
        const char* name;
        PlanScore better;
    };
    const std::vector<Pair> betters{
        {"more length despite everything else", {1001, 1, 900, 50}},
        {"more pieces at equal length", {1000, 11, 900, 50}},
        {"less loss at equal length and pieces", {1000, 10, 49, 50}},
        {"fewer drums at equal length, pieces and loss", {1000, 10, 50, 4}},
    };
    for (const Pair& pair : betters) {
        SCOPED_TRACE(pair.name);
        EXPECT_TRUE(betterPlan(pair.better, base));
        EXPECT_FALSE(betterPlan(base, pair.better));
    }
    EXPECT_FALSE(betterPlan(base, base));
}

TEST(SummarizePlan, RemainingStockListsFreeDrumsThenRestsJoiningEqualLengths) {
    CuttingJob job;
    job.settings = CutSettings{0, 0, 10, 250, 1, 1};
    job.stock = {{2, 600}, {1, 300}, {0, 900}, {std::nullopt, 800}};
    job.order = {{3, 300}, {1, 100}, {-1, 50}};
    // The rest of 300 joins the free drum of 300; the rest of 5 is scrap.
    const std::vector<ResultRow> rows{{300, 600, {300}, 300}, {5, 605, {300, 300}, 600}};
    job.stock.push_back({1, 605});
    const Summary summary = summarizePlan(job, rows);
    EXPECT_EQ(summary.totalScrap, 5);
    EXPECT_EQ(summary.backToStock, 300);
    EXPECT_EQ(summary.remainingStock, (std::vector<CountedLength>{{2, 300}, {1, 600}}));
    EXPECT_EQ(summary.remainingOrder, (std::vector<CountedLength>{{1, 100}}));
    EXPECT_EQ(summary.figures.piecesUnplaced, 1);
    EXPECT_EQ(summary.figures.unplacedLength, 100);
    EXPECT_EQ(summary.figures.drumsUsed, 2);
}

TEST(SummarizePlan, EqualsTheRunSummaryForSweepPlans) {
    std::vector<CuttingJob> jobs;
    CuttingJob example;
    example.settings = CutSettings{1, 1, 10, 250, 1, 1};
    example.stock = {{4, 1000}, {3, 500}, {2, 2000}, {1, 750}};
    example.order = {{1, 1250}, {1, 860}, {1, 600}, {2, 450}, {2, 380}, {3, 320},
                     {4, 275},  {2, 180}, {5, 150}, {3, 120}, {2, 95},  {4, 60}};
    jobs.push_back(example);
    for (unsigned seed = 1; seed <= 16; ++seed) {
        jobs.push_back(randomJob(seed));
    }
    for (const CuttingJob& job : jobs) {
        SCOPED_TRACE(describe(job));
        FastCuttingEngine engine;
        Expected<RunOutcome> outcome = runCalculation(engine, job);
        ASSERT_TRUE(outcome.ok());
        if (!outcome.value().ran) {
            continue; // nothing to cut: the run makes no summary
        }
        EXPECT_EQ(summarizePlan(job, outcome.value().rows), outcome.value().summary);
    }
}

} // namespace
} // namespace reelcut::test
