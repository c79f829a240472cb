#include "ui/main_window.h"

#include "app/job_files.h"
#include "app/run_preparation.h"
#include "engine/calc_log.h"
#include "i18n/help.h"
#include "i18n/language_kit.h"
#include "i18n/texts.h"
#include "tables/atomic_file.h"
#include "tables/clipboard_text.h"
#include "tables/table_file.h"
#include "ui/app_dir.h"
#include "ui/cutting_diagram.h"
#include "ui/dialogs.h"
#include "ui/footer_bar.h"
#include "ui/grid_printer.h"
#include "ui/integer_delegate.h"
#include "ui/record_table_model.h"
#include "ui/run_controller.h"
#include "ui_main_window.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QLockFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

// The icons live in the window's library; a static library needs its resources named.
static void initResources() {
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

QString seconds(std::uint64_t ms) {
    QString text = QString::fromStdString(formatSeconds2(ms));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

TMainForm1::TMainForm1(bool logEnabled, TKLocalizerOnFly* localizer, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainForm1>()), m_logEnabled(logEnabled),
      m_stock(makeNumberLengthTable("QStock")), m_order(makeNumberLengthTable("QOrder")),
      m_result(makeResultTable()), m_remainingStock(makeNumberLengthTable("QRStock")),
      m_remainingOrder(makeNumberLengthTable("QROrder")) {
    initResources();
    ui->setupUi(this);
    setFixedSize(818, 640);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/reelcut.png")));

    m_appDir = appDir();
    m_resourceDir = resourceDir();
    m_localizer = localizer;
    if (m_localizer) {
        for (const auto& language : m_localizer->FLangList()) {
            ui->CBLang->addItem(language.FEnglishName);
        }
    }
    m_iniFile = m_appDir + QStringLiteral("Reelcut.ini");
    // Every start selects English (no selection when there is none); the choice is not kept.
    ui->CBLang->setCurrentIndex(ui->CBLang->findText(QStringLiteral("English")));
    connect(ui->CBLang, &QComboBox::currentIndexChanged, this, &TMainForm1::CBLangPropertiesChange);
    connect(ui->cxButton1, &QPushButton::clicked, this, &TMainForm1::cxButton1Click);
    ui->cxLabel1->installEventFilter(this);
    ui->Image1->installEventFilter(this);

    using Column = RecordTableModel::Column;
    const int number = m_stock.fieldIndex("Number");
    const int length = m_stock.fieldIndex("Length");
    const int total = m_stock.fieldIndex("Total");
    m_stockModel =
        new RecordTableModel(m_stock,
                             {Column{number, QT_TRANSLATE_NOOP("Grid", "Number"), true},
                              Column{length, QT_TRANSLATE_NOOP("Grid", "Length"), true},
                              Column{total, QT_TRANSLATE_NOOP("Grid", "Total"), false, true}},
                             this);
    m_orderModel =
        new RecordTableModel(m_order,
                             {Column{number, QT_TRANSLATE_NOOP("Grid", "Number"), true},
                              Column{length, QT_TRANSLATE_NOOP("Grid", "Length"), true},
                              Column{total, QT_TRANSLATE_NOOP("Grid", "Total"), false, true}},
                             this);
    m_remainingStockModel =
        new RecordTableModel(m_remainingStock,
                             {Column{number, QT_TRANSLATE_NOOP("Grid", "Number"), true},
                              Column{length, QT_TRANSLATE_NOOP("Grid", "Length"), true},
                              Column{total, QT_TRANSLATE_NOOP("Grid", "Total"), false, true}},
                             this);
    m_remainingOrderModel =
        new RecordTableModel(m_remainingOrder,
                             {Column{number, QT_TRANSLATE_NOOP("Grid", "Number"), true},
                              Column{length, QT_TRANSLATE_NOOP("Grid", "Length"), true},
                              Column{total, QT_TRANSLATE_NOOP("Grid", "Total"), false, true}},
                             this);
    // The result views can be corrected before they are copied or printed; that changes only
    // what is shown, never Result.dat, and the next Start replaces it.
    m_resultModel =
        new RecordTableModel(m_result,
                             {Column{0, QT_TRANSLATE_NOOP("Grid", "Drum remainder"), true},
                              Column{1, QT_TRANSLATE_NOOP("Grid", "Drum length"), true},
                              Column{2, QT_TRANSLATE_NOOP("Grid", "Lengths"), true},
                              Column{3, QT_TRANSLATE_NOOP("Grid", "Total"), true}},
                             this);
    using S = FooterBar::Summary;
    setupGrid(ui->StockGrid, m_stockModel, ui->StockFooter, {}, true);
    ui->StockFooter->attach(ui->StockGrid, {S::Sum, S::None, S::Sum});
    // Total starts at its own width; Number and Length share the rest of the grid.
    ui->StockGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    ui->StockGrid->horizontalHeader()->resizeSection(2, 91);
    setupGrid(ui->OrderGrid, m_orderModel, ui->OrderFooter, {}, true);
    ui->OrderFooter->attach(ui->OrderGrid, {S::Sum, S::None, S::Sum});
    ui->OrderGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    ui->OrderGrid->horizontalHeader()->resizeSection(2, 90);
    setupGrid(ui->RsGrid1, m_resultModel, ui->RsFooter, {}, true);
    ui->RsGrid1->setItemDelegateForColumn(2, new QStyledItemDelegate(ui->RsGrid1)); // text
    ui->RsFooter->attach(ui->RsGrid1, {S::Sum, S::Count, S::None, S::Sum});
    setupGrid(ui->RStGrid1, m_remainingStockModel, ui->RStFooter, {}, true);
    ui->RStFooter->attach(ui->RStGrid1, {S::Sum, S::None, S::Sum});
    setupGrid(ui->ROrGrid1, m_remainingOrderModel, ui->ROrFooter, {}, true);
    ui->ROrFooter->attach(ui->ROrGrid1, {S::Sum, S::None, S::Sum});
    QHeaderView* resultHeader = ui->RsGrid1->horizontalHeader();
    resultHeader->setSectionResizeMode(QHeaderView::Interactive);
    resultHeader->setSectionResizeMode(2, QHeaderView::Stretch);
    resultHeader->resizeSection(0, 99);
    resultHeader->resizeSection(1, 88);
    resultHeader->resizeSection(3, 99);

    for (QLineEdit* field :
         {ui->EProgress, ui->EDuration, ui->ETotCalc, ui->ECutlosstotal, ui->EBacktostock}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        field->setPalette(palette);
    }
    ui->StartFrame->setStyleSheet(QStringLiteral("#StartFrame { border: 2px solid #0000ff; }"));
    QPalette barPalette = ui->PB1->palette();
    barPalette.setColor(QPalette::Highlight, QColor(40, 211, 0));
    ui->PB1->setPalette(barPalette);
    QPalette linkPalette = ui->cxLabel1->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    ui->cxLabel1->setPalette(linkPalette);
    QFont linkFont = ui->cxLabel1->font();
    linkFont.setPixelSize(13);
    linkFont.setUnderline(true);
    ui->cxLabel1->setFont(linkFont);

    PopView = new QMenu(this);
    PopView->setObjectName(QStringLiteral("PopView"));
    auto* views = new QActionGroup(PopView);
    views->setExclusive(true);
    for (auto [action, name] :
         {std::pair{&Lengths1, "Lengths1"}, std::pair{&Remainingstock1, "Remainingstock1"},
          std::pair{&Remainingorder1, "Remainingorder1"}}) {
        *action = PopView->addAction(QString());
        (*action)->setObjectName(QString::fromLatin1(name));
        (*action)->setCheckable(true);
        views->addAction(*action);
    }
    Lengths1->setChecked(true);
    ui->ResultGrid->setCurrentWidget(ui->RsPage);
    connect(Lengths1, &QAction::triggered, this, &TMainForm1::Lengths1Click);
    connect(Remainingstock1, &QAction::triggered, this, &TMainForm1::Remainingstock1Click);
    connect(Remainingorder1, &QAction::triggered, this, &TMainForm1::Remainingorder1Click);
    Diagram1 = new QToolButton(ui->ResultBar);
    Diagram1->setObjectName(QStringLiteral("Diagram1"));
    Diagram1->setGeometry(99, 3, 32, 26);
    Diagram1->setAutoRaise(true);
    Diagram1->setIcon(QIcon(QStringLiteral(":/icons/diagram.png")));
    connect(Diagram1, &QToolButton::clicked, this, &TMainForm1::Diagram1Click);
    ui->JvSpeedItem3->setMenu(PopView);
    ui->JvSpeedItem3->setPopupMode(QToolButton::InstantPopup);

    m_run = new RunController(this);
    connect(m_run, &RunController::progressChanged, ui->EProgress, &QLineEdit::setText);
    // The moving bar carries the step and size being searched as its text.
    connect(m_run, &RunController::progressChanged, ui->PB1, &QProgressBar::setFormat);
    connect(m_run, &RunController::rowPlaced, this, [this](const ResultRow& row) {
        (void)m_resultModel->appendRecord({std::int64_t{row.Drumrest}, std::int64_t{row.Drum},
                                           formatLengths(row.pieces), std::int64_t{row.Total}});
        m_resultRows.push_back(row);
        refreshDiagram();
    });
    connect(m_run, &RunController::countersChanged, this,
            [this](qint64 totalCalcs, quint64 elapsedMs) {
                ui->EDuration->setText(seconds(elapsedMs));
                ui->ETotCalc->setText(QLocale().toString(totalCalcs));
            });
    connect(m_run, &RunController::finished, this, &TMainForm1::runFinished);

    connect(ui->Button2, &QPushButton::clicked, this, &TMainForm1::Button2Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TMainForm1::Button4Click);
    connect(ui->SNew0, &QToolButton::clicked, this, &TMainForm1::SNew0Click);
    connect(ui->SDelete0, &QToolButton::clicked, this, &TMainForm1::SDelete0Click);
    connect(ui->SDeleteall0, &QToolButton::clicked, this, &TMainForm1::SDeleteall0Click);
    connect(ui->ONew0, &QToolButton::clicked, this, &TMainForm1::ONew0Click);
    connect(ui->ODelete0, &QToolButton::clicked, this, &TMainForm1::ODelete0Click);
    connect(ui->ODeleteall0, &QToolButton::clicked, this, &TMainForm1::ODeleteall0Click);
    connect(ui->cxButton2, &QPushButton::clicked, this, &TMainForm1::cxButton2Click);
    connect(ui->SCopyToExcel0, &QToolButton::clicked, this, &TMainForm1::SCopyToExcel0Click);
    connect(ui->OCopyToExcel0, &QToolButton::clicked, this, &TMainForm1::OCopyToExcel0Click);
    connect(ui->JvSpeedItem1, &QToolButton::clicked, this, &TMainForm1::RCopyToClipboard0Click);
    connect(ui->SPasteFromExcel0, &QToolButton::clicked, this, &TMainForm1::SPasteFromExcel0Click);
    connect(ui->OPasteFromExcel0, &QToolButton::clicked, this, &TMainForm1::OPasteFromExcel0Click);
    connect(ui->SPrint, &QToolButton::clicked, this, &TMainForm1::SPrintClick);
    connect(ui->OPrint, &QToolButton::clicked, this, &TMainForm1::OPrintClick);
    connect(ui->JvSpeedItem2, &QToolButton::clicked, this, &TMainForm1::RPrintClick);
    retranslateUi();
}

TMainForm1::~TMainForm1() {
    // The run, the grids (an open cell editor commits as it goes) and the models must go while the
    // tables they use still exist.
    delete m_run;
    const QList<QObject*> children = this->children();
    for (QObject* child : children) {
        delete child;
    }
}

bool TMainForm1::isRunning() const {
    return m_run->isRunning();
}

void TMainForm1::setupGrid(QTableView* view, RecordTableModel* model, FooterBar*,
                           const std::vector<int>&, bool editable) {
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(19);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    if (!editable) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    view->setItemDelegate(new IntegerDelegate(view));
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Leaving the new row commits it (or drops it when nothing was typed).
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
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
    connect(model, &RecordTableModel::editRefused, this,
            [this](const QString& message) { Dialogs::error(this, message); });
    view->installEventFilter(this);
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ui->cxLabel1 || watched == ui->Image1) &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        cxLabel1Click();
        return true;
    }
    // Down on the last row appends a new row, as the grids always allowed; Insert puts a new row
    // before the current one. The result views take neither while a run fills them.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (auto [view, model] :
             {std::pair{ui->StockGrid, m_stockModel}, std::pair{ui->OrderGrid, m_orderModel},
              std::pair{ui->RsGrid1, m_resultModel}, std::pair{ui->RStGrid1, m_remainingStockModel},
              std::pair{ui->ROrGrid1, m_remainingOrderModel}}) {
            if (watched != view) {
                continue;
            }
            const bool resultView = view != ui->StockGrid && view != ui->OrderGrid;
            if (resultView && m_run->isRunning()) {
                break;
            }
            if (key == Qt::Key_Down && model->pendingRow() < 0 &&
                view->currentIndex().row() == model->rowCount() - 1) {
                newRow(view, model);
                return true;
            }
            if (key == Qt::Key_Insert) {
                const QModelIndex current = view->currentIndex();
                const int row = model->insertNewRow(current.isValid() ? current.row() : 0);
                if (row >= 0) {
                    const QModelIndex cell = model->index(row, 0);
                    view->setCurrentIndex(cell);
                    view->scrollTo(cell);
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- start-up ----------------------------------------------------------------------------------

void TMainForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TMainForm1::FormShow() {
    setWindowTitle(QStringLiteral("Cable Reelcut ") + QString::fromLatin1(texts::kVersion));
    Oboji();
    if (!lockDataFolder()) {
        m_closed = true; // nothing was read, so nothing is saved
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    retranslateUi();
    readSettings();
    loadTableFile(m_stock, m_stockModel, m_stockFile);
    loadTableFile(m_order, m_orderModel, m_orderFile);
    m_result.open();
    m_resultModel->reload();
    if (m_readOnly) {
        return;
    }
    if (Status folder = prepareLogFolder(dataPath({}), m_logEnabled); !folder) {
        m_logUsable = false;
        Dialogs::error(this,
                       QCoreApplication::translate("TMainForm1", "%1\nThe calculation log is off.")
                           .arg(fromStd(folder.message())));
    }
}

void TMainForm1::Oboji() {
    // The tool bars and the totals bar take the window face of the look.
    for (QFrame* bar : {ui->StockBar, ui->OrderBar, ui->ResultBar, ui->TotalsBar}) {
        const QPalette& palette = bar->palette();
        bar->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; %4 }")
                .arg(bar->objectName(), palette.color(QPalette::Button).name(),
                     palette.color(QPalette::Mid).name(),
                     bar == ui->TotalsBar ? QString() : QStringLiteral("border-bottom: none;")));
    }
}

std::filesystem::path TMainForm1::dataPath(const QString& name) const {
    return std::filesystem::path((m_appDir + name).toStdString());
}

void TMainForm1::readSettings() {
    const SettingsRead read = readSettingsFile(dataPath(QStringLiteral("Reelcut.ini")));
    if (!read.fileStatus) {
        Dialogs::error(this, fromStd(read.fileStatus.message()));
    }
    for (const SettingInfo& info : kSettingInfos) {
        findChild<QSpinBox*>(QString::fromLatin1(info.field))->setValue(read.settings.*info.member);
    }
    for (const SettingProblem& problem : read.problems) {
        Dialogs::error(this,
                       QCoreApplication::translate("TMainForm1", "%1: %2\nThe default %3 is used.")
                           .arg(m_iniFile, fromStd(problem.message))
                           .arg(problem.setting->defaultValue));
    }
    if (read.formVersion) {
        m_formVersion = fromStd(*read.formVersion);
    }
    if (read.language) {
        m_formLanguage = fromStd(*read.language);
    }
}

bool TMainForm1::lockDataFolder() {
    m_lock = std::make_unique<QLockFile>(m_appDir + QStringLiteral("Reelcut.lock"));
    // Held for as long as the window is open, so never stale by age; a lock whose process is
    // gone is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        return true;
    }
    const QString folder = QDir::toNativeSeparators(m_appDir);
    QString text;
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        m_lock->getLockInfo(&pid, &host, &application);
        text = QCoreApplication::translate(
                   "TMainForm1",
                   "The data folder %1 is in use by another Reelcut window (process %2 on %3).\n"
                   "Open it read-only (nothing is saved), or quit?")
                   .arg(folder)
                   .arg(pid)
                   .arg(host);
    } else {
        text = QCoreApplication::translate(
                   "TMainForm1",
                   "The data folder %1 cannot be locked, so changes could not be saved safely.\n"
                   "Open it read-only (nothing is saved), or quit?")
                   .arg(folder);
    }
    m_lock.reset();
    const int choice = Dialogs::choose(this, text,
                                       {QCoreApplication::translate("TMainForm1", "Open read-only"),
                                        QCoreApplication::translate("TMainForm1", "Quit")},
                                       1);
    if (choice != 0) {
        return false;
    }
    m_readOnly = true;
    return true;
}

