// The result pane: a run's rows as they come, the plan it ends with, and what is made of that plan.
#include "ui/result_pane.h"

#include "i18n/texts.h"
#include "tables/clipboard_text.h"
#include "ui/cutting_diagram.h"
#include "ui/dialogs.h"
#include "ui/error_text.h"
#include "ui/footer_bar.h"
#include "ui/grid_setup.h"
#include "ui/labels_job.h"
#include "ui/plan_output.h"
#include "ui/print_service.h"
#include "ui/record_table_model.h"
#include "ui_main_window.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace reelcut {

namespace {

/// The views' columns of the cable type: the result's fifth, the remaining tables' fourth.
constexpr int kResultCableColumn = 4;
// The views' Cable columns follow from their column lists: the result lists five columns with
// Cable last, at index 4, and withCable appends Cable after the three columns of
// numberLengthColumns (Number, Length, Total), at index 3.
constexpr int kRemainingCableColumn = 3;

} // namespace

// The models are made before the grids are set up on them, and m_labelsJob before showOutputState,
// which asks it whether labels are being drawn. The views, the View menu, the diagram button and
// the labels menu are all wired here, so every later method only reacts to a run or to the user.
ResultPane::ResultPane(QWidget* window, Ui::MainForm1& form, PrintService& printing,
                       std::function<std::int64_t()> minRest)
    : QObject(window), m_window(window), m_form(form), m_printing(printing),
      m_minRest(std::move(minRest)), m_result(makeResultTable()),
      m_remainingStock(makeNumberLengthTable("QRStock")),
      m_remainingOrder(makeNumberLengthTable("QROrder")) {
    using Column = RecordTableModel::Column;
    // The result views can be corrected before they are copied or printed; that changes only
    // what is shown, never Result.dat, and the next Start replaces it.
    m_resultModel =
        new RecordTableModel(m_result,
                             {Column{0, QT_TRANSLATE_NOOP("Grid", "Drum remainder"), true},
                              Column{1, QT_TRANSLATE_NOOP("Grid", "Drum length"), true},
                              Column{2, QT_TRANSLATE_NOOP("Grid", "Lengths"), true},
                              Column{3, QT_TRANSLATE_NOOP("Grid", "Total"), true},
                              Column{4, QT_TRANSLATE_NOOP("Grid", "Cable"), true}},
                             this);
    // The cable type is a column of every view, shown only for a plan of a job that names types.
    const auto withCable = [](const RecordTable& table) {
        // Number, Length and Total from numberLengthColumns, then Cable as a fourth typed column;
        // the field index is looked up by name, since the tables have fields that are not shown.
        std::vector<Column> columns = RecordTableModel::numberLengthColumns(table);
        columns.push_back(
            Column{table.fieldIndex("Cable"), QT_TRANSLATE_NOOP("Grid", "Cable"), true});
        return columns;
    };
    m_remainingStockModel =
        new RecordTableModel(m_remainingStock, withCable(m_remainingStock), this);
    m_remainingOrderModel =
        new RecordTableModel(m_remainingOrder, withCable(m_remainingOrder), this);

    // The tooltip ignores the column: every cell of a row shows the same references of that row's
    // drum and pieces.
    m_resultModel->setToolTip([this](int row, int) { return referencesOf(row); });

    using S = FooterBar::Summary;
    // RowKeys of every view get this predicate, true only while no run is going on.
    const auto idle = [this] { return !m_running; };
    setupGrid(form.RsGrid1, m_resultModel, window, true);
    // Lengths and Cable hold text, so each gets a plain styled delegate, owned by the view.
    form.RsGrid1->setItemDelegateForColumn(2, new QStyledItemDelegate(form.RsGrid1)); // text
    form.RsGrid1->setItemDelegateForColumn(kResultCableColumn,
                                           new QStyledItemDelegate(form.RsGrid1));
    // One summary per column, in view order: Drum remainder summed, Drum length counted (the
    // number of drums), Lengths none, Total summed, Cable none. The remaining views sum Number and
    // Total only.
    form.RsFooter->attach(form.RsGrid1, {S::Sum, S::Count, S::None, S::Sum, S::None});
    setupGrid(form.RStGrid1, m_remainingStockModel, window, true);
    form.RStFooter->attach(form.RStGrid1, {S::Sum, S::None, S::Sum, S::None});
    setupGrid(form.ROrGrid1, m_remainingOrderModel, window, true);
    form.ROrFooter->attach(form.ROrGrid1, {S::Sum, S::None, S::Sum, S::None});
    for (QTableView* remaining : {form.RStGrid1, form.ROrGrid1}) {
        remaining->setItemDelegateForColumn(kRemainingCableColumn,
                                            new QStyledItemDelegate(remaining));
    }
    // Cable stays hidden until showPlan receives a plan with cable types.
    showCableColumns(false);
    for (auto [view, model] :
         {std::pair{form.RsGrid1, m_resultModel}, std::pair{form.RStGrid1, m_remainingStockModel},
          std::pair{form.ROrGrid1, m_remainingOrderModel}}) {
        new RowKeys(view, model, idle);
    }
    QHeaderView* resultHeader = form.RsGrid1->horizontalHeader();
    // All columns keep widths the user can drag, except Lengths, which stretches over what
    // fitResultColumns leaves.
    resultHeader->setSectionResizeMode(QHeaderView::Interactive);
    resultHeader->setSectionResizeMode(2, QHeaderView::Stretch);
    fitResultColumns();

    PopView = new QMenu(window);
    PopView->setObjectName(QStringLiteral("PopView"));
    auto* views = new QActionGroup(PopView);
    views->setExclusive(true);
    // Each view action is stored through its member pointer, joins an exclusive group, so exactly
    // one is checked, and switches the result stack to its page.
    for (auto [action, name, page] :
         {std::tuple{&Lengths1, "Lengths1", form.RsPage},
          std::tuple{&Remainingstock1, "Remainingstock1", form.RStPage},
          std::tuple{&Remainingorder1, "Remainingorder1", form.ROrPage}}) {
        QAction* view = PopView->addAction(QString());
        view->setObjectName(QString::fromLatin1(name));
        view->setCheckable(true);
        views->addAction(view);
        connect(view, &QAction::triggered, this, [this, view, page] { showView(view, page); });
        *action = view;
    }
    // The result rows are the view shown first, matching the page made current next.
    Lengths1->setChecked(true);
    form.ResultGrid->setCurrentWidget(form.RsPage);
    form.JvSpeedItem3->setMenu(PopView);
    form.JvSpeedItem3->setPopupMode(QToolButton::InstantPopup);
    // The diagram button is made in code and placed at a fixed spot on the result tool bar.
    Diagram1 = new QToolButton(form.ResultBar);
    Diagram1->setObjectName(QStringLiteral("Diagram1"));
    Diagram1->setGeometry(99, 3, 32, 26);
    Diagram1->setAutoRaise(true);
    Diagram1->setIcon(QIcon(QStringLiteral(":/icons/diagram.png")));
    connect(Diagram1, &QToolButton::clicked, this, &ResultPane::showDiagram);
    BCutList = form.BCutList;
    connect(BCutList, &QToolButton::clicked, this, &ResultPane::exportCutList);
    BLabels = form.BLabels;
    PopLabels = new QMenu(window);
    PopLabels->setObjectName(QStringLiteral("PopLabels"));
    LabelsPrint1 = PopLabels->addAction(QString());
    LabelsPrint1->setObjectName(QStringLiteral("LabelsPrint1"));
    connect(LabelsPrint1, &QAction::triggered, this, &ResultPane::printLabels);
    LabelsSave1 = PopLabels->addAction(QString());
    LabelsSave1->setObjectName(QStringLiteral("LabelsSave1"));
    connect(LabelsSave1, &QAction::triggered, this, &ResultPane::saveLabels);
    m_labelsJob = new LabelsJob(this);
    connect(m_labelsJob, &LabelsJob::finished, this, &ResultPane::labelsDrawn);
    BLabels->setMenu(PopLabels);
    BLabels->setPopupMode(QToolButton::InstantPopup);
    // The buttons look pressed only while their menus are open.
    for (auto [menu, button] : {std::pair{PopLabels, BLabels}, std::pair{PopView, form.JvSpeedItem3}}) {
        connect(menu, &QMenu::aboutToHide, button, [button] {
            button->setDown(false);
            button->update();
        });
    }
    // With no rows yet, the cut list and labels buttons start disabled.
    showOutputState();
    connect(form.JvSpeedItem1, &QToolButton::clicked, this, &ResultPane::copy);
    connect(form.JvSpeedItem2, &QToolButton::clicked, this, &ResultPane::print);
}

