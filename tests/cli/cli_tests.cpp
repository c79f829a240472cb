// reelcut-cli in process: settings, inputs, the JSON contract and the refusals.
#include "cli_run.h"
#include "support/test_support.h"
#include "tables/integer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;

// The worked example: drums of 500 and 1000 against pieces of 600, 396, 300 and 100. With --min
// 100 the 1000 drum takes 600 and 396, the 500 drum takes 300, and the 100 piece stays on order.
const char* const kStock = "Number\tLength\r\n1\t500\r\n1\t1000\r\n";
const char* const kOrder = "Number\tLength\r\n1\t600\r\n1\t396\r\n1\t300\r\n1\t100\r\n";

/// Writes a file into the folder and returns its path.
std::string put(const TempFolder& dir, const std::string& name, const std::string& content) {
    // Overwrites any file of that name, so tests can call it again with new content for the same
    // path.
    writeBytes(dir / name, content);
    return (dir / name).string();
}

/// A stream buffer that takes nothing, as standard output on a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    // Both write paths refuse: overflow reports eof and xsputn takes zero characters, so the first
    // output sets the stream's badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Text and JSON output, each for a real order and for a header-only order that plans nothing, must
// all exit 1 with exactly one message when standard output takes nothing.
TEST(Cli, AFailedWriteOfThePlanIsAnError) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    for (const bool json : {false, true}) {
        // The header-only order checks that even the short no-plan output is treated as a failed
        // write.
        for (const char* order : {kOrder, "Number\tLength\r\n"}) {
            std::vector<std::string> args{"reelcut-cli",
                                          "--stock",
                                          put(dir, "St.dat", kStock),
                                          "--order",
                                          put(dir, "Or.dat", order),
                                          "--out",
                                          out.string()};
            if (json) {
                args.push_back("--json");
            }
            std::vector<const char*> argv;
            for (const std::string& a : args) {
                argv.push_back(a.c_str());
            }
            // A fresh buffer and stream per run, so one run's failed state cannot carry over into
            // the next.
            RefusingBuffer refusing;
            std::ostream full(&refusing);
            std::ostringstream err;
            // Exit 1 marks a failed write, apart from the 2 the other tests expect for refused
            // input.
            EXPECT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), full, err), 1);
            EXPECT_EQ(err.str(), "Cannot write the plan to standard output\n");
        }
    }
    // The plan's files in --out are written even though printing failed; only the runs with the
    // full order make a plan, so Result.dat comes from them.
    EXPECT_TRUE(fs::exists(out / "Result.dat")); // the files are written all the same
}

