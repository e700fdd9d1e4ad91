// Two PC-controlled tests one right after the other, as the operator runs
// them in the main window: the first person measured and stored, the next
// person clicked in the list and "开始主控测试" pressed at once, a poll tick
// later, or half a second later, on the serial line and over TCP. The
// instrument answers as it does, or a tick late (the fake's LateReplies on
// the cancel, the request for PC control and the state query), so the
// answers of the first test (the cancel that ends it, the state it reported
// under PC control) are read after the second has begun, one a tick.
//
// Whatever comes late, the second test is measured and stored with its own
// person, the link sends no cancel for it, and once the instrument stands by
// again no window is left in the PC test.

#include "e2ekit.h"
#include "eventwait.h"
#include "persontable.h"

#include <QSignalSpy>

using namespace e2ekit;

namespace {

// The person of the second test, beside the fixture person 12 (张伟).
const QString kNext = QStringLiteral("13");
const QString kNextName = QStringLiteral("李四");

bool isCancel(bool serial, const QString &command)
{
    return serial ? command == QLatin1String("0C")
                  : command == QLatin1String("CANCEL") || command == QLatin1String("cancelTest");
}

bool isPcControlRequest(bool serial, const QString &command)
{
    return command == QLatin1String(serial ? "02" : "PCCTRL");
}

} // namespace

class TestBackToBack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondTestRightAfterTheFirst_data();
    void secondTestRightAfterTheFirst();

private:
    CaseSetting m_case;
};

void TestBackToBack::init()
{
    m_case.start();
    registerPerson(kNext, kNextName, QStringLiteral("女"), 1990, 4, 2, QStringLiteral("164.0"));
}

void TestBackToBack::cleanup()
{
    m_case.stop();
}

void TestBackToBack::secondTestRightAfterTheFirst_data()
{
    QTest::addColumn<bool>("serial");
    // Poll ticks between the first result stored and the second start: none,
    // one, and half a second's worth at the tests' pace.
    QTest::addColumn<int>("pauseTicks");
    QTest::addColumn<bool>("late");
    for (bool serial : {true, false}) {
        const char *link = serial ? "serial" : "tcp";
        const int halfSecond = 500 / (serial ? linkpace::kSerialTickMs : linkpace::kNetTickMs);
        for (bool late : {false, true}) {
            const char *answers = late ? "answers a tick late" : "answers at once";
            QTest::addRow("%s, no pause, %s", link, answers) << serial << 0 << late;
            QTest::addRow("%s, a tick, %s", link, answers) << serial << 1 << late;
            QTest::addRow("%s, half a second, %s", link, answers) << serial << halfSecond << late;
        }
    }
}

void TestBackToBack::secondTestRightAfterTheFirst()
{
    QFETCH(bool, serial);
    QFETCH(int, pauseTicks);
    QFETCH(bool, late);

    FakeInstrument fake;
    setUpFake(fake, 0);
    if (late) {
        FakeInstrument::Timings t = fake.timings();
        t.lateReplyMs = serial ? linkpace::kSerialTickMs : linkpace::kNetTickMs;
        fake.setTimings(t);
        for (const char *command : serial ? QList<const char *>{"0C", "02", "01"}
                                          : QList<const char *>{"CANCEL", "PCCTRL", "STATUS"})
            fake.addFault(FakeInstrument::Fault::LateReplies, QLatin1String(command));
    }
    // The commands of the second test, from its request for PC control to
    // the delivery of its record: no cancel among them.
    int delivered = 0;
    bool secondAsked = false;
    QStringList cancelsInSecond;
    connect(&fake, &FakeInstrument::recordDelivered, this, [&] { ++delivered; });
    connect(&fake, &FakeInstrument::commandReceived, this, [&](FakeInstrument::Link, const QString &command) {
        if (delivered == 1 && isPcControlRequest(serial, command))
            secondAsked = true;
        if (delivered == 1 && secondAsked && isCancel(serial, command))
            cancelsInSecond << command;
    });

    MainWindow w;
    m_case.follow(fake);
    connectWindow(w, fake, serial, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    QSignalSpy ticks(&w.station(), &measurement::Station::linkStateShown);

    // The first test, of the fixture person.
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
    w.startTestButton->click();
    QVERIFY2(w.newFlag == 2, qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
    // Stored, and the panel free again.
    QVERIFY2(waitUntil([&] { return stored.size() == 1 && w.newFlag == 0; }, kResultMs),
             qPrintable(w.bcaStateEdit->text()));

    // The pause, counted in the link's own ticks.
    ticks.clear();
    QVERIFY(waitUntil([&] { return ticks.size() >= pauseTicks; }, kConnectMs));

    // The second test, of the next person clicked in the list.
    QVERIFY(choosePerson(w, kNext));
    w.startTestButton->click();
    QVERIFY2(w.newFlag == 2, qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
    QVERIFY2(waitUntil([&] { return stored.size() == 2; }, kResultMs),
             qPrintable(w.bcaStateEdit->text() + QLatin1Char('|') + m_case.notifier().texts().join(QLatin1Char('|'))));
    QVERIFY2(stored.at(1).at(1).toBool(), qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));

    // Each result under its own person.
    const QString firstID = stored.at(0).at(0).toString();
    const QString secondID = stored.at(1).at(0).toString();
    QVERIFY(firstID != secondID);
    QMap<QString, Row> byID;
    for (const Row &row : storedRows())
        byID.insert(row.value(QStringLiteral("TestID")), row);
    QCOMPARE(byID.size(), 2);
    QCOMPARE(byID.value(firstID).value(QStringLiteral("UID")), QStringLiteral("12"));
    QCOMPARE(byID.value(firstID).value(QStringLiteral("Name")), QStringLiteral("张伟"));
    QCOMPARE(byID.value(secondID).value(QStringLiteral("UID")), kNext);
    QCOMPARE(byID.value(secondID).value(QStringLiteral("Name")), kNextName);

    // The link cancelled nothing of the second test before its record was
    // in, and sent its person once.
    QVERIFY(secondAsked);
    QVERIFY2(cancelsInSecond.isEmpty(), qPrintable(cancelsInSecond.join(QLatin1Char(','))));
    if (!serial) {
        int informs = 0;
        for (const QString &command : fake.receivedCommands())
            informs += command.startsWith(QLatin1String("INFORM")) ? 1 : 0;
        QCOMPARE(informs, 2);
    }

    // The instrument stands by again, out of PC control, and no window
    // holds a PC test: the panel is free, and the station holds no person.
    QVERIFY2(waitUntil([&] { return fake.phase() == FakeInstrument::Phase::Standby && !fake.underPcControl(); },
                       kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
    QVERIFY2(waitUntil([&] { return w.newFlag == 0 && !w.station().pcTestRunning() && !w.nameEdit->isReadOnly(); },
                       kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
    QVERIFY(!w.station().pcControl());
    // Nothing went wrong on the way that the operator was told of.
    QVERIFY2(m_case.notifier().texts().isEmpty(), qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
    w.disconnectButton->click();
}

QTEST_MAIN(TestBackToBack)
#include "tst_backtoback.moc"
