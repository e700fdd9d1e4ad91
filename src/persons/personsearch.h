#pragma once

#include "sqlfilter.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

#include <optional>

// Finding persons: in the local register, from the person-lookup server and
// in the remote database. Search texts are values, never SQL.
namespace personsearch {

// A text with a decimal digit anywhere searches by number, else by name.
bool isUidSearch(const QString &text);

// `text` made literal for LIKE ... ESCAPE '\': "\", "%" and "_" escaped.
QString escapeLike(const QString &text);

// `value` as an SQL text literal, escaped by the default connection's driver.
QString literal(const QString &value);

// A search text as it may appear in the log: what it searches by, and the
// text with a number masked as an identity-card number is ("by number
// \"****5678\"", "by name \"Li\"").
QString searchLogText(const QString &text);

// Filter of the main window's person list: by number "UID = ?", by name
// "Name like ?" (the text anywhere), the text bound (SqlFilter).
storage::SqlFilter localFilter(const QString &text);

// Filter of the person list dialog: the text anywhere in UID (number
// search) or in Name, bound.
storage::SqlFilter dialogFilter(const QString &text);

// One person as found remotely, ready for table Person.
struct PersonRow
{
    QString uuid, uid, name, sex, year, month, day, height, phone, note;
};

struct BirthParts
{
    QString year, month, day;
};
// "1990-05-12" or "1990/5/12" into its parts; a plain text is the year with
// month and day "01". Missing parts are empty.
BirthParts splitLookupBirth(const QString &text);
// As above; without separators a text longer than four characters is read
// as yyyyMMdd (a shorter tail gives shorter or empty parts).
BirthParts splitRemoteBirth(const QString &text);

// The request of the person-lookup server: address?from=<site>&memberid=<text>,
// every value percent-encoded.
QUrl lookupUrl(const QString &address, const QString &siteId, const QString &text);

// Reads the server's answer: counted only when it contains "bcaUser" and is
// a JSON object; fields are strings at its top level ("1" male, "2" female,
// anything else male, stored as "男"/"女").
std::optional<PersonRow> parseLookupReply(const QByteArray &body, const QString &siteId);

// The remote sex value as the sex word of the UI language: the male words
// and "1" are male (after simplifying blanks), everything else female.
QString remoteSexWord(const QString &value, const QString &language);

// Remote table and column names of the person fields (from the person
// mapping RemotedbP, loaded by the remote database); an empty name means
// the remote database has no such column.
struct RemoteNames
{
    QString table, uid, name, sex, birthYear, height, phone, note;
};

struct RemoteLookup
{
    enum Status { Found, NotFound, NoTable, UnsafeName } status = NotFound;
    PersonRow person;
    bool noHeight = false;   // the remote database has no height column
    QString refusedName;     // the table or column name that was refused
    bool queryFailed = false; // NotFound because the statement failed (not because no row matched)
};
// Looks the person up on the open `remote` connection: by number or by name
// (exact), then phone and note when those columns exist.
RemoteLookup lookupRemote(const QSqlDatabase &remote, const RemoteNames &names, const QString &text,
                          const QString &language);

enum class InsertOutcome { Inserted, AlreadyPresent, Failed };
// Stores a person found remotely unless its number is already registered
// (or empty). `withSite` writes its UUID too.
InsertOutcome insertIfNew(const PersonRow &person, bool withSite, QString *error = nullptr);

} // namespace personsearch
