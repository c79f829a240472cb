// Shared helpers of the optimiser tests: seeded and tiny jobs, plan checks, every plan of a job.
#pragma once

#include "engine/fast_engine.h"
#include "engine/run.h"
#include "optimise/optimiser.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace reelcut {

inline void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << "(" << row.Drumrest << ")" << row.Drum << "=" << formatLengths(row.pieces);
}

inline void PrintTo(const PlanScore& score, std::ostream* out) {
    *out << "{length " << score.placedLength << ", pieces " << score.placedPieces << ", lost "
         << score.lostMaterial << ", drums " << score.drumsCut << "}";
}

inline void PrintTo(const Summary& summary, std::ostream* out) {
    *out << "{scrap " << summary.totalScrap << ", back " << summary.backToStock << ", stock";
    for (const CountedLength& row : summary.remainingStock) {
        *out << " " << row.Number << "x" << row.Length;
    }
    *out << ", order";
    for (const CountedLength& row : summary.remainingOrder) {
        *out << " " << row.Number << "x" << row.Length;
    }
    const PlanFigures& f = summary.figures;
    *out << ", drums " << f.drumsUsed << "/" << f.drumLengthUsed << ", placed " << f.piecesPlaced
         << "/" << f.placedLength << ", unplaced " << f.piecesUnplaced << "/" << f.unplacedLength
         << ", cut " << f.cutLoss << ", utilisation " << f.utilisationPermille << "}";
}

} // namespace reelcut

namespace reelcut::test {

/// The job text of a failure: settings, stock and order.
inline std::string describe(const CuttingJob& job) {
    const CutSettings& s = job.settings;
    std::string text = "F" + std::to_string(s.fixedCutLoss) + " V" +
                       std::to_string(s.variableCutLoss) + " max" + std::to_string(s.maxCutLoss) +
                       " min" + std::to_string(s.minRest) + " stock";
    for (const InputRow& row : job.stock) {
        text += " " + std::to_string(row.number.value_or(0)) + "x" +
                std::to_string(row.length.value_or(0));
    }
    text += " order";
    for (const InputRow& row : job.order) {
        text += " " + std::to_string(row.number.value_or(0)) + "x" +
                std::to_string(row.length.value_or(0));
    }
    return text;
}

/// The plan the allowance sweep makes of a job.
inline std::vector<ResultRow> sweepPlan(const CuttingJob& job) {
    FastCuttingEngine engine;
    Expected<RunOutcome> outcome = runCalculation(engine, job);
    EXPECT_TRUE(outcome.ok());
    return outcome.ok() ? outcome.value().rows : std::vector<ResultRow>{};
}

/// What is wrong with a plan under the job's rules; empty when nothing is.
inline std::string planProblems(const CuttingJob& job, const std::vector<ResultRow>& rows) {
    const CutSettings& s = job.settings;
    std::map<std::int32_t, std::int64_t> drums, pieces;
    for (const CountedLength& row : piecesByLength(job.stock, false)) {
        drums[row.Length] += row.Number;
    }
    for (const CountedLength& row : piecesByLength(job.order, true)) {
        pieces[row.Length] += row.Number;
    }
    std::string problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = rows[i];
        const std::string at = "row " + std::to_string(i) + ": ";
        const auto k = static_cast<std::int64_t>(row.pieces.size());
        if (k < 1 || k > 20) {
            problems += at + "takes " + std::to_string(k) + " pieces; ";
        }
        std::int64_t sum = 0;
        for (std::size_t p = 0; p < row.pieces.size(); ++p) {
            sum += row.pieces[p];
            if (p > 0 && row.pieces[p] > row.pieces[p - 1]) {
                problems += at + "pieces not descending; ";
            }
            if (--pieces[row.pieces[p]] < 0) {
                problems +=
                    at + "more pieces of " + std::to_string(row.pieces[p]) + " than ordered; ";
            }
        }
        if (--drums[row.Drum] < 0) {
            problems += at + "more drums of " + std::to_string(row.Drum) + " than in stock; ";
        }
        const std::int64_t cut = k >= 2 ? s.fixedCutLoss + k * s.variableCutLoss : 0;
        const std::int64_t rest = std::int64_t{row.Drum} - sum - cut;
        if (row.Total != sum || row.Drumrest != rest) {
            problems += at + "total or rest does not add up; ";
        }
        if (rest < 0 || (rest > s.maxCutLoss && rest < s.minRest)) {
            problems += at + "rest " + std::to_string(rest) + " not allowed; ";
        }
    }
    return problems;
}

/// The shape of seeded random jobs.
struct RandomJobShape {
    int maxStockRows = 3;
    int maxDrums = 4; ///< per stock row
    int minDrum = 300;
    int maxDrum = 2000;
    int maxOrderRows = 6;
    int maxPieces = 5; ///< per order row
    int minPiece = 20;
    int maxPiece = 700;
};

