// The optimiser's bound, figure by figure, and when a figure's bound still holds.
#include "optimise/figure_bounds.h"

#include <algorithm>
#include <utility>

namespace reelcut {

FigureValues figuresOf(const PlanScore& score) {
    return {-score.placedLength, -score.placedPieces, score.lostMaterial, score.drumsCut};
}

std::vector<std::size_t> figuresOfTier(const Objective& objective, std::size_t tier) {
    std::vector<std::vector<std::size_t>> byTier;
    if (objective.joinedPlacement) {
        byTier.push_back({0, 1});
    } else {
        byTier.push_back({0});
        byTier.push_back({1});
    }
    if (objective.joinedLoss) {
        byTier.push_back({2, 3});
    } else {
        byTier.push_back({2});
        byTier.push_back({3});
    }
    return byTier[tier];
}

FigureBounds::FigureBounds(std::int64_t totalLength, std::int64_t totalPieces)
    : m_everything(figuresOf(PlanScore{totalLength, totalPieces, 0, 0})), m_bound(m_everything),
      m_totalLength(totalLength), m_totalPieces(totalPieces) {}

void FigureBounds::take(std::size_t figure, std::int64_t bound, std::vector<std::int64_t> basis) {
    // The earlier bound, if it still holds, was made for at least the plans this one is.
    m_bound[figure] = std::max(m_bound[figure], bound);
    m_basis[figure] = std::move(basis);
}

bool FigureBounds::worthRenewing(std::size_t figure, const FigureValues& best) const {
    const std::vector<std::int64_t> basis(best.begin(), best.begin() + std::ptrdiff_t(figure));
    return m_bound[figure] < best[figure] && m_basis[figure] != basis;
}

PlanBound FigureBounds::boundOf(const PlanScore& best) {
    const FigureValues bestFigures = figuresOf(best);
    for (std::size_t f = 0; f < kFigures; ++f) {
        // A figure's bound holds for the plans within its basis; a better plan may leave it.
        for (std::size_t i = 0; i < m_basis[f].size(); ++i) {
            if (bestFigures[i] > m_basis[f][i]) {
                m_bound[f] = m_everything[f];
                m_basis[f].clear();
                break;
            }
        }
        // The best plan is one of the plans bounded: a bound above it is a rounding error.
        m_bound[f] = std::min(m_bound[f], bestFigures[f]);
    }
    PlanBound bound;
    bound.placeableLength = std::clamp(-m_bound[0], best.placedLength, m_totalLength);
    bound.placeablePieces = std::clamp(-m_bound[1], best.placedPieces, m_totalPieces);
    bound.lostMaterial = std::clamp<std::int64_t>(m_bound[2], 0, best.lostMaterial);
    bound.fewestDrums = std::clamp<std::int64_t>(m_bound[3], 0, best.drumsCut);
    bound.proven = bound.placeableLength == best.placedLength &&
                   bound.placeablePieces == best.placedPieces &&
                   bound.lostMaterial == best.lostMaterial && bound.fewestDrums == best.drumsCut;
    return bound;
}

} // namespace reelcut
