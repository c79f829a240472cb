#include "labels/label_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <qrencode.h>
#include <system_error>
#include <thread>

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

using QrCode = std::unique_ptr<QRcode, void (*)(QRcode*)>;

/// The QR code of text's UTF-8 bytes; null when none can be made.
QrCode encoded(const QString& text) {
    const QByteArray data = text.toUtf8();
    // Level M: a code still reads with a fifth of it scratched or smudged.
    return {QRcode_encodeData(static_cast<int>(data.size()),
                              reinterpret_cast<const unsigned char*>(data.constData()), 0,
                              QR_ECLEVEL_M),
            QRcode_free};
}

/// A QR code as it is drawn: a rectangle for each run of dark modules in a row, grown down over
/// the rows below that hold the very same run, in modules from its top-left corner, all filled
/// at once. In a PDF each is then one "x y w h re" of small whole numbers under one scaling for
/// the code, a few hundred bytes a code; a path of its modules' corners in page units took several
/// kilobytes.
struct QrRuns {
    int side = 0; ///< modules a row; 0: no code
    QList<QRectF> runs;
};

QrRuns qrRuns(const QString& text) {
    const QrCode code = encoded(text);
    QrRuns drawn;
    if (!code) {
        return drawn;
    }
    drawn.side = code->width;
    // The runs of the row above, as (start, end, rectangle), which a run of this row may extend.
    struct Open {
        int start;
        int end;
        qsizetype rect;
    };
    std::vector<Open> above;
    std::vector<Open> here;
    for (int y = 0; y < drawn.side; ++y) {
        const unsigned char* row = code->data + static_cast<std::ptrdiff_t>(y) * drawn.side;
        here.clear();
        auto candidate = above.begin();
        for (int x = 0; x < drawn.side;) {
            if ((row[x] & 1) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < drawn.side && (row[x] & 1) != 0) {
                ++x;
            }
            while (candidate != above.end() && candidate->start < start) {
                ++candidate;
            }
            if (candidate != above.end() && candidate->start == start && candidate->end == x) {
                drawn.runs[candidate->rect].setHeight(y + 1 - drawn.runs[candidate->rect].top());
                here.push_back(*candidate);
            } else {
                here.push_back({start, x, drawn.runs.size()});
                drawn.runs.append(QRectF(start, y, x - start, 1));
            }
        }
        std::swap(above, here);
    }
    return drawn;
}

/// A label ready to be drawn: its QR code and where its lines go.
struct PreparedLabel {
    QrRuns code;
    LabelDrawing drawing;
};

/// The labels made ready ahead of the drawing, in order, on threads of their own: making a QR
/// code (trying each mask on it) and fitting the lines take longer than drawing them. The threads
/// measure the type on the device as the drawing does, each with its own fonts. A few pages'
/// worth are kept ready, no more.
class LabelsAhead {
public:
    LabelsAhead(const std::vector<Label>& labels, LabelLayout layout, QPaintDevice* device)
        : m_labels(labels), m_layout(layout), m_device(device) {
        // One thread draws; the others make labels ready, as many as keep up with it.
        const unsigned cores = std::max(2U, std::thread::hardware_concurrency());
        const unsigned makers = std::min(cores - 1, 3U);
        try {
            for (unsigned i = 0; i < makers; ++i) {
                m_makers.emplace_back([this] { prepareLabels(); });
            }
        } catch (const std::system_error&) {
            // No thread to be had: the threads made go on, or next() prepares each label itself.
        }
    }
    ~LabelsAhead() {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_changed.notify_all();
        for (std::thread& maker : m_makers) {
            maker.join();
        }
    }
    LabelsAhead(const LabelsAhead&) = delete;
    LabelsAhead& operator=(const LabelsAhead&) = delete;

    /// The next label, once it is ready.
    PreparedLabel next() {
        if (m_makers.empty()) {
            return prepared(m_taken++);
        }
        std::unique_lock lock(m_mutex);
        std::optional<PreparedLabel>& slot = m_slots[m_taken % kAhead];
        m_changed.wait(lock, [&slot] { return slot.has_value(); });
        PreparedLabel label = std::move(*slot);
        slot.reset();
        ++m_taken;
        lock.unlock();
        m_changed.notify_all();
        return label;
    }

private:
    static constexpr std::size_t kAhead = 96;

    PreparedLabel prepared(std::size_t index) const {
        const Label& label = m_labels[index];
        return {qrRuns(label.text()), layoutLabel(label, m_layout, m_device)};
    }

    void prepareLabels() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] {
                return m_quit || m_claimed == m_labels.size() || m_claimed < m_taken + kAhead;
            });
            if (m_quit || m_claimed == m_labels.size()) {
                return;
            }
            const std::size_t index = m_claimed++;
            lock.unlock();
            PreparedLabel label = prepared(index);
            lock.lock();
            m_slots[index % kAhead] = std::move(label);
            m_changed.notify_all();
        }
    }

    const std::vector<Label>& m_labels;
    const LabelLayout m_layout;
    QPaintDevice* const m_device;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<std::optional<PreparedLabel>, kAhead> m_slots; ///< label i at i % kAhead
    std::size_t m_claimed = 0;                                ///< labels a thread took on
    std::size_t m_taken = 0;                                  ///< labels handed to the drawing
    bool m_quit = false;
    std::vector<std::thread> m_makers;
};

void drawQr(QPainter& painter, const QrRuns& code, const QRectF& square) {
    if (code.side == 0) {
        return;
    }
    const qreal module = square.width() / (code.side + 2 * kQuietModules);
    painter.save();
    painter.translate(square.topLeft() + QPointF(module, module) * kQuietModules);
    painter.scale(module, module);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // One fill for all of them: where two runs meet no light seam shows.
    painter.drawRects(code.runs);
    painter.restore();
}

void drawLabel(QPainter& painter, const PreparedLabel& label, const QRectF& rectMm,
               QPaintDevice* device) {
    const qreal dotsPerMm = device->logicalDpiY() / 25.4;
    const LabelDrawing& drawing = label.drawing;
    const auto toDevice = [&](const QRectF& mm) {
        return QRectF((rectMm.topLeft() + mm.topLeft()) * dotsPerMm, mm.size() * dotsPerMm);
    };
    painter.save();
    painter.setClipRect(toDevice(QRectF(QPointF(), rectMm.size())));
    drawQr(painter, label.code, toDevice(drawing.qr));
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
    const QrCode code = encoded(text);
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

bool paintLabels(QPagedPaintDevice& device, const std::vector<Label>& labels, LabelLayout layout,
                 const LabelsStopAsked& stopAsked) {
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
    LabelsAhead ready(labels, layout, &device);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int place = static_cast<int>(i % static_cast<std::size_t>(perPage));
        if (place == 0) {
            // A page takes a few milliseconds: asked here, a stop ends the drawing at once.
            if (stopAsked && stopAsked()) {
                return false;
            }
            if (i > 0 && !device.newPage()) {
                return false;
            }
        }
        drawLabel(painter, ready.next(), geometry.labelRect(place), &device);
    }
    return painter.end();
}

bool writeLabelsPdf(QIODevice& out, const std::vector<Label>& labels, LabelLayout layout,
                    const QString& title, const LabelsStopAsked& stopAsked) {
    QPdfWriter writer(&out);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    return paintLabels(writer, labels, layout, stopAsked);
}

QByteArray labelsPdf(const std::vector<Label>& labels, LabelLayout layout, const QString& title,
                     const LabelsStopAsked& stopAsked) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeLabelsPdf(buffer, labels, layout, title, stopAsked)) {
        return {};
    }
    return bytes;
}

} // namespace reelcut
