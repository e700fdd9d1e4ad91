#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The two name mappings of the remote database, kept in the local tables
// RemotedbP (persons) and RemotedbR (results): one used row whose cells hold
// the remote table name and, per local field, the remote column name.
namespace remotedb {

// The columns of RemotedbP, in table order.
const QStringList &personMapColumns();
// The 163 columns of RemotedbR, in the order they are read and logged.
const QStringList &resultMapColumns();

// One mapping row as loaded. A cell that is empty, NULL or missing (no row,
// no such column) is the empty name: that field is not used remotely.
struct NameMap
{
    QString table;                // "RemotedbP" or "RemotedbR"
    QHash<QString, QString> names; // local field -> remote name
    // Set when a name is not a plain identifier: the map is not used at
    // all, and this text (naming the entry) says why.
    QString refusal;

    QString name(const QString &field) const { return names.value(field); }
    bool usable() const { return refusal.isEmpty(); }
};

// Reads row 0 of `table` on `local` by column name and checks every name
// that is not empty (letters, digits and "_", not starting with a digit,
// at most one "schema." prefix). The first bad entry refuses the map.
NameMap loadNameMap(const QString &table, const QStringList &columns,
                    const QSqlDatabase &local = QSqlDatabase::database());
inline NameMap loadPersonMap(const QSqlDatabase &local = QSqlDatabase::database())
{
    return loadNameMap(QStringLiteral("RemotedbP"), personMapColumns(), local);
}
inline NameMap loadResultMap(const QSqlDatabase &local = QSqlDatabase::database())
{
    return loadNameMap(QStringLiteral("RemotedbR"), resultMapColumns(), local);
}

// The loaded names as log lines (no values, no passwords).
QStringList logLines(const NameMap &persons, const NameMap &results);

// A checked name as the remote statements carry it: unquoted, as the
// site's own statements write it (see plainIdentifier).
QString remoteName(const QString &name);

} // namespace remotedb
