// The footer under a grid: sums and counts of its columns, painted under their header sections.
#include "ui/footer_bar.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace reelcut {

FooterBar::FooterBar(QWidget* parent) : QWidget(parent) {}

// Header resizes, geometry changes and horizontal scrolling only move the cells, so they just
// repaint. Model changes reach the totals through connectModel. The first recount runs at once, so
// the texts exist before the first paint.
void FooterBar::attach(QTableView* view, std::vector<Summary> summaries) {
    m_view = view;
    m_summaries = std::move(summaries);
    QHeaderView* header = view->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    connectModel();
    recount();
}

// The earlier connections are dropped first, so a second call never counts twice per change.
// Without a view or model nothing is connected and the footer stays blank.
void FooterBar::connectModel() {
    for (auto& connection : m_modelConnections) {
        disconnect(connection);
    }
    QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
    if (!model) {
        return;
    }
    m_modelConnections[0] =
        connect(model, &QAbstractItemModel::dataChanged, this, &FooterBar::scheduleRecount);
    m_modelConnections[1] =
        connect(model, &QAbstractItemModel::rowsInserted, this, &FooterBar::scheduleRecount);
    m_modelConnections[2] =
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FooterBar::scheduleRecount);
    m_modelConnections[3] =
        connect(model, &QAbstractItemModel::modelReset, this, &FooterBar::scheduleRecount);
    m_modelConnections[4] =
        connect(model, &QAbstractItemModel::layoutChanged, this, &FooterBar::scheduleRecount);
}

// A pending recount is done here at once, so a caller reading right after a model change gets the
// new totals, not stale ones. A column outside the summaries gives an empty string.
QString FooterBar::text(int column) const {
    if (m_recountPending) {
        const_cast<FooterBar*>(this)->recount();
    }
    return column >= 0 && column < static_cast<int>(m_texts.size()) ? m_texts[column] : QString();
}

void FooterBar::scheduleRecount() {
    // Many rows may arrive in a burst during a run: count once they have.
    if (!m_recountPending) {
        // The flag folds a burst into one count: for example, 500 rowsInserted signals in a row
        // schedule a single timer and a single recount.
        m_recountPending = true;
        QTimer::singleShot(0, this, [this] {
            // text() or paintEvent may already have counted since the timer was set; the flag then
            // is false and nothing is counted twice.
            if (m_recountPending) {
                recount();
            }
        });
    }
}

void FooterBar::recount() {
    m_recountPending = false;
    // One text per summary; None columns stay empty, and paintEvent skips empty texts.
    m_texts.assign(m_summaries.size(), QString());
    QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
    if (!model) {
        update();
        return;
    }
    const int rows = model->rowCount();
    for (std::size_t column = 0; column < m_summaries.size(); ++column) {
        // Count is the model's row count, so rows a filter hides in the view are counted too.
        if (m_summaries[column] == Summary::Count) {
            m_texts[column] = QString::number(rows);
        } else if (m_summaries[column] == Summary::Sum) {
            qint64 sum = 0;
            for (int row = 0; row < rows; ++row) {
                // Each cell's EditRole value is read as a 64-bit integer; a value that does not
                // convert adds 0.
                sum += model->data(model->index(row, static_cast<int>(column)), Qt::EditRole)
                           .toLongLong();
            }
            m_texts[column] = QString::number(sum);
        }
    }
    update();
}

void FooterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_view) {
        return;
    }
    // Paint may come before the zero timer fires; counting here keeps the painted totals current.
    if (m_recountPending) {
        recount();
    }
    QHeaderView* header = m_view->horizontalHeader();
    // Section positions are relative to the view's viewport, which starts after the frame and any
    // row header. For example, a 1-pixel frame and a hidden row header give x = 1 +
    // sectionViewportPosition, which already allows for horizontal scrolling.
    const int offset =
        m_view->frameWidth() +
        (m_view->verticalHeader()->isVisible() ? m_view->verticalHeader()->width() : 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    for (int column = 0; column < static_cast<int>(m_texts.size()); ++column) {
        if (m_texts[column].isEmpty() || header->isSectionHidden(column)) {
            continue;
        }
        const int x = offset + header->sectionViewportPosition(column);
        // The text sits 2 pixels in from the section's left edge and 4 from its right: a section
        // at x 100, 80 wide, right-aligns its text to pixel 176.
        const QRect cell(x + 2, 1, header->sectionSize(column) - 6, height() - 2);
        painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, m_texts[column]);
    }
}

} // namespace reelcut
