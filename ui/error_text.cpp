/*
 * Turns a Status into the message the user reads, in the active language. The switch on the
 * status's kind picks a template from the "Errors" translation context and fills its placeholders
 * from the status's optional values; an absent value fills in as empty text. System error numbers
 * are translated through a fixed table, and other numbers take Qt's system text. A setting or
 * table name is translated only when it exactly matches one of the words the window shows. Two
 * kinds wrap an inner status and put its own text inside theirs by recursion, and None, Other and
 * any kind the switch does not name fall back to the status's own message.
 */
#include "ui/error_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>

namespace reelcut {

namespace {

/// The words the libraries put into their failures that the user reads in the window too: the
/// settings' labels and the tables' names, translated as the window translates them.
constexpr const char* kWindowWords[] = {
    QT_TRANSLATE_NOOP("Errors", "Fixed"),
    QT_TRANSLATE_NOOP("Errors", "Variable"),
    QT_TRANSLATE_NOOP("Errors", "Maximum cut loss length"),
    QT_TRANSLATE_NOOP("Errors", "Minimum rest length"),
    QT_TRANSLATE_NOOP("Errors", "Calculation precision"),
    QT_TRANSLATE_NOOP("Errors", "Max. calc. per combi"),
    QT_TRANSLATE_NOOP("Errors", "Stock"),
    QT_TRANSLATE_NOOP("Errors", "Order"),
};

/// The system errors a user meets when files are read and written.
struct SystemError {
    // Compared with the status's errorNumber, which is an errno value.
    int number;
    const char* text; ///< as the C library says it
};
// QT_TRANSLATE_NOOP only marks each English text for translation extraction and leaves it
// unchanged, so the English text is the key that translated looks up later.
constexpr SystemError kSystemErrors[] = {
    {ENOENT, QT_TRANSLATE_NOOP("Errors", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("Errors", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("Errors", "Operation not permitted")},
    {ENOSPC, QT_TRANSLATE_NOOP("Errors", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("Errors", "Disk quota exceeded")},
    {EFBIG, QT_TRANSLATE_NOOP("Errors", "File too large")},
    {EISDIR, QT_TRANSLATE_NOOP("Errors", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Errors", "Not a directory")},
    {EROFS, QT_TRANSLATE_NOOP("Errors", "Read-only file system")},
    {EEXIST, QT_TRANSLATE_NOOP("Errors", "File exists")},
};

// The context has to be the same "Errors" used in the NOOP marks, or the extracted translations
// would not be found.
QString translated(const char* text) {
    return QCoreApplication::translate("Errors", text);
}

// The user's own data, such as paths, field texts and names, is passed through untranslated; an
// absent value becomes an empty string.
QString verbatim(const std::optional<std::string>& value) {
    return QString::fromStdString(value.value_or(std::string()));
}

// Plain digits with no grouping, for example 1234567 stays "1234567". These fill indices, rows,
// limits and ranges.
QString number(const std::optional<std::int64_t>& value) {
    return value ? QString::number(*value) : QString();
}

/// A count as the window shows its large numbers: grouped in the user's way.
QString grouped(const std::optional<std::int64_t>& value) {
    // A default-constructed QLocale uses the application's default locale, so in an English locale
    // 1234567 becomes "1,234,567".
    return value ? QLocale().toString(static_cast<qlonglong>(*value)) : QString();
}

/// A setting's label or a table's name in the user's language; another name stays as it is.
QString windowWord(const std::optional<std::string>& value) {
    // Comparing an optional with a C string matches only when a value is present and equal to it
    // character for character; an absent value never matches and ends up as empty text.
    for (const char* word : kWindowWords) {
        if (value == word) {
            return translated(word);
        }
    }
    return verbatim(value);
}

QString systemError(const ErrorValues& v) {
    // A missing error number counts as 0, which none of the table's errno constants match, so it
    // goes on to qt_error_string.
    const int error = v.errorNumber.value_or(0);
    for (const SystemError& known : kSystemErrors) {
        if (known.number == error) {
            return translated(known.text);
        }
    }
    // Numbers not in the table get the system's own description from Qt, which this file's
    // translations do not cover.
    return qt_error_string(error);
}

} // namespace

QString errorText(const Status& status) {
    const ErrorValues& v = status.values();
    // The path is worked out once for the many kinds that name a file; it is empty when the status
    // carries none.
    const QString path = verbatim(v.path);
    switch (status.kind()) {
    // These two kinds break out of the switch so that the status's own message text is used.
    case ErrorKind::None:
    case ErrorKind::Other:
        break;
    case ErrorKind::FileNotRegular:
        return QCoreApplication::translate("Errors",
                                           "Cannot open file \"%1\". It is not a regular file (a "
                                           "folder, device or pipe), so it is not read.")
            .arg(path);
    case ErrorKind::FileTooLarge:
        // The multi-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2"
        // is not filled a second time.
        return QCoreApplication::translate("Errors",
                                           "Cannot open file \"%1\". It is larger than %2 MB, the "
                                           "most this file may hold, so it is not read.")
            .arg(path, number(v.maximum));
    case ErrorKind::FileUnreadable:
        // Without an error number the message stops after the file name, rather than ending with a
        // system text for 0.
        if (!v.errorNumber) {
            return QCoreApplication::translate("Errors", "Cannot open file \"%1\".").arg(path);
        }
        return QCoreApplication::translate("Errors", "Cannot open file \"%1\". %2")
            .arg(path, systemError(v));
    case ErrorKind::HeaderNamesNoField:
        return QCoreApplication::translate("Errors",
                                           "The first line '%1' names none of the fields %2")
            .arg(verbatim(v.text), verbatim(v.field));
    case ErrorKind::LineHasTooManyValues:
        return QCoreApplication::translate("Errors",
                                           "List index out of bounds (%1): the line has %2 values, "
                                           "more than the %3 columns named in the header")
            .arg(number(v.value), number(v.count), number(v.maximum));
    case ErrorKind::InvalidUtf8:
        return QCoreApplication::translate("Errors",
                                           "The bytes %1 (hex) are not valid UTF-8, the encoding "
                                           "the byte-order mark at the start of the file names")
            .arg(verbatim(v.text));
    case ErrorKind::ListIndexOutOfBounds:
        return QCoreApplication::translate("Errors", "List index out of bounds (%1)")
            .arg(number(v.value));
    case ErrorKind::RecordIndexOutOfRange:
        return QCoreApplication::translate("Errors", "Record index out of range (%1)")
            .arg(number(v.value));
    case ErrorKind::FieldReadOnly:
        return QCoreApplication::translate("Errors", "Field '%1' cannot be modified")
            .arg(verbatim(v.field));
    case ErrorKind::IntegerExpected:
        return QCoreApplication::translate(
                   "Errors", "Type mismatch for field '%1', expecting: Integer actual: Text")
            .arg(verbatim(v.field));
    case ErrorKind::TextExpected:
        return QCoreApplication::translate(
                   "Errors", "Type mismatch for field '%1', expecting: Text actual: Integer")
            .arg(verbatim(v.field));
    case ErrorKind::ValueOutOfRange:
        return QCoreApplication::translate(
                   "Errors",
                   "'%1' is not a valid value for field '%2'. The allowed range is %3 to %4")
            .arg(number(v.value), verbatim(v.field), number(v.minimum), number(v.maximum));
    case ErrorKind::InvalidFieldInteger:
        return QCoreApplication::translate("Errors",
                                           "'%1' is not a valid integer value for field '%2'")
            .arg(verbatim(v.text), verbatim(v.field));
    case ErrorKind::TextTooLong:
        return QCoreApplication::translate("Errors",
                                           "The text '%1' for field '%2' is %3 characters long; "
                                           "the field takes at most %4 characters")
            .arg(verbatim(v.text), verbatim(v.field), number(v.count), number(v.maximum));
    case ErrorKind::TextHasTab:
        return QCoreApplication::translate("Errors",
                                           "The text '%1' for field '%2' holds a TAB; the field "
                                           "takes one line of text without TABs")
            .arg(verbatim(v.text), verbatim(v.field));
    case ErrorKind::TextHasLineBreak:
        return QCoreApplication::translate("Errors",
                                           "The text '%1' for field '%2' holds a line break; the "
                                           "field takes one line of text without TABs")
            .arg(verbatim(v.text), verbatim(v.field));
    case ErrorKind::DatasetClosed:
        return QCoreApplication::translate("Errors",
                                           "Cannot perform this operation on a closed dataset");
    case ErrorKind::DatasetEmpty:
        return QCoreApplication::translate("Errors",
                                           "Cannot perform this operation on an empty dataset");
    case ErrorKind::InvalidSettingInteger:
        return QCoreApplication::translate("Errors",
                                           "'%1' is not a valid integer value for setting '%2'")
            .arg(verbatim(v.text), verbatim(v.setting));
    case ErrorKind::InvalidSettingChoice:
        return QCoreApplication::translate(
                   "Errors", "'%1' is not a valid value for setting '%2'; it may be %3")
            .arg(verbatim(v.text), verbatim(v.setting), verbatim(v.field));
    case ErrorKind::SettingOutOfRange:
        return QCoreApplication::translate(
                   "Errors", "'%1' is not a valid value for setting '%2'; it must be from %3 to %4")
            .arg(number(v.value), verbatim(v.setting), number(v.minimum), number(v.maximum));
    case ErrorKind::CannotCreateFile:
        return QCoreApplication::translate("Errors", "Cannot create file \"%1\". %2")
            .arg(path, systemError(v));
    case ErrorKind::CannotWriteFile:
        return QCoreApplication::translate("Errors", "Cannot write to file \"%1\". %2")
            .arg(path, systemError(v));
    case ErrorKind::FolderNotCreated:
        return QCoreApplication::translate("Errors", "Cannot create the folder \"%1\". %2")
            .arg(path, systemError(v));
    case ErrorKind::FolderNameTaken:
        return QCoreApplication::translate(
                   "Errors", "Cannot create the folder \"%1\". A file of that name exists")
            .arg(path);
    case ErrorKind::ChangedByAnotherProgram:
        return QCoreApplication::translate("Errors",
                                           "\"%1\" was changed by another program since it was "
                                           "read, so it is not written over.")
            .arg(path);
    case ErrorKind::FileReadOnly:
        return QCoreApplication::translate("Errors", "\"%1\" is read-only, so it is not replaced.")
            .arg(path);
    case ErrorKind::FileOfAnotherUser:
        return QCoreApplication::translate("Errors", "\"%1\" belongs to another user, so it is not "
                                                     "replaced.")
            .arg(path);
    case ErrorKind::FileNotReplaceable:
        return QCoreApplication::translate("Errors",
                                           "Cannot create file \"%1\". A pipe, device or other "
                                           "special file is in its place, so it is not replaced.")
            .arg(path);
    case ErrorKind::UpdateUnsettled:
        return QCoreApplication::translate(
                   "Errors",
                   "An update of the stock and the order was cut short and could not be finished "
                   "or undone (see \"%1\"). No plan is applied until the stock and the order "
                   "files are checked and that file is removed.")
            .arg(path);
    case ErrorKind::NotReadWhole:
        return QCoreApplication::translate("Errors",
                                           "\"%1\" could not be read completely when it was "
                                           "loaded, so it is not written over.")
            .arg(path);
    case ErrorKind::PairHalfReplaced: {
        // The recursion goes as deep as the chain of inner statuses. With no inner status the
        // message simply starts with an empty first part.
        const QString inner = status.inner() ? errorText(*status.inner()) : QString();
        // arg replaces every occurrence of the lowest placeholder, so both %2 get the path:
        // "stock.txt" gives "Only "stock.txt" was replaced … kept as "stock.txt.prev"".
        return QCoreApplication::translate("Errors",
                                           "%1 Only \"%2\" was replaced, and it could not be put "
                                           "back; the file as it was is kept as \"%2.prev\".")
            .arg(inner, path);
    }
    case ErrorKind::SettingBelowMinimum:
        return QCoreApplication::translate("Errors",
                                           "The setting '%1' is %2; it must be at least %3")
            .arg(windowWord(v.setting), number(v.value), number(v.minimum));
    case ErrorKind::NegativeLength:
        return QCoreApplication::translate(
                   "Errors", "%1 row %2: the length %3 is negative; lengths must be 0 or more")
            .arg(windowWord(v.table), number(v.row), number(v.value));
    case ErrorKind::TooManyPieces:
        return QCoreApplication::translate(
                   "Errors", "%1 holds %2 pieces in all; at most %3 can be calculated")
            .arg(windowWord(v.table), grouped(v.count), grouped(v.maximum));
    case ErrorKind::OutOfMemory:
        return QCoreApplication::translate("Errors",
                                           "Not enough memory for the pieces of this job");
    case ErrorKind::LogTooLarge:
        return QCoreApplication::translate(
                   "Errors", "The calculation log is off for this run: it lists every piece, and "
                             "this job has %1, more than the %2 the log takes")
            .arg(grouped(v.count), grouped(v.maximum));
    case ErrorKind::ModuleNotFound:
        return QCoreApplication::translate(
                   "Errors",
                   "The module \"%1\" is missing (looked in %2); install the program again")
            .arg(path, verbatim(v.text));
    case ErrorKind::ModuleNotLoaded:
        return QCoreApplication::translate("Errors", "The module \"%1\" cannot be loaded: %2")
            .arg(path, verbatim(v.text));
    case ErrorKind::InFile: {
        const QString inner = status.inner() ? errorText(*status.inner()) : QString();
        if (!v.line) {
            return QCoreApplication::translate("Errors", "%1: %2").arg(path, inner);
        }
        return QCoreApplication::translate("Errors", "%1: line %2: %3")
            .arg(path, number(v.line), inner);
    }
    }
    // Reached after the break for None and Other, and for any kind the switch does not name.
    return QString::fromStdString(status.message());
}

} // namespace reelcut
