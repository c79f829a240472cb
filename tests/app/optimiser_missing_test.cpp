// A program whose optimiser module is missing: Optimise fails at once, naming the module, and the
// sweep still runs.
#include "app/plan_run.h"
#include "engine/fast_engine.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace reelcut {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

const CuttingJob kJob{CutSettings{}, {{2, 1000}}, {{3, 600}, {2, 320}}};

TEST(OptimiserMissing, OptimiseFailsBeforeTheSweepWritesAnything) {
    // This holds only in a build that leaves the optimiser module out of the program's folder;
    // with the module present, the test would not be exercising a missing module.
    ASSERT_FALSE(
        fs::exists(fs::read_symlink("/proc/self/exe").parent_path() / "reelcut_optimise.so"));
    TempFolder appDir;
    FastCuttingEngine engine;
    const PlanControl optimise{PlanMethod::Optimise, optimiseLimits(5), nullptr, nullptr};
    // The missing module is reported as the bare file name. No Result.dat appears in appDir, so
    // the lookup fails before the run writes its result.
    const auto failed = runPlan(engine, kJob, {}, RunOptions{appDir.path()}, optimise);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.status().kind(), ErrorKind::ModuleNotFound);
    EXPECT_EQ(failed.status().values().path, "reelcut_optimise.so");
    EXPECT_FALSE(fs::exists(appDir / "Result.dat"));

    const PlanControl sweep{PlanMethod::Sweep, optimiseLimits(5), nullptr, nullptr};
    // The same engine and job, run as a sweep, needs no module and writes Result.dat to the same
    // folder.
    const auto swept = runPlan(engine, kJob, {}, RunOptions{appDir.path()}, sweep);
    ASSERT_TRUE(swept.ok()) << swept.message();
    EXPECT_TRUE((*swept)->outcome().ran);
    EXPECT_TRUE(fs::exists(appDir / "Result.dat"));
}

} // namespace
} // namespace reelcut
