// Table Person through PersonTable, on a fresh database per test: a person
// stored and found, the edit that carries into the person's results, a
// file's worth of persons in one transaction, and deletion.
#include "persontable.h"
#include "resulttable.h"
#include "testenv.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

using storage::PersonRecord;
using storage::PersonTable;

namespace {

// Fills every field with a set value; the note holds a single quote and the phone a plus sign and
// spaces, so insertAndRead can show such texts come back as stored.
PersonRecord person(const QString &uid, const QString &name)
{
    PersonRecord p;
    p.uuid = QStringLiteral("site-1");
    p.uid = uid;
    p.name = name;
    p.sex = QStringLiteral("女");
    p.birthYear = QStringLiteral("1990");
    p.birthMonth = QStringLiteral("7");
    p.birthDay = QStringLiteral("21");
    p.height = QStringLiteral("165.5");
    p.phone = QStringLiteral("+55 11 5555-0101");
    p.note = QStringLiteral("note 'quoted'");
    return p;
}

// Rows of a table as "a|b|c" texts, in rowid order.
QStringList rows(const QString &statement)
{
    // Each row's columns are joined in the order the statement selects them, and a NULL is written
    // as the word NULL so that it differs from an empty text in the comparisons.
    QStringList out;
    QSqlQuery q(statement);
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << r.join(QLatin1Char('|'));
    }
    return out;
}

QStringList uids()
{
    return rows(QStringLiteral("SELECT UID FROM Person ORDER BY ID"));
}

// Adds a trigger named refused that aborts the statement with the message 'refused' whenever
// `when` holds; the tests then look for that word in the error text. The name is fixed, so a test
// can add only one such trigger to its fresh database.
void refuse(const char *what, const char *table, const char *when)
{
    QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TRIGGER refused BEFORE %1 ON %2 WHEN %3 "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(QLatin1String(what), QLatin1String(table), QLatin1String(when))));
}

} // namespace

class TestPersonTable : public QObject
{
    Q_OBJECT
private slots:
    // Each test and each data row gets its own working directory and a fresh database, so rows and
    // triggers from one never reach the next.
    void init()
    {
        dir = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
    }
    // The database is closed before its directory is removed.
    void cleanup()
    {
        closeDefaultDatabase();
        dir.reset();
    }

    void insertAndRead();
    void updateCarriesIntoResults_data();
    void updateCarriesIntoResults();
    void manyRowInsert_data();
    void manyRowInsert();
    void deletion_data();
    void deletion();

private:
    std::unique_ptr<TempWorkDir> dir;
};