void ResultPane::setOutputFolder(const QString& folder, std::vector<JobFile> jobFiles) {
    m_outputFolder = folder;
    m_jobFiles = std::move(jobFiles);
}

// The models are QObject children of this pane, which ~QObject would delete only after the member
// tables are destroyed; deleting them here ends them while their tables still exist.
ResultPane::~ResultPane() {
    // The models follow the tables: they go first.
    delete m_resultModel;
    delete m_remainingStockModel;
    delete m_remainingOrderModel;
}

// Checking the action keeps the View menu's mark in step with the page shown.
void ResultPane::showView(QAction* view, QWidget* page) {
    view->setChecked(true);
    m_form.ResultGrid->setCurrentWidget(page);
}

// --- a run -------------------------------------------------------------------------------------

void ResultPane::setRunning(bool running) {
    // m_running is read by the RowKeys predicate, sheet() and showOutputState, so it is set before
    // the state is redrawn.
    m_running = running;
    // A run appends to the result tables: no row of them may be typed meanwhile (the reset of
    // their models at Start has closed any editor).
    for (QTableView* view : {m_form.RsGrid1, m_form.RStGrid1, m_form.ROrGrid1}) {
        view->setEditTriggers(running ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::AllEditTriggers);
    }
    showOutputState();
}

