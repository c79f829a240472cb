// The one preparation of a run: the refusals, whether there is anything to cut, and which old log
// files go, by the rule of each front end.
#include "app/run_preparation.h"
#include "engine/calc_log.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

/// Who prepares the run, with the switch that decides its rule for the old log files.
enum class FrontEnd { Window, ReadOnlyWindow, CliWithLog, CliWithoutLog };

OldLogClearing clearingOf(FrontEnd frontEnd, const fs::path& appDir) {
    switch (frontEnd) {
    case FrontEnd::Window:
        return OldLogClearing::forWindow(appDir, false);
    case FrontEnd::ReadOnlyWindow:
        return OldLogClearing::forWindow(appDir, true);
    case FrontEnd::CliWithLog:
        return OldLogClearing::forCli(appDir, true);
    case FrontEnd::CliWithoutLog:
        return OldLogClearing::forCli(appDir, false);
    }
    return {};
}

std::vector<InputRow> singles(std::initializer_list<std::int32_t> lengths) {
    std::vector<InputRow> rows;
    for (const std::int32_t length : lengths) {
        rows.push_back({1, length});
    }
    return rows;
}

const CuttingJob kRunnable{CutSettings{}, singles({1000}), singles({600})};
const CuttingJob kNegativeStock{CutSettings{}, {{1, 100}, {2, -5}}, singles({50})};
const CuttingJob kNegativeOrder{CutSettings{}, singles({100}), {{1, 50}, {1, -1}}};
const CuttingJob kMinRestZero{CutSettings{1, 1, 10, 0, 1, 1}, singles({1000}), singles({600})};
const CuttingJob kEmptyStock{CutSettings{}, {}, singles({5})};
const CuttingJob kEmptyOrder{
    CutSettings{}, singles({1000}), {{0, 100}, {-2, 50}, {std::nullopt, 7}}};
const CuttingJob kTooMany{CutSettings{}, singles({1000}), {{60'000'000, 10}, {60'000'000, 20}}};

const std::string kNegativeStockText =
    "Stock row 2: the length -5 is negative; lengths must be 0 or more";
const std::string kNegativeOrderText =
    "Order row 2: the length -1 is negative; lengths must be 0 or more";
const std::string kMinRestZeroText =
    "The setting 'Minimum rest length' is 0; it must be at least 1";
const std::string kTooManyText =
    "Order holds 120,000,000 pieces in all; at most 100,000,000 can be calculated";
constexpr auto kStock = RowRefusal::Table::Stock;
constexpr auto kOrder = RowRefusal::Table::Order;

TEST(Preparation, RefusalWorkAndOldLogsByTheRuleOfEachFrontEnd) {
    struct Case {
        const char* name;
        FrontEnd frontEnd;
        const CuttingJob& job;
        std::string refusal; ///< "" when the job is accepted
        std::optional<std::pair<RowRefusal::Table, std::size_t>> refusedRow;
        bool hasWork;
        bool logsCleared;
    };
    const Case cases[] = {
        // The window clears at every Start, whatever becomes of the job...
        {"windowRunnable", FrontEnd::Window, kRunnable, "", {}, true, true},
        {"windowRefusedSetting", FrontEnd::Window, kMinRestZero, kMinRestZeroText, {}, false, true},
        {"windowNegativeLength", FrontEnd::Window, kNegativeStock, kNegativeStockText,
         std::pair{kStock, 1}, false, true},
        {"windowEmptyStock", FrontEnd::Window, kEmptyStock, "", {}, false, true},
        // ... unless it only looks at a data folder that another window holds.
        {"readOnlyRunnable", FrontEnd::ReadOnlyWindow, kRunnable, "", {}, true, false},
        {"readOnlyRefused", FrontEnd::ReadOnlyWindow, kNegativeStock, kNegativeStockText,
         std::pair{kStock, 1}, false, false},
        // reelcut-cli clears only with --log, and never for a refused job.
        {"cliWithLogRunnable", FrontEnd::CliWithLog, kRunnable, "", {}, true, true},
        {"cliWithLogEmptyOrder", FrontEnd::CliWithLog, kEmptyOrder, "", {}, false, true},
        {"cliWithLogNegativeLength", FrontEnd::CliWithLog, kNegativeOrder, kNegativeOrderText,
         std::pair{kOrder, 1}, false, false},
        {"cliWithLogRefusedSetting",
         FrontEnd::CliWithLog,
         kMinRestZero,
         kMinRestZeroText,
         {},
         false,
         false},
        {"cliWithoutLogRunnable", FrontEnd::CliWithoutLog, kRunnable, "", {}, true, false},
        {"cliWithoutLogTooManyPieces",
         FrontEnd::CliWithoutLog,
         kTooMany,
         kTooManyText,
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        fs::create_directory(logFolder(dir.path()));
        writeBytes(logFolder(dir.path()) / "old.txt", "o");

        const PreparedRun prepared = prepareRun(c.job, clearingOf(c.frontEnd, dir.path()));

        EXPECT_EQ(prepared.accepted() ? std::string() : prepared.refusal.message(), c.refusal);
        ASSERT_EQ(prepared.refusedRow.has_value(), c.refusedRow.has_value());
        if (c.refusedRow) {
            EXPECT_EQ(prepared.refusedRow->table, c.refusedRow->first);
            EXPECT_EQ(prepared.refusedRow->row, c.refusedRow->second);
        }
        EXPECT_EQ(prepared.hasWork, c.hasWork);
        if (prepared.accepted()) {
            EXPECT_EQ(prepared.job, c.job) << "the job goes to the run as it was given";
        }
        EXPECT_EQ(!fs::exists(logFolder(dir.path()) / "old.txt"), c.logsCleared);
    }
}

// A rule that names no program folder clears nothing, not the Logs folder of wherever the
// program happens to run.
TEST(Preparation, ARuleWithoutAFolderClearsNothing) {
    TempFolder dir;
    fs::create_directory(dir / "Logs");
    writeBytes(dir / "Logs" / "old.txt", "o");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const PreparedRun prepared =
        prepareRun(kRunnable, OldLogClearing{OldLogClearing::When::Always, {}});
    fs::current_path(before);
    EXPECT_TRUE(prepared.hasWork);
    EXPECT_TRUE(fs::exists(dir / "Logs" / "old.txt"));
}

} // namespace
} // namespace reelcut
