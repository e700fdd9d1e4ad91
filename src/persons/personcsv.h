#pragma once

#include "csvtext.h"
#include "persontable.h"
#include "textencoding.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

// The person file: UTF-8 with its byte-order mark as the program writes
// it; a header line, then one record per person (a quoted field may hold
// line breaks) with ten fields each followed by ",": UUID, "No." + UID,
// Name, Sex, BirthYear, Height, Phone, Note, BirthMonth, BirthDay. Files
// of earlier versions have the first eight alone (no birth month and day)
// and are read as well. A record is told by the line it begins on.
namespace personcsv {

// Header of the file ("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日",
// translated).
QString header();
// The header lines a person file may begin with: the header in Chinese,
// English and Portuguese (and in the UI language's wording now; the eight
// names of earlier versions are its beginning), and the register's column
// names (a spreadsheet's caption).
QStringList knownHeaders();

// Called after each row with (done, total); returns false to stop.
using Progress = std::function<bool(int done, int total)>;

struct ExportResult
{
    bool ok = false;
    int rows = 0;        // persons written
    bool cancelled = false;
    bool writeFailed = false; // the error is a write to `out` that failed (its words are the writer's to give)
    QString error;
};
// Writes every person of table Person to `out`, read one at a time.
ExportResult exportPersons(QIODevice &out, const Progress &progress = {});

// A line of the file that was not taken: its number in the file (the
// header is line 1) and why, as shown to the operator.
struct SkippedLine
{
    int line = 0;
    QString reason;
};

struct ImportResult
{
    bool ok = false;     // false: nothing was stored (the error says why)
    int taken = 0;       // persons inserted
    int duplicates = 0;  // numbers already registered, or earlier in the file (left unchanged)
    int skipped = 0;     // lines not taken: unreadable, too few fields, a person the register cannot hold
    // The lines not taken and the duplicates, in file order with why: the
    // first listedLines of them (the counts hold them all).
    QVector<SkippedLine> skippedLines;
    static constexpr int listedLines = 500;
    bool cancelled = false;
    QString error;
};

// One record of a person file after the header, as read: the person it
// holds, or why it cannot be taken.
struct FileLine
{
    int line = 0;                  // where the record begins in the file
    QString problem;               // why it is not taken; empty when it is
    storage::PersonRecord person;  // the person, when it is taken
};
// What one record of the file holds: a person the register can hold
// (personrules::registerProblem(), born no later than `today`), each
// value as the export wrote it (no value, an empty text or a text; the
// number after its "No." with any blanks at its ends), or why not (a
// record of nine fields is one cut short).
FileLine readPersonRecord(const csvtext::Record &record, const QDate &today);
// Reads a whole person file's bytes (in the encoding their byte-order mark
// names, else UTF-8) without storing anything: every record after the
// header in file order (the first record too when it is no header
// (knownHeaders()): a file without one).
QVector<FileLine> readPersonFile(const QByteArray &file, const QDate &today);

// Adds the persons of a person file read from `in` in `encoding`, a piece
// at a time, whose number is not yet registered, in one transaction. A
// record is skipped, with its reason, when it cannot be read or
// readPersonRecord() refuses it; names are stored trimmed. The first
// record is the header unless it reads as a person (a file without a
// header). A last record without a line end is added only when
// `takeUnended` says so (csvtext::TakeUnended; asked before the
// transaction begins), else it is skipped. `today`
// is the clock's when not given. A cancel keeps what was added so far.
ImportResult importPersons(QIODevice &in, const textencoding::Encoding &encoding, const Progress &progress = {},
                           const csvtext::TakeUnended &takeUnended = {}, QDate today = QDate());
// The same for a whole file's bytes (the byte-order mark's encoding, else UTF-8).
ImportResult importPersons(const QByteArray &file, const Progress &progress = {},
                           const csvtext::TakeUnended &takeUnended = {}, QDate today = QDate());

} // namespace personcsv
