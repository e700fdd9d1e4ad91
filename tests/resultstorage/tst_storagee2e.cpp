// The main road end to end: the measurement station without a window
// against the fake instrument on a pseudo-terminal and on TCP (a loopback
// address of its own), a measurement started from the PC, one started on the
// instrument and a batch of three, each ending as stored Result rows with
// their report pictures; and the main window on each of the three paths, to
// show that it follows the station.
//
// Every stored column is compared with the expected rows in golden/, written
// from the fixture person and the fixture measurement and reviewed by hand
// (the review is noted at the top of each file); the columns that depend on the scenario (TestID,
// TestDate, backupAddress, Name) are checked here on their own.

#include "e2ekit.h"
#include "eventwait.h"
#include "batchdlg.h"
#include "clock.h"
#include "fakeinstrument.h"
#include "global.h"
#include "linksession.h"
#include "mainwindow.h"
#include "measurementflow.h"
#include "recordingnotifier.h"
#include "resultvalues.h"
#include "serialmeasurement.h"
#include "settingstables.h"
#include "station.h"
#include "testenv.h"
#include "resultinfocus.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QTextStream>
#include <QtTest>

namespace {

using namespace e2ekit;

enum class Scenario { PcTest, InstrumentTest, Batch };

} // namespace

class TestStorageE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stationMainRoad_data();
    void stationMainRoad();
    void mainRoad_data();
    void mainRoad();
    void faultsStoreWholeRowsOrNothing_data();
    void faultsStoreWholeRowsOrNothing();
    void settingsDialogEndsPcTest_data();
    void settingsDialogEndsPcTest();
    void unknownSexIsToldToTheOperator();
    void storedBeforeIsShown();
    void storedBeforeWithoutItsPictureSaysSo();

private:
    void connectWindow(MainWindow &w, FakeInstrument &fake, bool serial);
    // The golden row of a case, with the batch's columns for a TCP batch.
    static Row expectedRow(bool serial, int scenario, const QString &golden);
    // Every stored row against the expected one, with its date, picture,
    // name and site; the TestIDs apart, the first at the receive time.
    static void checkStoredRows(const Row &expected, int scenario, int rows, const QString &siteId);

    CaseSetting m_case;
};

void TestStorageE2e::init()
{
    m_case.start();
}

void TestStorageE2e::cleanup()
{
    m_case.stop();
}

void TestStorageE2e::connectWindow(MainWindow &w, FakeInstrument &fake, bool serial)
{
    m_case.follow(fake);
    e2ekit::connectWindow(w, fake, serial, m_case.pictures());
}

// Every case of the main road, or (`oneOfEachPath`) one case of each path.
static void roadTable(bool oneOfEachPath)
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("rows");
    const int pc = int(Scenario::PcTest), instrument = int(Scenario::InstrumentTest), batch = int(Scenario::Batch);
    if (!oneOfEachPath)
        QTest::newRow("serial, PC-controlled") << true << pc << "serial" << 1;
    QTest::newRow("tcp, PC-controlled") << false << pc << "tcp" << 1;
    QTest::newRow("serial, started on the instrument") << true << instrument << "serial" << 1;
    if (!oneOfEachPath)
        QTest::newRow("tcp, started on the instrument") << false << instrument << "tcp" << 1;
    // The two links end a batch differently (serial: the instrument's "no
    // further data"; TCP: the count reached): the window follows both.
    QTest::newRow("serial, batch of 3") << true << batch << "serial" << 3;
    QTest::newRow("tcp, batch of 3") << false << batch << "tcp" << 3;
}

void TestStorageE2e::stationMainRoad_data()
{
    roadTable(false);
}

Row TestStorageE2e::expectedRow(bool serial, int scenario, const QString &golden)
{
    Row expected = readGolden(golden);
    if (expected.isEmpty())
        qWarning() << "golden row missing:" << golden;
    if (scenario == int(Scenario::Batch) && !serial) {
        const Row batch = readGolden(QStringLiteral("batch"));
        if (batch.isEmpty())
            return {}; // the caller's check fails: no expected row without it
        for (auto it = batch.begin(); it != batch.end(); ++it)
            expected.insert(it.key(), it.value());
    }
    return expected;
}

