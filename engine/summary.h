// The summary of a plan: totals, remaining stock and order, and the plan figures, for every method.
#pragma once

#include "engine/job.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace reelcut {

class CuttingEngine;

/// Counts pieces by length into rows, keeping the order in which the lengths first come.
class LengthCounter {
public:
    /// Counts on from the rows already there (each length at most once).
    explicit LengthCounter(std::vector<CountedLength>& rows);
    /// Adds `count` pieces of a length: raises the count of its row or appends a row.
    void add(std::int32_t length, std::int32_t count = 1);

private:
    std::vector<CountedLength>& m_rows;
    std::unordered_map<std::int32_t, std::size_t> m_index;
};

/// How good a plan is, in figures.
struct PlanFigures {
    std::int64_t drumsUsed = 0;           ///< drums cut
    std::int64_t drumLengthUsed = 0;      ///< their total length
    std::int64_t piecesPlaced = 0;        ///< order pieces cut from a drum
    std::int64_t placedLength = 0;        ///< their total length
    std::int64_t piecesUnplaced = 0;      ///< order pieces that found no drum
    std::int64_t unplacedLength = 0;      ///< their total length
    std::int64_t cutLoss = 0;             ///< cable lost by cutting, over all drums
    std::int64_t totalScrap = 0;          ///< remainders thrown away
    std::int64_t backToStock = 0;         ///< remainders returned to stock
    std::int64_t utilisationPermille = 0; ///< placed length per used drum length, in 0.1 %

    /// The utilisation as a percentage with one decimal ("99.5").
    std::string utilisationText(char decimalSeparator = '.') const;
    bool operator==(const PlanFigures&) const = default;
};

/// The figures of result rows; the unplaced pieces come from the order pieces left free.
PlanFigures planFigures(const std::vector<ResultRow>& rows, std::int64_t minRest,
                        const std::vector<Piece>& orderPieces);

/// Placed length per used drum length in 0.1 %, rounded half up; 0 when no drum is used.
std::int64_t utilisationPermille(std::int64_t placedLength, std::int64_t drumLengthUsed);

/// What a run leaves: the two totals and the remaining stock and order.
struct Summary {
    std::int64_t totalScrap = 0;               ///< remainders below the minimum rest length
    std::int64_t backToStock = 0;              ///< remainders of at least the minimum rest length
    std::vector<CountedLength> remainingStock; ///< free drums (ascending), then remnants
    std::vector<CountedLength> remainingOrder; ///< unplaced pieces (descending)
    PlanFigures figures;

    bool operator==(const Summary&) const = default;
};

/// What a plan leaves, from its rows and what it left unused: the totals, the remaining stock
/// (the free drums, then each rest of at least the minimum rest length, equal lengths joined),
/// the remaining order (the free pieces) and the figures. Every method's plan ends here.
Summary planSummary(const std::vector<ResultRow>& rows, std::int64_t minRest,
                    std::vector<CountedLength> freeDrums, std::vector<CountedLength> freePieces);

/// Adds the summary of a part of a job (one cable type) to the whole job's: totals and figures
/// summed, the remaining stock and order appended.
void addSummary(Summary& whole, const Summary& part);

/// Builds the totals and the remaining tables from the engine's result and piece lists.
Summary summarize(const CuttingEngine& engine);

} // namespace reelcut
