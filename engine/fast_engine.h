#pragma once

#include "engine/engine.h"

#include <utility>
#include <vector>

namespace reelcut {

/// The engine with a fit test that finds its drum by binary search instead of visiting every
/// drum: the same placements, remainders, allowances and counters (the drums the plain scan would
/// visit are counted without being visited).
class FastCuttingEngine : public CuttingEngine {
public:
    explicit FastCuttingEngine(EngineObserver* observer = nullptr, TickSource ticks = {})
        : CuttingEngine(observer, std::move(ticks)) {
        m_pruneHopeless = true;
    }
    bool CheckLen(int k) override;

protected:
    void piecesReady() override;

private:
    /// The first free drum at or after index i (StockHigh + 1 when none).
    std::int32_t nextFree(std::int32_t i);
    /// The first free drum whose length is at least `length`.
    std::int32_t firstFreeFrom(std::int64_t length);

    std::vector<std::int32_t> m_next; ///< path-compressed links to the next free drum
};

} // namespace reelcut
