// The result records without a window: the statements of the list views,
// what a typed text matches, the age question, deleting and the CSV export
// (its golden file, its quoting and a cancelled export).
//
// The golden file is the export of a small fixture. After a deliberate
// change of the file layout, write it again with
//
//   QX_WRITE_GOLDEN=1 ctest -R records_list
//
// (run from the build folder), look at it and commit it.
#include "csvtext.h"
#include "resultexport.h"
#include "resultlist.h"
#include "resulttable.h"
#include "testenv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using records::ListView;
using records::RowFilter;
using storage::ResultTable;
using storage::ResultValues;

namespace {

const QString kEscape = QStringLiteral(" LIKE ? ESCAPE '\\'");

// A stored result whose numbers all differ, for the export.
ResultValues fixtureRow(int n, const QString &testID, const QString &uid, const QString &name)
{
    ResultValues r;
    r.UUID = QStringLiteral("site-1");
    r.UID = uid;
    r.Name = name;
    r.Sex = n % 2 ? QStringLiteral("男") : QStringLiteral("female");
    r.BirthYear = 1970 + n;
    r.TestDate = QStringLiteral("2026-01-0%1").arg(n);
    r.TestID = testID;
    double v = n;
    for (double *d : {&r.Fat, &r.Bone, &r.Protein, &r.Water, &r.ICW, &r.ECW, &r.Muscle, &r.LBM, &r.Height,
                      &r.Weight, &r.Standard_weight, &r.Weight_control, &r.Fat_control, &r.Muscle_control,
                      &r.PBF, &r.SMM, &r.BMI, &r.WHR, &r.BMR, &r.Edema, &r.VFI, &r.Subcutaneous_fat, &r.Score,
                      &r.OH, &r.DW})
        *d = (v += 1.5);
    for (auto &s : r.segment)
        for (double *d : {&s.fat, &s.muscle, &s.bone, &s.water, &s.LBM, &s.edema, &s.ICW, &s.ECW})
            *d = (v += 0.25);
    for (auto &f : r.impedance)
        for (double &d : f)
            d = (v += 3.5);
    for (auto &f : r.channel)
        for (double &d : f)
            d = (v += 2.5);
    for (storage::Range *range : {&r.ranges.Weight, &r.ranges.Water, &r.ranges.ICW, &r.ranges.ECW, &r.ranges.Edema,
                                  &r.ranges.Protein, &r.ranges.Bone, &r.ranges.Fat, &r.ranges.PBF,
                                  &r.ranges.Muscle, &r.ranges.SMM, &r.ranges.BMI, &r.ranges.WHR}) {
        range->Min = (v += 0.5);
        range->Max = (v += 0.5);
    }
    r.Body_age = 30 + n;
    r.BodyType = QString::number(n);
    r.LiverRisk = 10 * n;
    r.DeviceType = QStringLiteral("BCA-K2");
    r.ASMI = 7.25;
    r.hasASMI = true;
    r.Doctor = QStringLiteral("Dr. Lima");
    return r;
}

void store(const ResultValues &r)
{
    QString error;
    QVERIFY2(ResultTable().insert(r, &error), qPrintable(error));
}

void storeBare(const QString &testID, const QString &uid, const QString &name)
{
    ResultValues r;
    r.TestID = testID;
    r.UID = uid;
    r.Name = name;
    store(r);
}

// The TestIDs a statement lists, in its order.
QStringList testIDsOf(const records::Statement &statement)
{
    QSqlQuery q;
    if (!q.prepare(statement.sql))
        return {QStringLiteral("refused: ") + statement.sql};
    for (const QVariant &v : statement.values)
        q.addBindValue(v);
    if (!q.exec())
        return {QStringLiteral("failed: ") + statement.sql};
    QStringList out;
    const int column = q.record().indexOf(QStringLiteral("TestID"));
    while (q.next())
        out << q.value(column).toString();
    return out;
}

QStringList storedTestIDs()
{
    return testIDsOf({QStringLiteral("SELECT TestID FROM Result ORDER BY TestID"), {}});
}

// The hostile fixture: TestIDs and names with quotes, "%", "_" and "\",
// beside rows they must not match.
void storeHostile()
{
    storeBare(QStringLiteral("x' OR '1'='1"), QStringLiteral("1' OR '1'='1"), QStringLiteral("O'Brien"));
    storeBare(QStringLiteral("20260101000001"), QStringLiteral("50%"), QStringLiteral("100%_pure"));
    storeBare(QStringLiteral("20260101000002"), QStringLiteral("5_0"), QStringLiteral("a\\b"));
    storeBare(QStringLiteral("20260101000003"), QStringLiteral("500"), QStringLiteral("OBrien"));
    storeBare(QStringLiteral("20260101000004"), QStringLiteral("5x0"), QStringLiteral("ab"));
    storeBare(QStringLiteral("20260101000005"), QStringLiteral("2023"), QStringLiteral("100x_pure"));
}

QStringList splitTags(const char *tags)
{
    return QString::fromUtf8(tags).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class TestResultRecords : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
    }
    void cleanup()
    {
        closeDefaultDatabase();
        dir.reset();
    }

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

private:
    std::unique_ptr<TempWorkDir> dir;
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

