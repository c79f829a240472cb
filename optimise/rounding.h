// From the master programme to whole plans: every pattern of a small problem listed, a dive that
// fixes patterns one at a time with column generation between, and CBC over the pool's patterns.
#pragma once

#include "optimise/master.h"

#include <optional>

namespace reelcut {

/// Adds every allowed pattern that fits the counts to the pool, unless there are more than
/// `limit`; true when all of them are in the pool.
bool listAllPatterns(const CuttingRules& rules, const CuttingCounts& counts, PatternPool& pool,
                     std::size_t limit);

/// How far a dive may go.
struct DiveLimits {
    std::int64_t roundsPerStep = 2; ///< column-generation rounds after each fixing
    int backtracks = 3;             ///< fixings undone when the rest turns infeasible
};

/// A dive: solve the master programme of the part not yet fixed, keep the whole part of every
/// column, and when nothing is whole fix one drum of the column with the most length x value
/// (nearly whole columns that place much come first); undo a fixing
/// (and bar its pattern) when what remains has no solution. A plan that keeps the limits, or
/// none when the dive failed or was interrupted.
std::optional<PatternCounts> dive(const CuttingRules& rules, const CuttingCounts& counts,
                                  const Tier& objective, const std::vector<TierLimit>& limits,
                                  PatternPool& pool, PatternPricing& pricing, WorkBudget& budget,
                                  const DiveLimits& diveLimits);

/// What the integer search found.
struct IntegerSearch {
    std::optional<PatternCounts> plan; ///< the best plan found, if any
    bool provenOptimal = false;        ///< no plan of the pool's patterns is better
    std::int64_t optimum = 0;          ///< the tier's value of that plan when proven
};

/// CBC over the pool's patterns that fit the counts: minimise the tier within the limits,
/// starting from the incumbent (which must keep them), within the node limit. No cuts, no
/// preprocessing, no heuristics of CBC's own; stopped by the budget. Strong branching, dear at
/// each node, is for a search meant to prove (every pattern listed). With `only`, the search
/// keeps to those patterns and the incumbent's.
IntegerSearch searchIntegers(const CuttingCounts& counts, const Tier& objective,
                             const std::vector<TierLimit>& limits, const PatternPool& pool,
                             const PatternCounts& incumbent, WorkBudget& budget,
                             std::int64_t nodeLimit, bool strongBranching,
                             const std::vector<std::size_t>* only = nullptr);

} // namespace reelcut