void TestStorageE2e::checkStoredRows(const Row &expected, int scenario, int rows, const QString &siteId)
{
    const QList<Row> all = storedRows();
    QCOMPARE(all.size(), rows);
    QSet<QString> ids;
    for (int i = 0; i < all.size(); ++i) {
        const Row &row = all.at(i);
        const QString mismatch = rowMismatch(expected, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        ids << row.value(QStringLiteral("TestID"));
        // The record's own test date: the batch records lie a day apart.
        const QDate date = scenario == int(Scenario::Batch) ? kInstrumentTime.date().addDays(i - (rows - 1))
                                                            : kInstrumentTime.date();
        QCOMPARE(row.value(QStringLiteral("TestDate")), date.toString(QStringLiteral("yyyy-MM-dd")));
        // The picture is named from the row's own number and TestID.
        const QString picture = QDir(global::backupAddress)
                                    .filePath(QStringLiteral("12_") + row.value(QStringLiteral("TestID")) +
                                              QStringLiteral(".jpg"));
        QCOMPARE(row.value(QStringLiteral("backupAddress")), picture);
        QVERIFY2(QFile::exists(picture), qPrintable(picture));
        // A PC-controlled test carries the name of the panel; the
        // instrument's own records have none.
        QCOMPARE(row.value(QStringLiteral("Name")),
                 scenario == int(Scenario::PcTest) ? QStringLiteral("张伟") : QStringLiteral("*"));
        QCOMPARE(row.value(QStringLiteral("UUID")), siteId);
    }
    // Three results in the same second: each under a TestID of its own, the
    // first one at the receive time.
    QCOMPARE(ids.size(), rows);
    QVERIFY(ids.contains(kPcTime.toString(QStringLiteral("yyyyMMddhhmmss"))));
    QCOMPARE(global::resultInFocus().testID(), all.last().value(QStringLiteral("TestID")));
}

// The station alone, as the window drives it: the person of a PC-controlled
// test handed over, a batch run as the dialog runs it.
void TestStorageE2e::stationMainRoad()
{
    QFETCH(bool, serial);
    QFETCH(int, scenario);
    QFETCH(QString, golden);
    QFETCH(int, rows);
    const Row expected = expectedRow(serial, scenario, golden);
    QVERIFY(!expected.isEmpty());

    FakeInstrument fake;
    setUpFake(fake, 3);
    measurement::Station station;
    // The site the database was made for, as the window reads it.
    const QString site = settingstables::readRow(QStringLiteral("Unit")).value(QStringLiteral("UUID")).toString();
    QVERIFY(!site.isEmpty());
    StationWatch watch;
    watch.watch(station);
    m_case.follow(fake);
    connectStation(station, watch, fake, serial, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&station, &measurement::Station::resultStored);

    if (scenario == int(Scenario::PcTest)) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        station.startPcControl(fixturePcPerson());
        QVERIFY(station.pcTestRunning());
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
        // PC control ends on the PC side and on the instrument.
        QVERIFY(waitUntil([&] { return !fake.underPcControl(); }, kConnectMs));
        QVERIFY(!station.pcControl());
        // The person goes out once per test; nothing was refused on the way.
        if (!serial) {
            int informs = 0;
            for (const QString &command : fake.receivedCommands())
                informs += command.startsWith(QLatin1String("INFORM")) ? 1 : 0;
            QCOMPARE(informs, 1);
        }
        QVERIFY2(!watch.warnings.join(QLatin1Char('|')).contains(QStringLiteral("重复接收")),
                 qPrintable(watch.warnings.join(QLatin1Char('|'))));
    } else if (scenario == int(Scenario::InstrumentTest)) {
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    } else {
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial) // the operator has queried the records on the instrument
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        const BatchEnd end = runStationBatch(station, fake, kResultMs);
        QVERIFY(end.done);
        QCOMPARE(end.stored, 3);
        if (!serial) {
            checkNetBatchStopped(fake, 3);
            if (QTest::currentTestFailed())
                return;
        }
    }

    QCOMPARE(stored.size(), rows);
    checkStoredRows(expected, scenario, rows, site);
    // The test is over: no person is held for it.
    QVERIFY(!station.pcTestRunning());
    station.disconnectInstrument();
}

void TestStorageE2e::mainRoad_data()
{
    // One case of each path: the window follows the station (above).
    roadTable(true);
}

