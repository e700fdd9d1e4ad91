/*
 * Reads and writes food files and stores foods in table `food`. A file's text goes record by
 * record through Taker, which uses readFood to turn each record into a Food or a skip reason and
 * tells a leading header apart from a first food. FoodTable runs its bound statements on `m_db`
 * through runBound. import and importFile wrap insertNew in one SqlTransaction and return before
 * commit on any failure or cancellation. FoodListModel gives PagedTableModel its column list and
 * an ORDER BY with rowid as the tie-breaker.
 */
#include "foodtable.h"

#include "csvtext.h"
#include "resulttable.h"
#include "tablesupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace storage {

namespace foodcsv {

QString header()
{
    return QStringLiteral("食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注");
}

QStringList knownHeaders()
{
    // The entry passed through translate gives the header in whatever UI language is loaded, so a
    // file the program wrote in that language is recognised even if its text differs from the
    // three fixed ones.
    return {header(),
            QStringLiteral("Food,Category,Group,Subgroup,TCM nature,Avoid,Energy,Fat,Protein,Calcium,Note"),
            QStringLiteral("Alimento,Categoria,Grupo,Subgrupo,Natureza (MTC),Evitar,Energia,Gordura,Proteína,Cálcio,"
                           "Observação"),
            QCoreApplication::translate("foodAdvice", "食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注"),
            QStringLiteral("Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca,Note")};
}

namespace {

// The shortest text that reads back as the same number ("1234567.25", not
// the six digits "1.23457e+06").
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString write(const QVector<Food> &foods, const QString &header)
{
    QString out = header + QStringLiteral("\r\n");
    for (const Food &f : foods) {
        // The order must match the field indexes readFood reads (0 to 10). Every value, the last
        // included, is followed by a comma; readFood only needs at least eleven fields and reads
        // no more.
        const QStringList values{f.name,  f.category, f.group, f.subgroup, f.nature, f.taboo,
                                 numberText(f.kcal), numberText(f.fat),
                                 numberText(f.protein), numberText(f.ca), f.note};
        for (const QString &v : values)
            out += csvtext::field(v) + QLatin1Char(',');
        out += QStringLiteral("\r\n");
    }
    return out;
}

namespace {

// An empty value is 0; anything else must be a number.
bool readNumber(const QString &text, double *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok && std::isfinite(*value);
}

} // namespace

namespace {

// Looked up in the context the translation files hold these texts in:
// lupdate files a call of tr() under the namespace it stands in (storage::foodcsv).
QString tr(const char *text)
{
    return QCoreApplication::translate("storage::foodcsv", text);
}

// What one record holds: a food, or why it is not one (`reason`).
Food readFood(const csvtext::Record &r, QString *reason)
{
    *reason = csvtext::problemText(r);
    const QStringList &f = r.fields;
    Food food;
    if (reason->isEmpty() && f.size() < 11)
        *reason = f.size() == 1 && f.first().trimmed().isEmpty() ? tr("空行") : tr("格式不全");
    if (reason->isEmpty() && f.at(0).trimmed().isEmpty())
        *reason = tr("没有食物名称");
    if (reason->isEmpty()) {
        // Only the name is trimmed; the other text fields keep their spaces. The Food is returned
        // partly filled even when a reason is set, so callers must look at `reason`, not at the
        // Food.
        food.name = f.at(0).trimmed();
        food.category = f.at(1);
        food.group = f.at(2);
        food.subgroup = f.at(3);
        food.nature = f.at(4);
        food.taboo = f.at(5);
        if (!readNumber(f.at(6), &food.kcal) || !readNumber(f.at(7), &food.fat)
            || !readNumber(f.at(8), &food.protein) || !readNumber(f.at(9), &food.ca))
            *reason = tr("营养成分不是数字");
        food.note = f.at(10);
    }
    return food;
}

// Reads the records one after the other into `parsed`: the first is the
// header when it is one (knownHeaders(); a file without one begins with a
// food), and a last record without a line end is taken only when
// `takeUnended` says so.
class Taker
{
public:
    // `m_takeUnended` is held by reference: the TakeUnended passed in must outlive the Taker. In
    // read() it is the caller's argument; in importFile it is the local `decided`.
    Taker(Parsed *parsed, const csvtext::TakeUnended &takeUnended)
        : m_parsed(parsed)
        , m_takeUnended(takeUnended)
    {
    }
    void take(const csvtext::Record &r)
    {
        QString reason;
        const Food food = readFood(r, &reason);
        if (m_header) {
            m_header = false;
            if (csvtext::isCaption(r, knownHeaders()))
                return;
            qDebug() << "food file without a header: its first line is a record";
        }
        // A last line without a line end may have been cut inside its last
        // value, which leaves its field count whole: the operator decides.
        if (reason.isEmpty() && !r.ended && !(m_takeUnended && m_takeUnended(r)))
            reason = csvtext::unendedSkippedText();
        if (reason.isEmpty()) {
            m_parsed->foods << food;
        } else {
            ++m_parsed->skipped;
            m_parsed->skippedLines.append({r.line, reason});
        }
    }

private:
    Parsed *m_parsed;
    const csvtext::TakeUnended &m_takeUnended;
    bool m_header = true;
};

} // namespace

Parsed read(const QString &text, const csvtext::TakeUnended &takeUnended)
{
    Parsed parsed;
    Taker taker(&parsed, takeUnended);
    for (const csvtext::Record &record : csvtext::records(text))
        taker.take(record);
    return parsed;
}

// The reader's error is read after the loop: the foods read before it stay in `parsed`, so the
// caller must check `error` before using them.
Parsed read(QIODevice &in, const textencoding::Encoding &encoding, const csvtext::TakeUnended &takeUnended)
{
    Parsed parsed;
    csvtext::Reader reader(in, encoding);
    csvtext::Record record;
    Taker taker(&parsed, takeUnended);
    while (reader.next(&record))
        taker.take(record);
    parsed.error = reader.error();
    return parsed;
}

} // namespace foodcsv

FoodTable::FoodTable(const QSqlDatabase &db)
    : m_db(db)
{
}

// Returns nullopt when the query fails, so "no such food" (false) is kept apart from "could not
// ask".
std::optional<bool> FoodTable::contains(const QString &name, QString *error) const
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!runBound(q, QStringLiteral("SELECT 1 FROM food WHERE Name = ?"), {name}, error))
        return std::nullopt;
    return q.next();
}

