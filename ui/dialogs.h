// The one seam for message boxes, choices, previews and the desktop, answered by tests or itself.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>

class QDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace reelcut {

/// Every dialog and every hand-over to the desktop goes through here, so that tests can answer
/// them without a person (as with a message box that is given its next answer in advance).
class Dialogs {
public:
    enum class Answer { Yes, No, Ok, Retry, Discard, Cancel, First, Second, Third };
    enum class Kind { Confirm, Inform, Error, Retry, OpenUrl, Preview, Choice, SaveFile, Form };

    /// Question with Yes and No, titled "Confirm"; true only when the user pressed Yes (a box
    /// closed any other way, or by the end request of the system, answers No).
    static bool confirm(QWidget* parent, const QString& text);
    /// Plain message with OK and no icon, titled with the application's name.
    static void inform(QWidget* parent, const QString& text);
    /// Error message with OK, titled with the application's name.
    static void error(QWidget* parent, const QString& text);
    /// A failure the user may retry: Retry, Discard (go on without it) or Cancel.
    static Answer askRetry(QWidget* parent, const QString& text, const QString& discardText);
    /// A warning with buttons of the given texts (two or three, the last one cancels); returns
    /// the index of the one pressed. Unattended, or in test mode without a queued answer
    /// (First, Second, Third), the answer is `unattendedChoice`.
    static int choose(QWidget* parent, const QString& text, const QStringList& choices,
                      int unattendedChoice);
    /// Opens a document or address with the desktop's default program.
    static bool openUrl(const QUrl& url);
    /// The modal, maximised "Print preview" of a document, offering Page Setup and Print; paint
    /// draws the document on the printer it is given.
    static void printPreview(QWidget* parent, QPrinter* printer, const QString& title,
                             const std::function<void(QPrinter*)>& paint);
    /// Asks where to save a file ("Save as", asking before a file is replaced); filter as
    /// QFileDialog takes it, defaultSuffix added to a name without one. Empty when cancelled.
    static QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter, const QString& defaultSuffix);
    /// Runs a dialog of the program's own modally; true when it was accepted.
    static bool execDialog(QDialog& dialog);
    /// A message box for text that is shown as plain text, never read as markup.
    static std::unique_ptr<QMessageBox> makeBox(QWidget* parent, int icon, const QString& title,
                                                const QString& text);

    /// With no one to ask (the program was asked to end by the system): no dialog is shown,
    /// messages go to the standard error stream, a confirmation is answered No, a failed save
    /// is given up (Discard) and a choice takes its unattended answer.
    static void setUnattended(bool on);
    static bool unattended();

    // --- for tests --------------------------------------------------------------------------
    /// From now on no dialog is shown: each takes the next queued answer, or its default
    /// (Yes, Ok, Discard) when none is queued; opened addresses are only recorded. A dialog of
    /// the program's own (execDialog) is accepted unless Cancel or No is queued; the callback of
    /// setOnShown can set its controls first.
    static void setTestMode(bool on);
    static void queueAnswer(Answer answer);
    struct Shown {
        Kind kind;
        QString text;
    };
    /// In test mode, the next "Save as" answers this path (an answer of Cancel cancels it; with
    /// no path queued it is cancelled).
    static void queueFileName(const QString& path);
    /// In test mode, a print preview prints to this PDF file instead of opening (when set).
    static void setPreviewPdf(const QString& path);
    /// Called with every dialog as it is answered, so that a test can act in between.
    static void setOnShown(std::function<void(const Shown&)> callback);
    /// What was shown (or opened) since the last clear, oldest first.
    static const std::deque<Shown>& shown();
    static void clearShown();
};

} // namespace reelcut
