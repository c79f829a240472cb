// Two files replaced both or neither: whatever step fails, the folder holds the old pair.
#include "support/cut_short_write.h"
#include "support/planted_files.h"
#include "support/rival_write.h"
#include "support/test_support.h"
#include "tables/atomic_file.h"
#include "tables/file_pair.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelcut {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using Names = std::vector<std::string>;

// The last argument of every writeFilePair and settleFilePair call here: 1024 * 1024 = 1048576,
// far above the 15 to 30 bytes of any pair file these tests write.
constexpr std::uint64_t kMax = 1024 * 1024;
// The old pair is 23 and 29 bytes and the new one 30 and 15. Each file differs between the pairs,
// so writing the new pair must replace both.
const std::string kOldStock = "Number\tLength\r\n4\t1000\r\n";
const std::string kOldOrder = "Number\tLength\r\n2\t450\r\n1\t300\r\n";
const std::string kNewStock = "Number\tLength\r\n3\t1000\r\n1\t520\r\n";
const std::string kNewOrder = "Number\tLength\r\n";

// The nine steps that AFailureAtAnyStepLeavesTheOldPair makes fail in turn; RestoreFirst,
// WaitForLock and LockFolder are driven by tests of their own.
const PairStep kSteps[] = {PairStep::ReadFirst,    PairStep::ReadSecond,   PairStep::KeepFirst,
                           PairStep::KeepSecond,   PairStep::StageFirst,   PairStep::StageSecond,
                           PairStep::WriteJournal, PairStep::ReplaceFirst, PairStep::ReplaceSecond};

// Shortens the helper for SCOPED_TRACE texts and for the names of the parameterized tests.
const char* stepName(PairStep step) {
    return test::pairStepName(step);
}

/// The folder's entries with what each file holds; a folder shows as "<dir>".
std::vector<std::pair<std::string, std::string>> contents(const TempFolder& folder) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& name : folder.entries()) {
        const fs::path path = folder / name;
        found.emplace_back(name, fs::is_directory(path) ? "<dir>" : readBytes(path));
    }
    return found;
}

class FilePairTest : public ::testing::Test {
protected:
    // The step hook and the write limit outlive any one call, so both are switched off here even
    // when an assertion ended the test early; -1 turns the byte limit off.
    void TearDown() override {
        setPairStepHook({});
        setWriteFailureAfter(-1);
    }
    /// The old pair in place, as the update finds it.
    void putOldPair() {
        writeBytes(m_folder / "St.dat", kOldStock);
        writeBytes(m_folder / "Or.dat", kOldOrder);
    }
    Expected<PairPrevious> writeNewPair() {
        // Passes no expected stamp for either file, unlike the calls further down that test the
        // refusal of another program's change.
        return writeFilePair({m_folder / "St.dat", kNewStock, std::nullopt},
                             {m_folder / "Or.dat", kNewOrder, std::nullopt}, kMax);
    }
    void expectOldPair() {
        EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
        EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
        // Nothing half written is left behind: only the pair and the copies of it.
        for (const auto& [name, bytes] : contents(m_folder)) {
            EXPECT_TRUE(name == "St.dat" || name == "Or.dat" ||
                        (name == "St.dat.prev" && bytes == kOldStock) ||
                        (name == "Or.dat.prev" && bytes == kOldOrder))
                << name << ": " << bytes;
        }
    }
    TempFolder m_folder;
};

TEST_F(FilePairTest, ReplacesBothAndKeepsTheOldOnesBesideThem) {
    putOldPair();
    // A mode other than the usual default, so the check at the end shows that the new file takes
    // the mode of the file it replaces.
    ASSERT_EQ(::chmod((m_folder / "St.dat").c_str(), 0640), 0);
    const auto previous = writeNewPair();
    ASSERT_TRUE(previous.ok()) << previous.message();
    // The result hands back what each file held before, which can be written back as an undo, as
    // the next test does.
    EXPECT_EQ(previous->first, kOldStock);
    EXPECT_EQ(previous->second, kOldOrder);
    EXPECT_EQ(contents(m_folder),
              (std::vector<std::pair<std::string, std::string>>{{"Or.dat", kNewOrder},
                                                                {"Or.dat.prev", kOldOrder},
                                                                {"St.dat", kNewStock},
                                                                {"St.dat.prev", kOldStock}}));
    struct stat info {};
    ASSERT_EQ(::stat((m_folder / "St.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FilePairTest, AFileThatWasNotThereGetsNoCopyAndCanBeRemovedAgain) {
    writeBytes(m_folder / "St.dat", kOldStock);
    const auto previous = writeNewPair();
    ASSERT_TRUE(previous.ok()) << previous.message();
    // Or.dat did not exist, so its previous content is empty and no Or.dat.prev is made.
    EXPECT_EQ(previous->second, std::nullopt);
    EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "St.dat", "St.dat.prev"}));
    // Putting the old pair back: the order file that was not there goes again.
    const auto undone = writeFilePair({m_folder / "St.dat", previous->first, std::nullopt},
                                      {m_folder / "Or.dat", previous->second, std::nullopt}, kMax);
    // Writing std::nullopt as the content of Or.dat removes the file, and the result again reports
    // what was there before, here the new order.
    ASSERT_TRUE(undone.ok()) << undone.message();
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
    EXPECT_FALSE(fs::exists(m_folder / "Or.dat"));
    EXPECT_EQ(undone->second, kNewOrder);
}

