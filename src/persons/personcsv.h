#pragma once

#include "persontable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

// The person file: a header line, then one record per person (a quoted
// field may hold line breaks) with eight fields each followed by ",":
// UUID, "No." + UID, Name, Sex, BirthYear, Height, Phone, Note. Birth month
// and day are not part of it. A skipped record is told by the line it
// begins on.
namespace personcsv {

// Header of the file ("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注", translated).
QString header();

// Called after each row with (done, total); returns false to stop.
using Progress = std::function<bool(int done, int total)>;

struct ExportResult
{
    bool ok = false;
    int rows = 0;        // persons written
    bool cancelled = false;
    QString error;
};
// Writes every person of table Person to `out` in the local 8-bit encoding.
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
    int duplicates = 0;  // numbers already registered (left unchanged)
    int skipped = 0;     // lines not taken: too few fields, an unusable number, a refused value
    QVector<SkippedLine> skippedLines; // the same lines, in file order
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
// Reads a person file (UTF-8 or GB18030) without storing anything: every
// record after the header in file order, refused by the rules of
// importPersons() with birth years up to `thisYear`.
QVector<FileLine> readPersonFile(const QByteArray &file, int thisYear);

// Adds the persons of a person file (UTF-8 or GB18030) whose number is not
// yet registered, in one transaction. A line is skipped, with its reason,
// when it has too few fields, its number is unusable, or its name, birth
// year (up to `thisYear`) or height would be refused in the form; names
// are stored trimmed. A cancel keeps what was added so far.
ImportResult importPersons(const QByteArray &file, const Progress &progress = {}, int thisYear = 0);

} // namespace personcsv
