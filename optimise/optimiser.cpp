// The optimising planning method. What it follows: Gilmore and Gomory (1961, 1963): patterns as
// columns, priced by a knapsack (here a table over the exact sum and the piece count). Belov and
// Scheithauer (2002): several stock lengths in one master problem, all priced from one table, and
// rounding what remains after fixing. Sadykov, Vanderbeck et al. (2019): diving with column
// generation after each fixing, and limited backtracking.
//
// The objective is solved in phases: each tier of Objective (cutting_model.h) is minimised with
// the earlier tiers held at least as good as the best plan; inside a tier, length and pieces (and
// loss and drums) are one weighted sum only where its weights are exact. The bound is kept per
// figure, each under the best plan's earlier figures.

#include "optimise/optimiser.h"

#include "engine/engine.h"
#include "optimise/cutting_model.h"
#include "optimise/master.h"
#include "optimise/pricing.h"
#include "optimise/rounding.h"
#include "optimise/slack_bound.h"

#include <CoinError.hpp>
#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <set>

namespace reelcut {

namespace {

/// CBC and CLP keep global state: one optimisation runs at a time in a process.
std::timed_mutex& optimisationMutex() {
    static std::timed_mutex mutex;
    return mutex;
}

/// The bound is kept per figure of a plan, each a tier to minimise: the length placed and the
/// pieces placed (negated), the lost material, the drums cut. Bounding them one by one, each under
/// the best plan's earlier figures, proves more than bounding the search's joined tiers: a
/// fractional loss no longer hides the drum count behind it.
constexpr std::size_t kFigures = 4;
/// Most bits of each subset-sum set of the slack bounds (4 MB): the stock's length in units.
constexpr std::int64_t kSlackBits = std::int64_t{1} << 25;
constexpr std::array<Tier, kFigures> kFigureTiers{Tier{-1, 0, 0, 0}, Tier{0, -1, 0, 0},
                                                  Tier{0, 0, 1, 0}, Tier{0, 0, 0, 1}};

std::array<std::int64_t, kFigures> figuresOf(const PlanScore& score) {
    return {-score.placedLength, -score.placedPieces, score.lostMaterial, score.drumsCut};
}

/// The figures a search tier orders plans by.
std::vector<std::size_t> figuresOfTier(const Objective& objective, std::size_t tier) {
    std::vector<std::vector<std::size_t>> byTier;
    if (objective.joinedPlacement) {
        byTier.push_back({0, 1});
    } else {
        byTier.push_back({0});
        byTier.push_back({1});
    }
    if (objective.joinedLoss) {
        byTier.push_back({2, 3});
    } else {
        byTier.push_back({2});
        byTier.push_back({3});
    }
    return byTier[tier];
}

class Optimiser {
public:
    Optimiser(const CuttingJob& job, const std::vector<ResultRow>& startPlan,
              const OptimiseLimits& limits, const std::atomic<bool>& stop,
              OptimiseObserver* observer)
        : m_job(job), m_limits(limits),
          m_budget(stop,
                   std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.timeLimitMs),
                   limits),
          m_observer(observer) {
        m_outcome.rows = startPlan;
        m_outcome.score = scorePlan(startPlan, job.settings);
    }

    OptimiseOutcome run();
    /// The best plan so far, for a run that could not go on (memory ran out).
    OptimiseOutcome outcomeSoFar() const { return m_outcome; }

private:
    bool readJob();
    bool readStartPlan();
    /// The best plan's values of the search tiers before one, as limits.
    std::vector<TierLimit> limitsBefore(std::size_t tier) const;
    /// The best plan's figures before one, as limits.
    std::vector<TierLimit> figureLimitsBefore(std::size_t figure) const;
    /// Takes a figure's bound, made for the plans within the limits of `basis`.
    void takeBound(std::size_t figure, std::int64_t bound, const std::vector<TierLimit>& basis);
    /// Column generation for one figure, limited by the best plan's earlier figures.
    void boundFigure(std::size_t figure, std::int64_t maxRounds);
    /// Bounds again the figures whose bound was made for a plan the best has left behind.
    void renewBounds();
    /// Takes a plan of the whole job when it beats the best.
    bool offer(const PatternCounts& plan);
    /// The integer search on one tier, over the pool.
    void searchTier(std::size_t tier, std::int64_t nodes);
    void rounding();
    /// Most patterns listed for the whole job (share 1) or a part (share 2).
    std::size_t listLimit(std::int64_t share) const {
        return static_cast<std::size_t>(std::max<std::int64_t>(m_limits.maxListedPatterns, 0) /
                                        share);
    }
    /// Solves a part of the job again (its counts and its plan so far): a better plan of the
    /// part, if one is found.
    std::optional<PatternCounts> solvePart(const CuttingCounts& part,
                                           const PatternCounts& partPlan);
    /// Neighbourhood search: frees a few drums of the best plan and solves them again with the
    /// unused drums and the unplaced pieces, while the limits allow.
    void improving();
    /// Prunes the pool back within its limit when it has grown past it, keeping the best plan's
    /// patterns; the parts tried follow the new indices.
    void keepPoolWithinLimit(std::set<PatternCounts>& tried);
    /// Marks the patterns of a plan as used.
    void markUsed(const PatternCounts& plan);
    void refreshBound();
    /// Takes the bounds from the slack of the stock (see SlackBounds) for the best plan.
    void takeSlackBounds();
    bool proven() const;
    void report(OptimiseStage stage);
    bool finished() { return m_budget.interrupted() || proven(); }

