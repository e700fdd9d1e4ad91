/*
 * Tests how ResultStore writes evaluated measurements to the Result table. A measurement already
 * stored is reported as a duplicate with its first TestID, and a TestID already in use moves to
 * the next free second. A failed insert or a failed duplicate check writes nothing. Before each
 * test, init creates a temporary working directory and a fresh default database, and cleanup
 * closes that database before releasing the directory, so no test sees another's rows. The
 * evaluated helper turns a sample input into an Evaluation with a chosen TestID, storedIds reads
 * back what reached the table, and picturePaths checks which file names picturePathInside accepts.
 */
#include "resultstore.h"
#include "samples.h"
#include "testenv.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace evaluation;

namespace {

// Takes the input by value, so the caller's sample stays untouched, and sets the same picture
// folder and image mode that the store calls pass.
Evaluation evaluated(EvaluationInput in, const QString &testID)
{
    in.context.testID = testID;
    in.context.backupFolder = QStringLiteral("pictures");
    in.context.imageMode = QStringLiteral("ID+time");
    Evaluation e = evaluate(in);
    return e;
}

// Reads through the default connection; the IDs are 14 digits wide, so ordering them as text puts
// them in time order, which is the order the expected lists are written in.
QStringList storedIds()
{
    QStringList ids;
    QSqlQuery q(QStringLiteral("select TestID from Result order by TestID"));
    while (q.next())
        ids << q.value(0).toString();
    return ids;
}

} // namespace

class TestResultStore : public QObject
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
    void sameMeasurementIsStoredOnce();
    void serialResultsInOneSecondGetTheirOwnTestIDs();
    void failedInsertStoresNothing();
    void oneDaysMeasurementsAreEachStored();
    void failedDuplicateCheckStoresNothing();
    void picturePaths_data();
    void picturePaths();

private:
    // Held by pointer so each test function gets a new directory in init and loses it in cleanup.
    std::unique_ptr<TempWorkDir> dir;
};

void TestResultStore::sameMeasurementIsStoredOnce()
{
    ResultStore store;
    Evaluation first = evaluated(samples::networkCollection(), QStringLiteral("20240614102045"));
    QVERIFY2(first.ok(), qPrintable(first.problem));
    QCOMPARE(store.store(first, LinkBranch::Network, QStringLiteral("pictures"), QStringLiteral("ID+time")).kind,
             StoreOutcome::Stored);
    // The same measurement received again a second later.
    Evaluation again = evaluated(samples::networkCollection(), QStringLiteral("20240614102046"));
    // Only the TestID differs from the first, so the measurement matches and no second row is
    // written.
    QCOMPARE(store.store(again, LinkBranch::Network, QStringLiteral("pictures"), QStringLiteral("ID+time")).kind,
             StoreOutcome::Duplicate);
    QCOMPARE(storedIds(), QStringList{"20240614102045"});

    // Another measurement of the same person that day is stored; the first
    // one, collected again after it, is in the table already and is not.
    EvaluationInput other = samples::networkCollection();
    other.texts.wholeDataNet =
        samples::networkResult({{7, QStringLiteral("2024-06-14 10:30:00")}, {6, QStringLiteral("58.4")}});
    Evaluation between = evaluated(other, QStringLiteral("20240614103001"));
    QVERIFY(between.ok());
    // The keys differ because fields 7 and 6 changed, so storing this one depends on its content,
    // not on its later TestID.
    QVERIFY(ResultStore::measurementKey(between, LinkBranch::Network)
            != ResultStore::measurementKey(again, LinkBranch::Network));
    QCOMPARE(store.store(between, LinkBranch::Network, QStringLiteral("pictures"), QStringLiteral("ID+time")).kind,
             StoreOutcome::Stored);
    Evaluation third = evaluated(samples::networkCollection(), QStringLiteral("20240614103101"));
    const StoreOutcome collectedAgain =
        store.store(third, LinkBranch::Network, QStringLiteral("pictures"), QStringLiteral("ID+time"));
    // The duplicate is found against every stored row, not only the last one stored, and the
    // outcome names the first row's TestID.
    QCOMPARE(collectedAgain.kind, StoreOutcome::Duplicate);
    QCOMPARE(collectedAgain.testID, QStringLiteral("20240614102045"));
    QCOMPARE(storedIds(), (QStringList{"20240614102045", "20240614103001"}));
    // The same values on another day are another measurement.
    EvaluationInput nextDay = samples::networkCollection();
    // Only the date in field 7 changes, so the key must include the day.
    nextDay.texts.wholeDataNet = samples::networkResult({{7, QStringLiteral("2024-06-15 10:20:30")}});
    Evaluation later = evaluated(nextDay, QStringLiteral("20240615102031"));
    QCOMPARE(store.store(later, LinkBranch::Network, QStringLiteral("pictures"), QStringLiteral("ID+time")).kind,
             StoreOutcome::Stored);
}

