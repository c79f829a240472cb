// The master programme in CLP: column generation over the pattern pool and its Lagrangian bound.
#include "optimise/master.h"

#include <ClpEventHandler.hpp>
#include <ClpSimplex.hpp>
#include <algorithm>
#include <cmath>

namespace reelcut {

namespace {

/// Ends a simplex run when the optimisation is stopped or out of time.
class InterruptHandler : public ClpEventHandler {
public:
    // Keeps only a pointer to the budget, so the budget must outlive every simplex run this
    // handler is passed to.
    explicit InterruptHandler(WorkBudget* budget) : m_budget(budget) {}
    int event(Event whichEvent) override {
        // The budget is asked only on every 64th end of iteration, which keeps the check off most
        // iterations. In CLP, returning 0 ends the run and -1 lets it go on, so a stop is noticed
        // at most 64 iterations late.
        if (whichEvent == endOfIteration && ++m_iterations % 64 == 0 && m_budget->interrupted()) {
            return 0;
        }
        return -1;
    }
    // A copy carries the same budget pointer and the iteration count reached so far.
    ClpEventHandler* clone() const override { return new InterruptHandler(*this); }

private:
    WorkBudget* m_budget;
    std::int64_t m_iterations = 0;
};

// CLP reads COIN_DBL_MAX as no bound, so rows and columns bounded by it are open on that side.
const double kInfinity = COIN_DBL_MAX;

} // namespace

// Rows are laid out as piece types, then drum types, then one least-pieces row, then one row per
// limit. With 3 piece types, 2 drum types and 1 limit, that is rows 0-2, 3-4, 5 and 6, seven in
// all. Every row starts empty and unbounded; the bounds are set below.
MasterProblem::MasterProblem(const CuttingRules& rules, const CuttingCounts& counts,
                             const Tier& objective, std::vector<TierLimit> limits)
    : m_rules(rules), m_counts(counts), m_objective(objective), m_limits(std::move(limits)),
      m_lp(std::make_unique<ClpSimplex>()) {
    m_lp->setLogLevel(0);
    m_pieceRows = static_cast<int>(counts.pieces.size());
    m_drumRows = static_cast<int>(counts.drums.size());
    const int rows = m_pieceRows + m_drumRows + 1 + static_cast<int>(m_limits.size());
    std::vector<double> lower(static_cast<std::size_t>(rows), -kInfinity);
    std::vector<double> upper(static_cast<std::size_t>(rows), kInfinity);
    std::vector<CoinBigIndex> starts(static_cast<std::size_t>(rows) + 1, 0);
    m_lp->addRows(rows, lower.data(), upper.data(), starts.data(), nullptr, nullptr);
    for (std::size_t c = 0; c < m_limits.size(); ++c) {
        m_lp->setRowUpper(m_pieceRows + m_drumRows + 1 + static_cast<int>(c),
                          double(m_limits[c].limit));
    }
    // setCounts writes the piece and drum uppers and the least-pieces lower. There are no columns
    // yet, so the empty pool it is given is never read.
    CuttingCounts initial = counts;
    m_counts = {};
    PatternPool none;
    setCounts(initial, none);

    // Breaking the least-pieces row or a limit by one costs more than any pattern is worth.
    const double penalty = 1e3 * objectiveScale();
    // Each artificial column has a single entry. It is +1 on the least-pieces row, making up
    // missing pieces, and -1 on a limit row, letting the tier exceed its limit. These columns come
    // first, so pattern column c is LP column m_artificials + c everywhere below.
    for (int r = m_pieceRows + m_drumRows; r < rows; ++r) {
        const double element = r == m_pieceRows + m_drumRows ? 1.0 : -1.0;
        m_lp->addColumn(1, &r, &element, 0.0, kInfinity, penalty);
        ++m_artificials;
    }
}

MasterProblem::~MasterProblem() = default;

// The column's upper bound is how many drums of this pattern the current counts allow.
double MasterProblem::columnUpper(const Pattern& pattern) const {
    return double(patternCapacity(pattern, m_counts));
}

// A piece row's index is the piece type itself, and a drum row's is pieceRows plus the drum type.
// Limit rows with a zero coefficient are left out. Take a pattern using type 1 twice and type 2
// once on drum 0, with 3 pieces, 3 piece rows and 2 drum rows: it gives (1,2), (2,1), (3,1),
// (5,3).
void appendPatternColumn(const Pattern& pattern, int pieceRows, int drumRows,
                         const std::vector<TierLimit>& limits, std::vector<int>& rows,
                         std::vector<double>& elements) {
    for (const auto& [type, count] : pattern.uses) {
        rows.push_back(type);
        elements.push_back(count);
    }
    rows.push_back(pieceRows + pattern.drum);
    elements.push_back(1);
    rows.push_back(pieceRows + drumRows);
    elements.push_back(pattern.pieces);
    for (std::size_t c = 0; c < limits.size(); ++c) {
        const double coefficient = limits[c].tier.of(pattern);
        if (coefficient != 0) {
            rows.push_back(pieceRows + drumRows + 1 + static_cast<int>(c));
            elements.push_back(coefficient);
        }
    }
}

// Each new column takes the next position, so m_columns, m_allowed and the LP columns after the
// artificials stay in step. A pool index repeated in poolIndices is recorded in m_columnOf on its
// first pass, so later copies are skipped. New columns start allowed.
void MasterProblem::addPatterns(const std::vector<std::size_t>& poolIndices,
                                const PatternPool& pool) {
    // One call for all: CLP copies its arrays at every addition.
    std::vector<double> lower, upper, cost;
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> rows;
    std::vector<double> elements;
    for (const std::size_t index : poolIndices) {
        if (hasPattern(index)) {
            continue;
        }
        if (m_columnOf.size() <= index) {
            m_columnOf.resize(index + 1, -1);
        }
        m_columnOf[index] = static_cast<int>(m_columns.size());
        m_columns.push_back(index);
        m_allowed.push_back(true);
        const Pattern& pattern = pool[index];
        appendPatternColumn(pattern, m_pieceRows, m_drumRows, m_limits, rows, elements);
        starts.push_back(static_cast<CoinBigIndex>(rows.size()));
        lower.push_back(0);
        upper.push_back(columnUpper(pattern));
        cost.push_back(m_objective.of(pattern));
    }
    // CLP is called only when at least one pattern was new.
    if (!cost.empty()) {
        m_lp->addColumns(static_cast<int>(cost.size()), lower.data(), upper.data(), cost.data(),
                         starts.data(), rows.data(), elements.data());
    }
}

void MasterProblem::addPool(const PatternPool& pool) {
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // Patterns whose capacity under the counts is zero could only be columns fixed at zero, so
        // they are not added.
        if (patternCapacity(pool[i], m_counts) >= 1) {
            fitting.push_back(i);
        }
    }
    addPatterns(fitting, pool);
}

