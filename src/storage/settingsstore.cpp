/*
 * Reads the settings and mapping tables through settingstables and writes them through storeCells.
 * storeCells edits a private QSqlTableModel on the default connection inside one transaction and
 * rolls back and reverts when any step fails. The public saves reach storeCells through
 * storeValue, storeEveryRow or storeFirstRow and then store(), and they copy the value into its
 * global:: variable only after the write succeeded, so a failed save leaves both the row and the
 * running value as they were. store() announces through global::settingsInForce() after each
 * successful write. saveMappingRow turns column positions into names and calls storeCells
 * directly, so it makes no announcement.
 */
#include "settingsstore.h"

#include "global.h"
#include "settingsinforce.h"
#include "settingstables.h"
#include "sqlidentifiers.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace settingsstore {

namespace {

QString text(const QSqlRecord &record, const char *column)
{
    // A column the record lacks yields an invalid QVariant, so the text is empty rather than an
    // error.
    return record.value(QLatin1String(column)).toString();
}

QString databaseReason(const QSqlError &failure)
{
    // Prefers the driver's own words; text() is the fallback for errors that carry none.
    return failure.databaseText().isEmpty() ? failure.text() : failure.databaseText();
}

// Stores `values` (column -> value) into the rows `first`..`last` (all rows
// when last < 0) in one transaction. With `changedOnly` a cell that already
// holds the value (a null and an empty text alike) is left alone. False,
// with the failure in `failure`, when anything could not be stored; then
// nothing changed.
bool storeCells(const QString &table, int first, int last, const QMap<QString, QVariant> &values, bool changedOnly,
                QSqlError *failure)
{
    QSqlDatabase db = QSqlDatabase::database();
    QSqlTableModel model(nullptr, db);
    model.setTable(table);
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    // When the model cannot select, a plain SELECT on the quoted name is run only to obtain a more
    // telling database error; failing that, the model's error, then a made-up "no table" text.
    if (!model.select()) {
        // The database's own words when it can give them ("no such table").
        QSqlQuery probe(db);
        probe.exec(QStringLiteral("SELECT 1 FROM %1").arg(quotedIdentifier(db.driver(), table)));
        *failure = !probe.lastError().databaseText().isEmpty() ? probe.lastError()
                   : !model.lastError().databaseText().isEmpty()
                       ? model.lastError()
                       : QSqlError(QString(), QStringLiteral("no table %1").arg(table));
        qWarning() << "settings table not readable:" << table << failure->text();
        return false;
    }
    // Every column is resolved before any cell is touched, so an unknown column fails with nothing
    // written.
    QMap<QString, int> positions;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int position = model.fieldIndex(it.key());
        if (position < 0) {
            qWarning() << "settings value missing:" << table << it.key() << model.lastError().text();
            *failure = model.lastError().databaseText().isEmpty()
                           ? QSqlError(QString(), QStringLiteral("no column %1 in table %2").arg(it.key(), table))
                           : model.lastError();
            return false;
        }
        positions.insert(it.key(), position);
    }
    // rowCount() covers only the rows fetched so far, so without this loop "all rows" and the
    // range check would stop at the first fetched batch.
    while (model.canFetchMore())
        model.fetchMore();
    // Example: with 5 rows, last = -1 becomes 4; on an empty table it becomes -1, so first 0 >
    // last and the call fails with "no row 1".
    if (last < 0)
        last = model.rowCount() - 1;
    // Also catches first = last = 0 on an empty table (0 >= rowCount 0); the message numbers rows
    // from 1.
    if (first < 0 || first > last || last >= model.rowCount()) {
        qWarning() << "settings row missing:" << table << first;
        *failure = QSqlError(QString(), QStringLiteral("no row %1 in table %2").arg(first + 1).arg(table));
        return false;
    }
    // When the driver refuses a transaction, inTransaction is false, and the edits are submitted
    // without commit or rollback.
    const bool inTransaction = db.transaction();
    bool ok = true;
    for (int row = first; ok && row <= last; ++row) {
        for (auto it = values.cbegin(); ok && it != values.cend(); ++it) {
            const QModelIndex index = model.index(row, positions.value(it.key()));
            // Compares as text, so a null and "" match, and so do an int 3 and a stored "3"; such
            // cells get no pending edit.
            if (changedOnly && index.data().toString() == it.value().toString())
                continue;
            // With OnManualSubmit this only changes the model's cache; nothing reaches the
            // database before submitAll().
            ok = model.setData(index, it.value());
        }
    }
    ok = ok && model.submitAll();
    *failure = model.lastError();
    if (ok && inTransaction) {
        ok = db.commit();
        *failure = db.lastError();
    }
    if (!ok) {
        qWarning() << "storing" << table << values.keys() << "failed:" << failure->text();
        if (inTransaction)
            db.rollback();
        // Drops the cached edits so the model matches the unchanged table.
        model.revertAll();
    }
    return ok;
}

