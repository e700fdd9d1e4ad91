#pragma once

#include "positioneditor.h"

#include <QDialog>
#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class myQComboBox;

// The print position editor: per pre-printed form, which report items are
// printed and by how much the whole print is moved. One tab per sheet, each
// bound to its sheet's row of table Print.
class tabdlg : public QDialog
{
    Q_OBJECT
public:
    explicit tabdlg(QWidget *parent = nullptr);

    QTabWidget *tabWidget = nullptr;

    // Closing (Escape, the close button) with a tab changed and not saved
    // asks first: save every changed tab, throw the changes away, or stay.
    void reject() override;
};

// One tab's grid: the three moves and the item switches of the row of the
// sheet global::sheetTab names while it is built. Edits stay in the grid
// until "保存"; a save writes what this tab changed into its own row.
class TabContent : public QWidget
{
    Q_OBJECT
public:
    explicit TabContent(QWidget *parent = nullptr);

    QPushButton *saveButton = nullptr;
    QPushButton *testButton = nullptr;
    QPushButton *printButton = nullptr;
    // Shown when a stored move could not be shown as it is (out of range,
    // not a whole number): what it was and what a save stores instead.
    QLabel *moveNote = nullptr;
    // The other forms and the report sheets the row's switches decide too;
    // hidden when the tab's row is its form's alone.
    QLabel *sharedNote = nullptr;
    // Shown when the tab's row could not be read (another program holds the
    // database): the grid is then no stored value and "保存" stays off
    // until "重新读取" reads the row.
    QLabel *readNote = nullptr;
    QPushButton *readAgainButton = nullptr;

    // The chooser of switch `column` ("IDPrint", ...) and the box of move
    // `column` ("Xmove", ...); nullptr for another column.
    myQComboBox *chooser(const QString &column) const { return m_choosers.value(column); }
    QSpinBox *moveBox(const QString &column) const { return m_moves.value(column); }

    // Whether a move or switch differs from what the tab last showed as
    // stored; and the save, true when stored (or nothing was changed).
    bool changed() const;
    bool store();

public slots:
    void SaveParameter();
    void testReport();
    void printReport();
    void readAgain();

private:
    void showReadState();
    formprint::EditorValues edited() const;
    void showValues(const formprint::EditorValues &values);

    QHash<QString, myQComboBox *> m_choosers;
    QHash<QString, QSpinBox *> m_moves;
    QHash<QString, QString> m_captions; // column -> caption as shown
    formprint::EditorRow m_row;         // the row as read, then as last saved
    int m_printRow = -1;                // the row of table Print the tab edits
    formprint::EditorSheet m_sheet;     // its row and the switches it does not own
    formprint::EditorValues m_shown;    // what the grid showed as stored
};

// The eight sheet tabs, in the editor's order; each names its sheet in
// global::sheetTab and builds its grid.
class BCAM1Tab : public QWidget
{
public:
    explicit BCAM1Tab(QWidget *parent = nullptr);
};
class BCAK1Tab : public QWidget
{
public:
    explicit BCAK1Tab(QWidget *parent = nullptr);
};
class BCAK2Tab : public QWidget
{
public:
    explicit BCAK2Tab(QWidget *parent = nullptr);
};
class BCAK3Tab : public QWidget
{
public:
    explicit BCAK3Tab(QWidget *parent = nullptr);
};
class BCAK4Tab : public QWidget
{
public:
    explicit BCAK4Tab(QWidget *parent = nullptr);
};
class WaterTab : public QWidget
{
public:
    explicit WaterTab(QWidget *parent = nullptr);
};
class BCAM1PLATab : public QWidget
{
public:
    explicit BCAM1PLATab(QWidget *parent = nullptr);
};
class BCAK4PLATab : public QWidget
{
public:
    explicit BCAK4PLATab(QWidget *parent = nullptr);
};
