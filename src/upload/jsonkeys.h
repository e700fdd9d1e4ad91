#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The HTTP JSON key table `httpBCA`: one row naming, for each item of a
// result, the JSON key it travels under, beside two fixed key/value pairs
// and two further texts. Read by column name, never by position.
namespace upload {

struct JsonKeys
{
    // The fixed pairs (JsonClass1 = JsonValue1, JsonClass2 = JsonValue2);
    // a pair whose key is empty is left out.
    QList<QPair<QString, QString>> fixedPairs;
    QString fieldsTag; // BCAupload: the identifier of the measured fields
    QString mainTag;   // jiben: the main measured values
    // Item (the column name: "TestID", "Standard_weight", "TR_fat",
    // "Weight_Max", "ImgFile", ...) -> its key; an empty key: not sent.
    QHash<QString, QString> keys;

    QString keyFor(const QString &item) const { return keys.value(item); }
};

// The item columns of the table, in table order (161 names).
const QStringList &jsonKeyItems();

// Why `keys` cannot be used, in the UI language; empty when they can. A key
// is refused when it holds a control character, is longer than 100
// characters or is the key of another item or of a fixed pair.
QString checkJsonKeys(const JsonKeys &keys);

// The first row of `httpBCA` on `db`, checked. None, with `error` in the UI
// language, when the table, a column or the row is missing, the database
// fails, or the check refuses a key.
std::optional<JsonKeys> loadJsonKeys(const QSqlDatabase &db = QSqlDatabase::database(), QString *error = nullptr);

} // namespace upload
