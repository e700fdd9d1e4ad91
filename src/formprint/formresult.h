#pragma once

#include "resultcolumns.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

// The values one page of a form prints: the columns of the result, named
// from the one list of Result columns, and the values worked out from them
// once per result.
namespace formprint {

constexpr double PoundsPerKilogram = 2.2046;

struct FormResult
{
    using Column = storage::ResultColumn;

    // A column of the row; no row reads as the empty text or 0.
    QString text(Column column) const { return m_values[size_t(column)].toString(); }
    int whole(Column column) const { return m_values[size_t(column)].toInt(); }
    double value(Column column) const { return m_values[size_t(column)].toDouble(); }
    // The pound value (kilograms x 2.2046) of a mass column (the whole-body
    // masses, the segments' fat, muscle and water, the weight and muscle
    // ranges); 0 for a column the forms print in kilograms only.
    double lb(Column column) const;

    int testYear = 0;   // the first four characters of TestID
    // The person's age as the report of this result counts it: today's in
    // completed years (report::resultPersonAge(), worked out when the job
    // reads the result) or, by the operator's answer for a result of
    // another year, the test year less the birth year.
    int ageToday = 0;
    int ageInTestYear = 0;
    int age = 0;        // the age the page prints: countAgeBy() chooses it
    // The age by the rule `ageMode` ("record": in the test year; any other:
    // today's).
    void countAgeBy(const QString &ageMode)
    {
        age = ageMode == QLatin1String("record") ? ageInTestYear : ageToday;
    }
    // Whether the report of this result is the children's sheet (a stored
    // result whose person is a child by the age the page prints).
    bool isChilds() const;
    QString dateText;   // "yyyy-MM-dd  hh:mm:ss" cut out of TestID
    double FatMin = 0.0, FatMax = 0.0, fatMiddle = 0.0; // from Weight and the PBF range (kg)
    double fatMinLb = 0.0, fatMaxLb = 0.0;
    double boneMinLb = 0.0, boneMaxLb = 0.0;
    double proteinMinLb = 0.0, proteinMaxLb = 0.0;
    double waterMinLb = 0.0, waterMaxLb = 0.0;
    int bodyTypeCode = 0; // 1..9, 0 when BodyType names none

    friend FormResult formResultFromRecord(const QSqlRecord &row);

private:
    std::array<QVariant, storage::ResultColumnCount> m_values;
};

// The values of `row` (a whole row of table Result) and those worked out
// from them; an empty record gives empty texts and zeros. The age is the
// one in the test year until the job counts it by today
// (readFormResults()).
FormResult formResultFromRecord(const QSqlRecord &row);

// The body-type code of a BodyType text: the digit or the Chinese name.
int bodyTypeCode(const QString &bodyType);

// The test date text of a TestID: "2023-11-08  09:30:15".
QString testDateText(const QString &testID);

// Whether a print-list entry stands for "the person's last result": "0" or
// any text with a "-" in it.
bool meansLastResultOfPerson(const QString &entry);

// The result row a print-list entry prints: the row of that TestID, or for
// "0" and entries with "-" the newest result of `currentPerson`. Values are
// bound, never spliced into the statement. No row: an empty record. A read
// that could not run gives an empty record too, with the database's text
// in `error` (when given; empty when the read ran).
QSqlRecord readResultRow(const QString &entry, const QString &currentPerson, QString *error = nullptr);

// The sheet type a job on `testIDs` prints on: the one chosen in the
// settings (Report.Selected), or for a choice that follows the instrument
// the model that measured the first result of the list. The database's
// text of a read that could not run in `error` (when given; else empty).
QString jobSheetFor(const QStringList &testIDs, const QString &currentPerson, QString *error = nullptr);

} // namespace formprint