void TestResultStore::serialResultsInOneSecondGetTheirOwnTestIDs()
{
    ResultStore store;
    // Occupies the second after the one both evaluations ask for, so the next free second is two
    // on.
    QVERIFY(QSqlQuery().exec(QStringLiteral("insert into Result(TestID,UID,Name) values('20240506101113','x','x')")));
    Evaluation a = evaluated(samples::serialCollection(), QStringLiteral("20240506101112"));
    QVERIFY2(a.ok(), qPrintable(a.problem));
    QCOMPARE(store.store(a, LinkBranch::Serial, QStringLiteral("pictures"), QStringLiteral("ID+time")).testID,
             QStringLiteral("20240506101112"));
    // A different person in the same second: moved past the used seconds.
    EvaluationInput otherPerson = samples::serialCollection();
    otherPerson.texts.personData = samples::serialPerson(QStringLiteral("456"));
    otherPerson.texts.wholeData = samples::serialWholeBody({{0, QStringLiteral("456")}});
    Evaluation b = evaluated(otherPerson, QStringLiteral("20240506101112"));
    QVERIFY2(b.ok(), qPrintable(b.problem));
    const StoreOutcome moved = store.store(b, LinkBranch::Serial, QStringLiteral("pictures"), QStringLiteral("ID+time"));
    QCOMPARE(moved.kind, StoreOutcome::Stored);
    // The requested ...112 is taken by a and ...113 by the inserted row, so b moves to ...114.
    QCOMPARE(moved.testID, QStringLiteral("20240506101114"));
    // The store writes the moved TestID back into the evaluation, and the backup picture name
    // follows it.
    QCOMPARE(b.values.TestID, moved.testID);
    QVERIFY(b.values.backupAddress.endsWith(QStringLiteral("_20240506101114.jpg")));
    QCOMPARE(storedIds(), (QStringList{"20240506101112", "20240506101113", "20240506101114"}));
}

void TestResultStore::failedInsertStoresNothing()
{
    ResultStore store;
    // Aborts every insert into Result with the message 'refused', which the outcome's error must
    // carry.
    QVERIFY(QSqlQuery().exec(QStringLiteral("create trigger refuse before insert on Result begin "
                                            "select raise(abort, 'refused'); end")));
    Evaluation a = evaluated(samples::serialCollection(), QStringLiteral("20240506101112"));
    // No picture folder and mode "ID", so no picture path depends on a folder here.
    const StoreOutcome outcome = store.store(a, LinkBranch::Serial, QString(), QStringLiteral("ID"));
    QCOMPARE(outcome.kind, StoreOutcome::Failed);
    QVERIFY(outcome.error.contains(QStringLiteral("refused")));
    QVERIFY(QSqlQuery().exec(QStringLiteral("drop trigger refuse")));
    // A failed measurement is no "last stored" one: the same result stores now.
    QCOMPARE(store.store(a, LinkBranch::Serial, QString(), QStringLiteral("ID")).kind, StoreOutcome::Stored);
}

