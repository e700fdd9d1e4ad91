#include "localdatabase.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

static void initDbResource()
{
    Q_INIT_RESOURCE(db);
}

namespace localdb {

QString fileName()
{
    return QStringLiteral("quenmoraxdb.db");
}

QStringList requiredTables()
{
    return {QStringLiteral("Unit"),      QStringLiteral("IP"),        QStringLiteral("Report"),
            QStringLiteral("language"),  QStringLiteral("DB"),        QStringLiteral("FTP"),
            QStringLiteral("Person"),    QStringLiteral("Result"),    QStringLiteral("Print"),
            QStringLiteral("RemotedbP"), QStringLiteral("RemotedbR"), QStringLiteral("httpBCA"),
            QStringLiteral("food")};
}

QString schemaScript()
{
    initDbResource();
    QFile file(QStringLiteral(":/db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList splitStatements(const QString &script)
{
    QStringList statements;
    QString current;
    bool inQuote = false;
    const int n = script.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        if (!inQuote && c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            while (i < n && script.at(i) != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\''))
            inQuote = !inQuote; // a doubled quote toggles twice and stays inside
        if (!inQuote && c == QLatin1Char(';')) {
            const QString s = current.trimmed();
            if (!s.isEmpty())
                statements << s;
            current.clear();
            continue;
        }
        current += c;
    }
    const QString rest = current.trimmed();
    if (!rest.isEmpty())
        statements << rest;
    return statements;
}

bool createSchema(QSqlDatabase &db, QString *error)
{
    const QStringList statements = splitStatements(schemaScript());
    if (statements.isEmpty()) {
        if (error)
            *error = QStringLiteral("the schema script is missing from the program");
        return false;
    }
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            if (error)
                *error = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    // Every installation gets its own site identifier.
    query.prepare(QStringLiteral("update Unit set UUID=?"));
    query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!query.exec()) {
        if (error)
            *error = query.lastError().text();
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

QStringList missingTables(const QSqlDatabase &db)
{
    const QStringList present = db.tables();
    QStringList missing;
    for (const QString &name : requiredTables()) {
        if (!present.contains(name))
            missing << name;
    }
    return missing;
}

OpenResult openDefault(const QString &path)
{
    OpenResult result;
    const QFileInfo info(path);
    const bool existed = info.exists();

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);

    if (existed && !info.isFile()) {
        result.error = QStringLiteral("%1 is not a database file").arg(path);
        return result;
    }
    if (!db.open()) {
        result.error = db.lastError().text();
        return result;
    }
    if (!existed) {
        qDebug() << "database file missing, creating it from the schema:" << path;
        QString error;
        if (!createSchema(db, &error)) {
            db.close();
            QFile::remove(path);
            result.error = error;
            return result;
        }
        result.created = true;
        qDebug() << "database created:" << path;
    }
    // An unreadable file only shows itself on the first statement.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        result.error = probe.lastError().text();
        return result;
    }
    const QStringList missing = missingTables(db);
    if (!missing.isEmpty()) {
        result.error = QStringLiteral("missing tables: %1").arg(missing.join(QStringLiteral(", ")));
        return result;
    }
    result.ok = true;
    return result;
}

bool writeFreshDatabase(const QString &path, QString *error)
{
    QFile::remove(path);
    const QString connection = QStringLiteral("qx_makedb");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
        } else {
            ok = createSchema(db, error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace localdb
