// The fast engine: the plain engine's plan, counters and log, searched over runs of equal length.
#pragma once

#include "engine/engine.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace reelcut {

/// The engine that gives the same plan, counters, allowances and log as CuttingEngine without
/// walking the combinations one by one.
///
/// Pieces of equal length are interchangeable and a fit test depends only on the combination's
/// total, so the search works on runs of equal-length free pieces:
/// - the fit test finds its drum by binary search and counts the drums the scan would visit;
/// - a stretch of the search that holds no combination able to take a drum or to lower
///   m_nextAllowance ("interesting" below) is not walked: its innermost steps and fit-test costs
///   are counted with binomial sums, and only the stretch in which the step cap trips is descended
///   into, down to the exact step;
/// - of equal-length candidates at one position only the first can hold an interesting
///   combination, since the later ones' totals are a subset of the first one's.
/// - counts of sets whose lengths stay under a threshold, and searches that found nothing, are
///   remembered over whole ranges of thresholds until the next placement;
/// - only the candidates reached before the cap are searched for anything interesting;
/// - the stop request is polled before every counted stretch and every innermost position, and
///   before each search of a position for its next interesting candidate.
/// Its tables hold a few entries per run of equal length (of drums and of order pieces), never per
/// piece, so a job of many pieces of few lengths needs little beyond the piece lists; the counts
/// of free drums and pieces per run also give the pre-check and what remains. Where the used
/// pieces or drums of a length are not the first of their run (a search driven by hand), the
/// plain fit test or search runs instead.
class FastCuttingEngine : public CuttingEngine {
public:
    explicit FastCuttingEngine(EngineObserver* observer = nullptr, TickSource ticks = {})
        : CuttingEngine(observer, std::move(ticks)) {}
    std::vector<CountedLength> freeDrums() const override;
    std::vector<CountedLength> freePieces() const override;
    /// Bytes held by the search's tables (the piece lists not included).
    std::size_t tableBytes() const;

protected:
    bool fitOnDrum(int k) override;
    bool sizeCanStillFit(int k) override;
    void piecesReady() override;
    bool searchCombinations(int k) override;

private:
    enum class Outcome { Done, Placed, Ended };
    /// What a stretch of the search adds to m_combCalcs and to m_totalCalcs (saturated at kSat).
    struct Costs {
        std::int64_t calcs = 0;
        std::int64_t total = 0;
    };
    struct CostCache {
        std::uint64_t epoch = ~std::uint64_t{0};
        std::int64_t limit = 0;
        int mm = 0;
        std::int32_t q = 0;
        std::int64_t sum = 0;
        Costs costs;
    };
    struct Window {
        std::int64_t lo;
        std::int64_t hi;
    };

    // --- drums, in runs of equal length --------------------------------------------------------
    /// The first run at or after g that holds a free drum (the number of runs when none).
    std::int32_t nextFreeRun(std::int32_t g);
    /// The first run holding a free drum whose length is at least `length`.
    std::int32_t firstFreeRun(std::int64_t length);
    /// The index of the first free drum of a run that holds one.
    std::int32_t firstFreeDrum(std::int32_t g) const;

    // --- free order pieces, in runs of equal length ------------------------------------------
    /// Builds the runs of drums and order pieces with their used counts, once the piece lists
    /// of a run are complete; false when a stop came first.
    bool buildTables();
    /// Finds the runs of order pieces and counts their used pieces; false when a stop came
    /// first.
    bool countOrderRuns();
    /// Rebuilds the runs of free pieces after a placement; false when the free pieces of a
    /// length are not the last ones of their run (then the plain search is used).
    bool refreshRuns();
    bool buildRuns();
    /// Steps of prefixes of r members whose first is among the last n free pieces of run g.
    std::int64_t runSteps(std::size_t g, std::int64_t n, int r) const;
    int runOfRank(std::int32_t rank) const;
    std::int32_t indexOfRank(std::int32_t rank) const;
    std::int64_t binom(std::int64_t n, int r) const;
    /// Innermost steps of all prefixes of r members from the free ranks >= q.
    std::int64_t steps(int r, std::int32_t q) const;
    /// Sets of mm free pieces from rank q on whose lengths add up to at most t.
    std::int64_t countUpTo(int mm, std::int32_t q, std::int64_t t);
    /// A count and the range of thresholds lo <= t < hi over which it holds.
    struct CountSpan {
        std::int64_t lo;
        std::int64_t hi;
        std::int64_t count;
    };
    CountSpan countFull(int run, int mm, std::int64_t t);
    /// countFull's answer where it needs no later run: false when it does.
    bool countAtOnce(int run, int mm, std::int64_t t, CountSpan& answer);

