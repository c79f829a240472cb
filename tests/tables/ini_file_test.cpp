// The ini file: lookups ignoring case, keys set in place, encodings and line ends kept, settings.
#include "support/test_support.h"
#include "tables/ini_file.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The sample uses CRLF line ends, one comment line starting with ';' and one with '#', and the key
// DrumCount twice in different spellings. It also has spaces inside and around names and values, a
// section header with spaces inside its brackets, an empty value, a line without '=' and blank
// lines. The lookups below expect comment lines to be skipped, spaces to be trimmed and the first
// of two duplicate keys to win.
constexpr const char* kSample = "; Reelcut settings\r\n"
                                "[General]\r\n"
                                "  DrumCount = 12  \r\n"
                                "# MinRest=99\r\n"
                                "drumcount=13\r\n"
                                "\r\n"
                                "[ Cutting ]\r\n"
                                "MinRest=50\r\n"
                                "Empty=\r\n"
                                "no equals sign here\r\n"
                                "\r\n"
                                "[Other]\r\n"
                                "Key=other\r\n";

// A new IniFile is built from kSample on each call, so a test that calls setValue on its copy
// cannot change what the other tests read.
IniFile sample() {
    IniFile ini;
    ini.setText(kSample);
    return ini;
}

TEST(IniFileTest, LooksUpSectionsAndKeysIgnoringCaseAndSpaces) {
    const IniFile ini = sample();
    // expected uses std::nullopt for "no such key" and "" for a key that is present with an empty
    // value, so these two outcomes are checked as different results.
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"General", "DrumCount", "12"}, // the first of two matching keys
        {"GENERAL", "drumCOUNT", "12"},
        {"Cutting", "MinRest", "50"}, // not the commented-out one
        {"General", "MinRest", std::nullopt},
        {"Cutting", "Empty", ""},
        {"Cutting", "Key", std::nullopt}, // belongs to [Other]
        {"Other", "Key", "other"},
        {"Missing", "Key", std::nullopt},
        {"Cutting", "no equals sign here", std::nullopt},
    };
    for (const auto& c : cases) {
        // The trace labels each failure with section/key, because a failing EXPECT_EQ inside the
        // loop would not otherwise say which case it came from.
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.value(c.section, c.key), c.expected);
    }
}

// With no setValue call, text() must give back every byte of the input, including the comments,
// the second DrumCount line, the inner spaces and the CRLF ends.
TEST(IniFileTest, UnchangedFileIsWrittenBackAsItWas) {
    EXPECT_EQ(sample().text(), kSample);
}

TEST(IniFileTest, SetValueReplacesInPlaceKeepingTheKeySpelling) {
    IniFile ini = sample();
    // The differently cased names still match the first DrumCount line, and the second spelling,
    // drumcount=13, is left alone.
    ini.setValue("general", "DRUMCOUNT", "20");
    ini.setValue("Cutting", "empty", "7");
    std::string expected = kSample;
    // The 18 characters "  DrumCount = 12  " become "  DrumCount = 20". The indent, the key
    // spelling and the " = " separator are kept, and the spaces after the old value are dropped.
    expected.replace(expected.find("  DrumCount = 12  "), 18, "  DrumCount = 20");
    // "Empty=" is 6 characters, so only the empty value gains the 7 and the line end stays as it
    // was.
    expected.replace(expected.find("Empty="), 6, "Empty=7");
    EXPECT_EQ(ini.text(), expected);
    EXPECT_EQ(ini.value("General", "DrumCount"), "20");
}

TEST(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSection) {
    IniFile ini = sample();
    ini.setValue("Cutting", "Saw", "3");
    std::string expected = kSample;
    // The new key goes right after "Empty=", which is the last key line of [ Cutting ]. It lands
    // before the line without '=' and before the blank line, so those do not count as keys, and it
    // takes the file's CRLF end.
    expected.insert(expected.find("no equals sign here"), "Saw=3\r\n");
    EXPECT_EQ(ini.text(), expected);

    IniFile bare;
    // A section with no keys has nowhere to follow, so the key goes directly under its header,
    // ahead of [B], and the LF line ends of this text are used.
    bare.setText("[A]\n[B]\nx=1\n");
    bare.setValue("A", "y", "2");
    EXPECT_EQ(bare.text(), "[A]\ny=2\n[B]\nx=1\n") << "a section without keys";
}

TEST(IniFileTest, NewSectionGoesAtTheEnd) {
    IniFile ini = sample();
    ini.setValue("Window", "Width", "800");
    // An unknown section is appended after the last line, with the same CRLF ends, and the new
    // names are then found regardless of case.
    EXPECT_EQ(ini.text(), std::string(kSample) + "[Window]\r\nWidth=800\r\n");
    EXPECT_EQ(ini.value("window", "width"), "800");

    IniFile empty;
    empty.setValue("General", "DrumCount", "5");
    // An IniFile with no text has no line end to copy, and the expected output shows that CRLF is
    // used in that case.
    EXPECT_EQ(empty.text(), "[General]\r\nDrumCount=5\r\n");
}

