#pragma once

#include "reportdata.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

// Loading the values of a report from the local database (the default
// connection) and deriving the ranges the sheets print.
namespace report {

// What the loader reads of the shared state.
struct LoadInputs
{
    QString currentTestID;  // the result in focus; "0" none; empty or with "-": the person's newest
    QString currentPerson;  // the person whose newest result is taken when there is no TestID
    QString ageMode;        // "record": the age in the test year
    QString junrenSheet;    // "junren": military normal ranges
    QDate today;
};

struct LoadOutcome
{
    bool found = false; // a Result row was loaded
    QString uid;        // its person's UID (empty when none was found)
    // The database's text of the first read that could not run (the site,
    // the result, its person); empty when every read ran. Then the values
    // are not the stored report: a sheet drawn from them is never printed,
    // saved or sent as the report.
    QString readFailure;
};

// Fills `d` with the result in focus, its person and the site, then derives
// the ranges (deriveRanges()). Every value of an earlier load is replaced;
// the item flags are kept. Nothing found leaves empty texts and zeros; a
// read that could not run leaves them too and says so (readFailure).
LoadOutcome loadReport(ReportData &d, const LoadInputs &in);

// The age on `today` of the person of the stored result `row` (a whole
// row of table Result), as the report counts it with the age of today: from
// the birth date of the person's Person row, or from the result's own where
// the person is anonymous ("*") or not registered. UnknownAge for an empty
// row. A Person read that could not run gives UnknownAge too, with the
// database's text in `error` (when given; empty when it ran).
int resultPersonAge(const QSqlRecord &row, const QDate &today, QString *error = nullptr);

// The age in the test year of the person of the stored result `row`: the
// test year (the first four characters of its TestID) less the result's
// birth year, as a report counts it by the answer "record" (see
// agequestion::askMode()).
int ageInTestYear(const QSqlRecord &row);

// The diagnosis and physician stored with the result `testID` (empty when
// there is none). A read that could not run gives empty texts that are no
// answer, and the database's text in `error` (when given; empty when the
// read ran).
struct DiagnosisTexts
{
    QString diagnosis, doctor;
};
DiagnosisTexts readDiagnosis(const QString &testID, QString *error = nullptr);
// Stores them with the result `testID`; a TestID without a row writes
// nothing and is no failure. The database's error text when it fails.
bool storeDiagnosis(const QString &testID, const DiagnosisTexts &texts, QString *error = nullptr);

// The ranges a result row does not hold: ASMI limit, segment ranges,
// military norms (junrenSheet "junren"), the children's height and weight
// ranges for ages 3 to 18, and the middle of every range.
void deriveRanges(ReportData &d, const QString &junrenSheet);

// A height in cm as feet and whole inches, e.g. 175 -> 5'9, 182.8 -> 6'0.
QString feetAndInches(double cm);

// Fills the trend lists of `d` with the newest results of person `uid`
// (at most `count`), oldest first. The number is a bound value, compared
// as text. Nothing found, or a read that fails, leaves the lists empty;
// returns the database's text of a read that could not run (else empty).
QString readTrend(ReportData &d, const QString &uid, int count = 5);

// Reads the item flags of the Print row of `sheetTag`; the military
// edition turns off body age, score and site. Every flag is overwritten: a
// missing row, column or NULL cell gives an empty flag. Returns the
// database's text of a read that could not run (else empty).
QString readPrintFlags(ReportData &d, const QString &sheetTag, const QString &junrenSheet);

} // namespace report
