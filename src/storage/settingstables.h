#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The settings tables (Unit, IP, Report, language, DB, FTP) as the program
// reads them at start: through a table model on the default connection,
// row 0, by column name.
namespace settingstables {

// Row `row` of `table` (in table order) on the default connection; an
// empty record when the table has no such row. A read that could not run
// (another program holds the database longer than the wait, a damaged
// file, a missing table) is no answer: the record is empty and `error`
// (when given) has the database's text; it is left empty otherwise. Its
// callers tell the operator (storage::failureReason()) and neither show
// the empty record as stored nor save over it.
QSqlRecord readRow(const QString &table, int row = 0, QString *error = nullptr);

// Every row of `table` in table order; the database's text in `error` when
// they could not be read (then the list is empty and no answer).
QList<QSqlRecord> readRows(const QString &table, QString *error = nullptr);

// The start-up reads of main(): language.xuanze -> global::language,
// Unit.measure -> global::measure, Unit.add2 -> global::ImageMode,
// Unit.printMode -> global::printMode. Values outside the known ones are kept
// as they are; each gives one complaint text for the start-up message box.
// A table that could not be read changes nothing and gives one complaint
// that says so (not one per value it would have held).
QStringList readStartupSettings();

// Unit.CommMode as the table spells it -> the link type: "网口" is "net",
// anything else "serial".
QString commModeFromColumnText(const QString &columnText);

struct ServerAddresses
{
    QString server, person, report;
};
// Splits Unit.ServerAddress ("upload;person;report;"); a value without ";"
// is the upload address alone; missing items are empty.
ServerAddresses splitServerAddress(const QString &stored);

// The main window's copy of the settings tables into the global state:
// Report.Selected, the Unit columns, every DB and FTP column, IP.IP, and
// commautoMode forced to "auto", FTPpath ending in "/". Returns Unit.UUID.
// DBpassword and FTPpwd come from the credential store (SecretStore); the
// table's value serves only as the default when the store has no entry.
QString applyWindowSettings();

// Why the last applyWindowSettings() could not read the credential store
// (plain words); empty when it could. The passwords then are the defaults.
QString credentialStoreProblem();

// The database's text of a settings table the last applyWindowSettings()
// could not read (empty when every one was read). The values of that table
// then stay as they were (the program's defaults at start).
QString windowSettingsProblem();

} // namespace settingstables
