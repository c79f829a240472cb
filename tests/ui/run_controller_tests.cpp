// The run controller: a run whose placements come faster than the window takes them.
#include "ui/run_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace reelcut;

class RunControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Five thousand pieces that each fill a drum exactly: placed within milliseconds. While the
    // window is busy (here: asleep) the engine may not run ahead of it by more than a few rows,
    // else the rows still on their way keep the window from the run's end long after a stop.
    void stopWhileTheWindowIsBusyLeavesFewRowsOnTheirWay() {
        RunController run;
        QSignalSpy rows(&run, &RunController::rowPlaced);
        QSignalSpy finished(&run, &RunController::finished);
        run.start({CutSettings{}, {{5000, 100}}, {{5000, 100}}}, RunOptions{}, false, '.');
        QThread::msleep(300); // no event is handled meanwhile
        run.requestStop();
        QVERIFY(finished.wait(60'000));

        const auto result = finished.first().first().value<RunResult>();
        QVERIFY(result.plan != nullptr);
        QVERIFY(result.plan->stopped());
        QVERIFY(rows.size() <= RunController::kRowsInFlight + 1);
        QCOMPARE(result.plan->outcome().summary.figures.drumsUsed,
                 rows.size()); // every row arrived
        QCOMPARE(result.plan->rows().size(), std::size_t(rows.size()));
    }
};

QTEST_MAIN(RunControllerTest)
#include "run_controller_tests.moc"