// Pins the whole JSON. The figures follow from the rows: drum length used 1000 + 500 = 1500,
// placed 600 + 396 + 300 = 1296, utilisation 1296 / 1500 = 86.4. Cut loss 3 is what the 1000 drum
// loses beyond its pieces and its remainder of 1 (1000 - 996 - 1). The 500 drum's 200 goes back to
// stock. total_calcs and progress are pinned too, so a change in the search shows here.
TEST(Cli, WorkedExampleJson) {
    TempFolder dir;
    const CliRun r = run({"--stock", put(dir, "St.dat", kStock), "--order",
                          put(dir, "Or.dat", kOrder), "--min", "100", "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              R"({"ran":true,"rows":[{"drumrest":1,"drum":1000,"lengths":"600;396;","total":996},)"
              R"({"drumrest":200,"drum":500,"lengths":"300;","total":300}],"total_scrap":1,)"
              R"("back_to_stock":200,"remaining_stock":[{"number":1,"length":200}],)"
              R"("remaining_order":[{"number":1,"length":100}],"total_calcs":47,"stopped":false,)"
              R"("progress":"S:5000 C:20","figures":{"drums_used":2,"drum_length_used":1500,)"
              R"("pieces_placed":3,"placed_length":1296,"pieces_unplaced":1,"unplaced_length":100,)"
              R"("cut_loss":3,"total_scrap":1,"back_to_stock":200,"utilisation":86.4}})"
              "\n");
}

/// The same job with a Reference column and without one.
struct ReferencedJob {
    std::string stock;
    std::string order;
};

// Two drums of 1000 named D-7 and D-8, and pieces of 600, two more of 600 and one of 300; the 300
// row has no reference value, and a reference may hold a comma and spaces.
const ReferencedJob kWithReferences{
    "Number\tLength\tReference\r\n1\t1000\tD-7\r\n1\t1000\tD-8\r\n",
    "Number\tLength\tReference\r\n1\t600\tcircuit A\r\n2\t600\tsite B, hall 3\r\n1\t300\r\n"};
// The same numbers with no Reference column, for comparing every other key.
const ReferencedJob kWithout{"Number\tLength\r\n1\t1000\r\n1\t1000\r\n",
                             "Number\tLength\r\n1\t600\r\n2\t600\r\n1\t300\r\n"};

TEST(Cli, TheJsonGivesEachDrumAndPieceItsReference) {
    TempFolder dir;
    // Each call rewrites St.dat and Or.dat in the same folder before running with --min 50 and
    // --json.
    const auto runJob = [&](const ReferencedJob& job) {
        return run({"--stock", put(dir, "St.dat", job.stock), "--order",
                    put(dir, "Or.dat", job.order), "--min", "50", "--json"});
    };
    const CliRun referenced = runJob(kWithReferences);
    ASSERT_EQ(referenced.code, 0) << referenced.err;
    // ordered_json keeps keys in their written order, so the later comparison also checks the key
    // order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(referenced.out);
    // Both drums are 1000 long: the plan's first is the first stock row's. Of the three pieces of
    // 600 two are placed: the first order row's, then one of the second's.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"D-7", {"600:circuit A", "300:"}}, {"D-8", {"600:site B, hall 3"}}};
    ASSERT_EQ(json["rows"].size(), expected.size());
    // Each expected entry is "length:reference" per piece; the 300 piece has none and so shows as
    // "300:".
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto& row = json["rows"][i];
        EXPECT_EQ(row["drum_reference"], expected[i].first);
        std::string lengths;
        std::vector<std::string> pieces;
        // Rebuilds the lengths string from the pieces, e.g. "600;300;" for D-7, and the piece list
        // for comparison with the expected one.
        for (const auto& piece : row["pieces"]) {
            lengths += std::to_string(piece["length"].get<int>()) + ";";
            pieces.push_back(std::to_string(piece["length"].get<int>()) + ":" +
                             piece["reference"].get<std::string>());
        }
        EXPECT_EQ(pieces, expected[i].second);
        EXPECT_EQ(lengths, row["lengths"]) << "the pieces are the row's lengths, in its order";
        // With the two reference-only keys gone, the row must be exactly what the job without
        // references gives.
        row.erase("drum_reference");
        row.erase("pieces");
    }

    // Every other key as the same job without references gives it, which has none of the new ones.
    const CliRun plain = runJob(kWithout);
    ASSERT_EQ(plain.code, 0) << plain.err;
    // Whole-document equality on ordered JSON: same keys, same values, same order.
    EXPECT_EQ(json, nlohmann::ordered_json::parse(plain.out));
    // Without references the output has neither a reference key nor a pieces array.
    EXPECT_EQ(plain.out.find("reference"), std::string::npos);
    EXPECT_EQ(plain.out.find("pieces\""), std::string::npos);
}

// The table before "Total scrap:" is the same with and without references: 600 + 300 = 900 on the
// first drum leaves 97, and 600 on the second leaves 400. With references a section follows: per
// drum its number, length and reference, then each piece's length and reference, with a piece that
// has none showing only its length.
TEST(Cli, TheReadablePlanListsTheReferencesWhenThereAreAny) {
    TempFolder dir;
    const auto plan = [&](const ReferencedJob& job) {
        const CliRun r = run({"--stock", put(dir, "St.dat", job.stock), "--order",
                              put(dir, "Or.dat", job.order), "--min", "50"});
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out.substr(0, r.out.find("Total scrap:"));
    };
    const std::string table = "Cutting plan\n"
                              "  Drum remainder  Drum length  Lengths   Total\n"
                              "              97         1000  600;300;    900\n"
                              "             400         1000  600;        600\n"
                              "\n";
    EXPECT_EQ(plan(kWithout), table);
    EXPECT_EQ(plan(kWithReferences), table + "References\n"
                                             "  1  Drum 1000: D-7\n"
                                             "       600  circuit A\n"
                                             "       300\n"
                                             "  2  Drum 1000: D-8\n"
                                             "       600  site B, hall 3\n"
                                             "\n");
}

TEST(Cli, ABadReferenceIsRefusedNamingFileAndLine) {
    TempFolder dir;
    const std::string order = put(
        dir, "Or.dat", "Number\tLength\tReference\r\n1\t600\t" + std::string(101, 'x') + "\r\n");
    const CliRun r = run({"--stock", put(dir, "St.dat", kWithReferences.stock), "--order", order});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, order + ": line 2: The text '" + std::string(60, 'x') +
                         "...' for field 'Reference' is 101 characters long; the field takes at "
                         "most 100 characters\n");
}

// Runs the sample job with the reference and the fast engine. The JSON must be byte for byte the
// same, total_calcs 123771 pins how much work was done, and an unknown engine name exits 2.
TEST(Cli, BothEnginesGiveTheSamePlan) {
    const std::string data = std::string(REELCUT_TEST_DATA_DIR) + "/sample-job/";
    const std::vector<std::string> common{"--stock",       data + "St.dat", "--order",
                                          data + "Or.dat", "--ini",         data + "Reelcut.ini",
                                          "--json"};
    auto withEngine = [&](const char* engine) {
        std::vector<std::string> args = common;
        args.push_back("--engine");
        args.push_back(engine);
        return run(args);
    };
    const CliRun reference = withEngine("reference");
    const CliRun fast = withEngine("fast");
    EXPECT_EQ(reference.code, 0);
    EXPECT_EQ(fast.out, reference.out);
    // Only the fast output is searched, which suffices since it must equal the reference output.
    EXPECT_NE(fast.out.find(R"("total_calcs":123771)"), std::string::npos);
    EXPECT_EQ(withEngine("quick").code, 2);
}

// Without --method, or with sweep, the output is the same and has no "bound" key. With optimise
// under a 5 second limit the JSON gains one, and its figures must hang together: placed length at
// least the sweep's, the lost-material bound at most the lost material, the placeable-length bound
// at least the placed length, and the plan's figures matching the bound's placed length. An
// unknown method exits 2.
TEST(Cli, OptimiseGivesItsPlanWithTheBoundAndTheSweepStaysAsItWas) {
    const std::string data = std::string(REELCUT_TEST_DATA_DIR) + "/sample-job/";
    const std::vector<std::string> common{"--stock",       data + "St.dat", "--order",
                                          data + "Or.dat", "--ini",         data + "Reelcut.ini",
                                          "--json"};
    auto withMethod = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = common;
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    };
    const CliRun plain = withMethod({});
    const CliRun sweep = withMethod({"--method", "sweep"});
    EXPECT_EQ(sweep.out, plain.out) << "the sweep is the default";
    EXPECT_EQ(plain.out.find(R"("bound")"), std::string::npos);

    const CliRun optimised = withMethod({"--method", "optimise", "--time-limit", "5"});
    ASSERT_EQ(optimised.code, 0) << optimised.err;
    const auto json = nlohmann::json::parse(optimised.out);
    const auto swept = nlohmann::json::parse(plain.out);
    ASSERT_TRUE(json.contains("bound"));
    const auto& bound = json["bound"];
    EXPECT_GE(bound["placed_length"].get<std::int64_t>(),
              swept["figures"]["placed_length"].get<std::int64_t>());
    EXPECT_LE(bound["lost_material_bound"].get<std::int64_t>(),
              bound["lost_material"].get<std::int64_t>());
    EXPECT_GE(bound["placeable_length_bound"].get<std::int64_t>(),
              bound["placed_length"].get<std::int64_t>());
    EXPECT_EQ(json["figures"]["placed_length"], bound["placed_length"]);
    EXPECT_EQ(withMethod({"--method", "best"}).code, 2);
}