TEST_F(FilePairTest, AFailureAtAnyStepLeavesTheOldPair) {
    // Each of the nine steps fails once with the order file present and once without it, eighteen
    // runs in all.
    for (const bool orderExisted : {true, false}) {
        for (const PairStep failing : kSteps) {
            SCOPED_TRACE(std::string(stepName(failing)) +
                         (orderExisted ? "" : ", no order file before"));
            // Clears whatever the previous run left, copies included, before the old pair is put
            // back.
            for (const std::string& name : m_folder.entries()) {
                fs::remove_all(m_folder / name);
            }
            putOldPair();
            if (!orderExisted) {
                fs::remove(m_folder / "Or.dat");
            }
            // The hook returns an errno for the failing step and 0 for every other step, so
            // exactly one step fails, with EIO.
            setPairStepHook([failing](PairStep step) { return step == failing ? EIO : 0; });
            const auto previous = writeNewPair();
            setPairStepHook({});
            ASSERT_FALSE(previous.ok());
            // Steps of the first file name St.dat, and every other step but WriteJournal names
            // Or.dat. The Keep steps name the .prev copy, so KeepSecond expects Or.dat.prev and
            // WriteJournal expects St.dat.journal.
            const bool first = failing == PairStep::ReadFirst || failing == PairStep::KeepFirst ||
                               failing == PairStep::StageFirst || failing == PairStep::ReplaceFirst;
            const bool copy = failing == PairStep::KeepFirst || failing == PairStep::KeepSecond;
            const std::string named =
                failing == PairStep::WriteJournal
                    ? (m_folder / "St.dat.journal").string()
                    : (m_folder / (first ? "St.dat" : "Or.dat")).string() + (copy ? ".prev" : "");
            // The failure quotes the file it was acting on and gives the system's text for EIO.
            EXPECT_NE(previous.message().find("\"" + named + "\""), std::string::npos)
                << previous.message();
            EXPECT_NE(previous.message().find("Input/output error"), std::string::npos)
                << previous.message();
            // The stock is old in both rounds; when there was no order file, none may be left
            // behind, neither new nor empty.
            EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
            if (orderExisted) {
                expectOldPair();
            } else {
                EXPECT_FALSE(fs::exists(m_folder / "Or.dat"));
            }
        }
    }
}

TEST_F(FilePairTest, AFullDiskAtAnyByteLeavesOneWholePairOrTheOther) {
    // The largest of 23, 29 and 30 bytes, so the limit runs from 0 to 30, and in the last round
    // each pair file fits.
    const std::size_t longest = std::max({kOldStock.size(), kOldOrder.size(), kNewStock.size()});
    for (std::size_t bytes = 0; bytes <= longest; ++bytes) {
        SCOPED_TRACE("the disk takes " + std::to_string(bytes) + " bytes a file");
        for (const std::string& name : m_folder.entries()) {
            fs::remove(m_folder / name);
        }
        putOldPair();
        // From here on, each file written may take only this many bytes before its writes fail as
        // a full disk.
        setWriteFailureAfter(static_cast<long long>(bytes));
        const auto previous = writeNewPair();
        setWriteFailureAfter(-1);
        // Either outcome is allowed at each limit, but never a mix: success must show the whole
        // new pair, and failure must give the full-disk text with the old pair and nothing half
        // written.
        if (previous.ok()) {
            EXPECT_EQ(readBytes(m_folder / "St.dat"), kNewStock);
            EXPECT_EQ(readBytes(m_folder / "Or.dat"), kNewOrder);
        } else {
            EXPECT_NE(previous.message().find("No space left on device"), std::string::npos)
                << previous.message();
            expectOldPair();
        }
    }
}

