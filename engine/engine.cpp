// The plain cutting engine, the reference for the fast one: job checks, sweep, search and fit test.
#include "engine/engine.h"

#include "engine/summary.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <new>

namespace reelcut {

namespace {

// Default tick source when the constructor gets an empty one: milliseconds of the monotonic steady
// clock, so wall-clock changes do not disturb elapsed times.
std::uint64_t steadyTicks() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void appendNumber(std::string& out, std::int64_t value) {
    // Twenty-four characters hold any 64-bit value, sign included, so to_chars cannot run out of
    // room and its error code is not looked at.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    out.append(buffer, end);
}

std::string number(std::int64_t value) {
    std::string out;
    appendNumber(out, value);
    return out;
}

/// Counts the pieces a table expands to, refusing negative lengths and jobs too large to hold.
Expected<std::int64_t> countPieces(const char* tableName, RowRefusal::Table table,
                                   const std::vector<InputRow>& rows,
                                   std::optional<RowRefusal>* refusedRow) {
    std::int64_t pieces = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InputRow& row = rows[i];
        // Rows with no count or a count of zero or less are skipped before the length check, so a
        // negative length on such a row is never refused.
        if (row.number.value_or(0) <= 0) {
            continue;
        }
        if (row.length.value_or(0) < 0) {
            // The row in the message counts from 1, while the RowRefusal keeps the zero-based
            // index i.
            Status refused = Status::failure(
                ErrorKind::NegativeLength,
                {.table = tableName, .row = std::int64_t(i) + 1, .value = *row.length});
            if (refusedRow) {
                // The reason is the text after "<table> row <n>: ".
                const std::string& message = refused.message();
                *refusedRow = RowRefusal{table, i, message.substr(message.find(": ") + 2)};
            }
            return refused;
        }
        pieces += *row.number;
    }
    // The limit applies to the whole table and is checked only once every row is counted, so a
    // table of many small rows is refused as a whole.
    if (pieces > kMaxPieces) {
        return Status::failure(ErrorKind::TooManyPieces,
                               {.table = tableName, .maximum = kMaxPieces, .count = pieces});
    }
    return pieces;
}

/// Pieces expanded between two looks at the stop request: a few milliseconds of work even where
/// fresh memory is slow to come by.
constexpr std::int64_t kExpandChunk = std::int64_t{1} << 20;

// Counts only the pieces still free (used == 0); used ones are left out of the rows entirely.
std::vector<CountedLength> freeByLength(const std::vector<Piece>& pieces) {
    std::vector<CountedLength> rows;
    LengthCounter counter(rows);
    for (const Piece& piece : pieces) {
        if (piece.used == 0) {
            counter.add(piece.length);
        }
    }
    return rows;
}

} // namespace

// Example, ascending: rows (2 x 500), (3 x 300), (0 x 700), (1 x 500) give (3 x 300), (3 x 500).
// The empty row is dropped, and a missing length counts as 0.
std::vector<CountedLength> piecesByLength(const std::vector<InputRow>& rows, bool descending) {
    std::vector<CountedLength> byLength;
    for (const InputRow& row : rows) {
        if (row.number.value_or(0) > 0) {
            byLength.push_back(CountedLength{*row.number, row.length.value_or(0)});
        }
    }
    // std::sort is not stable, but equal lengths are merged next, so their original order does not
    // matter.
    std::sort(byLength.begin(), byLength.end(),
              [descending](const CountedLength& a, const CountedLength& b) {
                  return descending ? a.Length > b.Length : a.Length < b.Length;
              });
    // In-place merge: kept never passes the read position, so a write never overwrites a row not
    // yet read.
    std::size_t kept = 0;
    for (const CountedLength& row : byLength) {
        if (kept > 0 && byLength[kept - 1].Length == row.Length) {
            byLength[kept - 1].Number += row.Number;
        } else {
            byLength[kept++] = row;
        }
    }
    byLength.resize(kept);
    return byLength;
}

