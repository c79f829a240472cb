// The safe file write: no leftovers, links and modes kept, what it may replace, devices as streams.
#include "support/planted_files.h"
#include "support/test_support.h"
#include "tables/atomic_file.h"
#include "tables/table_file.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelcut {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using Names = std::vector<std::string>;

// Each durability mode writes the same target three times: a CRLF text kept byte for byte, bytes
// with an embedded NUL, and empty contents.
TEST(AtomicFileTest, CreatesAndReplacesWithoutLeftovers) {
    TempFolder folder;
    const auto target = folder / "stock.txt";
    for (const Durability durability : {Durability::Synced, Durability::Buffered}) {
        SCOPED_TRACE(durability == Durability::Synced ? "Synced" : "Buffered");
        ASSERT_TRUE(writeFileAtomically(target, "first\r\n", durability).ok());
        EXPECT_EQ(readBytes(target), "first\r\n");
        // The length 3 keeps the NUL; a plain literal would stop the string at it.
        ASSERT_TRUE(writeFileAtomically(target, std::string("a\0b", 3), durability).ok());
        EXPECT_EQ(readBytes(target), std::string("a\0b", 3));
        ASSERT_TRUE(writeFileAtomically(target, "", durability).ok());
        EXPECT_EQ(readBytes(target), "");
        // After each round only the target may remain, with no temporary file beside it.
        EXPECT_EQ(folder.entries(), Names{"stock.txt"});
    }
}

TEST(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    const auto target = folder / "settings.ini";
    writeBytes(target, "old");
    // The mode is set before the write; the replacement is expected to carry it over.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(target, "new").ok());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "shared");
    writeBytes(folder / "shared" / "St.dat", "old");
    ASSERT_EQ(::chmod((folder / "shared" / "St.dat").c_str(), 0604), 0);
    const struct {
        const char* name;
        std::filesystem::path link;
        std::filesystem::path pointsTo;
    } cases[] = {
        {"Relative", folder / "St.dat", "shared/St.dat"},
        {"Absolute", folder / "Or.dat", folder / "shared" / "St.dat"},
        {"Chain", folder / "Reelcut.ini", "St.dat"}, // through the relative link above
    };
    // The cases run in order and share one folder. The Chain case resolves through the link made
    // by the Relative case, so reordering them breaks it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_symlink(c.pointsTo, c.link);
        ASSERT_TRUE(writeFileAtomically(c.link, c.name).ok());
        EXPECT_TRUE(std::filesystem::is_symlink(c.link));
        // The link text itself stays as written, so a relative link stays relative.
        EXPECT_EQ(std::filesystem::read_symlink(c.link), c.pointsTo);
        EXPECT_EQ(readBytes(folder / "shared" / "St.dat"), c.name);
        struct stat info {};
        ASSERT_EQ(::stat((folder / "shared" / "St.dat").c_str(), &info), 0);
        // The 0604 mode of the shared target survives each replacement through a link.
        EXPECT_EQ(info.st_mode & 0777, 0604u);
    }
    // entries lists only the top level: just the three links and the shared folder may remain
    // there.
    EXPECT_EQ(folder.entries(), (Names{"Or.dat", "Reelcut.ini", "St.dat", "shared"}));

    // A link to a file not made yet creates that file.
    std::filesystem::create_symlink("shared/new.dat", folder / "New.dat");
    // A dangling link is followed, and its target is created.
    ASSERT_TRUE(writeFileAtomically(folder / "New.dat", "x").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "New.dat"));
    EXPECT_EQ(readBytes(folder / "shared" / "new.dat"), "x");
}

