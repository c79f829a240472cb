#include "tables/ini_file.h"

#include "tables/atomic_file.h"
#include "tables/integer.h"
#include "tables/table_file.h"
#include "tables/text_util.h"

#include <cerrno>

namespace reelcut {

namespace {

struct IniLine {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    std::string_view name;  ///< section or key name, trimmed
    std::string_view value; ///< trimmed value of a key line
    std::size_t equals = 0; ///< position of the '=' of a key line
};

IniLine parseLine(std::string_view line) {
    IniLine parsed;
    const std::string_view trimmed = detail::trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return parsed;
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = IniLine::Kind::Section;
            parsed.name = detail::trim(trimmed.substr(1, close - 1));
        }
        return parsed;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return parsed;
    parsed.name = detail::trim(line.substr(0, equals));
    if (parsed.name.empty())
        return parsed;
    parsed.kind = IniLine::Kind::Key;
    parsed.value = detail::trim(line.substr(equals + 1));
    parsed.equals = equals;
    return parsed;
}

/// The key line with a new value, keeping everything the user wrote up to the value.
std::string replaceValue(std::string_view line, const IniLine& parsed, std::string_view value) {
    std::string result(line.substr(0, parsed.equals + 1));
    const std::size_t next = parsed.equals + 1;
    const bool spaced = next < line.size() && (line[next] == ' ' || line[next] == '\t');
    if (!parsed.value.empty())
        result.append(
            line.substr(next, static_cast<std::size_t>(parsed.value.data() - line.data()) - next));
    else if (spaced)
        result += ' ';
    result += value;
    return result;
}

} // namespace

Status IniFile::load(const std::filesystem::path& path) {
    std::string bytes;
    if (const int error = detail::readFile(path, bytes); error != 0) {
        if (error != ENOENT) {
            return Status::failure("Cannot open file \"" + path.string() + "\". " +
                                   detail::errnoText(error));
        }
        bytes.clear();
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // A UTF-16 file is written back as UTF-8, with a byte-order mark so that it stays
        // recognisably Unicode.
        m_lines = decodeTextLines(bytes);
        m_utf8Bom = true;
        return Status::success();
    }
    // Other files keep their bytes as they are: lines the program does not touch come back
    // exactly as they were, whatever their 8-bit encoding.
    setText(bytes);
    return Status::success();
}

void IniFile::setText(std::string_view text) {
    m_utf8Bom = text.starts_with(detail::kUtf8Bom);
    if (m_utf8Bom)
        text.remove_prefix(detail::kUtf8Bom.size());
    m_lines = detail::splitLines(text);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    section = detail::trim(section);
    key = detail::trim(key);
    bool inSection = section.empty(); // keys above the first section header
    for (const std::string& line : m_lines) {
        const IniLine parsed = parseLine(line);
        if (parsed.kind == IniLine::Kind::Section)
            inSection = detail::equalsIgnoreCase(parsed.name, section);
        else if (parsed.kind == IniLine::Kind::Key && inSection &&
                 detail::equalsIgnoreCase(parsed.name, key))
            return std::string(parsed.value);
    }
    return std::nullopt;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    section = detail::trim(section);
    key = detail::trim(key);
    value = detail::trim(value);

    bool inSection = section.empty();
    // Where a new key goes: after the last key line of the section's first block, or after its
    // header when it has no keys yet.
    std::optional<std::size_t> insertAt = inSection ? std::optional<std::size_t>(0) : std::nullopt;
    bool firstBlockDone = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const IniLine parsed = parseLine(m_lines[i]);
        if (parsed.kind == IniLine::Kind::Section) {
            if (inSection)
                firstBlockDone = true;
            inSection = detail::equalsIgnoreCase(parsed.name, section);
            if (inSection && !insertAt)
                insertAt = i + 1;
        } else if (parsed.kind == IniLine::Kind::Key && inSection) {
            if (detail::equalsIgnoreCase(parsed.name, key)) {
                m_lines[i] = replaceValue(m_lines[i], parsed, value);
                return;
            }
            if (!firstBlockDone)
                insertAt = i + 1;
        }
    }

    std::string line(key);
    line += '=';
    line += value;
    if (insertAt) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(line));
        return;
    }
    std::string header;
    header.reserve(section.size() + 2);
    header += '[';
    header += section;
    header += ']';
    m_lines.push_back(std::move(header));
    m_lines.push_back(std::move(line));
}

std::string IniFile::text() const {
    std::string out(m_utf8Bom ? detail::kUtf8Bom : std::string_view{});
    for (const std::string& line : m_lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

Status IniFile::save(const std::filesystem::path& path) const {
    return writeFileAtomically(path, text(), Durability::Synced);
}

Expected<std::int32_t> readIntSetting(const IniFile& ini, std::string_view section,
                                      std::string_view key, std::int32_t defaultValue,
                                      std::int32_t minimum) {
    const std::optional<std::string> text = ini.value(section, key);
    std::int32_t result = defaultValue;
    if (text && text->empty()) {
        result = 0;
    } else if (text) {
        const std::optional<std::int32_t> number = parseInt32(*text);
        if (!number) {
            return Status::failure(invalidIntegerMessage(*text) + " for setting '" +
                                   std::string(key) + "'");
        }
        result = *number;
    }
    return result < minimum ? minimum : result;
}

} // namespace reelcut