// Every length is followed by a semicolon, the last one too: {400, 300} gives "400;300;".
std::string formatLengths(const std::vector<std::int32_t>& pieces) {
    std::string text;
    for (const std::int32_t piece : pieces) {
        appendNumber(text, piece);
        text += ';';
    }
    return text;
}

Status validateSettings(const CutSettings& settings) {
    for (const SettingInfo& info : kSettingInfos) {
        // Each SettingInfo names a CutSettings member through a member pointer; the first setting
        // below its minimum is the one reported.
        const std::int32_t value = settings.*info.member;
        if (value < info.minimum) {
            return Status::failure(
                ErrorKind::SettingBelowMinimum,
                {.setting = info.label, .value = value, .minimum = info.minimum});
        }
    }
    return Status::success();
}

CuttingEngine::CuttingEngine(EngineObserver* observer, TickSource ticks)
    : m_observer(observer), m_ticks(ticks ? std::move(ticks) : TickSource(steadyTicks)) {
    // -1 marks a slot with no candidate yet; clearCombination restores this before each size.
    m_combIndex.fill(-1);
}

void CuttingEngine::reset() {
    m_stockPieces.clear();
    // shrink_to_fit asks for the memory of a large job to be given back, not just for the lists to
    // be emptied.
    m_stockPieces.shrink_to_fit();
    m_orderPieces.clear();
    m_orderPieces.shrink_to_fit();
    m_fixedCutLoss = m_variableCutLoss = m_minRest = m_maxCutLoss = m_step = 0;
    m_allowance = m_maxStockLength = m_nextAllowance = 0;
    // A high index of -1 makes every loop over 0..high run no times.
    m_stockHigh = m_orderHigh = -1;
    m_totalCalcs = m_combCalcs = m_maxCalcs = 0;
    m_fitFound = false;
    m_result.clear();
    m_logStatus = Status::success();
    m_progress.clear();
    m_prepareStopped = false;
    m_sweeping = false;
    m_stockByLength.clear();
    m_orderByLength.clear();
}

Status validateJob(const CutSettings& settings, const std::vector<InputRow>& stock,
                   const std::vector<InputRow>& order, std::optional<RowRefusal>* refusedRow) {
    // Checks run in a fixed order (settings, stock, order), and only the first failure is
    // returned. So refusedRow is filled only by a table that failed on a negative length.
    if (Status valid = validateSettings(settings); !valid) {
        return valid;
    }
    if (auto pieces = countPieces("Stock", RowRefusal::Table::Stock, stock, refusedRow); !pieces) {
        return pieces.status();
    }
    if (auto pieces = countPieces("Order", RowRefusal::Table::Order, order, refusedRow); !pieces) {
        return pieces.status();
    }
    return Status::success();
}

