// Two files replaced both or neither (the stock and the order after an update), old ones kept.
#pragma once
#include "tables/file_stamp.h"
#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace reelcut {

/// One file of a pair and what it is to hold.
struct PairFile {
    std::filesystem::path path;
    /// The new contents; none: the file is removed.
    std::optional<std::string> data;
    /// What the file held when the caller read it: a file that holds anything else now (another
    /// program's change) is not written over. None: whatever it holds may go.
    std::optional<FileStamp> expected;
};

/// The two files as they were before a pair write.
struct PairPrevious {
    std::optional<std::string> first;  ///< none: there was no file
    std::optional<std::string> second; ///< none: there was no file
};

/// The steps of writeFilePair, in the order they run.
enum class PairStep {
    ReadFirst,     ///< the first file's old contents are read and checked
    ReadSecond,    ///< the second's
    KeepFirst,     ///< the old first file is copied to "<file>.prev"
    KeepSecond,    ///< the old second file to its ".prev"
    StageFirst,    ///< the new first file is written beside the old one
    StageSecond,   ///< the new second file
    ReplaceFirst,  ///< the new first file takes the old one's place
    ReplaceSecond, ///< the new second file takes the old one's place
    RestoreFirst,  ///< only when the second could not: the first is put back as it was
    WriteJournal,  ///< after the copies and before the first replacement: the journal is written
    /// Before all the others: the first file's folder is locked for the whole write (an errno
    /// here is taken as the folder's file system refusing locks).
    LockFolder,
    /// Each time the folder's lock is found held by another update or settlement, before a short
    /// wait (also in settleFilePair); an errno ends the wait as its time limit does.
    WaitForLock,
};

/// The suffix of the copy a pair write keeps of each old file.
inline constexpr const char* kPreviousSuffix = ".prev";

/// The suffix of the journal that a pair write keeps beside its first file while it replaces
/// the two.
inline constexpr const char* kJournalSuffix = ".journal";

/// How long an update or a settlement waits for another one of the same folder to end.
inline constexpr int kPairLockSeconds = 30;

/// Replaces two files both or neither. The folder of the first file (its links followed) is
/// locked first, for the whole write, so that another update or settlement of that folder, in
/// this process or another, waits for it to end (at most kPairLockSeconds, then it fails saying
/// so): what is checked is what is replaced. Both are read first: a file that cannot be read (a
/// folder in its place, a pipe, one over maxBytes) or that another program changed is not written
/// over, and nothing is written; nor is anything when both already hold what they are to hold. Both
/// new versions are then written and flushed beside their files (refused for a read-only file or
/// another user's, see writeFileAtomically), each file that exists is kept as "<file>.prev" with
/// its permission bits (a link in the copy's place is replaced, never followed), and a journal
/// "<first>.journal" records the change before the new versions take their places (a symbolic
/// link stays a link, the permission bits stay); it goes once both are in place. When the second
/// cannot take its place, the first is put back as it was, so that the folder holds the old pair.
/// Where a journal is found (an earlier write cut short that was not settled) nothing is written.
/// A link of another user is never followed, and a journal, copy or link of another user is never
/// used or replaced (see followOwnLinks). A failure names the file at fault; where the first could
/// not be put back, it says so. Returns the old contents.
Expected<PairPrevious> writeFilePair(const PairFile& first, const PairFile& second,
                                     std::uint64_t maxBytes);

/// What settling a pair write that was cut short did.
enum class PairSettlement {
    NothingToSettle, ///< no journal: the last pair write ended
    Finished,        ///< both files now hold their new versions
    RolledBack,      ///< both files hold their old versions again
};

/// Settles a pair write that was cut short (a kill, a power cut) from its journal beside the first
/// file, holding the folder's lock as writeFilePair does, so that a write still running is never
/// taken for one cut short: where both files hold their new versions or both their old ones, the
/// journal goes; where
/// only one was replaced, the other's new version is put in place when it is still there whole,
/// else the replaced one gets its old version back from its ".prev" copy. The two paths are the
/// ones the write was given; a journal of other files, one that cannot be read, or a file that
/// holds neither version (another program's change) is not settled: the failure says so, and
/// writeFilePair refuses while the journal is there. Nor is anything settled while the journal, a
/// copy or staged file it would use, or a link on the way belongs to another user: the failure
/// names that file and its owner, and everything is left as it is.
Expected<PairSettlement> settleFilePair(const std::filesystem::path& first,
                                        const std::filesystem::path& second,
                                        std::uint64_t maxBytes);

/// For tests: called before each step of writeFilePair and each wait for a folder's lock; a step
/// fails with the errno it returns (0: the step runs). An empty function turns it off.
void setPairStepHook(std::function<int(PairStep)> hook);

} // namespace reelcut
