// Table Result through ResultTable, on a fresh database per test: a full
// row stored and read back, TestIDs, a person's results, the list search,
// deletion and the diagnosis; the list reads (resultqueries.h, resultkeys.h)
// refuse a column that is no plain name, and a list sorted by a caption is
// in the order the database gives the same rows.
#include "failurereason.h"
#include "localdatabase.h"
#include "resultfields.h"
#include "resultfixtures.h"
#include "resultqueries.h"
#include "resultkeys.h"
#include "resultlistmodel.h"
#include "resulttable.h"
#include "testenv.h"
#include "testpace.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QSqlField>

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <ctime>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(storage::ResultValues)

using storage::ResultTable;
using storage::ResultValues;
using Anonymous = ResultTable::AnonymousRows;

namespace {

// A row with a different value in every column.
ResultValues fullRow(const QString &testID)
{
    return distinctResultRow(testID);
}

ResultValues row(const QString &testID, const QString &uid, const QString &name)
{
    ResultValues r;
    r.TestID = testID;
    r.UID = uid;
    r.Name = name;
    return r;
}

// What the program logs while a step runs.
QStringList logged;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    logged << text;
}

QStringList testIDsOf(const QVector<QSqlRecord> &rows)
{
    QStringList ids;
    for (const QSqlRecord &r : rows)
        ids << r.value(QStringLiteral("TestID")).toString();
    return ids;
}

QStringList storedTestIDs()
{
    QStringList ids;
    QSqlQuery q(QStringLiteral("SELECT TestID FROM Result ORDER BY TestID"));
    while (q.next())
        ids << q.value(0).toString();
    return ids;
}

} // namespace

class TestResultTable : public QObject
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

    void fullRowRoundTrip();
    void storedRowReadsBackThroughLoadValues_data();
    void storedRowReadsBackThroughLoadValues();
    void aColumnTheRowWasReadWithoutStopsAtOnce();
    void freeTestIDMovesOn_data();
    void freeTestIDMovesOn();
    void personsResults_data();
    void personsResults();
    void searchTakesTheTypedTextLiterally_data();
    void searchTakesTheTypedTextLiterally();
    void deletionIsAllOrNothing_data();
    void deletionIsAllOrNothing();
    void diagnosisRoundTrip();
    void measurementIsKnownByEveryMeasuredValue();
    void listReadsRefuseAColumnThatIsNoName_data();
    void listReadsRefuseAColumnThatIsNoName();
    void aFailedInsertSaysWhyAndNothingUntrue_data();
    void aFailedInsertSaysWhyAndNothingUntrue();
    void listSortedByACaptionIsInTheDatabaseOrder_data();
    void listSortedByACaptionIsInTheDatabaseOrder();

private:
    std::unique_ptr<TempWorkDir> dir;
};

void TestResultTable::fullRowRoundTrip()
{
    const ResultValues r = fullRow(QStringLiteral("20260102101500"));
    ResultTable results;
    QString error;
    QVERIFY2(results.insert(r, &error), qPrintable(error));

    const std::optional<QSqlRecord> loaded = results.load(r.TestID, &error);
    QVERIFY(loaded);
    const QVariantList bound = storage::resultRowValues(r);
    const QStringList names = storage::resultColumnNames();
    QCOMPARE(bound.size(), 162);
    for (int i = 0; i < names.size(); ++i) {
        const QVariant b = bound.at(i);
        // A flag is stored as its number.
        const QString expected = b.type() == QVariant::Bool ? QString::number(b.toInt()) : b.toString();
        QVERIFY2(loaded->contains(names.at(i)), qPrintable(names.at(i)));
        QCOMPARE(loaded->value(names.at(i)).toString(), expected);
    }

    // The same measurement is found again; another weight is another one.
    QCOMPARE(results.sameMeasurement(r).value_or(QString()), r.TestID);
    ResultValues other = r;
    other.Weight += 0.1;
    QVERIFY(!results.sameMeasurement(other, &error));
    QVERIFY(error.isEmpty());

    // The window's summary: its columns in their order.
    const std::optional<QVariantList> summary = results.summary(r.TestID);
    QVERIFY(summary);
    QCOMPARE(summary->size(), ResultTable::summaryColumns().size());
    QCOMPARE(summary->at(ResultTable::summaryColumns().indexOf(QStringLiteral("BMR"))).toString(), storage::f1(r.BMR));

    QVERIFY(!results.load(QStringLiteral("20000101000000"), &error));
    QVERIFY(error.isEmpty()); // none, not a failure
}

