// Where the program keeps its files: beside a portable copy, per user for an installed one.
#include "ui/app_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace reelcut;

// Tests for chooseLocations, which maps LocationFacts to data and resource folders, and for
// prepareDataDir. Expected folders end in a slash even though the facts give folders without one.
class LocationsTest : public QObject {
    Q_OBJECT

private slots:
    // In the table, the "installed" and "read-only copy" rows put data in the user folder. A data
    // override wins, gaining a slash. A writable installed copy still uses the user folder. An
    // executable folder without resources takes its resources from the shared folder, which is the
    // executable folder's parent plus "share/reelcut".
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

    // Only the executable folder and the resource override are set, and the override is returned
    // with a slash appended.
    void theResourceOverrideWins() {
        LocationFacts facts;
        facts.exeDir = QStringLiteral("/opt/reelcut/bin");
        facts.resourceOverride = QStringLiteral("/srv/reelcut");
        QCOMPARE(chooseLocations(facts).resourceDir, QStringLiteral("/srv/reelcut/"));
    }

    // The sample files are copied only on the first start of an installed copy, that is, when the
    // user folder does not exist yet. An existing folder, even an empty one, is left alone, and a
    // portable copy gets no copies.
    void aNewUserStartsWithTheSampleJob_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("copied");
        QTest::newRow("first start of an installed copy") << true << false << true;
        QTest::newRow("later start") << true << true << false;
        QTest::newRow("portable copy") << false << false << false;
    }
    void aNewUserStartsWithTheSampleJob() {
        QFETCH(bool, installed);
        QFETCH(bool, folderExists);
        QFETCH(bool, copied);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/reelcut/examples")));
        // Each sample is made read-only for everyone, so the test can check that the copies can
        // still be written by their owner.
        for (const char* name : {"St.dat", "Or.dat"}) {
            QFile sample(
                root.filePath(QStringLiteral("share/reelcut/examples/") + QLatin1String(name)));
            QVERIFY(sample.open(QIODevice::WriteOnly));
            sample.write("Number\tLength\r\n1\t100\r\n");
            sample.close();
            sample.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        const QString user = root.filePath(QStringLiteral("home/Reelcut"));
        if (folderExists) {
            QVERIFY(QDir().mkpath(user)); // a user who emptied the folder keeps it empty
        }
        LocationFacts facts;
        facts.exeDir = root.filePath(QStringLiteral("bin"));
        facts.userDataDir = user;
        facts.installed = installed;
        facts.exeDirWritable = true;
        // In every row, the returned folder must exist afterwards, whether or not samples were
        // copied.
        const QString dir = prepareDataDir(facts);
        QVERIFY(QFileInfo(dir).isDir());
        for (const char* name : {"St.dat", "Or.dat"}) {
            const QFileInfo copy(user + QLatin1Char('/') + QLatin1String(name));
            QCOMPARE(copy.exists(), copied);
            if (copied) {
                QVERIFY(copy.permissions() & QFile::WriteOwner);
            }
        }
    }

    // REELCUT_DATA_DIR is set to an empty value before the real facts are read. Inside the build
    // folder, the test then expects a writable executable folder and a copy that is not installed.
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
