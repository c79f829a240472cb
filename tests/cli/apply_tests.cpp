// reelcut-cli --apply: the stock and the order that the plan leaves, written both or neither.
#include "cli_run.h"
#include "support/cut_short_write.h"
#include "support/planted_files.h"
#include "support/rival_write.h"
#include "support/test_support.h"
#include "tables/file_pair.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// With --min 100 the plan cuts 600 and 396 from the drum of 1000 (rest 1, scrap) and 300 from the
// drum of 500 (rest 200, back to stock); the piece of 100 finds no drum.
const std::string kStock =
    "Number\tLength\tReference\tPlace\r\n1\t500\tD-5\thall\r\n3\t80\tends\tbin"
    "\r\n1\t1000\t\tyard\r\n";
const std::string kOrder =
    "Number\tLength\tReference\r\n1\t600\tA\r\n1\t396\tB\r\n1\t300\tC\r\n1\t100\tD\r\n";
// What the plan leaves: the 500 and 1000 rows are used up and the 80s stay. The rest of 200 comes
// back as a new last row, whose Reference is the drum's with " rest" added and whose Place is
// copied from the drum. The rest of 1 from the 1000 without a reference is scrapped, so no "rest
// of 1000" row appears.
const std::string kStockAfter =
    "Number\tLength\tReference\tPlace\r\n3\t80\tends\tbin\r\n1\t200\tD-5 rest\thall\r\n";
// Only the piece that found no drum is still ordered.
const std::string kOrderAfter = "Number\tLength\tReference\r\n1\t100\tD\r\n";

// Sorted so that comparisons do not depend on the order in which the directory lists its entries.
Names entriesOf(const fs::path& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class CliApply : public ::testing::Test {
protected:
    // Writes both inputs fresh. Some tests call it again by hand to restore the folder between the
    // rounds of a loop.
    void SetUp() override {
        writeBytes(m_dir / "St.dat", kStock);
        writeBytes(m_dir / "Or.dat", kOrder);
    }
    // Clears any step hook, so one set by a test cannot reach the next.
    void TearDown() override { setPairStepHook({}); }
    /// Runs on the test folder's stock and order with --min 100 and the arguments given.
    CliRun runOnInputs(std::vector<std::string> extra) {
        // Every run uses --min 100, the value the plan described above depends on.
        std::vector<std::string> args{"--stock", (m_dir / "St.dat").string(),
                                      "--order", (m_dir / "Or.dat").string(),
                                      "--min",   "100"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }
    void expectInputsUntouched() {
        EXPECT_EQ(readBytes(m_dir / "St.dat"), kStock);
        EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrder);
    }
    TempFolder m_dir;
    // The fixture does not create this folder; the first test shows that a run given it as --out
    // makes it.
    fs::path m_out = m_dir.path() / "app";
};

// The report's numbers follow the plan above. Drums of 500 and 1000 are used up (2). One rest of
// 200 goes back and one of 1 is scrapped. Pieces of 600, 396 and 300 are cut, finishing three
// order rows.
TEST_F(CliApply, WritesTheRemainingStockAndOrderIntoTheOutFolder) {
    const CliRun r = runOnInputs({"--out", m_out.string(), "--apply"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readBytes(m_out / "St.dat"), kStockAfter);
    EXPECT_EQ(readBytes(m_out / "Or.dat"), kOrderAfter);
    // The out folder was empty, so no .prev files appear beside the two updated files and
    // Result.dat.
    EXPECT_EQ(entriesOf(m_out), (Names{"Or.dat", "Result.dat", "St.dat"}));
    expectInputsUntouched();
    const std::string report = "\nStock updated: " + (m_out / "St.dat").string() + " and " +
                               (m_out / "Or.dat").string() +
                               " written (the files they replaced are kept as .prev)\n"
                               "  Drums used:       2 (stock rows used up: 2)\n"
                               "  Rests to stock:   1 (new stock rows)\n"
                               "  Rests scrapped:   1\n"
                               "  Pieces cut:       3 (order rows done: 3)\n";
    // Checked first, so the substr below is never given a start past the string's end, which would
    // throw.
    ASSERT_GE(r.out.size(), report.size());
    EXPECT_EQ(r.out.substr(r.out.size() - report.size()), report);
    EXPECT_NE(r.out.find("Finished!\n"), std::string::npos);
}

TEST_F(CliApply, JsonTellsWhatWasApplied) {
    const CliRun r = runOnInputs({"--out", m_out.string(), "--apply", "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string tail =
        R"("applied":true,"update":{"drums_used":2,"stock_rows_used_up":2,"rests_to_stock":1,)"
        R"("rests_scrapped":1,"pieces_cut":3,"order_rows_done":3}})"
        "\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
    // Without --apply the JSON is as it always was.
    const CliRun plain = runOnInputs({"--json"});
    EXPECT_EQ(plain.out.find("applied"), std::string::npos) << plain.out;
}

TEST_F(CliApply, TheInputFilesThemselvesAreReplacedBothWithTheirOldOnesKept) {
    // With the input folder as --out, the update replaces the inputs themselves.
    const CliRun r = runOnInputs({"--out", m_dir.path().string(), "--apply"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(m_dir / "St.dat"), kStockAfter);
    EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrderAfter);
    EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), kStock);
    EXPECT_EQ(readBytes(m_dir / "Or.dat.prev"), kOrder);
    // Applied again, the plan of what is left: the old pair moves on to .prev.
    const CliRun again = runOnInputs({"--out", m_dir.path().string(), "--apply"});
    EXPECT_EQ(again.code, 0) << again.err;
    // After the second run, the .prev files hold the first update's output, the pair that run
    // replaced.
    EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), kStockAfter);
    EXPECT_EQ(readBytes(m_dir / "Or.dat.prev"), kOrderAfter);
}

