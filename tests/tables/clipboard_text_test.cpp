// Copying tables as spreadsheet text, and which pasted lines and values are read.
#include "support/test_support.h"
#include "tables/clipboard_text.h"
#include "tables/table_file.h"

#include <gtest/gtest.h>

namespace reelcut::test {
namespace {

TEST(ClipboardTextTest, CopiesTheGivenFieldsWithoutHeader) {
    RecordTable stock = makeNumberLengthTable("QStock");
    stock.open();
    ASSERT_TRUE(stock.appendRecord({std::int64_t{2}, std::int64_t{1000}}).ok());
    ASSERT_TRUE(stock.appendRecord({std::int64_t{1}, {}}).ok());
    // Rows end in \r\n and fields are split by tabs, with no header row; the second row's empty
    // length comes out as nothing between its tab and the line end.
    EXPECT_EQ(formatClipboardText(stock, {0, 1}).value(), "2\t1000\r\n1\t\r\n");

    RecordTable result = makeResultTable();
    result.open();
    // An open table with no rows gives an empty string, not a failure.
    EXPECT_EQ(formatClipboardText(result, {0, 1, 2, 3}).value(), "");
    ASSERT_TRUE(result
                    .appendRecord({std::int64_t{4}, std::int64_t{500}, std::string("200;200;"),
                                   std::int64_t{400}})
                    .ok());
    EXPECT_EQ(formatClipboardText(result, {0, 1, 2, 3}).value(), "4\t500\t200;200;\t400\r\n");

    // This table is never opened, so formatting fails and the message is checked instead of a
    // value.
    RecordTable closed = makeNumberLengthTable("QRStock");
    EXPECT_EQ(formatClipboardText(closed, {0, 1}).message(),
              "Cannot perform this operation on a closed dataset");
}

TEST(ClipboardTextTest, ACopyGivesTheReferencesOnlyWhenARowHoldsOne) {
    RecordTable stock = makeNumberLengthTable("QStock");
    ASSERT_TRUE(loadTableLines(stock, {"Number\tLength\tNote", "2\t1000\tx", "1\t500\ty"}).ok());
    // While no row holds a reference, only fields 0 and 1 are copied.
    EXPECT_EQ(copiedFields(stock), (std::vector<int>{0, 1})) << "no reference, no carried column";
    EXPECT_EQ(formatClipboardText(stock, copiedFields(stock)).value(), "2\t1000\r\n1\t500\r\n");

    ASSERT_TRUE(stock.moveTo(1).ok());
    ASSERT_TRUE(stock
                    .setText(stock.fieldIndex("Reference"), "Kabelwerk S\xC3\xBC"
                                                            "d")
                    .ok());
    ASSERT_TRUE(stock.post().ok());
    // One row with a reference adds field 3 for every row; the row without one gets an empty last
    // field, as the next expectation shows.
    EXPECT_EQ(copiedFields(stock), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(formatClipboardText(stock, copiedFields(stock)).value(),
              "2\t1000\t\r\n1\t500\tKabelwerk S\xC3\xBC"
              "d\r\n");

    RecordTable result = makeResultTable();
    result.open();
    // The result table gives all four fields even while it has no rows.
    EXPECT_EQ(copiedFields(result), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ClipboardTextTest, MostValuesCountsAsATableFileDoes) {
    struct Case {
        std::string text;
        std::size_t most;
    };
    // A line counts its tabs plus one, less one when it ends in a tab: "2\t500\t" counts 2, but
    // "2\t500\t\t" counts 3. The header passed in is never counted, so empty text gives 0, and the
    // one value of "700" is outweighed by the three of the next line.
    for (const Case& c :
         {Case{"", 0}, Case{"2\t500\r\n", 2}, Case{"2\t500\t\r\n", 2}, Case{"2\t500\t\t\r\n", 3},
          Case{"700\r\n1\t2\tD-7\r\n", 3}, Case{"\t\t\t\r\n", 3}, Case{"1\t2\t3\t4", 4}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mostValues(pasteLines(c.text, "Number\tLength\tReference\tMore")), c.most);
    }
}

TEST(ClipboardTextTest, PasteKeepsLinesOfThreeCharactersOrMore) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::vector<int> sources;
    };
    for (const Case& c : {Case{"3\t1000\r\n\r\n12\r\n", {"H", "3\t1000"}, {0, 1}},
                          Case{"1\t5", {"H", "1\t5"}, {0, 1}}, Case{"", {"H"}, {0}},
                          Case{"ab\rabc\nxy\r\n\xC3\xA9\xC3\xA9\xC3\xA9",
                               {"H", "abc", "\xC3\xA9\xC3\xA9\xC3\xA9"},
                               {0, 2, 4}},
                          Case{"\xC3\xA9\xC3\xA9\r\n", {"H"}, {0}}}) {
        SCOPED_TRACE(c.text);
        const PasteLines paste = pasteLines(c.text, "H");
        EXPECT_EQ(paste.lines, c.lines);
        // clipboardLine gives each kept line's 1-based line in the pasted text, with 0 for the
        // header that is put first.
        EXPECT_EQ(paste.clipboardLine, c.sources);
    }
}

} // namespace
} // namespace reelcut::test
