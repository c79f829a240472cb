#pragma once

#include "engine/job.h"

#include <cstdint>
#include <vector>

namespace reelcut {

class CuttingEngine;

/// What a run leaves: the two totals and the remaining stock and order.
struct Summary {
    std::int64_t totalScrap = 0;               ///< remainders below the minimum rest length
    std::int64_t backToStock = 0;              ///< remainders of at least the minimum rest length
    std::vector<CountedLength> remainingStock; ///< free drums (ascending), then remnants
    std::vector<CountedLength> remainingOrder; ///< unplaced pieces (descending)

    bool operator==(const Summary&) const = default;
};

/// Builds the totals and the remaining tables from the engine's result and piece lists.
Summary summarize(const CuttingEngine& engine);

} // namespace reelcut
