#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The person file: a header line, then one line per person with eight
// fields each followed by ",": UUID, "No." + UID, Name, Sex, BirthYear,
// Height, Phone, Note. Birth month and day are not part of it.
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

struct ImportResult
{
    bool ok = false;     // false: nothing was stored (the error says why)
    int taken = 0;       // persons inserted
    int duplicates = 0;  // numbers already registered (left unchanged)
    int skipped = 0;     // lines with fewer than eight fields, or without a number
    bool cancelled = false;
    QString error;
};
// Adds the persons of a person file (UTF-8 or GB18030) whose number is not
// yet registered, in one transaction. A cancel keeps what was added so far.
ImportResult importPersons(const QByteArray &file, const Progress &progress = {});

} // namespace personcsv
