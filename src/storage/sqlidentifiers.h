#pragma once

#include <QString>

// Table and column names that come from settings are placed into SQL text,
// so they are checked first: letters of any script, digits and "_", not
// starting with a digit, with at most one "schema." prefix.
bool isSafeIdentifier(const QString &name);

// The message shown when `name` (from the setting `what`) is refused.
QString unsafeIdentifierMessage(const QString &what, const QString &name);

// The one check of a name from settings, wherever it is loaded or stored:
// empty when `name` is empty (the setting is not used) or a safe
// identifier, otherwise the message that refuses it.
QString identifierRefusal(const QString &what, const QString &name);

class QSqlDriver;
// A checked name quoted with `driver`'s identifier quoting, each part of a
// "schema.table" name on its own (as it is when there is no driver).
QString quotedIdentifier(const QSqlDriver *driver, const QString &name);
