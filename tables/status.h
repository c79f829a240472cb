// What the libraries return: Status and Expected, a failure's kind, values and English text.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace reelcut {

/// Every failure the libraries report, so that a front end can put it in the user's language.
/// Each kind names the values it carries; `message()` is always its English text.
enum class ErrorKind {
    None,  ///< no failure
    Other, ///< a front end's own failure: only its text
    // Reading a file: path.
    FileNotRegular, ///< a folder, device or pipe in the file's place
    FileTooLarge,   ///< path, maximum (megabytes)
    FileUnreadable, ///< path, errorNumber (none: no reason is known)
    // The table file.
    HeaderNamesNoField,   ///< text (the first line), field (the names it may hold, comma-separated)
    LineHasTooManyValues, ///< value (the first index too many), count (values), maximum (columns)
    InvalidUtf8,          ///< text (the bytes at fault, in hex) after a UTF-8 byte-order mark
    // The record table.
    ListIndexOutOfBounds,  ///< value (the index)
    RecordIndexOutOfRange, ///< value (the row)
    FieldReadOnly,         ///< field
    IntegerExpected,       ///< field (a text given to an integer field)
    TextExpected,          ///< field (an integer given to a text field)
    ValueOutOfRange,       ///< value, field, minimum, maximum
    InvalidFieldInteger,   ///< text, field
    TextTooLong,           ///< text, field, count (characters), maximum (characters)
    TextHasTab,            ///< text, field
    TextHasLineBreak,      ///< text, field
    DatasetClosed,
    DatasetEmpty,
    // The settings file.
    InvalidSettingInteger, ///< text, setting (its key in the settings file)
    InvalidSettingChoice,  ///< text, setting (its key), field (the values it may take)
    SettingOutOfRange,     ///< setting (its key), value, minimum, maximum
    // Writing files and folders: path, errorNumber.
    CannotCreateFile,
    CannotWriteFile,
    FolderNotCreated,
    FolderNameTaken, ///< path (a file stands where the folder should be)
    // Replacing a file: path.
    FileReadOnly,       ///< its owner has no write bit: it is not replaced
    FileOfAnotherUser,  ///< it belongs to another user: it is not replaced
    FileNotReplaceable, ///< a special file (a pipe, device or socket) where none may be
    /// text (its owner): a link, or a file the program makes itself (a copy, a journal, a staged
    /// new version), that another user owns: never followed or used, left as it is
    NotOwnFile,
    // Replacing a file that was read: path.
    ChangedByAnotherProgram, ///< the file is no longer what was read: it is not written over
    NotReadWhole,            ///< the file did not load whole: it is not written over
    PairHalfReplaced,        ///< path (the one replaced) and the failure of the other: not put back
    UpdateUnsettled,       ///< path (the journal of an update cut short that could not be settled)
    StockChangedSinceRead, ///< path (the file another update or program wrote since it was read)
    UpdateBusy, ///< path (the folder), value (seconds waited): another update held it too long
    // The job.
    SettingBelowMinimum, ///< setting (its label in the window), value, minimum
    NegativeLength,      ///< table ("Stock" or "Order"), row (from 1), value
    TooManyPieces,       ///< table, count, maximum
    OutOfMemory,
    LogTooLarge, ///< count (pieces), maximum (pieces the log takes)
    // A module of the program, opened when a feature needs it.
    ModuleNotFound,  ///< path (the module's file name), text (the folders looked in)
    ModuleNotLoaded, ///< path (the module's file), text (the loader's reason)
    // A failure placed in a file: path, line (none: the file as a whole), and the inner failure.
    InFile,
};

/// The values a failure names; which ones a kind carries is listed at the kind.
struct ErrorValues {
    std::optional<std::string> path{};    ///< the file or folder
    std::optional<std::int64_t> line{};   ///< 1-based line of the file
    std::optional<std::string> table{};   ///< "Stock" or "Order"
    std::optional<std::int64_t> row{};    ///< 1-based row of that table
    std::optional<std::string> field{};   ///< the field's name
    std::optional<std::string> setting{}; ///< the setting's label, or its key in the settings file
    std::optional<std::string> text{};    ///< the text at fault, as printableValue shows it
    std::optional<std::int64_t> value{};  ///< the number at fault
    std::optional<std::int64_t> minimum{};
    std::optional<std::int64_t> maximum{};
    std::optional<std::int64_t> count{};
    std::optional<int> errorNumber{}; ///< the system's errno

    bool operator==(const ErrorValues&) const = default;
};

/// Outcome of an operation that can fail; a failure carries its kind, its values and the English
/// text the user is shown.
class [[nodiscard]] Status {
public:
    /// A successful outcome.
    static Status success() { return Status(); }
    /// A front end's own failure: only its text.
    static Status failure(std::string message);
    /// A failure of the library; its English text is made from the kind and the values.
    static Status failure(ErrorKind kind, ErrorValues values);
    /// A failure that places another one: "<path>: line <line>: <inner>".
    static Status failure(ErrorKind kind, ErrorValues values, Status inner);

    bool ok() const { return m_failure == nullptr; }
    explicit operator bool() const { return ok(); }
    /// ErrorKind::None on success.
    ErrorKind kind() const { return m_failure ? m_failure->kind : ErrorKind::None; }
    /// The values the failure names; none on success.
    const ErrorValues& values() const;
    /// The failure this one places; nullptr when it places none.
    const Status* inner() const { return m_failure ? m_failure->inner.get() : nullptr; }
    /// The English text; empty on success.
    const std::string& message() const;

private:
    struct Failure {
        ErrorKind kind = ErrorKind::Other;
        ErrorValues values;
        std::shared_ptr<const Status> inner;
        std::string message;
    };
    Status() = default;
    explicit Status(Failure failure)
        : m_failure(std::make_shared<const Failure>(std::move(failure))) {}
    std::shared_ptr<const Failure> m_failure; ///< null on success
};

/// A value, or the failure that prevented it.
template <class T> class [[nodiscard]] Expected {
public:
    Expected(T value) : m_value(std::move(value)), m_status(Status::success()) {}
    Expected(Status failure) : m_status(std::move(failure)) { assert(!m_status.ok()); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const& { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const Status& status() const { return m_status; }
    const std::string& message() const { return m_status.message(); }

private:
    std::optional<T> m_value;
    Status m_status;
};

} // namespace reelcut
