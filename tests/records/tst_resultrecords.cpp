// The result records without a window: the statements of the list views,
// what a typed text matches, the age question, deleting and the CSV export
// (its golden file, its quoting and a cancelled export), the import of a
// result file and the body of the batch upload (a golden file too).
//
// The golden file is the export of a small fixture. After a deliberate
// change of the file layout, write it again with
//
//   QX_WRITE_GOLDEN=1 ctest -R records_list
//
// (run from the build folder), look at it and commit it.
#include "batchbody.h"
#include "clock.h"
#include "csvtext.h"
#include "persontable.h"
#include "resultimport.h"
#include "resultimportstore.h"
#include "resultexport.h"
#include "resultfixtures.h"
#include "resultlist.h"
#include "resulttable.h"
#include "testenv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using records::ListView;
using records::RowFilter;
using storage::ResultTable;
using storage::ResultValues;

namespace {

// Tests the result-record functions without a window, each against the database an ImportTestDay
// holds open. Covered are the SQL and bound values built from a ListView, the rows those
// statements really match, the age question, removeEach with its stop callback, the CSV export
// into a QBuffer, readImportLine and importResults, and the JSON that batchBody builds. Helpers in
// the anonymous namespace store rows through ResultTable, run a Statement and collect its TestIDs,
// and rebuild export lines field by field so one field can be cut or changed. init makes a new day
// object and cleanup drops it, so every test function and data row starts with empty tables.
// kEscape is the tail every expected LIKE condition ends in, with backslash as the escape
// character.
const QString kEscape = QStringLiteral(" LIKE ? ESCAPE '\\'");

// A stored result whose numbers all differ, for the export.
ResultValues fixtureRow(int n, const QString &testID, const QString &uid, const QString &name)
{
    ResultValues r;
    r.UUID = QStringLiteral("site-1");
    r.UID = uid;
    r.Name = name;
    // Odd n gives the Chinese sex value and even n gives "female", so a fixture of two or more
    // rows carries both spellings through the export.
    r.Sex = n % 2 ? QStringLiteral("男") : QStringLiteral("female");
    r.BirthYear = 1970 + n;
    // The day is "0" followed by n, so this date is only well formed for n from 1 to 9; callers
    // that loop further keep n in that range.
    r.TestDate = QStringLiteral("2026-01-0%1").arg(n);
    r.TestID = testID;
    fillDistinctNumbers(r, n, 0.25);
    // Body_age and LiverRisk follow n as well (n = 3 gives 33 and 30), so the same column differs
    // from row to row in the golden file.
    r.Body_age = 30 + n;
    r.BodyType = QString::number(n);
    r.LiverRisk = 10 * n;
    r.DeviceType = QStringLiteral("BCA-K2");
    // hasASMI must be set with ASMI for the value to be stored; exportImportRoundTrip clears it to
    // get an empty ASMI column.
    r.ASMI = 7.25;
    r.hasASMI = true;
    r.Doctor = QStringLiteral("Dr. Lima");
    return r;
}

void store(const ResultValues &r)
{
    // Filled with ResultTable's message when the insert fails, so the failure report says why.
    QString error;
    // A failing QVERIFY2 returns from this helper only, so the calling test records the failure
    // but carries on.
    QVERIFY2(ResultTable().insert(r, &error), qPrintable(error));
}

void storeBare(const QString &testID, const QString &uid, const QString &name)
{
    // Only the key, the person number and the name are set; every other member keeps the
    // ResultValues default.
    ResultValues r;
    r.TestID = testID;
    r.UID = uid;
    r.Name = name;
    store(r);
}

// The TestIDs a statement lists, in its order.
QStringList testIDsOf(const records::Statement &statement)
{
    // Runs the statement exactly as built, binding its values in order, so a test sees what the
    // database itself matches.
    QSqlQuery q;
    if (!q.prepare(statement.sql))
        return {QStringLiteral("refused: ") + statement.sql};
    for (const QVariant &v : statement.values)
        q.addBindValue(v);
    if (!q.exec())
        return {QStringLiteral("failed: ") + statement.sql};
    QStringList out;
    // The column is looked up by name because TestID sits at different positions in list and
    // grouped views.
    const int column = q.record().indexOf(QStringLiteral("TestID"));
    while (q.next())
        out << q.value(column).toString();
    return out;
}

QStringList storedTestIDs()
{
    // Every stored TestID in ascending order; digit TestIDs sort before the one that starts with
    // "x".
    return testIDsOf({QStringLiteral("SELECT TestID FROM Result ORDER BY TestID"), {}});
}

// The hostile fixture: TestIDs and names with quotes, "%", "_" and "\",
// beside rows they must not match.
void storeHostile()
{
    // The TestID and number are shaped like SQL injections and the name has a quote; if a quote
    // were dropped or the text pasted into SQL, "OBrien" below or every row would match.
    storeBare(QStringLiteral("x' OR '1'='1"), QStringLiteral("1' OR '1'='1"), QStringLiteral("O'Brien"));
    // "50%" must not match "500" or "5x0", and "100%_pure" must not match "100x_pure", which is
    // what an unescaped "%" or "_" would do.
    storeBare(QStringLiteral("20260101000001"), QStringLiteral("50%"), QStringLiteral("100%_pure"));
    // "5_0" must not match "500" or "5x0", and "a\b" must not match "ab", if "_" and "\" are taken
    // literally.
    storeBare(QStringLiteral("20260101000002"), QStringLiteral("5_0"), QStringLiteral("a\\b"));
    storeBare(QStringLiteral("20260101000003"), QStringLiteral("500"), QStringLiteral("OBrien"));
    storeBare(QStringLiteral("20260101000004"), QStringLiteral("5x0"), QStringLiteral("ab"));
    // The number "2023" is the only one that contains "02", while every digit TestID contains it;
    // a digit search that looked in TestID would match all rows.
    storeBare(QStringLiteral("20260101000005"), QStringLiteral("2023"), QStringLiteral("100x_pure"));
}

int rowCount(const QString &table)
{
    // The table name is pasted into the SQL as it stands, so only the fixed table names this file
    // passes are used.
    QSqlQuery q(QStringLiteral("SELECT count(*) FROM ") + table);
    // -1 when the query yields no row, for example when the table does not exist, so it cannot be
    // mistaken for an empty table.
    return q.next() ? q.value(0).toInt() : -1;
}

// The file of every stored result, as the export writes it.
QByteArray exportAll()
{
    // An in-memory device, so the export can be compared byte for byte without touching the disk.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const records::ExportOutcome outcome = records::exportView(out, ListView());
    // On a failed export the result is empty, so comparisons against a real file fail visibly.
    return outcome.ok ? out.data() : QByteArray();
}

// A result line of `fields` fields: the export's line of the stored
// fixture row, cut or changed where a case needs it.
QStringList fixtureFields(int n, const QString &testID)
{
    // Person number "U<n>" and name "Person <n>", so fixtureFields(3, …) gives UID "U3", which
    // importFixtureGivesTheExpectedRows looks for as a person.
    ResultValues r = fixtureRow(n, testID, QStringLiteral("U%1").arg(n), QStringLiteral("Person %1").arg(n));
    r.Height = 160 + n; // a height the person form takes
    QStringList values;
    // Fields follow exportColumns, so index 0 is TestID, 3 the person number, 4 the name, 6 the
    // birth year and 8 the TestDate, the positions the import cases change.
    for (const QString &column : records::exportColumns())
        values << storage::resultColumnValue(r, column).toString();
    return values;
}

QByteArray fileOf(const QList<QByteArray> &lines)
{
    QByteArray file = (records::exportHeader() + QLatin1String("\r\n")).toUtf8();
    for (const QByteArray &line : lines)
        file += line;
    return file;
}

QStringList splitTags(const char *tags)
{
    // SkipEmptyParts turns an empty expected string into an empty list, so a row that should match
    // nothing compares to {}.
    return QString::fromUtf8(tags).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

// Test slots; QtTest calls init and cleanup around every test function and every data row, so no
// test sees another's rows.
class TestResultRecords : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs after cleanup has reset the pointer, so only one day object exists at a time.
        day = std::make_unique<ImportTestDay>();
        QVERIFY(day->isOpen());
    }
    // Resetting here destroys the old day before init builds the next; assigning a new one over a
    // live pointer would construct the new one first.
    void cleanup() { day.reset(); }

