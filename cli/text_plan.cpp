// reelcut-cli's plan as text: the rows, the references, the figures, the bound, what remains.
#include "cli/text_plan.h"

#include "tables/integer.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace reelcut {

namespace {

// Right-aligns text in a column of the given width; text as wide as the width or wider comes back
// unchanged, so a long value widens its row instead of being cut. For example, "42" in width 6
// becomes four spaces then "42".
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The left-aligned counterpart of padLeft, used for the Lengths column, whose text is a list
// rather than a single number.
std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// Prints a titled Number, Length and Total table of the rows, or "(none)" under the title when
// there are none.
void printCounted(std::ostream& out, const char* title, const std::vector<CountedLength>& rows) {
    out << title << '\n';
    if (rows.empty()) {
        out << "  (none)\n";
        return;
    }
    // The starting widths are those of the headings ("Number" and "Length" are 6 characters,
    // "Total" 5), so no column is narrower than its heading.
    std::size_t w1 = 6, w2 = 6, w3 = 5;
    for (const CountedLength& row : rows) {
        w1 = std::max(w1, std::to_string(row.Number).size());
        w2 = std::max(w2, std::to_string(row.Length).size());
        // Number is widened to std::int64_t before the multiplication, so the product is formed in
        // 64 bits. For example, Number 3 and Length 250 give Total 750, three characters, and the
        // column keeps its minimum of 5.
        w3 = std::max(w3, std::to_string(std::int64_t(row.Number) * row.Length).size());
    }
    out << "  " << padLeft("Number", w1) << "  " << padLeft("Length", w2) << "  "
        << padLeft("Total", w3) << '\n';
    for (const CountedLength& row : rows) {
        out << "  " << padLeft(std::to_string(row.Number), w1) << "  "
            << padLeft(std::to_string(row.Length), w2) << "  "
            << padLeft(std::to_string(std::int64_t(row.Number) * row.Length), w3) << '\n';
    }
}

/// Every cut drum with its reference and its pieces with theirs, numbered as the plan's rows.
void printReferences(std::ostream& out, const PlanSheet& sheet) {
    out << "References\n";
    // The width comes from the number of drums; a longer row number is still printed in full
    // because padLeft never cuts.
    const std::size_t numberWidth = std::to_string(sheet.drums.size()).size();
    for (const SheetDrum& drum : sheet.drums) {
        // resultRow counts from zero, so adding 1 numbers drums as the plan's rows are shown. The
        // ": " separator appears only when there is a reference, so a drum without one ends at its
        // length.
        out << "  " << padLeft(std::to_string(drum.resultRow + 1), numberWidth) << "  Drum "
            << drum.length << (drum.reference.empty() ? "" : ": ")
            << escapedControls(drum.reference) << '\n';
        // The width is worked out per drum, so the pieces line up within a drum but not across
        // drums.
        std::size_t lengthWidth = 0;
        for (const SheetPiece& piece : drum.pieces) {
            lengthWidth = std::max(lengthWidth, std::to_string(piece.length).size());
        }
        for (const SheetPiece& piece : drum.pieces) {
            // The indent is numberWidth + 6: two spaces, the number and two more spaces reach the
            // word "Drum", and the pieces start two characters further in.
            out << std::string(numberWidth + 6, ' ')
                << padLeft(std::to_string(piece.length), lengthWidth)
                << (piece.reference.empty() ? "" : "  ") << escapedControls(piece.reference)
                << '\n';
        }
    }
}

} // namespace

