// Preparing a job: settings, expansion into piece lists, refusals.
#include "engine_fixture.h"

namespace reelcut::test {
namespace {

std::vector<std::int32_t> lengths(const std::vector<Piece>& pieces) {
    std::vector<std::int32_t> out;
    for (const Piece& p : pieces) {
        out.push_back(p.length);
    }
    return out;
}

TEST(Job, ExpansionSortsStockUpAndOrderDown) {
    ProbedEngine engine;
    const std::vector<InputRow> stock{
        {2, 500}, {1, 300}, {0, 900}, {-1, 800}, {std::nullopt, 700}, {3, std::nullopt}};
    const std::vector<InputRow> order{{1, 120}, {2, 200}};
    ASSERT_TRUE(engine.prepare(settings(1, 1, 10, 250, 1, 3), stock, order).ok());
    engine.startRun();
    EXPECT_EQ(lengths(engine.m_stockPieces), (std::vector<std::int32_t>{0, 0, 0, 300, 500, 500}));
    EXPECT_EQ(engine.m_stockHigh, 5);
    EXPECT_EQ(engine.m_maxStockLength, 500);
    EXPECT_EQ(lengths(engine.m_orderPieces), (std::vector<std::int32_t>{200, 200, 120}));
    EXPECT_EQ(engine.m_orderHigh, 2);
    EXPECT_EQ(engine.m_maxCalcs, 3'000'000);
    for (const Piece& p : engine.m_stockPieces) {
        EXPECT_EQ(p.used, 0);
    }
}

TEST(Job, RowOrderDoesNotMatter) {
    ProbedEngine a;
    ProbedEngine b;
    ASSERT_TRUE(a.prepare(CutSettings{}, {{1, 300}, {2, 500}}, {{1, 7}, {1, 9}}).ok());
    ASSERT_TRUE(b.prepare(CutSettings{}, {{2, 500}, {1, 300}}, {{1, 9}, {1, 7}}).ok());
    EXPECT_EQ(lengths(a.m_stockPieces), lengths(b.m_stockPieces));
    EXPECT_EQ(lengths(a.m_orderPieces), lengths(b.m_orderPieces));
}

TEST(Job, SettingsBelowTheirMinimumAreRefused) {
    struct Case {
        std::int32_t CutSettings::*member;
        std::int32_t value;
        const char* message;
    };
    for (const Case& c :
         {Case{&CutSettings::fixedCutLoss, -1, "The setting 'Fixed' is -1; it must be at least 0"},
          Case{&CutSettings::variableCutLoss, -5,
               "The setting 'Variable' is -5; it must be at least 0"},
          Case{&CutSettings::maxCutLoss, 0,
               "The setting 'Maximum cut loss length' is 0; it must be at least 1"},
          Case{&CutSettings::minRest, 0,
               "The setting 'Minimum rest length' is 0; it must be at least 1"},
          Case{&CutSettings::step, 0,
               "The setting 'Calculation precision' is 0; it must be at least 1"},
          Case{&CutSettings::maxCalc, -3,
               "The setting 'Max. calc. per combi' is -3; it must be at least 1"}}) {
        CutSettings cut;
        cut.*c.member = c.value;
        ProbedEngine engine;
        const Status status = engine.prepare(cut, singles({100}), singles({50}));
        EXPECT_EQ(status.message(), c.message);
        EXPECT_FALSE(engine.hasWork());
    }
    EXPECT_TRUE(validateSettings(settings(0, 0, 1, 1, 1, 1)).ok());
}

TEST(Job, NegativeLengthsAreRefused) {
    ProbedEngine engine;
    EXPECT_EQ(engine.prepare(CutSettings{}, {{1, 100}, {0, -4}, {2, -5}}, singles({50})).message(),
              "Stock row 3: the length -5 is negative; lengths must be 0 or more");
    EXPECT_EQ(engine.prepare(CutSettings{}, singles({100}), {{1, 50}, {1, -1}}).message(),
              "Order row 2: the length -1 is negative; lengths must be 0 or more");
    EXPECT_TRUE(engine.prepare(CutSettings{}, singles({100}), {{0, -1}, {1, 0}}).ok());
}

TEST(Job, ARefusedRowIsNamedForTheFrontEnd) {
    std::optional<RowRefusal> refused;
    Status status =
        validateJob(CutSettings{}, {{1, 100}, {0, -4}, {2, -5}}, singles({50}), &refused);
    EXPECT_EQ(status.message(),
              "Stock row 3: the length -5 is negative; lengths must be 0 or more");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->table, RowRefusal::Table::Stock);
    EXPECT_EQ(refused->row, 2u);
    EXPECT_EQ(refused->reason, "the length -5 is negative; lengths must be 0 or more");

