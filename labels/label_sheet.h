#pragma once
// Drawing the labels for the cut pieces and for the rests that go back to stock, each with a QR
// code of its text, on a sheet of A4 labels or on a roll of single labels; the window and the
// CLI's label module both draw through it.
#include "app/labels.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;

namespace reelcut {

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

/// One line of a label's text, as it is drawn.
struct LabelLine {
    using Style = LabelStyle;
    Style style = Style::Plain;
    QString text;
};

/// One label as it is drawn: its lines of text, which its QR code holds too.
struct Label {
    bool rest = false; ///< a rest that goes back to stock, not a piece
    std::vector<LabelLine> lines;
    /// The text its QR code holds: the lines, one a line.
    QString text() const;
};

/// The labels made in app/ (UTF-8) as they are drawn.
std::vector<Label> drawnLabels(const std::vector<LabelText>& labels);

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

/// Asked before each page is begun whether the drawing is to end there (Stop in the window, a
/// signal to the calculator); none: never.
using LabelsStopAsked = std::function<bool()>;

/// Draws the labels on device, whose paper is set to the layout's (no margins), starting a new
/// page when a page is full. False when the device cannot be painted on, and when stopAsked
/// answered yes: then the pages begun are on device and no more. A printer must be set to its
/// full page first, so that the labels are placed on the paper itself.
bool paintLabels(QPagedPaintDevice& device, const std::vector<Label>& labels, LabelLayout layout,
                 const LabelsStopAsked& stopAsked = {});

/// Writes the labels to out as a PDF file (title: the document's title) as they are drawn, page
/// by page, so that the whole file is never held here. False as for paintLabels: out then holds
/// the pages begun, not the labels.
bool writeLabelsPdf(QIODevice& out, const std::vector<Label>& labels, LabelLayout layout,
                    const QString& title, const LabelsStopAsked& stopAsked = {});

/// The labels as the bytes of a PDF file (title: the document's title); empty when they could not
/// be drawn or stopAsked answered yes.
QByteArray labelsPdf(const std::vector<Label>& labels, LabelLayout layout, const QString& title,
                     const LabelsStopAsked& stopAsked = {});

} // namespace reelcut
