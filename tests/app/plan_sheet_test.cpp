// The references that follow a plan: which stock row each drum and which order row each piece
// comes from.
#include "app/plan_sheet.h"
#include "support/plan_builders.h"

#include <gtest/gtest.h>

namespace reelcut::test {
namespace {

TEST(PlanSheet, EqualLengthsAreTakenFromTheRowsInRowOrder) {
    // Rows are count, length and reference. Stock row 1 has count 0, so it never supplies a drum
    // even though its length matches.
    const std::vector<ReferencedRow> stock{
        {1, 1000, "D-7"}, {0, 2000, "empty row"}, {2, 2000, "shelf 4"}, {1, 2000, "D-9"}};
    const std::vector<ReferencedRow> order{
        {2, 300, "circuit A"}, {1, 500, ""}, {1, 300, "circuit B"}, {3, 300, "circuit C"}};
    CutSettings settings;
    settings.minRest = 250;
    // resultRow takes the drum length, its rest and its piece lengths.
    const std::vector<ResultRow> rows{resultRow(2000, 891, {500, 300, 300}),
                                      resultRow(2000, 0, {300, 300}), resultRow(1000, 395, {300}),
                                      resultRow(2000, 5, {300})};
    // Order rows 0, 0, 2, 3, 3, 3 hold the pieces of 300; stock rows 2, 2, 3 the drums of 2000.
    const Expected<PlanSheet> sheet = planSheet(rows, stock, order, settings);
    ASSERT_TRUE(sheet.ok()) << sheet.message();
    const std::vector<SheetDrum>& drums = sheet->drums;
    ASSERT_EQ(drums.size(), 4u);
    struct Expect {
        std::size_t stockRow;
        const char* reference;
        bool restToStock;
        std::vector<std::pair<std::size_t, const char*>> pieces;
    };
    // Drums 0 and 2 keep rests of 891 and 395, both at least minRest 250, so they go to stock;
    // rests of 0 and 5 do not. Drum 0's 500 can only come from order row 1. The third drum of 2000
    // is the first drawn from stock row 3, "D-9".
    const std::vector<Expect> expected{
        {2, "shelf 4", true, {{1, ""}, {0, "circuit A"}, {0, "circuit A"}}},
        {2, "shelf 4", false, {{2, "circuit B"}, {3, "circuit C"}}},
        {0, "D-7", true, {{3, "circuit C"}}},
        {3, "D-9", false, {{3, "circuit C"}}},
    };
    for (std::size_t d = 0; d < drums.size(); ++d) {
        SCOPED_TRACE("drum " + std::to_string(d));
        // resultRow is the drum's position in the plan, so it equals d.
        EXPECT_EQ(drums[d].resultRow, d);
        EXPECT_EQ(drums[d].length, rows[d].Drum);
        EXPECT_EQ(drums[d].rest, rows[d].Drumrest);
        EXPECT_EQ(drums[d].stockRow, expected[d].stockRow);
        EXPECT_EQ(drums[d].reference, expected[d].reference);
        EXPECT_EQ(drums[d].restToStock, expected[d].restToStock);
        ASSERT_EQ(drums[d].pieces.size(), expected[d].pieces.size());
        for (std::size_t p = 0; p < drums[d].pieces.size(); ++p) {
            EXPECT_EQ(drums[d].pieces[p].length, rows[d].pieces[p]);
            EXPECT_EQ(drums[d].pieces[p].orderRow, expected[d].pieces[p].first);
            EXPECT_EQ(drums[d].pieces[p].reference, expected[d].pieces[p].second);
        }
    }
}

TEST(PlanSheet, APlanThatUsesMoreThanTheTablesHoldIsRefused) {
    const std::vector<ReferencedRow> stock{{1, 1000, ""}};
    const std::vector<ReferencedRow> order{{1, 400, ""}};
    const CutSettings settings;
    struct Case {
        std::vector<ResultRow> rows;
        const char* message;
    };
    // The first case cuts two drums of 1000 from a stock of one. The second cuts two pieces of 400
    // against an order of one. The third uses a drum length the stock lacks entirely, which is
    // reported as using more than the stock holds.
    const std::vector<Case> cases{
        {{resultRow(1000, 600, {400}), resultRow(1000, 600, {400})},
         "The plan cuts more drums of 1000 than the stock holds"},
        {{resultRow(1000, 198, {400, 400})},
         "The plan cuts more pieces of 400 than the order holds"},
        {{resultRow(2000, 1600, {400})}, "The plan cuts more drums of 2000 than the stock holds"},
    };
    for (const Case& c : cases) {
        // Each case overruns the tables in exactly one way, so the message names that one length.
        const Expected<PlanSheet> sheet = planSheet(c.rows, stock, order, settings);
        ASSERT_FALSE(sheet.ok());
        EXPECT_EQ(sheet.message(), c.message);
    }
}

} // namespace
} // namespace reelcut::test
