// Pricing against a plain enumeration of every pattern.
#include "optimise/pricing.h"
#include "optimise_fixture.h"

#include <cmath>
#include <functional>

namespace reelcut::test {
namespace {

struct PricingJob {
    CuttingRules rules;
    CuttingCounts counts;
    PatternPrices prices;
};

PricingJob randomPricingJob(unsigned seed) {
    std::mt19937 random(seed * 104729u + 7u);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    PricingJob job;
    CuttingRules& r = job.rules;
    r.fixed = pick(0, 4);
    r.variable = pick(0, 3);
    r.maxCutLoss = pick(1, 30);
    r.minRest = pick(0, 2) == 0 ? pick(1, int(r.maxCutLoss) + 1) : pick(int(r.maxCutLoss) + 2, 120);
    // Lengths that share a factor in some jobs, so that the table's unit is above one.
    const int unit = pick(0, 1) == 0 ? 1 : pick(2, 7);
    // Some jobs have short pieces in numbers, so that drums take up to 20 of them.
    const bool shortPieces = pick(0, 3) == 0;
    std::vector<std::int64_t> pieces;
    for (int i = pick(1, 4); i > 0; --i) {
        pieces.push_back(std::int64_t{pick(0, shortPieces ? 8 : 60)} * unit);
    }
    std::sort(pieces.rbegin(), pieces.rend());
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    r.pieceLengths = pieces;
    std::vector<std::int64_t> drums;
    for (int t = pick(1, 3); t > 0; --t) {
        drums.push_back(pick(0, 500));
    }
    std::sort(drums.begin(), drums.end());
    drums.erase(std::unique(drums.begin(), drums.end()), drums.end());
    r.drumLengths = drums;
    for (std::size_t t = 0; t < drums.size(); ++t) {
        job.counts.drums.push_back(pick(0, 2));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        job.counts.pieces.push_back(pick(0, shortPieces ? 12 : 7));
        job.prices.pieceValue.push_back(pick(-50, 400) / 7.0);
    }
    job.prices.lossWeight = pick(0, 2) == 0 ? 0.0 : -pick(1, 30) / 9.0;
    job.prices.constant = -pick(0, 40) / 3.0;
    job.prices.drumPrice.assign(drums.size(), -pick(0, 300) / 5.0);
    return job;
}

/// The best worth of each drum type over every allowed pattern that fits the counts.
std::vector<double> bestByEnumeration(const PricingJob& job) {
    const CuttingRules& r = job.rules;
    std::vector<double> best(r.drumLengths.size(), -INFINITY);
    std::vector<int> uses(r.pieceLengths.size(), 0);
    std::function<void(std::size_t, int)> visit = [&](std::size_t type, int pieces) {
        if (type == uses.size()) {
            for (std::size_t t = 0; t < best.size(); ++t) {
                Pattern p;
                p.drum = static_cast<int>(t);
                for (std::size_t i = 0; i < uses.size(); ++i) {
                    if (uses[i] > 0) {
                        p.uses.emplace_back(static_cast<int>(i), uses[i]);
                    }
                }
                completePattern(p, r);
                if (job.counts.drums[t] == 0 || !patternAllowed(p, r)) {
                    continue;
                }
                double worth = job.prices.constant + job.prices.lossWeight * double(p.loss);
                for (const auto& [i, n] : p.uses) {
                    worth += n * job.prices.pieceValue[std::size_t(i)];
                }
                best[t] = std::max(best[t], worth);
            }
            return;
        }
        for (int n = 0; n <= job.counts.pieces[type] && pieces + n <= 20; ++n) {
            uses[type] = n;
            visit(type + 1, pieces + n);
        }
        uses[type] = 0;
    };
    visit(0, 0);
    return best;
}

/// Pricing with the full table finds each drum type's best worth exactly; with a table made
/// coarse by a small cell limit it never finds less. Every pattern it offers obeys the rules, fits
/// the counts, is worth what it says and improves.
TEST(Pricing, MatchesEnumerationAndOffersOnlyAllowedImprovingPatterns) {
    std::atomic<bool> stop{false};
    int coarseTables = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const PricingJob job = randomPricingJob(seed);
        const std::vector<double> expected = bestByEnumeration(job);
        for (const std::size_t cellLimit : {PatternPricing::kDefaultCellLimit, std::size_t{300}}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " cells " + std::to_string(cellLimit));
            WorkBudget budget(stop, std::chrono::steady_clock::now() + std::chrono::hours(1), {});
            PatternPricing pricing(job.rules, cellLimit);
            coarseTables += pricing.exact() ? 0 : 1;
            const PricingOutcome outcome = pricing.price(job.counts, job.prices, budget);
            ASSERT_EQ(outcome.bestWorth.size(), expected.size());
            for (std::size_t t = 0; t < expected.size(); ++t) {
                if (std::isinf(expected[t])) {
                    if (pricing.exact()) {
                        EXPECT_TRUE(std::isinf(outcome.bestWorth[t])) << "drum type " << t;
                    }
                } else if (pricing.exact()) {
                    EXPECT_NEAR(outcome.bestWorth[t], expected[t], 1e-7) << "drum type " << t;
                } else {
                    EXPECT_GE(outcome.bestWorth[t], expected[t] - 1e-7) << "drum type " << t;
                }
            }
            for (const PricedPattern& offered : outcome.improving) {
                const Pattern& p = offered.pattern;
                EXPECT_TRUE(patternAllowed(p, job.rules));
                EXPECT_GE(patternCapacity(p, job.counts), 1);
                double worth = job.prices.constant + job.prices.lossWeight * double(p.loss);
                for (const auto& [i, n] : p.uses) {
                    worth += n * job.prices.pieceValue[std::size_t(i)];
                }
                EXPECT_NEAR(offered.worth, worth, 1e-7);
                EXPECT_GT(worth + job.prices.drumPrice[std::size_t(p.drum)], 0);
                EXPECT_LE(offered.worth, outcome.bestWorth[std::size_t(p.drum)] + 1e-7);
            }
            // The exact table offers the best pattern of each type that improves.
            if (pricing.exact()) {
                for (std::size_t t = 0; t < expected.size(); ++t) {
                    if (expected[t] + job.prices.drumPrice[t] > 1e-6) {
                        const bool offered =
                            std::any_of(outcome.improving.begin(), outcome.improving.end(),
                                        [&](const PricedPattern& o) {
                                            return o.pattern.drum == int(t) &&
                                                   std::abs(o.worth - expected[t]) < 1e-7;
                                        });
                        EXPECT_TRUE(offered) << "drum type " << t;
                    }
                }
            }
        }
    }
    EXPECT_GT(coarseTables, 50); // the coarse case was met
}

} // namespace
} // namespace reelcut::test

