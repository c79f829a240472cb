// The plan rule checker: every rule broken on its own is caught, and the plans it must accept,
// the sweep's among them, pass.
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "engine_fixture.h"
#include "support/plan_rules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace reelcut::test {
namespace {

ResultRow row(std::int32_t drum, std::vector<std::int32_t> pieces, std::int32_t total,
              std::int32_t rest) {
    return ResultRow{rest, drum, std::move(pieces), total};
}

/// Stock 2 x 1000 and 1 x 500, order 600, 390, 2 x 240 and 500, default settings (Fixed 1,
/// Variable 1, scrap up to 10, rests from 250).
CuttingJob smallJob() {
    return CuttingJob{CutSettings{},
                      {InputRow{2, 1000}, InputRow{1, 500}},
                      {InputRow{1, 600}, InputRow{1, 390}, InputRow{2, 240}, InputRow{1, 500}}};
}

/// A plan of smallJob that keeps every rule: scrap 7, a rest of 517 for stock, a whole drum.
std::vector<ResultRow> smallPlan() {
    return {row(1000, {600, 390}, 990, 7), row(1000, {240, 240}, 480, 517),
            row(500, {500}, 500, 0)};
}

/// smallJob's plan with one row replaced.
std::vector<ResultRow> smallPlanWith(std::size_t index, ResultRow replacement) {
    std::vector<ResultRow> rows = smallPlan();
    rows[index] = std::move(replacement);
    return rows;
}

struct BrokenPlan {
    const char* name;
    CuttingJob job;
    std::vector<ResultRow> rows;
    const char* expected; ///< text the one violation must contain
};

void PrintTo(const BrokenPlan& plan, std::ostream* out) {
    *out << plan.name;
}

class BrokenRule : public ::testing::TestWithParam<BrokenPlan> {};

TEST_P(BrokenRule, IsTheOneViolation) {
    const BrokenPlan& plan = GetParam();
    const std::vector<std::string> violations = planViolations(plan.job, plan.rows);
    ASSERT_EQ(violations.size(), 1u) << ::testing::PrintToString(violations);
    EXPECT_NE(violations[0].find(plan.expected), std::string::npos)
        << violations[0] << "\nexpected to contain: " << plan.expected;
}

CuttingJob withStock(std::vector<InputRow> stock) {
    CuttingJob job = smallJob();
    job.stock = std::move(stock);
    return job;
}

CuttingJob withOrder(std::vector<InputRow> order) {
    CuttingJob job = smallJob();
    job.order = std::move(order);
    return job;
}

CuttingJob withSettings(CutSettings settings) {
    CuttingJob job = smallJob();
    job.settings = settings;
    return job;
}

/// One drum of 2000 and 21 pieces of 50.
CuttingJob manyPiecesJob() {
    return CuttingJob{CutSettings{}, {InputRow{1, 2000}}, {InputRow{21, 50}}};
}

INSTANTIATE_TEST_SUITE_P(
    PlanRules, BrokenRule,
    ::testing::Values(
        BrokenPlan{"DrumNotInStock", smallJob(), smallPlanWith(2, row(750, {500}, 500, 250)),
                   "drum 750 is cut once, but the stock holds none"},
        BrokenPlan{"DrumCutMoreOftenThanStocked", smallJob(),
                   smallPlanWith(2, row(1000, {500}, 500, 500)),
                   "drum 1000 is cut 3 times, but the stock holds 2"},
        BrokenPlan{"StockRowsWithoutPositiveNumberHoldNoDrums",
                   withStock({InputRow{0, 1000}, InputRow{std::nullopt, 1000}, InputRow{-3, 1000},
                              InputRow{1, 1000}, InputRow{1, 500}}),
                   smallPlan(), "drum 1000 is cut 2 times, but the stock holds 1"},
        BrokenPlan{"PieceNotInOrder", smallJob(), smallPlanWith(1, row(1000, {240, 250}, 490, 507)),
                   "piece 250 is cut once, but the order holds none"},
        BrokenPlan{"PieceCutMoreOftenThanOrdered", smallJob(),
                   smallPlanWith(1, row(1000, {240, 240, 240}, 720, 276)),
                   "piece 240 is cut 3 times, but the order holds 2"},
        BrokenPlan{"OrderRowsWithoutPositiveNumberHoldNoPieces",
                   withOrder({InputRow{1, 600}, InputRow{1, 390}, InputRow{1, 240},
                              InputRow{0, 240}, InputRow{std::nullopt, 240}, InputRow{1, 500}}),
                   smallPlan(), "piece 240 is cut 2 times, but the order holds 1"},
        BrokenPlan{"DrumWithoutPieces", smallJob(), smallPlanWith(1, row(1000, {}, 0, 1000)),
                   "0 pieces, but a drum gives 1 to 20"},
        BrokenPlan{"TwentyOnePiecesOnADrum",
                   manyPiecesJob(),
                   {row(2000, std::vector<std::int32_t>(21, 50), 1050, 928)},
                   "21 pieces, but a drum gives 1 to 20"},
        BrokenPlan{"TotalIsNotTheSumOfThePieces", smallJob(),
                   smallPlanWith(1, row(1000, {240, 240}, 481, 516)),
                   "Total 481 is not the sum of the pieces, 480"},
        BrokenPlan{"SeveralPiecesWithoutCutLoss", smallJob(),
                   smallPlanWith(0, row(1000, {600, 390}, 990, 10)),
                   "Drumrest 10 should be Drum - Total - cut loss = 7"},
        BrokenPlan{"SinglePieceChargedACutLoss", smallJob(),
                   smallPlanWith(1, row(1000, {240}, 240, 758)),
                   "Drumrest 758 should be Drum - Total - cut loss = 760"},
        BrokenPlan{"CutLossUnderOtherSettings",
                   withSettings(CutSettings{5, 2, 10, 250, 1, 1}),
                   {row(1000, {600, 390}, 990, 1), row(1000, {240, 240}, 480, 517),
                    row(500, {500}, 500, 0)},
                   "Drumrest 517 should be Drum - Total - cut loss = 511"},
        BrokenPlan{"DrumrestOff", smallJob(), smallPlanWith(1, row(1000, {240, 240}, 480, 500)),
                   "Drumrest 500 should be Drum - Total - cut loss = 517"},
        BrokenPlan{
            "PiecesLongerThanTheDrum",
            CuttingJob{CutSettings{}, {InputRow{1, 500}}, {InputRow{1, 300}, InputRow{1, 200}}},
            {row(500, {300, 200}, 500, -3)},
            "Drumrest -3 is negative"},
        BrokenPlan{"RestNeitherScrapNorStock",
                   smallJob(),
                   {row(1000, {600, 390}, 990, 7), row(500, {240, 240}, 480, 17),
                    row(1000, {500}, 500, 500)},
                   "Drumrest 17 is neither scrap"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValidPlan {
    const char* name;
    CuttingJob job;
    std::vector<ResultRow> rows;
};

void PrintTo(const ValidPlan& plan, std::ostream* out) {
    *out << plan.name;
}

class ValidPlanRules : public ::testing::TestWithParam<ValidPlan> {};

TEST_P(ValidPlanRules, BreakNoRule) {
    EXPECT_EQ(planViolations(GetParam().job, GetParam().rows), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    PlanRules, ValidPlanRules,
    ::testing::Values(ValidPlan{"EveryDrumAndPieceUsed", smallJob(), smallPlan()},
                      ValidPlan{"NothingCut", smallJob(), {}},
                      ValidPlan{"TwentyPiecesOnADrum",
                                manyPiecesJob(),
                                {row(2000, std::vector<std::int32_t>(20, 50), 1000, 979)}},
                      ValidPlan{"LengthsSplitOverSeveralRows",
                                CuttingJob{CutSettings{},
                                           {InputRow{1, 1000}, InputRow{0, 500}, InputRow{1, 1000},
                                            InputRow{1, 500}},
                                           {InputRow{1, 600}, InputRow{1, 390}, InputRow{1, 240},
                                            InputRow{1, 240}, InputRow{1, 500}}},
                                smallPlan()},
                      ValidPlan{"SinglePieceWithScrap",
                                CuttingJob{CutSettings{}, {InputRow{1, 500}}, {InputRow{1, 495}}},
                                {row(500, {495}, 495, 5)}},
                      ValidPlan{"SinglePieceWithRestForStock", smallJob(),
                                smallPlanWith(1, row(1000, {240}, 240, 760))},
                      ValidPlan{"RestsAtTheLimits",
                                withSettings(CutSettings{0, 3, 20, 480, 1, 1}),
                                {row(1000, {600, 390}, 990, 4), row(1000, {240, 240}, 480, 514),
                                 row(500, {500}, 500, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

std::int32_t between(std::mt19937& random, std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(high - low + 1));
}

/// Seeded random jobs under random settings, small enough for the sweep to end quickly.
std::vector<CuttingJob> randomJobs() {
    std::vector<CuttingJob> jobs;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        CuttingJob job;
        job.settings = CutSettings{between(random, 0, 5),
                                   between(random, 0, 3),
                                   between(random, 1, 40),
                                   between(random, 20, 400),
                                   1,
                                   1};
        const int drumRows = between(random, 1, 5);
        for (int i = 0; i < drumRows; ++i) {
            job.stock.push_back(InputRow{between(random, 1, 6), between(random, 100, 2500)});
        }
        const int pieceRows = between(random, 1, 10);
        for (int i = 0; i < pieceRows; ++i) {
            job.order.push_back(InputRow{between(random, 1, 8), between(random, 5, 700)});
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

TEST(PlanRules, SweepPlansBreakNoRule) {
    std::int64_t rowsChecked = 0;
    for (const CuttingJob& job : randomJobs()) {
        FastCuttingEngine engine;
        const auto outcome = runCalculation(engine, job);
        ASSERT_TRUE(outcome.ok()) << outcome.message();
        EXPECT_EQ(planViolations(job, outcome->rows), std::vector<std::string>{})
            << ::testing::PrintToString(job.stock) << ::testing::PrintToString(job.order);
        rowsChecked += static_cast<std::int64_t>(outcome->rows.size());
    }
    EXPECT_GT(rowsChecked, 100);
}

TEST(PlanRules, AlteredSweepPlansAreCaught) {
    using Alteration = void (*)(const CuttingJob&, std::vector<ResultRow>&);
    const std::pair<const char*, Alteration> alterations[] = {
        {"Total raised",
         [](const CuttingJob&, std::vector<ResultRow>& rows) { ++rows.back().Total; }},
        {"Drumrest raised",
         [](const CuttingJob&, std::vector<ResultRow>& rows) { ++rows.back().Drumrest; }},
        {"a piece longer than any ordered",
         [](const CuttingJob& job, std::vector<ResultRow>& rows) {
             std::int32_t longest = 0;
             for (const InputRow& ordered : job.order) {
                 longest = std::max(longest, ordered.length.value_or(0));
             }
             ResultRow& last = rows.back();
             const std::int32_t added = longest + 1 - last.pieces.back();
             last.pieces.back() += added;
             last.Total += added;
             last.Drumrest -= added;
         }},
        {"the first row once more for every drum in stock",
         [](const CuttingJob& job, std::vector<ResultRow>& rows) {
             std::int32_t drums = 0;
             for (const InputRow& stocked : job.stock) {
                 drums += std::max(0, stocked.number.value_or(0));
             }
             rows.insert(rows.end(), static_cast<std::size_t>(drums), rows.front());
         }},
    };
    for (const CuttingJob& job : randomJobs()) {
        FastCuttingEngine engine;
        const auto outcome = runCalculation(engine, job);
        ASSERT_TRUE(outcome.ok()) << outcome.message();
        if (outcome->rows.empty()) {
            continue;
        }
        for (const auto& [name, alter] : alterations) {
            std::vector<ResultRow> rows = outcome->rows;
            alter(job, rows);
            EXPECT_FALSE(planViolations(job, rows).empty()) << name;
        }
    }
}

} // namespace
} // namespace reelcut::test
