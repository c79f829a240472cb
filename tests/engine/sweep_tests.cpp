// The allowance sweep and the run as a whole.
#include "engine/run.h"
#include "engine_fixture.h"

#include <set>

namespace reelcut::test {
namespace {

std::vector<std::int64_t> passAllowances(const std::vector<std::string>& progressTexts) {
    std::vector<std::int64_t> allowances;
    for (const std::string& text : progressTexts) {
        const std::int64_t allowance = std::stoll(text.substr(2, text.find(' ') - 2));
        if (allowances.empty() || allowances.back() != allowance) {
            allowances.push_back(allowance);
        }
    }
    return allowances;
}

TEST(Sweep, WorkedExampleAsAWholeRun) {
    RecordingObserver observer;
    ProbedEngine engine(&observer);
    auto outcome = runCalculation(
        engine, {settings(1, 1, 10, 100), singles({500, 1000}), singles({600, 396, 300, 100})});
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_TRUE(outcome->ran);
    EXPECT_FALSE(outcome->stopped);
    EXPECT_EQ(outcome->rows,
              (std::vector<ResultRow>{{1, 1000, {600, 396}, 996}, {200, 500, {300}, 300}}));
    EXPECT_EQ(observer.rows, outcome->rows);
    EXPECT_EQ(passAllowances(observer.progressTexts),
              (std::vector<std::int64_t>{0, 1, 104, 200, 5000}));
    EXPECT_EQ(observer.progressTexts.front(), "S:0 C:1");
    EXPECT_EQ(engine.progressText(), "S:5000 C:20");
    EXPECT_EQ(outcome->progress, "S:5000 C:20");
    EXPECT_EQ(outcome->summary.totalScrap, 1);
    EXPECT_EQ(outcome->summary.backToStock, 200);
    EXPECT_EQ(outcome->summary.remainingStock, (std::vector<CountedLength>{{1, 200}}));
    EXPECT_EQ(outcome->summary.remainingOrder, (std::vector<CountedLength>{{1, 100}}));
    EXPECT_EQ(outcome->totalCalcs, engine.m_totalCalcs);
    EXPECT_EQ(observer.counts.back(), engine.m_totalCalcs);
    EXPECT_EQ(observer.counts.size(), 5u * 20u); // one count per size of every pass
}

TEST(Sweep, ExactFitThenTheLastPassAtTheCeiling) {
    RecordingObserver observer;
    CuttingEngine engine(&observer);
    auto outcome =
        runCalculation(engine, {settings(1, 1, 10, 250), singles({1000}), singles({1000})});
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome->rows, (std::vector<ResultRow>{{0, 1000, {1000}, 1000}}));
    EXPECT_EQ(passAllowances(observer.progressTexts), (std::vector<std::int64_t>{0, 5000}));
    EXPECT_EQ(observer.progressTexts.size(), 40u);
}

TEST(Sweep, PassInsideTheBandRunsNoSize) {
    // The failed fit test points to allowance 40 (45 / 20 + 0.1 rounds to 2), which lies between
    // the largest scrap and the smallest rest: that pass runs nothing and the next is at 5000.
    RecordingObserver observer;
    CuttingEngine engine(&observer);
    auto outcome =
        runCalculation(engine, {settings(1, 1, 10, 45, 20), singles({100}), singles({55})});
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(passAllowances(observer.progressTexts), (std::vector<std::int64_t>{0, 5000}));
    EXPECT_TRUE(outcome->rows.empty());
    EXPECT_EQ(outcome->summary.remainingOrder, (std::vector<CountedLength>{{1, 55}}));
}

TEST(Sweep, StopDuringSizeFourEndsTheRun) {
    struct StopAtSizeFour : RecordingObserver {
        CuttingEngine* engine = nullptr;
        void progress(const std::string& text) override {
            RecordingObserver::progress(text);
            if (text == "S:0 C:4") {
                engine->requestStop();
            }
        }
    } observer;
    CuttingEngine engine(&observer);
    observer.engine = &engine;
    auto outcome = runCalculation(engine, {settings(1, 1, 10, 250), singles({5000, 5000}),
                                           singles({1000, 1000, 1000, 1000, 990, 10, 7})});
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome->stopped);
    EXPECT_EQ(observer.progressTexts.back(), "S:0 C:4");
    EXPECT_EQ(observer.counts.size(), 4u); // time and count still shown for size 4
    EXPECT_TRUE(outcome->rows.empty());
    EXPECT_EQ(outcome->summary.remainingStock, (std::vector<CountedLength>{{2, 5000}}));
    EXPECT_EQ(outcome->summary.remainingOrder,
              (std::vector<CountedLength>{{4, 1000}, {1, 990}, {1, 10}, {1, 7}}));
}

TEST(Sweep, StopRequestedBeforeTheRunBeginsIsKept) {
    RecordingObserver observer;
    CuttingEngine engine(&observer);
    engine.requestStop(); // pressed while the run was being started
    auto outcome =
        runCalculation(engine, {settings(1, 1, 10, 250), singles({1000}), singles({1000})});
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome->stopped);
    EXPECT_EQ(observer.progressTexts, (std::vector<std::string>{"S:0 C:1"}));
    EXPECT_TRUE(outcome->rows.empty());
    engine.clearStop();
    EXPECT_FALSE(runCalculation(engine, {settings(1, 1, 10, 250), singles({1000}), singles({1000})})
                     ->stopped);
}

TEST(Sweep, NothingToCutEndsSilently) {
    struct Case {
        std::vector<InputRow> stock, order;
    };
    for (const Case& c : {Case{{}, singles({100})}, Case{singles({100}), {}},
                          Case{{InputRow{0, 100}}, {InputRow{-2, 50}}},
                          Case{{InputRow{std::nullopt, 100}}, singles({5})}}) {
        RecordingObserver observer;
        CuttingEngine engine(&observer);
        auto outcome = runCalculation(engine, {settings(1, 1, 10, 250), c.stock, c.order});
        ASSERT_TRUE(outcome.ok());
        EXPECT_FALSE(outcome->ran);
        EXPECT_TRUE(observer.progressTexts.empty());
        EXPECT_EQ(outcome->summary, Summary{});
    }
}

TEST(Sweep, ElapsedTimeSurvivesATickWrap) {
    CuttingEngine engine(nullptr, SteppingTicks{~std::uint64_t{0} - 10, 7});
    auto outcome =
        runCalculation(engine, {settings(1, 1, 10, 250), singles({1000}), singles({1000})});
    ASSERT_TRUE(outcome.ok());
    EXPECT_GT(outcome->elapsedMs, 0u);
    EXPECT_LT(outcome->elapsedMs, 10'000u);
    EXPECT_EQ(outcome->elapsedMs % 7, 0u);
}

TEST(Sweep, InputChangesAfterPreparationDoNotReachTheRun) {
    std::vector<InputRow> stock = singles({1000});
    ProbedEngine engine;
    ASSERT_TRUE(engine.prepare(settings(1, 1, 10, 250), stock, singles({1000})).ok());
    stock[0].length = 5;
    engine.startRun();
    engine.sweep();
    EXPECT_EQ(engine.m_result, (std::vector<ResultRow>{{0, 1000, {1000}, 1000}}));
}

} // namespace
} // namespace reelcut::test
