#pragma once

#include "remotemaps.h"

#include <QStringList>

// The remote tables of the tests, under the names of the shipped mappings
// (RemotedbR, RemotedbP): Result with every mapped column (Weight numeric,
// BirthYear integer, the rest text) and Person with one person, R100. They
// are made the way a site's own script makes them, without quotes, so
// PostgreSQL keeps every name in lower case while the mappings spell them
// in mixed case.
// The columns of the remote result table, each with its type: `key` for
// TestID, `number` for Weight, `whole` for BirthYear, text for the rest.
inline QStringList remoteResultColumns(const QString &key, const QString &number, const QString &whole)
{
    QStringList columns;
    for (const QString &c : remotedb::resultMapColumns()) {
        if (c == QLatin1String("Resulttable") || c == QLatin1String("ID") || c == QLatin1String("Uploaded"))
            continue;
        QString type = QStringLiteral("text");
        if (c == QLatin1String("TestID"))
            type = key;
        else if (c == QLatin1String("Weight"))
            type = number;
        else if (c == QLatin1String("BirthYear"))
            type = whole;
        columns << QStringLiteral("%1 %2").arg(c, type);
    }
    return columns;
}

inline QStringList remoteTables(bool sqlite, const QString &role = QStringLiteral("qxuser"))
{
    const QStringList columns =
        remoteResultColumns(QStringLiteral("text PRIMARY KEY"), QStringLiteral("numeric"), QStringLiteral("integer"));
    QStringList statements = {
        QStringLiteral("CREATE TABLE Result (%1)").arg(columns.join(QStringLiteral(", "))),
        QStringLiteral("CREATE TABLE Person (UUID text, UID text, Name text, Sex text, BirthYear text, "
                       "BirthMonth text, Height text, Phone text, Note text)"),
        QStringLiteral("INSERT INTO Person VALUES ('s', 'R100', '王小明', '男', '1985-03-02', '3', '172.5', "
                       "'139', 'vip')"),
    };
    if (!sqlite)
        statements << QStringLiteral("GRANT ALL ON Result, Person TO %1").arg(role);
    return statements;
}


// The remote result table on MariaDB, as a site's own script makes it,
// with the table engine named: MyISAM keeps every row it was given, even
// inside a transaction that is rolled back; InnoDB rolls back.
inline QStringList remoteResultTableMariaDb(const QString &engine)
{
    const QStringList columns = remoteResultColumns(QStringLiteral("varchar(32) PRIMARY KEY"), QStringLiteral("double"),
                                                    QStringLiteral("integer"));
    return {QStringLiteral("DROP TABLE IF EXISTS Result"),
            QStringLiteral("CREATE TABLE Result (%1) ENGINE=%2 DEFAULT CHARSET=utf8mb4")
                .arg(columns.join(QStringLiteral(", ")), engine)};
}