    const QString list = records::listColumns().join(QLatin1Char(','));
    const QString fixed = QStringLiteral("UUID,TestID,UID,Name,BirthYear,Sex");
    QTest::newRow("whole list, newest first") << false << QList<int>{} << int(RowFilter::All) << QString() << true
                                              << list << QStringLiteral(" ORDER BY TestID DESC") << QVariantList{};
    QTest::newRow("one person, exactly") << false << QList<int>{} << int(RowFilter::Person) << QStringLiteral("U'1%")
                                         << false << list << QStringLiteral(" WHERE UID = ?")
                                         << QVariantList{QStringLiteral("U'1%")};
    QTest::newRow("search by digits") << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("12")
                                      << false << list << QStringLiteral(" WHERE UID") + kEscape
                                      << QVariantList{QStringLiteral("%12%")};
    QTest::newRow("search by name") << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("Li")
                                    << false << list << QStringLiteral(" WHERE Name") + kEscape
                                    << QVariantList{QStringLiteral("%Li%")};
    QTest::newRow("letters and a digit look in the numbers")
        << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("a1") << false << list
        << QStringLiteral(" WHERE UID") + kEscape << QVariantList{QStringLiteral("%a1%")};
    QTest::newRow("wildcards typed are taken literally")
        << false << QList<int>{} << int(RowFilter::Contains) << QStringLiteral("5%_\\") << false << list
        << QStringLiteral(" WHERE UID") + kEscape << QVariantList{QStringLiteral("%5\\%\\_\\\\%")};
    QTest::newRow("empty search: unfiltered, unordered") << false << QList<int>{} << int(RowFilter::All) << QString()
                                                         << false << list << QString() << QVariantList{};
    QTest::newRow("group view, prefix by name")
        << true << QList<int>{0, 1} << int(RowFilter::StartsWith) << QStringLiteral("Wa") << false
        << fixed + QStringLiteral(",Weight,Water") << QStringLiteral(" WHERE Name") + kEscape
        << QVariantList{QStringLiteral("Wa%")};
    QTest::newRow("group view, prefix by number")
        << true << QList<int>{10} << int(RowFilter::StartsWith) << QStringLiteral("2023") << false
        << fixed + QStringLiteral(",BMR") << QStringLiteral(" WHERE UID") + kEscape
        << QVariantList{QStringLiteral("2023%")};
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

