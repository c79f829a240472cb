// The cut list as a spreadsheet reads it: the bytes of the file, its quoting and its guard
// against formulas, and its writing in one piece.
#include "app/cut_list.h"
#include "support/plan_builders.h"
#include "support/test_support.h"
#include "tables/atomic_file.h"

#include <gtest/gtest.h>

namespace reelcut::test {
namespace {

const std::string kBom = "\xEF\xBB\xBF";
const std::string kHeader =
    "Drum,Drum reference,Drum length,Piece,Pieces on drum,Piece length,Piece reference,Rest,"
    "Rest goes\r\n";

/// One drum of 1000 with one piece of 600 and a rest of 398 back to stock; the references vary.
PlanSheet oneDrum(std::string drumReference, std::string pieceReference) {
    return {{sheetDrum(0, 1000, std::move(drumReference), 398, true,
                       {{600, 0, std::move(pieceReference)}})}};
}

struct CsvCase {
    const char* name;
    PlanSheet sheet;
    char separator;
    std::string lines; ///< what follows the byte order mark and the header
};

class CutListCsv : public testing::TestWithParam<CsvCase> {};

TEST_P(CutListCsv, WritesTheLinesASpreadsheetReads) {
    const CsvCase& c = GetParam();
    const std::string header = c.separator == ','
                                   ? kHeader
                                   : "Drum;Drum reference;Drum length;Piece;Pieces on drum;"
                                     "Piece length;Piece reference;Rest;Rest goes\r\n";
    EXPECT_EQ(cutListCsv(c.sheet, {}, c.separator), kBom + header + c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutListCsv,
    testing::Values(
        CsvCase{"NoPlan", {}, ',', ""},
        CsvCase{"PiecesNumberedOnTheirDrumScrapAndBackToStock",
                {{sheetDrum(0, 2000, "shelf 4", 891, true,
                            {{500, 1, ""}, {300, 0, "circuit A"}, {300, 0, "circuit A"}}),
                  sheetDrum(1, 1000, "D-7", 5, false, {{995, 2, "circuit B"}})}},
                ',',
                "1,shelf 4,2000,1,3,500,,891,back to stock\r\n"
                "1,shelf 4,2000,2,3,300,circuit A,891,back to stock\r\n"
                "1,shelf 4,2000,3,3,300,circuit A,891,back to stock\r\n"
                "2,D-7,1000,1,1,995,circuit B,5,scrap\r\n"},
        // Drums are numbered as the plan's rows: a drum that gives no piece leaves a gap.
        CsvCase{"DrumsWithoutPiecesLeaveNoLine",
                {{sheetDrum(0, 500, "idle", 500, true, {}),
                  sheetDrum(1, 700, "", 0, false, {{700, 0, ""}})}},
                ',',
                "2,,700,1,1,700,,0,scrap\r\n"},
        // Either separator is quoted whatever the file uses, and each part after one is guarded
        // like a cell: a spreadsheet set to the other separator splits the cell there.
        CsvCase{"SemicolonWhereTheDecimalMarkIsAComma", oneDrum("A,B", "x;y"), ';',
                "1;\"A,B\";1000;1;1;600;\"x;y\";398;back to stock\r\n"},
        CsvCase{"BothSeparatorsAreQuotedInACommaFile", oneDrum("A,B", "x;y"), ',',
                "1,\"A,B\",1000,1,1,600,\"x;y\",398,back to stock\r\n"},
        CsvCase{"AFormulaAfterASemicolonInACommaFile", oneDrum("x;=1+1", "a;b;@c"), ',',
                "1,\"x;'=1+1\",1000,1,1,600,\"a;b;'@c\",398,back to stock\r\n"},
        CsvCase{"AFormulaAfterACommaInASemicolonFile", oneDrum("x,=1+1", "-1,+2"), ';',
                "1;\"x,'=1+1\";1000;1;1;600;\"'-1,'+2\";398;back to stock\r\n"},
        CsvCase{"QuotesAreDoubled", oneDrum("the \"big\" one", "\""), ',',
                "1,\"the \"\"big\"\" one\",1000,1,1,600,\"\"\"\",398,back to stock\r\n"},
        CsvCase{"LineBreaksAreQuoted", oneDrum("two\nlines", "cr\r\nlf"), ',',
                "1,\"two\nlines\",1000,1,1,600,\"cr\r\nlf\",398,back to stock\r\n"},
        CsvCase{"UnicodeStaysUtf8", oneDrum("Trommel \xC3\xBC", "\xE2\x82\xAC 5"), ';',
                "1;Trommel \xC3\xBC;1000;1;1;600;\xE2\x82\xAC 5;398;back to stock\r\n"}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

struct FormulaCase {
    const char* reference;
    const char* cell; ///< as the cut list writes it
    friend void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.reference; }
};

class CutListFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(CutListFormulas, ATextThatAFormulaCouldStartWithIsQuotedOut) {
    const FormulaCase& c = GetParam();
    const std::string csv = cutListCsv(oneDrum(c.reference, c.reference));
    const std::string cell = c.cell;
    EXPECT_EQ(csv,
              kBom + kHeader + "1," + cell + ",1000,1,1,600," + cell + ",398,back to stock\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutListFormulas,
    testing::Values(FormulaCase{"=1+2", "'=1+2"}, FormulaCase{"+49 30", "'+49 30"},
                    FormulaCase{"-3A", "'-3A"}, FormulaCase{"@SUM(A1)", "'@SUM(A1)"},
                    FormulaCase{"\tx", "'\tx"}, FormulaCase{"\rx", "\"'\rx\""},
                    FormulaCase{"=HYPERLINK(\"a\",\"b\")", "\"'=HYPERLINK(\"\"a\"\",\"\"b\"\")\""},
                    FormulaCase{"=a,b", "\"'=a,b\""},
                    // After a separator, each part is a cell of its own to a spreadsheet set to
                    // it; a separator at the end or twice leaves nothing to guard.
                    FormulaCase{"a,\tb;\rc", "\"a,'\tb;'\rc\""},
                    FormulaCase{"a;;=b,", "\"a;;'=b,\""}, FormulaCase{"a;'=b", "\"a;'=b\""},
                    FormulaCase{"a; =b", "\"a; =b\""},
                    // Only the first character of a part counts; a quote already there stays
                    // alone.
                    FormulaCase{"A=B", "A=B"}, FormulaCase{"'=x", "'=x"}, FormulaCase{" =x", " =x"},
                    FormulaCase{"a-b+c", "a-b+c"}, FormulaCase{"", ""}));

TEST(CutList, HeaderAndRestWordsComeFromTheCaller) {
    CutListWords words;
    words.drum = "Trommel";
    words.drumReference = "Trommelreferenz";
    words.drumLength = "Trommell\xC3\xA4nge";
    words.piece = "St\xC3\xBC"
                  "ck";
    words.piecesOnDrum = "St\xC3\xBC"
                         "cke auf der Trommel";
    words.pieceLength = "L\xC3\xA4nge";
    words.pieceReference = "Referenz";
    words.rest = "Rest";
    words.restGoes = "Rest geht";
    words.scrap = "Abfall";
    words.backToStock = "zur\xC3\xBC"
                        "ck ins Lager";
    const PlanSheet sheet{{sheetDrum(0, 1000, "", 398, true, {{600, 0, ""}}),
                           sheetDrum(1, 1000, "", 3, false, {{995, 0, ""}})}};
    EXPECT_EQ(cutListCsv(sheet, words, ';'),
              kBom + "Trommel;Trommelreferenz;Trommell\xC3\xA4nge;St\xC3\xBC"
                     "ck;St\xC3\xBC"
                     "cke auf der Trommel;L\xC3\xA4nge;Referenz;Rest;Rest geht\r\n"
                     "1;;1000;1;1;600;;398;zur\xC3\xBC"
                     "ck ins Lager\r\n"
                     "2;;1000;1;1;995;;3;Abfall\r\n");
}

TEST(CutList, SeparatorFollowsTheDecimalMark) {
    EXPECT_EQ(cutListSeparator('.'), ',');
    EXPECT_EQ(cutListSeparator(','), ';');
}

TEST(CutList, IsWrittenWholeOrNotAtAll) {
    TempFolder folder;
    const PlanSheet sheet = oneDrum("shelf 4", "circuit A");
    ASSERT_TRUE(writeCutList(folder / "cuts.csv", sheet).ok());
    EXPECT_EQ(readBytes(folder / "cuts.csv"), cutListCsv(sheet));

    // A failed write leaves the old file as it was and no temporary file beside it.
    writeBytes(folder / "old.csv", "old list");
    setWriteFailureAfter(10);
    const Status failed = writeCutList(folder / "old.csv", sheet);
    setWriteFailureAfter(-1);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.kind(), ErrorKind::CannotCreateFile);
    EXPECT_NE(failed.message().find("old.csv"), std::string::npos) << failed.message();
    EXPECT_EQ(readBytes(folder / "old.csv"), "old list");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cuts.csv", "old.csv"}));

    // A folder in the file's place is not written over.
    std::filesystem::create_directory(folder / "taken.csv");
    EXPECT_FALSE(writeCutList(folder / "taken.csv", sheet).ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.csv"));
}

} // namespace
} // namespace reelcut::test
