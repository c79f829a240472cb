// The optimiser's view of a job built from it: drum and piece types, patterns, the starting plan.
#include "optimise/cutting_model.h"

#include "engine/engine.h"

#include <algorithm>

namespace reelcut {

// Sum is each used length times its count and pieces is the sum of the counts; loss then follows
// from lossOf. For example, drum 1000 with 300 twice and 200 once, fixed 5 and variable 2, gives
// sum 800, 3 pieces, cut loss 11 and rest 189: with minRest 100 the rest goes back to stock and
// loss is 11, with minRest 200 it is scrap and loss is 200.
void completePattern(Pattern& pattern, const CuttingRules& rules) {
    pattern.sum = 0;
    pattern.pieces = 0;
    for (const auto& [type, count] : pattern.uses) {
        pattern.sum += rules.pieceLengths[static_cast<std::size_t>(type)] * count;
        pattern.pieces += count;
    }
    pattern.loss = rules.lossOf(rules.drumLengths[static_cast<std::size_t>(pattern.drum)],
                                pattern.sum, pattern.pieces);
}

// Relies on sum and pieces being filled, as completePattern does. With the figures above, a rest
// of 189 fails when maxCutLoss is 50 and minRest is 200, since it is neither scrap nor long enough
// to keep.
bool patternAllowed(const Pattern& pattern, const CuttingRules& rules) {
    if (pattern.pieces < 1 || pattern.pieces > CuttingRules::kMaxPiecesPerDrum) {
        return false;
    }
    const std::int64_t drum = rules.drumLengths[static_cast<std::size_t>(pattern.drum)];
    return rules.restAllowed(drum - pattern.sum - rules.cutLoss(pattern.pieces));
}

// The drums of its type bound the repeats, and so does each piece type divided by its use count.
// With 5 drums and 7 pieces of a type used twice, the answer is min(5, 3) = 3; negative counts
// come out as 0.
std::int64_t patternCapacity(const Pattern& pattern, const CuttingCounts& counts) {
    std::int64_t capacity = counts.drums[static_cast<std::size_t>(pattern.drum)];
    for (const auto& [type, count] : pattern.uses) {
        capacity = std::min(capacity, counts.pieces[static_cast<std::size_t>(type)] / count);
    }
    return std::max<std::int64_t>(capacity, 0);
}

namespace {

// The drum type followed by the (type, count) pairs, flattened. Drum 1 with uses (0,2),(3,1) gives
// [1,0,2,3,1]. Equal patterns give equal keys only because uses are kept in ascending type.
std::vector<int> keyOf(const Pattern& pattern) {
    std::vector<int> key;
    key.reserve(1 + 2 * pattern.uses.size());
    key.push_back(pattern.drum);
    for (const auto& [type, count] : pattern.uses) {
        key.push_back(type);
        key.push_back(count);
    }
    return key;
}

} // namespace

std::pair<std::size_t, bool> PatternPool::add(Pattern pattern) {
    // The offered index is the current size, which is where the pattern lands if it is new. An
    // existing key keeps its index.
    const auto [it, inserted] = m_index.try_emplace(keyOf(pattern), m_patterns.size());
    if (inserted) {
        m_patterns.push_back(std::move(pattern));
        m_lastUse.push_back(m_clock);
    } else {
        m_lastUse[it->second] = m_clock;
    }
    return {it->second, inserted};
}

std::vector<std::size_t> PatternPool::prune(std::size_t keep,
                                            const std::vector<std::size_t>& pinned) {
    // Pinned indices are kept even when they outnumber keep; a duplicate pin is counted once
    // through kept.
    const std::size_t count = m_patterns.size();
    std::vector<bool> kept(count, false);
    std::size_t keeping = 0;
    for (const std::size_t index : pinned) {
        if (!kept[index]) {
            kept[index] = true;
            ++keeping;
        }
    }
    if (keeping < keep) {
        std::vector<std::size_t> others;
        for (std::size_t i = 0; i < count; ++i) {
            if (!kept[i]) {
                others.push_back(i);
            }
        }
        // For example, with lastUse [3,1,3,2,0], pinned {1} and keep 3: others are 0, 2, 3 and 4,
        // and 2 of them are taken. The sort puts 2 first (period 3, added later) and then 0, so 0,
        // 1 and 2 stay.
        const std::size_t taken = std::min(keep - keeping, others.size());
        // The most recent first; in a tie, the one added later. The order is total, so the
        // patterns kept never depend on the sort's way of breaking ties.
        std::partial_sort(others.begin(), others.begin() + std::ptrdiff_t(taken), others.end(),
                          [&](std::size_t a, std::size_t b) {
                              return m_lastUse[a] != m_lastUse[b] ? m_lastUse[a] > m_lastUse[b]
                                                                  : a > b;
                          });
        for (std::size_t i = 0; i < taken; ++i) {
            kept[others[i]] = true;
        }
    }

    // Compaction runs in place and keeps the order. Since next never passes i, a move never
    // overwrites a kept pattern not yet visited.
    std::vector<std::size_t> newIndex(count, kDropped);
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (kept[i]) {
            if (next != i) { // a vector moved onto itself would come out empty
                m_patterns[next] = std::move(m_patterns[i]);
                m_lastUse[next] = m_lastUse[i];
            }
            newIndex[i] = next++;
        }
    }
    // The capacity stays: the pool grows back to its limit before it is pruned again.
    m_patterns.resize(next);
    m_lastUse.resize(next);
    // Keys of dropped patterns are erased; the others are renumbered to their new places.
    for (auto it = m_index.begin(); it != m_index.end();) {
        if (newIndex[it->second] == kDropped) {
            it = m_index.erase(it);
        } else {
            it->second = newIndex[it->second];
            ++it;
        }
    }
    return newIndex;
}

