// Bounds from the slack of the stock: what the cut drums of a plan hold beyond the pieces it
// places. Where that slack is too small for any rest to go back to stock, every rest is scrap,
// so that the material lost is the slack itself and each drum's share of it is at most its cut
// loss and the largest scrap. The linear programme cannot see this (it mixes cutting patterns
// in fractions); on stock that barely holds the order it is much the stronger bound.
#pragma once
#include "optimise/cutting_model.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace reelcut {

class SlackBounds {
public:
    /// Subset sums of the drums and of the pieces that fit the longest drum, as bit sets up to
    /// the stock's length; nothing is bounded when that would take more than `maxBits` bits.
    SlackBounds(const CuttingRules& rules, const CuttingCounts& counts, std::int64_t maxBits);

    /// No plan places more order length than this.
    std::optional<std::int64_t> placeableLength() const;
    /// No plan that places at least `placed` loses less than this.
    std::optional<std::int64_t> lostMaterial(std::int64_t placed) const;

private:
    /// Whether drums whose lengths add up to `drums` can hold pieces adding up to `pieces`.
    bool slackAllowed(std::int64_t drums, std::int64_t pieces) const;
    /// The smallest drum sum of at least `length`, or -1.
    std::int64_t drumSumFrom(std::int64_t length) const;

    bool m_usable = false;
    std::int64_t m_stock = 0;
    std::int64_t m_minRest = 0;
    std::int64_t m_mostScrapSlack = 0; ///< the largest slack of drums whose rests are all scrap
    std::vector<std::uint64_t> m_drumSums;
    std::vector<std::uint64_t> m_pieceSums;
};

} // namespace reelcut
