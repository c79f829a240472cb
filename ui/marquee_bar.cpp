// The progress bar's moving chunk, painted under its text.
#include "ui/marquee_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>

namespace reelcut {

namespace {

// The idle range's top, and also what fills %m in a busy bar's text, since a busy bar's own
// maximum is 0.
constexpr int kIdleMaximum = 100;
constexpr int kFrameMs = 40;      // 25 frames a second: smooth, and cheap while a run works
constexpr qint64 kSweepMs = 1500; // one way across the bar

} // namespace

MarqueeBar::MarqueeBar(QWidget* parent) : QProgressBar(parent) {
    m_frames.setInterval(kFrameMs);
    // Each tick only asks for a repaint; paintEvent places the chunk from m_clock, so a late or
    // skipped tick shows fewer frames but never shifts the chunk.
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void MarqueeBar::setBusy(bool busy) {
    m_busy = busy;
    // Range (0, 0) is Qt's busy form; going idle restores 0 to 100 with value 0, which draws an
    // empty bar.
    setRange(0, busy ? 0 : kIdleMaximum);
    setValue(0);
    if (busy) {
        // Restarting the clock puts the chunk at the left edge (phase 0) at the start of each busy
        // spell.
        m_clock.start();
        m_frames.start();
    } else {
        m_frames.stop();
    }
    update();
}

QString MarqueeBar::text() const {
    if (!m_busy) {
        return QString();
    }
    // A negative value is shown as 0.
    const QString number = locale().toString(std::max(value(), 0));
    QString result = format();
    result.replace(QLatin1String("%m"), locale().toString(kIdleMaximum));
    // %v and %p both show the held value, so a format of "%p%" with value 40 reads "40%".
    result.replace(QLatin1String("%v"), number);
    result.replace(QLatin1String("%p"), number);
    return result;
}

void MarqueeBar::paintEvent(QPaintEvent* event) {
    if (!m_busy) {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);

    // The chunk goes across and comes back, at an even pace.
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_ProgressBarContents, &option, this)
                               .adjusted(1, 1, -1, -1);
    // A sixth of the contents, at least 8 px: a 300 px wide bar gets a 50 px chunk.
    const int chunk = std::max(8, contents.width() / 6);
    const qint64 phase = m_clock.elapsed() % (2 * kSweepMs);
    const double along =
        static_cast<double>(phase < kSweepMs ? phase : 2 * kSweepMs - phase) / kSweepMs;
    // Example with 300 px contents: at 2250 ms the phase is 2250, past the 1500 ms sweep, so along
    // is (3000 - 2250) / 1500 = 0.5 and the chunk starts 125 px in, halfway back.
    const int left = contents.left() + qRound(along * (contents.width() - chunk));
    painter.fillRect(QRect(left, contents.top(), chunk, contents.height()),
                     palette().color(QPalette::Highlight));

    // The label is drawn after the chunk so the text sits on top of it.
    if (isTextVisible()) {
        option.rect = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
        style()->drawControl(QStyle::CE_ProgressBarLabel, &option, &painter, this);
    }
}

} // namespace reelcut