FoodTable::Saved FoodTable::save(const Food &food, QString *error)
{
    // The lookup and the write are two statements; they are atomic only inside a transaction the
    // caller runs.
    const std::optional<bool> stored = contains(food.name, error);
    if (!stored)
        return Saved::Failed;
    const QVariantList fields{food.name, food.category, food.group, food.subgroup, food.nature, food.taboo,
                              food.kcal, food.fat, food.protein, food.ca};
    QSqlQuery q(m_db);
    // Name is set to the same name it is found by. For each typeN, NULLIF turns an empty editor
    // text into NULL and COALESCE then keeps the stored kind of emptiness. For example, with an
    // empty editor text, a stored NULL stays NULL and a stored 'Leafy' becomes '', while a text of
    // 'Root' is written as 'Root'. Note is not in the SET list, so it is kept.
    if (*stored) {
        QVariantList values = fields;
        values << food.name;
        return runBound(q,
                        QStringLiteral("UPDATE food SET Name=?,"
                                       "type1=COALESCE(NULLIF(?,''),CASE WHEN type1 IS NULL THEN NULL ELSE '' END),"
                                       "type2=COALESCE(NULLIF(?,''),CASE WHEN type2 IS NULL THEN NULL ELSE '' END),"
                                       "type3=COALESCE(NULLIF(?,''),CASE WHEN type3 IS NULL THEN NULL ELSE '' END),"
                                       "type4=COALESCE(NULLIF(?,''),CASE WHEN type4 IS NULL THEN NULL ELSE '' END),"
                                       "type5=COALESCE(NULLIF(?,''),CASE WHEN type5 IS NULL THEN NULL ELSE '' END),"
                                       "Kcal=?,Fat=?,Protein=?,Ca=? WHERE Name=?"),
                        values, error)
            ? Saved::Updated
            : Saved::Failed;
    }
    // Note is not in the column list, so a new food gets the table's default for it.
    return runBound(q,
                    QStringLiteral("INSERT INTO food (Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca) "
                                   "VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    fields, error)
        ? Saved::Inserted
        : Saved::Failed;
}

bool FoodTable::remove(const QString &name, QString *error)
{
    QSqlQuery q(m_db);
    return runBound(q, QStringLiteral("DELETE FROM food WHERE Name = ?"), {name}, error);
}

std::optional<QVector<Food>> FoodTable::all(QString *error) const
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The value(n) indexes below follow this select list. A NULL cell reads as an empty text or as
    // 0.
    if (!runBound(q,
                  QStringLiteral("SELECT Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca,Note "
                                 "FROM food ORDER BY Name"),
                  {}, error))
        return std::nullopt;
    QVector<Food> foods;
    while (q.next()) {
        Food f;
        f.name = q.value(0).toString();
        f.category = q.value(1).toString();
        f.group = q.value(2).toString();
        f.subgroup = q.value(3).toString();
        f.nature = q.value(4).toString();
        f.taboo = q.value(5).toString();
        f.kcal = q.value(6).toDouble();
        f.fat = q.value(7).toDouble();
        f.protein = q.value(8).toDouble();
        f.ca = q.value(9).toDouble();
        f.note = q.value(10).toString();
        foods << f;
    }
    return foods;
}

std::optional<FoodTable::Added> FoodTable::insertNew(const QVector<Food> &foods, QString *error)
{
    Added added;
    QSqlQuery insert(m_db);
    for (const Food &f : foods) {
        // Each food is checked on its own, against rows this same connection has inserted. If a
        // name appears twice in `foods`, the first is inserted and the second is counted as
        // existing.
        const std::optional<bool> stored = contains(f.name, error);
        if (!stored)
            return std::nullopt;
        if (*stored) {
            ++added.existing;
            continue;
        }
        if (!runBound(insert,
                      QStringLiteral("INSERT INTO food (Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca,Note) "
                                     "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                      {f.name, f.category, f.group, f.subgroup, f.nature, f.taboo, f.kcal, f.fat, f.protein, f.ca,
                       f.note},
                      error))
            return std::nullopt;
        ++added.added;
    }
    return added;
}

std::optional<FoodTable::Added> FoodTable::import(const QVector<Food> &foods, QString *error,
                                                  const std::function<bool(int, int)> &progress)
{
    // The transaction begins before the first lookup, so every chunk belongs to it.
    SqlTransaction transaction(m_db);
    if (!transaction.begin(error))
        return std::nullopt;
    Added total;
    // Steps of a few hundred foods: progress at a human pace, not per row.
    constexpr int step = 200;
    // With 450 foods, the chunks are 0–199, 200–399 and 400–449, and progress is told 200, 400 and
    // 450 of 450.
    for (int from = 0; from < foods.size(); from += step) {
        const std::optional<Added> part = insertNew(foods.mid(from, step), error);
        if (!part)
            return std::nullopt;
        total.added += part->added;
        total.existing += part->existing;
        const int done = std::min(from + step, int(foods.size()));
        // A cancellation is reported as a failure with the text "cancelled"; commit is never
        // reached.
        if (progress && !progress(done, foods.size())) {
            failWith(error, QStringLiteral("cancelled"));
            return std::nullopt;
        }
    }
    if (!transaction.commit(error))
        return std::nullopt;
    return total;
}

QVector<SqlFilter> FoodTable::searchFilters(const QString &text)
{
    // No filters means that no condition is applied, so every food is listed.
    if (text.isEmpty() || text == QLatin1String("*"))
        return {};
    // The text is passed through escapeLike, with backslash as the LIKE escape, and wrapped in %
    // on both sides: the text matches anywhere in the column.
    const QString pattern = QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
    QVector<SqlFilter> filters;
    for (const char *column : {"Name", "type1", "type2", "type3", "type4", "type5"})
        filters.append({QString::fromLatin1(column) + QStringLiteral(" LIKE ? ESCAPE '\\'"), {pattern}});
    return filters;
}

SqlFilter FoodTable::nameFilter(const QString &name)
{
    return {QStringLiteral("Name = ?"), {name}};
}

FoodTable::FileImport FoodTable::importFile(QIODevice &in, const textencoding::Encoding &encoding,
                                            const std::function<bool(int, int)> &progress,
                                            const csvtext::TakeUnended &takeUnended)
{
    FileImport outcome;
    csvtext::Reader reader(in, encoding);
    // This first pass gives the total for progress. If it fails, the file error is returned before
    // any transaction begins.
    const std::optional<int> records = reader.countRecords();
    if (!records) {
        outcome.fileError = reader.error();
        return outcome;
    }
    // A last line without a line end: asked about before the transaction.
    const bool takeLast = reader.takesUnended(
        [](const csvtext::Record &last) {
            QString reason;
            foodcsv::readFood(last, &reason);
            return reason.isEmpty();
        },
        takeUnended);
    SqlTransaction transaction(m_db);
    if (!transaction.begin(&outcome.databaseError))
        return outcome;
    foodcsv::Parsed parsed;
    // The answer is fixed in `decided` by value; Taker keeps a reference to `decided`, which lives
    // until the function returns.
    const csvtext::TakeUnended decided = [takeLast](const csvtext::Record &) { return takeLast; };
    foodcsv::Taker taker(&parsed, decided);
    Added total;
    const int lines = *records;
    int done = 0;
    // Stored a few hundred foods at a time; the progress at each step.
    constexpr int step = 200;
    // The buffer is emptied even when the insert fails, and the totals grow only on success.
    auto store = [&] {
        const std::optional<Added> part = insertNew(parsed.foods, &outcome.databaseError);
        parsed.foods.clear();
        if (!part)
            return false;
        total.added += part->added;
        total.existing += part->existing;
        return true;
    };
    csvtext::Record record;
    while (reader.next(&record)) {
        taker.take(record);
        ++done;
        // Foods are flushed every 200 taken; skipped records and the header do not count toward
        // the step.
        if (parsed.foods.size() >= step && !store())
            return outcome; // rolled back: nothing stored
        // `done` counts every record, header and skipped ones included, so it can reach `lines`.
        if (progress && !progress(done, lines)) {
            outcome.cancelled = true;
            return outcome; // rolled back: nothing stored
        }
    }
    // The skipped lines are copied before the error check, so the caller sees them even when
    // nothing is stored.
    outcome.skipped = parsed.skipped;
    outcome.skippedLines = parsed.skippedLines;
    if (!reader.error().isEmpty()) {
        outcome.fileError = reader.error();
        return outcome; // rolled back: the file could not be read to its end
    }
    // The last partial chunk (fewer than 200 foods) is stored here before commit. `added` is set
    // only after commit succeeds, so an empty `added` always means that nothing was kept.
    if (!store() || !transaction.commit(&outcome.databaseError))
        return outcome;
    outcome.added = total;
    return outcome;
}

const QStringList &FoodListModel::columns()
{
    // The same column order as Food and the food file, which the editor relies on when mapping
    // columns by position.
    static const QStringList names =
        QStringLiteral("Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca,Note").split(QLatin1Char(','));
    return names;
}

FoodListModel::FoodListModel(QObject *parent, const QSqlDatabase &db)
    : PagedTableModel(QStringLiteral("food"), columns(), QStringLiteral("rowid"), parent, db)
{
    // Column 0 is Name, so the list starts by name, last first.
    setOrder(0, Qt::DescendingOrder);
}

void FoodListModel::setOrder(int column, Qt::SortOrder order)
{
    // An out-of-range column is ignored and the current order is kept.
    if (column < 0 || column >= columns().size())
        return;
    const QString direction = order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // Rowid breaks ties in the same direction, e.g. "Name DESC, rowid DESC", so rows with equal
    // keys keep a fixed order from page to page.
    setOrderBy(columns().at(column) + direction + QStringLiteral(", rowid") + direction);
}

void FoodListModel::sort(int column, Qt::SortOrder order)
{
    setOrder(column, order);
    select();
}

} // namespace storage
