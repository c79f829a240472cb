// The calculation log: the switch, the line formats, the file and its replacement.
#include "app/plan_run.h"
#include "app/run_preparation.h"
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "engine_fixture.h"
#include "support/test_support.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;

/// One Start of the window: the preparation, which clears the old log files, then the run.
Expected<RunOutcome> pressStart(CuttingEngine& engine, CuttingJob job, const fs::path& appDir) {
    PreparedRun prepared = prepareRun(std::move(job), OldLogClearing::forWindow(appDir, false));
    if (!prepared.accepted()) {
        return prepared.refusal;
    }
    return runCalculation(engine, prepared.job, RunOptions{appDir});
}

/// One run as the front ends make it, the sweep, with Result.dat written once at its end.
Expected<std::shared_ptr<const CalculatedPlan>>
sweepRun(CuttingEngine& engine, const CuttingJob& job, const fs::path& appDir) {
    return runPlan(engine, job, {}, RunOptions{appDir}, {});
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST(LogSwitch, OnlyTheExactFirstArgument) {
    struct Case {
        std::vector<const char*> args;
        bool on;
    };
    for (const Case& c :
         {Case{{"reelcut", "log"}, true}, Case{{"reelcut"}, false}, Case{{"reelcut", "LOG"}, false},
          Case{{"reelcut", "Log"}, false}, Case{{"reelcut", "log "}, false},
          Case{{"reelcut", "logs"}, false}, Case{{"reelcut", "-log"}, false},
          Case{{"reelcut", "x", "log"}, false}, Case{{"reelcut", ""}, false}}) {
        EXPECT_EQ(logSwitchOn(static_cast<int>(c.args.size()), c.args.data()), c.on)
            << (c.args.size() > 1 ? c.args[1] : "(none)");
    }
}

TEST(LogLines, ListingsOfAPreparedRun) {
    ProbedEngine engine;
    engine.log().setEnabled(true);
    ASSERT_TRUE(
        engine.prepare(CutSettings{}, singles({500, 500, 300}), singles({200, 200, 120})).ok());
    engine.startRun();
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"Stock", "300", "500", "500", "------------------",
                                        "Orders", "200", "200", "120", "------------------"}));
}

TEST(LogLines, PlacementPreCheckAndTimingFormats) {
    ProbedEngine engine(nullptr, SteppingTicks{1000, 1250});
    engine.log().setEnabled(true);
    prepareJob(engine, {500}, {200, 120}, settings(1, 1, 10, 100), 177);
    engine.log().clear();
    runSize(engine, 2);
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"177\tComb:2\tCheckFit Aantal=2 Stock=500 Order=320",
                                        "    (177)500=200;120;",
                                        "177\tComb:2\tSKIPPED Stock=0 Order=0"}));

    ProbedEngine pre;
    pre.log().setEnabled(true);
    prepareJob(pre, {300, 500}, {400, 300, 200, 120, 120}, settings(1, 1, 10, 100), 0);
    pre.log().clear();
    EXPECT_TRUE(pre.sizeCanStillFit(2));
    EXPECT_EQ(pre.log().lines().back(), "0\tComb:2\tCheckFit Aantal=5 Stock=500 Order=240");

    ProbedEngine timed(nullptr, SteppingTicks{5, 1250});
    timed.log().setEnabled(true);
    timed.log().setDecimalSeparator(',');
    prepareJob(timed, {1000}, {300, 200}, settings(1, 1, 10, 100), 0);
    timed.log().clear();
    runSize(timed, 1);
    runSize(timed, 2);
    EXPECT_EQ(timed.log().lines(),
              (std::vector<std::string>{"0\tComb:1\t1,3\tC:2",
                                        "0\tComb:2\tCheckFit Aantal=2 Stock=1000 Order=500",
                                        "0\tComb:2\t1,3\tC:4"}));
}

