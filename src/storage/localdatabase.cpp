#include "localdatabase.h"

#include "csvtext.h"
#include "databasehealth.h"
#include "foodtable.h"
#include "lockwait.h"
#include "resultcolumns.h"
#include "tablesupport.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>
#include <QVector>

#include <algorithm>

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
    // Table Result is written from the list of its columns.
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("-- @Result\n"), storage::resultTableStatement() + QStringLiteral(";\n"));
}

QString starterFoods()
{
    initDbResource();
    QFile file(QStringLiteral(":/db/foods.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The program's own file, written in UTF-8.
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(csvtext::utf8Mark()))
        bytes.remove(0, csvtext::utf8Mark().size());
    return QString::fromUtf8(bytes);
}

namespace {

// The starter foods into an open database, inside the caller's transaction.
bool loadStarterFoods(QSqlDatabase &db, QString *error)
{
    const storage::foodcsv::Parsed parsed = storage::foodcsv::read(starterFoods());
    if (parsed.foods.isEmpty())
        return storage::failWith(error, QStringLiteral("the starter foods are missing from the program"));
    return storage::FoodTable(db).insertNew(parsed.foods, error).has_value();
}

} // namespace

qint32 applicationId()
{
    return 0x51584442; // "QXDB"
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

bool createSchema(QSqlDatabase &db, QString *error, QSqlError *failure)
{
    auto failed = [&](const QSqlError &e) {
        if (error)
            *error = e.text();
        if (failure)
            *failure = e;
        return false;
    };
    const QStringList statements = splitStatements(schemaScript());
    if (statements.isEmpty()) {
        if (error)
            *error = QStringLiteral("the schema script is missing from the program");
        return false;
    }
    QSqlError begun;
    if (!storage::beginWriting(db, &begun))
        return failed(begun);
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            const QSqlError e = query.lastError();
            db.rollback();
            return failed(e);
        }
    }
    if (!loadStarterFoods(db, error)) {
        db.rollback();
        return false;
    }
    // The file is marked as the program's own: only such a file is ever
    // brought up to date in place.
    if (!query.exec(QStringLiteral("PRAGMA application_id = %1").arg(applicationId()))) {
        const QSqlError e = query.lastError();
        db.rollback();
        return failed(e);
    }
    // Every installation gets its own site identifier.
    query.prepare(QStringLiteral("update Unit set UUID=?"));
    query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!query.exec()) {
        const QSqlError e = query.lastError();
        db.rollback();
        return failed(e);
    }
    if (!db.commit())
        return failed(db.lastError());
    return true;
}

namespace {

// The table a schema statement makes or fills, or empty.
QString statementTable(const QString &statement)
{
    static const QRegularExpression head(
        QStringLiteral("^\\s*(?:CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?|INSERT\\s+INTO\\s+|"
                       "CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+\\S+\\s+ON\\s+)\"?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(statement);
    return m.hasMatch() ? m.captured(1) : QString();
}

struct Column
{
    QString name, type, defaultValue;
    bool notNull = false;
    bool key = false;
};

QVector<Column> columnsOf(QSqlDatabase &db, const QString &table, QSqlError *failure = nullptr)
{
    QVector<Column> columns;
    QSqlQuery q(db);
    // The table name comes from the program's own schema, never from outside.
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
        if (failure)
            *failure = q.lastError();
        return columns;
    }
    while (q.next()) {
        Column c;
        c.name = q.value(1).toString();
        c.type = q.value(2).toString();
        c.notNull = q.value(3).toInt() != 0;
        c.defaultValue = q.value(4).toString();
        c.key = q.value(5).toInt() != 0;
        columns << c;
    }
    return columns;
}

// SQLITE_READONLY and its extended codes.
bool isReadOnlyError(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric && (code & 0xff) == 8;
}

qint64 pragmaValue(QSqlDatabase &db, const char *pragma)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA ") + QLatin1String(pragma)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

qint64 applicationIdOf(QSqlDatabase &db)
{
    return pragmaValue(db, "application_id");
}

// The tables of the program's schema (named as the schema writes them)
// with their columns, read from the schema built in memory; empty with the
// reason in `error` when it cannot be built.
QVector<std::pair<QString, QVector<Column>>> knownTables(QString *error)
{
    const QString reference = QStringLiteral("qx_schema_known");
    QVector<std::pair<QString, QVector<Column>>> known;
    {
        QSqlDatabase schema = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reference);
        schema.setDatabaseName(QStringLiteral(":memory:"));
        QSqlQuery run(schema);
        if (!schema.open()) {
            *error = QStringLiteral("the program's own schema cannot be read: %1").arg(schema.lastError().text());
        } else {
            for (const QString &statement : splitStatements(schemaScript())) {
                if (statement.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive) && !run.exec(statement))
                    *error = QStringLiteral("the program's own schema cannot be read: %1").arg(run.lastError().text());
            }
            if (error->isEmpty()) {
                for (const QString &table : schema.tables())
                    known.push_back({table, columnsOf(schema, table)});
            }
        }
        run.finish();
        schema.close();
    }
    QSqlDatabase::removeDatabase(reference);
    return known;
}

