// Whole plans from the master programme: every pattern listed, a dive with backtracking, CBC.
#include "optimise/rounding.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <algorithm>
#include <cmath>
#include <map>

namespace reelcut {

namespace {

/// The counts and limit values left once the fixed drums are cut.
struct Residual {
    CuttingCounts counts;
    std::vector<std::int64_t> limits;
};

// Subtracts, for each fixed pattern times its drum count, what it uses of drums, pieces and the
// piece minimum, and what it adds to every limit's value.
Residual residualOf(const CuttingCounts& counts, const std::vector<TierLimit>& limits,
                    const std::map<std::size_t, std::int64_t>& fixed, const PatternPool& pool) {
    Residual residual{counts, {}};
    for (const TierLimit& limit : limits) {
        residual.limits.push_back(limit.limit);
    }
    for (const auto& [index, count] : fixed) {
        const Pattern& p = pool[index];
        residual.counts.drums[std::size_t(p.drum)] -= count;
        for (const auto& [type, uses] : p.uses) {
            residual.counts.pieces[std::size_t(type)] -= uses * count;
        }
        residual.counts.minPieces -= std::int64_t{p.pieces} * count;
        for (std::size_t c = 0; c < limits.size(); ++c) {
            residual.limits[c] -= limits[c].tier.valueOf(p) * count;
        }
    }
    // Fixing more pieces than the minimum leaves no demand rather than a negative one: a minimum
    // of 30 less 3 drums of 12 pieces is -6, kept as 0.
    residual.counts.minPieces = std::max<std::int64_t>(0, residual.counts.minPieces);
    return residual;
}

/// Ends a CBC search when the optimisation is stopped or out of time.
class SearchInterrupt : public CbcEventHandler {
public:
    explicit SearchInterrupt(WorkBudget* budget) : m_budget(budget) {}
    // CBC calls this at its events; it stops the search once the budget reports an interruption
    // and does nothing otherwise.
    CbcAction event(CbcEvent) override { return m_budget->interrupted() ? stop : noAction; }
    // A copy holds the same budget pointer, so a copy made by CBC stops at the same moment.
    CbcEventHandler* clone() const override { return new SearchInterrupt(*this); }

private:
    WorkBudget* m_budget;
};

} // namespace

bool listAllPatterns(const CuttingRules& rules, const CuttingCounts& counts, PatternPool& pool,
                     std::size_t limit) {
    // Only drum types with drums left bound the sum; patternAllowed then checks each drum's own
    // rules.
    std::int64_t longest = 0;
    for (std::size_t t = 0; t < counts.drums.size(); ++t) {
        if (counts.drums[t] > 0) {
            longest = std::max(longest, rules.drumLengths[t]);
        }
    }
    // First count them, then add them: a problem with too many adds nothing.
    std::vector<Pattern> found;
    std::vector<std::pair<int, int>> uses;
    bool tooMany = false;
    // Most multisets of pieces visited: many may break the rules, and the visit must stay short.
    std::size_t visitsLeft = 100 * limit;
    // Every multiset of pieces in turn: for each type its count, 0 first, then 1, 2, ... The levels
    // live on the heap, as many as there are piece types.
    struct Level {
        // type is the piece type this level decides; sum and k are the length and piece count
        // chosen by the levels above it.
        std::size_t type;
        std::int64_t sum;
        int k;
        int count; ///< the count of this type being visited; -1 before the first
    };
    const std::size_t types = rules.pieceLengths.size();
    std::vector<Level> levels;
    levels.reserve(types + 1);
    // Depth first: a level takes count 0 and descends, then on each return tries one more until
    // the count, the per-drum maximum or the longest drum stops it. With one piece each of types A
    // and B, the visits are {}, {B}, {A} and {A, B}.
    levels.push_back({0, 0, 0, -1});
    while (!levels.empty()) {
        const Level level = levels.back();
        if (level.count < 0) { // entered
            // Every entered level, leaves included, spends a visit. Running out counts as too
            // many, so the pool is left unchanged.
            if (visitsLeft-- == 0) {
                tooMany = true;
                break;
            }
            if (level.type == types) {
                levels.pop_back();
                // k = 0 is the empty multiset, which makes no pattern.
                if (level.k == 0) {
                    continue;
                }
                // The same pieces may make an allowed pattern on one drum type and not on another,
                // so each multiset is tried on every type with drums left.
                for (std::size_t t = 0; t < counts.drums.size() && !tooMany; ++t) {
                    if (counts.drums[t] <= 0) {
                        continue;
                    }
                    Pattern p;
                    p.drum = static_cast<int>(t);
                    p.uses = uses;
                    completePattern(p, rules);
                    if (patternAllowed(p, rules)) {
                        // Holding limit patterns when one more is allowed means there are more
                        // than limit, so the walk stops and nothing is added.
                        if (found.size() == limit) {
                            tooMany = true;
                        } else {
                            found.push_back(std::move(p));
                        }
                    }
                }
                if (tooMany) {
                    break;
                }
                continue;
            }
            levels.back().count = 0;
            levels.push_back({level.type + 1, level.sum, level.k, -1});
            continue;
        }
        if (level.count > 0) {
            // Every deeper level has finished before this one resumes, so the previous count's
            // entry is on top of uses.
            uses.pop_back();
        }
        const int n = level.count + 1;
        const std::int64_t length = rules.pieceLengths[level.type];
        if (n <= counts.pieces[level.type] && level.k + n <= CuttingRules::kMaxPiecesPerDrum &&
            level.sum + n * length <= longest) {
            levels.back().count = n;
            uses.emplace_back(static_cast<int>(level.type), n);
            levels.push_back({level.type + 1, level.sum + n * length, level.k + n, -1});
            continue;
        }
        levels.pop_back();
    }
    if (tooMany) {
        return false;
    }
    for (Pattern& p : found) {
        pool.add(std::move(p));
    }
    return true;
}

std::optional<PatternCounts> dive(const CuttingRules& rules, const CuttingCounts& counts,
                                  const Tier& objective, const std::vector<TierLimit>& limits,
                                  PatternPool& pool, PatternPricing& pricing, WorkBudget& budget,
                                  const DiveLimits& diveLimits) {
    // fixed maps a pool index to the drums fixed so far. Each entry in fixings holds the map
    // before one forced fixing and the pattern it forced.
    MasterProblem master(rules, counts, objective, limits);
    master.addPool(pool);
    std::map<std::size_t, std::int64_t> fixed;
    struct Fixing {
        std::map<std::size_t, std::int64_t> before;
        std::size_t pattern;
    };
    std::vector<Fixing> fixings;
    int backtracks = 0;
    // Recomputes the residual from scratch after every change to fixed and hands it to the master.
    const auto apply = [&] {
        const Residual residual = residualOf(counts, limits, fixed, pool);
        master.setCounts(residual.counts, pool);
        master.setLimitValues(residual.limits);
    };
    constexpr double kWhole = 1e-6;
    for (;;) {
        const GenerationOutcome generated =
            generateColumns(master, pricing, pool, budget, diveLimits.roundsPerStep, false);
        if (generated.result == MasterProblem::Result::Infeasible ||
            (generated.result == MasterProblem::Result::Optimal && master.brokenLimits())) {
            // At a dead end, the map is restored from before the last forced fixing, which also
            // drops whole parts kept after it, and that pattern is barred so the same choice is
            // not forced again. backtracks counts over the whole dive.
            if (fixings.empty() || backtracks >= diveLimits.backtracks) {
                return std::nullopt;
            }
            ++backtracks;
            fixed = fixings.back().before;
            const std::size_t barred = fixings.back().pattern;
            fixings.pop_back();
            apply();
            master.setColumnAllowed(barred, false, pool);
            continue;
        }
        // Any other result, such as an interruption, ends the dive without a plan.
        if (generated.result != MasterProblem::Result::Optimal) {
            return std::nullopt;
        }
        const std::vector<std::pair<std::size_t, double>> solution = master.solution();
        bool whole = true;
        for (const auto& [index, x] : solution) {
            whole = whole && std::abs(x - std::round(x)) < kWhole;
        }
        // The solution covers only the residual, so its rounded counts are added to what is
        // already fixed; the map yields the plan in ascending pool order.
        if (whole) {
            for (const auto& [index, x] : solution) {
                if (const auto n = static_cast<std::int64_t>(std::llround(x)); n > 0) {
                    fixed[index] += n;
                }
            }
            return PatternCounts(fixed.begin(), fixed.end());
        }
        // Keep the whole part of every column; when none has one, fix a drum of the column
        // with the most placed length x value: nearly whole columns that place much first.
        bool roundedDown = false;
        std::size_t chosen = 0;
        double chosenWeight = -1;
        for (const auto& [index, x] : solution) {
            // Adding kWhole lets 0.9999995 count as one drum.
            const auto part = static_cast<std::int64_t>(std::floor(x + kWhole));
            // For example, x = 0.8 with sum 4000 weighs 3200 and beats x = 0.9 with sum 3000 at
            // 2700. A zero sum counts as 1, so x alone then decides.
            const double weight = x * double(std::max<std::int64_t>(pool[index].sum, 1));
            if (part >= 1) {
                fixed[index] += part;
                roundedDown = true;
            } else if (weight > chosenWeight) {
                chosenWeight = weight;
                chosen = index;
            }
        }
        // Only forced fixings are stacked, so backtracking undoes guesses and never the whole
        // parts kept before them.
        if (!roundedDown) {
            fixings.push_back(Fixing{fixed, chosen});
            ++fixed[chosen];
        }
        apply();
    }
}

IntegerSearch searchIntegers(const CuttingCounts& counts, const Tier& objective,
                             const std::vector<TierLimit>& limits, const PatternPool& pool,
                             const PatternCounts& incumbent, WorkBudget& budget,
                             std::int64_t nodeLimit, bool strongBranching,
                             const std::vector<std::size_t>* only) {
    IntegerSearch search;
    // An interrupted budget or a zero node limit gives no plan and no proof.
    if (budget.interrupted() || nodeLimit <= 0) {
        return search;
    }
    // columns must end ascending, because the start solution finds incumbent patterns by binary
    // search; the pool loop gives that order by itself.
    std::vector<std::size_t> columns;
    if (only) {
        columns = *only;
        for (const auto& [index, count] : incumbent) {
            columns.push_back(index);
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        // Patterns that cannot be cut even once within the counts are left out, and incumbent
        // entries of them are later dropped from the start.
        std::erase_if(columns, [&](std::size_t i) { return patternCapacity(pool[i], counts) < 1; });
    } else {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (patternCapacity(pool[i], counts) >= 1) {
                columns.push_back(i);
            }
        }
    }
    const int pieceRows = static_cast<int>(counts.pieces.size());
    const int drumRows = static_cast<int>(counts.drums.size());
    // Rows follow this order: one per piece type, one per drum type, one for the piece minimum,
    // then one per limit, matching the bounds set below.
    const int rows = pieceRows + drumRows + 1 + static_cast<int>(limits.size());
    const double infinity = COIN_DBL_MAX;

    std::vector<double> columnLower, columnUpper, cost, elements;
    std::vector<int> indices, lengths;
    std::vector<CoinBigIndex> starts;
    for (const std::size_t index : columns) {
        const Pattern& p = pool[index];
        starts.push_back(static_cast<CoinBigIndex>(indices.size()));
        appendPatternColumn(p, pieceRows, drumRows, limits, indices, elements);
        lengths.push_back(static_cast<int>(indices.size() - std::size_t(starts.back())));
        columnLower.push_back(0);
        // A column's upper bound is the number of times the pattern fits the counts.
        columnUpper.push_back(double(patternCapacity(p, counts)));
        cost.push_back(objective.of(p));
    }
    const CoinPackedMatrix matrix(true, rows, static_cast<int>(columns.size()),
                                  static_cast<CoinBigIndex>(elements.size()), elements.data(),
                                  indices.data(), starts.data(), lengths.data());
    std::vector<double> rowLower(std::size_t(rows), -infinity),
        rowUpper(std::size_t(rows), infinity);
    for (int i = 0; i < pieceRows; ++i) {
        rowUpper[std::size_t(i)] = double(counts.pieces[std::size_t(i)]);
    }
    for (int t = 0; t < drumRows; ++t) {
        rowUpper[std::size_t(pieceRows + t)] = double(counts.drums[std::size_t(t)]);
    }
    // The piece-minimum row is the only one with a lower bound; the piece, drum and limit rows are
    // bounded above only.
    rowLower[std::size_t(pieceRows + drumRows)] = double(counts.minPieces);
    for (std::size_t c = 0; c < limits.size(); ++c) {
        rowUpper[std::size_t(pieceRows + drumRows + 1) + c] = double(limits[c].limit);
    }

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.getModelPtr()->setLogLevel(0);
    solver.loadProblem(matrix, columnLower.data(), columnUpper.data(), cost.data(), rowLower.data(),
                       rowUpper.data());
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        solver.setInteger(c);
    }

    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.solver()->messageHandler()->setLogLevel(0);
    // CBC takes an int node limit, so the limit is clamped to 1 << 30.
    model.setMaximumNodes(static_cast<int>(std::min<std::int64_t>(nodeLimit, 1 << 30)));
    // The tier takes whole values: a better plan is better by at least one.
    model.setDblParam(CbcModel::CbcCutoffIncrement, 0.9);
    if (!strongBranching) {
        // Strong branching costs solves at every node; pseudo-costs go much further within the
        // same time where the pool is large.
        model.setNumberStrong(0);
        model.setNumberBeforeTrust(0);
    }
    SearchInterrupt interrupt(&budget);
    model.passInEventHandler(&interrupt);

