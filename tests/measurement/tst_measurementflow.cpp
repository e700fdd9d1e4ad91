// The road of a received record without any window: the fake instrument on
// a pseudo-terminal and on TCP (a loopback address of its own, on the
// instrument's port), the link session at the tests' pace, and the
// measurement flow, ending as a stored Result row and its report picture.
// Then what the flow announces for a record it cannot store.

#include "clock.h"
#include "databasehealth.h"
#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "globalcontext.h"
#include "goldenrows.h"
#include "linksession.h"
#include "localdatabase.h"
#include "measurementflow.h"
#include "station.h"
#include "quietlinkwindow.h"
#include "serialmeasurement.h"
#include "fakerecords.h"
#include "testenv.h"

#include <QDir>
#include <QImageReader>
#include <QSerialPort>
#include <QSignalSpy>
#include <QSqlError>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace e2ekit;

namespace {

const QString SiteUuid = QStringLiteral("site-0001");

// The link's partner: polls on the session's tick and hands every complete
// record to the flow, with the context of the moment; nothing else.
class FlowLink : public QuietLinkWindow
{
public:
    explicit FlowLink(measurement::MeasurementFlow &flow)
        : flow(flow)
        , session(*this)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { session.checkBCAState(); });
    }

    void showLinkState(const QString &text) override { state = text; }
    void startPolling() override { timer.start(session.tickIntervalMs()); }
    void stopPolling() override { timer.stop(); }
    void saveTestData(const QString &testID, const qxlink::ReceivedRecord &record) override
    {
        measurement::ReceivedMeasurement m;
        m.testID = testID;
        m.record = record;
        m.context = evaluation::contextFromGlobals(testID, SiteUuid, session.deviceType(), session.pcControl(),
                                                   session.batchRunning());
        m.picture.folder = pictureFolder;
        m.picture.report.sheet = QStringLiteral("BCA-K1");
        m.picture.report.language = QStringLiteral("简体中文");
        m.picture.report.measure = QStringLiteral("SI");
        m.picture.report.fontSize = QStringLiteral("12");
        m.picture.report.today = Clock::instance().today();
        received << m;
        flow.receive(m);
    }

    measurement::MeasurementFlow &flow;
    qxlink::LinkSession session;
    QTimer timer;
    QString state;
    QString pictureFolder;
    QList<measurement::ReceivedMeasurement> received;
};

// The built-in fixtures in `dir`, each file named in `keep` cut to its first
// so many fields, as an instrument that sends shorter records.
bool shortenedFixtures(const QString &dir, const QMap<QString, int> &keep)
{
    const QDir from(FakeFixtures::builtInDir());
    for (const QString &name : from.entryList(QDir::Files)) {
        QFile in(from.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QStringList lines;
        int fields = 0;
        for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
            const bool field = !line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'));
            if (field && keep.contains(name) && fields >= keep.value(name))
                continue;
            fields += field ? 1 : 0;
            lines << line;
        }
        QFile out(QDir(dir).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0)
            return false;
    }
    return true;
}

// Connects `link` to `fake` on the serial line or TCP and waits for the
// instrument's standby; false when it never shows.
bool connectLink(FlowLink &link, FakeInstrument &fake, bool serial, QSerialPort &port, QTcpSocket &socket)
{
    global::ImageMode = QStringLiteral("ID+time");
    linkpace::apply(link.session);
    if (serial) {
        global::commMode = QStringLiteral("serial");
        global::deviceIP = QStringLiteral("127.0.0.1");
        global::portName = fake.startSerial();
        if (global::portName.isEmpty())
            return false;
    } else {
        global::commMode = QStringLiteral("net");
        if (!linkpace::listenAsInstrument(fake))
            return false;
    }
    link.session.setSerialPort(&port);
    link.session.setSocket(&socket);
    link.session.connectBCA();
    return waitUntil([&] { return link.state == QStringLiteral("体成分仪正常待机,型号:BCA-K1"); }, kConnectMs);
}

} // namespace

// A report picture as a stopped program leaves it: gone, or cut to the
// first `part` of `whole`.
static bool spoilPicture(const QString &picture, bool gone, const QByteArray &whole, int part)
{
    if (gone)
        return QFile::remove(picture);
    QFile cut(picture);
    return cut.open(QIODevice::WriteOnly) && cut.write(whole.left(whole.size() / part)) == whole.size() / part;
}

class TestMeasurementFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void instrumentTestStoredWithPicture_data();
    void instrumentTestStoredWithPicture();
    void announcements();
    void shortRecordsEndToEnd_data();
    void shortRecordsEndToEnd();
    void unknownSexIsStoredWithANote();
    void pictureNotSavedIsTold();
    void noBackupFolderIsNotAFailure_data();
    void noBackupFolderIsNotAFailure();
    void damagedDatabaseEndsABatch();
    void networkModuleRecordIsRefused_data();
    void networkModuleRecordIsRefused();
    void whyAResultOrItsPictureIsNotSaved();
    void aResultWithoutItsSiteIsNotStored();
    void aPictureTheLastRunDidNotWriteIsMadeAgain();
    void aPictureWhoseResultCannotBeReadIsSaidNotMade_data();
    void aPictureWhoseResultCannotBeReadIsSaidNotMade();

private:
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<linkpace::InstrumentClock> m_clock;
};

void TestMeasurementFlow::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(m_dir->isValid());
    global::resetToDefaults();
    QVERIFY(openFreshDefaultDatabase());
    registerFixturePerson();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
    // The report backgrounds are read relative to the working folder.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    for (const char *folder : {"image", "enimage"})
        QFile::link(QDir(runDir).filePath(QLatin1String(folder)), m_dir->filePath(QLatin1String(folder)));
    m_clock = std::make_unique<linkpace::InstrumentClock>(kPcTime);
    Clock::setInstance(m_clock.get());
}

void TestMeasurementFlow::cleanup()
{
    Clock::setInstance(nullptr);
    m_clock.reset();
    closeDefaultDatabase();
    m_dir.reset();
}

void TestMeasurementFlow::instrumentTestStoredWithPicture_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("golden");
    QTest::newRow("serial") << true << "serial";
    QTest::newRow("tcp") << false << "tcp";
}

void TestMeasurementFlow::instrumentTestStoredWithPicture()
{
    QFETCH(bool, serial);
    QFETCH(QString, golden);
    const Row expected = readGolden(golden);
    QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("golden row missing: ") + golden));

    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-K1"));
    fake.setTimings(linkpace::fakeTimings());
    fake.setClock([] { return kInstrumentTime; });

    m_clock->follow(fake);

    measurement::MeasurementFlow flow;
    QSignalSpy stored(&flow, &measurement::MeasurementFlow::resultStored);
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);
    FlowLink link(flow);
    link.pictureFolder = m_dir->filePath(QStringLiteral("pictures"));
    QSerialPort port;
    QTcpSocket socket;
    QVERIFY(connectLink(link, fake, serial, port, socket));

    fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
    QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(link.state));
    link.session.disconnectBCA2();

    QCOMPARE(refused.size(), 0);
    const QList<Row> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    const Row &row = rows.first();
    const QString mismatch = rowMismatch(expected, row);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(row.value(QStringLiteral("UUID")), SiteUuid);
    QCOMPARE(row.value(QStringLiteral("Name")), QStringLiteral("*"));

    // Announced with the TestID it is stored under and its picture.
    const QString testID = row.value(QStringLiteral("TestID"));
    QCOMPARE(stored.first().at(0).toString(), testID);
    const QString picture = QDir(link.pictureFolder).filePath(QStringLiteral("12_") + testID + QStringLiteral(".jpg"));
    QCOMPARE(stored.first().at(2).toString(), picture);
    QCOMPARE(row.value(QStringLiteral("backupAddress")), picture);
    QImageReader reader(picture);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(960, 1358));
    QCOMPARE(flow.storedCount(), 1);

    // The same record handed over again is announced as a duplicate and
    // stored no second time; a picture cut off (the program stopped while
    // writing it) or gone is made again.
    QSignalSpy duplicate(&flow, &measurement::MeasurementFlow::duplicateReceived);
    const QByteArray whole = readFile(picture);
    measurement::ReceivedMeasurement again = link.received.first();
    for (const bool gone : {false, true}) {
        QVERIFY(spoilPicture(picture, gone, whole, 2));
        flow.receive(again);
        QCOMPARE(readFile(picture), whole);
    }
    QCOMPARE(duplicate.size(), 2);
    // Announced with the TestID it was stored under before.
    QCOMPARE(duplicate.first().at(0).toString(), testID);
    QCOMPARE(storedRows().size(), 1);
    QCOMPARE(stored.size(), 1);
}