// The names of the tables in the open database; none when they cannot be
// read.
std::optional<QStringList> tableNames(QSqlDatabase &db, QSqlError *failure)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        if (failure)
            *failure = q.lastError();
        return std::nullopt;
    }
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// What the schema gained after the program began marking its files: a
// marked file of an earlier version may lack these and is given them. A
// table ("Table") or column ("Table.Column") the schema gains is added
// here in the same change.
const QStringList &addedSinceTheMark()
{
    static const QStringList none;
    return none;
}

} // namespace

int defaultLockWaitMs()
{
    return 5000;
}

int readLockWait(const QString &iniPath, int fallback)
{
    bool ok = false;
    const int ms = QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("database/lockWaitMs")).toInt(&ok);
    return ok && ms >= 100 && ms <= 60000 ? ms : fallback;
}

std::optional<QStringList> lostFromMarkedFile(QSqlDatabase &db, QSqlError *failure)
{
    QString error;
    const auto known = knownTables(&error);
    if (!error.isEmpty()) {
        if (failure)
            *failure = QSqlError(QString(), error);
        return std::nullopt;
    }
    const std::optional<QStringList> present = tableNames(db, failure);
    if (!present)
        return std::nullopt;
    QStringList lost;
    for (const auto &table : known) {
        if (addedSinceTheMark().contains(table.first, Qt::CaseInsensitive))
            continue;
        QString name;
        for (const QString &p : *present) {
            if (p.compare(table.first, Qt::CaseInsensitive) == 0)
                name = p;
        }
        if (name.isEmpty()) {
            lost << table.first;
            continue;
        }
        QSqlError columnFailure;
        QStringList have;
        for (const Column &c : columnsOf(db, name, &columnFailure))
            have << c.name.toLower();
        if (columnFailure.isValid()) {
            if (failure)
                *failure = columnFailure;
            return std::nullopt;
        }
        for (const Column &c : table.second) {
            const QString column = table.first + QLatin1Char('.') + c.name;
            if (!have.contains(c.name.toLower()) && !addedSinceTheMark().contains(column, Qt::CaseInsensitive))
                lost << column;
        }
    }
    return lost;
}

