// The ini file's lines, keys set in place, and its encodings (8-bit, UTF-8 with a mark, UTF-16).
#include "tables/ini_file.h"

#include "tables/atomic_file.h"
#include "tables/integer.h"
#include "tables/table_file.h"
#include "tables/text_util.h"

#include <cerrno>

namespace reelcut {

namespace {

// Lines are kept as Other when they are blank, comments, a '[' without a ']', lines without '=',
// or lines with an empty name before '='. The name and value views point into the line that was
// parsed, so they are only valid while that string lives.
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
    // The '=' is looked up in the untrimmed line, so equals counts from the line's real start,
    // which replaceValue relies on. For example, "  Volume = 5" gives name "Volume", value "5" and
    // equals 9.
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
    // Keeps everything through the '=' and the whitespace between '=' and the old value, then
    // appends the new value, dropping whatever followed the old value. For example, "Volume = 5"
    // with "7" becomes "Volume = 7", "Key=" becomes "Key=7", and "Key= " becomes "Key= 7".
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

/// UTF-8 text (as decoded from UTF-16, so well-formed) back to UTF-16 code units.
std::string utf8ToUtf16(std::string_view text, bool littleEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    const auto unit = [&](char32_t u) {
        const auto high = static_cast<char>((u >> 8) & 0xFF);
        const auto low = static_cast<char>(u & 0xFF);
        out += littleEndian ? low : high;
        out += littleEndian ? high : low;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte alone. The inner loop stops at the text's
        // end, so a cut-off sequence is read without going past the buffer.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1   ? lead
                     : length == 2 ? (lead & 0x1F)
                     : length == 3 ? (lead & 0x0F)
                                   : (lead & 0x07);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        // Code points above the BMP become a surrogate pair. For example, U+1F600 minus 0x10000 is
        // 0xF600, which gives 0xD83D then 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            unit(0xD800 + (c >> 10));
            unit(0xDC00 + (c & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

} // namespace

Status IniFile::load(const std::filesystem::path& path) {
    std::string bytes;
    // A missing file is not a failure: it loads as empty text with the Bytes encoding, so a later
    // save creates it.
    if (const int error = detail::readFile(path, bytes, kMaxIniFileBytes); error != 0) {
        if (error != ENOENT)
            return detail::readFailure(path, error, kMaxIniFileBytes);
        bytes.clear();
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        m_encoding = bytes[0] == '\xFF' ? Encoding::Utf16Le : Encoding::Utf16Be;
        // This calls setLines and not setText, so the UTF-16 encoding just set is kept for bytes()
        // instead of being reset.
        setLines(decodeUtf16Text(bytes));
        return Status::success();
    }
    // Other files keep their bytes as they are: lines the program does not touch come back
    // exactly as they were, whatever their 8-bit encoding.
    setText(bytes);
    return Status::success();
}

void IniFile::setText(std::string_view text) {
    // The UTF-8 mark is removed before splitting so the first line parses as a key or section.
    // bytes() puts the mark back.
    m_encoding = text.starts_with(detail::kUtf8Bom) ? Encoding::Utf8Bom : Encoding::Bytes;
    if (m_encoding == Encoding::Utf8Bom)
        text.remove_prefix(detail::kUtf8Bom.size());
    setLines(text);
}

void IniFile::setLines(std::string_view text) {
    m_modified = false;
    m_lines = detail::splitLines(text);
    // The first line end found is the file's style; a file without one gets CR LF.
    m_lineEnd = "\r\n";
    // A '\n' first gives LF. A '\r' followed by '\n' keeps CR LF, as in "a\r\nb". A '\r' followed
    // by anything else, or at the very end, gives CR.
    if (const std::size_t end = text.find_first_of("\r\n"); end != std::string_view::npos) {
        if (text[end] == '\n')
            m_lineEnd = "\n";
        else if (end + 1 >= text.size() || text[end + 1] != '\n')
            m_lineEnd = "\r";
    }
    // An empty text counts as ending with a line end, so keys added to an empty file each end with
    // m_lineEnd.
    m_finalLineEnd = text.empty() || text.back() == '\r' || text.back() == '\n';
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    section = detail::trim(section);
    key = detail::trim(key);
    // Names match ignoring case, and the first matching key wins. An empty value returns an empty
    // string, not nullopt.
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

bool IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    section = detail::trim(section);
    key = detail::trim(key);
    value = detail::trim(value);

    // For the empty section, insertAt starts at 0, so a new key goes to the file's top, or after
    // the last key above the first header.
    bool inSection = section.empty();
    // Where a new key goes: after the last key line of the section's first block, or after its
    // header when it has no keys yet.
    std::optional<std::size_t> insertAt = inSection ? std::optional<std::size_t>(0) : std::nullopt;
    bool firstBlockDone = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const IniLine parsed = parseLine(m_lines[i]);
        if (parsed.kind == IniLine::Kind::Section) {
            // Leaving the section's first block fixes insertAt. A repeated header of the same
            // section still has its keys searched and replaced, but new keys are never placed
            // there.
            if (inSection)
                firstBlockDone = true;
            inSection = detail::equalsIgnoreCase(parsed.name, section);
            if (inSection && !insertAt)
                insertAt = i + 1;
        } else if (parsed.kind == IniLine::Kind::Key && inSection) {
            if (detail::equalsIgnoreCase(parsed.name, key)) {
                // The exact same value returns false without marking the file modified.
                if (parsed.value == value)
                    return false;
                m_lines[i] = replaceValue(m_lines[i], parsed, value);
                m_modified = true;
                return true;
            }
            if (!firstBlockDone)
                insertAt = i + 1;
        }
    }

    m_modified = true;
    std::string line(key);
    line += '=';
    line += value;
    if (insertAt) {
        // For example, with ["[A]", "x=1", "", "[B]"], setting A's y to 2 gives insertAt 2. That
        // yields ["[A]", "x=1", "y=2", "", "[B]"], keeping the blank line before "[B]".
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(line));
        return true;
    }
    // The section does not exist, so its trimmed header and the key are appended at the end. The
    // line that was last before them now gets a line end.
    std::string header;
    header.reserve(section.size() + 2);
    header += '[';
    header += section;
    header += ']';
    m_lines.push_back(std::move(header));
    m_lines.push_back(std::move(line));
    return true;
}

std::string IniFile::text() const {
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        // Lines are joined with the file's own line end. The last line gets one only when the
        // loaded text ended with one.
        if (i + 1 < m_lines.size() || m_finalLineEnd)
            out += m_lineEnd;
    }
    return out;
}

std::string IniFile::bytes() const {
    switch (m_encoding) {
    case Encoding::Bytes:
        return text();
    case Encoding::Utf8Bom:
        return std::string(detail::kUtf8Bom) + text();
    case Encoding::Utf16Le:
        return "\xFF\xFE" + utf8ToUtf16(text(), true);
    case Encoding::Utf16Be:
        return "\xFE\xFF" + utf8ToUtf16(text(), false);
    }
    return text();
}

Status IniFile::save(const std::filesystem::path& path) const {
    // The bytes are re-encoded in the encoding the file was loaded with. Lines that were not
    // changed come back with their original bytes.
    return writeFileAtomically(path, bytes(), Durability::Synced);
}

Expected<std::int32_t> readIntSetting(const IniFile& ini, std::string_view section,
                                      std::string_view key, std::int32_t defaultValue,
                                      std::int32_t minimum) {
    const std::optional<std::string> text = ini.value(section, key);
    std::int32_t result = defaultValue;
    // A key that is present but empty reads as 0, and a missing key reads as defaultValue. A value
    // that cannot be parsed fails, naming the key.
    if (text && text->empty()) {
        result = 0;
    } else if (text) {
        const std::optional<std::int32_t> number = parseInt32(*text);
        if (!number) {
            return Status::failure(ErrorKind::InvalidSettingInteger,
                                   {.setting = std::string(key), .text = printableValue(*text)});
        }
        result = *number;
    }
    // Only a lower bound is applied, to the default too. For example, with minimum 1, an empty
    // value gives 0 and then 1.
    return result < minimum ? minimum : result;
}

} // namespace reelcut
