#include "labels/label_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <qrencode.h>

namespace reelcut {
namespace {

// --- drawing --------------------------------------------------------------------------------

constexpr qreal kQrSide = 22;         ///< mm, at most the text area's height
constexpr qreal kQrGap = 2;           ///< mm between the QR code and the text
constexpr int kQuietModules = 2;      ///< light modules around the code inside its square
constexpr qreal kSmallestScale = 0.6; ///< of the type, before lines are left off
constexpr int kReferenceLines = 2;

qreal pointSize(LabelLine::Style style) {
    return style == LabelLine::Style::Length ? 13 : 8;
}

QFont labelFont(LabelLine::Style style, qreal scale) {
    QFont font(QGuiApplication::font().family());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize(style) * scale);
    font.setBold(style == LabelLine::Style::Title || style == LabelLine::Style::Length);
    return font;
}

/// Text wrapped to width (in device units) onto maxLines lines at most, the last one shortened
/// with "…" when the text goes on.
QStringList wrapped(const QString& text, const QFont& font, qreal width, int maxLines,
                    QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    QStringList lines;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (static_cast<int>(lines.size()) == maxLines - 1) {
            lines << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight,
                                        width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

/// The lines of a label at a scale of the type, in millimetres from the text's top-left corner;
/// shortened when a line other than a reference had to be cut to the width.
struct Attempt {
    std::vector<DrawnLine> lines;
    qreal height = 0;
    bool shortened = false;
};

Attempt layOutText(const Label& label, qreal scale, int referenceLines, qreal widthMm,
                   QPaintDevice* device) {
    const qreal dotsPerMm = device->logicalDpiY() / 25.4;
    const qreal width = widthMm * dotsPerMm;
    Attempt attempt;
    for (const LabelLine& line : label.lines) {
        const QFont font = labelFont(line.style, scale);
        const QFontMetricsF metrics(font, device);
        QStringList parts;
        if (line.style == LabelLine::Style::Reference) {
            parts = wrapped(line.text, font, width, referenceLines, device);
        } else {
            parts << metrics.elidedText(line.text, Qt::ElideRight, width);
            attempt.shortened = attempt.shortened || parts.front() != line.text;
        }
        const qreal step = metrics.lineSpacing() / dotsPerMm;
        for (const QString& part : parts) {
            const qreal partWidth = std::min(metrics.horizontalAdvance(part), width) / dotsPerMm;
            attempt.lines.push_back(
                {part, QRectF(0, attempt.height, partWidth, metrics.height() / dotsPerMm),
                 font.bold(), font.pointSizeF()});
            attempt.height += step;
        }
    }
    return attempt;
}

void drawQr(QPainter& painter, const QString& text, const QRectF& square) {
    const std::vector<std::vector<bool>> modules = qrModules(text);
    if (modules.empty()) {
        return;
    }
    const qreal module = square.width() / (static_cast<qreal>(modules.size()) + 2 * kQuietModules);
    const QPointF corner = square.topLeft() + QPointF(module, module) * kQuietModules;
    QPainterPath path;
    for (std::size_t y = 0; y < modules.size(); ++y) {
        const std::vector<bool>& row = modules[y];
        for (std::size_t x = 0; x < row.size();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const std::size_t start = x;
            while (x < row.size() && row[x]) {
                ++x;
            }
            // Each run reaches a little into the next row so that no light seam splits the rows.
            path.addRect(QRectF(corner.x() + static_cast<qreal>(start) * module,
                                corner.y() + static_cast<qreal>(y) * module,
                                static_cast<qreal>(x - start) * module, module * 1.02));
        }
    }
    path.setFillRule(Qt::WindingFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, Qt::black);
    painter.restore();
}

void drawLabel(QPainter& painter, const Label& label, const QRectF& rectMm, LabelLayout layout,
               QPaintDevice* device) {
    const qreal dotsPerMm = device->logicalDpiY() / 25.4;
    const LabelDrawing drawing = layoutLabel(label, layout, device);
    const auto toDevice = [&](const QRectF& mm) {
        return QRectF((rectMm.topLeft() + mm.topLeft()) * dotsPerMm, mm.size() * dotsPerMm);
    };
    painter.save();
    painter.setClipRect(toDevice(QRectF(QPointF(), rectMm.size())));
    drawQr(painter, label.text(), toDevice(drawing.qr));
    painter.setPen(Qt::black);
    for (const DrawnLine& line : drawing.lines) {
        QFont font = labelFont(LabelLine::Style::Plain, 1);
        font.setBold(line.bold);
        font.setPointSizeF(line.pointSize);
        painter.setFont(font);
        const QRectF box = toDevice(line.box);
        painter.drawText(QPointF(box.left(), box.top() + QFontMetricsF(font, device).ascent()),
                         line.text);
    }
    painter.restore();
}

} // namespace

QRectF LabelGeometry::labelRect(int place) const {
    const int column = place % columns;
    const int row = place / columns;
    return QRectF(origin + QPointF(column * label.width(), row * label.height()), label);
}

LabelGeometry labelGeometry(LabelLayout layout) {
    LabelGeometry geometry;
    if (layout == LabelLayout::Sheet) {
        // The common sheet: the labels span the paper's width and all but half a millimetre at
        // the top and at the bottom. The padding keeps the print off the paper's edges, where a
        // printer does not reach.
        geometry.page = QSizeF(210, 297);
        geometry.label = QSizeF(70, 37);
        geometry.columns = 3;
        geometry.rows = 8;
        geometry.origin = QPointF(0, 0.5);
        geometry.padding = QMarginsF(5, 3, 5, 3);
    } else {
        geometry.page = QSizeF(62, 29);
        geometry.label = QSizeF(62, 29);
        geometry.padding = QMarginsF(2, 2, 2, 2);
    }
    return geometry;
}

QString Label::text() const {
    QStringList texts;
    for (const LabelLine& line : lines) {
        texts << line.text;
    }
    return texts.join(QLatin1Char('\n'));
}

std::vector<Label> drawnLabels(const std::vector<LabelText>& labels) {
    std::vector<Label> drawn;
    drawn.reserve(labels.size());
    for (const LabelText& label : labels) {
        Label copy;
        copy.rest = label.rest;
        for (const LabelTextLine& line : label.lines) {
            copy.lines.push_back({line.style, QString::fromStdString(line.text)});
        }
        drawn.push_back(std::move(copy));
    }
    return drawn;
}

LabelDrawing layoutLabel(const Label& label, LabelLayout layout, QPaintDevice* device) {
    const LabelGeometry geometry = labelGeometry(layout);
    const QRectF area = QRectF(QPointF(), geometry.label).marginsRemoved(geometry.padding);
    LabelDrawing drawing;
    const qreal side = std::min(area.height(), kQrSide);
    drawing.qr = QRectF(area.left(), area.center().y() - side / 2, side, side);
    const QRectF text(drawing.qr.right() + kQrGap, area.top(),
                      area.right() - drawing.qr.right() - kQrGap, area.height());

    // The largest type at which everything fits; at the smallest, references keep one line.
    Attempt attempt;
    qreal scale = 1;
    for (int step = 0;; ++step) {
        scale = 1 - 0.05 * step;
        attempt = layOutText(label, scale, kReferenceLines, text.width(), device);
        if ((!attempt.shortened && attempt.height <= text.height()) || scale <= kSmallestScale) {
            break;
        }
    }
    if (attempt.height > text.height()) {
        attempt = layOutText(label, scale, 1, text.width(), device);
    }
    // What still does not fit is left off at the bottom, never drawn beyond the label.
    const qreal top = text.top() + std::max<qreal>(0, (text.height() - attempt.height) / 2);
    for (DrawnLine& line : attempt.lines) {
        line.box.translate(text.left(), top);
        if (line.box.bottom() > text.bottom() + 1e-9) {
            break;
        }
        drawing.lines.push_back(line);
    }
    return drawing;
}

std::vector<std::vector<bool>> qrModules(const QString& text) {
    const QByteArray data = text.toUtf8();
    // Level M: a code still reads with a fifth of it scratched or smudged.
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeData(static_cast<int>(data.size()),
                          reinterpret_cast<const unsigned char*>(data.constData()), 0,
                          QR_ECLEVEL_M),
        QRcode_free);
    std::vector<std::vector<bool>> modules;
    if (!code) {
        return modules;
    }
    const int width = code->width;
    modules.assign(static_cast<std::size_t>(width),
                   std::vector<bool>(static_cast<std::size_t>(width)));
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            modules[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                (code->data[y * width + x] & 1) != 0;
        }
    }
    return modules;
}

bool paintLabels(QPagedPaintDevice& device, const std::vector<Label>& labels, LabelLayout layout) {
    const LabelGeometry geometry = labelGeometry(layout);
    const QPageSize paper =
        layout == LabelLayout::Sheet
            ? QPageSize(QPageSize::A4)
            : QPageSize(geometry.page, QPageSize::Millimeter, QStringLiteral("Label 62 x 29 mm"),
                        QPageSize::ExactMatch);
    // The labels are placed on the paper itself: no margins.
    device.setPageLayout(
        QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int perPage = geometry.perPage();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int place = static_cast<int>(i % static_cast<std::size_t>(perPage));
        if (i > 0 && place == 0 && !device.newPage()) {
            return false;
        }
        drawLabel(painter, labels[i], geometry.labelRect(place), layout, &device);
    }
    return painter.end();
}

QByteArray labelsPdf(const std::vector<Label>& labels, LabelLayout layout, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        if (!paintLabels(writer, labels, layout)) {
            return {};
        }
    }
    return bytes;
}

} // namespace reelcut
