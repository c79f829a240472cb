// The bound beside the best plan, kept per figure of a plan.
#pragma once

#include "optimise/cutting_model.h"
#include "optimise/optimiser.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace reelcut {

/// The bound is kept per figure of a plan, each a tier to minimise: the length placed and the
/// pieces placed (negated), the lost material, the drums cut. Bounding them one by one, each under
/// the best plan's earlier figures, proves more than bounding the search's joined tiers: a
/// fractional loss no longer hides the drum count behind it.
inline constexpr std::size_t kFigures = 4;
/// Each figure as the tier that minimises it.
inline constexpr std::array<Tier, kFigures> kFigureTiers{Tier{-1, 0, 0, 0}, Tier{0, -1, 0, 0},
                                                         Tier{0, 0, 1, 0}, Tier{0, 0, 0, 1}};

/// A plan's figures, each to be minimised.
using FigureValues = std::array<std::int64_t, kFigures>;

/// The figures of a plan's score.
FigureValues figuresOf(const PlanScore& score);
/// The figures a search tier orders plans by.
std::vector<std::size_t> figuresOfTier(const Objective& objective, std::size_t tier);

/// Per figure: the whole lower bound, and the earlier figures' limits it was made under (it holds
/// for the best plan while that plan keeps within them).
class FigureBounds {
public:
    FigureBounds() = default;
    /// The bounds every plan keeps: none places more than the whole order, loses less than
    /// nothing or cuts fewer drums than none.
    FigureBounds(std::int64_t totalLength, std::int64_t totalPieces);

    /// Raises a figure's bound, made for the plans whose earlier figures are within `basis`.
    void take(std::size_t figure, std::int64_t bound, std::vector<std::int64_t> basis);
    /// The figure's bound reaches the best plan's: nothing better exists in that figure.
    bool met(std::size_t figure, const FigureValues& best) const {
        return m_bound[figure] >= best[figure];
    }
    /// Not met, and made under other limits than the best plan's earlier figures.
    bool worthRenewing(std::size_t figure, const FigureValues& best) const;
    /// The bound beside the best plan, in whole units. A figure's bound made for plans the best
    /// has left behind falls back to what every plan keeps.
    PlanBound boundOf(const PlanScore& best);

private:
    FigureValues m_everything{}; ///< every piece placed, nothing lost, no drum cut
    FigureValues m_bound{};
    std::array<std::vector<std::int64_t>, kFigures> m_basis;
    std::int64_t m_totalLength = 0;
    std::int64_t m_totalPieces = 0;
};

} // namespace reelcut
