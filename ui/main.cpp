// The window program's start: look, languages, main window, and a close on SIGTERM or SIGINT.
#include "engine/calc_log.h"
#include "i18n/language_kit.h"
#include "ui/app_dir.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};
std::atomic<int> g_endRequests{0};

/// SIGTERM and SIGINT (logout, shutdown, Ctrl+C) close the window as its Close button does; a
/// second one ends the program at once.
extern "C" void onEndRequest(int signal) {
    if (g_endRequests.fetch_add(1) > 0) {
        ::_exit(128 + signal);
    }
    const char byte = static_cast<char>(signal);
    (void)!::write(g_signalPipe[1], &byte, 1);
}

void handleEndRequests(reelcut::TMainForm1& window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        char byte = 0;
        (void)!::read(g_signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        window.closeUnattended();
    });
    struct sigaction action {};
    action.sa_handler = onEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // Read before Qt takes its own options out of the argument list.
    const bool logEnabled = reelcut::logSwitchOn(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelcut"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/reelcut.png")));
    reelcut::applyLook(app);
    reelcut::TKLocalizerOnFly localizer;
    localizer.setErrorReporter([](const QString& text) { reelcut::Dialogs::error(nullptr, text); });
    localizer.Init(QStringLiteral("Languages"), reelcut::resourceDir());
    reelcut::TMainForm1 window(logEnabled, &localizer);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    handleEndRequests(window);
    window.show();
    return app.exec();
}
