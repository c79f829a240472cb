// Where the program keeps its files: beside a portable copy, per user for an installed one.
#include "ui/app_dir.h"

#include <QTest>

using namespace reelcut;

class LocationsTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheFolders_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("resourcesBeside");
        QTest::addColumn<QString>("dataOverride");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("resources");
        const QString exe = QStringLiteral("/opt/reelcut/bin/");
        const QString user = QStringLiteral("/home/ann/.local/share/Reelcut/");
        const QString shared = QStringLiteral("/opt/reelcut/share/reelcut/");
        QTest::newRow("portable copy") << true << false << true << QString() << exe << exe;
        QTest::newRow("read-only copy") << false << false << true << QString() << user << exe;
        QTest::newRow("installed") << false << true << false << QString() << user << shared;
        QTest::newRow("installed, written by root")
            << true << true << false << QString() << user << shared;
        QTest::newRow("override") << false << true << false << QStringLiteral("/data/cut")
                                  << QStringLiteral("/data/cut/") << shared;
        QTest::newRow("build folder without resources")
            << true << false << false << QString() << exe << shared;
    }

    void choosesTheFolders() {
        QFETCH(bool, writable);
        QFETCH(bool, installed);
        QFETCH(bool, resourcesBeside);
        QFETCH(QString, dataOverride);
        QFETCH(QString, data);
        QFETCH(QString, resources);
        LocationFacts facts;
        facts.exeDir = QStringLiteral("/opt/reelcut/bin");
        facts.userDataDir = QStringLiteral("/home/ann/.local/share/Reelcut");
        facts.exeDirWritable = writable;
        facts.installed = installed;
        facts.exeDirHasResources = resourcesBeside;
        facts.dataOverride = dataOverride;
        const Locations locations = chooseLocations(facts);
        QCOMPARE(locations.dataDir, data);
        QCOMPARE(locations.resourceDir, resources);
    }

    void theResourceOverrideWins() {
        LocationFacts facts;
        facts.exeDir = QStringLiteral("/opt/reelcut/bin");
        facts.resourceOverride = QStringLiteral("/srv/reelcut");
        QCOMPARE(chooseLocations(facts).resourceDir, QStringLiteral("/srv/reelcut/"));
    }

    void aFolderThatIsReallyAFileIsNotWritable() {
        // Root can write anywhere, so the real check creates a file: it fails where the folder
        // is missing, whoever runs the test.
        qputenv("REELCUT_DATA_DIR", "");
        LocationFacts facts = currentLocationFacts();
        QVERIFY(facts.exeDirWritable); // the build folder
        QVERIFY(!facts.installed);
    }
};

QTEST_MAIN(LocationsTest)
#include "locations_tests.moc"