// Three measurements of one person on one day, by a model that sends no
// channel impedances, alike in weight, fat and water: each is a measurement
// of its own. Collected again after a restart, each is known.
void TestResultStore::oneDaysMeasurementsAreEachStored()
{
    // The base sample, then field 6 set to 12.1, then field 17 set to 20.4: three close but
    // distinct measurements.
    const QList<QMap<int, QString>> wholeBodies = {{}, {{6, QStringLiteral("12.1")}}, {{17, QStringLiteral("20.4")}}};
    auto measurement = [](const QMap<int, QString> &whole, const QString &testID) {
        EvaluationInput in = samples::serialCollection();
        // With no channel data the channels read 0, so the measurements cannot be told apart by
        // impedances.
        in.texts.impCHData.clear();
        in.texts.wholeData = samples::serialWholeBody(whole);
        return evaluated(in, testID);
    };
    const QStringList testIDs = {"20240506101112", "20240506101530", "20240506102004"};
    ResultStore store;
    for (int i = 0; i < 3; ++i) {
        Evaluation e = measurement(wholeBodies.at(i), testIDs.at(i));
        QVERIFY2(e.ok(), qPrintable(e.problem));
        QCOMPARE(e.values.channel[F50][0], 0.0);
        const StoreOutcome outcome = store.store(e, LinkBranch::Serial, QStringLiteral("pictures"), QStringLiteral("ID+time"));
        QCOMPARE(outcome.kind, StoreOutcome::Stored);
    }
    QCOMPARE(storedIds(), testIDs);

    // A new store keeps nothing from earlier calls, so finding each duplicate shows the check
    // reads the table.
    ResultStore afterRestart;
    for (int i = 0; i < 3; ++i) {
        // TestIDs 20240506110000 to 20240506110002 are all unused, yet each outcome must name the
        // original TestID.
        Evaluation e = measurement(wholeBodies.at(i), QStringLiteral("2024050611000%1").arg(i));
        const StoreOutcome outcome =
            afterRestart.store(e, LinkBranch::Serial, QStringLiteral("pictures"), QStringLiteral("ID+time"));
        QCOMPARE(outcome.kind, StoreOutcome::Duplicate);
        QCOMPARE(outcome.testID, testIDs.at(i));
    }
    QCOMPARE(storedIds(), testIDs);
}

// A duplicate check the database cannot answer is a failure: the row is
// not written on the chance that it is new.
void TestResultStore::failedDuplicateCheckStoresNothing()
{
    // Table Result becomes a view that takes inserts but cannot be read.
    QStringList columns, values;
    // Builds the column list and the matching NEW.column list so the trigger copies every result
    // column.
    for (const QString &c : resultColumnNames()) {
        columns << c;
        values << QStringLiteral("NEW.") + c;
    }
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE Result RENAME TO ResultData")));
    // The WHERE clause takes abs() of the smallest 64-bit integer, which SQLite rejects as an
    // integer overflow; that error is what makes reads of the view fail.
    QVERIFY(q.exec(QStringLiteral("CREATE VIEW Result AS SELECT * FROM ResultData "
                                  "WHERE abs(-9223372036854775807 - 1) >= 0")));
    QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER keep INSTEAD OF INSERT ON Result BEGIN "
                                   "INSERT INTO ResultData (%1) VALUES (%2); END")
                        .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')))),
             qPrintable(q.lastError().text()));

    ResultStore store;
    Evaluation e = evaluated(samples::serialCollection(), QStringLiteral("20240506101112"));
    QVERIFY(e.ok());
    const StoreOutcome outcome = store.store(e, LinkBranch::Serial, QString(), QStringLiteral("ID"));
    QCOMPARE(outcome.kind, StoreOutcome::Failed);
    QVERIFY(!outcome.error.isEmpty());
    // Nothing reached the underlying table, so the store did not insert after its duplicate check
    // failed.
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM ResultData")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// Only a bare file name in a non-empty folder is accepted; an empty folder, a step to the parent
// or a sub folder gives an empty path.
void TestResultStore::picturePaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain") << "pics" << "P7_20240506101112.jpg" << true;
    QTest::newRow("empty folder") << "" << "P7.jpg" << false;
    QTest::newRow("leaves the folder") << "pics" << "../P7.jpg" << false;
    QTest::newRow("sub folder") << "pics" << "a/P7.jpg" << false;
}

void TestResultStore::picturePaths()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, inside);
    const QString path = picturePathInside(folder, name);
    // An empty path means the name was rejected.
    QCOMPARE(!path.isEmpty(), inside);
    if (inside)
        QCOMPARE(path, QDir(folder).absoluteFilePath(name));
}

QTEST_GUILESS_MAIN(TestResultStore)
#include "tst_resultstore.moc"
