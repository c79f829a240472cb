// Drawing the families' jobs from a seed, the same on every platform and standard library.
#include "job_families.h"

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace reelcut::bench {
namespace {

/// Draws from a seeded Mersenne Twister with its own arithmetic (the standard distributions differ
/// between standard libraries).
class Draw {
public:
    Draw(Family family, std::uint32_t seed) {
        std::seed_seq sequence{static_cast<std::uint32_t>(family) + 1, seed};
        m_engine.seed(sequence);
    }
    /// A whole number from low to high, both included.
    std::int32_t between(std::int32_t low, std::int32_t high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(m_engine() % span));
    }
    /// True with the given chance in percent.
    bool chance(std::int32_t percent) { return between(1, 100) <= percent; }
    /// A factor from low to high in hundredths.
    double factor(double low, double high) {
        return between(static_cast<std::int32_t>(low * 100),
                       static_cast<std::int32_t>(high * 100)) /
               100.0;
    }

private:
    std::mt19937 m_engine;
};

/// Counts by length, turned into table rows (longest first) at the end.
using Counts = std::map<std::int32_t, std::int32_t>;

std::vector<InputRow> rowsOf(const Counts& counts) {
    std::vector<InputRow> rows;
    for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
        rows.push_back(InputRow{it->second, it->first});
    }
    return rows;
}

std::int64_t totalLength(const Counts& counts) {
    std::int64_t total = 0;
    for (const auto& [length, number] : counts) {
        total += std::int64_t{length} * number;
    }
    return total;
}

/// A run on site: mostly short final runs, some longer ones between distribution boards, a few
/// risers; lengths above 60 m are estimated to 5 m.
std::int32_t siteLength(Draw& draw) {
    const std::int32_t band = draw.between(1, 100);
    if (band <= 55) {
        return draw.between(5, 60);
    }
    const std::int32_t length = band <= 85 ? draw.between(60, 180) : draw.between(180, 400);
    return length / 5 * 5;
}

/// A feeder run of 200 to 1500 m, to 10 m.
std::int32_t feederLength(Draw& draw) {
    return draw.between(20, 150) * 10;
}

/// `pieces` pieces over `distinct` drawn lengths: every length once, the rest mostly on a few
/// lengths (identical rooms, floors or circuits), as schedules repeat them.
Counts orderOf(Draw& draw, std::int32_t pieces, std::int32_t distinct,
               std::int32_t (*lengthOf)(Draw&)) {
    std::vector<std::int32_t> lengths;
    for (std::int32_t i = 0; i < distinct; ++i) {
        lengths.push_back(lengthOf(draw));
    }
    std::vector<std::int32_t> numbers(lengths.size(), 1);
    for (std::int32_t i = distinct; i < pieces; ++i) {
        // The smaller of two draws favours the first lengths: a few of them take most repeats.
        const std::int32_t last = distinct - 1;
        ++numbers[static_cast<std::size_t>(std::min(draw.between(0, last), draw.between(0, last)))];
    }
    Counts order;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        order[lengths[i]] += numbers[i];
    }
    return order;
}

/// Adds drums of the standard lengths, chosen by the weights in percent of 500, 1000 and 2000 m,
/// until the stock holds at least `target`.
void fillWithStandardDrums(Draw& draw, Counts& stock, std::int64_t target,
                           const std::array<std::int32_t, 3>& weights) {
    constexpr std::array<std::int32_t, 3> kStandard{500, 1000, 2000};
    while (totalLength(stock) < target) {
        std::int32_t pick = draw.between(1, weights[0] + weights[1] + weights[2]);
        std::size_t i = 0;
        while (pick > weights[i]) {
            pick -= weights[i];
            ++i;
        }
        ++stock[kStandard[i]];
    }
}

/// Drums that came back from earlier jobs: odd lengths.
void addUsedDrums(Draw& draw, Counts& stock, std::int32_t count, std::int32_t shortest,
                  std::int32_t longest) {
    for (std::int32_t i = 0; i < count; ++i) {
        ++stock[draw.between(shortest, longest)];
    }
}