TEST(AtomicFileTest, TemporariesLeftByAKilledSaveGoAtTheNextSave) {
    TempFolder folder;
    // This sets the access and modification times to one second after the epoch. An ASSERT inside
    // the lambda returns only from the lambda, not from the test.
    const auto backdate = [](const std::filesystem::path& path) {
        const timespec old[2] = {{1, 0}, {1, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    };
    writeBytes(folder / ".St.dat.a1B2c3", "left by a killed save");
    backdate(folder / ".St.dat.a1B2c3");
    writeBytes(folder / ".St.dat.fresh1", "a save that has only just begun");
    writeBytes(folder / ".Or.dat.x1y2z3", "another file's");
    backdate(folder / ".Or.dat.x1y2z3");
    writeBytes(folder / ".St.dat.toolong1", "not our naming");
    backdate(folder / ".St.dat.toolong1");
    // A save still running in another process holds a lock on its temporary file.
    writeBytes(folder / ".St.dat.busy99", "being written");
    backdate(folder / ".St.dat.busy99");
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    // The child takes an flock on busy99 and signals through the pipe only once it holds the lock.
    // The parent's read waits for that signal, so the save never starts before the lock is held.
    // pause keeps the lock until the child is killed.
    const pid_t child = ::fork();
    if (child == 0) {
        ::flock(::open((folder / ".St.dat.busy99").c_str(), O_RDONLY), LOCK_EX);
        (void)!::write(locked[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char ready = 0;
    ASSERT_EQ(::read(locked[0], &ready, 1), 1);

    // The child is killed and reaped only after the save, so the lock is held for the whole save.
    ASSERT_TRUE(writeFileAtomically(folder / "St.dat", "new").ok());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(locked[0]);
    ::close(locked[1]);
    // Only .St.dat.a1B2c3 is expected to go: it is backdated, unlocked, named for St.dat and has a
    // six-character suffix. fresh1 is not backdated, busy99 is locked, x1y2z3 belongs to Or.dat
    // and toolong1 has a longer suffix.
    EXPECT_EQ(folder.entries(), (Names{".Or.dat.x1y2z3", ".St.dat.busy99", ".St.dat.fresh1",
                                       ".St.dat.toolong1", "St.dat"}));
}

TEST(AtomicFileTest, FailureLeavesNothingBehindAndNamesTheFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "taken");
    // Because the folder is not empty, renaming a file over it fails.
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
        // The expected reasons are the C library's texts for EISDIR and ENOENT, appended after the
        // file's name.
        EXPECT_EQ(written.message(),
                  "Cannot create file \"" + c.target.string() + "\". " + c.reason);
        EXPECT_EQ(folder.entries(), c.leftEntries) << "no temporary file may remain";
        // The failed write leaves the folder's contents untouched.
        EXPECT_EQ(readBytes(folder / "taken" / "inside.txt"), "x");
    }
}

/// What stands at a path: "file", "link", "fifo", "device", "folder" or "none" (not followed).
std::string kindAt(const std::filesystem::path& path) {
    // lstat reports a link as a link, not as what it names. A block device, a socket or any other
    // kind not tested below reports "file".
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "none";
    if (S_ISLNK(info.st_mode))
        return "link";
    if (S_ISFIFO(info.st_mode))
        return "fifo";
    if (S_ISCHR(info.st_mode))
        return "device";
    if (S_ISDIR(info.st_mode))
        return "folder";
    return "file";
}

unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    // EXPECT rather than ASSERT: a failed lstat records a failure but returns 0 from the zeroed
    // stat, and the test goes on. The 07777 mask keeps the setuid, setgid and sticky bits too.
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(AtomicFileTest, AFileMadeAfreshNeverFollowsALinkInItsPlace) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "victim");
    writeBytes(folder / "victim" / "authorized_keys", "the victim's");
    ASSERT_EQ(::chmod((folder / "victim" / "authorized_keys").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::filesystem::path pointsTo;
    } cases[] = {
        {"to a file", folder / "victim" / "authorized_keys"},
        {"to a file not there yet", folder / "victim" / "new"},
        {"to a link", folder / "chain"},
    };
    // The chain link is made before the loop, so the "to a link" case puts a two-step link in
    // St.dat.prev.
    std::filesystem::create_symlink(folder / "victim" / "authorized_keys", folder / "chain");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This removes the previous round's St.dat.prev, so create_symlink does not fail on an
        // existing name. In the first round nothing is there, and remove just returns false.
        std::filesystem::remove(folder / "St.dat.prev");
        std::filesystem::create_symlink(c.pointsTo, folder / "St.dat.prev");
        ASSERT_TRUE(writeFreshFile(folder / "St.dat.prev", "old stock", 0640u).ok());
        // The link is expected to be replaced by a regular file with the given mode, while the
        // file it named keeps its contents and mode.
        EXPECT_EQ(kindAt(folder / "St.dat.prev"), "file");
        EXPECT_EQ(readBytes(folder / "St.dat.prev"), "old stock");
        EXPECT_EQ(modeOf(folder / "St.dat.prev"), 0640u);
        EXPECT_EQ(readBytes(folder / "victim" / "authorized_keys"), "the victim's");
        EXPECT_EQ(modeOf(folder / "victim" / "authorized_keys"), 0600u);
        // The dangling case must not create the file its link named.
        EXPECT_FALSE(std::filesystem::exists(folder / "victim" / "new"));
    }
    EXPECT_EQ(folder.entries(), (Names{"St.dat.prev", "chain", "victim"}));
}

TEST(AtomicFileTest, OnlyARegularFileOfTheUsersOwnThatItMayWriteIsReplaced) {
    TempFolder folder;
    const auto fifo = [](const std::filesystem::path& path) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    };
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        LinkPolicy links;
        std::string message; ///< "{path}" stands for the target
        std::string kind;    ///< what stands there afterwards
    } cases[] = {
        {"read-only",
         [](const std::filesystem::path& p) {
             writeBytes(p, "kept");
             ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
         },
         LinkPolicy::Follow, "\"{path}\" is read-only, so it is not replaced.", "file"},
        {"another user's",
         [](const std::filesystem::path& p) {
             writeBytes(p, "kept");
             ASSERT_EQ(::chown(p.c_str(), ::geteuid() + 4242, ::getegid()), 0);
         },
         LinkPolicy::Follow, "\"{path}\" belongs to another user, so it is not replaced.", "file"},
        {"a pipe where a copy is to go", fifo, LinkPolicy::Replace,
         "Cannot create file \"{path}\". A pipe, device or other special file is in its place, so "
         "it is not replaced.",
         "fifo"},
        {"a read-only copy",
         [](const std::filesystem::path& p) {
             writeBytes(p, "kept");
             ASSERT_EQ(::chmod(p.c_str(), 0400), 0);
         },
         LinkPolicy::Replace, "\"{path}\" is read-only, so it is not replaced.", "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path target = folder / c.name;
        c.make(target);
        struct stat before {};
        ASSERT_EQ(::lstat(target.c_str(), &before), 0);
        // Every case is expected to fail with its message and leave the target in place.
        const Status written = writeFileAtomically(target, "new", WriteOptions{.links = c.links});
        std::string message = c.message;
        // "{path}" is 6 characters long, and it is replaced by the target's path.
        message.replace(message.find("{path}"), 6, target.string());
        EXPECT_EQ(written.message(), message);
        EXPECT_EQ(kindAt(target), c.kind);
        struct stat after {};
        ASSERT_EQ(::lstat(target.c_str(), &after), 0);
        // An unchanged inode and owner show that the target was not swapped out by a rename.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        // A fifo is not read back, because opening it for reading without a writer would block.
        if (c.kind == "file") {
            EXPECT_EQ(readBytes(target), "kept");
        }
    }
}

