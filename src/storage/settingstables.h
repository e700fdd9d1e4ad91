#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The settings tables (Unit, IP, Report, language, DB, FTP) as the program
// reads them at start: through a table model on the default connection,
// row 0, by column name.
namespace settingstables {

// Row `row` of `table` read through a table model on the default connection;
// an empty record when the table or the row is missing.
QSqlRecord readRow(const QString &table, int row = 0);

// The start-up reads of main(): language.xuanze -> global::language,
// Unit.measure -> global::measure, Unit.add2 -> global::ImageMode,
// Unit.printMode -> global::printMode. Values outside the known ones are kept
// as they are; each gives one complaint text for the start-up message box.
QStringList readStartupSettings();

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

} // namespace settingstables