bool MasterProblem::hasPattern(std::size_t poolIndex) const {
    return poolIndex < m_columnOf.size() && m_columnOf[poolIndex] >= 0;
}

// The pool must hold every column's pattern at the index it was added with. Column bounds are
// recomputed from the new counts, while a disallowed column stays at zero.
void MasterProblem::setCounts(const CuttingCounts& counts, const PatternPool& pool) {
    m_counts = counts;
    for (int i = 0; i < m_pieceRows; ++i) {
        m_lp->setRowUpper(i, double(counts.pieces[static_cast<std::size_t>(i)]));
    }
    for (int t = 0; t < m_drumRows; ++t) {
        m_lp->setRowUpper(m_pieceRows + t, double(counts.drums[static_cast<std::size_t>(t)]));
    }
    m_lp->setRowLower(m_pieceRows + m_drumRows, double(counts.minPieces));
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        m_lp->setColumnUpper(m_artificials + static_cast<int>(c),
                             m_allowed[c] ? columnUpper(pool[m_columns[c]]) : 0.0);
    }
}

// values must have one entry per limit, in the order the limits were given.
void MasterProblem::setLimitValues(const std::vector<std::int64_t>& values) {
    for (std::size_t c = 0; c < m_limits.size(); ++c) {
        m_limits[c].limit = values[c];
        m_lp->setRowUpper(m_pieceRows + m_drumRows + 1 + static_cast<int>(c), double(values[c]));
    }
}

// A pattern that is not a column is ignored.
void MasterProblem::setColumnAllowed(std::size_t poolIndex, bool allowed, const PatternPool& pool) {
    if (!hasPattern(poolIndex)) {
        return;
    }
    const auto column = static_cast<std::size_t>(m_columnOf[poolIndex]);
    m_allowed[column] = allowed;
    m_lp->setColumnUpper(m_artificials + static_cast<int>(column),
                         allowed ? columnUpper(pool[poolIndex]) : 0.0);
}