TEST(AtomicFileTest, ADeviceOrAPipeIsWrittenIntoAsAStream) {
    TempFolder folder;
    // /dev/null by name and through a link: it stays the device it is.
    std::filesystem::create_symlink("/dev/null", folder / "null link");
    for (const std::filesystem::path& target :
         {std::filesystem::path("/dev/null"), folder / "null link"}) {
        SCOPED_TRACE(target.string());
        ASSERT_TRUE(writeFileAtomically(target, "cut list").ok());
        // /dev/null must still be the character device afterwards, whether it is named directly or
        // through the link.
        EXPECT_EQ(kindAt("/dev/null"), "device");
    }
    // A pipe with a reader gets the bytes; one without is reported, not replaced.
    const auto pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // With no reader on the pipe, the write is expected to fail with CannotWriteFile.
    const Status unread = writeFileAtomically(pipe, "lost");
    EXPECT_EQ(unread.kind(), ErrorKind::CannotWriteFile) << unread.message();
    // O_NONBLOCK lets this open return without a writer. The reader must be open before the write
    // so the bytes have somewhere to go.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(writeFileAtomically(pipe, "through the pipe").ok());
    char buffer[64] = {};
    // One read of up to 64 bytes; a result of zero or less yields an empty string.
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "through the pipe");
    EXPECT_EQ(kindAt(pipe), "fifo");
    // Neither target leaves a temporary file in the folder.
    EXPECT_EQ(folder.entries(), (Names{"null link", "pipe"}));
}

