// Replacing a file whole or not at all: written beside it, flushed, renamed over it, mode kept.
#pragma once

#include "tables/status.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace reelcut {

/// Whether a replaced file is flushed to the disk before it takes the old one's place.
enum class Durability {
    Synced,  ///< fsync the data before the rename (tables, settings)
    Buffered ///< rename without fsync (diagnostic files rewritten many times a run)
};

/// What a write does with a symbolic link in the target's place.
enum class LinkPolicy {
    /// The user's own document (a table, the settings, the result): the file the link names is
    /// replaced and the link stays. A link of another user is not followed (see followOwnLinks).
    Follow,
    /// A file the program makes afresh beside the user's (a copy, a backup, a journal): a link in
    /// its place is never followed but replaced itself, and a device or pipe there is refused, as
    /// is anything another user owns there (left as it is).
    Replace,
};

/// How a file is written.
struct WriteOptions {
    Durability durability = Durability::Synced;
    LinkPolicy links = LinkPolicy::Follow;
    /// The new file's permission bits; none: those of the file it replaces, or the usual ones
    /// (0666 less the umask) for a new file.
    std::optional<unsigned> mode{};
    /// Made only where no file is: the new file takes its place whole, or the write fails with
    /// EEXIST and whatever is there stays (two programs cannot both make it).
    bool exclusive = false;
};

/// Replaces the file at path with data: writes a temporary file in the same folder, flushes it and
/// renames it over the target, so the target is always either the old file or the new one. A
/// symbolic link of the user's own is followed (see LinkPolicy): the file it points to is
/// replaced and the link stays. Only a regular file, or no file, is replaced: a character device or
/// a pipe in its place is written into as a stream (so /dev/stdout works), and anything else is
/// refused. A file whose permission bits give its owner no write bit, or that belongs to another
/// user, is not replaced either. The new file keeps the old one's permission bits. Temporary files
/// of this target that an interrupted save left behind are removed first. On any failure the
/// temporary file is removed, the target is untouched and the failure names the file as the caller
/// did.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view data,
                           Durability durability = Durability::Synced);
/// As above, with the link rule and the permission bits chosen.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view data,
                           const WriteOptions& options);

/// Writes a file the program makes afresh beside the user's files (a ".prev" or ".bad" copy, a
/// table kept aside): a link in its place is replaced, never followed, and the new file gets the
/// permission bits of what it copies (none: the usual ones).
Status writeFreshFile(const std::filesystem::path& path, std::string_view data,
                      std::optional<unsigned> mode);

/// The permission bits of a regular file (links followed); none when there is no such file.
std::optional<unsigned> permissionsOf(const std::filesystem::path& path);

/// A new version of a file, written and flushed to a temporary file beside it, that takes the
/// file's place when committed; a staged file that is dropped uncommitted is removed. Lets a caller
/// write several files before any of them is replaced.
class StagedFile {
public:
    /// Writes data beside the file at path, as writeFileAtomically does before its rename; fails
    /// as it does, and also for a device or pipe in the file's place (a stream cannot be staged).
    static Expected<StagedFile> stage(const std::filesystem::path& path, std::string_view data,
                                      Durability durability = Durability::Synced);
    /// As above, with the link rule and the permission bits chosen.
    static Expected<StagedFile> stage(const std::filesystem::path& path, std::string_view data,
                                      const WriteOptions& options);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    /// Renames the new version over the file; on failure the file is untouched and the temporary
    /// one removed. Once only.
    Status commit();
    /// The file that commit replaces (its symbolic links followed where the rule says so).
    const std::filesystem::path& target() const { return m_target; }
    /// The temporary file's name in the target's folder; empty once committed or removed.
    std::string temporaryName() const;

private:
    StagedFile() = default;
    void discard();

    std::filesystem::path m_requested; ///< as the caller named it, for messages
    std::filesystem::path m_target;
    std::filesystem::path m_temporary; ///< empty once committed or removed
    int m_folder = -1;                 ///< the target's folder, open while the file is staged
    Durability m_durability = Durability::Synced;
    bool m_exclusive = false;
};

/// Whether a folder entry is one of the temporary files a write of `name` makes in its folder.
bool isTemporaryOf(std::string_view entry, const std::string& name);

/// The file a path finally names after following its symbolic links (the path itself when it is
/// no link; the last link's target when that does not exist yet).
std::filesystem::path resolveLinks(const std::filesystem::path& path);

/// As resolveLinks, for a file that is to be read or written: every link on the way must be the
/// user's own (geteuid) or the system's (root's). A link of another user is not followed (as the
/// system does in folders that everyone may write to), and the failure names it and its owner.
Expected<std::filesystem::path> followOwnLinks(const std::filesystem::path& path);

/// Whether a link (as lstat describes it) is one followOwnLinks follows.
bool mayFollow(const struct stat& link);

/// The failure for a file or link of another user (its uid) that is left as it is.
Status anotherUsersFile(const std::filesystem::path& path, unsigned owner);

/// Writes all of data to an open file, resuming after short writes and interruptions; returns 0 or
/// the errno of the failure (ENOSPC when the disk takes nothing more). The test seam below applies.
int writeAll(int fd, std::string_view data);

/// For tests: every later write fails with "No space left on device" once this many bytes of a
/// file have been written; a negative count turns the failure off.
void setWriteFailureAfter(long long bytes);

} // namespace reelcut
