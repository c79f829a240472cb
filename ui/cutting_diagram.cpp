// Grouping drums, the plan figures' lines, and the one painter routine of the cutting diagram.
#include "ui/cutting_diagram.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>

namespace reelcut {

namespace {

/// Draws text centred in a box when it fits.
void label(QPainter& painter, const QRectF& box, const QString& text) {
    // The +4 leaves two units of room on each side; text that does not fit is left out entirely
    // rather than clipped.
    if (painter.fontMetrics().horizontalAdvance(text) + 4 <= box.width()) {
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

/// Draws a length and, when there is room for two lines, its reference under it, shortened with
/// "..." to the box; a reference that would show only the dots is left out.
void labelWithReference(QPainter& painter, const QRectF& box, const QString& length,
                        const std::string& reference) {
    const QFontMetricsF metrics(painter.font());
    // One centred line when there is no reference or the box is shorter than two lines of the
    // current font.
    if (reference.empty() || box.height() < 2 * metrics.height()) {
        label(painter, box, length);
        return;
    }
    const QRectF upper(box.left(), box.top(), box.width(), box.height() / 2);
    const QRectF lower(box.left(), box.center().y(), box.width(), box.height() / 2);
    label(painter, upper, length);
    const QString full = QString::fromStdString(reference);
    const QString shown = metrics.elidedText(full, Qt::ElideRight, box.width() - 4);
    // An elided result of two characters or fewer carries little beyond the ellipsis, so only a
    // full reference or a longer shortened one is drawn.
    if (!shown.isEmpty() && (shown == full || shown.size() > 2)) {
        painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, shown);
    }
}

} // namespace

std::vector<DiagramGroup> groupDrums(const std::vector<ResultRow>& rows, const PlanSheet* sheet,
                                     const std::vector<PlanSection>* sections) {
    // Sheet references are used only when the sheet has one drum per result row, because drum r is
    // matched to row r by index.
    const bool withReferences = sheet && sheet->drums.size() == rows.size();
    std::vector<DiagramGroup> groups;
    using Key = std::tuple<std::size_t, std::int32_t, std::vector<std::int32_t>, std::string,
                           std::vector<std::string>>;
    // Maps each key (section index, drum length, piece list, drum reference, piece references) to
    // its group's position, so identical drums within one section merge into one group with a
    // count; the section index keeps equal drums of different sections apart.
    std::map<Key, std::size_t> index;
    const auto addRows = [&](std::size_t part, std::size_t first, std::size_t count) {
        // The bound on rows.size() stops a section whose firstRow plus rowCount runs past the rows
        // from reading beyond them.
        for (std::size_t r = first; r < first + count && r < rows.size(); ++r) {
            const ResultRow& row = rows[r];
            // Each new group starts with count 1 and the row's own cut loss; later duplicates only
            // raise the count and keep the first row's values.
            DiagramGroup group{row, 1, cutLossOf(row), {}, {}, {}};
            if (withReferences) {
                const SheetDrum& drum = sheet->drums[r];
                group.drumReference = drum.reference;
                for (const SheetPiece& piece : drum.pieces) {
                    group.pieceReferences.push_back(piece.reference);
                }
                // References that are all empty are cleared, so hasReferences does not report them
                // and printed rows keep their normal height.
                if (std::all_of(group.pieceReferences.begin(), group.pieceReferences.end(),
                                [](const std::string& text) { return text.empty(); })) {
                    group.pieceReferences.clear();
                }
            }
            auto [it, inserted] = index.try_emplace(
                Key{part, row.Drum, row.pieces, group.drumReference, group.pieceReferences},
                groups.size());
            if (!inserted) {
                ++groups[it->second].count;
                continue;
            }
            groups.push_back(std::move(group));
        }
    };
    // Without sections every row goes into part 0 and no heading groups are made.
    if (sections == nullptr || sections->empty()) {
        addRows(0, 0, rows.size());
        return groups;
    }
    for (std::size_t part = 0; part < sections->size(); ++part) {
        const PlanSection& section = (*sections)[part];
        // Each section gets a heading group just before its drums; paintDiagramRows draws it as a
        // bold line instead of a bar.
        DiagramGroup heading;
        heading.heading = DiagramGroup::Heading{section.cable, section.summary.figures};
        groups.push_back(std::move(heading));
        addRows(part, section.firstRow, section.rowCount);
    }
    return groups;
}

QString cableHeading(const DiagramGroup::Heading& heading) {
    // An empty cable name shows the translated "No cable type".
    const QString name = heading.cable.empty()
                             ? QCoreApplication::translate("Diagram", "No cable type")
                             : QString::fromStdString(heading.cable);
    const PlanFigures& f = heading.figures;
    return QCoreApplication::translate(
               "Diagram", "%1: drums used %2, pieces placed %3, unplaced %4, utilisation %5 %")
        .arg(name)
        .arg(f.drumsUsed)
        .arg(f.piecesPlaced)
        .arg(f.piecesUnplaced)
        .arg(QString::fromStdString(f.utilisationText()));
}

// True when any group has a drum reference or piece references; printCutSheet uses it to make
// printed rows tall enough for two lines of text.
bool hasReferences(const std::vector<DiagramGroup>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const DiagramGroup& group) {
        return !group.drumReference.empty() || !group.pieceReferences.empty();
    });
}