// Without --out nothing is written: exit code 2, empty stdout, and the folder still holds just the
// two inputs, not even Result.dat.
TEST_F(CliApply, NeedsAnOutFolder) {
    const CliRun r = runOnInputs({"--apply"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "--apply needs --out: the updated stock and order are written to "
                     "<out>/St.dat and <out>/Or.dat\n");
    EXPECT_EQ(entriesOf(m_dir.path()), (Names{"Or.dat", "St.dat"}));
    expectInputsUntouched();
}

TEST_F(CliApply, AStoppedRunIsNotApplied) {
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "text");
        // A time limit of 0 stops the run. In both output forms the update must then be refused
        // with exit code 1 and no .prev made.
        std::vector<std::string> args{"--out", m_dir.path().string(), "--apply", "--time-limit",
                                      "0"};
        if (json) {
            args.push_back("--json");
        }
        const CliRun r = runOnInputs(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "The run was stopped before its end (time limit or Ctrl+C), so its plan "
                         "is not applied: " +
                             (m_dir / "St.dat").string() + " and " + (m_dir / "Or.dat").string() +
                             " were not written\n");
        if (json) {
            EXPECT_NE(r.out.find(R"("stopped":true)"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(R"("applied":false})"), std::string::npos) << r.out;
        } else {
            EXPECT_NE(r.out.find("Stopped!\n"), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("Stock updated"), std::string::npos) << r.out;
        }
        expectInputsUntouched();
        EXPECT_FALSE(fs::exists(m_dir / "St.dat.prev"));
    }
}

TEST_F(CliApply, AFileThatCannotBeWrittenLeavesBothAsTheyWere) {
    // Each case spoils the out folder so that one half of the pair cannot be written, then checks
    // the other half is left as it was.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* named;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"a folder in the order's place",
         [](const fs::path& out) { fs::create_directories(out / "Or.dat" / "inside"); }, "Or.dat",
         "It is not a regular file"},
        {"a folder in the place of the stock's copy",
         [](const fs::path& out) {
             // St.dat exists here, so replacing it means keeping it as St.dat.prev, and a
             // non-empty folder of that name stands in the way.
             writeBytes(out / "St.dat", "Number\tLength\r\n");
             fs::create_directories(out / "St.dat.prev" / "inside");
         },
         "St.dat.prev", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied out folder.
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        c.spoil(m_out);
        // Taken before the run, so the check below knows whether St.dat must keep its bytes or
        // must not have appeared.
        const bool stockThere = fs::exists(m_out / "St.dat");
        const CliRun r = runOnInputs({"--out", m_out.string(), "--apply"});
        EXPECT_EQ(r.code, 1);
        // The error quotes the path that could not be written and gives the reason after it.
        EXPECT_NE(r.err.find("\"" + (m_out / c.named).string() + "\""), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("The stock was not updated."), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("Stock updated"), std::string::npos);
        if (stockThere) {
            EXPECT_EQ(readBytes(m_out / "St.dat"), "Number\tLength\r\n");
        } else {
            EXPECT_FALSE(fs::exists(m_out / "St.dat"));
        }
        expectInputsUntouched();
    }
}

