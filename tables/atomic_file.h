#pragma once

#include "tables/status.h"

#include <filesystem>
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
