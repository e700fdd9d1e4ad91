#include "personcsv.h"

#include "clock.h"
#include "csvtext.h"
#include "personrules.h"
#include "failurereason.h"
#include "persontable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QVector>

namespace personcsv {

namespace {

// Looked up in the context the translation files hold these texts in:
// lupdate files a call of tr() under the namespace it stands in (personcsv).
QString tr(const char *text)
{
    return QCoreApplication::translate("personcsv", text);
}

// A field trimmed of blanks: no value (NULL) stays none, an empty text
// stays empty (csvtext::field()).
QString trimmedField(const QString &text)
{
    return text.isNull() ? QString() : text.trimmed();
}

} // namespace

QString header()
{
    return tr("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日");
}

QStringList knownHeaders()
{
    return {QStringLiteral("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日"),
            QStringLiteral("Site ID,Number,Name,Sex,Birth year,Height(cm),Phone, Note,Birth month,Birth day"),
            QStringLiteral("ID da unidade,Número,Nome,Sexo,Ano de nasc.,Altura(cm),Telefone, Observação,Mês de nasc.,"
                           "Dia de nasc."),
            header(), QStringLiteral("UUID,UID,Name,Sex,BirthYear,Height,Phone,Note,BirthMonth,BirthDay")};
}

ExportResult exportPersons(QIODevice &out, const Progress &progress)
{
    ExportResult result;
    const storage::PersonTable persons;
    const std::optional<int> total = persons.count(&result.error);
    if (!total) {
        result.error = storage::failureReason(result.error);
        return result;
    }
    // UTF-8 with its mark: spreadsheets and the program's own import read
    // every name as it was written.
    QByteArray chunk = csvtext::utf8Mark() + (header() + QStringLiteral("\r\n")).toUtf8();
    auto flush = [&]() {
        if (!chunk.isEmpty() && out.write(chunk) != chunk.size()) {
            result.error = out.errorString();
            result.writeFailed = true;
            return false;
        }
        chunk.clear();
        return true;
    };
    bool written = true;
    const bool read = persons.forEach(
        [&](const storage::PersonRecord &p) {
            QString line;
            for (const QString &value : {p.uuid, QStringLiteral("No.") + p.uid, p.name, p.sex, p.birthYear, p.height,
                                         p.phone, p.note, p.birthMonth, p.birthDay})
                line += csvtext::field(value) + QLatin1Char(',');
            line += QStringLiteral("\r\n");
            chunk += line.toUtf8();
            if (chunk.size() >= 64 * 1024 && !flush())
                return written = false;
            ++result.rows;
            if (progress && !progress(result.rows, *total)) {
                result.cancelled = true;
                return false;
            }
            return true;
        },
        &result.error);
    if (!read && written && !result.cancelled)
        result.error = storage::failureReason(result.error);
    if (!read || !written || !flush())
        return result;
    result.ok = true;
    return result;
}

FileLine readPersonRecord(const csvtext::Record &record, const QDate &today)
{
    FileLine read;
    read.line = record.line;
    if (record.problem != csvtext::Record::Problem::None) {
        read.problem = csvtext::problemText(record);
        return read;
    }
    const QStringList &fields = record.fields;
    if (fields.size() < 8) {
        read.problem = tr("格式不全");
        return read;
    }
    // Eight fields (earlier versions) or ten; nine is a record cut short.
    if (!csvtext::fieldCountFits(fields, [](int n) { return n == 8 || n >= 10; })) {
        read.problem = csvtext::fieldCountText(fields.size());
        return read;
    }
    // The number as the register that wrote the file holds it, blanks at
    // its ends included.
    QString uid = fields.at(1);
    if (uid.startsWith(QLatin1String("No.")))
        uid.remove(0, 3);
    const QString year = trimmedField(fields.at(4)), height = trimmedField(fields.at(5));
    const QString month = trimmedField(fields.value(8)), day = trimmedField(fields.value(9));
    const QString problem = personrules::registerProblem(uid, year, month, day, height, today);
    if (!problem.isEmpty()) {
        read.problem = tr("用户编号%1: %2").arg(uid, problem);
        return read;
    }
    storage::PersonRecord &p = read.person;
    // Each value as stored before: none stays none (NULL), an empty text
    // stays empty.
    p.uuid = fields.at(0);
    p.uid = uid;
    p.name = trimmedField(fields.at(2));
    p.sex = fields.at(3);
    p.birthYear = year;
    p.height = height;
    p.phone = fields.at(6);
    p.note = fields.at(7);
    p.birthMonth = month;
    p.birthDay = day;
    return read;
}

namespace {

// The encoding the import button finds for the file (a byte-order mark, the
// zero bytes of UTF-16 without one), else UTF-8: no operator to ask here.
textencoding::Encoding markedOrUtf8(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const textencoding::Inspection found = textencoding::inspect(buffer);
    return found.encoding.isValid() ? found.encoding : textencoding::Encoding{"UTF-8", found.markSize};
}

} // namespace

QVector<FileLine> readPersonFile(const QByteArray &file, const QDate &today)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    csvtext::Reader reader(buffer, markedOrUtf8(file));
    QVector<FileLine> out;
    csvtext::Record record;
    bool header = true;
    while (reader.next(&record)) {
        const FileLine read = readPersonRecord(record, today);
        if (header) {
            header = false;
            if (csvtext::isCaption(record, knownHeaders()))
                continue;
        }
        out << read;
    }
    return out;
}