// What the flow says of records it does not store, and how it counts a
// batch.
void TestMeasurementFlow::announcements()
{
    measurement::MeasurementFlow flow;
    QSignalSpy evaluated(&flow, &measurement::MeasurementFlow::recordEvaluated);
    QSignalSpy stored(&flow, &measurement::MeasurementFlow::resultStored);
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);
    QSignalSpy progress(&flow, &measurement::MeasurementFlow::batchProgress);

    measurement::ReceivedMeasurement m;
    m.testID = QStringLiteral("20241108093100");
    m.context.branch = evaluation::LinkBranch::Serial;
    m.context.batchTransfer = true;
    m.context.language = QStringLiteral("简体中文");
    m.context.imageMode = QStringLiteral("ID+time");
    m.record.serial = true;
    m.record.personData = "12#*#0#1985#";
    m.record.wholeData = "12#2024-11-08#0"; // cut short

    const measurement::FlowOutcome outcome = flow.receive(m);
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Refused);
    QCOMPARE(evaluated.size(), 1);
    QCOMPARE(evaluated.first().at(1).toBool(), false);
    QCOMPARE(stored.size(), 0);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(0).toString(), m.testID);
    QVERIFY(!refused.first().at(1).toString().isEmpty());
    QCOMPARE(storedRows().size(), 0);
    // A batch counts the record as handled, not stored.
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.last().at(0).toInt(), 1);
    QCOMPARE(progress.last().at(1).toInt(), 0);
    flow.recordLost();
    QCOMPARE(progress.last().at(0).toInt(), 2);
    QCOMPARE(progress.last().at(1).toInt(), 0);
    flow.resetCounts();
    QCOMPARE(flow.handledCount(), 0);

    // Outside a batch nothing is counted aloud.
    m.context.batchTransfer = false;
    flow.receive(m);
    QCOMPARE(progress.size(), 2);
    QCOMPARE(refused.size(), 2);
}

// Records shorter than whole ones, from an instrument that sends them so:
// stored with what they hold (the rest 0), or refused with a word to the
// operator when the whole body is not there.
void TestMeasurementFlow::shortRecordsEndToEnd_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("zero"); // a column stored as 0
    QTest::newRow("tcp result without segments and ranges") << false << "tcp_mydata.txt" << 33 << true << "TR_water";
    QTest::newRow("tcp result with segments, without ranges") << false << "tcp_mydata.txt" << 53 << true << "";
    QTest::newRow("tcp impedances cut short") << false << "tcp_mydzkd.txt" << 20 << true << "T5KCH1";
    QTest::newRow("tcp result without the whole body") << false << "tcp_mydata.txt" << 20 << false << "";
    QTest::newRow("serial channel impedances cut short") << true << "serial_channel_impedance.txt" << 10 << true
                                                         << "T50KCH3";
}

void TestMeasurementFlow::shortRecordsEndToEnd()
{
    QFETCH(bool, serial);
    QFETCH(QString, file);
    QFETCH(int, fields);
    QFETCH(bool, stored);
    QFETCH(QString, zero);
    const QString fixtures = m_dir->filePath(QStringLiteral("fixtures"));
    QVERIFY(QDir().mkpath(fixtures));
    QVERIFY(shortenedFixtures(fixtures, {{file, fields}}));

    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-K1"));
    fake.setTimings(linkpace::fakeTimings());
    fake.setClock([] { return kInstrumentTime; });
    QVERIFY2(fake.setFixtureDir(fixtures), qPrintable(fake.errorString()));
    m_clock->follow(fake);

    measurement::MeasurementFlow flow;
    QSignalSpy storedSpy(&flow, &measurement::MeasurementFlow::resultStored);
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);
    FlowLink link(flow);
    QSerialPort port;
    QTcpSocket socket;
    QVERIFY(connectLink(link, fake, serial, port, socket));
    fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
    QVERIFY2(waitUntil([&] { return !storedSpy.isEmpty() || !refused.isEmpty(); }, kResultMs),
             qPrintable(link.state));
    link.session.disconnectBCA2();

    const QList<Row> rows = storedRows();
    QCOMPARE(rows.size(), stored ? 1 : 0);
    if (!stored) {
        QCOMPARE(refused.size(), 1);
        QVERIFY(!refused.first().at(1).toString().isEmpty()); // the operator is told
        return;
    }
    const Row &row = rows.first();
    QCOMPARE(row.value(QStringLiteral("Weight")).toDouble(), 72.5);
    if (!zero.isEmpty())
        QCOMPARE(row.value(zero).toDouble(), 0.0);
}

