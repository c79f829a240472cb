// Update stock and Undo: the stock and order become what the plan leaves, both files or neither.
#pragma once

#include "app/after_run.h"
#include "app/stock_update.h"
#include "tables/file_pair.h"
#include "tables/record_table.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QToolButton;
class QWidget;

namespace reelcut {

class TablePane;
struct DataFolder;

/// "Update stock" and its "Undo" on the result tool bar: the stock and the order become what the
/// last plan leaves of them, both files saved at once with the old ones kept as ".prev", and the
/// tables and files as they were are kept until the next Start so that Undo can put them back.
class StockUpdater : public QObject {
public:
    /// The panes whose tables and files change; the result table, whose edits make the plan no
    /// longer the calculated one.
    StockUpdater(QWidget* window, QToolButton* update, QToolButton* undo, TablePane& stock,
                 TablePane& order, const RecordTable& result, const DataFolder& folder);

    /// Start was pressed: the last plan and what Undo would restore are forgotten.
    void forget();
    /// A run begins, on the stock and order tables as they are now.
    void runStarted();
    /// The run has ended with this plan, shown in the result view as it is now.
    void runFinished(std::shared_ptr<const CalculatedPlan> plan);
    /// While a run goes on neither button works.
    void setRunning(bool running);

    /// Whether Undo has something to put back.
    bool canUndo() const { return m_undo.has_value(); }

    /// Enables Update stock only where the rule lets the plan update the stock, its tooltip
    /// saying why not; called whenever the tables or the result change.
    void showState();
    /// After the form was translated: the button's own tooltip in the new language.
    void languageChanged();

private:
    void update();
    void undo();
    /// Why the last plan cannot update the stock now; empty when it can.
    QString refusal() const;

    /// The last plan, and the revisions of the tables it was made from and shown in.
    struct Plan {
        std::shared_ptr<const CalculatedPlan> plan;
        std::uint64_t stockRevision = 0; ///< the tables as the run read them
        std::uint64_t orderRevision = 0;
        std::uint64_t resultRevision = 0; ///< the result view as the run left it
        bool applied = false;
    };
    /// What an update replaced, for Undo.
    struct Before {
        RecordTable stock;
        RecordTable order;
        TableFileState stockFile;
        TableFileState orderFile;
        bool stockSaved = false; ///< the old table was what its file held
        bool orderSaved = false;
        PairPrevious files;              ///< the old files' bytes
        std::uint64_t stockRevision = 0; ///< the tables as the update left them
        std::uint64_t orderRevision = 0;
    };

    QWidget* m_window;
    QToolButton* m_update;
    QToolButton* m_undoButton;
    TablePane& m_stock;
    TablePane& m_order;
    const RecordTable& m_result;
    QString m_ownTip; ///< the button's own tooltip, shown while it may be pressed
    const DataFolder& m_folder;
    bool m_running = false;
    bool m_started = false; ///< a run of the tables going on
    std::uint64_t m_startStockRevision = 0;
    std::uint64_t m_startOrderRevision = 0;
    std::optional<Plan> m_plan;
    std::optional<Before> m_undo;
};

} // namespace reelcut
