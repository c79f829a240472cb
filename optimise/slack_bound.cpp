// Bounds from the stock's slack: where no rest can go back to stock, every rest is scrap.
#include "optimise/slack_bound.h"

#include <algorithm>
#include <bit>

namespace reelcut {
namespace {

using Bits = std::vector<std::uint64_t>;

bool test(const Bits& bits, std::int64_t at) {
    return (bits[std::size_t(at >> 6)] >> (at & 63)) & 1U;
}

/// bits |= bits << shift, within the set's size.
void orShifted(Bits& bits, std::int64_t shift) {
    const auto words = static_cast<std::int64_t>(bits.size());
    const std::int64_t wordShift = shift >> 6;
    const int bitShift = static_cast<int>(shift & 63);
    for (std::int64_t i = words - 1; i >= wordShift; --i) {
        std::uint64_t moved = bits[std::size_t(i - wordShift)] << bitShift;
        if (bitShift != 0 && i - wordShift - 1 >= 0) {
            moved |= bits[std::size_t(i - wordShift - 1)] >> (64 - bitShift);
        }
        bits[std::size_t(i)] |= moved;
    }
}

/// Adds `count` items of `length` to the subset sums (split in powers of two, which reach every
/// count from 0 to `count` exactly).
void addItems(Bits& sums, std::int64_t length, std::int64_t count, std::int64_t size) {
    for (std::int64_t chunk = 1; count > 0 && length > 0; chunk *= 2) {
        const std::int64_t take = std::min(chunk, count);
        if (length * take >= size) {
            return; // no sum in range moves any further
        }
        orShifted(sums, length * take);
        count -= take;
    }
}

/// The highest set bit at or below `at`, or -1.
std::int64_t highestAtOrBelow(const Bits& bits, std::int64_t at) {
    if (at < 0) {
        return -1;
    }
    std::int64_t word = at >> 6;
    std::uint64_t masked = bits[std::size_t(word)] & (~std::uint64_t{0} >> (63 - (at & 63)));
    while (masked == 0) {
        if (--word < 0) {
            return -1;
        }
        masked = bits[std::size_t(word)];
    }
    return word * 64 + 63 - std::countl_zero(masked);
}

} // namespace

SlackBounds::SlackBounds(const CuttingRules& rules, const CuttingCounts& counts,
                         std::int64_t maxBits)
    : m_minRest(rules.minRest) {
    std::int64_t drums = 0;
    for (std::size_t t = 0; t < counts.drums.size(); ++t) {
        m_stock += rules.drumLengths[t] * counts.drums[t];
        drums += counts.drums[t];
    }
    const std::int64_t size = m_stock + 1;
    if (drums == 0 || size > maxBits) {
        return;
    }
    const std::int64_t longest = rules.drumLengths.back();
    std::int64_t pieces = 0;
    for (std::size_t i = 0; i < counts.pieces.size(); ++i) {
        if (rules.pieceLengths[i] <= longest) {
            pieces += counts.pieces[i];
        }
    }
    // A drum's slack is its cut loss and its rest: at most Fixed + k x Variable and the largest
    // scrap when the rest is scrap.
    m_mostScrapSlack = drums * (rules.fixed + std::max<std::int64_t>(rules.largestScrap(), 0)) +
                       rules.variable * std::min(pieces, drums * CuttingRules::kMaxPiecesPerDrum);

    const Bits empty(std::size_t((size + 63) / 64), 0);
    m_drumSums = empty;
    m_pieceSums = empty;
    m_drumSums[0] = m_pieceSums[0] = 1;
    for (std::size_t t = 0; t < counts.drums.size(); ++t) {
        addItems(m_drumSums, rules.drumLengths[t], counts.drums[t], size);
    }
    for (std::size_t i = 0; i < counts.pieces.size(); ++i) {
        if (rules.pieceLengths[i] <= longest) {
            addItems(m_pieceSums, rules.pieceLengths[i], counts.pieces[i], size);
        }
    }
    m_usable = true;
}

bool SlackBounds::slackAllowed(std::int64_t drums, std::int64_t pieces) const {
    const std::int64_t slack = drums - pieces;
    return slack >= 0 && (slack >= m_minRest || slack <= m_mostScrapSlack);
}

std::optional<std::int64_t> SlackBounds::placeableLength() const {
    if (!m_usable) {
        return std::nullopt;
    }
    // Above the stock less the minimum rest no rest goes back: walk those lengths down with the
    // smallest drum sum that holds each.
    std::int64_t nextDrums = m_stock;
    for (std::int64_t length = m_stock; length >= 0 && length > m_stock - m_minRest; --length) {
        if (test(m_drumSums, length)) {
            nextDrums = length;
        }
        if (test(m_pieceSums, length) && slackAllowed(nextDrums, length)) {
            return length;
        }
    }
    // Below it the whole stock holds the pieces with a rest that goes back.
    return std::max<std::int64_t>(highestAtOrBelow(m_pieceSums, m_stock - m_minRest), 0);
}

std::optional<std::int64_t> SlackBounds::lostMaterial(std::int64_t placed) const {
    if (!m_usable || placed < 0 || placed > m_stock || m_stock - placed >= m_minRest) {
        return std::nullopt; // a rest may go back to stock
    }
    // No rest goes back: a plan loses exactly the slack of the drums it cuts.
    std::optional<std::int64_t> least;
    std::int64_t nextDrums = m_stock;
    for (std::int64_t length = m_stock; length >= placed; --length) {
        if (test(m_drumSums, length)) {
            nextDrums = length;
        }
        if (test(m_pieceSums, length) && slackAllowed(nextDrums, length)) {
            least = std::min(least.value_or(nextDrums - length), nextDrums - length);
        }
    }
    return least;
}

} // namespace reelcut
