// Table food through FoodTable and the food file, on a fresh database per
// test: the starter foods, save (update or insert), delete and search with
// hostile names, the bad-input file and the export/import round trip.
#include "csvtext.h"
#include "foodtable.h"
#include "localdatabase.h"
#include "testenv.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QtTest>

#include <memory>

using storage::Food;
using storage::FoodTable;
using storage::SqlFilter;

namespace {

// Returns -1 when the count query yields no row, so a failed query can be told apart from an empty
// table.
int foodCount()
{
    QSqlQuery q(QStringLiteral("select count(*) from food"));
    return q.next() ? q.value(0).toInt() : -1;
}

// Every food built here has the same class texts and nutrients, so a test varies only the name and
// the energy. The taboo "无" is what saveUpdatesOrInserts expects to read back from column type5.
Food food(const QString &name, double kcal = 100)
{
    Food f;
    f.name = name;
    f.category = QStringLiteral("主食");
    f.group = QStringLiteral("谷类");
    f.subgroup = QStringLiteral("稻米");
    f.nature = QStringLiteral("性平，味甘");
    f.taboo = QStringLiteral("无");
    f.kcal = kcal;
    f.fat = 1.5;
    f.protein = 7;
    f.ca = 12;
    return f;
}

// The names the food list shows with the first search filter that finds
// any (each row read, as a view showing it has it read).
QStringList searched(const QString &text)
{
    storage::FoodListModel model;
    model.setOrder(0, Qt::AscendingOrder);
    // The filters are tried in the order searchFilters returns them, and the first that selects
    // any row wins. So a name match hides any class match: for "鸡" the name filter already finds
    // three foods.
    for (const SqlFilter &filter : FoodTable::searchFilters(text)) {
        model.setBoundFilter(filter);
        model.select();
        if (model.rowCount() > 0)
            break;
    }
    QStringList names;
    for (int r = 0; r < model.rowCount(); ++r) {
        model.rowRead(r);
        names << model.index(r, 0).data().toString();
    }
    return names;
}

} // namespace

