#include "engine/fast_engine.h"

#include <algorithm>

namespace reelcut {

void FastCuttingEngine::piecesReady() {
    const std::size_t count = StockPieces.size();
    m_next.resize(count + 1);
    for (std::size_t i = 0; i <= count; ++i) {
        m_next[i] = static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (StockPieces[i].Used != 0) {
            m_next[i] = static_cast<std::int32_t>(i + 1);
        }
    }
}

std::int32_t FastCuttingEngine::nextFree(std::int32_t i) {
    std::int32_t root = i;
    while (m_next[static_cast<std::size_t>(root)] != root) {
        root = m_next[static_cast<std::size_t>(root)];
    }
    while (m_next[static_cast<std::size_t>(i)] != root) {
        const std::int32_t up = m_next[static_cast<std::size_t>(i)];
        m_next[static_cast<std::size_t>(i)] = root;
        i = up;
    }
    return root;
}

std::int32_t FastCuttingEngine::firstFreeFrom(std::int64_t length) {
    const auto at = std::lower_bound(StockPieces.begin(), StockPieces.end(), length,
                                     [](const TPiece& drum, std::int64_t l) { return drum.L < l; });
    return nextFree(static_cast<std::int32_t>(at - StockPieces.begin()));
}

bool FastCuttingEngine::CheckLen(int k) {
    std::int64_t sum = 0;
    std::int64_t cutLoss = 0;
    if (!passesQuickRejection(k, sum, cutLoss)) {
        return false;
    }
    const std::int64_t need = sum + cutLoss; // remainder d = L - need, ascending with the drum
    const std::int64_t limit = Allowance + Step;
    const std::int32_t end = StockHigh + 1;
    const auto remainder = [&](std::int32_t i) {
        return StockPieces[static_cast<std::size_t>(i)].L - need;
    };

    // The drum that takes it: the first free one with 0 <= d, outside the band, below the limit.
    std::int32_t taker = firstFreeFrom(need);
    if (taker < end && remainder(taker) > MaxCutLoss && remainder(taker) < MinRest) {
        taker = firstFreeFrom(need + MinRest);
    }
    if (taker < end && remainder(taker) < limit) {
        // The scan would have visited every drum up to and including this one.
        TotalCalcs += taker;
        CombCalcs += taker + 1;
        placeOnDrum(taker, k, sum, remainder(taker));
        m_next[static_cast<std::size_t>(taker)] = taker + 1;
        return true;
    }

    // No drum takes it: the scan visits every drum; the best remainder is the smallest positive
    // one outside the band.
    TotalCalcs += end - 1;
    CombCalcs += end;
    std::int64_t best = kNoRemainder;
    std::int32_t candidate = firstFreeFrom(need + 1);
    if (candidate < end && remainder(candidate) > MaxCutLoss && remainder(candidate) < MinRest) {
        candidate = firstFreeFrom(need + MinRest);
    }
    if (candidate < end) {
        best = std::min(best, remainder(candidate));
    }
    noteBestRemainder(best);
    return false;
}

} // namespace reelcut
