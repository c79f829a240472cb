// The grid model over a record table: cells, typed values, new rows, the table's changes followed.
#include "ui/record_table_model.h"

#include "ui/error_text.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace reelcut {

namespace {

// Any other alternative, such as an empty monostate, gives an invalid QVariant, which the grid
// shows as an empty cell.
QVariant toVariant(const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return QVariant::fromValue<qint64>(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return QString::fromStdString(*text);
    }
    return {};
}

} // namespace

std::vector<RecordTableModel::Column>
RecordTableModel::numberLengthColumns(const RecordTable& table) {
    // Columns are found by field name; Total is read-only and painted silver. Captions are kept
    // untranslated and translated in headerData.
    return {Column{table.fieldIndex("Number"), QT_TRANSLATE_NOOP("Grid", "Number"), true},
            Column{table.fieldIndex("Length"), QT_TRANSLATE_NOOP("Grid", "Length"), true},
            Column{table.fieldIndex("Total"), QT_TRANSLATE_NOOP("Grid", "Total"), false, true}};
}

std::vector<RecordTableModel::Column>
RecordTableModel::referencedColumns(const RecordTable& table) {
    // Reference and Cable come after the three number columns, at positions 3 and 4.
    std::vector<Column> columns = numberLengthColumns(table);
    columns.push_back(
        Column{table.fieldIndex("Reference"), QT_TRANSLATE_NOOP("Grid", "Reference"), true});
    columns.push_back(Column{table.fieldIndex("Cable"), QT_TRANSLATE_NOOP("Grid", "Cable"), true});
    return columns;
}

RecordTableModel::RecordTableModel(RecordTable& table, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns)) {
    // A change made past the model (a load, a paste, emptied for a run) resets the views; the
    // model's own edits tell the views row by row.
    m_table.setChangeListener([this] {
        // m_ownChanges is non-zero while one of the model's own edits runs, so its table changes
        // do not reset views that already got row signals.
        if (m_ownChanges == 0) {
            reload();
        }
    });
}

