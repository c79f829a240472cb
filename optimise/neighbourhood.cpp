// The neighbourhood search after the first integer plan: parts of the best plan solved again.
#include "optimise/neighbourhood.h"

#include "optimise/master.h"
#include "optimise/rounding.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace reelcut {

namespace {

class NeighbourhoodSearch {
public:
    NeighbourhoodSearch(const CuttingRules& rules, const CuttingCounts& counts, PatternPool& pool,
                        PatternPricing& pricing, WorkBudget& budget, const OptimiseLimits& limits,
                        BestPlanKeeper& keeper)
        : m_rules(rules), m_counts(counts), m_pool(pool), m_pricing(pricing), m_budget(budget),
          m_limits(limits), m_keeper(keeper) {}

    void run();

private:
    /// Solves a part of the job again (its counts and its plan so far): a better plan of the
    /// part, if one is found.
    std::optional<PatternCounts> solvePart(const CuttingCounts& part,
                                           const PatternCounts& partPlan);
    /// Prunes the pool back within its limit when it has grown past it, keeping the best plan's
    /// patterns; the parts tried follow the new indices.
    void keepPoolWithinLimit(std::set<PatternCounts>& tried);

    const CuttingRules& m_rules;
    const CuttingCounts& m_counts;
    PatternPool& m_pool;
    PatternPricing& m_pricing;
    WorkBudget& m_budget;
    const OptimiseLimits& m_limits;
    BestPlanKeeper& m_keeper;
};

std::optional<PatternCounts> NeighbourhoodSearch::solvePart(const CuttingCounts& part,
                                                            const PatternCounts& partPlan) {
    constexpr std::int64_t kPartRounds = 4;
    constexpr std::size_t kPartColumns = 300;
    const std::int64_t nodes = std::clamp<std::int64_t>(m_limits.maxBranchNodes / 50, 20, 1'000);
    const Objective objective = objectiveFor(m_rules, part);
    PatternCounts best = partPlan;
    PlanScore bestScore = scoreCounts(best, m_pool);
    bool improved = false;
    const bool complete = listAllPatterns(m_rules, part, m_pool, listedPatternLimit(m_limits, 2));
    for (std::size_t tier = 0; tier < objective.tiers.size(); ++tier) {
        if (m_budget.interrupted() || m_budget.branchNodes() <= 0) {
            break;
        }
        std::vector<TierLimit> limits;
        const std::vector<std::int64_t> values = objective.values(bestScore);
        for (std::size_t i = 0; i < tier; ++i) {
            limits.push_back(TierLimit{objective.tiers[i], values[i]});
        }
        const auto take = [&](const PatternCounts& plan) {
            markPlanUsed(m_pool, plan);
            const PlanScore score = scoreCounts(plan, m_pool);
            if (score.placedPieces >= part.minPieces && betterPlan(score, bestScore)) {
                best = plan;
                bestScore = score;
                improved = true;
            }
        };
        const bool drumsOnly = !objective.joinedLoss && tier == objective.tiers.size() - 1;
        // Unless every pattern of the part is listed, the integer search keeps to the patterns
        // the part's programme prices best (its nodes slow down with every column), and a dive
        // makes the patterns the part needs.
        std::optional<std::vector<std::size_t>> cheapest;
        if (!complete) {
            MasterProblem master(m_rules, part, objective.tiers[tier], limits);
            master.addPool(m_pool);
            const GenerationOutcome generated =
                generateColumns(master, m_pricing, m_pool, m_budget, kPartRounds, false);
            if (generated.result == MasterProblem::Result::Optimal) {
                cheapest = master.cheapestColumns(kPartColumns);
                // The rest of the part's columns price badly: they are the ones a full pool
                // gives up first.
                for (const std::size_t index : *cheapest) {
                    m_pool.markUsed(index);
                }
            }
        }
        if (!complete && !drumsOnly && m_budget.pricingRounds() > 0) {
            if (auto plan = dive(m_rules, part, objective.tiers[tier], limits, m_pool, m_pricing,
                                 m_budget, DiveLimits{})) {
                take(*plan);
            }
        }
        if (m_budget.interrupted()) {
            break;
        }
        if (cheapest) {
            for (const auto& [index, count] : best) {
                cheapest->push_back(index);
            }
        }
        const IntegerSearch search =
            searchIntegers(part, objective.tiers[tier], limits, m_pool, best, m_budget, nodes,
                           complete, cheapest ? &*cheapest : nullptr);
        if (search.plan) {
            take(*search.plan);
        }
    }
    if (!improved) {
        return std::nullopt;
    }
    return best;
}

void NeighbourhoodSearch::run() {
    std::mt19937 random(20'240'611u);
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    constexpr std::size_t kSmallestPart = 4;
    constexpr std::size_t kLargestPart = 24;
    std::size_t size = kSmallestPart;
    int failures = 0;
    // The parts tried since the best plan last changed: the same part gives the same answer.
    std::set<std::vector<std::pair<std::size_t, std::int64_t>>> tried;
    for (std::int64_t round = 0;
         !m_keeper.finished() && m_budget.neighbourhoods() > 0 && m_budget.branchNodes() > 0;
         ++round) {
        --m_budget.neighbourhoods();
        keepPoolWithinLimit(tried);
        m_pool.tick();
        // The drums of the best plan, one entry each.
        std::vector<std::size_t> drums;
        for (const auto& [index, count] : m_keeper.bestPlan()) {
            drums.insert(drums.end(), std::size_t(count), index);
        }
        const std::size_t freeCount = std::min(size, drums.size());
        std::vector<std::size_t> order(drums.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::shuffle(order.begin(), order.end(), random);
        const auto strategy = round % 4;
        if (strategy == 1) {
            // The drums that lose most first; the shuffle breaks the ties.
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                return m_pool[drums[a]].loss > m_pool[drums[b]].loss;
            });
            std::shuffle(order.begin() + std::ptrdiff_t(freeCount / 2), order.end(), random);
        } else if (strategy == 3) {
            // The drums with most room left first: emptying one saves its cut.
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                const Pattern& pa = m_pool[drums[a]];
                const Pattern& pb = m_pool[drums[b]];
                return m_rules.drumLengths[std::size_t(pa.drum)] - pa.sum >
                       m_rules.drumLengths[std::size_t(pb.drum)] - pb.sum;
            });
            std::shuffle(order.begin() + std::ptrdiff_t(freeCount / 2), order.end(), random);
        } else if (strategy == 2 && !drums.empty()) {
            // One drum length first.
            const int type = m_pool[drums[below(drums.size())]].drum;
            std::stable_partition(order.begin(), order.end(),
                                  [&](std::size_t i) { return m_pool[drums[i]].drum == type; });
        }