bool store(const QString &table, int first, int last, const QMap<QString, QVariant> &values, bool changedOnly,
           QString *error)
{
    QSqlError failure;
    const bool ok = storeCells(table, first, last, values, changedOnly, &failure);
    // On success `error` is left as the caller had it; only a failure writes it.
    if (!ok && error)
        *error = databaseReason(failure);
    // Told once the save that stored it has put its values in force.
    if (ok)
        global::settingsInForce().announce();
    return ok;
}

QMap<QString, QVariant> unitColumns(const UnitFields &fields)
{
    // imageMode lives in column add2, the same column readUnitRow reads it from.
    return {{QStringLiteral("UnitName"), fields.unitName},     {QStringLiteral("UnitPhone"), fields.unitPhone},
            {QStringLiteral("UnitCode"), fields.unitCode},     {QStringLiteral("PortName"), fields.portName},
            {QStringLiteral("backupAddress"), fields.backupAddress}, {QStringLiteral("add2"), fields.imageMode}};
}

QList<Choice> choices(const QString &table, const char *offered, const char *chosen, QString *error)
{
    QList<Choice> out;
    // A failed read gives no rows, so the list is empty and `error` carries the reason.
    for (const QSqlRecord &record : settingstables::readRows(table, error))
        out << Choice{text(record, offered), text(record, chosen)};
    return out;
}

QSqlRecord unitRow(QString *error)
{
    return settingstables::readRow(QStringLiteral("Unit"), 0, error);
}

} // namespace

// ---------------------------------------------------------------- plain writes

bool storeValue(const QString &table, int row, const QString &column, const QVariant &value, QString *error)
{
    // Rejected before any database access; -1 is reported as "no row 0" because rows are numbered
    // from 1 in the message.
    if (row < 0) {
        if (error)
            *error = QStringLiteral("no row %1 in table %2").arg(row + 1).arg(table);
        return false;
    }
    return store(table, row, row, {{column, value}}, false, error);
}

bool storeEveryRow(const QString &table, const QString &column, const QVariant &value, QString *error)
{
    // last = -1 means every row, and changedOnly is false, so each row gets the value.
    return store(table, 0, -1, {{column, value}}, false, error);
}

bool storeFirstRow(const QString &table, const QMap<QString, QVariant> &values, QString *error)
{
    // With changedOnly, a call whose values all match the stored ones submits nothing and still
    // counts as stored, which also triggers the announcement in store().
    return store(table, 0, 0, values, true, error);
}

// ---------------------------------------------------------------- what the settings dialog shows

UnitRow readUnitRow(QString *error)
{
    // A failed read gives an empty record, so every field below comes out empty.
    const QSqlRecord unit = unitRow(error);
    UnitRow row;
    row.fields.unitName = text(unit, "UnitName");
    row.fields.unitPhone = text(unit, "UnitPhone");
    row.fields.unitCode = text(unit, "UnitCode");
    row.fields.portName = text(unit, "PortName");
    row.fields.backupAddress = text(unit, "backupAddress");
    row.fields.imageMode = text(unit, "add2");
    row.choices.printMode = text(unit, "printMode");
    row.choices.measure = text(unit, "measure");
    row.choices.serverAddress = text(unit, "ServerAddress");
    // As the program takes it at start.
    row.choices.commMode = settingstables::commModeFromColumnText(text(unit, "CommMode"));
    row.choices.fontSize = text(unit, "add3");
    row.choices.militaryEdition = text(unit, "add4");
    return row;
}

UnitFields readUnitFields(QString *error)
{
    // Does the whole Unit read and discards the choices.
    return readUnitRow(error).fields;
}

QList<Choice> reportChoices(QString *error)
{
    return choices(QStringLiteral("Report"), "ReportType", "Selected", error);
}

QList<Choice> languageChoices(QString *error)
{
    return choices(QStringLiteral("language"), "type", "xuanze", error);
}

QString storedDeviceIP(QString *error)
{
    return text(settingstables::readRow(QStringLiteral("IP"), 0, error), "IP");
}

DatabaseFields readDatabaseFields(QString *error)
{
    const QSqlRecord db = settingstables::readRow(QStringLiteral("DB"), 0, error);
    // A missing or non-numeric DBmode gives 0 through toInt().
    return {text(db, "DBserver"), text(db, "DBtype"),     text(db, "DBname"),
            text(db, "DBaccount"), text(db, "DBpassword"), db.value(QStringLiteral("DBmode")).toInt()};
}