QString foreignReason(QSqlDatabase &db)
{
    const qint64 id = applicationIdOf(db);
    if (id == applicationId())
        return QString();
    if (id != 0)
        return QStringLiteral("it carries the mark of another program (application id %1)").arg(id);
    // A database of an earlier version carries no mark: it is known by its
    // tables and columns, each one a table and a column of the program.
    QString reason;
    const auto known = knownTables(&reason);
    if (!reason.isEmpty())
        return reason;
    const QStringList present = db.tables();
    for (const QString &core : {QStringLiteral("Person"), QStringLiteral("Result")}) {
        if (!present.contains(core, Qt::CaseInsensitive))
            return QStringLiteral("it has no table %1").arg(core);
    }
    for (const QString &table : present) {
        const auto at = std::find_if(known.cbegin(), known.cend(), [&table](const auto &k) {
            return k.first.compare(table, Qt::CaseInsensitive) == 0;
        });
        if (at == known.cend())
            continue; // a table of the site's own beside the program's
        QStringList columns;
        for (const Column &c : at->second)
            columns << c.name.toLower();
        for (const Column &c : columnsOf(db, table)) {
            if (!columns.contains(c.name.toLower()))
                return QStringLiteral("its table %1 has a column %2 the program does not know").arg(table, c.name);
        }
    }
    return QString();
}

bool mendFromSchema(QSqlDatabase &db, QStringList *added, QString *error)
{
    const QStringList statements = splitStatements(schemaScript());
    // The schema as the program has it, built in memory to compare with.
    const QString reference = QStringLiteral("qx_schema_reference");
    QString failure;
    {
        QSqlDatabase schema = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reference);
        schema.setDatabaseName(QStringLiteral(":memory:"));
        if (!schema.open() || !createSchema(schema, &failure)) {
            if (failure.isEmpty())
                failure = schema.lastError().text();
        } else if (!db.transaction()) {
            // Deferred, unlike the program's other writes: it mostly reads,
            // writes only what an earlier version lacks, and a file another
            // program holds or that cannot be written is still opened when
            // nothing is missing.
            failure = db.lastError().text();
        } else {
            const QStringList present = db.tables();
            QSqlQuery change(db);
            for (const QString &table : schema.tables()) {
                if (!present.contains(table)) {
                    // The table and its default rows, as the schema has them.
                    bool readOnly = false;
                    for (const QString &statement : statements) {
                        if (statementTable(statement).compare(table, Qt::CaseInsensitive) != 0)
                            continue;
                        if (!change.exec(statement)) {
                            readOnly = isReadOnlyError(change.lastError());
                            failure = QStringLiteral("table %1: %2").arg(table, change.lastError().text());
                            break;
                        }
                    }
                    if (readOnly && !requiredTables().contains(table)) {
                        // A table the program does without (the instrument
                        // times): a database that cannot be written is used
                        // without it.
                        qWarning() << "table" << table << "not added, the database cannot be written";
                        failure.clear();
                        continue;
                    }
                    if (failure.isEmpty() && table.compare(QLatin1String("food"), Qt::CaseInsensitive) == 0
                        && !loadStarterFoods(db, &failure))
                        failure = QStringLiteral("table %1: %2").arg(table, failure);
                    if (!failure.isEmpty())
                        break;
                    *added << QStringLiteral("table ") + table;
                    continue;
                }
                QStringList have;
                for (const Column &c : columnsOf(db, table))
                    have << c.name.toLower();
                for (const Column &c : columnsOf(schema, table)) {
                    if (have.contains(c.name.toLower()))
                        continue;
                    if (c.key) {
                        failure = QStringLiteral("table %1 lacks its key column %2").arg(table, c.name);
                        break;
                    }
                    QString definition = QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3")
                                             .arg(table, c.name, c.type);
                    if (!c.defaultValue.isEmpty())
                        definition += QStringLiteral(" DEFAULT ") + c.defaultValue;
                    else if (c.notNull)
                        definition += QStringLiteral(" DEFAULT ''");
                    if (!change.exec(definition)) {
                        failure = QStringLiteral("column %1.%2: %3").arg(table, c.name, change.lastError().text());
                        break;
                    }
                    *added << QStringLiteral("column %1.%2").arg(table, c.name);
                }
                if (!failure.isEmpty())
                    break;
            }
            // A value an earlier version shipped for both forms of row 5:
            // the water form's edema unit (3040), which the M4 form read as
            // its visceral-fat unit and drew its bar across the page. The
            // edema bar now takes its scale from the bar margin, and row 5
            // gets back the visceral-fat unit of the layout it borrows (17).
            // No dialog writes that column, so 3040 there is the shipped
            // value, never a choice.
            QSqlQuery shipped(db);
            if (failure.isEmpty() && present.contains(QStringLiteral("Print"))
                && shipped.exec(QStringLiteral("SELECT count(*) FROM Print WHERE id = 5 AND VFILineUnit = 3040"))
                && shipped.next() && shipped.value(0).toInt() > 0) {
                if (change.exec(QStringLiteral("UPDATE Print SET VFILineUnit = 17 WHERE id = 5 AND VFILineUnit = 3040"))) {
                    *added << QStringLiteral("value Print.VFILineUnit of the M4 form");
                } else if (isReadOnlyError(change.lastError())) {
                    qWarning() << "the M4 form's visceral-fat bar unit not mended, the database cannot be written";
                } else {
                    failure = QStringLiteral("Print.VFILineUnit: %1").arg(change.lastError().text());
                }
            }
            // Indexes a later version added.
            static const QRegularExpression indexHead(
                QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption);
            QStringList indexes;
            QSqlQuery known(db);
            if (failure.isEmpty() && known.exec(QStringLiteral("select name from sqlite_master where type='index'"))) {
                while (known.next())
                    indexes << known.value(0).toString().toLower();
            }
            for (const QString &statement : statements) {
                const QRegularExpressionMatch m = indexHead.match(statement);
                if (!failure.isEmpty() || !m.hasMatch() || indexes.contains(m.captured(1).toLower()))
                    continue;
                if (change.exec(statement)) {
                    *added << QStringLiteral("index ") + m.captured(1);
                } else if (isReadOnlyError(change.lastError())) {
                    // An index only makes searches faster: a database that
                    // cannot be written is used without it.
                    qWarning() << "index" << m.captured(1) << "not added, the database cannot be written";
                } else {
                    failure = QStringLiteral("index %1: %2").arg(m.captured(1), change.lastError().text());
                }
            }
            // A database of an earlier version is the program's: marked so.
            if (failure.isEmpty() && applicationIdOf(db) != applicationId()) {
                if (change.exec(QStringLiteral("PRAGMA application_id = %1").arg(applicationId())))
                    *added << QStringLiteral("the program's mark");
                else if (!isReadOnlyError(change.lastError()))
                    failure = QStringLiteral("the program's mark: %1").arg(change.lastError().text());
            }
            if (failure.isEmpty() && !db.commit())
                failure = db.lastError().text();
            if (!failure.isEmpty()) {
                db.rollback();
                added->clear();
            }
        }
        schema.close();
    }
    QSqlDatabase::removeDatabase(reference);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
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

