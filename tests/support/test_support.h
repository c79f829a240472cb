// Shared helpers of the tests: a temporary folder per test, file bytes, a table's rows as text.
#pragma once

#include "tables/record_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut::test {

/// A new folder under the system's temporary folder, removed with its contents when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }
    /// Names of the folder's entries, sorted; shows leftover temporary files.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path m_path;
};

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

/// Every committed record as "<RecId>:<value>,<value>,...", all fields (calculated ones too), an
/// empty field as nothing (an empty optional one left out), a text in quotes: failures then show
/// whole tables side by side.
std::vector<std::string> rowsOf(const RecordTable& table);

} // namespace reelcut::test
