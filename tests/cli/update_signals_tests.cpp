// Ctrl+C and SIGTERM from the start of a stock update on, in each of its moments: the first never
// cuts the update short, a second ends the program at once, and once the stock is updated the
// exit code is 0.
#include "cli/run_stops.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace reelcut {
namespace {

/// Ends the child with a code the cases never expect when the program went on.
constexpr int kWentOn = 7;

struct Moment {
    const char* name;
    void (*body)();
    std::function<bool(int)> ends;
    const char* err;
};

class UpdateSignalsTest : public ::testing::TestWithParam<Moment> {};

TEST_P(UpdateSignalsTest, EndsTheProgramAsTheMomentAllows) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Moment& moment = GetParam();
    EXPECT_EXIT(moment.body(), moment.ends, moment.err);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, UpdateSignalsTest,
    ::testing::Values(
        // The files are being written: the first waits, the second ends the program by the
        // signal (the update's journal settles it at the next run).
        Moment{"WhileTheFilesAreWritten",
               [] {
                   UpdateSignals signals;
                   raise(SIGINT);
                   if (!signals.stopRequested()) {
                       _exit(kWentOn + 1);
                   }
                   raise(SIGTERM);
                   _exit(kWentOn);
               },
               ::testing::KilledBySignal(SIGTERM), ""},
        // The update failed: a signal that came meanwhile ends the program as soon as it is known.
        Moment{"AfterAFailedUpdate",
               [] {
                   UpdateSignals signals;
                   raise(SIGTERM);
                   signals.notUpdated();
                   _exit(kWentOn);
               },
               ::testing::KilledBySignal(SIGTERM), ""},
        Moment{"AfterAFailedUpdateWithoutASignal",
               [] {
                   UpdateSignals signals;
                   signals.notUpdated();
                   raise(SIGINT);
                   _exit(kWentOn);
               },
               ::testing::KilledBySignal(SIGINT), ""},
        // The stock is updated: the first stops what is left, the second ends the program with 0.
        Moment{"OnceUpdated",
               [] {
                   UpdateSignals signals;
                   signals.updated();
                   raise(SIGTERM);
                   if (!signals.stopRequested()) {
                       _exit(kWentOn + 1);
                   }
                   raise(SIGINT);
                   _exit(kWentOn);
               },
               ::testing::ExitedWithCode(0),
               "^Ended by a second Ctrl\\+C or SIGTERM: the stock was updated"},
        Moment{"OnceUpdatedAfterASignalDuringTheWrite",
               [] {
                   UpdateSignals signals;
                   raise(SIGINT);
                   signals.updated();
                   raise(SIGINT);
                   _exit(kWentOn);
               },
               ::testing::ExitedWithCode(0), "the stock was updated"}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

} // namespace
} // namespace reelcut
