// The strict whole-number parser, values made printable for messages, and grouped numbers.
#include "tables/integer.h"

#include <algorithm>
#include <limits>

namespace reelcut {

// Reads an optional sign, then at least one digit. A second sign, as in "+-5", fails because '-'
// is not a digit, and a lone "+" or "-" fails as empty.
std::optional<std::int64_t> parseInt64(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;

    // The magnitude is gathered unsigned so that the lowest value, whose magnitude has no
    // positive counterpart, can be read too.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // This rejects a digit when magnitude * 10 + digit would pass the limit, without computing
        // that overflowing product. For a positive value the limit is 9223372036854775807, so with
        // magnitude 922337203685477580 a digit of 7 passes, because (limit - 7) / 10 equals it,
        // while 8 fails.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative)
        return static_cast<std::int64_t>(magnitude);
    // Only a negative text can reach limit 2^63, which has no positive int64. Negating it after
    // the cast would overflow, so the lowest value is returned directly.
    if (magnitude == limit)
        return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
}

// Range-checks the 64-bit result, so "2147483648" fails and "-2147483648" passes. Texts too long
// even for 64 bits fail in parseInt64.
std::optional<std::int32_t> parseInt32(std::string_view text) {
    const auto value = parseInt64(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

namespace {

/// The length of the UTF-8 sequence at text[i] and its code point; 0 where the bytes are no
/// well-formed sequence (cut short, overlong, a surrogate or beyond U+10FFFF).
std::size_t utf8Sequence(std::string_view text, std::size_t i, char32_t& code) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and above could
    // only start values past U+10FFFF, so neither range is listed. Continuation bytes 0x80 to 0xBF
    // as a lead also return 0.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, code = c & 0x1F, minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, code = c & 0x0F, minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, code = c & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The minimum catches overlong three- and four-byte forms. For example, E0 80 80 decodes to 0,
    // which is below 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void appendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static const char kHex[] = "0123456789ABCDEF";
    out += prefix;
    // Writes exactly `digits` hex digits, most significant first: 0x1B with 2 digits gives "1B",
    // and 0x85 with 4 digits gives "0085".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kHex[(value >> shift) & 0xF];
    }
}

} // namespace

std::string printableValue(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        // The 61st character adds "..." in place of the rest, so a text of exactly 60 characters
        // gets no "...".
        if (++characters > kShown) {
            out += "...";
            break;
        }
        // One character: an ASCII byte, a UTF-8 sequence, or a byte that is not UTF-8.
        char32_t code = 0;
        const std::size_t length =
            static_cast<unsigned char>(text[i]) < 0x80 ? 1 : utf8Sequence(text, i, code);
        // A byte that starts no valid sequence still counts as one character and advances by one.
        // This keeps the loop moving and lets escapedControls show it as "\x..".
        const std::size_t taken = std::max<std::size_t>(length, 1);
        out += escapedControls(text.substr(i, taken));
        i += taken;
    }
    return out;
}

std::string escapedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) {
                appendHex(out, "\\x", c, 2);
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text, i, code);
        if (length == 0) {
            appendHex(out, "\\x", c, 2); // not UTF-8: a terminal might read it as C1
            ++i;
        } else if (code <= 0x9F) {
            appendHex(out, "\\u", static_cast<unsigned>(code), 4);
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string invalidIntegerMessage(std::string_view text) {
    std::string message = "'";
    message += printableValue(text);
    message += "' is not a valid integer value";
    return message;
}

std::string formatGrouped(std::int64_t value, char separator) {
    const std::string digits =
        std::to_string(value < 0 ? -(value + 1) + 1ULL : std::uint64_t(value));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits left after it.
        // For "1234567", i = 1 leaves 6 and i = 4 leaves 3, which gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

} // namespace reelcut