namespace {

// A whole serial record of person `uid` with the sex code `sexCode`.
measurement::ReceivedMeasurement serialRecord(const QString &uid, const QString &sexCode)
{
    return serialMeasurement(uid, (uid + QStringLiteral("#*#") + sexCode + QStringLiteral("#1985#39#39#170#")).toUtf8());
}

} // namespace

// A person the instrument sent without a readable sex and who is not
// registered: the result is stored with the sex empty, and the operator is
// told so the person can be corrected.
void TestMeasurementFlow::unknownSexIsStoredWithANote()
{
    measurement::MeasurementFlow flow;
    QSignalSpy stored(&flow, &measurement::MeasurementFlow::resultStored);
    QSignalSpy noted(&flow, &measurement::MeasurementFlow::resultStoredWithNote);
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);

    const measurement::FlowOutcome outcome = flow.receive(serialRecord(QStringLiteral("U77"), QStringLiteral("3")));
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Stored);
    QCOMPARE(refused.size(), 0);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(noted.size(), 1);
    QCOMPARE(noted.first().at(0).toString(), outcome.testID);
    const QString note = noted.first().at(1).toString();
    QVERIFY(note.contains(QStringLiteral("U77")));
    QCOMPARE(outcome.operatorNote, note);
    const QList<Row> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("UID")), QStringLiteral("U77"));
    QCOMPARE(rows.first().value(QStringLiteral("Sex")), QString());
    QCOMPARE(rows.first().value(QStringLiteral("Weight")).toDouble(), 12.5);

    // A result whose sex is known has nothing to add.
    const measurement::FlowOutcome known = flow.receive(serialRecord(QStringLiteral("U78"), QStringLiteral("1")));
    QCOMPARE(known.kind, measurement::FlowOutcome::Stored);
    QVERIFY(known.operatorNote.isEmpty());
    QCOMPARE(stored.size(), 2);
    QCOMPARE(noted.size(), 1);
}

// A report picture that cannot be written (a full disk here) is told with
// the result: the flow names the reason, the station puts it on the
// result's destination line and counts it in its batch's end.
void TestMeasurementFlow::pictureNotSavedIsTold()
{
    measurement::MeasurementFlow flow;
    flow.setPictureWriter([](const QString &, const QByteArray &, QString *error) {
        *error = QStringLiteral("No space left on device");
        return false;
    });
    measurement::Station station(&flow);
    global::DBmode = 2;
    global::ServerAddress.clear();
    global::FTPmode = 2;
    QSignalSpy notSaved(&flow, &measurement::MeasurementFlow::pictureNotSaved);
    QSignalSpy shown(&station, &measurement::Station::destinationsChanged);
    QSignalSpy batchEnd(&station, &measurement::Station::batchDeliveriesFinished);
    station.beginBatch(QString());
    measurement::ReceivedMeasurement m = serialRecord(QStringLiteral("U80"), QStringLiteral("1"));
    m.picture.folder = m_dir->filePath(QStringLiteral("pictures"));
    m.picture.report.sheet = QStringLiteral("BCA-K1");
    m.picture.report.language = QStringLiteral("简体中文");
    m.picture.report.measure = QStringLiteral("SI");
    const measurement::FlowOutcome outcome = flow.receive(m);
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Stored);
    QVERIFY(!outcome.pictureSaved);
    const QString reason = QStringLiteral("报告图片U80_%1.jpg无法写入: No space left on device").arg(outcome.testID);
    QCOMPARE(outcome.pictureProblem, reason);
    QCOMPARE(notSaved.size(), 1);
    QCOMPARE(notSaved.first().at(1).toString(), reason);
    QVERIFY(!shown.isEmpty());
    const auto outcomes = shown.last().at(0).value<DestinationOutcomes>();
    QCOMPARE(outcomes.pictureNotSaved(), reason);
    QVERIFY(outcomes.anyFailed());
    QVERIFY2(outcomes.text().contains(QStringLiteral("报告图片: 没有保存 - ") + reason), qPrintable(outcomes.text()));
    // The batch's end names it.
    station.endBatch();
    QCOMPARE(batchEnd.size(), 1);
    const auto batch = batchEnd.first().at(0).value<DestinationOutcomes::Batch>();
    QCOMPARE(batch.picturesNotSaved, QStringList{outcome.testID});
    QVERIFY2(DestinationOutcomes::batchLines(batch).join(QLatin1Char('\n'))
                 .contains(QStringLiteral("报告图片没有保存的测试编号: ") + outcome.testID),
             qPrintable(DestinationOutcomes::batchLines(batch).join(QLatin1Char('\n'))));
}

