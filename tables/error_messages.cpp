// The templates of the libraries' failures and their English filling.
#include "tables/error_messages.h"

#include "tables/integer.h"
#include "tables/text_util.h"

#include <cassert>
#include <string_view>

namespace reelcut {

namespace {

using enum MessageValue;

// Each helper pairs a value with the way it is shown, so the table rows stay short; fits checks
// every pairing at compile time.
constexpr MessageArgument verbatim(MessageValue value) {
    return {value, MessageForm::Verbatim};
}
constexpr MessageArgument number(MessageValue value) {
    return {value, MessageForm::Number};
}
constexpr MessageArgument grouped(MessageValue value) {
    return {value, MessageForm::Grouped};
}
constexpr MessageArgument windowWord(MessageValue value) {
    return {value, MessageForm::WindowWord};
}
// An errno is shown only as the system's description, and an inner failure only as its text, so
// each of these two pairings has one constant.
constexpr MessageArgument kSystemReason{ErrorNumber, MessageForm::SystemReason};
constexpr MessageArgument kInnerText{InnerFailure, MessageForm::InnerText};

// The window translates these texts as they stand here (context "Errors"): changing one, even by a
// character, leaves it untranslated in every language until the .ts files follow.
constexpr ErrorMessage kErrorMessages[] = {
    {ErrorKind::FileNotRegular,
     REELCUT_TRANSLATABLE("Errors", "Cannot open file \"%1\". It is not a regular file (a "
                                    "folder, device or pipe), so it is not read."),
     {verbatim(Path)}},
    {ErrorKind::FileTooLarge,
     REELCUT_TRANSLATABLE("Errors", "Cannot open file \"%1\". It is larger than %2 MB, the "
                                    "most this file may hold, so it is not read."),
     {verbatim(Path), number(Maximum)}},
    {ErrorKind::FileUnreadable,
     REELCUT_TRANSLATABLE("Errors", "Cannot open file \"%1\". %2"),
     {verbatim(Path), kSystemReason},
     ErrorNumber},
    {ErrorKind::FileUnreadable,
     REELCUT_TRANSLATABLE("Errors", "Cannot open file \"%1\"."),
     {verbatim(Path)}},
    {ErrorKind::HeaderNamesNoField,
     REELCUT_TRANSLATABLE("Errors", "The first line '%1' names none of the fields %2"),
     {verbatim(Text), verbatim(Field)}},
    {ErrorKind::LineHasTooManyValues,
     REELCUT_TRANSLATABLE("Errors", "List index out of bounds (%1): the line has %2 values, "
                                    "more than the %3 columns named in the header"),
     {number(Value), number(Count), number(Maximum)}},
    {ErrorKind::InvalidUtf8,
     REELCUT_TRANSLATABLE("Errors", "The bytes %1 (hex) are not valid UTF-8, the encoding "
                                    "the byte-order mark at the start of the file names"),
     {verbatim(Text)}},
    {ErrorKind::ListIndexOutOfBounds,
     REELCUT_TRANSLATABLE("Errors", "List index out of bounds (%1)"),
     {number(Value)}},
    {ErrorKind::RecordIndexOutOfRange,
     REELCUT_TRANSLATABLE("Errors", "Record index out of range (%1)"),
     {number(Value)}},
    {ErrorKind::FieldReadOnly,
     REELCUT_TRANSLATABLE("Errors", "Field '%1' cannot be modified"),
     {verbatim(Field)}},
    {ErrorKind::IntegerExpected,
     REELCUT_TRANSLATABLE("Errors",
                          "Type mismatch for field '%1', expecting: Integer actual: Text"),
     {verbatim(Field)}},
    {ErrorKind::TextExpected,
     REELCUT_TRANSLATABLE("Errors",
                          "Type mismatch for field '%1', expecting: Text actual: Integer"),
     {verbatim(Field)}},
    {ErrorKind::ValueOutOfRange,
     REELCUT_TRANSLATABLE(
         "Errors", "'%1' is not a valid value for field '%2'. The allowed range is %3 to %4"),
     {number(Value), verbatim(Field), number(Minimum), number(Maximum)}},
    {ErrorKind::InvalidFieldInteger,
     REELCUT_TRANSLATABLE("Errors", "'%1' is not a valid integer value for field '%2'"),
     {verbatim(Text), verbatim(Field)}},
    {ErrorKind::TextTooLong,
     REELCUT_TRANSLATABLE("Errors", "The text '%1' for field '%2' is %3 characters long; "
                                    "the field takes at most %4 characters"),
     {verbatim(Text), verbatim(Field), number(Count), number(Maximum)}},
    {ErrorKind::TextHasTab,
     REELCUT_TRANSLATABLE("Errors", "The text '%1' for field '%2' holds a TAB; the field "
                                    "takes one line of text without TABs"),
     {verbatim(Text), verbatim(Field)}},
    {ErrorKind::TextHasLineBreak,
     REELCUT_TRANSLATABLE("Errors", "The text '%1' for field '%2' holds a line break; the "
                                    "field takes one line of text without TABs"),
     {verbatim(Text), verbatim(Field)}},
    {ErrorKind::DatasetClosed,
     REELCUT_TRANSLATABLE("Errors", "Cannot perform this operation on a closed dataset"),
     {}},
    {ErrorKind::DatasetEmpty,
     REELCUT_TRANSLATABLE("Errors", "Cannot perform this operation on an empty dataset"),
     {}},
    {ErrorKind::InvalidSettingInteger,
     REELCUT_TRANSLATABLE("Errors", "'%1' is not a valid integer value for setting '%2'"),
     {verbatim(Text), verbatim(Setting)}},
    {ErrorKind::InvalidSettingChoice,
     REELCUT_TRANSLATABLE("Errors", "'%1' is not a valid value for setting '%2'; it may be %3"),
     {verbatim(Text), verbatim(Setting), verbatim(Field)}},
    {ErrorKind::SettingOutOfRange,
     REELCUT_TRANSLATABLE("Errors",
                          "'%1' is not a valid value for setting '%2'; it must be from %3 to %4"),
     {number(Value), verbatim(Setting), number(Minimum), number(Maximum)}},
    {ErrorKind::CannotCreateFile,
     REELCUT_TRANSLATABLE("Errors", "Cannot create file \"%1\". %2"),
     {verbatim(Path), kSystemReason}},
    {ErrorKind::CannotWriteFile,
     REELCUT_TRANSLATABLE("Errors", "Cannot write to file \"%1\". %2"),
     {verbatim(Path), kSystemReason}},
    {ErrorKind::FolderNotCreated,
     REELCUT_TRANSLATABLE("Errors", "Cannot create the folder \"%1\". %2"),
     {verbatim(Path), kSystemReason}},
    {ErrorKind::FolderNameTaken,
     REELCUT_TRANSLATABLE("Errors", "Cannot create the folder \"%1\". A file of that name exists"),
     {verbatim(Path)}},
    {ErrorKind::FileReadOnly,
     REELCUT_TRANSLATABLE("Errors", "\"%1\" is read-only, so it is not replaced."),
     {verbatim(Path)}},
    {ErrorKind::FileOfAnotherUser,
     REELCUT_TRANSLATABLE("Errors", "\"%1\" belongs to another user, so it is not replaced."),
     {verbatim(Path)}},
    {ErrorKind::FileNotReplaceable,
     REELCUT_TRANSLATABLE("Errors", "Cannot create file \"%1\". A pipe, device or other "
                                    "special file is in its place, so it is not replaced."),
     {verbatim(Path)}},
    {ErrorKind::NotOwnFile,
     REELCUT_TRANSLATABLE("Errors", "\"%1\" belongs to another user (%2), so it is neither "
                                    "followed nor used; it is left as it is."),
     {verbatim(Path), verbatim(Text)}},
    {ErrorKind::ChangedByAnotherProgram,
     REELCUT_TRANSLATABLE("Errors", "\"%1\" was changed by another program since it was "
                                    "read, so it is not written over."),
     {verbatim(Path)}},
    {ErrorKind::NotReadWhole,
     REELCUT_TRANSLATABLE("Errors", "\"%1\" could not be read completely when it was "
                                    "loaded, so it is not written over."),
     {verbatim(Path)}},
    {ErrorKind::PairHalfReplaced,
     REELCUT_TRANSLATABLE("Errors", "%1 Only \"%2\" was replaced, and it could not be put "
                                    "back; the file as it was is kept as \"%2.prev\"."),
     {kInnerText, verbatim(Path)}},
    {ErrorKind::UpdateUnsettled,
     REELCUT_TRANSLATABLE(
         "Errors", "An update of the stock and the order was cut short and could not be finished "
                   "or undone (see \"%1\"). No plan is applied until the stock and the order "
                   "files are checked and that file is removed."),
     {verbatim(Path)}},
    {ErrorKind::StockChangedSinceRead,
     REELCUT_TRANSLATABLE("Errors", "\"%1\" no longer holds what the plan was made from: the "
                                    "stock changed since it was read; plan again."),
     {verbatim(Path)}},
    {ErrorKind::UpdateBusy,
     REELCUT_TRANSLATABLE("Errors", "Another update of the stock in \"%1\" was still writing "
                                    "after %2 seconds, so nothing was done; try again."),
     {verbatim(Path), number(Value)}},
    {ErrorKind::SettingBelowMinimum,
     REELCUT_TRANSLATABLE("Errors", "The setting '%1' is %2; it must be at least %3"),
     {windowWord(Setting), number(Value), number(Minimum)}},
    {ErrorKind::NegativeLength,
     REELCUT_TRANSLATABLE("Errors",
                          "%1 row %2: the length %3 is negative; lengths must be 0 or more"),
     {windowWord(Table), number(Row), number(Value)}},
    {ErrorKind::TooManyPieces,
     REELCUT_TRANSLATABLE("Errors", "%1 holds %2 pieces in all; at most %3 can be calculated"),
     {windowWord(Table), grouped(Count), grouped(Maximum)}},
    {ErrorKind::OutOfMemory,
     REELCUT_TRANSLATABLE("Errors", "Not enough memory for the pieces of this job"),
     {}},
    {ErrorKind::LogTooLarge,
     REELCUT_TRANSLATABLE("Errors", "The calculation log is off for this run: it lists every "
                                    "piece, and this job has %1, more than the %2 the log takes"),
     {grouped(Count), grouped(Maximum)}},
    {ErrorKind::ModuleNotFound,
     REELCUT_TRANSLATABLE("Errors",
                          "The module \"%1\" is missing (looked in %2); install the program again"),
     {verbatim(Path), verbatim(Text)}},
    {ErrorKind::ModuleNotLoaded,
     REELCUT_TRANSLATABLE("Errors", "The module \"%1\" cannot be loaded: %2"),
     {verbatim(Path), verbatim(Text)}},
    {ErrorKind::InFile,
     REELCUT_TRANSLATABLE("Errors", "%1: line %2: %3"),
     {verbatim(Path), number(Line), kInnerText},
     Line},
    {ErrorKind::InFile, REELCUT_TRANSLATABLE("Errors", "%1: %2"), {verbatim(Path), kInnerText}},
};

// These are the five values that textValue answers with a string; every other value is a number or
// the inner failure.
constexpr bool isText(MessageValue value) {
    return value == Path || value == Table || value == Field || value == Setting || value == Text;
}

// Verbatim and WindowWord need a text value. Number and Grouped need a number, but not the errno,
// which only SystemReason shows, and not the inner failure, which only InnerText shows.
constexpr bool fits(const MessageArgument& argument) {
    switch (argument.form) {
    case MessageForm::Verbatim:
    case MessageForm::WindowWord:
        return isText(argument.value);
    case MessageForm::Number:
    case MessageForm::Grouped:
        return !isText(argument.value) && argument.value != ErrorNumber &&
               argument.value != InnerFailure;
    case MessageForm::SystemReason:
        return argument.value == ErrorNumber;
    case MessageForm::InnerText:
        return argument.value == InnerFailure;
    }
    // Reached only for a form outside the enum.
    return false;
}

/// Each of %1..%n appears and nothing above n, n being the number of arguments.
constexpr bool placeholdersMatch(const ErrorMessage& message) {
    const std::string_view text = message.text();
    const std::size_t count = message.arguments().size();
    // Indexed by the digit itself, so slot 0 is never used.
    std::array<bool, 10> seen{};
    // Looks only at a '%' followed by a digit from 1 to 9; a '%' before 0 or before any other
    // character is plain text. A number may repeat, as %2 does in the half-replaced pair text. A
    // number above the argument count fails, and so does one that never appears; "%1: line %2: %3"
    // with three arguments passes.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') {
            // For example, '%' followed by '3' gives n = 3.
            const auto n = static_cast<std::size_t>(text[at + 1] - '0');
            if (n > count) {
                return false;
            }
            seen[n] = true;
        }
    }
    for (std::size_t n = 1; n <= count; ++n) {
        if (!seen[n]) {
            return false;
        }
    }
    return true;
}