    const records::Statement list = records::listStatement(view);
    QCOMPARE(list.sql, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Result") + where);
    QCOMPARE(list.values, values);
    QCOMPARE(records::viewColumns(view).join(QLatin1Char(',')), columns);
    const QString whereOnly = newestFirst ? QString() : where;
    QCOMPARE(records::countStatement(view).sql, QStringLiteral("SELECT COUNT(*) FROM Result") + whereOnly);
    QCOMPARE(records::testIdStatement(view).sql, QStringLiteral("SELECT TestID FROM Result") + where);
    QCOMPARE(records::birthYearColumn(view), grouped ? 4 : 5);
    QCOMPARE(records::viewColumns(view).at(records::testIdColumn(view)), QStringLiteral("TestID"));
    QCOMPARE(records::viewColumns(view).at(records::birthYearColumn(view)), QStringLiteral("BirthYear"));
    // The database takes every statement.
    QSqlQuery q;
    QVERIFY2(q.prepare(list.sql), qPrintable(list.sql));
}

void TestResultRecords::groupColumnsAndCaptions_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("someCaptions"); // section 6, then the last one

    QList<int> every;
    for (int g = 0; g < records::groupCount(); ++g)
        every << g;
    QTest::newRow("every group") << every << QStringLiteral("简体中文") << 52
                                 << QStringList{QStringLiteral("体重"), QStringLiteral("右下肢水肿系数")};
    QTest::newRow("weight and segments, English")
        << QList<int>{0, 16} << QStringLiteral("English") << 22
        << QStringList{QStringLiteral("体重"), QStringLiteral("Right Leg_bone")};
    QTest::newRow("weight and segment water, Portuguese")
        << QList<int>{0, 17} << QStringLiteral("português") << 22
        << QStringList{QStringLiteral("体重"), QStringLiteral("Edema de perna direita")};
    QTest::newRow("segments, Chinese") << QList<int>{16} << QStringLiteral("简体中文") << 21
                                       << QStringList{QStringLiteral("躯干脂肪"), QStringLiteral("右下肢骨质")};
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
    QCOMPARE(names.mid(0, 6), records::fixedGroupColumns());
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), columns); // no column twice
    QCOMPARE(captions.at(6), someCaptions.at(0));
    QCOMPARE(captions.last(), someCaptions.at(1));
    // Every named column is a column of the table.
    QSqlQuery q;
    QVERIFY2(q.prepare(records::listStatement(view).sql), qPrintable(names.join(QLatin1Char(','))));
}

void TestResultRecords::typedTextMatchesItselfOnly_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // TestIDs, "|" between, in TestID order

    const int contains = int(RowFilter::Contains), prefix = int(RowFilter::StartsWith),
              person = int(RowFilter::Person);
    QTest::newRow("a quote in a name") << contains << QStringLiteral("O'Brien") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("a quote in a number, exactly")
        << person << QStringLiteral("1' OR '1'='1") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("percent in a number") << contains << QStringLiteral("50%") << QStringLiteral("20260101000001");
    QTest::newRow("underscore in a number") << contains << QStringLiteral("5_0") << QStringLiteral("20260101000002");
    QTest::newRow("percent and underscore in a name")
        << contains << QStringLiteral("%_pure") << QStringLiteral("20260101000001");
    QTest::newRow("backslash in a name") << contains << QStringLiteral("a\\b") << QStringLiteral("20260101000002");
    QTest::newRow("digits anywhere in the number")
        << contains << QStringLiteral("02") << QStringLiteral("20260101000005");
    QTest::newRow("digits at the start of the number")
        << prefix << QStringLiteral("5") << QStringLiteral("20260101000001|20260101000002|20260101000003|20260101000004");
    QTest::newRow("a person number with a wildcard, exactly") << person << QStringLiteral("5_0")
                                                              << QStringLiteral("20260101000002");
    QTest::newRow("a person number that is only like another") << person << QStringLiteral("5%") << QString();
}

void TestResultRecords::typedTextMatchesItselfOnly()
{
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    storeHostile();

    ListView view;
    view.filter = RowFilter(filter);
    view.text = typed;
    QStringList found = testIDsOf(records::listStatement(view));
    found.sort();
    QCOMPARE(found, splitTags(expected.toUtf8().constData()));
    QCOMPARE(testIDsOf(records::testIdStatement(view)).size(), found.size());
}

