// The result of a run in the window: its views, copy and print, totals, diagram, cut list, labels.
#pragma once

#include "app/calculated_plan.h"
#include "app/job_files.h"
#include "engine/job.h"
#include "engine/run.h"
#include "engine/summary.h"
#include "tables/record_table.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QByteArray;
class QMenu;
class QToolButton;
class QWidget;

namespace Ui {
class MainForm1;
}

namespace reelcut {

class DiagramWindow;
class LabelsJob;
class PrintService;
class RecordTableModel;

/// The result of a run: the views of the result rows, the remaining stock and the remaining order
/// (chosen with the View button), their copy and print, the totals, and the cutting diagram.
class ResultPane : public QObject {
public:
    /// The pane takes its controls from the form; minRest gives the minimum rest length that the
    /// diagram draws remainders against.
    ResultPane(QWidget* window, Ui::MainForm1& form, PrintService& printing,
               std::function<std::int64_t()> minRest);
    /// Where the cut list and the labels are first offered to be saved, and the job's own files
    /// (ownFilesOf), which they are never saved over.
    void setOutputFolder(const QString& folder, std::vector<JobFile> jobFiles);
    ~ResultPane() override;

    RecordTable& resultTable() { return m_result; }
    RecordTable& remainingStockTable() { return m_remainingStock; }
    RecordTable& remainingOrderTable() { return m_remainingOrder; }

    /// While a run fills the views no row of them may be typed.
    void setRunning(bool running);
    /// Before a run: the views, the figures and the diagram are emptied.
    void clear();
    /// A drum cut by the running job.
    void addPlacement(const ResultRow& row);
    /// A better plan of a running optimisation: it replaces the rows shown.
    void replacePlan(const std::vector<ResultRow>& rows);
    /// The plan the run ended with: its rows, the totals, the remaining stock and order, the plan
    /// figures, and for an optimised plan its distance to the best possible. A result row's
    /// tooltip, the diagram, the cut list and the labels name its references.
    void showPlan(std::shared_ptr<const CalculatedPlan> plan);
    /// After a run: the diagram follows, and the cursor goes to the first result row.
    void runEnded();
    /// The plan of the last run with its stock and order rows; null when there is none (no run
    /// yet, one going on, or one that placed nothing).
    const PlanSheet* sheet() const;
    /// Texts built here follow the language.
    void retranslate();

    /// Told when Save labels as PDF... begins drawing (true) and when the drawing has ended
    /// (false), before its outcome is shown: the window's Start and Stop follow it.
    void setLabelsDrawingChanged(std::function<void(bool)> changed);
    /// While Save labels as PDF... draws the labels.
    bool drawingLabels() const;
    /// Asks the labels being drawn to stop before their next page: nothing is saved.
    void stopLabels();
    /// Returns once the labels being drawn are done (as when the window closes).
    void waitForLabels();

private:
    /// A plan row in the result view, with its cable type when the plan has types.
    void addRow(const ResultRow& row, const std::string& cable);
    /// The result view's columns as wide as their captions need.
    void fitResultColumns();
    /// Shows or hides the views' Cable columns.
    void showCableColumns(bool shown);
    void showView(QAction* view, QWidget* page);
    void copy();
    void print();
    void showDiagram();
    void refreshDiagram();
    void showProof();
    void exportCutList();
    void printLabels();
    void saveLabels();
    /// The labels of Save labels as PDF... drawn: written to their file, or why not shown.
    void labelsDrawn(const QByteArray& pdf, bool stopped);
    /// The cut list and the labels can be made from a plan that is not being calculated.
    void showOutputState();
    /// The references of a result row's drum and pieces, one a line; empty when the stock and
    /// order hold none, and for a row the user added.
    QString referencesOf(int row);

    QWidget* m_window;
    Ui::MainForm1& m_form;
    PrintService& m_printing;
    std::function<std::int64_t()> m_minRest;
    bool m_running = false;

    RecordTable m_result;         ///< `QResult`
    RecordTable m_remainingStock; ///< `QRStock`
    RecordTable m_remainingOrder; ///< `QROrder`
    /// The rows of the current run as calculated: the grid may be corrected, the plan (Result.dat,
    /// the diagram) not.
    std::vector<ResultRow> m_rows;
    RecordTableModel* m_resultModel;
    RecordTableModel* m_remainingStockModel;
    RecordTableModel* m_remainingOrderModel;
    QMenu* PopView;                               ///< the View button's menu of result views
    QAction* Lengths1;                            ///< view: the result rows
    QAction* Remainingstock1;                     ///< view: the remaining stock
    QAction* Remainingorder1;                     ///< view: the remaining order
    QToolButton* Diagram1;                        ///< result tool bar: the cutting diagram
    DiagramWindow* m_diagramWindow = nullptr;     ///< made on first use
    std::shared_ptr<const CalculatedPlan> m_plan; ///< of the last finished run
    bool m_diagramRefreshPending = false;
    QToolButton* BCutList; ///< result tool bar: save the cut list
    QToolButton* BLabels;  ///< result tool bar: the labels' menu
    QMenu* PopLabels;      ///< print the labels, or save them as a PDF
    QAction* LabelsPrint1;
    QAction* LabelsSave1;
    QString m_outputFolder;
    std::vector<JobFile> m_jobFiles;
    LabelsJob* m_labelsJob;
    QString m_labelsPath; ///< where the labels being drawn go
    std::function<void(bool)> m_labelsDrawingChanged;
};

} // namespace reelcut
