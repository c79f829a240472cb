// A reelcut-cli run and what ends it early: the time limit, Ctrl+C and SIGTERM; its progress line.
#pragma once
#include "app/plan_run.h"
#include "cli/options.h"

#include <array>
#include <csignal>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace reelcut {

/// How the calculator runs a job.
struct CliRun {
    const CliSettings& settings;
    bool referenceEngine = false;    ///< the plain search instead of the fast one
    bool log = false;                ///< write the calculation log
    bool liveProgress = false;       ///< a progress line on err, redrawn as the run goes
    std::vector<std::string> cables; ///< plan only these cable types; empty: all
};

/// Runs the job with the chosen method. The time limit stops it (the sweep at its next look, an
/// optimisation with its best plan); so does Ctrl+C or SIGTERM, as Stop does in the window: the
/// run ends with its plan so far, marked stopped. A second signal ends the program at once.
Expected<std::shared_ptr<const CalculatedPlan>>
runWithStops(const CliRun& run, const CuttingJob& job, JobAtStart start, const RunOptions& options,
             std::ostream& err);

/// Ctrl+C and SIGTERM from the start of a stock update (--apply) on. While the two files are
/// written, the first one waits for the update's end; a second one ends the program at once, by
/// the signal: the update's journal lets the next run finish it or undo it. Once the stock is
/// updated, the first one ends the outputs still to be made and the second ends the program at
/// once, the exit code 0 either way, so that a script never applies a plan twice.
class UpdateSignals {
public:
    UpdateSignals();
    /// Restores the handlers of before.
    ~UpdateSignals();
    UpdateSignals(const UpdateSignals&) = delete;
    UpdateSignals& operator=(const UpdateSignals&) = delete;

    /// The stock is updated.
    void updated();
    /// No update was made: a signal that came meanwhile ends the program now, as one before the
    /// update would have, and from now on one ends it at once.
    void notUpdated();
    /// Whether Ctrl+C or SIGTERM came: the outputs not made yet are not made.
    bool stopRequested() const;

private:
    static void onSignal(int signal);
    std::array<struct sigaction, 2> m_previous{};
};

} // namespace reelcut
