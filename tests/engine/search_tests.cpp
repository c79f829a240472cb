// The combination search and the fit test, size by size.
#include "engine_fixture.h"

namespace reelcut::test {
namespace {

TEST(Search, WorkedExampleAtAllowanceOne) {
    ProbedEngine engine;
    prepareJob(engine, {500, 1000}, {600, 396, 300, 100}, settings(1, 1, 10, 100), 1);

    runSize(engine, 1);
    EXPECT_TRUE(engine.m_result.empty());
    EXPECT_EQ(engine.m_nextAllowance, 104);
    EXPECT_EQ(engine.m_totalCalcs, 8); // four fit tests of two drums each

    runSize(engine, 2);
    ASSERT_EQ(engine.m_result.size(), 1u);
    EXPECT_EQ(engine.m_result[0], (ResultRow{1, 1000, {600, 396}, 996}));
    EXPECT_EQ(engine.m_nextAllowance, 104); // 300 + 100 leaves 97, inside the band
    EXPECT_EQ(engine.m_combCalcs, 9);
    EXPECT_EQ(engine.m_totalCalcs, 12);
    EXPECT_EQ(engine.m_stockPieces[1].used, 1);
    EXPECT_EQ(engine.m_orderPieces[0].used + engine.m_orderPieces[1].used, 2);

    const std::int64_t before = engine.m_totalCalcs;
    for (int k = 3; k <= 20; ++k) {
        runSize(engine, k);
    }
    EXPECT_EQ(engine.m_totalCalcs, before); // two free pieces: every larger size is skipped
    EXPECT_EQ(engine.m_result.size(), 1u);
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
        ProbedEngine engine;
        prepareJob(engine, {10000}, {400, 300, 200, 100}, settings(1, 1, 10, 250), 0);
        runSize(engine, c.k);
        EXPECT_EQ(engine.m_combCalcs, c.combCalcs);
        EXPECT_EQ(engine.m_totalCalcs, c.totalCalcs);
        EXPECT_TRUE(engine.m_result.empty());
    }
}

TEST(Search, FirstFreeDrumInAscendingOrderTakesThePiece) {
    ProbedEngine engine;
    prepareJob(engine, {1000, 500, 700}, {495}, settings(1, 1, 10, 250), 5);
    runSize(engine, 1);
    ASSERT_EQ(engine.m_result.size(), 1u);
    EXPECT_EQ(engine.m_result[0], (ResultRow{5, 500, {495}, 495}));
}

TEST(Search, QuickRejectionThenLoweredAllowanceThenPlacement) {
    ProbedEngine engine;
    prepareJob(engine, {1000}, {950}, settings(1, 1, 60, 100), 100);
    runSize(engine, 1);
    EXPECT_EQ(engine.m_totalCalcs, 1); // handed over, rejected without a drum visit
    EXPECT_EQ(engine.m_combCalcs, 0);
    EXPECT_EQ(engine.m_nextAllowance, 5000);

    engine.m_allowance = 0;
    runSize(engine, 1);
    EXPECT_TRUE(engine.m_result.empty());
    EXPECT_EQ(engine.m_nextAllowance, 50);
    EXPECT_EQ(engine.m_combCalcs, 1);

    engine.m_allowance = 50;
    runSize(engine, 1);
    ASSERT_EQ(engine.m_result.size(), 1u);
    EXPECT_EQ(engine.m_result[0].Drumrest, 50);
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
    // Largest cut loss 10, minimum rest 100, step 1; a single piece carries no cut loss.
    const AcceptCase& c = GetParam();
    ProbedEngine engine;
    prepareJob(engine, {2000}, {2000 - c.remainder}, settings(5, 5, 10, 100), c.allowance);
    runSize(engine, 1);
    EXPECT_EQ(engine.m_result.size(), c.taken ? 1u : 0u);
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
    ProbedEngine engine;
    prepareJob(engine, {1000}, {600, 400}, settings(1, 1, 10, 100), 400);
    runSize(engine, 2);
    EXPECT_TRUE(engine.m_result.empty());
    runSize(engine, 1);
    ASSERT_EQ(engine.m_result.size(), 1u);
    EXPECT_EQ(engine.m_result[0], (ResultRow{400, 1000, {600}, 600}));
}

TEST(Search, CapEndsTheSizeAtTheFirstInnermostStep) {
    ProbedEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {1000}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.m_maxCalcs = 0;
    engine.log().clear();
    runSize(engine, 2);
    EXPECT_EQ(engine.m_combCalcs, 1);
    EXPECT_EQ(engine.m_totalCalcs, 0);
    ASSERT_EQ(engine.log().lines().size(), 2u);
    EXPECT_EQ(engine.log().lines()[1], "0\tComb:2\tBREAKED Calcs=1");
}

TEST(Search, CapIsTestedOnlyAtInnermostSteps) {
    // The first fit test visits three drums and carries the count past the cap; the size ends at
    // the next innermost step.
    ProbedEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {5000, 6000, 7000}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.m_maxCalcs = 2;
    engine.log().clear();
    runSize(engine, 2);
    EXPECT_EQ(engine.m_combCalcs, 6); // steps 1 and 2, three drums, then step 3 trips
    EXPECT_EQ(engine.log().lines().back(), "0\tComb:2\tBREAKED Calcs=6");
}

TEST(Search, PreCheckSkipsSizesThatCannotBePlaced) {
    ProbedEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {500}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.log().clear();
    EXPECT_FALSE(engine.sizeCanStillFit(4)); // three free pieces
    EXPECT_FALSE(engine.sizeCanStillFit(3)); // 600 > 500
    EXPECT_TRUE(engine.sizeCanStillFit(2));
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"0\tComb:4\tSKIPPED Stock=500 Order=600",
                                        "0\tComb:3\tSKIPPED Stock=500 Order=600",
                                        "0\tComb:2\tCheckFit Aantal=3 Stock=500 Order=300"}));
    runSize(engine, 3);
    EXPECT_EQ(engine.m_totalCalcs, 0);
}