FtpFields readFtpFields(QString *error)
{
    const QSqlRecord ftp = settingstables::readRow(QStringLiteral("FTP"), 0, error);
    return {text(ftp, "FTPserverIP"), text(ftp, "FTPport"), text(ftp, "FTPuser"),
            text(ftp, "FTPpath"),     text(ftp, "FTPpwd"),  ftp.value(QStringLiteral("FTPmode")).toInt()};
}

// ---------------------------------------------------------------- saves of the settings dialog

bool saveUnitFields(const UnitFields &fields, QString *error)
{
    // Only three of the fields have a running value here; the unit's name, phone and code are
    // stored only.
    if (!storeFirstRow(QStringLiteral("Unit"), unitColumns(fields), error))
        return false;
    // What is stored is what is in force: a save of one group stores the
    // others' fields too.
    global::portName = fields.portName;
    global::backupAddress = fields.backupAddress;
    global::ImageMode = fields.imageMode;
    return true;
}

bool saveSheet(const QString &sheet, QString *error)
{
    // The same tag is written into Selected of every Report row, all or none.
    if (!storeEveryRow(QStringLiteral("Report"), QStringLiteral("Selected"), sheet, error))
        return false;
    global::presetSheet = sheet;
    return true;
}

bool saveMilitaryEdition(const QString &columnText, const QString &sheet, QString *error)
{
    // The column gets `columnText` while the running value gets `sheet`; the two need not be
    // equal.
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("add4"), columnText, error))
        return false;
    global::junrenSheet = sheet;
    return true;
}

bool savePrintMode(const QString &mode, QString *error)
{
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("printMode"), mode, error))
        return false;
    global::printMode = mode;
    return true;
}

bool saveMeasure(const QString &units, QString *error)
{
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("measure"), units, error))
        return false;
    global::measure = units;
    return true;
}

bool saveFontSize(const QString &size, QString *error)
{
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("add3"), size, error))
        return false;
    global::fontSize = size;
    return true;
}

bool saveLanguage(const QString &language, QString *error)
{
    if (!storeEveryRow(QStringLiteral("language"), QStringLiteral("xuanze"), language, error))
        return false;
    global::language = language;
    return true;
}

bool saveCommMode(const QString &commMode, const QString &columnText, QString *error)
{
    // As above, the stored spelling and the running link type are separate arguments.
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("CommMode"), columnText, error))
        return false;
    global::commMode = commMode;
    return true;
}

bool saveDeviceIP(const QString &address, QString *error)
{
    // An unchanged address writes nothing but still succeeds.
    if (!storeFirstRow(QStringLiteral("IP"), {{QStringLiteral("IP"), address}}, error))
        return false;
    global::deviceIP = address;
    return true;
}

bool saveServerAddresses(const QString &joined, const QString &upload, const QString &person,
                         const QString &report, QString *error)
{
    // Only the joined text is stored; the three running addresses are taken as passed, not split
    // from `joined`.
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("ServerAddress"), joined, error))
        return false;
    global::PersonAddress = person;
    global::ServerAddress = upload;
    global::ReportAddress = report;
    return true;
}

bool saveDatabaseMode(int mode, QString *error)
{
    if (!storeValue(QStringLiteral("DB"), 0, QStringLiteral("DBmode"), mode, error))
        return false;
    global::DBmode = mode;
    return true;
}

bool saveFtpMode(int mode, QString *error)
{
    if (!storeValue(QStringLiteral("FTP"), 0, QStringLiteral("FTPmode"), mode, error))
        return false;
    global::FTPmode = mode;
    return true;
}

bool saveDatabaseFields(const DatabaseFields &fields, const QString &password, QString *error)
{
    if (!storeFirstRow(QStringLiteral("DB"),
                       {{QStringLiteral("DBserver"), fields.server},
                        {QStringLiteral("DBtype"), fields.type},
                        {QStringLiteral("DBname"), fields.name},
                        {QStringLiteral("DBaccount"), fields.account}},
                       error))
        return false;
    // The remote database is connected with the stored data from its next
    // write or lookup on.
    global::DBserver = fields.server;
    global::DBtype = fields.type;
    global::DBname = fields.name;
    global::DBaccount = fields.account;
    // The password is put in force without being written to DB.
    global::DBpassword = password;
    return true;
}

