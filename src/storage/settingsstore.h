#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The one writer of the settings tables (Unit, IP, Report, language, DB,
// FTP), of the remote mapping tables (RemotedbP, RemotedbR, httpBCA) and of
// the running settings values in `global` that stand for them. Windows read
// what they show from here and hand back plain values; each save writes its
// columns and, once they are stored, puts the value in force for this run.
// settingstables reads the tables at start.
//
// Every save returns false when nothing could be stored; the row is then
// unchanged, and `error` (when given) has the database's text.
class QSqlDatabase;

namespace settingsstore {

// ---------------------------------------------------------------- plain writes

// Writes one value into `column` of row `row` of `table` through a table
// model of its own on the default connection. Only that column is written,
// so models that other widgets are bound to neither lose nor overwrite
// anything.
bool storeValue(const QString &table, int row, const QString &column, const QVariant &value,
                QString *error = nullptr);

// Writes `value` into `column` of every row of `table`, all or nothing (one
// transaction). False when any row failed; then no row changed.
bool storeEveryRow(const QString &table, const QString &column, const QVariant &value, QString *error = nullptr);

// Writes the columns of row 0 of `table` whose value differs from the one
// stored (a null and an empty text count as the same), in one transaction.
// Nothing to change counts as stored.
bool storeFirstRow(const QString &table, const QMap<QString, QVariant> &values, QString *error = nullptr);

// ---------------------------------------------------------------- what the settings dialog shows

// Reads. Each gives, in `error` when given, the database's text of a read
// that could not run (another program holds the database longer than the
// wait, a damaged file), and leaves it empty when the read ran. A failed
// read answers empty values that are no answer: a window shows them as
// not read and offers nothing to save over the stored row.

// Row 0 of Unit, as the dialog shows it.
struct UnitFields
{
    QString unitName, unitPhone, unitCode; // UnitName, UnitPhone, UnitCode
    QString portName;                      // PortName
    QString backupAddress;                 // backupAddress
    QString imageMode;                     // add2: how report pictures are named
};
// The other settings of row 0 of Unit as stored: the print mode
// (printMode), the units (measure), the three server addresses
// (ServerAddress, as stored), the link type (CommMode, as "serial" or
// "net"), the base print font size (add3; empty: none stored) and the
// military edition of the report (add4: "Junren" or empty).
struct UnitChoices
{
    QString printMode, measure, serverAddress, commMode, fontSize, militaryEdition;
};
// Row 0 of Unit, everything the settings window shows of it, from one read
// (a window fills itself from it, so a held database is waited for once).
struct UnitRow
{
    UnitFields fields;
    UnitChoices choices;
};
UnitRow readUnitRow(QString *error = nullptr);
// The fields alone (a read back after a save of them).
UnitFields readUnitFields(QString *error = nullptr);

// A table of choices: every row's offered text and the chosen text it
// carries (Report: ReportType / Selected; language: type / xuanze).
struct Choice
{
    QString offered, chosen;
};
QList<Choice> reportChoices(QString *error = nullptr);
QList<Choice> languageChoices(QString *error = nullptr);

QString storedDeviceIP(QString *error = nullptr); // IP.IP of row 0

// Row 0 of DB and of FTP without the passwords' place in the credential
// store: the password columns are only the defaults the shipped row carries.
struct DatabaseFields
{
    QString server, type, name, account; // DBserver, DBtype, DBname, DBaccount
    QString defaultPassword;             // DBpassword
    int mode = 0;                        // DBmode (read only; saveDatabaseMode writes it)
};
DatabaseFields readDatabaseFields(QString *error = nullptr);
struct FtpFields
{
    QString server, port, user, path; // FTPserverIP, FTPport, FTPuser, FTPpath
    QString defaultPassword;          // FTPpwd
    int mode = 0;                     // FTPmode (read only; saveFtpMode writes it)
};
FtpFields readFtpFields(QString *error = nullptr);

// ---------------------------------------------------------------- saves of the settings dialog

// The Unit fields the dialog shows, written together (only those changed);
// once stored, the serial port, the backup folder and the picture naming
// are in force.
bool saveUnitFields(const UnitFields &fields, QString *error = nullptr);

// Report.Selected of every row -> the sheet tag and the preset sheet.
bool saveSheet(const QString &sheet, QString *error = nullptr);
// Unit.add4 (`columnText`) -> the military sheet (`sheet`).
bool saveMilitaryEdition(const QString &columnText, const QString &sheet, QString *error = nullptr);
// Unit.printMode, Unit.measure, Unit.add3 (the base print font size).
bool savePrintMode(const QString &mode, QString *error = nullptr);
bool saveMeasure(const QString &units, QString *error = nullptr);
bool saveFontSize(const QString &size, QString *error = nullptr);
// language.xuanze of every row.
bool saveLanguage(const QString &language, QString *error = nullptr);
// Unit.CommMode as the table spells it (`columnText`) -> the link type
// (`commMode`: "serial" or "net").
bool saveCommMode(const QString &commMode, const QString &columnText, QString *error = nullptr);
// IP.IP of row 0.
bool saveDeviceIP(const QString &address, QString *error = nullptr);
// Unit.ServerAddress (`joined`, the three addresses as stored) -> the
// upload, person lookup and report picture addresses.
bool saveServerAddresses(const QString &joined, const QString &upload, const QString &person,
                         const QString &report, QString *error = nullptr);
// DB.DBmode and FTP.FTPmode.
bool saveDatabaseMode(int mode, QString *error = nullptr);
bool saveFtpMode(int mode, QString *error = nullptr);
// DB's server, type, name and account, in force at once together with
// `password` (kept in the credential store, not here): the remote database
// is connected with them from its next write or lookup on.
bool saveDatabaseFields(const DatabaseFields &fields, const QString &password, QString *error = nullptr);
// FTP's server, port, user and path, in force at once together with
// `password` (kept in the credential store, not here); the path in force
// ends in "/".
bool saveFtpFields(const FtpFields &fields, const QString &password, QString *error = nullptr);

// Values put in force for this run only, not stored: the polling mode
// ("auto" or "manual"), the print mode of a test page ("2").
void setPollMode(const QString &mode);
void setPrintModeForRun(const QString &mode);

// ---------------------------------------------------------------- the main window

QString storedDoctor(QString *error = nullptr); // Unit.Doctor
// Unit.Doctor: the doctor on the main window's panel ("确定"), stored with
// every result from now on, once it is stored: a name that could not be
// stored is not in force (the doctor in force stays). Nothing else changes
// the doctor in force (a diagnosis saved for an old result keeps its
// physician to itself).
bool saveDoctor(const QString &name, QString *error = nullptr);

// ---------------------------------------------------------------- the remote mapping tables

// Row 0 of a mapping table, cell by column position; `found` is false when
// the table has no row, or when it could not be read: then `error` has the
// database's text (empty when the read ran).
struct MappingRow
{
    bool found = false;
    int columnCount = 0;
    QVector<QString> cells;
    QString error;
};
MappingRow readMappingRow(const QString &table);
// Writes the cells of row 0 (column position -> text) that differ from the
// stored ones.
bool saveMappingRow(const QString &table, const QMap<int, QString> &cells, QString *error = nullptr);
// The names a mapping table's row 0 holds in `columns`, read on connection
// `db` (a thread's own); a column or row that is missing gives an empty
// name. A read that could not run (the table missing, another program
// holding the file) gives empty names that are no answer, with the
// database's text in `error` (when given; empty when the read ran).
QHash<QString, QString> readMappingNames(const QString &table, const QStringList &columns, const QSqlDatabase &db,
                                         QString *error = nullptr);

} // namespace settingsstore
