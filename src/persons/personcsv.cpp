#include "personcsv.h"

#include "csvtext.h"
#include "personrules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace personcsv {

QString header()
{
    return QCoreApplication::translate("userdlg", "单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注");
}

ExportResult exportPersons(QIODevice &out, const Progress &progress)
{
    ExportResult result;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM Person")) || !query.next()) {
        result.error = query.lastError().text();
        return result;
    }
    const int total = query.value(0).toInt();
    if (!query.exec(QStringLiteral("SELECT UUID,UID,Name,Sex,BirthYear,Height,Phone,Note FROM Person ORDER BY ID"))) {
        result.error = query.lastError().text();
        return result;
    }
    if (out.write(csvtext::encodeLocal(header() + QStringLiteral("\r\n"))) < 0) {
        result.error = out.errorString();
        return result;
    }
    while (query.next()) {
        QString line;
        for (int i = 0; i < 8; ++i) {
            QString value = query.value(i).toString();
            if (i == 1)
                value.prepend(QStringLiteral("No."));
            line += csvtext::field(value) + QLatin1Char(',');
        }
        line += QStringLiteral("\r\n");
        if (out.write(csvtext::encodeLocal(line)) < 0) {
            result.error = out.errorString();
            return result;
        }
        ++result.rows;
        if (progress && !progress(result.rows, total)) {
            result.cancelled = true;
            break;
        }
    }
    result.ok = true;
    return result;
}

ImportResult importPersons(const QByteArray &file, const Progress &progress)
{
    ImportResult result;
    const QStringList lines = csvtext::lines(csvtext::decode(file));
    const int total = qMax(0, lines.size() - 1);

    QSqlDatabase db = QSqlDatabase::database();
    QSet<QString> registered;
    {
        QSqlQuery known(QStringLiteral("SELECT UID FROM Person"));
        while (known.next())
            registered.insert(known.value(0).toString());
    }
    if (!db.transaction()) {
        result.error = db.lastError().text();
        return result;
    }
    QSqlQuery insert;
    insert.prepare(QStringLiteral(
        "INSERT INTO Person (UUID, UID, Name, Sex, BirthYear, Height, Phone, Note)VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = csvtext::splitLine(lines.at(i));
        QString uid = fields.value(1);
        if (uid.startsWith(QLatin1String("No.")))
            uid.remove(0, 3);
        if (uid.contains(QLatin1Char(' ')))
            uid = uid.trimmed();
        // A line without a usable person number is skipped like a short one.
        if (fields.size() < 8 || !personrules::numberProblem(uid).isEmpty()) {
            ++result.skipped;
        } else if (registered.contains(uid)) {
            ++result.duplicates;
        } else {
            for (const QVariant &v : QVariantList{fields.at(0), uid, fields.at(2), fields.at(3), fields.at(4),
                                                  fields.at(5), fields.at(6), fields.at(7)})
                insert.addBindValue(v);
            if (!insert.exec()) {
                result.error = insert.lastError().text();
                db.rollback();
                result.taken = 0;
                return result;
            }
            registered.insert(uid);
            ++result.taken;
        }
        if (progress && !progress(i, total)) {
            result.cancelled = true;
            break;
        }
    }
    if (!db.commit()) {
        result.error = db.lastError().text();
        db.rollback();
        result.taken = 0;
        return result;
    }
    qDebug() << "persons imported:" << result.taken << "duplicates:" << result.duplicates << "skipped:"
             << result.skipped;
    result.ok = true;
    return result;
}

} // namespace personcsv

namespace personregister {

DeleteResult deletePersons(const QList<int> &ids, const personcsv::Progress &progress)
{
    DeleteResult result;
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        result.error = db.lastError().text();
        return result;
    }
    QSqlQuery remove;
    remove.prepare(QStringLiteral("delete from Person where ID=?"));
    for (int k = 0; k < ids.size(); ++k) {
        if (progress && !progress(k + 1, ids.size())) {
            result.cancelled = true;
            break;
        }
        remove.addBindValue(ids.at(k));
        if (!remove.exec()) {
            result.error = remove.lastError().text();
            db.rollback();
            result.deleted = 0;
            return result;
        }
        ++result.deleted;
    }
    if (!db.commit()) {
        result.error = db.lastError().text();
        db.rollback();
        result.deleted = 0;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace personregister
