// A save that breaks at any point leaves the old file byte for byte, and says which file.
#include "support/test_support.h"
#include "tables/atomic_file.h"
#include "tables/table_file.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelcut::test {
namespace {

// The guard resets the injected write failure to -1 when the test ends, including when an ASSERT
// returns early. Without it, the failing writes would carry over into later tests in the same
// process.
struct FailureOff {
    ~FailureOff() { setWriteFailureAfter(-1); }
};

TEST(InjectedFaultTest, SaveInterruptedAtEveryByteKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "St.dat";
    const std::string old = "Number\tLength\r\n4\t1000\r\n";
    writeBytes(path, old);

    RecordTable table = makeNumberLengthTable("QStock");
    table.open();
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(table.appendRecord({std::int64_t{i}, std::int64_t{i * 100}}).ok());
    }
    const std::string fresh = formatTableText(table);
    FailureOff restore;
    // Each value of n cuts the write short after n bytes, so every proper prefix of the new
    // content is tried. Each attempt must report a full disk, leave the old bytes in place and
    // leave no temporary file beside St.dat.
    for (std::size_t n = 0; n < fresh.size(); ++n) {
        SCOPED_TRACE(n);
        setWriteFailureAfter(static_cast<long long>(n));
        const Status saved = saveTableFile(table, path);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.message(),
                  "Cannot create file \"" + path.string() + "\". No space left on device");
        ASSERT_EQ(readBytes(path), old);
        ASSERT_EQ(folder.entries(), std::vector<std::string>{"St.dat"}); // no temporary left
    }
    // Allowing exactly fresh.size() bytes is enough for the save to succeed, which shows that the
    // limit is counted in bytes of the table text.
    setWriteFailureAfter(static_cast<long long>(fresh.size()));
    ASSERT_TRUE(saveTableFile(table, path).ok());
    EXPECT_EQ(readBytes(path), fresh);
}

TEST(InjectedFaultTest, ProcessKilledDuringSavesLeavesOldOrNewFile) {
    TempFolder folder;
    const auto path = folder / "Or.dat";
    // Large enough that a kill often lands in the middle of a write.
    const std::string first(4 << 20, 'a');
    const std::string second(4 << 20, 'b');
    writeBytes(path, first);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child alternates between writing the second and the first version forever and never
        // returns. It only stops when the parent kills it.
        if (child == 0) {
            for (int i = 0;; ++i) {
                (void)writeFileAtomically(path, i % 2 == 0 ? second : first);
            }
        }
        // The delay grows from 3 ms in round 0 to 80 ms in round 11, so the kill lands at
        // different points of the writes.
        usleep(static_cast<useconds_t>(3000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child ensures that it no longer writes before the file is read. The file
        // must then hold one whole version and never a mixture.
        waitpid(child, &status, 0);
        const std::string now = readBytes(path);
        ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size();
    }
}

} // namespace
} // namespace reelcut::test