MasterProblem::Result MasterProblem::solve(WorkBudget& budget) {
    // Checked before the run so that a spent budget does not start CLP at all.
    if (budget.interrupted()) {
        return Result::Interrupted;
    }
    InterruptHandler handler(&budget);
    m_lp->passInEventHandler(&handler);
    m_lp->primal();
    // A run ended by the handler is not proven optimal. It is reported as Interrupted here rather
    // than falling through to the retry.
    if (budget.interrupted()) {
        return Result::Interrupted;
    }
    if (m_lp->isProvenOptimal()) {
        return Result::Optimal;
    }
    if (m_lp->isProvenPrimalInfeasible()) {
        return Result::Infeasible;
    }
    // A numerically troubled run: start again from a fresh basis once.
    m_lp->allSlackBasis(true);
    m_lp->primal();
    if (m_lp->isProvenOptimal()) {
        return Result::Optimal;
    }
    return m_lp->isProvenPrimalInfeasible() ? Result::Infeasible : Result::Failed;
}

// Includes the penalty cost of any artificial column in use.
double MasterProblem::value() const {
    return m_lp->objectiveValue();
}

// Artificial columns are skipped by offsetting the pointer. Values at or below 1e-9 are taken as
// zero.
std::vector<std::pair<std::size_t, double>> MasterProblem::solution() const {
    std::vector<std::pair<std::size_t, double>> values;
    const double* x = m_lp->primalColumnSolution() + m_artificials;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (x[c] > 1e-9) {
            values.emplace_back(m_columns[c], x[c]);
        }
    }
    return values;
}

// Columns in the solution rank as -COIN_DBL_MAX, ahead of any reduced cost, and the rest follow by
// reduced cost ascending. Ties go to the lower pool index through the pair order. Disallowed
// columns are never returned, and a count above the allowed columns returns them all.
std::vector<std::size_t> MasterProblem::cheapestColumns(std::size_t count) const {
    const double* reduced = m_lp->dualColumnSolution() + m_artificials;
    const double* x = m_lp->primalColumnSolution() + m_artificials;
    std::vector<std::pair<double, std::size_t>> ranked;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (m_allowed[c]) {
            ranked.emplace_back(x[c] > 1e-9 ? -COIN_DBL_MAX : reduced[c], m_columns[c]);
        }
    }
    const std::size_t kept = std::min(count, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + std::ptrdiff_t(kept), ranked.end());
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < kept; ++i) {
        columns.push_back(ranked[i].second);
    }
    return columns;
}

// Only the first m_artificials columns are read. Any value above 1e-7 there means a row was kept
// only by paying the penalty.
bool MasterProblem::brokenLimits() const {
    const double* x = m_lp->primalColumnSolution();
    return std::any_of(x, x + m_artificials, [](double v) { return v > 1e-7; });
}

std::vector<double> MasterProblem::duals() const {
    const double* y = m_lp->dualRowSolution();
    const int rows = m_lp->numberRows();
    std::vector<double> duals(y, y + rows);
    const int leastPieces = m_pieceRows + m_drumRows;
    for (int r = 0; r < rows; ++r) {
        auto& d = duals[static_cast<std::size_t>(r)];
        // Rows with an upper limit have duals of at most zero when minimising; the least-pieces
        // row, a lower limit, one of at least zero.
        d = r == leastPieces ? std::max(d, 0.0) : std::min(d, 0.0);
    }
    return duals;
}

PatternPrices MasterProblem::pricesOf(const std::vector<double>& duals) const {
    // Worth of a pattern = -(objective) + duals x its coefficients, all but the drum row's.
    double perLength = -double(m_objective.length);
    // The least-pieces row's coefficient is the pattern's piece count, so its dual is added to
    // each piece's worth.
    double perPiece = -double(m_objective.pieces) + duals[std::size_t(m_pieceRows + m_drumRows)];
    double perLoss = -double(m_objective.loss);
    double constant = -double(m_objective.drums);
    // Each limit row's coefficient is its tier's value of the pattern, so its dual times the
    // tier's weights is folded into the same per-length, per-piece, per-loss and constant terms.
    for (std::size_t c = 0; c < m_limits.size(); ++c) {
        const double y = duals[std::size_t(m_pieceRows + m_drumRows + 1) + c];
        const Tier& tier = m_limits[c].tier;
        perLength += y * double(tier.length);
        perPiece += y * double(tier.pieces);
        perLoss += y * double(tier.loss);
        constant += y * double(tier.drums);
    }
    PatternPrices prices;
    for (int i = 0; i < m_pieceRows; ++i) {
        // A piece's worth is its own row's dual, plus the per-length term times its length, plus
        // the per-piece term.
        prices.pieceValue.push_back(duals[std::size_t(i)] +
                                    perLength * double(m_rules.pieceLengths[std::size_t(i)]) +
                                    perPiece);
    }
    prices.lossWeight = perLoss;
    prices.constant = constant;
    // Drum row duals are passed apart, as the price of using a drum of each type.
    for (int t = 0; t < m_drumRows; ++t) {
        prices.drumPrice.push_back(duals[std::size_t(m_pieceRows + t)]);
    }
    prices.tolerance = 1e-9 * objectiveScale();
    return prices;
}

