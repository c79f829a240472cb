// The plan rule checker, counting drums and pieces by length and sharing no planning code.
#include "support/plan_rules.h"

#include <cstdint>
#include <map>

namespace reelcut::test {
namespace {

// The most pieces one drum may give; a row with more, or with none at all, is reported.
constexpr std::int64_t kMostPiecesPerDrum = 20;

/// How many drums or pieces of each length the rows hold.
std::map<std::int64_t, std::int64_t> countByLength(const std::vector<InputRow>& rows) {
    std::map<std::int64_t, std::int64_t> counts;
    for (const InputRow& row : rows) {
        // A row adds to its length only when its number is present and positive, so a missing,
        // zero or negative number holds nothing, and an empty length counts as 0. Two rows of
        // length 500 with numbers 3 and 2 give counts[500] = 5.
        if (row.number.has_value() && *row.number > 0) {
            counts[row.length.value_or(0)] += *row.number;
        }
    }
    return counts;
}

std::string times(std::int64_t count) {
    // Wording for the overuse message: 1 gives "once", 3 gives "3 times".
    return count == 1 ? "once" : std::to_string(count) + " times";
}

std::string piecesText(const std::vector<std::int32_t>& pieces) {
    std::string text;
    for (std::int32_t piece : pieces) {
        // Each piece is followed by a semicolon, so pieces 300 and 200 read "300;200;" and a row
        // without pieces gives an empty text.
        text += std::to_string(piece) + ';';
    }
    return text;
}

/// Lengths used more often than available, one line per length.
void reportOveruse(const std::map<std::int64_t, std::int64_t>& used,
                   const std::map<std::int64_t, std::int64_t>& available, const char* what,
                   const char* holder, std::vector<std::string>& violations) {
    for (const auto& [length, count] : used) {
        const auto found = available.find(length);
        // A length missing from the available map counts as held 0, so a length that is not in the
        // stock or order at all is always reported. Every used count is at least 1.
        const std::int64_t held = found == available.end() ? 0 : found->second;
        if (count > held) {
            violations.push_back(std::string(what) + " " + std::to_string(length) + " is cut " +
                                 times(count) + ", but the " + holder + " holds " +
                                 (held == 0 ? std::string("none") : std::to_string(held)));
        }
    }
}

} // namespace

// The row checks come first, in row order. Drum overuse follows, then piece overuse, each in
// ascending length because std::map iterates its keys in order.
std::vector<std::string> planViolations(const CuttingJob& job, const std::vector<ResultRow>& rows) {
    const CutSettings& cut = job.settings;
    std::vector<std::string> violations;
    std::map<std::int64_t, std::int64_t> drumsUsed;
    std::map<std::int64_t, std::int64_t> piecesUsed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = rows[i];
        // Rows are numbered from 1, for example "row 2 (drum 1000: 300;200;)".
        const std::string where = "row " + std::to_string(i + 1) + " (drum " +
                                  std::to_string(row.Drum) + ": " + piecesText(row.pieces) + ")";
        // Every row counts its drum and pieces even when it breaks another rule, so overuse is
        // judged over all rows.
        ++drumsUsed[row.Drum];
        std::int64_t sum = 0;
        for (std::int32_t piece : row.pieces) {
            ++piecesUsed[piece];
            sum += piece;
        }
        const auto k = static_cast<std::int64_t>(row.pieces.size());
        if (k < 1 || k > kMostPiecesPerDrum) {
            violations.push_back(where + ": " + std::to_string(k) +
                                 " pieces, but a drum gives 1 to 20");
        }
        if (sum != row.Total) {
            violations.push_back(where + ": Total " + std::to_string(row.Total) +
                                 " is not the sum of the pieces, " + std::to_string(sum));
        }
        // The cut loss is widened to 64 bits before the multiply and add. For example, Fixed 10,
        // Variable 5 and three pieces give 10 + 3 x 5 = 25. Zero or one piece gives no loss.
        const std::int64_t cutLoss =
            k >= 2 ? std::int64_t{cut.fixedCutLoss} + k * std::int64_t{cut.variableCutLoss} : 0;
        // The rest is derived from the stated Total, not the summed pieces, so a wrong Total is
        // reported by the sum check and the rest is still judged against it. Drum 1000 with Total
        // 500 and two pieces (Fixed 10, Variable 5) gives 1000 - 500 - 20 = 480.
        const std::int64_t rest = std::int64_t{row.Drum} - row.Total - cutLoss;
        if (row.Drumrest != rest) {
            const std::string lossText = k >= 2 ? "Fixed " + std::to_string(cut.fixedCutLoss) +
                                                      " + " + std::to_string(k) + " x Variable " +
                                                      std::to_string(cut.variableCutLoss)
                                                : std::string("none for a single piece");
            violations.push_back(where + ": Drumrest " + std::to_string(row.Drumrest) +
                                 " should be Drum - Total - cut loss = " + std::to_string(rest) +
                                 " (cut loss " + std::to_string(cutLoss) + ": " + lossText + ")");
        }
        // A negative rest gets only this message. A non-negative rest is reported when it lies
        // strictly between maxCutLoss and minRest: with 50 and 200, a rest of 120 is reported,
        // while 50 and 200 are not. When maxCutLoss >= minRest, no rest falls in between.
        if (row.Drumrest < 0) {
            violations.push_back(where + ": Drumrest " + std::to_string(row.Drumrest) +
                                 " is negative");
        } else if (row.Drumrest > cut.maxCutLoss && row.Drumrest < cut.minRest) {
            violations.push_back(where + ": Drumrest " + std::to_string(row.Drumrest) +
                                 " is neither scrap (at most the maximum cut loss length " +
                                 std::to_string(cut.maxCutLoss) +
                                 ") nor a rest for stock (at least the minimum " + "rest length " +
                                 std::to_string(cut.minRest) + ")");
        }
    }
    // Stock overuse lines come before order overuse lines.
    reportOveruse(drumsUsed, countByLength(job.stock), "drum", "stock", violations);
    reportOveruse(piecesUsed, countByLength(job.order), "piece", "order", violations);
    return violations;
}

} // namespace reelcut::test
