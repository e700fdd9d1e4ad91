/*
 * Sorts SQLite errors into damage or lock errors, by the low byte of the driver's native code or
 * else by the message text. A single DatabaseHealth keeps the first damage it is told of, switches
 * that connection to query-only and emits damaged once, until reset() clears it. probeWritable
 * tests whether a write could go through by creating a table inside a write transaction and
 * rolling it back.
 */
#include "databasehealth.h"

#include "tablesupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

bool isDamageError(const QSqlError &error)
{
    // SQLITE_CORRUPT (11) and SQLITE_NOTADB (26), with or without their
    // extended codes; older drivers give only the text.
    bool numeric = false;
    // Masking keeps the primary code of an extended one: 267 & 0xff = 11, so it counts as damage.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && (code == 11 || code == 26))
        return true;
    const QString text = error.databaseText();
    return text.contains(QLatin1String("malformed"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("file is not a database"), Qt::CaseInsensitive);
}

bool isLockError(const QSqlError &error)
{
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), with or without their extended
    // codes; older drivers give only the text.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && (code == 5 || code == 6))
        return true;
    return error.databaseText().contains(QLatin1String("is locked"), Qt::CaseInsensitive);
}

DatabaseHealth &DatabaseHealth::instance()
{
    static DatabaseHealth health;
    return health;
}

void DatabaseHealth::noteFailure(const QSqlError &error, QSqlDatabase db)
{
    // Only the first damage is noted: later ones return here, so m_detail keeps the first text and
    // damaged is emitted once until reset().
    if (m_damaged || !isDamageError(error))
        return;
    m_damaged = true;
    m_detail = error.databaseText().trimmed().isEmpty() ? error.text() : error.databaseText();
    qCritical() << "the local database is damaged:" << m_detail
                << "- nothing is written to it until the program starts again";
    if (db.isOpen()) {
        QSqlQuery stop(db);
        // If the switch fails it is only logged; the damage is still recorded and emitted.
        if (!stop.exec(QStringLiteral("PRAGMA query_only = 1")))
            qCritical() << "the database could not be switched to query-only:" << stop.lastError().text();
    }
    emit damaged(m_detail);
}

QString DatabaseHealth::operatorText(const QString &detail)
{
    return QCoreApplication::translate("storage",
                                       "本地数据库文件 quenmoraxdb.db 已损坏(%1)。\n"
                                       "为保护已保存的数据,本次运行不再向数据库写入任何内容:新的测量结果和修改都不会保存。\n"
                                       "请关闭软件,用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 quenmoraxdb.db,"
                                       "然后重新启动软件。")
        .arg(detail);
}

void DatabaseHealth::reset()
{
    m_damaged = false;
    m_detail.clear();
}

QString sqliteWords(const QSqlError &e)
{
    return e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed();
}

bool probeWritable(QSqlDatabase &db, QString *reason, bool *locked)
{
    auto fail = [&](const QSqlError &error) {
        if (reason)
            *reason = sqliteWords(error);
        if (locked)
            *locked = isLockError(error);
        return false;
    };
    if (QSqlError begun; !beginWriting(db, &begun))
        return fail(begun);
    QSqlQuery probe(db);
    // The table is never kept: the rollback undoes it whether or not it was created.
    const bool ok = probe.exec(QStringLiteral("CREATE TABLE qx_write_probe (x)"));
    const QSqlError error = probe.lastError();
    probe.finish();
    db.rollback();
    // fail runs only when the create failed, so on success reason and locked are left as the
    // caller set them.
    return ok || fail(error);
}

} // namespace storage
