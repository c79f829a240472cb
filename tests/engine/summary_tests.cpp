// Totals and remaining tables after a run.
#include "engine/summary.h"
#include "engine_fixture.h"

namespace reelcut::test {
namespace {

struct SummaryCase {
    const char* name;
    std::vector<TPiece> stock;
    std::vector<TPiece> order;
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
    CuttingEngine engine;
    engine.MinRest = 250;
    engine.StockPieces = c.stock;
    engine.OrderPieces = c.order;
    engine.Result = c.rows;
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
                    {{260, 500, "240;", 240}},
                    0,
                    260,
                    {{1, 300}, {1, 500}, {1, 260}},
                    {}},
        SummaryCase{"remainderEqualToMinRestGoesBack",
                    {{500, 1}},
                    {},
                    {{250, 500, "250;", 250}},
                    0,
                    250,
                    {{1, 250}},
                    {}},
        SummaryCase{
            "smallRemainderIsScrap", {{500, 1}}, {}, {{4, 500, "200;200;", 400}}, 4, 0, {}, {}},
        SummaryCase{"remnantJoinsDrumOfSameLength",
                    {{300, 0}, {600, 1}},
                    {},
                    {{300, 600, "300;", 300}},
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
    CuttingEngine engine;
    engine.MinRest = 1;
    engine.Result.assign(3, ResultRow{2'000'000'000, 2'100'000'000, "100000000;", 100'000'000});
    EXPECT_EQ(summarize(engine).backToStock, 6'000'000'000LL);
}

} // namespace
} // namespace reelcut::test
