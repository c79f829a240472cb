// How the optimiser ranks plans: the score of a plan and which of two is the better.
#pragma once

#include "engine/job.h"

#include <cstdint>
#include <vector>

namespace reelcut {

/// How good a plan is for the optimiser, compared in this order: more order length placed, more
/// pieces placed, less material lost, fewer drums cut.
struct PlanScore {
    std::int64_t placedLength = 0; ///< order length cut from drums
    std::int64_t placedPieces = 0; ///< order pieces cut from drums
    /// Cut loss plus scrap. Every drum that is cut counts its cut: Fixed + k x Variable for its k
    /// pieces, a drum that gives a single piece and sends its rest back to stock included
    /// (Fixed + Variable). A rest below the minimum rest length (so at most the maximum cut loss
    /// length) is scrap, as the summary counts it.
    std::int64_t lostMaterial = 0;
    std::int64_t drumsCut = 0;

    bool operator==(const PlanScore&) const = default;
};

/// True when a is the better plan (see PlanScore).
bool betterPlan(const PlanScore& a, const PlanScore& b);

/// The score of result rows under the job's settings.
PlanScore scorePlan(const std::vector<ResultRow>& rows, const CutSettings& settings);

} // namespace reelcut
