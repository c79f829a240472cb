// Runs a large job (10,000 order pieces on 1,000 drums) from the window, headless, and measures
// how long the window's event loop is ever kept from running while the calculation goes on.
//   window_stall [--seconds N] [--plain-engine]
// N: stop the run after N seconds (default: run to its end); --plain-engine: calculate with the
// plain engine, which takes far longer than the default one.
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/run_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <random>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double seconds = 0;
    bool plainEngine = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--seconds" && i + 1 < argc) {
            seconds = QByteArray(argv[i + 1]).toDouble();
        } else if (QByteArray(argv[i]) == "--plain-engine") {
            plainEngine = true;
        }
    }
    QTemporaryDir dir;
    qputenv("REELCUT_DATA_DIR", dir.path().toUtf8());
    qputenv("REELCUT_RESOURCE_DIR", dir.path().toUtf8());
    std::mt19937 random(7);
    QByteArray stock("Number\tLength\r\n");
    const int drumLengths[] = {500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000};
    for (int length : drumLengths) {
        stock += "100\t" + QByteArray::number(length) + "\r\n";
    }
    QByteArray order("Number\tLength\r\n");
    std::uniform_int_distribution<int> pieceLength(20, 900);
    for (int row = 0; row < 100; ++row) {
        order += "100\t" + QByteArray::number(pieceLength(random)) + "\r\n";
    }
    for (auto [name, bytes] : {std::pair{"/St.dat", stock}, std::pair{"/Or.dat", order}}) {
        QFile file(dir.path() + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    reelcut::applyLook(app);
    reelcut::Dialogs::setTestMode(true); // the closing message is answered at once
    reelcut::TMainForm1 window(false);
    window.show();
    if (plainEngine) {
        window.findChild<reelcut::RunController*>()->usePlainEngine();
    }

    QElapsedTimer sinceTick, total;
    qint64 longest = 0;
    bool stoppedByTime = false;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
        if (!window.isRunning()) {
            app.quit();
        } else if (seconds > 0 && total.elapsed() > seconds * 1000) {
            if (!stoppedByTime) {
                stoppedByTime = true;
                window.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
            }
        }
    });
    QTimer::singleShot(0, [&] {
        total.start();
        window.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        sinceTick.start();
        ticker.start();
    });
    app.exec();
    std::printf("run: %.1f s, drums cut: %d, longest event-loop stall: %lld ms%s\n",
                total.elapsed() / 1000.0, window.resultTable().recordCount(), longest,
                stoppedByTime ? " (stopped by time)" : "");
    return longest < 50 ? 0 : 1;
}
