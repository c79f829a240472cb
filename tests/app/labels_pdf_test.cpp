// The labels written as a PDF file through the label module, in a process that has no Qt of its
// own: the module's pages, and the file written whole or not at all.
#include "app/labels.h"
#include "support/plan_builders.h"
#include "support/test_support.h"
#include "tables/atomic_file.h"

#include <atomic>
#include <gtest/gtest.h>

namespace reelcut::test {
namespace {

/// count pieces of 100 + i on drums of one piece each, none keeping a rest: one label each.
std::vector<LabelText> pieceLabels(int count) {
    PlanSheet sheet;
    for (int i = 0; i < count; ++i) {
        sheet.drums.push_back(sheetDrum(static_cast<std::size_t>(i), 1000, "", 0, false,
                                        {{100 + i, 0, "P" + std::to_string(i)}}));
    }
    return planLabels(sheet, LabelWords{});
}

/// Labels as a warehouse prints them: pieces with a reference of their own on drums with a shelf,
/// each text a QR code of version 5 or 6.
std::vector<LabelText> warehouseLabels(int count) {
    PlanSheet sheet;
    for (int i = 0; i < count; ++i) {
        sheet.drums.push_back(sheetDrum(
            static_cast<std::size_t>(i), 2000 + i, "Shelf " + std::to_string(i % 40), 0, false,
            {{300 + i, 0,
              "Building 3, floor " + std::to_string(i % 12) + ", circuit " + std::to_string(i)}}));
    }
    return planLabels(sheet, LabelWords{});
}

std::size_t pagesOf(const std::string& pdf) {
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1)) {
        ++pages;
    }
    return pages;
}

struct PagesCase {
    const char* name;
    LabelLayout layout;
    int labels;
    std::size_t pages;
};

void PrintTo(const PagesCase& c, std::ostream* out) {
    *out << c.name;
}

class LabelsPdfFile : public testing::TestWithParam<PagesCase> {};

// The cases run one after another in this process: each call makes and ends its own application.
TEST_P(LabelsPdfFile, HoldsAPageForEachSheetOrLabel) {
    const PagesCase& c = GetParam();
    TempFolder folder;
    const Status written =
        writeLabelsPdfFile(folder / "labels.pdf", pieceLabels(c.labels), c.layout);
    ASSERT_TRUE(written.ok()) << written.message();
    const std::string pdf = readBytes(folder / "labels.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(pagesOf(pdf), c.pages);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LabelsPdfFile,
                         testing::Values(PagesCase{"sheet1", LabelLayout::Sheet, 1, 1},
                                         PagesCase{"sheet24", LabelLayout::Sheet, 24, 1},
                                         PagesCase{"sheet25", LabelLayout::Sheet, 25, 2},
                                         PagesCase{"roll3", LabelLayout::Roll, 3, 3}),
                         [](const testing::TestParamInfo<PagesCase>& info) {
                             return std::string(info.param.name);
                         });

// A label is its QR code's runs of dark modules in small whole numbers and its lines in the one
// embedded font: a few hundred bytes, where each code's path in page units took about 7 KB.
TEST(LabelsPdfFile, TakesUnderAKilobyteALabel) {
    TempFolder folder;
    constexpr int kLabels = 240; // ten sheets
    ASSERT_TRUE(
        writeLabelsPdfFile(folder / "labels.pdf", warehouseLabels(kLabels), LabelLayout::Sheet)
            .ok());
    const std::string pdf = readBytes(folder / "labels.pdf");
    EXPECT_EQ(pagesOf(pdf), 10U);
    EXPECT_LT(pdf.size(), std::size_t{kLabels} * 1024) << pdf.size() / kLabels << " bytes a label";
}

// A stop asked for (Ctrl+C, SIGTERM) ends the drawing at the next page; the file is left as it
// was, and the failure says so.
TEST(LabelsPdfFile, StoppedIsNotWritten) {
    TempFolder folder;
    writeBytes(folder / "labels.pdf", "old labels");
    std::atomic<bool> stop{true};
    const Status stopped =
        writeLabelsPdfFile(folder / "labels.pdf", pieceLabels(30), LabelLayout::Sheet, &stop);
    ASSERT_FALSE(stopped.ok());
    EXPECT_NE(stopped.message().find("stopped"), std::string::npos) << stopped.message();
    EXPECT_EQ(readBytes(folder / "labels.pdf"), "old labels");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"labels.pdf"});

    // A flag that stays clear changes nothing.
    stop = false;
    ASSERT_TRUE(
        writeLabelsPdfFile(folder / "labels.pdf", pieceLabels(30), LabelLayout::Sheet, &stop).ok());
    EXPECT_EQ(pagesOf(readBytes(folder / "labels.pdf")), 2U);
}

TEST(LabelsPdfFile, IsWrittenWholeOrNotAtAll) {
    TempFolder folder;
    const std::vector<LabelText> labels = pieceLabels(2);

    // A failed write leaves the old file as it was and no temporary file beside it.
    writeBytes(folder / "old.pdf", "old labels");
    setWriteFailureAfter(100);
    const Status failed = writeLabelsPdfFile(folder / "old.pdf", labels, LabelLayout::Sheet);
    setWriteFailureAfter(-1);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.kind(), ErrorKind::CannotCreateFile);
    EXPECT_NE(failed.message().find("old.pdf"), std::string::npos) << failed.message();
    EXPECT_EQ(readBytes(folder / "old.pdf"), "old labels");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.pdf"});

    // Neither a folder in the file's place nor a missing folder is taken for a written file.
    std::filesystem::create_directory(folder / "taken.pdf");
    EXPECT_FALSE(writeLabelsPdfFile(folder / "taken.pdf", labels, LabelLayout::Sheet).ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.pdf"));
    const Status missing =
        writeLabelsPdfFile(folder / "gone" / "labels.pdf", labels, LabelLayout::Roll);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("gone"), std::string::npos) << missing.message();
}

} // namespace
} // namespace reelcut::test