RecordTableModel::~RecordTableModel() {
    // Cleared so the table cannot call back into a destroyed model.
    m_table.setChangeListener({});
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // A pending insert is an extra row: 5 records with one pending give 6 rows.
    return m_table.recordCount() + (m_table.state() == RecordTable::State::Insert ? 1 : 0);
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

int RecordTableModel::pendingRow() const {
    return m_table.insertPosition();
}

std::int64_t RecordTableModel::recIdAt(int row) const {
    // The pending row has no record yet and reports id 0.
    return row == pendingRow() ? 0 : m_table.recId(recordOf(row));
}

int RecordTableModel::recordOf(int row) const {
    const int pending = pendingRow();
    // The pending row shifts the rows below it: with pending at 2, grid row 4 is record 3, and
    // rows 0 to 2 are unchanged.
    return pending >= 0 && row > pending ? row - 1 : row;
}

FieldValue RecordTableModel::valueAt(int row, int field) const {
    if (row == pendingRow()) {
        return m_table.pendingValue(field);
    }
    return m_table.value(recordOf(row), field);
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const Column& column = m_columns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return toVariant(valueAt(index.row(), column.field));
    case Qt::TextAlignmentRole:
        // Integer fields are right-aligned and the rest left-aligned, whatever the column.
        if (m_table.fields()[static_cast<std::size_t>(column.field)].type == FieldType::Integer) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return column.silver ? QVariant(QColor(192, 192, 192)) : QVariant();
    case Qt::ToolTipRole: {
        const QString tip = m_toolTip ? m_toolTip(index.row(), index.column()) : QString();
        if (tip.isEmpty()) {
            return {};
        }
        // A reference may hold "<": the text is escaped into markup of its own, which a
        // tooltip never mistakes for the user's.
        return QStringLiteral("<p style='white-space:pre'>%1</p>")
            .arg(tip.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The caption is its own tooltip: read in full where the column is narrower.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < columnCount()) {
        return QCoreApplication::translate("Grid",
                                           m_columns[static_cast<std::size_t>(section)].caption);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && m_columns[static_cast<std::size_t>(index.column())].editable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Set first, so every table change below, including finishPending's, skips the reload.
    const OwnChange own(m_ownChanges);
    m_lastError.clear();
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const int field = m_columns[static_cast<std::size_t>(index.column())].field;
    const std::string text = value.toString().trimmed().toStdString();
    int row = index.row();
    // A cell left as it was (an editor opened and closed) changes nothing.
    if (QString::fromStdString(text) == data(index, Qt::EditRole).toString()) {
        return true;
    }
    int record = row;
    if (row != pendingRow()) {
        // A pending row above this one stays when it is committed and goes when it is dropped.
        const int pending = pendingRow();
        // Example: an untouched pending row at 1 and an edit of grid row 3; finishPending removes
        // the pending row, so the edit goes to record 2.
        const bool dropped = pending >= 0 && !m_pendingTouched && row > pending;
        finishPending();
        record = dropped ? row - 1 : row;
        if (record >= m_table.recordCount()) {
            return false;
        }
        if (Status moved = m_table.moveTo(record); !moved) {
            m_lastError = errorText(moved);
            return false;
        }
    }
    // On failure an existing record's edit is cancelled, while the pending row keeps what it held;
    // only this failure emits editRefused.
    if (Status set = m_table.setText(field, text); !set) {
        m_lastError = errorText(set);
        if (row != pendingRow()) {
            m_table.cancel();
        }
        emit editRefused(m_lastError);
        return false;
    }
    // The pending row is not posted cell by cell: it is marked touched and committed by
    // finishPending when the user leaves it, while any other row is posted at once.
    if (row == pendingRow()) {
        m_pendingTouched = true;
    } else if (Status posted = m_table.post(); !posted) {
        m_lastError = errorText(posted);
        m_table.cancel();
        return false;
    }
    // The changed signal names the row as it stands after a pending row was dropped.
    row = record;
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
}

int RecordTableModel::insertNewRow(int beforeRow) {
    const OwnChange own(m_ownChanges);
    const int pending = pendingRow();
    int position = beforeRow;
    if (pending >= 0) {
        const bool dropped = !m_pendingTouched;
        finishPending();
        // Example: an untouched pending row at 2 and a request before row 5; the pending row is
        // removed, so the new row goes at 4.
        if (dropped && beforeRow > pending) {
            --position;
        }
    }
    // Clamped into 0..recordCount, so any request past the end appends.
    position = std::clamp(position, 0, m_table.recordCount());
    beginInsertRows({}, position, position);
    const Status inserted = m_table.insertAt(position);
    endInsertRows();
    // A fresh row starts untouched: left without typing, finishPending removes it.
    m_pendingTouched = false;
    // The new row's position, or -1 when the table refused the insert.
    return inserted ? position : -1;
}

int RecordTableModel::appendNewRow() {
    const OwnChange own(m_ownChanges);
    // Only one row can be pending, so any earlier pending row is committed or dropped first.
    finishPending();
    const int row = m_table.recordCount();
    beginInsertRows({}, row, row);
    const Status inserted = m_table.insert();
    endInsertRows();
    m_pendingTouched = false;
    return inserted ? row : -1;
}

void RecordTableModel::finishPending() {
    const OwnChange own(m_ownChanges);
    const int row = pendingRow();
    if (row < 0) {
        return;
    }
    if (m_pendingTouched) {
        m_pendingTouched = false;
        // A touched row whose default field was left empty gets m_newRowText there; a field index
        // out of range skips this.
        if (m_newRowField >= 0 && m_newRowField < m_table.fieldCount()) {
            const FieldValue typed = m_table.pendingValue(m_newRowField);
            const auto* text = std::get_if<std::string>(&typed);
            if (std::holds_alternative<std::monostate>(typed) || (text && text->empty())) {
                (void)m_table.setText(m_newRowField, m_newRowText);
            }
        }
        (void)m_table.post(); // an unsorted table appends: the row stays where it is
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    // An untouched row is removed by cancelling it, so the table never keeps an empty record.
    beginRemoveRows({}, row, row);
    m_table.cancel();
    endRemoveRows();
}

void RecordTableModel::setNewRowText(int field, std::string text) {
    m_newRowField = field;
    m_newRowText = std::move(text);
}

Status RecordTableModel::deleteRow(int row) {
    const OwnChange own(m_ownChanges);
    const int pending = pendingRow();
    // A pending row is discarded instead of the row asked for, whatever row says.
    if (pending >= 0) {
        m_pendingTouched = false;
        beginRemoveRows({}, pending, pending);
        m_table.cancel();
        endRemoveRows();
        return Status::success();
    }
    if (!m_table.isOpen()) {
        return Status::failure(ErrorKind::DatasetClosed, {});
    }
    if (m_table.recordCount() == 0) {
        return Status::failure(ErrorKind::DatasetEmpty, {});
    }
    // Clamped: with 10 records, row 15 deletes record 9.
    row = std::clamp(row, 0, m_table.recordCount() - 1);
    if (Status moved = m_table.moveTo(row); !moved) {
        return moved;
    }
    beginRemoveRows({}, row, row);
    const Status deleted = m_table.deleteCurrent();
    endRemoveRows();
    return deleted;
}

Status RecordTableModel::appendRecord(const std::vector<FieldValue>& values) {
    const OwnChange own(m_ownChanges);
    // Only in Browse state; an open table that is inserting or editing is refused with
    // DatasetClosed as well.
    if (!m_table.isOpen() || m_table.state() != RecordTable::State::Browse) {
        return Status::failure(ErrorKind::DatasetClosed, {});
    }
    const int row = m_table.recordCount();
    beginInsertRows({}, row, row);
    const Status appended = m_table.appendRecord(values);
    endInsertRows();
    return appended;
}

void RecordTableModel::reload() {
    beginResetModel();
    // A table left in Insert state from outside counts as touched, so finishPending posts that row
    // instead of dropping it.
    m_pendingTouched = m_table.state() == RecordTable::State::Insert;
    endResetModel();
}

void RecordTableModel::retranslate() {
    // Captions are translated in headerData, so telling the views the headers changed is enough to
    // show the new language.
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

} // namespace reelcut
