/*
 * Builds failed Status values and the English text each one shows. Each factory stores a kind, its
 * values, an optional inner Status and a message that is made once, at construction. englishText
 * switches on the kind and reads only the values listed at that kind, through the str and grouped
 * helpers, so an absent value prints as nothing. InFile and PairHalfReplaced put the inner
 * failure's message into their own text, so that inner Status must already be in place when the
 * text is made. On success, values() and message() return empty static objects, so a caller may
 * read them without checking ok() first.
 */
#include "tables/status.h"

#include "tables/integer.h"
#include "tables/record_table.h"
#include "tables/text_util.h"

namespace reelcut {

namespace {

/// A value the kind carries; a missing one shows as nothing rather than failing the report.
std::string str(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

// Integers print as plain digits with no grouping, such as a row, a line or a size limit.
std::string str(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

// Used only for piece counts (TooManyPieces, LogTooLarge), which go through formatGrouped rather
// than std::to_string.
std::string grouped(const std::optional<std::int64_t>& value) {
    return value ? formatGrouped(*value) : std::string();
}

// Empty when the failure names no errno, so the text ends right after the quoted path.
std::string systemReason(const ErrorValues& v) {
    return v.errorNumber ? detail::errnoText(*v.errorNumber) : std::string();
}

// Yields, for path stock.txt, the text `Cannot open file "stock.txt". ` with a trailing space, so
// a reason can follow at once; a missing path gives two quotes with nothing between them.
std::string quotedPath(const char* start, const ErrorValues& v) {
    return std::string(start) + " \"" + str(v.path) + "\". ";
}

/// The English text of a failure of the libraries.
std::string englishText(ErrorKind kind, const ErrorValues& v, const Status* inner) {
    switch (kind) {
    // Other never reaches here from failure(kind, values), which asserts against it; its text
    // comes only from failure(std::string).
    case ErrorKind::None:
    case ErrorKind::Other:
        return {};
    case ErrorKind::FileNotRegular:
        return quotedPath("Cannot open file", v) +
               "It is not a regular file (a folder, device or pipe), so it is not read.";
    case ErrorKind::FileTooLarge:
        return quotedPath("Cannot open file", v) + "It is larger than " + str(v.maximum) +
               " MB, the most this file may hold, so it is not read.";
    case ErrorKind::FileUnreadable:
        // Without an errno the text ends after the quoted path and its period, rather than leaving
        // quotedPath's trailing space with no reason after it.
        if (!v.errorNumber)
            return "Cannot open file \"" + str(v.path) + "\".";
        return quotedPath("Cannot open file", v) + systemReason(v);
    case ErrorKind::HeaderNamesNoField:
        return "The first line '" + str(v.text) + "' names none of the fields " + str(v.field);
    case ErrorKind::LineHasTooManyValues:
        // The table loader passes the first index past the header, for example a 3-column header
        // and a line of 4 values gives "(3): the line has 4 values, more than the 3 columns".
        return "List index out of bounds (" + str(v.value) + "): the line has " + str(v.count) +
               " values, more than the " + str(v.maximum) + " columns named in the header";
    case ErrorKind::InvalidUtf8:
        return "The bytes " + str(v.text) +
               " (hex) are not valid UTF-8, the encoding the byte-order mark at the start of the "
               "file names";
    case ErrorKind::ListIndexOutOfBounds:
        return "List index out of bounds (" + str(v.value) + ")";
    case ErrorKind::RecordIndexOutOfRange:
        return "Record index out of range (" + str(v.value) + ")";
    case ErrorKind::FieldReadOnly:
        return "Field '" + str(v.field) + "' cannot be modified";
    case ErrorKind::IntegerExpected:
        return "Type mismatch for field '" + str(v.field) + "', expecting: Integer actual: Text";
    case ErrorKind::TextExpected:
        return "Type mismatch for field '" + str(v.field) + "', expecting: Text actual: Integer";
    case ErrorKind::ValueOutOfRange:
        return "'" + str(v.value) + "' is not a valid value for field '" + str(v.field) +
               "'. The allowed range is " + str(v.minimum) + " to " + str(v.maximum);
    case ErrorKind::InvalidFieldInteger:
        return "'" + str(v.text) + "' is not a valid integer value for field '" + str(v.field) +
               "'";
    case ErrorKind::TextTooLong:
        return "The text '" + str(v.text) + "' for field '" + str(v.field) + "' is " +
               str(v.count) + " characters long; the field takes at most " + str(v.maximum) +
               " characters";
    case ErrorKind::TextHasTab:
        return "The text '" + str(v.text) + "' for field '" + str(v.field) +
               "' holds a TAB; the field takes one line of text without TABs";
    case ErrorKind::TextHasLineBreak:
        return "The text '" + str(v.text) + "' for field '" + str(v.field) +
               "' holds a line break; the field takes one line of text without TABs";
    case ErrorKind::DatasetClosed:
        // Reuses the table's own constants, so this text matches what RecordTable reports itself.
        return RecordTable::kClosedError;
    case ErrorKind::DatasetEmpty:
        return RecordTable::kEmptyError;
    case ErrorKind::InvalidSettingInteger:
        return "'" + str(v.text) + "' is not a valid integer value for setting '" + str(v.setting) +
               "'";
    case ErrorKind::InvalidSettingChoice:
        return "'" + str(v.text) + "' is not a valid value for setting '" + str(v.setting) +
               "'; it may be " + str(v.field);
    case ErrorKind::SettingOutOfRange:
        return "'" + str(v.value) + "' is not a valid value for setting '" + str(v.setting) +
               "'; it must be from " + str(v.minimum) + " to " + str(v.maximum);
    case ErrorKind::CannotCreateFile:
        return quotedPath("Cannot create file", v) + systemReason(v);
    case ErrorKind::CannotWriteFile:
        return quotedPath("Cannot write to file", v) + systemReason(v);
    case ErrorKind::FolderNotCreated:
        return quotedPath("Cannot create the folder", v) + systemReason(v);
    case ErrorKind::FolderNameTaken:
        return quotedPath("Cannot create the folder", v) + "A file of that name exists";
    case ErrorKind::ChangedByAnotherProgram:
        return "\"" + str(v.path) +
               "\" was changed by another program since it was read, so it is not written over.";
    case ErrorKind::FileReadOnly:
        return "\"" + str(v.path) + "\" is read-only, so it is not replaced.";
    case ErrorKind::FileOfAnotherUser:
        return "\"" + str(v.path) + "\" belongs to another user, so it is not replaced.";
    case ErrorKind::FileNotReplaceable:
        return quotedPath("Cannot create file", v) +
               "A pipe, device or other special file is in its place, so it is not replaced.";
    case ErrorKind::UpdateUnsettled:
        return "An update of the stock and the order was cut short and could not be finished or "
               "undone (see \"" +
               str(v.path) +
               "\"). No plan is applied until the stock and the order files are checked and that "
               "file is removed.";
    case ErrorKind::NotReadWhole:
        return "\"" + str(v.path) +
               "\" could not be read completely when it was loaded, so it is not written over.";
    case ErrorKind::PairHalfReplaced:
        // The other file's failure comes first, followed by one space, then the note about the
        // .prev copy.
        return (inner ? inner->message() + " " : std::string()) + "Only \"" + str(v.path) +
               "\" was replaced, and it could not be put back; the file as it was is kept as \"" +
               str(v.path) + ".prev\".";
    case ErrorKind::SettingBelowMinimum:
        return "The setting '" + str(v.setting) + "' is " + str(v.value) +
               "; it must be at least " + str(v.minimum);
    case ErrorKind::NegativeLength:
        return str(v.table) + " row " + str(v.row) + ": the length " + str(v.value) +
               " is negative; lengths must be 0 or more";
    case ErrorKind::TooManyPieces:
        return str(v.table) + " holds " + grouped(v.count) + " pieces in all; at most " +
               grouped(v.maximum) + " can be calculated";
    case ErrorKind::OutOfMemory:
        return "Not enough memory for the pieces of this job";
    case ErrorKind::LogTooLarge:
        return "The calculation log is off for this run: it lists every piece, and this job has " +
               grouped(v.count) + ", more than the " + grouped(v.maximum) + " the log takes";
    case ErrorKind::ModuleNotFound:
        return "The module \"" + str(v.path) + "\" is missing (looked in " + str(v.text) +
               "); install the program again";
    case ErrorKind::ModuleNotLoaded:
        return "The module \"" + str(v.path) + "\" cannot be loaded: " + str(v.text);
    case ErrorKind::InFile:
        return str(v.path) + ": " + (v.line ? "line " + str(v.line) + ": " : std::string()) +
               (inner ? inner->message() : std::string());
    }
    // Any kind that has no case in the switch ends here with an empty text.
    return {};
}

} // namespace

Status Status::failure(std::string message) {
    // Carries no values and no inner failure, so kind() reports Other and message() returns the
    // text exactly as given.
    return Status(Failure{ErrorKind::Other, {}, nullptr, std::move(message)});
}

Status Status::failure(ErrorKind kind, ErrorValues values) {
    // Precondition: a library failure must name a real kind. None would read as a failure that
    // reports no kind, and Other belongs to the text-only overload.
    assert(kind != ErrorKind::None && kind != ErrorKind::Other);
    std::string message = englishText(kind, values, nullptr);
    return Status(Failure{kind, std::move(values), nullptr, std::move(message)});
}

Status Status::failure(ErrorKind kind, ErrorValues values, Status inner) {
    // The inner Status is moved into shared ownership before the text is built, so englishText can
    // read its message through the same pointer the failure keeps. Copies of the outer Status
    // share it.
    auto placed = std::make_shared<const Status>(std::move(inner));
    std::string message = englishText(kind, values, placed.get());
    return Status(Failure{kind, std::move(values), std::move(placed), std::move(message)});
}

const ErrorValues& Status::values() const {
    // A function-local static, so the returned reference stays valid after the call on a
    // successful Status.
    static const ErrorValues kNone;
    return m_failure ? m_failure->values : kNone;
}

const std::string& Status::message() const {
    static const std::string kEmpty;
    return m_failure ? m_failure->message : kEmpty;
}

} // namespace reelcut
