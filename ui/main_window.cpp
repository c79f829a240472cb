// The main window's start-up (lock, settings, tables), its close, Start and Stop, the language.
#include "ui/main_window.h"

#include "app/cable_groups.h"

#include "app/after_run.h"
#include "app/job_files.h"
#include "app/run_preparation.h"
#include "engine/calc_log.h"
#include "i18n/help.h"
#include "i18n/language_kit.h"
#include "i18n/texts.h"
#include "ui/dialogs.h"
#include "ui/error_text.h"
#include "ui/folder_lock.h"
#include "ui/look.h"
#include "ui/result_pane.h"
#include "ui/run_controller.h"
#include "ui/settings_panel.h"
#include "ui/stock_updater.h"
#include "ui/table_pane.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

// The icons live in the window's library; a static library needs its resources named.
static void initResources() {
    // Q_INIT_RESOURCE must be called outside any namespace, which is why this helper sits outside
    // reelcut.
    Q_INIT_RESOURCE(resources);
}

namespace reelcut {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

/// The user's decimal separator when it is one ASCII character; '.' otherwise.
char decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

// Each '.' in formatSeconds2's text is swapped for the locale's decimal point, so a comma locale
// shows 1,25 where the text has 1.25.
QString seconds(std::uint64_t ms) {
    QString text = QString::fromStdString(formatSeconds2(ms));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

// The order of steps matters: the panes must exist before they are linked to each other, the stock
// updater needs both panes and the result table, the grid models it watches must already be set,
// and retranslateUi runs last because it uses every pane and the updater.
TMainForm1::TMainForm1(bool logEnabled, TKLocalizerOnFly* localizer, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainForm1>()), m_logEnabled(logEnabled) {
    // Runs before any ":/icons" path is used.
    initResources();
    ui->setupUi(this);
    // A fixed size and no maximise button keep the hand-laid form at one size.
    setFixedSize(818, 686);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/reelcut.png")));

    // Reelcut.ini is joined to dir with a plain +, so dir is expected to end in a separator.
    m_folder.dir = appDir();
    m_resourceDir = resourceDir();
    m_localizer = localizer;
    if (m_localizer) {
        // Items are added in FLangList order, so a combo index is also an FLangList index;
        // openHelp and switchLanguage rely on this.
        for (const auto& language : m_localizer->FLangList()) {
            ui->CBLang->addItem(language.FEnglishName);
        }
    }
    m_iniFile = m_folder.dir + QStringLiteral("Reelcut.ini");
    // Every start selects English (no selection when there is none); the choice is not kept.
    ui->CBLang->setCurrentIndex(ui->CBLang->findText(QStringLiteral("English")));
    connect(ui->CBLang, &QComboBox::currentIndexChanged, this, &TMainForm1::switchLanguage);
    connect(ui->cxButton1, &QPushButton::clicked, this, &TMainForm1::openHelp);
    // The filters make the link label and the image clickable; see eventFilter.
    ui->cxLabel1->installEventFilter(this);
    ui->Image1->installEventFilter(this);

    m_stockPane =
        new TablePane(this, "QStock", QStringLiteral("St.dat"),
                      {ui->StockGrid, ui->StockFooter, ui->SNew0, ui->SDelete0, ui->SDeleteall0,
                       ui->SCopyToExcel0, ui->SPasteFromExcel0, ui->SPrint, ui->SCableFilter},
                      &texts::stock, m_folder, m_printing);
    m_orderPane =
        new TablePane(this, "QOrder", QStringLiteral("Or.dat"),
                      {ui->OrderGrid, ui->OrderFooter, ui->ONew0, ui->ODelete0, ui->ODeleteall0,
                       ui->OCopyToExcel0, ui->OPasteFromExcel0, ui->OPrint, ui->OCableFilter},
                      &texts::order, m_folder, m_printing);
    // Both grids show the Cable column while either table names a type, so that an order can
    // be typed against a stock of several types, and typing a type offers both tables' types.
    m_stockPane->setOtherTable(m_orderPane);
    m_orderPane->setOtherTable(m_stockPane);
    // Either pane's signal recomputes from both panes, so the two grids always show or hide the
    // Cable column together.
    for (TablePane* pane : {m_stockPane, m_orderPane}) {
        connect(pane, &TablePane::cableTypesChanged, this, [this] {
            const bool shown = m_stockPane->namesCableTypes() || m_orderPane->namesCableTypes();
            m_stockPane->showCableColumn(shown);
            m_orderPane->showCableColumn(shown);
        });
    }
    // Tab goes from Start to Stop and on in reading order.
    QWidget::setTabOrder(ui->Button2, ui->Button4);
    m_settings = new SettingsPanel(this);
    // The minimum rest is read through the callback each time it is needed, so later changes in
    // the settings panel are seen.
    m_resultPane = new ResultPane(this, *ui, m_printing, [this] { return m_settings->minRest(); });
    m_resultPane->setLabelsDrawingChanged([this](bool drawing) { setDrawingLabels(drawing); });
    // The cut list and the labels are for other people and programs: offered in the user's
    // documents rather than among the program's own files.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::filesystem::path folder(m_folder.dir.toStdString());
    // Falls back to the data folder when the documents folder does not exist.
    m_resultPane->setOutputFolder(
        QDir(documents).exists() ? documents : m_folder.dir,
        ownFilesOf({folder / "St.dat", folder / "Or.dat", m_iniFile.toStdString(), folder}));
    m_stockUpdater = new StockUpdater(this, ui->BUpdateStock, ui->BUndoStock, *m_stockPane,
                                      *m_orderPane, m_resultPane->resultTable(), m_folder);
    // Update stock follows every change of the tables and of the result.
    for (QTableView* grid : {ui->StockGrid, ui->OrderGrid, ui->RsGrid1}) {
        QAbstractItemModel* model = grid->model();
        const auto recheck = [this] { m_stockUpdater->showState(); };
        connect(model, &QAbstractItemModel::dataChanged, this, recheck);
        connect(model, &QAbstractItemModel::rowsInserted, this, recheck);
        connect(model, &QAbstractItemModel::rowsRemoved, this, recheck);
        connect(model, &QAbstractItemModel::modelReset, this, recheck);
    }

    colourMainForm(*ui);

    // progressChanged feeds both the progress field and the bar's text.
    m_run = new RunController(this);
    connect(m_run, &RunController::progressChanged, ui->EProgress, &QLineEdit::setText);
    // The moving bar carries the step and size being searched as its text.
    connect(m_run, &RunController::progressChanged, ui->PB1, &QProgressBar::setFormat);
    connect(m_run, &RunController::rowPlaced, m_resultPane, &ResultPane::addPlacement);
    connect(m_run, &RunController::countersChanged, this,
            [this](qint64 totalCalcs, quint64 elapsedMs) {
                ui->EDuration->setText(seconds(elapsedMs));
                ui->ETotCalc->setText(QLocale().toString(totalCalcs));
            });
    connect(m_run, &RunController::finished, this, &TMainForm1::runFinished);
    // Every 100 ms during the optimisation, the duration is refreshed from m_runClock.
    // showOptimiseProgress starts the timer and setRunning(false) stops it.
    m_optimiseClock = new QTimer(this);
    m_optimiseClock->setInterval(100);
    connect(m_optimiseClock, &QTimer::timeout, this, [this] {
        ui->EDuration->setText(seconds(static_cast<std::uint64_t>(m_runClock.elapsed())));
    });
    connect(m_run, &RunController::planImproved, m_resultPane, &ResultPane::replacePlan);
    connect(m_run, &RunController::optimiseProgress, this,
            [this](int stage, qint64 bestLoss, qint64 lossBound) {
                showOptimiseProgress(stage, bestLoss, lossBound);
            });
    connect(ui->Button2, &QPushButton::clicked, this, &TMainForm1::startRun);
    connect(ui->Button4, &QPushButton::clicked, this, &TMainForm1::stopRun);
    // Goes through close(), so Close is handled in closeEvent exactly like the title bar's close.
    connect(ui->cxButton2, &QPushButton::clicked, this, &QWidget::close);
    retranslateUi();
}

// m_run is a child of the window too. Deleting it first also takes it out of children(), so it is
// not deleted twice. The list is copied before the loop because each delete changes the parent's
// own list.
TMainForm1::~TMainForm1() {
    // The run, the grids (an open cell editor commits as it goes) and the models must go while the
    // tables they use still exist.
    delete m_run;
    const QList<QObject*> children = this->children();
    for (QObject* child : children) {
        delete child;
    }
}

RecordTable& TMainForm1::stockTable() {
    return m_stockPane->table();
}

RecordTable& TMainForm1::orderTable() {
    return m_orderPane->table();
}

RecordTable& TMainForm1::resultTable() {
    return m_resultPane->resultTable();
}

RecordTable& TMainForm1::remainingStockTable() {
    return m_resultPane->remainingStockTable();
}

RecordTable& TMainForm1::remainingOrderTable() {
    return m_resultPane->remainingOrderTable();
}

bool TMainForm1::isRunning() const {
    return m_run->isRunning();
}

bool TMainForm1::isDrawingLabels() const {
    return m_resultPane->drawingLabels();
}

// A left-button release on the link or the image opens the maker address and is consumed; every
// other event goes on as usual.
bool TMainForm1::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ui->cxLabel1 || watched == ui->Image1) &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openMakerAddress();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- start-up ----------------------------------------------------------------------------------

void TMainForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Guards against later show events, such as a restore after minimising, so FormShow runs only
    // once.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// lockDataFolder may mark the folder read-only. A window whose lock failed without that mark
// closes through a queued close, which runs after the show event has returned, and m_closed makes
// that close skip FormClose.
void TMainForm1::FormShow() {
    setWindowTitle(QStringLiteral("Cable Reelcut ") + QString::fromLatin1(texts::kVersion));
    styleMainForm(*ui); // in the face of the look the application has by now
    m_lock = lockDataFolder(this, m_folder);
    if (!m_lock && !m_folder.readOnly) {
        m_closed = true; // nothing was read, so nothing is saved
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // Runs again because the lock may have changed readOnly, which the title and the folder
    // tooltip show.
    retranslateUi();
    const SettingsRead settings = readSettingsFile(m_folder.path(QStringLiteral("Reelcut.ini")));
    m_settings->show(settings, m_iniFile);
    // These two values are only kept to be written back by FormClose.
    if (settings.formVersion) {
        m_formVersion = fromStd(*settings.formVersion);
    }
    if (settings.language) {
        m_formLanguage = fromStd(*settings.language);
    }
    // Settled before the tables load, so the panes read the settled St.dat and Or.dat. A read-only
    // window skips this because settling writes those files.
    if (!m_folder.readOnly) {
        settleCutShortUpdate();
    }
    m_stockPane->load();
    m_orderPane->load();
    m_resultPane->resultTable().open();
    if (m_folder.readOnly) {
        return;
    }
    // A failure turns the log off for this session; startRun passes m_logEnabled && m_logUsable.
    if (Status folder = prepareLogFolder(m_folder.path({}), m_logEnabled); !folder) {
        m_logUsable = false;
        Dialogs::error(this,
                       QCoreApplication::translate("TMainForm1", "%1\nThe calculation log is off.")
                           .arg(errorText(folder)));
    }
}

// An error status gets an error box, and Finished and RolledBack each get a note. Any other
// settlement shows nothing.
void TMainForm1::settleCutShortUpdate() {
    const auto settled = settleStockUpdate(m_folder.path(QStringLiteral("St.dat")),
                                           m_folder.path(QStringLiteral("Or.dat")));
    if (!settled) {
        Dialogs::error(this, errorText(settled.status()));
    } else if (*settled == PairSettlement::Finished) {
        Dialogs::inform(this, QCoreApplication::translate(
                                  "TMainForm1",
                                  "An update of the stock that was cut short has been finished: "
                                  "St.dat and Or.dat both hold the stock and the order after the "
                                  "update."));
    } else if (*settled == PairSettlement::RolledBack) {
        Dialogs::inform(this, QCoreApplication::translate(
                                  "TMainForm1",
                                  "An update of the stock that was cut short has been undone: "
                                  "St.dat and Or.dat both hold the stock and the order as they "
                                  "were before it."));
    }
}

// --- close -------------------------------------------------------------------------------------

void TMainForm1::closeEvent(QCloseEvent* event) {
    // Set after an accepted close or a failed lock, so a repeated close event neither saves again
    // nor asks again.
    if (m_closed) {
        event->accept();
        return;
    }
    // This blocks the window until the drawing reaches its next page.
    if (m_resultPane->drawingLabels()) {
        // Labels are not saved half drawn: the drawing stops at its next page.
        m_resultPane->stopLabels();
        m_resultPane->waitForLabels();
    }
    // The close is refused for now; runFinished sees m_closeAfterRun and closes again once the run
    // has ended, and that close then goes through FormClose as usual.
    if (m_run->isRunning()) {
        // Stop the run, let its summary finish, then close as usual.
        m_closeAfterRun = true;
        ui->Button4->setEnabled(false);
        m_run->requestStop();
        event->ignore();
        return;
    }
    // If either table could not be saved, the window stays open.
    if (!FormClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();
}

// Settings write errors are only reported and never keep the window open; only the two tables'
// results decide. Both saveOnClose calls always run, even when the first one fails. The method
// settings are written only when they changed.
bool TMainForm1::FormClose() {
    if (m_folder.readOnly) {
        return true;
    }
    if (Status saved = writeFormStorage(m_folder.path(QStringLiteral("Reelcut.ini")),
                                        m_formVersion.toStdString(), m_formLanguage.toStdString());
        !saved) {
        Dialogs::error(this, errorText(saved));
    }
    if (Status saved = m_settings->methodChanged()
                           ? writeMethodSettings(m_folder.path(QStringLiteral("Reelcut.ini")),
                                                 m_settings->method())
                           : Status::success();
        !saved) {
        Dialogs::error(this, errorText(saved));
    }
    const bool stockDone = m_stockPane->saveOnClose();
    const bool orderDone = m_orderPane->saveOnClose();
    return stockDone && orderDone;
}

// Dialogs is switched to unattended first. The work is queued so that the notifier's handler
// returns before any dialog is dismissed.
void TMainForm1::closeUnattended() {
    Dialogs::setUnattended(true);
    // A dialog left open would hold the program until someone answers it: it is dismissed as
    // its Escape key would (No, Cancel), and what follows runs unattended.
    QTimer::singleShot(0, this, [this] {
        // Takes at most 16 passes, so the loop ends even if a modal widget will not go away.
        // processEvents lets each dismissed dialog's own event loop return before the next one is
        // looked at.
        for (int open = 0; open < 16; ++open) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                break;
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            QCoreApplication::processEvents();
        }
        // close() returns false while a run is stopping. No quit is queued then, and the window
        // closes later from runFinished.
        if (close()) {
            // Queued, so that it also ends a program whose main loop has not begun yet.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
    });
}

// --- a run -------------------------------------------------------------------------------------

void TMainForm1::setRunning(bool running) {
    // Stopping only halts the optimisation timer; the last duration shown stays in the field.
    if (running) {
        m_runClock.start();
    } else {
        m_optimiseClock->stop();
    }
    m_resultPane->setRunning(running);
    m_stockUpdater->setRunning(running);
    ui->Button2->setEnabled(!running);
    ui->Button4->setEnabled(running);
    ui->PB1->setFormat(QString());
    ui->PB1->setBusy(running);
}

// Refused while a run goes on or labels are being drawn, because both use Start and Stop.
void TMainForm1::startRun() {
    if (m_run->isRunning() || m_resultPane->drawingLabels()) {
        return;
    }
    // A value still being typed counts.
    m_stockPane->commitTyping();
    m_orderPane->commitTyping();
    // The last plan, and the tables an update of the stock replaced, go with a new Start.
    m_stockUpdater->forget();
    m_resultPane->clear();
    ui->EDuration->clear();

    // The old log files go at every Start, a refused or empty job's too.
    PreparedRun prepared =
        prepareRun({m_settings->current(), m_stockPane->rows(), m_orderPane->rows()},
                   OldLogClearing::forWindow(m_folder.path({}), m_folder.readOnly));
    if (!prepared.accepted()) {
        Dialogs::error(this, errorText(prepared.refusal));
        return;
    }
    // An accepted job with nothing to plan ends here without a message.
    if (!prepared.hasWork) {
        return;
    }
    JobAtStart atStart{prepared.job.settings, m_stockPane->referencedRows(),
                       m_orderPane->referencedRows()};
    if (!lookAlikeTypesAccepted(atStart)) {
        return;
    }
    // The updater learns of the run before the buttons change state.
    m_stockUpdater->runStarted();
    setRunning(true);
    // A read-only window writes neither Result.dat nor the log.
    RunOptions options;
    if (!m_folder.readOnly) {
        options.appDir = m_folder.path({});
    }
    m_run->start(std::move(prepared.job), std::move(options), m_logEnabled && m_logUsable,
                 decimalSeparator(), m_settings->method(), std::move(atStart));
}

// Each group of look-alike names becomes one line of quoted, comma-separated names, for example
// "CU 3x1.5", "cu 3x1.5". Answering no abandons the Start after the results and old logs are
// already gone.
bool TMainForm1::lookAlikeTypesAccepted(const JobAtStart& atStart) {
    // Names that differ only in letter case or spaces are planned apart: likely a typo.
    const auto lookAlike = lookAlikeCableTypes(atStart.stock, atStart.order);
    if (lookAlike.empty()) {
        return true;
    }
    QStringList lines;
    for (const std::vector<std::string>& names : lookAlike) {
        QStringList quoted;
        for (const std::string& name : names) {
            quoted << QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(name));
        }
        lines << quoted.join(QStringLiteral(", "));
    }
    return Dialogs::confirm(
        this, QCoreApplication::translate(
                  "TMainForm1", "These cable types differ only in letter case or spaces and are "
                                "planned as different types:\n\n%1\n\nStart all the same?")
                  .arg(lines.join(QLatin1Char('\n'))));
}

void TMainForm1::showOptimiseProgress(int stage, qint64 bestLoss, qint64 lossBound) {
    static const char* const kStages[] = {
        QT_TRANSLATE_NOOP("TMainForm1", "Bound"), QT_TRANSLATE_NOOP("TMainForm1", "Rounding"),
        QT_TRANSLATE_NOOP("TMainForm1", "Improving"), QT_TRANSLATE_NOOP("TMainForm1", "Done")};
    // Clamping keeps a stage outside the table in range: -1 shows Bound and 7 shows Done. The
    // names are only marked with QT_TRANSLATE_NOOP and are translated when shown, so a language
    // switch applies from the next update.
    const int index = std::clamp(stage, 0, static_cast<int>(std::size(kStages)) - 1);
    ui->EProgress->setText(QCoreApplication::translate("TMainForm1", kStages[index]));
    // The duration counts the whole run: the optimisation's time goes on from the sweep's.
    if (!m_optimiseClock->isActive()) {
        m_optimiseClock->start();
    }
    ui->PB1->setFormat(QCoreApplication::translate("TMainForm1", "Lost material %1, bound %2")
                           .arg(bestLoss)
                           .arg(lossBound));
}

// Stop serves both jobs, and drawing labels comes first. The button is disabled at once so it
// cannot be pressed twice; setRunning or setDrawingLabels enables it again.
void TMainForm1::stopRun() {
    ui->Button4->setEnabled(false);
    if (m_resultPane->drawingLabels()) {
        m_resultPane->stopLabels();
        return;
    }
    m_run->requestStop();
}

// Start is disabled while labels are drawn, matching the check in startRun.
void TMainForm1::setDrawingLabels(bool drawing) {
    ui->Button2->setEnabled(!drawing);
    ui->Button4->setEnabled(drawing);
    ui->PB1->setFormat(QString());
    ui->PB1->setBusy(drawing);
}

void TMainForm1::runFinished(const RunResult& result) {
    ui->Button4->setEnabled(false);
    QStringList errors;
    // Without a plan only its error is reported; with one, the log and Result.dat save failures
    // are gathered into a single error box.
    if (!result.plan) {
        errors << result.error;
    } else {
        const RunOutcome& outcome = result.plan->outcome();
        ui->EDuration->setText(seconds(outcome.elapsedMs));
        ui->ETotCalc->setText(QLocale().toString(outcome.totalCalcs));
        m_resultPane->showPlan(result.plan);
        for (const Status* status : {&outcome.logSaved, &result.plan->resultSaved()}) {
            if (!status->ok()) {
                errors << errorText(*status);
            }
        }
    }
    setRunning(false);
    m_resultPane->runEnded();
    if (result.plan) {
        m_stockUpdater->runFinished(result.plan);
        // A stop during the optimisation would otherwise leave that stage's name in the progress
        // field.
        if (result.plan->stopped() && result.plan->bound()) {
            ui->EProgress->setText(texts::stopped()); // not the optimisation's last stage
        }
    }
    if (!errors.isEmpty()) {
        Dialogs::error(this, errors.join(QLatin1Char('\n')));
    }
    // When the close is waiting for this run, the finished note is skipped. The close is queued so
    // this handler returns first, and closeEvent then finds no run going.
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (result.plan) {
        Dialogs::inform(this, result.plan->stopped() ? texts::stopped() : texts::finished());
    }
}

// --- help and the maker link ------------------------------------------------------------------

void TMainForm1::openHelp() {
    const int index = ui->CBLang->currentIndex();
    QString name;
    // The name stays empty when no language is selected or the index is outside the list.
    if (m_localizer && index >= 0 && index < m_localizer->FLangList().size()) {
        name = m_localizer->FLangList()[index].FEnglishName;
    }
    const QString document = helpDocumentPath(m_resourceDir, name);
    if (!Dialogs::openUrl(QUrl::fromLocalFile(document))) {
        Dialogs::error(this, QCoreApplication::translate(
                                 "TMainForm1", "The help document \"%1\" could not be opened.")
                                 .arg(QDir::toNativeSeparators(document)));
    }
}

void TMainForm1::openMakerAddress() {
    const QUrl address(QString::fromLatin1(texts::kMakerAddress));
    if (!Dialogs::openUrl(address)) {
        Dialogs::error(this, QCoreApplication::translate("TMainForm1",
                                                         "The web address %1 could not be opened.")
                                 .arg(address.toString()));
    }
}

// --- language ----------------------------------------------------------------------------------

void TMainForm1::switchLanguage() {
    const int index = ui->CBLang->currentIndex();
    // Only the file is switched here; the texts are refreshed in changeEvent when
    // QEvent::LanguageChange arrives.
    if (!m_localizer || index < 0 || index >= m_localizer->FLangList().size()) {
        return;
    }
    m_localizer->SwitchToFile(m_localizer->folder() + m_localizer->FLangList()[index].FFileName);
}

void TMainForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The generated retranslateUi resets the form's texts, so the texts set in code are
        // applied again after it, in this order.
        ui->retranslateUi(this);
        retranslateUi();
    }
    QWidget::changeEvent(event);
}

void TMainForm1::retranslateUi() {
    // FormShow sets the title before the lock decides readOnly; this version adds the read-only
    // mark.
    setWindowTitle(QStringLiteral("Cable Reelcut ") + QString::fromLatin1(texts::kVersion) +
                   (m_folder.readOnly ? QCoreApplication::translate("TMainForm1", " (read-only)")
                                      : QString()));
    ui->TotalsBar->setToolTip(QCoreApplication::translate("TMainForm1", "Files are kept in %1")
                                  .arg(QDir::toNativeSeparators(m_folder.dir)));
    ui->cxLabel1->setText(
        QCoreApplication::translate("TMainForm1", "Find more optimization tools at : ") +
        QString::fromLatin1(texts::kMakerAddress));
    m_stockPane->retranslate();
    m_orderPane->retranslate();
    m_resultPane->retranslate();
    m_stockUpdater->languageChanged(); // its tooltip, a reason or its own, in the new language
}

} // namespace reelcut
