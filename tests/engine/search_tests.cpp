// The combination search and the fit test, size by size.
#include "engine_fixture.h"

namespace reelcut::test {
namespace {

TEST(Search, WorkedExampleAtAllowanceOne) {
    CuttingEngine engine;
    prepareJob(engine, {500, 1000}, {600, 396, 300, 100}, settings(1, 1, 10, 100), 1);

    runSize(engine, 1);
    EXPECT_TRUE(engine.Result.empty());
    EXPECT_EQ(engine.NextAllowance, 104);
    EXPECT_EQ(engine.TotalCalcs, 8); // four fit tests of two drums each

    runSize(engine, 2);
    ASSERT_EQ(engine.Result.size(), 1u);
    EXPECT_EQ(engine.Result[0], (ResultRow{1, 1000, {600, 396}, 996}));
    EXPECT_EQ(engine.NextAllowance, 104); // 300 + 100 leaves 97, inside the band
    EXPECT_EQ(engine.CombCalcs, 9);
    EXPECT_EQ(engine.TotalCalcs, 12);
    EXPECT_EQ(engine.StockPieces[1].Used, 1);
    EXPECT_EQ(engine.OrderPieces[0].Used + engine.OrderPieces[1].Used, 2);

    const std::int64_t before = engine.TotalCalcs;
    for (int k = 3; k <= 20; ++k) {
        runSize(engine, k);
    }
    EXPECT_EQ(engine.TotalCalcs, before); // two free pieces: every larger size is skipped
    EXPECT_EQ(engine.Result.size(), 1u);
}

TEST(Search, CountsInnermostStepsAndDrumVisits) {
    // One drum that nothing fits at allowance 0: every combination is tried once.
    struct Case {
        int k;
        std::int64_t combCalcs;
        std::int64_t totalCalcs;
    };
    for (const Case& c : {Case{3, 14, 4}, Case{2, 16, 6}, Case{4, 6, 1}}) {
        SCOPED_TRACE(c.k);
        CuttingEngine engine;
        prepareJob(engine, {10000}, {400, 300, 200, 100}, settings(1, 1, 10, 250), 0);
        runSize(engine, c.k);
        EXPECT_EQ(engine.CombCalcs, c.combCalcs);
        EXPECT_EQ(engine.TotalCalcs, c.totalCalcs);
        EXPECT_TRUE(engine.Result.empty());
    }
}

TEST(Search, FirstFreeDrumInAscendingOrderTakesThePiece) {
    CuttingEngine engine;
    prepareJob(engine, {1000, 500, 700}, {495}, settings(1, 1, 10, 250), 5);
    runSize(engine, 1);
    ASSERT_EQ(engine.Result.size(), 1u);
    EXPECT_EQ(engine.Result[0], (ResultRow{5, 500, {495}, 495}));
}

TEST(Search, QuickRejectionThenLoweredAllowanceThenPlacement) {
    CuttingEngine engine;
    prepareJob(engine, {1000}, {950}, settings(1, 1, 60, 100), 100);
    runSize(engine, 1);
    EXPECT_EQ(engine.TotalCalcs, 1); // handed over, rejected without a drum visit
    EXPECT_EQ(engine.CombCalcs, 0);
    EXPECT_EQ(engine.NextAllowance, 5000);

    engine.Allowance = 0;
    runSize(engine, 1);
    EXPECT_TRUE(engine.Result.empty());
    EXPECT_EQ(engine.NextAllowance, 50);
    EXPECT_EQ(engine.CombCalcs, 1);

    engine.Allowance = 50;
    runSize(engine, 1);
    ASSERT_EQ(engine.Result.size(), 1u);
    EXPECT_EQ(engine.Result[0].Drumrest, 50);
}

struct AcceptCase {
    const char* name;
    std::int32_t remainder;
    std::int64_t allowance;
    bool taken;
};

std::ostream& operator<<(std::ostream& os, const AcceptCase& c) {
    return os << c.name;
}

class Acceptance : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(Acceptance, RemainderRule) {
    // MaxCutLoss 10, MinRest 100, Step 1; a single piece carries no cut loss.
    const AcceptCase& c = GetParam();
    CuttingEngine engine;
    prepareJob(engine, {2000}, {2000 - c.remainder}, settings(5, 5, 10, 100), c.allowance);
    runSize(engine, 1);
    EXPECT_EQ(engine.Result.size(), c.taken ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Search, Acceptance,
                         ::testing::Values(AcceptCase{"exactFit", 0, 0, true},
                                           AcceptCase{"maxCutLoss", 10, 10, true},
                                           AcceptCase{"aboveMaxCutLoss", 11, 11, false},
                                           AcceptCase{"belowMinRest", 99, 99, false},
                                           AcceptCase{"minRest", 100, 100, true},
                                           AcceptCase{"atAllowancePlusStep", 150, 149, false},
                                           AcceptCase{"justBelowAllowancePlusStep", 150, 150, true},
                                           AcceptCase{"longerThanDrum", -1, 5000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Search, TwoPiecesAsLongAsTheDrumNeedRoomForTheCutLoss) {
    CuttingEngine engine;
    prepareJob(engine, {1000}, {600, 400}, settings(1, 1, 10, 100), 400);
    runSize(engine, 2);
    EXPECT_TRUE(engine.Result.empty());
    runSize(engine, 1);
    ASSERT_EQ(engine.Result.size(), 1u);
    EXPECT_EQ(engine.Result[0], (ResultRow{400, 1000, {600}, 600}));
}

TEST(Search, CapEndsTheSizeAtTheFirstInnermostStep) {
    CuttingEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {1000}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.MaxCalcs = 0;
    engine.log().clear();
    runSize(engine, 2);
    EXPECT_EQ(engine.CombCalcs, 1);
    EXPECT_EQ(engine.TotalCalcs, 0);
    ASSERT_EQ(engine.log().lines().size(), 2u);
    EXPECT_EQ(engine.log().lines()[1], "0\tComb:2\tBREAKED Calcs=1");
}

TEST(Search, CapIsTestedOnlyAtInnermostSteps) {
    // The first fit test visits three drums and carries the count past the cap; the size ends at
    // the next innermost step.
    CuttingEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {5000, 6000, 7000}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.MaxCalcs = 2;
    engine.log().clear();
    runSize(engine, 2);
    EXPECT_EQ(engine.CombCalcs, 6); // steps 1 and 2, three drums, then step 3 trips
    EXPECT_EQ(engine.log().lines().back(), "0\tComb:2\tBREAKED Calcs=6");
}

TEST(Search, PreCheckSkipsSizesThatCannotBePlaced) {
    CuttingEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {500}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.log().clear();
    EXPECT_FALSE(engine.CheckFit(4)); // three free pieces
    EXPECT_FALSE(engine.CheckFit(3)); // 600 > 500
    EXPECT_TRUE(engine.CheckFit(2));
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"0\tComb:4\tSKIPPED Stock=500 Order=600",
                                        "0\tComb:3\tSKIPPED Stock=500 Order=600",
                                        "0\tComb:2\tCheckFit Aantal=3 Stock=500 Order=300"}));
    runSize(engine, 3);
    EXPECT_EQ(engine.TotalCalcs, 0);
}

TEST(Search, OutOfRangeSizesDoNothing) {
    CuttingEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {500}, {300, 200}, settings(1, 1, 10, 100), 0);
    engine.log().clear();
    for (int k : {0, 21, -1}) {
        runSize(engine, k);
    }
    EXPECT_TRUE(engine.log().lines().empty());
    EXPECT_EQ(engine.TotalCalcs, 0);
}

TEST(Search, CandidateTestRecordsEverySlot) {
    CuttingEngine engine;
    prepareJob(engine, {500}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.leegcd();
    EXPECT_TRUE(engine.CheckCd(0, 1));
    EXPECT_FALSE(engine.CheckCd(1, 1)); // already at position 0
    EXPECT_EQ(engine.CombIndex[1], 1);
    engine.OrderPieces[2].Used = 1;
    EXPECT_FALSE(engine.CheckCd(1, 2)); // used
    EXPECT_EQ(engine.CombIndex[1], 2);
    EXPECT_EQ(engine.CombIndex[2], -1);
}

TEST(Search, UsedMemberStopsTheHandOver) {
    CuttingEngine engine;
    prepareJob(engine, {500}, {300, 200}, settings(1, 1, 10, 100), 5000);
    engine.CombIndex[0] = 0;
    engine.CombIndex[1] = 1;
    engine.OrderPieces[1].Used = 1;
    engine.FitFound = true;
    engine.AddLen(2);
    EXPECT_EQ(engine.TotalCalcs, 1);
    EXPECT_TRUE(engine.FitFound); // kept: the fit test was not called
    EXPECT_TRUE(engine.Result.empty());
}

TEST(Search, NextAllowanceRounding) {
    struct Case {
        std::int64_t best, step, expected;
    };
    for (const Case& c :
         {Case{123, 1, 123}, Case{4, 10, 0}, Case{5, 10, 10}, Case{14, 10, 20}, Case{15, 10, 20},
          Case{24, 10, 20}, Case{25, 10, 30}, Case{34, 10, 40}, Case{44, 10, 40}, Case{7, 5, 10},
          Case{12, 5, 10}, Case{99994, 10, 100000}, Case{99984, 10, 99980},
          Case{99999, 7, 100002}}) {
        EXPECT_EQ(nextAllowanceFor(c.best, c.step), c.expected) << c.best << " / " << c.step;
    }
}

TEST(Search, StopIsNoticedAtTheNextInnermostStep) {
    struct StopOnPlacement : RecordingObserver {
        CuttingEngine* engine = nullptr;
        void placement(const ResultRow& row) override {
            RecordingObserver::placement(row);
            engine->requestStop();
        }
    } observer;
    CuttingEngine engine(&observer);
    observer.engine = &engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {400, 400, 400}, {200, 195, 200, 195, 100, 95}, settings(0, 0, 10, 100), 0);
    engine.log().clear();
    runSize(engine, 2);
    ASSERT_EQ(engine.Result.size(), 1u);
    // the pre-check after the placement ran; no timing line follows
    ASSERT_EQ(engine.log().lines().size(), 3u);
    EXPECT_EQ(engine.log().lines()[1], "    (0)400=200;200;");
    EXPECT_EQ(engine.log().lines()[2].find("0\tComb:2\tCheckFit"), 0u);

    runSize(engine, 1); // size 1 returns at its first piece
    EXPECT_EQ(engine.Result.size(), 1u);
    EXPECT_EQ(engine.log().lines().size(), 3u);
}

TEST(Search, MaxCalcsBeyond32Bits) {
    CuttingEngine engine;
    ASSERT_TRUE(
        engine.prepare(settings(1, 1, 10, 250, 1, 3000), singles({1000}), singles({5})).ok());
    EXPECT_EQ(engine.MaxCalcs, 3'000'000'000LL);
}

TEST(Search, SumsBeyond32BitsAreNotWrapped) {
    // In 32 bits these three pieces would add up to 89 and fit the drum of 100 with remainder 7.
    CuttingEngine engine;
    prepareJob(engine, {100}, {1431655795, 1431655795, 1431655795}, settings(1, 1, 10, 100), 10);
    engine.CombIndex = {};
    engine.CombIndex[1] = 1;
    engine.CombIndex[2] = 2;
    engine.AddLen(3);
    EXPECT_FALSE(engine.FitFound);
    EXPECT_TRUE(engine.Result.empty());
    EXPECT_FALSE(engine.CheckFit(3));
}

} // namespace
} // namespace reelcut::test
