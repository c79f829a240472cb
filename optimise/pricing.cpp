// Pricing of cutting patterns by a table over the exact length sum and the piece count.
#include "optimise/pricing.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace reelcut {

namespace {

// One column per piece count, from zero up to the most pieces a drum may take; each count owns one
// bit of a std::uint32_t mask, so this must stay at most 32.
constexpr int kCounts = CuttingRules::kMaxPiecesPerDrum + 1;
// Marks a cell that no choice of groups reaches. Every real worth compares greater, so the maxima
// and Candidate::offer pass over it.
constexpr double kNone = -std::numeric_limits<double>::infinity();
/// Most groups one piece type splits into: its copies 1, 2, 4, 8 and the rest up to 20.
constexpr std::int64_t kGroupsPerType = 5;

// Rounds toward minus infinity for a positive b, where built-in division rounds toward zero:
// floorDiv(-7, 2) is -(8 / 2) = -4, not -3. The row bounds in price() divide sums less slack, and
// those may be negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// Rounds up by negating twice: ceilDiv(7, 2) = -floorDiv(-7, 2) = 4, and ceilDiv(-7, 2) =
// -floorDiv(7, 2) = -3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

/// The best candidate of one kind for one drum type.
struct Candidate {
    double worth = kNone;
    std::int64_t row = 0;
    int k = 0;
    // The comparison is strict, so among equal worths the first offer is kept.
    void offer(double w, std::int64_t r, int count) {
        if (w > worth) {
            worth = w;
            row = r;
            k = count;
        }
    }
};

} // namespace

// Picks the table unit. With a divisor of 10 and a largest sum of 100000, the exact table needs
// 100000 / 10 + 1 = 10001 rows; when that passes allowedRows, the unit becomes a multiple of the
// divisor.
PatternPricing::PatternPricing(const CuttingRules& rules, std::size_t cellLimit) : m_rules(rules) {
    std::int64_t unit = 0;
    std::int64_t longestPiece = 0;
    for (const std::int64_t length : rules.pieceLengths) {
        unit = std::gcd(unit, length);
        longestPiece = std::max(longestPiece, length);
    }
    // With no piece lengths the divisor is zero; 1 keeps the divisions below defined.
    m_unit = unit > 0 ? unit : 1;
    // Takes the last drum length as the longest, so drumLengths must be ascending, as the running
    // scans in price() also need.
    const std::int64_t longestDrum = rules.drumLengths.empty() ? 0 : rules.drumLengths.back();
    const std::int64_t largestSum =
        std::min(longestDrum, longestPiece * CuttingRules::kMaxPiecesPerDrum);
    const auto limit = static_cast<std::int64_t>(cellLimit);
    const std::int64_t groups =
        std::max<std::int64_t>(1, kGroupsPerType * std::int64_t(rules.pieceLengths.size()));
    // The most rows that keep both the value table (rows x kCounts) and the masks (rows x groups)
    // within the cell limit. It is at least 2, so allowedRows - 1 below is never zero.
    const std::int64_t allowedRows =
        std::max<std::int64_t>(2, std::min(limit / kCounts, limit / groups));
    std::int64_t multiple = 1;
    // multiple exceeds largestSum / (unit x (allowedRows - 1)), so m_rows stays below allowedRows.
    // For example, unit 1, largestSum 1000 and allowedRows 101 give multiple 1000 / 100 + 1 = 11,
    // quantum 11 and 1000 / 11 + 1 = 91 rows.
    if (largestSum / m_unit + 1 > allowedRows) {
        multiple = largestSum / (m_unit * (allowedRows - 1)) + 1;
    }
    m_quantum = m_unit * multiple;
    m_rows = largestSum / m_quantum + 1;
    for (const std::int64_t length : rules.pieceLengths) {
        // A true length exceeds quantum x its scaled length by at most quantum - unit, as both are
        // multiples of the unit; price() turns this into slack.
        m_scaledLength.push_back(length / m_quantum);
    }
}

// Splits each type's usable copies into binary groups so the table can treat them as 0/1 items: 20
// copies become 1, 2, 4, 8 and 5, and 6 copies become 1, 2 and 3.
void PatternPricing::buildGroups(const CuttingCounts& counts) {
    m_groups.clear();
    for (std::size_t type = 0; type < m_scaledLength.size(); ++type) {
        const std::int64_t width = m_scaledLength[type];
        std::int64_t copies =
            std::min<std::int64_t>(counts.pieces[type], CuttingRules::kMaxPiecesPerDrum);
        if (width > 0) {
            // More copies than this would reach past the last row. A type scaled to width zero in
            // a coarse table is bounded only by its count and the per-drum maximum.
            copies = std::min(copies, (m_rows - 1) / width);
        }
        // Binary parts: any count up to `copies` is a sum of some of them.
        for (std::int64_t part = 1; copies > 0; part *= 2) {
            const std::int64_t take = std::min(part, copies);
            Group group;
            group.type = static_cast<int>(type);
            group.copies = static_cast<int>(take);
            group.width = take * width;
            m_groups.push_back(group);
            copies -= take;
        }
    }
}