void TMainForm1::loadTableFile(RecordTable& table, RecordTableModel* model, TableFile& file) {
    const std::filesystem::path path = dataPath(file.name);
    TableLoad load = loadJobTable(path, table.name().c_str());
    file.state = TableFileState{!load.status.ok(), load.stamp, 0};
    QString message;
    if (file.state.loadFailed) {
        QString where = QString::fromStdString(path.string());
        QStringList notes;
        if (load.badLine > 0) {
            where += QCoreApplication::translate("TMainForm1", ", line %1").arg(load.badLine);
            notes << QCoreApplication::translate("TMainForm1",
                                                 "The rows before that line are loaded.");
        }
        if (load.copyDue()) {
            const auto kept = keepCopyOfBadFile(path);
            if (kept) {
                notes << QCoreApplication::translate("TMainForm1",
                                                     "A copy of the file is kept as \"%1\".")
                             .arg(QString::fromStdString(kept->string()));
            } else {
                notes << QCoreApplication::translate("TMainForm1",
                                                     "No copy of the file could be made: %1")
                             .arg(fromStd(kept.message()));
            }
        }
        notes << QCoreApplication::translate(
            "TMainForm1", "The file was left as it was. It is written over at close only if you "
                          "change the table and agree.");
        message = QStringLiteral("%1: %2\n%3")
                      .arg(where, fromStd(load.status.message()), notes.join(QLatin1Char('\n')));
    }
    table = std::move(load.table);
    model->reload();
    file.state.savedRevision = table.revision();
    // Shown once the table and what is known of its file are settled: a close can come while
    // the message is open.
    if (!message.isEmpty()) {
        Dialogs::error(this, message);
    }
}