Status CuttingEngine::prepare(const CutSettings& settings, const std::vector<InputRow>& stock,
                              const std::vector<InputRow>& order) {
    // Passes no refusedRow: here only the Status matters.
    if (Status valid = validateJob(settings, stock, order); !valid) {
        return valid;
    }
    m_prepareStopped = false;
    m_stockPieces.clear();
    m_orderPieces.clear();
    // Pieces of equal length are interchangeable, so sorting the lengths before the expansion
    // gives the sorted lists at once.
    m_stockByLength = piecesByLength(stock, false);
    m_orderByLength = piecesByLength(order, true);
    // The settings are copied into the engine's own 64-bit fields, so the later sums of lengths
    // and cut losses are done in 64 bits.
    m_maxCutLoss = settings.maxCutLoss;
    m_minRest = settings.minRest;
    m_fixedCutLoss = settings.fixedCutLoss;
    m_variableCutLoss = settings.variableCutLoss;
    m_step = settings.step;
    m_totalCalcs = 0;
    // The cap is given in millions of steps: maxCalc 5 allows 5,000,000 steps per combination
    // size.
    m_maxCalcs = std::int64_t(settings.maxCalc) * 1'000'000;

    // A large job takes seconds to expand: look at the stop request between chunks, so that a
    // stop ends it (a small job has no look at all, and stops in the sweep as ever).
    std::int64_t sinceLook = 0;
    // sinceLook is captured by reference and shared by both expansions. Work done on the stock
    // carries over into the order's first chunk.
    const auto expand = [&](const std::vector<CountedLength>& byLength, std::vector<Piece>& out) {
        std::int64_t total = 0;
        for (const CountedLength& row : byLength) {
            total += row.Number;
        }
        // Reserving the full count first makes an impossible size fail at once with bad_alloc,
        // before any piece is written.
        out.reserve(static_cast<std::size_t>(total));
        for (const CountedLength& row : byLength) {
            for (std::int64_t left = row.Number; left > 0;) {
                // Looks happen only at chunk boundaries. A run of 3,000,000 equal pieces inserts
                // 1,048,576, looks, inserts 1,048,576, looks, then inserts 902,848; a job of at
                // most 1,048,576 pieces in all never looks.
                if (sinceLook == kExpandChunk) {
                    if (m_stopRequested.load(std::memory_order_relaxed)) {
                        return false;
                    }
                    sinceLook = 0;
                }
                // Each insert is limited to the room left in the current chunk, so no look is
                // skipped.
                const std::int64_t count = std::min(left, kExpandChunk - sinceLook);
                out.insert(out.end(), static_cast<std::size_t>(count), Piece{row.Length, 0});
                left -= count;
                sinceLook += count;
            }
        }
        return true;
    };
    try {
        // The || stops early, so the order list is not expanded at all once the stock's expansion
        // has stopped.
        m_prepareStopped =
            !expand(m_stockByLength, m_stockPieces) || !expand(m_orderByLength, m_orderPieces);
    } catch (const std::bad_alloc&) {
        // Drops whatever was half built, so no partial list is left behind for the sweep.
        reset();
        return Status::failure(ErrorKind::OutOfMemory, {});
    }
    if (m_prepareStopped) {
        // Released by the next reset(), as the lists of any run are: freeing gigabytes takes
        // a while too.
        m_stockPieces.clear();
        m_orderPieces.clear();
    }
    // The high indexes follow the lists as they are now: -1 after a stopped preparation, since the
    // lists were cleared.
    m_stockHigh = static_cast<std::int32_t>(m_stockPieces.size()) - 1;
    m_orderHigh = static_cast<std::int32_t>(m_orderPieces.size()) - 1;
    return Status::success();
}

void CuttingEngine::startRun() {
    // Each piece gets its own log line. The log is saved after each listing, so the stock listing
    // is written even if the order listing is large.
    if (m_log.enabled()) {
        m_log.add("Stock");
        for (const Piece& piece : m_stockPieces) {
            m_log.add(number(piece.length));
        }
        m_log.add("------------------");
        saveLog();
        m_log.add("Orders");
        for (const Piece& piece : m_orderPieces) {
            m_log.add(number(piece.length));
        }
        m_log.add("------------------");
        saveLog();
    }
    // The stock list is ascending, so its last piece is the longest drum. Empty stock gives 0.
    m_maxStockLength = m_stockPieces.empty() ? 0 : m_stockPieces.back().length;
    // Called after m_maxStockLength is set, so a subclass's hook sees the finished lists and the
    // longest drum.
    piecesReady();
}

void CuttingEngine::saveLog() {
    // Once a save has failed, m_logStatus is no longer ok and later saves are skipped for the rest
    // of the run.
    if (!m_log.enabled() || !m_logStatus.ok()) {
        return;
    }
    if (Status saved = m_log.save(); !saved) {
        // A log that cannot be written is reported once (logStatus) and not written again this
        // run; the calculation goes on.
        m_logStatus = std::move(saved);
    }
}

