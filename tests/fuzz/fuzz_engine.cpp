// The engine on a small job and settings decoded from the input: it must end, never crash, never
// leave a negative or unacceptable remainder, never use a drum twice or place a piece twice; and
// the fast engine must give the same plan and counts.
#include "app/run_preparation.h"
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "tests/engine/engine_probe.h"

#include <cstdint>
#include <map>
#include <vector>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    unsigned next() { return m_at < m_size ? m_data[m_at++] : 0; }
    int length() {
        return static_cast<int>(next() | (next() << 8)) % 3000 - (next() % 16 == 0 ? 5 : 0);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    reelcut::CutSettings settings;
    settings.fixedCutLoss = static_cast<std::int32_t>(in.next() % 6);
    settings.variableCutLoss = static_cast<std::int32_t>(in.next() % 6);
    settings.maxCutLoss = 1 + static_cast<std::int32_t>(in.next() % 60);
    settings.minRest = 1 + static_cast<std::int32_t>(in.next() % 400);
    settings.step = 1 + static_cast<std::int32_t>(in.next() % 25);
    settings.maxCalc = 1;
    std::vector<reelcut::InputRow> stock, order;
    for (unsigned rows = in.next() % 5, i = 0; i < rows; ++i) {
        stock.push_back({static_cast<std::int32_t>(in.next() % 4), in.length()});
    }
    for (unsigned rows = in.next() % 5, i = 0; i < rows; ++i) {
        order.push_back({static_cast<std::int32_t>(in.next() % 4), in.length()});
    }

    const reelcut::PreparedRun prepared = reelcut::prepareRun({settings, stock, order});
    reelcut::test::ProbedEngine engine;
    // The engine's own guard refuses what the preparation refuses, should a job get past it.
    auto outcome = reelcut::runCalculation(engine, {settings, stock, order});
    check(outcome.ok() == prepared.accepted());
    if (!prepared.accepted()) {
        return 0; // refused (a negative length): nothing ran
    }
    check(outcome->ran == prepared.hasWork);
    std::map<std::int32_t, int> drums, pieces;
    for (const auto& row : stock) {
        if (row.number.value_or(0) > 0)
            drums[row.length.value_or(0)] += *row.number;
    }
    for (const auto& row : order) {
        if (row.number.value_or(0) > 0)
            pieces[row.length.value_or(0)] += *row.number;
    }
    for (const reelcut::ResultRow& row : outcome->rows) {
        check(row.Drumrest >= 0);
        check(row.Drumrest <= settings.maxCutLoss || row.Drumrest >= settings.minRest);
        std::int64_t sum = 0;
        int count = 0;
        for (const std::int32_t length : row.pieces) {
            sum += length;
            ++count;
            check(--pieces[length] >= 0); // each piece placed once
        }
        const std::int64_t cutLoss =
            count == 1 ? 0 : std::int64_t{count} * settings.variableCutLoss + settings.fixedCutLoss;
        check(sum == row.Total);
        check(row.Drum - sum - cutLoss == row.Drumrest);
        check(--drums[row.Drum] >= 0); // each drum used once
    }
    for (const auto& remaining : outcome->summary.remainingOrder) {
        check((pieces[remaining.Length] -= remaining.Number) == 0);
    }

    reelcut::test::ProbedFastEngine fast;
    auto fastOutcome = reelcut::runCalculation(fast, prepared.job);
    check(fastOutcome.ok());
    check(fastOutcome->rows == outcome->rows);
    check(fastOutcome->totalCalcs == outcome->totalCalcs);
    check(fast.m_nextAllowance == engine.m_nextAllowance);
    check(fast.progressText() == engine.progressText());
    return 0;
}