    void statements_data();
    void statements();
    void groupColumnsAndCaptions_data();
    void groupColumnsAndCaptions();
    void typedTextMatchesItselfOnly_data();
    void typedTextMatchesItselfOnly();
    void ageQuestion_data();
    void ageQuestion();
    void deleteCountsAndStops_data();
    void deleteCountsAndStops();
    void exportMatchesGoldenFile();
    void exportReadsBackWhole();
    void cancelledExportEndsWithAWholeLine_data();
    void cancelledExportEndsWithAWholeLine();
    void exportOfEverySelectedRowLeavesOutTheUnticked();
    void importLineKinds_data();
    void importLineKinds();
    void importFixtureGivesTheExpectedRows();
    void exportImportRoundTrip();
    void importIsAllOrNothing();
    void batchBodyMatchesGoldenFile();
    void batchBodyMapsSexAndBodyType_data();
    void batchBodyMapsSexAndBodyType();

private:
    // Owns the running test's day object; it is null between cleanup and init.
    std::unique_ptr<ImportTestDay> day;
};

void TestResultRecords::statements_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("newestFirst");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QVariantList>("values");

    // The full list columns in their order; every ungrouped row expects exactly this column list.
    const QString list = records::listColumns().join(QLatin1Char(','));
    // The identifying columns a grouped view always starts with, whatever groups are ticked.
    const QString fixed = QStringLiteral("UUID,TestID,UID,Name,BirthYear,Sex");
    // The only row that orders; with RowFilter::All and no text it has no WHERE, so its whole tail
    // is the ORDER BY.
    QTest::newRow("whole list, newest first") << false << QList<int>{} << int(RowFilter::All) << QString() << true
                                              << list << QStringLiteral(" ORDER BY TestID DESC") << QVariantList{};
    // The Person filter compares with "=" and binds the text unchanged, so the quote and "%" in
    // "U'1%" are matched literally and not escaped.
    QTest::newRow("one person, exactly") << false << QList<int>{} << int(RowFilter::Person) << QStringLiteral("U'1%")
                                         << false << list << QStringLiteral(" WHERE UID = ?")
                                         << QVariantList{QStringLiteral("U'1%")};
    // Contains wraps the text in "%…%"; text with digits is looked for in UID.
    QTest::newRow("search by digits") << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("12")
                                      << false << list << QStringLiteral(" WHERE UID") + kEscape
                                      << QVariantList{QStringLiteral("%12%")};
    // Text without digits is looked for in Name.
    QTest::newRow("search by name") << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("Li")
                                    << false << list << QStringLiteral(" WHERE Name") + kEscape
                                    << QVariantList{QStringLiteral("%Li%")};
    // One digit among letters is enough to search UID instead of Name.
    QTest::newRow("letters and a digit look in the numbers")
        << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("a1") << false << list
        << QStringLiteral(" WHERE UID") + kEscape << QVariantList{QStringLiteral("%a1%")};
    // Each "%", "_" and "\" typed gets a backslash in front, and only then are the outer "%"
    // added: "5%_\" becomes "%5\%\_\\%".
    QTest::newRow("wildcards typed are taken literally")
        << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("5%_\\") << false << list
        << QStringLiteral(" WHERE UID") + kEscape << QVariantList{QStringLiteral("%5\\%\\_\\\\%")};
    // With RowFilter::All and no text there is neither a WHERE nor an ORDER BY, and nothing is
    // bound.
    QTest::newRow("empty search: unfiltered, unordered") << false << QList<int>{} << int(RowFilter::All) << QString()
                                                         << false << list << QString() << QVariantList{};
    // Groups 0 and 1 add Weight and Water after the fixed columns; StartsWith puts "%" at the end
    // only.
    QTest::newRow("group view, prefix by name")
        << true << QList<int>{0, 1} << int(RowFilter::StartsWith) << QStringLiteral("Wa") << false
        << fixed + QStringLiteral(",Weight,Water") << QStringLiteral(" WHERE Name") + kEscape
        << QVariantList{QStringLiteral("Wa%")};
    // Group 10 adds BMR alone; the digits "2023" send the prefix search to UID.
    QTest::newRow("group view, prefix by number")
        << true << QList<int>{10} << int(RowFilter::StartsWith) << QStringLiteral("2023") << false
        << fixed + QStringLiteral(",BMR") << QStringLiteral(" WHERE UID") + kEscape
        << QVariantList{QStringLiteral("2023%")};
    // No groups ticked leaves just the identifying columns.
    QTest::newRow("group view, nothing ticked: the identifying columns")
        << true << QList<int>{} << int(RowFilter::All) << QString() << false << fixed << QString() << QVariantList{};
}

void TestResultRecords::statements()
{
    QFETCH(bool, grouped);
    QFETCH(QList<int>, groups);
    QFETCH(int, filter);
    QFETCH(QString, text);
    QFETCH(bool, newestFirst);
    QFETCH(QString, columns);
    QFETCH(QString, where);
    QFETCH(QVariantList, values);

    ListView view;
    view.grouped = grouped;
    view.groups = groups;
    view.filter = RowFilter(filter);
    view.text = text;
    view.newestFirst = newestFirst;

    // The same ListView fields feed every builder below, so they must agree on columns and filter.
    const records::Statement list = records::listStatement(view);
    QCOMPARE(list.sql, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Result") + where);
    QCOMPARE(list.values, values);
    QCOMPARE(records::viewColumns(view).join(QLatin1Char(',')), columns);
    // Only the newest-first row has an ORDER BY as its expected tail, and the count drops it; this
    // works because no row here combines a filter with newestFirst.
    const QString whereOnly = newestFirst ? QString() : where;
    QCOMPARE(records::countStatement(view).sql, QStringLiteral("SELECT COUNT(*) FROM Result") + whereOnly);
    // The TestID statement keeps the whole tail, ordering included, so it lists IDs in the order
    // of the view.
    QCOMPARE(records::testIdStatement(view).sql, QStringLiteral("SELECT TestID FROM Result") + where);
    // Grouped views put BirthYear at index 4 (UUID, TestID, UID, Name, BirthYear); the ungrouped
    // list has it at 5.
    QCOMPARE(records::birthYearColumn(view), grouped ? 4 : 5);
    QCOMPARE(records::viewColumns(view).at(records::testIdColumn(view)), QStringLiteral("TestID"));
    QCOMPARE(records::viewColumns(view).at(records::birthYearColumn(view)), QStringLiteral("BirthYear"));
    // The database takes every statement.
    QSqlQuery q;
    // Preparing against the test day's Result table fails on a syntax error or on a column the
    // table lacks.
    QVERIFY2(q.prepare(list.sql), qPrintable(list.sql));
}

void TestResultRecords::groupColumnsAndCaptions_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("someCaptions"); // section 6, then the last one

    // Every group index from 0 up to groupCount().
    QList<int> every;
    for (int g = 0; g < records::groupCount(); ++g)
        every << g;
    // All groups together give 52 columns: the 6 fixed ones and 46 from the groups.
    QTest::newRow("every group") << every << QStringLiteral("简体中文") << 52
                                 << QStringList{QStringLiteral("体重"), QStringLiteral("右下肢水肿系数")};
    // 22 columns: 6 fixed, 1 from group 0 and 15 from group 16, as the "segments" row with 21
    // confirms.
    QTest::newRow("weight and segments, English")
        << QList<int>{0, 16} << QStringLiteral("English") << 22
        << QStringList{QStringLiteral("体重"), QStringLiteral("Right Leg_bone")};
    QTest::newRow("weight and segment water, Portuguese")
        << QList<int>{0, 17} << QStringLiteral("português") << 22
        << QStringList{QStringLiteral("体重"), QStringLiteral("Edema de perna direita")};
    QTest::newRow("segments, Chinese") << QList<int>{16} << QStringLiteral("简体中文") << 21
                                       << QStringList{QStringLiteral("躯干脂肪"), QStringLiteral("右下肢骨质")};
    // Group 10 adds one column, so with the 6 fixed ones the first caption after them is also the
    // last.
    QTest::newRow("BMR has its own caption") << QList<int>{10} << QStringLiteral("English") << 7
                                             << QStringList{QStringLiteral("基础代谢率"), QStringLiteral("基础代谢率")};
}

