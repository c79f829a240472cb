// The stock or order pane: its file loaded and saved without losing anyone's work, its tool bar.
#include "ui/table_pane.h"

#include "app/cable_groups.h"
#include "app/stock_update.h"
#include "engine/run.h"
#include "i18n/texts.h"
#include "tables/clipboard_text.h"
#include "ui/app_dir.h"
#include "ui/dialogs.h"
#include "ui/error_text.h"
#include "ui/footer_bar.h"
#include "ui/grid_setup.h"
#include "ui/print_service.h"
#include "ui/record_table_model.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace reelcut {

namespace {

/// The grid's columns of the references and of the cable types, after Number, Length and Total.
constexpr int kReferenceColumn = 3;
constexpr int kCableColumn = 4;
/// The digits Number, Length and Total show in full at the least: a count, a drum's length, and
/// their product.
constexpr int kLeastDigits[] = {4, 5, 6};
/// The least width of the Reference column, in characters of the window's font: Number, Length
/// and Total keep the widths their captions need, and the references (read in full in their
/// tooltips) take the rest, down to this.
constexpr int kLeastReferenceCharacters = 4;

QString shown(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

/// Edits a cable type, offering the types already in the table as the user types.
class CableDelegate : public QStyledItemDelegate {
public:
    CableDelegate(TablePane& pane, QObject* parent) : QStyledItemDelegate(parent), m_pane(pane) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* completer = new QCompleter(m_pane.offeredCableTypes(), line);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setFilterMode(Qt::MatchContains);
            line->setCompleter(completer);
        }
        return editor;
    }

private:
    TablePane& m_pane;
};

} // namespace

TablePane::TablePane(QWidget* window, const char* tableName, QString fileName, Controls controls,
                     std::function<QString()> title, const DataFolder& folder,
                     PrintService& printing)
    : QObject(window), m_window(window), m_table(makeNumberLengthTable(tableName)),
      m_controls(controls), m_fileName(std::move(fileName)), m_title(std::move(title)),
      m_folder(folder), m_printing(printing) {
    m_model = new RecordTableModel(m_table, RecordTableModel::referencedColumns(m_table), this);
    QTableView* grid = m_controls.grid;
    setupGrid(grid, m_model, window, true);
    grid->setItemDelegateForColumn(kReferenceColumn, new QStyledItemDelegate(grid)); // text
    grid->setItemDelegateForColumn(kCableColumn, new CableDelegate(*this, grid));
    // A reference or type wider than its column is read in full in the cell's tooltip.
    m_model->setToolTip([this](int row, int column) {
        return column >= kReferenceColumn ? m_model->index(row, column).data().toString()
                                          : QString();
    });
    new RowKeys(grid, m_model);
    using S = FooterBar::Summary;
    m_controls.footer->attach(grid, {S::Sum, S::None, S::Sum, S::None, S::None});
    // Number, Length and Total at the widths their captions need; Reference and Cable share the
    // rest.
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(kReferenceColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kCableColumn, QHeaderView::Stretch);
    grid->setColumnHidden(kCableColumn, true);
    fitColumns();

    // The filter's list follows the table, once a burst of changes is over.
    m_controls.cableFilter->setVisible(false);
    const auto later = [this] {
        if (!m_refreshPending) {
            m_refreshPending = true;
            QTimer::singleShot(0, this, [this] {
                m_refreshPending = false;
                refreshCableFilter();
            });
        }
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, later);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, later);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(m_model, &QAbstractItemModel::dataChanged, this, later);
    connect(m_controls.cableFilter, &QComboBox::currentIndexChanged, this,
            &TablePane::applyCableFilter);
    refreshCableFilter();

    connect(m_controls.newRow, &QToolButton::clicked, this, &TablePane::newRow);
    connect(m_controls.deleteRow, &QToolButton::clicked, this, &TablePane::deleteRow);
    connect(m_controls.deleteAll, &QToolButton::clicked, this, &TablePane::deleteAll);
    connect(m_controls.copy, &QToolButton::clicked, this, &TablePane::copy);
    connect(m_controls.paste, &QToolButton::clicked, this, &TablePane::paste);
    connect(m_controls.print, &QToolButton::clicked, this, &TablePane::print);
}

TablePane::~TablePane() {
    // The model follows the table: it goes first.
    delete m_model;
}

std::vector<InputRow> TablePane::rows() {
    return inputRows(m_table);
}

std::vector<ReferencedRow> TablePane::referencedRows() {
    return reelcut::referencedRows(m_table);
}

void TablePane::commitTyping() {
    if (QWidget* editor = QApplication::focusWidget();
        editor && m_controls.grid->isAncestorOf(editor)) {
        m_controls.grid->setFocus();
    }
    m_model->finishPending();
}