void TestResultRecords::ageQuestion_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<QString>("birthYear");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("age");

    QTest::newRow("this year") << QStringLiteral("20260315101010") << QStringLiteral("1980") << false << 46;
    QTest::newRow("last year") << QStringLiteral("20251231235959") << QStringLiteral("1980") << true << 46;
    QTest::newRow("a child") << QStringLiteral("20260101000000") << QStringLiteral("2016") << false << 10;
    QTest::newRow("no birth year") << QStringLiteral("20200101000000") << QString() << true << 200;
    QTest::newRow("a birth year that is no year") << QStringLiteral("2026") << QStringLiteral("abc") << false << 200;
    QTest::newRow("a birth year after today") << QStringLiteral("2026") << QStringLiteral("2030") << false << 200;
}

void TestResultRecords::ageQuestion()
{
    QFETCH(QString, testID);
    QFETCH(QString, birthYear);
    QFETCH(bool, asks);
    QFETCH(int, age);
    const QDate today(2026, 6, 1);
    QCOMPARE(records::asksAgeQuestion(testID, today), asks);
    QCOMPARE(records::listAge(birthYear, today), age);
}

void TestResultRecords::deleteCountsAndStops_data()
{
    QTest::addColumn<QStringList>("testIDs");
    QTest::addColumn<int>("stopBefore"); // 0: never
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("left");

    const QStringList all{QStringLiteral("20260101000001"), QStringLiteral("20260101000002"),
                          QStringLiteral("20260101000003"), QStringLiteral("20260101000004"),
                          QStringLiteral("20260101000005"), QStringLiteral("x' OR '1'='1")};
    QTest::newRow("a hostile TestID deletes itself only")
        << QStringList{QStringLiteral("x' OR '1'='1")} << 0 << 1 << QStringList(all.mid(0, 5));
    QTest::newRow("a TestID without a row counts nothing")
        << QStringList{QStringLiteral("20260101000001"), QStringLiteral("2026%")} << 0 << 1 << QStringList(all.mid(1));
    QTest::newRow("stopped before the third of five")
        << QStringList(all.mid(0, 5)) << 3 << 2 << QStringList(all.mid(2));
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
    const ResultTable::Removed removed = ResultTable().removeEach(testIDs, [&](int step, int total) {
        steps << step;
        Q_UNUSED(total)
        return step != stopBefore;
    });
    QVERIFY2(removed.ok, qPrintable(removed.error));
    QCOMPARE(removed.deleted, deleted);
    QCOMPARE(removed.cancelled, stopBefore > 0);
    QCOMPARE(storedTestIDs(), left);
}

void TestResultRecords::exportMatchesGoldenFile()
{
    store(fixtureRow(1, QStringLiteral("20260101080000"), QStringLiteral("1001"), QStringLiteral("王五")));
    store(fixtureRow(2, QStringLiteral("20260102080000"), QStringLiteral("No. 7"),
                     QStringLiteral("O'Brien, \"Jr\"")));
    store(fixtureRow(3, QStringLiteral("x' OR '1'='1"), QStringLiteral("50%_"), QStringLiteral("Ana\nLima")));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const records::ExportOutcome outcome =
        records::exportTestIDs(out, {QStringLiteral("x' OR '1'='1"), QStringLiteral("20260101080000"),
                                     QStringLiteral("gone"), QStringLiteral("20260102080000")});
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.rows, 3);
    QCOMPARE(outcome.total, 4);

    const QString golden = QDir(QStringLiteral(QX_GOLDEN_DIR)).filePath(QStringLiteral("results-export.csv"));
    if (qEnvironmentVariableIsSet("QX_WRITE_GOLDEN")) {
        QFile file(golden);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(out.data());
        qWarning() << "golden file written:" << golden;
        return;
    }
    QFile file(golden);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(golden + QStringLiteral(" is missing; see the top of this file")));
    const QByteArray expected = file.readAll();
    QCOMPARE(out.data(), expected);
}