void TestResultRecords::groupColumnsAndCaptions()
{
    QFETCH(QList<int>, groups);
    QFETCH(QString, language);
    QFETCH(int, columns);
    QFETCH(QStringList, someCaptions);

    ListView view;
    view.grouped = true;
    view.groups = groups;
    const QStringList names = records::viewColumns(view);
    const QStringList captions = records::viewCaptions(view, language);
    QCOMPARE(names.size(), columns);
    QCOMPARE(captions.size(), columns);
    // The fixed columns stay first and in order whatever groups are ticked.
    QCOMPARE(names.mid(0, 6), records::fixedGroupColumns());
    // A set as large as the list proves no column appears twice, even where groups share columns.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), columns); // no column twice
    // Index 6 is the first caption after the six fixed columns.
    QCOMPARE(captions.at(6), someCaptions.at(0));
    QCOMPARE(captions.last(), someCaptions.at(1));
    // Every named column is a column of the table.
    QSqlQuery q;
    // The assert message lists the column names, to show which one the table lacks if preparing
    // fails.
    QVERIFY2(q.prepare(records::listStatement(view).sql), qPrintable(names.join(QLatin1Char(','))));
}

void TestResultRecords::typedTextMatchesItselfOnly_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // TestIDs, "|" between, in TestID order

    // The filter values are passed as ints because the data table column is declared as int.
    const int contains = int(RowFilter::Contains), prefix = int(RowFilter::StartsWith),
              person = int(RowFilter::Person);
    // Only the row whose name contains the quote matches; "OBrien" and the injected TestID's
    // condition must not.
    QTest::newRow("a quote in a name") << contains << QStringLiteral("O'Brien") << QStringLiteral("x' OR '1'='1");
    // The exact number, quote and "OR" included, finds its one row and turns no condition into
    // "true".
    QTest::newRow("a quote in a number, exactly")
        << person << QStringLiteral("1' OR '1'='1") << QStringLiteral("x' OR '1'='1");
    // Matches "50%" but not "500", so the "%" typed is a character and not a wildcard.
    QTest::newRow("percent in a number") << contains << QStringLiteral("50%") << QStringLiteral("20260101000001");
    // Matches "5_0" but neither "500" nor "5x0".
    QTest::newRow("underscore in a number") << contains << QStringLiteral("5_0") << QStringLiteral("20260101000002");
    // Matches "100%_pure" but not "100x_pure".
    QTest::newRow("percent and underscore in a name")
        << contains << QStringLiteral("%_pure") << QStringLiteral("20260101000001");
    // Matches "a\b" but not "ab", so the backslash is kept as a character.
    QTest::newRow("backslash in a name") << contains << QStringLiteral("a\\b") << QStringLiteral("20260101000002");
    // "02" is found only in the number "2023", though every digit TestID contains it, so the
    // search looks in UID alone.
    QTest::newRow("digits anywhere in the number")
        << contains << QStringLiteral("02") << QStringLiteral("20260101000005");
    // The numbers "50%", "5_0", "500" and "5x0" start with "5", so four rows match, listed in
    // TestID order.
    QTest::newRow("digits at the start of the number")
        << prefix << QStringLiteral("5") << QStringLiteral("20260101000001|20260101000002|20260101000003|20260101000004");
    // An exact match needs no escaping: "5_0" finds only itself.
    QTest::newRow("a person number with a wildcard, exactly") << person << QStringLiteral("5_0")
                                                              << QStringLiteral("20260101000002");
    // No number equals "5%", so nothing is found, even though "50%" and "500" start with "5".
    QTest::newRow("a person number that is only like another") << person << QStringLiteral("5%") << QString();
}

void TestResultRecords::typedTextMatchesItselfOnly()
{
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // The same six hostile rows back every data row; the rows without quotes or wildcards are the
    // ones a faulty match would wrongly include.
    storeHostile();

    ListView view;
    view.filter = RowFilter(filter);
    view.text = typed;
    QStringList found = testIDsOf(records::listStatement(view));
    // Sorted, because the statement built here has no ORDER BY and the expected TestIDs are in
    // ascending order.
    found.sort();
    QCOMPARE(found, splitTags(expected.toUtf8().constData()));
    // The TestID statement must select the same number of rows as the list statement.
    QCOMPARE(testIDsOf(records::testIdStatement(view)).size(), found.size());
}

void TestResultRecords::ageQuestion_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<bool>("asks");

    // With today fixed as 2026-06-01, a TestID from 2026 asks nothing and any earlier year asks.
    QTest::newRow("this year") << QStringLiteral("20260315101010") << false;
    QTest::newRow("last year") << QStringLiteral("20251231235959") << true;
    QTest::newRow("an earlier year") << QStringLiteral("20200101000000") << true;
    // A TestID of just the current year's four digits is still "this year" and asks nothing.
    QTest::newRow("the year alone") << QStringLiteral("2026") << false;
}

void TestResultRecords::ageQuestion()
{
    QFETCH(QString, testID);
    QFETCH(bool, asks);
    const QDate today(2026, 6, 1);
    QCOMPARE(records::asksAgeQuestion(testID, today), asks);
}

void TestResultRecords::deleteCountsAndStops_data()
{
    QTest::addColumn<QStringList>("testIDs");
    // The callback returns false when step equals this value; 0 never stops because steps are
    // counted from 1.
    QTest::addColumn<int>("stopBefore"); // 0: never
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("left");

    const QStringList all{QStringLiteral("20260101000001"), QStringLiteral("20260101000002"),
                          QStringLiteral("20260101000003"), QStringLiteral("20260101000004"),
                          QStringLiteral("20260101000005"), QStringLiteral("x' OR '1'='1")};
    // The TestID that reads like SQL removes only its own row and leaves the five digit TestIDs.
    QTest::newRow("a hostile TestID deletes itself only")
        << QStringList{QStringLiteral("x' OR '1'='1")} << 0 << 1 << QStringList(all.mid(0, 5));
    // "2026%" is not taken as a pattern: it has no row, so only the first TestID counts and
    // deleted is 1.
    QTest::newRow("a TestID without a row counts nothing")
        << QStringList{QStringLiteral("20260101000001"), QStringLiteral("2026%")} << 0 << 1 << QStringList(all.mid(1));
    // Steps 1 and 2 return true and delete two rows; step 3 returns false, so the rest remain with
    // cancelled set.
    QTest::newRow("stopped before the third of five")
        << QStringList(all.mid(0, 5)) << 3 << 2 << QStringList(all.mid(2));
    // The first step is asked before anything is deleted, so stopping there deletes nothing and
    // leaves all six rows.
    QTest::newRow("stopped before the first") << QStringList(all.mid(0, 5)) << 1 << 0 << all;
}

void TestResultRecords::deleteCountsAndStops()
{
    QFETCH(QStringList, testIDs);
    QFETCH(int, stopBefore);
    QFETCH(int, deleted);
    QFETCH(QStringList, left);
    storeHostile();

    QList<int> steps;
    // The callback runs once per TestID before its removal, with a 1-based step; returning false
    // stops the loop.
    const ResultTable::Removed removed = ResultTable().removeEach(testIDs, [&](int step, int total) {
        steps << step;
        Q_UNUSED(total)
        return step != stopBefore;
    });
    // A stop is not an error: ok stays true and cancelled reports it.
    QVERIFY2(removed.ok, qPrintable(removed.error));
    QCOMPARE(removed.deleted, deleted);
    QCOMPARE(removed.cancelled, stopBefore > 0);
    QCOMPARE(storedTestIDs(), left);
}

