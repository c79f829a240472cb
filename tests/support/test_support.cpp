// The tests' temporary folders, file bytes read and written, and tables shown row by row.
#include "support/test_support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <unistd.h>

namespace reelcut::test {

TempFolder::TempFolder() {
    // The counter is shared by every TempFolder in the process, so two folders made within one
    // test still get different names.
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    // current_test_info is null when no test is running, and then "test" goes into the name.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "reelcut-test-";
    name += info != nullptr ? info->name() : "test";
    // A '/' in the test name would otherwise split the name into nested folders.
    std::replace(name.begin(), name.end(), '/', '-');
    // The process id, a random number and the counter keep the names apart across processes
    // running at once and across folders within one process.
    name += "-" + std::to_string(::getpid()) + "-" + std::to_string(random()) + "-" +
            std::to_string(counter++);
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // The error_code overload swallows removal errors, so the destructor does not throw; a folder
    // that cannot be removed is simply left.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    // Sorted, so that comparing with an expected list does not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as empty text, with no error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open or write is not reported.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> rowsOf(const RecordTable& table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table.recordCount(); ++row) {
        std::string text = std::to_string(table.recId(row)) + ":";
        for (int field = 0; field < table.fieldCount(); ++field) {
            const FieldValue value = table.value(row, field);
            // An empty value in an optional field is skipped, comma included. An empty value in a
            // required field, or one that is neither a number nor a text, still gets its comma but
            // adds nothing. RecId 7 with Number 3 and Length 500 gives "7:3,500".
            if (table.fields()[static_cast<std::size_t>(field)].optional &&
                std::holds_alternative<std::monostate>(value))
                continue;
            if (field > 0)
                text += ',';
            if (const auto* number = std::get_if<std::int64_t>(&value))
                text += std::to_string(*number);
            else if (const auto* str = std::get_if<std::string>(&value))
                text += '"' + *str + '"';
        }
        rows.push_back(std::move(text));
    }
    return rows;
}

} // namespace reelcut::test