// before is given to setText and after is what bytes() must return once A.j=2 has been set.
// PrintTo makes gtest report a failing case by its name instead of by its raw bytes.
struct LineEndCase {
    const char* name;
    const char* before;
    const char* after; ///< after setting A.j=2
    friend void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }
};

class IniLineEndTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(IniLineEndTest, TheFileKeepsItsLineEndsAndByteOrderMark) {
    IniFile ini;
    ini.setText(GetParam().before);
    EXPECT_EQ(ini.text(),
              std::string(GetParam().before)
                  .substr(std::string_view(GetParam().before).starts_with("\xEF\xBB\xBF") ? 3 : 0));
    // Loading text through setText alone does not count as a change.
    EXPECT_FALSE(ini.modified());
    EXPECT_TRUE(ini.setValue("A", "j", "2"));
    EXPECT_EQ(ini.bytes(), GetParam().after);
}

// In NoFinalLineEnd the file's line end is put before the new key and the file still ends without
// one. The Cr case shows that a lone carriage return is recognised as a line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniLineEndTest,
    ::testing::Values(LineEndCase{"Lf", "[A]\nk=1\n", "[A]\nk=1\nj=2\n"},
                      LineEndCase{"CrLf", "[A]\r\nk=1\r\n", "[A]\r\nk=1\r\nj=2\r\n"},
                      LineEndCase{"Cr", "[A]\rk=1\r", "[A]\rk=1\rj=2\r"},
                      LineEndCase{"NoFinalLineEnd", "[A]\nk=1", "[A]\nk=1\nj=2"},
                      LineEndCase{"Utf8Bom", "\xEF\xBB\xBF[A]\nk=1\n",
                                  "\xEF\xBB\xBF[A]\nk=1\nj=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileTest, SettingTheValueAKeyHoldsChangesNothing) {
    IniFile ini;
    ini.setText("[A]\nk = 1\n");
    // Names that differ only in case, together with the same value, make setValue return false and
    // leave modified() false. Only a different value counts as a change, and it keeps the " = "
    // spacing of the line.
    EXPECT_FALSE(ini.setValue("a", "K", "1"));
    EXPECT_FALSE(ini.modified());
    EXPECT_TRUE(ini.setValue("A", "k", "2"));
    EXPECT_TRUE(ini.modified());
    EXPECT_EQ(ini.text(), "[A]\nk = 2\n");
}

TEST(IniFileTest, LoadAndSaveGoThroughTheDisk) {
    TempFolder folder;
    IniFile ini;
    // A missing file loads successfully as empty text instead of failing.
    ASSERT_TRUE(ini.load(folder / "missing.ini").ok()) << "a missing file is an empty ini";
    EXPECT_EQ(ini.text(), "");

    // The Name value holds a byte above 0x7F that is not valid UTF-8 on its own. It must survive
    // the load-modify-save round trip unchanged, because its line is not touched.
    writeBytes(folder / "reelcut.ini", "[General]\nName=caf\xE9\nDrumCount=1\n");
    ASSERT_TRUE(ini.load(folder / "reelcut.ini").ok());
    ini.setValue("General", "DrumCount", "2");
    ASSERT_TRUE(ini.save(folder / "reelcut.ini").ok());
    EXPECT_EQ(readBytes(folder / "reelcut.ini"), "[General]\nName=caf\xE9\nDrumCount=2\n")
        << "8-bit bytes of untouched lines are kept";

    // Loading a folder fails with a message that names the path, and the contents loaded before it
    // must remain.
    const Status unreadable = ini.load(folder.path());
    EXPECT_EQ(unreadable.message(),
              "Cannot open file \"" + folder.path().string() +
                  "\". It is not a regular file (a folder, device or pipe), so it is not read.");
    EXPECT_EQ(ini.value("General", "DrumCount"), "2") << "a failed load keeps the contents";

    // A folder in the way makes save fail, and the message ends with the system's reason text.
    std::filesystem::create_directory(folder / "taken.ini");
    EXPECT_EQ(ini.save(folder / "taken.ini").message(),
              "Cannot create file \"" + (folder / "taken.ini").string() + "\". Is a directory");
}

TEST(IniFileTest, Utf16FileIsWrittenBackAsUtf16) {
    TempFolder folder;
    // The input is UTF-16 little-endian with its byte order mark: 22 bytes for "[A]" and "k=" plus
    // one non-ASCII character. value() returns that character as UTF-8, and bytes() re-encodes the
    // whole text to the same 22 bytes.
    const std::string original("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\xE9\0\r\0\n\0", 22);
    writeBytes(folder / "w.ini", original);
    IniFile ini;
    ASSERT_TRUE(ini.load(folder / "w.ini").ok());
    EXPECT_EQ(ini.value("A", "k"), "\xC3\xA9");
    EXPECT_EQ(ini.bytes(), original);
    ini.setValue("A", "n", "\xE2\x82\xAC"); // the euro sign
    ASSERT_TRUE(ini.save(folder / "w.ini").ok());
    // The euro sign, U+20AC, is written as AC 20 in little-endian order, followed by the file's
    // CRLF end in UTF-16.
    EXPECT_EQ(readBytes(folder / "w.ini"), original + std::string("n\0=\0\xAC\x20\r\0\n\0", 10));

    // With the big-endian mark FE FF, every character keeps the zero byte first, so "k=1" and its
    // LF are written as 00 6B 00 3D 00 31 00 0A.
    writeBytes(folder / "be.ini", std::string("\xFE\xFF\0[\0A\0]\0\n", 10));
    ASSERT_TRUE(ini.load(folder / "be.ini").ok());
    ini.setValue("A", "k", "1");
    EXPECT_EQ(ini.bytes(), std::string("\xFE\xFF\0[\0A\0]\0\n\0k\0=\0\x31\0\n", 18));
}

TEST(IniFileTest, FilesThatAreNoPlainFilesOrTooLargeAreRefused) {
    TempFolder folder;
    IniFile ini;
    // /dev/zero is a device, and reading it would never reach an end, so it must be refused by its
    // file type before any read.
    const Status pipe = ini.load("/dev/zero");
    EXPECT_EQ(pipe.message(), "Cannot open file \"/dev/zero\". It is not a regular file (a "
                              "folder, device or pipe), so it is not read.");
    // One byte over kMaxIniFileBytes is enough for the load to be refused.
    writeBytes(folder / "big.ini", std::string(kMaxIniFileBytes + 1, 'x'));
    EXPECT_FALSE(ini.load(folder / "big.ini").ok());
}

struct IntSettingCase {
    const char* name;
    // expected is std::nullopt when the read must fail, and error then holds the exact message
    // that is expected.
    const char* text; ///< nullptr: the key is missing
    std::int32_t defaultValue;
    std::int32_t minimum;
    std::optional<std::int32_t> expected;
    const char* error;
    friend void PrintTo(const IntSettingCase& c, std::ostream* os) { *os << c.name; }
};

class ReadIntSettingTest : public ::testing::TestWithParam<IntSettingCase> {};

TEST_P(ReadIntSettingTest, ReadsWholeNumbersAndRaisesToTheMinimum) {
    const IntSettingCase& c = GetParam();
    IniFile ini;
    // The Other key makes [General] exist, so the Missing cases test a missing key within a
    // section that is present.
    ini.setText("[General]\r\nOther=1\r\n");
    if (c.text != nullptr)
        ini.setValue("General", "DrumCount", c.text);
    const Expected<std::int32_t> read =
        readIntSetting(ini, "General", "DrumCount", c.defaultValue, c.minimum);
    if (c.expected) {
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(read.value(), *c.expected);
    } else {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), c.error);
    }
}