TEST_F(CliApply, AnInputThatAnotherProgramChangedDuringTheRunIsNotWrittenOver) {
    const std::string theirs = "Number\tLength\tReference\tPlace\r\n9\t900\tnew\there\r\n";
    // Once the first file has been read, the hook rewrites St.dat, as another program would
    // between the read and the write.
    setPairStepHook([this, &theirs](PairStep step) {
        if (step == PairStep::ReadFirst) {
            writeBytes(m_dir / "St.dat", theirs);
        }
        return 0;
    });
    const CliRun r = runOnInputs({"--out", m_dir.path().string(), "--apply"});
    // Exit code 3 marks an input that changed. The other program's bytes stay, Or.dat stays, and
    // no .prev is made for either file.
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "\"" + (m_dir / "St.dat").string() +
                         "\" no longer holds what the plan was made from: the stock changed "
                         "since it was read; plan again. The stock was not updated.\n");
    EXPECT_EQ(readBytes(m_dir / "St.dat"), theirs);
    EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrder);
    EXPECT_FALSE(fs::exists(m_dir / "St.dat.prev"));
    EXPECT_FALSE(fs::exists(m_dir / "Or.dat.prev"));
}

TEST_F(CliApply, ALinkPlantedBesideTheJobIsNeverFollowed) {
    // Both .prev names are made links to another file in the folder. Whether the update succeeds
    // or fails, that file must keep its bytes.
    const std::string victim = "ssh-ed25519 AAAA the victim's key\n";
    for (const bool updateFails : {false, true}) {
        SCOPED_TRACE(updateFails ? "the update then fails" : "the update succeeds");
        // SetUp restores the inputs, and the previous round's leftovers are removed; fs::remove on
        // a link removes the link, not its target.
        SetUp();
        for (const char* name : {"St.dat.prev", "Or.dat.prev", "authorized_keys"}) {
            fs::remove(m_dir / name);
        }
        writeBytes(m_dir / "authorized_keys", victim);
        fs::create_symlink(m_dir / "authorized_keys", m_dir / "St.dat.prev");
        fs::create_symlink(m_dir / "authorized_keys", m_dir / "Or.dat.prev");
        if (updateFails) {
            // A read-only Or.dat makes the update fail, so the links are met on the failing path
            // as well.
            ASSERT_EQ(::chmod((m_dir / "Or.dat").c_str(), 0444), 0);
        }
        const CliRun r = runOnInputs({"--out", m_dir.path().string(), "--apply"});
        EXPECT_EQ(readBytes(m_dir / "authorized_keys"), victim);
        if (updateFails) {
            EXPECT_EQ(r.code, 1) << r.err;
            expectInputsUntouched();
            // Removed so that the read-only file does not remain in the folder after the loop.
            fs::remove(m_dir / "Or.dat");
        } else {
            EXPECT_EQ(r.code, 0) << r.err;
            // On success the links are gone, and the .prev names are regular files holding the old
            // inputs.
            EXPECT_FALSE(fs::is_symlink(m_dir / "St.dat.prev"));
            EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), kStock);
            EXPECT_EQ(readBytes(m_dir / "Or.dat.prev"), kOrder);
        }
    }
}

// A read-only file and a file owned by another user are not replaced: exit code 1, a message
// naming the file, and only Result.dat added to the folder.
TEST_F(CliApply, AReadOnlyOrAnotherUsersFileIsNotReplaced) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> protect;
        std::string message;
    } cases[] = {
        {"a read-only stock",
         [](const fs::path& dir) { ASSERT_EQ(::chmod((dir / "St.dat").c_str(), 0444), 0); },
         "\"{dir}/St.dat\" is read-only, so it is not replaced. The stock was not updated.\n"},
        {"another user's order",
         [](const fs::path& dir) {
             // Changing a file's owner to another uid needs privileges. If that is refused, the
             // ASSERT records a failure but returns only from the lambda.
             ASSERT_EQ(::chown((dir / "Or.dat").c_str(), ::geteuid() + 4242, ::getegid()), 0);
         },
         "\"{dir}/Or.dat\" belongs to another user, so it is not replaced. The stock was not "
         "updated.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from freshly written inputs.
        fs::remove(m_dir / "St.dat");
        fs::remove(m_dir / "Or.dat");
        SetUp();
        c.protect(m_dir.path());
        const CliRun r = runOnInputs({"--out", m_dir.path().string(), "--apply"});
        std::string message = c.message;
        // "{dir}" is five characters long and is replaced with the folder's path.
        message.replace(message.find("{dir}"), 5, m_dir.path().string());
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, message);
        expectInputsUntouched();
        // Result.dat is still written; only the update is refused.
        EXPECT_EQ(entriesOf(m_dir.path()), (Names{"Or.dat", "Result.dat", "St.dat"}));
    }
}

