#include "personcsv.h"

#include "clock.h"
#include "csvtext.h"
#include "personrules.h"
#include "persontable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QVector>

namespace personcsv {

QString header()
{
    return QCoreApplication::translate("userdlg", "单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注");
}

ExportResult exportPersons(QIODevice &out, const Progress &progress)
{
    ExportResult result;
    const storage::PersonTable persons;
    const std::optional<int> total = persons.count(&result.error);
    if (!total)
        return result;
    const std::optional<QVector<storage::PersonRecord>> rows = persons.all(&result.error);
    if (!rows)
        return result;
    if (out.write(csvtext::encodeLocal(header() + QStringLiteral("\r\n"))) < 0) {
        result.error = out.errorString();
        return result;
    }
    for (const storage::PersonRecord &p : *rows) {
        QString line;
        for (const QString &value : {p.uuid, QStringLiteral("No.") + p.uid, p.name, p.sex, p.birthYear, p.height,
                                     p.phone, p.note})
            line += csvtext::field(value) + QLatin1Char(',');
        line += QStringLiteral("\r\n");
        if (out.write(csvtext::encodeLocal(line)) < 0) {
            result.error = out.errorString();
            return result;
        }
        ++result.rows;
        if (progress && !progress(result.rows, *total)) {
            result.cancelled = true;
            break;
        }
    }
    result.ok = true;
    return result;
}

namespace {

// Why a line of the person file cannot be taken, or an empty text.
QString lineProblem(const QStringList &fields, const QString &uid, int thisYear)
{
    if (fields.size() < 8)
        return QCoreApplication::translate("userdlg", "格式不全");
    const QString numberProblem = personrules::numberProblem(uid);
    if (!numberProblem.isEmpty())
        return QCoreApplication::translate("userdlg", "用户编号无效: %1").arg(numberProblem);
    for (const QString &problem : {personrules::nameProblem(fields.at(2)),
                                   personrules::birthYearProblem(fields.at(4), thisYear),
                                   personrules::heightProblem(fields.at(5))}) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace

QVector<FileLine> readPersonFile(const QByteArray &file, int thisYear)
{
    // Records, not lines: a quoted note may hold line breaks.
    const QVector<csvtext::Record> records = csvtext::records(csvtext::decode(file));
    QVector<FileLine> out;
    for (int i = 1; i < records.size(); ++i) {
        const QStringList &fields = records.at(i).fields;
        FileLine read;
        read.line = records.at(i).line;
        QString uid = fields.value(1);
        if (uid.startsWith(QLatin1String("No.")))
            uid.remove(0, 3);
        if (uid.contains(QLatin1Char(' ')))
            uid = uid.trimmed();
        read.problem = lineProblem(fields, uid, thisYear);
        if (read.problem.isEmpty()) {
            storage::PersonRecord &p = read.person;
            p.uuid = fields.at(0);
            p.uid = uid;
            p.name = fields.at(2).trimmed();
            p.sex = fields.at(3);
            p.birthYear = fields.at(4).trimmed();
            p.height = fields.at(5).trimmed();
            p.phone = fields.at(6);
            p.note = fields.at(7);
        }
        out << read;
    }
    return out;
}

ImportResult importPersons(const QByteArray &file, const Progress &progress, int thisYear)
{
    ImportResult result;
    if (thisYear <= 0)
        thisYear = Clock::instance().today().year();
    const QVector<FileLine> read = readPersonFile(file, thisYear);
    const int total = read.size();

    // The persons of the file, each with its line; the other lines are
    // skipped with their reason. Line 0 is the header.
    QVector<storage::PersonRecord> rows;
    QVector<int> lineOf;
    QVector<bool> skippedLine(total + 1, false);
    QVector<SkippedLine> skippedLines;
    QVector<int> skippedIndex; // the record of each skipped line
    for (int i = 1; i <= total; ++i) {
        const FileLine &l = read.at(i - 1);
        if (!l.problem.isEmpty()) {
            skippedLine[i] = true;
            skippedLines.append({l.line, l.problem});
            skippedIndex << i;
            continue;
        }
        rows << l.person;
        lineOf << i;
    }

    // Progress goes line by line, skipped lines included, and a line counts
    // once progress has passed it: after a person, its line and the skipped
    // lines up to the next person are told.
    int told = 0;
    auto tellUpTo = [&](int line) {
        while (told < line) {
            ++told;
            if (skippedLine.at(told))
                ++result.skipped;
            if (progress && !progress(told, total))
                return false;
        }
        return true;
    };
    if (!tellUpTo(rows.isEmpty() ? total : lineOf.first() - 1)) {
        result.cancelled = true;
    } else {
        const storage::PersonTable::ManyInserted inserted =
            storage::PersonTable().insertMany(rows, [&](int index) {
                return tellUpTo(index + 1 < rows.size() ? lineOf.at(index + 1) - 1 : total);
            });
        result.taken = inserted.inserted;
        result.duplicates = inserted.duplicates;
        result.cancelled = inserted.cancelled;
        if (!inserted.ok) {
            result.error = inserted.error;
            return result;
        }
    }
    // The skipped lines progress has passed.
    for (int k = 0; k < skippedLines.size(); ++k) {
        if (skippedIndex.at(k) <= told)
            result.skippedLines << skippedLines.at(k);
    }
    qDebug() << "persons imported:" << result.taken << "duplicates:" << result.duplicates << "skipped:"
             << result.skipped;
    result.ok = true;
    return result;
}

} // namespace personcsv
