// The main window connected to the fake instrument, as the operator uses
// it: "连接仪器" opens the serial port named in the settings (a
// pseudo-terminal the system does not list) or the instrument's address on
// port 16888, the status line and the state picture follow the instrument, a
// test started on the instrument is handed over once and evaluates, and
// "断开连接" closes the link.
//
// This is the one end-to-end test that runs the window at the program's own
// pace (a tick of 250 ms on the serial line, 500 ms over TCP, the answer
// awaited 2 s); every other runs at the tests' pace (linkpace.h). The fake
// listens on the instrument's port of a loopback address of its own.
//
// With QX_SHOT_DIR set, the connected window is saved there as a picture.

#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "linkpace.h"
#include "linksession.h"
#include "mainwindow.h"
#include "recordingnotifier.h"
#include "station.h"
#include "testenv.h"
#include "resultinfocus.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

constexpr int kConnectMs = 15000;
constexpr int kResultMs = 60000;

bool showsPixmap(const QLabel *label, const QPixmap &pixmap)
{
    return label->pixmap(Qt::ReturnByValue).cacheKey() == pixmap.cacheKey();
}

const QString kStandby = QStringLiteral("体成分仪正常待机,型号:BCA-M1");

// Connects `w` as the operator does once the link settings are stored
// ("serial" on `path`, or "net" to `address`) and waits until the
// instrument stands by with the light green.
bool connectAndWaitForStandby(MainWindow &w, bool serial, const QString &path, const QString &address)
{
    global::commMode = serial ? QStringLiteral("serial") : QStringLiteral("net");
    global::portName = path;
    global::deviceIP = address;
    global::commautoMode = QStringLiteral("auto");
    w.connectButton->click();
    if (!waitUntil([&] { return w.bcaStateEdit->text() == kStandby; }, kConnectMs)) {
        qWarning() << "the state line reads" << w.bcaStateEdit->text();
        return false;
    }
    return waitUntil([&] { return showsPixmap(w.stateIconLabel, w.validPixmap); }, kConnectMs);
}

} // namespace

class TestLinkWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void connectedWindow_data();
    void connectedWindow();
    void lightFollowsAReconnectOfItsOwn();

private:
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<RecordingNotifier> notifier;
};

// Each test in a work folder of its own with a fresh database, the message
// boxes recorded.
void TestLinkWindow::init()
{
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(dir->isValid());
    global::resetToDefaults();
    QVERIFY(openFreshDefaultDatabase());
    notifier = std::make_unique<RecordingNotifier>();
}

void TestLinkWindow::cleanup()
{
    notifier.reset();
    closeDefaultDatabase();
    dir.reset();
}

void TestLinkWindow::connectedWindow_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("serial line") << true;
    QTest::newRow("tcp on 16888") << false;
}

void TestLinkWindow::connectedWindow()
{
    QFETCH(bool, serial);

    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-M1"));
    fake.setTimings(linkpace::fakeTimings());
    QString path;
    QString address = QStringLiteral("127.0.0.1");
    if (serial) {
        path = fake.startSerial();
        QVERIFY(!path.isEmpty());
    } else {
        QVERIFY2(linkpace::listenAsInstrument(fake, 16888), qPrintable(fake.errorString()));
        address = fake.tcpAddress().toString();
    }

    {
        MainWindow w;
        w.resize(1020, 775);
        w.show();
        // The link settings, as the settings dialog would have stored them.
        QVERIFY(connectAndWaitForStandby(w, serial, path, address));
        const QString standby = kStandby;
        QVERIFY(w.station().linkOpen());
        QVERIFY(w.station().isPolling());
        QCOMPARE(w.station().pollIntervalMs(), serial ? 250 : 500);

        const QString shots = qEnvironmentVariable("QX_SHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(w.grab().save(QDir(shots).filePath(serial ? QStringLiteral("mainwindow-link-serial.png")
                                                               : QStringLiteral("mainwindow-link-tcp.png"))));

        QSignalSpy handedOver(&w, &MainWindow::testDataHandedOver);
        QStringList states;
        connect(w.bcaStateEdit, &QLineEdit::textChanged, [&](const QString &text) {
            if (!handedOver.isEmpty())
                states << text;
        });
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !handedOver.isEmpty() && states.contains(standby); }, kResultMs),
                 qPrintable(w.bcaStateEdit->text()));
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver.first().at(0).toString(), global::resultInFocus().testID());
        QVERIFY2(handedOver.first().at(1).toBool(), "the handed-over result evaluates");
        QCOMPARE(fake.recordsDelivered(), 1);

        w.disconnectButton->click();
        QCOMPARE(w.bcaStateEdit->text(), QStringLiteral("已断开,停止接收仪器信号"));
        QVERIFY(showsPixmap(w.stateIconLabel, w.errorPixmap));
        QVERIFY(!w.station().isPolling());
        QVERIFY(!w.station().linkOpen());
        QVERIFY(waitUntil([] { return global::tcpClient().state() == QAbstractSocket::UnconnectedState; }, kConnectMs));
        QVERIFY(notifier->messages.isEmpty());
    }
}

// The TCP link drops (the instrument goes away) and the window connects
// again by itself when it is back: the light turns red with the drop and
// green again with the instrument's standby answer, as the text says.
void TestLinkWindow::lightFollowsAReconnectOfItsOwn()
{
    {
        FakeInstrument fake;
        fake.setModel(QStringLiteral("BCA-M1"));
        fake.setTimings(linkpace::fakeTimings());
        QVERIFY2(linkpace::listenAsInstrument(fake, linkpace::kInstrumentPort), qPrintable(fake.errorString()));
        const QHostAddress address = fake.tcpAddress();

        MainWindow w;
        linkpace::apply(w.station().linkSettings());
        w.show();
        QVERIFY(connectAndWaitForStandby(w, false, QString(), address.toString()));
        const QString standby = kStandby;

        fake.stop();
        QVERIFY2(waitUntil([&] { return showsPixmap(w.stateIconLabel, w.errorPixmap); }, kConnectMs),
                 qPrintable(w.bcaStateEdit->text()));
        QVERIFY(w.bcaStateEdit->text() != standby);

        QVERIFY2(fake.startTcp(address, linkpace::kInstrumentPort), qPrintable(fake.errorString()));
        QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == standby; }, kResultMs),
                 qPrintable(w.bcaStateEdit->text()));
        QVERIFY(waitUntil([&] { return showsPixmap(w.stateIconLabel, w.validPixmap); }, kConnectMs));
        QVERIFY(w.station().linkOpen());

        w.disconnectButton->click();
    }
}

QTEST_MAIN(TestLinkWindow)
#include "tst_linkwindow.moc"