TEST_F(CliApply, TheCopiesKeepTheModeOfAPrivateStock) {
    // The copy of a 0600 stock must keep 0600. Masking with 0777 drops the file-type bits of
    // st_mode.
    ASSERT_EQ(::chmod((m_dir / "St.dat").c_str(), 0600), 0);
    const CliRun r = runOnInputs({"--out", m_dir.path().string(), "--apply"});
    ASSERT_EQ(r.code, 0) << r.err;
    struct stat info {};
    ASSERT_EQ(::stat((m_dir / "St.dat.prev").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CliApply, AnUpdateThatCutsNothingWritesNothing) {
    // A .prev from an earlier update is planted to show that a run which cuts nothing leaves it in
    // place.
    writeBytes(m_dir / "St.dat.prev", "the stock before the first update");
    writeBytes(m_dir / "Or.dat", "Number\tLength\r\n1\t5000\r\n"); // fits no drum
    const CliRun r = runOnInputs({"--out", m_dir.path().string(), "--apply"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\nStock not updated: the plan cuts nothing, so " +
                         (m_dir / "St.dat").string() + " and " + (m_dir / "Or.dat").string() +
                         " stay as they are\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(readBytes(m_dir / "St.dat"), kStock);
    EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), "the stock before the first update");
    EXPECT_FALSE(fs::exists(m_dir / "Or.dat.prev"));
    // The JSON form of the same run reports applied as false.
    const CliRun json = runOnInputs({"--out", m_dir.path().string(), "--apply", "--json"});
    EXPECT_NE(json.out.find(R"("applied":false)"), std::string::npos) << json.out;
}

/// Leaves the test folder as a kill between the two renames of an update leaves it.
void cutShortBetweenTheRenames(const fs::path& dir) {
    ASSERT_TRUE(cutShortPairWrite({dir / "St.dat", kStockAfter, std::nullopt},
                                  {dir / "Or.dat", kOrderAfter, std::nullopt},
                                  PairStep::ReplaceSecond));
    ASSERT_EQ(readBytes(dir / "St.dat"), kStockAfter);
    ASSERT_EQ(readBytes(dir / "Or.dat"), kOrder);
}

TEST_F(CliApply, AnUpdateCutShortIsFinishedBeforeTheNextRunAndNeverMadeTwice) {
    cutShortBetweenTheRenames(m_dir.path());
    // A run without --apply still finishes the cut-short update first, reports it on stderr and
    // removes the journal. The update is not made a second time.
    const CliRun r = runOnInputs({"--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "An update of " + (m_dir / "St.dat").string() + " and " +
                         (m_dir / "Or.dat").string() +
                         " that was cut short has been finished: both hold the update\n");
    EXPECT_EQ(readBytes(m_dir / "St.dat"), kStockAfter);
    EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrderAfter);
    EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), kStock);
    EXPECT_FALSE(fs::exists(m_dir / "St.dat.journal"));

    // A journal that cannot be settled stops every run on these files until it is seen to.
    SetUp();
    cutShortBetweenTheRenames(m_dir.path());
    // Or.dat now holds neither the old order nor the new one, so the journal can be neither
    // finished nor undone.
    writeBytes(m_dir / "Or.dat", "Number\tLength\r\n1\t1\r\n"); // another program's change
    const CliRun refused = runOnInputs({"--out", m_dir.path().string(), "--apply"});
    // Exit code 2, with a pointer to the journal. St.dat and its .prev stay as the cut-short write
    // left them.
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("(see \"" + (m_dir / "St.dat.journal").string() + "\")"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(readBytes(m_dir / "St.dat"), kStockAfter);
    EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), kStock);
}

