#pragma once
// Labels for the cut pieces and for the rests that go back to stock, each with a QR code of its
// text, on a sheet of A4 labels or on a roll of single labels.
#include "app/plan_sheet.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

namespace reelcut {

/// The label stock the labels are printed on.
enum class LabelLayout {
    Sheet, ///< A4 sheet of 3 x 8 labels of 70 x 37 mm
    Roll,  ///< a roll of single labels of 62 x 29 mm, one label a page
};

/// Where the labels of a layout lie, in millimetres.
struct LabelGeometry {
    QSizeF page;       ///< the paper
    QSizeF label;      ///< one label
    int columns = 1;   ///< labels side by side
    int rows = 1;      ///< labels one under another
    QPointF origin;    ///< the top-left corner of the first label on the paper
    QMarginsF padding; ///< kept free inside a label's edges
    int perPage() const { return columns * rows; }
    /// The rectangle of the label at this place on its page (0 is top left, then along the row).
    QRectF labelRect(int place) const;
};

/// The geometry of a layout.
LabelGeometry labelGeometry(LabelLayout layout);

/// One line of a label's text.
struct LabelLine {
    enum class Style {
        Title,     ///< bold: what the label is ("Piece 2 of 3")
        Length,    ///< large and bold: the length
        Plain,     ///< one line
        Reference, ///< a reference: wrapped onto two lines at most, then shortened
    };
    Style style = Style::Plain;
    QString text;
};

/// One label: its lines of text, which its QR code holds too.
struct Label {
    bool rest = false; ///< a rest that goes back to stock, not a piece
    std::vector<LabelLine> lines;
    /// The text its QR code holds: the lines, one a line.
    QString text() const;
};

/// Longest reference a label holds, in characters; a longer one ends in "…" on the label and in
/// its QR code, which then stays small enough to read at label size.
inline constexpr int kLabelReferenceLimit = 80;

/// The labels of a plan in the active language: for each drum in the plan's order one per piece
/// ("Piece k of n", its length, its reference, the drum's number, length and reference), then one
/// for its rest when that goes back to stock (its length and the drum's).
std::vector<Label> planLabels(const PlanSheet& sheet);

/// One line as drawn on a label, in millimetres from the label's top-left corner.
struct DrawnLine {
    QString text;
    QRectF box;
    bool bold = false;
    qreal pointSize = 0;
};

/// Where a label's QR code and lines go, in millimetres from its top-left corner: references are
/// wrapped onto two lines at most and shortened with "…", and the type is made smaller until all
/// fits inside the label. The fonts are measured on device.
struct LabelDrawing {
    QRectF qr;
    std::vector<DrawnLine> lines;
};
LabelDrawing layoutLabel(const Label& label, LabelLayout layout, QPaintDevice* device);

/// The modules of a QR code of text (true: dark), row by row; empty when it cannot be made.
std::vector<std::vector<bool>> qrModules(const QString& text);

/// Draws the labels on device, whose paper is set to the layout's (no margins), starting a new
/// page when a page is full. False when the device cannot be painted on.
bool paintLabels(QPagedPaintDevice& device, const std::vector<Label>& labels, LabelLayout layout);

/// The labels as the bytes of a PDF file (title: the document's title).
QByteArray labelsPdf(const std::vector<Label>& labels, LabelLayout layout, const QString& title);

} // namespace reelcut