void TestResultTable::storedRowReadsBackThroughLoadValues_data()
{
    QTest::addColumn<storage::ResultValues>("row");
    QTest::newRow("every column its own value") << distinctResultRow(QStringLiteral("20260102101500"));
    storage::ResultValues bare;
    bare.TestID = QStringLiteral("20260102101501");
    QTest::newRow("nothing but the TestID") << bare;
    storage::ResultValues noIndex = distinctResultRow(QStringLiteral("20260102101502"));
    noIndex.hasASMI = false; // stored empty, read back as none
    noIndex.Body_age = 150;  // stored as the evaluation's age
    QTest::newRow("no ASMI, body age of the evaluation") << noIndex;
}

void TestResultTable::storedRowReadsBackThroughLoadValues()
{
    QFETCH(storage::ResultValues, row);
    ResultTable results;
    QString error;
    QVERIFY2(results.insert(row, &error), qPrintable(error));
    const std::optional<ResultValues> loaded = results.loadValues(row.TestID, &error);
    QVERIFY2(loaded, qPrintable(error));

    // Every column the row fills, as it is stored: what was written is what
    // the values read back would write again.
    const QStringList names = storage::resultColumnNames();
    const QVariantList written = storage::resultRowValues(row);
    const QVariantList readBack = storage::resultRowValues(*loaded);
    QCOMPARE(readBack.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(readBack.at(i) == written.at(i),
                 qPrintable(QStringLiteral("%1: wrote %2, read back %3")
                                .arg(names.at(i), written.at(i).toString(), readBack.at(i).toString())));
    QCOMPARE(loaded->hasASMI, row.hasASMI);

    // The fixture means what it says: no two columns hold the same value.
    if (QTest::currentDataTag() == QLatin1String("every column its own value")) {
        QHash<QString, QString> seen;
        for (int i = 0; i < names.size(); ++i) {
            const QString value = written.at(i).toString();
            QVERIFY2(!seen.contains(value),
                     qPrintable(QStringLiteral("%1 and %2 both hold %3").arg(seen.value(value), names.at(i), value)));
            seen.insert(value, names.at(i));
        }
    }
}

// A reader that asks a row for a column its statement did not select is a
// fault of the program: it stops at once, naming the column, rather than
// reading nothing as 0. Run in a child process of this test.
void TestResultTable::aColumnTheRowWasReadWithoutStopsAtOnce()
{
    if (qEnvironmentVariableIsSet("QX_READ_MISSING_COLUMN")) {
        QSqlRecord partial;
        partial.append(QSqlField(storage::columnName(storage::ResultColumn::Weight), QVariant::String));
        storage::resultNumber(partial, storage::ResultColumn::PBF);
        QFAIL("read on");
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QX_READ_MISSING_COLUMN"), QStringLiteral("1"));
    // The child stops without cleaning up: its temporary files go where
    // this test removes them.
    const QTemporaryDir childTemp;
    QVERIFY(childTemp.isValid());
    environment.insert(QStringLiteral("TMPDIR"), childTemp.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aColumnTheRowWasReadWithoutStopsAtOnce")});
    QVERIFY(child.waitForFinished(pacedMs(60000)));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
    QVERIFY2(said.contains(QStringLiteral("Result column PBF")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("read on")), qPrintable(said));

    // An empty record is no row: nothing to read, no fault.
    QCOMPARE(storage::resultNumber(QSqlRecord(), storage::ResultColumn::PBF), 0.0);
    QCOMPARE(storage::resultText(QSqlRecord(), storage::ResultColumn::Name), QString());
}

void TestResultTable::freeTestIDMovesOn_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("free"); // empty: none
    QTest::newRow("free") << QStringList() << "20260101120000" << "20260101120000";
    QTest::newRow("taken") << QStringList{"20260101120000"} << "20260101120000" << "20260101120001";
    QTest::newRow("two taken") << QStringList{"20260101120000", "20260101120001"} << "20260101120000"
                               << "20260101120002";
    QTest::newRow("a later one taken") << QStringList{"20260101120005"} << "20260101120000" << "20260101120000";
    QTest::newRow("over midnight") << QStringList{"20261231235959"} << "20261231235959" << "20270101000000";
    QTest::newRow("no TestID") << QStringList() << "2026-01-01" << "";
    // A TestID is a calendar time, not a local one (the test runs under
    // Europe/Berlin): the hour summer time skips and the hour it repeats
    // are counted through like any other.
    QTest::newRow("in the hour summer time skips") << QStringList() << "20240331023000" << "20240331023000";
    QTest::newRow("into the hour summer time skips") << QStringList{"20240331015959"} << "20240331015959"
                                                    << "20240331020000";
    QTest::newRow("out of the hour summer time repeats") << QStringList{"20241027025959"} << "20241027025959"
                                                        << "20241027030000";
}

void TestResultTable::freeTestIDMovesOn()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, asked);
    QFETCH(QString, free);
    ResultTable results;
    for (const QString &id : taken)
        QVERIFY(results.insert(row(id, QStringLiteral("P1"), QStringLiteral("Ann"))));
    QString error;
    QCOMPARE(results.firstFreeTestID(asked, &error).value_or(QString()), free);
    QVERIFY(error.isEmpty());
    QCOMPARE(results.isTaken(asked), std::optional<bool>(taken.contains(asked)));
}