namespace reelcut::test {
namespace {

/// The table stays within its cell limit whatever the lengths: a common divisor of the piece
/// lengths keeps it exact, and where that is not enough the unit grows.
TEST(Pricing, TableStaysWithinItsCellLimit) {
    struct Case {
        const char* name;
        std::int64_t longestDrum;
        std::vector<std::int64_t> pieces;
        bool exact;
    };
    const std::vector<Case> cases{
        {"short drums", 5'000, {700, 333, 20}, true},
        {"long drums, round pieces", 2'000'000'000, {5'000'000, 3'000'000, 1'000'000}, true},
        {"long drums, odd pieces", 2'000'000'000, {5'000'001, 3'000'000, 1'000'000}, false},
        {"long drums, short pieces", 2'000'000'000, {37, 23}, true},
        {"many piece types",
         400'000,
         {399'999, 299'993, 199'999, 99'991, 77'777, 55'001, 33'333, 22'229, 11'113, 7'919, 5'003,
          3'001, 2'003, 1'009, 503},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CuttingRules rules;
        rules.drumLengths = {c.longestDrum / 2, c.longestDrum};
        rules.pieceLengths = c.pieces;
        rules.maxCutLoss = 10;
        rules.minRest = 250;
        const PatternPricing pricing(rules);
        EXPECT_EQ(pricing.exact(), c.exact);
        const auto cells = static_cast<std::int64_t>(PatternPricing::kDefaultCellLimit);
        EXPECT_LE(pricing.rows() * 21, cells);
        EXPECT_LE(pricing.rows() * 5 * std::int64_t(c.pieces.size()), cells);
    }
}

} // namespace
} // namespace reelcut::test
