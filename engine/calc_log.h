// The calculation log: a run's lines kept in memory and saved to Logs/logfile.txt as it goes.
#pragma once

#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelcut {

/// The calculation log: the lines of the current run, kept in memory and written to
/// Logs/logfile.txt at every save point. The first save of a run replaces the file; later ones
/// append the lines added since, so that the file always holds the lines up to the last save.
class CalcLog {
public:
    /// `LogEnabled`: when false no line is built and nothing is saved.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// The file the lines are saved to; an empty path keeps them in memory only. The next save
    /// replaces the file.
    void setFile(std::filesystem::path file) {
        m_file = std::move(file);
        m_saved.reset();
    }
    const std::filesystem::path& file() const { return m_file; }

    /// Decimal separator of the timing lines (the user's regional one in the window).
    char decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(char separator) { m_decimalSeparator = separator; }

    /// `LogLines`, in the order added.
    const std::vector<std::string>& lines() const { return m_lines; }
    /// Forgets the lines (a new run); the next save replaces the file.
    void clear() {
        m_lines.clear();
        m_saved.reset();
    }
    void add(std::string line) { m_lines.push_back(std::move(line)); }

    /// Brings the file up to every line so far, each followed by CR LF. The first save after
    /// setFile or clear replaces the file as one step (writeFileAtomically); later ones append
    /// the new lines with one write. An append that fails part-way is cut back, so the file still
    /// holds the lines of the previous save; "Cannot write to file \"<path>\". <reason>". A file
    /// that is gone or was changed by something else since the last save is replaced whole.
    Status save();

private:
    /// What the file holds after a successful save: so many lines, so many bytes.
    struct Saved {
        std::size_t lines = 0;
        std::uint64_t bytes = 0;
    };
    Status replaceFile();

    bool m_enabled = false;
    char m_decimalSeparator = '.';
    std::filesystem::path m_file;
    std::vector<std::string> m_lines;
    std::optional<Saved> m_saved; ///< empty: the next save replaces the file
};

/// True exactly when the first argument after the program's own is "log".
bool logSwitchOn(int argc, const char* const* argv);

/// The log folder under a program folder, and the log file in it.
std::filesystem::path logFolder(const std::filesystem::path& appDir);
std::filesystem::path logFilePath(const std::filesystem::path& appDir);

/// Creates the log folder (one level) when the log is on and the folder is missing; a log folder
/// that is another user's link is refused (see followOwnLinks).
Status prepareLogFolder(const std::filesystem::path& appDir, bool logEnabled);

/// Deletes the regular files directly in the log folder; sub-folders, links and files that cannot
/// be deleted stay. A log folder that is a symbolic link is not followed: nothing is deleted.
void deleteLogFiles(const std::filesystem::path& appDir);

} // namespace reelcut