void TestResultTable::personsResults_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("anonymous"); // ResultTable::AnonymousRows
    QTest::addColumn<QStringList>("history");
    const int included = int(Anonymous::Included);
    const int skipped = int(Anonymous::Skipped);
    QTest::newRow("all") << "P1" << included
                         << QStringList{"20250101080000", "20250601080000", "20260101080000"};
    QTest::newRow("without *") << "P1" << skipped << QStringList{"20250101080000", "20250601080000"};
    QTest::newRow("only * rows") << "P3" << skipped << QStringList();
    QTest::newRow("only * rows, included") << "P3" << included << QStringList{"20240101080000"};
    QTest::newRow("no results") << "P9" << included << QStringList();
}

void TestResultTable::personsResults()
{
    QFETCH(QString, uid);
    QFETCH(int, anonymous);
    QFETCH(QStringList, history);
    ResultTable results;
    // Stored out of time order; the newest of P1 is an anonymous row.
    for (const ResultValues &r : {row("20250601080000", "P1", "Ann"), row("20260101080000", "P1", "*"),
                                  row("20250101080000", "P1", "Ann"), row("20270101080000", "P2", "Bob"),
                                  row("20240101080000", "P3", "*")})
        QVERIFY(results.insert(r));
    const Anonymous rows = Anonymous(anonymous);
    QString error;
    const std::optional<QVector<QSqlRecord>> found = results.history(uid, rows, &error);
    QVERIFY(found);
    QCOMPARE(testIDsOf(*found), history);
    const std::optional<QString> newest = results.newestTestID(uid, rows, &error);
    QCOMPARE(newest.value_or(QString()), history.isEmpty() ? QString() : history.last());
    QVERIFY(error.isEmpty());
}

void TestResultTable::searchTakesTheTypedTextLiterally_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found"); // TestIDs
    QTest::newRow("percent") << "Name" << "50%" << QStringList{"20260101000001"};
    QTest::newRow("underscore") << "Name" << "a_" << QStringList{"20260101000003"};
    QTest::newRow("backslash") << "Name" << "b\\" << QStringList{"20260101000005"};
    QTest::newRow("quote") << "Name" << "O'" << QStringList{"20260101000007"};
    QTest::newRow("prefix") << "Name" << "50" << QStringList{"20260101000001", "20260101000002"};
    QTest::newRow("by number") << "UID" << "N_" << QStringList{"20260101000003"};
    QTest::newRow("nothing typed") << "UID" << "" << QStringList{"20260101000001", "20260101000002",
                                                                  "20260101000003", "20260101000004",
                                                                  "20260101000005", "20260101000006",
                                                                  "20260101000007"};
}

void TestResultTable::searchTakesTheTypedTextLiterally()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    ResultTable results;
    for (const ResultValues &r : {row("20260101000001", "N1", "50%off"), row("20260101000002", "N2", "50off"),
                                  row("20260101000003", "N_3", "a_b"), row("20260101000004", "NX4", "axb"),
                                  row("20260101000005", "N5", "b\\c"), row("20260101000006", "N6", "bxc"),
                                  row("20260101000007", "N7", "O'Neil")})
        QVERIFY(results.insert(r));
    QString error;
    std::optional<QSqlQuery> q = results.search(column, typed, &error);
    QVERIFY2(q, qPrintable(error));
    QStringList ids;
    while (q->next())
        ids << q->value(ResultTable::searchListColumns().indexOf(QStringLiteral("TestID"))).toString();
    ids.sort();
    QCOMPARE(ids, found);
}