bool saveFtpFields(const FtpFields &fields, const QString &password, QString *error)
{
    if (!storeFirstRow(QStringLiteral("FTP"),
                       {{QStringLiteral("FTPserverIP"), fields.server},
                        {QStringLiteral("FTPport"), fields.port},
                        {QStringLiteral("FTPuser"), fields.user},
                        {QStringLiteral("FTPpath"), fields.path}},
                       error))
        return false;
    // The uploads use the stored data at once.
    global::FTPserverIP = fields.server;
    global::FTPport = fields.port;
    global::FTPuser = fields.user;
    global::FTPpwd = password;
    global::FTPpath = fields.path;
    // Example: "/data" becomes "/data/", and an empty path becomes "/".
    if (!global::FTPpath.endsWith(QLatin1Char('/')))
        global::FTPpath += QLatin1Char('/'); // as read at start
    return true;
}

void setPollMode(const QString &mode)
{
    // Nothing is stored and no announcement is made.
    global::commautoMode = mode;
}

void setPrintModeForRun(const QString &mode)
{
    global::printMode = mode;
}

// ---------------------------------------------------------------- the main window

QString storedDoctor(QString *error)
{
    // A failed read or a missing Doctor column both give an empty name.
    return text(unitRow(error), "Doctor");
}

bool saveDoctor(const QString &name, QString *error)
{
    if (!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("Doctor"), name, error))
        return false;
    global::doctor = name;
    return true;
}

// ---------------------------------------------------------------- the remote mapping tables

MappingRow readMappingRow(const QString &table)
{
    MappingRow row;
    // The columns as the table has them, also when it holds no row; a
    // table that cannot be read has none.
    QSqlQuery columns(QSqlDatabase::database());
    // LIMIT 0 returns the column layout without rows, so columnCount is known even for an empty
    // table; a failed query leaves it 0.
    if (columns.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table)))
        row.columnCount = columns.record().count();
    columns.finish();
    // readRow clears row.error first, so a non-empty error means the read itself failed.
    const QSqlRecord record = settingstables::readRow(table, 0, &row.error);
    if (!row.error.isEmpty()) {
        qDebug() << "mapping table" << table << "not readable:" << row.error;
        return row;
    }
    // The table has no row 0: found stays false while columnCount keeps the layout count.
    if (record.isEmpty())
        return row;
    row.found = true;
    row.columnCount = record.count();
    for (int column = 0; column < record.count(); ++column)
        row.cells << record.value(column).toString();
    return row;
}

bool saveMappingRow(const QString &table, const QMap<int, QString> &cells, QString *error)
{
    // The columns as the table has them now; a table that cannot be read
    // (another program holds the file, the table is gone) says so in the
    // database's words instead of looking like a table without columns.
    QSqlQuery read(QSqlDatabase::database());
    // The table name goes into the query without quoting here, unlike in storeCells.
    if (!read.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table))) {
        qWarning() << "mapping table not readable:" << table << read.lastError().text();
        if (error)
            *error = read.lastError().text();
        return false;
    }
    const QSqlRecord columns = read.record();
    read.finish();
    QMap<QString, QVariant> values;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        // Example: cells {5: "x"} on a four-column table fail with "no column 6", and nothing is
        // stored.
        if (it.key() < 0 || it.key() >= columns.count()) {
            if (error)
                *error = QStringLiteral("no column %1 in table %2").arg(it.key() + 1).arg(table);
            return false;
        }
        values.insert(columns.fieldName(it.key()), it.value());
    }
    QSqlError failure;
    // Calls storeCells directly, so there is no settings-in-force announcement, and the error is
    // failure.text() rather than the database's own words.
    const bool ok = storeCells(table, 0, 0, values, true, &failure);
    if (!ok && error)
        *error = failure.text();
    return ok;
}

QHash<QString, QString> readMappingNames(const QString &table, const QStringList &columns, const QSqlDatabase &db,
                                         QString *error)
{
    // The table name is one of the program's own, never outside input.
    QSqlQuery query(db);
    QString failure;
    if (!query.exec(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(table)))
        failure = query.lastError().text();
    // isActive() keeps next() off a query that never ran.
    const bool hasRow = query.isActive() && query.next();
    // A step that failed ends next() just as an empty table does; only the error tells the two
    // apart.
    if (failure.isEmpty() && query.lastError().isValid())
        failure = query.lastError().text();
    if (!failure.isEmpty())
        qDebug() << "remote mapping" << table << "not readable:" << failure;
    // Written even when empty, so a stale reason from an earlier call does not survive a read that
    // ran.
    if (error)
        *error = failure;
    const QSqlRecord record = query.record();
    QHash<QString, QString> names;
    for (const QString &column : columns) {
        const int index = record.indexOf(column);
        // Every requested column gets a key; a missing column, a missing row or a failed read
        // leaves its value empty.
        names.insert(column, hasRow && index >= 0 ? query.value(index).toString() : QString());
    }
    return names;
}

} // namespace settingsstore
