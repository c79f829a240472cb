// Update stock and Undo: the refusals, the pair save, and the old tables and files put back.
#include "ui/stock_updater.h"

#include "ui/app_dir.h"
#include "ui/dialogs.h"
#include "ui/error_text.h"
#include "ui/table_pane.h"

#include <QCoreApplication>
#include <QToolButton>

namespace reelcut {

namespace {

/// A copy of a table to keep: it tells no grid of its changes.
RecordTable keptCopy(const RecordTable& table) {
    // The copy would otherwise keep the live table's listener and report its own changes to the
    // pane's grid.
    RecordTable copy = table;
    copy.setChangeListener({});
    return copy;
}

} // namespace

StockUpdater::StockUpdater(QWidget* window, QToolButton* update, QToolButton* undo,
                           TablePane& stock, TablePane& order, const RecordTable& result,
                           const DataFolder& folder)
    : QObject(window), m_window(window), m_update(update), m_undoButton(undo), m_stock(stock),
      m_order(order), m_result(result), m_folder(folder) {
    connect(m_update, &QToolButton::clicked, this, &StockUpdater::update);
    connect(m_undoButton, &QToolButton::clicked, this, &StockUpdater::undo);
    // Captures the button's own tooltip and sets both buttons' initial state.
    languageChanged();
}

// With m_started cleared, the finish of a run begun before this call is ignored.
void StockUpdater::forget() {
    m_plan.reset();
    m_undo.reset();
    m_started = false;
    showState();
}

void StockUpdater::runStarted() {
    m_started = true;
    // Kept so refusal() can tell whether the tables changed between this start and the update.
    m_startStockRevision = m_stock.table().revision();
    m_startOrderRevision = m_order.table().revision();
    showState();
}

void StockUpdater::runFinished(std::shared_ptr<const CalculatedPlan> plan) {
    // Only a run announced by runStarted since the last forget() yields a plan.
    if (!m_started) {
        return;
    }
    // The result revision is taken now, with the result view as the run left it, so any later edit
    // in the grid refuses the plan.
    m_plan = Plan{std::move(plan), m_startStockRevision, m_startOrderRevision, m_result.revision(),
                  false};
    m_started = false;
    showState();
}

void StockUpdater::setRunning(bool running) {
    m_running = running;
    showState();
}

void StockUpdater::languageChanged() {
    // The form has just given the button its own tooltip in the language.
    m_ownTip = m_update->toolTip();
    showState();
}

void StockUpdater::showState() {
    // A plan the rule refuses leaves the button disabled, its tooltip saying why; a value still
    // being typed is checked when the button is pressed.
    const QString why = !m_running && m_plan && !m_plan->applied ? refusal() : QString();
    m_update->setEnabled(!m_running && m_plan && !m_plan->applied && why.isEmpty());
    m_update->setToolTip(why.isEmpty() ? m_ownTip : why);
    // Undo does not depend on the plan: it stays available until forget().
    m_undoButton->setEnabled(!m_running && m_undo.has_value());
}

QString StockUpdater::refusal() const {
    // Each flag compares a revision now with the one recorded for the plan. stockUpdateRefusal
    // decides which refusal, if any, applies.
    const UpdateCircumstances now{m_folder.readOnly, m_result.revision() != m_plan->resultRevision,
                                  m_stock.table().revision() != m_plan->stockRevision ||
                                      m_order.table().revision() != m_plan->orderRevision};
    switch (stockUpdateRefusal(*m_plan->plan, now)) {
    case UpdateRefusal::None:
        break;
    case UpdateRefusal::FolderReadOnly:
        return QCoreApplication::translate(
            "TMainForm1",
            "This window only looks at the data folder, which another window holds: the "
            "stock is not updated.");
    case UpdateRefusal::PlanStopped:
        return QCoreApplication::translate(
            "TMainForm1",
            "The calculation was stopped, so its plan is not complete: the stock is not "
            "updated from it. Start the calculation again and let it finish.");
    case UpdateRefusal::PlanEdited:
        return QCoreApplication::translate(
            "TMainForm1",
            "The result was changed in the grid, so it is no longer the calculated plan: "
            "the stock is not updated from it. Start the calculation again.");
    case UpdateRefusal::TablesChanged:
        return QCoreApplication::translate(
            "TMainForm1",
            "The stock or the order was changed after the calculation, so the plan no "
            "longer fits them: the stock is not updated. Start the calculation again.");
    }
    return {};
}

void StockUpdater::update() {
    if (m_running || !m_plan || m_plan->applied) {
        return;
    }
    // A value still being typed counts: the tables must be the ones the plan was made from.
    m_stock.commitTyping();
    m_order.commitTyping();
    if (const QString why = refusal(); !why.isEmpty()) {
        Dialogs::error(m_window, why);
        return;
    }
    const QString notUpdated =
        QCoreApplication::translate("TMainForm1", "The stock was not updated.");
    const RecordTable& stock = m_stock.table();
    const RecordTable& order = m_order.table();
    // Computes the new stock and order from copies of the tables; the panes stay untouched until
    // the files are saved.
    auto updated = stockUpdateOf(*m_plan->plan, stock, order);
    if (!updated) {
        Dialogs::error(m_window, errorText(updated.status()) + QLatin1Char('\n') + notUpdated);
        return;
    }
    const UpdateCounts& counts = updated->counts;
    // A plan that changes nothing is not marked applied and leaves nothing to undo.
    if (!changesAnything(counts)) {
        Dialogs::inform(m_window, QCoreApplication::translate(
                                      "TMainForm1", "The plan cuts nothing, so the stock and the "
                                                    "order stay as they are."));
        return;
    }
    const QString question =
        QCoreApplication::translate(
            "TMainForm1",
            "Update the stock and the order from this plan?\n\n"
            "Drums used: %1 (stock rows used up: %2)\n"
            "Rests back to stock as rows of their own: %3\n"
            "Rests thrown away as scrap: %4\n"
            "Order pieces cut and taken off the order: %5 (order rows done: %6)\n\n"
            "St.dat and Or.dat are saved at once; the files as they were are kept as "
            "St.dat.prev and Or.dat.prev. Undo puts everything back until the next Start.")
            .arg(counts.drumsUsed)
            .arg(counts.stockRowsGone)
            .arg(counts.restsToStock)
            .arg(counts.restsScrapped)
            .arg(counts.piecesCut)
            .arg(counts.orderRowsGone);
    if (!Dialogs::confirm(m_window, question)) {
        return;
    }

    // The saved flags are read before anything is written: they tell whether each old table
    // matched its file. The files' old bytes and the revisions after the update are filled in
    // below.
    Before before{keptCopy(stock),
                  keptCopy(order),
                  m_stock.fileState(),
                  m_order.fileState(),
                  stock.revision() == m_stock.fileState().savedRevision,
                  order.revision() == m_order.fileState().savedRevision,
                  {},
                  0,
                  0};
    // Copies of the file states go to saveTablePair, which updates them. If saving fails, the
    // panes keep their own states and nothing has changed.
    TableFileState stockFile = m_stock.fileState();
    TableFileState orderFile = m_order.fileState();
    auto previous = saveTablePair(updated->stock, m_stock.filePath(), &stockFile, updated->order,
                                  m_order.filePath(), &orderFile);
    if (!previous) {
        Dialogs::error(m_window, errorText(previous.status()) + QLatin1Char('\n') + notUpdated);
        return;
    }
    // The old files' contents returned by the save, which undo() writes back.
    before.files = std::move(previous).value();
    // savedNow is true: the new tables are exactly what was just written.
    m_stock.replaceTable(std::move(updated->stock), stockFile, true);
    m_order.replaceTable(std::move(updated->order), orderFile, true);
    // Recorded after replaceTable, so undo() can warn when the tables were edited after the
    // update.
    before.stockRevision = m_stock.table().revision();
    before.orderRevision = m_order.table().revision();
    m_undo = std::move(before);
    // Marks the plan as used, so showState() disables Update stock and update() returns early
    // until an undo.
    m_plan->applied = true;
    showState();
}

void StockUpdater::undo() {
    if (m_running || !m_undo) {
        return;
    }
    m_stock.commitTyping();
    m_order.commitTyping();
    QString question = QCoreApplication::translate(
        "TMainForm1", "Undo the update of the stock? The stock and the order, and St.dat and "
                      "Or.dat, go back to what they were before it.");
    // A revision other than the one the update left means edits since the update that the undo
    // will discard.
    if (m_stock.table().revision() != m_undo->stockRevision ||
        m_order.table().revision() != m_undo->orderRevision) {
        question += QLatin1Char('\n') +
                    QCoreApplication::translate(
                        "TMainForm1",
                        "The changes made to the stock or the order since the update are lost.");
    }
    if (!Dialogs::confirm(m_window, question)) {
        return;
    }
    // The files are put back before the tables. If that fails, the tables and m_undo stay as they
    // were, so Undo can be tried again.
    if (Status restored = restoreTablePair(m_undo->files, m_stock.filePath(), m_stock.fileState(),
                                           m_order.filePath(), m_order.fileState());
        !restored) {
        Dialogs::error(m_window,
                       errorText(restored) + QLatin1Char('\n') +
                           QCoreApplication::translate("TMainForm1", "Nothing was undone."));
        return;
    }
    // Moved out and reset first, so the kept state can be used only once.
    Before before = std::move(*m_undo);
    m_undo.reset();
    // The saved flags restore whether each table counts as matching its file, so a table that had
    // unsaved edits before the update still has them.
    m_stock.replaceTable(std::move(before.stock), before.stockFile, before.stockSaved);
    m_order.replaceTable(std::move(before.order), before.orderFile, before.orderSaved);
    if (m_plan) {
        // The tables are again the ones the plan was made from.
        m_plan->applied = false;
        // replaceTable gives the restored tables new revisions. Pointing the plan at them makes it
        // applicable again, while its result revision still guards against grid edits.
        m_plan->stockRevision = m_stock.table().revision();
        m_plan->orderRevision = m_order.table().revision();
    }
    showState();
}

} // namespace reelcut