void TestResultRecords::exportMatchesGoldenFile()
{
    // The three rows bring a CJK name, a comma with double quotes, and a newline, plus a hostile
    // TestID and a number with "%" and "_", all of which the file must quote correctly.
    store(fixtureRow(1, QStringLiteral("20260101080000"), QStringLiteral("1001"), QStringLiteral("王五")));
    store(fixtureRow(2, QStringLiteral("20260102080000"), QStringLiteral("No. 7"),
                     QStringLiteral("O'Brien, \"Jr\"")));
    store(fixtureRow(3, QStringLiteral("x' OR '1'='1"), QStringLiteral("50%_"), QStringLiteral("Ana\nLima")));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // "gone" has no row: total counts the four TestIDs asked for, rows the three written.
    const records::ExportOutcome outcome =
        records::exportTestIDs(out, {QStringLiteral("x' OR '1'='1"), QStringLiteral("20260101080000"),
                                     QStringLiteral("gone"), QStringLiteral("20260102080000")});
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.rows, 3);
    QCOMPARE(outcome.total, 4);

    const QString golden = QDir(QStringLiteral(QX_GOLDEN_DIR)).filePath(QStringLiteral("results-export.csv"));
    // With the variable set, the bytes are written and the test returns without comparing, so such
    // a run passes whatever the output.
    if (qEnvironmentVariableIsSet("QX_WRITE_GOLDEN")) {
        QFile file(golden);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(out.data());
        qWarning() << "golden file written:" << golden;
        return;
    }
    QFile file(golden);
    // A missing file is a failure whose message points to the instructions at the top.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(golden + QStringLiteral(" is missing; see the top of this file")));
    const QByteArray expected = file.readAll();
    // A byte comparison, so line ends, quoting and encoding all must match.
    QCOMPARE(out.data(), expected);
}

void TestResultRecords::exportReadsBackWhole()
{
    // The name mixes a quote, a comma, double quotes, "%" and "_", all of which must come back
    // unchanged.
    const QString name = QStringLiteral("O'Brien, \"Jr\" 100%_");
    store(fixtureRow(4, QStringLiteral("20260104080000"), QStringLiteral("1' OR '1'='1"), name));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const records::ExportOutcome outcome = records::exportView(out, ListView());
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.rows, 1);

    // UTF-8 without a byte-order mark, read back by the program's CSV reader.
    QVERIFY(!out.data().startsWith("\xEF\xBB\xBF"));
    // Decoding and encoding again gives the same bytes only when the export is valid UTF-8, since
    // invalid sequences are replaced on decoding.
    QCOMPARE(QString::fromUtf8(out.data()).toUtf8(), out.data());
    const QVector<csvtext::Record> records = csvtext::records(QString::fromUtf8(out.data()));
    // The header and the single stored row.
    QCOMPARE(records.size(), 2);
    const QStringList columns = records::exportColumns();
    QCOMPARE(columns.size(), 162);
    QCOMPARE(records.at(0).fields.size(), columns.size()); // the header
    // A data line ends in ",", so the reader sees one last empty field more than the header has.
    QCOMPARE(records.at(1).fields.size(), columns.size() + 1); // each value followed by ","
    const QStringList &line = records.at(1).fields;
    // Dereferenced without a check, since the row was just stored.
    const QSqlRecord stored = *ResultTable().load(QStringLiteral("20260104080000"));
    // Each field is the stored value as text, so export adds no rounding or formatting of its own.
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(line.at(i), stored.value(columns.at(i)).toString());
    // Where the result import takes its fields.
    QCOMPARE(line.at(0), QStringLiteral("20260104080000"));
    QCOMPARE(line.at(3), QStringLiteral("1' OR '1'='1"));
    QCOMPARE(line.at(4), name);
    // Fixed positions the import relies on: segment fat from 33, edema from 68, and so on, so the
    // column order must not change.
    QCOMPARE(columns.at(33), QStringLiteral("TR_fat"));
    QCOMPARE(columns.at(68), QStringLiteral("TR_edema"));
    QCOMPARE(columns.at(73), QStringLiteral("RA5"));
    QCOMPARE(columns.at(98), QStringLiteral("T5KCH1"));
    // Doctor at index 131 closes the 132-field import layout, and WHR_Min at 157 closes the
    // 158-field one.
    QCOMPARE(columns.mid(128, 4), (QStringList{QStringLiteral("ASMI"), QStringLiteral("OH"), QStringLiteral("DW"),
                                               QStringLiteral("Doctor")}));
    QCOMPARE(columns.at(157), QStringLiteral("WHR_Min"));
    // Then what the import layout leaves out, so a result comes back whole.
    QCOMPARE(columns.mid(158), (QStringList{QStringLiteral("Diagnosis"), QStringLiteral("Subcutaneous_fat"),
                                            QStringLiteral("BirthMonth"), QStringLiteral("BirthDay")}));
}

void TestResultRecords::cancelledExportEndsWithAWholeLine_data()
{
    QTest::addColumn<bool>("everything");
    QTest::newRow("every result") << true;
    QTest::newRow("selected results") << false;
}

void TestResultRecords::cancelledExportEndsWithAWholeLine()
{
    QFETCH(bool, everything);
    QStringList ids;
    for (int i = 1; i <= 10; ++i) {
        // Padded to two digits, "…0801" to "…0810", so string order equals the order they are made
        // in.
        ids << QStringLiteral("202601010800%1").arg(i, 2, 10, QLatin1Char('0'));
        // i % 9 + 1 keeps n from 1 to 9 for the date's single day digit; the comma in the name
        // forces every line to be quoted.
        store(fixtureRow(i % 9 + 1, ids.last(), QStringLiteral("U%1").arg(i), QStringLiteral("Name, %1").arg(i)));
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QList<int> totals;
    // Called after each row with the rows done so far; done 1 to 4 return true, done 5 returns
    // false, so exactly five rows are written.
    const records::Progress stopAtFive = [&](int done, int total) {
        totals << total;
        return done < 5;
    };
    // Both paths get the same callback: the view export with no rows left out, and the export by
    // TestID list.
    const records::ExportOutcome outcome = everything ? records::exportView(out, ListView(), {}, stopAtFive)
                                                      : records::exportTestIDs(out, ids, stopAtFive);
    QVERIFY(outcome.ok);
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.rows, 5);
    QCOMPARE(outcome.total, 10);
    // Five calls, each with total 10, show the total is known before the first row is written and
    // never changes.
    QCOMPARE(totals, (QList<int>{10, 10, 10, 10, 10}));
    // The file ends in CRLF, so the row written last is whole and not cut off mid-line.
    QVERIFY(out.data().endsWith("\r\n"));
    const QVector<csvtext::Record> records = csvtext::records(QString::fromUtf8(out.data()));
    // The header and the five rows written.
    QCOMPARE(records.size(), 6);
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(records.at(i).fields.size(), records::exportColumns().size() + 1);
        // The rows written are the first five TestIDs, in ascending order, in both paths.
        QCOMPARE(records.at(i).fields.at(0), ids.at(i - 1));
    }
}

void TestResultRecords::exportOfEverySelectedRowLeavesOutTheUnticked()
{
    storeHostile();
    // The whole-list view lists newest first, so the expected TestIDs below descend.
    ListView view = ListView::wholeList();
    const QSet<QString> leftOut{QStringLiteral("20260101000003"), QStringLiteral("x' OR '1'='1")};
    // The unticked TestIDs are removed from the view's list; the other four keep the view's order.
    const QStringList ids = records::viewTestIDs(view, leftOut);
    QCOMPARE(ids, (QStringList{QStringLiteral("20260101000005"), QStringLiteral("20260101000004"),
                               QStringLiteral("20260101000002"), QStringLiteral("20260101000001")}));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // total is 4, not 6: rows left out are not counted as rows to export.
    const records::ExportOutcome outcome = records::exportView(out, view, leftOut);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.rows, 4);
    QCOMPARE(outcome.total, 4);
    const QVector<csvtext::Record> records = csvtext::records(QString::fromUtf8(out.data()));
    QStringList written;
    for (int i = 1; i < records.size(); ++i)
        written << records.at(i).fields.at(0);
    // The file holds the same TestIDs in the same order as viewTestIDs gives.
    QCOMPARE(written, ids);
}