// Example: allowance 30 and size 3 give "30\tComb:3\t".
std::string CuttingEngine::sizePrefix(int k) const {
    std::string line = number(m_allowance);
    line += "\tComb:";
    appendNumber(line, k);
    line += '\t';
    return line;
}

void CuttingEngine::addTimingLine(int k, std::uint64_t startTick) {
    if (!m_log.enabled()) {
        return;
    }
    std::string line = sizePrefix(k);
    // Example: a size that took 1,250 ms after 4,200 steps at allowance 30 logs
    // "30\tComb:3\t1.3\tC:4200".
    line += formatSeconds1(m_ticks() - startTick, m_log.decimalSeparator());
    line += "\tC:";
    appendNumber(line, m_combCalcs);
    m_log.add(std::move(line));
}

void CuttingEngine::clearCombination() {
    m_combIndex.fill(-1);
}

bool CuttingEngine::acceptCandidate(int p, std::int32_t candidate) {
    // A piece is refused when it is used or already sits in an earlier slot. Later positions start
    // at the index of the slot before them, so their first candidate is always refused this way.
    bool free = m_orderPieces[static_cast<std::size_t>(candidate)].used == 0;
    for (int slot = 0; free && slot < p; ++slot) {
        if (m_combIndex[static_cast<std::size_t>(slot)] == candidate) {
            free = false;
        }
    }
    // The candidate is recorded even when it is refused, so slot p always holds the index the
    // position has reached.
    m_combIndex[static_cast<std::size_t>(p)] = candidate;
    return free;
}

void CuttingEngine::tryCombination(int k) {
    // Counts the try before the used check. When a member is used the method returns early and
    // m_fitFound keeps its earlier value.
    ++m_totalCalcs;
    for (int p = 0; p < k; ++p) {
        const std::int32_t index = m_combIndex[static_cast<std::size_t>(p)];
        const Piece& piece = m_orderPieces[static_cast<std::size_t>(index)];
        if (piece.used != 0) {
            return;
        }
        m_combItems[static_cast<std::size_t>(p)] = CombinationMember{piece.length, index};
    }
    m_fitFound = fitOnDrum(k);
}

bool CuttingEngine::passesQuickRejection(int k, std::int64_t& sum, std::int64_t& cutLoss) const {
    // A single piece has no cut loss. Otherwise the loss is k x variable + fixed: k = 3, variable
    // 2, fixed 5 gives 11.
    cutLoss = k == 1 ? 0 : k * m_variableCutLoss + m_fixedCutLoss;
    sum = 0;
    for (int p = 0; p < k; ++p) {
        sum += m_combItems[static_cast<std::size_t>(p)].length;
    }
    // Example: pieces 400 + 300 + 200 = 900, cut loss 11, allowance 10 and longest drum 920. The
    // total is 921 > 920, so the combination is rejected without a drum scan.
    return cutLoss + sum + m_allowance <= m_maxStockLength;
}

bool CuttingEngine::fitOnDrum(int k) {
    std::int64_t sum = 0;
    std::int64_t cutLoss = 0;
    if (!passesQuickRejection(k, sum, cutLoss)) {
        return false;
    }

    // The try counted by tryCombination is taken back, because each drum visited counts one below.
    // A placement on drum i therefore adds i + 1 to the total.
    --m_totalCalcs;
    std::int64_t best = kNoRemainder;
    // A drum is accepted only with a remainder from 0 up to, but not including, allowance + step.
    const std::int64_t limit = m_allowance + m_step;
    for (std::int32_t i = 0; i <= m_stockHigh; ++i) {
        ++m_totalCalcs;
        ++m_combCalcs;
        Piece& drum = m_stockPieces[static_cast<std::size_t>(i)];
        if (drum.used != 0) {
            continue;
        }
        const std::int64_t d = drum.length - sum - cutLoss;
        // The band between maxCutLoss and minRest, both ends excluded, is forbidden. With 20 and
        // 100, a remainder of 50 is refused, while 15 and 150 are allowed.
        const bool outsideBand = d <= m_maxCutLoss || d >= m_minRest;
        // best is taken from every free drum with a positive remainder outside the band, also from
        // drums above the limit. It is the hint for the next allowance.
        if (d > 0 && d < best && outsideBand) {
            best = d;
        }
        if (d < 0 || d >= limit || !outsideBand) {
            continue;
        }

        // Drums are ascending, so the first drum accepted has the smallest acceptable remainder
        // among the free drums.
        placeOnDrum(i, k, sum, d);
        return true;
    }

    // Reached only when no drum took the combination; a placement never moves m_nextAllowance.
    noteBestRemainder(best);
    return false;
}

