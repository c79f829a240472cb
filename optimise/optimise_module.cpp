// The entry point of the optimiser module: optimisePlan for a program that opens the module.
#include "optimise/optimise_module.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) reelcut::OptimiseEntryResult
reelcut_optimise_plan(std::uint32_t version, reelcut::OptimiseCall* call) noexcept {
    using namespace reelcut;
    if (version != kOptimiseCallVersion) {
        return OptimiseEntryResult::OtherVersion;
    }
    try {
        *call->outcome =
            optimisePlan(*call->job, *call->startPlan, *call->limits, *call->stop, call->observer);
    } catch (...) {
        *call->failure = std::current_exception();
    }
    return OptimiseEntryResult::Done;
}

// The program looks the entry up by name and calls it with the type it declares.
static_assert(std::is_same_v<decltype(&reelcut_optimise_plan), reelcut::OptimiseEntry>);
