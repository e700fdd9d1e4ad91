#pragma once

#include "persontable.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>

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
    Malformed, // no TestID, no person number, no year in the birth field, or an open quote
    Refused,   // a TestID not of the program's form, a person the person form refuses, or a
               // whole number (Body_age, BirthMonth, BirthDay) beyond the 32-bit range
};

struct ImportLine
{
    LineKind kind = LineKind::Empty;
    // The result in storage::ResultImportStore::columns() order.
    QVariantList values;
    // Its person, registered when the number is new.
    storage::PersonRecord person;
    // Why a Malformed or Refused line is not taken (UI language).
    QString problem;
};

// One line's fields as the import takes them. Numbers are kept as the file
// writes them (so an exported result comes back as it was stored); a field
// that is no number is stored as 0 with the column's decimals, an empty one
// stays empty. A line of 128 to 131 fields gets "0" for ASMI, OH, DW and
// Doctor, one of fewer than 158 "0" for every range, one of fewer than 162
// no diagnosis and "0" subcutaneous fat. The birth field ("1980",
// "1980-05-12" or "1980/5/12") gives the year stored with the result and
// the person's year, month and day (the last two fields when it holds the
// year alone). Only TestIDs of the form "yyyyMMddhhmmss", person numbers
// the person form takes and whole numbers within the 32-bit range ("1e20"
// as a body age is none) are read; other lines are Refused.
ImportLine readImportLine(const QStringList &fields);

struct ImportOutcome
{
    bool ok = false;       // false: nothing was stored (the error says why)
    int read = 0;          // lines after the caption line
    int stored = 0;        // results stored
    int alreadyStored = 0; // results whose TestID was stored before (or earlier in the file)
    int skipped = 0;       // empty, short, malformed and refused lines
    // The same lines: where they are in the file (the caption line is 1) and why.
    struct SkippedLine
    {
        int line = 0;
        QString reason;
    };
    QVector<SkippedLine> skippedLines;
    int persons = 0;       // persons registered
    bool cancelled = false;
    QString error;
};

// Called after each line with (done, total); false stops the import after
// that line, keeping what was stored so far.
using ImportProgress = std::function<bool(int done, int total)>;

// Imports the results of a file's bytes (UTF-8, with or without a
// byte-order mark, or GB18030) in one transaction: all the lines or, on a
// failure, none. A line whose person is not registered yet is taken only
// when the person form would take that person (name, birth year up to this
// year, birth date, height).
ImportOutcome importResults(const QByteArray &bytes, const ImportProgress &progress = {},
                            const QSqlDatabase &db = QSqlDatabase::database());

} // namespace records
