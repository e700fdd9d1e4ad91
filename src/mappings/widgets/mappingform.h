#pragma once

#include "mappingfields.h"

#include <QMap>
#include <QPalette>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

// What the three mapping forms share: row 0 of the form's table shown as a
// scrolling list of labels and edits, read-only in grey until "修改", and
// stored as a whole by "保存" through settingsstore, which writes only the
// cells the operator changed.
class MappingForm : public QWidget
{
    Q_OBJECT
public:
    mapping::Form form() const { return m_form; }

    // The edit of table column `column`; null for a column without one.
    QLineEdit *edit(int column) const { return m_edits.value(column); }
    // Every edit, in table column order.
    QList<QLineEdit *> edits() const { return m_edits.values(); }
    // Where `column`'s edit stands in the grid: (row, column); (-1, -1)
    // without an edit.
    QPair<int, int> gridCell(int column) const;
    // The label shown left of `column`'s edit; null for the JSON pairs.
    QWidget *label(int column) const { return m_labels.value(column); }

    QPalette readOnlyPalette; // grey text: the form is locked
    QPalette normalPalette;   // the application's own
    // How many columns the form's table has.
    int columnCount() const { return m_columnCount; }
    QPushButton *saveButton = nullptr;
    QPushButton *modifyButton = nullptr;
    // Shown when the stored row could not be read (the database's reason):
    // the form then offers nothing to save until it is read again.
    QLabel *readProblemLabel = nullptr;
    QPushButton *readAgainButton = nullptr;

    // Whether a field holds other than the form last showed as stored
    // (typed after "修改", or kept after a save that failed).
    bool changed() const;
    // "保存" for a window that closes: true when stored.
    bool storeForClose() { return store() == Outcome::Stored; }

    // Whether a dialog of mapping forms (one a tab of `tabs`) may close:
    // asks about the forms changed and not stored.
    static bool mayClose(QWidget *dialog, QTabWidget *tabs);

protected:
    enum class Outcome { Refused, Stored, NotStored };

    // Builds the form of `form`; `extraButtons` stand between "修改" and
    // "保存", `below` (may be null) between the list and the buttons.
    MappingForm(mapping::Form form, QWidget *parent);
    void build(const QList<QPushButton *> &extraButtons, QWidget *below);

    // Makes every edit editable, or read-only in grey.
    void unlock();
    void lock();

    // "保存": checks the names, stores the cells that changed, shows what
    // happened and locks the form again. A refused name leaves the form as
    // it is and stores nothing.
    Outcome store();

    void changeEvent(QEvent *event) override;

private:
    // Shows row 0 of the form's table, each cell in the edit of its column.
    // A read that could not run shows why, and "修改" and "保存" stay off
    // until a read again succeeds.
    void showStoredRow();
    // Every edit as wide as the widest caption or name, in the font it has.
    void fitWidths();

    mapping::Form m_form;
    QMap<int, QLineEdit *> m_edits;
    QMap<int, QWidget *> m_labels;
    QGridLayout *m_grid = nullptr;
    QScrollArea *m_scroll = nullptr;
    int m_columnCount = 0;
    bool m_rowRead = false; // the stored row was read: what is shown may be saved
    QMap<int, QString> m_shown; // the cells as last shown as stored
};
