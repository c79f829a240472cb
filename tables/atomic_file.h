#pragma once

#include "tables/status.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace reelcut {

/// Whether a replaced file is flushed to the disk before it takes the old one's place.
enum class Durability {
    Synced,  ///< fsync the data before the rename (tables, settings)
    Buffered ///< rename without fsync (diagnostic files rewritten many times a run)
};

/// Replaces the file at path with data: writes a temporary file in the same folder, flushes it and
/// renames it over the target, so the target is always either the old file or the new one. A
/// symbolic link is followed: the file it points to is replaced and the link stays. The new file
/// keeps the old one's permission bits. Temporary files of this target that an interrupted save
/// left behind are removed first. On any failure the temporary file is removed, the target is
/// untouched and the error reads "Cannot create file \"<path>\". <reason>".
Status writeFileAtomically(const std::filesystem::path& path, std::string_view data,
                           Durability durability = Durability::Synced);

/// A new version of a file, written and flushed to a temporary file beside it, that takes the
/// file's place when committed; a staged file that is dropped uncommitted is removed. Lets a caller
/// write several files before any of them is replaced.
class StagedFile {
public:
    /// Writes data beside the file at path (a symbolic link followed, the old file's permission
    /// bits kept), as writeFileAtomically does before its rename; fails as it does.
    static Expected<StagedFile> stage(const std::filesystem::path& path, std::string_view data,
                                      Durability durability = Durability::Synced);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    /// Renames the new version over the file; on failure the file is untouched and the temporary
    /// one removed. Once only.
    Status commit();
    /// The file that commit replaces (its symbolic links followed).
    const std::filesystem::path& target() const { return m_target; }

private:
    StagedFile() = default;
    void discard();

    std::filesystem::path m_requested; ///< as the caller named it, for messages
    std::filesystem::path m_target;
    std::filesystem::path m_temporary; ///< empty once committed or removed
    Durability m_durability = Durability::Synced;
};

/// The file a path finally names after following its symbolic links (the path itself when it is
/// no link; the last link's target when that does not exist yet).
std::filesystem::path resolveLinks(const std::filesystem::path& path);

/// Writes all of data to an open file, resuming after short writes and interruptions; returns 0 or
/// the errno of the failure (ENOSPC when the disk takes nothing more). The test seam below applies.
int writeAll(int fd, std::string_view data);

/// For tests: every later write fails with "No space left on device" once this many bytes of a
/// file have been written; a negative count turns the failure off.
void setWriteFailureAfter(long long bytes);

} // namespace reelcut
