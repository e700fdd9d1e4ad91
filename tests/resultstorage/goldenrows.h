#pragma once

// What every end-to-end test against the fake instrument shares, with or
// without a window: the waits, the fixture person, the expected rows in
// golden/ (GOLDEN_DIR) and the comparison of stored rows with them. The pace
// of the link and the fake's timings are linkpace.h's.

#include "fakeinstrument.h"
#include "linkpace.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QtTest>

namespace e2ekit {

constexpr int kConnectMs = 15000;
constexpr int kResultMs = 60000;

const QDateTime kInstrumentTime(QDate(2024, 11, 8), QTime(9, 30, 15));
const QDateTime kPcTime(QDate(2024, 11, 8), QTime(9, 31, 0));

using Row = QMap<QString, QString>;

// golden/<name>.row: "Column<TAB>value" per line.
inline Row readGolden(const QString &name)
{
    Row row;
    QFile file(QStringLiteral(GOLDEN_DIR "/") + name + QStringLiteral(".row"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return row;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            row.insert(line.left(tab), line.mid(tab + 1));
    }
    return row;
}

inline QList<Row> storedRows()
{
    QList<Row> rows;
    QSqlQuery query(QStringLiteral("SELECT * FROM Result ORDER BY TestID"));
    while (query.next()) {
        Row row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i).toString());
        rows << row;
    }
    return rows;
}

// Every column of the expected row equals the stored one (numbers compared
// as numbers, so "72.5" and "72.50" agree only when both read the same).
inline QString rowMismatch(const Row &expected, const Row &stored)
{
    QStringList wrong;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!stored.contains(it.key())) {
            wrong << it.key() + QStringLiteral(": no such column");
            continue;
        }
        const QString got = stored.value(it.key());
        bool a = false, b = false;
        const double x = it.value().toDouble(&a), y = got.toDouble(&b);
        const bool same = (a && b) ? qAbs(x - y) < 1e-6 : it.value() == got;
        if (!same)
            wrong << QStringLiteral("%1: expected '%2', stored '%3'").arg(it.key(), it.value(), got);
    }
    return wrong.join(QLatin1String("; "));
}

inline void registerFixturePerson()
{
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO Person (UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height) "
                                  "VALUES (?,?,?,?,?,?,?)"));
    for (const QVariant &v : {QVariant(QStringLiteral("12")), QVariant(QStringLiteral("张伟")),
                              QVariant(QStringLiteral("男")), QVariant(1985), QVariant(6), QVariant(15),
                              QVariant(QStringLiteral("176.0"))})
        insert.addBindValue(v);
    QVERIFY2(insert.exec(), qPrintable(insert.lastQuery()));
}

} // namespace e2ekit
