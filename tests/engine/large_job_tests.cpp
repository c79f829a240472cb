// Jobs of millions of pieces: a stop ends them while their lists are still being built, and the
// fast engine's tables follow the lengths of the job, not its pieces.
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "engine_fixture.h"

#include <memory>

namespace reelcut::test {
namespace {

struct EngineKind {
    const char* name;
    std::unique_ptr<CuttingEngine> (*make)(EngineObserver* observer);
    /// The order piece list of an engine that make() gave.
    const std::vector<Piece>& (*orderPieces)(const CuttingEngine& engine);
};

template <class Engine> EngineKind kindOf(const char* name) {
    return {name,
            [](EngineObserver* observer) -> std::unique_ptr<CuttingEngine> {
                return std::make_unique<EngineProbe<Engine>>(observer);
            },
            [](const CuttingEngine& engine) -> const std::vector<Piece>& {
                return static_cast<const EngineProbe<Engine>&>(engine).m_orderPieces;
            }};
}

void PrintTo(const EngineKind& kind, std::ostream* out) {
    *out << kind.name;
}

class LargeJob : public ::testing::TestWithParam<EngineKind> {};

// Expanding three million pieces takes seconds where memory is slow to come by: a stop asked for
// meanwhile ends the run before the sweep, with the whole job remaining.
TEST_P(LargeJob, StopDuringTheExpansionEndsTheRunBeforeTheSweep) {
    RecordingObserver seen;
    const std::unique_ptr<CuttingEngine> engine = GetParam().make(&seen);
    const std::vector<InputRow> stock{{1000, 5000}};
    const std::vector<InputRow> order{{1'500'000, 300}, {1'500'000, 200}, {1, 300}};
    engine->requestStop();

    const Expected<RunOutcome> outcome = runCalculation(*engine, {CutSettings{}, stock, order});

    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_TRUE(outcome->ran);
    EXPECT_TRUE(outcome->stopped);
    EXPECT_TRUE(engine->prepareStopped());
    EXPECT_TRUE(seen.progressTexts.empty()); // no size was searched
    EXPECT_TRUE(GetParam().orderPieces(*engine).empty());
    EXPECT_EQ(outcome->summary.remainingStock, (std::vector<CountedLength>{{1000, 5000}}));
    EXPECT_EQ(outcome->summary.remainingOrder,
              (std::vector<CountedLength>{{1'500'001, 300}, {1'500'000, 200}}));
    EXPECT_EQ(outcome->summary.figures.piecesUnplaced, 3'000'001);
    EXPECT_EQ(outcome->summary.figures.unplacedLength, 750'000'300);
}

INSTANTIATE_TEST_SUITE_P(Engines, LargeJob,
                         ::testing::Values(kindOf<CuttingEngine>("plain"),
                                           kindOf<FastCuttingEngine>("fast")),
                         [](const auto& info) { return std::string(info.param.name); });

/// Stops the engine it watches once a number of sizes have been searched.
struct StopAfterSizes : RecordingObserver {
    CuttingEngine* engine = nullptr;
    std::size_t sizes = 0;
    void counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) override {
        RecordingObserver::counters(totalCalcs, elapsedMs);
        if (counts.size() == sizes) {
            engine->requestStop();
        }
    }
};

// Six hundred thousand pieces of three lengths: the tables the search needs stay a few
// kilobytes, and the free counts they keep match the lists after placements.
TEST(FastEngineTables, FollowTheLengthsNotThePieces) {
    StopAfterSizes seen;
    FastCuttingEngine engine(&seen);
    seen.engine = &engine;
    seen.sizes = 3; // sizes 1 to 3: the fit test, placements and the search of runs
    const std::vector<InputRow> stock{{5, 603}, {20, 1000}}; // 603 = 300 + 300 + cut loss
    const std::vector<InputRow> order{{300'000, 300}, {200'000, 200}, {100'000, 170}};

    const Expected<RunOutcome> outcome = runCalculation(engine, {CutSettings{}, stock, order});

    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_TRUE(outcome->stopped);
    EXPECT_FALSE(outcome->rows.empty());
    EXPECT_LT(engine.tableBytes(), std::size_t{64} * 1024);
    EXPECT_EQ(engine.freeDrums(), engine.CuttingEngine::freeDrums());
    EXPECT_EQ(engine.freePieces(), engine.CuttingEngine::freePieces());
}

} // namespace
} // namespace reelcut::test