// B2 is registered before A1, so the registration order checked below is B2 then A1, the reverse
// of the UIDs' sort order.
void TestPersonTable::insertAndRead()
{
    PersonTable persons;
    QString error;
    QVERIFY(persons.insert(person("B2", "Bea"), &error));
    PersonRecord fromFile = person("A1", "Ann");
    fromFile.birthMonth.clear(); // a person file has no birth month or day
    fromFile.birthDay.clear();
    fromFile.birthYear = QStringLiteral("unknown");
    QVERIFY(persons.insert(fromFile, &error));

    const std::optional<PersonRecord> b = persons.find(QStringLiteral("B2"), &error);
    QVERIFY(b);
    QVERIFY(b->id > 0);
    const PersonRecord expected = person("B2", "Bea");
    QCOMPARE(QStringList({b->uuid, b->uid, b->name, b->sex, b->birthYear, b->birthMonth, b->birthDay, b->height,
                          b->phone, b->note}),
             QStringList({expected.uuid, expected.uid, expected.name, expected.sex, expected.birthYear,
                          expected.birthMonth, expected.birthDay, expected.height, expected.phone, expected.note}));
    // Stored as given: a number as a number, a text as a text, nothing as NULL.
    QCOMPARE(rows(QStringLiteral("SELECT UID, typeof(BirthYear), BirthYear, BirthMonth FROM Person ORDER BY ID")),
             QStringList({"B2|integer|1990|7", "A1|text|unknown|NULL"}));

    // A missing person gives no record and leaves the error empty, which tells "not found" apart
    // from a failed read.
    QVERIFY(!persons.find(QStringLiteral("Z9"), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(persons.exists(QStringLiteral("A1")), std::optional<bool>(true));
    // The lookup is case-sensitive: a1 is not A1.
    QCOMPARE(persons.exists(QStringLiteral("a1")), std::optional<bool>(false));
    QCOMPARE(persons.count(), std::optional<int>(2));
    const std::optional<QVector<PersonRecord>> all = persons.all();
    QVERIFY(all);
    QCOMPARE(all->size(), 2);
    QCOMPARE(all->at(0).uid, QStringLiteral("B2")); // registration order
    QCOMPARE(all->at(1).uid, QStringLiteral("A1"));
    QCOMPARE(persons.knownUIDs(), std::optional<QSet<QString>>(QSet<QString>{"A1", "B2"}));
}

// Each refusing row makes every UPDATE on one table abort, to show that the person and their
// results change together or not at all.
void TestPersonTable::updateCarriesIntoResults_data()
{
    QTest::addColumn<QString>("refusedTable"); // empty: nothing refused
    QTest::newRow("carried") << QString();
    QTest::newRow("results refuse: the person stays too") << "Result";
    QTest::newRow("person refuses: the results stay too") << "Person";
}

void TestPersonTable::updateCarriesIntoResults()
{
    QFETCH(QString, refusedTable);
    PersonTable persons;
    storage::ResultTable results;
    QVERIFY(persons.insert(person("P1", "Ann")));
    QVERIFY(persons.insert(person("P2", "Bob")));
    for (const auto &r : {std::make_pair("20260101000001", "P1"), std::make_pair("20260101000002", "P1"),
                          std::make_pair("20260101000003", "P2")}) {
        storage::ResultValues v;
        v.TestID = QLatin1String(r.first);
        v.UID = QLatin1String(r.second);
        v.Name = QStringLiteral("old");
        v.Height = 160;
        QVERIFY(results.insert(v));
    }
    if (!refusedTable.isEmpty())
        refuse("UPDATE", refusedTable.toLatin1().constData(), "1");
    // Whole rows are kept, so any changed column shows up when the two tables are compared after a
    // refused update.
    const QStringList personsBefore = rows(QStringLiteral("SELECT * FROM Person ORDER BY ID"));
    const QStringList resultsBefore = rows(QStringLiteral("SELECT * FROM Result ORDER BY TestID"));

    PersonRecord edited = person("P1", "Ana Maria");
    edited.sex = QStringLiteral("Feminino");
    edited.birthYear = QStringLiteral("1991");
    edited.birthMonth = QStringLiteral("2");
    edited.birthDay = QStringLiteral("3");
    edited.height = QStringLiteral("170.0");
    edited.phone = QStringLiteral("123");
    edited.note = QStringLiteral("moved");
    QString error;
    const bool ok = persons.update(edited, &error);
    QCOMPARE(ok, refusedTable.isEmpty());
    if (!ok) {
        QVERIFY(error.contains(QStringLiteral("refused")));
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Person ORDER BY ID")), personsBefore);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Result ORDER BY TestID")), resultsBefore);
        return;
    }
    QCOMPARE(rows(QStringLiteral("SELECT UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note FROM Person "
                                 "ORDER BY ID")),
             QStringList({"P1|Ana Maria|Feminino|1991|2|3|170.0|123|moved",
                          "P2|Bob|女|1990|7|21|165.5|+55 11 5555-0101|note 'quoted'"}));
    // Only P1's results take the edit; P2's result 20260101000003 keeps its old values, so the
    // update reaches the results of the edited UID alone.
    QCOMPARE(rows(QStringLiteral("SELECT TestID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height FROM Result "
                                 "ORDER BY TestID")),
             QStringList({"20260101000001|Ana Maria|Feminino|1991|2|3|170.0",
                          "20260101000002|Ana Maria|Feminino|1991|2|3|170.0",
                          "20260101000003|old|NULL|0|NULL|NULL|160.0"}));
}

// Worked rows: in "registered and repeated", R is already stored and the second A repeats the
// first, so 2 are inserted and 2 counted as duplicates; in "stopped after the second", the
// question for index 1 says stop, yet A and B are stored; in "one refused", the trigger aborts on
// bad and nothing of the list stays, only R.
void TestPersonTable::manyRowInsert_data()
{
    QTest::addColumn<QStringList>("names"); // UID = name
    QTest::addColumn<int>("stopAfter");     // index whose question says stop; -1 never
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("all") << QStringList{"A", "B", "C"} << -1 << true << 3 << 0
                         << QStringList{"R", "A", "B", "C"};
    QTest::newRow("registered and repeated") << QStringList{"A", "R", "B", "A"} << -1 << true << 2 << 2
                                             << QStringList{"R", "A", "B"};
    QTest::newRow("stopped after the second") << QStringList{"A", "B", "C", "D"} << 1 << true << 2 << 0
                                              << QStringList{"R", "A", "B"};
    QTest::newRow("one refused: none stored") << QStringList{"A", "B", "bad", "C"} << -1 << false << 0 << 0
                                              << QStringList{"R"};
}

