// Message boxes, choices, print previews and save dialogs, and their test and unattended answers.
#include "ui/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <cstdio>
#include <vector>

namespace reelcut {

namespace {

// Shared by test mode and unattended mode: `on` and `unattended` are separate flags, `answers` and
// `fileNames` are used up from the front, and `shown` keeps growing until clearShown empties it.
struct TestState {
    bool on = false;
    bool unattended = false;
    std::deque<Dialogs::Answer> answers;
    std::deque<Dialogs::Shown> shown;
    std::function<void(const Dialogs::Shown&)> onShown;
    QString previewPdf;
    std::deque<QString> fileNames;
};

// A function-local static is built on first use, and every Dialogs function reads and writes this
// one instance.
TestState& testState() {
    static TestState state;
    return state;
}

/// In test mode: records the dialog and gives the queued answer or the default.
bool answeredByTest(Dialogs::Kind kind, const QString& text, Dialogs::Answer fallback,
                    Dialogs::Answer& answer) {
    TestState& state = testState();
    // Unattended mode is checked before test mode, so it wins even with test mode on: queued
    // answers are not used up and onShown is not called. Confirm gets No, Retry gets Discard, and
    // every other kind gets the caller's fallback.
    if (state.unattended) {
        // Also recorded in test mode, so that a test sees that no one was asked.
        if (state.on) {
            state.shown.push_back({kind, text});
        }
        // With no window to show, the message text is written to the standard error stream.
        std::fprintf(stderr, "%s\n", qPrintable(text));
        switch (kind) {
        case Dialogs::Kind::Confirm:
            answer = Dialogs::Answer::No;
            break;
        case Dialogs::Kind::Retry:
            answer = Dialogs::Answer::Discard;
            break;
        default:
            answer = fallback;
        }
        return true;
    }
    // False tells the caller that nothing answered, so it shows the real dialog itself.
    if (!state.on) {
        return false;
    }
    state.shown.push_back({kind, text});
    // The callback runs before the queue is read, so it can still queue the answer this same
    // dialog will receive, or set a form's controls before execDialog reports it accepted.
    if (state.onShown) {
        state.onShown(state.shown.back());
    }
    // With nothing queued the caller's default applies: for example, Confirm answers Yes in test
    // mode but No when unattended.
    if (state.answers.empty()) {
        answer = fallback;
    } else {
        answer = state.answers.front();
        state.answers.pop_front();
    }
    return true;
}

QString appTitle() {
    return QApplication::applicationName();
}

} // namespace

// The text is left empty in the constructor and set only after PlainText, so text such as "<b>" is
// shown as written and never read as markup.
std::unique_ptr<QMessageBox> Dialogs::makeBox(QWidget* parent, int icon, const QString& title,
                                              const QString& text) {
    auto box = std::make_unique<QMessageBox>(static_cast<QMessageBox::Icon>(icon), title, QString(),
                                             QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return box;
}

bool Dialogs::confirm(QWidget* parent, const QString& text) {
    Answer answer = Answer::Yes;
    if (!answeredByTest(Kind::Confirm, text, Answer::Yes, answer)) {
        auto box = makeBox(parent, QMessageBox::Question,
                           QApplication::translate("Dialogs", "Confirm"), text);
        QPushButton* yes = box->addButton(QMessageBox::Yes);
        QPushButton* no = box->addButton(QMessageBox::No);
        box->setEscapeButton(no);
        box->exec();
        // Only the user's own Yes says yes: a box closed by the window manager, rejected when
        // the system asks the program to end, or left as the program goes unattended says no.
        answer = box->clickedButton() == yes && !unattended() ? Answer::Yes : Answer::No;
    }
    return answer == Answer::Yes;
}

void Dialogs::inform(QWidget* parent, const QString& text) {
    Answer answer = Answer::Ok;
    if (!answeredByTest(Kind::Inform, text, Answer::Ok, answer)) {
        auto box = makeBox(parent, QMessageBox::NoIcon, appTitle(), text);
        box->setStandardButtons(QMessageBox::Ok);
        box->exec();
    }
}

void Dialogs::error(QWidget* parent, const QString& text) {
    Answer answer = Answer::Ok;
    if (!answeredByTest(Kind::Error, text, Answer::Ok, answer)) {
        auto box = makeBox(parent, QMessageBox::Critical, appTitle(), text);
        box->setStandardButtons(QMessageBox::Ok);
        box->exec();
    }
}

// Discard is both the test default and the unattended answer, so a failed save is given up rather
// than retried without end.
Dialogs::Answer Dialogs::askRetry(QWidget* parent, const QString& text,
                                  const QString& discardText) {
    Answer answer = Answer::Discard;
    if (answeredByTest(Kind::Retry, text, Answer::Discard, answer)) {
        return answer;
    }
    auto box = makeBox(parent, QMessageBox::Warning, appTitle(), text);
    QPushButton* retry = box->addButton(QMessageBox::Retry);
    QPushButton* discard = box->addButton(discardText, QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(retry);
    box->exec();
    if (box->clickedButton() == retry) {
        return Answer::Retry;
    }
    // Any button other than Retry or Discard, including the added Cancel button, counts as Cancel.
    return box->clickedButton() == discard ? Answer::Discard : Answer::Cancel;
}

// Under test or unattended answering no window opens. Paint runs only when a preview PDF path is
// set, and then it writes to that file.
void Dialogs::printPreview(QWidget* parent, QPrinter* printer, const QString& title,
                           const std::function<void(QPrinter*)>& paint) {
    Answer answer = Answer::Ok;
    if (answeredByTest(Kind::Preview, title, Answer::Ok, answer)) {
        const QString pdf = testState().previewPdf;
        if (!pdf.isEmpty()) {
            // The printer's output format and file name are saved and put back afterwards, so a
            // later real print does not go to the test PDF.
            const QPrinter::OutputFormat format = printer->outputFormat();
            const QString fileName = printer->outputFileName();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            paint(printer);
            printer->setOutputFormat(format);
            printer->setOutputFileName(fileName);
        }
        return;
    }
    QPrintPreviewDialog dialog(printer, parent);
    dialog.setWindowTitle(QApplication::translate("Dialogs", "Print preview"));
    // The preview asks for a repaint whenever it needs one, for example after Page Setup, and each
    // request is passed on to paint.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(target); });
    // Of the preview's commands only Page Setup and Print are offered.
    // Qt's own texts, translated by Qt's translation of its dialogs.
    const char* const qtContext = "QPrintPreviewDialog";
    const QString keep[] = {QCoreApplication::translate(qtContext, "Page setup"),
                            QCoreApplication::translate(qtContext, "Print")};
    for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            // The '&' mnemonic markers are removed before comparing with Qt's own translated
            // texts. Any action whose text matches neither kept text is hidden.
            const QString text = action->text().remove(QLatin1Char('&'));
            action->setVisible(std::find(std::begin(keep), std::end(keep), text) != std::end(keep));
        }
    }
    // Normal bounds 800 x 570 at the screen's top-left corner; shown maximised.
    const QRect screen =
        (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // The normal geometry is set before maximising, so un-maximising the window restores 800 x 570
    // at the corner of the available area.
    dialog.setGeometry(QRect(screen.topLeft(), QSize(800, 570)));
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

int Dialogs::choose(QWidget* parent, const QString& text, const QStringList& choices,
                    int unattendedChoice) {
    // The index maps onto First, Second, Third: unattendedChoice 1 gives Second. A queued answer
    // outside that range falls back to unattendedChoice; Yes gives 0 − 6 = −6, for example.
    const Answer fallback = static_cast<Answer>(static_cast<int>(Answer::First) + unattendedChoice);
    Answer answer = fallback;
    if (answeredByTest(Kind::Choice, text, fallback, answer)) {
        const int index = static_cast<int>(answer) - static_cast<int>(Answer::First);
        return index >= 0 && index < choices.size() ? index : unattendedChoice;
    }
    auto box = makeBox(parent, QMessageBox::Warning, appTitle(), text);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        // Only the last button takes the reject role, and it is also the escape button, so Escape
        // picks the last choice.
        buttons.push_back(box->addButton(choices[i], i + 1 == choices.size()
                                                         ? QMessageBox::RejectRole
                                                         : QMessageBox::AcceptRole));
    }
    box->setEscapeButton(buttons.back());
    box->exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box->clickedButton());
    // A box closed without any of these buttons counts as the last choice: with three choices it
    // returns 2.
    return pressed == buttons.end() ? static_cast<int>(choices.size()) - 1
                                    : static_cast<int>(pressed - buttons.begin());
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                              const QString& filter, const QString& defaultSuffix) {
    Answer answer = Answer::Ok;
    if (answeredByTest(Kind::SaveFile, title, Answer::Ok, answer)) {
        std::deque<QString>& names = testState().fileNames;
        // Unattended always cancels, even with names queued. A queued Cancel also cancels and
        // leaves the queued name for the next call.
        if (testState().unattended || answer == Answer::Cancel || names.empty()) {
            return QString();
        }
        const QString name = names.front();
        names.pop_front();
        return name;
    }
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // A dialog that is not accepted, or accepted with no file selected, gives an empty name, just
    // as a cancel does.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().front();
}

bool Dialogs::execDialog(QDialog& dialog) {
    Answer answer = Answer::Ok;
    // A form is recorded under its window title. When unattended it is never accepted; in test
    // mode it is accepted unless Cancel or No is queued.
    if (answeredByTest(Kind::Form, dialog.windowTitle(), Answer::Ok, answer)) {
        return !testState().unattended && answer != Answer::Cancel && answer != Answer::No;
    }
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::setUnattended(bool on) {
    testState().unattended = on;
}

bool Dialogs::unattended() {
    return testState().unattended;
}

bool Dialogs::openUrl(const QUrl& url) {
    Answer answer = Answer::Ok;
    if (answeredByTest(Kind::OpenUrl, url.toString(), Answer::Ok, answer)) {
        return answer != Answer::Cancel; // a test queues Cancel for an opener that fails
    }
    return QDesktopServices::openUrl(url);
}

// Only the queued answers and file names are cleared. The shown record, the onShown callback and
// the preview PDF path stay as they were.
void Dialogs::setTestMode(bool on) {
    testState().on = on;
    testState().answers.clear();
    testState().fileNames.clear();
}

void Dialogs::queueFileName(const QString& path) {
    testState().fileNames.push_back(path);
}

void Dialogs::setPreviewPdf(const QString& path) {
    testState().previewPdf = path;
}

void Dialogs::setOnShown(std::function<void(const Shown&)> callback) {
    testState().onShown = std::move(callback);
}

void Dialogs::queueAnswer(Answer answer) {
    testState().answers.push_back(answer);
}

// This is a reference to the shared deque: it stays valid, but its contents change as later
// dialogs are recorded or cleared.
const std::deque<Dialogs::Shown>& Dialogs::shown() {
    return testState().shown;
}

void Dialogs::clearShown() {
    testState().shown.clear();
}

} // namespace reelcut
