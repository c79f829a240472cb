// The record table: record numbers, sorted posting, editing and its cursor, types and limits.
#include "support/test_support.h"
#include "tables/record_table.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

using test::rowsOf;
using Rows = std::vector<std::string>;

// These are column indexes in the Number/Length table. Total is the calculated product of the
// other two, for example 2 and 20 give 40.
constexpr int kNumber = 0;
constexpr int kLength = 1;
constexpr int kTotal = 2;

// A value-initialised FieldValue is used as an empty field. rowsOf prints it as nothing, and Total
// treats it as 0.
const FieldValue kNull{};

// A table from the factory starts closed, and every move or edit is refused until open() is
// called.
RecordTable openStock() {
    RecordTable table = makeNumberLengthTable("Stock");
    table.open();
    return table;
}

void append(RecordTable& table, std::vector<FieldValue> values) {
    // An ASSERT inside a void helper only leaves the helper, so a refused append still reports a
    // failure while the calling test goes on.
    ASSERT_TRUE(table.appendRecord(values).ok());
}

TEST(RecordTableTest, FactoriesDefineTheProductTables) {
    const RecordTable stock = makeNumberLengthTable("Stock");
    EXPECT_EQ(stock.name(), "Stock");
    ASSERT_EQ(stock.fieldCount(), 5);
    EXPECT_EQ(stock.fields()[kNumber].name, "Number");
    EXPECT_EQ(stock.fields()[kLength].name, "Length");
    EXPECT_EQ(stock.fields()[kTotal].name, "Total");
    EXPECT_FALSE(stock.fields()[kLength].calculated);
    EXPECT_TRUE(stock.fields()[kTotal].calculated);
    const FieldDef& reference = stock.fields()[3];
    EXPECT_EQ(reference.name, "Reference");
    EXPECT_EQ(reference.type, FieldType::Text);
    // Reference and Cable are optional text fields limited by named size constants, and strict
    // means that text which is too long is refused. In the result table no field is strict, and
    // its over-long text is cut instead, as TextIsCutToTheFieldSize shows.
    EXPECT_EQ(reference.size, kMaxReferenceCharacters);
    EXPECT_TRUE(reference.optional && reference.strict);
    const FieldDef& cable = stock.fields()[4];
    EXPECT_EQ(cable.name, "Cable");
    EXPECT_EQ(cable.size, kMaxCableCharacters);
    EXPECT_TRUE(cable.optional && cable.strict);
    // Field lookup ignores case, and an unknown name gives -1.
    EXPECT_EQ(stock.fieldIndex("LENGTH"), kLength);
    EXPECT_EQ(stock.fieldIndex("RecId"), -1);

    const RecordTable result = makeResultTable();
    EXPECT_EQ(result.name(), "QResult");
    std::vector<std::string> names;
    for (const FieldDef& def : result.fields()) {
        names.push_back(def.name);
        EXPECT_FALSE(def.calculated) << def.name;
        EXPECT_FALSE(def.strict) << def.name << ": cut, never refused";
        EXPECT_EQ(def.optional, def.name == "Cable") << def.name << ": written only when used";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Drumrest", "Drum", "Lengths", "Total", "Cable"}));
    EXPECT_EQ(result.fields()[2].type, FieldType::Text);
    EXPECT_EQ(result.fields()[2].size, 250);
    EXPECT_EQ(result.fields()[3].type, FieldType::Integer);
}

// Rows print as "RecId:Number,Length,Total". Deleting RecId 3, the highest, does not free it, so
// the next record gets 4. empty() keeps the table open but restarts the ids at 1, and so does
// close() followed by open().
TEST(RecordTableTest, RecIdsFollowPostingOrderAreNotReusedAndRestartWhenEmptied) {
    RecordTable table = openStock();
    append(table, {1, 10});
    append(table, {2, 20});
    append(table, {3, 30});
    ASSERT_TRUE(table.moveTo(2).ok());
    ASSERT_TRUE(table.deleteCurrent().ok()); // the highest RecId goes: 3 must still not come back
    append(table, {4, 40});
    EXPECT_EQ(rowsOf(table), (Rows{"1:1,10,10", "2:2,20,40", "4:4,40,160"}));

    // Through insert/post as well as appendRecord.
    ASSERT_TRUE(table.insert().ok());
    ASSERT_TRUE(table.setText(kNumber, "5").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(table.recId(3), 5);

    table.empty();
    EXPECT_TRUE(table.isOpen());
    EXPECT_EQ(table.recordCount(), 0);
    append(table, {7, 70});
    EXPECT_EQ(rowsOf(table), (Rows{"1:7,70,490"}));

    table.close();
    table.open();
    append(table, {8, 80});
    EXPECT_EQ(table.recId(0), 1);
}

// Each case gives a sort order and the full row list expected once all five records have been
// posted.
struct SortCase {
    const char* name;
    SortOrder order;
    Rows expected;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

class SortedPostingTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortedPostingTest, PostedRecordGoesToItsPlaceAfterEqualKeys) {
    RecordTable table = openStock();
    // The records get Lengths 300, empty, 100, 300 and 200. The second 300 comes from insert/post
    // and must follow the first 300. The empty Length sorts before every number when ascending and
    // after every number when descending.
    table.setSort(kLength, GetParam().order);
    // Number tells the records apart; two equal lengths and an empty one.
    append(table, {1, 300});
    append(table, {2, kNull});
    append(table, {3, 100});
    ASSERT_TRUE(table.insert().ok()); // posting through the editing path sorts too
    ASSERT_TRUE(table.setText(kNumber, "4").ok());
    ASSERT_TRUE(table.setText(kLength, "300").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(table.value(table.currentRow(), kNumber), FieldValue{4})
        << "posted record is current";
    append(table, {5, 200});
    EXPECT_EQ(rowsOf(table), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, SortedPostingTest,
                         ::testing::Values(SortCase{"Ascending",
                                                    SortOrder::Ascending,
                                                    {"2:2,,0", "3:3,100,300", "5:5,200,1000",
                                                     "1:1,300,300", "4:4,300,1200"}},
                                           SortCase{"Descending",
                                                    SortOrder::Descending,
                                                    {"1:1,300,300", "4:4,300,1200", "5:5,200,1000",
                                                     "3:3,100,300", "2:2,,0"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Posting an unchanged key must not move the record behind its equal. Changing Length to 500 sends
// record 1 to the end, where its Total is 9 * 500 = 4500, while it keeps RecId 1 and remains
// current at row 2.
TEST(RecordTableTest, EditedRecordMovesOnlyWhenItsKeyChanges) {
    RecordTable table = openStock();
    table.setSort(kLength, SortOrder::Ascending);
    append(table, {1, 100});
    append(table, {2, 100});
    append(table, {3, 200});

    // Same key: the record keeps its place before its equal.
    ASSERT_TRUE(table.moveTo(0).ok());
    ASSERT_TRUE(table.setText(kNumber, "9").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(rowsOf(table), (Rows{"1:9,100,900", "2:2,100,200", "3:3,200,600"}));

    // New key: it moves and stays current; its RecId stays.
    ASSERT_TRUE(table.moveTo(0).ok());
    ASSERT_TRUE(table.edit().ok());
    ASSERT_TRUE(table.setValue(kLength, 500).ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(rowsOf(table), (Rows{"2:2,100,200", "3:3,200,600", "1:9,500,4500"}));
    EXPECT_EQ(table.currentRow(), 2);
}

TEST(RecordTableTest, SettingASortReordersExistingRecords) {
    RecordTable table = openStock();
    append(table, {1, 30});
    append(table, {2, 10});
    append(table, {3, 20});
    ASSERT_TRUE(table.moveTo(0).ok());
    table.setSort(kLength, SortOrder::Ascending);
    // Record 1 (Length 30) was current at row 0 and becomes row 2 after the sort.
    EXPECT_EQ(rowsOf(table), (Rows{"2:2,10,20", "3:3,20,60", "1:1,30,30"}));
    EXPECT_EQ(table.currentRow(), 2) << "the current record is followed, not its row";
}

// 100000 * 100000 = 10000000000 and -3 * 2147483647 = -6442450941, and both overflow 32 bits. An
// empty factor, or a value left out of a short list as in {5}, counts as 0.
TEST(RecordTableTest, TotalIsComputedIn64BitsWithEmptyFactorsAsZero) {
    RecordTable table = openStock();
    append(table, {100000, 100000});
    append(table, {-3, 2147483647});
    append(table, {kNull, 5});
    append(table, {5});
    EXPECT_EQ(table.value(0, kTotal), FieldValue{std::int64_t{10000000000}});
    EXPECT_EQ(table.value(1, kTotal), FieldValue{std::int64_t{-6442450941}});
    EXPECT_EQ(table.value(2, kTotal), FieldValue{0});
    EXPECT_EQ(table.value(3, kTotal), FieldValue{0});
}

TEST(RecordTableTest, PendingEditIsShownUntilCancelled) {
    RecordTable table = openStock();
    append(table, {2, 10});
    // setText in Browse state starts an edit by itself. value() and the calculated Total show the
    // pending 50 (2 * 50 = 100) before anything is posted.
    ASSERT_TRUE(table.setText(kLength, "50").ok()); // starts an edit by itself
    EXPECT_EQ(table.state(), RecordTable::State::Edit);
    EXPECT_EQ(table.value(0, kLength), FieldValue{50});
    EXPECT_EQ(table.value(0, kTotal), FieldValue{100}) << "calculated from the pending values";
    table.cancel();
    EXPECT_EQ(table.state(), RecordTable::State::Browse);
    EXPECT_EQ(rowsOf(table), (Rows{"1:2,10,20"}));

    // Moving commits it.
    ASSERT_TRUE(table.setText(kLength, "60").ok());
    // Moving with first() posts the pending edit, so Length 60 and Total 120 become stored values.
    ASSERT_TRUE(table.first().ok());
    EXPECT_EQ(table.state(), RecordTable::State::Browse);
    EXPECT_EQ(rowsOf(table), (Rows{"1:2,60,120"}));
}

// A pending insert is not counted in recordCount. Cancelling it makes the previous row current
// again, and deleteCurrent on a pending insert discards it without deleting a stored row.
TEST(RecordTableTest, PendingInsertIsNotCountedAndCancelDiscardsIt) {
    RecordTable table = openStock();
    append(table, {1, 1});
    ASSERT_TRUE(table.insert().ok());
    ASSERT_TRUE(table.setText(kNumber, "7").ok());
    EXPECT_EQ(table.recordCount(), 1);
    table.cancel();
    EXPECT_EQ(rowsOf(table), (Rows{"1:1,1,1"}));
    EXPECT_EQ(table.currentRow(), 0);

    ASSERT_TRUE(table.insert().ok());
    ASSERT_TRUE(table.deleteCurrent().ok()) << "deleting a pending insert discards it";
    EXPECT_EQ(rowsOf(table), (Rows{"1:1,1,1"}));
}

TEST(RecordTableTest, AnInsertAtAPositionIsPostedBeforeThatRecord) {
    RecordTable table = openStock();
    append(table, {1, 1});
    append(table, {2, 2});
    // The record posted from insertAt(1) gets RecId 3 and lands at row 1, with an empty Length and
    // so a Total of 0. insertPosition() is -1 once nothing is being inserted.
    ASSERT_TRUE(table.insertAt(1).ok());
    EXPECT_EQ(table.insertPosition(), 1);
    ASSERT_TRUE(table.setText(kNumber, "7").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(rowsOf(table), (Rows{"1:1,1,1", "3:7,,0", "2:2,2,4"}));
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(table.insertPosition(), -1);

    // A position past the end is clamped to recordCount, here 3, and a plain insert always uses
    // the current count.
    ASSERT_TRUE(table.insertAt(99).ok()); // past the end: appended
    EXPECT_EQ(table.insertPosition(), 3);
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(table.recordCount(), 4);
    ASSERT_TRUE(table.insert().ok()); // a plain insert appends even after a positioned one
    EXPECT_EQ(table.insertPosition(), 4);
    table.cancel();

    // A sorted table puts the record in its sorted place wherever it was inserted.
    table.setSort(kNumber, SortOrder::Descending);
    ASSERT_TRUE(table.insertAt(0).ok());
    ASSERT_TRUE(table.setText(kNumber, "3").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(table.currentRow(), 1);
}

TEST(RecordTableTest, DeleteKeepsANeighbourCurrent) {
    RecordTable table = openStock();
    append(table, {1, 1});
    append(table, {2, 2});
    append(table, {3, 3});
    ASSERT_TRUE(table.moveTo(1).ok());
    // Deleting the middle row makes the next row current. Deleting the last row makes the one
    // before it current. Deleting the only row leaves -1, and one more delete fails with
    // kEmptyError.
    ASSERT_TRUE(table.deleteCurrent().ok());
    EXPECT_EQ(table.value(table.currentRow(), kNumber), FieldValue{3});
    ASSERT_TRUE(table.deleteCurrent().ok());
    EXPECT_EQ(table.value(table.currentRow(), kNumber), FieldValue{1}) << "last row deleted";
    ASSERT_TRUE(table.deleteCurrent().ok());
    EXPECT_EQ(table.currentRow(), -1);
    EXPECT_EQ(table.deleteCurrent().message(), "Cannot perform this operation on an empty dataset");
}

TEST(RecordTableTest, ClosedTableRefusesMovingAndEditing) {
    const std::string closed = "Cannot perform this operation on a closed dataset";
    EXPECT_EQ(RecordTable::kClosedError, closed);
    EXPECT_EQ(RecordTable::kEmptyError,
              std::string("Cannot perform this operation on an empty dataset"));

    RecordTable table = makeNumberLengthTable("Stock");
    // The array initialisers run in order while the table is still closed, so each call reports
    // kClosedError and none of them changes the table.
    const struct {
        const char* operation;
        Status status;
    } cases[] = {
        {"first", table.first()},
        {"moveTo", table.moveTo(0)},
        {"insert", table.insert()},
        {"edit", table.edit()},
        {"appendRecord", table.appendRecord({1, 2})},
        {"setText", table.setText(kNumber, "1")},
        {"deleteCurrent", table.deleteCurrent()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(c.status.message(), closed);
    }
    EXPECT_FALSE(table.isOpen());
    EXPECT_EQ(table.recordCount(), 0);

    // An opened table with no records can still be walked, and first() succeeds with no current
    // row (-1).
    table.open();
    EXPECT_TRUE(table.first().ok()) << "an open empty table can be walked";
    EXPECT_EQ(table.currentRow(), -1);
}

TEST(RecordTableTest, StoredIntegersAre32Bit) {
    RecordTable table = openStock();
    // appendRecord checks the 32-bit range itself, names the allowed range in its message and
    // appends nothing when it refuses.
    EXPECT_EQ(table.appendRecord({2147483648LL, 1}).message(),
              "'2147483648' is not a valid value for field 'Number'. The allowed range is "
              "-2147483648 to 2147483647");
    EXPECT_EQ(table.recordCount(), 0) << "a refused record is not appended";
    append(table, {2147483647, -2147483647 - 1});

    ASSERT_TRUE(table.insert().ok());
    // setText parses strictly, so " 5" is refused just like an out-of-range value, and a
    // calculated field cannot be set at all. -2147483648 is accepted, because it is exactly at the
    // lower limit.
    EXPECT_EQ(table.setText(kLength, "2147483648").message(),
              "'2147483648' is not a valid integer value for field 'Length'");
    EXPECT_EQ(table.setText(kLength, " 5").message(),
              "' 5' is not a valid integer value for field 'Length'");
    EXPECT_EQ(table.setText(kTotal, "5").message(), "Field 'Total' cannot be modified");
    ASSERT_TRUE(table.setText(kLength, "-2147483648").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(table.value(1, kLength), FieldValue{-2147483648LL});
}

TEST(RecordTableTest, AppendRecordChecksTypesAndCount) {
    RecordTable result = makeResultTable();
    result.open();
    // The result table's fields are Drumrest, Drum, Lengths, Total and Cable, and a value of the
    // wrong type is refused by name. A sixth value has no field, so the error reports index 5, and
    // none of the refused records is appended.
    EXPECT_EQ(result.appendRecord({1, 2, 3}).message(),
              "Type mismatch for field 'Lengths', expecting: Text actual: Integer");
    EXPECT_EQ(result.appendRecord({std::string("1")}).message(),
              "Type mismatch for field 'Drumrest', expecting: Integer actual: Text");
    EXPECT_EQ(result.appendRecord({1, 2, std::string("x"), 4, std::string("c"), 6}).message(),
              "List index out of bounds (5)");
    EXPECT_EQ(result.recordCount(), 0);

    RecordTable stock = openStock();
    // A value given for the calculated Total is ignored, so the row shows 2 * 3 = 6 and not 999.
    append(stock, {2, 3, 999}); // a value for the calculated field is ignored
    EXPECT_EQ(rowsOf(stock), (Rows{"1:2,3,6"}));
}

TEST(RecordTableTest, TextIsCutToTheFieldSize) {
    RecordTable result = makeResultTable();
    result.open();
    std::string lengths;
    // "1000;" is 5 characters, so 60 pieces give 300 characters. The non-strict Lengths field
    // keeps the first 250 of them.
    while (lengths.size() < 300)
        lengths += "1000;";
    append(result, {1, 2, lengths, 3});
    EXPECT_EQ(result.value(0, 2), FieldValue{lengths.substr(0, 250)});
}

TEST(RecordTableTest, LocateFindsTheFirstEqualValue) {
    RecordTable table = openStock();
    append(table, {1, 50});
    append(table, {2, kNull});
    append(table, {3, 50});
    append(table, {4, 25});
    // locate() returns the first matching row, or -1 if there is none. The empty Length is found
    // with kNull, and Total is searchable: 4 * 25 = 100 at row 3. The text "50" never equals the
    // integer 50.
    EXPECT_EQ(table.locate(kLength, 50), 0);
    EXPECT_EQ(table.locate(kNumber, 3), 2);
    EXPECT_EQ(table.locate(kLength, kNull), 1);
    EXPECT_EQ(table.locate(kTotal, 100), 3) << "calculated fields can be searched";
    EXPECT_EQ(table.locate(kLength, 51), -1);
    EXPECT_EQ(table.locate(kLength, std::string("50")), -1) << "a text never equals a number";
}

TEST(RecordTableTest, ChangeListenerWaitsForTheLastEnableControls) {
    RecordTable table = openStock();
    int calls = 0;
    table.setChangeListener([&] { ++calls; });

    append(table, {1, 1});
    EXPECT_EQ(calls, 1) << "notified at once when not suspended";

    // Disabling nests, so only the second enableControls() sends the listener, and it sends a
    // single call for the append and the delete together. A disable/enable pair with no change in
    // between sends nothing.
    table.disableControls();
    table.disableControls();
    append(table, {2, 2});
    ASSERT_TRUE(table.moveTo(0).ok());
    ASSERT_TRUE(table.deleteCurrent().ok());
    EXPECT_TRUE(table.controlsDisabled());
    table.enableControls();
    EXPECT_EQ(calls, 1) << "still suspended once";
    table.enableControls();
    EXPECT_EQ(calls, 2) << "one notification for everything that changed";
    EXPECT_FALSE(table.controlsDisabled());

    table.disableControls();
    table.enableControls();
    EXPECT_EQ(calls, 2) << "nothing changed, nothing to tell";
    // After the extra enable, the counter must still be zero, which is shown by the next append
    // notifying at once.
    table.enableControls(); // an unmatched enable must not leave the counter below zero
    append(table, {3, 3});
    EXPECT_EQ(calls, 3);
}

TEST(RecordTableTest, ReplacingTheContentKeepsTheListenerAndMovesTheRevisionOn) {
    RecordTable table = openStock();
    append(table, {1, 100});
    int calls = 0;
    table.setChangeListener([&] { ++calls; });
    const std::uint64_t before = table.revision();

    RecordTable loaded = openStock();
    append(loaded, {2, 200});
    append(loaded, {3, 300});
    // replaceWith() takes the other table's records but keeps this table's listener, calling it
    // once. It also raises revision(), so a revision stored before the replacement no longer
    // matches.
    table.replaceWith(std::move(loaded));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.value(1, kLength), FieldValue{std::int64_t{300}});
    EXPECT_GT(table.revision(), before) << "a saved revision of the old content must not match";

    append(table, {4, 400});
    EXPECT_EQ(calls, 2) << "the listener stays with the table";
}

} // namespace
} // namespace reelcut