namespace {

/// The plan's rows from `first`, `count` of them, as a table under "Cutting plan".
void printRows(std::ostream& out, const std::vector<ResultRow>& all, std::size_t first,
               std::size_t count) {
    // The headings set the minimum widths, as in printCounted.
    const std::string h1 = "Drum remainder", h2 = "Drum length", h3 = "Lengths", h4 = "Total";
    std::size_t w1 = h1.size(), w2 = h2.size(), w3 = h3.size(), w4 = h4.size();
    std::vector<std::string> lengths;
    lengths.reserve(count);
    // The first pass formats each row's lengths once, keeping them for the second pass, and widens
    // each column to its widest cell. Rows are read without bounds checks, so first + count must
    // not exceed all.size().
    for (std::size_t i = first; i < first + count; ++i) {
        const ResultRow& row = all[i];
        lengths.push_back(formatLengths(row.pieces));
        w1 = std::max(w1, std::to_string(row.Drumrest).size());
        w2 = std::max(w2, std::to_string(row.Drum).size());
        w3 = std::max(w3, lengths.back().size());
        w4 = std::max(w4, std::to_string(row.Total).size());
    }
    out << "Cutting plan\n";
    // With count 0 the heading is still printed, followed by "(no drum cut)" in place of an empty
    // table.
    if (count == 0) {
        out << "  (no drum cut)\n";
        return;
    }
    // The Lengths column is left-aligned with padRight; the numeric columns are right-aligned.
    out << "  " << padLeft(h1, w1) << "  " << padLeft(h2, w2) << "  " << padRight(h3, w3) << "  "
        << padLeft(h4, w4) << '\n';
    for (std::size_t i = 0; i < count; ++i) {
        const ResultRow& row = all[first + i];
        out << "  " << padLeft(std::to_string(row.Drumrest), w1) << "  "
            << padLeft(std::to_string(row.Drum), w2) << "  " << padRight(lengths[i], w3) << "  "
            << padLeft(std::to_string(row.Total), w4) << '\n';
    }
}

void printFigures(std::ostream& out, const PlanFigures& f) {
    out << "Plan figures\n"
        << "  Drums used:       " << f.drumsUsed << " (length " << f.drumLengthUsed << ")\n"
        << "  Pieces placed:    " << f.piecesPlaced << " (length " << f.placedLength << ")\n"
        << "  Pieces unplaced:  " << f.piecesUnplaced << " (length " << f.unplacedLength << ")\n"
        << "  Total cut loss:   " << f.cutLoss << '\n'
        << "  Utilisation:      " << f.utilisationText() << " %\n\n";
}

// "Optimal" is printed only when proven is set. The time-limit note is added whenever timedOut is
// set, whether or not the plan is proven.
void printBound(std::ostream& out, const PlanProof& proof) {
    out << "Bound\n"
        << "  Lost material:    " << proof.lostMaterial << " (no plan that places as much loses "
        << "less than " << proof.lossBound << ")\n"
        << "  Placeable length: " << proof.placeableLength << '\n'
        << "  " << (proof.proven ? "Optimal" : "Not proven optimal")
        << (proof.timedOut ? " (time limit reached)" : "") << "\n\n";
}

/// The name of a cable type as the text plan shows it.
std::string cableName(const std::string& cable) {
    // An empty name is shown as "(no type)". Other names have their control characters escaped, as
    // the progress line shows them.
    return cable.empty() ? std::string("(no type)") : escapedControls(cable);
}

/// Each cable type's part of the plan: its rows, figures, bound and what it leaves.
void printSections(std::ostream& out, const CalculatedPlan& plan) {
    // Each section's rows are the slice firstRow to firstRow + rowCount of the plan's rows, and
    // sections are numbered "i of n".
    const std::vector<PlanSection>& sections = plan.sections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const PlanSection& section = sections[i];
        out << "Cable: " << cableName(section.cable) << " (" << i + 1 << " of " << sections.size()
            << ")\n";
        // This note comes before the section's table, figures and remaining lists, which are
        // printed as usual.
        if (section.noDrumInStock) {
            out << "No drum of cable " << cableName(section.cable)
                << " in stock: its pieces stay unplaced\n";
        }
        printRows(out, plan.rows(), section.firstRow, section.rowCount);
        out << '\n';
        printFigures(out, section.summary.figures);
        if (section.bound) {
            printBound(out, *section.bound);
        }
        printCounted(out, "Remaining stock", section.summary.remainingStock);
        out << '\n';
        printCounted(out, "Remaining order", section.summary.remainingOrder);
        out << '\n';
    }
    // This heading closes the per-type sections; the job-wide totals that printPlan prints next
    // come under it.
    out << "Whole job (" << sections.size() << " cable types)\n";
}

} // namespace

void printPlan(std::ostream& out, const CalculatedPlan& plan) {
    const RunOutcome& outcome = plan.outcome();
    // The sheet is fetched only when the plan has references. The References block is skipped when
    // there is no sheet or when the sheet has no drums.
    const PlanSheet* sheet = plan.hasReferences() ? plan.sheet() : nullptr;
    // With cable types, each section prints its own remaining stock and order, so the job-wide
    // remaining lists below are printed only for a plan without types.
    if (plan.hasCableTypes()) {
        printSections(out, plan);
    } else {
        printRows(out, outcome.rows, 0, outcome.rows.size());
    }
    if (sheet != nullptr && !sheet->drums.empty()) {
        out << '\n';
        printReferences(out, *sheet);
    }
    out << '\n'
        << "Total scrap:    " << outcome.summary.totalScrap << '\n'
        << "Back to stock:  " << outcome.summary.backToStock << "\n\n";
    printFigures(out, outcome.summary.figures);
    if (const auto& proof = plan.bound()) {
        printBound(out, *proof);
    }
    if (!plan.hasCableTypes()) {
        printCounted(out, "Remaining stock", outcome.summary.remainingStock);
        out << '\n';
        printCounted(out, "Remaining order", outcome.summary.remainingOrder);
        out << '\n';
    }
    // The last line reads "Stopped!" or "Finished!" according to outcome.stopped.
    out << "Calculations:   " << formatGrouped(outcome.totalCalcs) << '\n'
        << "Duration:       " << formatSeconds2(outcome.elapsedMs) << " s\n"
        << (outcome.stopped ? "Stopped!" : "Finished!") << '\n';
}

void printApplied(std::ostream& out, const ApplyReport& apply) {
    // When written is false, both file names are printed and the two files are reported as left
    // unchanged.
    if (!apply.written) {
        out << "\nStock not updated: the plan cuts nothing, so "
            << escapedControls(apply.stockFile.string()) << " and "
            << escapedControls(apply.orderFile.string()) << " stay as they are\n";
        return;
    }
    const UpdateCounts& c = apply.counts;
    out << "\nStock updated: " << escapedControls(apply.stockFile.string()) << " and "
        << escapedControls(apply.orderFile.string())
        << " written (the files they replaced are kept as .prev)\n"
        << "  Drums used:       " << c.drumsUsed << " (stock rows used up: " << c.stockRowsGone
        << ")\n"
        << "  Rests to stock:   " << c.restsToStock << " (new stock rows)\n"
        << "  Rests scrapped:   " << c.restsScrapped << '\n'
        << "  Pieces cut:       " << c.piecesCut << " (order rows done: " << c.orderRowsGone
        << ")\n";
}

void printLabelsWritten(std::ostream& out, const LabelsReport& labels) {
    // Nothing is printed when --labels was not given or its status failed.
    if (!labels.asked || !labels.status.ok()) {
        return;
    }
    // With an ok status, written set to false means the plan cuts no pieces.
    if (labels.written) {
        out << "\nLabels written: " << escapedControls(labels.file.string()) << '\n';
    } else {
        out << "\nNo labels written: the plan cuts no pieces\n";
    }
}

} // namespace reelcut
