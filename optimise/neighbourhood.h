// The neighbourhood search: frees a few drums of the best plan and solves them again.
#pragma once

#include "optimise/cutting_model.h"
#include "optimise/pricing.h"
#include "optimise/work_budget.h"

#include <cstddef>
#include <vector>

namespace reelcut {

/// The optimisation a neighbourhood search improves on: it keeps the best plan and judges offers.
class BestPlanKeeper {
public:
    virtual ~BestPlanKeeper() = default;
    /// The best plan so far, as patterns of the pool by ascending index.
    virtual const PatternCounts& bestPlan() const = 0;
    /// Takes a plan of the whole job when it beats the best; true when it did.
    virtual bool takeNeighbour(const PatternCounts& plan) = 0;
    /// The pool was pruned: each index before maps to the index after or PatternPool::kDropped,
    /// never for a pattern of the best plan.
    virtual void patternsRenumbered(const std::vector<std::size_t>& newIndex) = 0;
    /// The pool's size as a neighbourhood starts, once kept within its limit.
    virtual void poolHeld(std::size_t patterns) = 0;
    /// The optimisation is over: interrupted, or its best plan proven.
    virtual bool finished() = 0;
};

/// Frees a few drums of the best plan and solves them again with the unused drums and the
/// unplaced pieces, one neighbourhood after another while the work budget allows. The parts grow
/// after failures; the pool is kept within OptimiseLimits::maxPoolPatterns.
void searchNeighbourhoods(const CuttingRules& rules, const CuttingCounts& counts, PatternPool& pool,
                          PatternPricing& pricing, WorkBudget& budget, const OptimiseLimits& limits,
                          BestPlanKeeper& keeper);

} // namespace reelcut