void TestResultTable::deletionIsAllOrNothing_data()
{
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("two") << QStringList{"20260101000001", "20260101000003"} << true
                         << QStringList{"20260101000002", "20260101000009"};
    QTest::newRow("one without a row") << QStringList{"20260101000001", "20300101000000"} << true
                                       << QStringList{"20260101000002", "20260101000003", "20260101000009"};
    // The last one is refused: the earlier ones come back.
    QTest::newRow("one refused") << QStringList{"20260101000001", "20260101000002", "20260101000009"} << false
                                 << QStringList{"20260101000001", "20260101000002", "20260101000003",
                                                "20260101000009"};
}

void TestResultTable::deletionIsAllOrNothing()
{
    QFETCH(QStringList, deleted);
    QFETCH(bool, ok);
    QFETCH(QStringList, left);
    ResultTable results;
    for (const char *id : {"20260101000001", "20260101000002", "20260101000003", "20260101000009"})
        QVERIFY(results.insert(row(QLatin1String(id), "P1", "Ann")));
    QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TRIGGER kept BEFORE DELETE ON Result "
                                            "WHEN old.TestID = '20260101000009' "
                                            "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    QString error;
    QCOMPARE(results.remove(deleted, &error), ok);
    QCOMPARE(error.contains(QStringLiteral("kept")), !ok);
    QCOMPARE(storedTestIDs(), left);
}

