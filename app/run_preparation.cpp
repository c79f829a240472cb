// Preparing a run: the job checked, whether it holds work, and the old log files cleared by rule.
#include "app/run_preparation.h"

#include "engine/calc_log.h"

#include <algorithm>

namespace reelcut {

namespace {

// An empty Number counts as 0. Only a Number above 0 counts as a piece, whatever the row's length.
bool holdsAPiece(const std::vector<InputRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const InputRow& row) { return row.number.value_or(0) > 0; });
}

} // namespace

OldLogClearing OldLogClearing::forWindow(const std::filesystem::path& appDir, bool readOnly) {
    return readOnly ? OldLogClearing{} : OldLogClearing{When::Always, appDir};
}

OldLogClearing OldLogClearing::forCli(const std::filesystem::path& outDir, bool logOn) {
    return logOn ? OldLogClearing{When::IfAccepted, outDir} : OldLogClearing{};
}

PreparedRun prepareRun(CuttingJob job, const OldLogClearing& clearing) {
    PreparedRun prepared;
    // The job is checked before it is moved, and refusedRow is filled through the pointer.
    prepared.refusal = validateJob(job.settings, job.stock, job.order, &prepared.refusedRow);
    // Clearing is decided before the work check, so under IfAccepted an accepted job with nothing
    // to cut still clears. An empty appDir never clears.
    const bool clear = clearing.when == OldLogClearing::When::Always ||
                       (clearing.when == OldLogClearing::When::IfAccepted && prepared.accepted());
    if (clear && !clearing.appDir.empty()) {
        deleteLogFiles(clearing.appDir);
    }
    if (prepared.accepted()) {
        prepared.hasWork = holdsAPiece(job.stock) && holdsAPiece(job.order);
        // A refused job is not kept, so prepared.job stays default-constructed.
        prepared.job = std::move(job);
    }
    return prepared;
}

} // namespace reelcut