// No backup folder set (as shipped): no report picture is made, so a
// picture destination that is set says so in its place (not "not set", a
// configured server is set), one that is not set says that, and nothing
// failed.
void TestMeasurementFlow::noBackupFolderIsNotAFailure_data()
{
    QTest::addColumn<int>("ftpMode");
    QTest::addColumn<bool>("pictureServer");
    QTest::newRow("FTP set, no picture server") << 0 << false;
    QTest::newRow("picture server set, no FTP") << 2 << true;
}

void TestMeasurementFlow::noBackupFolderIsNotAFailure()
{
    QFETCH(int, ftpMode);
    QFETCH(bool, pictureServer);
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    global::DBmode = 2;
    global::ServerAddress.clear();
    global::ReportAddress.clear();
    if (pictureServer) { // no server takes the posts: none goes out
        global::ServerAddress = QStringLiteral("http://127.69.124.1:9/result");
        global::ReportAddress = QStringLiteral("http://127.69.124.1:9/picture");
    }
    global::FTPmode = ftpMode;
    global::backupAddress.clear();
    QSignalSpy notSaved(&flow, &measurement::MeasurementFlow::pictureNotSaved);
    QSignalSpy shown(&station, &measurement::Station::destinationsChanged);
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        logged << m;
    });
    const measurement::FlowOutcome outcome = flow.receive(serialRecord(QStringLiteral("U81"), QStringLiteral("1")));
    // Sent again by the operator's command, too.
    QString error;
    const bool again = station.uploadAgain(outcome.testID, &error);
    qInstallMessageHandler(previous);
    QVERIFY2(again, qPrintable(error));
    // The log says why no picture goes by FTP: no folder, not the FTP mode.
    const QString said = logged.join(QLatin1Char('\n'));
    const bool ftpOffSaid = said.contains(QStringLiteral("不上传ftp")) || said.contains(QStringLiteral("设置不连接FTP服务器"));
    QVERIFY2(ftpOffSaid == (ftpMode == 2), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("no backup folder set")), qPrintable(said));
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Stored);
    QCOMPARE(notSaved.size(), 0);
    QVERIFY(!shown.isEmpty());
    const auto outcomes = shown.first().at(0).value<DestinationOutcomes>();
    QVERIFY(!outcomes.anyFailed());
    const QString noFolder = QStringLiteral("没有设置备份文件夹,不保存报告图片");
    const auto set = pictureServer ? DestinationOutcomes::PictureServer : DestinationOutcomes::Ftp;
    const auto unset = pictureServer ? DestinationOutcomes::Ftp : DestinationOutcomes::PictureServer;
    QCOMPARE(outcomes.outcome(set).state, DestinationOutcomes::State::NotSent);
    QCOMPARE(outcomes.outcome(set).reason, noFolder);
    QCOMPARE(outcomes.outcome(unset).state, DestinationOutcomes::State::NotConfigured);
    QCOMPARE(outcomes.outcome(unset).reason, QString());
    // The line names the reason where a state would stand.
    const QString text = outcomes.text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(DestinationOutcomes::caption(set) + QStringLiteral(": ") + noFolder), qPrintable(text));
    QVERIFY2(lines.contains(DestinationOutcomes::caption(unset) + QStringLiteral(": 未设置")), qPrintable(text));
}