void TestStorageE2e::mainRoad()
{
    QFETCH(bool, serial);
    QFETCH(int, scenario);
    QFETCH(QString, golden);
    QFETCH(int, rows);
    const Row expected = expectedRow(serial, scenario, golden);
    QVERIFY(!expected.isEmpty());

    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-K1"));
    fake.setTimings(linkpace::fakeTimings());
    fake.setClock([] { return kInstrumentTime; });
    fake.setStoredRecordCount(3);

    MainWindow w;
    connectWindow(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    selectFixturePerson(w);
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    QSignalSpy tids(&w, &MainWindow::tidChanged);

    QString endText;
    if (scenario == int(Scenario::PcTest)) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        w.startTestButton->click();
        QVERIFY2(w.newFlag == 2, qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
        QVERIFY(w.nameEdit->isReadOnly());
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
        // PC control ends on the PC side and on the instrument.
        QVERIFY(waitUntil([&] { return !fake.underPcControl(); }, kConnectMs));
        QVERIFY(!w.station().pcControl());
        // The person goes out once per test; nothing was refused on the way.
        if (!serial) {
            int informs = 0;
            for (const QString &command : fake.receivedCommands())
                informs += command.startsWith(QLatin1String("INFORM")) ? 1 : 0;
            QCOMPARE(informs, 1);
        }
        QVERIFY2(!m_case.notifier().texts().join(QLatin1Char('|')).contains(QStringLiteral("重复接收")),
                 qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
    } else if (scenario == int(Scenario::InstrumentTest)) {
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
    } else {
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial) // the operator has queried the records on the instrument
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
            auto *batch = qobject_cast<batchdlg *>(dialog);
            QVERIFY(batch);
            // Once the dialog runs: all records, start, wait for the end, close.
            QTimer::singleShot(0, batch, [&endText, &fake, batch] {
                // The operator starts once the instrument has answered the
                // request the dialog's opening sent (serial: 05).
                if (global::commMode == QLatin1String("serial"))
                    waitUntil([&] { return personFrameWritten(fake); }, kConnectMs);
                batch->allButton->setChecked(true);
                batch->allButtomFunction();
                batch->startButton->click();
                if (!waitUntil([&] { return batch->stateValue->text() == QStringLiteral("数据接收完毕"); },
                               kResultMs))
                    qWarning() << "batch did not end:" << batch->stateValue->text();
                endText = batch->stateValue->text() + QLatin1Char('/') + batch->collectedValue->text();
                batch->close();
            });
        });
        w.batchAction->trigger();
        QCOMPARE(endText, QStringLiteral("数据接收完毕/3"));
        if (!serial) {
            // The instrument's count is told over the batch dialog the
            // operator works in, not over the main window behind it.
            const int box = m_case.notifier().texts().indexOf(QStringLiteral("可以传输批量数据共有3条"));
            QVERIFY2(box >= 0, qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
            QCOMPARE(m_case.notifier().parentClasses.at(box), QStringLiteral("batchdlg"));
            checkNetBatchStopped(fake, 3);
            if (QTest::currentTestFailed())
                return;
        }
    }

    QCOMPARE(stored.size(), rows);
    checkStoredRows(expected, scenario, rows, w.unitUUID);
    QCOMPARE(tids.size() >= rows, true);
    // The panel is free again.
    QCOMPARE(w.newFlag, 0);
    QVERIFY(!w.nameEdit->isReadOnly());
    w.disconnectButton->click();
}

void TestStorageE2e::faultsStoreWholeRowsOrNothing_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("command");
    using F = FakeInstrument::Fault;
    for (bool serial : {true, false}) {
        const QString link = serial ? QStringLiteral("serial") : QStringLiteral("tcp");
        const QString resultCommand = serial ? QStringLiteral("06") : QStringLiteral("ETDATA");
        QTest::addRow("%s, bytes one at a time", qPrintable(link)) << serial << int(F::SlowBytes) << resultCommand;
        QTest::addRow("%s, two replies in one write", qPrintable(link)) << serial << int(F::MergedWrites) << QString();
        QTest::addRow("%s, garbage in front", qPrintable(link)) << serial << int(F::Garbage) << resultCommand;
        QTest::addRow("%s, dropped reply", qPrintable(link)) << serial << int(F::DropReply) << resultCommand;
        QTest::addRow("%s, disconnect mid-record", qPrintable(link))
            << serial << int(F::DisconnectMidRecord) << QString();
        if (serial)
            QTest::addRow("serial, bad checksum") << serial << int(F::BadChecksum) << resultCommand;
    }
}

