// The progress bar of a run: a chunk moving back and forth while the work's length is unknown.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

namespace reelcut {

/// A progress bar for work of unknown length: while busy a chunk in the bar's highlight colour
/// moves back and forth under the bar's text; idle it is an empty bar.
class MarqueeBar : public QProgressBar {
    Q_OBJECT
public:
    explicit MarqueeBar(QWidget* parent = nullptr);

    /// Busy: range (0, 0) with the moving chunk and the text; idle: range (0, 100), empty.
    void setBusy(bool busy);
    /// Whether the chunk is moving.
    bool isBusy() const { return m_busy; }
    /// While busy, the format filled in for the value held (Qt gives a busy bar no text); idle,
    /// nothing.
    QString text() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_busy = false;
    QTimer m_frames;
    QElapsedTimer m_clock;
};

} // namespace reelcut

using reelcut::MarqueeBar;
