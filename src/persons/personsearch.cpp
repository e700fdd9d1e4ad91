/*
 * Turns a search text into local SQL filters, a request to the lookup server and a query on the
 * remote database, and turns their answers into PersonRow values that insertIfNew stores in the
 * local register. isUidSearch picks number or name search on every path. The two birth-date
 * splitters share one fallback. lookupRemote checks each table and column name before putting it
 * into SQL, binds the search text as a value, reads the main columns in one statement and phone
 * and note in one statement each.
 */
#include "personsearch.h"

#include "personrules.h"
#include "privacy.h"
#include "persontable.h"
#include "resulttable.h"
#include "sexwords.h"
#include "sqlidentifiers.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>
#include <QVariant>

namespace personsearch {

bool isUidSearch(const QString &text)
{
    // One digit anywhere is enough: "Li3" searches by number, while an empty text never enters the
    // loop and searches by name.
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

QString escapeLike(const QString &text)
{
    return storage::escapeLike(text);
}

QString literal(const QString &value)
{
    // The default connection's driver formats the field's value as a quoted SQL text literal with
    // its own escaping; the field name plays no part in the result.
    QSqlField field(QStringLiteral("v"), QVariant::String);
    field.setValue(value);
    return QSqlDatabase::database().driver()->formatValue(field);
}

QString searchLogText(const QString &text)
{
    if (isUidSearch(text))
        return QStringLiteral("by number \"%1\"").arg(maskIdNumber(text));
    return QStringLiteral("by name \"%1\"").arg(text);
}

storage::SqlFilter localFilter(const QString &text)
{
    // A number search here is exact equality, unlike dialogFilter, which matches it anywhere; a
    // name search falls through to dialogFilter's LIKE.
    if (isUidSearch(text))
        return {QStringLiteral("UID = ?"), {text}};
    return dialogFilter(text);
}

storage::SqlFilter dialogFilter(const QString &text)
{
    const QString column = isUidSearch(text) ? QStringLiteral("UID") : QStringLiteral("Name");
    // Example: "a_b" is bound as "%a\_b%", so the underscore matches only itself, and the text
    // stays a bound value, never SQL.
    return {column + QStringLiteral(" like ? ESCAPE '\\'"), {QLatin1Char('%') + escapeLike(text) + QLatin1Char('%')}};
}

static BirthParts splitAt(const QString &text, QChar separator)
{
    const QStringList parts = text.split(separator);
    // value() gives an empty string for a missing index: "1990-05" yields "1990", "05", "". Parts
    // after the third are dropped.
    return {parts.value(0), parts.value(1), parts.value(2)};
}

BirthParts splitLookupBirth(const QString &text)
{
    // A dash is checked before a slash. A text with neither, such as "2000", becomes "2000", "01",
    // "01".
    if (text.contains(QLatin1Char('-')))
        return splitAt(text, QLatin1Char('-'));
    if (text.contains(QLatin1Char('/')))
        return splitAt(text, QLatin1Char('/'));
    return {text, QStringLiteral("01"), QStringLiteral("01")};
}

BirthParts splitRemoteBirth(const QString &text)
{
    // A remote database may also hold the date as yyyyMMdd.
    if (!text.contains(QLatin1Char('-')) && !text.contains(QLatin1Char('/')) && text.size() > 4)
        return {text.left(4), text.mid(4, 2), text.mid(6, 2)};
    // Example: "19900512" gives "1990", "05", "12"; "199005" gives "1990", "05", "". "199" is too
    // short and goes to splitLookupBirth as "199", "01", "01".
    return splitLookupBirth(text);
}

QUrl lookupUrl(const QString &address, const QString &siteId, const QString &text)
{
    QUrl url(address);
    QUrlQuery query(url);
    // Both values are percent-encoded first, so characters such as & or = stay inside their own
    // query item.
    query.addQueryItem(QStringLiteral("from"), QString::fromLatin1(QUrl::toPercentEncoding(siteId)));
    query.addQueryItem(QStringLiteral("memberid"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    url.setQuery(query);
    return url;
}

std::optional<PersonRow> parseLookupReply(const QByteArray &body, const QString &siteId)
{
    // A body without this marker is refused before any JSON parsing, even if it is a valid object.
    if (!body.contains("bcaUser"))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    auto text = [&](const char *key) { return object.value(QLatin1String(key)).toString(); };
    PersonRow p;
    p.uuid = siteId;
    p.uid = text("memberid");
    p.name = text("name");
    // Any value other than "2" gives male, including a missing or empty field.
    p.sex = text("sex") == QLatin1String("2") ? QStringLiteral("女") : QStringLiteral("男");
    const BirthParts birth = splitLookupBirth(text("birthYear"));
    p.year = birth.year;
    p.month = birth.month;
    p.day = birth.day;
    p.height = text("height");
    p.phone = text("phone");
    p.note = text("gid");
    return p;
}

QString remoteSexWord(const QString &value, const QString &language)
{
    const QString v = value.simplified();
    // The comparison is made after simplified(); anything not listed, including an empty value, is
    // female.
    const bool male = v == QStringLiteral("男") || v == QLatin1String("male") || v == QLatin1String("1")
                      || v == QLatin1String("Masculino");
    return sexwords::word(male ? sexwords::Sex::Male : sexwords::Sex::Female, language);
}

RemoteLookup lookupRemote(const QSqlDatabase &remote, const RemoteNames &names, const QString &text,
                          const QString &language)
{
    RemoteLookup result;
    if (names.table.isEmpty()) {
        result.status = RemoteLookup::NoTable;
        return result;
    }
    // These names are pasted into the statement text, so each must pass the check; only the search
    // text is bound.
    for (const QString &name : {names.table, names.uid, names.name, names.sex, names.birthYear}) {
        if (!isSafeIdentifier(name)) {
            result.status = RemoteLookup::UnsafeName;
            result.refusedName = name;
            return result;
        }
    }
    for (const QString &name : {names.height, names.phone, names.note}) {
        // An empty optional name means the column is absent, so it is skipped rather than refused.
        if (!name.isEmpty() && !isSafeIdentifier(name)) {
            result.status = RemoteLookup::UnsafeName;
            result.refusedName = name;
            return result;
        }
    }
    // Checked names, unquoted as the site's own statements write them, so
    // the server folds them the same way.
    auto q = [](const QString &name) { return plainIdentifier(name); };
    const QString condition = isUidSearch(text) ? names.uid : names.name;
    // Example: table "P", uid column "ID", text "12" gives " FROM P WHERE ID=?". The main and
    // single statements both reuse this same tail.
    const QString where = QStringLiteral(" FROM %1 WHERE %2=?").arg(q(names.table), q(condition));
    QString columns = QStringList{q(names.uid), q(names.name), q(names.sex), q(names.birthYear)}.join(QLatin1Char(','));
    result.noHeight = names.height.isEmpty();
    // Height is column 4 only when present; noHeight tells the reader below whether index 4
    // exists.
    if (!result.noHeight)
        columns += QLatin1Char(',') + q(names.height);
    const QString statement = QStringLiteral("SELECT ") + columns + where;
    qDebug() << "searchPersonStr=" << statement << "value:" << searchLogText(text);

    QSqlQuery main(remote);
    main.prepare(statement);
    main.addBindValue(text);
    if (!main.exec()) {
        qDebug() << "远程库查不到此人" << main.lastError().text();
        result.queryFailed = true;
        return result;
    }
    // When no row matches, the status stays NotFound with queryFailed false.
    if (!main.next()) {
        qDebug() << "远程库查不到此人";
        return result;
    }
    qDebug() << "人员主要信息查询到了";
    PersonRow &p = result.person;
    p.uid = main.value(0).toString().simplified();
    p.name = main.value(1).toString().simplified();
    p.sex = remoteSexWord(main.value(2).toString(), language);
    qDebug() << "查到的性别是：" << p.sex;
    const BirthParts birth = splitRemoteBirth(main.value(3).toString().simplified());
    p.year = birth.year;
    p.month = birth.month;
    p.day = birth.day;
    if (!result.noHeight)
        p.height = main.value(4).toString().simplified();

    // Each optional column is read with its own statement and the same WHERE. A failed statement
    // or no row gives an empty string and leaves the status alone.
    auto single = [&](const QString &column) {
        QSqlQuery one(remote);
        one.prepare(QStringLiteral("SELECT ") + q(column) + where);
        one.addBindValue(text);
        return one.exec() && one.next() ? one.value(0).toString().simplified() : QString();
    };
    if (!names.phone.isEmpty())
        p.phone = single(names.phone);
    else
        qDebug() << "没有电话项";
    if (!names.note.isEmpty())
        p.note = single(names.note);
    else
        qDebug() << "没有Note";
    qDebug() << "ID=" << maskIdNumber(p.uid) << " Name=" << p.name << " Sex=" << p.sex << " BirthYear=" << p.year
             << " Height=" << p.height;
    // Found needs a non-empty number in the row that was read.
    result.status = p.uid.isEmpty() ? RemoteLookup::NotFound : RemoteLookup::Found;
    return result;
}

InsertOutcome insertIfNew(const PersonRow &p, bool withSite, QString *error)
{
    // A number from a remote source obeys the register's own rule: it names
    // report files and travels in the instrument's frames.
    const QString problem = personrules::numberProblem(p.uid);
    // A number the rule rejects fails the insert before the table is touched.
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return InsertOutcome::Failed;
    }
    storage::PersonTable persons;
    const std::optional<bool> known = persons.exists(p.uid, error);
    // An empty optional means the existence check itself failed, and that counts as Failed, not as
    // a new person.
    if (!known)
        return InsertOutcome::Failed;
    if (*known)
        return InsertOutcome::AlreadyPresent;
    storage::PersonRecord row;
    // Without withSite the record's uuid keeps its default.
    if (withSite)
        row.uuid = p.uuid; // otherwise NULL
    row.uid = p.uid;
    row.name = p.name;
    row.sex = p.sex;
    row.birthYear = p.year;
    row.birthMonth = p.month;
    row.birthDay = p.day;
    row.height = p.height;
    row.phone = p.phone;
    row.note = p.note;
    if (!persons.insert(row, error))
        return InsertOutcome::Failed;
    return InsertOutcome::Inserted;
}

} // namespace personsearch