void TestStorageE2e::faultsStoreWholeRowsOrNothing()
{
    QFETCH(bool, serial);
    QFETCH(int, fault);
    QFETCH(QString, command);
    const Row expected = readGolden(serial ? QStringLiteral("serial") : QStringLiteral("tcp"));
    QVERIFY(!expected.isEmpty());

    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-K1"));
    fake.setTimings(linkpace::fakeTimings());
    fake.setClock([] { return kInstrumentTime; });
    MainWindow w;
    connectWindow(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    selectFixturePerson(w);
    fake.addFault(FakeInstrument::Fault(fault), command, 1);
    QSignalSpy finished(&fake, &FakeInstrument::scenarioFinished);
    fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
    // The test either ends stored or the instrument gives up on it; either
    // way the window keeps running and stores no partial row.
    waitUntil([&] { return !storedRows().isEmpty(); }, 15000);
    const QList<Row> rows = storedRows();
    QVERIFY(rows.size() <= 1);
    for (const Row &row : rows) {
        const QString mismatch = rowMismatch(expected, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    w.disconnectButton->click();
}

void TestStorageE2e::settingsDialogEndsPcTest_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("serial") << true;
    QTest::newRow("tcp") << false;
}

void TestStorageE2e::settingsDialogEndsPcTest()
{
    QFETCH(bool, serial);
    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-K1"));
    FakeInstrument::Timings t = linkpace::fakeTimings();
    t.weighMs = 60000; // the person stays on the scale
    fake.setTimings(t);
    MainWindow w;
    connectWindow(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    selectFixturePerson(w);
    fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
    w.startTestButton->click();
    QVERIFY(waitUntil([&] { return fake.underPcControl() && w.station().pcControl(); },
                      kConnectMs));

    connect(&w, &MainWindow::dialogOpened, this,
            [](QDialog *dialog) { QTimer::singleShot(0, dialog, &QDialog::reject); });
    w.configAction->trigger();
    // The instrument was told before the link went down.
    QVERIFY(waitUntil([&] { return !fake.underPcControl(); }, kConnectMs));
    const QString cancel = serial ? QStringLiteral("0C") : QStringLiteral("CANCEL");
    QVERIFY(fake.receivedCommands().contains(cancel));
    QVERIFY(!w.station().pcControl());
    QCOMPARE(w.newFlag, 0);
    QVERIFY(!w.nameEdit->isReadOnly());
    QVERIFY(!w.station().linkOpen());
}

// A result stored without its person's sex: the operator is told, outside
// a batch, so the person can be corrected.
void TestStorageE2e::unknownSexIsToldToTheOperator()
{
    // The station's flow, handed a record as the link hands it over.
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    const measurement::ReceivedMeasurement m =
        serialMeasurement(QStringLiteral("U77"), "U77#*#3#1985#39#39#170#");
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    m_case.notifier().clear();
    flow.receive(m);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().at(1).toBool(), true);
    QCOMPARE(storedRows().size(), 1);
    const QStringList shown = m_case.notifier().texts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("U77")), qPrintable(shown.first()));
}

// A measurement received again (a serial test whose values equal one stored
// before) is not stored: the operator is told, and the window shows the
// stored result, never a TestID without a row.
void TestStorageE2e::storedBeforeIsShown()
{
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    measurement::ReceivedMeasurement m = serialMeasurement(QStringLiteral("12"), "12#*#1#1985#39#39#176#");
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    flow.receive(m);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().at(1).toBool(), true);

    m_case.notifier().clear();
    m.testID = QStringLiteral("20241108100000"); // later that day
    global::resultInFocus().setTestID(m.testID);
    flow.receive(m);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.last().at(0).toString(), QStringLiteral("20241108093100"));
    QCOMPARE(stored.last().at(1).toBool(), false);
    QCOMPARE(storedRows().size(), 1);
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("20241108093100"));
    const QStringList shown = m_case.notifier().texts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("之前已保存")) && shown.first().contains(QStringLiteral("20241108093100")),
             qPrintable(shown.first()));
}

// The measurement received again, its report picture gone (the program
// stopped before writing it) and not to be made again (the disk full): the
// operator is told why with the stored result, not only the log.
void TestStorageE2e::storedBeforeWithoutItsPictureSaysSo()
{
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    measurement::ReceivedMeasurement m = serialMeasurement(QStringLiteral("12"), "12#*#1#1985#39#39#176#");
    m.picture.folder = m_case.pictures();
    const measurement::FlowOutcome first = flow.receive(m);
    QVERIFY(first.pictureSaved);
    QVERIFY(QFile::remove(first.picturePath));
    flow.setPictureWriter([](const QString &, const QByteArray &, QString *problem) {
        *problem = QStringLiteral("the disk is full");
        return false;
    });
    m_case.notifier().clear();
    m.testID = QStringLiteral("20241108100000"); // later that day
    flow.receive(m);
    QCOMPARE(m_case.notifier().messages.size(), 1);
    const Notifier::Message shown = m_case.notifier().messages.first();
    QCOMPARE(shown.kind, Notifier::Kind::Warning);
    QVERIFY2(shown.text.contains(QStringLiteral("之前已保存")) && shown.text.endsWith(QStringLiteral("the disk is full")),
             qPrintable(shown.text));
}

QTEST_MAIN(TestStorageE2e)
#include "tst_storagee2e.moc"
