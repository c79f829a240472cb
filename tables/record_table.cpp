// The record table's records, cursor and editing, and the fields of the stock, order and result.
#include "tables/record_table.h"

#include "tables/integer.h"
#include "tables/text_util.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace reelcut {

const char* const RecordTable::kClosedError = "Cannot perform this operation on a closed dataset";
const char* const RecordTable::kEmptyError = "Cannot perform this operation on an empty dataset";

namespace {

/// Orders keys as the grids show them: empty before numbers, numbers before texts.
int compareValues(const FieldValue& a, const FieldValue& b) {
    // Values of different kinds order by their position in the variant. Texts compare byte by byte
    // through std::string::compare, so the comparison is case-sensitive.
    if (a.index() != b.index())
        return a.index() < b.index() ? -1 : 1;
    if (const auto* x = std::get_if<std::int64_t>(&a)) {
        const std::int64_t y = std::get<std::int64_t>(b);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    if (const auto* x = std::get_if<std::string>(&a)) {
        const int c = x->compare(std::get<std::string>(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}

/// Cuts a UTF-8 text after `limit` characters without splitting a character.
void truncateToCharacters(std::string& text, int limit) {
    // Counts lead bytes. When the lead byte of the character after the limit is reached, the text
    // is cut just before it. With limit 2, "aéb" is cut at the 'b' and gives "aé". A text of limit
    // or fewer characters is left unchanged.
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == limit) {
            text.resize(i);
            return;
        }
    }
}

/// Characters (not bytes) of a UTF-8 text.
std::int64_t characterCount(std::string_view text) {
    // Every byte that is not a continuation byte counts as one character, so each malformed stray
    // byte also counts once.
    std::int64_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

/// Whether a UTF-8 text holds a line break: CR, LF, vertical tab, form feed, or the Unicode next
/// line, line and paragraph separators, each of which starts a new line where the text is shown.
bool holdsLineBreak(std::string_view text) {
    // The three byte sequences are the UTF-8 forms of U+0085, U+2028 and U+2029.
    return text.find_first_of("\r\n\v\f") != std::string_view::npos ||
           text.find("\xC2\x85") != std::string_view::npos ||
           text.find("\xE2\x80\xA8") != std::string_view::npos ||
           text.find("\xE2\x80\xA9") != std::string_view::npos;
}

/// A strict text field takes one line of at most its size; nothing is cut.
Status checkStrictText(const FieldDef& def, std::string_view text) {
    // Checks run in order: tab, then line break, then length. A text with several faults reports
    // the first one. A size of 0 sets no length limit.
    if (text.find('\t') != std::string_view::npos)
        return Status::failure(ErrorKind::TextHasTab,
                               {.field = def.name, .text = printableValue(text)});
    if (holdsLineBreak(text))
        return Status::failure(ErrorKind::TextHasLineBreak,
                               {.field = def.name, .text = printableValue(text)});
    if (const std::int64_t characters = characterCount(text); def.size > 0 && characters > def.size)
        return Status::failure(ErrorKind::TextTooLong, {.field = def.name,
                                                        .text = printableValue(text),
                                                        .maximum = def.size,
                                                        .count = characters});
    return Status::success();
}

Status listIndexError(std::size_t index) {
    return Status::failure(ErrorKind::ListIndexOutOfBounds,
                           {.value = static_cast<std::int64_t>(index)});
}

Status fieldError(ErrorKind kind, const FieldDef& def) {
    return Status::failure(kind, {.field = def.name});
}

Status closedError() {
    return Status::failure(ErrorKind::DatasetClosed, {});
}

} // namespace

RecordTable::RecordTable(std::string name, std::vector<FieldDef> fields)
    : m_name(std::move(name)), m_fields(std::move(fields)) {}

int RecordTable::fieldIndex(std::string_view name) const {
    for (int i = 0; i < fieldCount(); ++i) {
        if (detail::equalsIgnoreCase(m_fields[static_cast<std::size_t>(i)].name, name))
            return i;
    }
    return -1;
}

// Each stored record, and the pending record if it holds values, gets an empty value. This keeps
// every values vector as long as m_fields, which fieldValue and setValue index into directly.
int RecordTable::addCarriedField(std::string name) {
    m_fields.push_back(FieldDef{std::move(name), FieldType::Text, false, 0, true});
    for (Record& record : m_records)
        record.values.emplace_back();
    if (!m_pending.values.empty())
        m_pending.values.emplace_back();
    return fieldCount() - 1;
}

// Only carried fields at the end of the list are removed; a carried field followed by any other
// field stays. m_fileColumns is cleared even when nothing is removed.
void RecordTable::removeCarriedFields() {
    m_fileColumns.clear();
    std::size_t kept = m_fields.size();
    while (kept > 0 && m_fields[kept - 1].carried)
        --kept;
    if (kept == m_fields.size())
        return;
    m_fields.resize(kept);
    for (Record& record : m_records)
        record.values.resize(kept);
    if (!m_pending.values.empty())
        m_pending.values.resize(kept);
}

void RecordTable::setSort(int field, SortOrder order) {
    // An out-of-range field, such as -1, turns sorting off. Records then keep their current order,
    // because resort returns early.
    m_sortField = (field >= 0 && field < fieldCount()) ? field : -1;
    m_sortOrder = order;
    resort();
    if (isOpen())
        changed();
}

void RecordTable::setCalcFunction(CalcFunction calc) {
    m_calc = std::move(calc);
    resort();
    if (isOpen())
        changed();
}

void RecordTable::setChangeListener(ChangeListener listener) {
    m_listener = std::move(listener);
}

// Only the contents move. This table keeps its own listener and disable count, so listeners and
// pending disableControls calls survive the swap.
void RecordTable::replaceWith(RecordTable&& other) {
    ChangeListener listener = std::move(m_listener);
    const std::uint64_t revision = m_revision;
    const int disabled = m_disabled;
    *this = std::move(other);
    m_listener = std::move(listener);
    m_disabled = disabled;
    // Later than any revision either table had, so that a comparison with a saved one holds.
    m_revision = std::max(revision, m_revision);
    changed();
}

// Fields, sort settings, the calc function and the revision are kept. Record ids restart at 1, so
// ids are unique only since the last reset.
void RecordTable::reset(State state) {
    m_records.clear();
    m_pending = Record{};
    m_current = -1;
    m_insertAt = -1;
    m_nextRecId = 1;
    m_state = state;
}

void RecordTable::open() {
    if (isOpen())
        return;
    reset(State::Browse);
    changed();
}

void RecordTable::close() {
    if (!isOpen())
        return;
    reset(State::Closed);
    changed();
}

// Unlike open(), this also works on an open table and always notifies, even when it already had no
// records.
void RecordTable::empty() {
    reset(State::Browse);
    changed();
}

int RecordTable::recordCount() const {
    return isOpen() ? static_cast<int>(m_records.size()) : 0;
}

// A calculated field is never stored. It is computed from the values on each read, and is empty
// when no calc function is set. A stored field past the end of the values also reads as empty.
FieldValue RecordTable::fieldValue(const std::vector<FieldValue>& values, int field) const {
    const auto index = static_cast<std::size_t>(field);
    if (!m_fields[index].calculated)
        return index < values.size() ? values[index] : FieldValue{};
    return m_calc ? m_calc(values, field) : FieldValue{};
}

FieldValue RecordTable::value(int row, int field) const {
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount())
        return {};
    // The row being edited shows its pending values, so readers see unposted changes. Values in an
    // insert are read through pendingValue instead.
    const bool editing = m_state == State::Edit && row == m_current;
    return fieldValue(editing ? m_pending.values : m_records[static_cast<std::size_t>(row)].values,
                      field);
}

FieldValue RecordTable::pendingValue(int field) const {
    if (m_state != State::Insert && m_state != State::Edit)
        return {};
    if (field < 0 || field >= fieldCount())
        return {};
    return fieldValue(m_pending.values, field);
}

std::int64_t RecordTable::recId(int row) const {
    if (row < 0 || row >= recordCount())
        return 0;
    return m_records[static_cast<std::size_t>(row)].recId;
}

bool RecordTable::usesField(int field) const {
    for (int row = 0; row < recordCount(); ++row) {
        const FieldValue v = value(row, field);
        const auto* text = std::get_if<std::string>(&v);
        // An empty text counts as unused, the same as an empty value.
        if (!std::holds_alternative<std::monostate>(v) && (text == nullptr || !text->empty()))
            return true;
    }
    return false;
}

// This may change the value: a non-strict text is cut to the field size in place. An empty value
// is always accepted; this check does not look at whether the field is optional.
Status RecordTable::checkValue(int field, FieldValue& value) const {
    const FieldDef& def = m_fields[static_cast<std::size_t>(field)];
    if (std::holds_alternative<std::monostate>(value))
        return Status::success();
    if (def.type == FieldType::Integer) {
        const auto* number = std::get_if<std::int64_t>(&value);
        if (number == nullptr)
            return fieldError(ErrorKind::IntegerExpected, def);
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        // A calculated integer is exempt from the 32-bit range because a product such as Total can
        // exceed it.
        if (!def.calculated && (*number < kMin || *number > kMax)) {
            return Status::failure(
                ErrorKind::ValueOutOfRange,
                {.field = def.name, .value = *number, .minimum = kMin, .maximum = kMax});
        }
        return Status::success();
    }
    auto* text = std::get_if<std::string>(&value);
    if (text == nullptr)
        return fieldError(ErrorKind::TextExpected, def);
    if (def.strict)
        return checkStrictText(def, *text);
    // A longer text is cut to the field size, as the table file's fixed-size text fields always
    // did, rather than refused.
    if (def.size > 0)
        truncateToCharacters(*text, def.size);
    return Status::success();
}

// Checks every value into a local record before touching the table, so a rejected value leaves the
// table unchanged. Fewer values than fields leave the rest empty. A value past the last field
// fails with its index. Calculated fields are skipped.
Status RecordTable::appendRecord(const std::vector<FieldValue>& values) {
    if (!isOpen())
        return closedError();
    Record record;
    record.values.resize(m_fields.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i >= m_fields.size())
            return listIndexError(i);
        if (m_fields[i].calculated)
            continue;
        FieldValue v = values[i];
        if (Status checked = checkValue(static_cast<int>(i), v); !checked.ok())
            return checked;
        record.values[i] = std::move(v);
    }
    // A pending edit or insert is committed first. The new record then goes through post as an
    // insert, so it gets a record id and its sorted place.
    if (Status committed = post(); !committed.ok())
        return committed;
    m_pending = std::move(record);
    m_state = State::Insert;
    return post();
}

int RecordTable::currentRow() const {
    // During an insert the pending record is not yet stored, so no stored row is current.
    if (!isOpen() || m_state == State::Insert)
        return -1;
    return m_current;
}

Status RecordTable::moveTo(int row) {
    if (!isOpen())
        return closedError();
    // The pending record is posted before the row is checked, so even a move to an invalid row
    // commits an edit.
    if (Status committed = post(); !committed.ok())
        return committed;
    if (row < 0 || row >= recordCount())
        return Status::failure(ErrorKind::RecordIndexOutOfRange, {.value = row});
    m_current = row;
    return Status::success();
}

Status RecordTable::first() {
    if (!isOpen())
        return closedError();
    if (Status committed = post(); !committed.ok())
        return committed;
    m_current = m_records.empty() ? -1 : 0;
    return Status::success();
}

Status RecordTable::insert() {
    return insertAt(-1);
}

Status RecordTable::insertAt(int position) {
    if (!isOpen())
        return closedError();
    if (Status committed = post(); !committed.ok())
        return committed;
    m_pending = Record{};
    m_pending.values.resize(m_fields.size());
    m_state = State::Insert;
    // A negative position means the end. A position past the end is clamped to the record count.
    m_insertAt = position < 0 ? -1 : std::min(position, static_cast<int>(m_records.size()));
    return Status::success();
}

int RecordTable::insertPosition() const {
    if (m_state != State::Insert)
        return -1;
    // With a sort active, the new row is shown at the end, although post will place it by its key.
    return m_insertAt < 0 || m_sortField >= 0 ? static_cast<int>(m_records.size()) : m_insertAt;
}

Status RecordTable::edit() {
    if (!isOpen())
        return closedError();
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::success();
    // Typing into an empty grid starts a new record, as the dataset grids always did.
    if (m_records.empty())
        return insert();
    // With no current row, editing starts on the first record.
    if (m_current < 0)
        m_current = 0;
    m_pending = m_records[static_cast<std::size_t>(m_current)];
    m_state = State::Edit;
    return Status::success();
}

Status RecordTable::setValue(int field, FieldValue value) {
    if (!isOpen())
        return closedError();
    if (field < 0 || field >= fieldCount())
        return listIndexError(static_cast<std::size_t>(field < 0 ? 0 : field));
    if (m_fields[static_cast<std::size_t>(field)].calculated)
        return fieldError(ErrorKind::FieldReadOnly, m_fields[static_cast<std::size_t>(field)]);
    // The value is checked before an edit starts, so a rejected value does not switch a browsing
    // table into Edit.
    if (Status checked = checkValue(field, value); !checked.ok())
        return checked;
    if (m_state == State::Browse) {
        if (Status started = edit(); !started.ok())
            return started;
    }
    m_pending.values[static_cast<std::size_t>(field)] = std::move(value);
    changed();
    return Status::success();
}

Status RecordTable::setText(int field, std::string_view text) {
    if (!isOpen())
        return closedError();
    if (field < 0 || field >= fieldCount())
        return listIndexError(static_cast<std::size_t>(field < 0 ? 0 : field));
    const FieldDef& def = m_fields[static_cast<std::size_t>(field)];
    if (def.calculated)
        return fieldError(ErrorKind::FieldReadOnly, def);
    // Empty text clears the field for both types. Integer text must pass the strict 32-bit parser,
    // so " 5" or "1,000" fails.
    if (text.empty())
        return setValue(field, FieldValue{});
    if (def.type == FieldType::Text)
        return setValue(field, std::string(text));
    const auto number = parseInt32(text);
    if (!number)
        return Status::failure(ErrorKind::InvalidFieldInteger,
                               {.field = def.name, .text = printableValue(text)});
    return setValue(field, std::int64_t{*number});
}

Status RecordTable::post() {
    if (!isOpen())
        return closedError();
    if (m_state == State::Insert) {
        // Record ids come from a counter that only grows until reset, so a deleted record's id is
        // not reused.
        m_pending.recId = m_nextRecId++;
        // An unsorted table with an insert position puts the record there. Otherwise
        // sortedPosition decides, which gives the end when unsorted.
        const int position = m_sortField < 0 && m_insertAt >= 0
                                 ? std::min(m_insertAt, static_cast<int>(m_records.size()))
                                 : sortedPosition(m_pending);
        m_insertAt = -1;
        m_records.insert(m_records.begin() + position, std::move(m_pending));
        m_current = position;
    } else if (m_state == State::Edit) {
        const auto index = static_cast<std::size_t>(m_current);
        // A record whose key did not change keeps its place among records with an equal key.
        const bool moves =
            m_sortField >= 0 && compareValues(sortKey(m_records[index]), sortKey(m_pending)) != 0;
        // Only the values are replaced; the stored record keeps its record id.
        m_records[index].values = std::move(m_pending.values);
        if (moves) {
            Record record = std::move(m_records[index]);
            m_records.erase(m_records.begin() + m_current);
            const int position = sortedPosition(record);
            m_records.insert(m_records.begin() + position, std::move(record));
            m_current = position;
        }
    } else {
        return Status::success();
    }
    m_pending = Record{};
    m_state = State::Browse;
    changed();
    return Status::success();
}

void RecordTable::cancel() {
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // value() shows the pending values of an edited row, so dropping an edit changes what readers
    // see. A pending insert is not among the rows, so dropping it changes none.
    const bool shown = m_state == State::Edit;
    m_pending = Record{};
    m_state = State::Browse;
    if (shown)
        changed();
}

Status RecordTable::deleteCurrent() {
    if (!isOpen())
        return closedError();
    // During an insert nothing stored is deleted; only the pending record is dropped.
    if (m_state == State::Insert) {
        cancel();
        return Status::success();
    }
    if (m_records.empty())
        return Status::failure(ErrorKind::DatasetEmpty, {});
    m_pending = Record{};
    m_state = State::Browse;
    // Any pending edit is discarded, not posted. With no current row, the first record is deleted.
    // The current row then stays at the same index, moving to the new last row when the last row
    // is deleted, or to -1 when none are left.
    const int row = m_current < 0 ? 0 : m_current;
    m_records.erase(m_records.begin() + row);
    m_current = std::min(row, static_cast<int>(m_records.size()) - 1);
    changed();
    return Status::success();
}

int RecordTable::locate(int field, const FieldValue& value) const {
    if (field < 0 || field >= fieldCount())
        return -1;
    for (int row = 0; row < recordCount(); ++row) {
        // Compares through value(), so calculated fields and the unposted edit count. Variant
        // equality is exact: the integer 5 does not match the text "5".
        if (this->value(row, field) == value)
            return row;
    }
    return -1;
}

// Calls nest. Changes made meanwhile still raise the revision, but they are reported as a single
// notification when the count returns to 0.
void RecordTable::disableControls() {
    ++m_disabled;
}

void RecordTable::enableControls() {
    // An enable without a matching disable is ignored, so the count never goes below 0.
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0 && m_changedWhileDisabled) {
        m_changedWhileDisabled = false;
        if (m_listener)
            m_listener();
    }
}

