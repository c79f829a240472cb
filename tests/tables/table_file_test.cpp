// The table text file: saving, decoding, loading and its errors, unknown columns and references.
#include "support/test_support.h"
#include "tables/table_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace reelcut {
namespace {

using test::readBytes;
using test::rowsOf;
using test::TempFolder;
using test::writeBytes;
using Rows = std::vector<std::string>;
using Lines = std::vector<std::string>;

// A default-constructed FieldValue stands for an empty field in the appendRecord lists; the save
// test expects it written as nothing between the TABs.
const FieldValue kNull{};

// Gives the Number/Length table already opened, because appendRecord and a real save need an open
// table; ClosedTableWritesNothing uses the unopened form on purpose.
RecordTable openStock() {
    RecordTable table = makeNumberLengthTable("Stock");
    table.open();
    return table;
}

/// Number x Length of every row, as the calculation reads them ("2x100 3x40").
std::string inputRowsText(const RecordTable& table) {
    // Builds the text in the shape the calculation reads: one "NumberxLength" part per row in row
    // order, separated by single spaces.
    std::string text;
    for (int row = 0; row < table.recordCount(); ++row) {
        // Field 0 selects Number and any other value selects Length; the index is looked up by
        // name, so carried columns placed before the field do not shift it.
        const auto part = [&](int field) {
            const FieldValue value =
                table.value(row, table.fieldIndex(field == 0 ? "Number" : "Length"));
            // get_if yields null when the value is not an integer, for example an empty field, so
            // that side of the part stays empty: a row with no Number gives "x100".
            const auto* number = std::get_if<std::int64_t>(&value);
            return number ? std::to_string(*number) : std::string();
        };
        // The space goes only before a part that follows another part, so one row gives "2x100"
        // with no leading space.
        text += (text.empty() ? "" : " ") + part(0) + "x" + part(1);
    }
    return text;
}

/// The text in UTF-16 with its byte-order mark; the text is ASCII.
std::string utf16(std::string_view ascii, bool littleEndian) {
    // The byte-order mark is chosen to match the byte order of the code units that follow.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Each ASCII byte becomes one two-byte code unit. Little-endian puts the byte first and the
    // zero byte second; big-endian uses the reverse order.
    for (const char c : ascii) {
        bytes += littleEndian ? c : '\0';
        bytes += littleEndian ? '\0' : c;
    }
    return bytes;
}

// --- saving -----------------------------------------------------------------------------------

TEST(SaveTableTest, WritesHeaderAndRecordsWithTabsAndCrLf) {
    // This test adds three rows, each with a different field left empty, then moves to row 1, so
    // it can also check that saving does not move the cursor.
    TempFolder folder;
    RecordTable stock = openStock();
    ASSERT_TRUE(stock.appendRecord({2, 1000}).ok());
    ASSERT_TRUE(stock.appendRecord({kNull, 500}).ok());
    ASSERT_TRUE(stock.appendRecord({-3, kNull}).ok());
    ASSERT_TRUE(stock.moveTo(1).ok());
    ASSERT_TRUE(saveTableFile(stock, folder / "stock.txt").ok());
    // Every line ends in CR LF, the last line included. An empty field leaves nothing between the
    // TABs, and a negative number keeps its sign.
    EXPECT_EQ(readBytes(folder / "stock.txt"), "Number\tLength\r\n2\t1000\r\n\t500\r\n-3\t\r\n");
    EXPECT_EQ(stock.currentRow(), 1);

    // The result table has four fields: Drumrest, Drum, Lengths and Total. Its text field is
    // written as it stands, semicolons included.
    RecordTable result = makeResultTable();
    result.open();
    ASSERT_TRUE(result.appendRecord({4, 500, std::string("200;200;"), 400}).ok());
    ASSERT_TRUE(saveTableFile(result, folder / "result.txt").ok());
    EXPECT_EQ(readBytes(folder / "result.txt"),
              "Drumrest\tDrum\tLengths\tTotal\r\n4\t500\t200;200;\t400\r\n");
    // After both saves the folder holds only the two files that were written.
    EXPECT_EQ(folder.entries(), (Lines{"result.txt", "stock.txt"}));
}

TEST(SaveTableTest, EmptyTableWritesTheHeaderOnly) {
    TempFolder folder;
    // The file already holds a record, so the check below shows that saving replaces the old
    // content and does not append to it.
    writeBytes(folder / "stock.txt", "Number\tLength\r\n1\t2\r\n");
    ASSERT_TRUE(saveTableFile(openStock(), folder / "stock.txt").ok());
    EXPECT_EQ(readBytes(folder / "stock.txt"), "Number\tLength\r\n");
}

TEST(SaveTableTest, ClosedTableWritesNothing) {
    TempFolder folder;
    // The table is never opened. Saving it still reports success, but it creates no file and
    // leaves an existing file as it was.
    const RecordTable closed = makeNumberLengthTable("Stock");
    EXPECT_TRUE(saveTableFile(closed, folder / "new.txt").ok());
    EXPECT_TRUE(folder.entries().empty()) << "no file created";

    writeBytes(folder / "old.txt", "kept");
    EXPECT_TRUE(saveTableFile(closed, folder / "old.txt").ok());
    EXPECT_EQ(readBytes(folder / "old.txt"), "kept");
}

TEST(SaveTableTest, FailureNamesTheFile) {
    TempFolder folder;
    // A directory with the file's name makes creating the file fail.
    std::filesystem::create_directory(folder / "stock.txt");
    const Status saved = saveTableFile(openStock(), folder / "stock.txt");
    // The message quotes the full path and then adds the system's reason.
    EXPECT_EQ(saved.message(),
              "Cannot create file \"" + (folder / "stock.txt").string() + "\". Is a directory");
}

// --- decoding ---------------------------------------------------------------------------------

struct DecodeCase {
    // Each decoding case holds raw file bytes and the lines it should yield. PrintTo makes gtest
    // show the case name on failure instead of dumping the bytes.
    const char* name;
    std::string bytes;
    Lines expected;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class DecodeTextLinesTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextLinesTest, GivesUtf8Lines) {
    // Every case here must decode cleanly. A failedLine of 0 means no line was at fault.
    const DecodedLines decoded = decodeTextLines(GetParam().bytes);
    EXPECT_TRUE(decoded.status.ok()) << decoded.status.message();
    EXPECT_EQ(decoded.failedLine, 0);
    EXPECT_EQ(decoded.lines, GetParam().expected);
}

// Empty input and a mark with nothing after it both give no lines. A final line end adds no empty
// line, but empty lines between line ends do count. In "d\n\re" the LF and the CR are two separate
// line ends, so an empty line falls between d and e. By contrast, CR followed by LF is a single
// line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTextLinesTest,
    ::testing::Values(
        DecodeCase{"Nothing", "", {}}, DecodeCase{"BomOnly", "\xEF\xBB\xBF", {}},
        DecodeCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
        DecodeCase{"FinalLineEndAddsNoLine", "a\r\n", {"a"}},
        DecodeCase{"EmptyLinesCount", "\r\na\r\n\r\n", {"", "a", ""}},
        DecodeCase{"MixedLineEnds", "a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "", "e"}},
        DecodeCase{"Utf8KeptAsItIs", "caf\xC3\xA9\t\xE2\x82\xAC", {"caf\xC3\xA9\t\xE2\x82\xAC"}},
        DecodeCase{"Utf8Bom",
                   "\xEF\xBB\xBF"
                   "caf\xC3\xA9\r\n",
                   {"caf\xC3\xA9"}},
        DecodeCase{
            "Windows1252", "caf\xE9 \x80\x96\r\nx", {"caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x93", "x"}},
        // One byte that is not UTF-8 makes the whole file Windows-1252, the valid-looking
        // sequence too.
        DecodeCase{"Windows1252Whole", "\xC3\xA9\xFF", {"\xC3\x83\xC2\xA9\xC3\xBF"}},
        DecodeCase{"Utf16LeSurrogatePair",
                   std::string("\xFF\xFE"
                               "a\0\r\0\n\0=\xD8\x00\xDE",
                               12),
                   {"a", "\xF0\x9F\x98\x80"}},
        DecodeCase{"Utf16BeLineEnds", utf16("x\ry\r\n", false), {"x", "y"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- loading ----------------------------------------------------------------------------------

struct LoadCase {
    // Each load case holds file bytes and the expected rows, as given by rowsOf, in the order the
    // file lists them.
    const char* name;
    std::string bytes;
    Rows expected;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadRulesTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadRulesTest, ReadsRecordsInFileOrder) {
    TempFolder folder;
    writeBytes(folder / "stock.txt", GetParam().bytes);
    RecordTable table = openStock();
    // The table starts with two records of its own, so the expectations show that loading replaces
    // the existing records and does not add to them.
    ASSERT_TRUE(table.appendRecord({77, 77}).ok()); // replaced by the file's records
    ASSERT_TRUE(table.appendRecord({88, 88}).ok());

    LoadFailure failure{-1};
    const Status loaded = loadTableFile(table, folder / "stock.txt", &failure);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(rowsOf(table), GetParam().expected);
    // A successful load leaves the table browsing, on its first row (or on -1 when there are no
    // rows), with its controls enabled.
    EXPECT_EQ(table.state(), RecordTable::State::Browse);
    EXPECT_EQ(table.currentRow(), table.recordCount() > 0 ? 0 : -1);
    EXPECT_FALSE(table.controlsDisabled());
}

// Expected rows read "RecId:Number,Length,Total". Total is the product of Number and Length, for
// example 5 x 300 = 1500. If either value is empty, Total is 0. With the header "Length Number",
// the values 7 and 3 go to Length and Number, giving 21. In SignsAndLimits, +5 reads as 5 and -0
// as 0. The product 5 x -2147483648 = -10737418240 lies outside 32 bits and is still expected
// exactly. A lone TAB gives two empty values. A trailing TAB adds no third value, so no error is
// raised, unlike MoreValuesThanNames.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoadRulesTest,
    ::testing::Values(
        LoadCase{
            "Plain", "Number\tLength\r\n2\t1000\r\n5\t300\r\n", {"1:2,1000,2000", "2:5,300,1500"}},
        LoadCase{"Utf8Bom", "\xEF\xBB\xBFNumber\tLength\r\n2\t1000\r\n", {"1:2,1000,2000"}},
        LoadCase{"Utf16Le", utf16("Number\tLength\r\n2\t1000\r\n", true), {"1:2,1000,2000"}},
        LoadCase{"Utf16Be", utf16("Number\tLength\r\n2\t1000\r\n", false), {"1:2,1000,2000"}},
        LoadCase{"LfAndCrEndings", "Number\tLength\n2\t1000\r3\t4", {"1:2,1000,2000", "2:3,4,12"}},
        LoadCase{"HeaderIgnoresCase", "lENGTH\tnumber\r\n1000\t2\r\n", {"1:2,1000,2000"}},
        LoadCase{"HeaderOrderDecides", "Length\tNumber\r\n7\t3\r\n", {"1:3,7,21"}},
        // The calculated Total takes no value; an unknown column is carried as text.
        LoadCase{"UnknownColumnCarriedCalculatedSkipped",
                 "Total\tNumber\tColour\tLength\r\n999\t2\tred\t1000\r\n",
                 {"1:2,1000,2000,\"red\""}},
        LoadCase{
            "RecIdColumnSkipped", "RecId\tNumber\tLength\r\n9\t2\t1000\r\n", {"1:2,1000,2000"}},
        LoadCase{"EmptyLineIsEmptyRecord", "Number\tLength\r\n\r\n2\t3\r\n", {"1:,,0", "2:2,3,6"}},
        LoadCase{"LoneTabIsOneEmptyValue", "Number\tLength\r\n\t\r\n\t5\r\n", {"1:,,0", "2:,5,0"}},
        LoadCase{"TrailingTabAddsNoValue", "Number\tLength\r\n1\t2\t\r\n", {"1:1,2,2"}},
        LoadCase{"OneValueLeavesLengthEmpty", "Number\tLength\r\n7\r\n", {"1:7,,0"}},
        LoadCase{"HeaderOnly", "Number\tLength\r\n", {}},
        LoadCase{"SignsAndLimits",
                 "Number\tLength\r\n+5\t-2147483648\r\n-0\t2147483647\r\n",
                 {"1:5,-2147483648,-10737418240", "2:0,2147483647,0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadTableTest, Windows1252TextArrivesAsUtf8) {
    TempFolder folder;
    // The byte E9 is not valid UTF-8, so the whole file is read as Windows-1252.
    writeBytes(folder / "result.txt", "Drumrest\tDrum\tLengths\tTotal\r\n1\t2\tcaf\xE9\t3\r\n");
    RecordTable result = makeResultTable();
    ASSERT_TRUE(loadTableFile(result, folder / "result.txt").ok());
    // The text field of the result row shows up in quotes as UTF-8.
    EXPECT_EQ(rowsOf(result), (Rows{"1:1,2,\"caf\xC3\xA9\",3"}));
}

TEST(LoadTableTest, SortedTableEndsOnItsFirstRecordInOrder) {
    RecordTable table = makeNumberLengthTable("Order");
    // This sorts on field 1 (Length), highest first.
    table.setSort(1, SortOrder::Descending);
    ASSERT_TRUE(
        loadTableLines(table, {"Number\tLength", "1\t100", "2\t300", "3\t200", "4\t300"}).ok());
    // The two rows with Length 300 keep their file order, 2 before 4. RecIds still follow file
    // order, and row 0 is the first row in sort order.
    EXPECT_EQ(rowsOf(table), (Rows{"2:2,300,600", "4:4,300,1200", "3:3,200,600", "1:1,100,100"}));
    EXPECT_EQ(table.currentRow(), 0);
}

struct LoadErrorCase {
    const char* name;
    Lines lines;
    std::string message;
    int line;
    Rows committed;
    friend void PrintTo(const LoadErrorCase& c, std::ostream* os) { *os << c.name; }
};

class LoadTableErrorTest : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(LoadTableErrorTest, StopsAtTheLineAndKeepsEarlierRecords) {
    const LoadErrorCase& c = GetParam();
    // The table is not opened first. The Insert state checked below shows that the load opened it
    // before it failed.
    RecordTable table = makeNumberLengthTable("Stock");
    int notifications = 0;
    // The counter shows that a failed load still notifies exactly once.
    table.setChangeListener([&] { ++notifications; });

    LoadFailure failure;
    const Status loaded = loadTableLines(table, c.lines, &failure);
    EXPECT_EQ(loaded.message(), c.message);
    EXPECT_EQ(failure.line, c.line);
    EXPECT_EQ(rowsOf(table), c.committed);
    EXPECT_EQ(table.state(), RecordTable::State::Insert) << "the failing record stays pending";
    EXPECT_FALSE(table.controlsDisabled());
    EXPECT_EQ(notifications, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, LoadTableErrorTest,
    ::testing::Values(LoadErrorCase{"NotAnInteger",
                                    {"Number\tLength", "2\t1000", "x\t5"},
                                    "'x' is not a valid integer value for field 'Number'",
                                    3,
                                    {"1:2,1000,2000"}},
                      LoadErrorCase{"FieldNameAsDefined",
                                    {"number\tLENGTH", "2\t1000", "3\t1 000"},
                                    "'1 000' is not a valid integer value for field 'Length'",
                                    3,
                                    {"1:2,1000,2000"}},
                      LoadErrorCase{"Beyond32Bits",
                                    {"Number\tLength", "2147483648\t1"},
                                    "'2147483648' is not a valid integer value for field 'Number'",
                                    2,
                                    {}},
                      LoadErrorCase{"MoreValuesThanNames",
                                    {"Number\tLength", "1\t2", "3\t4", "1\t2\t3"},
                                    "List index out of bounds (2): the line has 3 values, more "
                                    "than the 2 columns named in the header",
                                    4,
                                    {"1:1,2,2", "2:3,4,12"}},
                      LoadErrorCase{"ReferenceTooLong",
                                    {"Number\tLength\tReference", "2\t1000\tD-7",
                                     "1\t500\t" + std::string(101, 'r')},
                                    "The text '" + std::string(60, 'r') +
                                        "...' for field 'Reference' is 101 characters long; the "
                                        "field takes at most 100 characters",
                                    3,
                                    {"1:2,1000,2000,\"D-7\""}},
                      LoadErrorCase{"ReferenceWithALineBreak",
                                    {"Reference\tNumber\tLength", "drum\x0B"
                                                                  "7\t1\t2"},
                                    "The text 'drum\\x0B7' for field 'Reference' holds a line "
                                    "break; the field takes one line of text without TABs",
                                    2,
                                    {}},
                      LoadErrorCase{"CableTooLong",
                                    {"Number\tLength\tCable", "1\t500\t" + std::string(101, 'c')},
                                    "The text '" + std::string(60, 'c') +
                                        "...' for field 'Cable' is 101 characters long; the "
                                        "field takes at most 100 characters",
                                    2,
                                    {}},
                      // A skipped column still counts as a name.
                      LoadErrorCase{"SkippedColumnsCount",
                                    {"Colour\tNumber", "red\t1\tx"},
                                    "List index out of bounds (2): the line has 3 values, more "
                                    "than the 2 columns named in the header",
                                    2,
                                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- bytes that are not UTF-8 after a UTF-8 byte-order mark ----------------------------------

struct Utf8Case {
    // For each case, the body is loaded after a UTF-8 mark. An empty bytes field means the load
    // must succeed, and line stays 0.
    const char* name;
    std::string body;  ///< what follows the mark
    std::string bytes; ///< the bytes at fault as the message names them; empty: the file loads
    int line;
    Rows rows; ///< what the table holds afterwards
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class Utf8AfterMarkTest : public ::testing::TestWithParam<Utf8Case> {};

// The mark promises UTF-8; a byte that breaks the promise is refused with its line, as a bad value
// is, and never replaced (a save would then write the replacement over the user's bytes).
TEST_P(Utf8AfterMarkTest, IsReadExactlyOrRefusedAtItsLine) {
    const Utf8Case& c = GetParam();
    TempFolder folder;
    // The mark is written in front of every body, so each case exercises the strict UTF-8 path and
    // never the Windows-1252 fallback.
    writeBytes(folder / "St.dat", "\xEF\xBB\xBF" + c.body);
    RecordTable table = makeNumberLengthTable("QStock");
    LoadFailure failure{-1};
    const Status loaded = loadTableFile(table, folder / "St.dat", &failure);
    // A case with no bytes at fault must load. Writing the table back must then reproduce the body
    // without the mark, because the comparison leaves the mark out.
    if (c.bytes.empty()) {
        ASSERT_TRUE(loaded.ok()) << loaded.message();
        EXPECT_EQ(rowsOf(table), c.rows);
        EXPECT_EQ(formatTableText(table), c.body) << "written back byte for byte";
        return;
    }
    // The error kind is checked as well as the text, so callers can tell an encoding fault from a
    // bad value.
    EXPECT_EQ(loaded.kind(), ErrorKind::InvalidUtf8);
    EXPECT_EQ(loaded.message(), "The bytes " + c.bytes +
                                    " (hex) are not valid UTF-8, the encoding the byte-order "
                                    "mark at the start of the file names");
    EXPECT_EQ(failure.line, c.line);
    // The load stops at the faulty line, so only the rows from earlier lines remain.
    EXPECT_EQ(rowsOf(table), c.rows) << "the rows before that line";
}

const std::string kHeaderAndOneRow = "Number\tLength\tReference\r\n2\t1000\tD-7\r\n";
const Rows kOneRow{"1:2,1000,2000,\"D-7\""};

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8AfterMarkTest,
    ::testing::Values(
        Utf8Case{"InvalidByte", kHeaderAndOneRow + "1\t500\tcaf\xFF\r\n3\t700\t\r\n", "FF", 3,
                 kOneRow},
        Utf8Case{"StrayContinuationByte", kHeaderAndOneRow + "1\t500\t\x80x\r\n", "80", 3, kOneRow},
        Utf8Case{"TruncatedBeforeTheLineEnd", kHeaderAndOneRow + "1\t500\t\xE2\x82\r\n", "E2 82", 3,
                 kOneRow},
        Utf8Case{"TruncatedByAnotherLead", kHeaderAndOneRow + "1\t500\t\xF0\x9F\xC3\xA9\r\n",
                 "F0 9F", 3, kOneRow},
        Utf8Case{"TruncatedAtTheEndOfTheFile", kHeaderAndOneRow + "1\t500\t\xF0\x9F\x98",
                 "F0 9F 98", 3, kOneRow},
        Utf8Case{"OverlongSlash", kHeaderAndOneRow + "1\t500\t\xC0\xAF\r\n", "C0 AF", 3, kOneRow},
        Utf8Case{"OverlongThreeBytes", kHeaderAndOneRow + "1\t500\t\xE0\x80\xAF\r\n", "E0 80 AF", 3,
                 kOneRow},
        Utf8Case{"Surrogate", kHeaderAndOneRow + "1\t500\t\xED\xA0\x80\r\n", "ED A0 80", 3,
                 kOneRow},
        Utf8Case{"BeyondTheLastCharacter", kHeaderAndOneRow + "1\t500\t\xF4\x90\x80\x80\r\n",
                 "F4 90 80 80", 3, kOneRow},
        // Lines end at CR, LF or CR LF alike.
        Utf8Case{"AfterALoneCarriageReturn",
                 "Number\tLength\tReference\r2\t1000\tD-7\n\r\xFF",
                 "FF",
                 4,
                 {"1:2,1000,2000,\"D-7\"", "2:,,0"}},
        Utf8Case{"InTheFirstLine", "Number\tLength\xFF\r\n2\t1000\r\n", "FF", 1, {}},
        Utf8Case{"ValidMultibyteCharacters",
                 "Number\tLength\tReference\r\n"
                 "1\t100\tcaf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n"
                 "2\t200\t\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\xC2\x80\r\n",
                 "",
                 0,
                 {"1:1,100,100,\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
                  "2:2,200,400,\"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\xC2\x80\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadTableTest, FileWithoutLinesChangesNothing) {
    TempFolder folder;
    // An empty file and a file holding only the mark are both treated as having no lines.
    // SCOPED_TRACE shows the size, 0 or 3, to tell the two runs apart.
    for (const std::string& bytes : {std::string(), std::string("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bytes.size());
        writeBytes(folder / "empty.txt", bytes);
        int notifications = 0;

        RecordTable closed = makeNumberLengthTable("Stock");
        closed.setChangeListener([&] { ++notifications; });
        // With no lines to read, the closed table is not even opened.
        EXPECT_TRUE(loadTableFile(closed, folder / "empty.txt").ok());
        EXPECT_FALSE(closed.isOpen());

        RecordTable open = openStock();
        ASSERT_TRUE(open.appendRecord({1, 2}).ok());
        ASSERT_TRUE(open.appendRecord({3, 4}).ok());
        open.setChangeListener([&] { ++notifications; });
        EXPECT_TRUE(loadTableFile(open, folder / "empty.txt").ok());
        EXPECT_EQ(rowsOf(open), (Rows{"1:1,2,2", "2:3,4,12"}));
        // The open table keeps its rows and its current row, and no notification is sent.
        EXPECT_EQ(open.currentRow(), 1);
        EXPECT_EQ(notifications, 0);
    }
}

TEST(LoadTableTest, UnreadableFileLeavesTheTableAlone) {
    TempFolder folder;
    RecordTable table = openStock();
    ASSERT_TRUE(table.appendRecord({1, 2}).ok());
    const struct {
        const char* name;
        std::filesystem::path path;
        std::string reason;
    } cases[] = {{"Missing", folder / "missing.txt", "No such file or directory"},
                 {"Folder", folder.path(),
                  "It is not a regular file (a folder, device or pipe), so it is not read."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFailure failure{-1};
        const Status loaded = loadTableFile(table, c.path, &failure);
        EXPECT_EQ(loaded.message(), "Cannot open file \"" + c.path.string() + "\". " + c.reason);
        // The failure comes before any line is read, so the reported line is 0, and the existing
        // row stays in place.
        EXPECT_EQ(failure.line, 0);
        EXPECT_EQ(rowsOf(table), (Rows{"1:1,2,2"}));
    }
}

TEST(LoadTableTest, DevicesPipesAndHugeFilesAreRefusedWithoutReading) {
    TempFolder folder;
    // mkfifo makes a named pipe. /dev/zero below serves as a device.
    ASSERT_EQ(::mkfifo((folder / "St.dat").c_str(), 0644), 0);
    RecordTable table = openStock();
    // Opening a pipe without a writer would block; reading a device would never end.
    for (const std::filesystem::path& path :
         {folder / "St.dat", std::filesystem::path("/dev/zero")}) {
        const Status loaded = loadTableFile(table, path);
        EXPECT_EQ(loaded.message(), "Cannot open file \"" + path.string() +
                                        "\". It is not a regular file (a folder, device or "
                                        "pipe), so it is not read.");
    }
    // The digits alone fill kMaxTableFileBytes, so with the header added the file is over the
    // limit by the header's length.
    writeBytes(folder / "big.dat", "Number\tLength\r\n" + std::string(kMaxTableFileBytes, '1'));
    EXPECT_EQ(loadTableFile(table, folder / "big.dat").message(),
              "Cannot open file \"" + (folder / "big.dat").string() +
                  "\". It is larger than 32 MB, the most this file may hold, so it is not read.");
}

// --- columns the table does not know ------------------------------------------------------------

TEST(UnknownColumnsTest, AFileRoundTripsByteForByte) {
    // Customer and Note are unknown columns, the header spells number in lower case, and Total is
    // calculated. The file's Total values equal Number x Length (2 x 1000 = 2000, 3 x 500 = 1500,
    // 1 x 250 = 250), so the calculated column writes back the same bytes.
    const std::string file = "Customer\tnumber\tNote\tLength\tTotal\r\n"
                             "Acme\t2\tsite A\t1000\t2000\r\n"
                             "\t3\t\t500\t1500\r\n"
                             "Bolt & Co\t1\tcaf\xC3\xA9\t250\t250\r\n";
    RecordTable table = makeNumberLengthTable("QOrder");
    // decodeTextLines followed by loadTableLines is the two-step way to load without going through
    // a file.
    ASSERT_TRUE(loadTableLines(table, decodeTextLines(file).lines).ok());
    EXPECT_EQ(formatTableText(table), file);
}

TEST(UnknownColumnsTest, ColumnsWithoutANameRoundTripToo) {
    // The first file names two empty columns after number, yet its row has only two values. The
    // second file has an unnamed column holding x between Number and Length. Both must come back
    // unchanged.
    for (const std::string file : {"number\t\t\r\n3\t5\r\n", "Number\t\tLength\r\n3\tx\t5\r\n"}) {
        SCOPED_TRACE(file);
        RecordTable table = makeNumberLengthTable("QStock");
        ASSERT_TRUE(loadTableLines(table, decodeTextLines(file).lines).ok());
        EXPECT_EQ(formatTableText(table), file);
    }
}

// Decoding strips one mark and the loader drops the second, so the first name matches Number
// instead of becoming an unknown column.
TEST(UnknownColumnsTest, ADoubledByteOrderMarkIsNoPartOfTheFirstName) {
    RecordTable table = makeNumberLengthTable("QStock");
    ASSERT_TRUE(loadTableLines(table, decodeTextLines("\xEF\xBB\xBF\xEF\xBB\xBFNumber\tLength\r\n"
                                                      "2\t100\r\n")
                                          .lines)
                    .ok());
    // The field count equals that of a fresh table, which shows that no column was carried.
    EXPECT_EQ(table.fieldCount(), makeNumberLengthTable("QStock").fieldCount()) << "nothing carried";
    EXPECT_EQ(formatTableText(table), "Number\tLength\r\n2\t100\r\n");
}

TEST(UnknownColumnsTest, EditsKeepTheCarriedValuesInTheirColumns) {
    RecordTable table = makeNumberLengthTable("QOrder");
    ASSERT_TRUE(loadTableLines(table, {"Customer\tNumber\tLength\tNote", "Acme\t2\t1000\tx",
                                       "Bolt\t1\t500\ty"})
                    .ok());
    ASSERT_TRUE(table.moveTo(0).ok());
    // This sets field 0 on row 0 to 5, and the expected output shows that Number is the field
    // changed.
    ASSERT_TRUE(table.setValue(0, std::int64_t{5}).ok());
    ASSERT_TRUE(table.post().ok());
    ASSERT_TRUE(table.moveTo(1).ok());
    ASSERT_TRUE(table.deleteCurrent().ok());
    // The new record supplies only the table's own two values, so Customer and Note are written
    // empty for it.
    ASSERT_TRUE(table.appendRecord({std::int64_t{4}, std::int64_t{40}}).ok());
    EXPECT_EQ(formatTableText(table), "Customer\tNumber\tLength\tNote\r\n"
                                      "Acme\t5\t1000\tx\r\n"
                                      "\t4\t40\t\r\n")
        << "a new row gets the carried columns empty";
    // Carried columns do not disturb the calculation, which reads only the edited row and the new
    // row.
    EXPECT_EQ(inputRowsText(table), "5x1000 4x40");
}

TEST(UnknownColumnsTest, ASecondColumnOfAFieldIsCarriedAndTheFirstCounts) {
    RecordTable table = makeNumberLengthTable("QStock");
    // The second Number column is carried as an unknown column. The first one is the field, so the
    // calculation reads 2 while the file keeps 9.
    ASSERT_TRUE(loadTableLines(table, {"Number\tLength\tNumber", "2\t100\t9"}).ok());
    EXPECT_EQ(inputRowsText(table), "2x100");
    EXPECT_EQ(formatTableText(table), "Number\tLength\tNumber\r\n2\t100\t9\r\n");
}

TEST(UnknownColumnsTest, ALaterLoadForgetsTheEarlierFilesColumns) {
    RecordTable table = makeNumberLengthTable("QStock");
    ASSERT_TRUE(loadTableLines(table, {"Number\tLength\tNote", "2\t100\tx"}).ok());
    // The second load has only the table's own columns, so Note is dropped. The header is then
    // written in the table's own spelling, not in the lower case read from the file.
    ASSERT_TRUE(loadTableLines(table, {"number\tlength", "3\t300"}).ok());
    EXPECT_EQ(table.fieldCount(), makeNumberLengthTable("QStock").fieldCount());
    EXPECT_EQ(formatTableText(table), "Number\tLength\r\n3\t300\r\n")
        << "a file of the table's own columns is written as always";
}

// --- references ---------------------------------------------------------------------------------

std::string repeated(std::string_view text, int times) {
    // This gives text repeated the number of times requested, or an empty string when times is 0
    // or less.
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

struct ReferenceFileCase {
    const char* name;
    std::string file;
    // For each case, the expected Reference values are listed, with "-" for a row whose Reference
    // is not text.
    std::string references; ///< of every row, "|" between
    friend void PrintTo(const ReferenceFileCase& c, std::ostream* os) { *os << c.name; }
};

class ReferenceFileTest : public ::testing::TestWithParam<ReferenceFileCase> {};

/// The Reference of every row, "|" between.
std::string referencesOf(const RecordTable& table) {
    std::string text;
    // The field index is looked up once by name, and the loop reads that column for every row.
    const int field = table.fieldIndex("Reference");
    for (int row = 0; row < table.recordCount(); ++row) {
        const FieldValue value = table.value(row, field);
        // A missing or empty reference is not a string, so it shows up as "-". This keeps it
        // distinct from a reference that holds text.
        const auto* reference = std::get_if<std::string>(&value);
        text += (row > 0 ? "|" : "") + (reference ? *reference : std::string("-"));
    }
    return text;
}

TEST_P(ReferenceFileTest, LoadsAndRoundTripsByteForByte) {
    const ReferenceFileCase& c = GetParam();
    RecordTable table = makeNumberLengthTable("QStock");
    ASSERT_TRUE(loadTableLines(table, decodeTextLines(c.file).lines).ok());
    EXPECT_EQ(referencesOf(table), c.references);
    // Every file holds the same Number and Length values, so the calculation must read them
    // whatever the column order.
    EXPECT_EQ(inputRowsText(table), "2x1000 3x500") << "the rows the calculation reads";
    EXPECT_EQ(formatTableText(table), c.file);
}

// OwnOrderAndCase puts the columns in a different order and spells them in different cases.
// LongestReference has one row of 100 ASCII characters and one row of 100 repetitions of a
// two-byte sequence, which is 200 bytes; both are accepted because the limit of 100 counts
// characters.
INSTANTIATE_TEST_SUITE_P(
    Files, ReferenceFileTest,
    ::testing::Values(
        ReferenceFileCase{"ThirdColumn",
                          "Number\tLength\tReference\r\n2\t1000\tD-7\r\n3\t500\t\r\n", "D-7|-"},
        // A column the table did not know until now: kept where it was, among unknown ones.
        ReferenceFileCase{"AmongUnknownColumns",
                          "Customer\tNumber\tReference\tLength\tNote\r\n"
                          "Acme\t2\tshelf 4, row B\t1000\tx\r\n"
                          "\t3\t\t500\t\r\n",
                          "shelf 4, row B|-"},
        ReferenceFileCase{"OwnOrderAndCase",
                          "reference\tLENGTH\tnumber\r\nKabelwerk S\xC3\xBC"
                          "d \xE2\x80\x93 Halle 3\t1000\t2\r\n\xE7\x94\xB5\xE7\xBC\x86\t500\t3\r\n",
                          "Kabelwerk S\xC3\xBC"
                          "d \xE2\x80\x93 Halle 3|\xE7\x94\xB5\xE7\xBC\x86"},
        ReferenceFileCase{"EmptyColumnStays",
                          "Number\tLength\tReference\r\n2\t1000\t\r\n3\t500\t\r\n", "-|-"},
        // Characters are counted, not bytes.
        ReferenceFileCase{"LongestReference",
                          "Number\tLength\tReference\r\n2\t1000\t" + std::string(100, 'x') +
                              "\r\n3\t500\t" + repeated("\xC3\xA9", 100) + "\r\n",
                          std::string(100, 'x') + "|" + repeated("\xC3\xA9", 100)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CableFileTest, TheTypesLoadInAnyPlaceAndRoundTripByteForByte) {
    for (const std::string& file :
         {std::string("Number\tLength\tReference\tCable\r\n2\t1000\tD-7\tNYM-J 3x1.5\r\n"
                      "3\t500\t\t\r\n"),
          // A file that kept the column as one it did not know now loads it as the types.
          std::string("Cable\tNumber\tNote\tLength\r\nNYM-J 3x1.5\t2\tx\t1000\r\n\t3\t\t500\r\n")}) {
        RecordTable table = makeNumberLengthTable("QStock");
        ASSERT_TRUE(loadTableLines(table, decodeTextLines(file).lines).ok()) << file;
        const int cable = table.fieldIndex("Cable");
        ASSERT_GE(cable, 0);
        // carried is false, which means the column became the table's own field and was not
        // carried as an unknown column.
        EXPECT_FALSE(table.fields()[static_cast<std::size_t>(cable)].carried);
        EXPECT_EQ(table.value(0, cable), FieldValue(std::string("NYM-J 3x1.5")));
        EXPECT_EQ(inputRowsText(table), "2x1000 3x500");
        EXPECT_EQ(formatTableText(table), file);
    }
    // A table that names no type writes the file it always did.
    RecordTable plain = makeNumberLengthTable("QStock");
    ASSERT_TRUE(loadTableLines(plain, {"Number\tLength", "2\t1000"}).ok());
    EXPECT_EQ(formatTableText(plain), "Number\tLength\r\n2\t1000\r\n");
    ASSERT_TRUE(plain.moveTo(0).ok());
    // A TAB in Cable is refused when the text is set, and the message shows it escaped as \x09.
    EXPECT_EQ(plain.setText(plain.fieldIndex("Cable"), "NYM\tJ").message(),
              "The text 'NYM\\x09J' for field 'Cable' holds a TAB; the field takes one line of text "
              "without TABs");
    // cancel throws away the pending edit, so the next setText starts again from the stored row.
    plain.cancel();
    ASSERT_TRUE(plain.setText(plain.fieldIndex("Cable"), "H07RN-F").ok());
    ASSERT_TRUE(plain.post().ok());
    // Cable is added as the last column once a row holds a value for it.
    EXPECT_EQ(formatTableText(plain), "Number\tLength\tCable\r\n2\t1000\tH07RN-F\r\n");
}

TEST(ReferenceFileTest, TheColumnIsWrittenOnlyWhenARowHoldsAReference) {
    RecordTable table = makeNumberLengthTable("QStock");
    ASSERT_TRUE(loadTableLines(table, {"Number\tLength", "2\t1000", "3\t500"}).ok());
    ASSERT_TRUE(table.moveTo(1).ok());
    ASSERT_TRUE(table.setText(table.fieldIndex("Reference"), "shelf 4").ok());
    // After the post, row 1 holds a reference, so the column appears and row 0 gets an empty value
    // in it.
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(formatTableText(table),
              "Number\tLength\tReference\r\n2\t1000\t\r\n3\t500\tshelf 4\r\n");
    // Setting the reference to empty text clears it. With no reference left, the column is no
    // longer written.
    ASSERT_TRUE(table.setText(table.fieldIndex("Reference"), "").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(formatTableText(table), "Number\tLength\r\n2\t1000\r\n3\t500\r\n")
        << "no reference left: the file as it always was";

    // A file with columns of its own gains the column at the end.
    ASSERT_TRUE(loadTableLines(table, {"Customer\tNumber\tLength\t\t", "Acme\t2\t1000\tx"}).ok());
    ASSERT_TRUE(table.setText(table.fieldIndex("Reference"), "D-7").ok());
    ASSERT_TRUE(table.post().ok());
    EXPECT_EQ(formatTableText(table),
              "Customer\tNumber\tLength\t\tReference\r\nAcme\t2\t1000\tx\tD-7\r\n");
    RecordTable again = makeNumberLengthTable("QStock");
    // The file written with the added column loads back into a fresh table and formats to the same
    // bytes.
    ASSERT_TRUE(loadTableLines(again, decodeTextLines(formatTableText(table)).lines).ok());
    EXPECT_EQ(formatTableText(again), formatTableText(table));
}

TEST(ReferenceFileTest, AFileNamingOnlyReferenceIsNotATableFile) {
    RecordTable table = makeNumberLengthTable("QStock");
    LoadFailure failure;
    // The header must name Number or Length. Reference alone is not enough, and the message
    // escapes the TAB as \x09.
    EXPECT_EQ(loadTableLines(table, {"Reference\tColour", "D-7\tred"}, &failure).message(),
              "The first line 'Reference\\x09Colour' names none of the fields Number, Length");
    EXPECT_EQ(failure.line, 1);
}

TEST(LoadTableTest, NotifiesOnceAfterTheWholeLoad) {
    RecordTable table = openStock();
    int notifications = 0;
    int countSeen = -1;
    // The listener records recordCount when it is called. Seeing 3 shows that the single
    // notification comes after every row has been added.
    table.setChangeListener([&] {
        ++notifications;
        countSeen = table.recordCount();
    });
    ASSERT_TRUE(loadTableLines(table, {"Number\tLength", "1\t2", "3\t4", "5\t6"}).ok());
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(countSeen, 3);
}

// This test saves a result table after a deletion, so the RecIds have a gap, and then loads the
// file back.
TEST(TableRoundTripTest, SavedTableLoadsBackWithFreshRecIds) {
    TempFolder folder;
    RecordTable result = makeResultTable();
    result.open();
    ASSERT_TRUE(result.appendRecord({0, 1000, std::string("500;500;"), 1000}).ok());
    ASSERT_TRUE(result.appendRecord({1, 2, std::string("x"), 3}).ok());
    // -2147483647 - 1 spells the smallest 32-bit value. The literal 2147483648 does not fit in
    // int, so writing -2147483648 would not give an int.
    ASSERT_TRUE(result.appendRecord({4, kNull, std::string(), -2147483647 - 1}).ok());
    ASSERT_TRUE(result.appendRecord({kNull, 250, std::string("caf\xC3\xA9"), kNull}).ok());
    ASSERT_TRUE(result.moveTo(1).ok());
    // Deleting row 1 removes RecId 2, leaving a gap that the load then closes.
    ASSERT_TRUE(result.deleteCurrent().ok()); // RecIds now 1, 3, 4

    ASSERT_TRUE(saveTableFile(result, folder / "result.txt").ok());
    RecordTable loaded = makeResultTable();
    ASSERT_TRUE(loadTableFile(loaded, folder / "result.txt").ok());
    // An empty text is saved as nothing and so comes back empty (null).
    EXPECT_EQ(rowsOf(loaded),
              (Rows{"1:0,1000,\"500;500;\",1000", "2:4,,,-2147483648", "3:,250,\"caf\xC3\xA9\","}));
    // Writing the loaded table gives back exactly the bytes that were saved.
    EXPECT_EQ(formatTableText(loaded), readBytes(folder / "result.txt"));
}

} // namespace
} // namespace reelcut