// The order matters: headerText puts the first three lines on one row, the next four on a second
// row, and the proof line, when there is one, on a third.
QStringList figuresLines(const PlanFigures& f, const std::optional<PlanProof>& proof) {
    QStringList lines{
        QCoreApplication::translate("Diagram", "Drums used: %1 (length %2)")
            .arg(f.drumsUsed)
            .arg(f.drumLengthUsed),
        QCoreApplication::translate("Diagram", "Pieces placed: %1 (length %2)")
            .arg(f.piecesPlaced)
            .arg(f.placedLength),
        QCoreApplication::translate("Diagram", "Pieces unplaced: %1 (length %2)")
            .arg(f.piecesUnplaced)
            .arg(f.unplacedLength),
        QCoreApplication::translate("Diagram", "Total cut loss: %1").arg(f.cutLoss),
        QCoreApplication::translate("Diagram", "Total scrap: %1").arg(f.totalScrap),
        QCoreApplication::translate("Diagram", "Back to stock: %1").arg(f.backToStock),
        QCoreApplication::translate("Diagram", "Utilisation: %1 %")
            .arg(QString::fromStdString(f.utilisationText()))};
    if (proof) {
        lines << boundText(*proof);
    }
    return lines;
}

QString boundText(const PlanProof& proof) {
    // The placeable length that was left unplaced, never negative: placeable 5000 and placed 4800
    // give 200, which leads to "Placed 4800; no plan can place more than 5000".
    const std::int64_t more = std::max<std::int64_t>(0, proof.placeableLength - proof.placedLength);
    // Optimal when the proof says so, or when nothing placeable is left over and the loss is
    // within the lower bound.
    if (proof.proven || (more == 0 && proof.lostMaterial <= proof.lossBound)) {
        return QCoreApplication::translate("Diagram", "Optimal: no plan loses less");
    }
    if (more > 0) {
        return QCoreApplication::translate("Diagram", "Placed %1; no plan can place more than %2")
            .arg(proof.placedLength)
            .arg(proof.placeableLength);
    }
    // Reached when everything placeable was placed but the loss is still above the bound.
    return QCoreApplication::translate("Diagram", "Lost material %1; no plan can lose less than %2")
        .arg(proof.lostMaterial)
        .arg(proof.lossBound);
}

