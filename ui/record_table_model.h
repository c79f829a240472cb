// A record table in a grid: its columns, its editing, and the row still being typed.
#pragma once

#include "tables/record_table.h"

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

namespace reelcut {

/// Shows a record table in a grid. A new record still being typed (the table's pending insert) is
/// shown where it will be posted: the last row after New, before the current row after Insert.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        int field;             ///< the table field shown
        const char* caption;   ///< header text, translated in the "Grid" context
        bool editable = false; ///< the user may type into it
        bool silver = false;   ///< drawn with a silver background (calculated columns)
    };

    /// The columns of a stock or order table: Number and Length typed, Total calculated (silver).
    static std::vector<Column> numberLengthColumns(const RecordTable& table);
    /// The columns of the stock and order grids: those of numberLengthColumns, then Reference,
    /// typed.
    static std::vector<Column> referencedColumns(const RecordTable& table);
    /// The tooltip of a cell (row and column of the model) as plain text, lines split at '\n'
    /// and shown as they are, never read as markup; an empty text shows none.
    using ToolTip = std::function<QString(int row, int column)>;

    /// Follows the table's changes from then on (one model per table).
    RecordTableModel(RecordTable& table, std::vector<Column> columns, QObject* parent = nullptr);
    ~RecordTableModel() override;

    RecordTable& table() { return m_table; }
    const RecordTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Assigns typed text; an integer field takes only a whole number in range. Editing a stored
    /// row commits at once.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// Row of the new record being typed; -1 when there is none.
    int pendingRow() const;
    /// RecId of the committed record shown in a row; 0 for the new record being typed.
    std::int64_t recIdAt(int row) const;
    /// Starts a new empty record at the end and returns its row.
    int appendNewRow();
    /// Starts a new empty record before the given row (a new record still being typed is
    /// finished first) and returns its row.
    int insertNewRow(int beforeRow);
    /// Commits the new record when something was typed into it, discards it otherwise; a
    /// committed record takes the new-row text (setNewRowText) in a field left empty.
    void finishPending();
    /// The text a new record takes in `field` when it is committed with that field empty (the
    /// cable type a filter shows, so that the row stays in view); field -1: none.
    void setNewRowText(int field, std::string text);
    /// Deletes a row; a new record still being typed is discarded instead.
    Status deleteRow(int row);
    /// Appends and commits a whole record (values in field order).
    Status appendRecord(const std::vector<FieldValue>& values);
    /// The last error of setData, for the window to show.
    const QString& lastError() const { return m_lastError; }

    /// Header captions follow the language.
    void retranslate();
    /// Gives the cells their tooltips from then on.
    void setToolTip(ToolTip toolTip) { m_toolTip = std::move(toolTip); }

signals:
    /// Typed text that the field cannot take, with the reason.
    void editRefused(const QString& message);

private:
    /// Tells the views that the table changed as a whole (a change made past the model).
    void reload();
    FieldValue valueAt(int row, int field) const;
    /// The committed record shown in a row other than the pending one.
    int recordOf(int row) const;

    /// Counts the model's own changes under way, which it announces itself.
    struct OwnChange {
        explicit OwnChange(int& count) : m_count(count) { ++m_count; }
        ~OwnChange() { --m_count; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;
        int& m_count;
    };
    int m_ownChanges = 0;
    RecordTable& m_table;
    std::vector<Column> m_columns;
    bool m_pendingTouched = false;
    int m_newRowField = -1;
    std::string m_newRowText;
    QString m_lastError;
    ToolTip m_toolTip;
};

} // namespace reelcut
