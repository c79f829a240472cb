// Bounds from the slack of the stock, against every plan of small jobs and on jobs where stock
// barely holds the order.
#include "optimise/slack_bound.h"
#include "optimise_fixture.h"

#include <algorithm>
#include <limits>

namespace reelcut::test {
namespace {

struct Model {
    CuttingRules rules;
    CuttingCounts counts;
};

Model modelOf(const CuttingJob& job) {
    Model model;
    const CutSettings& s = job.settings;
    model.rules.fixed = s.fixedCutLoss;
    model.rules.variable = s.variableCutLoss;
    model.rules.maxCutLoss = s.maxCutLoss;
    model.rules.minRest = s.minRest;
    for (const CountedLength& row : piecesByLength(job.stock, false)) {
        model.rules.drumLengths.push_back(row.Length);
        model.counts.drums.push_back(row.Number);
    }
    for (const CountedLength& row : piecesByLength(job.order, true)) {
        model.rules.pieceLengths.push_back(row.Length);
        model.counts.pieces.push_back(row.Number);
    }
    return model;
}

SlackBounds boundsOf(const CuttingJob& job) {
    const Model model = modelOf(job);
    return SlackBounds(model.rules, model.counts, std::int64_t{1} << 20);
}

/// A tiny job whose drums hold its pieces with little to spare: the pieces dealt onto one to
/// three drums, each a little longer than its share.
CuttingJob tightTinyJob(unsigned seed) {
    std::mt19937 random(seed * 2654435761u + 17u);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    CuttingJob job;
    const std::int32_t maxCut = pick(1, 20);
    const std::int32_t minRest = pick(maxCut + 2, 150);
    job.settings = CutSettings{pick(0, 3), pick(0, 3), maxCut, minRest, 1, 1};
    std::vector<std::int32_t> drums(std::size_t(pick(1, 3)), 0);
    for (int i = pick(2, 8); i > 0; --i) {
        const std::int32_t piece = pick(10, 200);
        job.order.push_back({1, piece});
        drums[std::size_t(pick(0, int(drums.size()) - 1))] += piece;
    }
    for (std::int32_t drum : drums) {
        if (drum > 0) {
            job.stock.push_back({1, drum + pick(0, minRest / 4 + 10)});
        }
    }
    return job;
}

/// Every plan of the job, tight or not: none places more than the placeable bound, and none that
/// places at least the most any plan places loses less than the loss bound.
TEST(SlackBounds, NeverExcludeAPlan) {
    int lossBounded = 0;
    int placeableBelowOrder = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        const CuttingJob job = seed % 3 == 0 ? tinyJob(seed) : tightTinyJob(seed);
        SCOPED_TRACE(describe(job));
        const SlackBounds bounds = boundsOf(job);
        std::int64_t mostPlaced = 0;
        forEachPlan(job, [&](const std::vector<ResultRow>& plan) {
            mostPlaced = std::max(mostPlaced, scorePlan(plan, job.settings).placedLength);
        });
        std::int64_t leastLost = std::numeric_limits<std::int64_t>::max();
        forEachPlan(job, [&](const std::vector<ResultRow>& plan) {
            const PlanScore score = scorePlan(plan, job.settings);
            if (score.placedLength >= mostPlaced) {
                leastLost = std::min(leastLost, score.lostMaterial);
            }
        });
        const auto placeable = bounds.placeableLength();
        ASSERT_TRUE(placeable.has_value());
        EXPECT_GE(*placeable, mostPlaced);
        std::int64_t orderLength = 0;
        for (const InputRow& row : job.order) {
            orderLength += *row.number * std::int64_t{*row.length};
        }
        placeableBelowOrder += *placeable < orderLength ? 1 : 0;
        if (const auto lost = bounds.lostMaterial(mostPlaced)) {
            EXPECT_LE(*lost, leastLost);
            ++lossBounded;
        }
    }
    EXPECT_GT(lossBounded, 30);         // the jobs are tight enough to bound the loss
    EXPECT_GT(placeableBelowOrder, 10); // and to leave some of the order unplaceable
}

TEST(SlackBounds, StockThatBarelyHoldsTheOrder) {
    struct Case {
        const char* name;
        std::vector<InputRow> stock;
        std::vector<InputRow> order;
        std::int64_t placeable;
        std::optional<std::int64_t> lostWhenAllPlaced;
    };
    // Settings: Fixed 1, Variable 1, scrap up to 10, rests from 250 back to stock.
    const std::vector<Case> cases{
        // 1953 m of drums for 1910 m in 34 pieces: every drum must be cut and the 43 m of
        // slack is lost whatever the plan (cut loss 37, scrap 6).
        {"every drum cut",
         {{1, 905}, {1, 556}, {1, 492}},
         {{3, 245}, {3, 105}, {2, 57}, {2, 51}, {4, 48}, {1, 44}, {2, 39}, {2, 27}, {4, 25},
          {1, 21}, {1, 20}, {3, 19}, {4, 14}, {2, 11}},
         1910,
         43},
        // 216 m of slack on four drums: too much to be scrap (four drums of at most 10 m and
        // 32 m of cut loss), too little to send a rest back, so not everything can be placed;
        // 2575 m leaves the 250 m a rest needs.
        {"too much to scrap, too little to keep",
         {{1, 1171}, {1, 847}, {1, 536}, {1, 271}},
         {{1, 300}, {1, 275}, {3, 250}, {2, 175}, {2, 140}, {1, 80}, {2, 75}, {1, 60}, {4, 43},
          {1, 34}, {2, 28}, {3, 18}, {1, 13}, {3, 10}, {1, 5}},
         2575,
         std::nullopt},
        // Room to spare: the rest may go back to stock, so the slack says nothing of the loss.
        {"room to spare", {{1, 1000}}, {{2, 300}}, 600, std::nullopt},
        // A piece longer than every drum is never placed.
        {"piece too long", {{1, 500}}, {{1, 495}, {1, 600}}, 495, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CuttingJob job;
        job.stock = c.stock;
        job.order = c.order;
        const SlackBounds bounds = boundsOf(job);
        EXPECT_EQ(bounds.placeableLength(), c.placeable);
        EXPECT_EQ(bounds.lostMaterial(c.placeable), c.lostWhenAllPlaced);
    }
}

/// Where the slack settles the loss, the optimiser proves its plan without listing patterns.
TEST(SlackBounds, LetTheOptimiserProveATightPlan) {
    CuttingJob job;
    job.stock = {{1, 905}, {1, 556}, {1, 492}};
    job.order = {{3, 245}, {3, 105}, {2, 57}, {2, 51}, {4, 48}, {1, 44}, {2, 39},
                 {2, 27},  {4, 25},  {1, 21}, {1, 20}, {3, 19}, {4, 14}, {2, 11}};
    OptimiseLimits limits;
    limits.maxListedPatterns = 0;
    const std::atomic<bool> stop{false};
    const OptimiseOutcome outcome = optimisePlan(job, sweepPlan(job), limits, stop);
    EXPECT_EQ(planProblems(job, outcome.rows), "");
    EXPECT_EQ(outcome.score.placedLength, 1910);
    EXPECT_EQ(outcome.score.lostMaterial, 43);
    EXPECT_TRUE(outcome.bound.proven);
}

/// Stock too long for the bit sets: nothing is bounded.
TEST(SlackBounds, NothingWhenTheStockIsTooLong) {
    CuttingJob job;
    job.stock = {{1, 5'000'000}};
    job.order = {{1, 4'999'999}};
    const SlackBounds bounds = boundsOf(job);
    EXPECT_EQ(bounds.placeableLength(), std::nullopt);
    EXPECT_EQ(bounds.lostMaterial(4'999'999), std::nullopt);
}

} // namespace
} // namespace reelcut::test
