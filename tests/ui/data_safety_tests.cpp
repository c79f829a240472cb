// The window never destroys what the user keeps in the data folder: files it could not read,
// columns it does not know, links, another program's changes, and edits when the system ends it.
#include "tables/atomic_file.h"
#include "ui/run_controller.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class DataSafetyTest : public WindowFixture {
    Q_OBJECT

    QAbstractItemModel* stockGrid() { return child<QTableView>("StockGrid")->model(); }
    void editStock(int row, int column, const QString& value) {
        QVERIFY(stockGrid()->setData(stockGrid()->index(row, column), value));
    }

private slots:
    void init() { setUpFolder(); }
    void cleanup() {
        tearDownWindow();
        Dialogs::setUnattended(false);
        Dialogs::setOnShown({});
        setWriteFailureAfter(-1);
    }

    // --- files that could not be read ------------------------------------------------------------

    void unreadableFileIsLeftAsItWas_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("replaced");
        for (const char* kind : {"pipe", "too large", "bad line", "not UTF-8"}) {
            QTest::addRow("%s, unchanged", kind) << kind << false << false << false;
            QTest::addRow("%s, changed, declined", kind) << kind << true << false << false;
            // A pipe is never replaced by a file, even when the user agrees to write over it.
            const bool replaceable = std::string_view(kind) != "pipe";
            QTest::addRow("%s, changed, agreed", kind) << kind << true << true << replaceable;
        }
    }
    void unreadableFileIsLeftAsItWas() {
        QFETCH(QString, kind);
        QFETCH(bool, edit);
        QFETCH(bool, agree);
        QFETCH(bool, replaced);
        QByteArray original;
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(path("St.dat").toUtf8().constData(), 0644), 0);
        } else if (kind == QLatin1String("too large")) {
            original = "Number\tLength\r\n" + QByteArray(33 * 1024 * 1024, '7');
        } else if (kind == QLatin1String("not UTF-8")) {
            // A byte-order mark that promises UTF-8, and a line that breaks the promise.
            original = "\xEF\xBB\xBFNumber\tLength\r\n2\t500\r\n1\t5\xE9\r\n3\t700\r\n";
        } else {
            original = "Number\tLength\r\n2\t500\r\n1\tabc\r\n3\t700\r\n";
        }
        if (!original.isEmpty()) {
            writeAll(path("St.dat"), original);
        }
        open();
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(path("St.dat")) &&
                     errors[0].contains(QStringLiteral("The file was left as it was")),
                 qPrintable(errors[0]));
        if (edit) {
            click("SNew0");
            editStock(stockGrid()->rowCount() - 1, 0, QStringLiteral("9"));
        }
        Dialogs::queueAnswer(agree ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        QVERIFY(closeWindow());
        QCOMPARE(shownTexts(Dialogs::Kind::Confirm).size(), edit ? 1 : 0);
        const QFileInfo after(path("St.dat"));
        if (replaced) {
            QVERIFY(after.isFile());
            QVERIFY(readAll(path("St.dat")).endsWith("9\t\r\n"));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(!after.isFile() && after.exists());
        } else {
            QCOMPARE(readAll(path("St.dat")), original);
        }
    }

    void aCopyThatCannotBeMadeIsReported() {
        // A nearly full disk: the copy of the bad file fails, and the file stays as it was.
        QByteArray original = "Number\tLength\r\n1\t100\r\n1\tbad\r\n";
        for (int row = 0; row < 2000; ++row) {
            original += "1\t" + QByteArray::number(row + 1) + "\r\n";
        }
        writeAll(path("St.dat"), original);
        setWriteFailureAfter(0);
        open();
        setWriteFailureAfter(-1);
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QStringLiteral("No copy of the file could be made")) &&
                     errors[0].contains(QStringLiteral("No space left on device")),
                 qPrintable(errors[0]));
        QVERIFY(!QFile::exists(path("St.dat.bad")));
        QCOMPARE(stockGrid()->rowCount(), 1);
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), original);
    }

    // --- columns the table does not know ---------------------------------------------------------

    void unknownColumnsAreKept() {
        const QByteArray original("Customer\tNumber\tLength\tNote\r\n"
                                  "Acme\t2\t1000\tsite A\r\n"
                                  "Bolt & Co\t1\t500\t\r\n");
        writeAll(path("Or.dat"), original);
        open();
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("Or.dat")), original);

        open();
        auto* order = child<QTableView>("OrderGrid")->model();
        QVERIFY(order->setData(order->index(1, 0), QStringLiteral("4")));
        click("ONew0");
        QVERIFY(order->setData(order->index(2, 0), QStringLiteral("3")));
        QVERIFY(order->setData(order->index(2, 1), QStringLiteral("250")));
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("Or.dat")), QByteArray("Customer\tNumber\tLength\tNote\r\n"
                                                     "Acme\t2\t1000\tsite A\r\n"
                                                     "Bolt & Co\t4\t500\t\r\n"
                                                     "\t3\t250\t\r\n"));
    }

    // --- one data folder, two programs -----------------------------------------------------------

    void aSecondWindowOpensReadOnlyOrQuits() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& first = open();
        QVERIFY(!first.readOnly());

        // Quit: the second window closes and writes nothing.
        Dialogs::queueAnswer(Dialogs::Answer::Second);
        {
            TMainForm1 second(false, m_localizer.get());
            second.show();
            QTRY_VERIFY(!second.isVisible());
            QVERIFY(shownTexts(Dialogs::Kind::Choice)
                        .value(0)
                        .contains(QStringLiteral("is in use by another Reelcut window")));
        }
        QVERIFY(!QFile::exists(path("Reelcut.ini")));

        // Read-only: a paste changes the grid only, a run writes no Result.dat, the close saves
        // nothing.
        Dialogs::queueAnswer(Dialogs::Answer::First);
        {
            TMainForm1 second(false, m_localizer.get());
            second.show();
            QVERIFY(second.readOnly());
            QVERIFY(second.windowTitle().endsWith(QStringLiteral("(read-only)")));
            QCOMPARE(second.stockTable().recordCount(), 4);
            QGuiApplication::clipboard()->setText(QStringLiteral("5\t100\r\n"));
            second.findChild<QToolButton*>(QStringLiteral("SPasteFromExcel0"))->click();
            QCOMPARE(second.stockTable().recordCount(), 1);
            second.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
            QTRY_VERIFY(!second.isRunning());
            QVERIFY(second.close());
        }
        QCOMPARE(readAll(path("St.dat")), QByteArray(kStock));
        QVERIFY(!QFile::exists(path("Result.dat")));
        QVERIFY(!QFile::exists(path("Reelcut.ini")));

        // Once the first window has closed, the folder is free again.
        QVERIFY(closeWindow());
        m_window.reset();
        Dialogs::clearShown();
        QVERIFY(!open().readOnly());
        QVERIFY(shownTexts(Dialogs::Kind::Choice).isEmpty());
    }

    void theLockOfAProgramThatDiedIsTakenOver() {
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile lock(path("Reelcut.lock"));
            ::_exit(lock.tryLock(0) ? 0 : 1); // ends without unlocking, as a crash would
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(path("Reelcut.lock")));
        QVERIFY(!open().readOnly());
        QVERIFY(shownTexts(Dialogs::Kind::Choice).isEmpty());
    }

    void anOutsideChangeIsNeverOverwrittenSilently_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("closes");
        const QByteArray theirs("Number\tLength\r\n7\t7000\r\n");
        const QByteArray mine("Number\tLength\r\n4\t1000\r\n3\t500\r\n2\t2000\r\n9\t750\r\n");
        QTest::newRow("unchanged here") << false << -1 << theirs << true;
        QTest::newRow("keep mine") << true << 0 << mine << true;
        QTest::newRow("keep the file's") << true << 1 << theirs << true;
        QTest::newRow("cancel") << true << 2 << theirs << false;
    }
    void anOutsideChangeIsNeverOverwrittenSilently() {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QByteArray, expected);
        QFETCH(bool, closes);
        writeAll(path("St.dat"), kStock);
        open();
        if (edited) {
            editStock(3, 0, QStringLiteral("9"));
        }
        writeAll(path("St.dat"), "Number\tLength\r\n7\t7000\r\n");
        if (answer >= 0) {
            Dialogs::queueAnswer(
                static_cast<Dialogs::Answer>(static_cast<int>(Dialogs::Answer::First) + answer));
        }
        QCOMPARE(closeWindow(), closes);
        const QStringList asked = shownTexts(Dialogs::Kind::Choice);
        QCOMPARE(asked.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            QVERIFY2(asked[0].contains(path("St.dat")) &&
                         asked[0].contains(QStringLiteral("changed by another program")),
                     qPrintable(asked[0]));
        }
        QCOMPARE(readAll(path("St.dat")), expected);
    }

    void aPasteAsksBeforeReplacingAnOutsideChange() {
        writeAll(path("St.dat"), kStock);
        open();
        writeAll(path("St.dat"), "Number\tLength\r\n7\t7000\r\n");
        QGuiApplication::clipboard()->setText(QStringLiteral("5\t100\r\n"));
        Dialogs::queueAnswer(Dialogs::Answer::Yes); // all records will be deleted
        Dialogs::queueAnswer(Dialogs::Answer::No);  // replace the changed file?
        click("SPasteFromExcel0");
        QCOMPARE(readAll(path("St.dat")), QByteArray("Number\tLength\r\n7\t7000\r\n"));
        QCOMPARE(m_window->stockTable().recordCount(), 4);
        click("SPasteFromExcel0"); // answered Yes twice by default
        QCOMPARE(readAll(path("St.dat")), QByteArray("Number\tLength\r\n5\t100\r\n"));
        // What the paste wrote is this window's own: the close asks nothing.
        Dialogs::clearShown();
        QVERIFY(closeWindow());
        QVERIFY(shownTexts(Dialogs::Kind::Choice).isEmpty());
    }

    // --- links and the settings file -------------------------------------------------------------

    void linkedFilesStayLinks() {
        QVERIFY(QDir().mkpath(path("shared")));
        writeAll(path("shared/St.dat"), kStock);
        writeAll(path("shared/Reelcut.ini"), "[MainForm1]\nEMin_Value=300\n");
        QVERIFY(QFile::link(QStringLiteral("shared/St.dat"), path("St.dat")));
        QVERIFY(QFile::link(path("shared/Reelcut.ini"), path("Reelcut.ini")));
        open();
        QCOMPARE(child<QSpinBox>("EMin")->value(), 300);
        editStock(0, 0, QStringLiteral("8"));
        QVERIFY(closeWindow());
        QVERIFY(QFileInfo(path("St.dat")).isSymLink());
        QVERIFY(QFileInfo(path("Reelcut.ini")).isSymLink());
        QVERIFY(readAll(path("shared/St.dat")).startsWith("Number\tLength\r\n8\t1000\r\n"));
        QCOMPARE(readAll(path("shared/Reelcut.ini")),
                 QByteArray("[MainForm1]\nEMin_Value=300\nFormVersion=0\nLanguage=-1\n"));
    }

    void theSettingsFileIsLeftAloneWhenItAlreadySaysSo() {
        // UTF-16 with LF line ends, holding the two entries the close writes.
        const QString text = QStringLiteral(
            "[MainForm1]\nEMin_Value=300\nFormVersion=0\nLanguage=-1\n; caf\u00e9\n");
        QByteArray utf16("\xFF\xFE");
        for (const QChar c : text) {
            utf16 += static_cast<char>(c.unicode() & 0xFF);
            utf16 += static_cast<char>(c.unicode() >> 8);
        }
        writeAll(path("Reelcut.ini"), utf16);
        struct stat before {};
        QCOMPARE(::stat(path("Reelcut.ini").toUtf8().constData(), &before), 0);
        open();
        QCOMPARE(child<QSpinBox>("EMin")->value(), 300);
        QVERIFY(closeWindow());
        struct stat after {};
        QCOMPARE(::stat(path("Reelcut.ini").toUtf8().constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino); // not even replaced by the same bytes
        QCOMPARE(readAll(path("Reelcut.ini")), utf16);
    }

    // --- the system ends the program -------------------------------------------------------------

    void anUnattendedCloseSavesWithoutAsking() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        open();
        editStock(0, 0, QStringLiteral("6"));
        // Or.dat changed both here and outside: the file stays and this window's table is kept.
        auto* order = child<QTableView>("OrderGrid")->model();
        QVERIFY(order->setData(order->index(0, 0), QStringLiteral("5")));
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t99\r\n");
        m_window->closeUnattended();
        QTRY_VERIFY(!m_window->isVisible());
        QVERIFY(shownTexts(Dialogs::Kind::Confirm).isEmpty());
        QVERIFY(readAll(path("St.dat")).startsWith("Number\tLength\r\n6\t1000\r\n"));
        QCOMPARE(readAll(path("Or.dat")), QByteArray("Number\tLength\r\n1\t99\r\n"));
        QVERIFY(readAll(path("Or.dat.unsaved")).startsWith("Number\tLength\r\n5\t1250\r\n"));
    }

    // St.dat is often a link to a shared folder or a read-only mount. Whatever keeps the table
    // from its file when no one can be asked, the table goes beside the link in the data folder,
    // where the user looks for it, and the close goes on to save the rest.
    void anUnattendedCloseKeepsATableItCannotSave_data() {
        QTest::addColumn<QString>("target");      // where St.dat links to; empty: no link
        QTest::addColumn<QByteArray>("original"); // the file there at load; empty: none
        QTest::addColumn<QString>("meanwhile");   // what befalls it between the edit and the close
        QTest::addColumn<QByteArray>("kept");     // St.dat.unsaved
        const QByteArray bad("Number\tLength\r\n2\t500\r\n1\tabc\r\n");
        const QByteArray typed("6\t700\r\n");
        // The longest name a folder takes: the file reads, but no new file can be made beside
        // it to replace it, as on a read-only mount.
        const QString unreplaceable = QStringLiteral("mount/") + QString(255, QLatin1Char('x'));
        QTest::newRow("link into a missing folder") << "mount/St.dat" << QByteArray() << ""
                                                    << "Number\tLength\r\n" + typed;
        QTest::newRow("linked file that cannot be replaced")
            << unreplaceable << QByteArray(kStock) << "" << kStock + typed;
        QTest::newRow("linked folder gone since the load")
            << "mount/St.dat" << QByteArray(kStock) << "unmount" << kStock + typed;
        QTest::newRow("linked file changed by another program")
            << "mount/St.dat" << QByteArray(kStock) << "rewrite" << kStock + typed;
        QTest::newRow("linked file that did not load whole")
            << "mount/St.dat" << bad << ""
            << "Number\tLength\r\n2\t500\r\n" + typed;
        QTest::newRow("a folder in the file's place") << "" << QByteArray() << "folder"
                                                      << "Number\tLength\r\n" + typed;
    }
    void anUnattendedCloseKeepsATableItCannotSave() {
        QFETCH(QString, target);
        QFETCH(QByteArray, original);
        QFETCH(QString, meanwhile);
        QFETCH(QByteArray, kept);
        const QByteArray theirs("Number\tLength\r\n7\t7000\r\n");
        const QString file = target.isEmpty() ? path("St.dat") : path(target);
        if (!target.isEmpty()) {
            QVERIFY(QFile::link(target, path("St.dat")));
        }
        if (!original.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            writeAll(file, original);
        }
        writeAll(path("Or.dat"), kOrder);
        open();
        // Typed as a user does, the last value still in its editor when the end request comes.
        auto* view = child<QTableView>("StockGrid");
        click("SNew0");
        type(view, "6\t700");
        auto* order = child<QTableView>("OrderGrid")->model();
        QVERIFY(order->setData(order->index(0, 0), QStringLiteral("5")));
        if (meanwhile == QLatin1String("unmount")) {
            QVERIFY(QDir(path("mount")).removeRecursively());
        } else if (meanwhile == QLatin1String("rewrite")) {
            writeAll(file, theirs);
        } else if (meanwhile == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        }
        Dialogs::clearShown();

        m_window->closeUnattended();
        QTRY_VERIFY(!m_window->isVisible());
        QVERIFY(shownTexts(Dialogs::Kind::Confirm).isEmpty());
        const QFileInfo aside(path("St.dat.unsaved"));
        QVERIFY2(aside.isFile() && !aside.isSymLink(), qPrintable(aside.filePath()));
        QCOMPARE(readAll(path("St.dat.unsaved")), kept);
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QVERIFY2(errors.join(QLatin1Char('\n')).contains(path("St.dat.unsaved")),
                 qPrintable(errors.join(QLatin1Char('\n'))));
        // Nothing else is lost: the linked file is as another program or the user left it, the
        // link stays, and the close went on to the order and the settings.
        if (!target.isEmpty()) {
            QVERIFY(QFileInfo(path("St.dat")).isSymLink());
            QVERIFY(!QFile::exists(file + QStringLiteral(".unsaved")));
        }
        if (meanwhile == QLatin1String("rewrite")) {
            QCOMPARE(readAll(file), theirs);
        } else if (meanwhile.isEmpty() && !original.isEmpty()) {
            QCOMPARE(readAll(file), original);
        } else {
            QVERIFY(!QFileInfo(file).isFile());
        }
        QVERIFY(readAll(path("Or.dat")).startsWith("Number\tLength\r\n5\t1250\r\n"));
        QVERIFY(readAll(path("Reelcut.ini")).contains("FormVersion=0"));
    }

    void anUnattendedCloseThatCanWriteNothingStillEnds() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        open();
        editStock(0, 0, QStringLiteral("6"));
        setWriteFailureAfter(0); // a full disk
        m_window->closeUnattended();
        QTRY_VERIFY(!m_window->isVisible());
        setWriteFailureAfter(-1);
        const QString errors = shownTexts(Dialogs::Kind::Error).join(QLatin1Char('\n'));
        // Both the save and the copy that could not be made are reported.
        QVERIFY2(
            errors.contains(QStringLiteral("Cannot create file \"%1\". No space left on device")
                                .arg(path("St.dat"))) &&
                errors.contains(QStringLiteral("Cannot create file \"%1\". No space left on device")
                                    .arg(path("St.dat.unsaved"))),
            qPrintable(errors));
        QCOMPARE(readAll(path("St.dat")), QByteArray(kStock));
        QVERIFY(!QFile::exists(path("St.dat.unsaved")));
    }

    // The end request can come while a close started by the user is asking its question: the
    // question is dismissed as its Escape key would, and the table is kept as no one answered.
    void anEndRequestDuringTheCloseQuestionKeepsTheTable_data() {
        QTest::addColumn<QByteArray>("original"); // St.dat at load; empty: none
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("question");  // Dialogs::Kind
        QTest::addColumn<int>("dismissed"); // Dialogs::Answer
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("cannot be written")
            << QByteArray() << "folder" << int(Dialogs::Kind::Retry) << int(Dialogs::Answer::Cancel)
            << QByteArray("Number\tLength\r\n9\t\r\n");
        QTest::newRow("changed by another program")
            << QByteArray(kStock) << "rewrite" << int(Dialogs::Kind::Choice)
            << int(Dialogs::Answer::Third) << QByteArray(kStock) + "9\t\r\n";
        QTest::newRow("did not load whole")
            << QByteArray("Number\tLength\r\n2\t500\r\n1\tabc\r\n") << ""
            << int(Dialogs::Kind::Confirm) << int(Dialogs::Answer::No)
            << QByteArray("Number\tLength\r\n2\t500\r\n9\t\r\n");
    }
    void anEndRequestDuringTheCloseQuestionKeepsTheTable() {
        QFETCH(QByteArray, original);
        QFETCH(QString, meanwhile);
        QFETCH(int, question);
        QFETCH(int, dismissed);
        QFETCH(QByteArray, kept);
        if (!original.isEmpty()) {
            writeAll(path("St.dat"), original);
        }
        open();
        click("SNew0");
        editStock(stockGrid()->rowCount() - 1, 0, QStringLiteral("9"));
        if (meanwhile == QLatin1String("rewrite")) {
            writeAll(path("St.dat"), "Number\tLength\r\n7\t7000\r\n");
        } else if (meanwhile == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path("St.dat")));
        }
        const QByteArray before = readAll(path("St.dat"));
        Dialogs::queueAnswer(static_cast<Dialogs::Answer>(dismissed));
        Dialogs::setOnShown([this, question](const Dialogs::Shown& shown) {
            if (static_cast<int>(shown.kind) == question) {
                m_window->closeUnattended();
            }
        });
        QVERIFY(closeWindow());
        QCOMPARE(shownTexts(static_cast<Dialogs::Kind>(question)).size(), 1);
        QCOMPARE(readAll(path("St.dat.unsaved")), kept);
        QCOMPARE(readAll(path("St.dat")), before);
    }

    // Every question of the window, shown as a real message box, closed by the end request of
    // the system (a logout, a shutdown, Ctrl+C): none of them is taken as the user's Yes.
    void everyQuestionClosedByTheEndRequestAnswersNo_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QByteArray>("stockAfter"); // St.dat once the window has closed
        const QByteArray stock(kStock);
        QTest::newRow("paste: all records will be deleted") << "paste" << stock;
        QTest::newRow("paste: replace another program's change")
            << "paste over a change" << QByteArray("Number\tLength\r\n7\t7000\r\n");
        QTest::newRow("delete all") << "delete all" << stock;
        QTest::newRow("look-alike cable types at Start") << "look-alike" << QByteArray();
        QTest::newRow("update stock") << "update" << stock;
        QTest::newRow("undo the update") << "undo" << QByteArray();
    }
    void everyQuestionClosedByTheEndRequestAnswersNo() {
        QFETCH(QString, question);
        QFETCH(QByteArray, stockAfter);
        writeAll(path("St.dat"), question == QLatin1String("look-alike")
                                     ? QByteArray("Number\tLength\tReference\tCable\r\n"
                                                  "2\t1000\t\tNYM-J\r\n")
                                     : QByteArray(kStock));
        writeAll(path("Or.dat"), question == QLatin1String("look-alike")
                                     ? QByteArray("Number\tLength\tReference\tCable\r\n"
                                                  "1\t400\t\tnym-j\r\n")
                                     : QByteArray(kOrder));
        open();
        QByteArray updated;
        if (question == QLatin1String("update") || question == QLatin1String("undo")) {
            click("Button2");
            waitForRun();
            if (question == QLatin1String("undo")) {
                click("BUpdateStock"); // answered Yes by the test
                updated = readAll(path("St.dat"));
                QVERIFY(updated != QByteArray(kStock));
                stockAfter = updated;
            }
        }
        if (question == QLatin1String("look-alike")) {
            stockAfter = readAll(path("St.dat"));
        }
        if (question == QLatin1String("paste over a change")) {
            writeAll(path("St.dat"), "Number\tLength\r\n7\t7000\r\n");
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("5\t100\r\n"));
        const QByteArray orderBefore = readAll(path("Or.dat"));
        // From here on the boxes are real; the end request comes while the question is open.
        const bool secondQuestion = question == QLatin1String("paste over a change");
        Dialogs::setTestMode(false);
        int questions = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->property("seen").toBool()) {
                return;
            }
            box->setProperty("seen", true);
            ++questions;
            if (secondQuestion && questions == 1) {
                box->button(QMessageBox::Yes)->click(); // the user agrees to the first
                return;
            }
            watch.stop();
            m_window->closeUnattended();
        });
        watch.start(10);
        const char* const button = question.startsWith(QLatin1String("paste")) ? "SPasteFromExcel0"
                                   : question == QLatin1String("delete all")   ? "SDeleteall0"
                                   : question == QLatin1String("look-alike")   ? "Button2"
                                   : question == QLatin1String("update")       ? "BUpdateStock"
                                                                               : "BUndoStock";
        click(button);
        QTRY_VERIFY(!m_window->isVisible());
        QCOMPARE(questions, secondQuestion ? 2 : 1);
        QCOMPARE(readAll(path("St.dat")), stockAfter);
        QCOMPARE(readAll(path("Or.dat")), orderBefore);
        if (question == QLatin1String("look-alike")) {
            QCOMPARE(m_window->resultTable().recordCount(), 0); // no run was started
        }
    }

    void anUnattendedCloseDuringARunWaitsForItsSummary() {
        writeAll(path("St.dat"),
                 readAll(QStringLiteral(REELCUT_BENCH_JOBS_DIR "/long-150/St.dat")));
        writeAll(path("Or.dat"),
                 readAll(QStringLiteral(REELCUT_BENCH_JOBS_DIR "/long-150/Or.dat")));
        open();
        m_window->findChild<RunController*>()->usePlainEngine();
        editStock(0, 0, QStringLiteral("3"));
        click("Button2");
        QVERIFY(m_window->isRunning());
        m_window->closeUnattended();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 30000);
        QVERIFY(QFile::exists(path("Result.dat")));
        QVERIFY(readAll(path("St.dat")).startsWith("Number\tLength\r\n3\t"));
    }

    void endRequestOfTheSystemClosesAsTheCloseButtonDoes_data() {
        QTest::addColumn<QByteArray>("stock"); // empty: no St.dat
        QTest::addColumn<QByteArray>("stockAfter");
        QTest::addColumn<bool>("orderMade"); // the order was loaded (as empty) before the close
        QTest::newRow("empty folder") << QByteArray() << QByteArray("Number\tLength\r\n") << true;
        // The load error's message is open when the request comes: it is dismissed, and the
        // close comes before the order was read.
        QTest::newRow("message open") << QByteArray("Number\tLength\r\n1\tabc\r\n")
                                      << QByteArray("Number\tLength\r\n1\tabc\r\n") << false;
    }
    void endRequestOfTheSystemClosesAsTheCloseButtonDoes() {
        QFETCH(QByteArray, stock);
        QFETCH(QByteArray, stockAfter);
        QFETCH(bool, orderMade);
        if (!stock.isEmpty()) {
            writeAll(path("St.dat"), stock);
        }
        // The real program, asked to end as a logout or Ctrl+C does.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("REELCUT_DATA_DIR"), m_dir->path());
        environment.remove(QStringLiteral("REELCUT_RESOURCE_DIR")); // the languages beside it
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(REELCUT_GUI_BINARY), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(path("Reelcut.lock")),
                                  program.readAllStandardError().constData(), 20000);
        QTest::qWait(500); // the window is shown once the folder is locked
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(readAll(path("St.dat")), stockAfter);
        QCOMPARE(QFile::exists(path("Or.dat")), orderMade);
        QVERIFY(readAll(path("Reelcut.ini")).contains("FormVersion=0"));
        QVERIFY(!QFile::exists(path("Reelcut.lock")));
        QVERIFY(!QFile::exists(path("St.dat.unsaved")));
    }
};

QTEST_MAIN(DataSafetyTest)
#include "data_safety_tests.moc"