    // A start is given from the incumbent, or, when no pieces are required, as the plan that cuts
    // nothing, with value 0.
    if (!incumbent.empty() || counts.minPieces == 0) {
        std::vector<double> start(columns.size(), 0.0);
        double value = 0;
        for (const auto& [index, count] : incumbent) {
            const auto at = std::lower_bound(columns.begin(), columns.end(), index);
            if (at != columns.end() && *at == index) {
                start[std::size_t(at - columns.begin())] = double(count);
                value += objective.of(pool[index]) * double(count);
            }
        }
        model.setBestSolution(start.data(), static_cast<int>(start.size()), value, true);
    }
    model.initialSolve();
    model.branchAndBound();
    // Even a search settled at the root is charged one node.
    budget.branchNodes() -= std::max(1, model.getNodeCount());

    if (const double* x = model.bestSolution()) {
        PatternCounts plan;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Rounding to the nearest whole number absorbs the solver's small deviations from
            // whole values.
            if (const auto n = static_cast<std::int64_t>(std::llround(x[c])); n > 0) {
                plan.emplace_back(columns[c], n);
            }
        }
        search.plan = std::move(plan);
        search.optimum = static_cast<std::int64_t>(std::llround(model.getObjValue()));
    }
    search.provenOptimal = !budget.interrupted() && model.isProvenOptimal();
    // A proof without a plan means no plan exists within the limits. That says nothing of an
    // optimum, so it is not reported as proven.
    if (search.provenOptimal && !search.plan) {
        search.provenOptimal = false; // infeasible within the limits: nothing to say
    }
    return search;
}

} // namespace reelcut
