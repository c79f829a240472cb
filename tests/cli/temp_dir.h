/*
 * Gives a test its own folder under the system temp directory, named with a random number and
 * removed with everything in it when the TempDir is destroyed. It also writes files into that
 * folder and reads files back as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace reelcut::test {

/// A fresh folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("reelcut-cli-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }
    // Parent folders are made first, so a name like "a/b.dat" works. The content is written in
    // binary, with no newline translation, and the full path is returned.
    std::string file(const std::string& name, const std::string& content) const {
        const auto path = m_path / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

private:
    std::filesystem::path m_path;
};

// Reads the whole file byte for byte, so CRLF endings stay as they are.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace reelcut::test