// --- close -------------------------------------------------------------------------------------

void TMainForm1::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_run->isRunning()) {
        // Stop the run, let its summary finish, then close as usual.
        m_closeAfterRun = true;
        ui->Button4->setEnabled(false);
        m_run->requestStop();
        event->ignore();
        return;
    }
    if (!FormClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();
}

void TMainForm1::writeFormStorage() {
    if (Status saved =
            reelcut::writeFormStorage(dataPath(QStringLiteral("Reelcut.ini")),
                                      m_formVersion.toStdString(), m_formLanguage.toStdString());
        !saved) {
        Dialogs::error(this, fromStd(saved.message()));
    }
}

void TMainForm1::keepAside(const RecordTable& table, const TableFile& file) {
    const std::filesystem::path aside = dataPath(file.name + QStringLiteral(".unsaved"));
    const Status saved = saveTableFile(table, aside);
    Dialogs::error(this, saved ? QCoreApplication::translate(
                                     "TMainForm1", "%1 was left as it was; the table is kept as "
                                                   "\"%2\".")
                                     .arg(file.name, QString::fromStdString(aside.string()))
                               : fromStd(saved.message()));
}

bool TMainForm1::saveTableOnClose(const RecordTable& table, TableFile& file) {
    if (m_readOnly) {
        return true;
    }
    const std::filesystem::path path = dataPath(file.name);
    const QString shownPath = QString::fromStdString(path.string());
    switch (decideSave(file.state, table.revision(), stampFile(path, kMaxTableFileBytes))) {
    case SaveDecision::LeaveFile:
        return true;
    case SaveDecision::AskLoadFailed:
        if (Dialogs::unattended()) {
            keepAside(table, file);
            return true;
        }
        if (!Dialogs::confirm(this, QCoreApplication::translate(
                                        "TMainForm1",
                                        "%1 could not be read completely when it was loaded, and "
                                        "was left as it was.\nReplace it with the table as it is "
                                        "now?")
                                        .arg(shownPath))) {
            return true;
        }
        break;
    case SaveDecision::AskChangedFile: {
        const int choice = Dialogs::choose(
            this,
            QCoreApplication::translate(
                "TMainForm1", "%1 was changed by another program since this window loaded or "
                              "saved it.\nKeep mine: replace it with the table of this window.\n"
                              "Keep the file's: leave it as it is; the changes made here are "
                              "not saved.")
                .arg(shownPath),
            {QCoreApplication::translate("TMainForm1", "Keep mine"),
             QCoreApplication::translate("TMainForm1", "Keep the file's"),
             QCoreApplication::translate("TMainForm1", "Cancel")},
            1);
        if (choice == 2) {
            return false;
        }
        if (choice == 1) {
            if (Dialogs::unattended()) {
                keepAside(table, file);
            }
            return true;
        }
        break;
    }
    case SaveDecision::Write:
        break;
    }
    for (;;) {
        const Status saved = saveTableFile(table, path);
        if (saved) {
            file.state =
                TableFileState{false, stampOfBytes(formatTableText(table)), table.revision()};
            return true;
        }
        switch (
            Dialogs::askRetry(this, fromStd(saved.message()),
                              QCoreApplication::translate("TMainForm1", "Close without saving"))) {
        case Dialogs::Answer::Retry:
            continue;
        case Dialogs::Answer::Cancel:
            return false;
        default:
            return true;
        }
    }
}