// Each case writes its own Reelcut.ini under [MainForm1] and may add flags. A method named in the
// file is used, a flag overrides it, and with neither the sweep runs. Bad values are refused with
// exit 2 and a message naming the file, even when a flag would override the bad value, as the last
// case shows.
TEST(Cli, TheSettingsFileChoosesTheMethodAndTheFlagsOverrideIt) {
    const std::string data = std::string(REELCUT_TEST_DATA_DIR) + "/sample-job/";
    TempFolder dir;
    const auto withIni = [&](const std::string& methodLines, std::vector<std::string> extra) {
        std::vector<std::string> args{"--stock",
                                      data + "St.dat",
                                      "--order",
                                      data + "Or.dat",
                                      "--json",
                                      "--ini",
                                      put(dir, "Reelcut.ini", "[MainForm1]\r\n" + methodLines)};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    };
    struct Case {
        const char* name;
        std::string methodLines;
        std::vector<std::string> flags;
        int code;
        bool optimised;
        const char* message; ///< part of the message on stderr
    };
    const std::vector<Case> cases{
        {"optimise from the file",
         "CBMethod_Value=optimise\r\nETimeLimit_Value=5\r\n",
         {},
         0,
         true,
         ""},
        {"the flag wins", "CBMethod_Value=optimise\r\n", {"--method", "sweep"}, 0, false, ""},
        {"the sweep by default", "ETimeLimit_Value=5\r\n", {}, 0, false, ""},
        {"a method the file gets wrong",
         "CBMethod_Value=best\r\n",
         {},
         2,
         false,
         "'best' is not a valid value for setting 'CBMethod_Value'; it may be sweep, optimise"},
        {"a time limit out of its range",
         "CBMethod_Value=optimise\r\nETimeLimit_Value=0\r\n",
         {},
         2,
         false,
         "setting 'ETimeLimit_Value'; it must be from 1 to 86400"},
        {"the time flag over a bad file value",
         "ETimeLimit_Value=0\r\n",
         {"--time-limit", "5"},
         2,
         false,
         "ETimeLimit_Value"},
    };
    // Refusals are checked by a part of the message plus the file's name; successful runs only by
    // whether the JSON holds the optimiser's "bound" key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = withIni(c.methodLines, c.flags);
        ASSERT_EQ(r.code, c.code) << r.err;
        if (c.code != 0) {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("Reelcut.ini"), std::string::npos) << r.err;
            continue;
        }
        EXPECT_EQ(nlohmann::json::parse(r.out).contains("bound"), c.optimised) << r.out;
    }
}

