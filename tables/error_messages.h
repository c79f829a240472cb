// One template per library failure, filled in English here and translated in the window.
#pragma once

#include "tables/status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Marks a text for the translation tools without needing Qt: the compiler sees the bare text,
/// lupdate reads the macro as QT_TRANSLATE_NOOP (-tr-function-alias).
#define REELCUT_TRANSLATABLE(context, text) text

namespace reelcut {

/// The value of a failure that fills a placeholder.
enum class MessageValue {
    Path,
    Line,
    Table,
    Row,
    Field,
    Setting,
    Text,
    Value,
    Minimum,
    Maximum,
    Count,
    ErrorNumber,
    InnerFailure, ///< the failure this one places
};

/// How a value is shown in the text.
enum class MessageForm {
    Verbatim,     ///< a text as it is
    Number,       ///< plain digits
    Grouped,      ///< a large number grouped in thousands (in the window, the user's way)
    WindowWord,   ///< a setting's label or a table's name: in the window, as the window names it
    SystemReason, ///< the system's description of the errno
    InnerText,    ///< the text of the failure this one places
};

/// What fills one placeholder: which value, shown how.
struct MessageArgument {
    MessageValue value;
    MessageForm form;
};

/// The text of a kind of failure: a template whose %1..%n the arguments fill in their order.
class ErrorMessage {
public:
    static constexpr std::size_t kMaxArguments = 4;

    constexpr ErrorMessage(ErrorKind kind, const char* text,
                           std::initializer_list<MessageArgument> arguments,
                           std::optional<MessageValue> onlyWith = std::nullopt)
        : m_kind(kind), m_text(text), m_onlyWith(onlyWith), m_count(arguments.size()) {
        std::size_t at = 0;
        for (const MessageArgument& argument : arguments) {
            m_arguments[at++] = argument;
        }
    }

    /// The kind of failure the text is for.
    constexpr ErrorKind kind() const { return m_kind; }
    /// The English template, and the source text of its translation in context "Errors".
    constexpr const char* text() const { return m_text; }
    /// What fills %1, %2, ... in order.
    constexpr std::span<const MessageArgument> arguments() const {
        return {m_arguments.data(), m_count};
    }
    /// The value a failure must carry for this text; a kind's last text has none and serves the
    /// rest.
    constexpr std::optional<MessageValue> onlyWith() const { return m_onlyWith; }

private:
    ErrorKind m_kind;
    const char* m_text;
    std::optional<MessageValue> m_onlyWith;
    std::array<MessageArgument, kMaxArguments> m_arguments{};
    std::size_t m_count;
};

/// Every text, in the order of the kinds.
std::span<const ErrorMessage> errorMessages();

/// The text of a failure of this kind carrying these values; nullptr for None and Other.
const ErrorMessage* findErrorMessage(ErrorKind kind, const ErrorValues& values);

/// The text a value holds (path, table, field, setting, text); nullptr for a number.
const std::optional<std::string>* textValue(const ErrorValues& values, MessageValue value);

/// The number a value holds (line, row, value, limits, count, errno); none for a text.
std::optional<std::int64_t> numberValue(const ErrorValues& values, MessageValue value);

/// The English text of a failure of the libraries; empty for None and Other.
std::string englishErrorText(ErrorKind kind, const ErrorValues& values, const Status* inner);

/// Puts shown[n - 1] in place of each %n (n from 1 to 9), in one pass, so that a "%1" inside a
/// value stays as it is. Works on any string of char or UTF-16 units (std::string, QString).
template <class String>
String fillPlaceholders(const String& text, const std::vector<String>& shown) {
    String filled;
    const auto size = text.size();
    for (decltype(text.size()) at = 0; at < size; ++at) {
        if (text[at] == u'%' && at + 1 < size) {
            bool placed = false;
            for (std::size_t n = 1; n <= shown.size() && n <= 9; ++n) {
                if (text[at + 1] == static_cast<char16_t>(u'0' + n)) {
                    filled += shown[n - 1];
                    placed = true;
                    break;
                }
            }
            if (placed) {
                ++at;
                continue;
            }
        }
        filled += text[at];
    }
    return filled;
}

} // namespace reelcut
