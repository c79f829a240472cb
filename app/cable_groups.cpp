// Cable types: a job's rows grouped by type, and type names that look alike.
#include "app/cable_groups.h"

#include "tables/text_util.h"

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <string_view>
#include <unordered_map>
#include <wctype.h>

namespace reelcut {

namespace {

/// One character of a UTF-8 text and its length in bytes; a byte that starts no valid sequence
/// stands for itself (as U+DC80 + byte, a value no valid text decodes to).
struct Decoded {
    char32_t code;
    std::size_t length;
};

Decoded decodeAt(std::string_view text, std::size_t at) {
    std::size_t next = at;
    if (const std::optional<char32_t> code = detail::decodeUtf8(text, next)) {
        return {*code, next - at};
    }
    return {static_cast<char32_t>(0xDC00 + static_cast<unsigned char>(text[at])), 1};
}

/// Unicode's white space: the spaces a spreadsheet or another program may paste (the no-break
/// space among them), line and paragraph separators, and the ASCII controls TAB to CR.
bool isUnicodeSpace(char32_t code) {
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 ||
           code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
           code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

/// The system's Unicode character tables (the C.UTF-8 locale of the C library), made once.
locale_t unicodeCharacters() {
    static const locale_t locale = [] {
        locale_t made = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return made != static_cast<locale_t>(nullptr)
                   ? made
                   : ::newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

/// A character with its case folded: "Ü" and "ü", "Σ", "σ" and "ς", "K" and the Kelvin sign
/// compare equal (each character on its own, as simple case folding does).
char32_t foldCase(char32_t code) {
    if (code < 0x80) {
        return (code >= 'A' && code <= 'Z') ? code - 'A' + 'a' : code;
    }
    if (code >= 0xDC00 && code <= 0xDFFF) {
        return code; // a byte of no valid character
    }
    const locale_t locale = unicodeCharacters();
    if (locale == static_cast<locale_t>(nullptr)) {
        return code;
    }
    const auto wide = static_cast<wint_t>(code);
    return static_cast<char32_t>(::towlower_l(::towupper_l(wide, locale), locale));
}

} // namespace

std::string cableType(std::string_view text) {
    // Outer spaces of every kind go, a no-break space pasted from a spreadsheet as well.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        const Decoded decoded = decodeAt(text, begin);
        if (!isUnicodeSpace(decoded.code)) {
            break;
        }
        begin += decoded.length;
    }
    std::size_t lastEnd = begin;
    for (std::size_t at = begin; at < end;) {
        const Decoded decoded = decodeAt(text, at);
        at += decoded.length;
        if (!isUnicodeSpace(decoded.code)) {
            lastEnd = at;
        }
    }
    return std::string(text.substr(begin, lastEnd - begin));
}

bool usesCableTypes(const std::vector<ReferencedRow>& stock,
                    const std::vector<ReferencedRow>& order) {
    const auto named = [](const ReferencedRow& row) { return !row.cable.empty(); };
    return std::any_of(stock.begin(), stock.end(), named) ||
           std::any_of(order.begin(), order.end(), named);
}

std::vector<CableGroup> cableGroups(const std::vector<ReferencedRow>& stock,
                                    const std::vector<ReferencedRow>& order) {
    std::vector<CableGroup> groups;
    std::unordered_map<std::string, std::size_t> index;
    const auto groupOf = [&](const std::string& cable) -> CableGroup& {
        auto [where, added] = index.try_emplace(cable, groups.size());
        if (added) {
            groups.push_back(CableGroup{cable, {}, {}});
        }
        return groups[where->second];
    };
    for (std::size_t row = 0; row < order.size(); ++row) {
        groupOf(order[row].cable).orderRows.push_back(row);
    }
    for (std::size_t row = 0; row < stock.size(); ++row) {
        groupOf(stock[row].cable).stockRows.push_back(row);
    }
    return groups;
}

namespace {

/// A name as a typo might spell it: its case folded, spaces of every kind left out.
std::u32string looseName(const std::string& name) {
    std::u32string loose;
    for (std::size_t at = 0; at < name.size();) {
        const Decoded decoded = decodeAt(name, at);
        at += decoded.length;
        if (!isUnicodeSpace(decoded.code)) {
            loose += foldCase(decoded.code);
        }
    }
    return loose;
}

} // namespace

std::vector<std::vector<std::string>> lookAlikeCableTypes(const std::vector<ReferencedRow>& stock,
                                                          const std::vector<ReferencedRow>& order) {
    std::vector<std::vector<std::string>> lists;
    std::unordered_map<std::u32string, std::size_t> listOf;
    const auto note = [&](const std::string& cable) {
        if (cable.empty()) {
            return;
        }
        auto [where, added] = listOf.try_emplace(looseName(cable), lists.size());
        if (added) {
            lists.push_back({cable});
            return;
        }
        std::vector<std::string>& names = lists[where->second];
        if (std::find(names.begin(), names.end(), cable) == names.end()) {
            names.push_back(cable);
        }
    };
    for (const ReferencedRow& row : order) {
        note(row.cable);
    }
    for (const ReferencedRow& row : stock) {
        note(row.cable);
    }
    std::erase_if(lists, [](const std::vector<std::string>& names) { return names.size() < 2; });
    return lists;
}

} // namespace reelcut