// Through the instrument's network module nothing of a record can be read:
// nothing is stored and the operator is told, as for any unreadable record.
void TestMeasurementFlow::networkModuleRecordIsRefused_data()
{
    QTest::addColumn<bool>("pcControl");
    QTest::newRow("PC-controlled test") << true;
    QTest::newRow("started on the instrument") << false;
}

void TestMeasurementFlow::networkModuleRecordIsRefused()
{
    QFETCH(bool, pcControl);
    measurement::MeasurementFlow flow;
    QSignalSpy stored(&flow, &measurement::MeasurementFlow::resultStored);
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);

    measurement::ReceivedMeasurement m;
    m.testID = QStringLiteral("20241108093100");
    m.context.branch = evaluation::linkBranchFor(QStringLiteral("net"), QStringLiteral("192.168.9.1"));
    m.context.pcControl = pcControl;
    m.context.language = QStringLiteral("简体中文");
    m.context.imageMode = QStringLiteral("ID+time");
    if (pcControl) {
        evaluation::RegisteredPerson p;
        p.uid = QStringLiteral("P7");
        p.name = QStringLiteral("张三");
        p.sex = QStringLiteral("男");
        p.birthYear = 1980;
        p.height = 175;
        m.lockedPerson = p;
    }
    const measurement::FlowOutcome outcome = flow.receive(m);
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Refused);
    QCOMPARE(stored.size(), 0);
    QCOMPARE(refused.size(), 1);
    QVERIFY(!refused.first().at(1).toString().isEmpty());
    QCOMPARE(storedRows().size(), 0);
}

// A result another program keeps from being stored says why (and is
// stored once the file is free); a picture that cannot be written is
// announced with its reason, the stored result kept, never as a full disk
// when it is not one. A batch's reasons are each counted once.
void TestMeasurementFlow::whyAResultOrItsPictureIsNotSaved()
{
    measurement::MeasurementFlow flow;
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);
    QSignalSpy notSaved(&flow, &measurement::MeasurementFlow::pictureNotSaved);
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), 200).ok);
    DatabaseHolder other(localdb::fileName(), QStringLiteral("BEGIN IMMEDIATE"));
    QVERIFY(other.isHolding());
    measurement::ReceivedMeasurement m = serialRecord(QStringLiteral("U80"), QStringLiteral("1"));
    m.picture.folder = m_dir->filePath(QStringLiteral("no such folder"));
    const QString held = QStringLiteral("数据库正被其他程序使用,请稍后再试");
    for (int i = 0; i < 2; ++i) {
        const measurement::FlowOutcome outcome = flow.receive(m);
        QCOMPARE(outcome.kind, measurement::FlowOutcome::Refused);
        QCOMPARE(outcome.operatorText, QStringLiteral("测试结果保存失败:") + held);
    }
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused.last().at(1).toString(), QStringLiteral("测试结果保存失败:") + held);
    QCOMPARE(flow.notStoredCount(), 2);
    QCOMPARE(flow.notStoredReasons(), QStringList{held});
    flow.recordLost();
    QCOMPARE(flow.notStoredReasons(), (QStringList{held, QStringLiteral("记录没有完整收到")}));
    flow.resetCounts();
    QVERIFY(flow.notStoredReasons().isEmpty());
    QVERIFY(other.release());

    // Free again: stored; its picture has no folder to go to.
    const measurement::FlowOutcome outcome = flow.receive(m);
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Stored);
    QVERIFY(!outcome.pictureSaved);
    QVERIFY2(outcome.pictureProblem.startsWith(QStringLiteral("报告图片") + QFileInfo(outcome.picturePath).fileName()
                                               + QStringLiteral("无法写入: ")),
             qPrintable(outcome.pictureProblem));
    QVERIFY(!outcome.pictureProblem.contains(QStringLiteral("磁盘已满")));
    QCOMPARE(notSaved.size(), 1);
    QCOMPARE(notSaved.first().at(0).toString(), outcome.testID);
    QCOMPARE(notSaved.first().at(1).toString(), outcome.pictureProblem);
    QCOMPARE(storedRows().size(), 1);

    // A writer of its own gives its own reason.
    flow.setPictureWriter([](const QString &, const QByteArray &, QString *problem) {
        *problem = QStringLiteral("elsewhere full");
        return false;
    });
    measurement::ReceivedMeasurement next = serialRecord(QStringLiteral("U81"), QStringLiteral("1"));
    next.picture.folder = m_dir->filePath(QStringLiteral("pictures"));
    const measurement::FlowOutcome written = flow.receive(next);
    QVERIFY(written.kind == measurement::FlowOutcome::Stored);
    QVERIFY2(written.pictureProblem.endsWith(QStringLiteral("无法写入: elsewhere full")), qPrintable(written.pictureProblem));
    QCOMPARE(notSaved.size(), 2);
    QCOMPARE(notSaved.last().at(1).toString(), written.pictureProblem);
    // The same measurement again: its missing picture is to be made again,
    // and is not; the outcome says why, and so does the announcement, before
    // the duplicate's (the operator hears it with the result shown).
    QSignalSpy duplicate(&flow, &measurement::MeasurementFlow::duplicateReceived);
    QStringList heard;
    connect(&flow, &measurement::MeasurementFlow::pictureNotSaved, this, [&] { heard << "picture"; });
    connect(&flow, &measurement::MeasurementFlow::duplicateReceived, this, [&] { heard << "duplicate"; });
    const measurement::FlowOutcome again = flow.receive(next);
    QCOMPARE(again.kind, measurement::FlowOutcome::Duplicate);
    QCOMPARE(again.pictureProblem, written.pictureProblem);
    QCOMPARE(notSaved.size(), 3);
    QCOMPARE(notSaved.last().at(0).toString(), again.testID);
    QCOMPARE(notSaved.last().at(1).toString(), written.pictureProblem);
    QCOMPARE(heard, (QStringList{"picture", "duplicate"}));
    QCOMPARE(duplicate.size(), 1);
}

