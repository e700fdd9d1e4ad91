#pragma once

#include "csvtext.h"
#include "persontable.h"
#include "textencoding.h"

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class QIODevice;

// Reading a result file: the program's own export (resultexport.h) or a
// file of the same field layout from elsewhere. The first line is the
// caption line; every later line is one result, its fields taken by
// position: 0 TestID, 1 DeviceType, 2 UUID, 3 UID, 4 Name, 5 Sex, 6 birth
// year or date, 7 Height, 8 TestDate, 9-127 the measured values, 128-131
// ASMI, OH, DW, Doctor, 132-157 the normal ranges (exportColumns() names
// them all). Fields are separated by ","; a field in double quotes may hold
// ",", doubled quotes and line breaks. Four more fields, as the export
// writes them, give back the diagnosis, the subcutaneous fat and the birth
// month and day.
namespace records {

// What became of one line.
enum class LineKind {
    Result,    // a result to store
    Empty,     // nothing in it
    Short,     // fewer than the 128 fields a result needs
    Malformed, // no TestID, no person number, no year in the birth field, a field count of no layout, or not readable
    Refused,   // not a result a measurement could have given (see readImportLine())
};

struct ImportLine
{
    LineKind kind = LineKind::Empty;
    QString testID;
    // The result in storage::ResultImportStore::columns() order.
    QVector<QVariant> values;
    // Its person, registered when the number is new and the result is
    // stored.
    storage::PersonRecord person;
    // Why a Malformed or Refused line is not taken (UI language).
    QString problem;
};

// One line's fields as the import takes them, on the day `today`.
// - Numbers are kept as the file writes them (so an exported result comes
//   back as it was stored); a line with a number field that holds no
//   number ("abc", "inf", "nan") is Refused, naming the column and value.
// - A field with nothing in it is no value (NULL), in every column; a field
//   of two quotes is an empty text (csvtext::field()): a value the program
//   exported comes back as it was stored. The person number is taken as
//   written after a leading "No.", blanks at its ends included.
// - The layouts: 128 to 132 fields (a line of fewer than 132 gets "0" for
//   the ASMI, OH, DW and Doctor it lacks), 158 (with the ranges; no
//   diagnosis, "0" subcutaneous fat) and 162 or more; a last field with
//   nothing in it (the "," a line may end in) is not counted. A line of
//   any other count is Malformed: a line cut short, or run together.
// - One birth date per line, the same in the result and its person: the
//   birth field ("1980", "1980-05-12" or "1980/5/12") gives the year, and
//   the month and day when it holds them, else the birth month and day
//   fields do; a month or day of 0 is not known (NULL). A line whose birth
//   field and month and day fields name different dates, or whose birth
//   date does not exist or is after the day of the TestID, is Refused.
// - Refused as well: a TestID that is not "yyyyMMddhhmmss" of an existing
//   calendar time or is after `today` (no measurement was taken then), a
//   TestDate that is not a date that exists, a person number the register
//   could not hold (personrules::registeredNumberProblem()), a whole number
//   (Body_age) beyond the 32-bit range.
ImportLine readImportLine(const QStringList &fields, const QDate &today);
// The same on the clock's today.
ImportLine readImportLine(const QStringList &fields);

struct ImportOutcome
{
    bool ok = false;       // false: nothing was stored (the error says why)
    int read = 0;          // lines after the caption line
    int stored = 0;        // results stored
    int alreadyStored = 0; // results whose TestID was stored before (or earlier in the file): not stored
    int skipped = 0;       // empty, short, unreadable and refused lines
    // Every line not stored (skipped or already stored), in file order:
    // where it begins in the file (the caption line is 1) and why. Only the
    // first listedLines of them are kept; the counts above hold them all.
    struct NotStored
    {
        int line = 0;
        QString reason;
    };
    QVector<NotStored> notStored;
    static constexpr int listedLines = 500;
    int persons = 0;       // persons registered
    bool cancelled = false;
    QString error;
};

// Called after each line with (done, total); false stops the import after
// that line, keeping what was stored so far.
using ImportProgress = std::function<bool(int done, int total)>;

// Imports the results of a file read from `in` in `encoding`
// (textencoding.h), a piece at a time, in one transaction: all the lines
// or, on a failure, none. The first line is the caption line, unless its
// first field is a TestID: then the file has none and it is a result line
// like the others. A last line without a line end that would be stored is
// stored only when `takeUnended` says so (csvtext::TakeUnended; asked before
// the transaction begins), else it is skipped and listed. A line whose person is not registered yet
// registers that person with the result when the register could hold it
// (personrules::registerProblem()); a line that stores no result
// registers no one. A result whose TestID is stored already is left as it
// is and its line is listed, saying whether the file holds other values
// for it.
ImportOutcome importResults(QIODevice &in, const textencoding::Encoding &encoding,
                            const ImportProgress &progress = {}, const csvtext::TakeUnended &takeUnended = {},
                            const QSqlDatabase &db = QSqlDatabase::database());

// The same for a whole file's bytes, read in the encoding their byte-order
// mark names, else as UTF-8 (a line that is not UTF-8 is refused).
ImportOutcome importResults(const QByteArray &bytes, const ImportProgress &progress = {},
                            const csvtext::TakeUnended &takeUnended = {},
                            const QSqlDatabase &db = QSqlDatabase::database());

} // namespace records
