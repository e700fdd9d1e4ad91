#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;

// The nutrition and fitness advice sheets and the diet guidance page, drawn
// onto any QPainter in the pixels of their background pictures. All their
// texts are Chinese; nothing here reads shared state or shows anything.
namespace advice {

// The family the advice pages write in (the report sheets' own: it has
// the Chinese glyphs and names the same font on every machine).
QString fontFamily();

// The person and result an advice sheet is drawn for.
struct SheetPerson
{
    QString uid, name, sex, testID, bodyType;
    int age = 200;       // years: the age of the result's person
    double weight = 0;   // kg
    double bmr = 0;      // kcal
};

// The site written at the foot of a sheet.
struct SheetSite
{
    QString unitName, unitPhone;
};

struct SheetInputs
{
    SheetPerson person;
    SheetSite site;
    QDate today;
};

// The sheets' texts and figures onto `painter`, whose coordinates are the
// background's pixels; fonts do not depend on the screen scale.
void paintNutritionSheet(QPainter &painter, const SheetInputs &in);
void paintFitnessSheet(QPainter &painter, const SheetInputs &in);

enum class Sheet { Nutrition, Fitness };

// A whole sheet: the background picture loaded from `backgroundPath` with
// the texts drawn over it. When the picture cannot be loaded the sheet is
// drawn on a white page of the sheet's size and `backgroundLoaded` is set
// to false.
QImage sheetPicture(Sheet sheet, const QString &backgroundPath, const SheetInputs &in,
                    bool *backgroundLoaded = nullptr);

// Where a sheet of `testID` is kept: `folder` + "nutrition-report_" or
// "fitness-report_" + the TestID + ".jpg". The TestID goes through the
// program's file-name rule (filenames::fileNamePart), so the file stays in
// the folder; a TestID of the program's own form (digits) is kept as it is.
QString sheetFileName(Sheet sheet, const QString &folder, const QString &testID);

// Writes `picture` as JPEG at quality 100, whole or not at all (an earlier
// file of that name stays as it was when the write fails). False on
// failure, with the reason in `*reason` where it is known.
bool savePicture(const QImage &picture, const QString &fileName, QString *reason = nullptr);

// The result of `testID` as the sheets draw it, its person aged as on
// `today` (the age of that result's person, as the report counts it with the
// age of today); none when no row is stored under it (or the database
// failed, with the text in `error`; so does a read of its person that
// could not run: no age is known then). BMR and weight are read as stored, in
// single precision.
std::optional<SheetPerson> loadSheetPerson(const QString &testID, const QDate &today, QString *error = nullptr);

// The site's name and phone from the first Unit row; none when there is
// no row, or when it could not be read: then `error` (when given) has the
// database's text (empty when the read ran).
std::optional<SheetSite> readSite(QString *error = nullptr);

// ---- the diet guidance page

// What the diet planning dialog hands to its guidance print.
struct GuidancePage
{
    QString name, sex;
    QString date;          // the day the dialog was opened, "yyyy-MM-dd"
    QString planLines[3];  // the plan sentence in three pieces, as the dialog shows them
    double basalKcal = 0;  // the plan's basal energy B
    double activityKcal = 0; // its activity energy A
    QString diagnosis;
    double dpiVal = 1.0;   // font sizes are divided by it: the device's dpi / 96 (a printer at 96 dpi: 1)
};

// The point size of a page font: `base` on the page, divided by the
// screen's scale dpiVal and cut to a whole number (the sheets' one rule,
// report::textfit::scaledPoints()).
int pagePointSize(double base, double dpiVal);

// The guidance texts onto `painter`, whose coordinates are the page
// background's pixels.
void paintGuidance(QPainter &painter, const GuidancePage &page);

// Whether the guidance page printed at `dpi` dots per inch shows the whole
// of its diagnosis: false when the diagnosis box has room for only part of
// it, which the page then cuts with "…". True for an empty diagnosis.
bool guidanceShowsWholeDiagnosis(const GuidancePage &page, int dpi);

// Draws `picture` onto the page of `painter` as large as it fits, keeping
// its proportions, from the page's top-left corner; afterwards the
// painter's coordinates are the picture's pixels. A null picture maps a
// white page of `fallbackSize`.
void mapPictureOntoPage(QPainter &painter, const QImage &picture, const QSize &fallbackSize);

} // namespace advice