void RecordTable::changed() {
    ++m_revision;
    if (m_disabled > 0)
        m_changedWhileDisabled = true;
    else if (m_listener)
        m_listener();
}

FieldValue RecordTable::sortKey(const Record& record) const {
    return fieldValue(record.values, m_sortField);
}

// The comparison is reversed for descending order. Ascending keys 1, 3, 3, 5 and a new key 3 give
// position 3, after both 3s.
int RecordTable::sortedPosition(const Record& record) const {
    if (m_sortField < 0)
        return static_cast<int>(m_records.size());
    const FieldValue key = sortKey(record);
    const bool ascending = m_sortOrder == SortOrder::Ascending;
    // upper_bound: the new record goes after every record with an equal key.
    const auto after = std::upper_bound(m_records.begin(), m_records.end(), key,
                                        [&](const FieldValue& k, const Record& r) {
                                            const int c = compareValues(k, sortKey(r));
                                            return ascending ? c < 0 : c > 0;
                                        });
    return static_cast<int>(after - m_records.begin());
}

void RecordTable::resort() {
    if (m_sortField < 0 || m_records.size() < 2)
        return;
    const std::int64_t currentId =
        m_current >= 0 ? m_records[static_cast<std::size_t>(m_current)].recId : 0;
    const bool ascending = m_sortOrder == SortOrder::Ascending;
    // A stable sort keeps records with equal keys in their existing order. The current row is then
    // found again by its record id, which is never 0 for a stored record.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const Record& a, const Record& b) {
        const int c = compareValues(sortKey(a), sortKey(b));
        return ascending ? c < 0 : c > 0;
    });
    if (currentId != 0) {
        const auto it = std::find_if(m_records.begin(), m_records.end(),
                                     [&](const Record& r) { return r.recId == currentId; });
        m_current = static_cast<int>(it - m_records.begin());
    }
}

