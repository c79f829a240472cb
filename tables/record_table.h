// The record table: typed nullable fields, a record number, one sorted field, dataset-like editing.
#pragma once

#include "tables/status.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace reelcut {

/// Type of a record-table field.
enum class FieldType {
    Integer, ///< whole number; stored fields hold 32-bit values, calculated ones may use 64 bits
    Text     ///< text of at most `size` characters (0: unlimited)
};

/// Definition of one field of a record table.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::Integer;
    bool calculated = false; ///< computed by the table's calculation, never stored or saved
    int size = 0;            ///< largest text length for Text fields; 0 for no limit
    bool carried =
        false; ///< a column of a loaded file that the table does not know: kept, not shown
    /// Written to a file only when a record holds a value in it or the loaded file had its column,
    /// so that a table that never uses it writes the file it always did.
    bool optional = false;
    /// A text a user keeps (a reference): one line of at most `size` characters. A longer text,
    /// or one holding a TAB or a line break, is refused rather than cut.
    bool strict = false;
};

/// One column of the file a table was loaded from, in the file's order.
struct FileColumn {
    std::string name; ///< as the file's header spelled it
    int field = -1;   ///< the table field whose values the column holds
};

/// A field's value: empty (null), a whole number or a text.
using FieldValue = std::variant<std::monostate, std::int64_t, std::string>;

/// Sort direction of a table's sorted field.
enum class SortOrder { Ascending, Descending };

/// In-memory table of typed, nullable fields with an automatic record number.
///
/// Records carry a hidden `RecId` (1, 2, 3, ... in order of posting, not reused after a delete,
/// restarting when the table is emptied). At most one field is sorted; a posted record moves to its
/// place (after the records with an equal key). Calculated fields are computed whenever a value is
/// read. The table has a current record and an editing state like a dataset: a pending insert or
/// edit is committed by post() and by moving to another record, and discarded by cancel().
class RecordTable {
public:
    /// Computes a calculated field from the stored values of one record.
    using CalcFunction =
        std::function<FieldValue(const std::vector<FieldValue>& stored, int field)>;
    /// Notified when the table's content changes while display updates are not suspended, and
    /// once when the last suspension ends after changes.
    using ChangeListener = std::function<void()>;

    enum class State { Closed, Browse, Edit, Insert };

    RecordTable(std::string name, std::vector<FieldDef> fields);

    const std::string& name() const { return m_name; }
    const std::vector<FieldDef>& fields() const { return m_fields; }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    /// Index of the field with this name, compared without regard to case; -1 when none.
    int fieldIndex(std::string_view name) const;

    /// Adds a text field for a file column the table does not know, so that its values are kept
    /// and written back; every record gets it empty. Returns the new field's index.
    int addCarriedField(std::string name);
    /// Removes the carried fields and the file's column layout.
    void removeCarriedFields();
    /// The columns of the file the table was loaded from, when that file had columns of its own;
    /// empty when the table is written with its own fields.
    const std::vector<FileColumn>& fileColumns() const { return m_fileColumns; }
    void setFileColumns(std::vector<FileColumn> columns) { m_fileColumns = std::move(columns); }

    /// Grows with every change of content, so that a caller can tell whether a table changed
    /// since it was loaded or saved.
    std::uint64_t revision() const { return m_revision; }

    void setSort(int field, SortOrder order);
    void setCalcFunction(CalcFunction calc);
    void setChangeListener(ChangeListener listener);
    /// Takes the definition, records and state of another table (a loaded file, a paste) and
    /// tells this table's listener, which stays.
    void replaceWith(RecordTable&& other);

    // --- open / close -----------------------------------------------------------------------
    bool isOpen() const { return m_state != State::Closed; }
    State state() const { return m_state; }
    /// Opens the table (empty when it was closed); no effect when open.
    void open();
    /// Closes the table, discarding its records.
    void close();
    /// Close and reopen: no records, record numbers restart at 1.
    void empty();

    // --- records ----------------------------------------------------------------------------
    /// Number of committed records (a pending insert is not counted). 0 when closed.
    int recordCount() const;
    /// Stored or calculated value of a committed record; a pending edit of that record is shown.
    FieldValue value(int row, int field) const;
    /// Stored or calculated value of the pending insert or edit; empty when nothing is pending.
    FieldValue pendingValue(int field) const;
    /// RecId of a committed record.
    std::int64_t recId(int row) const;
    /// Whether a committed record holds a value in the field (an empty text counts as none: a
    /// file or the clipboard gets it as nothing).
    bool usesField(int field) const;

