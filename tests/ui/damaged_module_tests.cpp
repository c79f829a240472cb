// A window whose optimiser module was cut short (a disk that filled during an install): Start with
// the Optimise method says so, as for a missing module, and every edit made before is kept. This
// test has a folder of its own, where it puts the damaged module in the place of the built one.
#include "window_fixture.h"

#include <QComboBox>

class DamagedModuleTest : public WindowFixture {
    Q_OBJECT

    QString module() const {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/reelcut_optimise.so");
    }

private slots:
    void initTestCase() {
        // The build links the module here; the link goes, not the module it names.
        QFile::remove(module());
        QFile built(QStringLiteral(REELCUT_OPTIMISE_MODULE_FILE));
        QVERIFY(built.open(QIODevice::ReadOnly));
        writeAll(module(), built.read(64 * 1024));
    }
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    void aStartThatCannotLoadTheOptimiserKeepsTheEdits() {
        writeAll(path(QStringLiteral("St.dat")), kStock);
        writeAll(path(QStringLiteral("Or.dat")), kOrder);
        open();
        child<QComboBox>("CBMethod")->setCurrentIndex(1);
        // Typed as a user does, the last value still in its editor at Start.
        auto* view = child<QTableView>("StockGrid");
        click("SNew0");
        type(view, "6\t700");

        click("Button2");
        waitForRun();
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().startsWith(QStringLiteral("The module \"") + module() +
                                           QStringLiteral("\" cannot be loaded: it is damaged: "
                                                          "the file holds 65536 bytes")),
                 qPrintable(errors.front()));
        QVERIFY(m_window->isVisible());
        QCOMPARE(gridRows(view->model()).back(), std::string("6|700|4200"));

        // The sweep still plans, and the edit is saved at close as ever.
        child<QComboBox>("CBMethod")->setCurrentIndex(0);
        click("Button2");
        waitForRun();
        QVERIFY(child<QTableView>("RsGrid1")->model()->rowCount() > 0);
        QVERIFY(closeWindow());
        QVERIFY2(readAll(path(QStringLiteral("St.dat"))).endsWith("6\t700\r\n"),
                 readAll(path(QStringLiteral("St.dat"))).constData());
    }
};

QTEST_MAIN(DamagedModuleTest)
#include "damaged_module_tests.moc"
