// The strict integer parser, its message, and control characters escaped for a terminal.
#include "tables/integer.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

// expected is std::nullopt for text that must be rejected.
struct ParseCase {
    const char* text;
    std::optional<std::int32_t> expected;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }
};

class ParseInt32Test : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt32Test, AcceptsOnlySignAndAsciiDigitsInRange) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseInt32(c.text), c.expected) << "text: '" << c.text << "'";
}

// A leading plus, leading zeros and "-0" are accepted. The minimum is written as -2147483647 - 1
// because the literal 2147483648 does not fit in an int. Spaces, lone or doubled signs, exponents,
// hex, currency signs, separators and non-ASCII digits are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInt32Test,
    ::testing::Values(
        ParseCase{"0", 0}, ParseCase{"-0", 0}, ParseCase{"+5", 5}, ParseCase{"007", 7},
        ParseCase{"2147483647", 2147483647}, ParseCase{"-2147483648", -2147483647 - 1},
        ParseCase{"2147483648", std::nullopt}, ParseCase{"-2147483649", std::nullopt},
        ParseCase{"99999999999999999999999", std::nullopt}, ParseCase{" 5", std::nullopt},
        ParseCase{"5 ", std::nullopt}, ParseCase{"", std::nullopt}, ParseCase{"-", std::nullopt},
        ParseCase{"+", std::nullopt}, ParseCase{"+-5", std::nullopt},
        ParseCase{"1e3", std::nullopt}, ParseCase{"0x10", std::nullopt},
        ParseCase{"$10", std::nullopt}, ParseCase{"12a", std::nullopt},
        ParseCase{"1,000", std::nullopt}, ParseCase{"1.0", std::nullopt},
        // ARABIC-INDIC DIGIT ONE and FULLWIDTH DIGIT FIVE are digits, but not ASCII.
        ParseCase{"\xD9\xA1", std::nullopt}, ParseCase{"\xEF\xBC\x95", std::nullopt}));

TEST(ParseInt64Test, CoversTheWhole64BitRangeAndNoMore) {
    EXPECT_EQ(parseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(parseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(parseInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInt64("-9223372036854775809"), std::nullopt);
    // 18446744073709551616 is 2^64, which is one past the largest 64-bit pattern, so it tests
    // overflow in the accumulation and not just the signed bounds.
    EXPECT_EQ(parseInt64("18446744073709551616"), std::nullopt); // would wrap to 0 unchecked
    EXPECT_EQ(parseInt64(" 1"), std::nullopt);
}

TEST(InvalidIntegerMessageTest, QuotesTheTextAsGiven) {
    // The text is quoted exactly as given, so even an empty input yields ''.
    EXPECT_EQ(invalidIntegerMessage("12a"), "'12a' is not a valid integer value");
    EXPECT_EQ(invalidIntegerMessage(""), "'' is not a valid integer value");
}

TEST(PrintableValue, EscapesAsForATerminalAndCutsAtSixtyCharacters) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"best", "best"},
        {"\x1B[2J", "\\x1B[2J"},
        {"M\xE4rz", "M\\xE4rz"}, // Latin-1, not UTF-8
        {"sw\teep", "sw\\x09eep"},
        {"C1 \xC2\x9B", "C1 \\u009B"},
        {"Süd", "Süd"},
        {std::string(59, 'a') + "\xC3\xBC" + "b", std::string(59, 'a') + "\xC3\xBC..."},
        {std::string(60, 'a') + "\x1B", std::string(60, 'a') + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printableValue(c.text), c.shown);
    }
}

// This function does not cut the text at all. Valid text in any script passes through, while DEL
// (0x7F), tab, CR and LF are escaped. Cut-short sequences, overlong encodings and surrogate
// encodings are escaped byte by byte.
TEST(EscapedControls, ShowWhatATerminalWouldActOnAndKeepEveryScript) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"D-7 Halle 3", "D-7 Halle 3"},
        {"Kabeltrommel Süd, Łódź, 東京", "Kabeltrommel Süd, Łódź, 東京"},
        {"\x1B]0;X\x07\x1B[2J", "\\x1B]0;X\\x07\\x1B[2J"},      // title, bell, clear screen
        {"\x1B]52;c;ZWNobw==\x07", "\\x1B]52;c;ZWNobw==\\x07"}, // a clipboard write
        {"tab\there\r\n\x7F", "tab\\x09here\\x0D\\x0A\\x7F"},
        {"C1 \xC2\x9B"
         "2J",
         "C1 \\u009B2J"}, // CSI as one character
        {"Latin-1 M\xE4rz \x9B", "Latin-1 M\\xE4rz \\x9B"},
        {"cut short \xE2\x82", "cut short \\xE2\\x82"},
        {"overlong \xC0\xAF, surrogate \xED\xA0\x80",
         "overlong \\xC0\\xAF, surrogate \\xED\\xA0\\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedControls(c.text), c.shown);
    }
}

} // namespace
} // namespace reelcut
