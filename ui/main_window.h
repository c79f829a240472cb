#pragma once

#include "app/job_files.h"
#include "engine/job.h"
#include "engine/summary.h"
#include "tables/file_stamp.h"
#include "tables/record_table.h"

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>

class QAction;
class QLockFile;
class QMenu;
class QPrinter;
class QToolButton;
class QTableView;
class QTextDocument;

namespace Ui {
class MainForm1;
}

namespace reelcut {

class DiagramWindow;
class RecordTableModel;
class TKLocalizerOnFly;
class RunController;
struct RunResult;

/// The main window: stock and order tables, settings, a calculation run and its result.
class TMainForm1 : public QWidget {
    Q_OBJECT
public:
    /// Creates the window (the log switch comes from the command line; the language kit, when
    /// given, supplies the languages of the Language combo).
    explicit TMainForm1(bool logEnabled, TKLocalizerOnFly* localizer = nullptr,
                        QWidget* parent = nullptr);
    ~TMainForm1() override;

    RecordTable& stockTable() { return m_stock; }
    RecordTable& orderTable() { return m_order; }
    RecordTable& resultTable() { return m_result; }
    RecordTable& remainingStockTable() { return m_remainingStock; }
    RecordTable& remainingOrderTable() { return m_remainingOrder; }
    const QString& appDirPath() const { return m_appDir; }
    bool logEnabled() const { return m_logEnabled; }
    bool isRunning() const;
    /// True when another window holds the data folder and this one was opened to look only:
    /// nothing is saved.
    bool readOnly() const { return m_readOnly; }
    /// Closes as the Close button does, with no one to ask: a run is stopped and its summary
    /// awaited, the tables are saved, and where a save would need a question the file is left as
    /// it is and the table is kept beside it. For a request of the system to end the program.
    void closeUnattended();
    /// The document of the last print, as the preview showed it.
    const QTextDocument* lastPrintDocument() const { return m_printDocument.get(); }
    /// The printer whose page settings are kept from print to print.
    const QPrinter* printer() const { return m_printer.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Button2Click(); ///< Start
    void Button4Click(); ///< Stop
    void SNew0Click();
    void SDelete0Click();
    void SDeleteall0Click();
    void ONew0Click();
    void ODelete0Click();
    void ODeleteall0Click();
    void cxButton2Click(); ///< Close
    void Lengths1Click();
    void Remainingstock1Click();
    void Remainingorder1Click();
    void SCopyToExcel0Click();
    void OCopyToExcel0Click();
    void RCopyToClipboard0Click();
    void SPasteFromExcel0Click();
    void OPasteFromExcel0Click();
    void SPrintClick();
    void OPrintClick();
    void RPrintClick();
    void CBLangPropertiesChange(); ///< the Language combo's selection changed
    void Diagram1Click();          ///< opens the cutting diagram of the last run
    void cxButton1Click();         ///< Help
    void cxLabel1Click();          ///< the maker link (label and picture)

private:
    void FormShow();
    bool FormClose();
    void Oboji();
    void retranslateUi();
    void setupGrid(QTableView* view, RecordTableModel* model, class FooterBar* footer,
                   const std::vector<int>& summaries, bool editable);
    void readSettings();
    void writeFormStorage();
    /// A stock or order table's file and what this window knows of it.
    struct TableFile {
        QString name; ///< St.dat or Or.dat
        TableFileState state;
    };
    /// Takes the data folder's lock, or asks whether to look read-only or quit; false to quit.
    bool lockDataFolder();
    void loadTableFile(RecordTable& table, RecordTableModel* model, TableFile& file);
    bool saveTableOnClose(const RecordTable& table, TableFile& file);
    /// Where no one can be asked: the table goes beside its file as "<name>.unsaved".
    void keepAside(const RecordTable& table, const TableFile& file);
    void newRow(QTableView* view, RecordTableModel* model);
    void deleteRow(QTableView* view, RecordTableModel* model);
    void deleteAll(RecordTableModel* model);
    void copyTable(RecordTableModel* model, const std::vector<int>& fields);
    void pasteTable(QTableView* view, RecordTableModel* model, TableFile& file);
    /// Prints a grid through the preview with the given title.
    void PrintajGrid(QTableView* grid, const QString& title);
    void setPrintOrientation(bool landscape);
    CutSettings currentSettings();
    void runFinished(const RunResult& result);
    void setRunning(bool running);
    std::filesystem::path dataPath(const QString& name) const;

    std::unique_ptr<Ui::MainForm1> ui;
    bool m_logEnabled;       ///< `LogEnabled` as the command line set it
    bool m_logUsable = true; ///< false once the log folder could not be created
    QString m_appDir;        ///< `AppDir`
    QString m_resourceDir;   ///< where Languages/ and the help documents are
    QString m_iniFile;       ///< Reelcut.ini in AppDir
    bool m_shown = false;
    bool m_closeAfterRun = false;
    bool m_closed = false;
    bool m_readOnly = false;
    std::unique_ptr<QLockFile> m_lock; ///< held on the data folder while the window has it
    TableFile m_stockFile{QStringLiteral("St.dat"), {}};
    TableFile m_orderFile{QStringLiteral("Or.dat"), {}};
    QString m_formVersion = QStringLiteral("0");   ///< form storage entry "FormVersion"
    QString m_formLanguage = QStringLiteral("-1"); ///< form storage entry "Language"

    RecordTable m_stock;          ///< `QStock`
    RecordTable m_order;          ///< `QOrder`
    RecordTable m_result;         ///< `QResult`
    RecordTable m_remainingStock; ///< `QRStock`
    RecordTable m_remainingOrder; ///< `QROrder`
    /// The rows of the current run as calculated, beside m_result: the grid may be corrected, the
    /// plan (Result.dat, the diagram) not.
    std::vector<ResultRow> m_resultRows;
    RecordTableModel* m_stockModel = nullptr;
    RecordTableModel* m_orderModel = nullptr;
    RecordTableModel* m_resultModel = nullptr;
    RecordTableModel* m_remainingStockModel = nullptr;
    RecordTableModel* m_remainingOrderModel = nullptr;
    QMenu* PopView = nullptr;           ///< the View button's menu of result views
    QAction* Lengths1 = nullptr;        ///< view: the result rows
    QAction* Remainingstock1 = nullptr; ///< view: the remaining stock
    QAction* Remainingorder1 = nullptr; ///< view: the remaining order
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTextDocument> m_printDocument;
    RunController* m_run = nullptr;
    TKLocalizerOnFly* m_localizer = nullptr;
    QToolButton* Diagram1 = nullptr;          ///< result tool bar: the cutting diagram
    DiagramWindow* m_diagramWindow = nullptr; ///< made on first use
    PlanFigures m_figures;                    ///< of the last finished run
    bool m_diagramRefreshPending = false;
    void refreshDiagram();
};

} // namespace reelcut