/// Every kind a library reports has its texts, in the order of the kinds, each kind ending on a
/// text for any values, and every template is filled by exactly its arguments.
constexpr bool wellFormed() {
    // expected steps through the kinds starting at FileNotRegular and moves on only after a kind's
    // last text, so the kinds must appear in enum order with no gaps. For FileUnreadable, the text
    // that needs ErrorNumber comes first and the catch-all second; after the second, expected
    // becomes the next kind.
    int expected = static_cast<int>(ErrorKind::FileNotRegular);
    for (std::size_t at = 0; at < std::size(kErrorMessages); ++at) {
        const ErrorMessage& message = kErrorMessages[at];
        // True for the final entry, or when the next entry belongs to another kind.
        const bool lastOfKind =
            at + 1 == std::size(kErrorMessages) || kErrorMessages[at + 1].kind() != message.kind();
        // Rejects any of these: a kind out of step; a conditional text in last place, or a
        // catch-all before the last place; a condition on InnerFailure, which carries could never
        // see because that value is neither a text nor a number; placeholders that do not match
        // the arguments.
        if (static_cast<int>(message.kind()) != expected ||
            lastOfKind == message.onlyWith().has_value() || message.onlyWith() == InnerFailure ||
            !placeholdersMatch(message)) {
            return false;
        }
        for (const MessageArgument& argument : message.arguments()) {
            if (!fits(argument)) {
                return false;
            }
        }
        expected += lastOfKind ? 1 : 0;
    }
    // True only when InFile, the last kind, closed the table.
    return expected == static_cast<int>(ErrorKind::InFile) + 1;
}
// Any slip in the table stops the build, so a broken text is never shown at run time.
static_assert(wellFormed());