TEST_F(FilePairTest, AFirstFileThatCannotBePutBackIsNamedWithItsCopy) {
    putOldPair();
    // Replacing the order fails, and putting the old stock back afterwards fails too, so the pair
    // is left half replaced.
    setPairStepHook([](PairStep step) {
        return step == PairStep::ReplaceSecond || step == PairStep::RestoreFirst ? ENOSPC : 0;
    });
    const auto previous = writeNewPair();
    ASSERT_FALSE(previous.ok());
    const std::string stock = (m_folder / "St.dat").string();
    const std::string order = (m_folder / "Or.dat").string();
    EXPECT_EQ(previous.status().kind(), ErrorKind::PairHalfReplaced);
    // The message gives the order's failure first, then names the stock as the only file replaced
    // and points to its .prev copy.
    EXPECT_EQ(previous.message(), "Cannot create file \"" + order +
                                      "\". No space left on device Only \"" + stock +
                                      "\" was replaced, and it could not be put back; the file "
                                      "as it was is kept as \"" +
                                      stock + ".prev\".");
    // The copy still holds the old stock, so it can be put back by hand, and the order file was
    // never touched.
    EXPECT_EQ(readBytes(m_folder / "St.dat.prev"), kOldStock);
    EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
}

TEST_F(FilePairTest, RealFaultsOfTheFileSystemLeaveTheOldPair) {
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> spoil; ///< before the write
        const char* named;                            ///< the file the failure names
        const char* reason;
    };
    const std::vector<Case> cases{
        {"a folder in the order file's place",
         [](const TempFolder& f) {
             fs::remove(f / "Or.dat");
             fs::create_directories(f / "Or.dat" / "inside");
         },
         "Or.dat", "It is not a regular file"},
        {"a folder in the place of the stock's copy",
         [](const TempFolder& f) { fs::create_directories(f / "St.dat.prev" / "inside"); },
         "St.dat.prev", "Is a directory"},
        {"a folder in the place of the order's copy",
         [](const TempFolder& f) { fs::create_directories(f / "Or.dat.prev" / "inside"); },
         "Or.dat.prev", "Is a directory"},
    };
    // Each case starts from the old pair with one path spoiled and must fail naming that path with
    // its system reason, while the stock stays old.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : m_folder.entries()) {
            fs::remove_all(m_folder / name);
        }
        putOldPair();
        c.spoil(m_folder);
        const auto previous = writeNewPair();
        ASSERT_FALSE(previous.ok());
        const std::string named = "\"" + (m_folder / c.named).string() + "\"";
        EXPECT_NE(previous.message().find(named), std::string::npos) << previous.message();
        EXPECT_NE(previous.message().find(c.reason), std::string::npos) << previous.message();
        EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
        // In the first case Or.dat is the planted folder, so its content is compared only while it
        // is still a regular file.
        if (fs::is_regular_file(m_folder / "Or.dat")) {
            EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
        }
    }
}

TEST_F(FilePairTest, AnOrderFileThatBecomesAFolderAtTheLastMomentBringsTheStockBack) {
    putOldPair();
    // Between the writing and the renaming another program puts a folder where the order was.
    setPairStepHook([this](PairStep step) {
        // By this point the stock has been renamed into place, and the order's copy is already
        // made, as the entries below show.
        if (step == PairStep::ReplaceSecond) {
            fs::remove(m_folder / "Or.dat");
            fs::create_directories(m_folder / "Or.dat" / "inside");
        }
        return 0;
    });
    const auto previous = writeNewPair();
    ASSERT_FALSE(previous.ok());
    // The rename onto the folder fails as CannotCreateFile naming Or.dat, and the stock is put
    // back from its copy, which stays beside it.
    EXPECT_EQ(previous.status().kind(), ErrorKind::CannotCreateFile);
    EXPECT_EQ(previous.status().values().path, (m_folder / "Or.dat").string());
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
    EXPECT_EQ(readBytes(m_folder / "St.dat.prev"), kOldStock);
    // No staged file or journal is left; Or.dat in this list is the folder the hook made.
    EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "Or.dat.prev", "St.dat", "St.dat.prev"}));
}

TEST_F(FilePairTest, AnotherProgramsChangeIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::optional<FileStamp> stockExpected;
        std::optional<FileStamp> orderExpected;
        const char* named;
    };
    // Each case gives one stamp that does not fit the folder: a shorter stock, a longer order,
    // and, going by its name, an order file expected not to exist although putOldPair made one.
    const std::vector<Case> cases{
        {"the stock changed", stampOfBytes("Number\tLength\r\n"), stampOfBytes(kOldOrder),
         "St.dat"},
        {"the order changed", stampOfBytes(kOldStock), stampOfBytes(kOldOrder + "1\t1\r\n"),
         "Or.dat"},
        {"an order file made where there was none", std::nullopt, FileStamp{}, "Or.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : m_folder.entries()) {
            fs::remove(m_folder / name);
        }
        putOldPair();
        const auto previous =
            writeFilePair({m_folder / "St.dat", kNewStock, c.stockExpected},
                          {m_folder / "Or.dat", kNewOrder, c.orderExpected}, kMax);
        ASSERT_FALSE(previous.ok());
        EXPECT_EQ(previous.status().kind(), ErrorKind::ChangedByAnotherProgram);
        EXPECT_EQ(previous.message(), "\"" + (m_folder / c.named).string() +
                                          "\" was changed by another program since it was "
                                          "read, so it is not written over.");
        // A refused write makes no copy and no journal, so only the pair remains.
        EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "St.dat"}));
        expectOldPair();
    }
    // What was read, or a file that has gone since, may be written over.
    fs::remove(m_folder / "Or.dat");
    // The order was read with its old content but has been removed since. A missing file does not
    // count as a change, and the stock fits its stamp, so the write goes through.
    const auto previous =
        writeFilePair({m_folder / "St.dat", kNewStock, stampOfBytes(kOldStock)},
                      {m_folder / "Or.dat", kNewOrder, stampOfBytes(kOldOrder)}, kMax);
    ASSERT_TRUE(previous.ok()) << previous.message();
    EXPECT_EQ(readBytes(m_folder / "Or.dat"), kNewOrder);
}

