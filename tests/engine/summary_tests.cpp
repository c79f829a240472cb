// Totals and remaining tables after a run.
#include "engine/run.h"
#include "engine/summary.h"
#include "engine_fixture.h"

namespace reelcut::test {
namespace {

struct SummaryCase {
    const char* name;
    std::vector<Piece> stock;
    std::vector<Piece> order;
    std::vector<ResultRow> rows;
    std::int64_t scrap, back;
    std::vector<CountedLength> remainingStock, remainingOrder;
};

std::ostream& operator<<(std::ostream& os, const SummaryCase& c) {
    return os << c.name;
}

class SummaryExamples : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryExamples, TotalsAndRemainingTables) {
    const SummaryCase& c = GetParam();
    ProbedEngine engine;
    engine.m_minRest = 250;
    engine.m_stockPieces = c.stock;
    engine.m_orderPieces = c.order;
    engine.m_result = c.rows;
    const Summary summary = summarize(engine);
    EXPECT_EQ(summary.totalScrap, c.scrap);
    EXPECT_EQ(summary.backToStock, c.back);
    EXPECT_EQ(summary.remainingStock, c.remainingStock);
    EXPECT_EQ(summary.remainingOrder, c.remainingOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Summary, SummaryExamples,
    ::testing::Values(
        SummaryCase{"remnantAfterFreeDrums",
                    {{300, 0}, {500, 1}, {500, 0}},
                    {},
                    {{260, 500, {240}, 240}},
                    0,
                    260,
                    {{1, 300}, {1, 500}, {1, 260}},
                    {}},
        SummaryCase{"remainderEqualToMinRestGoesBack",
                    {{500, 1}},
                    {},
                    {{250, 500, {250}, 250}},
                    0,
                    250,
                    {{1, 250}},
                    {}},
        SummaryCase{
            "smallRemainderIsScrap", {{500, 1}}, {}, {{4, 500, {200, 200}, 400}}, 4, 0, {}, {}},
        SummaryCase{"remnantJoinsDrumOfSameLength",
                    {{300, 0}, {600, 1}},
                    {},
                    {{300, 600, {300}, 300}},
                    0,
                    300,
                    {{2, 300}},
                    {}},
        SummaryCase{"unplacedPiecesGroupedInOrder",
                    {{1000, 0}},
                    {{200, 0}, {200, 0}, {150, 1}, {120, 0}},
                    {},
                    0,
                    0,
                    {{1, 1000}},
                    {{2, 200}, {1, 120}}},
        SummaryCase{"nothingPlaced",
                    {{100, 0}, {100, 0}, {300, 0}},
                    {{50, 0}},
                    {},
                    0,
                    0,
                    {{2, 100}, {1, 300}},
                    {{1, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Summary, TotalsUse64Bits) {
    ProbedEngine engine;
    engine.m_minRest = 1;
    engine.m_result.assign(3, ResultRow{2'000'000'000, 2'100'000'000, {100000000}, 100'000'000});
    EXPECT_EQ(summarize(engine).backToStock, 6'000'000'000LL);
}

} // namespace
} // namespace reelcut::test

namespace reelcut::test {
namespace {

TEST(Figures, WorkedExample) {
    CuttingEngine engine;
    auto outcome = runCalculation(
        engine, {settings(1, 1, 10, 100), singles({500, 1000}), singles({600, 396, 300, 100})});
    ASSERT_TRUE(outcome.ok());
    const PlanFigures& f = outcome->summary.figures;
    EXPECT_EQ(f.drumsUsed, 2);
    EXPECT_EQ(f.drumLengthUsed, 1500);
    EXPECT_EQ(f.piecesPlaced, 3);
    EXPECT_EQ(f.placedLength, 1296);
    EXPECT_EQ(f.piecesUnplaced, 1);
    EXPECT_EQ(f.unplacedLength, 100);
    EXPECT_EQ(f.cutLoss, 3);
    EXPECT_EQ(f.totalScrap, outcome->summary.totalScrap);
    EXPECT_EQ(f.backToStock, outcome->summary.backToStock);
    EXPECT_EQ(f.utilisationText(), "86.4"); // 1296 / 1500
    EXPECT_EQ(f.utilisationText(','), "86,4");
}

TEST(Figures, RoundingAndNothingCut) {
    EXPECT_EQ(planFigures({}, 250, {{100, 0}}).utilisationText(), "0.0");
    EXPECT_EQ(planFigures({}, 250, {{100, 0}}).piecesUnplaced, 1);
    // 2 / 3 = 66.666 % -> 66.7; 1 / 8 = 12.5 % exactly
    EXPECT_EQ(planFigures({{1, 3, {2}, 2}}, 250, {}).utilisationText(), "66.7");
    EXPECT_EQ(planFigures({{7, 8, {1}, 1}}, 250, {}).utilisationText(), "12.5");
    EXPECT_EQ(planFigures({{0, 1000, {400, 300, 297}, 997}}, 250, {}).cutLoss, 3);
}

} // namespace
} // namespace reelcut::test
