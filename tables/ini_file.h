#pragma once

#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut {

/// An ini file held as its lines, so that writing a key leaves every other line as the user wrote
/// it. Section and key names compare without regard to case; values are trimmed of spaces.
class IniFile {
public:
    /// Reads the file; a missing file gives an empty ini. Fails when the file exists but cannot
    /// be read ("Cannot open file \"<path>\". <reason>").
    Status load(const std::filesystem::path& path);
    /// Replaces the contents with this text.
    void setText(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    /// Sets a key: replaces the value in place, or adds the key at the end of its section, or adds
    /// the section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    /// The whole file, lines ending in CR LF.
    std::string text() const;
    /// Writes the file atomically.
    Status save(const std::filesystem::path& path) const;

private:
    std::vector<std::string> m_lines;
    bool m_utf8Bom = false; ///< written back in front of the text
};

/// Reads a whole-number setting: a missing key gives the default, an empty value 0, and the result
/// is brought up to the minimum. A value that is not a whole number fails with
/// "'<text>' is not a valid integer value for setting '<key>'".
Expected<std::int32_t> readIntSetting(const IniFile& ini, std::string_view section,
                                      std::string_view key, std::int32_t defaultValue,
                                      std::int32_t minimum);

} // namespace reelcut
