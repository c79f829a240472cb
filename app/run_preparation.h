// The one preparation of a run for every front end: refusals, work to do, old log files cleared.
#pragma once

#include "engine/job.h"
#include "engine/run.h"
#include "tables/status.h"

#include <filesystem>
#include <optional>

namespace reelcut {

/// Which old files of the log folder the preparation of a run deletes (see deleteLogFiles).
struct OldLogClearing {
    enum class When {
        Never,
        IfAccepted, ///< once the job is accepted, whether or not it holds anything to cut
        Always,     ///< at every preparation, a refused job included
    };
    When when = When::Never;
    std::filesystem::path appDir; ///< the program folder whose Logs/ is cleared

    /// The window's rule: at every Start, a refused or empty job included; never when the window
    /// only looks at a data folder that another one holds (read-only).
    static OldLogClearing forWindow(const std::filesystem::path& appDir, bool readOnly);
    /// reelcut-cli's rule: only with --log, and never for a refused job.
    static OldLogClearing forCli(const std::filesystem::path& outDir, bool logOn);
};

/// A job checked for a run.
struct PreparedRun {
    Status refusal = Status::success();   ///< why the job was refused; ok when it was accepted
    std::optional<RowRefusal> refusedRow; ///< the row that refused it, when one did
    bool hasWork = false;                 ///< accepted, and both stock and order hold a piece
    CuttingJob job;                       ///< what runCalculation is to calculate

    bool accepted() const { return refusal.ok(); }
};

/// The one preparation of a run, for every front end: refuses a job with a setting below its
/// minimum, a negative length (naming the row) or too many pieces; tells whether both stock and
/// order hold a piece; and deletes the old log files as `clearing` says.
PreparedRun prepareRun(CuttingJob job, const OldLogClearing& clearing = {});

} // namespace reelcut
