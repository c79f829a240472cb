// The optimiser's own view of a job: lengths by type with counts, cutting patterns and the pool
// that keeps them, and the objective's tiers.
#pragma once

#include "engine/job.h"
#include "engine/run.h"
#include "optimise/plan_score.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace reelcut {

/// The rules of a plan and the distinct lengths of one job; fixed for an optimisation.
struct CuttingRules {
    std::vector<std::int64_t> drumLengths;  ///< distinct drum lengths, ascending
    std::vector<std::int64_t> pieceLengths; ///< distinct piece lengths, descending
    std::int64_t fixed = 0;
    std::int64_t variable = 0;
    std::int64_t maxCutLoss = 0;
    std::int64_t minRest = 0;

    static constexpr int kMaxPiecesPerDrum = 20;

    /// The cut loss of a drum cut into k pieces: none for one piece.
    std::int64_t cutLoss(int k) const { return k >= 2 ? fixed + k * variable : 0; }
    /// Whether a rest may stay: scrap (at most the maximum cut loss length) or back to stock.
    bool restAllowed(std::int64_t rest) const {
        return rest >= 0 && (rest <= maxCutLoss || rest >= minRest);
    }
    /// The largest rest that is scrap, or -1 when every allowed rest goes back to stock.
    std::int64_t largestScrap() const { return std::min(maxCutLoss, minRest - 1); }
    /// What a drum of k pieces summing to `sum` loses (see PlanScore::lostMaterial).
    std::int64_t lossOf(std::int64_t drum, std::int64_t sum, int k) const {
        const std::int64_t rest = drum - sum - cutLoss(k);
        return rest >= minRest ? fixed + k * variable : drum - sum;
    }
};

/// How many drums and pieces of each type one problem has (the whole job, or the part of it a
/// neighbourhood frees), and how many pieces its plans must place at least.
struct CuttingCounts {
    std::vector<std::int64_t> drums;  ///< per drum type
    std::vector<std::int64_t> pieces; ///< per piece type
    std::int64_t minPieces = 0;
};

/// One way to cut a drum: the drum type and how many pieces of each type it gives.
struct Pattern {
    int drum = 0;                          ///< drum type
    std::vector<std::pair<int, int>> uses; ///< (piece type, count), by ascending type
    std::int64_t sum = 0;                  ///< length of the pieces
    int pieces = 0;                        ///< number of pieces
    std::int64_t loss = 0;                 ///< lost material (see PlanScore)
};

/// Fills a pattern's sum, piece count and loss from its drum and uses.
void completePattern(Pattern& pattern, const CuttingRules& rules);
/// Whether a pattern obeys the rules (1 to 20 pieces, an allowed rest).
bool patternAllowed(const Pattern& pattern, const CuttingRules& rules);
/// How many times a pattern fits into the counts (drums and pieces).
std::int64_t patternCapacity(const Pattern& pattern, const CuttingCounts& counts);

/// The patterns met so far, each once; a pattern keeps its index until the pool is pruned. Each
/// pattern remembers when it was last used, so that a pool kept within a size drops the patterns
/// nothing has needed for longest.
class PatternPool {
public:
    /// What prune() gives for the index of a pattern it dropped.
    static constexpr std::size_t kDropped = static_cast<std::size_t>(-1);

    /// The pattern's index, adding it when it is new; second is true when it was added. Either
    /// way the pattern counts as used now: it was just found.
    std::pair<std::size_t, bool> add(Pattern pattern);
    const Pattern& operator[](std::size_t index) const { return m_patterns[index]; }
    std::size_t size() const { return m_patterns.size(); }

    /// Marks a pattern as used now.
    void markUsed(std::size_t index) { m_lastUse[index] = m_clock; }
    /// Starts a new period of use: a pattern used from now on is more recent than every pattern
    /// used before.
    void tick() { ++m_clock; }
    /// Keeps the pinned patterns and, up to `keep` patterns in all, those used most recently (of
    /// two used in the same period, the one added later); the others go. The kept patterns keep
    /// their order. The answer maps each index before to the index after, or to kDropped.
    std::vector<std::size_t> prune(std::size_t keep, const std::vector<std::size_t>& pinned);

private:
    std::vector<Pattern> m_patterns;
    std::vector<std::uint64_t> m_lastUse; ///< per pattern: the period it was last used in
    std::map<std::vector<int>, std::size_t> m_index;
    std::uint64_t m_clock = 0;
};

/// A plan as patterns of the pool with how many drums are cut by each, by ascending index.
using PatternCounts = std::vector<std::pair<std::size_t, std::int64_t>>;

/// The score of a plan given as pattern counts.
PlanScore scoreCounts(const PatternCounts& plan, const PatternPool& pool);
/// The result rows of a plan, in a fixed order: drums ascending, then pieces descending.
std::vector<ResultRow> rowsOf(const PatternCounts& plan, const PatternPool& pool,
                              const CuttingRules& rules);

/// Marks every pattern of a plan as used now.
void markPlanUsed(PatternPool& pool, const PatternCounts& plan);

/// The rules and the counts of a job: drum types by ascending length, piece types by descending
/// length. False when it has no drum or no piece, so nothing to cut.
bool readJob(const CuttingJob& job, CuttingRules& rules, CuttingCounts& counts);
/// A plan's rows as patterns of the pool (added where new), by ascending index; none when the rows
/// are not a plan of the job: a length it does not have, more drums or pieces than it has, a
/// pattern against the rules or a rest that does not follow from the pieces.
std::optional<PatternCounts> patternsOfRows(const std::vector<ResultRow>& rows,
                                            const CuttingRules& rules, const CuttingCounts& counts,
                                            PatternPool& pool);

/// One tier of the objective, to be minimised: a weight on placed length, placed pieces, lost
/// material and drums cut.
struct Tier {
    std::int64_t length = 0;
    std::int64_t pieces = 0;
    std::int64_t loss = 0;
    std::int64_t drums = 0;

    std::int64_t of(const PlanScore& s) const {
        return length * s.placedLength + pieces * s.placedPieces + loss * s.lostMaterial +
               drums * s.drumsCut;
    }
    double of(const Pattern& p) const { return double(valueOf(p)); }
    std::int64_t valueOf(const Pattern& p) const {
        return length * p.sum + pieces * p.pieces + loss * p.loss + drums;
    }
};

/// The objective as tiers, compared in order. Where the weights stay well inside the exact
/// integers of a double (below 2^44), placed length and pieces are one tier (length x W + pieces,
/// W above any piece count) and so are loss and drums (loss x (N + 1) + drums, N above any drum
/// count); otherwise each figure is a tier of its own. Either way the tiers order plans exactly
/// as betterPlan does.
struct Objective {
    std::vector<Tier> tiers;
    bool joinedPlacement = false; ///< length and pieces are one tier, with pieceWeight
    bool joinedLoss = false;      ///< loss and drums are one tier, with drumWeight
    std::int64_t pieceWeight = 1; ///< W
    std::int64_t drumWeight = 1;  ///< N + 1
    std::int64_t mostDrums = 0;   ///< N

    std::vector<std::int64_t> values(const PlanScore& score) const;
};

/// The tiers for a problem of these rules and counts.
Objective objectiveFor(const CuttingRules& rules, const CuttingCounts& counts);

} // namespace reelcut