void TestResultRecords::importLineKinds_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");

    // All 162 fields of an export line, from which each case cuts a prefix or changes one field.
    const QStringList whole = fixtureFields(1, QStringLiteral("20260101080000"));
    // Copies the whole line and replaces one field, so each case differs from a valid line in
    // exactly that field.
    const auto with = [&](int position, const QString &value) {
        QStringList f = whole;
        f[position] = value;
        return f;
    };
    const int result = int(records::LineKind::Result);
    // One empty field is a blank line.
    QTest::newRow("empty") << QStringList{QString()} << int(records::LineKind::Empty) << QString() << QVariant();
    // Fields that hold only blanks also count as an empty line, not as a malformed one.
    QTest::newRow("only commas") << QStringList{QString(), QStringLiteral(" "), QString()}
                                 << int(records::LineKind::Empty) << QString() << QVariant();
    // 127 fields is short; 131 is the smallest count accepted below.
    QTest::newRow("127 fields") << QStringList(whole.mid(0, 127)) << int(records::LineKind::Short) << QString() << QVariant();
    // The "TestID:" prefix with nothing after it leaves no TestID.
    QTest::newRow("no TestID") << with(0, QStringLiteral("TestID:")) << int(records::LineKind::Malformed)
                               << QString() << QVariant();
    // "No. " leaves only a blank, so there is no person number.
    QTest::newRow("no person number") << with(3, QStringLiteral("No. ")) << int(records::LineKind::Malformed)
                                      << QString() << QVariant();
    QTest::newRow("no year") << with(6, QStringLiteral("unknown")) << int(records::LineKind::Malformed) << QString()
                             << QVariant();
    // The prefix is removed and the 14 digits after it are stored.
    QTest::newRow("TestID prefix") << with(0, QStringLiteral("TestID:20260101080000")) << result
                                   << QStringLiteral("TestID") << QVariant(QStringLiteral("20260101080000"));
    // "No.7" stores "7".
    QTest::newRow("number prefix") << with(3, QStringLiteral("No.7")) << result << QStringLiteral("UID")
                                   << QVariant(QStringLiteral("7"));
    const int refused = int(records::LineKind::Refused);
    // Numbers of earlier registers come back as they are held, blanks at
    // their ends included.
    QTest::newRow("blanks in the number") << with(3, QStringLiteral("No. A 7 ")) << result << QStringLiteral("UID")
                                          << QVariant(QStringLiteral(" A 7 "));
    QTest::newRow("number the person form refuses") << with(3, QStringLiteral("A/7#*")) << result
                                                    << QStringLiteral("UID") << QVariant(QStringLiteral("A/7#*"));
    // A tab in the number refuses the whole line, unlike the characters above.
    QTest::newRow("control character in the number") << with(3, QStringLiteral("A\t7")) << refused << QString()
                                                     << QVariant();
    // What no measurement could have given.
    QTest::newRow("TestID after today") << with(0, QStringLiteral("20990101080000")) << refused << QString()
                                        << QVariant();
    QTest::newRow("TestID today") << with(0, QStringLiteral("20260601235959")) << result << QStringLiteral("TestID")
                                  << QVariant(QStringLiteral("20260601235959"));
    QTest::newRow("TestDate not a date") << with(8, QStringLiteral("not a date")) << refused << QString()
                                         << QVariant();
    // A day that does not exist is refused, though the text looks like a date.
    QTest::newRow("TestDate that does not exist") << with(8, QStringLiteral("2024-02-30")) << refused << QString()
                                                  << QVariant();
    // Slashes are accepted and the date is stored exactly as written.
    QTest::newRow("TestDate with slashes") << with(8, QStringLiteral("2024/2/29")) << result
                                           << QStringLiteral("TestDate") << QVariant(QStringLiteral("2024/2/29"));
    // An empty TestDate is stored as a null string, not as empty text.
    QTest::newRow("TestDate empty") << with(8, QString()) << result << QStringLiteral("TestDate")
                                    << QVariant(QVariant::String);
    // 1981 is not a leap year, so February 29 is refused.
    QTest::newRow("birth date that does not exist") << with(6, QStringLiteral("1981-02-29")) << refused << QString()
                                                    << QVariant();
    QTest::newRow("TestID with SQL") << with(0, QStringLiteral("2026'; DROP TABLE Result;--")) << refused
                                     << QString() << QVariant();
    // Month 13 makes the 14 digits no time, so the line is refused.
    QTest::newRow("TestID not a time") << with(0, QStringLiteral("20261399080000")) << refused << QString()
                                       << QVariant();
    // 15 digits are refused; a TestID has 14.
    QTest::newRow("TestID too long") << with(0, QStringLiteral("202601010800001")) << refused << QString()
                                     << QVariant();
    // A full birth date, with dashes or slashes or as 8 digits, stores only its year as the int
    // 1980.
    QTest::newRow("birth date") << with(6, QStringLiteral("1980-05-12")) << result << QStringLiteral("BirthYear")
                                << QVariant(1980);
    QTest::newRow("birth date with /") << with(6, QStringLiteral("1980/5/12")) << result
                                       << QStringLiteral("BirthYear") << QVariant(1980);
    QTest::newRow("birth year") << with(6, QStringLiteral("19800512")) << result << QStringLiteral("BirthYear")
                                << QVariant(1980);
    // Numbers are stored as the text of the file, "12.345" unrounded.
    QTest::newRow("number kept as written") << with(9, QStringLiteral("12.345")) << result << QStringLiteral("Fat")
                                            << QVariant(QStringLiteral("12.345"));
    // Text where a number belongs is no value to store as 0.
    QTest::newRow("text for a number") << with(10, QStringLiteral("n/a")) << refused << QString() << QVariant();
    QTest::newRow("text for the body age") << with(29, QStringLiteral("n/a")) << refused << QString() << QVariant();
    // A whole number beyond what the program reads as one is refused, never
    // stored to be read (or sent) as some other number.
    QTest::newRow("body age out of range") << with(29, QStringLiteral("1e20")) << refused << QString() << QVariant();
    QTest::newRow("body age below the range") << with(29, QStringLiteral("-3000000000")) << refused << QString()
                                              << QVariant();
    QTest::newRow("body age at the edge of the range") << with(29, QStringLiteral("2147483647")) << result
                                                       << QStringLiteral("Body_age")
                                                       << QVariant(QStringLiteral("2147483647"));
    // An empty ASMI or Doctor field is stored as a null string.
    QTest::newRow("empty number stays empty") << with(128, QString()) << result << QStringLiteral("ASMI")
                                              << QVariant(QVariant::String);
    QTest::newRow("empty text stays empty") << with(131, QString()) << result << QStringLiteral("Doctor")
                                            << QVariant(QVariant::String);
    // In the 131-field layout the Doctor and ASMI columns are expected to hold "0".
    QTest::newRow("131 fields: no doctor") << QStringList(whole.mid(0, 131)) << result << QStringLiteral("Doctor")
                                           << QVariant(QStringLiteral("0"));
    QTest::newRow("131 fields: no ASMI") << QStringList(whole.mid(0, 131)) << result << QStringLiteral("ASMI")
                                         << QVariant(QStringLiteral("0"));
    // With 132 fields the doctor is read; WHR_Min, beyond the layout, holds "0".
    QTest::newRow("132 fields: doctor, no ranges")
        << QStringList(whole.mid(0, 132)) << result << QStringLiteral("Doctor") << QVariant(QStringLiteral("Dr. Lima"));
    QTest::newRow("132 fields: no ranges") << QStringList(whole.mid(0, 132)) << result << QStringLiteral("WHR_Min")
                                           << QVariant(QStringLiteral("0"));
    // A count between the layouts is a line cut short (or two run
    // together); a last field with nothing in it is the "," a line ends in.
    QTest::newRow("157 fields") << QStringList(whole.mid(0, 157)) << int(records::LineKind::Malformed) << QString()
                                << QVariant();
    // A last empty field from the final comma is ignored, so 133 fields read as the 132-field
    // layout.
    QTest::newRow("132 fields and a final comma") << QStringList(whole.mid(0, 132) << QString()) << result
                                                  << QStringLiteral("Doctor") << QVariant(QStringLiteral("Dr. Lima"));
    const QStringList layout = whole.mid(0, 158);
    // In the 158-field layout WHR_Max is read from index 156, where the export writes it.
    QTest::newRow("158 fields: ranges") << layout << result << QStringLiteral("WHR_Max") << QVariant(whole.at(156));
    // The columns after index 157 get "0" for subcutaneous fat and null for the diagnosis.
    QTest::newRow("158 fields: no subcutaneous fat") << layout << result << QStringLiteral("Subcutaneous_fat")
                                                     << QVariant(QStringLiteral("0"));
    QTest::newRow("158 fields: no diagnosis") << layout << result << QStringLiteral("Diagnosis")
                                              << QVariant(QVariant::String);
    QStringList dated = layout;
    dated[6] = QStringLiteral("1980-05-12");
    // With a full birth date in field 6, the birth day is taken from it even without the month and
    // day fields.
    QTest::newRow("158 fields: the birth day from the date") << dated << result << QStringLiteral("BirthDay")
                                                             << QVariant(12);
    QStringList full = whole;
    // A diagnosis with a comma, quotes and a newline stays one field and is stored whole.
    full[158] = QStringLiteral("诊断, \"引号\"\n第二行");
    full[159] = QStringLiteral("12.5");
    full[160] = QStringLiteral("5");
    full[161] = QStringLiteral("");
    QTest::newRow("162 fields: diagnosis") << full << result << QStringLiteral("Diagnosis") << QVariant(full.at(158));
    QTest::newRow("162 fields: subcutaneous fat") << full << result << QStringLiteral("Subcutaneous_fat")
                                                  << QVariant(QStringLiteral("12.5"));
    QTest::newRow("162 fields: birth month") << full << result << QStringLiteral("BirthMonth") << QVariant(5);
    // An empty birth day field is stored as a null int.
    QTest::newRow("162 fields: birth day not known") << full << result << QStringLiteral("BirthDay")
                                                     << QVariant(QVariant::Int);
    // One birth date a line: the date field and the month and day fields
    // agree, or one of them says nothing, or the line is refused.
    QStringList agreeing = full;
    // Date 1980-05-12 with month 5 and day 12 agrees, so day 12 is stored.
    agreeing[6] = QStringLiteral("1980-05-12");
    agreeing[160] = QStringLiteral("5");
    agreeing[161] = QStringLiteral("12");
    QTest::newRow("162 fields: birth date and its parts agree") << agreeing << result << QStringLiteral("BirthDay")
                                                               << QVariant(12);
    QStringList conflicting = agreeing;
    // Day 13 contradicts the date's 12, so the line is refused.
    conflicting[161] = QStringLiteral("13");
    QTest::newRow("162 fields: birth date and its parts disagree") << conflicting << refused << QString()
                                                                  << QVariant();
    QStringList yearOnly = full;
    yearOnly[6] = QStringLiteral("1980");
    yearOnly[160] = QStringLiteral("2");
    yearOnly[161] = QStringLiteral("30");
    // Year 1980 alone with month 2 and day 30 makes a date that does not exist.
    QTest::newRow("162 fields: month and day that do not exist") << yearOnly << refused << QString() << QVariant();
    // February 29 exists in 1980, a leap year, so day 29 is stored.
    yearOnly[161] = QStringLiteral("29");
    yearOnly[6] = QStringLiteral("1980");
    QTest::newRow("162 fields: the year, then month and day") << yearOnly << result << QStringLiteral("BirthDay")
                                                             << QVariant(29);
}