void CuttingEngine::placeOnDrum(std::int32_t drumIndex, int k, std::int64_t sum,
                                std::int64_t remainder) {
    Piece& drum = m_stockPieces[static_cast<std::size_t>(drumIndex)];
    // The drum is marked before the observer hears of the row. The order pieces are marked only
    // after the observer call.
    drum.used = 1;
    ResultRow& row = m_result.emplace_back();
    row.Drumrest = static_cast<std::int32_t>(remainder);
    row.Drum = drum.length;
    row.pieces.reserve(static_cast<std::size_t>(k));
    for (int p = 0; p < k; ++p) {
        row.pieces.push_back(m_combItems[static_cast<std::size_t>(p)].length);
    }
    // Total is the sum of the piece lengths without cut loss. Drumrest is what remains after cut
    // loss too.
    row.Total = static_cast<std::int32_t>(sum);
    if (m_log.enabled()) {
        // Example: drum 1000, pieces 400, 300 and 200, cut loss 11 give "
        // (89)1000=400;300;200;".
        m_log.add("    (" + number(row.Drumrest) + ")" + number(row.Drum) + "=" +
                  formatLengths(row.pieces));
        saveLog();
    }
    if (m_observer) {
        m_observer->placement(row);
    }
    for (int p = 0; p < k; ++p) {
        m_orderPieces[static_cast<std::size_t>(m_combItems[static_cast<std::size_t>(p)].orderIndex)]
            .used = 1;
    }
}

void CuttingEngine::noteBestRemainder(std::int64_t best) {
    // Only a remainder above the current allowance, outside the band and below the pending next
    // allowance can lower it.
    if (best > m_allowance && (best <= m_maxCutLoss || best >= m_minRest) &&
        best < m_nextAllowance) {
        m_nextAllowance = nextAllowanceFor(best, m_step);
    }
}

bool CuttingEngine::sizeCanStillFit(int k) {
    std::int64_t longest = 0;
    // The stock is ascending, so the first free drum from the top is the longest one left; 0 if
    // none is free.
    for (std::int32_t i = m_stockHigh; i >= 0; --i) {
        if (m_stockPieces[static_cast<std::size_t>(i)].used == 0) {
            longest = m_stockPieces[static_cast<std::size_t>(i)].length;
            break;
        }
    }
    std::int64_t sum = 0;
    std::int64_t freePieces = 0;
    // The order is descending, so scanning from the top sums the k shortest free pieces while it
    // counts every free piece.
    for (std::int32_t i = m_orderHigh; i >= 0; --i) {
        const Piece& piece = m_orderPieces[static_cast<std::size_t>(i)];
        if (piece.used == 0) {
            if (freePieces < k) {
                sum += piece.length;
            }
            ++freePieces;
        }
    }
    // This check ignores cut loss and allowance. Passing does not mean a fit exists; failing means
    // none can exist.
    const bool passes = !(longest < sum || freePieces < k);
    logFitCheck(k, passes, freePieces, longest, sum);
    return passes;
}

