// One run of a checked job, from the engine's reset to the summary, and a table's rows for it.
#include "engine/run.h"

#include <utility>

namespace reelcut {

// Turns a table's records into input rows, and runs one calculation. runCalculation resets and
// prepares the engine, points the log at the run's folder (or at none), then sweeps and moves what
// the engine holds into a RunOutcome. The log is switched off for a job too large to list, and
// switched back afterwards.
std::vector<InputRow> inputRows(const RecordTable& table) {
    const int numberField = table.fieldIndex("Number");
    const int lengthField = table.fieldIndex("Length");
    // A missing field (index below 0) or a value that is not an integer gives an empty field.
    auto integer = [&](int row, int field) -> std::optional<std::int32_t> {
        if (field < 0) {
            return std::nullopt;
        }
        const FieldValue value = table.value(row, field);
        if (const auto* n = std::get_if<std::int64_t>(&value)) {
            // The 64-bit value is narrowed to 32 bits.
            return static_cast<std::int32_t>(*n);
        }
        return std::nullopt;
    };
    std::vector<InputRow> rows;
    const int count = table.recordCount();
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        rows.push_back(InputRow{integer(row, numberField), integer(row, lengthField)});
    }
    return rows;
}

Expected<RunOutcome> runCalculation(CuttingEngine& engine, const CuttingJob& job,
                                    const RunOptions& options) {
    engine.reset();
    if (Status prepared = engine.prepare(job.settings, job.stock, job.order); !prepared) {
        // A refused job resets again, so no half-prepared state stays in the engine.
        engine.reset();
        return prepared;
    }
    CalcLog& log = engine.log();
    if (options.appDir) {
        log.setFile(logFilePath(*options.appDir));
    } else {
        log.setFile({});
    }
    log.clear();

    RunOutcome outcome;
    // With no stock or no order pieces, the outcome keeps ran false, and no sweep runs.
    if (!engine.hasWork()) {
        return outcome;
    }
    outcome.ran = true;
    const bool logWanted = log.enabled();
    const std::int64_t listed = static_cast<std::int64_t>(engine.m_stockPieces.size()) +
                                static_cast<std::int64_t>(engine.m_orderPieces.size());
    Status logRefused = Status::success();
    // When the log is wanted but would list more than kMaxLoggedPieces, the sweep runs unlogged
    // and logSaved reports this refusal instead of the engine's log status.
    if (logWanted && listed > kMaxLoggedPieces) {
        log.setEnabled(false);
        logRefused =
            Status::failure(ErrorKind::LogTooLarge, {.maximum = kMaxLoggedPieces, .count = listed});
    }
    engine.startRun();
    engine.sweep();
    // Restores the wanted log setting, so the next run starts from it.
    log.setEnabled(logWanted);
    outcome.stopped = engine.m_stopRequested.load();
    outcome.totalCalcs = engine.m_totalCalcs;
    outcome.elapsedMs = engine.elapsedMs();
    outcome.progress = engine.progressText();
    outcome.logSaved = logRefused.ok() ? engine.logStatus() : logRefused;
    outcome.summary = summarize(engine);
    // The rows go to the outcome rather than being copied: a large plan holds millions.
    outcome.rows = std::exchange(engine.m_result, {});
    return outcome;
}

} // namespace reelcut