ImportResult importPersons(QIODevice &in, const textencoding::Encoding &encoding, const Progress &progress,
                           const csvtext::TakeUnended &takeUnended, QDate today)
{
    ImportResult result;
    if (!today.isValid())
        today = Clock::instance().today();
    csvtext::Reader reader(in, encoding);
    const std::optional<int> records = reader.countRecords();
    if (!records) {
        result.error = reader.error();
        return result;
    }
    int total = qMax(0, *records - 1);
    // A last line without a line end: asked about before the transaction.
    const bool takeLast = reader.takesUnended(
        [today](const csvtext::Record &last) { return readPersonRecord(last, today).problem.isEmpty(); }, takeUnended);
    storage::PersonInserter inserter;
    if (!inserter.begin(&result.error)) {
        result.error = storage::failureReason(result.error);
        return result;
    }
    auto listLine = [&](int line, const QString &reason) {
        if (result.skippedLines.size() < ImportResult::listedLines)
            result.skippedLines.append({line, reason});
        qDebug().noquote() << "person file line" << line << "not taken:" << reason;
    };
    csvtext::Record record;
    bool header = true;
    int done = 0;
    while (reader.next(&record)) {
        FileLine read = readPersonRecord(record, today);
        if (header) {
            header = false;
            // A file without a header begins with a record: taken, or
            // counted and listed, like every other.
            if (csvtext::isCaption(record, knownHeaders()))
                continue;
            qDebug() << "person file without a header: its first line is a record";
            ++total;
        }
        if (read.problem.isEmpty() && !record.ended && !takeLast)
            read.problem = csvtext::unendedSkippedText();
        if (!read.problem.isEmpty()) {
            ++result.skipped;
            listLine(read.line, read.problem);
        } else {
            switch (inserter.add(read.person, &result.error)) {
            case storage::PersonInserter::Added::Failed:
                result.taken = 0;
                result.error = storage::failureReason(result.error);
                return result; // rolled back: nothing stored
            case storage::PersonInserter::Added::Duplicate:
                ++result.duplicates;
                listLine(read.line, tr("用户编号%1已存在,未改动").arg(read.person.uid));
                break;
            case storage::PersonInserter::Added::Inserted:
                ++result.taken;
                break;
            }
        }
        if (progress && !progress(++done, total)) {
            result.cancelled = true;
            break;
        }
    }
    if (!reader.error().isEmpty()) {
        result.error = reader.error();
        result.taken = 0;
        return result; // rolled back: the file could not be read to its end
    }
    if (!inserter.commit(&result.error)) {
        result.taken = 0;
        result.error = storage::failureReason(result.error);
        return result;
    }
    qDebug() << "persons imported:" << result.taken << "duplicates:" << result.duplicates << "skipped:"
             << result.skipped << (result.cancelled ? "(cancelled)" : "");
    result.ok = true;
    return result;
}

ImportResult importPersons(const QByteArray &file, const Progress &progress, const csvtext::TakeUnended &takeUnended,
                           QDate today)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    return importPersons(buffer, markedOrUtf8(file), progress, takeUnended, today);
}

} // namespace personcsv