void TestResultTable::diagnosisRoundTrip()
{
    ResultTable results;
    const QString id = QStringLiteral("20260101000001");
    QVERIFY(results.insert(row(id, "P1", "Ann")));
    QString error;
    const storage::DiagnosisTexts texts{QStringLiteral("喝水 'more'\n每天"), QStringLiteral("Dr. Sá")};
    QVERIFY(results.storeDiagnosis(id, texts, &error));
    const std::optional<storage::DiagnosisTexts> read = results.diagnosis(id, &error);
    QVERIFY(read);
    QCOMPARE(read->diagnosis, texts.diagnosis);
    QCOMPARE(read->doctor, texts.doctor);

    // A TestID without a row: nothing written, no failure, nothing read.
    QVERIFY(results.storeDiagnosis(QStringLiteral("20300101000000"), texts, &error));
    QVERIFY(!results.diagnosis(QStringLiteral("20300101000000"), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(storedTestIDs(), QStringList{id});
}

// A stored measurement is the same one only when every measured value and
// its person, instrument and day are; what is worked out from the person or
// written by a person edit does not count.
void TestResultTable::measurementIsKnownByEveryMeasuredValue()
{
    const ResultValues r = fullRow(QStringLiteral("20260102101500"));
    ResultTable results;
    QString error;
    QVERIFY2(results.insert(r, &error), qPrintable(error));
    for (const QString &column : ResultTable::measurementColumns())
        QVERIFY2(storage::resultColumnNames().contains(column), qPrintable(column));

    const QVector<QPair<const char *, std::function<void(ResultValues &)>>> another = {
        {"person", [](ResultValues &v) { v.UID = QStringLiteral("P2"); }},
        {"instrument", [](ResultValues &v) { v.DeviceType = QStringLiteral("BCA-K1"); }},
        {"day", [](ResultValues &v) { v.TestDate = QStringLiteral("2026-01-03"); }},
        {"protein", [](ResultValues &v) { v.Protein += 1; }},
        {"PBF", [](ResultValues &v) { v.PBF += 1; }},
        {"visceral fat", [](ResultValues &v) { v.VFI += 1; }},
        {"left arm water", [](ResultValues &v) { v.segment[storage::LA].water += 1; }},
        {"trunk bone", [](ResultValues &v) { v.segment[storage::TR].bone += 1; }},
        {"left leg 500 kHz", [](ResultValues &v) { v.impedance[storage::F500][storage::LL] += 1; }},
        {"5 kHz channel 1", [](ResultValues &v) { v.channel[storage::F5][0] += 1; }},
        {"250 kHz channel 6", [](ResultValues &v) { v.channel[storage::F250][5] += 1; }},
    };
    for (const auto &c : another) {
        ResultValues other = r;
        c.second(other);
        QVERIFY2(!results.sameMeasurement(other, &error), c.first);
        QVERIFY(error.isEmpty());
    }
    const QVector<QPair<const char *, std::function<void(ResultValues &)>>> same = {
        {"TestID", [](ResultValues &v) { v.TestID = QStringLiteral("20260102111500"); }},
        {"person edit", [](ResultValues &v) {
             v.Name = QStringLiteral("赵六");
             v.Sex = QStringLiteral("女");
             v.BirthYear = 1981;
             v.Height += 2;
         }},
        {"worked out", [](ResultValues &v) {
             v.BMR += 10;
             v.BMI += 1;
             v.segment[storage::RA].muscle += 0.5;
             v.ranges.PBF.Max += 1;
             v.Diagnosis = QStringLiteral("other");
         }},
    };
    for (const auto &c : same)
    {
        ResultValues again = r;
        c.second(again);
        QVERIFY2(results.sameMeasurement(again).value_or(QString()) == r.TestID, c.first);
    }

    // A lookup that fails says so.
    QVERIFY(QSqlQuery().exec(QStringLiteral("ALTER TABLE Result RENAME TO Gone")));
    QVERIFY(!results.sameMeasurement(r, &error));
    QVERIFY(!error.isEmpty());
}

void TestResultTable::listReadsRefuseAColumnThatIsNoName_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("a second statement") << QStringLiteral("TestID;DELETE FROM Result");
    QTest::newRow("a subquery") << QStringLiteral("(SELECT UID FROM Person)");
    QTest::newRow("a comment") << QStringLiteral("TestID--");
}

void TestResultTable::listReadsRefuseAColumnThatIsNoName()
{
    QFETCH(QString, column);
    QVERIFY(ResultTable().insert(fullRow(QStringLiteral("20260101000001"))));
    const QStringList columns{QStringLiteral("TestID"), column};

    QString error;
    QVector<QVector<QVariant>> rows;
    storage::ResultPageReader reader(columns);
    QVERIFY(!reader.read({QByteArrayLiteral("20260101000001")}, &rows, &error));
    QVERIFY2(error.contains(column), qPrintable(error));
    error.clear();
    qint64 after = storage::ResultPageReader::tableStart;
    int read = 0;
    QVERIFY(!reader.readTable(&after, [](int, const QSqlQuery &) {}, &read, &error));
    QVERIFY2(error.contains(column), qPrintable(error));
    // Nor is the list ordered by it.
    error.clear();
    storage::ResultRows ordered;
    ordered.orderColumn = column;
    storage::ResultKeys keys;
    QVERIFY(!storage::readOrderedKeys(ordered, &keys, &error));
    QVERIFY2(error.contains(column), qPrintable(error));

    // Nothing ran: the row is still there, and a plain read finds it.
    QVERIFY(storage::ResultPageReader({QStringLiteral("TestID")}).read({QByteArrayLiteral("20260101000001")}, &rows,
                                                                       &error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(0).toString(), QStringLiteral("20260101000001"));
}

void TestResultTable::aFailedInsertSaysWhyAndNothingUntrue_data()
{
    QTest::addColumn<QString>("harm");
    QTest::addColumn<QString>("reason"); // as the operator is told
    QTest::newRow("a full disk") << "full" << "磁盘已满";
    QTest::newRow("held by another program") << "held" << "数据库正被其他程序使用,请稍后再试";
}

// An insert that fails for a full disk (SQLite rolls the transaction back
// itself) or for a lock another program holds (waited for, then given up)
// says why; the log has no line that is not true; nothing is stored, and
// once the disk has room or the file is free again the same insert is
// kept.
void TestResultTable::aFailedInsertSaysWhyAndNothingUntrue()
{
    QFETCH(QString, harm);
    QFETCH(QString, reason);
    closeDefaultDatabase();
    std::unique_ptr<SmallDisk> disk;
    QString path = localdb::fileName();
    if (harm == QLatin1String("full")) {
        QVERIFY(QDir().mkpath(QStringLiteral("disk")));
        disk = std::make_unique<SmallDisk>(QDir::current().filePath(QStringLiteral("disk")), 1024);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->why()));
        path = QStringLiteral("disk/") + localdb::fileName();
        QVERIFY(QFile::copy(localdb::fileName(), path));
    }
    QVERIFY(localdb::openDefault(path, 200).ok);
    std::unique_ptr<DatabaseHolder> other;
    if (disk) {
        QVERIFY(disk->fill());
    } else {
        other = std::make_unique<DatabaseHolder>(path, QStringLiteral("BEGIN IMMEDIATE"));
        QVERIFY(other->isHolding());
    }
    const ResultValues r = fullRow(QStringLiteral("20260102101500"));
    QString error;
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    const bool stored = ResultTable().insert(r, QStringLiteral("2026-01-02 10:15:00"), &error);
    qInstallMessageHandler(before);
    QVERIFY(!stored);
    QCOMPARE(storage::failureReason(error), reason);
    QVERIFY2(logged.filter(QStringLiteral("rollback failed")).isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
    QVERIFY(!ResultTable().load(r.TestID));

    if (disk)
        disk->free();
    else
        QVERIFY(other->release());
    QVERIFY2(ResultTable().insert(r, QStringLiteral("2026-01-02 10:15:00"), &error), qPrintable(error));
    QVERIFY(ResultTable().load(r.TestID));
    closeDefaultDatabase();
}

void TestResultTable::listSortedByACaptionIsInTheDatabaseOrder_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("person"); // the list of one person, else every result
    // Weight holds texts (numbers as numbers, then the rest), BirthYear
    // integers and reals beside texts; a blob in both.
    QTest::newRow("weight, ascending") << "Weight" << true << "";
    QTest::newRow("weight, descending") << "Weight" << false << "";
    QTest::newRow("birth year, ascending") << "BirthYear" << true << "";
    QTest::newRow("birth year, descending, one person") << "BirthYear" << false << "U3";
}

