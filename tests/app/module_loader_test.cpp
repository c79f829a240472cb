// Where the program's modules are looked for, how a module that cannot serve is reported, and that
// only an optimisation brings the solvers into the process.
#include "app/module_loader.h"
#include "app/optimiser_module.h"
#include "app/plan_run.h"
#include "engine/fast_engine.h"
#include "optimise/optimise_module.h"
#include "support/test_support.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace reelcut {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// True when a file whose path holds `part` is mapped into this process.
bool mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), {}};
    return text.find(part) != std::string::npos;
}

/// Works in another folder for a while, as a user who starts the program in a job's folder.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : m_before(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(m_before); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path m_before;
};

TEST(ModuleLoader, LooksOnlyBesideTheProgramAndInItsLibraryFolder) {
    const std::vector<fs::path> folders = moduleFolders();
    ASSERT_GE(folders.size(), 2u);
    EXPECT_EQ(folders[0], programFolder());
    EXPECT_EQ(folders[1], (programFolder() / "../lib/reelcut").lexically_normal());

    // A working module planted in the folder the program runs in is not taken.
    TempFolder job;
    fs::copy_file(programFolder() / kOptimiseModuleFile, job.path() / "planted_module.so");
    const InFolder inJob(job.path());
    for (const fs::path& folder : moduleFolders()) {
        EXPECT_TRUE(folder.is_absolute()) << folder;
        EXPECT_NE(folder, fs::current_path());
    }
    const Expected<void*> planted = loadModuleSymbol("planted_module.so", kOptimiseEntrySymbol);
    ASSERT_FALSE(planted.ok());
    EXPECT_EQ(planted.status().kind(), ErrorKind::ModuleNotFound);
    EXPECT_EQ(planted.status().values().path, "planted_module.so");
    std::string looked;
    for (const fs::path& folder : folders) {
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    EXPECT_EQ(planted.message(), "The module \"planted_module.so\" is missing (looked in " +
                                     looked + "); install the program again");
    EXPECT_FALSE(mapped("planted_module.so"));
}

struct Unusable {
    const char* name;
    const char* module;   ///< put beside the program unless it is there already
    const char* contents; ///< nullptr: the module of the build
    const char* symbol;
    const char* reason; ///< a part of the loader's reason
};

class UnusableModule : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableModule, IsReportedByItsFile) {
    const Unusable& c = GetParam();
    const fs::path file = programFolder() / c.module;
    if (c.contents) {
        writeBytes(file, c.contents);
    }
    const Expected<void*> symbol = loadModuleSymbol(c.module, c.symbol);
    if (c.contents) {
        fs::remove(file);
    }
    ASSERT_FALSE(symbol.ok());
    EXPECT_EQ(symbol.status().kind(), ErrorKind::ModuleNotLoaded);
    EXPECT_EQ(symbol.status().values().path, file.string());
    const std::string reason = symbol.status().values().text.value_or("");
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(symbol.message(), "The module \"" + file.string() + "\" cannot be loaded: " + reason);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, UnusableModule,
    ::testing::Values(Unusable{"NotASharedObject", "reelcut_test_not_a_module.so", "not a module\n",
                               "reelcut_optimise_plan", "reelcut_test_not_a_module.so"},
                      Unusable{"WithoutTheEntry", kOptimiseModuleFile, nullptr,
                               "reelcut_no_such_entry", "reelcut_no_such_entry"}),
    [](const ::testing::TestParamInfo<Unusable>& info) { return std::string(info.param.name); });

struct CutShort {
    const char* name;
    const char* module; ///< the module of the build whose beginning is put beside the program
    std::int64_t bytes; ///< how much of it; less than 0: all but that many bytes
};

class CutShortModule : public ::testing::TestWithParam<CutShort> {};