void TestResultRecords::importLineKinds()
{
    QFETCH(QStringList, fields);
    QFETCH(int, kind);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    const records::ImportLine line = records::readImportLine(fields);
    // On a wrong kind, the reader's problem text is shown.
    QVERIFY2(int(line.kind) == kind, qPrintable(line.problem));
    // Rows that expect no stored column only check the line's kind.
    if (column.isEmpty())
        return;
    const int at = storage::ResultImportStore::columns().indexOf(column);
    QVERIFY(at >= 0);
    // A line that is read fills every column of the import store, whatever layout it came in.
    QCOMPARE(line.values.size(), storage::ResultImportStore::columns().size());
    QCOMPARE(line.values.at(at), stored);
    // QVariant equality does not always tell null from empty, so whether the value is null is
    // compared on its own.
    QCOMPARE(line.values.at(at).isNull(), stored.isNull()); // NULL stays NULL
}

void TestResultRecords::importFixtureGivesTheExpectedRows()
{
    const QString hostile = QStringLiteral("2026'; DROP TABLE Result;--");
    QStringList quoted = fixtureFields(2, QStringLiteral("20260102080000"));
    quoted[4] = QStringLiteral("O'Brien, \"Jr\"\nLima"); // two lines of the file
    QStringList dated = fixtureFields(3, QStringLiteral("20260103080000"));
    dated[6] = QStringLiteral("1980-05-12");
    // Same TestID as the line before but different values, so it is reported as already stored
    // with different values.
    QStringList again = fixtureFields(4, QStringLiteral("20260103080000")); // the TestID of the line before
    again[3] = QStringLiteral("U-again");
    // 40 fields is below every layout and is skipped as incomplete.
    const QStringList shortLine = fixtureFields(5, QStringLiteral("20260105080000")).mid(0, 40);
    // Numbers an earlier register holds: taken back.
    QStringList olderNumber = fixtureFields(8, QStringLiteral("20260108080000"));
    olderNumber[3] = QStringLiteral("U 8#*/");
    QStringList noName = fixtureFields(9, QStringLiteral("20260109080000"));
    // A name of blanks still stores the result; the new person U9 gets an empty name.
    noName[4] = QStringLiteral("  ");
    QStringList tooTall = fixtureFields(10, QStringLiteral("20260110080000"));
    // A height of 350 is refused when the person is checked, so neither result nor person is
    // stored.
    tooTall[7] = QStringLiteral("350");
    // A registered person's result is taken as the file has it.
    QStringList registered = fixtureFields(11, QStringLiteral("20260111080000"));
    registered[3] = QStringLiteral("U1");
    registered[4] = QString();
    storage::PersonRecord u1;
    u1.uid = QStringLiteral("U1");
    u1.name = QStringLiteral("registered");
    // U1 is registered before the import, so importing its result must leave its name unchanged.
    QVERIFY(storage::PersonTable().insert(u1));

    // File lines: 1 header, 2 first row, 3 empty, 4 short, 5-6 quoted, 7 empty, 8 hostile, 9
    // dated, 10 again, 11 older number, 12 no name, 13 too tall, 14 registered, 15 an unclosed
    // quote.
    const QByteArray file = fileOf({
        records::exportLine(fixtureFields(1, QStringLiteral("20260101080000"))), // line 2
        "\r\n",
        records::exportLine(shortLine),
        records::exportLine(quoted), // lines 5 and 6
        "\n",
        records::exportLine(fixtureFields(6, hostile)),
        records::exportLine(dated),
        records::exportLine(again), // line 10
        records::exportLine(olderNumber),
        records::exportLine(noName),
        records::exportLine(tooTall),
        records::exportLine(registered),
        "\"never closed," + records::exportLine(fixtureFields(7, QStringLiteral("20260107080000"))), // line 15
    });
    storeBare(QStringLiteral("20260101080000"), QStringLiteral("U1"), QStringLiteral("stored before"));

    const records::ImportOutcome outcome = records::importResults(file);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    // Fourteen data lines, with the quoted record counted once, make 13: 5 stored, 2 already
    // stored and 6 skipped.
    QCOMPARE(outcome.read, 13);
    QCOMPARE(outcome.stored, 5);        // quoted, dated, the older number, no name, registered
    QCOMPARE(outcome.alreadyStored, 2); // stored before, the same TestID again
    QCOMPARE(outcome.skipped, 6);       // two empty, one short, the TestID, one person, the open quote
    QCOMPARE(storedTestIDs(), (QStringList{QStringLiteral("20260101080000"), QStringLiteral("20260102080000"),
                                           QStringLiteral("20260103080000"), QStringLiteral("20260108080000"),
                                           QStringLiteral("20260109080000"), QStringLiteral("20260111080000")}));
    // Every line not stored is told with the line it begins on and why.
    QStringList reasons;
    for (const auto &line : outcome.notStored)
        reasons << QStringLiteral("%1 %2").arg(line.line).arg(line.reason);
    // Both skipped and already-stored lines are listed, 8 in all, each with the line it starts on.
    QCOMPARE(reasons, (QStringList{
                          QStringLiteral("2 测试编号20260101080000已存在,文件中的数值不同,未导入"),
                          QStringLiteral("3 空行"),
                          QStringLiteral("4 格式不全"),
                          QStringLiteral("7 空行"),
                          QStringLiteral("8 测试编号“%1”无效").arg(hostile),
                          QStringLiteral("10 测试编号20260103080000已存在,文件中的数值不同,未导入"),
                          QStringLiteral("13 用户U10: 身高不在正常范围内!"),
                          QStringLiteral("15 引号没有结束"),
                      }));
    // The line stored before is left as it was.
    QCOMPARE(ResultTable().load(QStringLiteral("20260101080000"))->value(QStringLiteral("Name")).toString(),
             QStringLiteral("stored before"));
    QCOMPARE(ResultTable().load(QStringLiteral("20260102080000"))->value(QStringLiteral("Name")).toString(),
             quoted.at(4));
    // A person for every result stored, none for a line that stored
    // nothing.
    QCOMPARE(outcome.persons, 4);
    for (const char *uid : {"U2", "U3", "U 8#*/", "U9"})
        QVERIFY2(*storage::PersonTable().exists(QLatin1String(uid)), uid);
    for (const char *refused : {"U-again", "U10", "U6", "U7"})
        QVERIFY2(!*storage::PersonTable().exists(QLatin1String(refused)), refused);
    // The registered person's name stays, though the imported line had none.
    QCOMPARE(storage::PersonTable().find(QStringLiteral("U1"))->name, QStringLiteral("registered"));
    QVERIFY(storage::PersonTable().find(QStringLiteral("U9"))->name.isEmpty());
    // The birth year stored as a year; the person gets the whole date.
    QCOMPARE(ResultTable().load(QStringLiteral("20260103080000"))->value(QStringLiteral("BirthYear")), QVariant(1980));
    const storage::PersonRecord person = *storage::PersonTable().find(QStringLiteral("U3"));
    QCOMPARE((QStringList{person.birthYear, person.birthMonth, person.birthDay}),
             (QStringList{QStringLiteral("1980"), QStringLiteral("5"), QStringLiteral("12")}));
    // Five imported results plus the row stored before; the hostile TestID ran no SQL of its own.
    QCOMPARE(rowCount(QStringLiteral("Result")), 6); // the hostile TestID did nothing either
}