bool TMainForm1::FormClose() {
    if (m_readOnly) {
        return true;
    }
    writeFormStorage();
    m_stockModel->finishPending();
    m_orderModel->finishPending();
    const bool stockDone = saveTableOnClose(m_stock, m_stockFile);
    const bool orderDone = saveTableOnClose(m_order, m_orderFile);
    return stockDone && orderDone;
}

void TMainForm1::closeUnattended() {
    Dialogs::setUnattended(true);
    // A dialog left open would hold the program until someone answers it: it is dismissed as
    // its Escape key would (No, Cancel), and what follows runs unattended.
    QTimer::singleShot(0, this, [this] {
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
        if (close()) {
            // Queued, so that it also ends a program whose main loop has not begun yet.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
    });
}

void TMainForm1::cxButton2Click() {
    close();
}

// --- stock and order tables --------------------------------------------------------------------

void TMainForm1::newRow(QTableView* view, RecordTableModel* model) {
    const int row = model->appendNewRow();
    if (row >= 0) {
        const QModelIndex cell = model->index(row, 0);
        view->setCurrentIndex(cell);
        view->scrollTo(cell);
        view->setFocus();
    }
}

void TMainForm1::deleteRow(QTableView* view, RecordTableModel* model) {
    const QModelIndex current = view->currentIndex();
    if (Status deleted = model->deleteRow(current.isValid() ? current.row() : 0); !deleted) {
        Dialogs::error(this, fromStd(deleted.message()));
    }
}

void TMainForm1::deleteAll(RecordTableModel* model) {
    if (!Dialogs::confirm(this, texts::deleteAll())) {
        return;
    }
    model->table().empty();
    model->reload();
}

void TMainForm1::SNew0Click() {
    newRow(ui->StockGrid, m_stockModel);
}

void TMainForm1::SDelete0Click() {
    deleteRow(ui->StockGrid, m_stockModel);
}

void TMainForm1::SDeleteall0Click() {
    deleteAll(m_stockModel);
}

void TMainForm1::ONew0Click() {
    newRow(ui->OrderGrid, m_orderModel);
}

void TMainForm1::ODelete0Click() {
    deleteRow(ui->OrderGrid, m_orderModel);
}

void TMainForm1::ODeleteall0Click() {
    deleteAll(m_orderModel);
}

// --- result views -----------------------------------------------------------------------------

void TMainForm1::Lengths1Click() {
    Lengths1->setChecked(true);
    ui->ResultGrid->setCurrentWidget(ui->RsPage);
}

void TMainForm1::Remainingstock1Click() {
    Remainingstock1->setChecked(true);
    ui->ResultGrid->setCurrentWidget(ui->RStPage);
}

void TMainForm1::Remainingorder1Click() {
    Remainingorder1->setChecked(true);
    ui->ResultGrid->setCurrentWidget(ui->ROrPage);
}

// --- cutting diagram ---------------------------------------------------------------------------

void TMainForm1::Diagram1Click() {
    if (!m_diagramWindow) {
        m_diagramWindow = new DiagramWindow(this);
        connect(m_diagramWindow, &DiagramWindow::printRequested, this, [this] {
            setPrintOrientation(true);
            const DiagramWindow* window = m_diagramWindow;
            Dialogs::printPreview(m_diagramWindow, m_printer.get(),
                                  QCoreApplication::translate("Diagram", "Cutting diagram"),
                                  [window](QPrinter* printer) { window->printCutSheet(printer); });
        });
    }
    m_diagramRefreshPending = false;
    const std::int64_t minRest = ui->EMin->value();
    PlanFigures figures = m_figures;
    if (m_run->isRunning() || figures.drumsUsed != std::ssize(m_resultRows)) {
        // While a run goes on, the figures of the drums cut so far.
        figures = planFigures(m_resultRows, minRest, {});
    }
    m_diagramWindow->showPlan(m_resultRows, minRest, figures);
    m_diagramWindow->show();
    m_diagramWindow->raise();
}

void TMainForm1::refreshDiagram() {
    // Rows arrive in bursts during a run: redraw the open diagram once they have.
    if (!m_diagramWindow || !m_diagramWindow->isVisible() || m_diagramRefreshPending) {
        return;
    }
    m_diagramRefreshPending = true;
    QTimer::singleShot(100, this, [this] {
        if (m_diagramRefreshPending) {
            Diagram1Click();
        }
    });
}

// --- clipboard ---------------------------------------------------------------------------------

void TMainForm1::copyTable(RecordTableModel* model, const std::vector<int>& fields) {
    model->finishPending();
    auto text = formatClipboardText(model->table(), fields);
    if (!text) {
        Dialogs::error(this, fromStd(text.message()));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
}

void TMainForm1::SCopyToExcel0Click() {
    copyTable(m_stockModel, {0, 1});
}

void TMainForm1::OCopyToExcel0Click() {
    copyTable(m_orderModel, {0, 1});
}

void TMainForm1::RCopyToClipboard0Click() {
    if (Lengths1->isChecked()) {
        copyTable(m_resultModel, {0, 1, 2, 3});
    } else if (Remainingstock1->isChecked()) {
        copyTable(m_remainingStockModel, {0, 1});
    } else if (Remainingorder1->isChecked()) {
        copyTable(m_remainingOrderModel, {0, 1});
    }
}

void TMainForm1::pasteTable(QTableView* view, RecordTableModel* model, TableFile& file) {
    if (!Dialogs::confirm(this, texts::deleteAll())) {
        return;
    }
    // All or nothing: the rows are read and checked in full before the table or its file changes.
    PasteRead pasted = readPastedTable(QGuiApplication::clipboard()->text().toStdString(),
                                       model->table().name().c_str());
    if (!pasted.status) {
        QString where;
        if (pasted.clipboardLine > 0) {
            where = QCoreApplication::translate("TMainForm1", "Clipboard line %1: ")
                        .arg(pasted.clipboardLine);
        }
        Dialogs::error(this, where + fromStd(pasted.status.message()) + QLatin1Char('\n') +
                                 QCoreApplication::translate("TMainForm1", "Nothing was pasted."));
        return;
    }
    const std::string& text = pasted.fileText;
    if (!m_readOnly) {
        const std::filesystem::path path = dataPath(file.name);
        const FileStamp now = stampFile(path, kMaxTableFileBytes);
        if (now.kind == FileStamp::Kind::Regular && now != file.state.stamp &&
            !Dialogs::confirm(this, QCoreApplication::translate(
                                        "TMainForm1", "%1 was changed by another program since "
                                                      "this window loaded or saved it.\nReplace "
                                                      "it with the pasted rows?")
                                        .arg(QString::fromStdString(path.string())))) {
            return;
        }
        if (Status written = writeFileAtomically(path, text); !written) {
            Dialogs::error(this,
                           fromStd(written.message()) + QLatin1Char('\n') +
                               QCoreApplication::translate("TMainForm1", "Nothing was pasted."));
            return;
        }
        file.state.stamp = stampOfBytes(text);
        file.state.loadFailed = false;
    }
    model->table() = std::move(pasted.table);
    (void)model->table().first();
    model->reload();
    if (!m_readOnly) {
        file.state.savedRevision = model->table().revision();
    }
    if (model->rowCount() > 0) {
        view->setCurrentIndex(model->index(0, 0));
    }
}

void TMainForm1::SPasteFromExcel0Click() {
    pasteTable(ui->StockGrid, m_stockModel, m_stockFile);
}

void TMainForm1::OPasteFromExcel0Click() {
    pasteTable(ui->OrderGrid, m_orderModel, m_orderFile);
}

// --- printing ----------------------------------------------------------------------------------

void TMainForm1::setPrintOrientation(bool landscape) {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                             QMarginsF(12.7, 12.7, 12.7, 12.7),
                                             QPageLayout::Millimeter));
    }
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TMainForm1::PrintajGrid(QTableView* grid, const QString& title) {
    m_printDocument = buildGridDocument(*grid, title);
    m_printer->setDocName(title);
    QTextDocument* document = m_printDocument.get();
    Dialogs::printPreview(this, m_printer.get(), title,
                          [document](QPrinter* printer) { printDocument(*document, printer); });
}