namespace {

constexpr int kNumberField = 0;
constexpr int kLengthField = 1;
constexpr int kTotalField = 2;

} // namespace

RecordTable makeNumberLengthTable(std::string name) {
    // Reference comes after Total, so that the grids show it as their fourth column; the cable type
    // follows it.
    RecordTable table(std::move(name), {
                                           {"Number", FieldType::Integer, false, 0},
                                           {"Length", FieldType::Integer, false, 0},
                                           {"Total", FieldType::Integer, true, 0},
                                           {.name = "Reference",
                                            .type = FieldType::Text,
                                            .size = kMaxReferenceCharacters,
                                            .optional = true,
                                            .strict = true},
                                           {.name = "Cable",
                                            .type = FieldType::Text,
                                            .size = kMaxCableCharacters,
                                            .optional = true,
                                            .strict = true},
                                       });
    // Total is the only field this function gives a value for. The other fields read as stored,
    // because fieldValue calls this only for calculated fields.
    table.setCalcFunction([](const std::vector<FieldValue>& stored, int field) -> FieldValue {
        if (field != kTotalField)
            return {};
        // An empty factor counts as 0; both are 32-bit, so the 64-bit product cannot overflow.
        const auto factor = [&](int index) {
            const auto* value = std::get_if<std::int64_t>(&stored[static_cast<std::size_t>(index)]);
            return value != nullptr ? *value : std::int64_t{0};
        };
        // For example, Number 3 and Length 250 give a Total of 750. An empty Number gives 0.
        return factor(kNumberField) * factor(kLengthField);
    });
    return table;
}

// This table has no calculated fields and no calc function. Lengths and Cable are not strict, so
// longer texts are cut to 250 and kMaxCableCharacters characters instead of being refused.
RecordTable makeResultTable() {
    return RecordTable("QResult", {
                                      {"Drumrest", FieldType::Integer, false, 0},
                                      {"Drum", FieldType::Integer, false, 0},
                                      {"Lengths", FieldType::Text, false, 250},
                                      {"Total", FieldType::Integer, false, 0},
                                      {.name = "Cable",
                                       .type = FieldType::Text,
                                       .size = kMaxCableCharacters,
                                       .optional = true},
                                  });
}

} // namespace reelcut