// A missing key gives the default, and a default below the minimum is raised to it, so 0 becomes
// 1. An empty value reads as 0, not as the default 40, and is then raised: with minimum -5 it
// stays 0, and with minimum 1 it becomes 1. Hex input and values beyond 32 bits are refused, and
// the message names the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntSettingTest,
    ::testing::Values(IntSettingCase{"Missing", nullptr, 40, 1, 40, nullptr},
                      IntSettingCase{"MissingBelowMinimum", nullptr, 0, 1, 1, nullptr},
                      IntSettingCase{"Empty", "", 40, -5, 0, nullptr},
                      IntSettingCase{"EmptyBelowMinimum", "", 40, 1, 1, nullptr},
                      IntSettingCase{"Number", "500", 40, 1, 500, nullptr},
                      IntSettingCase{"NegativeRaised", "-3", 40, 1, 1, nullptr},
                      IntSettingCase{"NegativeAllowed", "-3", 40, -10, -3, nullptr},
                      IntSettingCase{"Text", "abc", 40, 1, std::nullopt,
                                     "'abc' is not a valid integer value for setting 'DrumCount'"},
                      IntSettingCase{"Hex", "0x10", 40, 1, std::nullopt,
                                     "'0x10' is not a valid integer value for setting 'DrumCount'"},
                      IntSettingCase{
                          "TooLarge", "2147483648", 40, 1, std::nullopt,
                          "'2147483648' is not a valid integer value for setting 'DrumCount'"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace reelcut