TEST(AtomicFileTest, ALinkOrACopyOfAnotherUserIsNeitherFollowedNorReplaced) {
    const struct {
        const char* name;
        const char* written;  ///< the file written
        const char* planted;  ///< another user's, named by the failure
        const char* linkedTo; ///< what the planted link names; none: a file
        LinkPolicy links;
    } cases[] = {
        {"a document that is another user's link", "St.dat", "St.dat", "victim",
         LinkPolicy::Follow},
        {"the user's link to another user's link", "mine", "St.dat", "victim", LinkPolicy::Follow},
        {"another user's link in a copy's place", "St.dat.prev", "St.dat.prev", "victim",
         LinkPolicy::Replace},
        {"another user's file in a copy's place", "St.dat.prev", "St.dat.prev", nullptr,
         LinkPolicy::Replace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so planted links and files do not carry over between
        // cases.
        TempFolder folder;
        writeBytes(folder / "victim", "Number\tLength\r\n1\t5\r\n");
        if (c.linkedTo != nullptr) {
            std::filesystem::create_symlink(folder / c.linkedTo, folder / c.planted);
        } else {
            writeBytes(folder / c.planted, "theirs");
        }
        // lchown changes the owner of the link itself, not of the file it names.
        ASSERT_TRUE(test::handToOtherUser(folder / c.planted));
        // When the written name differs, it becomes the user's own link to the planted item.
        if (std::string(c.written) != c.planted) {
            std::filesystem::create_symlink(folder / c.planted, folder / c.written);
        }
        const std::string refused = test::plantedRefusal(folder / c.planted);
        const Status written =
            writeFileAtomically(folder / c.written, "new", WriteOptions{.links = c.links});
        EXPECT_EQ(written.kind(), ErrorKind::NotOwnFile);
        EXPECT_EQ(written.message(), refused);
        // With Follow, loading through the same path must also refuse and load no records.
        if (c.links == LinkPolicy::Follow) {
            // Nor is it read.
            RecordTable table = makeNumberLengthTable("QStock");
            table.open();
            EXPECT_EQ(loadTableFile(table, folder / c.written).message(), refused);
            EXPECT_EQ(table.recordCount(), 0);
        }
        // The file the planted link names keeps its contents.
        EXPECT_EQ(readBytes(folder / "victim"), "Number\tLength\r\n1\t5\r\n");
        struct stat info {};
        // The planted item must still exist, still belong to the other user, and still be a link
        // exactly when it was planted as one.
        EXPECT_TRUE(::lstat((folder / c.planted).c_str(), &info) == 0 &&
                    info.st_uid == test::kOtherUser &&
                    S_ISLNK(info.st_mode) == (c.linkedTo != nullptr))
            << "the planted file or link was not left as it was";
    }
}

} // namespace
} // namespace reelcut
