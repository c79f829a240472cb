// "Update stock" and its Undo: the stock and the order become what the plan leaves, both files at
// once with the old ones kept, and Undo puts tables and files back byte for byte.
#include "app/stock_update.h"
#include "support/cut_short_write.h"
#include "support/planted_files.h"
#include "support/rival_write.h"
#include "tables/file_pair.h"
#include "tables/table_file.h"
#include "ui/run_controller.h"
#include "window_fixture.h"

#include <QFileInfo>
#include <QLockFile>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Line ends and a column of the user's own that a save of the tables would not keep as they are:
// Undo must give back the very bytes.
const QByteArray kOwnStock =
    "Number\tLength\tReference\tPlace\n4\t1000\tD-1\thall\n3\t500\t\tyard\n"
    "2\t2000\tD-2\thall\n1\t750\tD-3\t\n";

/// Every row of a table with all its fields, as a comparison shows it.
QStringList rowsOf(const RecordTable& table) {
    // Each row is turned into one comparable line: the record id first, then every field in order,
    // with numbers as decimal text, text in double quotes and any other field value as an empty
    // cell. Comparing two such lists catches a changed value, a changed id, a lost or added row
    // and a change of order.
    QStringList rows;
    for (int row = 0; row < table.recordCount(); ++row) {
        // The id leads the row, so a table that was reloaded and got new ids compares unequal even
        // when every value is the same.
        QStringList cells{QString::number(table.recId(row))};
        for (int field = 0; field < table.fieldCount(); ++field) {
            const FieldValue value = table.value(row, field);
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                cells << QString::number(*number);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                // The quotes keep an empty text apart from a field that holds neither a number nor
                // a text: a row with id 3, the number 4 and an empty text gives 3,4,"" while an
                // empty field gives 3,4, instead.
                cells << QLatin1Char('"') + QString::fromStdString(*text) + QLatin1Char('"');
            } else {
                cells << QString();
            }
        }
        rows << cells.join(QLatin1Char(','));
    }
    return rows;
}

} // namespace

class StockUpdateTest : public WindowFixture {
    Q_OBJECT

