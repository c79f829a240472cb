// The cutting engine: a job's piece lists and the combination search that places pieces on drums.
#pragma once

#include "engine/calc_log.h"
#include "engine/job.h"
#include "tables/integer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reelcut {

/// Receives what a run shows while it goes on. Called on the thread that runs the engine.
class EngineObserver {
public:
    virtual ~EngineObserver() = default;
    /// The progress text ("S:<allowance> C:<size>") before each combination size.
    virtual void progress(const std::string& text) { (void)text; }
    /// A drum has been cut: the row as it is appended to the result.
    virtual void placement(const ResultRow& row) { (void)row; }
    /// After each size and at the end of the sweep: the count so far and the milliseconds since
    /// the sweep began.
    virtual void counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) {
        (void)totalCalcs;
        (void)elapsedMs;
    }
};

/// Millisecond tick source; differences are taken modulo 2^64, so a wrap does not disturb them.
using TickSource = std::function<std::uint64_t()>;

struct CuttingJob;
struct RunOptions;
struct RunOutcome;
struct Summary;

/// The cutting job and the search that places ordered pieces on drums.
///
/// Callers run it with runCalculation (engine/run.h) and read the RunOutcome; from outside they
/// only configure the log, ask for a stop and read what a run has left. Inside, one job at a
/// time: reset() and prepare() build it, sweep() runs the allowance sweep, which calls the
/// combination search for sizes 1 to 20 at every allowance. The state and the steps are
/// protected: FastCuttingEngine replaces some steps, and the engine tests drive the search step
/// by step through a subclass of their own.
class CuttingEngine {
public:
    static constexpr int kMaxSize = 20;                     ///< largest combination size searched
    static constexpr int kBufferSlots = 25;                 ///< slots of the combination buffers
    static constexpr std::int64_t kAllowanceCeiling = 5000; ///< the sweep's last allowance
    static constexpr std::int64_t kNoRemainder = 100000;    ///< best remainder before any drum

    explicit CuttingEngine(EngineObserver* observer = nullptr, TickSource ticks = {});
    virtual ~CuttingEngine() = default;

    /// The calculation log: switched on or off, and its decimal separator set, before a run.
    CalcLog& log() { return m_log; }
    const CalcLog& log() const { return m_log; }

    /// Asks a running search to stop; safe from any thread.
    void requestStop() { m_stopRequested.store(true, std::memory_order_relaxed); }
    /// Whether a stop has been asked for and not cleared; safe from any thread.
    bool stopRequested() const { return m_stopRequested.load(std::memory_order_relaxed); }
    /// Clears a stop request. The front end does this before it starts a run, in the thread that
    /// takes the Stop presses, so that a press right after Start is never lost.
    void clearStop() { m_stopRequested.store(false, std::memory_order_relaxed); }

    /// Whether the last run's preparation ended early on a stop request. The piece lists are then
    /// empty, the sweep searches nothing and the whole job remains (freeDrums() and freePieces()).
    bool prepareStopped() const { return m_prepareStopped; }
    /// The free drums by length, in the order of the stock list (ascending).
    virtual std::vector<CountedLength> freeDrums() const;
    /// The free order pieces by length, in the order of the order list (descending).
    virtual std::vector<CountedLength> freePieces() const;
    /// Milliseconds since the sweep began.
    std::uint64_t elapsedMs() const;
    /// The last progress text ("S:<allowance> C:<size>").
    const std::string& progressText() const { return m_progress; }
    /// Set when a log save failed; the log file is then left as it is for the rest of the run,
    /// and the run goes on.
    const Status& logStatus() const { return m_logStatus; }

protected:
    friend Expected<RunOutcome> runCalculation(CuttingEngine& engine, const CuttingJob& job,
                                               const RunOptions& options);
    friend Summary summarize(const CuttingEngine& engine);

    // --- preparation ------------------------------------------------------------------------
    /// Releases the piece lists and zeroes settings, sweep values and counters; empties the result.
    void reset();
    /// Checks and takes the settings and expands the stock and order rows into sorted piece lists.
    /// Refuses settings below their minimum, negative lengths and jobs too large to hold (a guard:
    /// prepareRun has refused them before). A stop requested while a large job is expanded ends
    /// the expansion: see prepareStopped().
    Status prepare(const CutSettings& settings, const std::vector<InputRow>& stock,
                   const std::vector<InputRow>& order);
    /// Whether both sides of the job hold a piece (the run's guard).
    bool hasWork() const {
        return m_prepareStopped ? !m_stockByLength.empty() && !m_orderByLength.empty()
                                : !m_stockPieces.empty() && !m_orderPieces.empty();
    }
    /// Writes the stock and order listings to the log (when on) and sets m_maxStockLength.
    void startRun();
    /// The allowance sweep from 0 to the ceiling, sizes 1 to 20 per pass.
    void sweep();