    refused.reset();
    status = validateJob(CutSettings{}, singles({100}), {{1, 50}, {1, -1}}, &refused);
    EXPECT_EQ(status.message(),
              "Order row 2: the length -1 is negative; lengths must be 0 or more");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->table, RowRefusal::Table::Order);
    EXPECT_EQ(refused->row, 1u);

    // A refusal that is not about one row names none.
    refused.reset();
    EXPECT_FALSE(validateJob(settings(1, 1, 10, 0), singles({100}), singles({50}), &refused).ok());
    EXPECT_FALSE(refused.has_value());
    EXPECT_TRUE(validateJob(CutSettings{}, singles({100}), singles({50}), &refused).ok());
    EXPECT_FALSE(refused.has_value());
}

TEST(Job, JobsTooLargeToHoldAreRefused) {
    ProbedEngine engine;
    const Status status =
        engine.prepare(CutSettings{}, {{2'000'000'000, 10}, {2'000'000'000, 10}}, singles({5}));
    EXPECT_EQ(status.message(),
              "Stock holds 4,000,000,000 pieces in all; at most 100,000,000 can be calculated");
}

TEST(Job, ResultRowTextAndCutLoss) {
    struct Case {
        ResultRow row;
        const char* lengths;
        std::int64_t cutLoss;
    };
    for (const Case& c : {Case{{1, 1000, {600, 396}, 996}, "600;396;", 3},
                          Case{{0, 1000, {1000}, 1000}, "1000;", 0},
                          Case{{0, 0, {0, 0}, 0}, "0;0;", 0}, Case{{5, 5, {}, 0}, "", 0},
                          Case{{7, 2'147'483'647, {1'000'000'000, 1'000'000'000}, 2'000'000'000},
                               "1000000000;1000000000;",
                               147'483'640}}) {
        EXPECT_EQ(formatLengths(c.row.pieces), c.lengths);
        EXPECT_EQ(cutLossOf(c.row), c.cutLoss) << c.lengths;
    }
}

TEST(Job, Formats) {
    EXPECT_EQ(formatSeconds2(0), "0.00");
    EXPECT_EQ(formatSeconds2(1234), "1.23");
    EXPECT_EQ(formatSeconds2(1235, ','), "1,24");
    EXPECT_EQ(formatSeconds2(99995), "100.00");
    EXPECT_EQ(formatSeconds1(0), "0.0");
    EXPECT_EQ(formatSeconds1(1249), "1.2");
    EXPECT_EQ(formatSeconds1(1250, ','), "1,3");
    EXPECT_EQ(formatSeconds1(59960), "60.0");
    EXPECT_EQ(formatGrouped(0), "0");
    EXPECT_EQ(formatGrouped(999), "999");
    EXPECT_EQ(formatGrouped(1000), "1,000");
    EXPECT_EQ(formatGrouped(1234567, '.'), "1.234.567");
    EXPECT_EQ(formatGrouped(-1234567), "-1,234,567");
    EXPECT_EQ(formatGrouped(INT64_MIN), "-9,223,372,036,854,775,808");
}

} // namespace
} // namespace reelcut::test
