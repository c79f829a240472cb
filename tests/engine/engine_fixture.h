// Shared helpers of the engine tests: jobs of single pieces, a recording observer, stepping ticks.
#pragma once

#include "engine/engine.h"
#include "engine_probe.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace reelcut {

/// A result row as the calculation log shows it, for test failures.
inline void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << "(" << row.Drumrest << ")" << row.Drum << "=" << formatLengths(row.pieces) << " total "
         << row.Total;
}

} // namespace reelcut

namespace reelcut::test {

/// Rows of one piece each, in the given order.
inline std::vector<InputRow> singles(const std::vector<std::int32_t>& lengths) {
    std::vector<InputRow> rows;
    for (std::int32_t length : lengths) {
        rows.push_back(InputRow{1, length});
    }
    return rows;
}

inline CutSettings settings(std::int32_t fixed, std::int32_t variable, std::int32_t maxCut,
                            std::int32_t minRest, std::int32_t step = 1, std::int32_t maxCalc = 1) {
    return CutSettings{fixed, variable, maxCut, minRest, step, maxCalc};
}

/// Records what a run shows.
struct RecordingObserver : EngineObserver {
    std::vector<std::string> progressTexts;
    std::vector<ResultRow> rows;
    std::vector<std::int64_t> counts;
    void progress(const std::string& text) override { progressTexts.push_back(text); }
    void placement(const ResultRow& row) override { rows.push_back(row); }
    void counters(std::int64_t totalCalcs, std::uint64_t) override { counts.push_back(totalCalcs); }
};

/// Prepares a job of single drums and single pieces and readies it for the search at an allowance.
template <class Engine>
void prepareJob(EngineProbe<Engine>& engine, const std::vector<std::int32_t>& drums,
                const std::vector<std::int32_t>& pieces, const CutSettings& cut,
                std::int64_t allowance) {
    engine.reset();
    ASSERT_TRUE(engine.prepare(cut, singles(drums), singles(pieces)).ok());
    engine.startRun();
    engine.m_allowance = allowance;
    engine.m_nextAllowance = CuttingEngine::kAllowanceCeiling;
}

/// Runs one size as the sweep does.
template <class Engine> void runSize(EngineProbe<Engine>& engine, int k) {
    engine.clearCombination();
    engine.m_combCalcs = 0;
    engine.searchSize(k);
}

/// Ticks that advance by a fixed amount at every reading.
struct SteppingTicks {
    std::uint64_t now;
    std::uint64_t increment;
    std::uint64_t operator()() {
        const std::uint64_t t = now;
        now += increment;
        return t;
    }
};

} // namespace reelcut::test
