// reelcut-cli on a job of several cable types: grouped text, the JSON's types, --cable, --apply.
#include "cli_run.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelcut::test {
namespace {

// Two drums of 1000 of types A and B; the order asks for B first, then A, then C, of which the
// stock holds none.
const std::string kStock = "Number\tLength\tCable\r\n1\t1000\tA\r\n1\t1000\tB\r\n";
// In order: 600 of B, 500 of A, 300 of B, then two pieces of 200 of C, a type the stock lacks.
const std::string kOrder =
    "Number\tLength\tCable\r\n1\t600\tB\r\n1\t500\tA\r\n1\t300\tB\r\n2\t200\tC\r\n";

// Writes the job into a fresh folder before each test; runOnInputs adds --min 50 and then the
// test's own flags.
class CliCables : public ::testing::Test {
protected:
    void SetUp() override {
        writeBytes(m_dir / "St.dat", kStock);
        writeBytes(m_dir / "Or.dat", kOrder);
    }
    CliRun runOnInputs(std::vector<std::string> extra) {
        std::vector<std::string> args{"--stock", (m_dir / "St.dat").string(), "--order",
                                      (m_dir / "Or.dat").string(), "--min", "50"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }
    // Holds the inputs for the fixture's lifetime; a test may overwrite Or.dat before running.
    TempFolder m_dir;
};

// B's drum of 1000 takes 600 and 300, A's takes 500, and C's two pieces stay unplaced, so three
// pieces are placed overall and C is flagged as having no drum in stock.
TEST_F(CliCables, TheJsonNamesEachRowsTypeAndGivesEachTypesFigures) {
    const CliRun result = runOnInputs({"--json"});
    ASSERT_EQ(result.code, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    // B's drum first (the order's first type), then A's.
    ASSERT_EQ(json["rows"].size(), 2u);
    EXPECT_EQ(json["rows"][0]["cable"], "B");
    EXPECT_EQ(json["rows"][0]["lengths"], "600;300;");
    EXPECT_EQ(json["rows"][1]["cable"], "A");
    EXPECT_EQ(json["rows"][1]["lengths"], "500;");
    ASSERT_EQ(json["cables"].size(), 3u);
    EXPECT_EQ(json["cables"][0]["cable"], "B");
    EXPECT_EQ(json["cables"][1]["cable"], "A");
    EXPECT_EQ(json["cables"][2]["cable"], "C");
    EXPECT_EQ(json["cables"][2]["no_drum_in_stock"], true);
    EXPECT_EQ(json["cables"][2]["figures"]["pieces_unplaced"], 2);
    EXPECT_EQ(json["figures"]["pieces_placed"], 3);
    EXPECT_EQ(json["figures"]["pieces_unplaced"], 2);
    EXPECT_TRUE(result.err.empty()) << result.err;
}

// The type headings come in the order the types first appear in the order file, B then A then C,
// numbered out of three, with the whole-job summary after them; C's heading is followed at once by
// its no-drum note.
TEST_F(CliCables, TheTextPlanIsGroupedByType) {
    const CliRun result = runOnInputs({});
    ASSERT_EQ(result.code, 0) << result.err;
    const auto b = result.out.find("Cable: B (1 of 3)\n");
    const auto a = result.out.find("Cable: A (2 of 3)\n");
    const auto c = result.out.find("Cable: C (3 of 3)\nNo drum of cable C in stock");
    const auto whole = result.out.find("Whole job (3 cable types)\n");
    ASSERT_NE(b, std::string::npos) << result.out;
    EXPECT_LT(b, a);
    EXPECT_LT(a, c);
    EXPECT_LT(c, whole);
    EXPECT_NE(whole, std::string::npos) << result.out;
}

// Only A and C are planned, and " C " with its spaces still names C. A's drum gives the one row; C
// has no drum.
TEST_F(CliCables, OnlyTheTypesNamedArePlanned) {
    const CliRun result = runOnInputs({"--json", "--cable", "A", "--cable", " C "});
    ASSERT_EQ(result.code, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    ASSERT_EQ(json["cables"].size(), 2u);
    EXPECT_EQ(json["cables"][0]["cable"], "A");
    EXPECT_EQ(json["cables"][1]["cable"], "C");
    ASSERT_EQ(json["rows"].size(), 1u);
    EXPECT_EQ(json["rows"][0]["lengths"], "500;");
}

// A name no row uses gives a warning but exit 0, and with nothing to plan the JSON reports ran
// false and no rows.
TEST_F(CliCables, ATypeNoRowNamesIsWarnedOfAndPlansNothing) {
    const CliRun result = runOnInputs({"--json", "--cable", "NYM-J 3x1.5"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err,
              "Warning: --cable \"NYM-J 3x1.5\": no stock or order row is of this cable type\n");
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["ran"], false);
    EXPECT_TRUE(json["rows"].empty());
}

// Order types "b" and "B" differ only in case: both are named in one warning, kept apart, and the
// b piece finds no drum, so only B's 300 is placed.
TEST_F(CliCables, NamesThatLookAlikeAreWarnedOfAndPlannedApart) {
    writeBytes(m_dir / "Or.dat", "Number\tLength\tCable\r\n1\t600\tb\r\n1\t300\tB\r\n");
    const CliRun result = runOnInputs({"--json"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err,
              "Warning: these cable types look alike but are planned apart: \"b\", \"B\"\n");
    const auto json = nlohmann::json::parse(result.out);
    ASSERT_EQ(json["rows"].size(), 1u);
    EXPECT_EQ(json["rows"][0]["lengths"], "300;") << "the piece of type b finds no drum";
}

// --apply writes the updated stock and order into the out folder, and only C's pieces stay on
// order. The cut list starts with a UTF-8 byte order mark and a header; A's drum is its second
// drum, with one piece of 500 and a rest of 500 back to stock. Result.dat gains a Cable column.
TEST_F(CliCables, ApplyUpdatesEveryTypeAndTheCutListNamesThem) {
    TempFolder out;
    const CliRun result = runOnInputs({"--out", out.path().string(), "--apply", "--cut-list",
                                       (out / "cut.csv").string()});
    ASSERT_EQ(result.code, 0) << result.err;
    // Both drums are cut; their rests (97 of B after two cuts, 500 of A) go back to stock with
    // their types.
    EXPECT_EQ(readBytes(out / "St.dat"), "Number\tLength\tCable\r\n1\t97\tB\r\n1\t500\tA\r\n");
    EXPECT_EQ(readBytes(out / "Or.dat"), "Number\tLength\tCable\r\n2\t200\tC\r\n");
    const std::string csv = readBytes(out / "cut.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "\xEF\xBB\xBF"
              "Drum,Cable,Drum reference,Drum length,Piece,Pieces on drum,Piece length,Piece "
              "reference,Rest,Rest goes");
    EXPECT_NE(csv.find("\r\n2,A,,1000,1,1,500,,500,back to stock\r\n"), std::string::npos) << csv;
    const std::string resultFile = readBytes(out / "Result.dat");
    EXPECT_EQ(resultFile.substr(0, resultFile.find("\r\n")), "Drumrest\tDrum\tLengths\tTotal\tCable");
}

} // namespace
} // namespace reelcut::test
