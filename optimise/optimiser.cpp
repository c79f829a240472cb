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

#include "optimise/cutting_model.h"
#include "optimise/figure_bounds.h"
#include "optimise/master.h"
#include "optimise/neighbourhood.h"
#include "optimise/pricing.h"
#include "optimise/rounding.h"
#include "optimise/slack_bound.h"
#include "optimise/work_budget.h"

#include <CoinError.hpp>
#include <algorithm>
#include <mutex>
#include <new>
#include <optional>

namespace reelcut {

namespace {

/// CBC and CLP keep global state: one optimisation runs at a time in a process.
std::timed_mutex& optimisationMutex() {
    static std::timed_mutex mutex;
    return mutex;
}

/// Most bits of each subset-sum set of the slack bounds (4 MB): the stock's length in units.
constexpr std::int64_t kSlackBits = std::int64_t{1} << 25;

/// One optimisation: the model of the job, the bound, the integer plan and the neighbourhood
/// search, each under the same work budget, with the best plan and the bound kept between them.
class Optimiser final : private BestPlanKeeper {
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
    // The stages, in the order run() takes them.

    /// The job's rules and counts and the starting plan as patterns; false when there is nothing
    /// to cut or the starting plan is not a plan of the job, and so nothing to improve.
    bool readModel();
    /// The bounds from the slack of the stock, then column generation for each figure.
    void bound();
    /// Whole plans from the master programme: a dive and the integer search on each tier.
    void integerPlan();
    /// Neighbourhoods of the best plan solved again (see searchNeighbourhoods).
    void neighbourhoodSearch();
    /// The best plan, the bound and how the work ended.
    OptimiseOutcome result();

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
    /// The bound beside the best plan, from each figure's bound that still holds for it.
    void refreshBound();
    /// Takes the bounds from the slack of the stock (see SlackBounds) for the best plan.
    void takeSlackBounds();
    bool proven() const;
    void report(OptimiseStage stage);

    // What the neighbourhood search reaches of the optimisation.
    const PatternCounts& bestPlan() const override { return m_best; }
    bool takeNeighbour(const PatternCounts& plan) override;
    void patternsRenumbered(const std::vector<std::size_t>& newIndex) override;
    void poolHeld(std::size_t patterns) override;
    bool finished() override { return m_budget.interrupted() || proven(); }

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
    FigureBounds m_figureBounds;
    FigureValues m_bestFigures{};
    OptimiseStage m_stage = OptimiseStage::Bounding;
};

OptimiseOutcome Optimiser::run() {
    if (readModel()) {
        bound();
        if (!finished()) {
            integerPlan();
        }
        if (!finished()) {
            neighbourhoodSearch();
        }
    }
    return result();
}

bool Optimiser::readModel() {
    const bool hasWork = readJob(m_job, m_rules, m_counts);
    for (std::size_t i = 0; i < m_counts.pieces.size(); ++i) {
        m_totalLength += m_counts.pieces[i] * m_rules.pieceLengths[i];
        m_totalPieces += m_counts.pieces[i];
    }
    PlanBound& bound = m_outcome.bound;
    bound.placeableLength = m_totalLength;
    bound.placeablePieces = m_totalPieces;
    if (!hasWork) {
        // Nothing to cut: nothing can be placed, and the empty plan is the only one.
        bound = PlanBound{0, 0, 0, 0, m_outcome.rows.empty()};
        return false;
    }
    std::optional<PatternCounts> start = patternsOfRows(m_outcome.rows, m_rules, m_counts, m_pool);
    if (!start || scoreCounts(*start, m_pool) != m_outcome.score) {
        return false; // not a plan of this job: handed back as it came
    }
    m_best = std::move(*start);
    m_counts.minPieces = m_outcome.score.placedPieces;
    m_objective = objectiveFor(m_rules, m_counts);
    m_bestValues = m_objective.values(m_outcome.score);
    m_bestFigures = figuresOf(m_outcome.score);
    return true;
}

void Optimiser::bound() {
    // No plan places more than the whole order, loses less than nothing or cuts fewer than none.
    m_figureBounds = FigureBounds(m_totalLength, m_totalPieces);
    refreshBound();
    report(OptimiseStage::Bounding);
    m_slack.emplace(m_rules, m_counts, kSlackBits);
    takeSlackBounds();
    if (m_budget.interrupted()) {
        return;
    }
    m_pricing = std::make_unique<PatternPricing>(
        m_rules, static_cast<std::size_t>(std::max<std::int64_t>(m_limits.maxPricingCells, 1)));
    for (std::size_t figure = 0; figure < kFigures && !finished(); ++figure) {
        boundFigure(figure, std::max<std::int64_t>(1, m_limits.maxPricingRounds / 8));
    }
}

void Optimiser::integerPlan() {
    report(OptimiseStage::Rounding);
    m_poolComplete = listAllPatterns(m_rules, m_counts, m_pool, listedPatternLimit(m_limits, 1));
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

void Optimiser::neighbourhoodSearch() {
    report(OptimiseStage::Improving);
    searchNeighbourhoods(m_rules, m_counts, m_pool, *m_pricing, m_budget, m_limits, *this);
    if (!finished()) {
        renewBounds();
    }
}

OptimiseOutcome Optimiser::result() {
    m_outcome.stopped = m_budget.stopped();
    m_outcome.timedOut = m_budget.timedOut();
    report(OptimiseStage::Done);
    return m_outcome;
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
    std::vector<std::int64_t> values;
    for (const TierLimit& limit : basis) {
        values.push_back(limit.limit);
    }
    const PlanBound before = m_outcome.bound;
    m_figureBounds.take(figure, bound, std::move(values));
    refreshBound();
    if (!(m_outcome.bound == before)) {
        report(m_stage);
    }
}

void Optimiser::boundFigure(std::size_t figure, std::int64_t maxRounds) {
    if (m_figureBounds.met(figure, m_bestFigures)) {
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
        if (m_figureBounds.worthRenewing(figure, m_bestFigures)) {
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
    markPlanUsed(m_pool, plan);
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

void Optimiser::refreshBound() {
    m_outcome.bound = m_figureBounds.boundOf(m_outcome.score);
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

bool Optimiser::takeNeighbour(const PatternCounts& plan) {
    const std::int64_t placementBefore = m_bestValues.front();
    const bool taken = offer(plan);
    // The bounds made under the old placement say nothing of the plans that place as much as the
    // new one.
    if (taken && m_bestValues.front() != placementBefore) {
        renewBounds();
    }
    return taken;
}

void Optimiser::patternsRenumbered(const std::vector<std::size_t>& newIndex) {
    // The kept patterns keep their order, so that the plans stay by ascending index.
    for (auto& [index, count] : m_best) {
        index = newIndex[index];
    }
    m_poolComplete = false;
}

void Optimiser::poolHeld(std::size_t patterns) {
    m_outcome.largestPool = std::max(m_outcome.largestPool, static_cast<std::int64_t>(patterns));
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