void paintDiagramRows(QPainter& painter, const std::vector<DiagramGroup>& groups, int first,
                      int last, const QRectF& area, double rowHeight, std::int64_t longest,
                      std::int64_t minRest, bool checkBoxes) {
    // Sizes follow the font, so that screen and printer (other resolutions) look alike.
    const QFontMetricsF metrics(painter.font());
    // The label and margin widths come from sample strings in the current font, so they grow with
    // the font instead of using fixed pixels.
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("0000000  x 000"));
    const double box = metrics.height() * 0.9;
    const double boxWidth = checkBoxes ? box * 1.8 : 0;
    const double barLeft = area.left() + boxWidth + labelWidth;
    const double rightMargin =
        metrics.horizontalAdvance(QStringLiteral("scrap 000000")); // short-rest label
    // The bar is at least 10 units wide, and the longest drum spans all of it: with longest 2000
    // and barWidth 500 the scale is 0.25, so a 1000 piece is drawn 250 wide; when longest is 0 the
    // scale is 0.
    const double barWidth = std::max(10.0, area.right() - barLeft - rightMargin);
    const double scale = longest > 0 ? barWidth / static_cast<double>(longest) : 0;
    const QColor ink(20, 20, 20);
    // Rows are clamped to 0 through the last group, and row `first` is drawn at area.top(), so
    // callers pass an area that starts where that row belongs.
    for (int i = std::max(first, 0); i < std::min<int>(last, static_cast<int>(groups.size()));
         ++i) {
        const DiagramGroup& group = groups[static_cast<std::size_t>(i)];
        // Leaves 15% of the row height empty above and below each bar, so neighbouring rows do not
        // touch.
        const double gap = rowHeight * 0.15;
        const double top = area.top() + (i - first) * rowHeight + gap;
        const double height = rowHeight - 2 * gap;
        painter.setPen(ink);
        // save/restore returns to the regular font after the bold heading, and continue skips the
        // check box and bars for headings.
        if (group.heading) {
            QFont bold = painter.font();
            bold.setBold(true);
            painter.save();
            painter.setFont(bold);
            painter.drawText(QRectF(area.left(), top, area.width(), height),
                             Qt::AlignLeft | Qt::AlignBottom,
                             painter.fontMetrics().elidedText(cableHeading(*group.heading),
                                                              Qt::ElideRight,
                                                              static_cast<int>(area.width())));
            painter.restore();
            continue;
        }
        if (checkBoxes) {
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(area.left() + box * 0.2, top + (height - box) / 2, box, box));
        }
        // A merged group shows its count after the length, for example "2000  x 3".
        const QString drum = group.count > 1
                                 ? QStringLiteral("%1  x %2").arg(group.row.Drum).arg(group.count)
                                 : QString::number(group.row.Drum);
        const QRectF drumLabel(area.left() + boxWidth, top, labelWidth - box * 0.5, height);
        // The drum reference goes under the length only when two lines fit in the bar height.
        if (group.drumReference.empty() || height < 2 * metrics.height()) {
            painter.drawText(drumLabel, Qt::AlignRight | Qt::AlignVCenter, drum);
        } else {
            const double half = height / 2;
            painter.drawText(QRectF(drumLabel.left(), top, drumLabel.width(), half),
                             Qt::AlignRight | Qt::AlignBottom, drum);
            painter.drawText(QRectF(drumLabel.left(), top + half, drumLabel.width(), half),
                             Qt::AlignRight | Qt::AlignTop,
                             metrics.elidedText(QString::fromStdString(group.drumReference),
                                                Qt::ElideRight, drumLabel.width()));
        }
        double x = barLeft;
        for (std::size_t p = 0; p < group.row.pieces.size(); ++p) {
            const std::int32_t piece = group.row.pieces[p];
            // Pieces are laid left to right at the common scale; piece p takes reference p, and a
            // group without references passes an empty one.
            const QRectF box(x, top, piece * scale, height);
            painter.setBrush(QColor(200, 222, 245));
            painter.setPen(ink);
            painter.drawRect(box);
            labelWithReference(painter, box, QString::number(piece),
                               p < group.pieceReferences.size() ? group.pieceReferences[p]
                                                                : std::string());
            x += box.width();
        }
        if (group.cutLoss > 0) {
            // Cut loss and rest are at least 2 units wide, so very small amounts stay visible at
            // any scale.
            const QRectF loss(x, top, std::max(2.0, group.cutLoss * scale), height);
            painter.fillRect(loss, ink);
            x += loss.width();
        }
        if (group.row.Drumrest > 0) {
            const QRectF rest(x, top, std::max(2.0, group.row.Drumrest * scale), height);
            // A rest of at least minRest goes back to stock (dotted green, "+rest"); a shorter
            // rest is scrap (hatched grey, "scrap n").
            const bool back = group.row.Drumrest >= minRest;
            painter.setPen(ink);
            painter.setBrush(QBrush(back ? QColor(60, 150, 60) : QColor(120, 120, 120),
                                    back ? Qt::Dense5Pattern : Qt::BDiagPattern));
            painter.drawRect(rest);
            const QString text =
                back ? QStringLiteral("+%1").arg(group.row.Drumrest)
                     : QCoreApplication::translate("Diagram", "scrap %1").arg(group.row.Drumrest);
            // When the text fits in the rest, a white patch behind it keeps the pattern from
            // hiding it; otherwise it goes into the right margin reserved for this label.
            if (painter.fontMetrics().horizontalAdvance(text) + 4 <= rest.width()) {
                painter.fillRect(QRectF(rest.center().x() -
                                            painter.fontMetrics().horizontalAdvance(text) / 2.0 - 2,
                                        rest.center().y() - painter.fontMetrics().height() / 2.0,
                                        painter.fontMetrics().horizontalAdvance(text) + 4,
                                        painter.fontMetrics().height()),
                                 Qt::white);
                painter.drawText(rest, Qt::AlignCenter, text);
            } else {
                painter.drawText(QRectF(rest.right() + box * 0.3, top, rightMargin, height),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
            }
        }
    }
}

CuttingDiagram::CuttingDiagram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CuttingDiagram"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// The longest drum sets the scale for every row; the minimum height lets the scroll area reach all
// groups, with 8 units to spare.
void CuttingDiagram::setGroups(std::vector<DiagramGroup> groups, std::int64_t minRest) {
    m_groups = std::move(groups);
    m_minRest = minRest;
    m_longest = 0;
    for (const DiagramGroup& group : m_groups) {
        m_longest = std::max<std::int64_t>(m_longest, group.row.Drum);
    }
    setMinimumHeight(static_cast<int>(static_cast<double>(m_groups.size()) * rowHeight()) + 8);
    update();
}