TEST(LogLines, NoLinesWhenOff) {
    CuttingEngine engine;
    auto outcome = runCalculation(
        engine, {settings(1, 1, 10, 100), singles({500, 1000}), singles({600, 396, 300, 100})});
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST(LogFile, HoldsTheWholeRunAndIsReplacedByTheNext) {
    TempFolder dir;
    ASSERT_TRUE(prepareLogFolder(dir.path(), true).ok());
    const fs::path file = logFilePath(dir.path());
    {
        std::ofstream(logFolder(dir.path()) / "old notes.txt") << "x";
        fs::create_directory(logFolder(dir.path()) / "keep");
        std::ofstream(logFolder(dir.path()) / "keep" / "inner.txt") << "y";
    }
    CuttingEngine engine;
    engine.log().setEnabled(true);
    auto first = pressStart(
        engine, {settings(1, 1, 10, 100), singles({500, 1000}), singles({600, 396, 300, 100})},
        dir.path());
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->logSaved.ok());
    EXPECT_EQ(readBytes(file), joined(engine.log().lines()));
    EXPECT_FALSE(fs::exists(logFolder(dir.path()) / "old notes.txt"));
    EXPECT_TRUE(fs::exists(logFolder(dir.path()) / "keep" / "inner.txt"));
    const std::string firstText = readBytes(file);
    EXPECT_NE(firstText.find("    (1)1000=600;396;\r\n"), std::string::npos);

    auto second =
        pressStart(engine, {settings(1, 1, 10, 100), singles({700}), singles({650})}, dir.path());
    ASSERT_TRUE(second.ok());
    const std::string secondText = readBytes(file);
    EXPECT_EQ(secondText.rfind("Stock\r\n700\r\n------------------\r\nOrders\r\n650\r\n", 0), 0u);
    EXPECT_EQ(secondText.find("600;396;"), std::string::npos);
}

TEST(LogFile, AJobTooLargeToListRunsWithTheLogOff) {
    TempFolder dir;
    ASSERT_TRUE(prepareLogFolder(dir.path(), true).ok());
    FastCuttingEngine engine;
    engine.log().setEnabled(true);
    // One piece over the limit; none fits, so the run itself is short.
    const std::vector<InputRow> order{InputRow{std::int32_t{kMaxLoggedPieces}, 500}};
    auto outcome = runCalculation(engine, {settings(1, 1, 10, 100), singles({100}), order},
                                  RunOptions{dir.path()});
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome->ran);
    EXPECT_EQ(outcome->logSaved.message(),
              "The calculation log is off for this run: it lists every piece, and this job has "
              "2,000,001, more than the 2,000,000 the log takes");
    EXPECT_TRUE(engine.log().lines().empty());
    EXPECT_FALSE(fs::exists(logFilePath(dir.path())));
    EXPECT_TRUE(engine.log().enabled()) << "the next, smaller run is logged again";
}

TEST(LogFile, EveryTimingLineHasFourFields) {
    CuttingEngine engine;
    engine.log().setEnabled(true);
    ASSERT_TRUE(runCalculation(engine, {settings(1, 1, 10, 100), singles({500, 1000, 1200}),
                                        singles({600, 396, 300, 100, 90, 80})})
                    .ok());
    int timingLines = 0;
    for (const std::string& line : engine.log().lines()) {
        if (line.find("\tC:") == std::string::npos) {
            continue;
        }
        ++timingLines;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    }
    EXPECT_GT(timingLines, 0);
}

TEST(LogFile, OldFilesGoEvenWhenTheLogIsOff) {
    TempFolder dir;
    fs::create_directory(logFolder(dir.path()));
    std::ofstream(logFolder(dir.path()) / "stranger.bin") << "z";
    CuttingEngine engine;
    // The guard ends this press, and the old files are gone all the same.
    auto outcome = pressStart(engine, {CutSettings{}, {}, singles({5})}, dir.path());
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome->ran);
    EXPECT_TRUE(fs::is_empty(logFolder(dir.path())));
    EXPECT_FALSE(fs::exists(dir.path() / "Result.dat"));
}

TEST(LogFile, OnlyRegularFilesDirectlyInTheLogFolderAreDeleted) {
    TempFolder dir;
    const fs::path logs = logFolder(dir.path());
    fs::create_directory(logs);
    fs::create_directory(dir.path() / "elsewhere");
    writeBytes(dir.path() / "elsewhere" / "precious.txt", "p");
    writeBytes(logs / "old.txt", "o");
    fs::create_directory(logs / "sub");
    writeBytes(logs / "sub" / "inner.txt", "i");
    fs::create_symlink(dir.path() / "elsewhere" / "precious.txt", logs / "file link");
    fs::create_directory_symlink(dir.path() / "elsewhere", logs / "folder link");
    deleteLogFiles(dir.path());
    EXPECT_FALSE(fs::exists(logs / "old.txt"));
    EXPECT_TRUE(fs::exists(logs / "sub" / "inner.txt"));
    EXPECT_TRUE(fs::is_symlink(logs / "file link"));
    EXPECT_TRUE(fs::is_symlink(logs / "folder link"));
    EXPECT_EQ(readBytes(dir.path() / "elsewhere" / "precious.txt"), "p");
}

