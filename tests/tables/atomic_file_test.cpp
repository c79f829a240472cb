#include "tables/atomic_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace reelcut {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using Names = std::vector<std::string>;

TEST(AtomicFileTest, CreatesAndReplacesWithoutLeftovers) {
    TempFolder folder;
    const auto target = folder / "stock.txt";
    for (const Durability durability : {Durability::Synced, Durability::Buffered}) {
        SCOPED_TRACE(durability == Durability::Synced ? "Synced" : "Buffered");
        ASSERT_TRUE(writeFileAtomically(target, "first\r\n", durability).ok());
        EXPECT_EQ(readBytes(target), "first\r\n");
        ASSERT_TRUE(writeFileAtomically(target, std::string("a\0b", 3), durability).ok());
        EXPECT_EQ(readBytes(target), std::string("a\0b", 3));
        ASSERT_TRUE(writeFileAtomically(target, "", durability).ok());
        EXPECT_EQ(readBytes(target), "");
        EXPECT_EQ(folder.entries(), Names{"stock.txt"});
    }
}

TEST(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    const auto target = folder / "settings.ini";
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(target, "new").ok());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicFileTest, FailureLeavesNothingBehindAndNamesTheFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "taken");
    writeBytes(folder / "taken" / "inside.txt", "x"); // a directory that rename cannot replace
    const struct {
        const char* name;
        std::filesystem::path target;
        std::string reason;
        Names leftEntries;
    } cases[] = {
        {"TargetIsAFolder", folder / "taken", "Is a directory", Names{"taken"}},
        {"FolderMissing", folder / "nowhere" / "stock.txt", "No such file or directory",
         Names{"taken"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status written = writeFileAtomically(c.target, "data\r\n");
        EXPECT_EQ(written.message(),
                  "Cannot create file \"" + c.target.string() + "\". " + c.reason);
        EXPECT_EQ(folder.entries(), c.leftEntries) << "no temporary file may remain";
        EXPECT_EQ(readBytes(folder / "taken" / "inside.txt"), "x");
    }
}

} // namespace
} // namespace reelcut
