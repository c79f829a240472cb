// One run of a checked job: runCalculation and the RunOutcome that every front end shows.
#pragma once

#include "engine/engine.h"
#include "engine/summary.h"
#include "tables/record_table.h"

#include <filesystem>
#include <optional>

namespace reelcut {

/// Most pieces, stock and order together, that a run lists in the calculation log: the log has a
/// line for every piece, so a larger job would fill the memory and the disk with its listing.
/// Beyond it the run goes on with the log off, and says so.
inline constexpr std::int64_t kMaxLoggedPieces = 2'000'000;

/// Where a run keeps its files.
struct RunOptions {
    /// The program's folder: Logs/ (and, written by app/'s runPlan, Result.dat) live in it.
    /// Without one nothing is written.
    std::optional<std::filesystem::path> appDir;
};

/// One job to calculate: the settings and the stock and order rows, as prepareRun
/// (app/run_preparation.h) accepted them.
struct CuttingJob {
    CutSettings settings;
    std::vector<InputRow> stock;
    std::vector<InputRow> order;

    bool operator==(const CuttingJob&) const = default;
};

/// The outcome of one calculation: everything a front end shows of it once it has ended.
struct RunOutcome {
    bool ran = false;            ///< false when the stock or the order held no piece
    bool stopped = false;        ///< the run was stopped before the sweep ended
    std::vector<ResultRow> rows; ///< one row per cut drum, in placement order
    Summary summary;             ///< the totals, the remaining stock and order, the plan figures
    std::int64_t totalCalcs = 0;
    std::uint64_t elapsedMs = 0;
    std::string progress;                ///< the last progress text; empty when nothing ran
    Status logSaved = Status::success(); ///< writing the calculation log
};

/// One run of an accepted job: resets the engine (a stop already requested stays requested; see
/// CuttingEngine::clearStop), prepares the job, and when both stock and order hold pieces runs the
/// sweep and builds the summary. The job has been checked and the old log files
/// cleared by prepareRun; a job that was not checked and is refused all the same (the engine's
/// own guard) fails before anything is written.
Expected<RunOutcome> runCalculation(CuttingEngine& engine, const CuttingJob& job,
                                    const RunOptions& options = {});

/// The Number and Length of every record of a stock or order table, in table order.
std::vector<InputRow> inputRows(const RecordTable& table);

} // namespace reelcut