void TMainForm1::SPrintClick() {
    setPrintOrientation(false);
    PrintajGrid(ui->StockGrid, texts::stock());
}

void TMainForm1::OPrintClick() {
    setPrintOrientation(false);
    PrintajGrid(ui->OrderGrid, texts::order());
}

void TMainForm1::RPrintClick() {
    setPrintOrientation(true);
    if (Lengths1->isChecked()) {
        PrintajGrid(ui->RsGrid1, texts::result());
    } else if (Remainingstock1->isChecked()) {
        PrintajGrid(ui->RStGrid1, texts::remainingStock());
    } else if (Remainingorder1->isChecked()) {
        PrintajGrid(ui->ROrGrid1, texts::remainingOrder());
    }
}

// --- a run -------------------------------------------------------------------------------------

CutSettings TMainForm1::currentSettings() {
    CutSettings settings;
    for (const SettingInfo& info : kSettingInfos) {
        auto* field = findChild<QSpinBox*>(QString::fromLatin1(info.field));
        field->interpretText();
        settings.*info.member = field->value();
    }
    return settings;
}

void TMainForm1::setRunning(bool running) {
    // A run appends to the result tables: no row of them may be typed meanwhile (the reset of
    // their models at Start has closed any editor).
    for (QTableView* view : {ui->RsGrid1, ui->RStGrid1, ui->ROrGrid1}) {
        view->setEditTriggers(running ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::AllEditTriggers);
    }
    ui->Button2->setEnabled(!running);
    ui->Button4->setEnabled(running);
    ui->PB1->setFormat(QString());
    ui->PB1->setBusy(running);
}