PlanScore scoreCounts(const PatternCounts& plan, const PatternPool& pool) {
    PlanScore score;
    // Piece counts are widened to 64 bits before they are multiplied by the drum count.
    for (const auto& [index, count] : plan) {
        const Pattern& p = pool[index];
        score.placedLength += p.sum * count;
        score.placedPieces += std::int64_t{p.pieces} * count;
        score.lostMaterial += p.loss * count;
        score.drumsCut += count;
    }
    return score;
}

std::vector<ResultRow> rowsOf(const PatternCounts& plan, const PatternPool& pool,
                              const CuttingRules& rules) {
    std::vector<ResultRow> rows;
    // Each pattern becomes count identical rows. Drumrest repeats the rest of patternAllowed: drum
    // 1000, sum 800 and 3 pieces give 189 with the costs above.
    for (const auto& [index, count] : plan) {
        const Pattern& p = pool[index];
        ResultRow row;
        const std::int64_t drum = rules.drumLengths[static_cast<std::size_t>(p.drum)];
        row.Drum = static_cast<std::int32_t>(drum);
        row.Total = static_cast<std::int32_t>(p.sum);
        row.Drumrest = static_cast<std::int32_t>(drum - p.sum - rules.cutLoss(p.pieces));
        // Types run from the longest piece down, so the pieces come out descending.
        for (const auto& [type, uses] : p.uses) {
            row.pieces.insert(
                row.pieces.end(), static_cast<std::size_t>(uses),
                static_cast<std::int32_t>(rules.pieceLengths[static_cast<std::size_t>(type)]));
        }
        rows.insert(rows.end(), static_cast<std::size_t>(count), row);
    }
    // Within a drum length, b < a puts the rows with the greater pieces first, so [500,300] comes
    // before [500,200,100].
    std::stable_sort(rows.begin(), rows.end(), [](const ResultRow& a, const ResultRow& b) {
        if (a.Drum != b.Drum) {
            return a.Drum < b.Drum;
        }
        return std::lexicographical_compare(b.pieces.begin(), b.pieces.end(), a.pieces.begin(),
                                            a.pieces.end());
    });
    return rows;
}

std::vector<std::int64_t> Objective::values(const PlanScore& score) const {
    std::vector<std::int64_t> out;
    out.reserve(tiers.size());
    for (const Tier& tier : tiers) {
        out.push_back(tier.of(score));
    }
    return out;
}