void ResultPane::showCableColumns(bool shown) {
    m_form.RsGrid1->setColumnHidden(kResultCableColumn, !shown);
    m_form.RStGrid1->setColumnHidden(kRemainingCableColumn, !shown);
    m_form.ROrGrid1->setColumnHidden(kRemainingCableColumn, !shown);
}

// The plan is reset before showProof, so the bound label empties, and the rows are cleared before
// refreshDiagram and showOutputState, so an open diagram redraws empty and the output buttons go
// off.
void ResultPane::clear() {
    m_result.empty();
    m_rows.clear();
    m_plan.reset();
    showCableColumns(false);
    showProof();
    refreshDiagram();
    m_remainingStock.empty();
    m_remainingOrder.empty();
    showOutputState();
}

const PlanSheet* ResultPane::sheet() const {
    return m_plan && !m_running ? m_plan->sheet() : nullptr;
}

void ResultPane::addPlacement(const ResultRow& row) {
    addRow(row, {});
}

// Values go in field order: remainder, drum length, the pieces as text, total, and the cable only
// when there is one. m_rows keeps the calculated row, which later grid edits do not change.
void ResultPane::addRow(const ResultRow& row, const std::string& cable) {
    std::vector<FieldValue> values{std::int64_t{row.Drumrest}, std::int64_t{row.Drum},
                                   formatLengths(row.pieces), std::int64_t{row.Total}};
    if (!cable.empty()) {
        values.emplace_back(cable);
    }
    (void)m_resultModel->appendRecord(values);
    m_rows.push_back(row);
    refreshDiagram();
}

// Rebuilds both the grid and m_rows from the better plan; each row's refreshDiagram call is merged
// into a single redraw by the pending flag.
void ResultPane::replacePlan(const std::vector<ResultRow>& rows) {
    m_result.empty();
    m_rows.clear();
    for (const ResultRow& row : rows) {
        addPlacement(row);
    }
}

