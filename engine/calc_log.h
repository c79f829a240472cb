#pragma once

#include "tables/status.h"

#include <filesystem>
#include <string>
#include <vector>

namespace reelcut {

/// The calculation log: the lines of the current run, kept in memory and written whole to
/// Logs/logfile.txt at every save point.
class CalcLog {
public:
    /// `LogEnabled`: when false no line is built and nothing is saved.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// The file the lines are saved to; an empty path keeps them in memory only.
    void setFile(std::filesystem::path file) { m_file = std::move(file); }
    const std::filesystem::path& file() const { return m_file; }

    /// Decimal separator of the timing lines (the user's regional one in the window).
    char decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(char separator) { m_decimalSeparator = separator; }

    /// `LogLines`, in the order added.
    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }
    void add(std::string line) { m_lines.push_back(std::move(line)); }

    /// Writes every line so far, each followed by CR LF, replacing the file.
    Status save() const;

private:
    bool m_enabled = false;
    char m_decimalSeparator = '.';
    std::filesystem::path m_file;
    std::vector<std::string> m_lines;
};

/// True exactly when the first argument after the program's own is "log".
bool logSwitchOn(int argc, const char* const* argv);

/// The log folder under a program folder, and the log file in it.
std::filesystem::path logFolder(const std::filesystem::path& appDir);
std::filesystem::path logFilePath(const std::filesystem::path& appDir);

/// Creates the log folder (one level) when the log is on and the folder is missing.
Status prepareLogFolder(const std::filesystem::path& appDir, bool logEnabled);

/// Deletes the regular files directly in the log folder; sub-folders, links and files that cannot
/// be deleted stay. A log folder that is a symbolic link is not followed: nothing is deleted.
void deleteLogFiles(const std::filesystem::path& appDir);

} // namespace reelcut