TEST_F(FilePairTest, ALinkedFileStaysALinkAndItsCopyLiesBesideTheLink) {
    fs::create_directory(m_folder / "shared");
    writeBytes(m_folder / "shared" / "stock.txt", kOldStock);
    // St.dat is a relative link into shared/; renaming a new file onto that name would put a plain
    // file in place of the link.
    fs::create_symlink("shared/stock.txt", m_folder / "St.dat");
    writeBytes(m_folder / "Or.dat", kOldOrder);
    const auto previous = writeNewPair();
    ASSERT_TRUE(previous.ok()) << previous.message();
    EXPECT_TRUE(fs::is_symlink(m_folder / "St.dat"));
    // The new content goes into the file the link points to, while the copy of the old content is
    // a regular file named after the link.
    EXPECT_EQ(readBytes(m_folder / "shared" / "stock.txt"), kNewStock);
    EXPECT_EQ(readBytes(m_folder / "St.dat.prev"), kOldStock);
    EXPECT_FALSE(fs::is_symlink(m_folder / "St.dat.prev"));
}

TEST_F(FilePairTest, TwoNamesOfOneFileAreRefused) {
    writeBytes(m_folder / "St.dat", kOldStock);
    // Or.dat links to St.dat, so both names reach one file, and replacing one would change the
    // other.
    fs::create_symlink("St.dat", m_folder / "Or.dat");
    const auto previous = writeNewPair();
    ASSERT_FALSE(previous.ok());
    EXPECT_NE(previous.message().find("are the same file"), std::string::npos);
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
    // The refusal comes before any copy or journal is made.
    EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "St.dat"}));
}

TEST_F(FilePairTest, CopiesNeverFollowALinkAndKeepTheModeOfWhatTheyCopy) {
    fs::create_directory(m_folder / "elsewhere");
    writeBytes(m_folder / "elsewhere" / "authorized_keys", "the victim's");
    putOldPair();
    ASSERT_EQ(::chmod((m_folder / "St.dat").c_str(), 0600), 0);
    // The .prev names are already links, one to a file outside the pair and one dangling;
    // following either would send the copy outside the folder.
    fs::create_symlink(m_folder / "elsewhere" / "authorized_keys", m_folder / "St.dat.prev");
    fs::create_symlink(m_folder / "elsewhere" / "nothing yet", m_folder / "Or.dat.prev");
    const auto previous = writeNewPair();
    ASSERT_TRUE(previous.ok()) << previous.message();
    // The linked-to file keeps its content and the dangling target is never created; each link is
    // replaced by a regular copy.
    EXPECT_EQ(readBytes(m_folder / "elsewhere" / "authorized_keys"), "the victim's");
    EXPECT_FALSE(fs::exists(m_folder / "elsewhere" / "nothing yet"));
    for (const char* copy : {"St.dat.prev", "Or.dat.prev"}) {
        EXPECT_FALSE(fs::is_symlink(m_folder / copy)) << copy;
    }
    EXPECT_EQ(readBytes(m_folder / "St.dat.prev"), kOldStock);
    EXPECT_EQ(readBytes(m_folder / "Or.dat.prev"), kOldOrder);
    struct stat info {};
    ASSERT_EQ(::stat((m_folder / "St.dat.prev").c_str(), &info), 0);
    // The copy keeps the 0600 mode of the stock it copies.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilePairTest, AFileThatMayNotBeReplacedStopsTheWriteBeforeAnyCopy) {
    const struct {
        const char* name;
        std::function<void(const TempFolder&)> spoil;
        ErrorKind kind;
    } cases[] = {
        {"a read-only stock",
         [](const TempFolder& f) { ASSERT_EQ(::chmod((f / "St.dat").c_str(), 0444), 0); },
         ErrorKind::FileReadOnly},
        {"another user's order",
         [](const TempFolder& f) {
             // Gives Or.dat an owner other than the effective user.
             ASSERT_EQ(::chown((f / "Or.dat").c_str(), ::geteuid() + 4242, ::getegid()), 0);
         },
         ErrorKind::FileOfAnotherUser},
        {"a pipe in the place of the stock's copy",
         [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "St.dat.prev").c_str(), 0600), 0); },
         ErrorKind::FileNotReplaceable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : m_folder.entries()) {
            fs::remove_all(m_folder / name);
        }
        putOldPair();
        c.spoil(m_folder);
        const auto previous = writeNewPair();
        ASSERT_FALSE(previous.ok());
        EXPECT_EQ(previous.status().kind(), c.kind) << previous.message();
        EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
        EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
        // is_regular_file rather than exists, because in the pipe case the pipe itself is at that
        // name.
        EXPECT_FALSE(fs::is_regular_file(m_folder / "St.dat.prev"));
        EXPECT_FALSE(fs::exists(m_folder / "Or.dat.prev"));
        EXPECT_FALSE(fs::exists(m_folder / "St.dat.journal"));
    }
}