TEST(Search, OutOfRangeSizesDoNothing) {
    ProbedEngine engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {500}, {300, 200}, settings(1, 1, 10, 100), 0);
    engine.log().clear();
    for (int k : {0, 21, -1}) {
        runSize(engine, k);
    }
    EXPECT_TRUE(engine.log().lines().empty());
    EXPECT_EQ(engine.m_totalCalcs, 0);
}

TEST(Search, CandidateTestRecordsEverySlot) {
    ProbedEngine engine;
    prepareJob(engine, {500}, {300, 200, 100}, settings(1, 1, 10, 100), 0);
    engine.clearCombination();
    EXPECT_TRUE(engine.acceptCandidate(0, 1));
    EXPECT_FALSE(engine.acceptCandidate(1, 1)); // already at position 0
    EXPECT_EQ(engine.m_combIndex[1], 1);
    engine.m_orderPieces[2].used = 1;
    EXPECT_FALSE(engine.acceptCandidate(1, 2)); // used
    EXPECT_EQ(engine.m_combIndex[1], 2);
    EXPECT_EQ(engine.m_combIndex[2], -1);
}

TEST(Search, UsedMemberStopsTheHandOver) {
    ProbedEngine engine;
    prepareJob(engine, {500}, {300, 200}, settings(1, 1, 10, 100), 5000);
    engine.m_combIndex[0] = 0;
    engine.m_combIndex[1] = 1;
    engine.m_orderPieces[1].used = 1;
    engine.m_fitFound = true;
    engine.tryCombination(2);
    EXPECT_EQ(engine.m_totalCalcs, 1);
    EXPECT_TRUE(engine.m_fitFound); // kept: the fit test was not called
    EXPECT_TRUE(engine.m_result.empty());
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
    ProbedEngine engine(&observer);
    observer.engine = &engine;
    engine.log().setEnabled(true);
    prepareJob(engine, {400, 400, 400}, {200, 195, 200, 195, 100, 95}, settings(0, 0, 10, 100), 0);
    engine.log().clear();
    runSize(engine, 2);
    ASSERT_EQ(engine.m_result.size(), 1u);
    // the pre-check after the placement ran; no timing line follows
    ASSERT_EQ(engine.log().lines().size(), 3u);
    EXPECT_EQ(engine.log().lines()[1], "    (0)400=200;200;");
    EXPECT_EQ(engine.log().lines()[2].find("0\tComb:2\tCheckFit"), 0u);

    runSize(engine, 1); // size 1 returns at its first piece
    EXPECT_EQ(engine.m_result.size(), 1u);
    EXPECT_EQ(engine.log().lines().size(), 3u);
}

TEST(Search, MaxCalcsBeyond32Bits) {
    ProbedEngine engine;
    ASSERT_TRUE(
        engine.prepare(settings(1, 1, 10, 250, 1, 3000), singles({1000}), singles({5})).ok());
    EXPECT_EQ(engine.m_maxCalcs, 3'000'000'000LL);
}

TEST(Search, SumsBeyond32BitsAreNotWrapped) {
    // In 32 bits these three pieces would add up to 89 and fit the drum of 100 with remainder 7.
    ProbedEngine engine;
    prepareJob(engine, {100}, {1431655795, 1431655795, 1431655795}, settings(1, 1, 10, 100), 10);
    engine.m_combIndex = {};
    engine.m_combIndex[1] = 1;
    engine.m_combIndex[2] = 2;
    engine.tryCombination(3);
    EXPECT_FALSE(engine.m_fitFound);
    EXPECT_TRUE(engine.m_result.empty());
    EXPECT_FALSE(engine.sizeCanStillFit(3));
}

} // namespace
} // namespace reelcut::test