void TestResultRecords::exportReadsBackWhole()
{
    const QString name = QStringLiteral("O'Brien, \"Jr\" 100%_");
    store(fixtureRow(4, QStringLiteral("20260104080000"), QStringLiteral("1' OR '1'='1"), name));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const records::ExportOutcome outcome = records::exportView(out, ListView());
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.rows, 1);

    // UTF-8 without a byte-order mark, read back by the program's CSV reader.
    QVERIFY(!out.data().startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(out.data()).toUtf8(), out.data());
    const QVector<csvtext::Record> records = csvtext::records(csvtext::decode(out.data()));
    QCOMPARE(records.size(), 2);
    const QStringList columns = records::exportColumns();
    QCOMPARE(columns.size(), 158);
    QCOMPARE(records.at(0).fields.size(), columns.size()); // the header
    QCOMPARE(records.at(1).fields.size(), columns.size() + 1); // each value followed by ","
    const QStringList &line = records.at(1).fields;
    const QSqlRecord stored = *ResultTable().load(QStringLiteral("20260104080000"));
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(line.at(i), stored.value(columns.at(i)).toString());
    // Where the result import takes its fields.
    QCOMPARE(line.at(0), QStringLiteral("20260104080000"));
    QCOMPARE(line.at(3), QStringLiteral("1' OR '1'='1"));
    QCOMPARE(line.at(4), name);
    QCOMPARE(columns.at(33), QStringLiteral("TR_fat"));
    QCOMPARE(columns.at(68), QStringLiteral("TR_edema"));
    QCOMPARE(columns.at(73), QStringLiteral("RA5"));
    QCOMPARE(columns.at(98), QStringLiteral("T5KCH1"));
    QCOMPARE(columns.mid(128, 4), (QStringList{QStringLiteral("ASMI"), QStringLiteral("OH"), QStringLiteral("DW"),
                                               QStringLiteral("Doctor")}));
    QCOMPARE(columns.at(157), QStringLiteral("WHR_Min"));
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
        ids << QStringLiteral("202601010800%1").arg(i, 2, 10, QLatin1Char('0'));
        store(fixtureRow(i % 9 + 1, ids.last(), QStringLiteral("U%1").arg(i), QStringLiteral("Name, %1").arg(i)));
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QList<int> totals;
    const records::Progress stopAtFive = [&](int done, int total) {
        totals << total;
        return done < 5;
    };
    const records::ExportOutcome outcome = everything ? records::exportView(out, ListView(), {}, stopAtFive)
                                                      : records::exportTestIDs(out, ids, stopAtFive);
    QVERIFY(outcome.ok);
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.rows, 5);
    QCOMPARE(outcome.total, 10);
    QCOMPARE(totals, (QList<int>{10, 10, 10, 10, 10}));
    QVERIFY(out.data().endsWith("\r\n"));
    const QVector<csvtext::Record> records = csvtext::records(QString::fromUtf8(out.data()));
    QCOMPARE(records.size(), 6);
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(records.at(i).fields.size(), 159);
        QCOMPARE(records.at(i).fields.at(0), ids.at(i - 1));
    }
}

void TestResultRecords::exportOfEverySelectedRowLeavesOutTheUnticked()
{
    storeHostile();
    ListView view = ListView::wholeList();
    const QSet<QString> leftOut{QStringLiteral("20260101000003"), QStringLiteral("x' OR '1'='1")};
    const QStringList ids = records::viewTestIDs(view, leftOut);
    QCOMPARE(ids, (QStringList{QStringLiteral("20260101000005"), QStringLiteral("20260101000004"),
                               QStringLiteral("20260101000002"), QStringLiteral("20260101000001")}));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const records::ExportOutcome outcome = records::exportView(out, view, leftOut);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.rows, 4);
    QCOMPARE(outcome.total, 4);
    const QVector<csvtext::Record> records = csvtext::records(QString::fromUtf8(out.data()));
    QStringList written;
    for (int i = 1; i < records.size(); ++i)
        written << records.at(i).fields.at(0);
    QCOMPARE(written, ids);
}

QTEST_GUILESS_MAIN(TestResultRecords)
#include "tst_resultrecords.moc"
