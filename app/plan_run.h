// One run with the chosen method, ending in the one calculated plan every output reads.
#pragma once
#include "app/calculated_plan.h"
#include "app/method_settings.h"
#include "engine/engine.h"
#include "engine/run.h"
#include "optimise/optimiser.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reelcut {

/// Hears which cable type a run plans, for its progress ("NYM-J 3x1.5 (3 of 12)").
class CableProgressObserver {
public:
    virtual ~CableProgressObserver() = default;
    /// A type's plan begins: the type at `index` (from 0, in plan order) of `total`. Called on
    /// the thread that plans it: types planned side by side call it from several threads.
    virtual void cableStarted(const std::string& cable, std::size_t index, std::size_t total) = 0;
};

/// How a run plans and what may end it early.
struct PlanControl {
    PlanMethod method = PlanMethod::Sweep;
    OptimiseLimits limits;                   ///< for Optimise: the whole run's, shared by the types
    const std::atomic<bool>* stop = nullptr; ///< set to end an optimisation with its best plan
    OptimiseObserver* observer = nullptr;    ///< an optimisation's progress and better plans
    /// Makes one more engine so that cable types are planned side by side; it is to have the
    /// caller's engine observer, which is then called from several threads. None: the types are
    /// planned one after another on the caller's engine.
    std::function<std::unique_ptr<CuttingEngine>()> makeEngine{};
    unsigned workers = 0; ///< most types planned at once; 0: one per core
    /// Plan only the types named (exact names, outer spaces trimmed); empty: every type.
    std::vector<std::string> cables{};
    CableProgressObserver* cableProgress = nullptr;
};

/// The limits of an optimisation with the user's time limit in seconds; none: no limit.
OptimiseLimits optimiseLimits(std::optional<double> timeLimitSeconds);

/// A sweep's plan improved by optimisation within control.limits: the rows, the summary worked
/// out from them, the elapsed time grown by the optimisation's and the bound.
Status optimisePlan(PlanEnd& end, const CuttingJob& job, const PlanControl& control);

/// One run with the chosen method. The sweep runs as runCalculation does (its rows, counters and
/// log unchanged); Optimise then improves its plan, works the summary out from it, adds the
/// optimisation's time to the elapsed time and gives the bound beside the plan. A stop during the
/// sweep ends the run with the sweep's plan. Result.dat is written once, with the plan the run
/// ends with, when the options name a program folder and there was something to cut. start is
/// the stock and order rows with their references as they were at Start; its settings are the
/// job's.
///
/// A job whose rows name cable types is planned type by type (see app/grouped_run.h): pieces of a
/// type only on drums of that type, each type as a job of its own rows, the plan made of one
/// section per type.
Expected<std::shared_ptr<const CalculatedPlan>> runPlan(CuttingEngine& engine,
                                                        const CuttingJob& job, JobAtStart start,
                                                        const RunOptions& options,
                                                        const PlanControl& control);

} // namespace reelcut