void TablePane::retranslate() {
    m_model->retranslate();
    fitColumns();
    refreshCableFilter();
}

QStringList TablePane::cableTypes() const {
    QStringList types;
    const int field = m_table.fieldIndex(kCableField);
    for (int row = 0; field >= 0 && row < m_table.recordCount(); ++row) {
        const FieldValue value = m_table.value(row, field);
        if (const auto* text = std::get_if<std::string>(&value)) {
            const std::string type = cableType(*text);
            if (!type.empty()) {
                types << QString::fromStdString(type);
            }
        }
    }
    types.removeDuplicates();
    types.sort(Qt::CaseInsensitive);
    return types;
}

QStringList TablePane::offeredCableTypes() const {
    QStringList types = cableTypes();
    if (m_other != nullptr) {
        types << m_other->cableTypes();
        types.removeDuplicates();
        types.sort(Qt::CaseInsensitive);
    }
    return types;
}

void TablePane::refreshCableFilter() {
    QComboBox* filter = m_controls.cableFilter;
    const QStringList types = cableTypes();
    const QString chosen = filter->currentIndex() > 0 ? filter->currentText() : QString();
    {
        const QSignalBlocker quiet(filter);
        filter->clear();
        filter->addItem(QCoreApplication::translate("TablePane", "All cable types"));
        filter->addItems(types);
        const int again = chosen.isEmpty() ? -1 : filter->findText(chosen, Qt::MatchExactly);
        filter->setCurrentIndex(std::max(again, 0));
    }
    // The filter shows above the grid only while the table names types.
    const bool shown = !types.isEmpty();
    if (shown != m_namesCableTypes) {
        m_namesCableTypes = shown;
        emit cableTypesChanged();
    }
    if (filter->isHidden() == shown) {
        filter->setVisible(shown);
        QTableView* grid = m_controls.grid;
        const int bottom = grid->geometry().bottom();
        const int top = shown ? filter->geometry().bottom() + 1 : filter->geometry().top();
        grid->setGeometry(grid->x(), top, grid->width(), bottom - top + 1);
    }
    applyCableFilter();
}

void TablePane::showCableColumn(bool shown) {
    if (shown == m_cableColumnShown) {
        return;
    }
    m_cableColumnShown = shown;
    m_controls.grid->setColumnHidden(kCableColumn, !shown);
    fitColumns();
}

QString TablePane::shownCableType() const {
    const QComboBox* filter = m_controls.cableFilter;
    return filter->currentIndex() > 0 ? filter->currentText() : QString();
}

void TablePane::applyCableFilter() {
    const std::string type = shownCableType().toStdString();
    QTableView* grid = m_controls.grid;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const bool hidden =
            !type.empty() && row != m_model->pendingRow() &&
            cableType(m_model->index(row, kCableColumn).data().toString().toStdString()) != type;
        grid->setRowHidden(row, hidden);
    }
    // A row added while a type is shown is of that type, and stays in view.
    m_model->setNewRowText(type.empty() ? -1 : m_table.fieldIndex(kCableField), type);
    // Whatever the tool bar and the keys act on is a row the user sees.
    const QModelIndex current = grid->currentIndex();
    if (current.isValid() && grid->isRowHidden(current.row())) {
        const std::vector<int> rows = shownRows();
        grid->setCurrentIndex(rows.empty() ? QModelIndex()
                                           : m_model->index(rows.front(), current.column()));
    }
}