void CuttingEngine::logFitCheck(int k, bool passes, std::int64_t freePieces, std::int64_t longest,
                                std::int64_t sum) {
    if (m_log.enabled()) {
        std::string line = sizePrefix(k);
        if (passes) {
            line += "CheckFit Aantal=" + number(freePieces);
        } else {
            line += "SKIPPED";
        }
        line += " Stock=" + number(longest) + " Order=" + number(sum);
        m_log.add(std::move(line));
        saveLog();
    }
}

// After a stopped preparation the piece lists are empty, so the prepared tables by length stand
// for the whole job, all free.
std::vector<CountedLength> CuttingEngine::freeDrums() const {
    return m_prepareStopped ? m_stockByLength : freeByLength(m_stockPieces);
}

std::vector<CountedLength> CuttingEngine::freePieces() const {
    return m_prepareStopped ? m_orderByLength : freeByLength(m_orderPieces);
}

bool CuttingEngine::searchPosition(int p, int k) {
    const std::size_t slot = static_cast<std::size_t>(p);
    if (p == k - 1) {
        // The innermost position counts every candidate, refused ones too, against the cap and
        // looks for a stop before each.
        std::int32_t i = m_combIndex[slot - 1];
        while (i <= m_orderHigh) {
            // The count is raised before the comparison. With a cap of 5,000,000, step 5,000,001
            // logs the cap line and ends the size. fitOnDrum's drum visits add to the same count.
            if (++m_combCalcs > m_maxCalcs) {
                logCapLine(k);
                return false;
            }
            if (m_stopRequested.load(std::memory_order_relaxed)) {
                return false;
            }
            if (acceptCandidate(p, i)) {
                tryCombination(k);
            }
            // After a placement the pre-check is run again on the changed lists. Failing it ends
            // the whole size.
            if (m_fitFound && !sizeCanStillFit(k)) {
                return false;
            }
            // After a placement this position jumps past the end. Every outer level above position
            // 0 then does the same, so position 0 goes on to its next index with m_fitFound
            // cleared.
            i = m_fitFound ? m_orderHigh + 1 : i + 1;
        }
        return true;
    }

    std::int32_t i = p == 0 ? 0 : m_combIndex[slot - 1];
    while (i <= m_orderHigh) {
        if (p == 0) {
            m_fitFound = false;
        }
        // A false from a deeper position means cap, stop or failed pre-check. It is passed
        // straight up, so the size ends.
        if (acceptCandidate(p, i) && !searchPosition(p + 1, k)) {
            return false;
        }
        i = (p > 0 && m_fitFound) ? m_orderHigh + 1 : i + 1;
    }
    return true;
}

void CuttingEngine::logCapLine(int k) {
    if (m_log.enabled()) {
        m_log.add(sizePrefix(k) + "BREAKED Calcs=" + number(m_combCalcs));
        saveLog();
    }
}

bool CuttingEngine::searchCombinations(int k) {
    // Size 1 is searched by searchSize directly, so here it has nothing to do.
    if (k < 2) {
        return true;
    }
    return searchPosition(0, k);
}

void CuttingEngine::searchSize(int k) {
    if (k < 1 || k > kMaxSize) {
        return;
    }
    // Size 1 has no pre-check and no step cap: each free piece is tried alone, with m_fitFound
    // cleared for each.
    if (k == 1) {
        const std::uint64_t start = m_ticks();
        for (std::int32_t i = 0; i <= m_orderHigh; ++i) {
            m_fitFound = false;
            if (m_stopRequested.load(std::memory_order_relaxed)) {
                return;
            }
            if (acceptCandidate(0, i)) {
                tryCombination(1);
            }
        }
        addTimingLine(1, start);
        return;
    }
    if (!sizeCanStillFit(k)) {
        return;
    }
    const std::uint64_t start = m_ticks();
    // The timing line is written only when the size ran to its end.
    if (searchCombinations(k)) {
        addTimingLine(k, start);
    }
}