void CuttingDiagram::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the rows in view are drawn, so thousands of drums scroll smoothly.
    const double rowHeight = this->rowHeight();
    // Only the exposed rows are painted, with last exclusive: with rowHeight 30 and an exposed
    // rect from 95 to 200, first is 3 and last is 7, so rows 3 to 6 are drawn, and the area starts
    // at 90, where row 3 lies.
    const int first = static_cast<int>(event->rect().top() / rowHeight);
    const int last = static_cast<int>(event->rect().bottom() / rowHeight) + 1;
    const QRectF area(4, first * rowHeight, width() - 8, height());
    paintDiagramRows(painter, m_groups, first, last, area, rowHeight, m_longest, m_minRest, false);
}

// The object names let the window's buttons, header and diagram be found by name with findChild.
DiagramWindow::DiagramWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DiagramWindow"));
    resize(900, 560);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("DiagramFigures"));
    m_header->setTextFormat(Qt::PlainText);
    m_diagram = new CuttingDiagram;
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_diagram);
    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("DiagramPrint"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("DiagramClose"));
    connect(m_print, &QPushButton::clicked, this, &DiagramWindow::printRequested);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    retranslate();
}

// Keeps the figures and proof so that headerText and printing can rebuild their texts after a
// language change.
void DiagramWindow::showPlan(const std::vector<ResultRow>& rows, std::int64_t minRest,
                             const PlanFigures& figures, const std::optional<PlanProof>& proof,
                             const PlanSheet* sheet, const std::vector<PlanSection>* sections) {
    m_figures = figures;
    m_proof = proof;
    m_diagram->setGroups(groupDrums(rows, sheet, sections), minRest);
    m_header->setText(headerText());
}

QString DiagramWindow::headerText() const {
    const QStringList lines = figuresLines(m_figures, m_proof);
    // With a proof there are eight lines; the eighth becomes a third header row.
    QString text = lines.mid(0, 3).join(QStringLiteral("    ")) + QLatin1Char('\n') +
                   lines.mid(3, 4).join(QStringLiteral("    "));
    if (lines.size() > 7) {
        text += QLatin1Char('\n') + lines.mid(7).join(QStringLiteral("    "));
    }
    return text;
}

// Every visible text is set again from the stored figures, so a language change also redraws the
// header.
void DiagramWindow::retranslate() {
    setWindowTitle(QCoreApplication::translate("Diagram", "Cutting diagram"));
    m_print->setText(QCoreApplication::translate("Diagram", "Print"));
    m_close->setText(QCoreApplication::translate("Diagram", "Close"));
    m_header->setText(headerText());
    m_diagram->update();
}

void DiagramWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void DiagramWindow::printCutSheet(QPrinter* printer) const {
    QPainter painter(printer);
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    const QRectF page = painter.viewport();
    // The row height follows the 8-point font and is taller when references need two text lines,
    // but never less than 24 device units.
    const double rowHeight = std::max(24.0, painter.fontMetrics().height() *
                                                (hasReferences(m_diagram->groups()) ? 3.4 : 2.6));
    const auto& groups = m_diagram->groups();
    int next = 0;
    bool firstPage = true;
    // do/while prints at least one page, title and figures included, even when there are no
    // groups.
    do {
        double top = page.top();
        if (firstPage) {
            QFont titleFont = font;
            titleFont.setPointSizeF(14);
            titleFont.setBold(true);
            painter.setFont(titleFont);
            const double titleHeight = painter.fontMetrics().height() * 1.4;
            // At the top, so that the sheet starts at the printer's margin.
            painter.drawText(QRectF(page.left(), top, page.width(), titleHeight),
                             Qt::AlignLeft | Qt::AlignTop,
                             QCoreApplication::translate("Diagram", "Cutting diagram"));
            painter.setFont(font);
            top += titleHeight;
            for (const QString& line : figuresLines(m_figures, m_proof)) {
                painter.drawText(
                    QRectF(page.left(), top, page.width(), painter.fontMetrics().height()),
                    Qt::AlignLeft | Qt::AlignVCenter, line);
                top += painter.fontMetrics().height();
            }
            top += rowHeight / 2;
        }
        // At least one row per page, so every pass moves forward even when a row does not fit the
        // space left.
        const int rows = std::max(1, static_cast<int>((page.bottom() - top) / rowHeight));
        const int last = std::min<int>(next + rows, static_cast<int>(groups.size()));
        paintDiagramRows(painter, groups, next, last,
                         QRectF(page.left(), top, page.width(), page.bottom() - top), rowHeight,
                         m_diagram->longest(), m_diagram->minRest(), true);
        next = last;
        firstPage = false;
        // A new page starts only while rows remain, so no blank page follows the last one.
        if (next < static_cast<int>(groups.size())) {
            printer->newPage();
        }
    } while (next < static_cast<int>(groups.size()));
}

} // namespace reelcut