namespace {

// SQLITE_READONLY or SQLITE_CANTOPEN (a file that cannot be made or
// written), with or without their extended codes.
bool isCannotWriteError(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    return numeric && (code == 8 || code == 14);
}

// What keeps the database at `path` from being made: the file (when it is
// there) or its folder, when either is read-only.
OpenResult::ReadOnly whatIsReadOnly(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        return OpenResult::ReadOnly::File;
    if (!QFileInfo(file.absolutePath()).isWritable())
        return OpenResult::ReadOnly::Folder;
    return OpenResult::ReadOnly::No;
}

} // namespace

OpenResult openDefault(const QString &path, int lockWaitMs)
{
    OpenResult result;
    const QFileInfo info(path);
    const bool existed = info.exists();
    result.missing = !existed;
    const QString named = QDir::toNativeSeparators(path);
    // A file to be made that cannot be written: said as such, not in the
    // driver's words alone.
    auto noteReadOnly = [&](const QSqlError &error) {
        if (isCannotWriteError(error))
            result.readOnly = whatIsReadOnly(path);
    };

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    // A lock another program holds is waited for this long by every
    // statement, then the statement fails ("database is locked").
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));

    if (existed && !info.isFile()) {
        result.error = QStringLiteral("%1 is not a database file").arg(path);
        return result;
    }
    if (!db.open()) {
        result.error = db.lastError().text();
        if (!existed)
            noteReadOnly(db.lastError());
        return result;
    }
    // The wait is the program's own: the windows keep painting and say why.
    storage::LockWait::install(db, lockWaitMs);
    auto create = [&](const char *why) {
        qDebug() << why << "creating it from the schema:" << path;
        QString error;
        QSqlError failure;
        if (!createSchema(db, &error, &failure)) {
            result.error = error;
            noteReadOnly(failure);
            return false;
        }
        result.created = true;
        qDebug() << "database created:" << path;
        return true;
    };
    if (!existed) {
        if (!create("database file missing,")) {
            db.close();
            QFile::remove(path); // only what was made here
            return result;
        }
    } else if (info.size() == 0) {
        // An empty file (a copy cut off, a file made by hand) holds no
        // database yet: it is made like a missing one.
        if (!create("database file empty,"))
            return result;
    }
    // An unreadable file, and one another program holds, only show
    // themselves on the first statement.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master")) || !probe.next()) {
        result.locked = storage::isLockError(probe.lastError());
        result.error = result.locked
                           ? QStringLiteral("%1 is held by another program: %2").arg(named, probe.lastError().text())
                           : probe.lastError().text();
        return result;
    }
    const int objects = probe.value(0).toInt();
    probe.finish();
    if (!result.created) {
        const qint64 id = applicationIdOf(db);
        // Only a file with nothing in it is made into the program's
        // database: no table, view, index or trigger, and no program's mark
        // (an application id or a user version).
        if (objects == 0 && id == 0 && pragmaValue(db, "user_version") == 0) {
            if (!create("database without anything in it,"))
                return result;
        } else if (id == applicationId()) {
            // A file the program made is never of a version before the mark:
            // what such a file always had and lacks now was lost.
            QSqlError failure;
            const std::optional<QStringList> lost = lostFromMarkedFile(db, &failure);
            if (!lost) {
                result.locked = storage::isLockError(failure);
                result.error = QStringLiteral("%1 cannot be read: %2").arg(named, failure.text());
                return result;
            }
            if (!lost->isEmpty()) {
                result.damaged = true;
                result.lost = *lost;
                result.error = QStringLiteral("%1 is a database of this program that has lost %2: it is damaged "
                                              "and was left unchanged")
                                   .arg(named, lost->join(QStringLiteral(", ")));
                qCritical() << "the local database is damaged:" << result.error;
                return result;
            }
        } else {
            const QStringList missing = missingTables(db);
            if (missing.size() == requiredTables().size() && !db.tables().isEmpty()) {
                // Tables, but none of the program's: some other database.
                result.error = QStringLiteral("%1 is not a database of this program and was left unchanged; "
                                              "missing tables: %2")
                                   .arg(named, missing.join(QStringLiteral(", ")));
                return result;
            }
            // Only a file the program made is mended: any other SQLite file
            // is left as it is, also one with a table of the same name.
            const QString foreign = foreignReason(db);
            if (!foreign.isEmpty()) {
                result.error = QStringLiteral("%1 is not a database of this program (%2); it was left unchanged")
                                   .arg(named, foreign);
                return result;
            }
        }
    }
    // What a later version of the program added is added here too.
    QStringList added;
    QString error;
    if (!mendFromSchema(db, &added, &error)) {
        result.locked = error.contains(QLatin1String("database is locked"), Qt::CaseInsensitive);
        result.error = QStringLiteral("the database cannot be brought up to date: %1").arg(error);
        return result;
    }
    for (const QString &what : added)
        qDebug() << "database mended from the schema, added" << what;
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