    /// Appends and commits a record with values in field order (missing trailing values stay
    /// empty; values for calculated fields are ignored). Fails on a closed table or a wrong type.
    Status appendRecord(const std::vector<FieldValue>& values);

    // --- cursor and editing -----------------------------------------------------------------
    /// Index of the current record; -1 when there is none.
    int currentRow() const;
    /// Moves to a record, committing a pending insert or edit first.
    Status moveTo(int row);
    /// Moves to the first record (commits pending changes). Fails on a closed table.
    Status first();
    /// Starts a new empty record (pending insert); it becomes current. A table without a sorted
    /// field appends it when it is posted.
    Status insert();
    /// The same, the record to be posted before the committed record at `position` (clamped to
    /// the records there are); a sorted table still posts it to its sorted place.
    Status insertAt(int position);
    /// Where the pending insert of a table without a sorted field will be posted (the record
    /// count when it is appended); -1 when no insert is pending.
    int insertPosition() const;
    /// Starts editing the current record.
    Status edit();
    /// Sets a field of the pending record (starting an edit of the current one when browsing).
    Status setValue(int field, FieldValue value);
    /// Assigns a text to a field as a user would type it: empty text clears the field; an integer
    /// field takes only a whole number ("'<text>' is not a valid integer value for field
    /// '<name>'").
    Status setText(int field, std::string_view text);
    /// Commits the pending insert or edit (the record moves to its sorted place).
    Status post();
    /// Discards the pending insert or edit.
    void cancel();
    /// Deletes the current record. Fails with "Cannot perform this operation on an empty dataset".
    Status deleteCurrent();

    /// Row of the first record whose field equals value; -1 when none.
    int locate(int field, const FieldValue& value) const;

    // --- display ----------------------------------------------------------------------------
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    /// "Cannot perform this operation on a closed dataset"
    static const char* const kClosedError;
    /// "Cannot perform this operation on an empty dataset"
    static const char* const kEmptyError;

private:
    struct Record {
        std::int64_t recId = 0;
        std::vector<FieldValue> values;
    };

    void changed();
    int sortedPosition(const Record& record) const;
    /// Stored value, or the calculation's result for a calculated field.
    FieldValue fieldValue(const std::vector<FieldValue>& values, int field) const;
    FieldValue sortKey(const Record& record) const;
    /// Checks a value against its field's type and range; shortens a text to the field size.
    Status checkValue(int field, FieldValue& value) const;
    /// Discards records and pending changes and enters the given state.
    void reset(State state);
    /// Re-establishes the sort order after the sort or the calculation changed.
    void resort();

    std::string m_name;
    std::vector<FieldDef> m_fields;
    int m_sortField = -1;
    SortOrder m_sortOrder = SortOrder::Ascending;
    CalcFunction m_calc;
    ChangeListener m_listener;

    State m_state = State::Closed;
    std::vector<Record> m_records;
    Record m_pending;    ///< the record being inserted or the edit buffer
    int m_current = -1;  ///< current committed record
    int m_insertAt = -1; ///< where an unsorted pending insert goes; -1: at the end
    std::int64_t m_nextRecId = 1;
    int m_disabled = 0;
    bool m_changedWhileDisabled = false;
    std::vector<FileColumn> m_fileColumns;
    std::uint64_t m_revision = 0;
};

/// The most characters of a reference of a drum or a piece.
inline constexpr int kMaxReferenceCharacters = 100;

/// The most characters of the name of a cable type.
inline constexpr int kMaxCableCharacters = 100;

/// The stock or order table: integer fields Number and Length, calculated Total = Number x Length
/// (64 bits; an empty factor counts as 0), the optional text Reference (a drum's number or
/// shelf place, a piece's customer, circuit or site; strict, at most kMaxReferenceCharacters) and
/// the optional text Cable (the cable type: pieces are cut only from drums of their own type;
/// strict, at most kMaxCableCharacters).
RecordTable makeNumberLengthTable(std::string name);

/// The result table: Drumrest, Drum, Lengths (text, 250) and Total, all stored, and the optional
/// Cable (the cable type of the drum, for a job that names types).
RecordTable makeResultTable();

} // namespace reelcut
