// Filling a failure's translated template with its values as the window shows them.
#include "ui/error_text.h"

#include "tables/error_messages.h"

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
    int number;
    const char* text; ///< as the C library says it
};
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

QString translated(const char* text) {
    return QCoreApplication::translate("Errors", text);
}

QString verbatim(const std::optional<std::string>* value) {
    return value ? QString::fromStdString(value->value_or(std::string())) : QString();
}

/// A setting's label or a table's name in the user's language; another name stays as it is.
QString windowWord(const std::optional<std::string>* value) {
    for (const char* word : kWindowWords) {
        if (value && *value == word) {
            return translated(word);
        }
    }
    return verbatim(value);
}

QString systemError(const ErrorValues& v) {
    const int error = v.errorNumber.value_or(0);
    for (const SystemError& known : kSystemErrors) {
        if (known.number == error) {
            return translated(known.text);
        }
    }
    return qt_error_string(error);
}

/// A value as the window shows it.
QString shown(const MessageArgument& argument, const Status& status) {
    const ErrorValues& v = status.values();
    const auto* text = textValue(v, argument.value);
    const std::optional<std::int64_t> amount = numberValue(v, argument.value);
    switch (argument.form) {
    case MessageForm::Verbatim:
        return verbatim(text);
    case MessageForm::WindowWord:
        return windowWord(text);
    case MessageForm::Number:
        return amount ? QString::number(*amount) : QString();
    case MessageForm::Grouped:
        // Large numbers grouped in the user's way, as the window shows its counts.
        return amount ? QLocale().toString(static_cast<qlonglong>(*amount)) : QString();
    case MessageForm::SystemReason:
        return systemError(v);
    case MessageForm::InnerText:
        return status.inner() ? errorText(*status.inner()) : QString();
    }
    return {};
}

} // namespace

QString errorText(const Status& status) {
    const ErrorMessage* message = findErrorMessage(status.kind(), status.values());
    if (!message) {
        return QString::fromStdString(status.message());
    }
    std::vector<QString> values;
    for (const MessageArgument& argument : message->arguments()) {
        values.push_back(shown(argument, status));
    }
    return fillPlaceholders(translated(message->text()), values);
}

} // namespace reelcut