CuttingJob siteOrder(Draw& draw) {
    const std::int32_t pieces = draw.between(64, 198);
    const Counts order = orderOf(draw, pieces, draw.between(10, 35), siteLength);
    Counts stock;
    addUsedDrums(draw, stock, draw.between(2, 6), 60, 1900);
    const auto target =
        static_cast<std::int64_t>(static_cast<double>(totalLength(order)) * draw.factor(1.4, 2.5));
    fillWithStandardDrums(draw, stock, target, {40, 40, 20});
    return CuttingJob{CutSettings{}, rowsOf(stock), rowsOf(order)};
}

CuttingJob feeders(Draw& draw) {
    const std::int32_t pieces = draw.between(3, 12);
    const Counts order =
        orderOf(draw, pieces, std::max(2, pieces - draw.between(0, 3)), feederLength);
    Counts stock;
    // A run over 1000 m needs a drum of 2000 m of its own.
    for (const auto& [length, number] : order) {
        if (length > 1000) {
            stock[2000] += number;
        }
    }
    const auto target =
        static_cast<std::int64_t>(static_cast<double>(totalLength(order)) * draw.factor(1.3, 2.2));
    fillWithStandardDrums(draw, stock, target, {15, 40, 45});
    return CuttingJob{CutSettings{}, rowsOf(stock), rowsOf(order)};
}

CuttingJob tightStock(Draw& draw) {
    const std::int32_t pieces = draw.between(24, 90);
    const Counts order = orderOf(draw, pieces, draw.between(8, 24), siteLength);
    const auto target = static_cast<std::int64_t>(static_cast<double>(totalLength(order)) *
                                                  draw.factor(1.02, 1.10));
    Counts stock;
    for (std::int64_t missing = target; missing > 0; missing = target - totalLength(stock)) {
        // The last drum is one that just covers what is missing, so the stock stays tight.
        std::int32_t length = draw.between(150, 1200);
        if (length >= missing) {
            length = std::max<std::int32_t>(150, static_cast<std::int32_t>(missing) +
                                                     draw.between(0, 20));
        }
        ++stock[length];
    }
    return CuttingJob{CutSettings{}, rowsOf(stock), rowsOf(order)};
}

CuttingJob project(Draw& draw) {
    const std::int32_t pieces = draw.between(527, 921);
    const Counts order = orderOf(draw, pieces, draw.between(40, 140), siteLength);
    Counts stock;
    addUsedDrums(draw, stock, draw.between(4, 12), 100, 1900);
    const auto target =
        static_cast<std::int64_t>(static_cast<double>(totalLength(order)) * draw.factor(1.15, 1.6));
    fillWithStandardDrums(draw, stock, target, {30, 45, 25});
    return CuttingJob{CutSettings{}, rowsOf(stock), rowsOf(order)};
}

} // namespace

const char* familyName(Family family) {
    switch (family) {
    case Family::SiteOrder:
        return "site";
    case Family::Feeders:
        return "feeder";
    case Family::TightStock:
        return "tight";
    case Family::Project:
        return "project";
    }
    return "?";
}

std::optional<Family> familyNamed(std::string_view name) {
    for (Family family : kFamilies) {
        if (name == familyName(family)) {
            return family;
        }
    }
    return std::nullopt;
}

std::string jobName(Family family, std::uint32_t seed) {
    return std::string(familyName(family)) + "-" + std::to_string(seed);
}

CuttingJob jobFamily(Family family, std::uint32_t seed) {
    Draw draw(family, seed);
    switch (family) {
    case Family::SiteOrder:
        return siteOrder(draw);
    case Family::Feeders:
        return feeders(draw);
    case Family::TightStock:
        return tightStock(draw);
    case Family::Project:
        return project(draw);
    }
    return {};
}

} // namespace reelcut::bench
