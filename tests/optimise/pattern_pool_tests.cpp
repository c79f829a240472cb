// The pattern pool: one index per pattern, and pruning by last use.
#include "optimise/cutting_model.h"
#include "optimise/rounding.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <vector>

namespace reelcut::test {
namespace {

/// Pattern `n` of the pool below: one drum of type 0 with one piece of type n.
Pattern patternNumber(int n) {
    Pattern pattern;
    pattern.uses = {{n, 1}};
    pattern.sum = 10 * (n + 1);
    pattern.pieces = 1;
    return pattern;
}

struct PruneCase {
    std::string name;
    int patterns;                         ///< added in period 0, pattern n at index n
    std::vector<std::vector<int>> marked; ///< per later period: patterns marked as used
    std::vector<int> foundAgain;          ///< added once more in the last period
    std::vector<std::size_t> pinned;
    std::size_t keep;
    std::vector<int> kept; ///< the patterns kept, in their new order
};

/// Pruning keeps the pinned patterns and then the most recently used (marked, or found again),
/// the later added first among equals; the kept patterns keep their order, the answer maps each
/// old index to its new one, and the pool finds the kept patterns at their new indices and takes
/// a dropped one as new.
TEST(PatternPool, PruneKeepsPinnedThenMostRecentlyUsed) {
    const std::vector<PruneCase> cases{
        {"nothing used since: the later added", 6, {}, {}, {}, 3, {3, 4, 5}},
        {"marked and found again beat newer", 6, {{1}, {4}}, {0}, {}, 3, {0, 1, 4}},
        {"the last period first", 6, {{1, 2}, {3}}, {}, {}, 2, {2, 3}},
        {"pinned whatever their age", 6, {{5}, {4}}, {}, {0, 1}, 3, {0, 1, 4}},
        {"more pinned than kept: the pinned alone", 5, {{4}}, {}, {3, 0, 2}, 2, {0, 2, 3}},
        {"room for all: nothing goes", 4, {}, {}, {1}, 10, {0, 1, 2, 3}},
    };
    for (const PruneCase& c : cases) {
        SCOPED_TRACE(c.name);
        PatternPool pool;
        for (int n = 0; n < c.patterns; ++n) {
            ASSERT_EQ(pool.add(patternNumber(n)), std::make_pair(std::size_t(n), true));
        }
        for (const std::vector<int>& period : c.marked) {
            pool.tick();
            for (const int n : period) {
                pool.markUsed(std::size_t(n));
            }
        }
        for (const int n : c.foundAgain) {
            EXPECT_EQ(pool.add(patternNumber(n)), std::make_pair(std::size_t(n), false));
        }

        const std::vector<std::size_t> newIndex = pool.prune(c.keep, c.pinned);

        ASSERT_EQ(pool.size(), c.kept.size());
        ASSERT_EQ(newIndex.size(), std::size_t(c.patterns));
        std::vector<int> kept;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            kept.push_back(pool[i].uses.front().first);
        }
        EXPECT_EQ(kept, c.kept);
        for (int n = 0; n < c.patterns; ++n) {
            const auto at = std::find(c.kept.begin(), c.kept.end(), n);
            const std::size_t expected =
                at == c.kept.end() ? PatternPool::kDropped : std::size_t(at - c.kept.begin());
            EXPECT_EQ(newIndex[std::size_t(n)], expected) << "pattern " << n;
        }
        std::size_t next = pool.size();
        for (int n = 0; n < c.patterns; ++n) {
            const std::size_t index = newIndex[std::size_t(n)];
            const auto added = pool.add(patternNumber(n));
            if (index == PatternPool::kDropped) {
                EXPECT_EQ(added, std::make_pair(next++, true)) << "pattern " << n;
            } else {
                EXPECT_EQ(added, std::make_pair(index, false)) << "pattern " << n;
            }
        }
    }
}

/// Every allowed pattern of a small job, found by trying every count of every type.
std::vector<std::pair<int, std::vector<std::pair<int, int>>>>
everyAllowedPattern(const CuttingRules& rules, const CuttingCounts& counts) {
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> all;
    for (int drum = 0; drum < static_cast<int>(rules.drumLengths.size()); ++drum) {
        for (int a = 0; a <= counts.pieces[0]; ++a) {
            for (int b = 0; b <= counts.pieces[1]; ++b) {
                for (int c = 0; c <= counts.pieces[2]; ++c) {
                    Pattern p;
                    p.drum = drum;
                    for (const auto& [type, n] : {std::pair{0, a}, {1, b}, {2, c}}) {
                        if (n > 0) {
                            p.uses.emplace_back(type, n);
                        }
                    }
                    completePattern(p, rules);
                    if (!p.uses.empty() && patternAllowed(p, rules)) {
                        all.emplace_back(p.drum, p.uses);
                    }
                }
            }
        }
    }
    std::sort(all.begin(), all.end());
    return all;
}

TEST(ListAllPatterns, FindsEveryAllowedPatternOnce) {
    CuttingRules rules;
    rules.drumLengths = {500, 1000};
    rules.pieceLengths = {420, 300, 90};
    rules.fixed = 2;
    rules.variable = 1;
    rules.maxCutLoss = 10;
    rules.minRest = 100;
    const CuttingCounts counts{{1, 2}, {2, 3, 4}, 0};
    PatternPool pool;
    ASSERT_TRUE(listAllPatterns(rules, counts, pool, 1000));
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> listed;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        listed.emplace_back(pool[i].drum, pool[i].uses);
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, everyAllowedPattern(rules, counts));
    EXPECT_FALSE(listed.empty());
    PatternPool small;
    EXPECT_FALSE(listAllPatterns(rules, counts, small, 3)); // more than three: none added
    EXPECT_EQ(small.size(), 0u);
}

TEST(ListAllPatterns, ManyPieceTypesNeedNoDeepStack) {
    // As many piece types as a large order has lengths; the listing gives up (too many) without
    // going as deep into the stack as there are types.
    constexpr int kTypes = 200'000;
    CuttingRules rules;
    rules.drumLengths = {2'000'000};
    for (int t = 0; t < kTypes; ++t) {
        rules.pieceLengths.push_back(1'000'000 - t);
    }
    rules.maxCutLoss = 10;
    rules.minRest = 250;
    const CuttingCounts counts{{1}, std::vector<std::int64_t>(kTypes, 1), 0};
    struct Work {
        const CuttingRules* rules;
        const CuttingCounts* counts;
        bool listed = true;
    } work{&rules, &counts};
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 512 * 1024), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* argument) -> void* {
                      auto* w = static_cast<Work*>(argument);
                      PatternPool pool;
                      w->listed = listAllPatterns(*w->rules, *w->counts, pool, 1000);
                      return nullptr;
                  },
                  &work),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_FALSE(work.listed);
}

} // namespace
} // namespace reelcut::test