// The site identifier could not be read (another program held the
// database through that read): the result is refused in the words of a
// store refused for the lock, never stored with an empty site.
void TestMeasurementFlow::aResultWithoutItsSiteIsNotStored()
{
    measurement::MeasurementFlow flow;
    QSignalSpy refused(&flow, &measurement::MeasurementFlow::resultRefused);
    measurement::ReceivedMeasurement m = serialRecord(QStringLiteral("U82"), QStringLiteral("1"));
    m.siteReadFailure = QStringLiteral("database is locked");
    const measurement::FlowOutcome outcome = flow.receive(m);
    QCOMPARE(outcome.kind, measurement::FlowOutcome::Refused);
    QCOMPARE(outcome.operatorText, QStringLiteral("测试结果保存失败:数据库正被其他程序使用,请稍后再试"));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(storedRows().size(), 0);
    // Read: stored with it.
    m = serialRecord(QStringLiteral("U82"), QStringLiteral("1"));
    QCOMPARE(flow.receive(m).kind, measurement::FlowOutcome::Stored);
    QCOMPARE(storedRows().size(), 1);
}

// The program stopped (killed, the power gone) between storing a result and
// writing its picture: the station makes the newest result's picture again
// at the next start, and any result's when it is sent again by hand; one
// that cannot be made says why.
void TestMeasurementFlow::aPictureTheLastRunDidNotWriteIsMadeAgain()
{
    global::backupAddress = m_dir->filePath(QStringLiteral("pictures"));
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    measurement::ReceivedMeasurement m = serialRecord(QStringLiteral("U82"), QStringLiteral("1"));
    m.picture.folder = global::backupAddress;
    const measurement::FlowOutcome stored = flow.receive(m);
    QCOMPARE(stored.kind, measurement::FlowOutcome::Stored);
    QVERIFY(stored.pictureSaved);
    const QString picture = stored.picturePath;
    const QByteArray whole = readFile(picture);
    const auto isWhole = [&picture] {
        QImageReader reader(picture);
        return reader.format() == "jpeg" && reader.read().size() == QSize(960, 1358);
    };
    for (const bool gone : {false, true}) {
        QVERIFY(spoilPicture(picture, gone, whole, 3));
        QCOMPARE(station.remakeNewestPicture(), QString());
        QVERIFY(isWhole());
    }
    // A whole picture stays as it is.
    const QDateTime written = QFileInfo(picture).lastModified();
    QCOMPARE(station.remakeNewestPicture(), QString());
    QCOMPARE(QFileInfo(picture).lastModified(), written);
    // Sent again by hand: made again first (nothing is set to send to).
    QVERIFY(QFile::remove(picture));
    QString error;
    QVERIFY(station.uploadAgain(stored.testID, &error));
    QVERIFY(isWhole());
    // Not made: why.
    flow.setPictureWriter([](const QString &, const QByteArray &, QString *problem) {
        *problem = QStringLiteral("elsewhere full");
        return false;
    });
    QVERIFY(QFile::remove(picture));
    QVERIFY2(station.remakeNewestPicture().endsWith(QStringLiteral("无法写入: elsewhere full")),
             qPrintable(station.remakeNewestPicture()));
    QVERIFY(!QFile::exists(picture));
}