// A settings file is text someone else may have written: its values reach the terminal escaped,
// and the message stays UTF-8 whatever the file's encoding.
TEST(Cli, ASettingsFileValueIsShownEscaped) {
    const std::string data = std::string(REELCUT_TEST_DATA_DIR) + "/sample-job/";
    TempFolder dir;
    const struct {
        const char* name;
        std::string line;
        std::string shown; ///< the message after the settings file's name
    } cases[] = {
        {"a terminal escape", "CBMethod_Value=\x1B]0;x\x07\x1B[2Jbest",
         "'\\x1B]0;x\\x07\\x1B[2Jbest' is not a valid value for setting 'CBMethod_Value'; it "
         "may be sweep, optimise"},
        {"a Latin-1 byte", "CBMethod_Value=M\xE4rz",
         "'M\\xE4rz' is not a valid value for setting 'CBMethod_Value'; it may be sweep, "
         "optimise"},
        {"a tab", "CBMethod_Value=sw\teep",
         "'sw\\x09eep' is not a valid value for setting 'CBMethod_Value'; it may be sweep, "
         "optimise"},
        {"plain text", "CBMethod_Value=best",
         "'best' is not a valid value for setting 'CBMethod_Value'; it may be sweep, optimise"},
        {"a Latin-1 byte in a number", "EMin_Value=1\xB2",
         "'1\\xB2' is not a valid integer value for setting 'EMin_Value'"},
    };
    // Each value is written raw into the settings file. The message must show control bytes, a tab
    // and a byte above 0x7F as \xNN escapes, and plain text unchanged; the same holds for an
    // integer setting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ini = put(dir, "Reelcut.ini", "[MainForm1]\r\n" + c.line + "\r\n");
        // The sample job's own files are valid, so the settings value is the only thing refused.
        const CliRun r =
            run({"--stock", data + "St.dat", "--order", data + "Or.dat", "--ini", ini});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, ini + ": " + c.shown + "\n");
        // Nothing a terminal acts on and nothing that is not UTF-8: escaping changes nothing more.
        const std::string message = r.err.substr(0, r.err.size() - 1);
        EXPECT_EQ(escapedControls(message), message);
    }
}