TEST(LogFile, ALogFolderThatIsALinkIsNotFollowed) {
    TempFolder dir;
    fs::create_directory(dir.path() / "elsewhere");
    writeBytes(dir.path() / "elsewhere" / "precious.txt", "p");
    fs::create_directory_symlink(dir.path() / "elsewhere", logFolder(dir.path()));
    deleteLogFiles(dir.path());
    EXPECT_EQ(readBytes(dir.path() / "elsewhere" / "precious.txt"), "p");

    CuttingEngine engine; // a run that clears the old log files does not follow it either
    auto outcome = pressStart(engine, {CutSettings{}, singles({1000}), singles({600})}, dir.path());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(readBytes(dir.path() / "elsewhere" / "precious.txt"), "p");
}

TEST(LogFile, ARunCanLeaveTheOldLogFiles) {
    TempFolder dir;
    fs::create_directory(logFolder(dir.path()));
    writeBytes(logFolder(dir.path()) / "notes.txt", "n");
    CuttingEngine engine;
    // As reelcut-cli without --log prepares it.
    const PreparedRun prepared = prepareRun({CutSettings{}, singles({1000}), singles({600})},
                                            OldLogClearing::forCli(dir.path(), false));
    ASSERT_TRUE(prepared.accepted());
    auto outcome = sweepRun(engine, prepared.job, dir.path());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(readBytes(logFolder(dir.path()) / "notes.txt"), "n");
    EXPECT_TRUE(fs::exists(dir.path() / "Result.dat"));
}

TEST(LogFile, FolderIsCreatedOnlyWhenTheLogIsOn) {
    TempFolder dir;
    ASSERT_TRUE(prepareLogFolder(dir.path(), false).ok());
    EXPECT_FALSE(fs::exists(logFolder(dir.path())));
    ASSERT_TRUE(prepareLogFolder(dir.path(), true).ok());
    EXPECT_TRUE(fs::is_directory(logFolder(dir.path())));
    ASSERT_TRUE(prepareLogFolder(dir.path(), true).ok()); // already there

    TempFolder blocked;
    std::ofstream(blocked.path() / "Logs") << "a file where the folder should be";
    const Status status = prepareLogFolder(blocked.path(), true);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find((blocked.path() / "Logs").string()), std::string::npos);
}

/// The plan of a run with the log off, to compare with one whose log could not be written.
std::vector<ResultRow> planWithoutLog(const CutSettings& cut, const std::vector<InputRow>& stock,
                                      const std::vector<InputRow>& order) {
    CuttingEngine engine;
    auto outcome = runCalculation(engine, {cut, stock, order});
    EXPECT_TRUE(outcome.ok());
    return outcome.ok() ? outcome->rows : std::vector<ResultRow>{};
}

/// A run whose log could not be written: the plan is whole, the log's failure names its file, and
/// Result.dat was written.
void expectRunWentOnWithoutItsLog(const Expected<std::shared_ptr<const CalculatedPlan>>& run,
                                  const std::vector<ResultRow>& plan) {
    ASSERT_TRUE(run.ok());
    const RunOutcome& outcome = (*run)->outcome();
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.rows, plan);
    EXPECT_FALSE(outcome.logSaved.ok());
    EXPECT_NE(outcome.logSaved.message().find("logfile.txt"), std::string::npos);
    EXPECT_TRUE((*run)->resultSaved().ok());
}

TEST(LogFile, ALogThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    const CutSettings cut = settings(1, 1, 10, 100);
    const auto stock = singles({500, 1000, 1200});
    const auto order = singles({600, 396, 300, 100, 90, 80});
    const std::vector<ResultRow> plan = planWithoutLog(cut, stock, order);
    ASSERT_EQ(plan.size(), 3u);

    TempFolder missing; // no Logs folder: every save fails
    TempFolder occupied;
    fs::create_directories(logFilePath(occupied.path())); // a folder where the file should be
    for (const TempFolder* dir : {&missing, &occupied}) {
        CuttingEngine engine;
        engine.log().setEnabled(true);
        auto outcome = sweepRun(engine, {cut, stock, order}, dir->path());
        expectRunWentOnWithoutItsLog(outcome, plan);
        EXPECT_TRUE(fs::exists(dir->path() / "Result.dat"));
    }
}