void TestMeasurementFlow::aPictureWhoseResultCannotBeReadIsSaidNotMade_data()
{
    QTest::addColumn<bool>("gone"); // the picture removed, else cut short
    QTest::newRow("picture gone") << true;
    QTest::newRow("picture cut short") << false;
}

// A result stored before whose picture is to be made again (a duplicate
// received, a send by hand, the newest at start) and that another program
// keeps from being read at that moment: whether its picture is there is not
// known, so it is said, with the reason, and no picture is written; once
// free the picture is made again.
void TestMeasurementFlow::aPictureWhoseResultCannotBeReadIsSaidNotMade()
{
    QFETCH(bool, gone);
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), 200).ok);
    measurement::MeasurementFlow flow;
    measurement::ReceivedMeasurement m = serialRecord(QStringLiteral("U83"), QStringLiteral("1"));
    m.picture.folder = m_dir->filePath(QStringLiteral("pictures"));
    const measurement::FlowOutcome stored = flow.receive(m);
    QCOMPARE(stored.kind, measurement::FlowOutcome::Stored);
    QVERIFY(stored.pictureSaved);
    const QString picture = stored.picturePath;
    const QByteArray whole = readFile(picture);
    QVERIFY(spoilPicture(picture, gone, whole, 3));
    const QByteArray before = gone ? QByteArray() : readFile(picture);
    {
        DatabaseHolder other(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.isHolding());
        const QString told = flow.remakePicture(stored.testID, m.picture);
        QVERIFY2(told.contains(stored.testID) && told.contains(QStringLiteral("报告图片没有生成"))
                     && told.contains(QStringLiteral("数据库正被其他程序使用")),
                 qPrintable(told));
        QCOMPARE(QFile::exists(picture), !gone);
        if (!gone)
            QCOMPARE(readFile(picture), before);
        QVERIFY(other.release());
    }
    QCOMPARE(flow.remakePicture(stored.testID, m.picture), QString());
    QImageReader reader(picture);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.read().size(), QSize(960, 1358));
}

// A damaged database file ends a running batch transfer in the station
// itself, with no window attached: nothing more can be stored.
void TestMeasurementFlow::damagedDatabaseEndsABatch()
{
    global::commMode = QStringLiteral("net");
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    QSignalSpy damaged(&station, &measurement::Station::databaseDamaged);
    station.prepareBatch();
    station.beginBatch(QString());
    QVERIFY(station.batchRunning());
    storage::DatabaseHealth::instance().noteFailure(
        QSqlError(QStringLiteral("driver"), QStringLiteral("database disk image is malformed"),
                  QSqlError::StatementError, QStringLiteral("11")));
    QCOMPARE(damaged.size(), 1);
    QVERIFY(damaged.first().at(1).toBool());
    QVERIFY(!station.batchRunning());
    station.stopPolling();
    storage::DatabaseHealth::instance().reset();
}

QTEST_MAIN(TestMeasurementFlow)
#include "tst_measurementflow.moc"
