// The stock or the order pane: its table and file, its grid with sums, and its tool bar.
#pragma once

#include "app/job_files.h"
#include "engine/job.h"
#include "tables/record_table.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QTableView;
class QToolButton;
class QWidget;

class QComboBox;

namespace reelcut {

class FooterBar;
class PrintService;
class RecordTableModel;
struct DataFolder;

/// The stock or the order: its table and file, the grid with its footer of sums, and the tool bar
/// (New, Delete, Delete all, Copy, Paste, Print).
class TablePane : public QObject {
    Q_OBJECT
public:
    /// The pane's controls on the form.
    struct Controls {
        QTableView* grid;
        FooterBar* footer;
        QToolButton* newRow;
        QToolButton* deleteRow;
        QToolButton* deleteAll;
        QToolButton* copy;
        QToolButton* paste;
        QToolButton* print;
        /// Shows the rows of one cable type ("All cable types": every row); shown above the
        /// grid while the table names types.
        QComboBox* cableFilter;
    };

    /// The table is named tableName and kept in the data folder as fileName; the print is titled
    /// as `title` says in the current language.
    TablePane(QWidget* window, const char* tableName, QString fileName, Controls controls,
              std::function<QString()> title, const DataFolder& folder, PrintService& printing);
    ~TablePane() override;

    RecordTable& table() { return m_table; }
    RecordTableModel* model() const { return m_model; }
    /// The Number and Length of every row, a row still being typed included.
    std::vector<InputRow> rows();
    /// The same rows with their references, for the plan's references.
    std::vector<ReferencedRow> referencedRows();
    /// Loads the file (a missing file gives an empty table); a file that does not load whole is
    /// reported, a copy of it kept as "<file>.bad" when a line is at fault, and the file left
    /// alone.
    void load();
    /// Saves the table over its file at close where nothing of anyone's is lost, asking where it
    /// must; false when the user cancels the close. With no one to ask, a table that cannot be
    /// saved is kept beside its file as "<name>.unsaved" and the close goes on.
    bool saveOnClose();
    /// A value still being typed into the grid is taken, and a new row committed or dropped.
    void commitTyping();
    /// Header captions follow the language, and the columns their captions.
    void retranslate();
    /// The table's file in the data folder.
    std::filesystem::path filePath() const;
    /// What is known of the file since it was loaded or saved.
    const TableFileState& fileState() const { return m_file; }
    /// Puts another table in this one's place (an update of the stock, its undo) with what is now
    /// known of its file; savedNow: the file holds this very table.
    void replaceTable(RecordTable table, const TableFileState& file, bool savedNow);

    /// The cable types the table names, trimmed, sorted, each once.
    QStringList cableTypes() const;
    /// The types offered while a type is typed: this table's and the other table's (the stock's
    /// for the order, the order's for the stock).
    QStringList offeredCableTypes() const;
    void setOtherTable(const TablePane* other) { m_other = other; }
    /// Whether the table names a cable type (as last seen by the filter).
    bool namesCableTypes() const { return m_namesCableTypes; }
    /// Shows the grid's Cable column (while the stock or the order names types) or hides it, so
    /// that a job without types keeps its columns as wide as ever.
    void showCableColumn(bool shown);

signals:
    /// The table came to name cable types, or no longer names any.
    void cableTypesChanged();

private:
    /// The filter's list follows the types in the table; the grid shows the rows it selects.
    void refreshCableFilter();
    void applyCableFilter();
    /// The cable type the filter shows; empty while every row is shown.
    QString shownCableType() const;
    /// The grid's rows the filter leaves in view, in order.
    std::vector<int> shownRows() const;
    /// The question before the whole table is replaced or emptied, saying so plainly while a
    /// filter shows only some of its rows.
    QString wholeTableQuestion() const;
    /// Number, Length and Total as wide as their captions need, the references as wide as the
    /// rest of the grid.
    void fitColumns();
    void newRow();
    void deleteRow();
    void deleteAll();
    void copy();
    void paste();
    void print();
    /// Where no one can be asked: the table goes beside its file as "<name>.unsaved"; the
    /// message starts with the reason when one is given.
    void keepAside(const QString& reason = QString());

    QWidget* m_window;
    RecordTable m_table;
    RecordTableModel* m_model;
    Controls m_controls;
    QString m_fileName; ///< St.dat or Or.dat
    std::function<QString()> m_title;
    const DataFolder& m_folder;
    PrintService& m_printing;
    TableFileState m_file; ///< what is known of the file since it was loaded or saved
    bool m_refreshPending = false;
    bool m_namesCableTypes = false;
    const TablePane* m_other = nullptr;
    bool m_cableColumnShown = false;
};

} // namespace reelcut
