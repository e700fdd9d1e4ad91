#pragma once

#include "formresult.h"
#include "positionset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class QPagedPaintDevice;
class QPainter;

// One form print job without its dialogs: the pages of the TestIDs of a
// print list drawn onto a painter on any paged device, one page each.
namespace formprint {

struct FormJob
{
    QStringList entries;     // TestIDs; "0" or one with "-": the person's last result
    QString currentPerson;   // the person those entries stand for
    QString sheetTag;        // the sheet type of the job
    QString language;        // "简体中文", "English" or "português"
    QString measure;         // "BS": pounds and feet
    QDate today;             // the day ages are counted on
    int standardFontSize = 0;
    int smallFontSize = 0;
    QString unitName, unitPhone;
    PositionSet positions;   // of the sheet, built-in positions applied
    double scale = 1.0;      // the device's resolution over 96 DPI

    // The form whose items the pages carry (a military edition's civil form).
    QString form() const { return civilSheetTag(sheetTag); }
};

// The form scale of a device: its resolution over 96 DPI, so a position
// given at 96 DPI lands on the same spot of the paper at any resolution.
double formScale(const QPagedPaintDevice &device);

// The position set of row `printRow` of table Print with the built-in
// positions of `layout` applied. The database's text of a read that could
// not run in `error` (when given; else empty): the set is then no stored one.
PositionSet readPositionSet(int printRow, FormLayout layout, const QString &language, double scale,
                            QString *error = nullptr);

// The position set a job on the form of `sheetTag` prints with: its row of
// table Print, the built-in positions of its layout, and the switches the
// form prints off whatever the row holds (formSheetFor()).
PositionSet readFormPositions(const QString &sheetTag, const QString &language, double scale,
                              QString *error = nullptr);

// The results of every entry of `job`, read before anything is printed,
// each with its person's age on `job.today` as its report counts it (from
// the person's register row); the database's text of the first read that
// could not run in `error` (then the list is empty and nothing may be
// printed).
QVector<FormResult> readFormResults(const FormJob &job, QString *error);

// Draws one page per entry onto `painter` (begun on `device`) from its
// result read beforehand (readFormResults(), in the order of the entries),
// a new page between two entries. Returns the entries printed, in order:
// fewer than the list when the device could not start a new page.
QStringList drawPages(const FormJob &job, const QVector<FormResult> &results, QPainter &painter,
                      QPagedPaintDevice &device);

// Whether the form of `sheetTag` (a military edition too) printed at `dpi`
// dots per inch, with the print size `standardSize`, shows the whole of
// `diagnosis` in the UI language `language`: false when its box has room
// for only part of it, which is then cut with "…". True where the form
// prints no diagnosis (no box, not Chinese) and for an empty one.
bool formShowsWholeDiagnosis(const QString &sheetTag, const QString &language, int standardSize, int dpi,
                             const QString &diagnosis);

// The items of one page of `result`.
void drawPage(const FormJob &job, const FormResult &result, QPainter &painter);

} // namespace formprint
