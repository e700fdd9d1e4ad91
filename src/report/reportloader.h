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
};

// Fills `d` with the result in focus, its person and the site, then derives
// the ranges (deriveRanges()). Every value of an earlier load is replaced;
// the item flags are kept. Nothing found leaves empty texts and zeros.
LoadOutcome loadReport(ReportData &d, const LoadInputs &in);

// The age on `today` of the person of the stored result `row` (a whole
// row of table Result), as the report counts it with the age of today: from
// the birth date of the person's Person row, or from the result's own where
// the person is anonymous ("*") or not registered. UnknownAge for an empty
// row.
int resultPersonAge(const QSqlRecord &row, const QDate &today);

// The diagnosis and physician stored with the result `testID` (empty when
// there is none or the read fails).
struct DiagnosisTexts
{
    QString diagnosis, doctor;
};
DiagnosisTexts readDiagnosis(const QString &testID);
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
// as text. Nothing found, or a read that fails, leaves the lists empty.
void readTrend(ReportData &d, const QString &uid, int count = 5);

// Reads the item flags of the Print row of `sheetTag`; the military
// edition turns off body age, score and site. Every flag is overwritten: a
// missing table, row, column or NULL cell gives an empty flag.
void readPrintFlags(ReportData &d, const QString &sheetTag, const QString &junrenSheet);

} // namespace report
