#pragma once

// Helpers shared by the table library's sources; not part of its public interface.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut::detail {

/// ASCII-only case folding: field, section and key names are ASCII, and folding other bytes would
/// corrupt UTF-8 sequences.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// The text without leading and trailing spaces and tabs.
std::string_view trim(std::string_view text);

/// Splits at CR LF, CR or LF; a final line end adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

/// Reads a whole file; returns 0, or the errno of the failure.
int readFile(const std::filesystem::path& path, std::string& bytes);

/// The system's description of an errno value.
std::string errnoText(int error);

/// The three bytes of the UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace reelcut::detail
