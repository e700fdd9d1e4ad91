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

// Row 0 of `table` as the program ships it (the default row the schema
// script gives a fresh database); an empty record for a table without one.
QSqlRecord shippedRow(const QString &table);

// The start-up reads of main(): language.xuanze -> global::language,
// Unit.measure -> global::measure, Unit.add2 -> global::ImageMode,
// Unit.printMode -> global::printMode. Values outside the known ones are kept
// as they are; each gives one complaint text for the start-up message box.
// When the tables could not be read (another program holds the database
// past the wait), the values are the shipped ones (shippedRow()), the
// complaint says so once, and the window's settings that follow
// (applyWindowSettings()) are the shipped ones too.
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
// After a start-up read that gave up, or when one of these tables cannot
// be read, every one of these values is the shipped one and the UUID
// returned is empty (windowSettingsProblem() says why).
QString applyWindowSettings();

// Why the last applyWindowSettings() could not read the credential store
// (plain words); empty when it could. The passwords then are the defaults.
QString credentialStoreProblem();

// The database's text of the read behind the last applyWindowSettings()
// that could not run (empty when every table was read). The values in
// force are then the shipped ones.
QString windowSettingsProblem();
// Whether that problem is the start-up read's, which told the operator.
bool windowSettingsProblemTold();

} // namespace settingstables
