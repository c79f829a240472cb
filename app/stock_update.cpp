// The stock and the order a plan leaves, the references of rests, and their pair save and undo.
#include "app/stock_update.h"

#include "app/cable_groups.h"

#include "tables/table_file.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace reelcut {

namespace {

// Any value that is not an integer, an empty one included, reads as 0.
std::int64_t integerOf(const FieldValue& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number != nullptr ? *number : 0;
}

/// The stored values of a committed record, in field order (calculated fields left empty).
std::vector<FieldValue> storedValues(const RecordTable& table, int row) {
    // Calculated fields stay a default FieldValue, and the other fields copy the row's values.
    std::vector<FieldValue> values(static_cast<std::size_t>(table.fieldCount()));
    for (int field = 0; field < table.fieldCount(); ++field) {
        if (!table.fields()[static_cast<std::size_t>(field)].calculated) {
            values[static_cast<std::size_t>(field)] = table.value(row, field);
        }
    }
    return values;
}

/// The table's definition, file columns and sort with no records and no listener.
RecordTable emptyCopyOf(const RecordTable& table) {
    // The listener is dropped before empty(), so none of the copy's changes are reported to it.
    RecordTable copy = table;
    copy.setChangeListener({});
    copy.empty();
    return copy;
}

/// Whether a stock keeps references: a row holds one, or the file it came from has the column.
/// A stock that never had any gets plain rest rows, and its file stays without the column.
bool keepsReferences(const RecordTable& table, int field) {
    // A negative index, as a missing field gives, means no references.
    if (field < 0) {
        return false;
    }
    const std::vector<FileColumn>& columns = table.fileColumns();
    return table.usesField(field) ||
           std::any_of(columns.begin(), columns.end(),
                       [field](const FileColumn& column) { return column.field == field; });
}

/// The text cut after `limit` characters, never within a character.
std::string firstCharacters(const std::string& text, std::size_t limit) {
    // Counts UTF-8 characters by their first bytes, skipping bytes of the form 10xxxxxx. Example:
    // "aéb" with limit 2 counts a and the first byte of é, then cuts before b at byte 3, giving
    // "aé". Text with limit or fewer characters comes back whole.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == limit) {
            return text.substr(0, i);
        }
    }
    return text;
}

Status planMismatch(const char* tableName, std::size_t row) {
    // The row is shown 1-based.
    return Status::failure(std::string("The plan does not fit the ") + tableName +
                           " as it is now (row " + std::to_string(row + 1) + "): calculate again");
}

/// Takes `used` units off every row that the plan cuts from; a row left with none is dropped.
/// Returns the rows dropped.
Expected<std::int64_t> appendRemainingRows(const RecordTable& from, RecordTable& to,
                                           const std::vector<std::int64_t>& used,
                                           const std::vector<std::int32_t>& lengths,
                                           const char* tableName) {
    // Every row of from is appended to to in order, whether or not the plan cut from it. used and
    // lengths are indexed like from's rows.
    const int numberField = from.fieldIndex("Number");
    const int lengthField = from.fieldIndex("Length");
    std::int64_t gone = 0;
    for (int row = 0; row < from.recordCount(); ++row) {
        const auto index = static_cast<std::size_t>(row);
        std::vector<FieldValue> values = storedValues(from, row);
        if (index < used.size() && used[index] > 0) {
            const std::int64_t number = integerOf(from.value(row, numberField));
            const std::int64_t length = integerOf(from.value(row, lengthField));
            // A row with fewer units than the plan cut, or a length other than the one the plan
            // recorded, fails the whole update. Example: Number 3 with 2 used keeps the row with
            // Number 1, and Number 2 with 2 used drops it and counts it gone.
            if (number < used[index] || length != lengths[index]) {
                return planMismatch(tableName, index);
            }
            if (number == used[index]) {
                ++gone;
                continue;
            }
            values[static_cast<std::size_t>(numberField)] = number - used[index];
        }
        // The first failed append stops the copy, and its status is passed on.
        if (Status appended = to.appendRecord(values); !appended) {
            return appended;
        }
    }
    return gone;
}

} // namespace

