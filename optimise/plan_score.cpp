// The optimiser's ranking of plans.
#include "optimise/plan_score.h"

namespace reelcut {

bool betterPlan(const PlanScore& a, const PlanScore& b) {
    if (a.placedLength != b.placedLength) {
        return a.placedLength > b.placedLength;
    }
    if (a.placedPieces != b.placedPieces) {
        return a.placedPieces > b.placedPieces;
    }
    if (a.lostMaterial != b.lostMaterial) {
        return a.lostMaterial < b.lostMaterial;
    }
    return a.drumsCut < b.drumsCut;
}

PlanScore scorePlan(const std::vector<ResultRow>& rows, const CutSettings& settings) {
    PlanScore score;
    const std::int64_t fixed = settings.fixedCutLoss;
    const std::int64_t variable = settings.variableCutLoss;
    for (const ResultRow& row : rows) {
        const auto k = static_cast<std::int64_t>(row.pieces.size());
        for (const std::int32_t piece : row.pieces) {
            score.placedLength += piece;
        }
        score.placedPieces += k;
        ++score.drumsCut;
        const bool backToStock = row.Drumrest >= settings.minRest;
        // A single piece with nothing left over needs no cut; one whose rest is scrapped loses
        // the rest, which already holds what a cut would take.
        if (k >= 2 || backToStock) {
            score.lostMaterial += fixed + k * variable;
        }
        if (!backToStock) {
            score.lostMaterial += row.Drumrest;
        }
    }
    return score;
}

} // namespace reelcut