void TMainForm1::Button2Click() {
    if (m_run->isRunning()) {
        return;
    }
    // A value still being typed counts.
    if (QWidget* editor = QApplication::focusWidget();
        editor && ui->StockGrid->isAncestorOf(editor)) {
        ui->StockGrid->setFocus();
    }
    if (QWidget* editor = QApplication::focusWidget();
        editor && ui->OrderGrid->isAncestorOf(editor)) {
        ui->OrderGrid->setFocus();
    }
    m_stockModel->finishPending();
    m_orderModel->finishPending();

    m_result.empty();
    m_resultModel->reload();
    m_resultRows.clear();
    m_figures = PlanFigures{};
    refreshDiagram();
    ui->EDuration->clear();
    m_remainingStock.empty();
    m_remainingStockModel->reload();
    m_remainingOrder.empty();
    m_remainingOrderModel->reload();

    // The old log files go at every Start, a refused or empty job's too.
    PreparedRun prepared = prepareRun({currentSettings(), inputRows(m_stock), inputRows(m_order)},
                                      OldLogClearing::forWindow(dataPath({}), m_readOnly));
    if (!prepared.accepted()) {
        Dialogs::error(this, fromStd(prepared.refusal.message()));
        return;
    }
    if (!prepared.hasWork) {
        return;
    }
    setRunning(true);
    // A read-only window writes neither Result.dat nor the log.
    RunOptions options;
    if (!m_readOnly) {
        options.appDir = dataPath({});
    }
    m_run->start(std::move(prepared.job), std::move(options), m_logEnabled && m_logUsable,
                 decimalSeparator());
}

