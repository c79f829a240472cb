// Two files replaced both or neither, and the journal that settles a pair write cut short.
#include "tables/file_pair.h"

#include "tables/atomic_file.h"
#include "tables/text_util.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace reelcut {

namespace {

std::function<int(PairStep)>& stepHook() {
    static std::function<int(PairStep)> hook;
    return hook;
}

/// The errno a test makes this step fail with; 0 when it runs.
int injected(PairStep step) {
    const auto& hook = stepHook();
    return hook ? hook(step) : 0;
}

/// The lock that makes a pair write, or the settling of one, a single step for every other
/// updater of the folder: held from before the files are read and checked until they are
/// replaced and the journal is gone. An advisory lock (flock) on the folder itself: no file of
/// its own that a crash could leave behind or another user could plant, and the system lets go
/// of it when the process dies, so a kill never leaves the folder locked.
class FolderLock {
public:
    FolderLock() = default;
    explicit FolderLock(int folder) : m_folder(folder) {}
    FolderLock(FolderLock&& other) noexcept : m_folder(std::exchange(other.m_folder, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock() {
        if (m_folder >= 0) {
            ::close(m_folder); // lets go of the lock
        }
    }

private:
    int m_folder = -1; ///< none: the folder could not be locked, and the write goes on without
};

/// Locks the folder of the first file of a pair, waiting while another update or settlement of it
/// runs (they are short) but not for ever.
Expected<FolderLock> lockFolderOf(const std::filesystem::path& first, bool writing) {
    // Two names of one file lock one folder. A link of another user is not followed here either;
    // the steps that follow refuse it.
    const Expected<std::filesystem::path> followed = followOwnLinks(first);
    const std::filesystem::path& file = followed ? *followed : first;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return FolderLock(); // the steps that follow say what is wrong with the folder
    }
    FolderLock lock(fd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPairLockSeconds);
    for (int error = writing ? injected(PairStep::LockFolder) : 0;; error = 0) {
        if (error == 0) {
            error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        }
        if (error == 0) {
            return lock;
        }
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK) {
            // A file system that cannot lock a folder (NFS gives EBADF or ENOLCK, others
            // EOPNOTSUPP or EINVAL): the write goes on as it did before there was a lock, the
            // exclusive journal still keeping a second writer from the renames.
            return FolderLock();
        }
        if (std::chrono::steady_clock::now() >= deadline || injected(PairStep::WaitForLock) != 0) {
            return Status::failure(ErrorKind::UpdateBusy,
                                   {.path = folder.string(), .value = kPairLockSeconds});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

/// Whether the user (geteuid) owns what lstat or fstat describes; root too owns only its own.
bool ownedByUser(const struct stat& info) {
    return info.st_uid == ::geteuid();
}

Status cannotCreate(const std::filesystem::path& path, int error) {
    return Status::failure(ErrorKind::CannotCreateFile,
                           {.path = path.string(), .errorNumber = error});
}

std::filesystem::path previousOf(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    previous += kPreviousSuffix;
    return previous;
}

/// Reads what the file holds now; none when there is no file. Refuses a file that cannot be read
/// and one that is not what the caller read.
Expected<std::optional<std::string>> readOld(const PairFile& file, PairStep step,
                                             std::uint64_t maxBytes) {
    std::string bytes;
    int error = injected(step);
    if (error == 0) {
        error = detail::readFile(file.path, bytes, maxBytes);
    }
    if (error == ENOENT) {
        return std::optional<std::string>(); // a file that vanished holds nothing to keep
    }
    if (error != 0) {
        return detail::readFailure(file.path, error, maxBytes);
    }
    // Another program's file: changed, or made where there was none.
    if (file.expected && stampOfBytes(bytes) != *file.expected) {
        return Status::failure(ErrorKind::ChangedByAnotherProgram, {.path = file.path.string()});
    }
    return std::optional<std::string>(std::move(bytes));
}

Status keepOld(const PairFile& file, const std::optional<std::string>& old, PairStep step) {
    if (const int error = injected(step); error != 0) {
        return cannotCreate(previousOf(file.path), error);
    }
    if (!old) {
        return Status::success();
    }
    // A copy made afresh: never through a link planted in its place, and no more readable than
    // the file it copies.
    return writeFreshFile(previousOf(file.path), *old, permissionsOf(file.path));
}

Expected<std::optional<StagedFile>> stageNew(const PairFile& file, PairStep step) {
    if (const int error = injected(step); error != 0) {
        return cannotCreate(file.path, error);
    }
    if (!file.data) {
        return std::optional<StagedFile>();
    }
    Expected<StagedFile> staged = StagedFile::stage(file.path, *file.data);
    if (!staged) {
        return staged.status();
    }
    return std::optional<StagedFile>(std::move(staged).value());
}

/// Puts the new version in place, or removes the file when there is none.
Status replace(const PairFile& file, std::optional<StagedFile>& staged, PairStep step) {
    if (const int error = injected(step); error != 0) {
        return cannotCreate(file.path, error);
    }
    if (staged) {
        return staged->commit();
    }
    const Expected<std::filesystem::path> target = followOwnLinks(file.path);
    if (!target) {
        return target.status();
    }
    if (::unlink(target->c_str()) != 0 && errno != ENOENT) {
        return cannotCreate(file.path, errno);
    }
    return Status::success();
}

/// Puts a replaced file back as it was: its old bytes written in its place, else its ".prev"
/// renamed there; a file that did not exist is removed.
Status restore(const PairFile& file, const std::optional<std::string>& old) {
    if (const int error = injected(PairStep::RestoreFirst); error != 0) {
        return cannotCreate(file.path, error);
    }
    const Expected<std::filesystem::path> target = followOwnLinks(file.path);
    if (!target) {
        return target.status();
    }
    if (!old) {
        if (::unlink(target->c_str()) != 0 && errno != ENOENT) {
            return cannotCreate(file.path, errno);
        }
        return Status::success();
    }
    Status written = writeFileAtomically(file.path, *old);
    if (written) {
        return written;
    }
    // Needs no room on the disk: the copy kept a moment ago takes the file's place.
    if (::rename(previousOf(file.path).c_str(), target->c_str()) == 0) {
        return Status::success();
    }
    return written;
}

std::filesystem::path journalOf(const std::filesystem::path& first) {
    std::filesystem::path journal = first;
    journal += kJournalSuffix;
    return journal;
}

constexpr std::string_view kJournalHeader = "Reelcut file pair journal 1";

/// What a file holds, as the journal records it: "<size>:<hash>", or "-" for no file.
std::string stampText(const std::optional<std::string>& bytes) {
    if (!bytes) {
        return "-";
    }
    const FileStamp stamp = stampOfBytes(*bytes);
    return std::to_string(stamp.size) + ":" + std::to_string(stamp.hash);
}

/// A file name on one journal line: the separators and the escape itself escaped.
std::string journalName(const std::filesystem::path& path) {
    std::string escaped;
    for (const char c : path.filename().string()) {
        if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
            static const char kHex[] = "0123456789ABCDEF";
            escaped += '%';
            escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            escaped += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

/// One file of a pair write as its journal records it.
struct JournalEntry {
    std::string name;      ///< journalName of the file as the caller named it
    std::string oldStamp;  ///< stampText of the old contents
    std::string newStamp;  ///< stampText of the new contents
    std::string temporary; ///< the staged new version's name beside the file; "-" for none
};

std::string journalText(const JournalEntry (&entries)[2]) {
    std::string text(kJournalHeader);
    text += '\n';
    for (const JournalEntry& entry : entries) {
        text += entry.name + '\t' + entry.oldStamp + '\t' + entry.newStamp + '\t' +
                entry.temporary + '\n';
    }
    return text;
}

std::optional<std::array<JournalEntry, 2>> parseJournal(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            return std::nullopt; // cut short: every line ends
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() != 3 || lines[0] != kJournalHeader) {
        return std::nullopt;
    }
    std::array<JournalEntry, 2> entries;
    for (std::size_t i = 0; i < 2; ++i) {
        std::vector<std::string> fields;
        std::string_view line = lines[i + 1];
        for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
             tab = line.find('\t')) {
            fields.emplace_back(line.substr(0, tab));
            line.remove_prefix(tab + 1);
        }
        fields.emplace_back(line);
        if (fields.size() != 4) {
            return std::nullopt;
        }
        entries[i] = {fields[0], fields[1], fields[2], fields[3]};
    }
    return entries;
}

/// Makes a removal or a rename in the folder survive a power cut.
void syncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeJournal(const std::filesystem::path& journal) {
    ::unlink(journal.c_str());
    syncFolderOf(journal);
}

/// Refuses a journal (or anything else) in the journal's place: one another user put there is
/// named with its owner.
Status journalThere(const std::filesystem::path& journal) {
    struct stat info {};
    if (::lstat(journal.c_str(), &info) != 0) {
        return Status::success();
    }
    if (!ownedByUser(info)) {
        return anotherUsersFile(journal, info.st_uid);
    }
    return Status::failure(ErrorKind::UpdateUnsettled, {.path = journal.string()});
}

Status unsettled(const std::filesystem::path& journal) {
    return Status::failure(ErrorKind::UpdateUnsettled, {.path = journal.string()});
}

/// What a file holds now, as the journal records it; none when it cannot be read.
std::optional<std::string> currentStamp(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::string bytes;
    const int error = detail::readFile(path, bytes, maxBytes);
    if (error == ENOENT) {
        return std::string("-");
    }
    if (error != 0) {
        return std::nullopt;
    }
    return stampText(bytes);
}

/// The staged new version of a file, as its journal names it, in the folder of the file its own
/// links lead to; none when the journal names none that a write of this file makes.
std::optional<std::filesystem::path> stagedOf(const std::filesystem::path& target,
                                              const JournalEntry& entry) {
    if (entry.newStamp == "-" || !isTemporaryOf(entry.temporary, target.filename().string())) {
        return std::nullopt;
    }
    return (target.has_parent_path() ? target.parent_path() : ".") / entry.temporary;
}

/// Refuses a settlement that would use a file or link of another user: the links of the file,
/// its staged new version, and the copy of its old one. Nothing has been changed yet.
Status checkOwners(const std::filesystem::path& path, const JournalEntry& entry) {
    const Expected<std::filesystem::path> target = followOwnLinks(path);
    if (!target) {
        return target.status();
    }
    std::vector<std::filesystem::path> used;
    if (const auto staged = stagedOf(*target, entry)) {
        used.push_back(*staged);
    }
    if (entry.oldStamp != "-") {
        used.push_back(previousOf(path));
    }
    for (const std::filesystem::path& file : used) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && !ownedByUser(info)) {
            return anotherUsersFile(file, info.st_uid);
        }
    }
    return Status::success();
}

/// Puts a file's staged new version in its place, when it is still there whole and the user's.
bool finishFile(const std::filesystem::path& path, const JournalEntry& entry,
                std::uint64_t maxBytes) {
    const Expected<std::filesystem::path> target = followOwnLinks(path);
    if (!target) {
        return false;
    }
    if (entry.newStamp == "-") {
        return ::unlink(target->c_str()) == 0 || errno == ENOENT;
    }
    const auto staged = stagedOf(*target, entry);
    struct stat info {};
    if (!staged || ::lstat(staged->c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !ownedByUser(info) || currentStamp(*staged, maxBytes) != entry.newStamp) {
        return false;
    }
    if (::rename(staged->c_str(), target->c_str()) != 0) {
        return false;
    }
    syncFolderOf(*target);
    return true;
}

/// Removes a staged new version that a settled write no longer needs; another user's file of
/// that name stays.
void removeStaged(const std::filesystem::path& path, const JournalEntry& entry) {
    const Expected<std::filesystem::path> target = followOwnLinks(path);
    const auto staged = target ? stagedOf(*target, entry) : std::nullopt;
    struct stat info {};
    if (staged && ::lstat(staged->c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ownedByUser(info)) {
        ::unlink(staged->c_str());
    }
}

/// Gives a replaced file its old version back from the copy kept beside it, when that copy is
/// the user's.
bool rollBackFile(const std::filesystem::path& path, const JournalEntry& entry,
                  std::uint64_t maxBytes) {
    if (entry.oldStamp == "-") {
        const Expected<std::filesystem::path> target = followOwnLinks(path);
        return target && (::unlink(target->c_str()) == 0 || errno == ENOENT);
    }
    const std::filesystem::path copy = previousOf(path);
    struct stat info {};
    std::string bytes;
    if (::lstat(copy.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !ownedByUser(info) ||
        detail::readFile(copy, bytes, maxBytes) != 0 || stampText(bytes) != entry.oldStamp) {
        return false;
    }
    return writeFileAtomically(path, bytes).ok();
}

} // namespace

void setPairStepHook(std::function<int(PairStep)> hook) {
    stepHook() = std::move(hook);
}

Expected<PairPrevious> writeFilePair(const PairFile& first, const PairFile& second,
                                     std::uint64_t maxBytes) {
    // Held to the end: between the check of what the files hold and their replacement no other
    // update of the folder can write them.
    const Expected<FolderLock> lock = lockFolderOf(first.path, true);
    if (!lock) {
        return lock.status();
    }
    auto oldFirst = readOld(first, PairStep::ReadFirst, maxBytes);
    if (!oldFirst) {
        return oldFirst.status();
    }
    auto oldSecond = readOld(second, PairStep::ReadSecond, maxBytes);
    if (!oldSecond) {
        return oldSecond.status();
    }
    std::error_code ec;
    if (std::filesystem::equivalent(first.path, second.path, ec)) {
        return Status::failure("\"" + first.path.string() + "\" and \"" + second.path.string() +
                               "\" are the same file: it cannot hold both");
    }
    // Nothing changes: the copies of the files as they were stay as they are.
    if (first.data == *oldFirst && second.data == *oldSecond) {
        return PairPrevious{std::move(oldFirst).value(), std::move(oldSecond).value()};
    }
    const std::filesystem::path journal = journalOf(first.path);
    if (Status free = journalThere(journal); !free) {
        return free;
    }
    // Staged first: a file that may not be replaced stops the write before any copy is made.
    auto stagedFirst = stageNew(first, PairStep::StageFirst);
    if (!stagedFirst) {
        return stagedFirst.status();
    }
    auto stagedSecond = stageNew(second, PairStep::StageSecond);
    if (!stagedSecond) {
        return stagedSecond.status();
    }
    if (Status kept = keepOld(first, *oldFirst, PairStep::KeepFirst); !kept) {
        return kept;
    }
    if (Status kept = keepOld(second, *oldSecond, PairStep::KeepSecond); !kept) {
        return kept;
    }
    const auto temporaryOf = [](const std::optional<StagedFile>& staged) {
        return staged ? staged->temporaryName() : std::string("-");
    };
    const JournalEntry entries[2] = {{journalName(first.path), stampText(*oldFirst),
                                      stampText(first.data), temporaryOf(stagedFirst.value())},
                                     {journalName(second.path), stampText(*oldSecond),
                                      stampText(second.data), temporaryOf(stagedSecond.value())}};
    if (const int error = injected(PairStep::WriteJournal); error != 0) {
        return cannotCreate(journal, error);
    }
    // Made exclusively: where the folder cannot be locked, of two updates at once only one gets
    // to replace the files.
    if (Status written =
            writeFileAtomically(journal, journalText(entries),
                                WriteOptions{.links = LinkPolicy::Replace, .exclusive = true});
        !written) {
        return written;
    }
    if (Status replaced = replace(first, stagedFirst.value(), PairStep::ReplaceFirst); !replaced) {
        removeJournal(journal);
        return replaced;
    }
    if (Status replaced = replace(second, stagedSecond.value(), PairStep::ReplaceSecond);
        !replaced) {
        if (Status restored = restore(first, *oldFirst); !restored) {
            // The journal stays: the next start puts the first file back from its copy.
            return Status::failure(ErrorKind::PairHalfReplaced, {.path = first.path.string()},
                                   replaced);
        }
        removeJournal(journal);
        return replaced;
    }
    removeJournal(journal);
    return PairPrevious{std::move(oldFirst).value(), std::move(oldSecond).value()};
}

Expected<PairSettlement> settleFilePair(const std::filesystem::path& first,
                                        const std::filesystem::path& second,
                                        std::uint64_t maxBytes) {
    const std::filesystem::path journal = journalOf(first);
    // A write that is still running holds the lock: its journal is not one cut short.
    const Expected<FolderLock> lock = lockFolderOf(first, false);
    if (!lock) {
        return lock.status();
    }
    struct stat info {};
    if (::lstat(journal.c_str(), &info) != 0) {
        return errno == ENOENT ? Expected<PairSettlement>(PairSettlement::NothingToSettle)
                               : Expected<PairSettlement>(unsettled(journal));
    }
    // Another user's journal says nothing of this user's files (it may have been planted to
    // make the settlement write its copies into them).
    if (!ownedByUser(info)) {
        return anotherUsersFile(journal, info.st_uid);
    }
    std::string text;
    if (!S_ISREG(info.st_mode) || detail::readFile(journal, text, 64 * 1024) != 0) {
        return unsettled(journal);
    }
    const auto entries = parseJournal(text);
    // Only the files the caller names are ever touched, whatever the journal says.
    if (!entries || (*entries)[0].name != journalName(first) ||
        (*entries)[1].name != journalName(second)) {
        return unsettled(journal);
    }
    const std::filesystem::path paths[2] = {first, second};
    for (std::size_t i = 0; i < 2; ++i) {
        if (Status owned = checkOwners(paths[i], (*entries)[i]); !owned) {
            return owned;
        }
    }
    bool isNew[2] = {false, false};
    bool isOld[2] = {false, false};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto now = currentStamp(paths[i], maxBytes);
        if (!now) {
            return unsettled(journal);
        }
        isNew[i] = *now == (*entries)[i].newStamp;
        isOld[i] = *now == (*entries)[i].oldStamp;
        if (!isNew[i] && !isOld[i]) {
            return unsettled(journal); // another program's change: not ours to judge
        }
    }
    const auto settled = [&](PairSettlement how) {
        for (std::size_t i = 0; i < 2; ++i) {
            removeStaged(paths[i], (*entries)[i]);
        }
        removeJournal(journal);
        return how;
    };
    if (isNew[0] && isNew[1]) {
        return settled(PairSettlement::Finished);
    }
    if (isOld[0] && isOld[1]) {
        return settled(PairSettlement::RolledBack);
    }
    const std::size_t replaced = isNew[0] ? 0 : 1;
    const std::size_t waiting = 1 - replaced;
    if (finishFile(paths[waiting], (*entries)[waiting], maxBytes)) {
        return settled(PairSettlement::Finished);
    }
    if (rollBackFile(paths[replaced], (*entries)[replaced], maxBytes)) {
        return settled(PairSettlement::RolledBack);
    }
    return unsettled(journal);
}

} // namespace reelcut