std::vector<ReferencedRow> referencedRows(const RecordTable& table) {
    const int numberField = table.fieldIndex("Number");
    const int lengthField = table.fieldIndex("Length");
    const int referenceField = table.fieldIndex(kReferenceField);
    const int cableField = table.fieldIndex(kCableField);
    std::vector<ReferencedRow> rows;
    rows.reserve(static_cast<std::size_t>(table.recordCount()));
    for (int row = 0; row < table.recordCount(); ++row) {
        ReferencedRow referenced;
        // Read as inputRows reads them, so that the references follow the rows the run saw.
        referenced.number = static_cast<std::int32_t>(integerOf(table.value(row, numberField)));
        referenced.length = static_cast<std::int32_t>(integerOf(table.value(row, lengthField)));
        if (referenceField >= 0) {
            const FieldValue value = table.value(row, referenceField);
            if (const auto* text = std::get_if<std::string>(&value)) {
                referenced.reference = *text;
            }
        }
        if (cableField >= 0) {
            const FieldValue value = table.value(row, cableField);
            if (const auto* text = std::get_if<std::string>(&value)) {
                // The cable text is stored as cableType gives it.
                referenced.cable = cableType(*text);
            }
        }
        rows.push_back(std::move(referenced));
    }
    return rows;
}

Expected<PlanSheet> planSheetOf(const std::vector<ResultRow>& rows, const RecordTable& stock,
                                const RecordTable& order, const CutSettings& settings) {
    // Both tables are read as they are now, so a change since the run shows up as a planSheet
    // failure or as references of the current rows.
    return planSheet(rows, referencedRows(stock), referencedRows(order), settings);
}

std::string restReference(const std::string& drumReference, std::int32_t drumLength) {
    constexpr std::string_view kMark = " rest";
    constexpr std::string_view kOf = "rest of ";
    // Example: a drum of 500 with no reference gives "rest of 500".
    if (drumReference.empty()) {
        return std::string(kOf) + std::to_string(drumLength);
    }
    // A reference already marked at either end is kept as it is, so a rest of a rest does not
    // collect a second mark.
    if (drumReference.ends_with(kMark) || drumReference.starts_with(kOf)) {
        return drumReference;
    }
    // The mark must fit the field: a reference at its longest gives up its end for it.
    const std::size_t room = static_cast<std::size_t>(kMaxReferenceCharacters) - kMark.size();
    return firstCharacters(drumReference, room) + std::string(kMark);
}

Expected<StockUpdate> stockAfterPlan(const RecordTable& stock, const RecordTable& order,
                                     const PlanSheet& sheet) {
    // Nothing is built for a closed table.
    if (!stock.isOpen() || !order.isOpen()) {
        return Status::failure(ErrorKind::DatasetClosed, {});
    }
    // Both tables are checked before either is read, so a table without Number or Length fails
    // with its name.
    for (const RecordTable* table : {&stock, &order}) {
        if (table->fieldIndex("Number") < 0 || table->fieldIndex("Length") < 0) {
            return Status::failure("The table " + table->name() + " has no Number and Length");
        }
    }
    // The first pass totals, per row, the units the sheet takes and the length it cuts there. A
    // row named by several drums or pieces adds up, and the length kept is the last one seen.
    const auto stockRows = static_cast<std::size_t>(stock.recordCount());
    const auto orderRows = static_cast<std::size_t>(order.recordCount());
    std::vector<std::int64_t> drumsUsed(stockRows, 0);
    std::vector<std::int32_t> drumLengths(stockRows, 0);
    std::vector<std::int64_t> piecesUsed(orderRows, 0);
    std::vector<std::int32_t> pieceLengths(orderRows, 0);
    // Both tables start as empty copies and are then filled row by row. counts is updated in place
    // through the reference below.
    StockUpdate update{emptyCopyOf(stock), emptyCopyOf(order), {}};
    UpdateCounts& counts = update.counts;
    for (const SheetDrum& drum : sheet.drums) {
        if (drum.stockRow >= stockRows) {
            return planMismatch("stock", drum.stockRow);
        }
        ++drumsUsed[drum.stockRow];
        drumLengths[drum.stockRow] = drum.length;
        ++counts.drumsUsed;
        // A rest that does not go back to stock and is above 0 is scrapped. A rest of 0 counts as
        // neither.
        if (drum.restToStock) {
            ++counts.restsToStock;
        } else if (drum.rest > 0) {
            ++counts.restsScrapped;
        }
        for (const SheetPiece& piece : drum.pieces) {
            if (piece.orderRow >= orderRows) {
                return planMismatch("order", piece.orderRow);
            }
            ++piecesUsed[piece.orderRow];
            pieceLengths[piece.orderRow] = piece.length;
            ++counts.piecesCut;
        }
    }

    // The stock is built before the order, and a failure in either returns only the status.
    auto stockGone = appendRemainingRows(stock, update.stock, drumsUsed, drumLengths, "stock");
    if (!stockGone) {
        return stockGone.status();
    }
    counts.stockRowsGone = *stockGone;
    auto orderGone = appendRemainingRows(order, update.order, piecesUsed, pieceLengths, "order");
    if (!orderGone) {
        return orderGone.status();
    }
    counts.orderRowsGone = *orderGone;

    // A rest is the same cable as its drum: it keeps the drum row's other fields.
    const int numberField = stock.fieldIndex("Number");
    const int lengthField = stock.fieldIndex("Length");
    // Rests get a marked reference only when keepsReferences holds. Otherwise the reference field
    // is copied from the drum row as it is.
    const int referenceField = keepsReferences(stock, stock.fieldIndex(kReferenceField))
                                   ? stock.fieldIndex(kReferenceField)
                                   : -1;
    // The second pass appends the rests after all remaining rows, in plan order. Each rest reads
    // its fields from the original stock row, even when that row is gone from update.stock.
    for (const SheetDrum& drum : sheet.drums) {
        if (!drum.restToStock) {
            continue;
        }
        std::vector<FieldValue> values = storedValues(stock, static_cast<int>(drum.stockRow));
        // Example: a drum row with Number 4 and Length 500 and a rest of 120 adds a row with
        // Number 1, Length 120 and the drum row's other fields.
        values[static_cast<std::size_t>(numberField)] = std::int64_t{1};
        values[static_cast<std::size_t>(lengthField)] = std::int64_t{drum.rest};
        if (referenceField >= 0) {
            values[static_cast<std::size_t>(referenceField)] =
                restReference(drum.reference, drum.length);
        }
        if (Status appended = update.stock.appendRecord(values); !appended) {
            return appended;
        }
    }
    (void)update.stock.first();
    (void)update.order.first();
    return update;
}