TEST_F(FilePairTest, APairThatChangesNothingIsNotWrittenAndItsCopiesStay) {
    putOldPair();
    writeBytes(m_folder / "St.dat.prev", "the stock before the first update");
    writeBytes(m_folder / "Or.dat.prev", "the order before the first update");
    // Both files are written back with their own content and matching stamps, so nothing changes.
    const auto previous =
        writeFilePair({m_folder / "St.dat", kOldStock, stampOfBytes(kOldStock)},
                      {m_folder / "Or.dat", kOldOrder, stampOfBytes(kOldOrder)}, kMax);
    ASSERT_TRUE(previous.ok()) << previous.message();
    // No write is made, so the older copies are not replaced by copies of the current files.
    EXPECT_EQ(readBytes(m_folder / "St.dat.prev"), "the stock before the first update");
    EXPECT_EQ(readBytes(m_folder / "Or.dat.prev"), "the order before the first update");
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
    EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
    EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "Or.dat.prev", "St.dat", "St.dat.prev"}));
}

/// The new pair written in the folder by a write that dies just before the step.
void killedBefore(const fs::path& folder, PairStep dying, bool dropStaged) {
    // cutShortPairWrite stops the write just before the given step; with dropStaged the staged new
    // file is deleted as well.
    ASSERT_TRUE(test::cutShortPairWrite({folder / "St.dat", kNewStock, std::nullopt},
                                        {folder / "Or.dat", kNewOrder, std::nullopt}, dying,
                                        dropStaged))
        << "the write was not cut short";
}

TEST_F(FilePairTest, AWriteCutShortIsFinishedOrUndoneAtTheNextStart) {
    // A write that dies before the first rename is undone. Between the renames the write is
    // finished, unless the order's staged file is gone, and then it is undone.
    const struct {
        const char* name;
        PairStep dying;
        bool dropStaged;
        PairSettlement settled;
    } cases[] = {
        {"before the first rename", PairStep::ReplaceFirst, false, PairSettlement::RolledBack},
        {"between the renames", PairStep::ReplaceSecond, false, PairSettlement::Finished},
        {"between the renames, the order's new file lost", PairStep::ReplaceSecond, true,
         PairSettlement::RolledBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : m_folder.entries()) {
            fs::remove_all(m_folder / name);
        }
        putOldPair();
        killedBefore(m_folder.path(), c.dying, c.dropStaged);
        // The journal left by the cut-short write is what marks the update as unsettled.
        ASSERT_TRUE(fs::exists(m_folder / "St.dat.journal"));
        // While it is there, no further write is made.
        const auto again = writeNewPair();
        ASSERT_FALSE(again.ok());
        EXPECT_EQ(again.status().kind(), ErrorKind::UpdateUnsettled);

        // settleFilePair reads the journal, then either completes or reverses the replacement and
        // reports which.
        const auto settled = settleFilePair(m_folder / "St.dat", m_folder / "Or.dat", kMax);
        ASSERT_TRUE(settled.ok()) << settled.message();
        EXPECT_EQ(*settled, c.settled);
        if (c.settled == PairSettlement::Finished) {
            EXPECT_EQ(readBytes(m_folder / "St.dat"), kNewStock);
            EXPECT_EQ(readBytes(m_folder / "Or.dat"), kNewOrder);
        } else {
            EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
            EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
        }
        // In every case the stock's copy holds the old stock, since the copies are made before
        // either rename.
        EXPECT_EQ(readBytes(m_folder / "St.dat.prev"), kOldStock);
        // Nothing of the write is left: no journal, no staged file.
        EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "Or.dat.prev", "St.dat", "St.dat.prev"}));
        // A second settlement finds no journal and reports NothingToSettle.
        const auto nothingLeft = settleFilePair(m_folder / "St.dat", m_folder / "Or.dat", kMax);
        ASSERT_TRUE(nothingLeft.ok());
        EXPECT_EQ(*nothingLeft, PairSettlement::NothingToSettle);
    }
}