// Tiers are minimised, so the negative weights on length and pieces make more placed material
// better.
Objective objectiveFor(const CuttingRules& rules, const CuttingCounts& counts) {
    std::int64_t totalLength = 0;
    std::int64_t totalPieces = 0;
    std::int64_t totalDrums = 0;
    for (std::size_t i = 0; i < counts.pieces.size(); ++i) {
        totalLength += rules.pieceLengths[i] * counts.pieces[i];
        totalPieces += counts.pieces[i];
    }
    for (const std::int64_t n : counts.drums) {
        totalDrums += n;
    }
    // Placed pieces cannot exceed the pieces ordered nor 20 per drum. A cut drum holds at least
    // one piece, so drums cut cannot exceed the pieces.
    const std::int64_t mostPieces =
        std::min(totalPieces, totalDrums * CuttingRules::kMaxPiecesPerDrum);
    const std::int64_t mostDrums = std::min(totalDrums, totalPieces);
    // drumLengths are ascending, so back() is the longest.
    const std::int64_t longestDrum = rules.drumLengths.empty() ? 0 : rules.drumLengths.back();
    // A drum loses at most its length, or Fixed + Variable for a single piece sent back.
    const std::int64_t mostLossPerDrum = std::max(longestDrum, rules.fixed + rules.variable);
    constexpr double kExactLimit = 17592186044416.0; // 2^44

    Objective objective;
    objective.mostDrums = mostDrums;
    // Pieces placed stay at or below mostPieces, which is below W, so one more unit of length
    // always outweighs any difference in pieces. With W = 41, length 1000 and 10 pieces score
    // -41010, below the -40999 of length 999 and 40 pieces.
    objective.pieceWeight = mostPieces + 1;
    // The test is done in doubles so that the check itself cannot overflow 64-bit integers. It
    // bounds the joined value by its largest possible size.
    objective.joinedPlacement =
        double(objective.pieceWeight) * double(totalLength) + double(mostPieces) < kExactLimit;
    if (objective.joinedPlacement) {
        objective.tiers.push_back(Tier{-objective.pieceWeight, -1, 0, 0});
    } else {
        objective.tiers.push_back(Tier{-1, 0, 0, 0});
        objective.tiers.push_back(Tier{0, -1, 0, 0});
    }
    objective.drumWeight = mostDrums + 1;
    // The joined loss is largest when the most drums each lose the most a drum can lose.
    objective.joinedLoss =
        double(objective.drumWeight) * double(mostDrums) * double(mostLossPerDrum) +
            double(mostDrums) <
        kExactLimit;
    if (objective.joinedLoss) {
        objective.tiers.push_back(Tier{0, 0, objective.drumWeight, 1});
    } else {
        objective.tiers.push_back(Tier{0, 0, 1, 0});
        objective.tiers.push_back(Tier{0, 0, 0, 1});
    }
    return objective;
}

// The counts play no part here; each pattern in the plan is stamped with the current period once.
void markPlanUsed(PatternPool& pool, const PatternCounts& plan) {
    for (const auto& [index, count] : plan) {
        pool.markUsed(index);
    }
}

// Lengths and counts are appended, so rules and counts are expected to start empty. On a false
// answer the settings and any lengths read are still filled in.
bool readJob(const CuttingJob& job, CuttingRules& rules, CuttingCounts& counts) {
    const std::vector<CountedLength> drums = piecesByLength(job.stock, false);
    const std::vector<CountedLength> pieces = piecesByLength(job.order, true);
    const CutSettings& s = job.settings;
    rules.fixed = s.fixedCutLoss;
    rules.variable = s.variableCutLoss;
    rules.maxCutLoss = s.maxCutLoss;
    rules.minRest = s.minRest;
    for (const CountedLength& row : drums) {
        rules.drumLengths.push_back(row.Length);
        counts.drums.push_back(row.Number);
    }
    for (const CountedLength& row : pieces) {
        rules.pieceLengths.push_back(row.Length);
        counts.pieces.push_back(row.Number);
    }
    return !drums.empty() && !pieces.empty();
}

std::optional<PatternCounts> patternsOfRows(const std::vector<ResultRow>& rows,
                                            const CuttingRules& rules, const CuttingCounts& counts,
                                            PatternPool& pool) {
    // Each length maps back to its type index so that the rows can be matched against the job's
    // counts.
    std::map<std::int64_t, int> drumType, pieceType;
    for (std::size_t t = 0; t < rules.drumLengths.size(); ++t) {
        drumType[rules.drumLengths[t]] = static_cast<int>(t);
    }
    for (std::size_t i = 0; i < rules.pieceLengths.size(); ++i) {
        pieceType[rules.pieceLengths[i]] = static_cast<int>(i);
    }
    std::map<std::size_t, std::int64_t> uses;
    CuttingCounts left = counts;
    for (const ResultRow& row : rows) {
        const auto drum = drumType.find(row.Drum);
        // left counts down from the job's counts; falling below zero means the rows use more drums
        // or pieces of a length than the job has.
        if (drum == drumType.end() || --left.drums[std::size_t(drum->second)] < 0) {
            return std::nullopt;
        }
        std::map<int, int> pieceCounts;
        for (const std::int32_t length : row.pieces) {
            const auto type = pieceType.find(length);
            if (type == pieceType.end() || --left.pieces[std::size_t(type->second)] < 0) {
                return std::nullopt;
            }
            ++pieceCounts[type->second];
        }
        Pattern pattern;
        pattern.drum = drum->second;
        // pieceCounts is a std::map, so uses come out in ascending type, as keyOf needs.
        pattern.uses.assign(pieceCounts.begin(), pieceCounts.end());
        completePattern(pattern, rules);
        if (!patternAllowed(pattern, rules) ||
            row.Drumrest != row.Drum - pattern.sum - rules.cutLoss(pattern.pieces)) {
            return std::nullopt;
        }
        // Keyed by pool index, so the plan comes out by ascending index. Patterns added for
        // earlier rows stay in the pool when a later row fails.
        ++uses[pool.add(std::move(pattern)).first];
    }
    return PatternCounts(uses.begin(), uses.end());
}

} // namespace reelcut
