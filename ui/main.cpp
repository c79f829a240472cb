#include "engine/calc_log.h"
#include "i18n/language_kit.h"
#include "ui/app_dir.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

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
    window.show();
    return app.exec();
}