// Fills a 0/1 knapsack over the groups: cell (s, k) holds the best worth of k pieces whose scaled
// lengths sum to s. It returns false, leaving the table partial, when the budget is interrupted
// between groups.
bool PatternPricing::fillTable(const PatternPrices& prices, WorkBudget& budget) {
    const auto rows = static_cast<std::size_t>(m_rows);
    m_table.assign(rows * kCounts, kNone);
    m_table[0] = 0;
    m_reached.assign(rows, 0);
    m_reached[0] = 1;
    m_masks.resize(m_groups.size() * rows);
    std::int64_t reachedTop = 0;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        if (budget.interrupted()) {
            return false;
        }
        Group& group = m_groups[g];
        // Group worth is set here because piece values change every round, while the groups follow
        // only the counts.
        group.worth = group.copies * prices.pieceValue[static_cast<std::size_t>(group.type)];
        // No row above the highest reached so far plus this width can be reached by adding the
        // group.
        const std::int64_t top = std::min(m_rows - 1, reachedTop + group.width);
        group.firstRow = group.width;
        group.lastRow = top;
        std::uint32_t* masks = m_masks.data() + g * rows;
        const int copies = group.copies;
        // Rows and counts run downward, so each source cell still holds its value from before this
        // group, and each group is used at most once. This holds even at width zero, where k -
        // copies is read before it is written.
        for (std::int64_t s = top; s >= group.width; --s) {
            const auto from = static_cast<std::size_t>(s - group.width);
            std::uint32_t mask = 0;
            if (m_reached[from] != 0) {
                const double* source = m_table.data() + from * kCounts;
                double* target = m_table.data() + static_cast<std::size_t>(s) * kCounts;
                for (int k = kCounts - 1; k >= copies; --k) {
                    const double worth = source[k - copies] + group.worth;
                    if (worth > target[k]) {
                        target[k] = worth;
                        mask |= std::uint32_t{1} << k;
                    }
                }
                if (mask != 0) {
                    m_reached[static_cast<std::size_t>(s)] = 1;
                }
            }
            // Rows outside width..top keep stale bits from earlier rounds, which is why each group
            // records its span.
            masks[s] = mask;
        }
        reachedTop = std::max(reachedTop, top);
    }
    return true;
}

// Walks the groups backward. The first group met whose bit is set was the last to improve the
// cell, so its choice stands. The walk then moves to the cell that value came from, which only
// earlier groups shaped.
Pattern PatternPricing::patternAt(int drum, std::int64_t row, int k) const {
    std::vector<int> uses(m_scaledLength.size(), 0);
    const auto rows = static_cast<std::size_t>(m_rows);
    for (std::size_t g = m_groups.size(); g-- > 0;) {
        const Group& group = m_groups[g];
        if (row < group.firstRow || row > group.lastRow) {
            continue;
        }
        if ((m_masks[g * rows + static_cast<std::size_t>(row)] >> k) & 1u) {
            uses[static_cast<std::size_t>(group.type)] += group.copies;
            row -= group.width;
            k -= group.copies;
        }
    }
    Pattern pattern;
    pattern.drum = drum;
    for (std::size_t type = 0; type < uses.size(); ++type) {
        if (uses[type] > 0) {
            pattern.uses.emplace_back(static_cast<int>(type), uses[type]);
        }
    }
    completePattern(pattern, m_rules);
    return pattern;
}

