// Seeded jobs of the kinds a cable wholesaler sees: site orders, feeders, tight stock, projects.
#pragma once

#include "engine/run.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelcut::bench {

/// Kinds of cutting job a cable wholesaler sees, for benchmarks of planning methods.
enum class Family {
    /// A contractor's site order (64 to 198 pieces of 5 to 400 m, some lengths many times) against
    /// a wholesaler's mixed stock: drums of 500, 1000 and 2000 m and a few used drums.
    SiteOrder,
    /// A few feeder runs (200 to 1500 m) against full drums.
    Feeders,
    /// A site order against used drums of odd lengths that hold barely more than the order.
    TightStock,
    /// A large project's cable schedule (527 to 921 pieces) against a large mixed stock.
    Project,
};

inline constexpr std::array<Family, 4> kFamilies{Family::SiteOrder, Family::Feeders,
                                                 Family::TightStock, Family::Project};

/// The family's short name: "site", "feeder", "tight" or "project".
const char* familyName(Family family);

/// The family of a short name, if there is one.
std::optional<Family> familyNamed(std::string_view name);

/// A job's name: the family's and the seed ("site-3").
std::string jobName(Family family, std::uint32_t seed);

/// The job of a family for a seed, with the default settings and lengths in whole metres; the
/// same family and seed give the same job on every platform.
CuttingJob jobFamily(Family family, std::uint32_t seed);

} // namespace reelcut::bench