Expected<TableLoad> loadJobTableWhole(const std::filesystem::path& path, const char* tableName) {
    // A missing file is worded like an unreadable one: InFile for the path, caused by
    // FileUnreadable with ENOENT.
    TableLoad load = loadJobTable(path, tableName);
    if (load.missing()) {
        return Status::failure(ErrorKind::InFile, {.path = path.string()},
                               Status::failure(ErrorKind::FileUnreadable,
                                               {.path = path.string(), .errorNumber = ENOENT}));
    }
    if (!load.status) {
        ErrorValues place{.path = path.string()};
        // A badLine of 0 names no line, so only the path is given.
        if (load.badLine > 0) {
            place.line = load.badLine;
        }
        return Status::failure(ErrorKind::InFile, std::move(place), load.status);
    }
    return load;
}

Expected<PairPrevious> saveTablePair(const RecordTable& stock,
                                     const std::filesystem::path& stockPath,
                                     TableFileState* stockState, const RecordTable& order,
                                     const std::filesystem::path& orderPath,
                                     TableFileState* orderState) {
    // Each file's text is formatted from its table before anything is written. A given state
    // refuses a file that did not load whole, and otherwise makes its stamp the one the file must
    // still have. Without a state, nothing is expected of the file.
    const auto fileOf = [](const RecordTable& table, const std::filesystem::path& path,
                           const TableFileState* state) -> Expected<PairFile> {
        PairFile file{path, formatTableText(table), std::nullopt};
        if (state != nullptr) {
            if (state->loadFailed) {
                return Status::failure(ErrorKind::NotReadWhole, {.path = path.string()});
            }
            file.expected = state->stamp;
        }
        return file;
    };
    // The stock is checked before the order, and either refusal comes before any file is written.
    auto stockFile = fileOf(stock, stockPath, stockState);
    if (!stockFile) {
        return stockFile.status();
    }
    auto orderFile = fileOf(order, orderPath, orderState);
    if (!orderFile) {
        return orderFile.status();
    }
    auto previous = writeFilePair(*stockFile, *orderFile, kMaxTableFileBytes);
    if (!previous) {
        // Another update (or program) got there first: the plan was made from what is gone.
        if (previous.status().kind() == ErrorKind::ChangedByAnotherProgram) {
            return Status::failure(ErrorKind::StockChangedSinceRead,
                                   {.path = previous.status().values().path});
        }
        return previous;
    }
    // After a successful write, each given state records the stamp of the bytes written and the
    // table's revision, so the next save or restore checks against what this save left.
    for (auto [table, file, state] : {std::tuple{&stock, &*stockFile, stockState},
                                      std::tuple{&order, &*orderFile, orderState}}) {
        if (state != nullptr) {
            *state = TableFileState{false, stampOfBytes(*file->data), table->revision()};
        }
    }
    return previous;
}

Status restoreTablePair(const PairPrevious& previous, const std::filesystem::path& stockPath,
                        const TableFileState& stockState, const std::filesystem::path& orderPath,
                        const TableFileState& orderState) {
    // The old contents go back as each file's data, with the state's stamp as what the file must
    // still hold, so a file changed since the update is not written over.
    const PairFile stockFile{stockPath, previous.first, stockState.stamp};
    const PairFile orderFile{orderPath, previous.second, orderState.stamp};
    return writeFilePair(stockFile, orderFile, kMaxTableFileBytes).status();
}

} // namespace reelcut