void TMainForm1::Button4Click() {
    ui->Button4->setEnabled(false);
    m_run->requestStop();
}

void TMainForm1::runFinished(const RunResult& result) {
    ui->Button4->setEnabled(false);
    QStringList errors;
    if (!result.outcome) {
        errors << result.error;
    } else {
        const RunOutcome& outcome = *result.outcome;
        ui->EDuration->setText(seconds(outcome.elapsedMs));
        ui->ETotCalc->setText(QLocale().toString(outcome.totalCalcs));
        m_figures = outcome.summary.figures;
        ui->ECutlosstotal->setText(QString::number(outcome.summary.totalScrap));
        ui->EBacktostock->setText(QString::number(outcome.summary.backToStock));
        for (const CountedLength& row : outcome.summary.remainingStock) {
            (void)m_remainingStockModel->appendRecord(
                {std::int64_t{row.Number}, std::int64_t{row.Length}});
        }
        for (const CountedLength& row : outcome.summary.remainingOrder) {
            (void)m_remainingOrderModel->appendRecord(
                {std::int64_t{row.Number}, std::int64_t{row.Length}});
        }
        for (const Status* status : {&outcome.logSaved, &outcome.resultSaved}) {
            if (!status->ok()) {
                errors << fromStd(status->message());
            }
        }
    }
    setRunning(false);
    refreshDiagram();
    if (m_resultModel->rowCount() > 0) {
        ui->RsGrid1->setCurrentIndex(m_resultModel->index(0, 0));
        ui->RsGrid1->scrollToTop();
    }
    if (!errors.isEmpty()) {
        Dialogs::error(this, errors.join(QLatin1Char('\n')));
    }
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (result.outcome) {
        Dialogs::inform(this, result.outcome->stopped ? texts::stopped() : texts::finished());
    }
}

