// Helpers shared by the table library's sources; not part of its public interface.
#pragma once

#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut::detail {

/// ASCII-only case folding: field, section and key names are ASCII, and folding other bytes would
/// corrupt UTF-8 sequences.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// The text without leading and trailing spaces and tabs.
std::string_view trim(std::string_view text);

/// Decodes one well-formed UTF-8 character at `at` and advances past it; on a malformed sequence
/// returns nothing and leaves `at` unchanged. Overlong forms, surrogates and values past U+10FFFF
/// are malformed.
std::optional<char32_t> decodeUtf8(std::string_view bytes, std::size_t& at);

/// Splits at CR LF, CR or LF; a final line end adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

/// readFile's failures that have no errno of their own.
inline constexpr int kNotRegularFile = -1;    ///< a folder, device, pipe or socket
inline constexpr int kFileTooLarge = -2;      ///< more bytes than the caller allows
inline constexpr int kLinkOfAnotherUser = -3; ///< a link on the way belongs to another user

/// Reads a whole regular file of at most maxBytes bytes; returns 0, an errno value, or one of the
/// codes above. The file is opened without blocking, so a pipe or device is refused instead of
/// waiting for a writer or reading for ever; a symbolic link is followed only where it is the
/// user's own (see followOwnLinks).
int readFile(const std::filesystem::path& path, std::string& bytes, std::uint64_t maxBytes);

/// The failure of a readFile call: not a regular file, too large, or the system's error.
Status readFailure(const std::filesystem::path& path, int error, std::uint64_t maxBytes);

/// The system's description of an errno value.
std::string errnoText(int error);

/// The three bytes of the UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace reelcut::detail
