#pragma once

#include "formsheets.h"

#include <QHash>
#include <QPoint>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// Where everything goes on the form of one print job: the item switches,
// positions and bar geometry of the sheet's row of table Print (the built-in
// positions for the forms that have them) and the three whole-form moves.
namespace formprint {

// How often `thmove` is added to an item's x or y.
struct ThmoveCount
{
    int x = 0, y = 0;
};
inline ThmoveCount thX(int times = 1) { return {times, 0}; }
inline ThmoveCount thY(int times = 1) { return {0, times}; }

// Whether a switch of table Print as stored (`flag`) prints its item: only
// the exact text "Yes" does; "No", "yes", an empty text and NULL do not.
// The one rule of the forms and of the position editor's choosers.
bool switchIsOn(const QVariant &flag);

class PositionSet
{
public:
    // The columns read from the row, in table order: 61 switches (text)
    // and 124 positions and lengths (numbers); the three moves besides.
    static const QStringList &flagColumns();
    static const QStringList &numberColumns();

    double Xmove = 0.0, Ymove = 0.0, thmove = 0.0;

    // Whether the switch `flagColumn` (e.g. "IDPrint") holds exactly "Yes".
    bool isOn(const QString &flagColumn) const;
    QString flag(const QString &flagColumn) const { return m_flags.value(flagColumn); }
    // A position or length (e.g. "IDX"); 0 for a column not read.
    double number(const QString &column) const { return m_numbers.value(column, 0.0); }

    void setFlag(const QString &column, const QString &value) { m_flags.insert(column, value); }
    void setNumber(const QString &column, double value) { m_numbers.insert(column, value); }

    // The printer point of a text placed at (x, y), the item's position
    // with any offset of its own already added: the moves and `thmove`
    // (`th` times) are added one after the other in double precision, then
    // x and y are cut toward zero.
    QPoint point(double x, double y, ThmoveCount th = {}) const;
    // The point of item `prefix` (its X and Y columns) moved by (dx, dy).
    QPoint itemPoint(const QString &prefix, ThmoveCount th = {}, double dx = 0.0, double dy = 0.0) const;

private:
    QHash<QString, QString> m_flags;
    QHash<QString, double> m_numbers;
};

// The set as the row holds it: every column by name, a missing column or a
// cell that is no number reads as the empty text or 0.
PositionSet positionSetFromRow(const QSqlRecord &row);

// Replaces every position and length by the form's built-in one (a Stored
// layout keeps the row's own) times `scale` (the printer's resolution over
// 96 DPI), and scales the three moves alike; the switches stay. The BCA-K3
// form in English has longer bars and its moves shifted by 4 more.
void applyBuiltInPositions(PositionSet &set, FormLayout layout, const QString &language, double scale);

// The built-in (x or y) value of `column` for `layout` at 96 DPI; 0 when
// the form has no place for it.
double builtInPosition(FormLayout layout, const QString &column);

} // namespace formprint
