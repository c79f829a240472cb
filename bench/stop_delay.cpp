// Presses Stop in the window (headless) at random moments of a run and measures how long the run
// takes to end after each press: until the window has taken the run's end (Start usable again).
//   stop_delay [--runs N] [--within SEC] [--drums N] [--pieces N] [--lengths N] [--seed N]
//              [--job DIR] [--log] [--close] [--plain-engine] [--verbose]
//              [--optimise] [--time-limit SEC]
// Each run calculates a job of 10 drum lengths with N drums each (default 100) and N order pieces
// (default 100) of each of --lengths random lengths (default 100); Stop is pressed at a random
// moment within the first SEC seconds (default 2). --close closes the window instead of pressing
// Stop (one run). --job DIR takes St.dat and Or.dat from DIR instead; --log turns the calculation
// log on; --plain-engine calculates with the plain engine; --verbose prints every press.
// --optimise plans with the Optimise method (its time limit SEC, default 60, so that the presses
// fall within the optimisation): the delay is then until the best plan so far is in the window.
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/run_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>

namespace {

struct Options {
    int runs = 20;
    double within = 2;
    qint64 drums = 100;
    qint64 pieces = 100;
    int lengths = 100;
    unsigned seed = 7;
    bool log = false;
    bool close = false;
    bool plain = false;
    bool verbose = false;
    bool optimise = false;
    int timeLimit = 60;
    QString job; ///< a folder with St.dat and Or.dat instead of the drawn job
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const QByteArray value = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (arg == "--runs") {
            o.runs = value.toInt();
        } else if (arg == "--within") {
            o.within = value.toDouble();
        } else if (arg == "--drums") {
            o.drums = value.toLongLong();
        } else if (arg == "--pieces") {
            o.pieces = value.toLongLong();
        } else if (arg == "--lengths") {
            o.lengths = value.toInt();
        } else if (arg == "--seed") {
            o.seed = value.toUInt();
        } else if (arg == "--log") {
            o.log = true;
            continue;
        } else if (arg == "--job") {
            o.job = QString::fromLocal8Bit(value);
        } else if (arg == "--verbose") {
            o.verbose = true;
            continue;
        } else if (arg == "--plain-engine") {
            o.plain = true;
            continue;
        } else if (arg == "--optimise") {
            o.optimise = true;
            continue;
        } else if (arg == "--time-limit") {
            o.timeLimit = value.toInt();
        } else if (arg == "--close") {
            o.close = true;
            continue;
        } else {
            continue;
        }
        ++i;
    }
    return o;
}

void writeJob(const QString& folder, const Options& o) {
    std::mt19937 random(o.seed);
    QByteArray stock("Number\tLength\r\n");
    const int drumLengths[] = {500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000};
    for (int length : drumLengths) {
        stock += QByteArray::number(o.drums) + "\t" + QByteArray::number(length) + "\r\n";
    }
    QByteArray order("Number\tLength\r\n");
    std::uniform_int_distribution<int> pieceLength(20, 900);
    for (int row = 0; row < o.lengths; ++row) {
        order +=
            QByteArray::number(o.pieces) + "\t" + QByteArray::number(pieceLength(random)) + "\r\n";
    }
    for (auto [name, bytes] : {std::pair{"/St.dat", stock}, std::pair{"/Or.dat", order}}) {
        QFile file(folder + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options o = parse(argc, argv);
    QTemporaryDir dir;
    qputenv("REELCUT_DATA_DIR", dir.path().toUtf8());
    qputenv("REELCUT_RESOURCE_DIR", dir.path().toUtf8());
    if (o.job.isEmpty()) {
        writeJob(dir.path(), o);
    } else {
        QFile::copy(o.job + QLatin1String("/St.dat"), dir.path() + QLatin1String("/St.dat"));
        QFile::copy(o.job + QLatin1String("/Or.dat"), dir.path() + QLatin1String("/Or.dat"));
    }

    reelcut::applyLook(app);
    reelcut::Dialogs::setTestMode(true); // the closing message is answered at once
    reelcut::TMainForm1 window(o.log);
    window.show();
    auto* start = window.findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* stop = window.findChild<QPushButton*>(QStringLiteral("Button4"));
    auto* run = window.findChild<reelcut::RunController*>();
    if (o.plain) {
        run->usePlainEngine();
    }
    if (o.optimise) {
        window.findChild<QComboBox*>(QStringLiteral("CBMethod"))->setCurrentIndex(1);
        window.findChild<QSpinBox*>(QStringLiteral("ETimeLimit"))->setValue(o.timeLimit);
    }

    std::mt19937 random(o.seed);
    std::uniform_real_distribution<double> moment(0.0, o.within);
    std::vector<double> delays;
    int endedBefore = 0;
    QElapsedTimer sinceStart, sincePress;
    bool pressed = false;
    QTimer presser;
    presser.setSingleShot(true);

    const auto startRun = [&] {
        pressed = false;
        sinceStart.start();
        start->click();
        presser.start(static_cast<int>(moment(random) * 1000));
    };
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (!window.isRunning()) {
            return;
        }
        pressed = true;
        sincePress.start();
        if (o.close) {
            window.close();
        } else {
            stop->click();
        }
    });
    // Connected after the window's own slot: the window has taken the run's end when this runs.
    QObject::connect(run, &reelcut::RunController::finished, &app, [&] {
        if (pressed) {
            if (o.verbose) {
                std::printf(
                    "press at %.2f s: the run ended %.1f ms later, %d drums cut\n",
                    static_cast<double>(sinceStart.nsecsElapsed() - sincePress.nsecsElapsed()) /
                        1e9,
                    static_cast<double>(sincePress.nsecsElapsed()) / 1e6,
                    window.resultTable().recordCount());
            }
            delays.push_back(static_cast<double>(sincePress.nsecsElapsed()) / 1e6);
        } else {
            ++endedBefore;
            presser.stop();
        }
        if (o.close) {
            // The window closes itself once it has taken the run's end: count until it has.
            QTimer::singleShot(0, &app, [&] {
                if (pressed && !window.isVisible()) {
                    delays.back() = static_cast<double>(sincePress.nsecsElapsed()) / 1e6;
                }
                app.quit();
            });
        } else if (static_cast<int>(delays.size()) + endedBefore >= o.runs) {
            QTimer::singleShot(0, &app, &QApplication::quit);
        } else {
            QTimer::singleShot(0, startRun);
        }
    });
    QTimer::singleShot(0, startRun);
    app.exec();

    std::sort(delays.begin(), delays.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s%s: %zu presses (%d runs ended before the press), peak memory %ld MB\n",
                o.close ? "close" : "stop", o.optimise ? " (Optimise)" : "", delays.size(), endedBefore, usage.ru_maxrss / 1024);
    if (!delays.empty()) {
        const auto at = [&](double q) {
            return delays[std::min(delays.size() - 1, static_cast<std::size_t>(q * delays.size()))];
        };
        std::printf("delay from press to the run's end, ms: median %.1f, 90%% %.1f, max %.1f\n",
                    at(0.5), at(0.9), delays.back());
    }
    return 0;
}
