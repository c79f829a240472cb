#include "tables/ini_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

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

IniFile sample() {
    IniFile ini;
    ini.setText(kSample);
    return ini;
}

TEST(IniFileTest, LooksUpSectionsAndKeysIgnoringCaseAndSpaces) {
    const IniFile ini = sample();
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
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.value(c.section, c.key), c.expected);
    }
}

TEST(IniFileTest, UnchangedFileIsWrittenBackAsItWas) {
    EXPECT_EQ(sample().text(), kSample);
}

TEST(IniFileTest, SetValueReplacesInPlaceKeepingTheKeySpelling) {
    IniFile ini = sample();
    ini.setValue("general", "DRUMCOUNT", "20");
    ini.setValue("Cutting", "empty", "7");
    std::string expected = kSample;
    expected.replace(expected.find("  DrumCount = 12  "), 18, "  DrumCount = 20");
    expected.replace(expected.find("Empty="), 6, "Empty=7");
    EXPECT_EQ(ini.text(), expected);
    EXPECT_EQ(ini.value("General", "DrumCount"), "20");
}

TEST(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSection) {
    IniFile ini = sample();
    ini.setValue("Cutting", "Saw", "3");
    std::string expected = kSample;
    expected.insert(expected.find("no equals sign here"), "Saw=3\r\n");
    EXPECT_EQ(ini.text(), expected);

    IniFile bare;
    bare.setText("[A]\n[B]\nx=1\n");
    bare.setValue("A", "y", "2");
    EXPECT_EQ(bare.text(), "[A]\r\ny=2\r\n[B]\r\nx=1\r\n") << "a section without keys";
}

TEST(IniFileTest, NewSectionGoesAtTheEnd) {
    IniFile ini = sample();
    ini.setValue("Window", "Width", "800");
    EXPECT_EQ(ini.text(), std::string(kSample) + "[Window]\r\nWidth=800\r\n");
    EXPECT_EQ(ini.value("window", "width"), "800");

    IniFile empty;
    empty.setValue("General", "DrumCount", "5");
    EXPECT_EQ(empty.text(), "[General]\r\nDrumCount=5\r\n");
}

TEST(IniFileTest, LineEndsBecomeCrLfAndAUtf8BomStays) {
    IniFile ini;
    ini.setText("[A]\nk=1\rj=2");
    EXPECT_EQ(ini.text(), "[A]\r\nk=1\r\nj=2\r\n");
    ini.setText("\xEF\xBB\xBF[A]\nk=1\n");
    EXPECT_EQ(ini.value("A", "k"), "1") << "the mark is not part of the first line";
    EXPECT_EQ(ini.text(), "\xEF\xBB\xBF[A]\r\nk=1\r\n");
}

TEST(IniFileTest, LoadAndSaveGoThroughTheDisk) {
    TempFolder folder;
    IniFile ini;
    ASSERT_TRUE(ini.load(folder / "missing.ini").ok()) << "a missing file is an empty ini";
    EXPECT_EQ(ini.text(), "");

    writeBytes(folder / "reelcut.ini", "[General]\nName=caf\xE9\nDrumCount=1\n");
    ASSERT_TRUE(ini.load(folder / "reelcut.ini").ok());
    ini.setValue("General", "DrumCount", "2");
    ASSERT_TRUE(ini.save(folder / "reelcut.ini").ok());
    EXPECT_EQ(readBytes(folder / "reelcut.ini"), "[General]\r\nName=caf\xE9\r\nDrumCount=2\r\n")
        << "8-bit bytes of untouched lines are kept";

    const Status unreadable = ini.load(folder.path());
    EXPECT_EQ(unreadable.message(),
              "Cannot open file \"" + folder.path().string() + "\". Is a directory");
    EXPECT_EQ(ini.value("General", "DrumCount"), "2") << "a failed load keeps the contents";

    std::filesystem::create_directory(folder / "taken.ini");
    EXPECT_EQ(ini.save(folder / "taken.ini").message(),
              "Cannot create file \"" + (folder / "taken.ini").string() + "\". Is a directory");
}

TEST(IniFileTest, Utf16FileIsReadAndWrittenBackAsUtf8) {
    TempFolder folder;
    writeBytes(folder / "w.ini", std::string("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\xE9\0", 18));
    IniFile ini;
    ASSERT_TRUE(ini.load(folder / "w.ini").ok());
    EXPECT_EQ(ini.value("A", "k"), "\xC3\xA9");
    EXPECT_EQ(ini.text(), "\xEF\xBB\xBF[A]\r\nk=\xC3\xA9\r\n");
}

struct IntSettingCase {
    const char* name;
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