// A copy that a full disk or an interrupted install cut short: loading it would map pages that are
// not there, and the first touch of one ends the program with SIGBUS.
TEST_P(CutShortModule, IsRefusedBeforeItIsLoaded) {
    const CutShort& c = GetParam();
    fs::path built = programFolder() / c.module;
#ifdef REELCUT_LABELS_MODULE_FILE
    if (std::string(c.module) == "reelcut_labels.so") {
        built = REELCUT_LABELS_MODULE_FILE;
    }
#endif
    if (!fs::exists(built)) {
        GTEST_SKIP() << built << " is not built";
    }
    const std::string whole = test::readBytes(built);
    const std::size_t kept = c.bytes < 0 ? whole.size() - static_cast<std::size_t>(-c.bytes)
                                         : static_cast<std::size_t>(c.bytes);
    ASSERT_GT(whole.size(), kept);
    const std::string name = std::string("reelcut_test_") + c.name + ".so";
    const fs::path file = programFolder() / name;
    writeBytes(file, std::string_view(whole).substr(0, kept));
    const Expected<void*> symbol = loadModuleSymbol(name, "reelcut_no_such_entry");
    fs::remove(file);
    ASSERT_FALSE(symbol.ok());
    EXPECT_EQ(symbol.status().kind(), ErrorKind::ModuleNotLoaded);
    EXPECT_EQ(symbol.status().values().path, file.string());
    const std::string reason = symbol.status().values().text.value_or("");
    EXPECT_TRUE(reason.starts_with("it is damaged: the file holds " + std::to_string(kept) +
                                   " bytes where its contents reach to byte "))
        << reason;
    EXPECT_TRUE(reason.ends_with("; install the program again")) << reason;
    EXPECT_FALSE(mapped(name));
}

INSTANTIATE_TEST_SUITE_P(
    Loader, CutShortModule,
    ::testing::Values(CutShort{"optimiser_4k", kOptimiseModuleFile, 4096},
                      CutShort{"optimiser_64k", kOptimiseModuleFile, 65536},
                      CutShort{"optimiser_but_its_last_byte", kOptimiseModuleFile, -1},
                      CutShort{"labels_4k", "reelcut_labels.so", 4096},
                      CutShort{"labels_64k", "reelcut_labels.so", 65536}),
    [](const ::testing::TestParamInfo<CutShort>& info) { return std::string(info.param.name); });

/// Ends the child with a failure when `holds` is false.
void require(bool holds, const char* what) {
    if (!holds) {
        std::cerr << "not so: " << what << std::endl;
        std::_Exit(1);
    }
}

/// A sweep, then an optimisation, in a fresh process: only the optimisation maps the module and
/// the solvers under it.
void sweepThenOptimise() {
    FastCuttingEngine engine;
    const CuttingJob job{CutSettings{}, {{2, 1000}, {1, 2000}}, {{3, 600}, {2, 450}, {4, 320}}};
    const PlanControl sweep{PlanMethod::Sweep, optimiseLimits(5), nullptr, nullptr};
    const auto swept = runPlan(engine, job, {}, RunOptions{}, sweep);
    require(swept.ok() && (*swept)->outcome().ran && !(*swept)->bound(), "the sweep ran");
    require(!mapped(kOptimiseModuleFile), "the sweep leaves the optimiser module unloaded");
    require(!mapped("libCbc") && !mapped("libClp"), "the sweep leaves the solvers unloaded");

    const PlanControl optimise{PlanMethod::Optimise, optimiseLimits(5), nullptr, nullptr};
    const auto optimised = runPlan(engine, job, {}, RunOptions{}, optimise);
    require(optimised.ok() && (*optimised)->outcome().ran && (*optimised)->bound().has_value(),
            "the optimisation ran");
    require(!betterPlan(scorePlan((*swept)->rows(), job.settings),
                        scorePlan((*optimised)->rows(), job.settings)),
            "the optimised plan is at least as good as the sweep's");
    require(mapped(kOptimiseModuleFile) && mapped("libCbc"), "the optimisation loaded the module");
    std::_Exit(0);
}

TEST(OptimiserModule, OnlyAnOptimisationLoadsTheSolvers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sweepThenOptimise(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace reelcut
