// Pricing: the most valuable cutting pattern of each drum type under the master problem's prices,
// by dynamic programming over the exact length sum and the piece count.
#pragma once

#include "optimise/cutting_model.h"
#include "optimise/work_budget.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace reelcut {

/// What a pattern is worth in one round: the sum of its pieces' values, plus lossWeight x its
/// loss, plus constant. A pattern of drum type t improves the master problem when its worth plus
/// drumPrice[t] exceeds the tolerance.
struct PatternPrices {
    std::vector<double> pieceValue; ///< per piece type
    double lossWeight = 0;          ///< never above zero: less loss is never worth less
    double constant = 0;
    std::vector<double> drumPrice; ///< per drum type
    double tolerance = 1e-9;
};

/// A pattern with its worth under the prices it was found with.
struct PricedPattern {
    Pattern pattern;
    double worth = 0;
};

/// The outcome of one pricing round.
struct PricingOutcome {
    /// Per drum type: no allowed pattern of it is worth more (an over-estimate where the table is
    /// coarse); minus infinity where the type has no drum or no pattern.
    std::vector<double> bestWorth;
    std::vector<PricedPattern> improving; ///< allowed patterns that improve, at most two a type
    bool interrupted = false;
};

/// The pricing tables of one job, kept between rounds.
///
/// The table has a row per reachable length sum (in units of the greatest common divisor of the
/// piece lengths) and a column per piece count 0 to 20. When the longest drum would make it larger
/// than the cell limit, the unit is made coarser: piece lengths are rounded down to it and each
/// row stands for every true sum it may hold, taking the best one. The best worth is then an
/// over-estimate, so bounds made from it still hold; the patterns found are checked against the
/// exact rules and kept only when they obey them.
class PatternPricing {
public:
    static constexpr std::size_t kDefaultCellLimit = std::size_t{16} << 20;

    /// cellLimit bounds both the value table (rows x 21) and the decision masks (rows x groups).
    explicit PatternPricing(const CuttingRules& rules, std::size_t cellLimit = kDefaultCellLimit);

    /// The best pattern of each drum type that fits the counts, and the improving ones.
    PricingOutcome price(const CuttingCounts& counts, const PatternPrices& prices,
                         WorkBudget& budget);

    bool exact() const { return m_quantum == m_unit; }
    std::int64_t quantum() const { return m_quantum; }
    std::int64_t rows() const { return m_rows; }

private:
    struct Group {
        int type = 0;
        int copies = 0;
        std::int64_t width = 0; ///< table rows it spans
        double worth = 0;
        std::int64_t firstRow = 0; ///< rows it updated: firstRow..lastRow
        std::int64_t lastRow = -1;
    };
    void buildGroups(const CuttingCounts& counts);
    bool fillTable(const PatternPrices& prices, WorkBudget& budget);
    Pattern patternAt(int drum, std::int64_t row, int k) const;

    const CuttingRules& m_rules;
    std::int64_t m_unit = 1;    ///< greatest common divisor of the piece lengths
    std::int64_t m_quantum = 1; ///< the table's unit: m_unit, or a multiple of it when coarse
    std::int64_t m_rows = 1;    ///< table rows: sums 0 .. m_rows - 1 units
    std::vector<std::int64_t> m_scaledLength; ///< piece lengths in table units, rounded down
    std::vector<Group> m_groups;
    std::vector<double> m_table;        ///< m_rows x 21 best worths
    std::vector<std::uint32_t> m_masks; ///< per group and row: counts it improved
    std::vector<std::uint8_t> m_reached;
};

} // namespace reelcut
