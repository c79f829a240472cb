#include "engine/fast_engine.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <new>
#include <numeric>

namespace reelcut {

namespace {

/// Counts beyond this are "more than any cap" (MaxCalcs stays far below it).
constexpr std::int64_t kSat = std::int64_t{1} << 62;
constexpr int kMaxMembers = CuttingEngine::kMaxSize;
/// Open ends of a range of totals.
constexpr std::int64_t kSpanLow = std::numeric_limits<std::int64_t>::min() / 4;
constexpr std::int64_t kSpanHigh = std::numeric_limits<std::int64_t>::max() / 4;

std::int64_t satAdd(std::int64_t a, std::int64_t b) {
    return a >= kSat - b ? kSat : a + b;
}

std::int64_t satMul(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return a > kSat / b ? kSat : std::min(a * b, kSat);
}

/// The remembered span (sorted by lo) that holds t, or nullptr.
template <class Span> const Span* findSpan(const std::vector<Span>& spans, std::int64_t t) {
    const auto after =
        std::upper_bound(spans.begin(), spans.end(), t,
                         [](std::int64_t v, const Span& span) { return v < span.lo; });
    return after != spans.begin() && std::prev(after)->hi > t ? &*std::prev(after) : nullptr;
}

template <class Span> void rememberSpan(std::vector<Span>& spans, const Span& span) {
    spans.insert(std::upper_bound(spans.begin(), spans.end(), span.lo,
                                  [](std::int64_t v, const Span& s) { return v < s.lo; }),
                 span);
}

} // namespace

// --- drums ----------------------------------------------------------------------------------

void FastCuttingEngine::piecesReady() {
    ++m_epoch;
    m_plain = false;
    try {
        buildTables();
    } catch (const std::bad_alloc&) {
        // Too large a job for the tables: the plain search, which needs none of them.
        m_plain = true;
        m_next.clear();
        m_binom.clear();
        m_steps.clear();
    }
}

void FastCuttingEngine::buildTables() {
    const std::size_t count = StockPieces.size();
    m_next.resize(count + 1);
    for (std::size_t i = 0; i <= count; ++i) {
        m_next[i] = static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (StockPieces[i].Used != 0) {
            m_next[i] = static_cast<std::int32_t>(i + 1);
        }
    }

    m_allRunStart.clear();
    for (std::size_t i = 0; i < OrderPieces.size(); ++i) {
        if (i == 0 || OrderPieces[i].L != OrderPieces[i - 1].L) {
            m_allRunStart.push_back(static_cast<std::int32_t>(i));
        }
    }
    m_allRunStart.push_back(static_cast<std::int32_t>(OrderPieces.size()));

    const std::size_t n = OrderPieces.size();
    m_binom.assign((n + 1) * (kMaxMembers + 1), 0);
    for (std::size_t i = 0; i <= n; ++i) {
        std::int64_t* row = &m_binom[i * (kMaxMembers + 1)];
        row[0] = 1;
        if (i > 0) {
            const std::int64_t* up = &m_binom[(i - 1) * (kMaxMembers + 1)];
            for (int r = 1; r <= kMaxMembers; ++r) {
                row[r] = satAdd(up[r], up[r - 1]);
            }
        }
    }
}

std::int32_t FastCuttingEngine::nextFree(std::int32_t i) {
    std::int32_t root = i;
    while (m_next[static_cast<std::size_t>(root)] != root) {
        root = m_next[static_cast<std::size_t>(root)];
    }
    while (m_next[static_cast<std::size_t>(i)] != root) {
        const std::int32_t up = m_next[static_cast<std::size_t>(i)];
        m_next[static_cast<std::size_t>(i)] = root;
        i = up;
    }
    return root;
}

std::int32_t FastCuttingEngine::firstFreeFrom(std::int64_t length) {
    const auto at = std::lower_bound(StockPieces.begin(), StockPieces.end(), length,
                                     [](const TPiece& drum, std::int64_t l) { return drum.L < l; });
    return nextFree(static_cast<std::int32_t>(at - StockPieces.begin()));
}

bool FastCuttingEngine::CheckLen(int k) {
    if (m_plain) {
        return CuttingEngine::CheckLen(k);
    }
    std::int64_t sum = 0;
    std::int64_t cutLoss = 0;
    if (!passesQuickRejection(k, sum, cutLoss)) {
        return false;
    }
    const std::int64_t need = sum + cutLoss; // remainder d = L - need, ascending with the drum
    const std::int64_t limit = Allowance + Step;
    const std::int32_t end = StockHigh + 1;
    const auto remainder = [&](std::int32_t i) {
        return StockPieces[static_cast<std::size_t>(i)].L - need;
    };

    // The drum that takes it: the first free one with 0 <= d, outside the band, below the limit.
    std::int32_t taker = firstFreeFrom(need);
    if (taker < end && remainder(taker) > MaxCutLoss && remainder(taker) < MinRest) {
        taker = firstFreeFrom(need + MinRest);
    }
    if (taker < end && remainder(taker) < limit) {
        // The scan would have visited every drum up to and including this one.
        TotalCalcs += taker;
        CombCalcs += taker + 1;
        placeOnDrum(taker, k, sum, remainder(taker));
        m_next[static_cast<std::size_t>(taker)] = taker + 1;
        ++m_epoch;
        return true;
    }

    // No drum takes it: the scan visits every drum; the best remainder is the smallest positive
    // one outside the band.
    TotalCalcs += end - 1;
    CombCalcs += end;
    std::int64_t best = kNoRemainder;
    std::int32_t candidate = firstFreeFrom(need + 1);
    if (candidate < end && remainder(candidate) > MaxCutLoss && remainder(candidate) < MinRest) {
        candidate = firstFreeFrom(need + MinRest);
    }
    if (candidate < end) {
        best = std::min(best, remainder(candidate));
    }
    noteBestRemainder(best);
    return false;
}

// --- runs of free order pieces --------------------------------------------------------------

bool FastCuttingEngine::refreshRuns() {
    if (m_plain) {
        return false;
    }
    if (m_runsEpoch == m_epoch) {
        return m_runsUsable;
    }
    try {
        m_runsUsable = buildRuns();
    } catch (const std::bad_alloc&) {
        m_plain = true;
        m_runsUsable = false;
    }
    m_runsEpoch = m_epoch;
    return m_runsUsable;
}

bool FastCuttingEngine::buildRuns() {
    m_len.clear();
    m_start.clear();
    m_rank.clear();
    std::int32_t rank = 0;
    for (std::size_t r = 0; r + 1 < m_allRunStart.size(); ++r) {
        const std::int32_t begin = m_allRunStart[r];
        const std::int32_t end = m_allRunStart[r + 1];
        std::int32_t firstFree = begin;
        while (firstFree < end && OrderPieces[static_cast<std::size_t>(firstFree)].Used != 0) {
            ++firstFree;
        }
        for (std::int32_t i = firstFree; i < end; ++i) {
            if (OrderPieces[static_cast<std::size_t>(i)].Used != 0) {
                return false; // a used piece after a free one of the same length
            }
        }
        if (firstFree < end) {
            m_len.push_back(OrderPieces[static_cast<std::size_t>(begin)].L);
            m_start.push_back(firstFree);
            m_rank.push_back(rank);
            rank += end - firstFree;
        }
    }
    m_free = rank;
    m_rank.push_back(rank);
    const std::size_t runs = m_len.size();
    m_avail.assign(runs + 1, 0);
    m_gcd.assign(runs + 1, 0);
    for (std::size_t g = runs; g-- > 0;) {
        m_gcd[g] = std::gcd(m_gcd[g + 1], m_len[g]);
    }
    m_countSpans.resize(std::max(m_countSpans.size(), (runs + 1) * (kMaxMembers + 1)));
    m_noneSpans.resize(m_countSpans.size());
    m_windowsEpoch = ~std::uint64_t{0}; // the runs are numbered anew
    for (std::vector<CountSpan>& spans : m_countSpans) {
        spans.clear();
    }
    m_maxSum.assign(runs + 1, {});
    for (std::size_t g = runs; g-- > 0;) {
        m_avail[g] = m_avail[g + 1] + (m_rank[g + 1] - m_rank[g]);
    }
    const auto freeIn = [&](std::size_t run) { return m_rank[run + 1] - m_rank[run]; };
    for (std::size_t g = 0; g <= runs; ++g) {
        auto& sums = m_maxSum[g];
        sums[0] = 0;
        std::size_t run = g;
        std::int32_t left = g < runs ? freeIn(g) : 0;
        for (std::size_t mm = 1; mm <= kMaxMembers; ++mm) {
            while (left == 0 && run < runs) {
                ++run;
                left = run < runs ? freeIn(run) : 0;
            }
            if (left == 0) {
                sums[mm] = kSat;
                continue;
            }
            sums[mm] = sums[mm - 1] + m_len[run];
            --left;
        }
    }
    m_minSum[0] = 0;
    {
        std::size_t run = runs;
        std::int32_t left = 0;
        for (std::size_t mm = 1; mm <= kMaxMembers; ++mm) {
            while (left == 0 && run > 0) {
                --run;
                left = freeIn(run);
            }
            if (left == 0) {
                m_minSum[mm] = kSat;
                continue;
            }
            m_minSum[mm] = m_minSum[mm - 1] + m_len[run];
            --left;
        }
    }

    // steps(r, q) for r = 1..19: the prefixes of r members from the free ranks >= q, each
    // adding the innermost steps from its last member's index to the end of the list.
    const std::size_t width = static_cast<std::size_t>(m_free) + 1;
    m_steps.assign(static_cast<std::size_t>(kMaxMembers - 1) * width, 0);
    const std::int64_t pieces = OrderHigh + 1;
    for (std::size_t run = 0; run < runs; ++run) {
        for (std::int32_t rank = m_rank[run]; rank < m_rank[run + 1]; ++rank) {
            m_steps[static_cast<std::size_t>(rank)] = pieces - (m_start[run] + rank - m_rank[run]);
        }
    }
    for (std::size_t col = width - 1; col-- > 0;) {
        m_steps[col] = satAdd(m_steps[col], m_steps[col + 1]);
    }
    for (std::size_t r = 1; r + 1 < kMaxMembers; ++r) {
        std::int64_t* row = &m_steps[r * width];
        const std::int64_t* shorter = row - width;
        for (std::size_t col = width - 1; col-- > 0;) {
            row[col] = satAdd(row[col + 1], shorter[col + 1]);
        }
    }
    return true;
}

int FastCuttingEngine::runOfRank(std::int32_t rank) const {
    return static_cast<int>(std::upper_bound(m_rank.begin(), m_rank.end() - 1, rank) -
                            m_rank.begin()) -
           1;
}

std::int32_t FastCuttingEngine::indexOfRank(std::int32_t rank) const {
    const int run = runOfRank(rank);
    return m_start[static_cast<std::size_t>(run)] + (rank - m_rank[static_cast<std::size_t>(run)]);
}

std::int64_t FastCuttingEngine::binom(std::int64_t n, int r) const {
    if (r < 0 || n < r) {
        return 0;
    }
    return m_binom[static_cast<std::size_t>(n) * (kMaxMembers + 1) + static_cast<std::size_t>(r)];
}

std::int64_t FastCuttingEngine::steps(int r, std::int32_t q) const {
    if (r < 1 || q >= m_free) {
        return 0;
    }
    return m_steps[static_cast<std::size_t>(r - 1) * (static_cast<std::size_t>(m_free) + 1) +
                   static_cast<std::size_t>(q)];
}

std::int64_t FastCuttingEngine::countUpTo(int mm, std::int32_t q, std::int64_t t) {
    if (t < 0 || m_free - q < mm) {
        return 0;
    }
    if (mm == 0) {
        return 1;
    }
    const int run = runOfRank(q);
    if (q == m_rank[static_cast<std::size_t>(run)]) {
        return countFull(run, mm, t).count; // the whole run: remembered
    }
    const std::int64_t here = m_rank[static_cast<std::size_t>(run) + 1] - q;
    const std::int64_t len = m_len[static_cast<std::size_t>(run)];
    std::int64_t count = 0;
    for (int c = 0; c <= mm && c <= here; ++c) {
        const std::int64_t rest = countFull(run + 1, mm - c, t - c * len).count;
        count = satAdd(count, satMul(binom(here, c), rest));
        if (t - c * len < 0) {
            break; // more pieces of this run only go further below
        }
    }
    return count;
}

FastCuttingEngine::CountSpan FastCuttingEngine::countFull(int run, int mm, std::int64_t t) {
    if (mm == 0) {
        return t >= 0 ? CountSpan{0, kSpanHigh, 1} : CountSpan{kSpanLow, 0, 0};
    }
    const std::size_t g = static_cast<std::size_t>(run);
    if (m_avail[g] < mm) {
        return {kSpanLow, kSpanHigh, 0};
    }
    const std::int64_t least = m_minSum[static_cast<std::size_t>(mm)];
    const std::int64_t most = m_maxSum[g][static_cast<std::size_t>(mm)];
    if (t < least) {
        return {kSpanLow, least, 0};
    }
    if (most <= t) {
        return {most, kSpanHigh, binom(m_avail[g], mm)};
    }
    std::vector<CountSpan>& spans =
        m_countSpans[g * (kMaxMembers + 1) + static_cast<std::size_t>(mm)];
    if (const CountSpan* known = findSpan(spans, t)) {
        return *known;
    }
    const std::int64_t here = m_rank[g + 1] - m_rank[g];
    CountSpan result{kSpanLow, kSpanHigh, 0};
    for (int c = 0; c <= mm && c <= here; ++c) {
        const std::int64_t shift = c * m_len[g];
        const CountSpan rest = countFull(run + 1, mm - c, t - shift);
        result.count = satAdd(result.count, satMul(binom(here, c), rest.count));
        result.lo = std::max(result.lo, rest.lo + shift);
        result.hi = std::min(result.hi, rest.hi + shift);
        if (t - shift < 0) {
            // Taking more of this run leaves every sum above t; their ranges start no lower.
            break;
        }
    }
    rememberSpan(spans, result);
    return result;
}

// --- totals that can change anything --------------------------------------------------------

void FastCuttingEngine::refreshWindows() {
    if (m_windowsEpoch == m_epoch && m_windowsAllowance == Allowance &&
        m_windowsNext == NextAllowance) {
        return;
    }
    const bool sameDrums = m_windowsEpoch == m_epoch && m_windowsAllowance == Allowance;
    m_windowsEpoch = m_epoch;
    m_windowsAllowance = Allowance;
    m_windowsNext = NextAllowance;
    m_windows.clear();

    // A failed fit test changes NextAllowance only when its best remainder is below `useful`.
    std::int64_t useful = NextAllowance;
    if (Step > 0 && NextAllowance % Step == 0) {
        std::int64_t lo = 0;
        std::int64_t hi = std::max<std::int64_t>(NextAllowance, 0);
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (nextAllowanceFor(mid, Step) >= NextAllowance) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        useful = lo;
    }
    const std::int64_t reach = std::max(Allowance + Step, useful); // remainders d < reach matter
    // With the same drums free, narrower windows keep every "holds none" answer true.
    if (!sameDrums || reach > m_windowsReach) {
        for (std::vector<Finding>& spans : m_noneSpans) {
            spans.clear();
        }
    }
    m_windowsReach = reach;
    const std::int64_t topTotal = MaxStockLength - Allowance; // the quick rejection
    const bool band = MaxCutLoss < MinRest - 1;
    std::int64_t lastLength = -1;
    for (std::int32_t i = nextFree(0); i <= StockHigh; i = nextFree(i + 1)) {
        const std::int64_t length = StockPieces[static_cast<std::size_t>(i)].L;
        if (length == lastLength) {
            continue;
        }
        lastLength = length;
        const auto addRemainders = [&](std::int64_t dLo, std::int64_t dHi) {
            if (dLo > dHi) {
                return;
            }
            const std::int64_t lo = length - dHi;
            const std::int64_t hi = std::min(length - dLo, topTotal);
            if (lo <= hi) {
                m_windows.push_back({lo, hi});
            }
        };
        if (!band) {
            addRemainders(0, reach - 1);
        } else {
            addRemainders(0, std::min(reach - 1, MaxCutLoss));
            addRemainders(MinRest, reach - 1);
        }
    }
    std::sort(m_windows.begin(), m_windows.end(),
              [](const Window& a, const Window& b) { return a.lo < b.lo; });
    std::size_t kept = 0;
    for (const Window& w : m_windows) {
        if (kept > 0 && w.lo <= m_windows[kept - 1].hi + 1) {
            m_windows[kept - 1].hi = std::max(m_windows[kept - 1].hi, w.hi);
        } else {
            m_windows[kept++] = w;
        }
    }
    m_windows.resize(kept);
}

bool FastCuttingEngine::inWindows(std::int64_t lo, std::int64_t hi, bool& covered,
                                  std::int64_t& gapLo, std::int64_t& gapHi) const {
    const auto at = std::lower_bound(m_windows.begin(), m_windows.end(), lo,
                                     [](const Window& w, std::int64_t v) { return w.hi < v; });
    if (at == m_windows.end() || at->lo > hi) {
        covered = false;
        gapLo = at == m_windows.begin() ? kSpanLow : std::prev(at)->hi + 1;
        gapHi = at == m_windows.end() ? kSpanHigh : at->lo;
        return false;
    }
    covered = at->lo <= lo && hi <= at->hi;
    return true;
}

int FastCuttingEngine::reachedRuns(int mm, std::int32_t q) const {
    const int runs = static_cast<int>(m_len.size());
    const std::int64_t budget = MaxCalcs - CombCalcs;
    std::int64_t spent = 0;
    for (int run = runOfRank(q); run < runs; ++run) {
        const std::int32_t from = std::max(q, m_rank[static_cast<std::size_t>(run)]);
        const std::int64_t upTo = steps(mm - 1, from);
        if (upTo >= kSat) {
            return run + 1;
        }
        spent += upTo - steps(mm - 1, m_rank[static_cast<std::size_t>(run) + 1]);
        if (spent > budget) {
            return run + 1; // the cap trips within this run's candidates at the latest
        }
    }
    return runs;
}

int FastCuttingEngine::firstInterestingRun(int mm, std::int32_t q, std::int64_t t0, int runEnd) {
    refreshWindows();
    if (m_free - q < mm) {
        return -1;
    }
    const int run = runOfRank(q);
    if (runEnd < static_cast<int>(m_len.size())) {
        // Only the runs before runEnd are reached before the cap: look at each of them.
        for (int g = run; g < runEnd; ++g) {
            const std::size_t at = static_cast<std::size_t>(g);
            const std::int64_t here = m_rank[at + 1] - std::max(q, m_rank[at]);
            for (int c = static_cast<int>(std::min<std::int64_t>(mm, here)); c >= 1; --c) {
                if (existsFull(g + 1, mm - c, t0 + c * m_len[at]).found) {
                    return g;
                }
            }
        }
        return -1;
    }
    if (q == m_rank[static_cast<std::size_t>(run)]) {
        const Finding whole = existsFull(run, mm, t0); // the whole run: remembered
        return whole.found ? whole.run : -1;
    }
    const std::int64_t here = m_rank[static_cast<std::size_t>(run) + 1] - q;
    const std::int64_t len = m_len[static_cast<std::size_t>(run)];
    for (int c = static_cast<int>(std::min<std::int64_t>(mm, here)); c >= 1; --c) {
        if (existsFull(run + 1, mm - c, t0 + c * len).found) {
            return run;
        }
    }
    const Finding later = existsFull(run + 1, mm, t0);
    return later.found ? later.run : -1;
}

bool FastCuttingEngine::residueMeets(std::int64_t lo, std::int64_t hi, std::int64_t step) const {
    if (step <= 1) {
        return true;
    }
    // Every total is lo plus a multiple of step.
    for (auto at = std::lower_bound(m_windows.begin(), m_windows.end(), lo,
                                    [](const Window&w, std::int64_t v) { return w.hi < v; });
         at != m_windows.end() && at->lo <= hi; ++at) {
        const std::int64_t from = std::max(at->lo, lo);
        const std::int64_t first = from + ((lo - from) % step + step) % step;
        if (first <= std::min(at->hi, hi)) {
            return true;
        }
    }
    return false;
}

FastCuttingEngine::Finding FastCuttingEngine::existsFull(int run, int mm, std::int64_t t0) {
    bool covered = false;
    std::int64_t gapLo = 0, gapHi = 0;
    if (mm == 0) {
        if (inWindows(t0, t0, covered, gapLo, gapHi)) {
            return {true, 0, 0, run};
        }
        return {false, gapLo, gapHi, run};
    }
    const std::size_t g = static_cast<std::size_t>(run);
    if (m_avail[g] < mm) {
        return {false, kSpanLow, kSpanHigh, run};
    }
    const std::int64_t least = m_minSum[static_cast<std::size_t>(mm)];
    const std::int64_t most = m_maxSum[g][static_cast<std::size_t>(mm)];
    if (!inWindows(t0 + least, t0 + most, covered, gapLo, gapHi)) {
        // Every total lies in one gap between windows, and stays there while t0 moves a little.
        return {false, gapLo == kSpanLow ? kSpanLow : gapLo - least,
                gapHi == kSpanHigh ? kSpanHigh : gapHi - most, run};
    }
    if (covered) {
        return {true, 0, 0, run}; // a member from this run is among them
    }
    if (!residueMeets(t0 + least, t0 + most, m_gcd[g])) {
        return {false, t0, t0 + 1, run};
    }
    std::vector<Finding>& spans = m_noneSpans[g * (kMaxMembers + 1) + static_cast<std::size_t>(mm)];
    if (const Finding* known = findSpan(spans, t0)) {
        return *known;
    }
    const std::int64_t here = m_rank[g + 1] - m_rank[g];
    Finding none{false, kSpanLow, kSpanHigh, run};
    // Taking pieces of this run before skipping it: a success then names the first run that
    // gives a member, as the positions would meet it.
    for (int c = static_cast<int>(std::min<std::int64_t>(mm, here)); c >= 0; --c) {
        const std::int64_t shift = c * m_len[g];
        const Finding rest = existsFull(run + 1, mm - c, t0 + shift);
        if (rest.found) {
            return c > 0 ? Finding{true, 0, 0, run} : rest;
        }
        none.lo = std::max(none.lo, rest.lo - shift);
        none.hi = std::min(none.hi, rest.hi - shift);
    }
    rememberSpan(spans, none);
    return none;
}

// --- the search -----------------------------------------------------------------------------

bool FastCuttingEngine::searchCombinations(int k) {
    m_k = k;
    m_cut = k * VariableCutLoss + FixedCutLoss;
    m_sumLimit = MaxStockLength - Allowance - m_cut;
    std::int32_t resume = 0; // the index from which position 0 goes on
    for (;;) {
        if (!refreshRuns()) {
            return CuttingEngine::searchCombinations(k);
        }
        std::int32_t q = m_free;
        for (std::size_t run = 0; run < m_len.size(); ++run) {
            const std::int32_t runEnd = m_start[run] + (m_rank[run + 1] - m_rank[run]);
            if (runEnd > resume) {
                q = m_rank[run] + std::max(0, resume - m_start[run]);
                break;
            }
        }
        switch (node(0, q, 0, false)) {
        case Outcome::Done:
            return true;
        case Outcome::Ended:
            return false;
        case Outcome::Placed:
            resume = m_path[0] + 1;
            break;
        }
    }
}

FastCuttingEngine::Costs FastCuttingEngine::nodeCost(int mm, std::int32_t q, std::int64_t sum) {
    // Blocks side by side share their boundary: keep the last few answers.
    for (const CostCache& cached : m_costCache) {
        if (cached.epoch == m_epoch && cached.limit == m_sumLimit && cached.mm == mm &&
            cached.q == q && cached.sum == sum) {
            return cached.costs;
        }
    }
    const std::int64_t drums = StockHigh + 1;
    const std::int64_t scanned = countUpTo(mm, q, m_sumLimit - sum);
    Costs costs;
    costs.calcs = satAdd(steps(mm - 1, q), satMul(drums, scanned));
    costs.total = satAdd(binom(m_free - q, mm), satMul(drums - 1, scanned));
    m_costCache[m_costCacheNext] = CostCache{m_epoch, m_sumLimit, mm, q, sum, costs};
    m_costCacheNext = (m_costCacheNext + 1) % m_costCache.size();
    return costs;
}

FastCuttingEngine::Costs FastCuttingEngine::childCost(int p, std::int32_t rank, std::int64_t sum) {
    if (p < m_k - 2) {
        return nodeCost(m_k - p - 1, rank + 1, sum);
    }
    const std::int64_t drums = StockHigh + 1;
    const std::int64_t scanned = countUpTo(1, rank + 1, m_sumLimit - sum);
    Costs costs;
    costs.calcs = satAdd(OrderHigh + 1 - indexOfRank(rank), satMul(drums, scanned));
    costs.total = satAdd(m_free - rank - 1, satMul(drums - 1, scanned));
    return costs;
}

FastCuttingEngine::Outcome FastCuttingEngine::node(int p, std::int32_t q, std::int64_t sum,
                                                   bool pure) {
    const int mm = m_k - p;
    while (q < m_free) {
        const int run = pure ? -1 : firstInterestingRun(mm, q, sum + m_cut, reachedRuns(mm, q));
        if (run < 0) {
            return block(p, q, m_free, sum);
        }
        // The candidates before this run hold nothing that changes the plan, and of the equal
        // candidates of this run only the first can (the later ones' totals are among its own).
        const std::int32_t from = std::max(q, m_rank[static_cast<std::size_t>(run)]);
        if (const Outcome o = block(p, q, from, sum); o != Outcome::Done) {
            return o;
        }
        m_path[static_cast<std::size_t>(p)] = indexOfRank(from);
        if (const Outcome o = child(p, from, sum + m_len[static_cast<std::size_t>(run)], false);
            o != Outcome::Done) {
            return o;
        }
        q = m_rank[static_cast<std::size_t>(run) + 1];
        if (const Outcome o = block(p, from + 1, q, sum); o != Outcome::Done) {
            return o;
        }
    }
    return Outcome::Done;
}

FastCuttingEngine::Outcome FastCuttingEngine::child(int p, std::int32_t rank, std::int64_t sum,
                                                    bool pure) {
    return p == m_k - 2 ? leaf(rank, sum) : node(p + 1, rank + 1, sum, pure);
}

FastCuttingEngine::Outcome FastCuttingEngine::block(int p, std::int32_t from, std::int32_t end,
                                                    std::int64_t sum) {
    if (from >= end) {
        return Outcome::Done;
    }
    const int mm = m_k - p;
    // The innermost steps alone may already pass the cap: then the counts are not needed here.
    const std::int64_t stepsFrom = steps(mm - 1, from);
    const bool stepsPass =
        stepsFrom >= kSat || CombCalcs + (stepsFrom - steps(mm - 1, end)) > MaxCalcs;
    const Costs whole = stepsPass ? Costs{kSat, kSat} : nodeCost(mm, from, sum);
    if (whole.calcs < kSat) {
        const Costs after = nodeCost(mm, end, sum);
        const Costs here{whole.calcs - after.calcs, whole.total - after.total};
        if (here.calcs == 0) {
            return Outcome::Done;
        }
        if (!mayGoOn()) {
            return Outcome::Ended;
        }
        if (CombCalcs + here.calcs <= MaxCalcs) {
            add(here);
            return Outcome::Done;
        }
    }
    // The cap trips in here (or the stretch is too large to count): candidate by candidate.
    for (std::int32_t rank = from; rank < end; ++rank) {
        const std::int64_t withThis = sum + m_len[static_cast<std::size_t>(runOfRank(rank))];
        const std::int64_t childSteps =
            p < m_k - 2 ? steps(mm - 2, rank + 1) : OrderHigh + 1 - indexOfRank(rank);
        const Costs one = childSteps >= kSat || CombCalcs + childSteps > MaxCalcs
                              ? Costs{kSat, kSat}
                              : childCost(p, rank, withThis);
        if (one.calcs == 0) {
            continue;
        }
        if (!mayGoOn()) {
            return Outcome::Ended;
        }
        if (one.calcs < kSat && CombCalcs + one.calcs <= MaxCalcs) {
            add(one);
            continue;
        }
        m_path[static_cast<std::size_t>(p)] = indexOfRank(rank);
        if (const Outcome o = child(p, rank, withThis, true); o != Outcome::Done) {
            return o;
        }
    }
    return Outcome::Done;
}

FastCuttingEngine::Outcome FastCuttingEngine::leaf(std::int32_t rank, std::int64_t sum) {
    if (!mayGoOn()) {
        return Outcome::Ended;
    }
    // The innermost position starts at the member before it, which it rejects: one step.
    if (!usedSteps(1)) {
        return Outcome::Ended;
    }
    const int first = runOfRank(rank);
    if (const Outcome o =
            freeRun(rank + 1, m_rank[static_cast<std::size_t>(first) + 1], first, sum);
        o != Outcome::Done) {
        return o;
    }
    const auto runEnd = [&](int run) {
        return m_start[static_cast<std::size_t>(run)] +
               (m_rank[static_cast<std::size_t>(run) + 1] - m_rank[static_cast<std::size_t>(run)]);
    };
    std::int32_t index = runEnd(first);
    const int runs = static_cast<int>(m_len.size());
    for (int run = first + 1; run < runs; ++run) {
        if (!usedSteps(m_start[static_cast<std::size_t>(run)] - index)) {
            return Outcome::Ended;
        }
        if (const Outcome o = freeRun(m_rank[static_cast<std::size_t>(run)],
                                      m_rank[static_cast<std::size_t>(run) + 1], run, sum);
            o != Outcome::Done) {
            return o;
        }
        index = runEnd(run);
    }
    return usedSteps(OrderHigh + 1 - index) ? Outcome::Done : Outcome::Ended;
}

FastCuttingEngine::Outcome FastCuttingEngine::freeRun(std::int32_t from, std::int32_t end, int run,
                                                      std::int64_t sum) {
    if (from >= end) {
        return Outcome::Done;
    }
    if (!usedSteps(1)) {
        return Outcome::Ended;
    }
    m_path[static_cast<std::size_t>(m_k - 1)] = indexOfRank(from);
    for (int p = 0; p < m_k; ++p) {
        CombIndex[static_cast<std::size_t>(p)] = m_path[static_cast<std::size_t>(p)];
    }
    AddLen(m_k);
    if (FitFound) {
        return CheckFit(m_k) ? Outcome::Placed : Outcome::Ended;
    }
    // The rest of the run has the same total: the same answer, nothing new.
    const std::int64_t rest = end - from - 1;
    if (rest == 0) {
        return Outcome::Done;
    }
    const bool rejected = sum + m_len[static_cast<std::size_t>(run)] > m_sumLimit;
    const std::int64_t drums = StockHigh + 1;
    const Costs each{1 + (rejected ? 0 : drums), rejected ? 1 : drums};
    std::int64_t before = rest; // the element whose step trips the cap, if any
    if (CombCalcs >= MaxCalcs) {
        before = 0;
    } else {
        before = (MaxCalcs - CombCalcs + each.calcs - 1) / each.calcs;
    }
    if (before < rest) {
        CombCalcs += before * each.calcs + 1;
        TotalCalcs += before * each.total;
        logCapLine(m_k);
        return Outcome::Ended;
    }
    CombCalcs += rest * each.calcs;
    TotalCalcs += rest * each.total;
    return Outcome::Done;
}

bool FastCuttingEngine::usedSteps(std::int64_t u) {
    if (u <= 0) {
        return true;
    }
    if (CombCalcs + u - 1 >= MaxCalcs) {
        CombCalcs = std::max(CombCalcs, MaxCalcs) + 1;
        logCapLine(m_k);
        return false;
    }
    CombCalcs += u;
    return true;
}

void FastCuttingEngine::add(const Costs& costs) {
    CombCalcs += costs.calcs;
    TotalCalcs += costs.total;
}

bool FastCuttingEngine::mayGoOn() {
    if (!StopRequested.load(std::memory_order_relaxed)) {
        return true;
    }
    if (CombCalcs >= MaxCalcs) {
        ++CombCalcs;
        logCapLine(m_k);
    }
    return false;
}

} // namespace reelcut
