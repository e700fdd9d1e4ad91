#pragma once

#include "sqlfilter.h"
#include "csvtext.h"
#include "pagedtablemodel.h"
#include "textencoding.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QIODevice;
class QSqlDriver;

// Table `food`: the food catalogue of the diet planning, one row per food,
// identified by its name. Nutrient values are per 100 g of edible portion.
// Every statement binds its values.
namespace storage {

struct Food
{
    QString name;      // Name
    QString category;  // type1
    QString group;     // type2
    QString subgroup;  // type3
    QString nature;    // type4: nature and flavour in traditional medicine
    QString taboo;     // type5: foods or conditions to avoid
    double kcal = 0, fat = 0, protein = 0, ca = 0; // kcal, g, g, mg
    QString note;      // Note: written by the file import only
};

// The food file: a header line and one line per food with the eleven
// columns of the table in table order (Name .. Ca, Note), each followed by
// ",". A value holding ",", a double quote or a line break is quoted.
namespace foodcsv {

// The header as the program writes it (its own words, untranslated).
QString header();
// The header lines a food file may begin with: the header in Chinese,
// English and Portuguese (as the diet planning dialog writes it in each
// language), and the table's column names (a spreadsheet's caption).
QStringList knownHeaders();

// The whole file of `foods`, lines ending in "\r\n".
QString write(const QVector<Food> &foods, const QString &header = foodcsv::header());

struct Parsed
{
    QVector<Food> foods;
    int skipped = 0; // unreadable, empty, short or malformed lines
    // Their line numbers (the header is line 1) and why each was skipped.
    struct Skipped
    {
        int line = 0;
        QString reason;
    };
    QVector<Skipped> skippedLines;
    QString error; // the file could not be read to its end
};

// The foods of a file's text. The first record is the header and is never
// taken when it is one of knownHeaders(); otherwise it is a record like the
// others (a file without a header). A record is
// skipped (and counted) when it is empty, has fewer than eleven fields, has
// no name, or holds a nutrient value that is no number (an empty value is
// 0); so is a last record without a line end unless `takeUnended` takes it
// (csvtext::TakeUnended).
Parsed read(const QString &text, const csvtext::TakeUnended &takeUnended = {});
// The same for a file read from `in` in `encoding` (textencoding.h); a
// record that does not decode in it is skipped as well.
Parsed read(QIODevice &in, const textencoding::Encoding &encoding, const csvtext::TakeUnended &takeUnended = {});

} // namespace foodcsv

class FoodTable
{
public:
    explicit FoodTable(const QSqlDatabase &db = QSqlDatabase::database());

    enum class Saved { Updated, Inserted, Failed };
    // Writes the ten editor fields of `food` under its name: the food of
    // that name is overwritten (its Note stays), a new name is inserted.
    // An empty text leaves a stored empty cell as it is: NULL stays NULL.
    Saved save(const Food &food, QString *error = nullptr);

    // Deletes the food of exactly this name; a name no food has deletes
    // nothing and is no failure.
    bool remove(const QString &name, QString *error = nullptr);

    // Whether a food of this name is stored.
    std::optional<bool> contains(const QString &name, QString *error = nullptr) const;

    // Every food, by name.
    std::optional<QVector<Food>> all(QString *error = nullptr) const;

    struct Added
    {
        int added = 0;    // new foods inserted
        int existing = 0; // names already stored (left as they are)
    };
    // Inserts the foods whose names are not stored yet, one after the
    // other, in the transaction the caller runs. None on the first failure.
    std::optional<Added> insertNew(const QVector<Food> &foods, QString *error = nullptr);

    // insertNew() in one transaction of its own: all or nothing. `progress`
    // (when given) is told the foods done at a human pace and may stop the
    // import by returning false, which keeps nothing.
    std::optional<Added> import(const QVector<Food> &foods, QString *error = nullptr,
                                const std::function<bool(int done, int total)> &progress = {});

    // A food file imported as it is read, in steps, in one transaction:
    // all or nothing. The lines are read as foodcsv::read() reads them; a
    // last line without a line end is asked about (`takeUnended`) before
    // the transaction begins. `progress` is told the lines done of the
    // file's lines and may stop the import by returning false, which keeps
    // nothing.
    struct FileImport
    {
        std::optional<Added> added; // none: nothing kept (see the rest)
        int skipped = 0;
        QVector<foodcsv::Parsed::Skipped> skippedLines;
        QString fileError;     // the file could not be read to its end
        QString databaseError; // the foods could not be stored
        bool cancelled = false;
    };
    FileImport importFile(QIODevice &in, const textencoding::Encoding &encoding,
                          const std::function<bool(int done, int total)> &progress,
                          const csvtext::TakeUnended &takeUnended = {});

    // The filters of a food search for the food list (FoodListModel), in
    // the order they are tried until one finds something: by name, type1,
    // type2, type3, type4, type5, each "contains `text`" taken literally
    // (a bound value, its wildcards escaped). None for an empty text or "*"
    // (every food).
    static QVector<SqlFilter> searchFilters(const QString &text);
    // The filter of the food named exactly `name`.
    static SqlFilter nameFilter(const QString &name);

private:
    QSqlDatabase m_db;
};

// The food list of the diet planning: every food of table `food` (or those
// a search finds), a page at a time as PagedTableModel reads them, in
// table order of columns (Name, type1 .. type5, Kcal, Fat, Protein, Ca,
// Note): the food editor maps them by position.
class FoodListModel : public PagedTableModel
{
    Q_OBJECT
public:
    explicit FoodListModel(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase::database());

    static const QStringList &columns();
    // The foods ordered by `column` (then as they were stored); select()
    // lists them so. By name, last first, until told otherwise.
    void setOrder(int column, Qt::SortOrder order);
    // setOrder(), then select().
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
};

} // namespace storage
