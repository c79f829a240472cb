// The optimising method's interface: optimisePlan, its limits, its observer and its bound.
#pragma once

#include "engine/job.h"
#include "engine/run.h"
#include "optimise/plan_score.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace reelcut {

/// What no plan can beat, rounded to whole units in the safe direction. It comes from the
/// linear-programming relaxation over all cutting patterns or, where every pattern of a small job
/// can be listed, from the integer search over all of them. Each figure holds for the plans that
/// are at least as good as the best plan in the figures before it, so that every figure is met by
/// the best plan exactly when nothing better exists in that respect. The plans meant are those
/// that place at least as many pieces as the starting plan, the only ones the optimiser hands back.
struct PlanBound {
    /// No plan places more order length.
    std::int64_t placeableLength = 0;
    /// No plan that places as much length as the best places more pieces.
    std::int64_t placeablePieces = 0;
    /// No plan that places as much and as many as the best loses less.
    std::int64_t lostMaterial = 0;
    /// No such plan that loses as little as the best cuts fewer drums.
    std::int64_t fewestDrums = 0;
    /// The best plan meets all four: nothing better exists.
    bool proven = false;

    bool operator==(const PlanBound&) const = default;
};

/// The time limit of an optimisation when none is set, in seconds.
inline constexpr std::int32_t kDefaultTimeLimitSeconds = 10;
/// The optimiser counts time in milliseconds.
inline constexpr std::uint64_t kMillisecondsPerSecond = 1000;

/// Limits of one optimisation. The work limits decide the plan whenever the time limit is not
/// reached, so that the same job and settings always give the same plan.
struct OptimiseLimits {
    std::uint64_t timeLimitMs = kDefaultTimeLimitSeconds * kMillisecondsPerSecond;
    std::int64_t maxPricingRounds = 2'000; ///< column-generation rounds
    std::int64_t maxBranchNodes = 20'000;  ///< integer search nodes in all
    std::int64_t maxNeighbourhoods = 200;  ///< neighbourhood searches after the first plan
    /// Most patterns listed to search all of them (the whole job, or half as many for a part): a
    /// job with fewer is proven by the integer search alone.
    std::int64_t maxListedPatterns = 4'000;
    /// Cells of the pricing table (and of its decision masks): about 12 bytes each. Where the
    /// longest drum needs more, lengths are rounded to a coarser unit for pricing, which weakens
    /// the bound but keeps it a bound.
    std::int64_t maxPricingCells = std::int64_t{16} << 20;
    /// Most cutting patterns kept from one neighbourhood search to the next (about 300 bytes
    /// each, and a column in each part's programme). Beyond it the pool drops the patterns used
    /// least recently (in a plan found, among the cheapest columns of a part's programme, or
    /// found again), never those of the best plan, down to three quarters of it: the memory of a
    /// long optimisation levels off. Well above maxListedPatterns, so that a pool of every
    /// pattern of the job stays whole, and above the 35,000 or so patterns that the default work
    /// limits let a job of 50,000 pieces in 100 lengths meet: the limit is for longer runs.
    std::int64_t maxPoolPatterns = 50'000;
};

/// The stage an optimisation is in.
enum class OptimiseStage { Bounding, Rounding, Improving, Done };

/// Receives what an optimisation shows while it runs; called on the thread that runs it.
class OptimiseObserver {
public:
    virtual ~OptimiseObserver() = default;
    /// The stage, the best plan so far and the bound, whenever one of them changes.
    virtual void progress(OptimiseStage stage, const PlanScore& best, const PlanBound& bound) {
        (void)stage;
        (void)best;
        (void)bound;
    }
    /// A better plan than any before, as result rows.
    virtual void improved(const std::vector<ResultRow>& rows) { (void)rows; }
};

/// What an optimisation hands back.
struct OptimiseOutcome {
    /// The best plan found: one row per cut drum. The starting plan's rows as they came when
    /// nothing better was found; otherwise by ascending drum length, then descending pieces.
    std::vector<ResultRow> rows;
    PlanScore score;
    PlanBound bound;
    bool stopped = false;  ///< a stop request ended it; rows are the best plan so far
    bool timedOut = false; ///< the time limit ended it
    /// The most cutting patterns the pool held at the start of a neighbourhood search, once kept
    /// within OptimiseLimits::maxPoolPatterns; 0 when none ran.
    std::int64_t largestPool = 0;
};

/// Improves on a starting plan (the allowance sweep's) under the same rules: 1 to 20 pieces a drum;
/// cut loss Fixed + k x Variable for k >= 2 pieces, none for one; the rest >= 0 and either at most
/// the maximum cut loss length or at least the minimum rest length. Never returns a plan that
/// scores worse than the starting plan or places fewer pieces (the starting plan must be a plan of
/// the job, as the sweep's is; one that is not is handed back as it came). One optimisation runs at
/// a time in a process; a stop request is answered within 0.1 s with the best plan so far, and so
/// is a failure of memory.
OptimiseOutcome optimisePlan(const CuttingJob& job, const std::vector<ResultRow>& startPlan,
                             const OptimiseLimits& limits, const std::atomic<bool>& stop,
                             OptimiseObserver* observer = nullptr);

/// What a plan leaves of a job: the totals (scrap, back to stock), the remaining stock (unused
/// drums by ascending length, then the rests that go back to stock) and order (unplaced pieces by
/// descending length), and the figures, as summarize() gives them for a plan of the sweep.
Summary summarizePlan(const CuttingJob& job, const std::vector<ResultRow>& rows);

} // namespace reelcut