// An order of 0 pieces leaves nothing to cut: exit 0, ran false, every figure 0, utilisation 0.0,
// empty progress, and no Result.dat even though --out is given.
TEST(Cli, NothingToCutJson) {
    TempFolder dir;
    const CliRun r = run({"--stock", put(dir, "St.dat", kStock), "--order",
                          put(dir, "Or.dat", "Number\tLength\r\n0\t100\r\n"), "--json", "--out",
                          (dir.path() / "out").string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              R"({"ran":false,"rows":[],"total_scrap":0,"back_to_stock":0,)"
              R"("remaining_stock":[],"remaining_order":[],"total_calcs":0,"stopped":false,)"
              R"("progress":"","figures":{"drums_used":0,"drum_length_used":0,)"
              R"("pieces_placed":0,"placed_length":0,"pieces_unplaced":0,"unplaced_length":0,)"
              R"("cut_loss":0,"total_scrap":0,"back_to_stock":0,"utilisation":0.0}})"
              "\n");
    EXPECT_FALSE(fs::exists(dir.path() / "out" / "Result.dat"));
}

// The readable form of the worked example. Duration differs from run to run, so the output is
// checked only up to "Duration:" and at its end.
TEST(Cli, ReadablePlan) {
    TempFolder dir;
    const CliRun r = run({"--stock", put(dir, "St.dat", kStock), "--order",
                          put(dir, "Or.dat", kOrder), "--min", "100"});
    EXPECT_EQ(r.code, 0);
    const std::string expectedStart = "Cutting plan\n"
                                      "  Drum remainder  Drum length  Lengths   Total\n"
                                      "               1         1000  600;396;    996\n"
                                      "             200          500  300;        300\n"
                                      "\n"
                                      "Total scrap:    1\n"
                                      "Back to stock:  200\n"
                                      "\n"
                                      "Plan figures\n"
                                      "  Drums used:       2 (length 1500)\n"
                                      "  Pieces placed:    3 (length 1296)\n"
                                      "  Pieces unplaced:  1 (length 100)\n"
                                      "  Total cut loss:   3\n"
                                      "  Utilisation:      86.4 %\n"
                                      "\n"
                                      "Remaining stock\n"
                                      "  Number  Length  Total\n"
                                      "       1     200    200\n"
                                      "\n"
                                      "Remaining order\n"
                                      "  Number  Length  Total\n"
                                      "       1     100    100\n"
                                      "\n"
                                      "Calculations:   47\n"
                                      "Duration:       ";
    EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
    // The last 13 characters are " s", a newline, "Finished!" and a newline.
    EXPECT_EQ(r.out.substr(r.out.size() - 13), " s\nFinished!\n");
}

// One drum of 1000 and one piece of 800 leave a remainder of 200. The settings file also checks
// that a ; comment line, a lower-case section name and spaces around = are accepted. Flags win
// over the file.
TEST(Cli, SettingsComeFromDefaultsThenIniThenFlags) {
    TempFolder dir;
    const std::string stock = put(dir, "St.dat", "Number\tLength\r\n1\t1000\r\n");
    const std::string order = put(dir, "Or.dat", "Number\tLength\r\n1\t800\r\n");
    // The remainder 200 lies in the band of the defaults (10 to 250). The ini file narrows the band
    // to nothing; its empty step and zero minimum rest are brought up to 1.
    const std::string ini = put(dir, "Reelcut.ini",
                                "; mine\r\n[mainform1]\r\nEMax_Value = 200\r\n"
                                "EStep_Value=\r\nEMin_Value=0\r\n");
    // Defaults only: 200 lies in the band, and no row is planned.
    CliRun r = run({"--stock", stock, "--order", order, "--json"});
    EXPECT_NE(r.out.find(R"("rows":[])"), std::string::npos) << r.out;
    // With the file, the band no longer holds 200, so the drum is cut and leaves 200.
    r = run({"--stock", stock, "--order", order, "--ini", ini, "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(R"("rows":[{"drumrest":200,)"), std::string::npos) << r.out;
    r = run({"--stock", stock, "--order", order, "--ini", ini, "--max", "10", "--min", "300",
             "--json"});
    EXPECT_NE(r.out.find(R"("rows":[])"), std::string::npos) << r.out; // 200 lies in the band
}

// A limit of 0 seconds stops the run before any row: exit 0, no rows, stopped true and progress
// "S:0 C:1".
TEST(Cli, TimeLimitStopsTheRun) {
    TempFolder dir;
    const CliRun r = run({"--stock", put(dir, "St.dat", kStock), "--order",
                          put(dir, "Or.dat", kOrder), "--time-limit", "0", "--json"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find(R"("rows":[],)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("stopped":true,"progress":"S:0 C:1")"), std::string::npos) << r.out;
}

// Limits beyond a year count as no limit: 31536001 is one second over 365 days of 86400 seconds,
// and the others are infinite, overflow a double, or reach large values only once mantissa and
// exponent are combined. Each run must finish with stopped false and the full Result.dat.
TEST(Cli, ALongTimeLimitIsNoLimit) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    for (const char* limit : {"1e10", "1e300", "inf", "+Infinity", "31536001", "1e400",
                              "0.00000000000000000000000000000000000000000000001e400",
                              "1000000000000000000000000000000000000000000000000000000e-40"}) {
        // Removed before each run so that the Result.dat compared was written by this run.
        fs::remove_all(out);
        const CliRun r =
            run({"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder),
                 "--min", "100", "--time-limit", limit, "--out", out.string(), "--json"});
        EXPECT_EQ(r.code, 0) << limit << ": " << r.err;
        EXPECT_NE(r.out.find(R"("stopped":false)"), std::string::npos) << limit << ": " << r.out;
        EXPECT_EQ(
            readBytes(out / "Result.dat"),
            "Drumrest\tDrum\tLengths\tTotal\r\n1\t1000\t600;396;\t996\r\n200\t500\t300;\t300\r\n")
            << limit;
    }
    // A limit within a year is kept; one too small for a double is 0 seconds.
    CliRun r = run({"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder),
                    "--time-limit", "3600", "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(R"("stopped":false)"), std::string::npos) << r.out;
    // Values that underflow to zero and negative zero are taken as 0 seconds and stop the run at
    // once, whereas -1e400 and -inf are refused as negative.
    for (const char* limit : {"1e-400", "-1e-400", "100000e-405", "-0"}) {
        r = run({"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder),
                 "--time-limit", limit, "--json"});
        EXPECT_EQ(r.code, 0) << limit << ": " << r.err;
        EXPECT_NE(r.out.find(R"("stopped":true)"), std::string::npos) << limit << ": " << r.out;
    }
}

// With --out and --log the plan goes to Result.dat and a log to Logs/logfile.txt, which starts
// with the stock lengths 500 and 1000; rfind at position 0 is a starts-with test.
TEST(Cli, WritesResultAndLogIntoTheOutFolder) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    const CliRun r =
        run({"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder), "--min",
             "100", "--out", out.string(), "--log"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(
        readBytes(out / "Result.dat"),
        "Drumrest\tDrum\tLengths\tTotal\r\n1\t1000\t600;396;\t996\r\n200\t500\t300;\t300\r\n");
    EXPECT_EQ(readBytes(out / "Logs" / "logfile.txt").rfind("Stock\r\n500\r\n1000\r\n", 0), 0u);

    // Without --log the Logs folder is left as it is.
    writeBytes(out / "Logs" / "notes.txt", "mine");
    const CliRun again = run({"--stock", put(dir, "St.dat", kStock), "--order",
                              put(dir, "Or.dat", kOrder), "--out", out.string()});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(readBytes(out / "Logs" / "notes.txt"), "mine");
    EXPECT_EQ(readBytes(out / "Logs" / "logfile.txt").rfind("Stock\r\n500\r\n1000\r\n", 0), 0u);

    // With --log the old files go, and only they.
    fs::create_directory(dir.path() / "elsewhere");
    writeBytes(dir.path() / "elsewhere" / "precious.txt", "p");
    fs::create_symlink(dir.path() / "elsewhere" / "precious.txt", out / "Logs" / "link");
    const CliRun logged = run({"--stock", put(dir, "St.dat", kStock), "--order",
                               put(dir, "Or.dat", kOrder), "--out", out.string(), "--log"});
    EXPECT_EQ(logged.code, 0) << logged.err;
    // notes.txt is gone, while the link stays and the file it points to keeps its content.
    EXPECT_FALSE(fs::exists(out / "Logs" / "notes.txt"));
    EXPECT_TRUE(fs::is_symlink(out / "Logs" / "link"));
    EXPECT_EQ(readBytes(dir.path() / "elsewhere" / "precious.txt"), "p");
}

// Logs is a link to another folder; with or without --log the run succeeds and the file in that
// folder keeps its content.
TEST(Cli, ALogsFolderThatIsALinkIsNotFollowed) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    fs::create_directories(out);
    fs::create_directory(dir.path() / "elsewhere");
    writeBytes(dir.path() / "elsewhere" / "precious.txt", "p");
    fs::create_directory_symlink(dir.path() / "elsewhere", out / "Logs");
    for (const bool logOn : {false, true}) {
        std::vector<std::string> args{"--stock", put(dir, "St.dat", kStock),
                                      "--order", put(dir, "Or.dat", kOrder),
                                      "--out",   out.string()};
        if (logOn) {
            args.push_back("--log");
        }
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(readBytes(dir.path() / "elsewhere" / "precious.txt"), "p") << logOn;
    }
}

// A folder named Result.dat makes the file impossible to create: exit 1 with a message naming the
// path, while the plan is still printed to its end.
TEST(Cli, AFailedResultWriteIsReported) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    fs::create_directories(out / "Result.dat");
    const CliRun r = run({"--stock", put(dir, "St.dat", kStock), "--order",
                          put(dir, "Or.dat", kOrder), "--out", out.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Cannot create file \"" + (out / "Result.dat").string() + "\""),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("Finished!"), std::string::npos);
}

// A folder sits where the log file belongs: exit 1 with exactly one line on stderr, starting with
// the failed path, while the printed plan and Result.dat are complete.
TEST(Cli, ALogThatCannotBeWrittenIsReportedOnceAndThePlanIsComplete) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    fs::create_directories(out / "Logs" / "logfile.txt"); // a folder where the file should be
    const CliRun r =
        run({"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder), "--min",
             "100", "--out", out.string(), "--log"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(
        r.err.rfind("Cannot create file \"" + (out / "Logs" / "logfile.txt").string() + "\"", 0),
        0u)
        << r.err;
    // One newline on stderr means the failure was reported once, not once per log write.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.out.find("               1         1000  600;396;    996\n"
                         "             200          500  300;        300\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Finished!"), std::string::npos);
    EXPECT_EQ(
        readBytes(out / "Result.dat"),
        "Drumrest\tDrum\tLengths\tTotal\r\n1\t1000\t600;396;\t996\r\n200\t500\t300;\t300\r\n");
}

// A file named Logs blocks the folder: exit 1 and the exact message with the system's reason,
// while the plan and Result.dat are still produced and the blocking file is left as it was.
TEST(Cli, ALogsFolderThatCannotBeMadeStillGivesThePlan) {
    TempFolder dir;
    const fs::path out = dir.path() / "app";
    fs::create_directories(out);
    writeBytes(out / "Logs", "a file in the way");
    const CliRun r =
        run({"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder), "--min",
             "100", "--out", out.string(), "--log"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Cannot create the folder \"" + (out / "Logs").string() +
                         "\". File exists. The calculation log was not written.\n");
    EXPECT_NE(r.out.find("               1         1000  600;396;    996\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Finished!"), std::string::npos);
    EXPECT_EQ(
        readBytes(out / "Result.dat"),
        "Drumrest\tDrum\tLengths\tTotal\r\n1\t1000\t600;396;\t996\r\n200\t500\t300;\t300\r\n");
    EXPECT_EQ(readBytes(out / "Logs"), "a file in the way");
}

// --log without --out has nowhere to write: exit 2 with a message giving the log's path.
TEST(Cli, LogNeedsAnOutFolder) {
    TempFolder dir;
    const CliRun r = run(
        {"--stock", put(dir, "St.dat", kStock), "--order", put(dir, "Or.dat", kOrder), "--log"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "--log needs --out: the log is written to <out>/Logs/logfile.txt\n");
}

// A refused job. An empty stock or order means that file is not written, so it is missing; ini "-"
// passes --ini with a path that does not exist; extra holds further flags.
struct BadInput {
    const char* name;
    std::string stock, order, ini;
    std::vector<std::string> extra;
    std::string message; ///< "{dir}" stands for the test folder
};

std::ostream& operator<<(std::ostream& os, const BadInput& c) {
    return os << c.name;
}

class CliBadInput : public ::testing::TestWithParam<BadInput> {};

// Each case runs twice, plain and with --apply, each time in a fresh folder. Every run must exit 2
// with nothing on stdout and the exact message, create no out folder, and leave the folder's
// listing as it was.
TEST_P(CliBadInput, RefusedWithAMessageAndNothingWritten) {
    const BadInput& c = GetParam();
    // With --apply the tables are read whole, and refused the same way.
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "--apply" : "plain");
        TempFolder dir;
        const fs::path out = dir.path() / "app";
        std::vector<std::string> args{"--stock", (dir.path() / "St.dat").string(),
                                      "--order", (dir.path() / "Or.dat").string(),
                                      "--out",   out.string()};
        if (!c.stock.empty()) {
            put(dir, "St.dat", c.stock);
        }
        if (!c.order.empty()) {
            put(dir, "Or.dat", c.order);
        }
        if (!c.ini.empty()) {
            args.push_back("--ini");
            args.push_back(c.ini == "-" ? (dir.path() / "missing.ini").string()
                                        : put(dir, "Reelcut.ini", c.ini));
        }
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        if (apply) {
            args.push_back("--apply");
        }
        // Taken after the inputs are written, so any difference is a file the CLI made.
        const std::vector<std::string> before = dir.entries();
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        std::string message = c.message;
        for (auto at = message.find("{dir}"); at != std::string::npos; at = message.find("{dir}")) {
            message.replace(at, 5, dir.path().string());
        }
        EXPECT_EQ(r.err, message + "\n");
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(dir.entries(), before);
    }
}

// A valid table of one row of 100, usable as stock or order.
const std::string kGood = "Number\tLength\r\n1\t100\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, CliBadInput,
    ::testing::Values(
        BadInput{"missingStock",
                 "",
                 kGood,
                 "",
                 {},
                 "{dir}/St.dat: Cannot open file \"{dir}/St.dat\". No such file or directory"},
        BadInput{"badInteger",
                 kGood,
                 "Number\tLength\r\n1\t50\r\n2\t7x\r\n",
                 "",
                 {},
                 "{dir}/Or.dat: line 3: '7x' is not a valid integer value for field 'Length'"},
        BadInput{
            "tooManyValues",
            "Number\tLength\r\n1\t2\t3\r\n",
            kGood,
            "",
            {},
            "{dir}/St.dat: line 2: List index out of bounds (2): the line has 3 values, more than "
            "the 2 columns named in the header"},
        BadInput{"beyond32Bits",
                 "Number\tLength\r\n1\t2147483648\r\n",
                 kGood,
                 "",
                 {},
                 "{dir}/St.dat: line 2: '2147483648' is not a valid integer value for field "
                 "'Length'"},
        BadInput{"negativeLength",
                 kGood,
                 "Number\tLength\r\n1\t5\r\n3\t-20\r\n",
                 "",
                 {},
                 "{dir}/Or.dat: line 3: the length -20 is negative; lengths must be 0 or more"},
        BadInput{"negativeStockLengthAfterEmptyLines",
                 "Number\tLength\r\n\r\n\t\r\n2\t-40\r\n",
                 kGood,
                 "",
                 {},
                 "{dir}/St.dat: line 4: the length -40 is negative; lengths must be 0 or more"},
        BadInput{"iniNotANumber",
                 kGood,
                 kGood,
                 "[MainForm1]\r\nEMin_Value=ten\r\n",
                 {},
                 "{dir}/Reelcut.ini: 'ten' is not a valid integer value for setting "
                 "'EMin_Value'"},
        BadInput{"iniMissing",
                 kGood,
                 kGood,
                 "-",
                 {},
                 "{dir}/missing.ini: the settings file does not exist"},
        BadInput{"flagNotANumber",
                 kGood,
                 kGood,
                 "",
                 {"--step", "1.5"},
                 "--step: '1.5' is not a valid integer value"},
        BadInput{"flagBelowMinimum",
                 kGood,
                 kGood,
                 "",
                 {"--step", "0"},
                 "The setting 'Calculation precision' is 0; it must be at least 1"},
        BadInput{"negativeCutLoss",
                 kGood,
                 kGood,
                 "",
                 {"--fixed", "-1"},
                 "The setting 'Fixed' is -1; it must be at least 0"},
        BadInput{"timeLimitNan",
                 kGood,
                 kGood,
                 "",
                 {"--time-limit", "nan"},
                 "--time-limit: 'nan' is not a number of seconds"},
        BadInput{"timeLimitText",
                 kGood,
                 kGood,
                 "",
                 {"--time-limit", "10s"},
                 "--time-limit: '10s' is not a number of seconds"},
        BadInput{"timeLimitNegative",
                 kGood,
                 kGood,
                 "",
                 {"--time-limit", "-1"},
                 "--time-limit: -1 is negative; the time limit is 0 seconds or more"},
        BadInput{"timeLimitHugeNegative",
                 kGood,
                 kGood,
                 "",
                 {"--time-limit", "-1e400"},
                 "--time-limit: -1e400 is negative; the time limit is 0 seconds or more"},
        BadInput{"timeLimitMinusInfinity",
                 kGood,
                 kGood,
                 "",
                 {"--time-limit", "-inf"},
                 "--time-limit: -inf is negative; the time limit is 0 seconds or more"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace reelcut::test