void CuttingEngine::sweep() {
    m_startTick = m_ticks();
    m_allowance = 0;
    // m_allowance is reset and the start tick taken first, so progress and elapsed time read
    // sensibly even when there is nothing to search.
    if (m_prepareStopped) {
        return; // stopped before the piece lists were complete: nothing to search
    }
    m_sweeping = true;
    while (m_allowance <= kAllowanceCeiling) {
        // The next allowance starts at the ceiling each pass. Only failed fit tests lower it.
        m_nextAllowance = kAllowanceCeiling;
        // Allowances inside the forbidden band are passed over without searching.
        if (m_allowance <= m_maxCutLoss || m_allowance >= m_minRest) {
            for (int k = 1; k <= kMaxSize; ++k) {
                m_progress = "S:" + number(m_allowance) + " C:" + number(k);
                if (m_observer) {
                    m_observer->progress(m_progress);
                }
                clearCombination();
                m_combCalcs = 0;
                searchSize(k);
                // The stop is read once after the size, so that size's counters and log are still
                // reported before the loop breaks.
                const bool stopped = m_stopRequested.load(std::memory_order_relaxed);
                if (m_observer) {
                    m_observer->counters(m_totalCalcs, elapsedMs());
                }
                saveLog();
                if (stopped) {
                    break;
                }
            }
        }
        // Example, step 10: at allowance 0, a best remainder of 47 sets next to 50, so the sweep
        // jumps to 50. At allowance 40, a remainder of 41 gives next 40, which is not above 40, so
        // 40 + 10 = 50 is used. With no hint at all, the next pass is the ceiling itself.
        m_allowance = m_allowance < m_nextAllowance ? m_nextAllowance : m_allowance + m_step;
        // Setting the allowance past the ceiling ends the outer loop after a stop.
        if (m_stopRequested.load(std::memory_order_relaxed)) {
            m_allowance = kAllowanceCeiling + 1;
        }
    }
    m_sweeping = false;
}

// Unsigned subtraction, so a tick wrap still gives the right difference.
std::uint64_t CuttingEngine::elapsedMs() const {
    return m_ticks() - m_startTick;
}

std::int64_t nextAllowanceFor(std::int64_t bestRemainder, std::int64_t step) {
    // best / step + 0.1 = (10 * best + step) / (10 * step), rounded in integers so that the
    // halves are exact.
    const std::int64_t numerator = 10 * bestRemainder + step;
    const std::int64_t denominator = 10 * step;
    // Example, step 10: best 47 gives 480 / 100, q 4, rest 80. 160 > 100, so q becomes 5 and the
    // result is 50. Best 44 gives rest 50, an exact half; q 4 is even and stays, giving 40. Best
    // 54 gives q 5, which is odd, so it becomes 6, giving 60.
    std::int64_t q = numerator / denominator;
    const std::int64_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && q % 2 != 0)) {
        ++q;
    }
    return step * q;
}

std::string formatSeconds2(std::uint64_t ms, char decimalSeparator) {
    // Example: 1234 ms gives 123 hundredths, "1.23"; 1235 gives 124, "1.24"; 5 ms gives 1, "0.01",
    // with the fraction padded to two digits.
    const std::uint64_t hundredths = ms / 10 + (ms % 10 >= 5 ? 1 : 0);
    std::string out = std::to_string(hundredths / 100);
    out += decimalSeparator;
    const std::uint64_t fraction = hundredths % 100;
    if (fraction < 10) {
        out += '0';
    }
    out += std::to_string(fraction);
    return out;
}

std::string formatSeconds1(std::uint64_t ms, char decimalSeparator) {
    // Example: 1250 ms gives 13 tenths, "1.3"; 1249 ms gives 12, "1.2".
    const std::uint64_t tenths = ms / 100 + (ms % 100 >= 50 ? 1 : 0);
    return std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10);
}

} // namespace reelcut
