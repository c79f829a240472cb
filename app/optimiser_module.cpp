// Finds the optimiser module's entry point and runs optimisations through it.
#include "app/optimiser_module.h"

#include "app/module_loader.h"
#include "optimise/optimise_module.h"

namespace reelcut {

namespace {

// Looks the entry up on every call through loadModuleSymbol. A failed lookup passes its status on
// unchanged, and a found symbol is cast to the entry's function type.
Expected<OptimiseEntry> optimiseEntry() {
    Expected<void*> symbol = loadModuleSymbol(kOptimiseModuleFile, kOptimiseEntrySymbol);
    if (!symbol) {
        return symbol.status();
    }
    return reinterpret_cast<OptimiseEntry>(*symbol);
}

} // namespace

Status loadOptimiser() {
    Expected<OptimiseEntry> entry = optimiseEntry();
    return entry ? Status::success() : entry.status();
}

Expected<OptimiseOutcome> optimiseWithModule(const CuttingJob& job,
                                             const std::vector<ResultRow>& startPlan,
                                             const OptimiseLimits& limits,
                                             const std::atomic<bool>& stop,
                                             OptimiseObserver* observer) {
    Expected<OptimiseEntry> entry = optimiseEntry();
    if (!entry) {
        return entry.status();
    }
    OptimiseOutcome outcome;
    std::exception_ptr failure;
    // The call holds pointers to the caller's arguments and to this frame's outcome and failure,
    // which the entry fills. The entry must be done with them before it returns.
    OptimiseCall call{&job, &startPlan, &limits, &stop, observer, &outcome, &failure};
    // Any result other than Done is reported as a module of another build, whatever the entry's
    // reason.
    if ((*entry)(kOptimiseCallVersion, &call) != OptimiseEntryResult::Done) {
        return Status::failure(
            ErrorKind::ModuleNotLoaded,
            {.path = kOptimiseModuleFile, .text = "it comes from another build of the program"});
    }
    // An exception the entry left in failure is thrown again here, after the entry has returned,
    // so the caller meets it as it would from a direct call.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return outcome;
}

} // namespace reelcut
