// The stock and the order once a plan is cut: rows reduced or gone, rests back to stock as rows of
// their own, every other field of a row kept.
#include "app/stock_update.h"
#include "engine/fast_engine.h"
#include "support/plan_builders.h"
#include "support/test_support.h"
#include "tables/table_file.h"

#include <gtest/gtest.h>
#include <map>

namespace reelcut::test {
namespace {

/// A stock or order table as a file with these lines would load (CR LF added to each).
RecordTable tableOf(const char* name, const std::vector<std::string>& lines) {
    RecordTable table = makeNumberLengthTable(name);
    table.open();
    const Status loaded = loadTableLines(table, lines);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and so
    // work only in functions returning void. A failed load is reported, and the table is still
    // returned so the case fails on its comparisons.
    EXPECT_TRUE(loaded.ok()) << loaded.message();
    return table;
}

/// The table's rows as a file of these columns (the first line) would hold them, one string a
/// line: the fields a case names, whatever others the table has.
std::vector<std::string> linesOf(const RecordTable& table, const std::string& header) {
    std::vector<int> fields;
    // Splits the header at tabs. The bound is <= so that a header ending in a tab still yields its
    // empty last name. For "Number\tLength" (13 characters), the first pass finds the tab at 6 and
    // takes "Number". The second finds none, clips end to 13 and takes "Length". start then
    // becomes 14, which ends the loop.
    for (std::size_t start = 0; start <= header.size();) {
        const std::size_t end = std::min(header.find('\t', start), header.size());
        fields.push_back(table.fieldIndex(header.substr(start, end - start)));
        start = end + 1;
    }
    // The header itself is the first line returned, the way the cases write their expected lines.
    std::vector<std::string> lines{header};
    for (int row = 0; row < table.recordCount(); ++row) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldValue value = table.value(row, fields[i]);
            line += i > 0 ? "\t" : "";
            // Numbers print in decimal and text prints as it is. Any other kind of value adds
            // nothing, so an empty field shows as nothing between tabs, as in the expected line
            // "\t1000".
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                line += std::to_string(*number);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                line += *text;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// One parameterized case. stock and order are the input lines, header first, and plan is the rows
// cut. stockAfter and orderAfter are the expected lines, whose headers choose the columns
// compared. counts holds the expected tallies.
struct Case {
    const char* name;
    // Lets gtest print a failing parameter by its name rather than as raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }
    std::vector<std::string> stock;
    std::vector<std::string> order;
    std::vector<ResultRow> plan;
    std::vector<std::string> stockAfter;
    std::vector<std::string> orderAfter;
    // An empty {} as in the last case compares against a default UpdateCounts.
    UpdateCounts counts;
};

// The minimum rest length is 250 throughout.
const Case kCases[] = {
    {"a partly used row keeps its row with fewer drums",
     {"Number\tLength", "3\t1000", "2\t500"},
     {"Number\tLength", "2\t400"},
     {resultRow(1000, 198, {400, 400})},
     {"Number\tLength", "2\t1000", "2\t500"},
     {"Number\tLength"},
     {.drumsUsed = 1, .restsScrapped = 1, .piecesCut = 2, .orderRowsGone = 1}},
    {"a used-up row disappears, the rows around it stay in place",
     {"Number\tLength", "2\t500", "1\t1000", "4\t750"},
     {"Number\tLength", "3\t900", "5\t60"},
     {resultRow(1000, 98, {900})},
     {"Number\tLength", "2\t500", "4\t750"},
     {"Number\tLength", "2\t900", "5\t60"},
     {.drumsUsed = 1, .stockRowsGone = 1, .restsScrapped = 1, .piecesCut = 1}},
    {"a rest goes back to stock with the drum's reference marked",
     {"Number\tLength\tReference", "2\t2000\tD-7", "1\t500\tshelf 2"},
     {"Number\tLength\tReference", "2\t600\tcircuit A"},
     {resultRow(2000, 797, {600, 600})},
     {"Number\tLength\tReference", "1\t2000\tD-7", "1\t500\tshelf 2", "1\t797\tD-7 rest"},
     {"Number\tLength\tReference"},
     {.drumsUsed = 1, .restsToStock = 1, .piecesCut = 2, .orderRowsGone = 1}},
    {"a rest of a drum without a reference names the drum's length",
     {"Number\tLength\tReference", "1\t2000\t", "1\t1500\tD-3 rest"},
     {"Number\tLength", "1\t600", "1\t700"},
     {resultRow(2000, 1398, {600}), resultRow(1500, 799, {700})},
     {"Number\tLength\tReference", "1\t1398\trest of 2000", "1\t799\tD-3 rest"},
     {"Number\tLength"},
     {.drumsUsed = 2, .stockRowsGone = 2, .restsToStock = 2, .piecesCut = 2, .orderRowsGone = 2}},
    {"a table without references gets a plain rest row",
     {"Number\tLength", "1\t2000"},
     {"Number\tLength", "3\t600"},
     {resultRow(2000, 797, {600, 600})},
     {"Number\tLength", "1\t797"},
     {"Number\tLength", "1\t600"},
     {.drumsUsed = 1, .stockRowsGone = 1, .restsToStock = 1, .piecesCut = 2}},
    {"an empty Reference column of the file names the rest",
     {"Number\tLength\tReference", "1\t2000\t"},
     {"Number\tLength", "3\t600"},
     {resultRow(2000, 797, {600, 600})},
     {"Number\tLength\tReference", "1\t797\trest of 2000"},
     {"Number\tLength", "1\t600"},
     {.drumsUsed = 1, .stockRowsGone = 1, .restsToStock = 1, .piecesCut = 2}},
    {"a rest at the minimum goes back, one below it is scrap",
     {"Number\tLength", "3\t1000"},
     {"Number\tLength", "1\t749", "1\t748", "1\t500"},
     {resultRow(1000, 250, {748}), resultRow(1000, 249, {749}), resultRow(1000, 499, {500})},
     {"Number\tLength", "1\t250", "1\t499"},
     {"Number\tLength"},
     {.drumsUsed = 3,
      .stockRowsGone = 1,
      .restsToStock = 2,
      .restsScrapped = 1,
      .piecesCut = 3,
      .orderRowsGone = 3}},
    {"equal lengths are taken from their rows in row order",
     {"Number\tLength\tReference", "1\t1000\tA", "0\t1000\tnone left", "2\t1000\tB", "1\t1000\tC"},
     {"Number\tLength\tReference", "1\t300\tfirst", "2\t300\tsecond", "2\t300\tthird"},
     {resultRow(1000, 398, {300, 300}), resultRow(1000, 698, {300}), resultRow(1000, 698, {300})},
     {"Number\tLength\tReference", "0\t1000\tnone left", "1\t1000\tC", "1\t398\tA rest",
      "1\t698\tB rest", "1\t698\tB rest"},
     {"Number\tLength\tReference", "1\t300\tthird"},
     {.drumsUsed = 3, .stockRowsGone = 2, .restsToStock = 3, .piecesCut = 4, .orderRowsGone = 2}},
    {"columns the table does not know stay in place, and a rest keeps the drum's",
     {"Place\tNumber\tLength\tReference\tType", "hall 1\t2\t2000\tD-1\tNYM 3x1.5",
      "yard\t1\t900\t\tNYM 5x2.5"},
     {"Number\tLength\tCustomer", "2\t800\tsite 4", "1\t900\tsite 9"},
     {resultRow(2000, 398, {800, 800}), resultRow(900, 0, {900})},
     {"Place\tNumber\tLength\tReference\tType", "hall 1\t1\t2000\tD-1\tNYM 3x1.5",
      "hall 1\t1\t398\tD-1 rest\tNYM 3x1.5"},
     {"Number\tLength\tCustomer"},
     {.drumsUsed = 2, .stockRowsGone = 1, .restsToStock = 1, .piecesCut = 3, .orderRowsGone = 2}},
    {"rows that hold nothing to cut and empty fields stay as they were",
     {"Number\tLength", "\t1000", "1\t", "-2\t700", "1\t700"},
     {"Number\tLength", "\t", "0\t300", "2\t300"},
     {resultRow(700, 99, {300, 300})},
     {"Number\tLength", "\t1000", "1\t", "-2\t700"},
     {"Number\tLength", "\t", "0\t300"},
     {.drumsUsed = 1, .stockRowsGone = 1, .restsScrapped = 1, .piecesCut = 2, .orderRowsGone = 1}},
    {"a plan that cuts nothing leaves both tables as they are",
     {"Number\tLength\tReference", "1\t100\tshort"},
     {"Number\tLength", "1\t300"},
     {},
     {"Number\tLength\tReference", "1\t100\tshort"},
     {"Number\tLength", "1\t300"},
     {}},
};

// Each element of kCases runs as its own test, named by the generator below.
class StockAfterPlan : public ::testing::TestWithParam<Case> {};

// Worked example, the minimum case: three drums of 1000 leave rests of 250, 249 and 499. With
// minRest 250, the 250 and the 499 go back as rows of their own and the 249 is scrapped. That
// gives restsToStock 2 and restsScrapped 1, and the stock row of 3 is used up.
TEST_P(StockAfterPlan, LeavesTheRemainingStockAndOrder) {
    const Case& c = GetParam();
    const RecordTable stock = tableOf("QStock", c.stock);
    const RecordTable order = tableOf("QOrder", c.order);
    CutSettings settings;
    settings.minRest = 250;
    // The sheet is made from the plan against these same tables, so here it fits; the refusal test
    // below changes the tables after the sheet is made.
    const Expected<PlanSheet> sheet = planSheetOf(c.plan, stock, order, settings);
    ASSERT_TRUE(sheet.ok()) << sheet.message();
    const Expected<StockUpdate> update = stockAfterPlan(stock, order, *sheet);
    ASSERT_TRUE(update.ok()) << update.message();
    // linesOf reads only the columns the expected header names, so a table field outside them does
    // not affect this comparison. The check after it pins the file's real header.
    EXPECT_EQ(linesOf(update->stock, c.stockAfter.front()), c.stockAfter);
    // The stock file gets the columns the case names: no Reference where it had none.
    EXPECT_EQ(formatTableText(update->stock).substr(0, c.stockAfter.front().size() + 2),
              c.stockAfter.front() + "\r\n");
    EXPECT_EQ(linesOf(update->order, c.orderAfter.front()), c.orderAfter);
    // The tallies must match the case's exactly, including those it leaves at their default.
    EXPECT_EQ(update->counts, c.counts);
    // The tables given are left as they were.
    EXPECT_EQ(linesOf(stock, c.stock.front()), c.stock);
    EXPECT_EQ(linesOf(order, c.order.front()), c.order);
}

// Test names allow only letters, digits and underscores, so every other character of a case's
// name, spaces included, becomes '_'. "a partly used row ..." runs as a_partly_used_row_....
INSTANTIATE_TEST_SUITE_P(Cases, StockAfterPlan, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 // The cast to unsigned char keeps isalnum defined for bytes above
                                 // 127, which a plain char may hold as negative values.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// The stock comes from a file with a Note column. The update must copy the table's name, each
// field's name and carried flag, and the file columns, with Note still last.
TEST(StockAfterPlan, TheUpdatedTablesKeepTheirDefinitionAndListenToNoOne) {
    RecordTable stock = tableOf("QStock", {"Number\tLength\tNote", "2\t1000\tx"});
    const RecordTable order = tableOf("QOrder", {"Number\tLength", "1\t400"});
    int heard = 0;
    // The listener is set on the given stock only; the end of the test shows the updated table
    // does not call it.
    stock.setChangeListener([&heard] { ++heard; });
    // Default settings; the expected lines below show the rest of 598 going back to stock.
    const auto sheet = planSheetOf({resultRow(1000, 598, {400})}, stock, order, CutSettings{});
    ASSERT_TRUE(sheet.ok());
    auto update = stockAfterPlan(stock, order, *sheet);
    ASSERT_TRUE(update.ok()) << update.message();
    EXPECT_EQ(update->stock.name(), "QStock");
    ASSERT_EQ(update->stock.fields().size(), stock.fields().size());
    for (std::size_t f = 0; f < stock.fields().size(); ++f) {
        EXPECT_EQ(update->stock.fields()[f].name, stock.fields()[f].name);
        EXPECT_EQ(update->stock.fields()[f].carried, stock.fields()[f].carried);
    }
    ASSERT_EQ(update->stock.fileColumns().size(), stock.fileColumns().size());
    EXPECT_EQ(update->stock.fileColumns().back().name, "Note");
    // Total is read through the table although the file has no such column. It shows 1000 and 598
    // here, and the rest row copies Note "x" from its drum.
    EXPECT_EQ(linesOf(update->stock, "Number\tLength\tTotal\tNote"),
              (std::vector<std::string>{"Number\tLength\tTotal\tNote", "1\t1000\t1000\tx",
                                        "1\t598\t598\tx"}));
    EXPECT_EQ(update->stock.recId(1), 2);
    const int before = heard;
    // Appends a row of Number 1 and Length 5 to the updated table. heard must not move, since the
    // listener was set only on the stock given.
    ASSERT_TRUE(update.value().stock.appendRecord({std::int64_t{1}, std::int64_t{5}}).ok());
    EXPECT_EQ(heard, before);
}

// The sheet fits stock 2x1000 and order 2x400. The first plan row cuts two pieces of 400 from one
// drum; the second cuts nothing and leaves 1000.
TEST(StockAfterPlan, APlanThatNoLongerFitsTheTablesIsRefused) {
    const RecordTable stock = tableOf("QStock", {"Number\tLength", "2\t1000"});
    const RecordTable order = tableOf("QOrder", {"Number\tLength", "2\t400"});
    const auto sheet = planSheetOf({resultRow(1000, 198, {400, 400}), resultRow(1000, 1000, {})},
                                   stock, order, CutSettings{});
    ASSERT_TRUE(sheet.ok()) << sheet.message();
    struct Changed {
        std::vector<std::string> stock;
        std::vector<std::string> order;
        const char* message;
    };
    // Each case changes one thing the sheet relied on: only one drum, drums of 1200 instead of
    // 1000, pieces of 450 instead of 400, or no stock rows at all. Each must be refused with the
    // message naming the table that no longer fits.
    const std::vector<Changed> cases{
        {{"Number\tLength", "1\t1000"},
         {"Number\tLength", "2\t400"},
         "The plan does not fit the stock as it is now (row 1): calculate again"},
        {{"Number\tLength", "2\t1200"},
         {"Number\tLength", "2\t400"},
         "The plan does not fit the stock as it is now (row 1): calculate again"},
        {{"Number\tLength", "2\t1000"},
         {"Number\tLength", "2\t450"},
         "The plan does not fit the order as it is now (row 1): calculate again"},
        {{"Number\tLength"},
         {"Number\tLength", "2\t400"},
         "The plan does not fit the stock as it is now (row 1): calculate again"},
    };
    for (const Changed& c : cases) {
        const auto update =
            stockAfterPlan(tableOf("QStock", c.stock), tableOf("QOrder", c.order), *sheet);
        ASSERT_FALSE(update.ok());
        EXPECT_EQ(update.message(), c.message);
    }
}

// The mark goes on once. An empty reference names the drum's length. A reference already ending in
// " rest", or of the "rest of" form, is kept, so the rest of a rest of 2500 still says 2500.
// "restless" does not end in " rest" and so gets the mark.
TEST(RestReference, MarksTheDrumsReferenceOnce) {
    const std::vector<std::tuple<std::string, std::int32_t, std::string>> cases{
        {"D-7", 1000, "D-7 rest"},          {"", 2500, "rest of 2500"},
        {"D-7 rest", 800, "D-7 rest"},      {"rest of 2500", 900, "rest of 2500"},
        {"restless", 900, "restless rest"},
    };
    for (const auto& [reference, length, expected] : cases) {
        EXPECT_EQ(restReference(reference, length), expected) << reference;
    }
    // The mark fits the field: the longest reference gives up its end for it.
    std::string accented;
    // 100 two-byte sequences: 200 bytes but 100 characters.
    for (int i = 0; i < 100; ++i) {
        accented += "\xC3\xA9";
    }
    // Both outcomes come to 100 characters: 95 x's plus " rest", and 95 two-byte characters (190
    // bytes) plus " rest". The cut falls between characters, never inside one.
    for (const auto& [longest, kept] : {std::pair{std::string(100, 'x'), std::string(95, 'x')},
                                        std::pair{accented, accented.substr(0, 190)}}) {
        const std::string marked = restReference(longest, 1000);
        EXPECT_EQ(marked, kept + " rest");
        RecordTable stock = makeNumberLengthTable("QStock");
        stock.open();
        // The append succeeding, with the marked reference as the fourth value of a fresh stock
        // table, shows a reference of this length is one the table takes.
        EXPECT_TRUE(stock.appendRecord({std::int64_t{1}, std::int64_t{5}, {}, marked}).ok());
    }
}

/// Counts drums or pieces by length, for a comparison with the run's summary.
std::map<std::int32_t, std::int64_t> byLength(const RecordTable& table) {
    std::map<std::int32_t, std::int64_t> counted;
    for (const InputRow& row : inputRows(table)) {
        // Rows with no Number, or a Number of zero or less, hold nothing and are skipped. A row
        // with a Number but no Length counts under length 0.
        if (row.number.value_or(0) > 0) {
            counted[row.length.value_or(0)] += *row.number;
        }
    }
    return counted;
}

// Sums the summary's rows by length, so rows split differently or listed in another order still
// compare equal with the table's map.
std::map<std::int32_t, std::int64_t> byLength(const std::vector<CountedLength>& rows) {
    std::map<std::int32_t, std::int64_t> counted;
    for (const CountedLength& row : rows) {
        counted[row.Length] += row.Number;
    }
    return counted;
}

// Runs the fast engine on a job of five stock rows and twelve order rows with minRest 100. The
// applied tables are then checked against what the run's own summary says is left, and its drum
// and piece figures against the update's tallies.
TEST(StockAfterPlan, HoldsWhatTheRunLeavesOfARealJob) {
    const RecordTable stock =
        tableOf("QStock", {"Number\tLength\tReference", "4\t1000\tD-1", "3\t500\t", "2\t2000\tD-2",
                           "1\t750\tD-3", "2\t1000\tD-4"});
    const RecordTable order =
        tableOf("QOrder", {"Number\tLength", "1\t1250", "1\t860", "1\t600", "2\t450", "2\t380",
                           "3\t320", "4\t275", "2\t180", "5\t150", "3\t120", "2\t95", "4\t60"});
    CutSettings settings;
    settings.minRest = 100;
    FastCuttingEngine engine;
    // The engine plans from inputRows of the same tables that the update later reads.
    const auto outcome =
        runCalculation(engine, {settings, inputRows(stock), inputRows(order)}, RunOptions{});
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    // A run with no plan rows would let every comparison below hold trivially.
    ASSERT_FALSE(outcome->rows.empty());
    const auto sheet = planSheetOf(outcome->rows, stock, order, settings);
    ASSERT_TRUE(sheet.ok()) << sheet.message();
    const auto update = stockAfterPlan(stock, order, *sheet);
    ASSERT_TRUE(update.ok()) << update.message();
    EXPECT_EQ(byLength(update->stock), byLength(outcome->summary.remainingStock));
    EXPECT_EQ(byLength(update->order), byLength(outcome->summary.remainingOrder));
    EXPECT_EQ(update->counts.drumsUsed, outcome->summary.figures.drumsUsed);
    EXPECT_EQ(update->counts.piecesCut, outcome->summary.figures.piecesPlaced);
}

// Both loaders are called on each failing file: bad data ("abc" as a Length), a file that is not
// there, and a folder named like a data file. The message, the kind and the values of the failure
// must all agree.
TEST(LoadJobTableWhole, FailsAsTheRunsOwnLoadDoes) {
    TempFolder dir;
    writeBytes(dir / "bad.dat", "Number\tLength\r\n1\t20\r\n2\tabc\r\n");
    writeBytes(dir / "good.dat", "Number\tLength\tReference\r\n1\t20\tD-1\r\n");
    std::filesystem::create_directory(dir / "folder.dat");
    for (const char* name : {"bad.dat", "missing.dat", "folder.dat"}) {
        const auto whole = loadJobTableWhole(dir / name, "QStock");
        const auto rows = loadJobRows(dir / name, "QStock");
        ASSERT_FALSE(whole.ok()) << name;
        ASSERT_FALSE(rows.ok()) << name;
        EXPECT_EQ(whole.message(), rows.message());
        EXPECT_EQ(whole.status().kind(), rows.status().kind());
        EXPECT_EQ(whole.status().values(), rows.status().values());
    }
    // The good file's table keeps its Reference column, and its stamp equals one taken from the
    // file's bytes read afresh.
    const auto good = loadJobTableWhole(dir / "good.dat", "QStock");
    ASSERT_TRUE(good.ok()) << good.message();
    EXPECT_EQ(linesOf(good->table, "Number\tLength\tReference"),
              (std::vector<std::string>{"Number\tLength\tReference", "1\t20\tD-1"}));
    EXPECT_EQ(good->stamp, stampOfBytes(readBytes(dir / "good.dat")));
}

} // namespace
} // namespace reelcut::test