// A text value counts only when its optional string is set, and a number value only when its
// number is set.
bool carries(const ErrorValues& values, MessageValue value) {
    const auto* text = textValue(values, value);
    return text ? text->has_value() : numberValue(values, value).has_value();
}

std::string englishForm(const MessageArgument& argument, const ErrorValues& values,
                        const Status* inner) {
    // Both lookups are made because the form decides which one is used; a text value gives no
    // number, and a number value gives no text pointer.
    const auto* text = textValue(values, argument.value);
    const std::optional<std::int64_t> amount = numberValue(values, argument.value);
    switch (argument.form) {
    case MessageForm::Verbatim:
    case MessageForm::WindowWord:
        // A value the failure does not carry fills its placeholder with an empty string rather
        // than failing.
        return text ? text->value_or(std::string()) : std::string();
    case MessageForm::Number:
        return amount ? std::to_string(*amount) : std::string();
    case MessageForm::Grouped:
        // Groups the digits in thousands in English; the window groups them in the user's own way.
        return amount ? formatGrouped(*amount) : std::string();
    case MessageForm::SystemReason:
        return amount ? detail::errnoText(static_cast<int>(*amount)) : std::string();
    case MessageForm::InnerText:
        // A failure that places another is made with it; without, the text would begin with a
        // stray blank.
        assert(inner != nullptr);
        // When assert is compiled out, a missing inner failure gives an empty text.
        return inner ? inner->message() : std::string();
    }
    // Reached only for a form outside the enum.
    return {};
}

} // namespace