/// Files of the process may grow to a number of bytes, as on a disk that fills up; writes beyond
/// fail with "File too large" (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(LogFile, ALogThatFillsTheDiskMidwayKeepsWholeLinesAndTheRunGoesOn) {
    const CutSettings cut = settings(1, 1, 10, 100);
    const auto stock = singles({500, 1000, 1200});
    const auto order = singles({600, 396, 300, 100, 90, 80});
    const std::vector<ResultRow> plan = planWithoutLog(cut, stock, order);

    TempFolder dir;
    ASSERT_TRUE(prepareLogFolder(dir.path(), true).ok());
    CuttingEngine engine;
    engine.log().setEnabled(true);
    Expected<std::shared_ptr<const CalculatedPlan>> outcome = Status::failure("not run");
    {
        const FileSizeLimit limit(300); // the listings fit, the whole log does not
        outcome = sweepRun(engine, {cut, stock, order}, dir.path());
    }
    expectRunWentOnWithoutItsLog(outcome, plan);

    // The file holds the lines up to a save point, whole.
    const std::string text = readBytes(logFilePath(dir.path()));
    const std::string all = joined(engine.log().lines());
    ASSERT_GT(all.size(), 300u);
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 300u);
    EXPECT_EQ(all.rfind(text, 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.rfind("Stock\r\n500\r\n1000\r\n1200\r\n------------------\r\nOrders\r\n", 0),
              0u);
}

ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_ino;
}

TEST(LogFile, LaterSavesAppendTheNewLines) {
    TempFolder dir;
    const fs::path file = dir.path() / "logfile.txt";
    CalcLog log;
    log.setFile(file);
    log.add("Stock");
    log.add("500");
    ASSERT_TRUE(log.save().ok());
    EXPECT_EQ(readBytes(file), "Stock\r\n500\r\n");
    const ino_t first = inodeOf(file);

    log.add("------------------");
    ASSERT_TRUE(log.save().ok());
    ASSERT_TRUE(log.save().ok()); // nothing new
    log.add("Orders");
    log.add("400");
    ASSERT_TRUE(log.save().ok());
    EXPECT_EQ(readBytes(file), joined(log.lines()));
    EXPECT_EQ(inodeOf(file), first); // the same file, appended to

    // A new run replaces the file whole, as one step.
    log.clear();
    log.add("Stock");
    ASSERT_TRUE(log.save().ok());
    EXPECT_EQ(readBytes(file), "Stock\r\n");
    EXPECT_NE(inodeOf(file), first);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"logfile.txt"}); // no temporary file left
}

TEST(LogFile, AFileChangedBetweenSavesIsWrittenWholeAgain) {
    TempFolder dir;
    const fs::path file = dir.path() / "logfile.txt";
    CalcLog log;
    log.setFile(file);
    log.add("one");
    ASSERT_TRUE(log.save().ok());
    fs::remove(file);
    log.add("two");
    ASSERT_TRUE(log.save().ok());
    EXPECT_EQ(readBytes(file), "one\r\ntwo\r\n");
    writeBytes(file, "someone else's text");
    log.add("three");
    ASSERT_TRUE(log.save().ok());
    EXPECT_EQ(readBytes(file), "one\r\ntwo\r\nthree\r\n");
}

TEST(LogFile, AnAppendThatFailsPartWayIsCutBackToWholeLines) {
    TempFolder dir;
    const fs::path file = dir.path() / "logfile.txt";
    CalcLog log;
    log.setFile(file);
    log.add("Stock");
    log.add("1000");
    ASSERT_TRUE(log.save().ok());
    const std::string saved = readBytes(file);
    for (int i = 0; i < 20; ++i) {
        log.add("    (1)1000=600;396;");
    }
    {
        const FileSizeLimit limit(saved.size() + 30); // room for one line and a half
        const Status status = log.save();
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.message(), "Cannot write to file \"" + file.string() + "\". " +
                                        std::system_category().message(EFBIG));
    }
    EXPECT_EQ(readBytes(file), saved);
    ASSERT_TRUE(log.save().ok()); // with room again the lines so far are written
    EXPECT_EQ(readBytes(file), joined(log.lines()));
}

TEST(ResultFile, WrittenAfterEveryRunThatPassedTheGuard) {
    TempFolder dir;
    CuttingEngine engine;
    auto outcome = sweepRun(
        engine, {settings(1, 1, 10, 100), singles({500, 1000}), singles({600, 396, 300, 100})},
        dir.path());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(
        readBytes(dir.path() / "Result.dat"),
        "Drumrest\tDrum\tLengths\tTotal\r\n1\t1000\t600;396;\t996\r\n200\t500\t300;\t300\r\n");

    fs::remove(dir.path() / "Result.dat");
    fs::create_directory(dir.path() / "Result.dat"); // cannot be replaced by a file
    auto failed =
        sweepRun(engine, {settings(1, 1, 10, 100), singles({500}), singles({400})}, dir.path());
    ASSERT_TRUE(failed.ok());
    EXPECT_FALSE((*failed)->resultSaved().ok());
    EXPECT_NE((*failed)->resultSaved().message().find("Result.dat"), std::string::npos);
    EXPECT_EQ((*failed)->outcome().summary.backToStock, 100); // the summary is still complete
}

} // namespace
} // namespace reelcut::test