TEST_F(FilePairTest, AJournalThatCannotBeSettledTouchesNothingAndBlocksTheNextWrite) {
    const struct {
        const char* name;
        std::function<void(const TempFolder&)> spoil; ///< after the write was cut short
    } cases[] = {
        {"another program changed the order",
         [](const TempFolder& f) { writeBytes(f / "Or.dat", "Number\tLength\r\n9\t9\r\n"); }},
        {"a journal of other files",
         [](const TempFolder& f) {
             std::string journal = readBytes(f / "St.dat.journal");
             // Changes Or.dat inside the journal to xx.dat, which has the same length, so the
             // journal names a pair other than the one passed to settleFilePair.
             journal.replace(journal.find("Or.dat"), 6, "xx.dat");
             writeBytes(f / "St.dat.journal", journal);
         }},
        {"a journal cut short",
         [](const TempFolder& f) {
             const std::string journal = readBytes(f / "St.dat.journal");
             // Drops the journal's last byte.
             writeBytes(f / "St.dat.journal", journal.substr(0, journal.size() - 1));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : m_folder.entries()) {
            fs::remove_all(m_folder / name);
        }
        putOldPair();
        killedBefore(m_folder.path(), PairStep::ReplaceSecond, false);
        c.spoil(m_folder);
        // The pair is read after the spoiling, so the checks below show that settlement changes
        // neither file from the state it found.
        const std::string stock = readBytes(m_folder / "St.dat");
        const std::string order = readBytes(m_folder / "Or.dat");
        const auto settled = settleFilePair(m_folder / "St.dat", m_folder / "Or.dat", kMax);
        ASSERT_FALSE(settled.ok());
        EXPECT_EQ(settled.status().kind(), ErrorKind::UpdateUnsettled);
        EXPECT_NE(settled.message().find((m_folder / "St.dat.journal").string()),
                  std::string::npos);
        EXPECT_EQ(readBytes(m_folder / "St.dat"), stock);
        EXPECT_EQ(readBytes(m_folder / "Or.dat"), order);
        // The journal stays in place, so the failure will be seen again and the next write is
        // refused.
        EXPECT_TRUE(fs::exists(m_folder / "St.dat.journal"));
        EXPECT_FALSE(writeNewPair().ok());
    }
}

TEST_F(FilePairTest, OfTwoWritesAtOnceOnlyOneReplacesThePair) {
    putOldPair();
    // Another program's update of the same folder makes its journal just before this one would.
    const std::string theirs = "Reelcut file pair journal 1\nanother program's\n";
    setPairStepHook([this, &theirs](PairStep step) {
        if (step == PairStep::WriteJournal) {
            writeBytes(m_folder / "St.dat.journal", theirs);
        }
        return 0;
    });
    const auto previous = writeNewPair();
    ASSERT_FALSE(previous.ok());
    // The journal is made only if no file of that name exists, so this write fails with EEXIST and
    // leaves the other program's journal untouched.
    EXPECT_EQ(previous.message(),
              "Cannot create file \"" + (m_folder / "St.dat.journal").string() + "\". File exists");
    EXPECT_EQ(readBytes(m_folder / "St.dat.journal"), theirs);
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
    EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
    // The .prev copies made before the journal step stay and hold the old pair, while both pair
    // files are unchanged.
    EXPECT_EQ(m_folder.entries(),
              (Names{"Or.dat", "Or.dat.prev", "St.dat", "St.dat.journal", "St.dat.prev"}));
}

// --- two updaters of one folder ---------------------------------------------------------------

/// A first update held at each step of its write, in a process of its own, while a second one
/// comes.
class FilePairHeldTest : public FilePairTest, public ::testing::WithParamInterface<PairStep> {
protected:
    /// Starts the first update (the new pair over the old one) and waits until it is held.
    std::unique_ptr<test::RivalWrite> holdFirst() {
        // Runs writeNewPair in a child process that stops at the step under test; its exit code is
        // 0 when the write succeeded and 1 when it did not.
        auto first = std::make_unique<test::RivalWrite>(
            [this] { return writeNewPair().ok() ? 0 : 1; }, GetParam(), false);
        EXPECT_TRUE(first->started());
        // 'H' from next() means that the child has reached the step and is being held there.
        EXPECT_EQ(first->next(), 'H') << "the first update was not held";
        return first;
    }
    /// Lets the first update go on once this process waits for the folder.
    void releaseWhenWaiting(test::RivalWrite& first) {
        // Releasing from the hook at WaitForLock shows that this process reached the wait while
        // the first update still held the folder; m_waited keeps the release to one.
        setPairStepHook([&first, this](PairStep step) {
            if (step == PairStep::WaitForLock && !m_waited) {
                m_waited = true;
                first.release();
            }
            return 0;
        });
    }
    void expectFirstApplied() {
        EXPECT_EQ(contents(m_folder),
                  (std::vector<std::pair<std::string, std::string>>{{"Or.dat", kNewOrder},
                                                                    {"Or.dat.prev", kOldOrder},
                                                                    {"St.dat", kNewStock},
                                                                    {"St.dat.prev", kOldStock}}));
    }
    // Set by the hook once this process reaches WaitForLock; the tests check it to show that the
    // second caller really waited.
    bool m_waited = false;
};

TEST_P(FilePairHeldTest, ASecondUpdateOfWhatTheFirstReplacesIsRefusedAndWritesNothing) {
    putOldPair();
    auto first = holdFirst();
    // The second plans from the same old pair, and comes while the first is held.
    releaseWhenWaiting(*first);
    // The stamps are of the old pair, which the first update has replaced by the time this call
    // gets the folder, so this call must be refused.
    const auto second = writeFilePair(
        {m_folder / "St.dat", "Number\tLength\r\n1\t1000\r\n", stampOfBytes(kOldStock)},
        {m_folder / "Or.dat", "Number\tLength\r\n1\t1\r\n", stampOfBytes(kOldOrder)}, kMax);
    setPairStepHook({});
    EXPECT_TRUE(m_waited) << "the second did not wait for the first";
    EXPECT_EQ(first->finish(), 0) << "the first was not applied";
    ASSERT_FALSE(second.ok()) << "both were applied";
    EXPECT_EQ(second.status().kind(), ErrorKind::ChangedByAnotherProgram) << second.message();
    // Both files have changed, and the refusal names the stock.
    EXPECT_EQ(second.status().values().path, (m_folder / "St.dat").string());
    expectFirstApplied();
}

TEST_P(FilePairHeldTest, ASettlementLeavesAWriteStillRunningAlone) {
    putOldPair();
    auto first = holdFirst();
    releaseWhenWaiting(*first);
    // With no journal of a cut-short write, the settlement waits out the running write, then finds
    // nothing to settle and leaves that write's result as it is.
    const auto settled = settleFilePair(m_folder / "St.dat", m_folder / "Or.dat", kMax);
    setPairStepHook({});
    EXPECT_TRUE(m_waited) << "the settlement did not wait for the write";
    EXPECT_EQ(first->finish(), 0) << "the write was spoilt";
    ASSERT_TRUE(settled.ok()) << settled.message();
    EXPECT_EQ(*settled, PairSettlement::NothingToSettle);
    expectFirstApplied();
}

// One run of each test for every step in kLockedPairSteps, named after the step.
INSTANTIATE_TEST_SUITE_P(EveryStep, FilePairHeldTest, ::testing::ValuesIn(test::kLockedPairSteps),
                         [](const ::testing::TestParamInfo<PairStep>& info) {
                             return std::string(stepName(info.param));
                         });

TEST_F(FilePairTest, AnUpdateOrSettlementThatWaitsTooLongDoesNothing) {
    putOldPair();
    // Held just before its second rename, so the folder stays locked while the calls below try it.
    test::RivalWrite first([this] { return writeNewPair().ok() ? 0 : 1; }, PairStep::ReplaceSecond,
                           false);
    ASSERT_EQ(first.next(), 'H');
    const auto before = contents(m_folder);
    // The time the wait is given runs out at once.
    setPairStepHook([](PairStep step) { return step == PairStep::WaitForLock ? ETIMEDOUT : 0; });
    // The busy text names the folder and 30 seconds, though the hook makes the wait end at once.
    const std::string busy = "Another update of the stock in \"" + m_folder.path().string() +
                             "\" was still writing after 30 seconds, so nothing was done; try "
                             "again.";
    // The contents are swapped, so any write that got through would show in the folder.
    const auto second = writeFilePair({m_folder / "St.dat", kOldOrder, std::nullopt},
                                      {m_folder / "Or.dat", kOldStock, std::nullopt}, kMax);
    EXPECT_EQ(second.status().kind(), ErrorKind::UpdateBusy);
    EXPECT_EQ(second.message(), busy);
    const auto settled = settleFilePair(m_folder / "St.dat", m_folder / "Or.dat", kMax);
    EXPECT_EQ(settled.message(), busy);
    // Neither the refused write nor the settlement changed anything in the folder.
    EXPECT_EQ(contents(m_folder), before);
    setPairStepHook({});
    // Once released, the held write completes, and the new stock is in place.
    first.release();
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kNewStock);
}