std::span<const ErrorMessage> errorMessages() {
    return kErrorMessages;
}

const ErrorMessage* findErrorMessage(ErrorKind kind, const ErrorValues& values) {
    // The first text of the kind whose condition the values meet is taken. Because wellFormed
    // makes each kind end on an unconditional text, every kind in the table finds one.
    // FileUnreadable with an errorNumber gets the text that adds the reason, and without one it
    // gets the plain text; InFile with a line gets "%1: line %2: %3".
    for (const ErrorMessage& message : kErrorMessages) {
        if (message.kind() == kind &&
            (!message.onlyWith() || carries(values, *message.onlyWith()))) {
            return &message;
        }
    }
    // Kinds that have no texts, such as None and Other, end here.
    return nullptr;
}

// Returns a pointer into values, so it is valid only while values lives; nullptr marks a number
// value, which is not the same as a text that is absent.
const std::optional<std::string>* textValue(const ErrorValues& values, MessageValue value) {
    switch (value) {
    case Path:
        return &values.path;
    case Table:
        return &values.table;
    case Field:
        return &values.field;
    case Setting:
        return &values.setting;
    case Text:
        return &values.text;
    default:
        return nullptr;
    }
}

// Text values and the inner failure fall to the default case and give none.
std::optional<std::int64_t> numberValue(const ErrorValues& values, MessageValue value) {
    switch (value) {
    case Line:
        return values.line;
    case Row:
        return values.row;
    case Value:
        return values.value;
    case Minimum:
        return values.minimum;
    case Maximum:
        return values.maximum;
    case Count:
        return values.count;
    case ErrorNumber:
        return values.errorNumber;
    default:
        return std::nullopt;
    }
}

std::string englishErrorText(ErrorKind kind, const ErrorValues& values, const Status* inner) {
    const ErrorMessage* message = findErrorMessage(kind, values);
    // Callers get an empty text for a kind that has no template.
    if (!message) {
        return {};
    }
    std::vector<std::string> shown;
    // One shown string per argument, in order, so shown[n - 1] fills %n; fillPlaceholders works in
    // a single pass, so a "%1" inside a path or text stays as it is.
    for (const MessageArgument& argument : message->arguments()) {
        shown.push_back(englishForm(argument, values, inner));
    }
    return fillPlaceholders(std::string(message->text()), shown);
}

} // namespace reelcut