    // --- what can still change anything ------------------------------------------------------
    void refreshWindows();
    /// Whether a window meets [lo, hi]; `covered` when one holds it all; otherwise the gap
    /// between windows that holds it, gapLo <= total < gapHi.
    bool inWindows(std::int64_t lo, std::int64_t hi, bool& covered, std::int64_t& gapLo,
                   std::int64_t& gapHi) const;
    /// The run of the first candidate, from rank q on and in a run before runEnd, whose
    /// completions to mm members bring the total t0 into a window; -1 when there is none.
    int firstInterestingRun(int mm, std::int32_t q, std::int64_t t0, int runEnd);
    /// The runs whose candidates (mm positions left, from rank q) can be reached before the
    /// cap: the innermost steps of the earlier ones alone stay within it.
    int reachedRuns(int mm, std::int32_t q) const;
    /// Found (with the run that gives the first member), or the range lo <= t0 < hi over
    /// which none is found either.
    struct Finding {
        bool found;
        std::int64_t lo;
        std::int64_t hi;
        int run;
    };
    Finding existsFull(int run, int mm, std::int64_t t0);
    /// existsFull's answer where it needs no later run: false when it does.
    bool existsAtOnce(int run, int mm, std::int64_t t0, Finding& answer);
    /// One level of countFull or existsFull: the run, the members still to take, the pieces of
    /// the run taken in the branch being asked, and what the branches asked so far give.
    struct Descent {
        std::int64_t t; ///< the threshold (countFull) or the total so far (existsFull)
        std::int64_t lo;
        std::int64_t hi;
        std::int64_t count;
        std::int32_t run;
        std::int16_t mm;
        std::int16_t c;
    };
    /// Whether a window holds a total lo + j * step within [lo, hi].
    bool residueMeets(std::int64_t lo, std::int64_t hi, std::int64_t step) const;

    // --- the search --------------------------------------------------------------------------
    Costs nodeCost(int mm, std::int32_t q, std::int64_t sum);
    Costs childCost(int p, std::int32_t rank, std::int64_t sum);
    Outcome node(int p, std::int32_t q, std::int64_t sum, bool pure);
    Outcome child(int p, std::int32_t rank, std::int64_t sum, bool pure);
    /// A position (mm members left) from rank q on, once a stop is asked: ended at its next
    /// innermost step, or done when it has none.
    [[gnu::noinline, gnu::cold]] Outcome stoppedAt(int mm, std::int32_t q);
    Outcome block(int p, std::int32_t from, std::int32_t end, std::int64_t sum);
    Outcome leaf(std::int32_t rank, std::int64_t sum);
    Outcome freeRun(std::int32_t from, std::int32_t end, int run, std::int64_t sum);
    /// Counts u innermost steps that try used pieces; false when the cap trips among them.
    bool usedSteps(std::int64_t u);
    void add(const Costs& costs);
    /// Before an innermost step: false (and the cap line when it is due) once a stop is asked.
    bool mayGoOn();

    std::uint64_t m_epoch = 0;  ///< placements so far; the tables below follow it
    bool m_plain = false;       ///< the tables could not be had: plain fit test and search
    bool m_countsExact = false; ///< the used counts below follow every placement

    // Runs of equal length over the drums: the used drums of a run are its first ones.
    std::vector<std::int64_t> m_drumLen;
    std::vector<std::int32_t> m_drumStart; ///< index of the run's first drum; +1 entry
    std::vector<std::int32_t> m_drumUsed;  ///< drums of the run used
    std::vector<std::int32_t> m_drumLink; ///< path-compressed links to the next run with a free one
    std::int32_t m_longestFree = -1;      ///< the last run with a free drum, or below it

    // Runs of equal length over all order pieces (fixed for the run).
    std::vector<std::int32_t> m_allRunStart;
    std::vector<std::int32_t> m_allUsed; ///< pieces of the run used
    bool m_usedFirst = true;             ///< the used pieces of every run are its first ones
    std::int64_t m_freeOrder = 0;        ///< free order pieces
    std::int32_t m_shortestFree = -1;    ///< the last run with a free piece, or below it
    // Runs that still hold free pieces (rebuilt after each placement).
    std::uint64_t m_runsEpoch = ~std::uint64_t{0};
    bool m_runsUsable = false;
    std::vector<std::int64_t> m_len;   ///< length of the run
    std::vector<std::int32_t> m_start; ///< index of its first free piece
    std::vector<std::int32_t> m_rank;  ///< rank of its first free piece; +1 entry
    std::vector<std::int32_t> m_avail; ///< free pieces from the run on; +1 entry
    std::vector<std::int64_t> m_gcd;   ///< greatest common divisor of the lengths from the run on
    std::vector<std::array<std::int64_t, 21>> m_maxSum; ///< mm longest free from the run on
    std::array<std::int64_t, 21> m_minSum{};            ///< mm shortest free pieces
    std::int32_t m_free = 0;                            ///< free order pieces (ranks 0..m_free-1)
    std::vector<std::int64_t> m_runSteps; ///< steps(r, first rank of the run), r = 1..19
    std::vector<std::vector<CountSpan>> m_countSpans; ///< per (run, mm), by lo
    /// The levels of countFull and existsFull, one per run they pass: a job of many lengths
    /// goes deeper than any thread's stack would hold.
    std::vector<Descent> m_descent;

    // Totals that can take a drum or lower m_nextAllowance.
    std::vector<Window> m_windows;
    std::uint64_t m_windowsEpoch = ~std::uint64_t{0};
    std::int64_t m_windowsAllowance = -1;
    std::int64_t m_windowsNext = -1;
    std::vector<std::vector<Finding>> m_noneSpans; ///< per (run, mm): totals that reach none
    std::int64_t m_windowsReach = -1;              ///< remainders below this matter

    // The size being searched.
    int m_k = 0;
    std::int64_t m_cut = 0;      ///< cut loss of a combination of m_k pieces
    std::int64_t m_sumLimit = 0; ///< largest sum that passes the quick rejection
    std::array<std::int32_t, kBufferSlots> m_path{}; ///< the piece index at each position
    std::array<CostCache, 4> m_costCache{};          ///< the last stretch costs asked for
    std::size_t m_costCacheNext = 0;
};

} // namespace reelcut