        CuttingCounts part = m_counts;
        std::map<std::size_t, std::int64_t> freed, kept;
        for (std::size_t i = 0; i < order.size(); ++i) {
            (i < freeCount ? freed : kept)[drums[order[i]]] += 1;
        }
        std::int64_t keptPieces = 0;
        for (const auto& [index, count] : kept) {
            const Pattern& p = m_pool[index];
            part.drums[std::size_t(p.drum)] -= count;
            for (const auto& [type, uses] : p.uses) {
                part.pieces[std::size_t(type)] -= uses * count;
            }
            keptPieces += std::int64_t{p.pieces} * count;
        }
        part.minPieces = std::max<std::int64_t>(0, m_counts.minPieces - keptPieces);
        PatternCounts partPlan(freed.begin(), freed.end());
        const bool fresh = tried.insert(partPlan).second;
        const std::optional<PatternCounts> better =
            fresh ? solvePart(part, partPlan) : std::nullopt;
        bool taken = false;
        if (better) {
            for (const auto& [index, count] : *better) {
                kept[index] += count;
            }
            taken = m_keeper.takeNeighbour(PatternCounts(kept.begin(), kept.end()));
        }
        if (taken) {
            failures = 0;
            tried.clear();
        } else if (++failures % 4 == 0) {
            // Larger parts after failures; past the whole plan, small parts again, drawn anew.
            size = size + 2 > std::min<std::size_t>(drums.size(), kLargestPart) ? kSmallestPart
                                                                                : size + 2;
        }
    }
}

void NeighbourhoodSearch::keepPoolWithinLimit(std::set<PatternCounts>& tried) {
    const auto limit =
        static_cast<std::size_t>(std::max<std::int64_t>(m_limits.maxPoolPatterns, 1));
    if (m_pool.size() > limit) {
        // Down to three quarters, so that a pruning is paid for by many neighbourhoods.
        std::vector<std::size_t> pinned;
        for (const auto& [index, count] : m_keeper.bestPlan()) {
            pinned.push_back(index);
        }
        const std::vector<std::size_t> newIndex = m_pool.prune(limit - limit / 4, pinned);
        m_keeper.patternsRenumbered(newIndex);
        std::set<PatternCounts> renamed;
        for (PatternCounts plan : tried) {
            const bool kept = std::all_of(plan.begin(), plan.end(), [&](const auto& entry) {
                return newIndex[entry.first] != PatternPool::kDropped;
            });
            if (kept) {
                for (auto& [index, count] : plan) {
                    index = newIndex[index];
                }
                renamed.insert(std::move(plan));
            }
        }
        tried.swap(renamed);
    }
    m_keeper.poolHeld(m_pool.size());
}

} // namespace

void searchNeighbourhoods(const CuttingRules& rules, const CuttingCounts& counts, PatternPool& pool,
                          PatternPricing& pricing, WorkBudget& budget, const OptimiseLimits& limits,
                          BestPlanKeeper& keeper) {
    NeighbourhoodSearch(rules, counts, pool, pricing, budget, limits, keeper).run();
}

} // namespace reelcut
