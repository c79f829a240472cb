#include "ui/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

namespace reelcut {

namespace {

struct TestState {
    bool on = false;
    std::deque<Dialogs::Answer> answers;
    std::deque<Dialogs::Shown> shown;
    std::function<void(const Dialogs::Shown&)> onShown;
};

TestState& testState() {
    static TestState state;
    return state;
}

/// In test mode: records the dialog and gives the queued answer or the default.
bool answeredByTest(Dialogs::Kind kind, const QString& text, Dialogs::Answer fallback,
                    Dialogs::Answer& answer) {
    TestState& state = testState();
    if (!state.on) {
        return false;
    }
    state.shown.push_back({kind, text});
    if (state.onShown) {
        state.onShown(state.shown.back());
    }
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

bool Dialogs::confirm(QWidget* parent, const QString& text) {
    Answer answer = Answer::Yes;
    if (!answeredByTest(Kind::Confirm, text, Answer::Yes, answer)) {
        answer = QMessageBox::question(parent, QApplication::translate("Dialogs", "Confirm"), text,
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::No
                     ? Answer::No
                     : Answer::Yes;
    }
    return answer != Answer::No;
}

void Dialogs::inform(QWidget* parent, const QString& text) {
    Answer answer = Answer::Ok;
    if (!answeredByTest(Kind::Inform, text, Answer::Ok, answer)) {
        QMessageBox::information(parent, appTitle(), text);
    }
}

void Dialogs::error(QWidget* parent, const QString& text) {
    Answer answer = Answer::Ok;
    if (!answeredByTest(Kind::Error, text, Answer::Ok, answer)) {
        QMessageBox::critical(parent, appTitle(), text);
    }
}

Dialogs::Answer Dialogs::askRetry(QWidget* parent, const QString& text,
                                  const QString& discardText) {
    Answer answer = Answer::Discard;
    if (answeredByTest(Kind::Retry, text, Answer::Discard, answer)) {
        return answer;
    }
    QMessageBox box(QMessageBox::Warning, appTitle(), text, QMessageBox::NoButton, parent);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    QPushButton* discard = box.addButton(discardText, QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(retry);
    box.exec();
    if (box.clickedButton() == retry) {
        return Answer::Retry;
    }
    return box.clickedButton() == discard ? Answer::Discard : Answer::Cancel;
}

bool Dialogs::openUrl(const QUrl& url) {
    Answer answer = Answer::Ok;
    if (answeredByTest(Kind::OpenUrl, url.toString(), Answer::Ok, answer)) {
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void Dialogs::setTestMode(bool on) {
    testState().on = on;
    testState().answers.clear();
}

void Dialogs::setOnShown(std::function<void(const Shown&)> callback) {
    testState().onShown = std::move(callback);
}

void Dialogs::queueAnswer(Answer answer) {
    testState().answers.push_back(answer);
}

const std::deque<Dialogs::Shown>& Dialogs::shown() {
    return testState().shown;
}

void Dialogs::clearShown() {
    testState().shown.clear();
}

} // namespace reelcut
