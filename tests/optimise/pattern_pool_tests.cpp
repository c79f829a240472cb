// The pattern pool: one index per pattern, and pruning by last use.
#include "optimise/cutting_model.h"

#include <algorithm>
#include <gtest/gtest.h>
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

} // namespace
} // namespace reelcut::test
