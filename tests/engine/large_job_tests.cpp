// Jobs of millions of pieces: a stop ends them while their lists are still being built, and the
// fast engine's tables follow the lengths of the job, not its pieces. Jobs of hundreds of
// thousands of lengths run on a small stack.
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "engine_fixture.h"

#include <functional>
#include <memory>
#include <pthread.h>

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

/// Runs `work` on a thread with a stack of `bytes`, and waits for it.
void runOnStack(std::size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    const int created = pthread_create(
        &thread, &attributes,
        [](void* arg) -> void* {
            (*static_cast<const std::function<void()>*>(arg))();
            return nullptr;
        },
        const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(created, 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
}

/// A stack far below any thread's default: the search's own levels are bounded by the
/// combination size, so only levels that grow with the job can use it up.
constexpr std::size_t kSmallStack = std::size_t{512} * 1024;

struct ManyLengthsShape {
    const char* name;
    std::int32_t lengths; ///< order lengths 1000, 1007, 1014, ..., one piece of each
    std::int32_t drums;   ///< drums of firstDrum, firstDrum + 500, ...
    std::int32_t firstDrum;
    int sizes; ///< sizes 1 to this are searched at allowance 0
};

void PrintTo(const ManyLengthsShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// What a size leaves behind.
struct AfterSize {
    std::vector<ResultRow> rows;
    std::int64_t combCalcs = 0;
    std::int64_t totalCalcs = 0;
    std::int64_t nextAllowance = 0;

    bool operator==(const AfterSize&) const = default;
};

void PrintTo(const AfterSize& after, std::ostream* out) {
    *out << after.rows.size() << " rows, " << after.combCalcs << " steps, " << after.totalCalcs
         << " calcs, next allowance " << after.nextAllowance;
}

/// The sizes of the shape searched one by one, on a small stack. (A stop between sizes is not
/// used to end the run: the search of the next size may take minutes to notice it.)
template <class Engine> std::vector<AfterSize> searchOnSmallStack(const ManyLengthsShape& shape) {
    std::vector<std::int32_t> drums, pieces;
    for (std::int32_t i = 0; i < shape.drums; ++i) {
        drums.push_back(shape.firstDrum + 500 * i);
    }
    for (std::int32_t i = 0; i < shape.lengths; ++i) {
        pieces.push_back(1000 + 7 * i);
    }
    std::vector<AfterSize> sizes;
    runOnStack(kSmallStack, [&] {
        EngineProbe<Engine> engine;
        prepareJob(engine, drums, pieces, CutSettings{}, 0);
        for (int k = 1; k <= shape.sizes; ++k) {
            runSize(engine, k);
            sizes.push_back(AfterSize{engine.m_result, engine.m_combCalcs, engine.m_totalCalcs,
                                      engine.m_nextAllowance});
        }
    });
    return sizes;
}

class ManyLengths : public ::testing::TestWithParam<ManyLengthsShape> {};

// The fast engine's counts and searches pass the runs of equal length one by one: with a run per
// piece they pass hundreds of thousands, and must keep them elsewhere than on the stack. The
// plain engine searches on the same stack and gives the sizes the fast one must match.
TEST_P(ManyLengths, SearchOnASmallStackAsThePlainEngineDoes) {
    const std::vector<AfterSize> expected = searchOnSmallStack<CuttingEngine>(GetParam());
    const std::vector<AfterSize> actual = searchOnSmallStack<FastCuttingEngine>(GetParam());

    ASSERT_EQ(expected.size(), static_cast<std::size_t>(GetParam().sizes));
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Engines, ManyLengths,
                         ::testing::Values(
                             // Which combinations can still take a drum or lower the next allowance
                             // is asked run by run, down to the shortest.
                             ManyLengthsShape{"twoThousandDrums", 200'000, 2'000, 2'000'000, 3},
                             // Hardly a pair fits: the pairs under the drum are counted run by run.
                             ManyLengthsShape{"oneShortDrum", 200'000, 1, 1'500'000, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace reelcut::test
