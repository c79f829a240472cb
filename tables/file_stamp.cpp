// Stamping a file's bytes (size and hash) to see later whether another program changed it.
#include "tables/file_stamp.h"

#include "tables/text_util.h"

#include <cerrno>
#include <string>

namespace reelcut {

FileStamp stampOfBytes(std::string_view bytes) {
    // FNV-1a: a change of content that keeps the size is still seen.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return FileStamp{FileStamp::Kind::Regular, bytes.size(), hash};
}

FileStamp stampFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::string bytes;
    const int error = detail::readFile(path, bytes, maxBytes);
    if (error == ENOENT)
        return FileStamp{};
    if (error != 0)
        return FileStamp{FileStamp::Kind::Unreadable, 0, 0};
    return stampOfBytes(bytes);
}

} // namespace reelcut
