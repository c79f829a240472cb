// The rules after a run: the one plan, whether it may update the stock, and the job's own files.
#include "app/after_run.h"
#include "support/plan_builders.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;

/// How a run ended: whole, with its sweep stopped, or with only its optimisation stopped.
enum class Ended { Whole, SweepStopped, OptimisationStopped };

// Whole leaves both stop flags false, SweepStopped sets both, and OptimisationStopped sets only
// outcome.stopped.
std::shared_ptr<const CalculatedPlan> planOf(std::vector<ResultRow> rows, Ended ended,
                                             std::vector<ReferencedRow> stock,
                                             std::vector<ReferencedRow> order) {
    PlanEnd end;
    end.outcome.ran = true;
    end.outcome.stopped = ended != Ended::Whole;
    end.sweepStopped = ended == Ended::SweepStopped;
    end.outcome.rows = std::move(rows);
    return std::make_shared<CalculatedPlan>(
        std::move(end), JobAtStart{CutSettings{}, std::move(stock), std::move(order)});
}

TEST(CalculatedPlan, MapsItsRowsOnceAndSaysWhenItCannot) {
    // The result row cuts a drum of length 1000, which matches the one stock row, so the sheet's
    // drum takes that row's reference "D-7".
    const auto plan =
        planOf({resultRow(1000, 395, {600})}, Ended::Whole, {{1, 1000, "D-7"}}, {{1, 600, ""}});
    EXPECT_TRUE(plan->hasReferences());
    ASSERT_NE(plan->sheet(), nullptr);
    // Equal pointers on two calls show that the sheet is built once and then kept.
    EXPECT_EQ(plan->sheet(), plan->sheet()) << "made once";
    EXPECT_EQ(plan->sheet()->drums.at(0).reference, "D-7");
    EXPECT_TRUE(plan->sheetStatus().ok());

    // A plan that uses a drum the rows do not hold (never the case for a plan of these rows).
    const auto foreign =
        planOf({resultRow(2000, 1395, {600})}, Ended::Whole, {{1, 1000, ""}}, {{1, 600, ""}});
    EXPECT_FALSE(foreign->hasReferences());
    EXPECT_EQ(foreign->sheet(), nullptr);
    EXPECT_NE(foreign->sheetStatus().message().find("2000"), std::string::npos)
        << foreign->sheetStatus().message();
    EXPECT_FALSE(
        stockUpdateOf(*foreign, makeNumberLengthTable("QStock"), makeNumberLengthTable("QOrder"))
            .ok());
}

TEST(StockUpdateRule, OneReasonInTheOrderAUserMendsThem) {
    // UpdateCircumstances is given in the order read-only folder, edited result, changed tables;
    // the mixed cases pin the precedence FolderReadOnly, then PlanStopped, then PlanEdited, then
    // TablesChanged.
    const struct {
        const char* name;
        Ended ended;
        UpdateCircumstances now;
        UpdateRefusal expected;
    } cases[] = {
        {"a finished plan of the tables as they are", Ended::Whole, {}, UpdateRefusal::None},
        {"a stopped sweep", Ended::SweepStopped, {}, UpdateRefusal::PlanStopped},
        // The best plan so far of a stopped optimisation is whole (at least the sweep's).
        {"a stopped optimisation", Ended::OptimisationStopped, {}, UpdateRefusal::None},
        {"an edited result", Ended::Whole, {false, true, false}, UpdateRefusal::PlanEdited},
        {"changed tables", Ended::Whole, {false, false, true}, UpdateRefusal::TablesChanged},
        {"a read-only window first", Ended::SweepStopped, {true, true, true},
         UpdateRefusal::FolderReadOnly},
        {"stopped before edited", Ended::SweepStopped, {false, true, true},
         UpdateRefusal::PlanStopped},
        {"edited before changed", Ended::Whole, {false, true, true}, UpdateRefusal::PlanEdited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan =
            planOf({resultRow(1000, 395, {600})}, c.ended, {{1, 1000, ""}}, {{1, 600, ""}});
        // A fresh plan for each case, so no case is affected by another.
        EXPECT_EQ(stockUpdateRefusal(*plan, c.now), c.expected);
    }
}

TEST(OwnFiles, TheInputsTheSettingsAndTheProgramFolderWithItsLog) {
    TempFolder folder;
    const fs::path data = folder / "data";
    const fs::path out = folder / "out";
    fs::create_directories(data);
    fs::create_directories(out / "Logs");
    // The link lies outside the job folders and points at the log, so the log case checks that
    // ownFileAt recognises the file a link leads to.
    fs::create_symlink(out / "Logs" / "logfile.txt", folder / "to the log");
    // JobPaths lists the stock file, the order file, the settings file and the program folder, in
    // that order.
    const JobPaths job{data / "stock.txt", data / "order.txt", folder / "my.ini", out};
    const struct {
        fs::path target;
        const char* what; ///< nullptr: none of them
    } cases[] = {
        {data / "stock.txt", "the stock file"},
        {data / "stock.txt.prev", "the copy of the stock file that an update keeps"},
        {data / "stock.txt.journal", "the journal of a stock update"},
        {data / "order.txt.prev", "the copy of the order file that an update keeps"},
        {folder / "my.ini", "the settings file"},
        {out / "St.dat", "the stock file"},
        {out / "Result.dat", "the result file"},
        {folder / "to the log", "the log file"},
        {data / "CutList.csv", nullptr},
        {out / "Labels.pdf", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        const auto found = ownFileAt(c.target, job);
        if (c.what == nullptr) {
            // The message after << is built only when the expectation fails, that is when found
            // holds a value, and it then names what was found.
            EXPECT_FALSE(found.has_value()) << found->what;
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_STREQ(found->what, c.what);
        }
    }
    // Result.dat lies directly in the program folder given.
    EXPECT_EQ(resultFilePath(out), out / "Result.dat");
}

} // namespace
} // namespace reelcut::test
