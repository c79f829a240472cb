// The optimiser module's entry point, as the module defines it and the program calls it.
#pragma once

#include "optimise/optimiser.h"

#include <cstdint>
#include <exception>

namespace reelcut {

/// The module's file name, as installed and as the build tree puts it beside each program.
inline constexpr const char* kOptimiseModuleFile = "reelcut_optimise.so";

/// The name the module exports its entry point under (an OptimiseEntry).
inline constexpr const char* kOptimiseEntrySymbol = "reelcut_optimise_plan";

/// One optimisePlan call handed to the module: its arguments, and where the outcome, or the
/// exception that ended it, is put.
struct OptimiseCall {
    const CuttingJob* job = nullptr;
    const std::vector<ResultRow>* startPlan = nullptr;
    const OptimiseLimits* limits = nullptr;
    const std::atomic<bool>* stop = nullptr;
    OptimiseObserver* observer = nullptr;
    OptimiseOutcome* outcome = nullptr;
    std::exception_ptr* failure = nullptr; ///< set when optimisePlan threw
};

/// What the program and the module must agree on to share the call's types: bumped by hand when
/// they change in a way their sizes do not show. A module of another build of the program that
/// disagrees refuses the call instead of reading it wrongly.
inline constexpr std::uint32_t kOptimiseCallVersion =
    (1u << 24) ^ static_cast<std::uint32_t>(sizeof(CuttingJob) << 12) ^
    static_cast<std::uint32_t>(sizeof(OptimiseOutcome) << 6) ^
    static_cast<std::uint32_t>(sizeof(OptimiseLimits) + sizeof(ResultRow) + sizeof(OptimiseCall));

/// What the entry point returns.
enum class OptimiseEntryResult : std::int32_t {
    Done = 0,         ///< the outcome, or the failure, is filled in
    OtherVersion = 1, ///< the module was built with another kOptimiseCallVersion: nothing ran
};

/// The entry point: runs optimisePlan on the call when `version` is the module's own
/// kOptimiseCallVersion. It never throws: an exception of optimisePlan is handed back in the call.
using OptimiseEntry = OptimiseEntryResult (*)(std::uint32_t version, OptimiseCall* call) noexcept;

} // namespace reelcut
