// A grid's look and editing in the window, and the keys that add rows (Down, Insert).
#pragma once

#include <QObject>
#include <functional>

class QTableView;
class QWidget;

namespace reelcut {

class RecordTableModel;

/// Sets a grid up over its model in the window's look: whole rows selected, no row header, rows
/// 19 pixels high, columns sharing the width. An editable grid takes whole numbers through the
/// integer editor, commits a new row when it is left, reports a refused value as an error (over
/// dialogParent), and takes the row keys (see RowKeys).
void setupGrid(QTableView* view, RecordTableModel* model, QWidget* dialogParent, bool editable);

/// Starts a new row at the end of a grid and puts the cursor in it.
void startNewRow(QTableView* view, RecordTableModel* model);

/// The keys that add rows to a grid: Down on the last row appends one, Insert puts one before the
/// current row; neither while `allowed` says no.
class RowKeys : public QObject {
    Q_OBJECT
public:
    RowKeys(QTableView* view, RecordTableModel* model, std::function<bool()> allowed = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_view;
    RecordTableModel* m_model;
    std::function<bool()> m_allowed;
};

} // namespace reelcut
