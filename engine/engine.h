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

/// The cutting job and the search that places ordered pieces on drums.
///
/// One job at a time: reset() and prepare() build it, sweep() runs the allowance sweep, which calls
/// the combination search for sizes 1 to 20 at every allowance. The state is public so that the
/// search can be driven and inspected step by step.
class CuttingEngine {
public:
    static constexpr int kMaxSize = 20;                     ///< largest combination size searched
    static constexpr int kBufferSlots = 25;                 ///< slots of the combination buffers
    static constexpr std::int64_t kAllowanceCeiling = 5000; ///< the sweep's last allowance
    static constexpr std::int64_t kNoRemainder = 100000;    ///< best remainder before any drum

    explicit CuttingEngine(EngineObserver* observer = nullptr, TickSource ticks = {});
    virtual ~CuttingEngine() = default;

    // --- settings ---------------------------------------------------------------------------
    std::int64_t FixedCutLoss = 0;
    std::int64_t VariableCutLoss = 0;
    std::int64_t MaxCutLoss = 0;
    std::int64_t MinRest = 0;
    std::int64_t Step = 0;
    std::int64_t MaxCalcs = 0; ///< steps allowed per combination size
    // --- sweep ------------------------------------------------------------------------------
    std::int64_t Allowance = 0;
    std::int64_t NextAllowance = 0; ///< smallest allowance worth trying next
    // --- piece lists ------------------------------------------------------------------------
    std::vector<TPiece> StockPieces; ///< drums, ascending length
    std::vector<TPiece> OrderPieces; ///< ordered pieces, descending length
    std::int32_t StockHigh = -1;     ///< last index of StockPieces
    std::int32_t OrderHigh = -1;     ///< last index of OrderPieces
    std::int64_t MaxStockLength = 0; ///< longest drum of the stock
    // --- combination buffers ----------------------------------------------------------------
    std::array<std::int32_t, kBufferSlots> CombIndex{}; ///< OrderPieces index per position
    std::array<TCombItem, kBufferSlots> CombItems{};    ///< the combination for the fit test
    // --- counters and flags -----------------------------------------------------------------
    std::int64_t TotalCalcs = 0; ///< combinations tried and drums tested over the run
    std::int64_t CombCalcs = 0;  ///< steps spent on the current size
    std::atomic<bool> StopRequested{false};
    bool FitFound = false; ///< outcome of the last fit test
    // --- result -----------------------------------------------------------------------------
    std::vector<ResultRow> Result; ///< one row per cut drum, in placement order

    CalcLog& log() { return m_log; }
    const CalcLog& log() const { return m_log; }

    /// Asks a running search to stop; safe from any thread.
    void requestStop() { StopRequested.store(true, std::memory_order_relaxed); }
    /// Clears a stop request. The front end does this before it starts a run, in the thread that
    /// takes the Stop presses, so that a press right after Start is never lost.
    void clearStop() { StopRequested.store(false, std::memory_order_relaxed); }

    // --- preparation ------------------------------------------------------------------------
    /// Releases the piece lists and zeroes settings, sweep values and counters; empties the result.
    void reset();
    /// Checks and takes the settings and expands the stock and order rows into sorted piece lists.
    /// Refuses settings below their minimum, negative lengths and jobs too large to hold. A stop
    /// requested while a large job is expanded ends the expansion: see prepareStopped().
    Status prepare(const CutSettings& settings, const std::vector<InputRow>& stock,
                   const std::vector<InputRow>& order);
    /// Whether the last prepare() ended early on a stop request. The piece lists are then empty,
    /// the sweep searches nothing and the whole job remains (freeDrums() and freePieces()).
    bool prepareStopped() const { return m_prepareStopped; }
    /// Whether both sides of the job hold a piece (the run's guard).
    bool hasWork() const {
        return m_prepareStopped ? !m_stockByLength.empty() && !m_orderByLength.empty()
                                : !StockPieces.empty() && !OrderPieces.empty();
    }
    /// Writes the stock and order listings to the log (when on) and sets MaxStockLength.
    void startRun();

    // --- what remains ----------------------------------------------------------------------
    /// The free drums by length, in the order of the stock list (ascending).
    virtual std::vector<CountedLength> freeDrums() const;
    /// The free order pieces by length, in the order of the order list (descending).
    virtual std::vector<CountedLength> freePieces() const;

protected:
    /// Called when the piece lists of a run are complete, before the sweep.
    virtual void piecesReady() {}
    /// Appends the row of a drum that takes the combination: marks the drum and the members
    /// used, logs and reports the placement.
    void placeOnDrum(std::int32_t drumIndex, int k, std::int64_t sum, std::int64_t remainder);
    /// The sum and cut loss of the combination in CombItems; false when, with the allowance, it
    /// is longer than the longest drum of the stock (the fit test's quick rejection).
    bool passesQuickRejection(int k, std::int64_t& sum, std::int64_t& cutLoss) const;
    /// Lowers NextAllowance for a failed fit test whose best remainder is `best`.
    void noteBestRemainder(std::int64_t best);
    /// Runs the positions of a size of 2 or more once its pre-check has passed; false when the
    /// size ended early (cap, stop or a failed pre-check), so that no timing line is written.
    virtual bool searchCombinations(int k);
    /// Writes the line of a size that ends at the step cap (CombCalcs as it stands).
    void logCapLine(int k);
    /// Writes the pre-check's line: whether it passed, the free pieces, the longest free drum and
    /// the sum of the k shortest free pieces.
    void logFitCheck(int k, bool passes, std::int64_t freePieces, std::int64_t longest,
                     std::int64_t sum);
    /// Whether the sweep is running: outside it the search is driven by hand, and the piece
    /// lists may have been changed between its steps.
    bool sweeping() const { return m_sweeping; }

public:
    // --- search -----------------------------------------------------------------------------
    /// Searches combinations of k free pieces (1 to 20) at the current allowance.
    void Bereken(int k);
    /// Candidate test: may the piece at candidate take position p? Records it in slot p.
    bool CheckCd(int p, std::int32_t candidate);
    /// Hands the combination in CombIndex slots 0..k-1 to the fit test.
    void AddLen(int k);
    /// Fit test: places the combination in CombItems on the first free drum that takes it.
    virtual bool CheckLen(int k);
    /// Pre-check: can k free pieces still fit the longest free drum?
    virtual bool CheckFit(int k);
    /// Clears the combination buffer before a size.
    void leegcd();

    /// The allowance sweep from 0 to the ceiling, sizes 1 to 20 per pass.
    void sweep();

    /// Milliseconds since the sweep began.
    std::uint64_t elapsedMs() const;
    /// The last progress text ("S:<allowance> C:<size>").
    const std::string& progressText() const { return m_progress; }
    /// Set when a log save failed; the log file is then left as it is for the rest of the run,
    /// and the run goes on.
    const Status& logStatus() const { return m_logStatus; }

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

/// The allowance a failed fit test points to: Step x (best / Step + 0.1 rounded to the nearest
/// whole number, an exact half to the even one).
std::int64_t nextAllowanceFor(std::int64_t bestRemainder, std::int64_t step);

/// "0.00": milliseconds as seconds with two decimals, rounded half up.
std::string formatSeconds2(std::uint64_t ms, char decimalSeparator = '.');
/// "0.0": milliseconds as seconds with one decimal, rounded half up.
std::string formatSeconds1(std::uint64_t ms, char decimalSeparator = '.');

} // namespace reelcut
