#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// What the print position editor shows and saves, without its window: the
// switches of table Print in the order of its grid, the three whole-form
// moves, which row each sheet edits and which items its form lacks, and the
// save of one tab into its own row.
namespace formprint {

// The range of the whole-form moves Xmove, Ymove and thmove.
constexpr int moveMinimum = -500;
constexpr int moveMaximum = 500;

// The two values the editor writes into an item switch; only "Yes" prints.
extern const char *const flagYes;
extern const char *const flagNo;

// One line of the editor's grid: its caption (a Chinese source text of the
// context "TabContent") and the column it is bound to.
struct EditorLine
{
    const char *caption;
    const char *column;
    const char *hint = nullptr; // moves only: the grey note beside the box
};

// The three moves, in grid order: Xmove, Ymove, thmove.
const QVector<EditorLine> &editorMoves();
// The 61 item switches, in grid order (LiverRiskPrint between the trunk fat
// and the visceral fat bar).
const QVector<EditorLine> &editorSwitches();
// Every column a tab writes: the switches and the moves.
QStringList editorColumns();

// The row of table Print a tab of the editor edits and the switches its
// form has no place for (disabled in that tab), chosen by the tab's sheet
// ("BCA-M1", "BCA-K1", ..., "水分报告", "BCA-M1军人版", "BCA-K4军人版").
struct EditorSheet
{
    int printRow = 0;
    bool logsRow = false;       // the row choice is logged ("setCurrentIndex(n)")
    bool military = false;      // the unit information is off on military forms
    QStringList disabledColumns;
    // Of those, the switches the tab's form prints off whatever the row
    // holds (formSheetFor()): shown as off.
    QStringList switchedOff;
};
EditorSheet editorSheetFor(const QString &sheetTab);
// The columns a tab of `sheet` writes: the moves and the switches it lets
// the operator change. A disabled switch (the unit on a military form
// among them) belongs to the other forms of the row, and is never written
// from this tab, whatever the tab shows for it.
QStringList savedColumns(const EditorSheet &sheet);

// What else reads the switches a tab saves: the other forms printed with
// the tab's row of table Print and the report sheets (on screen, on plain
// paper, as saved and uploaded pictures) whose items it switches, each as a
// Chinese source text of the context "TabContent", forms first. The same
// rules choose the rows here as where the forms and sheets read them.
QVector<const char *> sharedWith(const QString &sheetTab);

// The values of a tab, column -> value: switches as text, moves as whole
// numbers.
using EditorValues = QHash<QString, QVariant>;

// A move as the editor holds it: a whole number within the range. The
// stored value is taken as a number; `fits` is false when it had to be
// changed to be shown (out of range, not whole, no number).
struct ShownMove
{
    int value = 0;
    bool fits = true;
};
ShownMove shownMove(const QVariant &stored);
// A switch as the editor shows it: what the forms print by (switchIsOn()),
// "Yes" for a cell holding exactly "Yes" and "No" for anything else ("No",
// "no", "yes", an empty text, NULL).
QString shownSwitch(const QVariant &stored);

// The row of a tab as read when the tab is built.
struct EditorRow
{
    bool found = false;     // false: the table has no such row, or it could not be read
    QString error;          // the database's text of a read that could not run
    QVariant key;           // its primary key
    EditorValues stored;    // the editor's columns as stored
    EditorValues shown;     // the same as the grid shows them
};
EditorRow readEditorRow(int printRow);

// The outcome of a save.
struct EditorSave
{
    enum Outcome {
        Stored,         // the row changed and reads back as written
        NothingChanged, // no value differs from the row as read
        Refused,        // a value out of its range: nothing written
        Failed          // no such row, or the database refused: nothing written
    };
    Outcome outcome = Failed;
    QString column;         // Refused: the column whose value was refused
    QVariant value;         // Refused: that value
    QString error;          // Failed: the database's text
    EditorValues written;   // Stored: the columns written, with their new values
};

// Saves a tab into its own row (primary key `key`): only the columns whose
// `edited` value differs from what the tab showed of `before` (the row as
// the tab read it or last saved it: shownSwitch(), shownMove()), so a cell
// the operator left keeps its stored bytes (NULL, "", "yes" alike) and a
// sibling tab's save into the same row in the meantime keeps what it
// changed in the other columns. One statement; the row is read back before
// the change is kept. A move outside the range or a switch other than
// "Yes"/"No" refuses the whole save.
EditorSave saveEditorRow(const QVariant &key, const EditorValues &before, const EditorValues &edited);

} // namespace formprint
