#include "benchdata.h"

#include "localdatabase.h"

#include <QDateTime>
#include <QVariant>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool makeBigDatabase(const QString &path, int persons, int results, QString *error)
{
    if (!localdb::writeFreshDatabase(path, error))
        return false;
    const QString connection = QStringLiteral("qx_benchdata");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery person(db);
        ok = ok && person.prepare(QStringLiteral(
                       "insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                       "VALUES('bench',?,?,?,?,?,?,?,'','')"));
        for (int i = 0; ok && i < persons; ++i) {
            person.addBindValue(QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')));
            person.addBindValue(QStringLiteral("Person %1").arg(i));
            person.addBindValue(i % 2 ? QStringLiteral("女") : QStringLiteral("男"));
            person.addBindValue(1940 + i % 70);
            person.addBindValue(1 + i % 12);
            person.addBindValue(1 + i % 28);
            person.addBindValue(QString::number(150.0 + i % 40, 'f', 1));
            ok = person.exec();
        }
        QSqlQuery result(db);
        ok = ok && result.prepare(QStringLiteral(
                       "insert into Result(TestID,UID,Name,Sex,Height,TestDate,Weight,PBF,BMI,BMR,bodyType)"
                       "values(?,?,?,?,?,?,?,?,?,?,?)"));
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; ok && i < results; ++i) {
            const int p = persons > 0 ? i % persons : 0;
            const QDateTime at = start.addSecs(qint64(i) * 97);
            result.addBindValue(at.toString(QStringLiteral("yyyyMMddhhmmss")));
            result.addBindValue(QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0')));
            result.addBindValue(QStringLiteral("Person %1").arg(p));
            result.addBindValue(p % 2 ? QStringLiteral("女") : QStringLiteral("男"));
            result.addBindValue(QString::number(150.0 + p % 40, 'f', 1));
            result.addBindValue(at.toString(QStringLiteral("yyyy-MM-dd")));
            result.addBindValue(QString::number(50.0 + i % 40, 'f', 1));
            result.addBindValue(QString::number(15.0 + i % 20, 'f', 1));
            result.addBindValue(QString::number(19.0 + i % 10, 'f', 1));
            result.addBindValue(QString::number(1200 + i % 40 * 10));
            result.addBindValue(QString::number(1 + i % 9));
            ok = result.exec();
        }
        if (!ok && error)
            *error = db.lastError().text() + person.lastError().text() + result.lastError().text();
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
