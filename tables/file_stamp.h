// What a file held at one moment, to tell later whether another program changed it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace reelcut {

/// What a file held at one moment, to tell later whether another program changed it.
struct FileStamp {
    enum class Kind {
        Missing,   ///< no file of that name
        Regular,   ///< a regular file, read whole; size and hash describe its bytes
        Unreadable ///< a folder, device or pipe, a file too large, or a read that failed
    };
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of these bytes, as a regular file holding them.
FileStamp stampOfBytes(std::string_view bytes);

/// Reads the file (following links, never blocking on a pipe, at most maxBytes) and stamps it.
FileStamp stampFile(const std::filesystem::path& path, std::uint64_t maxBytes);

} // namespace reelcut