void TestPersonTable::manyRowInsert()
{
    QFETCH(QStringList, names);
    QFETCH(int, stopAfter);
    PersonTable persons;
    QVERIFY(persons.insert(person("R", "Registered")));
    refuse("INSERT", "Person", "new.Name = 'bad'");
    QVector<PersonRecord> list;
    for (const QString &n : names)
        list << person(n, n);
    QList<int> asked;
    // The question gets the list index and returns whether to go on; asked keeps every index it
    // was given.
    const PersonTable::ManyInserted r = persons.insertMany(list, [&](int index) {
        asked << index;
        return index != stopAfter;
    });
    QTEST(r.ok, "ok");
    QTEST(r.inserted, "inserted");
    QCOMPARE(r.cancelled, stopAfter >= 0);
    // The trigger's text reaches the error exactly when the run failed.
    QCOMPARE(r.error.contains(QStringLiteral("refused")), !r.ok);
    // Duplicates are compared only for a run that succeeded.
    if (r.ok)
        QTEST(r.duplicates, "duplicates");
    QTEST(uids(), "stored");
    QCOMPARE(persons.find(QStringLiteral("R"))->name, QStringLiteral("Registered")); // never overwritten
    if (stopAfter >= 0)
        QCOMPARE(asked.last(), stopAfter); // nothing looked at after the stop
}

// Steps count from 1 over the three persons given to remove: stopping in step 3 leaves D1 and D2
// deleted and D3 kept, stopping in step 1 deletes none, and a refused third undoes the first two
// as well; D4 is never in the list and always stays.
void TestPersonTable::deletion_data()
{
    QTest::addColumn<int>("stopAt");   // the step whose question says stop; 0 never
    QTest::addColumn<bool>("refused"); // the database refuses the third
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("all three") << 0 << false << true << 3 << QStringList{"D4"};
    QTest::newRow("cancelled in step 3") << 3 << false << true << 2 << QStringList{"D3", "D4"};
    QTest::newRow("cancelled in step 1") << 1 << false << true << 0 << QStringList{"D1", "D2", "D3", "D4"};
    QTest::newRow("third refused: none deleted") << 0 << true << false << 0 << QStringList{"D1", "D2", "D3", "D4"};
}

void TestPersonTable::deletion()
{
    QFETCH(int, stopAt);
    QFETCH(bool, refused);
    PersonTable persons;
    QList<int> ids;
    for (const char *uid : {"D1", "D2", "D3", "D4"}) {
        QVERIFY(persons.insert(person(QLatin1String(uid), "P")));
        // remove takes row IDs, not UIDs, so each person's ID is read back after it is stored.
        ids << persons.find(QLatin1String(uid))->id;
    }
    storage::ResultValues result;
    result.TestID = QStringLiteral("20260101000001");
    result.UID = QStringLiteral("D1");
    // D1 has a result, so the last check can show that deleting a person keeps their results.
    QVERIFY(storage::ResultTable().insert(result));
    if (refused)
        refuse("DELETE", "Person", "old.UID = 'D3'");
    QList<int> steps;
    // The question gets the step and the total; any total other than 3 makes it say stop, so the
    // total is checked too.
    const PersonTable::Removed r = persons.remove(ids.mid(0, 3), [&](int step, int total) {
        steps << step;
        return total == 3 && step != stopAt;
    });
    QTEST(r.ok, "ok");
    QTEST(r.deleted, "deleted");
    QCOMPARE(r.cancelled, stopAt != 0);
    QTEST(uids(), "left");
    // The last question asked is the stopping step, or step 3 when the run goes to the end.
    QCOMPARE(steps.last(), stopAt != 0 ? stopAt : 3); // no question after a stop
    QCOMPARE(storage::ResultTable().isTaken(result.TestID), std::optional<bool>(true)); // results stay
}

// These tests show no windows, so no GUI application is created.
QTEST_GUILESS_MAIN(TestPersonTable)
#include "tst_persontable.moc"