/// A seeded random job: a few stock and order rows, settings with and without the band between
/// the maximum cut loss length and the minimum rest length.
inline CuttingJob randomJob(unsigned seed, const RandomJobShape& shape = {}) {
    std::mt19937 random(seed * 7919u + 101u);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    CuttingJob job;
    for (int i = pick(1, shape.maxStockRows); i > 0; --i) {
        job.stock.push_back({pick(1, shape.maxDrums), pick(shape.minDrum, shape.maxDrum)});
    }
    for (int i = pick(1, shape.maxOrderRows); i > 0; --i) {
        job.order.push_back({pick(0, shape.maxPieces), pick(shape.minPiece, shape.maxPiece)});
    }
    const std::int32_t maxCut = pick(1, 40);
    const std::int32_t minRest = pick(0, 3) == 0 ? pick(1, maxCut + 1) : pick(maxCut + 2, 300);
    job.settings = CutSettings{pick(0, 3), pick(0, 3), maxCut, minRest, 1, 1};
    return job;
}

/// A job of at most three drums and eight pieces, small enough to try every plan. Lengths come
/// from small palettes, so that drums and pieces share lengths.
inline CuttingJob tinyJob(unsigned seed) {
    std::mt19937 random(seed * 15485863u + 3u);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    CuttingJob job;
    const std::vector<int> drumPalette{pick(100, 1000), pick(100, 1000)};
    for (int i = pick(1, 3); i > 0; --i) {
        job.stock.push_back({1, drumPalette[std::size_t(pick(0, 1))]});
    }
    const std::vector<int> piecePalette{pick(10, 500), pick(10, 300), pick(10, 150), pick(1, 60)};
    for (int i = pick(1, 8); i > 0; --i) {
        job.order.push_back({1, piecePalette[std::size_t(pick(0, 3))]});
    }
    const std::int32_t maxCut = pick(1, 40);
    const std::int32_t minRest = pick(0, 3) == 0 ? pick(1, maxCut + 1) : pick(maxCut + 2, 200);
    job.settings = CutSettings{pick(0, 5), pick(0, 5), maxCut, minRest, 1, 1};
    return job;
}

/// Calls `visit` with the rows of every plan of a small job that keeps the rules, found by
/// trying every assignment of the pieces to the drums (or to none).
template <typename Visit> void forEachPlan(const CuttingJob& job, Visit visit) {
    std::vector<std::int32_t> drums, pieces;
    for (const CountedLength& row : piecesByLength(job.stock, false)) {
        drums.insert(drums.end(), std::size_t(row.Number), row.Length);
    }
    for (const CountedLength& row : piecesByLength(job.order, true)) {
        pieces.insert(pieces.end(), std::size_t(row.Number), row.Length);
    }
    const CutSettings& s = job.settings;
    const std::size_t choices = drums.size() + 1;
    std::vector<std::size_t> assignment(pieces.size(), 0); // drums.size(): not placed
    for (;;) {
        std::vector<ResultRow> rows(drums.size());
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            if (assignment[p] < drums.size()) {
                rows[assignment[p]].pieces.push_back(pieces[p]);
            }
        }
        std::vector<ResultRow> plan;
        bool allowed = true;
        for (std::size_t d = 0; d < drums.size() && allowed; ++d) {
            ResultRow& row = rows[d];
            const auto k = static_cast<std::int64_t>(row.pieces.size());
            if (k == 0) {
                continue;
            }
            row.Drum = drums[d];
            for (const std::int32_t piece : row.pieces) {
                row.Total += piece;
            }
            const std::int64_t rest = std::int64_t{row.Drum} - row.Total -
                                      (k >= 2 ? s.fixedCutLoss + k * s.variableCutLoss : 0);
            allowed = k <= 20 && rest >= 0 && (rest <= s.maxCutLoss || rest >= s.minRest);
            row.Drumrest = static_cast<std::int32_t>(rest);
            plan.push_back(row);
        }
        if (allowed) {
            visit(plan);
        }
        std::size_t p = 0;
        while (p < assignment.size() && ++assignment[p] == choices) {
            assignment[p++] = 0;
        }
        if (p == assignment.size()) {
            break;
        }
    }
}

/// The best score of any plan of a small job that places at least minPieces pieces.
inline PlanScore bestByEnumeration(const CuttingJob& job, std::int64_t minPieces) {
    PlanScore best; // the empty plan
    bool found = minPieces == 0;
    forEachPlan(job, [&](const std::vector<ResultRow>& plan) {
        const PlanScore score = scorePlan(plan, job.settings);
        if (score.placedPieces >= minPieces && (!found || betterPlan(score, best))) {
            best = score;
            found = true;
        }
    });
    return best;
}

} // namespace reelcut::test