namespace {
// Every stored column of the result `testID`, by name.
QVariantMap storedColumns(const QString &testID)
{
    // SELECT * picks up every column of the table, so the round trip also covers columns the test
    // does not name.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM Result WHERE TestID = ?"));
    q.addBindValue(testID);
    QVariantMap out;
    // An empty map when the TestID has no row.
    if (!q.exec() || !q.next())
        return out;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        out.insert(record.fieldName(i), q.value(i));
    return out;
}
} // namespace

void TestResultRecords::exportImportRoundTrip()
{
    // A fully filled row: every column the table has holds a value.
    ResultValues full = fixtureRow(1, QStringLiteral("20260101080000"), QStringLiteral("1001"), QStringLiteral("王五"));
    // The diagnosis carries a CRLF, quotes and a comma, which the export must quote and the import
    // take back whole.
    full.Diagnosis = QStringLiteral("诊断: \"注意\", 多喝水\r\n第二行");
    full.Subcutaneous_fat = 9.75;
    full.BodyType = QStringLiteral("健康匀称型");
    full.Height = 171;
    store(full);
    // The birth month and day are written straight into the table.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE Result SET BirthMonth = 5, BirthDay = 12 "
                                            "WHERE TestID = '20260101080000'")));
    ResultValues quoted = fixtureRow(2, QStringLiteral("20260102080000"), QStringLiteral("O'Brien-1"),
                                     QStringLiteral("O'Brien, \"Jr\"\r\nLima"));
    quoted.Height = 172;
    store(quoted);
    ResultValues bare = fixtureRow(3, QStringLiteral("20260103080000"), QStringLiteral("50%_"), QStringLiteral("Ana"));
    // With hasASMI cleared the ASMI column is stored empty.
    bare.hasASMI = false; // stored empty
    bare.Height = 173;
    store(bare);
    // A row with nothing in most columns, as rows of earlier versions and
    // other programs have them: every column but the key, the number and
    // the height NULL.
    QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO Result (TestID, UID, Height) "
                                            "VALUES ('20260104080000', 'nulls', '174.0')")));
    const QStringList testIDs{QStringLiteral("20260101080000"), QStringLiteral("20260102080000"),
                              QStringLiteral("20260103080000"), QStringLiteral("20260104080000")};
    QList<QVariantMap> before;
    for (const QString &testID : testIDs)
        before << storedColumns(testID);
    // Checks that the first row has a value in every column but the two named, so the comparison
    // below covers a value in nearly each column.
    for (auto it = before.first().constBegin(); it != before.first().constEnd(); ++it) {
        // Where the picture is kept is this computer's business, not the file's.
        if (it.key() != QLatin1String("backupAddress") && it.key() != QLatin1String("Uploaded"))
            QVERIFY2(!it.value().isNull() && !it.value().toString().isEmpty(), qPrintable(it.key()));
    }
    const QByteArray exported = exportAll();
    // The header and the four rows.
    QCOMPARE(csvtext::records(QString::fromUtf8(exported)).size(), 5);

    // Into a database of its own.
    day.reset();
    day = std::make_unique<ImportTestDay>();
    QVERIFY(day->isOpen());
    const records::ImportOutcome outcome = records::importResults(exported);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    // All four rows are new here, each with its own person.
    QCOMPARE(outcome.stored, 4);
    QCOMPARE(outcome.skipped, 0);
    QCOMPARE(outcome.persons, 4);
    for (int i = 0; i < testIDs.size(); ++i) {
        const QVariantMap after = storedColumns(testIDs.at(i));
        // The imported rows have the same columns as the originals.
        QCOMPARE(after.keys(), before.at(i).keys());
        for (auto it = before.at(i).constBegin(); it != before.at(i).constEnd(); ++it) {
            if (it.key() == QLatin1String("backupAddress"))
                continue;
            // Values are compared as text, since the types can differ after the trip through CSV.
            QVERIFY2(after.value(it.key()).toString() == it.value().toString(),
                     qPrintable(QStringLiteral("%1 %2: \"%3\" came back as \"%4\"")
                                    .arg(testIDs.at(i), it.key(), it.value().toString(),
                                         after.value(it.key()).toString())));
            // Empty stays empty: NULL comes back NULL.
            QVERIFY2(after.value(it.key()).isNull() == it.value().isNull(),
                     qPrintable(QStringLiteral("%1 %2: NULL %3 came back as NULL %4")
                                    .arg(testIDs.at(i), it.key())
                                    .arg(it.value().isNull())
                                    .arg(after.value(it.key()).isNull())));
        }
    }
    // The person as stored, with the whole birth date.
    const storage::PersonRecord person = *storage::PersonTable().find(QStringLiteral("1001"));
    // The person made from the result gets month and day from the result's BirthMonth and BirthDay
    // columns.
    QCOMPARE((QStringList{person.name, person.birthYear, person.birthMonth, person.birthDay}),
             (QStringList{QStringLiteral("王五"), QStringLiteral("1971"), QStringLiteral("5"), QStringLiteral("12")}));
    // A person without a birth date keeps none: NULL, not 0.
    QSqlQuery birth(QStringLiteral("SELECT BirthYear, BirthMonth, BirthDay FROM Person WHERE UID = 'nulls'"));
    QVERIFY(birth.next());
    QVERIFY(birth.value(0).isNull() && birth.value(1).isNull() && birth.value(2).isNull());
    // The quoted row has a birth year but no month or day, so the person's month and day stay
    // NULL.
    QSqlQuery dated(QStringLiteral("SELECT BirthMonth, BirthDay FROM Person WHERE UID = 'O''Brien-1'"));
    QVERIFY(dated.next());
    QVERIFY(dated.value(0).isNull() && dated.value(1).isNull());
    // Exporting the imported database gives the very same bytes as the first export.
    QCOMPARE(exportAll(), exported);
    // Importing the same file again stores nothing twice, and says so for
    // each line.
    const records::ImportOutcome second = records::importResults(exported);
    QCOMPARE(second.stored, 0);
    QCOMPARE(second.alreadyStored, 4);
    QCOMPARE(second.notStored.size(), 4);
    QCOMPARE(second.notStored.first().line, 2);
    QCOMPARE(second.notStored.first().reason, QStringLiteral("测试编号20260101080000已存在,内容相同"));
    // The repeated import adds no person either.
    QCOMPARE(rowCount(QStringLiteral("Person")), 4);
}

