// The main window: start-up and close, Start and Stop, the language and help, over its panes.
#pragma once

#include "tables/record_table.h"
#include "ui/app_dir.h"
#include "ui/print_service.h"

#include <QString>
#include <QElapsedTimer>
#include <QWidget>
#include <memory>

class QLockFile;
class QPrinter;
class QTextDocument;

namespace Ui {
class MainForm1;
}

class QTimer;

namespace reelcut {

class ResultPane;
class RunController;
class SettingsPanel;
class StockUpdater;
class TablePane;
class TKLocalizerOnFly;
struct RunResult;

/// The main window: the stock and order panes, the settings, Start and Stop with the run's
/// progress, the result pane, the language and help. It keeps the data folder locked while it
/// is open, and saves the tables at close.
class TMainForm1 : public QWidget {
    Q_OBJECT
public:
    /// Creates the window (the log switch comes from the command line; the language kit, when
    /// given, supplies the languages of the Language combo).
    explicit TMainForm1(bool logEnabled, TKLocalizerOnFly* localizer = nullptr,
                        QWidget* parent = nullptr);
    ~TMainForm1() override;

    RecordTable& stockTable();
    RecordTable& orderTable();
    RecordTable& resultTable();
    RecordTable& remainingStockTable();
    RecordTable& remainingOrderTable();
    const QString& appDirPath() const { return m_folder.dir; }
    bool logEnabled() const { return m_logEnabled; }
    bool isRunning() const;
    /// While Save labels as PDF... draws the labels (Stop ends the drawing).
    bool isDrawingLabels() const;
    /// True when another window holds the data folder and this one was opened to look only:
    /// nothing is saved.
    bool readOnly() const { return m_folder.readOnly; }
    /// Closes as the Close button does, with no one to ask: a run is stopped and its summary
    /// awaited, the tables are saved, and where a save would need a question the file is left as
    /// it is and the table is kept beside it. For a request of the system to end the program.
    void closeUnattended();
    /// The document of the last print of a grid, as the preview showed it.
    const QTextDocument* lastPrintDocument() const { return m_printing.lastDocument(); }
    /// The printer whose page settings are kept from print to print.
    const QPrinter* printer() const { return m_printing.printer(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Finishes or undoes an update of the stock and the order that was cut short, saying which.
    void settleCutShortUpdate();
    void FormShow();
    /// Saves the form storage and the tables; false when the user cancels the close.
    bool FormClose();
    void retranslateUi();
    /// Asks whether to go on when the job's cable types hold names that look alike.
    bool lookAlikeTypesAccepted(const struct JobAtStart& atStart);
    void startRun(); ///< Start (`Button2`)
    void stopRun();  ///< Stop (`Button4`)
    void runFinished(const RunResult& result);
    /// An optimisation's stage in the progress field; its best plan and bound on the bar.
    void showOptimiseProgress(int stage, qint64 bestLoss, qint64 lossBound);
    void setRunning(bool running);
    /// Start and Stop while the labels are drawn: Stop ends the drawing, Start waits for it.
    void setDrawingLabels(bool drawing);
    void switchLanguage();   ///< the Language combo's selection changed
    void openHelp();         ///< Help (`cxButton1`)
    void openMakerAddress(); ///< the maker link (label and picture)

    std::unique_ptr<Ui::MainForm1> ui;
    bool m_logEnabled;       ///< `LogEnabled` as the command line set it
    bool m_logUsable = true; ///< false once the log folder could not be created
    DataFolder m_folder;     ///< `AppDir`, and whether this window may write there
    QString m_resourceDir;   ///< where Languages/ and the help documents are
    QString m_iniFile;       ///< Reelcut.ini in AppDir
    bool m_shown = false;
    bool m_closeAfterRun = false;
    /// The time since Start, shown every moment of an optimisation (the sweep reports its own).
    QElapsedTimer m_runClock;
    QTimer* m_optimiseClock = nullptr;
    bool m_closed = false;
    std::unique_ptr<QLockFile> m_lock; ///< held on the data folder while the window has it
    QString m_formVersion = QStringLiteral("0");   ///< form storage entry "FormVersion"
    QString m_formLanguage = QStringLiteral("-1"); ///< form storage entry "Language"

    PrintService m_printing;
    TablePane* m_stockPane = nullptr;
    TablePane* m_orderPane = nullptr;
    ResultPane* m_resultPane = nullptr;
    SettingsPanel* m_settings = nullptr;
    StockUpdater* m_stockUpdater = nullptr; ///< "Update stock" and its Undo
    RunController* m_run = nullptr;
    TKLocalizerOnFly* m_localizer = nullptr;
};

} // namespace reelcut