    QToolButton* updateButton() { return child<QToolButton>("BUpdateStock"); }
    QToolButton* undoButton() { return child<QToolButton>("BUndoStock"); }
    QStringList folderEntries() {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Button2 starts a run and waitForRun returns once it has ended, so the checks that follow see
    // a finished plan and the update button's state for it.
    void calculate() {
        click("Button2");
        waitForRun();
    }

private slots:
    // QtTest calls init before every test function, so each test starts from a fresh folder.
    void init() { setUpFolder(); }
    void cleanup() {
        // The hook is cleared before teardown because hooks set in the tests capture their locals
        // by reference. A failed QVERIFY returns from a test before the test clears its own hook,
        // and a hook left in place could then reach locals that no longer exist.
        setPairStepHook({});
        tearDownWindow();
    }

    void anUpdateCutShortIsFinishedWhenTheWindowOpens() {
        // The files use CRLF line ends, so the byte checks after the close also prove that the
        // close did not write the files again in another form.
        const std::string oldStock = "Number\tLength\r\n2\t1000\r\n";
        const std::string oldOrder = "Number\tLength\r\n1\t400\r\n";
        const std::string newStock = "Number\tLength\r\n1\t1000\r\n1\t600\r\n";
        const std::string newOrder = "Number\tLength\r\n";
        const std::filesystem::path dir(m_dir->path().toStdString());
        writeAll(path("St.dat"), QByteArray::fromStdString(oldStock));
        writeAll(path("Or.dat"), QByteArray::fromStdString(oldOrder));
        // Killed between the two renames, as by a power cut.
        QVERIFY(test::cutShortPairWrite({dir / "St.dat", newStock, std::nullopt},
                                        {dir / "Or.dat", newOrder, std::nullopt},
                                        PairStep::ReplaceSecond));
        // The journal beside the stock is what marks the pair write as unfinished when the window
        // opens.
        QVERIFY(QFileInfo::exists(path("St.dat.journal")));

        TMainForm1& window = open();
        QCOMPARE(shownTexts(Dialogs::Kind::Inform),
                 QStringList{QStringLiteral("An update of the stock that was cut short has been "
                                            "finished: St.dat and Or.dat both hold the stock and "
                                            "the order after the update.")});
        QVERIFY(!QFileInfo::exists(path("St.dat.journal")));
        // Two rows are the two data lines of newStock, and none is the header-only newOrder, so
        // the tables already hold the finished update.
        QCOMPARE(window.stockTable().recordCount(), 2);
        QCOMPARE(window.orderTable().recordCount(), 0);
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), QByteArray::fromStdString(newStock));
        QCOMPARE(readAll(path("Or.dat")), QByteArray::fromStdString(newOrder));
    }

    // There are two cases: a journal whose kept copy would be used to undo, and a journal whose
    // staged file would be used to finish.
    void aFileAnotherUserPlantedIsNotSettledWhenTheWindowOpens_data() {
        QTest::addColumn<bool>("undoing");
        QTest::newRow("a journal and a copy that would undo") << true;
        QTest::newRow("a journal and a staged file that would finish") << false;
    }
    // Here the journal and the file it would use belong to another user. Opening must then refuse
    // with exactly one error naming the journal, finish or undo nothing, and leave the journal
    // where it is.
    void aFileAnotherUserPlantedIsNotSettledWhenTheWindowOpens() {
        QFETCH(bool, undoing);
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        const std::filesystem::path dir(m_dir->path().toStdString());
        const std::string planted = "Number\tLength\r\n1\t1\r\n";
        if (undoing) {
            test::writeUndoingJournal(dir, kStock, kOrder, planted);
            QVERIFY(test::handToOtherUser(dir / "St.dat.prev"));
        } else {
            test::writeFinishingJournal(dir, kStock, kOrder, planted);
            QVERIFY(test::handToOtherUser(dir / test::kPlantedStaged));
        }
        QVERIFY(test::handToOtherUser(dir / "St.dat.journal"));
        TMainForm1& window = open();
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{QString::fromStdString(test::plantedRefusal(dir / "St.dat.journal"))});
        QVERIFY(shownTexts(Dialogs::Kind::Inform).isEmpty());
        // Four rows means the window still shows St.dat as it was written above, with nothing
        // taken from the planted file.
        QCOMPARE(window.stockTable().recordCount(), 4);
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), QByteArray(kStock));
        QCOMPARE(readAll(path("Or.dat")), QByteArray(kOrder));
        QVERIFY(QFileInfo::exists(path("St.dat.journal")));
    }

    // For each step in kLockedPairSteps there are two rows, one where the window is held at that
    // step and one where the other process is held there.
    void ofAnUpdateInTheWindowAndOneInAnotherProcessExactlyOneIsApplied_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("windowFirst");
        for (const PairStep step : test::kLockedPairSteps) {
            for (const bool windowFirst : {false, true}) {
                QTest::addRow("%s held at %s", windowFirst ? "the window" : "the other process",
                              test::pairStepName(step))
                    << static_cast<int>(step) << windowFirst;
            }
        }
    }
    // Both updates are planned from the same bytes: the window read kStock and kOrder, and the
    // rival's expected stamps are of those bytes. Whichever writes second finds the files changed,
    // so exactly one update lands and the other is refused.
    void ofAnUpdateInTheWindowAndOneInAnotherProcessExactlyOneIsApplied() {
        QFETCH(int, step);
        QFETCH(bool, windowFirst);
        const PairStep held = static_cast<PairStep>(step);
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& window = open();
        calculate();
        // These rows are taken before the update so that afterwards the test can tell whether the
        // window's update was applied or refused.
        const QStringList stockRows = rowsOf(window.stockTable());
        // The calculator's update of the same files, planned from what the window read too.
        const std::filesystem::path dir(m_dir->path().toStdString());
        const std::string theirStock = "Number\tLength\r\n1\t1000\r\n";
        // The rival update reports 0 when writeFilePair succeeds and 1 when it refuses, and
        // finish() gives back that value.
        const auto theirUpdate = [&] {
            return writeFilePair({dir / "St.dat", theirStock, stampOfBytes(kStock)},
                                 {dir / "Or.dat", "Number\tLength\r\n", stampOfBytes(kOrder)},
                                 1 << 20)
                           .ok()
                       ? 0
                       : 1;
        };
        Dialogs::clearShown();
        if (windowFirst) {
            // The other comes to write while the window is held at the step.
            test::RivalWrite other(theirUpdate, std::nullopt, true);
            char seen = 0;
            // The seen == 0 guard starts the rival only the first time the window reaches the held
            // step, even if the hook is called at that step again.
            setPairStepHook([&](PairStep at) {
                if (at == held && seen == 0) {
                    other.go();
                    seen = other.next(); // 'W': it waits for the window; 0: it has ended
                }
                return 0;
            });
            click("BUpdateStock");
            setPairStepHook({});
            // 'W' shows the rival was blocked waiting for the window at the moment the window held
            // the step, so it had not slipped in ahead of it.
            QCOMPARE(seen, 'W');
            // The rival's writeFilePair refused because the window had already changed the files
            // it expected to find.
            QCOMPARE(other.finish(), 1);
            QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
            QVERIFY(undoButton()->isEnabled());
            // St.dat now holds the window's own table as formatted text, so the window's update is
            // the one that was applied.
            QCOMPARE(readAll(path("St.dat")),
                     QByteArray::fromStdString(formatTableText(window.stockTable())));
            QVERIFY(rowsOf(window.stockTable()) != stockRows);
        } else {
            // The window comes to write while the other is held at the step.
            test::RivalWrite other(theirUpdate, held, false);
            QCOMPARE(other.next(), 'H');
            bool waited = false;
            // The rival is released only once the window is waiting for the lock, so the rival's
            // write completes while the window waits. When the window gets the lock, it must then
            // find that the stock differs from what it planned from.
            setPairStepHook([&](PairStep at) {
                if (at == PairStep::WaitForLock && !waited) {
                    waited = true;
                    other.release();
                }
                return 0;
            });
            click("BUpdateStock");
            setPairStepHook({});
            QCOMPARE(other.finish(), 0);
            const QStringList errors = shownTexts(Dialogs::Kind::Error);
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors[0], QStringLiteral("\"%1\" no longer holds what the plan was made "
                                               "from: the stock changed since it was read; plan "
                                               "again.\nThe stock was not updated.")
                                    .arg(path("St.dat")));
            QVERIFY(!undoButton()->isEnabled());
            // The rival's bytes stay on disk and the window's table keeps the rows it had, so
            // nothing of the window's update was applied.
            QCOMPARE(readAll(path("St.dat")), QByteArray::fromStdString(theirStock));
            QCOMPARE(rowsOf(window.stockTable()), stockRows);
            QVERIFY2(waited, "the window did not wait for the other");
        }
        // Whichever update won, the pair write kept the original bytes of both files as .prev
        // copies and removed its journal.
        QCOMPARE(readAll(path("St.dat.prev")), QByteArray(kStock));
        QCOMPARE(readAll(path("Or.dat.prev")), QByteArray(kOrder));
        QVERIFY(!QFileInfo::exists(path("St.dat.journal")));
    }

    // kOwnStock is written as the stock here so that Undo can be checked to give back bytes a save
    // would not reproduce.
    void updatesBothFilesAndUndoPutsEverythingBack() {
        writeAll(path("St.dat"), kOwnStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& window = open();
        QCOMPARE(updateButton()->text(), QStringLiteral("Update stock"));
        QCOMPARE(undoButton()->text(), QStringLiteral("Undo"));
        // Before any calculation there is no plan to apply and nothing to undo, so both buttons
        // start disabled.
        QVERIFY(!updateButton()->isEnabled());
        QVERIFY(!undoButton()->isEnabled());
        const QStringList stockBefore = rowsOf(window.stockTable());
        const QStringList orderBefore = rowsOf(window.orderTable());

        calculate();
        QVERIFY(updateButton()->isEnabled());
        QVERIFY(!undoButton()->isEnabled());
        // What the update is to give: the library's answer for the plan shown.
        const std::vector<ResultRow> plan = planShown(window.resultTable());
        QVERIFY(!plan.empty());
        const auto sheet =
            planSheetOf(plan, window.stockTable(), window.orderTable(), CutSettings{});
        QVERIFY(sheet.ok());
        const auto expected = stockAfterPlan(window.stockTable(), window.orderTable(), *sheet);
        QVERIFY(expected.ok());

        Dialogs::clearShown();
        click("BUpdateStock");
        // The single confirmation must state the counts the library reports for this plan, and the
        // failing message prints the whole question.
        const QStringList asked = shownTexts(Dialogs::Kind::Confirm);
        QCOMPARE(asked.size(), 1);
        const UpdateCounts& counts = expected->counts;
        QVERIFY2(
            asked[0].contains(QStringLiteral("Drums used: %1 (stock rows used up: %2)")
                                  .arg(counts.drumsUsed)
                                  .arg(counts.stockRowsGone)) &&
                asked[0].contains(QStringLiteral("Rests back to stock as rows of their own: %1")
                                      .arg(counts.restsToStock)) &&
                asked[0].contains(QStringLiteral("Order pieces cut and taken off the order: %1")
                                      .arg(counts.piecesCut)),
            qPrintable(asked[0]));
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());

        // Both files hold the tables the plan leaves, the old ones are kept beside them.
        const QByteArray stockAfter = QByteArray::fromStdString(formatTableText(expected->stock));
        const QByteArray orderAfter = QByteArray::fromStdString(formatTableText(expected->order));
        QCOMPARE(readAll(path("St.dat")), stockAfter);
        QCOMPARE(readAll(path("Or.dat")), orderAfter);
        // The .prev copy of the stock holds the very bytes of kOwnStock, not a new save of the
        // table.
        QCOMPARE(readAll(path("St.dat.prev")), kOwnStock);
        QCOMPARE(readAll(path("Or.dat.prev")), QByteArray(kOrder));
        QCOMPARE(QByteArray::fromStdString(formatTableText(window.stockTable())), stockAfter);
        QCOMPARE(QByteArray::fromStdString(formatTableText(window.orderTable())), orderAfter);
        // At least one rest went back to the stock as a row of its own, named in one of these
        // ways.
        QVERIFY(stockAfter.contains("D-2 rest") || stockAfter.contains("D-1 rest") ||
                stockAfter.contains("rest of"));
        // The stock grid's model follows the table after the update, row for row.
        QCOMPARE(child<QTableView>("StockGrid")->model()->rowCount(),
                 window.stockTable().recordCount());
        QVERIFY(!updateButton()->isEnabled());
        QVERIFY(undoButton()->isEnabled());

        Dialogs::clearShown();
        click("BUndoStock");
        // Undo also asks exactly once, and it then puts back both the file bytes and the table
        // rows, ids included.
        QCOMPARE(shownTexts(Dialogs::Kind::Confirm).size(), 1);
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        QCOMPARE(readAll(path("St.dat")), kOwnStock);
        QCOMPARE(readAll(path("Or.dat")), QByteArray(kOrder));
        QCOMPARE(rowsOf(window.stockTable()), stockBefore);
        QCOMPARE(rowsOf(window.orderTable()), orderBefore);
        QVERIFY(!undoButton()->isEnabled());
        QVERIFY(updateButton()->isEnabled()); // the plan fits the tables again

        // The tables are what their files hold: the close leaves the user's bytes as they are.
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), kOwnStock);
        QCOMPARE(readAll(path("Or.dat")), QByteArray(kOrder));
    }

    // An update is applied, and then a new calculation is run before closing.
    void anUpdateIsKeptAtCloseAndForgottenAtTheNextStart() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        open();
        calculate();
        click("BUpdateStock");
        const QByteArray stock = readAll(path("St.dat"));
        const QByteArray order = readAll(path("Or.dat"));
        QVERIFY(stock != kStock);
        QVERIFY(undoButton()->isEnabled());
        calculate();
        // A new run drops the chance to undo the earlier update.
        QVERIFY(!undoButton()->isEnabled());
        QVERIFY(closeWindow());
        // The close keeps the updated files as the update left them.
        QCOMPARE(readAll(path("St.dat")), stock);
        QCOMPARE(readAll(path("Or.dat")), order);
    }

    // The grid edit is in the table but not yet in St.dat, so the .prev copy holds the file's
    // bytes, kStock, and not the edit.
    void anEditNotYetSavedIsStillSavedAtCloseAfterAnUndo() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& window = open();
        QAbstractItemModel* grid = child<QTableView>("StockGrid")->model();
        QVERIFY(grid->setData(grid->index(0, 0), QStringLiteral("5")));
        const QByteArray edited = QByteArray::fromStdString(formatTableText(window.stockTable()));
        QVERIFY(edited != kStock);
        calculate();
        click("BUpdateStock");
        QVERIFY(readAll(path("St.dat.prev")) == kStock);
        click("BUndoStock");
        QCOMPARE(readAll(path("St.dat")), QByteArray(kStock));
        // Undo gives the file back its old bytes, but the table returns to the edited state, so
        // the unsaved edit is still there to be saved.
        QCOMPARE(QByteArray::fromStdString(formatTableText(window.stockTable())), edited);
        QVERIFY(closeWindow());
        // The close saves the edit, so St.dat ends up holding the edited table.
        QCOMPARE(readAll(path("St.dat")), edited);
        QCOMPARE(readAll(path("Or.dat")), QByteArray(kOrder));
    }

    // Four cases leave the button disabled, with a tooltip that starts with the given reason. In
    // the "declined" case the reason is empty: the button is clicked and the confirmation is
    // answered No.
    void aPlanThatIsNotTheCalculatedOneIsNotApplied_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("because");
        QTest::newRow("stopped") << "stop"
                                 << "The calculation was stopped";
        QTest::newRow("result edited") << "result"
                                       << "The result was changed in the grid";
        QTest::newRow("stock edited") << "stock"
                                      << "The stock or the order was changed after";
        QTest::newRow("order edited") << "order"
                                      << "The stock or the order was changed after";
        QTest::newRow("declined") << "decline"
                                  << "";
    }
    void aPlanThatIsNotTheCalculatedOneIsNotApplied() {
        QFETCH(QString, change);
        QFETCH(QString, because);
        QByteArray stock = kStock;
        QByteArray order = kOrder;
        if (change == QLatin1String("stop")) {
            // The long-150 bench job makes a run long enough to be stopped before it ends.
            stock = readAll(QStringLiteral(REELCUT_BENCH_JOBS_DIR "/long-150/St.dat"));
            order = readAll(QStringLiteral(REELCUT_BENCH_JOBS_DIR "/long-150/Or.dat"));
        }
        writeAll(path("St.dat"), stock);
        writeAll(path("Or.dat"), order);
        TMainForm1& window = open();
        if (change == QLatin1String("stop")) {
            window.findChild<RunController*>()->usePlainEngine();
            child<QSpinBox>("EMaxCalc")->setValue(1000);
            click("Button2");
            // The stop is clicked only after ETotCalc shows text, so the run is under way when it
            // is stopped.
            QTRY_VERIFY(!child<QLineEdit>("ETotCalc")->text().isEmpty());
            click("Button4");
            waitForRun();
            QCOMPARE(shownTexts(Dialogs::Kind::Inform), QStringList{texts::stopped()});
        } else {
            calculate();
        }
        QAbstractItemModel* edited = nullptr;
        if (change == QLatin1String("result")) {
            edited = child<QTableView>("RsGrid1")->model();
        } else if (change == QLatin1String("stock")) {
            edited = child<QTableView>("StockGrid")->model();
        } else if (change == QLatin1String("order")) {
            edited = child<QTableView>("OrderGrid")->model();
        }
        if (edited) {
            // The first cell of the chosen grid is changed, which makes the calculated plan no
            // longer match the grids.
            QVERIFY(edited->setData(edited->index(0, 0), QStringLiteral("7")));
        }
        // The rows are taken after the edit, so the later check sees that the failed or declined
        // update did not touch the edited table.
        const QStringList stockRows = rowsOf(window.stockTable());
        Dialogs::clearShown();
        if (change == QLatin1String("decline")) {
            // The queued No answers the one confirmation that the click is expected to show.
            Dialogs::queueAnswer(Dialogs::Answer::No);
        }
        if (because.isEmpty()) {
            click("BUpdateStock");
            QCOMPARE(shownTexts(Dialogs::Kind::Confirm).size(), 1);
            QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        } else {
            // The button is disabled before any click, its tooltip saying why.
            QVERIFY(!updateButton()->isEnabled());
            QVERIFY2(updateButton()->toolTip().startsWith(because),
                     qPrintable(updateButton()->toolTip()));
        }
        // In every case both files keep their bytes, no .prev copy is made and there is nothing to
        // undo.
        QCOMPARE(readAll(path("St.dat")), stock);
        QCOMPARE(readAll(path("Or.dat")), order);
        QVERIFY(!QFile::exists(path("St.dat.prev")));
        QVERIFY(!QFile::exists(path("Or.dat.prev")));
        QCOMPARE(rowsOf(window.stockTable()), stockRows);
        QVERIFY(!undoButton()->isEnabled());
    }

    // Either a file's contents are changed behind the window, or a file's place is taken by a
    // folder. For the stock's .prev copy that means a folder where the copy would go.
    void aFileThatIsNotAsLoadedIsNotWrittenOver_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("because");
        QTest::newRow("stock changed by another program")
            << "St.dat"
            << "change"
            << "the stock changed since it was read; plan again";
        QTest::newRow("order changed by another program")
            << "Or.dat"
            << "change"
            << "the stock changed since it was read; plan again";
        QTest::newRow("a folder in the order's place") << "Or.dat"
                                                       << "folder"
                                                       << "It is not a regular file";
        QTest::newRow("a folder in the place of the stock's copy") << "St.dat.prev"
                                                                   << "folder"
                                                                   << "Is a directory";
    }
    // The window plans from the files it read, then one file is spoiled before the update. The
    // update must then refuse with one error that names that file and its reason, and leave
    // everything as it was.
    void aFileThatIsNotAsLoadedIsNotWrittenOver() {
        QFETCH(QString, file);
        QFETCH(QString, spoil);
        QFETCH(QString, because);
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& window = open();
        calculate();
        const QByteArray theirs = "Number\tLength\r\n9\t9999\r\n";
        if (spoil == QLatin1String("change")) {
            writeAll(path(file), theirs);
        } else {
            QFile::remove(path(file));
            // mkpath makes the folder with a folder inside it, so the path becomes a folder that
            // is not empty.
            QVERIFY(QDir().mkpath(path(file + QStringLiteral("/inside"))));
        }
        const QStringList stockRows = rowsOf(window.stockTable());
        const QStringList orderRows = rowsOf(window.orderTable());
        Dialogs::clearShown();
        click("BUpdateStock");
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(path(file)) && errors[0].contains(because) &&
                     errors[0].endsWith(QStringLiteral("The stock was not updated.")),
                 qPrintable(errors[0]));
        // The file that was not spoiled keeps its original bytes. A changed file keeps the other
        // program's bytes, and a folder in its place is not checked further.
        for (const char* name : {"St.dat", "Or.dat"}) {
            const QString kept = QString::fromLatin1(name);
            if (kept == file) {
                if (spoil == QLatin1String("change")) {
                    QCOMPARE(readAll(path(kept)), theirs);
                }
            } else {
                QCOMPARE(readAll(path(kept)),
                         QByteArray(kept == QLatin1String("St.dat") ? kStock : kOrder));
            }
        }
        QCOMPARE(rowsOf(window.stockTable()), stockRows);
        QCOMPARE(rowsOf(window.orderTable()), orderRows);
        QVERIFY(updateButton()->isEnabled()); // it may be tried again
        QVERIFY(!undoButton()->isEnabled());
    }

    // After the update, Or.dat is changed behind the window, and Undo must then refuse rather than
    // write the old order over that change.
    void undoDoesNotWriteOverAnotherProgramsChange() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& window = open();
        calculate();
        click("BUpdateStock");
        const QStringList updated = rowsOf(window.stockTable());
        const QByteArray theirs = "Number\tLength\r\n9\t9999\r\n";
        writeAll(path("Or.dat"), theirs);
        const QByteArray stock = readAll(path("St.dat"));
        Dialogs::clearShown();
        click("BUndoStock");
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(path("Or.dat")) &&
                     errors[0].endsWith(QStringLiteral("Nothing was undone.")),
                 qPrintable(errors[0]));
        QCOMPARE(readAll(path("St.dat")), stock);
        QCOMPARE(readAll(path("Or.dat")), theirs);
        // Nothing was undone: St.dat keeps the updated bytes, the table keeps the updated rows,
        // and Undo stays available.
        QCOMPARE(rowsOf(window.stockTable()), updated);
        QVERIFY(undoButton()->isEnabled());
    }

    // For every language the combo offers, each of these four buttons must be at least as wide as
    // its caption needs.
    void theCaptionsFitInEveryLanguage() {
        open();
        auto* combo = child<QComboBox>("CBLang");
        QVERIFY(combo->count() >= 8);
        for (int language = 0; language < combo->count(); ++language) {
            combo->setCurrentIndex(language);
            // The event is sent and pending events are handled so that captions and size hints are
            // redone before the widths are read.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
            QCoreApplication::processEvents();
            for (QToolButton* button :
                 {updateButton(), undoButton(), child<QToolButton>("BCutList"),
                  child<QToolButton>("BLabels")}) {
                QVERIFY2(button->sizeHint().width() <= button->width(),
                         qPrintable(combo->currentText() + QStringLiteral(": ") + button->text() +
                                    QStringLiteral(" needs %1 of %2")
                                        .arg(button->sizeHint().width())
                                        .arg(button->width())));
            }
        }
        // This shows the loop really went through every entry, ending on the last one.
        QCOMPARE(combo->currentText(), combo->itemText(combo->count() - 1));
    }

    void aReadOnlyWindowDoesNotUpdate() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        // The test process holds Reelcut.lock, so the window finds the folder already taken and
        // asks how to open it.
        QLockFile other(path("Reelcut.lock"));
        QVERIFY(other.tryLock());
        // The First answer is the choice of opening only to look.
        Dialogs::queueAnswer(Dialogs::Answer::First); // open to look only
        TMainForm1& window = open();
        QVERIFY(window.readOnly());
        calculate();
        QVERIFY(!updateButton()->isEnabled());
        QVERIFY2(updateButton()->toolTip().startsWith(
                     QStringLiteral("This window only looks at the data folder")),
                 qPrintable(updateButton()->toolTip()));
        // The reason follows the language.
        chooseLanguage(QStringLiteral("German"));
        // The tooltip is checked again after switching to German, so the reason is shown in the
        // chosen language.
        QVERIFY2(updateButton()->toolTip().startsWith(QStringLiteral("Dieses Fenster")),
                 qPrintable(updateButton()->toolTip()));
        // A read-only window neither wrote the stock nor made a .prev copy.
        QCOMPARE(readAll(path("St.dat")), QByteArray(kStock));
        QVERIFY(!QFile::exists(path("St.dat.prev")));
    }
};

QTEST_MAIN(StockUpdateTest)
#include "stock_update_tests.moc"
