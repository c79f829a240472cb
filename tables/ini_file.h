// The settings file: an ini file whose keys are set while every other line and its encoding stay.
#pragma once

#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut {

/// The largest settings file that is read.
inline constexpr std::uint64_t kMaxIniFileBytes = 1024 * 1024;

/// An ini file held as its lines, so that writing a key leaves every other line as the user wrote
/// it, in the file's own encoding (8-bit as it was, UTF-8 with a byte-order mark, UTF-16) and with
/// its own line ends. Section and key names compare without regard to case; values are trimmed of
/// spaces.
class IniFile {
public:
    /// Reads the file; a missing file gives an empty ini. Fails when the file exists but cannot
    /// be read ("Cannot open file \"<path>\". <reason>").
    Status load(const std::filesystem::path& path);
    /// Replaces the contents with this text.
    void setText(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    /// Sets a key: replaces the value in place, or adds the key at the end of its section, or adds
    /// the section at the end of the file. Returns false when the key already held the value.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    /// Whether setValue changed anything since the file was loaded or set.
    bool modified() const { return m_modified; }

    /// The whole file as text (UTF-8 or the file's 8-bit bytes), with the file's line ends (CR LF
    /// for a new file).
    std::string text() const;
    /// The file's bytes: text() in the file's encoding.
    std::string bytes() const;
    /// Writes the file atomically.
    Status save(const std::filesystem::path& path) const;

private:
    enum class Encoding { Bytes, Utf8Bom, Utf16Le, Utf16Be };
    void setLines(std::string_view text);

    std::vector<std::string> m_lines;
    Encoding m_encoding = Encoding::Bytes;
    std::string m_lineEnd = "\r\n";
    bool m_finalLineEnd = true; ///< whether the last line ends with a line end
    bool m_modified = false;
};

/// Reads a whole-number setting: a missing key gives the default, an empty value 0, and the result
/// is brought up to the minimum. A value that is not a whole number fails with
/// "'<text>' is not a valid integer value for setting '<key>'".
Expected<std::int32_t> readIntSetting(const IniFile& ini, std::string_view section,
                                      std::string_view key, std::int32_t defaultValue,
                                      std::int32_t minimum);

} // namespace reelcut