// A typed plan is always rebuilt, as the rows sent during the run carried no types; an untyped one
// is rebuilt only when its rows differ from those already shown. The remaining tables are only
// appended to here; clear() empties them before a run.
void ResultPane::showPlan(std::shared_ptr<const CalculatedPlan> plan) {
    const RunOutcome& outcome = plan->outcome();
    if (plan->hasCableTypes()) {
        // Every row with its type, in plan order.
        m_result.empty();
        m_rows.clear();
        for (std::size_t i = 0; i < outcome.rows.size(); ++i) {
            addRow(outcome.rows[i], plan->cableOfRow(i));
        }
    } else if (outcome.rows != m_rows) {
        replacePlan(outcome.rows); // the plan as it ended, whatever reached the grid on the way
    }
    // m_plan is set before showCableColumns and showProof, which read it.
    m_plan = std::move(plan);
    showCableColumns(m_plan->hasCableTypes());
    showProof();
    m_form.ECutlosstotal->setText(QString::number(outcome.summary.totalScrap));
    m_form.EBacktostock->setText(QString::number(outcome.summary.backToStock));
    // With a cable type the record gets two empty values after Number and Length, so the type
    // lands in the fifth field: 3 pieces of 250 of type X become {3, 250, empty, empty, X}.
    const auto fill = [](RecordTableModel* model, const std::vector<CountedLength>& rows,
                         const std::string& cable) {
        for (const CountedLength& row : rows) {
            std::vector<FieldValue> values{std::int64_t{row.Number}, std::int64_t{row.Length}};
            if (!cable.empty()) {
                values.insert(values.end(), {FieldValue{}, FieldValue{}, FieldValue{cable}});
            }
            (void)model->appendRecord(values);
        }
    };
    // An untyped plan has one summary; a typed one lists each section's remaining rows in section
    // order, each tagged with that section's cable.
    if (!m_plan->hasCableTypes()) {
        fill(m_remainingStockModel, outcome.summary.remainingStock, {});
        fill(m_remainingOrderModel, outcome.summary.remainingOrder, {});
        return;
    }
    for (const PlanSection& section : m_plan->sections()) {
        fill(m_remainingStockModel, section.summary.remainingStock, section.cable);
        fill(m_remainingOrderModel, section.summary.remainingOrder, section.cable);
    }
}

// The diagram is asked once more so that it shows the finished plan and not the last rows of the
// run.
void ResultPane::runEnded() {
    refreshDiagram();
    if (m_resultModel->rowCount() > 0) {
        m_form.RsGrid1->setCurrentIndex(m_resultModel->index(0, 0));
        m_form.RsGrid1->scrollToTop();
    }
}

// --- copy and print ----------------------------------------------------------------------------