    // --- search -----------------------------------------------------------------------------
    /// Searches combinations of k free pieces (1 to 20) at the current allowance.
    void searchSize(int k);
    /// Candidate test: may the piece at candidate take position p? Records it in slot p.
    bool acceptCandidate(int p, std::int32_t candidate);
    /// Hands the combination in m_combIndex slots 0..k-1 to the fit test.
    void tryCombination(int k);
    /// Fit test: places the combination in m_combItems on the first free drum that takes it.
    virtual bool fitOnDrum(int k);
    /// Pre-check: can k free pieces still fit the longest free drum?
    virtual bool sizeCanStillFit(int k);
    /// Clears the combination buffer before a size.
    void clearCombination();

    /// Called when the piece lists of a run are complete, before the sweep.
    virtual void piecesReady() {}
    /// Appends the row of a drum that takes the combination: marks the drum and the members
    /// used, logs and reports the placement.
    void placeOnDrum(std::int32_t drumIndex, int k, std::int64_t sum, std::int64_t remainder);
    /// The sum and cut loss of the combination in m_combItems; false when, with the allowance, it
    /// is longer than the longest drum of the stock (the fit test's quick rejection).
    bool passesQuickRejection(int k, std::int64_t& sum, std::int64_t& cutLoss) const;
    /// Lowers m_nextAllowance for a failed fit test whose best remainder is `best`.
    void noteBestRemainder(std::int64_t best);
    /// Runs the positions of a size of 2 or more once its pre-check has passed; false when the
    /// size ended early (cap, stop or a failed pre-check), so that no timing line is written.
    virtual bool searchCombinations(int k);
    /// Writes the line of a size that ends at the step cap (m_combCalcs as it stands).
    void logCapLine(int k);
    /// Writes the pre-check's line: whether it passed, the free pieces, the longest free drum and
    /// the sum of the k shortest free pieces.
    void logFitCheck(int k, bool passes, std::int64_t freePieces, std::int64_t longest,
                     std::int64_t sum);
    /// Whether the sweep is running: outside it the search is driven by hand, and the piece
    /// lists may have been changed between its steps.
    bool sweeping() const { return m_sweeping; }

    // --- settings ---------------------------------------------------------------------------
    std::int64_t m_fixedCutLoss = 0;
    std::int64_t m_variableCutLoss = 0;
    std::int64_t m_maxCutLoss = 0;
    std::int64_t m_minRest = 0;
    std::int64_t m_step = 0;
    std::int64_t m_maxCalcs = 0; ///< steps allowed per combination size
    // --- sweep ------------------------------------------------------------------------------
    std::int64_t m_allowance = 0;
    std::int64_t m_nextAllowance = 0; ///< smallest allowance worth trying next
    // --- piece lists ------------------------------------------------------------------------
    std::vector<Piece> m_stockPieces;  ///< drums, ascending length
    std::vector<Piece> m_orderPieces;  ///< ordered pieces, descending length
    std::int32_t m_stockHigh = -1;     ///< last index of m_stockPieces
    std::int32_t m_orderHigh = -1;     ///< last index of m_orderPieces
    std::int64_t m_maxStockLength = 0; ///< longest drum of the stock
    // --- combination buffers ----------------------------------------------------------------
    std::array<std::int32_t, kBufferSlots> m_combIndex{};      ///< m_orderPieces index per position
    std::array<CombinationMember, kBufferSlots> m_combItems{}; ///< the combination for the fit test
    // --- counters and flags -----------------------------------------------------------------
    std::int64_t m_totalCalcs = 0; ///< combinations tried and drums tested over the run
    std::int64_t m_combCalcs = 0;  ///< steps spent on the current size
    std::atomic<bool> m_stopRequested{false};
    bool m_fitFound = false; ///< outcome of the last fit test
    // --- result -----------------------------------------------------------------------------
    std::vector<ResultRow> m_result; ///< one row per cut drum, in placement order

private:
    bool searchPosition(int p, int k);
    void saveLog();
    void addTimingLine(int k, std::uint64_t startTick);
    std::string sizePrefix(int k) const;

    EngineObserver* m_observer;
    TickSource m_ticks;
    std::uint64_t m_startTick = 0;
    std::string m_progress;
    CalcLog m_log;
    Status m_logStatus = Status::success();
    bool m_sweeping = false;
    bool m_prepareStopped = false;
    std::vector<CountedLength> m_stockByLength; ///< the prepared stock, by ascending length
    std::vector<CountedLength> m_orderByLength; ///< the prepared order, by descending length
};

/// The pieces a table expands to, by length: ascending or descending, each length once. The
/// table must have passed validateJob, so that no count leaves 32 bits.
std::vector<CountedLength> piecesByLength(const std::vector<InputRow>& rows, bool descending);

/// The allowance a failed fit test points to: step x (best / step + 0.1 rounded to the nearest
/// whole number, an exact half to the even one).
std::int64_t nextAllowanceFor(std::int64_t bestRemainder, std::int64_t step);

/// "0.00": milliseconds as seconds with two decimals, rounded half up.
std::string formatSeconds2(std::uint64_t ms, char decimalSeparator = '.');
/// "0.0": milliseconds as seconds with one decimal, rounded half up.
std::string formatSeconds1(std::uint64_t ms, char decimalSeparator = '.');

} // namespace reelcut
