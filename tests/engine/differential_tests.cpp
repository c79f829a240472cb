// The fast engine against the plain one: seeded random jobs must give the same rows, counters,
// progress texts, log lines and summary.
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "engine_fixture.h"

#include <cstdlib>
#include <random>

namespace reelcut::test {
namespace {

struct Trace {
    std::vector<ResultRow> rows;
    std::int64_t totalCalcs = 0;
    std::vector<std::string> progress;
    std::vector<std::int64_t> counts;
    std::vector<std::string> log;
    Summary summary;
};

/// Every observable of the fast engine's run against the plain engine's.
void expectSameRun(const Trace& actual, const Trace& expected) {
    EXPECT_EQ(actual.rows, expected.rows);
    EXPECT_EQ(actual.totalCalcs, expected.totalCalcs);
    EXPECT_EQ(actual.progress, expected.progress);
    EXPECT_EQ(actual.counts, expected.counts);
    EXPECT_EQ(actual.log, expected.log);
    EXPECT_EQ(actual.summary, expected.summary);
}

template <class Engine>
Trace run(EngineProbe<Engine>& engine, RecordingObserver& observer, const CutSettings& cut,
          const std::vector<InputRow>& stock, const std::vector<InputRow>& order,
          std::int64_t maxCalcs) {
    engine.log().setEnabled(true);
    engine.reset();
    EXPECT_TRUE(engine.prepare(cut, stock, order).ok());
    Trace trace;
    if (!engine.hasWork()) {
        return trace;
    }
    engine.m_maxCalcs = maxCalcs;
    engine.startRun();
    engine.sweep();
    trace.rows = engine.m_result;
    trace.totalCalcs = engine.m_totalCalcs;
    trace.progress = observer.progressTexts;
    trace.counts = observer.counts;
    trace.log = engine.log().lines();
    trace.summary = summarize(engine);
    return trace;
}

struct JobShape {
    const char* name;
    int seeds;
    int maxRows;
    int maxNumber;
    int lengths; ///< distinct order lengths drawn from
    int maxLength;
    std::int64_t maxCalcs;
    bool stopAtPlacement = false; ///< ask for a stop when a random placement is reported
    int unit = 1;                 ///< order lengths are multiples of this
    int maxDrums = 0;             ///< most drums per stock row; 0: maxNumber
    bool stopAtSizeStart = false; ///< ask for a stop when a random size's search is announced
};

void PrintTo(const JobShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// How many times over the seeds run: 1 in the suite, more in the long run
/// (REELCUT_DIFFERENTIAL_ROUNDS, see the engine_differential_long target).
int rounds() {
    const char* text = std::getenv("REELCUT_DIFFERENTIAL_ROUNDS");
    const int value = text ? std::atoi(text) : 1;
    return value > 0 ? value : 1;
}

/// Stops the engine it watches at its n-th placement, or as the n-th size's search is announced,
/// as a Stop press arriving then would.
struct StoppingObserver : RecordingObserver {
    CuttingEngine* engine = nullptr;
    int stopAt = 0;
    int stopAtSize = 0;
    void placement(const ResultRow& row) override {
        RecordingObserver::placement(row);
        if (engine && static_cast<int>(rows.size()) == stopAt) {
            engine->requestStop();
        }
    }
    void progress(const std::string& text) override {
        RecordingObserver::progress(text);
        if (engine && static_cast<int>(progressTexts.size()) == stopAtSize) {
            engine->requestStop();
        }
    }
};

class Differential : public ::testing::TestWithParam<JobShape> {};

TEST_P(Differential, FastEngineGivesTheSameRun) {
    const JobShape& shape = GetParam();
    const int seeds = shape.seeds * rounds();
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(static_cast<unsigned>(seed) * 7919u + 17u);
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::vector<std::int32_t> palette;
        for (int i = 0; i < shape.lengths; ++i) {
            palette.push_back(pick(0, shape.maxLength / shape.unit) * shape.unit);
        }
        std::vector<InputRow> stock, order;
        const int maxDrums = shape.maxDrums > 0 ? shape.maxDrums : shape.maxNumber;
        for (int i = pick(1, shape.maxRows); i > 0; --i) {
            stock.push_back({pick(1, maxDrums), pick(shape.maxLength / 4, shape.maxLength * 2)});
        }
        for (int i = pick(1, shape.maxRows); i > 0; --i) {
            order.push_back({pick(0, shape.maxNumber),
                             palette[static_cast<std::size_t>(pick(0, shape.lengths - 1))]});
        }
        const std::int32_t maxCut = pick(1, 40);
        // One job in three has no band: every remainder up to the allowance is taken.
        const std::int32_t minRest = pick(0, 2) == 0 ? pick(1, maxCut + 1) : pick(maxCut + 2, 300);
        const CutSettings cut{pick(0, 3), pick(0, 3), maxCut, minRest, pick(1, 25), 1};
        const std::int64_t maxCalcs = pick(0, static_cast<int>(shape.maxCalcs));
        const int stopAt = shape.stopAtPlacement ? pick(1, 4) : 0;
        // Past the first allowance's sizes too, where the tables hold earlier answers.
        const int stopAtSize = shape.stopAtSizeStart ? pick(1, 3 * CuttingEngine::kMaxSize) : 0;

        StoppingObserver plainSeen, fastSeen;
        ProbedEngine plain(&plainSeen, [] { return std::uint64_t{0}; });
        ProbedFastEngine fast(&fastSeen, [] { return std::uint64_t{0}; });
        if (stopAt > 0 || stopAtSize > 0) {
            plainSeen.engine = &plain;
            fastSeen.engine = &fast;
            plainSeen.stopAt = fastSeen.stopAt = stopAt;
            plainSeen.stopAtSize = fastSeen.stopAtSize = stopAtSize;
        }
        const Trace expected = run(plain, plainSeen, cut, stock, order, maxCalcs);
        const Trace actual = run(fast, fastSeen, cut, stock, order, maxCalcs);
        expectSameRun(actual, expected);
        if (HasFailure()) {
            return; // one job's differences are enough to read
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Differential,
    ::testing::Values(JobShape{"tinyWithCaps", 150, 3, 3, 3, 400, 60},
                      JobShape{"mediumUpTo60Pieces", 60, 6, 10, 8, 1500, 5000},
                      JobShape{"manyDrums", 40, 12, 6, 5, 900, 100000},
                      JobShape{"stoppedAtAPlacement", 40, 5, 8, 6, 900, 3000, true},
                      JobShape{"stoppedAsASizeStarts", 40, 5, 8, 12, 900, 3000, false, 1, 0, true},
                      JobShape{"longRunsOfEqualLengths", 15, 4, 40, 3, 600, 20000},
                      JobShape{"countsBeyondAnyCap", 6, 10, 100, 10, 700, 20000},
                      JobShape{"roundLengths", 40, 6, 10, 8, 1500, 20000, false, 10},
                      JobShape{"lengthsNearTheLimit", 20, 5, 8, 6, 1'000'000'000, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs of more than a thousand pieces whose combinations no drum takes: the fast engine counts
// the stretches with binomials of the run lengths, well below the step cap.
TEST(FastEngine, LongRunsCountedBelowTheCapGiveTheSameRun) {
    const std::vector<InputRow> stock{{3, 1000}, {2, 1500}};
    const std::vector<InputRow> order{{1200, 700}, {1100, 650}, {5, 30}};
    for (const std::int64_t maxCalcs : {std::int64_t{800'000}, std::int64_t{3'000'000}}) {
        SCOPED_TRACE(maxCalcs);
        RecordingObserver plainSeen, fastSeen;
        ProbedEngine plain(&plainSeen, [] { return std::uint64_t{0}; });
        ProbedFastEngine fast(&fastSeen, [] { return std::uint64_t{0}; });
        const CutSettings cut = settings(1, 1, 10, 250, 1, 1);
        const Trace expected = run(plain, plainSeen, cut, stock, order, maxCalcs);
        const Trace actual = run(fast, fastSeen, cut, stock, order, maxCalcs);
        expectSameRun(actual, expected);
    }
}

// A search driven by hand may mark any piece used, not only the first of its length: the fast
// engine then searches as the plain one does.
TEST(FastEngine, SearchDrivenByHandGivesTheSameSizes) {
    const std::vector<std::int32_t> drums{700, 1000, 1300};
    const std::vector<std::int32_t> pieces{400, 300, 300, 300, 250, 200, 200, 100};
    const CutSettings cut = settings(1, 1, 10, 100);
    ProbedEngine plain;
    ProbedFastEngine fast;
    prepareJob(plain, drums, pieces, cut, 5);
    prepareJob(fast, drums, pieces, cut, 5);
    const auto driveByHand = [](auto& engine) {
        engine.m_orderPieces[2].used = 1; // the second of the three 300s
        engine.m_maxCalcs = 40;
    };
    driveByHand(plain);
    driveByHand(fast);
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        runSize(plain, k);
        runSize(fast, k);
        EXPECT_EQ(fast.m_result, plain.m_result);
        EXPECT_EQ(fast.m_combCalcs, plain.m_combCalcs);
        EXPECT_EQ(fast.m_totalCalcs, plain.m_totalCalcs);
        EXPECT_EQ(fast.m_nextAllowance, plain.m_nextAllowance);
    }
}

} // namespace
} // namespace reelcut::test