void ResultPane::copy() {
    // The result view copies its four fields, plus Cable for a typed plan; a remaining view copies
    // Number and Length, plus an empty Reference and the Cable when typed.
    RecordTableModel* model = m_resultModel;
    const bool typed = m_plan && m_plan->hasCableTypes();
    std::vector<int> fields{0, 1, 2, 3};
    if (typed) {
        fields.push_back(m_result.fieldIndex("Cable"));
    }
    if (Remainingstock1->isChecked() || Remainingorder1->isChecked()) {
        model = Remainingstock1->isChecked() ? m_remainingStockModel : m_remainingOrderModel;
        fields = {0, 1};
        if (typed) {
            // Number, Length, then the type where a paste reads it: after an empty reference.
            fields.push_back(model->table().fieldIndex("Reference"));
            fields.push_back(model->table().fieldIndex("Cable"));
        }
    }
    // A new row still being typed is committed or discarded first, so the clipboard matches the
    // table.
    model->finishPending();
    auto text = formatClipboardText(model->table(), fields);
    if (!text) {
        Dialogs::error(m_window, errorText(text));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
}

// The exclusive View group leaves exactly one view checked; its grid is printed with its own
// title.
void ResultPane::print() {
    if (Lengths1->isChecked()) {
        m_printing.printGrid(m_window, *m_form.RsGrid1, texts::result(), true);
    } else if (Remainingstock1->isChecked()) {
        m_printing.printGrid(m_window, *m_form.RStGrid1, texts::remainingStock(), true);
    } else if (Remainingorder1->isChecked()) {
        m_printing.printGrid(m_window, *m_form.ROrGrid1, texts::remainingOrder(), true);
    }
}

// --- the cutting diagram -----------------------------------------------------------------------

void ResultPane::showDiagram() {
    // The window is made on first use, and its print request is connected only then. Clearing the
    // pending flag cancels a redraw queued by refreshDiagram, as this call already draws the
    // latest rows.
    if (!m_diagramWindow) {
        m_diagramWindow = new DiagramWindow(m_window);
        connect(m_diagramWindow, &DiagramWindow::printRequested, this, [this] {
            const DiagramWindow* diagram = m_diagramWindow;
            Dialogs::printPreview(
                m_diagramWindow, m_printing.printer(true),
                QCoreApplication::translate("Diagram", "Cutting diagram"),
                [diagram](QPrinter* printer) { diagram->printCutSheet(printer); });
        });
    }
    m_diagramRefreshPending = false;
    const std::int64_t minRest = m_minRest();
    PlanFigures figures = m_plan ? m_plan->outcome().summary.figures : PlanFigures{};
    // The plan's figures are used only when they describe the rows shown: with a plan of 12 drums
    // but 7 rows in m_rows, or during any run, they are worked out again from m_rows.
    if (m_running || figures.drumsUsed != std::ssize(m_rows)) {
        // While a run goes on, the figures of the drums cut so far.
        figures = planFigures(m_rows, minRest, {});
    }
    // The types' sections, once the plan is there and its rows are the ones shown.
    const std::vector<PlanSection>* sections =
        m_plan && !m_running && m_plan->rows() == m_rows ? &m_plan->sections() : nullptr;
    m_diagramWindow->showPlan(m_rows, minRest, figures,
                              m_plan ? m_plan->bound() : std::optional<PlanProof>(), sheet(),
                              sections);
    m_diagramWindow->show();
    m_diagramWindow->raise();
}

// The first call in a burst sets the flag and queues one redraw 100 ms later; calls until then
// return at once. If showDiagram runs meanwhile it clears the flag, and the queued redraw does
// nothing.
void ResultPane::refreshDiagram() {
    // Rows arrive in bursts during a run: redraw the open diagram once they have.
    if (!m_diagramWindow || !m_diagramWindow->isVisible() || m_diagramRefreshPending) {
        return;
    }
    m_diagramRefreshPending = true;
    QTimer::singleShot(100, this, [this] {
        if (m_diagramRefreshPending) {
            showDiagram();
        }
    });
}

// Without a plan, or with one that has no bound, the label is emptied.
void ResultPane::showProof() {
    const std::optional<PlanProof> proof = m_plan ? m_plan->bound() : std::nullopt;
    m_form.LBound->setText(proof ? boundText(*proof) : QString());
}

// --- the cut list and the labels ----------------------------------------------------------------

void ResultPane::showOutputState() {
    // Both buttons need a finished run with rows and no labels being drawn.
    const bool usable = !m_running && !m_labelsJob->isDrawing() && !m_rows.empty();
    BCutList->setEnabled(usable);
    BLabels->setEnabled(usable);
}

void ResultPane::exportCutList() {
    if (const PlanSheet* plan = m_running ? nullptr : sheet()) {
        // The spreadsheet reads the separator of the computer's own regional settings.
        QString saved;
        if (reelcut::exportCutList(m_window, *plan, QLocale(), m_outputFolder, m_jobFiles,
                                   &saved)) {
            // The saved file's name goes to the progress bar's text, which serves as the status
            // line.
            m_form.PB1->setFormat(savedStatus(saved)); // the window's status line
        }
    }
}

void ResultPane::printLabels() {
    if (const PlanSheet* plan = m_running ? nullptr : sheet()) {
        reelcut::printLabels(m_window, *plan);
    }
}

// A second save is refused while labels are being drawn. The path is kept for labelsDrawn, which
// writes the PDF once the job finishes, and showOutputState then turns the buttons off for the
// drawing.
void ResultPane::saveLabels() {
    const PlanSheet* plan = m_running ? nullptr : sheet();
    if (plan == nullptr || m_labelsJob->isDrawing()) {
        return;
    }
    std::optional<LabelsToSave> asked =
        askLabelsToSave(m_window, *plan, m_outputFolder, m_jobFiles);
    if (!asked) {
        return;
    }
    m_labelsPath = asked->path;
    m_labelsJob->start(std::move(asked->labels), asked->layout, labelsTitle());
    showOutputState();
    if (m_labelsDrawingChanged) {
        m_labelsDrawingChanged(true);
    }
}

// The buttons and the window's Start and Stop are restored before the outcome is shown; a stopped
// drawing writes no file.
void ResultPane::labelsDrawn(const QByteArray& pdf, bool stopped) {
    showOutputState();
    if (m_labelsDrawingChanged) {
        m_labelsDrawingChanged(false);
    }
    if (stopped) {
        m_form.PB1->setFormat(texts::stopped());
    } else if (writeLabelsFile(m_window, m_labelsPath, pdf)) {
        m_form.PB1->setFormat(savedStatus(m_labelsPath));
    }
}

void ResultPane::setLabelsDrawingChanged(std::function<void(bool)> changed) {
    m_labelsDrawingChanged = std::move(changed);
}

bool ResultPane::drawingLabels() const {
    return m_labelsJob->isDrawing();
}

void ResultPane::stopLabels() {
    m_labelsJob->requestStop();
}

void ResultPane::waitForLabels() {
    m_labelsJob->wait();
}

// Records are appended in run order, so RecId n is the run's nth row and drum n-1 of the sheet:
// RecId 3 reads drums[2]. The pending row (0) and any row added past the run's count show nothing.
QString ResultPane::referencesOf(int row) {
    if (!m_plan || !m_plan->hasReferences()) {
        return {};
    }
    // The rows of a run are its records 1, 2, 3, ... in the plan's order, whatever the user
    // deleted or added since.
    const std::int64_t id = m_resultModel->recIdAt(row);
    if (id < 1 || id > std::ssize(m_rows)) {
        return {};
    }
    const PlanSheet* plan = sheet();
    if (!plan) {
        return {};
    }
    const SheetDrum& drum = plan->drums[static_cast<std::size_t>(id - 1)];
    const QString length = QString::number(drum.length);
    // The first line names the drum by length, with its reference when it has one ("Drum 500:
    // R7"); each piece then takes a line, as "120" or "120: R2".
    QStringList lines{drum.reference.empty()
                          ? QCoreApplication::translate("TMainForm1", "Drum %1").arg(length)
                          : QCoreApplication::translate("TMainForm1", "Drum %1: %2")
                                .arg(length, QString::fromStdString(drum.reference))};
    for (const SheetPiece& piece : drum.pieces) {
        lines << (piece.reference.empty()
                      ? QString::number(piece.length)
                      : QStringLiteral("%1: %2").arg(QString::number(piece.length),
                                                     QString::fromStdString(piece.reference)));
    }
    return lines.join(QLatin1Char('\n'));
}

// Each width is the larger of the usual one and the caption's size hint: a caption needing 130
// pixels widens Drum remainder from 99 to 130.
void ResultPane::fitResultColumns() {
    // At least their usual widths, and as wide as their captions need in the language; Lengths
    // takes the rest.
    QHeaderView* header = m_form.RsGrid1->horizontalHeader();
    for (const auto& [column, usual] : {std::pair{0, 99}, std::pair{1, 88}, std::pair{3, 99},
                                        std::pair{kResultCableColumn, 120}}) {
        header->resizeSection(column, std::max(usual, header->sectionSizeHint(column)));
    }
}

// The models retranslate their captions before fitResultColumns, so the size hints measure the new
// language.
void ResultPane::retranslate() {
    showProof();
    Diagram1->setToolTip(QCoreApplication::translate("TMainForm1", "Cutting diagram"));
    Lengths1->setText(QCoreApplication::translate("TMainForm1", "Lengths "));
    Remainingstock1->setText(QCoreApplication::translate("TMainForm1", "Remaining stock"));
    Remainingorder1->setText(QCoreApplication::translate("TMainForm1", "Remaining order"));
    LabelsPrint1->setText(QCoreApplication::translate("TMainForm1", "Print labels..."));
    LabelsSave1->setText(QCoreApplication::translate("TMainForm1", "Save labels as PDF..."));
    for (RecordTableModel* model : {m_resultModel, m_remainingStockModel, m_remainingOrderModel}) {
        model->retranslate();
    }
    fitResultColumns();
}

} // namespace reelcut