TEST_F(FilePairTest, AFolderThatCannotBeLockedIsUpdatedAsBefore) {
    putOldPair();
    // As NFS answers a lock on a folder.
    setPairStepHook([](PairStep step) { return step == PairStep::LockFolder ? ENOLCK : 0; });
    // ENOLCK at LockFolder does not stop the update; it goes ahead without the lock.
    const auto previous = writeNewPair();
    ASSERT_TRUE(previous.ok()) << previous.message();
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kNewStock);
    EXPECT_EQ(readBytes(m_folder / "Or.dat"), kNewOrder);
}

// --- files another user planted --------------------------------------------------------------

const std::string kPlanted = "Number\tLength\r\n1\t1\r\n";

void plant(const fs::path& path) {
    // Hands the path to another user, and fails the calling test if that cannot be done.
    ASSERT_TRUE(test::handToOtherUser(path)) << path;
}

TEST_F(FilePairTest, AFileOrLinkAnotherUserPlantedIsNeverActedOn) {
    // undoing and finishing write a journal and files that a settlement would roll back or
    // complete from, with kPlanted as content; each case then hands one or more of those files to
    // another user.
    const auto undoing = [](const TempFolder& f) {
        test::writeUndoingJournal(f.path(), kOldStock, kOldOrder, kPlanted);
    };
    const auto finishing = [](const TempFolder& f) {
        test::writeFinishingJournal(f.path(), kOldStock, kOldOrder, kPlanted);
    };
    const struct {
        const char* name;
        std::function<void(const TempFolder&)> plantFiles;
        const char* named; ///< the file the failure names
    } cases[] = {
        {"a journal and a copy that would undo",
         [&](const TempFolder& f) {
             undoing(f);
             plant(f / "St.dat.prev");
             plant(f / "St.dat.journal");
         },
         "St.dat.journal"},
        {"the user's journal, another user's copy",
         [&](const TempFolder& f) {
             undoing(f);
             plant(f / "St.dat.prev");
         },
         "St.dat.prev"},
        {"a journal and a staged file that would finish",
         [&](const TempFolder& f) {
             finishing(f);
             plant(f / test::kPlantedStaged);
             plant(f / "St.dat.journal");
         },
         "St.dat.journal"},
        {"the user's journal, another user's staged file",
         [&](const TempFolder& f) {
             finishing(f);
             plant(f / test::kPlantedStaged);
         },
         test::kPlantedStaged},
        {"a link as the stock, into the user's own file",
         [&](const TempFolder& f) {
             // Undone, the link's file would get the copy.
             undoing(f);
             fs::rename(f / "St.dat", f / "victim");
             fs::create_symlink(f / "victim", f / "St.dat");
             plant(f / "St.dat");
         },
         "St.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : m_folder.entries()) {
            fs::remove_all(m_folder / name);
        }
        putOldPair();
        c.plantFiles(m_folder);
        const auto before = contents(m_folder);
        const auto settled = settleFilePair(m_folder / "St.dat", m_folder / "Or.dat", kMax);
        // The settlement refuses with NotOwnFile naming the planted file, and a write is refused
        // too while the journal remains.
        EXPECT_EQ(settled.status().kind(), ErrorKind::NotOwnFile);
        EXPECT_EQ(settled.message(), test::plantedRefusal(m_folder / c.named));
        EXPECT_FALSE(writeNewPair().ok());
        // Nothing in the folder changed, not even the files the user owns.
        EXPECT_EQ(contents(m_folder), before);
        struct stat info {};
        // lstat reads the named entry itself, so in the link case the link, not its target, must
        // still belong to the other user.
        EXPECT_TRUE(::lstat((m_folder / c.named).c_str(), &info) == 0 &&
                    info.st_uid == test::kOtherUser)
            << "the planted file was not left as it was";
    }
}

TEST_F(FilePairTest, AJournalAnotherUserPlantedStopsTheWriteNamingItsOwner) {
    putOldPair();
    // A journal owned by another user makes writeNewPair fail before anything is made: no .prev
    // copy appears and both pair files stay old.
    writeBytes(m_folder / "St.dat.journal", "Reelcut file pair journal 1\n");
    plant(m_folder / "St.dat.journal");
    const auto previous = writeNewPair();
    ASSERT_FALSE(previous.ok());
    EXPECT_EQ(previous.message(), test::plantedRefusal(m_folder / "St.dat.journal"));
    EXPECT_EQ(m_folder.entries(), (Names{"Or.dat", "St.dat", "St.dat.journal"}));
    EXPECT_EQ(readBytes(m_folder / "St.dat"), kOldStock);
    EXPECT_EQ(readBytes(m_folder / "Or.dat"), kOldOrder);
}

} // namespace
} // namespace reelcut