// Keeps two candidates per drum type across all piece counts: rest back to stock, and rest
// scrapped. It rebuilds them and keeps those that still improve when worked out exactly.
PricingOutcome PatternPricing::price(const CuttingCounts& counts, const PatternPrices& prices,
                                     WorkBudget& budget) {
    PricingOutcome outcome;
    const std::size_t drumTypes = m_rules.drumLengths.size();
    outcome.bestWorth.assign(drumTypes, kNone);
    buildGroups(counts);
    if (!fillTable(prices, budget)) {
        outcome.interrupted = true;
        return outcome;
    }

    std::vector<Candidate> stockBest(drumTypes), scrapBest(drumTypes);
    const double lossWeight = prices.lossWeight;
    const std::int64_t q = m_quantum;
    const std::int64_t largestScrap = m_rules.largestScrap();
    const auto worthAt = [&](std::int64_t row, int k) {
        return m_table[static_cast<std::size_t>(row) * kCounts + static_cast<std::size_t>(k)];
    };
    for (int k = 1; k < kCounts; ++k) {
        const std::int64_t cut = m_rules.cutLoss(k);
        const std::int64_t stockLoss = m_rules.fixed + k * m_rules.variable;
        // A row stands for the true sums q x row .. q x row + slack.
        const std::int64_t slack = k * (m_quantum - m_unit);

        // Rest back to stock: every sum up to the drum less cut and minimum rest, at one loss.
        std::int64_t next = 0;
        double prefixBest = kNone;
        std::int64_t prefixRow = 0;
        // Drums come in ascending length, so next and prefixBest carry over from the shorter drum,
        // and each row is read once per k.
        for (std::size_t t = 0; t < drumTypes; ++t) {
            const std::int64_t highest = m_rules.drumLengths[t] - cut - m_rules.minRest;
            if (counts.drums[t] <= 0 || highest < 0) {
                continue;
            }
            const std::int64_t last = std::min(m_rows - 1, highest / q);
            for (; next <= last; ++next) {
                const double w = worthAt(next, k);
                if (w > prefixBest) {
                    prefixBest = w;
                    prefixRow = next;
                }
            }
            if (prefixBest > kNone) {
                stockBest[t].offer(prefixBest + lossWeight * double(stockLoss) + prices.constant,
                                   prefixRow, k);
            }
        }

        // Scrapped rest: sums from the drum less cut less largest scrap up to the drum less cut;
        // the loss is the drum less the sum, taken at the largest true sum a row may hold.
        if (largestScrap < 0) {
            continue;
        }
        // The front holds the best key among rows first..inner. Both bounds rise with the drum, so
        // rows enter at the back and leave at the front at most once per k.
        std::deque<std::int64_t> window; // rows by falling key
        const auto key = [&](std::int64_t row) {
            // Adding lossWeight x (drum - slack) gives worth + lossWeight x (drum - (q x row +
            // slack)), the loss at the largest true sum. With lossWeight at most zero, that is the
            // most the row can be worth.
            return worthAt(row, k) - lossWeight * double(q * row);
        };
        next = 0;
        for (std::size_t t = 0; t < drumTypes; ++t) {
            const std::int64_t drum = m_rules.drumLengths[t];
            const std::int64_t high = drum - cut;
            if (counts.drums[t] <= 0 || high < 0) {
                continue;
            }
            const std::int64_t low = std::max<std::int64_t>(0, high - largestScrap);
            // For q = 10, slack = 6, low = 70 and high = 100: first = ceil(64 / 10) = 7, inner =
            // floor(94 / 10) = 9, and row 9 holds the sums 90..96.
            const std::int64_t first = std::max<std::int64_t>(0, ceilDiv(low - slack, q));
            const std::int64_t inner = std::min(m_rows - 1, floorDiv(high - slack, q));
            for (; next <= inner; ++next) {
                // Unreachable cells never enter the window, so a front row always has a real
                // worth.
                if (worthAt(next, k) == kNone) {
                    continue;
                }
                const double nextKey = key(next);
                while (!window.empty() && key(window.back()) < nextKey) {
                    window.pop_back();
                }
                window.push_back(next);
            }
            while (!window.empty() && window.front() < first) {
                window.pop_front();
            }
            if (!window.empty()) {
                const std::int64_t row = window.front();
                scrapBest[t].offer(key(row) + lossWeight * double(drum - slack) + prices.constant,
                                   row, k);
            }
            // Rows whose sums may reach past the drum less cut: the best of them leaves no rest.
            const std::int64_t top = std::min(m_rows - 1, high / q);
            // Row 10 in that example may hold exactly 100, leaving a loss of just the cut.
            for (std::int64_t row = std::max(first, inner + 1); row <= top; ++row) {
                const double w = worthAt(row, k);
                if (w > kNone) {
                    scrapBest[t].offer(w + lossWeight * double(cut) + prices.constant, row, k);
                }
            }
        }
    }

    for (std::size_t t = 0; t < drumTypes; ++t) {
        // The bound keeps the table's figure, an over-estimate when coarse, whether or not a
        // pattern survives.
        outcome.bestWorth[t] = std::max(stockBest[t].worth, scrapBest[t].worth);
        for (const Candidate* candidate : {&stockBest[t], &scrapBest[t]}) {
            if (candidate->worth == kNone ||
                candidate->worth + prices.drumPrice[t] <= prices.tolerance) {
                continue;
            }
            Pattern pattern = patternAt(static_cast<int>(t), candidate->row, candidate->k);
            if (!patternAllowed(pattern, m_rules) || patternCapacity(pattern, counts) < 1) {
                continue; // a coarse table's row whose true sum breaks the rules
            }
            // The worth is recomputed from the rebuilt pattern, since a coarse row's figure
            // assumed its most favourable true sum.
            double worth = prices.constant + lossWeight * double(pattern.loss);
            for (const auto& [type, count] : pattern.uses) {
                worth += count * prices.pieceValue[static_cast<std::size_t>(type)];
            }
            if (worth + prices.drumPrice[t] <= prices.tolerance) {
                continue;
            }
            // A type's stock and scrap candidates may rebuild to the same pattern; both are
            // handled together, so comparing with the last entry catches it.
            const bool same = !outcome.improving.empty() &&
                              outcome.improving.back().pattern.drum == pattern.drum &&
                              outcome.improving.back().pattern.uses == pattern.uses;
            if (!same) {
                outcome.improving.push_back(PricedPattern{std::move(pattern), worth});
            }
        }
    }
    return outcome;
}

} // namespace reelcut
