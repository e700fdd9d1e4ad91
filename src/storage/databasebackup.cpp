#include "databasebackup.h"

#include "databasehealth.h"
#include "failurereason.h"
#include "filewrite.h"
#include "lockwait.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <optional>

namespace {

std::optional<int> rowCount(QSqlDatabase &db, const char *table, QSqlError *failure)
{
    QSqlQuery q(db);
    // The table names are the program's own.
    if (!q.exec(QStringLiteral("select count(*) from ") + QLatin1String(table)) || !q.next()) {
        *failure = q.lastError();
        return std::nullopt;
    }
    return q.value(0).toInt();
}

struct Copied
{
    QString error;
    // The results the database held before and after the copy: the least
    // and the most the copy may hold.
    int least = -1, most = -1;
};

// The database at `databaseFile` copied by SQLite into the empty file
// `into`: one consistent picture of it, whatever another program writes
// meanwhile. The results are counted before and after, so the copy can be
// checked against them.
Copied copyDatabase(const QString &databaseFile, const QString &options, int lockWaitMs, const QString &into,
                    const std::function<void(qint64)> &waiting)
{
    Copied copied;
    // Made on a thread of its own: SQLite's wait, in slices, as long as
    // the program's connection waits.
    const std::atomic<bool> neverStopped{false};
    const storage::LockWait::StoppableWait threadWait{lockWaitMs, &neverStopped, waiting};
    const QString connection = QStringLiteral("qx_backup_source");
    {
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        source.setDatabaseName(databaseFile);
        source.setConnectOptions(options);
        QSqlError failure;
        std::optional<int> before, after;
        if (!source.open()) {
            failure = source.lastError();
        } else {
            storage::LockWait::installStoppable(source, &threadWait);
            before = rowCount(source, "Result", &failure);
            if (before) {
                QSqlQuery vacuum(source);
                if (vacuum.prepare(QStringLiteral("VACUUM INTO ?"))) {
                    vacuum.addBindValue(into);
                    if (vacuum.exec())
                        after = rowCount(source, "Result", &failure);
                    else
                        failure = vacuum.lastError();
                } else {
                    failure = vacuum.lastError();
                }
            }
            source.close();
        }
        if (!after) {
            qWarning() << "backup not made:" << failure.text();
            copied.error = QCoreApplication::translate("backup", "备份没有完成:%1")
                               .arg(storage::failureReason(storage::sqliteWords(failure)));
        } else {
            copied.least = std::min(*before, *after);
            copied.most = std::max(*before, *after);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return copied;
}

// Checks the backup at `path` (integrity, and its results between `least`
// and `most`) and leaves it a file of its own (no write-ahead log). Empty
// when it is sound; else why not.
QString checkBackup(const QString &path, int least, int most, BackupResult *result)
{
    const QString connection = QStringLiteral("qx_backup_check");
    QString problem;
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        copy.setDatabaseName(path);
        QSqlQuery q(copy);
        auto unreadable = [&problem](const QSqlError &e) {
            problem = QCoreApplication::translate("backup", "备份文件无法检查:%1")
                          .arg(storage::failureReason(storage::sqliteWords(e)));
        };
        QStringList said;
        QSqlError failure;
        std::optional<int> results, persons;
        if (!copy.open()) {
            unreadable(copy.lastError());
        } else if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) {
            unreadable(q.lastError());
        } else {
            while (q.next())
                said << q.value(0).toString();
            q.finish();
            if (said != QStringList{QStringLiteral("ok")}) {
                qWarning() << "backup damaged:" << said;
                problem = QCoreApplication::translate("backup", "备份文件检查未通过(%1)")
                              .arg(said.mid(0, 3).join(QStringLiteral("; ")));
            } else if (!(results = rowCount(copy, "Result", &failure))
                       || !(persons = rowCount(copy, "Person", &failure))) {
                unreadable(failure);
            } else if (*results < least || *results > most) {
                problem = QCoreApplication::translate("backup", "备份中的测试结果(%1 条)与数据库中的(%2 条)不一致")
                              .arg(*results)
                              .arg(most);
            } else if (!q.exec(QStringLiteral("PRAGMA journal_mode = DELETE"))) {
                // One file, whatever the database's journal: a backup is
                // restored by putting it in the database's place.
                unreadable(q.lastError());
            } else {
                result->results = *results;
                result->persons = *persons;
            }
        }
        q.finish();
        copy.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}

// How long the program's connection waits for a lock (its driver option).
int lockWaitOf(const QString &options)
{
    const QString key = QStringLiteral("QSQLITE_BUSY_TIMEOUT=");
    for (const QString &option : options.split(QLatin1Char(';'))) {
        const QString o = option.trimmed();
        if (o.startsWith(key))
            return o.mid(key.size()).toInt();
    }
    return 5000; // the driver's own
}

// A backup stopped half way (the program killed) leaves its passing file
// and SQLite's journal of it. Each backup removes those of the folder that
// no backup has written to for a while: one still being made (by a second
// copy of the program) is written to all the time.
void removeLeftParts(const QDir &folder)
{
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    const QFileInfoList parts =
        folder.entryInfoList({QStringLiteral("quenmoraxdb*.part"), QStringLiteral("quenmoraxdb*.part-journal")},
                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &part : parts) {
        if (part.isSymLink() || part.lastModified().toUTC() >= stale)
            continue;
        qDebug() << "left by a backup stopped half way, removed:" << part.fileName();
        QFile::remove(part.absoluteFilePath());
    }
}

// What a backup tells while it is made, from its own thread.
struct BackupSteps
{
    std::function<void(const QString &part)> writing; // the copy is written into `part`
    std::function<void()> checking;                   // and is now checked
    std::function<void(qint64 waitedMs)> waiting;      // it waits for another program
};

BackupResult makeBackup(const QString &databaseFile, const QString &options, const QString &backupFolder,
                        const QDateTime &now, const BackupSteps &steps)
{
    BackupResult result;
    qDebug() << (QFile::exists(databaseFile) ? "dbfile exists" : "dbfile does not exists");
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
    const QDir folder(QDir::cleanPath(QFileInfo(backupFolder).absoluteFilePath()));
    const QString name = QStringLiteral("quenmoraxdb") + stamp;
    result.target = folder.filePath(name + QStringLiteral(".db"));
    qDebug() << stamp << result.target;
    if (!QFileInfo(databaseFile).isFile()) {
        result.error = QCoreApplication::translate("backup", "数据库文件 %1 不存在").arg(databaseFile);
    } else if (QString why; !filewrite::makeFolder(folder.path(), &why)) {
        result.error = why;
    } else if (QFile::exists(result.target) || QFileInfo(result.target).isSymLink()) {
        result.error = QCoreApplication::translate("backup", "%1 已经存在,请稍后再试")
                           .arg(QDir::toNativeSeparators(result.target));
    } else {
        removeLeftParts(folder);
        // Written under a passing name, and named only once it is checked.
        QTemporaryFile part(folder.filePath(name + QStringLiteral("-XXXXXX.part")));
        part.setAutoRemove(false);
        if (!part.open()) {
            result.error = QCoreApplication::translate("backup", "无法写入 %1: %2")
                               .arg(QDir::toNativeSeparators(result.target),
                                    filewrite::failureText(part, result.target));
        } else {
            const QString partPath = part.fileName();
            part.close();
            bool named = false;
            const auto leaveNothing = qScopeGuard([&] {
                if (!named)
                    QFile::remove(partPath);
            });
            if (steps.writing)
                steps.writing(partPath);
            const Copied copied = copyDatabase(databaseFile, options, lockWaitOf(options), partPath, steps.waiting);
            result.error = copied.error;
            if (result.error.isEmpty()) {
                if (steps.checking)
                    steps.checking();
                result.error = checkBackup(partPath, copied.least, copied.most, &result);
            }
            if (result.error.isEmpty()) {
                QFile backup(partPath);
                named = backup.rename(result.target);
                if (!named)
                    result.error = QCoreApplication::translate("backup", "无法写入 %1: %2")
                                       .arg(QDir::toNativeSeparators(result.target),
                                            filewrite::failureText(backup, result.target));
            }
            result.ok = named;
        }
    }
    if (!result.ok) {
        result.results = -1;
        result.persons = -1;
    }
    qDebug() << result.ok << result.error << "results:" << result.results << "persons:" << result.persons;
    return result;
}

} // namespace

BackupResult backupDatabase(const QSqlDatabase &database, const QString &backupFolder, const QDateTime &now,
                            const std::function<void(const BackupProgress &)> &shown)
{
    const QString databaseFile = database.databaseName();
    const QString options = database.connectOptions();
    BackupProgress progress;
    progress.total = QFileInfo(databaseFile).size() + QFileInfo(databaseFile + QStringLiteral("-wal")).size();
    std::mutex lock;
    QString part;
    std::atomic<bool> checking{false}, done{false};
    BackupSteps steps;
    steps.writing = [&](const QString &path) {
        const std::lock_guard<std::mutex> hold(lock);
        part = path;
    };
    steps.checking = [&] { checking = true; };
    // A wait is told while its slices go on: one not told for a while is over.
    std::atomic<qint64> waitedMs{0}, lastWaitNs{0};
    QElapsedTimer clock;
    clock.start();
    steps.waiting = [&](qint64 waited) {
        waitedMs = waited;
        lastWaitNs = clock.nsecsElapsed();
    };
    progress.lockWaitMs = lockWaitOf(options);
    BackupResult result;
    std::thread worker([&] {
        result = makeBackup(databaseFile, options, backupFolder, now, steps);
        done = true;
    });
    storage::LockWait::instance().holdWhile([&] { return !done; },
                                            [&] {
                                                QString path;
                                                {
                                                    const std::lock_guard<std::mutex> hold(lock);
                                                    path = part;
                                                }
                                                if (!path.isEmpty())
                                                    progress.written = QFileInfo(path).size();
                                                progress.checking = checking;
                                                const bool waitingNow =
                                                    lastWaitNs != 0 && clock.nsecsElapsed() - lastWaitNs < 200'000'000;
                                                progress.waitedMs = waitingNow ? waitedMs.load() : 0;
                                                if (shown)
                                                    shown(progress);
                                            });
    worker.join();
    return result;
}