    const CuttingJob& m_job;
    OptimiseLimits m_limits;
    WorkBudget m_budget;
    OptimiseObserver* m_observer;
    OptimiseOutcome m_outcome;

    CuttingRules m_rules;
    CuttingCounts m_counts;
    Objective m_objective;
    PatternPool m_pool;
    std::unique_ptr<PatternPricing> m_pricing;
    std::optional<SlackBounds> m_slack;
    PatternCounts m_best;
    std::vector<std::int64_t> m_bestValues;
    bool m_poolComplete = false; ///< every pattern of the job is in the pool
    std::int64_t m_totalLength = 0;
    std::int64_t m_totalPieces = 0;
    PlanScore m_everything; ///< every piece placed, nothing lost, no drum cut

    /// Per figure: the whole lower bound, and the earlier figures' limits it was made under (it
    /// holds for the best plan while that plan keeps within them).
    std::array<std::int64_t, kFigures> m_figureBound{};
    std::array<std::vector<std::int64_t>, kFigures> m_figureBasis;
    std::array<std::int64_t, kFigures> m_bestFigures{};
    OptimiseStage m_stage = OptimiseStage::Bounding;
};

bool Optimiser::readJob() {
    const std::vector<CountedLength> drums = piecesByLength(m_job.stock, false);
    const std::vector<CountedLength> pieces = piecesByLength(m_job.order, true);
    const CutSettings& s = m_job.settings;
    m_rules.fixed = s.fixedCutLoss;
    m_rules.variable = s.variableCutLoss;
    m_rules.maxCutLoss = s.maxCutLoss;
    m_rules.minRest = s.minRest;
    for (const CountedLength& row : drums) {
        m_rules.drumLengths.push_back(row.Length);
        m_counts.drums.push_back(row.Number);
    }
    for (const CountedLength& row : pieces) {
        m_rules.pieceLengths.push_back(row.Length);
        m_counts.pieces.push_back(row.Number);
        m_totalLength += std::int64_t{row.Number} * row.Length;
        m_totalPieces += row.Number;
    }
    m_everything.placedLength = m_totalLength;
    m_everything.placedPieces = m_totalPieces;
    return !drums.empty() && !pieces.empty();
}

bool Optimiser::readStartPlan() {
    std::map<std::int64_t, int> drumType, pieceType;
    for (std::size_t t = 0; t < m_rules.drumLengths.size(); ++t) {
        drumType[m_rules.drumLengths[t]] = static_cast<int>(t);
    }
    for (std::size_t i = 0; i < m_rules.pieceLengths.size(); ++i) {
        pieceType[m_rules.pieceLengths[i]] = static_cast<int>(i);
    }
    std::map<std::size_t, std::int64_t> uses;
    CuttingCounts left = m_counts;
    for (const ResultRow& row : m_outcome.rows) {
        const auto drum = drumType.find(row.Drum);
        if (drum == drumType.end() || --left.drums[std::size_t(drum->second)] < 0) {
            return false;
        }
        std::map<int, int> counts;
        for (const std::int32_t length : row.pieces) {
            const auto type = pieceType.find(length);
            if (type == pieceType.end() || --left.pieces[std::size_t(type->second)] < 0) {
                return false;
            }
            ++counts[type->second];
        }
        Pattern pattern;
        pattern.drum = drum->second;
        pattern.uses.assign(counts.begin(), counts.end());
        completePattern(pattern, m_rules);
        if (!patternAllowed(pattern, m_rules) ||
            row.Drumrest != row.Drum - pattern.sum - m_rules.cutLoss(pattern.pieces)) {
            return false;
        }
        ++uses[m_pool.add(std::move(pattern)).first];
    }
    m_best.assign(uses.begin(), uses.end());
    return scoreCounts(m_best, m_pool) == m_outcome.score;
}

std::vector<TierLimit> Optimiser::limitsBefore(std::size_t tier) const {
    std::vector<TierLimit> limits;
    for (std::size_t i = 0; i < tier; ++i) {
        limits.push_back(TierLimit{m_objective.tiers[i], m_bestValues[i]});
    }
    return limits;
}

std::vector<TierLimit> Optimiser::figureLimitsBefore(std::size_t figure) const {
    std::vector<TierLimit> limits;
    for (std::size_t i = 0; i < figure; ++i) {
        limits.push_back(TierLimit{kFigureTiers[i], m_bestFigures[i]});
    }
    return limits;
}

void Optimiser::takeBound(std::size_t figure, std::int64_t bound,
                          const std::vector<TierLimit>& basis) {
    // The earlier bound, if it still holds, was made for at least the plans this one is.
    std::vector<std::int64_t> values;
    for (const TierLimit& limit : basis) {
        values.push_back(limit.limit);
    }
    const PlanBound before = m_outcome.bound;
    m_figureBound[figure] = std::max(m_figureBound[figure], bound);
    m_figureBasis[figure] = std::move(values);
    refreshBound();
    if (!(m_outcome.bound == before)) {
        report(m_stage);
    }
}

void Optimiser::boundFigure(std::size_t figure, std::int64_t maxRounds) {
    if (m_figureBound[figure] >= m_bestFigures[figure]) {
        return; // met already
    }
    const std::vector<TierLimit> limits = figureLimitsBefore(figure);
    MasterProblem master(m_rules, m_counts, kFigureTiers[figure], limits);
    master.addPool(m_pool);
    const GenerationOutcome generated =
        generateColumns(master, *m_pricing, m_pool, m_budget, maxRounds, true);
    if (generated.lowerBound > -9e18) {
        takeBound(figure, wholeLowerBound(generated.lowerBound), limits);
    }
}

void Optimiser::renewBounds() {
    for (std::size_t figure = 0; figure < kFigures && !finished(); ++figure) {
        const std::vector<std::int64_t> basis(m_bestFigures.begin(),
                                              m_bestFigures.begin() + std::ptrdiff_t(figure));
        if (m_figureBound[figure] < m_bestFigures[figure] && m_figureBasis[figure] != basis) {
            boundFigure(figure, std::max<std::int64_t>(1, m_budget.pricingRounds() / 4));
        }
    }
    refreshBound();
}

bool Optimiser::offer(const PatternCounts& plan) {
    CuttingCounts left = m_counts;
    for (const auto& [index, count] : plan) {
        const Pattern& p = m_pool[index];
        left.drums[std::size_t(p.drum)] -= count;
        for (const auto& [type, uses] : p.uses) {
            left.pieces[std::size_t(type)] -= uses * count;
        }
    }
    const auto negative = [](std::int64_t n) { return n < 0; };
    if (std::any_of(left.drums.begin(), left.drums.end(), negative) ||
        std::any_of(left.pieces.begin(), left.pieces.end(), negative)) {
        return false; // never: every search keeps to the counts
    }
    const PlanScore score = scoreCounts(plan, m_pool);
    if (score.placedPieces < m_counts.minPieces || !betterPlan(score, m_outcome.score)) {
        return false;
    }
    // Everything that may fail for memory first, so that the outcome never mixes two plans.
    std::vector<ResultRow> rows = rowsOf(plan, m_pool, m_rules);
    PatternCounts best = plan;
    std::vector<std::int64_t> values = m_objective.values(score);
    markUsed(plan);
    m_best.swap(best);
    m_outcome.rows.swap(rows);
    m_outcome.score = score;
    m_bestValues.swap(values);
    m_bestFigures = figuresOf(score);
    refreshBound();
    takeSlackBounds();
    if (m_observer) {
        m_observer->improved(m_outcome.rows);
    }
    report(m_stage);
    return true;
}

void Optimiser::searchTier(std::size_t tier, std::int64_t nodes) {
    const std::vector<TierLimit> limits = limitsBefore(tier);
    const IntegerSearch search = searchIntegers(m_counts, m_objective.tiers[tier], limits, m_pool,
                                                m_best, m_budget, nodes, m_poolComplete);
    if (search.plan) {
        offer(*search.plan);
    }
    if (search.provenOptimal && m_poolComplete && m_bestValues[tier] == search.optimum) {
        // Every pattern was there: no plan within the limits does better in this tier, so the
        // best plan's figures of the tier are bounds for the plans as good in the figures
        // before them.
        for (const std::size_t figure : figuresOfTier(m_objective, tier)) {
            takeBound(figure, m_bestFigures[figure], figureLimitsBefore(figure));
        }
    }
}

void Optimiser::rounding() {
    report(OptimiseStage::Rounding);
    m_poolComplete = listAllPatterns(m_rules, m_counts, m_pool, listLimit(1));
    const std::size_t tiers = m_objective.tiers.size();
    for (std::size_t tier = 0; tier < tiers && !finished(); ++tier) {
        // A dive is worth its cost on the placement and on the loss, not on the drum count alone.
        const bool drumsOnly = !m_objective.joinedLoss && tier == tiers - 1;
        if (!drumsOnly && !m_poolComplete) {
            if (auto plan = dive(m_rules, m_counts, m_objective.tiers[tier], limitsBefore(tier),
                                 m_pool, *m_pricing, m_budget, DiveLimits{})) {
                offer(*plan);
            }
        }
        if (!finished()) {
            // Most of the nodes are left to the neighbourhoods, where they go further.
            searchTier(tier, m_limits.maxBranchNodes / std::int64_t(4 * tiers));
        }
    }
    if (!finished()) {
        renewBounds();
    }
}

void Optimiser::refreshBound() {
    for (std::size_t f = 0; f < kFigures; ++f) {
        // A figure's bound holds for the plans within its basis; a better plan may leave it.
        for (std::size_t i = 0; i < m_figureBasis[f].size(); ++i) {
            if (m_bestFigures[i] > m_figureBasis[f][i]) {
                m_figureBound[f] = figuresOf(m_everything)[f];
                m_figureBasis[f].clear();
                break;
            }
        }
        // The best plan is one of the plans bounded: a bound above it is a rounding error.
        m_figureBound[f] = std::min(m_figureBound[f], m_bestFigures[f]);
    }
    const PlanScore& best = m_outcome.score;
    PlanBound& bound = m_outcome.bound;
    bound.placeableLength = std::clamp(-m_figureBound[0], best.placedLength, m_totalLength);
    bound.placeablePieces = std::clamp(-m_figureBound[1], best.placedPieces, m_totalPieces);
    bound.lostMaterial = std::clamp<std::int64_t>(m_figureBound[2], 0, best.lostMaterial);
    bound.fewestDrums = std::clamp<std::int64_t>(m_figureBound[3], 0, best.drumsCut);
    bound.proven = bound.placeableLength == best.placedLength &&
                   bound.placeablePieces == best.placedPieces &&
                   bound.lostMaterial == best.lostMaterial && bound.fewestDrums == best.drumsCut;
}

void Optimiser::takeSlackBounds() {
    if (!m_slack) {
        return;
    }
    if (const auto placeable = m_slack->placeableLength()) {
        takeBound(0, -*placeable, {});
    }
    if (const auto lost = m_slack->lostMaterial(m_outcome.score.placedLength)) {
        takeBound(2, *lost, figureLimitsBefore(2));
    }
}

bool Optimiser::proven() const {
    return m_outcome.bound.proven;
}

void Optimiser::report(OptimiseStage stage) {
    m_stage = stage;
    if (m_observer) {
        m_observer->progress(stage, m_outcome.score, m_outcome.bound);
    }
}

std::optional<PatternCounts> Optimiser::solvePart(const CuttingCounts& part,
                                                  const PatternCounts& partPlan) {
    constexpr std::int64_t kPartRounds = 4;
    constexpr std::size_t kPartColumns = 300;
    const std::int64_t nodes = std::clamp<std::int64_t>(m_limits.maxBranchNodes / 50, 20, 1'000);
    const Objective objective = objectiveFor(m_rules, part);
    PatternCounts best = partPlan;
    PlanScore bestScore = scoreCounts(best, m_pool);
    bool improved = false;
    const bool complete = listAllPatterns(m_rules, part, m_pool, listLimit(2));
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
            markUsed(plan);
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
                generateColumns(master, *m_pricing, m_pool, m_budget, kPartRounds, false);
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
            if (auto plan = dive(m_rules, part, objective.tiers[tier], limits, m_pool, *m_pricing,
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

void Optimiser::improving() {
    report(OptimiseStage::Improving);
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
         !finished() && m_budget.neighbourhoods() > 0 && m_budget.branchNodes() > 0; ++round) {
        --m_budget.neighbourhoods();
        keepPoolWithinLimit(tried);
        m_pool.tick();
        // The drums of the best plan, one entry each.
        std::vector<std::size_t> drums;
        for (const auto& [index, count] : m_best) {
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
            const std::int64_t placementBefore = m_bestValues.front();
            taken = offer(PatternCounts(kept.begin(), kept.end()));
            if (taken && m_bestValues.front() != placementBefore) {
                renewBounds();
            }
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
    if (!finished()) {
        renewBounds();
    }
}

void Optimiser::keepPoolWithinLimit(std::set<PatternCounts>& tried) {
    const auto limit =
        static_cast<std::size_t>(std::max<std::int64_t>(m_limits.maxPoolPatterns, 1));
    if (m_pool.size() > limit) {
        // Down to three quarters, so that a pruning is paid for by many neighbourhoods.
        std::vector<std::size_t> pinned;
        for (const auto& [index, count] : m_best) {
            pinned.push_back(index);
        }
        const std::vector<std::size_t> newIndex = m_pool.prune(limit - limit / 4, pinned);
        // The kept patterns keep their order, so that the plans stay by ascending index.
        for (auto& [index, count] : m_best) {
            index = newIndex[index];
        }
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
        m_poolComplete = false;
    }
    m_outcome.largestPool =
        std::max(m_outcome.largestPool, static_cast<std::int64_t>(m_pool.size()));
}

void Optimiser::markUsed(const PatternCounts& plan) {
    for (const auto& [index, count] : plan) {
        m_pool.markUsed(index);
    }
}

OptimiseOutcome Optimiser::run() {
    const bool hasWork = readJob();
    PlanBound& bound = m_outcome.bound;
    bound.placeableLength = m_totalLength;
    bound.placeablePieces = m_totalPieces;
    if (!hasWork) {
        // Nothing to cut: nothing can be placed, and the empty plan is the only one.
        bound = PlanBound{0, 0, 0, 0, m_outcome.rows.empty()};
        report(OptimiseStage::Done);
        return m_outcome;
    }
    if (!readStartPlan()) {
        report(OptimiseStage::Done); // not a plan of this job: handed back as it came
        return m_outcome;
    }
    m_counts.minPieces = m_outcome.score.placedPieces;
    m_objective = objectiveFor(m_rules, m_counts);
    m_bestValues = m_objective.values(m_outcome.score);
    m_bestFigures = figuresOf(m_outcome.score);
    // No plan places more than the whole order, loses less than nothing or cuts fewer than none.
    m_figureBound = figuresOf(m_everything);
    refreshBound();
    report(OptimiseStage::Bounding);
    m_slack.emplace(m_rules, m_counts, kSlackBits);
    takeSlackBounds();
    if (m_budget.interrupted()) {
        m_outcome.stopped = m_budget.stopped();
        m_outcome.timedOut = m_budget.timedOut();
        report(OptimiseStage::Done);
        return m_outcome;
    }
    m_pricing = std::make_unique<PatternPricing>(
        m_rules, static_cast<std::size_t>(std::max<std::int64_t>(m_limits.maxPricingCells, 1)));

    for (std::size_t figure = 0; figure < kFigures && !finished(); ++figure) {
        boundFigure(figure, std::max<std::int64_t>(1, m_limits.maxPricingRounds / 8));
    }
    if (!finished()) {
        rounding();
    }
    if (!finished()) {
        improving();
    }

    m_outcome.stopped = m_budget.stopped();
    m_outcome.timedOut = m_budget.timedOut();
    report(OptimiseStage::Done);
    return m_outcome;
}

} // namespace

OptimiseOutcome optimisePlan(const CuttingJob& job, const std::vector<ResultRow>& startPlan,
                             const OptimiseLimits& limits, const std::atomic<bool>& stop,
                             OptimiseObserver* observer) {
    std::unique_lock lock(optimisationMutex(), std::defer_lock);
    while (!lock.try_lock_for(std::chrono::milliseconds(20))) {
        if (stop.load(std::memory_order_relaxed)) {
            OptimiseOutcome outcome;
            outcome.rows = startPlan;
            outcome.score = scorePlan(startPlan, job.settings);
            outcome.stopped = true;
            return outcome;
        }
    }
    Optimiser optimiser(job, startPlan, limits, stop, observer);
    try {
        return optimiser.run();
    } catch (const std::bad_alloc&) {
        return optimiser.outcomeSoFar();
    } catch (const CoinError&) {
        return optimiser.outcomeSoFar(); // a solver's failure: the plans so far are all checked
    }
}

} // namespace reelcut
