// The sums and counts under a grid, aligned with its columns.
#pragma once

#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <vector>

namespace reelcut {

/// The summary row under a grid: one cell per column, aligned with the grid's header sections,
/// showing the sum or the count of a column (format "0", sums in 64 bits).
class FooterBar : public QWidget {
    Q_OBJECT
public:
    enum class Summary { None, Sum, Count };

    explicit FooterBar(QWidget* parent = nullptr);

    /// Follows the view's model and header; one summary per model column.
    void attach(QTableView* view, std::vector<Summary> summaries);
    /// The text shown under a column ("" when it has no summary).
    QString text(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleRecount();
    void recount();
    void connectModel();

    QPointer<QTableView> m_view;
    std::vector<Summary> m_summaries;
    std::vector<QString> m_texts;
    bool m_recountPending = false;
    QMetaObject::Connection m_modelConnections[5];
};

} // namespace reelcut

using reelcut::FooterBar;