// The list reads the rows a page at a time off the window's thread and puts
// them in order itself: the same order, ties and all, as the database's
// ORDER BY of the same rows, across more rows than a page.
void TestResultTable::listSortedByACaptionIsInTheDatabaseOrder()
{
    QFETCH(QString, column);
    QFETCH(bool, ascending);
    QFETCH(QString, person);
    const QVariantList kinds = {QVariant(),
                                QString(QLatin1String("")),
                                QStringLiteral(" 12"),
                                QStringLiteral("12abc"),
                                QStringLiteral("1e3"),
                                QStringLiteral("-0"),
                                QStringLiteral("0"),
                                QStringLiteral("61.5"),
                                QStringLiteral("61.50"),
                                QStringLiteral("abc"),
                                QStringLiteral("Abc"),
                                QStringLiteral("中文"),
                                QString::fromUtf8("\xF0\x9D\x84\x9E"), // beyond the first plane
                                QString(QChar(0xE000)),
                                qlonglong(5),
                                5.5,
                                -7.25,
                                QByteArray("\x00\x01", 2)};
    QSqlDatabase::database().transaction();
    QSqlQuery insert;
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO Result(TestID,UID,%1) VALUES(?,?,?)").arg(column)));
    const int rows = 5000; // more than a page of the sort
    for (int i = 0; i < rows; ++i) {
        insert.addBindValue(QStringLiteral("2026%1").arg(rows - i, 10, 10, QLatin1Char('0')));
        insert.addBindValue(QStringLiteral("U%1").arg(i % 7));
        insert.addBindValue(kinds.at((i * 7) % kinds.size()));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    QVERIFY(QSqlDatabase::database().commit());

    storage::ResultRows listed;
    if (!person.isEmpty()) {
        listed.filter = storage::ResultFilter::Person;
        listed.text = person;
    }
    storage::ResultListModel model;
    QVERIFY(model.show({QStringLiteral("TestID"), column}, listed));
    QSignalSpy sorted(&model, &storage::ResultListModel::sortFinished);
    model.sort(1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QVERIFY(!sorted.isEmpty() || sorted.wait(pacedMs(60000)));
    QVERIFY(sorted.last().at(0).toBool());

    listed.orderColumn = column;
    listed.ascending = ascending;
    const storage::BoundStatement byDatabase = storage::selectResults(listed, {QStringLiteral("TestID")});
    QSqlQuery q;
    QVERIFY(q.prepare(byDatabase.sql));
    for (const QVariant &value : byDatabase.values)
        q.addBindValue(value);
    QVERIFY(q.exec());
    QStringList expected;
    while (q.next())
        expected << q.value(0).toString();
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.testIdAt(row);
    QCOMPARE(shown.size(), person.isEmpty() ? rows : expected.size());
    QCOMPARE(shown, expected);
}

int main(int argc, char *argv[])
{
    // A local time with summer time, whatever the machine's.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestResultTable test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_resulttable.moc"