std::vector<int> TablePane::shownRows() const {
    std::vector<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_controls.grid->isRowHidden(row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

QString TablePane::wholeTableQuestion() const {
    const QString type = shownCableType();
    if (type.isEmpty()) {
        return texts::deleteAll();
    }
    return QCoreApplication::translate("TMainForm1",
                                       "Only the rows of the cable type \u201C%1\u201D are shown, "
                                       "but all %2 rows of every cable type will be deleted! "
                                       "Continue?")
        .arg(type)
        .arg(m_table.recordCount());
}

void TablePane::fitColumns() {
    QTableView* grid = m_controls.grid;
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics = grid->fontMetrics();
    // The grid is fixed in size: its width less the frame and a vertical scroll bar, so that
    // the columns stay when rows come to need one.
    const int room = grid->width() - 2 * grid->frameWidth() -
                     grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    const int padding =
        2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 6;
    int least[3];
    int wanted[3];
    int sum = 0;
    for (int column = 0; column < 3; ++column) {
        least[column] =
            metrics.horizontalAdvance(QString(kLeastDigits[column], QLatin1Char('0'))) + padding;
        wanted[column] = std::max(least[column], header->sectionSizeHint(column));
        sum += wanted[column];
    }
    // Where the captions of a language leave too little for the references, the longest of them
    // give up width (down to their digits), the caption elided and shown in full in its tooltip.
    // With the Cable column the two text columns share that room: Number, Length and Total keep
    // their widths, and a reference or type wider than its column is read in its tooltip.
    const int referenceLeast =
        metrics.horizontalAdvance(QString(kLeastReferenceCharacters, QLatin1Char('x'))) + padding;
    for (int excess = sum + referenceLeast - room; excess > 0; --excess) {
        int widest = -1;
        for (int column = 0; column < 3; ++column) {
            if (wanted[column] > least[column] && (widest < 0 || wanted[column] > wanted[widest])) {
                widest = column;
            }
        }
        if (widest < 0) {
            break;
        }
        --wanted[widest];
    }
    for (int column = 0; column < 3; ++column) {
        header->resizeSection(column, wanted[column]);
    }
}

// --- the file ----------------------------------------------------------------------------------

std::filesystem::path TablePane::filePath() const {
    return m_folder.path(m_fileName);
}

void TablePane::replaceTable(RecordTable table, const TableFileState& file, bool savedNow) {
    m_model->finishPending();
    m_table.replaceWith(std::move(table));
    (void)m_table.first();
    m_file = file;
    if (savedNow) {
        m_file.savedRevision = m_table.revision();
    }
    if (m_model->rowCount() > 0) {
        m_controls.grid->setCurrentIndex(m_model->index(0, 0));
    }
}

void TablePane::load() {
    const std::filesystem::path path = m_folder.path(m_fileName);
    TableLoad load = loadJobTable(path, m_table.name().c_str());
    m_file = TableFileState{!load.status.ok(), load.stamp, 0};
    QString message;
    if (m_file.loadFailed) {
        QString where = shown(path);
        QStringList notes;
        if (load.badLine > 0) {
            where += QCoreApplication::translate("TMainForm1", ", line %1").arg(load.badLine);
            notes << QCoreApplication::translate("TMainForm1",
                                                 "The rows before that line are loaded.");
        }
        if (load.copyDue()) {
            const auto kept = keepCopyOfBadFile(path);
            notes << (kept ? QCoreApplication::translate("TMainForm1",
                                                         "A copy of the file is kept as \"%1\".")
                                 .arg(shown(*kept))
                           : QCoreApplication::translate("TMainForm1",
                                                         "No copy of the file could be made: %1")
                                 .arg(errorText(kept)));
        }
        notes << QCoreApplication::translate(
            "TMainForm1", "The file was left as it was. It is written over at close only if you "
                          "change the table and agree.");
        message = QStringLiteral("%1: %2\n%3")
                      .arg(where, errorText(load.status), notes.join(QLatin1Char('\n')));
    }
    m_table.replaceWith(std::move(load.table));
    m_file.savedRevision = m_table.revision();
    // Shown once the table and what is known of its file are settled: a close can come while
    // the message is open.
    if (!message.isEmpty()) {
        Dialogs::error(m_window, message);
    }
}

void TablePane::keepAside(const QString& reason) {
    // Beside the name the user gave the file in the data folder, not beside a link's target:
    // the link may lead to a share or a mount that takes nothing.
    const auto aside = keepTableAside(m_table, m_folder.path(m_fileName));
    QString message =
        aside ? QCoreApplication::translate("TMainForm1",
                                            "%1 was left as it was; the table is kept as \"%2\".")
                    .arg(m_fileName, shown(*aside))
              : errorText(aside);
    if (!reason.isEmpty()) {
        message.prepend(reason + QLatin1Char('\n'));
    }
    Dialogs::error(m_window, message);
}

bool TablePane::saveOnClose() {
    commitTyping();
    if (m_folder.readOnly) {
        return true;
    }
    const std::filesystem::path path = m_folder.path(m_fileName);
    // An end request of the system can also come while a question below is open: it dismisses
    // the question, and the answer it leaves is no one's, so the table is kept aside as if no one
    // had been asked.
    switch (decideSave(m_file, m_table.revision(), stampTableFile(path))) {
    case SaveDecision::LeaveFile:
        return true;
    case SaveDecision::AskLoadFailed: {
        const bool replace =
            !Dialogs::unattended() &&
            Dialogs::confirm(m_window, QCoreApplication::translate(
                                           "TMainForm1",
                                           "%1 could not be read completely when it was loaded, "
                                           "and was left as it was.\nReplace it with the table "
                                           "as it is now?")
                                           .arg(shown(path)));
        if (Dialogs::unattended()) {
            keepAside();
            return true;
        }
        if (!replace) {
            return true;
        }
        break;
    }
    case SaveDecision::AskChangedFile: {
        const int choice = Dialogs::choose(
            m_window,
            QCoreApplication::translate(
                "TMainForm1",
                "%1 was changed by another program since this window loaded or saved it.\n"
                "Keep mine: replace it with the table of this window.\nKeep the file's: leave it "
                "as it is; the changes made here are not saved.")
                .arg(shown(path)),
            {QCoreApplication::translate("TMainForm1", "Keep mine"),
             QCoreApplication::translate("TMainForm1", "Keep the file's"),
             QCoreApplication::translate("TMainForm1", "Cancel")},
            1);
        if (Dialogs::unattended()) {
            keepAside();
            return true;
        }
        if (choice == 2) {
            return false;
        }
        if (choice == 1) {
            return true;
        }
        break;
    }
    case SaveDecision::Write:
        break;
    }
    for (;;) {
        const Status saved = saveJobTable(m_table, path, m_file);
        if (saved) {
            return true;
        }
        // No one to retry once the cause is gone: the table is kept, and the close goes on.
        const Dialogs::Answer answer =
            Dialogs::unattended() ? Dialogs::Answer::Discard
                                  : Dialogs::askRetry(m_window, errorText(saved),
                                                      QCoreApplication::translate(
                                                          "TMainForm1", "Close without saving"));
        if (Dialogs::unattended()) {
            keepAside(errorText(saved));
            return true;
        }
        switch (answer) {
        case Dialogs::Answer::Retry:
            continue;
        case Dialogs::Answer::Cancel:
            return false;
        default:
            return true;
        }
    }
}

// --- the tool bar ------------------------------------------------------------------------------

void TablePane::newRow() {
    startNewRow(m_controls.grid, m_model);
}

void TablePane::deleteRow() {
    // The row the user sees as current; never one the filter hides.
    const QModelIndex current = m_controls.grid->currentIndex();
    int row = 0;
    if (current.isValid() && !m_controls.grid->isRowHidden(current.row())) {
        row = current.row();
    } else if (!shownCableType().isEmpty()) {
        const std::vector<int> rows = shownRows();
        if (rows.empty()) {
            return;
        }
        row = rows.front();
    }
    if (Status deleted = m_model->deleteRow(row); !deleted) {
        Dialogs::error(m_window, errorText(deleted));
    }
}

void TablePane::deleteAll() {
    if (Dialogs::confirm(m_window, wholeTableQuestion())) {
        m_table.empty();
    }
}

void TablePane::copy() {
    m_model->finishPending();
    // Number and Length, and the references when the table holds any; of the rows shown. With
    // no row being typed, the grid's rows are the table's records.
    auto text = formatClipboardText(m_table, copiedFields(m_table), shownRows());
    if (!text) {
        Dialogs::error(m_window, errorText(text));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
}

void TablePane::paste() {
    if (!Dialogs::confirm(m_window, wholeTableQuestion())) {
        return;
    }
    // All or nothing: the rows are read and checked in full before the table or its file changes.
    PasteRead pasted =
        readPastedTable(QGuiApplication::clipboard()->text().toStdString(), m_table.name().c_str());
    const QString nothingPasted = QCoreApplication::translate("TMainForm1", "Nothing was pasted.");
    if (!pasted.status) {
        QString where;
        if (pasted.clipboardLine > 0) {
            where = QCoreApplication::translate("TMainForm1", "Clipboard line %1: ")
                        .arg(pasted.clipboardLine);
        }
        Dialogs::error(m_window,
                       where + errorText(pasted.status) + QLatin1Char('\n') + nothingPasted);
        return;
    }
    if (!m_folder.readOnly) {
        const std::filesystem::path path = m_folder.path(m_fileName);
        if (fileChangedOutside(m_file, path) &&
            !Dialogs::confirm(m_window, QCoreApplication::translate(
                                            "TMainForm1",
                                            "%1 was changed by another program since this window "
                                            "loaded or saved it.\nReplace it with the pasted rows?")
                                            .arg(shown(path)))) {
            return;
        }
        if (Status written = savePastedTable(pasted, path, m_file); !written) {
            Dialogs::error(m_window, errorText(written) + QLatin1Char('\n') + nothingPasted);
            return;
        }
    }
    m_table.replaceWith(std::move(pasted.table));
    (void)m_table.first();
    if (!m_folder.readOnly) {
        m_file.savedRevision = m_table.revision();
    }
    if (m_model->rowCount() > 0) {
        m_controls.grid->setCurrentIndex(m_model->index(0, 0));
    }
}

void TablePane::print() {
    // The rows the grid shows, under a title that names the type a filter shows.
    const QString type = shownCableType();
    m_printing.printGrid(m_window, *m_controls.grid,
                         type.isEmpty() ? m_title() : m_title() + QStringLiteral(" \u2013 ") + type,
                         false);
}

} // namespace reelcut
