// The one strict whole-number parser, values made safe to show in messages, and grouped numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelcut {

/// Strict whole-number parser: an optional '+' or '-', then one or more ASCII digits, nothing else
/// (no spaces, no hex, no grouping), within the 32-bit signed range.
std::optional<std::int32_t> parseInt32(std::string_view text);

/// As parseInt32, within the 64-bit signed range.
std::optional<std::int64_t> parseInt64(std::string_view text);

/// A value as a message shows it: escaped as escapedControls escapes it (a value from a file may
/// hold a terminal's escape or bytes of another encoding), at most 60 characters, then "...".
std::string printableValue(std::string_view text);
/// The text with everything a terminal would act on shown as an escape instead: control
/// characters (C0, DEL and the C1 range) as "\x1B" or "\u009B", and bytes that are not UTF-8 as
/// "\xE4". Printable text, in any script, stays as it is.
std::string escapedControls(std::string_view text);

/// The user-facing conversion error: "'<text>' is not a valid integer value" (the text printable).
std::string invalidIntegerMessage(std::string_view text);

/// A whole number grouped in thousands.
std::string formatGrouped(std::int64_t value, char separator = ',');

} // namespace reelcut
