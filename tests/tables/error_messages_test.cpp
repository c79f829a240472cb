// The failure texts: every kind has one, the right one for the values it carries, filled safely.
#include "tables/error_messages.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

// Every field is set, so any kind whose text needs one of these values can find it.
const ErrorValues kEveryValue{.path = "/data/St.dat",
                              .line = 3,
                              .table = "Stock",
                              .row = 2,
                              .field = "Length",
                              .setting = "Fixed",
                              .text = "abc",
                              .value = 7,
                              .minimum = 1,
                              .maximum = 9,
                              .count = 4,
                              .errorNumber = 2};

TEST(ErrorMessages, EveryKindHasATextWhateverValuesItCarries) {
    // Walks the enumerators from FileNotRegular through InFile by their integer values, so the
    // test relies on these kinds lying next to each other in ErrorKind.
    for (int at = static_cast<int>(ErrorKind::FileNotRegular);
         at <= static_cast<int>(ErrorKind::InFile); ++at) {
        const auto kind = static_cast<ErrorKind>(at);
        // Each kind must find a text both with no values at all and with every value, and the text
        // found must report that same kind.
        for (const ErrorValues& values : {ErrorValues{}, kEveryValue}) {
            const ErrorMessage* message = findErrorMessage(kind, values);
            ASSERT_NE(message, nullptr) << "kind " << at;
            EXPECT_EQ(message->kind(), kind) << "kind " << at;
        }
    }
    // None and Other lie outside the loop's range and have no text at all.
    EXPECT_EQ(findErrorMessage(ErrorKind::None, kEveryValue), nullptr);
    EXPECT_EQ(findErrorMessage(ErrorKind::Other, kEveryValue), nullptr);
}

TEST(ErrorMessages, AKindWithTwoTextsTakesTheOneItsValuesFill) {
    // placed is the inner failure that the InFile cases wrap; its message follows the path and,
    // when given, the line.
    const Status placed = Status::failure(ErrorKind::RecordIndexOutOfRange, {.value = 3});
    EXPECT_EQ(Status::failure(ErrorKind::FileUnreadable, {.path = "/d/St.dat"}).message(),
              "Cannot open file \"/d/St.dat\".");
    // With errorNumber set, the system's text for that number is appended after the sentence.
    EXPECT_EQ(Status::failure(ErrorKind::FileUnreadable, {.path = "/d/St.dat", .errorNumber = 2})
                  .message(),
              "Cannot open file \"/d/St.dat\". No such file or directory");
    EXPECT_EQ(Status::failure(ErrorKind::InFile, {.path = "/d/St.dat"}, placed).message(),
              "/d/St.dat: Record index out of range (3)");
    EXPECT_EQ(
        Status::failure(ErrorKind::InFile, {.path = "/d/St.dat", .line = 4}, placed).message(),
        "/d/St.dat: line 4: Record index out of range (3)");
}

// name becomes the test's name, text is the template, shown holds the values for %1, %2 and so on
// in order, and filled is the expected result.
struct FillCase {
    const char* name;
    std::string text;
    std::vector<std::string> shown;
    std::string filled;
};

class Filling : public ::testing::TestWithParam<FillCase> {};

// Placeholders are taken from the template alone. A value that holds %2 is not filled again, a
// placeholder with no value such as %3 stays as written, and a % not followed by a digit is kept.
TEST_P(Filling, PutsEachValueInItsPlaceOnce) {
    EXPECT_EQ(fillPlaceholders(GetParam().text, GetParam().shown), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, Filling,
    ::testing::Values(
        // A file named "%2.dat" must not take the next value into its name.
        FillCase{
            "valueHoldingAPlaceholder", "\"%1\": %2", {"/d/%2.dat", "gone"}, "\"/d/%2.dat\": gone"},
        FillCase{"repeatedPlaceholder",
                 "%1 Only \"%2\"; kept as \"%2.prev\".",
                 {"x", "/d/St"},
                 "x Only \"/d/St\"; kept as \"/d/St.prev\"."},
        // A translation may name the values in another order.
        FillCase{"reordered", "%2 van %1", {"a", "b"}, "b van a"},
        FillCase{"percentWithoutValue", "100% of %1, not %3", {"it"}, "100% of it, not %3"},
        FillCase{"percentAtTheEnd", "%1%", {"5"}, "5%"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace reelcut
