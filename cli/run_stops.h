// A reelcut-cli run and what ends it early: the time limit, Ctrl+C and SIGTERM; its progress line.
#pragma once
#include "app/plan_run.h"
#include "cli/options.h"

#include <csignal>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace reelcut {

/// How the calculator runs a job.
struct CliRun {
    const CliSettings& settings;
    bool referenceEngine = false; ///< the plain search instead of the fast one
    bool log = false;             ///< write the calculation log
    bool liveProgress = false;    ///< a progress line on err, redrawn as the run goes
    std::vector<std::string> cables; ///< plan only these cable types; empty: all
};

/// Runs the job with the chosen method. The time limit stops it (the sweep at its next look, an
/// optimisation with its best plan); so does Ctrl+C or SIGTERM, as Stop does in the window: the
/// run ends with its plan so far, marked stopped. A second signal ends the program at once.
Expected<std::shared_ptr<const CalculatedPlan>>
runWithStops(const CliRun& run, const CuttingJob& job, JobAtStart start, const RunOptions& options,
             std::ostream& err);

/// Holds Ctrl+C and SIGTERM back while the stock is being updated and its report printed: they
/// take effect once it is done, so an update is never cut short by them.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_previous{};
};

} // namespace reelcut
