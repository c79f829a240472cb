// The labels' texts made from a plan, in plain C++ so that every front end makes the same labels.
#include "app/labels.h"

#include "tables/utf8.h"

#include <cstdint>
#include <string_view>

namespace reelcut {
namespace {

constexpr char32_t kEllipsis = 0x2026;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The code points of text; a byte that does not start a well-formed sequence (bad lead byte,
/// missing continuation, overlong form, surrogate, beyond U+10FFFF) is one U+FFFD, and the bytes
/// after it are read afresh, as QString::fromUtf8 does.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += lead;
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07;
            smallest = 0x10000;
        }
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            code = (code << 6) | (byte & 0x3F);
        }
        valid = valid && code >= smallest && code <= 0x10FFFF && !(code >= 0xD800 && code < 0xE000);
        if (valid) {
            out += code;
            i += length;
        } else {
            out += kReplacementCharacter;
            ++i;
        }
    }
    return out;
}

/// C0, DEL and C1: the characters that would break a label's line or its QR code's text.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

/// A reference as a label holds it: control characters (line breaks, tabs) become spaces, and
/// beyond kLabelReferenceLimit UTF-16 code units it is cut and ends in "…", never inside a
/// character.
std::string labelReference(const std::string& reference) {
    const std::u32string codes = decodeUtf8(reference);
    std::size_t units = 0;
    for (const char32_t code : codes) {
        units += code >= 0x10000 ? 2 : 1;
    }
    const std::size_t keepUnits =
        units <= static_cast<std::size_t>(kLabelReferenceLimit) ? units : kLabelReferenceLimit - 1;
    std::string out;
    out.reserve(reference.size());
    std::size_t taken = 0;
    for (const char32_t code : codes) {
        const std::size_t width = code >= 0x10000 ? 2 : 1;
        if (taken + width > keepUnits) {
            break;
        }
        taken += width;
        appendUtf8(out, isControl(code) ? U' ' : code);
    }
    if (keepUnits < units) {
        appendUtf8(out, kEllipsis);
    }
    return out;
}

/// The placeholder (%n or %Ln, n of one or two digits) that starts at text[at], as QString::arg
/// reads it: its number and its length; none when there is none.
struct Placeholder {
    int number = -1;
    std::size_t length = 0;
};
Placeholder placeholderAt(std::string_view text, std::size_t at) {
    Placeholder found;
    if (text[at] != '%') {
        return found;
    }
    std::size_t k = at + 1;
    if (k < text.size() && text[k] == 'L') {
        ++k;
    }
    for (int digits = 0; digits < 2 && k < text.size() && text[k] >= '0' && text[k] <= '9';
         ++digits, ++k) {
        found.number = (found.number < 0 ? 0 : found.number * 10) + (text[k] - '0');
    }
    found.length = k - at;
    return found;
}

/// text with its lowest placeholder replaced by value everywhere, as QString::arg does; a
/// translation that lacks placeholders is left as it is.
std::string arg(std::string_view text, long long value) {
    int lowest = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Placeholder placeholder = placeholderAt(text, i);
        if (placeholder.number >= 0 && (lowest < 0 || placeholder.number < lowest)) {
            lowest = placeholder.number;
        }
    }
    if (lowest < 0) {
        return std::string(text);
    }
    const std::string replacement = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const Placeholder placeholder = placeholderAt(text, i);
        if (placeholder.number == lowest) {
            out += replacement;
            i += placeholder.length;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

std::string drumLine(const LabelWords& words, const SheetDrum& drum) {
    return arg(arg(words.drum, static_cast<long long>(drum.resultRow) + 1), drum.length);
}

std::string lengthLine(const LabelWords& words, std::int64_t length) {
    return arg(words.length, length);
}

/// The cable type of a piece or rest, on a line of its own, when the job names types.
void addCable(std::vector<LabelTextLine>& lines, const std::string& cable) {
    if (!cable.empty()) {
        lines.push_back({LabelStyle::Plain, labelReference(cable)});
    }
}

void addReference(std::vector<LabelTextLine>& lines, const std::string& reference) {
    if (!reference.empty()) {
        lines.push_back({LabelStyle::Reference, labelReference(reference)});
    }
}

} // namespace

std::string LabelText::text() const {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined += '\n';
        }
        joined += lines[i].text;
    }
    return joined;
}

std::vector<LabelText> planLabels(const PlanSheet& sheet, const LabelWords& words) {
    std::vector<LabelText> labels;
    for (const SheetDrum& drum : sheet.drums) {
        const std::size_t count = drum.pieces.size();
        for (std::size_t k = 0; k < count; ++k) {
            const SheetPiece& piece = drum.pieces[k];
            LabelText label;
            label.lines.push_back(
                {LabelStyle::Title, arg(arg(words.pieceOf, static_cast<long long>(k) + 1),
                                        static_cast<long long>(count))});
            label.lines.push_back({LabelStyle::Length, lengthLine(words, piece.length)});
            addCable(label.lines, drum.cable);
            addReference(label.lines, piece.reference);
            label.lines.push_back({LabelStyle::Plain, drumLine(words, drum)});
            addReference(label.lines, drum.reference);
            labels.push_back(std::move(label));
        }
        if (drum.restToStock && !drum.pieces.empty()) {
            LabelText label;
            label.rest = true;
            label.lines.push_back({LabelStyle::Title, words.restToStock});
            label.lines.push_back({LabelStyle::Length, lengthLine(words, drum.rest)});
            addCable(label.lines, drum.cable);
            label.lines.push_back({LabelStyle::Plain, drumLine(words, drum)});
            addReference(label.lines, drum.reference);
            labels.push_back(std::move(label));
        }
    }
    return labels;
}

} // namespace reelcut
