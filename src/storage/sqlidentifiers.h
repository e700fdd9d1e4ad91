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

// A checked name as it goes into the text of a statement for a remote
// server: unquoted, exactly as the site's own statements write it, so the
// server folds it the same way (PostgreSQL to lower case, Oracle to upper
// case) and finds the tables the site made. Only a name that passed the
// check above is safe there; anything else gives an empty text, which no
// statement can use.
QString plainIdentifier(const QString &name);

class QSqlDriver;
// A checked name quoted with `driver`'s identifier quoting, each part of a
// "schema.table" name on its own (as it is when there is no driver).
QString quotedIdentifier(const QSqlDriver *driver, const QString &name);