TEST_F(CliApply, AFailureAfterTheUpdateStillEndsInSuccessSayingWhatWasDone) {
    // A file name that is not UTF-8 (Latin-1 "März") cannot go into the JSON as it is.
    const fs::path list = m_dir.path() / "Liste_M\xE4rz.csv";
    // The cut list's path is not UTF-8. The JSON replaces its bad bytes and stderr says so, yet
    // the exit code stays 0 and every file is written.
    const CliRun r =
        runOnInputs({"--out", m_out.string(), "--apply", "--json", "--cut-list", list.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["applied"].get<bool>());
    EXPECT_TRUE(json["cut_list"]["written"].get<bool>());
    EXPECT_NE(json["cut_list"]["file"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(r.err, "A file name or reference is not valid UTF-8: in the JSON its bad bytes are "
                     "shown as U+FFFD\n");
    EXPECT_EQ(readBytes(m_out / "St.dat"), kStockAfter);
    EXPECT_TRUE(fs::exists(list));

    // The cut list fails after the update: reported, and still a success.
    fs::remove_all(m_out);
    // A folder at the cut list's path makes that write fail after the update is done.
    fs::create_directories(m_dir / "a folder.csv");
    const CliRun failed = runOnInputs(
        {"--out", m_out.string(), "--apply", "--cut-list", (m_dir / "a folder.csv").string()});
    // The update already happened, so the run still reports it on stdout and ends with 0, with the
    // cut list's failure on stderr.
    EXPECT_EQ(failed.code, 0) << failed.err;
    EXPECT_NE(failed.err.find("The cut list was not written."), std::string::npos) << failed.err;
    EXPECT_NE(failed.out.find("Stock updated: "), std::string::npos);
}

/// Two runs with --apply on the same folder, started together: the first, in a process of its
/// own, is held at each step of its write while the second comes to write.
class CliApplyTogether : public CliApply, public ::testing::WithParamInterface<PairStep> {};

// Runs once per step in kLockedPairSteps, with the first run, in its own process, held at that
// step.
TEST_P(CliApplyTogether, OfTwoRunsOnTheSameStockExactlyOneIsApplied) {
    const std::vector<std::string> apply{"--out", m_dir.path().string(), "--apply", "--json"};
    // The first reads and plans, then waits before it writes until the second has read too.
    RivalWrite first([&] { return runOnInputs(apply).code; }, GetParam(), true);
    ASSERT_TRUE(first.started());
    char held = 0;
    bool waited = false;
    // In the second run, reaching LockFolder lets the first go on to its held step and reads what
    // it reports. The first time the second waits for the lock, it releases the first, so the
    // first's write and the second's wait overlap.
    setPairStepHook([&](PairStep step) {
        if (step == PairStep::LockFolder) {
            first.go();
            held = first.next();
        } else if (step == PairStep::WaitForLock && !waited) {
            waited = true;
            first.release();
        }
        return 0;
    });
    const CliRun second = runOnInputs(apply);
    // Cleared as soon as the second run returns, before the checks.
    setPairStepHook({});
    EXPECT_EQ(held, 'H');
    EXPECT_TRUE(waited) << "the second did not wait for the first";
    EXPECT_EQ(first.finish(), 0) << "the first was not applied";
    // The second must see that the stock changed since it read it (exit code 3). The files must
    // end as the first alone leaves them, with no extra entries.
    EXPECT_EQ(second.code, 3) << second.err;
    EXPECT_EQ(second.err, "\"" + (m_dir / "St.dat").string() +
                              "\" no longer holds what the plan was made from: the stock changed "
                              "since it was read; plan again. The stock was not updated.\n");
    EXPECT_FALSE(nlohmann::json::parse(second.out)["applied"].get<bool>());
    // What the first alone makes, with the files as they were before it.
    EXPECT_EQ(readBytes(m_dir / "St.dat"), kStockAfter);
    EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrderAfter);
    EXPECT_EQ(readBytes(m_dir / "St.dat.prev"), kStock);
    EXPECT_EQ(readBytes(m_dir / "Or.dat.prev"), kOrder);
    EXPECT_EQ(entriesOf(m_dir.path()),
              (Names{"Or.dat", "Or.dat.prev", "Result.dat", "St.dat", "St.dat.prev"}));
}

// pairStepName gives each instance a readable name.
INSTANTIATE_TEST_SUITE_P(EveryStep, CliApplyTogether, ::testing::ValuesIn(kLockedPairSteps),
                         [](const ::testing::TestParamInfo<PairStep>& info) {
                             return std::string(pairStepName(info.param));
                         });

// Each case gives a file or link to another user and checks the run refuses it with the case's
// exit code: 2 for the journal and stock cases, 1 for Result.dat and the log.
TEST_F(CliApply, AFileOrLinkAnotherUserPlantedIsNeverUsed) {
    const std::string victim = "Number\tLength\r\n1\t5\r\n";
    const std::string planted = "Number\tLength\r\n1\t1\r\n";
    const fs::path elsewhere = m_dir.path() / "elsewhere";
    const struct {
        const char* name;
        std::function<void(const fs::path& dir)> plantFiles;
        const char* named; ///< the planted file, named by the failure
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {"a journal and a copy that would undo",
         [&](const fs::path& dir) {
             writeUndoingJournal(dir, kStock, kOrder, planted);
             ASSERT_TRUE(handToOtherUser(dir / "St.dat.prev"));
             ASSERT_TRUE(handToOtherUser(dir / "St.dat.journal"));
         },
         "St.dat.journal",
         {},
         2},
        {"a journal and a staged file that would finish",
         [&](const fs::path& dir) {
             writeFinishingJournal(dir, kStock, kOrder, planted);
             ASSERT_TRUE(handToOtherUser(dir / kPlantedStaged));
             ASSERT_TRUE(handToOtherUser(dir / "St.dat.journal"));
         },
         "St.dat.journal",
         {"--out", m_dir.path().string(), "--apply"},
         2},
        {"a link as the stock",
         [&](const fs::path& dir) {
             fs::remove(dir / "St.dat");
             fs::create_symlink(elsewhere / "victim", dir / "St.dat");
             ASSERT_TRUE(handToOtherUser(dir / "St.dat"));
         },
         "St.dat",
         {},
         2},
        {"a link as Result.dat",
         [&](const fs::path& dir) {
             fs::create_symlink(elsewhere / "victim", dir / "app" / "Result.dat");
             ASSERT_TRUE(handToOtherUser(dir / "app" / "Result.dat"));
         },
         "app/Result.dat",
         {"--out", (m_dir / "app").string()},
         1},
        {"a link as the log",
         [&](const fs::path& dir) {
             fs::create_directories(dir / "app" / "Logs");
             fs::create_symlink(elsewhere / "victim", dir / "app" / "Logs" / "logfile.txt");
             ASSERT_TRUE(handToOtherUser(dir / "app" / "Logs" / "logfile.txt"));
         },
         "app/Logs/logfile.txt",
         {"--out", (m_dir / "app").string(), "--log"},
         1},
        {"a link as the log folder",
         [&](const fs::path& dir) {
             fs::create_symlink(elsewhere, dir / "app" / "Logs");
             ASSERT_TRUE(handToOtherUser(dir / "app" / "Logs"));
         },
         "app/Logs",
         {"--out", (m_dir / "app").string(), "--log"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the test folder, including elsewhere and app, before each case rebuilds it.
        for (const std::string& name : entriesOf(m_dir.path())) {
            fs::remove_all(m_dir / name);
        }
        SetUp();
        fs::create_directories(elsewhere);
        fs::create_directories(m_dir / "app");
        writeBytes(elsewhere / "victim", victim);
        c.plantFiles(m_dir.path());
        // Read after planting, since the link case replaces St.dat.
        const std::string stock = readBytes(m_dir / "St.dat");
        const CliRun r = runOnInputs(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        // plantedRefusal gives the message expected for the planted path.
        EXPECT_NE(r.err.find(plantedRefusal(m_dir / c.named)), std::string::npos) << r.err;
        // Nothing may be written through the links: their target keeps its bytes, and its folder
        // gains no entry.
        EXPECT_EQ(readBytes(elsewhere / "victim"), victim);
        EXPECT_EQ(entriesOf(elsewhere), Names{"victim"});
        EXPECT_EQ(readBytes(m_dir / "St.dat"), stock);
        EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrder);
        struct stat info {};
        // lstat looks at the entry itself, so it is the link's own owner that is checked, not its
        // target's.
        EXPECT_TRUE(::lstat((m_dir / c.named).c_str(), &info) == 0 && info.st_uid == kOtherUser)
            << "the planted file was not left as it was";
    }
}

} // namespace
} // namespace reelcut::test