class TestFoodTable : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets its own work folder and a fresh database holding the starter foods.
        // cleanup closes the database before the folder is removed.
        work = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
    }
    void cleanup()
    {
        closeDefaultDatabase();
        work.reset();
    }

    void freshDatabaseHoldsTheStarterFoods()
    {
        // The starter file must parse with no skipped line and hold at least 60 foods, and the
        // table must hold exactly as many. 鸡蛋 is then checked value by value as a sample.
        const storage::foodcsv::Parsed starter = storage::foodcsv::read(localdb::starterFoods());
        QCOMPARE(starter.skipped, 0);
        QVERIFY(starter.foods.size() >= 60);
        QCOMPARE(foodCount(), starter.foods.size());
        QSqlQuery q(QStringLiteral("select Kcal,Fat,Protein,Ca,type1 from food where Name='鸡蛋'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 144.0);
        QCOMPARE(q.value(2).toDouble(), 13.3);
        QCOMPARE(q.value(4).toString(), QStringLiteral("肉蛋奶豆类"));
    }

    void saveUpdatesOrInserts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("outcome");
        // "added" is the change in the row count: 0 for an update and 1 for an insert.
        QTest::addColumn<int>("added");
        QTest::newRow("a stored name is overwritten") << "鸡蛋" << int(FoodTable::Saved::Updated) << 0;
        QTest::newRow("a new name is inserted") << "荞麦面" << int(FoodTable::Saved::Inserted) << 1;
        QTest::newRow("a hostile new name is inserted as typed")
            << "x' OR '1'='1" << int(FoodTable::Saved::Inserted) << 1;
    }
    void saveUpdatesOrInserts()
    {
        QFETCH(QString, name);
        QFETCH(int, outcome);
        QFETCH(int, added);
        const int before = foodCount();
        QSqlQuery note;
        // The stored 鸡蛋's note is marked first, so the update case can show that save leaves the
        // Note column as it was.
        QVERIFY(note.exec(QStringLiteral("update food set Note='kept' where Name='鸡蛋'")));
        // Every case saves 321 kcal, and the query below reads that back whether the row was
        // updated or inserted.
        QCOMPARE(int(FoodTable().save(food(name, 321))), outcome);
        QCOMPARE(foodCount(), before + added);
        QSqlQuery q;
        q.prepare(QStringLiteral("select Kcal,type5,Note from food where Name=?"));
        q.addBindValue(name);
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).toDouble(), 321.0);
        QCOMPARE(q.value(1).toString(), QStringLiteral("无"));
        if (name == QStringLiteral("鸡蛋"))
            QCOMPARE(q.value(2).toString(), QStringLiteral("kept")); // the note is the file's, not the editor's
    }

    void hostileNamesTouchOnlyTheirFood()
    {
        const QString hostile = QStringLiteral("x' OR '1'='1");
        QCOMPARE(FoodTable().save(food(hostile)), FoodTable::Saved::Inserted);
        // The count is taken after the insert, so removing the hostile food is expected to take
        // exactly one row off it.
        const int before = foodCount();
        QCOMPARE(searched(hostile), QStringList{hostile});
        QCOMPARE(searched(QStringLiteral("%")), QStringList{}); // no wildcard
        // A NUL in the search is part of the value: it cannot cut the
        // statement short (which would find every food).
        QCOMPARE(searched(QStringLiteral("x") + QChar(0) + QStringLiteral("' OR '1'='1")), QStringList{});
        QCOMPARE(searched(QStringLiteral("鸡") + QChar(0)), QStringList{});
        QVERIFY(FoodTable().remove(hostile));
        QCOMPARE(foodCount(), before - 1);
        // contains returns an optional: false means the lookup ran and found no such name.
        QCOMPARE(FoodTable().contains(hostile), std::optional<bool>(false));
        // Removing a name that is not stored still reports success, and no row goes, even though
        // the name carries SQL comment text.
        QVERIFY(FoodTable().remove(QStringLiteral("no such food' OR 1=1 --")));
        QCOMPARE(foodCount(), before - 1);
    }

    void searchTriesNameThenEachClass_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("by name") << "鸡" << QStringList{"鸡胸肉", "鸡腿", "鸡蛋"};
        QTest::newRow("by subgroup") << "花菜" << QStringList{"菜花", "西兰花"};
        QTest::newRow("by taboo") << "海鲜过敏" << QStringList{"三文鱼", "对虾", "带鱼"};
        QTest::newRow("nowhere") << "没有这种东西" << QStringList{};
    }
    void searchTriesNameThenEachClass()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        // Both lists are sorted before the comparison, so the test does not depend on the order
        // the model shows.
        QStringList found = searched(text);
        found.sort();
        names.sort();
        QCOMPARE(found, names);
        // A lone "*" yields no filters at all.
        QVERIFY(FoodTable::searchFilters(QStringLiteral("*")).isEmpty());
    }

    void badLinesAreSkippedAndCounted()
    {
        // QFINDTESTDATA gives an empty path when the file cannot be found, which is checked before
        // the file is opened.
        const QString path = QFINDTESTDATA("data/foods-bad.csv");
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const storage::foodcsv::Parsed parsed = storage::foodcsv::read(file, {"UTF-8", 0});
        QVERIFY(parsed.error.isEmpty());
        // Empty, short, nameless, a word for a number, a line without its
        // note: each with its line and reason.
        QCOMPARE(parsed.skipped, 5);
        QStringList skipped;
        for (const auto &line : parsed.skippedLines)
            skipped << QStringLiteral("%1 %2").arg(line.line).arg(line.reason);
        QCOMPARE(skipped, (QStringList{QStringLiteral("3 空行"), QStringLiteral("4 格式不全"),
                                       QStringLiteral("5 没有食物名称"), QStringLiteral("6 营养成分不是数字"),
                                       QStringLiteral("8 格式不全")}));
        QCOMPARE(parsed.foods.size(), 3);
        // A comma inside a quoted name and doubled quotes inside a taboo come back as plain text
        // once the reader has undone the quoting.
        QCOMPARE(parsed.foods.at(1).name, QStringLiteral("带,逗号的菜"));
        QCOMPARE(parsed.foods.at(1).taboo, QStringLiteral("忌\"生\"食"));
        const int before = foodCount();
        // A name already in the table, or one repeated in the list itself, counts as existing and
        // is not written again.
        const std::optional<FoodTable::Added> added = FoodTable().import(parsed.foods);
        QVERIFY(added);
        QCOMPARE(added->added, 2);
        QCOMPARE(added->existing, 1); // the second 甲鱼 leaves the first as it is
        QCOMPARE(foodCount(), before + 2);
        QSqlQuery q(QStringLiteral("select type1 from food where Name='甲鱼'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("肉蛋奶豆类"));
    }

    void exportThenImportAddsNothing()
    {
        // A name with both a comma and quotes has to be quoted by write and unquoted by read, so
        // the round trip tests that quoting.
        QCOMPARE(FoodTable().save(food(QStringLiteral("逗号,和\"引号\""))), FoodTable::Saved::Inserted);
        const std::optional<QVector<Food>> all = FoodTable().all();
        QVERIFY(all);
        const QString text = storage::foodcsv::write(*all);
        QVERIFY(text.startsWith(storage::foodcsv::header() + QStringLiteral("\r\n")));
        const storage::foodcsv::Parsed back = storage::foodcsv::read(text);
        QCOMPARE(back.skipped, 0);
        QCOMPARE(back.foods.size(), all->size());
        for (int i = 0; i < all->size(); ++i) {
            QCOMPARE(back.foods.at(i).name, all->at(i).name);
            QCOMPARE(back.foods.at(i).kcal, all->at(i).kcal);
            QCOMPARE(back.foods.at(i).ca, all->at(i).ca);
        }
        const int before = foodCount();
        // Every exported name is already stored, so the import adds none, counts all of them as
        // existing, and leaves the row count unchanged.
        const std::optional<FoodTable::Added> added = FoodTable().import(back.foods);
        QVERIFY(added);
        QCOMPARE(added->added, 0);
        QCOMPARE(added->existing, all->size());
        QCOMPARE(foodCount(), before);
    }

    void cancelledImportKeepsNothing()
    {
        const int before = foodCount();
        QVector<Food> many;
        for (int i = 0; i < 450; ++i)
            many << food(QStringLiteral("新食物%1").arg(i));
        int calls = 0;
        bool beyond = false;
        QString error;
        // The callback returns true on its first call and false on its second. It also records
        // whether done ever exceeds total.
        const auto added = FoodTable().import(many, &error, [&](int done, int total) -> bool {
            ++calls;
            beyond = beyond || done > total;
            return calls < 2;
        });
        QVERIFY(!beyond);
        // The import is cancelled at the second callback and returns no value. The row count stays
        // as it was before, so none of the 450 foods from the partly done import are kept.
        QVERIFY(!added);
        QCOMPARE(calls, 2);
        QCOMPARE(foodCount(), before);
    }

private:
    // Created in init and reset in cleanup after the database has been closed, so each test has a
    // work folder of its own.
    std::unique_ptr<TempWorkDir> work;
};

QTEST_GUILESS_MAIN(TestFoodTable)
#include "tst_foodtable.moc"
