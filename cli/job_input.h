// What reelcut-cli reads before it runs: an update cut short settled, the settings, the stock and
// order files, the job prepared and the program folder made ready.
#pragma once
#include "app/after_run.h"
#include "app/run_preparation.h"
#include "cli/options.h"

#include <iosfwd>
#include <optional>

namespace reelcut {

/// A job read and accepted, ready to run.
struct CliJob {
    CliSettings settings;
    CuttingJob job;
    JobAtStart start;      ///< the rows with their references, for the plan
    RunOptions runOptions; ///< the program folder, when --out names one
    bool log = false;      ///< the calculation log is written
    /// The tables whole (every field, and what the files held), read only for --apply.
    std::optional<TableLoad> stockTable;
    std::optional<TableLoad> orderTable;
    /// The log folder could not be made: the plan is made all the same, without the log, and
    /// this is reported at the end.
    Status logFolder = Status::success();
};

/// Settles an update that a kill cut short, of the input files and of the ones --out names,
/// then reads the settings and the tables and prepares the job; none when something is refused
/// (said why on err: nothing ran).
std::optional<CliJob> readCliJob(const CliOptions& options, std::ostream& err);

} // namespace reelcut
