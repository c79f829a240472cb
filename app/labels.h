#pragma once
// The texts of the labels for the cut pieces and for the rests that go back to stock, and the
// labels as a PDF file, which the CLI writes through the drawing module loaded on demand.
#include "app/plan_sheet.h"
#include "tables/status.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace reelcut {

/// The words of the labels, their %1 and %2 filled as QString::arg fills them (a %L1 too, but
/// without digit grouping). The window passes them in the user's language; the defaults are
/// English.
struct LabelWords {
    std::string pieceOf = "Piece %1 of %2";  ///< %1 the piece on its drum, %2 the drum's pieces
    std::string length = "Length %1";        ///< %1 the length
    std::string drum = "Drum %1, length %2"; ///< %1 the drum's number in the plan, %2 its length
    std::string restToStock = "Rest, back to stock"; ///< the title of a rest's label
};

/// How a line of a label is set.
enum class LabelStyle {
    Title,     ///< bold: what the label is ("Piece 2 of 3")
    Length,    ///< large and bold: the length
    Plain,     ///< one line
    Reference, ///< a reference: wrapped onto two lines at most, then shortened
};

/// One line of a label's text, in UTF-8.
struct LabelTextLine {
    LabelStyle style = LabelStyle::Plain;
    std::string text;
};

/// One label: its lines, which its QR code holds too.
struct LabelText {
    bool rest = false; ///< a rest that goes back to stock, not a piece
    std::vector<LabelTextLine> lines;
    /// The text its QR code holds: the lines, one a line.
    std::string text() const;
};

/// The label stock the labels are printed on.
enum class LabelLayout {
    Sheet, ///< A4 sheet of 3 x 8 labels of 70 x 37 mm
    Roll,  ///< a roll of single labels of 62 x 29 mm, one label a page
};

/// Longest reference a label holds, in UTF-16 code units (as the drawing counts characters); a
/// longer one ends in "…" on the label and in its QR code, which then stays small enough to read
/// at label size.
inline constexpr int kLabelReferenceLimit = 80;

/// The labels of a plan: for each drum in the plan's order one per piece ("Piece k of n", its
/// length, its reference, the drum's number, length and reference), then one for its rest when
/// that goes back to stock (its length and the drum's). A reference's control characters become
/// spaces and bytes that are not UTF-8 become U+FFFD.
std::vector<LabelText> planLabels(const PlanSheet& sheet, const LabelWords& words);

/// The labels as the bytes of a PDF file, drawn by the label module, which is loaded on the first
/// call. Fails when the module cannot be loaded or the labels cannot be drawn, and when stop is
/// set before the last page is begun (the drawing ends at the next page).
Expected<std::string> drawLabelsPdf(const std::vector<LabelText>& labels, LabelLayout layout,
                                    const std::atomic<bool>* stop = nullptr);

/// Writes the labels as a PDF file in one piece (the old file or the new one, never half a
/// file), drawn by the label module, which is loaded on the first call. Fails when the module
/// cannot be loaded, when the labels cannot be drawn, or when the file cannot be written; and
/// when stop is set (by another thread or a signal handler) before the last page is begun: the
/// drawing ends at the next page and nothing is written.
Status writeLabelsPdfFile(const std::filesystem::path& path, const std::vector<LabelText>& labels,
                          LabelLayout layout, const std::atomic<bool>* stop = nullptr);

} // namespace reelcut
