// The master problem: how many drums to cut by each pattern of the pool, as a linear programme
// solved by CLP, and the column generation that grows the pool from its prices.
#pragma once

#include "optimise/cutting_model.h"
#include "optimise/pricing.h"

#include <memory>
#include <optional>
#include <vector>

class ClpSimplex;

namespace reelcut {

/// A tier that a plan must do at least as well in as a given plan: tier value <= limit.
struct TierLimit {
    Tier tier;
    std::int64_t limit = 0;
};

/// A pattern's coefficients in the master programme's row layout (pieces, drums, the piece
/// count, then the tier limits), appended as (row, element) pairs.
void appendPatternColumn(const Pattern& pattern, int pieceRows, int drumRows,
                         const std::vector<TierLimit>& limits, std::vector<int>& rows,
                         std::vector<double>& elements);

/// The linear programme over some patterns of the pool: minimise one tier subject to the piece
/// counts, the drum counts, the least number of pieces and the limits on earlier tiers.
class MasterProblem {
public:
    enum class Result { Optimal, Infeasible, Interrupted, Failed };

    MasterProblem(const CuttingRules& rules, const CuttingCounts& counts, const Tier& objective,
                  std::vector<TierLimit> limits);
    ~MasterProblem();
    MasterProblem(const MasterProblem&) = delete;
    MasterProblem& operator=(const MasterProblem&) = delete;

    /// Adds patterns of the pool as columns (each once), bounded by how often they fit the counts.
    void addPatterns(const std::vector<std::size_t>& poolIndices, const PatternPool& pool);
    /// Adds every pattern of the pool that fits the counts at least once.
    void addPool(const PatternPool& pool);
    /// Whether the pool's pattern is a column.
    bool hasPattern(std::size_t poolIndex) const;

    /// Changes the counts (a dive fixes drums): row bounds and column bounds follow.
    void setCounts(const CuttingCounts& counts, const PatternPool& pool);
    /// Changes the limits' values, in the order they were given.
    void setLimitValues(const std::vector<std::int64_t>& values);
    /// Keeps a column at zero (a dive's discarded choice) or frees it again.
    void setColumnAllowed(std::size_t poolIndex, bool allowed, const PatternPool& pool);

    /// Solves the programme. It always has a solution: the least-pieces row and the limits may be
    /// broken at a high cost (see brokenLimits), so that column generation can repair them.
    Result solve(WorkBudget& budget);
    /// Whether the last solution breaks the least-pieces row or a limit.
    bool brokenLimits() const;
    double value() const;
    /// The columns' values, by pool index of the columns.
    std::vector<std::pair<std::size_t, double>> solution() const;
    /// The pool indices of the `count` columns of least reduced cost in the last solution, the
    /// columns in it first.
    std::vector<std::size_t> cheapestColumns(std::size_t count) const;

    /// The row duals of the last optimal solution, each clipped to the sign its row allows (so
    /// that the bound made from them holds whatever their accuracy).
    std::vector<double> duals() const;
    /// What pieces, loss and drums are worth to pricing under the duals.
    PatternPrices pricesOf(const std::vector<double>& duals) const;
    /// A lower bound on the tier over all plans of the counts and limits (not only those of the
    /// columns): the Lagrangian bound of the duals and the pricing's best worths under them.
    double lowerBound(const std::vector<double>& duals, const PricingOutcome& priced) const;

    const CuttingCounts& counts() const { return m_counts; }
    const Tier& objective() const { return m_objective; }

private:
    double columnUpper(const Pattern& pattern) const;
    /// The largest objective coefficient a pattern may have, at least one.
    double objectiveScale() const;

    const CuttingRules& m_rules;
    CuttingCounts m_counts;
    Tier m_objective;
    std::vector<TierLimit> m_limits;
    std::unique_ptr<ClpSimplex> m_lp;
    std::vector<std::size_t> m_columns;  ///< pool index per column
    std::vector<int> m_columnOf;         ///< column per pool index, -1 when none
    std::vector<bool> m_allowed;         ///< per column
    int m_pieceRows = 0, m_drumRows = 0; ///< row layout: pieces, drums, least pieces, limits
    int m_artificials = 0;               ///< the first columns: what breaking each limit costs
};

/// How a column generation ended.
struct GenerationOutcome {
    MasterProblem::Result result = MasterProblem::Result::Failed;
    double lowerBound = -std::numeric_limits<double>::infinity(); ///< best bound seen
    bool converged = false; ///< no pattern improves the programme any more
    std::int64_t rounds = 0;
};

/// Solves the master problem and adds the improving patterns pricing finds, until none improves,
/// the rounds are used up (the round budget is shared), or - when wholeBound is set - the bound
/// rounded up to whole units meets the value rounded up, so that more rounds cannot raise it.
GenerationOutcome generateColumns(MasterProblem& master, PatternPricing& pricing, PatternPool& pool,
                                  WorkBudget& budget, std::int64_t maxRounds, bool wholeBound);

/// A bound in whole units from a lower bound on an integer tier: rounded up, less a tolerance
/// for the floating point sums.
std::int64_t wholeLowerBound(double bound);

} // namespace reelcut