// --- help and the maker link ------------------------------------------------------------------

void TMainForm1::cxButton1Click() {
    const int index = ui->CBLang->currentIndex();
    QString name;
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

void TMainForm1::cxLabel1Click() {
    const QUrl address(QString::fromLatin1(texts::kMakerAddress));
    if (!Dialogs::openUrl(address)) {
        Dialogs::error(this, QCoreApplication::translate("TMainForm1",
                                                         "The web address %1 could not be opened.")
                                 .arg(address.toString()));
    }
}

// --- language ----------------------------------------------------------------------------------

void TMainForm1::CBLangPropertiesChange() {
    const int index = ui->CBLang->currentIndex();
    if (!m_localizer || index < 0 || index >= m_localizer->FLangList().size()) {
        return;
    }
    m_localizer->SwitchToFile(m_localizer->folder() + m_localizer->FLangList()[index].FFileName);
}

void TMainForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateUi();
    }
    QWidget::changeEvent(event);
}

void TMainForm1::retranslateUi() {
    setWindowTitle(
        QStringLiteral("Cable Reelcut ") + QString::fromLatin1(texts::kVersion) +
        (m_readOnly ? QCoreApplication::translate("TMainForm1", " (read-only)") : QString()));
    ui->TotalsBar->setToolTip(QCoreApplication::translate("TMainForm1", "Files are kept in %1")
                                  .arg(QDir::toNativeSeparators(m_appDir)));
    ui->cxLabel1->setText(
        QCoreApplication::translate("TMainForm1", "Find more optimization tools at : ") +
        QString::fromLatin1(texts::kMakerAddress));
    Diagram1->setToolTip(QCoreApplication::translate("TMainForm1", "Cutting diagram"));
    Lengths1->setText(QCoreApplication::translate("TMainForm1", "Lengths "));
    Remainingstock1->setText(QCoreApplication::translate("TMainForm1", "Remaining stock"));
    Remainingorder1->setText(QCoreApplication::translate("TMainForm1", "Remaining order"));
    for (RecordTableModel* model : {m_stockModel, m_orderModel, m_resultModel,
                                    m_remainingStockModel, m_remainingOrderModel}) {
        model->retranslate();
    }
}

} // namespace reelcut
