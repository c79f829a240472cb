// The fast engine's tables over runs of equal length, its counted stretches and its fit test.
#include "engine/fast_engine.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <new>
#include <numeric>

namespace reelcut {

namespace {

/// Counts beyond this are "more than any cap" (m_maxCalcs stays far below it).
constexpr std::int64_t kSat = std::int64_t{1} << 62;
constexpr int kMaxMembers = CuttingEngine::kMaxSize;
/// Open ends of a range of totals.
constexpr std::int64_t kSpanLow = std::numeric_limits<std::int64_t>::min() / 4;
constexpr std::int64_t kSpanHigh = std::numeric_limits<std::int64_t>::max() / 4;

std::int64_t satAdd(std::int64_t a, std::int64_t b) {
    return a >= kSat - b ? kSat : a + b;
}

std::int64_t satMul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? kSat : std::min(product, kSat);
}

/// Rows of the binomial table; beyond them C(n, r) is worked out (and passes any cap within a few
/// factors, since it grows with r for r <= 20 < n / 2).
constexpr std::int64_t kBinomRows = 1024;
/// Pieces or drums scanned between two looks at the stop request.
constexpr std::size_t kScanChunk = std::size_t{1} << 20;

using BinomialTable = std::array<std::int64_t, kBinomRows*(kMaxMembers + 1)>;

/// C(n, r) for n < kBinomRows, saturated at kSat.
constexpr BinomialTable makeBinomialTable() {
    constexpr std::size_t kWidth = kMaxMembers + 1;
    BinomialTable table{};
    for (std::size_t n = 0; n < kBinomRows; ++n) {
        table[n * kWidth] = 1;
        for (std::size_t r = 1; n > 0 && r < kWidth; ++r) {
            const std::int64_t up = table[(n - 1) * kWidth + r];
            const std::int64_t upLeft = table[(n - 1) * kWidth + r - 1];
            table[n * kWidth + r] = up >= kSat - upLeft ? kSat : up + upLeft;
        }
    }
    return table;
}

constexpr BinomialTable kBinomialTable = makeBinomialTable();

/// C(n, t) for t = 0..r into `row`, saturated at kSat.
const std::int64_t* binomialRow(std::int64_t n, int r,
                                std::array<std::int64_t, kMaxMembers + 1>& row) {
    if (n < kBinomRows) {
        return &kBinomialTable[static_cast<std::size_t>(n) * (kMaxMembers + 1)];
    }
    // C(n, i + 1) = C(n, i) * (n - i) / (i + 1), exact: with g = gcd(C(n, i), i + 1), the rest
    // of i + 1 divides n - i. Once past the cap it stays there, as it grows with i here.
    row[0] = 1;
    for (int i = 0; i < r; ++i) {
        const std::int64_t c = row[static_cast<std::size_t>(i)];
        const std::int64_t g = std::gcd(c, std::int64_t{i} + 1);
        row[static_cast<std::size_t>(i) + 1] =
            c >= kSat ? kSat : satMul(c / g, (n - i) / ((i + 1) / g));
    }
    return row.data();
}

/// C(n, r) for 0 <= r <= kMaxMembers, saturated at kSat.
std::int64_t binomial(std::int64_t n, int r) {
    if (r < 0 || n < r) {
        return 0;
    }
    std::array<std::int64_t, kMaxMembers + 1> row;
    return binomialRow(n, r, row)[r];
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
    m_countsExact = false;
    m_runsEpoch = ~std::uint64_t{0};
    try {
        m_plain = !buildTables();
    } catch (const std::bad_alloc&) {
        m_plain = true; // the plain search needs none of the tables
    }
    m_countsExact = !m_plain;
}

bool FastCuttingEngine::buildTables() {
    // The lists are sorted, so equal lengths lie together. The only pass over every piece:
    // the stop request is looked at between chunks of it.
    const auto stopAsked = [this](std::size_t i) {
        return i % kScanChunk == kScanChunk - 1 && m_stopRequested.load(std::memory_order_relaxed);
    };
    m_drumLen.clear();
    m_drumStart.clear();
    m_drumUsed.clear();
    for (std::size_t i = 0; i < m_stockPieces.size(); ++i) {
        const Piece& drum = m_stockPieces[i];
        if (i == 0 || drum.length != m_stockPieces[i - 1].length) {
            m_drumLen.push_back(drum.length);
            m_drumStart.push_back(static_cast<std::int32_t>(i));
            m_drumUsed.push_back(0);
        }
        if (drum.used != 0) {
            if (m_drumStart.back() + m_drumUsed.back() != static_cast<std::int32_t>(i)) {
                return false; // a used drum after a free one of its length
            }
            ++m_drumUsed.back();
        }
        if (stopAsked(i)) {
            return false;
        }
    }
    m_drumStart.push_back(static_cast<std::int32_t>(m_stockPieces.size()));
    const std::size_t drumRuns = m_drumLen.size();
    m_drumLink.resize(drumRuns + 1);
    for (std::size_t g = 0; g <= drumRuns; ++g) {
        const bool full = g < drumRuns && m_drumStart[g] + m_drumUsed[g] == m_drumStart[g + 1];
        m_drumLink[g] = static_cast<std::int32_t>(full ? g + 1 : g);
    }
    m_longestFree = static_cast<std::int32_t>(drumRuns) - 1;

    return countOrderRuns();
}

bool FastCuttingEngine::countOrderRuns() {
    m_allRunStart.clear();
    m_allUsed.clear();
    m_usedFirst = true;
    for (std::size_t i = 0; i < m_orderPieces.size(); ++i) {
        const Piece& piece = m_orderPieces[i];
        if (i == 0 || piece.length != m_orderPieces[i - 1].length) {
            m_allRunStart.push_back(static_cast<std::int32_t>(i));
            m_allUsed.push_back(0);
        }
        if (piece.used != 0) {
            // A used piece after a free one of its length: the search runs plain.
            m_usedFirst = m_usedFirst &&
                          m_allRunStart.back() + m_allUsed.back() == static_cast<std::int32_t>(i);
            ++m_allUsed.back();
        }
        if (i % kScanChunk == kScanChunk - 1 && m_stopRequested.load(std::memory_order_relaxed)) {
            return false;
        }
    }
    m_allRunStart.push_back(static_cast<std::int32_t>(m_orderPieces.size()));
    m_freeOrder = static_cast<std::int64_t>(m_orderPieces.size());
    for (std::int32_t used : m_allUsed) {
        m_freeOrder -= used;
    }
    m_shortestFree = static_cast<std::int32_t>(m_allUsed.size()) - 1;
    return true;
}

std::int32_t FastCuttingEngine::nextFreeRun(std::int32_t g) {
    std::int32_t root = g;
    while (m_drumLink[static_cast<std::size_t>(root)] != root) {
        root = m_drumLink[static_cast<std::size_t>(root)];
    }
    while (m_drumLink[static_cast<std::size_t>(g)] != root) {
        const std::int32_t up = m_drumLink[static_cast<std::size_t>(g)];
        m_drumLink[static_cast<std::size_t>(g)] = root;
        g = up;
    }
    return root;
}

std::int32_t FastCuttingEngine::firstFreeRun(std::int64_t length) {
    const auto at = std::lower_bound(m_drumLen.begin(), m_drumLen.end(), length);
    return nextFreeRun(static_cast<std::int32_t>(at - m_drumLen.begin()));
}

std::int32_t FastCuttingEngine::firstFreeDrum(std::int32_t g) const {
    return m_drumStart[static_cast<std::size_t>(g)] + m_drumUsed[static_cast<std::size_t>(g)];
}

std::size_t FastCuttingEngine::tableBytes() const {
    const auto bytes = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    std::size_t spans = 0;
    for (const auto& v : m_countSpans) {
        spans += bytes(v);
    }
    for (const auto& v : m_noneSpans) {
        spans += bytes(v);
    }
    return bytes(m_drumLen) + bytes(m_drumStart) + bytes(m_drumUsed) + bytes(m_drumLink) +
           bytes(m_allRunStart) + bytes(m_allUsed) + bytes(m_len) + bytes(m_start) + bytes(m_rank) +
           bytes(m_avail) + bytes(m_gcd) + bytes(m_maxSum) + bytes(m_runSteps) +
           bytes(m_countSpans) + bytes(m_noneSpans) + spans + bytes(m_windows) + bytes(m_descent);
}

bool FastCuttingEngine::fitOnDrum(int k) {
    if (m_plain) {
        return CuttingEngine::fitOnDrum(k);
    }
    std::int64_t sum = 0;
    std::int64_t cutLoss = 0;
    if (!passesQuickRejection(k, sum, cutLoss)) {
        return false;
    }
    const std::int64_t need = sum + cutLoss; // remainder d = L - need, ascending with the drum
    const std::int64_t limit = m_allowance + m_step;
    const std::int32_t runs = static_cast<std::int32_t>(m_drumLen.size());
    const std::int32_t end = m_stockHigh + 1;
    const auto remainder = [&](std::int32_t g) {
        return m_drumLen[static_cast<std::size_t>(g)] - need;
    };

    // The drum that takes it: the first free one with 0 <= d, outside the band, below the limit.
    std::int32_t taker = firstFreeRun(need);
    if (taker < runs && remainder(taker) > m_maxCutLoss && remainder(taker) < m_minRest) {
        taker = firstFreeRun(need + m_minRest);
    }
    if (taker < runs && remainder(taker) < limit) {
        // The scan would have visited every drum up to and including this one.
        const std::int32_t drum = firstFreeDrum(taker);
        m_totalCalcs += drum;
        m_combCalcs += drum + 1;
        placeOnDrum(drum, k, sum, remainder(taker));
        const std::size_t g = static_cast<std::size_t>(taker);
        if (++m_drumUsed[g] + m_drumStart[g] == m_drumStart[g + 1]) {
            m_drumLink[g] = taker + 1;
        }
        for (int p = 0; p < k; ++p) {
            const std::int32_t index = m_combItems[static_cast<std::size_t>(p)].orderIndex;
            const std::size_t run = static_cast<std::size_t>(
                std::upper_bound(m_allRunStart.begin(), m_allRunStart.end(), index) -
                m_allRunStart.begin() - 1);
            m_usedFirst = m_usedFirst && m_allRunStart[run] + m_allUsed[run] == index;
            ++m_allUsed[run];
        }
        m_freeOrder -= k;
        ++m_epoch;
        return true;
    }

    // No drum takes it: the scan visits every drum; the best remainder is the smallest positive
    // one outside the band.
    m_totalCalcs += end - 1;
    m_combCalcs += end;
    std::int64_t best = kNoRemainder;
    std::int32_t candidate = firstFreeRun(need + 1);
    if (candidate < runs && remainder(candidate) > m_maxCutLoss &&
        remainder(candidate) < m_minRest) {
        candidate = firstFreeRun(need + m_minRest);
    }
    if (candidate < runs) {
        best = std::min(best, remainder(candidate));
    }
    noteBestRemainder(best);
    return false;
}

bool FastCuttingEngine::sizeCanStillFit(int k) {
    if (m_plain || !sweeping()) {
        return CuttingEngine::sizeCanStillFit(k); // driven by hand: the lists as they stand
    }
    // The counts per run give what the plain pre-check scans the lists for.
    const auto drumsFull = [this](std::int32_t g) {
        const std::size_t at = static_cast<std::size_t>(g);
        return m_drumStart[at] + m_drumUsed[at] == m_drumStart[at + 1];
    };
    while (m_longestFree >= 0 && drumsFull(m_longestFree)) {
        --m_longestFree;
    }
    const auto piecesLeft = [this](std::int32_t r) {
        const std::size_t at = static_cast<std::size_t>(r);
        return m_allRunStart[at + 1] - m_allRunStart[at] - m_allUsed[at];
    };
    while (m_shortestFree >= 0 && piecesLeft(m_shortestFree) == 0) {
        --m_shortestFree;
    }
    const std::int64_t longest =
        m_longestFree < 0 ? 0 : m_drumLen[static_cast<std::size_t>(m_longestFree)];
    std::int64_t sum = 0;
    std::int64_t taken = 0;
    for (std::int32_t r = m_shortestFree; r >= 0 && taken < k; --r) {
        const std::int64_t take = std::min<std::int64_t>(piecesLeft(r), k - taken);
        sum += take *
               m_orderPieces[static_cast<std::size_t>(m_allRunStart[static_cast<std::size_t>(r)])]
                   .length;
        taken += take;
    }
    const bool passes = !(longest < sum || m_freeOrder < k);
    logFitCheck(k, passes, m_freeOrder, longest, sum);
    return passes;
}

std::vector<CountedLength> FastCuttingEngine::freeDrums() const {
    if (!m_countsExact || m_plain || prepareStopped()) {
        return CuttingEngine::freeDrums();
    }
    std::vector<CountedLength> rows;
    for (std::size_t g = 0; g < m_drumLen.size(); ++g) {
        if (const std::int32_t left = m_drumStart[g + 1] - m_drumStart[g] - m_drumUsed[g]) {
            rows.push_back(CountedLength{left, static_cast<std::int32_t>(m_drumLen[g])});
        }
    }
    return rows;
}

std::vector<CountedLength> FastCuttingEngine::freePieces() const {
    if (!m_countsExact || m_plain || prepareStopped()) {
        return CuttingEngine::freePieces();
    }
    std::vector<CountedLength> rows;
    for (std::size_t r = 0; r < m_allUsed.size(); ++r) {
        if (const std::int32_t left = m_allRunStart[r + 1] - m_allRunStart[r] - m_allUsed[r]) {
            rows.push_back(CountedLength{
                left, m_orderPieces[static_cast<std::size_t>(m_allRunStart[r])].length});
        }
    }
    return rows;
}

// --- runs of free order pieces --------------------------------------------------------------

bool FastCuttingEngine::refreshRuns() {
    if (m_plain) {
        return false;
    }
    if (!sweeping()) {
        // Driven by hand: the lists may have been changed since the last step.
        m_countsExact = false;
        if (!countOrderRuns()) {
            return false;
        }
        m_runsEpoch = ~std::uint64_t{0};
    }
    if (m_runsEpoch == m_epoch) {
        return m_runsUsable;
    }
    try {
        m_runsUsable = buildRuns();
    } catch (const std::bad_alloc&) {
        m_plain = true;
        m_countsExact = false;
        m_runsUsable = false;
    }
    m_runsEpoch = m_epoch;
    return m_runsUsable;
}

bool FastCuttingEngine::buildRuns() {
    if (!m_usedFirst) {
        return false;
    }
    m_len.clear();
    m_start.clear();
    m_rank.clear();
    std::int32_t rank = 0;
    for (std::size_t r = 0; r < m_allUsed.size(); ++r) {
        const std::int32_t firstFree = m_allRunStart[r] + m_allUsed[r];
        const std::int32_t end = m_allRunStart[r + 1];
        if (firstFree < end) {
            m_len.push_back(m_orderPieces[static_cast<std::size_t>(firstFree)].length);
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
    // A descent passes each run at most once: room for all of them now, so that the search
    // itself takes no memory.
    m_descent.reserve(runs);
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

    // steps(r, q) at the first free rank of each run, from the last run back.
    constexpr std::size_t kRows = kMaxMembers - 1;
    m_runSteps.assign((runs + 1) * kRows, 0);
    for (std::size_t g = runs; g-- > 0;) {
        for (int r = 1; r <= static_cast<int>(kRows); ++r) {
            m_runSteps[g * kRows + static_cast<std::size_t>(r - 1)] =
                runSteps(g, m_rank[g + 1] - m_rank[g], r);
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
    return binomial(n, r);
}

std::int64_t FastCuttingEngine::runSteps(std::size_t g, std::int64_t n, int r) const {
    // steps(r, q) = sum over the free ranks j >= q of C(j - q, r - 1) * (pieces - index(j)).
    // Over the last n free pieces of run g (indexes consecutive, the last `tail` before the end)
    // this is tail * C(n, r) + C(n, r + 1); the later runs add, by Vandermonde's identity,
    // C(n, t) * steps(r - t, first rank of the next run) for t < r.
    constexpr std::size_t kRows = kMaxMembers - 1;
    const std::int64_t lastIndex = m_start[g] + (m_rank[g + 1] - m_rank[g]) - 1;
    const std::int64_t tail = m_orderHigh + 1 - lastIndex;
    std::array<std::int64_t, kMaxMembers + 1> scratch;
    const std::int64_t* c = binomialRow(n, r + 1, scratch);
    std::int64_t total = satAdd(satMul(tail, c[r]), n > r ? c[r + 1] : 0);
    const std::int64_t* later = &m_runSteps[(g + 1) * kRows];
    for (int t = 0; t < r && t <= n && total < kSat; ++t) {
        total = satAdd(total, satMul(c[t], later[r - t - 1]));
    }
    return total;
}

std::int64_t FastCuttingEngine::steps(int r, std::int32_t q) const {
    if (r < 1 || q >= m_free) {
        return 0;
    }
    constexpr std::size_t kRows = kMaxMembers - 1;
    const std::size_t g = static_cast<std::size_t>(runOfRank(q));
    if (q == m_rank[g]) {
        return m_runSteps[g * kRows + static_cast<std::size_t>(r - 1)];
    }
    return runSteps(g, m_rank[g + 1] - q, r);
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

// Asked once per level of a descent: inlined, so that a level costs what a call of the
// recursion it replaces did.
[[gnu::always_inline]] inline bool FastCuttingEngine::countAtOnce(int run, int mm, std::int64_t t,
                                                                  CountSpan& answer) {
    if (mm == 0) {
        answer = t >= 0 ? CountSpan{0, kSpanHigh, 1} : CountSpan{kSpanLow, 0, 0};
        return true;
    }
    const std::size_t g = static_cast<std::size_t>(run);
    if (m_avail[g] < mm) {
        answer = {kSpanLow, kSpanHigh, 0};
        return true;
    }
    const std::int64_t least = m_minSum[static_cast<std::size_t>(mm)];
    const std::int64_t most = m_maxSum[g][static_cast<std::size_t>(mm)];
    if (t < least) {
        answer = {kSpanLow, least, 0};
        return true;
    }
    if (most <= t) {
        answer = {most, kSpanHigh, binom(m_avail[g], mm)};
        return true;
    }
    const std::vector<CountSpan>& spans =
        m_countSpans[g * (kMaxMembers + 1) + static_cast<std::size_t>(mm)];
    if (const CountSpan* known = findSpan(spans, t)) {
        answer = *known;
        return true;
    }
    return false;
}

FastCuttingEngine::CountSpan FastCuttingEngine::countFull(int run, int mm, std::int64_t t) {
    CountSpan answer;
    if (countAtOnce(run, mm, t, answer)) {
        return answer;
    }
    // Each level takes c = 0, 1, ... pieces of its run and asks the next run for the rest.
    const std::size_t base = m_descent.size();
    m_descent.push_back({t, kSpanLow, kSpanHigh, 0, run, static_cast<std::int16_t>(mm), 0});
    bool answered = false; // `answer` holds the answer to the top level's branch
    for (;;) {
        Descent& level = m_descent.back();
        const std::size_t g = static_cast<std::size_t>(level.run);
        const std::int64_t shift = level.c * m_len[g];
        const int restMm = level.mm - level.c;
        if (!answered && !countAtOnce(level.run + 1, restMm, level.t - shift, answer)) {
            m_descent.push_back({level.t - shift, kSpanLow, kSpanHigh, 0, level.run + 1,
                                 static_cast<std::int16_t>(restMm), 0});
            continue;
        }
        const std::int64_t here = m_rank[g + 1] - m_rank[g];
        level.count = satAdd(level.count, satMul(binom(here, level.c), answer.count));
        level.lo = std::max(level.lo, answer.lo + shift);
        level.hi = std::min(level.hi, answer.hi + shift);
        // Taking more of this run leaves every sum above t; their ranges start no lower.
        if (level.t - shift >= 0 && level.c < level.mm && level.c < here) {
            ++level.c;
            answered = false;
            continue;
        }
        answer = {level.lo, level.hi, level.count};
        rememberSpan(m_countSpans[g * (kMaxMembers + 1) + static_cast<std::size_t>(level.mm)],
                     answer);
        m_descent.pop_back();
        if (m_descent.size() == base) {
            return answer;
        }
        answered = true;
    }
}

// --- totals that can change anything --------------------------------------------------------

void FastCuttingEngine::refreshWindows() {
    if (m_windowsEpoch == m_epoch && m_windowsAllowance == m_allowance &&
        m_windowsNext == m_nextAllowance) {
        return;
    }
    const bool sameDrums = m_windowsEpoch == m_epoch && m_windowsAllowance == m_allowance;
    m_windowsEpoch = m_epoch;
    m_windowsAllowance = m_allowance;
    m_windowsNext = m_nextAllowance;
    m_windows.clear();

    // A failed fit test changes m_nextAllowance only when its best remainder is below `useful`.
    std::int64_t useful = m_nextAllowance;
    if (m_step > 0 && m_nextAllowance % m_step == 0) {
        std::int64_t lo = 0;
        std::int64_t hi = std::max<std::int64_t>(m_nextAllowance, 0);
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (nextAllowanceFor(mid, m_step) >= m_nextAllowance) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        useful = lo;
    }
    const std::int64_t reach =
        std::max(m_allowance + m_step, useful); // remainders d < reach matter
    // With the same drums free, narrower windows keep every "holds none" answer true.
    if (!sameDrums || reach > m_windowsReach) {
        for (std::vector<Finding>& spans : m_noneSpans) {
            spans.clear();
        }
    }
    m_windowsReach = reach;
    const std::int64_t topTotal = m_maxStockLength - m_allowance; // the quick rejection
    const bool band = m_maxCutLoss < m_minRest - 1;
    const std::int32_t drumRuns = static_cast<std::int32_t>(m_drumLen.size());
    for (std::int32_t g = nextFreeRun(0); g < drumRuns; g = nextFreeRun(g + 1)) {
        const std::int64_t length = m_drumLen[static_cast<std::size_t>(g)];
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
            addRemainders(0, std::min(reach - 1, m_maxCutLoss));
            addRemainders(m_minRest, reach - 1);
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
    const std::int64_t budget = m_maxCalcs - m_combCalcs;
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

// Asked once per level of a descent: inlined, as countAtOnce is.
[[gnu::always_inline]] inline bool FastCuttingEngine::existsAtOnce(int run, int mm, std::int64_t t0,
                                                                   Finding& answer) {
    bool covered = false;
    std::int64_t gapLo = 0, gapHi = 0;
    if (mm == 0) {
        answer = inWindows(t0, t0, covered, gapLo, gapHi) ? Finding{true, 0, 0, run}
                                                          : Finding{false, gapLo, gapHi, run};
        return true;
    }
    const std::size_t g = static_cast<std::size_t>(run);
    if (m_avail[g] < mm) {
        answer = {false, kSpanLow, kSpanHigh, run};
        return true;
    }
    const std::int64_t least = m_minSum[static_cast<std::size_t>(mm)];
    const std::int64_t most = m_maxSum[g][static_cast<std::size_t>(mm)];
    if (!inWindows(t0 + least, t0 + most, covered, gapLo, gapHi)) {
        // Every total lies in one gap between windows, and stays there while t0 moves a little.
        answer = {false, gapLo == kSpanLow ? kSpanLow : gapLo - least,
                  gapHi == kSpanHigh ? kSpanHigh : gapHi - most, run};
        return true;
    }
    if (covered) {
        answer = {true, 0, 0, run}; // a member from this run is among them
        return true;
    }
    if (!residueMeets(t0 + least, t0 + most, m_gcd[g])) {
        answer = {false, t0, t0 + 1, run};
        return true;
    }
    const std::vector<Finding>& spans =
        m_noneSpans[g * (kMaxMembers + 1) + static_cast<std::size_t>(mm)];
    if (const Finding* known = findSpan(spans, t0)) {
        answer = *known;
        return true;
    }
    return false;
}

FastCuttingEngine::Finding FastCuttingEngine::existsFull(int run, int mm, std::int64_t t0) {
    Finding answer;
    if (existsAtOnce(run, mm, t0, answer)) {
        return answer;
    }
    // Each level takes c pieces of its run, from the most down to none, and asks the next run
    // for the rest: a success then names the first run that gives a member, as the positions
    // would meet it.
    const auto takeAtMost = [this](int at, int levelMm) {
        const std::size_t g = static_cast<std::size_t>(at);
        return static_cast<std::int16_t>(
            std::min<std::int64_t>(levelMm, m_rank[g + 1] - m_rank[g]));
    };
    const std::size_t base = m_descent.size();
    m_descent.push_back(
        {t0, kSpanLow, kSpanHigh, 0, run, static_cast<std::int16_t>(mm), takeAtMost(run, mm)});
    bool answered = false; // `answer` holds the answer to the top level's branch
    for (;;) {
        Descent& level = m_descent.back();
        const std::int64_t shift = level.c * m_len[static_cast<std::size_t>(level.run)];
        const int restMm = level.mm - level.c;
        if (!answered && !existsAtOnce(level.run + 1, restMm, level.t + shift, answer)) {
            m_descent.push_back({level.t + shift, kSpanLow, kSpanHigh, 0, level.run + 1,
                                 static_cast<std::int16_t>(restMm),
                                 takeAtMost(level.run + 1, restMm)});
            continue;
        }
        if (answer.found) {
            if (level.c > 0) {
                answer = {true, 0, 0, level.run};
            }
        } else {
            level.lo = std::max(level.lo, answer.lo - shift);
            level.hi = std::min(level.hi, answer.hi - shift);
            if (level.c > 0) {
                --level.c;
                answered = false;
                continue;
            }
            answer = {false, level.lo, level.hi, level.run};
            rememberSpan(m_noneSpans[static_cast<std::size_t>(level.run) * (kMaxMembers + 1) +
                                     static_cast<std::size_t>(level.mm)],
                         answer);
        }
        m_descent.pop_back();
        if (m_descent.size() == base) {
            return answer;
        }
        answered = true;
    }
}

// --- the search -----------------------------------------------------------------------------

bool FastCuttingEngine::searchCombinations(int k) {
    m_k = k;
    m_cut = k * m_variableCutLoss + m_fixedCutLoss;
    m_sumLimit = m_maxStockLength - m_allowance - m_cut;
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
    const std::int64_t drums = m_stockHigh + 1;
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
    const std::int64_t drums = m_stockHigh + 1;
    const std::int64_t scanned = countUpTo(1, rank + 1, m_sumLimit - sum);
    Costs costs;
    costs.calcs = satAdd(m_orderHigh + 1 - indexOfRank(rank), satMul(drums, scanned));
    costs.total = satAdd(m_free - rank - 1, satMul(drums - 1, scanned));
    return costs;
}

FastCuttingEngine::Outcome FastCuttingEngine::node(int p, std::int32_t q, std::int64_t sum,
                                                   bool pure) {
    const int mm = m_k - p;
    while (q < m_free) {
        // Finding the next interesting run can take long on a job of many lengths: a stop asked
        // before it ends the size at the step the plain search would take next, if one is left.
        if (m_stopRequested.load(std::memory_order_relaxed)) [[unlikely]] {
            return stoppedAt(mm, q);
        }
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

FastCuttingEngine::Outcome FastCuttingEngine::stoppedAt(int mm, std::int32_t q) {
    // Every prefix of mm - 1 members has an innermost step: the one at its own last member.
    const bool stepLeft = m_free - q >= mm - 1;
    return stepLeft && !mayGoOn() ? Outcome::Ended : Outcome::Done;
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
        stepsFrom >= kSat || m_combCalcs + (stepsFrom - steps(mm - 1, end)) > m_maxCalcs;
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
        if (m_combCalcs + here.calcs <= m_maxCalcs) {
            add(here);
            return Outcome::Done;
        }
    }
    // The cap trips in here (or the stretch is too large to count): candidate by candidate.
    for (std::int32_t rank = from; rank < end; ++rank) {
        const std::int64_t withThis = sum + m_len[static_cast<std::size_t>(runOfRank(rank))];
        const std::int64_t childSteps =
            p < m_k - 2 ? steps(mm - 2, rank + 1) : m_orderHigh + 1 - indexOfRank(rank);
        const Costs one = childSteps >= kSat || m_combCalcs + childSteps > m_maxCalcs
                              ? Costs{kSat, kSat}
                              : childCost(p, rank, withThis);
        if (one.calcs == 0) {
            continue;
        }
        if (!mayGoOn()) {
            return Outcome::Ended;
        }
        if (one.calcs < kSat && m_combCalcs + one.calcs <= m_maxCalcs) {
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
    return usedSteps(m_orderHigh + 1 - index) ? Outcome::Done : Outcome::Ended;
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
        m_combIndex[static_cast<std::size_t>(p)] = m_path[static_cast<std::size_t>(p)];
    }
    tryCombination(m_k);
    if (m_fitFound) {
        return sizeCanStillFit(m_k) ? Outcome::Placed : Outcome::Ended;
    }
    // The rest of the run has the same total: the same answer, nothing new.
    const std::int64_t rest = end - from - 1;
    if (rest == 0) {
        return Outcome::Done;
    }
    const bool rejected = sum + m_len[static_cast<std::size_t>(run)] > m_sumLimit;
    const std::int64_t drums = m_stockHigh + 1;
    const Costs each{1 + (rejected ? 0 : drums), rejected ? 1 : drums};
    std::int64_t before = rest; // the element whose step trips the cap, if any
    if (m_combCalcs >= m_maxCalcs) {
        before = 0;
    } else {
        before = (m_maxCalcs - m_combCalcs + each.calcs - 1) / each.calcs;
    }
    if (before < rest) {
        m_combCalcs += before * each.calcs + 1;
        m_totalCalcs += before * each.total;
        logCapLine(m_k);
        return Outcome::Ended;
    }
    m_combCalcs += rest * each.calcs;
    m_totalCalcs += rest * each.total;
    return Outcome::Done;
}

bool FastCuttingEngine::usedSteps(std::int64_t u) {
    if (u <= 0) {
        return true;
    }
    if (m_combCalcs + u - 1 >= m_maxCalcs) {
        m_combCalcs = std::max(m_combCalcs, m_maxCalcs) + 1;
        logCapLine(m_k);
        return false;
    }
    m_combCalcs += u;
    return true;
}

void FastCuttingEngine::add(const Costs& costs) {
    m_combCalcs += costs.calcs;
    m_totalCalcs += costs.total;
}

bool FastCuttingEngine::mayGoOn() {
    if (!m_stopRequested.load(std::memory_order_relaxed)) {
        return true;
    }
    if (m_combCalcs >= m_maxCalcs) {
        ++m_combCalcs;
        logCapLine(m_k);
    }
    return false;
}

} // namespace reelcut