void TestResultRecords::importIsAllOrNothing()
{
    // A table that refuses one row in the middle: nothing of the file stays.
    QSqlQuery(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Result WHEN NEW.Name='refused' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QStringList refused = fixtureFields(2, QStringLiteral("20260102080000"));
    refused[4] = QStringLiteral("refused");
    const QByteArray file = fileOf({records::exportLine(fixtureFields(1, QStringLiteral("20260101080000"))),
                                    records::exportLine(refused),
                                    records::exportLine(fixtureFields(3, QStringLiteral("20260103080000")))});
    const records::ImportOutcome outcome = records::importResults(file);
    QVERIFY(!outcome.ok);
    // The error carries the trigger's message.
    QVERIFY(outcome.error.contains(QStringLiteral("refused")));
    QCOMPARE(rowCount(QStringLiteral("Result")), 0);
    // No persons remain either, so the person inserts are undone with the results.
    QCOMPARE(rowCount(QStringLiteral("Person")), 0);

    // A stop keeps the lines before it.
    QSqlQuery(QStringLiteral("DROP TRIGGER refuse"));
    const records::ImportOutcome stopped =
        records::importResults(file, [](int done, int) { return done < 2; });
    QVERIFY(stopped.ok);
    QVERIFY(stopped.cancelled);
    QCOMPARE(stopped.stored, 2);
    QCOMPARE(rowCount(QStringLiteral("Result")), 2);
}

void TestResultRecords::batchBodyMatchesGoldenFile()
{
    ResultValues first = fixtureRow(1, QStringLiteral("20260101080000"), QStringLiteral("1001"), QStringLiteral("王五"));
    // Particular values, a decimal WHR and a CJK body type, whose spelling in the JSON the golden
    // file fixes.
    first.VFI = 10;
    first.Score = 7.5;
    first.WHR = 0.876;
    first.BodyType = QStringLiteral("健康匀称型");
    // Quotes, a newline and a backslash in the diagnosis exercise the JSON escaping.
    first.Diagnosis = QStringLiteral("line \"one\"\nline\\two");
    store(first);
    ResultValues second = fixtureRow(2, QStringLiteral("20260102080000"), QStringLiteral("No. 7"), QStringLiteral("Ana"));
    second.VFI = 0;
    store(second);
    storeBare(QStringLiteral("20260103080000"), QString(), QString()); // empty numbers read as 0

    QString error;
    // The objects follow the order of this list; "gone" has no row and gives no object.
    const QByteArray body = records::batchBody({QStringLiteral("20260102080000"), QStringLiteral("gone"),
                                                QStringLiteral("20260101080000"), QStringLiteral("20260103080000")},
                                               &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonArray array = QJsonDocument::fromJson(body).array();
    // Three objects, first the TestID asked for first.
    QCOMPARE(array.size(), 3);
    QCOMPARE(array.at(0).toObject().value(QStringLiteral("testID")).toString(), QStringLiteral("20260102080000"));
    for (const QJsonValue &object : array)
        QCOMPARE(object.toObject().size(), 82);

    const QString golden = QDir(QStringLiteral(QX_GOLDEN_DIR)).filePath(QStringLiteral("batch-upload.json"));
    // Written and not compared, like the export golden file above.
    if (qEnvironmentVariableIsSet("QX_WRITE_GOLDEN")) {
        QFile file(golden);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        qWarning() << "golden file written:" << golden;
        return;
    }
    QFile file(golden);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(golden + QStringLiteral(" is missing; see the top of this file")));
    QCOMPARE(body, file.readAll());

    // An empty list and a list of unknown TestIDs both give "[]"; the quoted TestID matches no
    // row.
    QCOMPARE(records::batchBody({}), QByteArray("[]"));
    QCOMPARE(records::batchBody({QStringLiteral("gone"), QStringLiteral("x' OR '1'='1")}), QByteArray("[]"));
}

void TestResultRecords::batchBodyMapsSexAndBodyType_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("bodyType");
    QTest::addColumn<QString>("sentSex");
    QTest::addColumn<QString>("sentBodyType");
    // Male spellings, in either language or as "1", are sent as "1"; the Chinese body types are
    // sent as their number codes.
    QTest::newRow("男") << QStringLiteral("男") << QStringLiteral("隐性肥胖型") << "1" << "1";
    QTest::newRow("male") << QStringLiteral("male") << QStringLiteral("运动员型") << "1" << "9";
    QTest::newRow("Masculino") << QStringLiteral("Masculino") << QStringLiteral("5") << "1" << "5";
    QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("健康匀称型") << "1" << "5";
    // Female spellings are sent as "2"; a body type that is neither a known name nor a number,
    // like "Fit", is sent unchanged.
    QTest::newRow("女") << QStringLiteral("女") << QStringLiteral("Fit") << "2" << "Fit";
    QTest::newRow("female") << QStringLiteral("female") << QStringLiteral("肥胖型") << "2" << "7";
    // An empty body type is sent empty.
    QTest::newRow("Feminino") << QStringLiteral("Feminino") << QString() << "2" << "";
    // An empty sex is sent as "2".
    QTest::newRow("empty") << QString() << QStringLiteral("超重肌肉型") << "2" << "8";
}

void TestResultRecords::batchBodyMapsSexAndBodyType()
{
    QFETCH(QString, sex);
    QFETCH(QString, bodyType);
    QFETCH(QString, sentSex);
    QFETCH(QString, sentBodyType);
    // A stored fixture row with only the sex and body type replaced, so every other field stays as
    // in fixtureRow.
    ResultValues r = fixtureRow(1, QStringLiteral("20260101080000"), QStringLiteral("1001"), QStringLiteral("王五"));
    r.Sex = sex;
    r.BodyType = bodyType;
    store(r);
    const QJsonObject o =
        QJsonDocument::fromJson(records::batchBody({QStringLiteral("20260101080000")})).array().at(0).toObject();
    QCOMPARE(o.value(QStringLiteral("sex")).toString(), sentSex);
    QCOMPARE(o.value(QStringLiteral("BodyType")).toString(), sentBodyType);
}

// Runs the tests with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestResultRecords)
#include "tst_resultrecords.moc"
