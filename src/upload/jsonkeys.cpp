/*
 * Describes and loads the single row of table httpBCA that maps each result item to the JSON key
 * it is sent under, plus two fixed key/value pairs and two tag texts. jsonKeyItems fixes the item
 * names and their order. loadJsonKeys checks that the table has every needed column, reads its
 * first row into a JsonKeys and then runs checkJsonKeys over it, so a JsonKeys it returns has
 * already passed that check. Every error text is translated under the "upload" context.
 */
#include "jsonkeys.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace upload {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("upload", text);
}

// Columns of httpBCA that are read but are not items: the fixed pairs and the two tags.
// loadJsonKeys requires them beside the items.
const QStringList &otherColumns()
{
    static const QStringList names{QStringLiteral("JsonClass1"), QStringLiteral("JsonValue1"),
                                   QStringLiteral("JsonClass2"), QStringLiteral("JsonValue2"),
                                   QStringLiteral("BCAupload"), QStringLiteral("jiben")};
    return names;
}

} // namespace

const QStringList &jsonKeyItems()
{
    // Built once, on first call. Worked count: 34 plain names, 8 parts × 5 segments (TR_fat,
    // LA_fat, … for each part), 5 frequencies × 5 segments (TR5 … RL500), 5 × 6 channels (T5KCH1 …
    // T500KCH6), 6 more names and 13 quantities × 2 ends, 161 in all.
    static const QStringList items = [] {
        QStringList l = QString::fromLatin1(
                            "ID UUID TestID UID Name Sex BirthYear Height TestDate DeviceType Weight Fat Bone Protein "
                            "Water ICW ECW Muscle LBM Standard_weight Weight_control Fat_control Muscle_control PBF SMM "
                            "BMI WHR BMR Edema VFI Body_age Score BodyType LiverRisk")
                            .split(QLatin1Char(' '));
        for (const char *part : {"fat", "muscle", "bone", "LBM", "water", "ICW", "ECW", "edema"})
            for (const char *segment : {"TR", "LA", "RA", "LL", "RL"})
                l << QString::fromLatin1(segment) + QLatin1Char('_') + QLatin1String(part);
        for (int kHz : {5, 50, 100, 250, 500})
            for (const char *segment : {"TR", "LA", "RA", "LL", "RL"})
                l << QString::fromLatin1(segment) + QString::number(kHz);
        for (int kHz : {5, 50, 100, 250, 500})
            for (int channel = 1; channel <= 6; ++channel)
                l << QStringLiteral("T%1KCH%2").arg(kHz).arg(channel);
        l << QStringLiteral("ASMI") << QStringLiteral("OH") << QStringLiteral("DW") << QStringLiteral("Diagnosis")
          << QStringLiteral("ImgFile") << QStringLiteral("Doctor");
        for (const char *q : {"Weight", "Water", "ICW", "ECW", "Edema", "Protein", "Bone", "Fat", "PBF", "Muscle",
                              "SMM", "BMI", "WHR"})
            for (const char *end : {"_Max", "_Min"})
                l << QString::fromLatin1(q) + QLatin1String(end);
        return l;
    }();
    return items;
}

QString checkJsonKeys(const JsonKeys &keys)
{
    QHash<QString, QString> owner; // key -> what uses it
    // Records each non-empty key with its first user in owner. Empty keys are skipped, so any
    // number of items may be left unsent. The length limit counts UTF-16 units.
    auto check = [&](const QString &what, const QString &key) -> QString {
        if (key.isEmpty())
            return QString();
        if (key.size() > 100)
            return tr("“%1”的JSON键太长").arg(what);
        for (const QChar c : key) {
            if (c.category() == QChar::Other_Control)
                return tr("“%1”的JSON键含有控制字符").arg(what);
        }
        if (owner.contains(key))
            return tr("JSON键“%1”同时用于“%2”和“%3”").arg(key, owner.value(key), what);
        owner.insert(key, what);
        return QString();
    };
    // Fixed pairs are checked first, so a clash between a pair and an item is reported against the
    // pair, and each pair is named by its own key. The first problem found is returned and the
    // rest go unchecked.
    for (const auto &pair : keys.fixedPairs) {
        const QString problem = check(pair.first, pair.first);
        if (!problem.isEmpty())
            return problem;
    }
    for (const QString &item : jsonKeyItems()) {
        const QString problem = check(item, keys.keyFor(item));
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

std::optional<JsonKeys> loadJsonKeys(const QSqlDatabase &db, QString *error)
{
    auto fail = [&](const QString &text) -> std::optional<JsonKeys> {
        qDebug().noquote() << "JSON key table not usable:" << text;
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QSqlRecord columns = db.record(QStringLiteral("httpBCA"));
    if (columns.isEmpty())
        return fail(tr("JSON键表httpBCA不存在"));
    // 167 names: the 6 other columns and the 161 items. The first missing one is reported.
    const QStringList wanted = otherColumns() + jsonKeyItems();
    for (const QString &name : wanted) {
        if (columns.indexOf(name) < 0)
            return fail(tr("JSON键表httpBCA缺少列%1").arg(name));
    }
    // Names from the list above only; the first row is the one in use.
    QSqlQuery q(db);
    // RowKey orders the rows when the table has that column; otherwise rowid does.
    const QString order = columns.indexOf(QStringLiteral("RowKey")) >= 0 ? QStringLiteral("RowKey") : QStringLiteral("rowid");
    if (!q.exec(QStringLiteral("SELECT %1 FROM httpBCA ORDER BY %2 LIMIT 1").arg(wanted.join(QLatin1Char(',')), order)))
        return fail(tr("JSON键表httpBCA无法读取:%1").arg(q.lastError().text()));
    if (!q.next())
        return fail(tr("JSON键表httpBCA没有记录"));
    const QSqlRecord row = q.record();
    // A null or missing value becomes an empty string and surrounding spaces are cut, so a blank
    // cell means no key.
    auto value = [&](const QString &name) { return row.value(name).toString().trimmed(); };

    JsonKeys keys;
    for (int i : {1, 2}) {
        const QString key = value(QStringLiteral("JsonClass%1").arg(i));
        if (!key.isEmpty())
            keys.fixedPairs << qMakePair(key, value(QStringLiteral("JsonValue%1").arg(i)));
    }
    keys.fieldsTag = value(QStringLiteral("BCAupload"));
    keys.mainTag = value(QStringLiteral("jiben"));
    for (const QString &item : jsonKeyItems())
        keys.keys.insert(item, value(item));
    const QString problem = checkJsonKeys(keys);
    if (!problem.isEmpty())
        return fail(problem);
    return keys;
}

} // namespace upload
