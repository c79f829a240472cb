// Setting a grid up in the window's look, its new rows, and the keys that add them.
#include "ui/grid_setup.h"

#include "ui/dialogs.h"
#include "ui/integer_delegate.h"
#include "ui/record_table_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

namespace reelcut {

void setupGrid(QTableView* view, RecordTableModel* model, QWidget* dialogParent, bool editable) {
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(19);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab leaves the grid for the next control (while a cell is being typed it still goes on to
    // the next cell, as in a spreadsheet).
    view->setTabKeyNavigation(false);
    if (!editable) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    view->setItemDelegate(new IntegerDelegate(view));
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Leaving the new row commits it (or drops it when nothing was typed).
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
                     [model, view](const QModelIndex& current, const QModelIndex& previous) {
                         if (previous.isValid() && previous.row() == model->pendingRow() &&
                             current.row() != previous.row()) {
                             // Unless the user is back on a new row by then (Insert again, say).
                             QTimer::singleShot(0, model, [model, view] {
                                 if (model->pendingRow() >= 0 &&
                                     view->currentIndex().row() != model->pendingRow()) {
                                     model->finishPending();
                                 }
                             });
                         }
                     });
    QObject::connect(
        model, &RecordTableModel::editRefused, dialogParent,
        [dialogParent](const QString& message) { Dialogs::error(dialogParent, message); });
}

void startNewRow(QTableView* view, RecordTableModel* model) {
    const int row = model->appendNewRow();
    if (row >= 0) {
        const QModelIndex cell = model->index(row, 0);
        view->setCurrentIndex(cell);
        view->scrollTo(cell);
        view->setFocus();
    }
}

RowKeys::RowKeys(QTableView* view, RecordTableModel* model, std::function<bool()> allowed)
    : QObject(view), m_view(view), m_model(model), m_allowed(std::move(allowed)) {
    view->installEventFilter(this);
}

bool RowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier ||
        (m_allowed && !m_allowed())) {
        return QObject::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Down on the last row the grid shows (a filter may hide rows below it) starts a new one.
    const auto lastShownRow = [this] {
        int row = m_model->rowCount() - 1;
        while (row >= 0 && m_view->isRowHidden(row)) {
            --row;
        }
        return row;
    };
    if (key == Qt::Key_Down && m_model->pendingRow() < 0 &&
        m_view->currentIndex().row() == lastShownRow()) {
        startNewRow(m_view, m_model);
        return true;
    }
    if (key == Qt::Key_Insert) {
        const QModelIndex current = m_view->currentIndex();
        const int row = m_model->insertNewRow(current.isValid() ? current.row() : 0);
        if (row >= 0) {
            const QModelIndex cell = m_model->index(row, 0);
            m_view->setCurrentIndex(cell);
            m_view->scrollTo(cell);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace reelcut