double MasterProblem::objectiveScale() const {
    // The last drum length is taken as the longest.
    const std::int64_t longest = m_rules.drumLengths.empty() ? 0 : m_rules.drumLengths.back();
    // Bounds each weight times the most it can contribute to one pattern. With only a drums weight
    // of 1 the scale is 1, so the penalty is 1000.
    const double scale = std::abs(double(m_objective.length)) * double(longest) +
                         std::abs(double(m_objective.pieces)) * CuttingRules::kMaxPiecesPerDrum +
                         std::abs(double(m_objective.loss)) *
                             double(std::max(longest, m_rules.fixed + m_rules.variable)) +
                         std::abs(double(m_objective.drums));
    return std::max(1.0, scale);
}

double MasterProblem::lowerBound(const std::vector<double>& duals,
                                 const PricingOutcome& priced) const {
    // Adds each row's dual times its right-hand side, but leaves out the drum rows. Each drum type
    // then subtracts its count times the best worth pricing found, when that worth is positive.
    // For example, a piece dual of 2 with 5 pieces adds 10, and 3 drums with best worth 4 subtract
    // 12.
    double bound = 0;
    for (int i = 0; i < m_pieceRows; ++i) {
        bound += duals[std::size_t(i)] * double(m_counts.pieces[std::size_t(i)]);
    }
    bound += duals[std::size_t(m_pieceRows + m_drumRows)] * double(m_counts.minPieces);
    for (std::size_t c = 0; c < m_limits.size(); ++c) {
        bound += duals[std::size_t(m_pieceRows + m_drumRows + 1) + c] * double(m_limits[c].limit);
    }
    for (int t = 0; t < m_drumRows; ++t) {
        const double best = priced.bestWorth[std::size_t(t)];
        if (m_counts.drums[std::size_t(t)] > 0 && best > 0) {
            bound -= double(m_counts.drums[std::size_t(t)]) * best;
        }
    }
    return bound;
}

GenerationOutcome generateColumns(MasterProblem& master, PatternPricing& pricing, PatternPool& pool,
                                  WorkBudget& budget, std::int64_t maxRounds, bool wholeBound) {
    GenerationOutcome outcome;
    for (;;) {
        outcome.result = master.solve(budget);
        // Rounds are counted both per call and against the budget's shared pricing rounds, and
        // either running out ends the loop.
        if (outcome.result != MasterProblem::Result::Optimal || outcome.rounds >= maxRounds ||
            budget.pricingRounds() <= 0) {
            return outcome;
        }
        const std::vector<double> duals = master.duals();
        const PatternPrices prices = master.pricesOf(duals);
        PricingOutcome priced = pricing.price(master.counts(), prices, budget);
        if (priced.interrupted) {
            outcome.result = MasterProblem::Result::Interrupted;
            return outcome;
        }
        ++outcome.rounds;
        --budget.pricingRounds();
        // The bound of every round holds, so the largest one seen is kept.
        outcome.lowerBound = std::max(outcome.lowerBound, master.lowerBound(duals, priced));
        if (wholeBound && wholeLowerBound(outcome.lowerBound) >= wholeLowerBound(master.value())) {
            outcome.converged = true;
            return outcome;
        }
        std::vector<std::size_t> added;
        for (PricedPattern& candidate : priced.improving) {
            // pool.add yields the index of an equal pattern already in the pool. Patterns that are
            // already columns, or already picked this round, are skipped.
            const std::size_t index = pool.add(std::move(candidate.pattern)).first;
            if (!master.hasPattern(index) &&
                std::find(added.begin(), added.end(), index) == added.end()) {
                added.push_back(index);
            }
        }
        master.addPatterns(added, pool);
        if (added.empty()) {
            // When pricing found improving patterns but all were columns already, the loop stops
            // without claiming convergence.
            outcome.converged = priced.improving.empty();
            return outcome;
        }
    }
}

std::int64_t wholeLowerBound(double bound) {
    // Also catches NaN, since every comparison with NaN is false, and any bound at or below -9e18.
    // Both give std::int64_t's minimum divided by four.
    if (!(bound > -9e18)) {
        return std::numeric_limits<std::int64_t>::min() / 4;
    }
    // The tolerance is 1e-6 plus a relative 1e-9. For example, 12.3 gives 13, and 12.0000001 or
    // 11.9999995 gives 12.
    return static_cast<std::int64_t>(std::ceil(bound - (1e-6 + 1e-9 * std::abs(bound))));
}

} // namespace reelcut
