// The protocol test dialog against the fake instrument (TCP: the instrument's
// port on a loopback address of the test's own): every serial item
// writes its frame and every TCP item its text, replies are shown raw and
// read, the fake's faults split and merge frames, and however the dialog is
// closed it gives the link back (through the main window's testBCA, the next
// reply reaches the window again).
//
// With QX_SHOT_DIR set, the dialog is saved there as a picture.

#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "linkpace.h"
#include "linksession.h"
#include "mainwindow.h"
#include "netprotocol.h"
#include "quietlinkwindow.h"
#include "recordingnotifier.h"
#include "serialframes.h"
#include "testbcadlg.h"
#include "testenv.h"
#include "station.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// Limit in milliseconds passed to every waitUntil in this file, for replies, link states and pane
// lines alike.
constexpr int kWaitMs = 30000;

// The tests' pace, with a reply held back to be merged for as long as the
// test needs to send the next command by hand.
FakeInstrument::Timings fastTimings()
{
    // Starts from the shared link pace so the fake is timed like in the rest of the suite, and
    // lengthens only the merge hold.
    FakeInstrument::Timings t = linkpace::fakeTimings();
    t.mergeHoldMs = 3000;
    return t;
}

QStringList lines(const QPlainTextEdit *pane)
{
    const QString text = pane->toPlainText();
    // An empty pane gives an empty list, not one empty string, so size() counts shown lines and
    // the first reply makes it 1.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// What the dialog shows of a decoded data text.
QString decodedText(const QString &text, bool person)
{
    // Keeps digits, '#', '-' and '.', and for person data also '*' and ASCII letters; every other
    // character of the fixture text is dropped, so "72.5#-1.2#" passes whole.
    QString out;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('#') || c == QLatin1Char('-') || c == QLatin1Char('.')
            || (person && (c == QLatin1Char('*') || (c.unicode() < 128 && c.isLetter()))))
            out += c;
    }
    return out;
}

// The main window's state line at standby with the fake's default model, kept as UTF-8 bytes and
// read with QString::fromUtf8.
const char *kStandbyWindow = "体成分仪正常待机,型号:BCA-M1";

} // namespace

// The dialog borrows the station's link: the tests check what it writes, what it shows and whether
// the link is held or given back, against a FakeInstrument on a serial device or a TCP port.
class TestTestBcaDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serialItems_data();
    void serialItems();
    void serialDataFrames();
    void serialFaults_data();
    void serialFaults();
    void netItems_data();
    void netItems();
    void netValuesFromFake();
    void netNotConnected();
    void closedDialogLeavesReplies_data();
    void closedDialogLeavesReplies();
    void windowGetsLinkBack_data();
    void windowGetsLinkBack();
    void linkBackWhileTheInstrumentIsAway();

private:
    // Opens the dialog's serial link to the fake.
    bool connectSerial(testBCADlg &dlg, FakeInstrument &fake);
    // Points the dialog at the fake over TCP and waits until the connection stands; false if the
    // dialog took another port, reported the link open too early, or never connected.
    bool connectNet(testBCADlg &dlg, FakeInstrument &fake);
    // Sends the serial item at index and waits until the info pane has infoLinesAfter lines in
    // all, not that many new ones.
    bool sendSerial(testBCADlg &dlg, int index, int infoLinesAfter);

    // The station whose link the dialog borrows, afresh for each test.
    std::unique_ptr<measurement::Station> m_station;
};

void TestTestBcaDlg::init()
{
    // The globals keep link settings, port, client and batch count from one test to the next, so
    // each test starts from the defaults with its own Station.
    global::resetToDefaults();
    m_station = std::make_unique<measurement::Station>();
}

void TestTestBcaDlg::cleanup()
{
    // The serial port and TCP client are globals that outlive the dialog and the station, so they
    // are closed here or the next test would find them open; abort() drops the TCP connection at
    // once.
    if (global::serialPort().isOpen())
        global::serialPort().close();
    global::tcpClient().abort();
    m_station.reset();
}

bool TestTestBcaDlg::connectSerial(testBCADlg &dlg, FakeInstrument &fake)
{
    // startSerial gives the device path of the fake's serial end, or an empty string when it could
    // not make one.
    const QString path = fake.startSerial();
    if (path.isEmpty())
        return false;
    // The dialog reads the mode and port from these globals when Connect is clicked.
    global::commMode = QStringLiteral("serial");
    global::portName = path;
    dlg.connectButton->click();
    // Success needs both the dialog's open text and the station's link open, so a dialog that only
    // claims the link is caught.
    return dlg.serialStateEdit->text() == QStringLiteral("串口打开成功") && m_station->linkOpen();
}

bool TestTestBcaDlg::connectNet(testBCADlg &dlg, FakeInstrument &fake)
{
    global::commMode = QStringLiteral("net");
    dlg.connectButton->click();
    // The dialog must have taken the fake's port for its connection.
    if (dlg.hostPort != fake.tcpPort())
        return false;
    // The link counts as open once the connection stands, not before.
    if (global::tcpClient().state() != QAbstractSocket::ConnectedState && m_station->linkOpen())
        return false;
    // netStateEdit shows the socket state's name; ConnectedState there, together with an open
    // station link, counts as connected.
    return waitUntil([&] { return dlg.netStateEdit->text() == QLatin1String("ConnectedState"); }, kWaitMs)
        && m_station->linkOpen();
}

bool TestTestBcaDlg::sendSerial(testBCADlg &dlg, int index, int infoLinesAfter)
{
    dlg.serialCommandBox->setCurrentIndex(index);
    dlg.serialSendButton->click();
    return waitUntil([&] { return lines(dlg.infoPane).size() >= infoLinesAfter; }, kWaitMs);
}

// ---------------------------------------------------------------- serial

void TestTestBcaDlg::serialItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("frameText");
    QTest::addColumn<QString>("command"); // as the fake names it
    QTest::addColumn<QString>("info");

    // Built with testBCADlg::personToHex so the expected command line is the exact text the dialog
    // writes for item 2.
    const QString sample = testBCADlg::personToHex(QStringLiteral("1"), "*", QStringLiteral("1"), 25, 173, 1995);
    const QString standby = QStringLiteral("体成分仪正常待机");
    // frameText is the command pane's line; command is the fake's name for the code, compared
    // upper-cased below.
    QTest::newRow("0 query state") << 0 << QString(global::cmd01) << "01" << standby;
    QTest::newRow("1 start pc control") << 1 << QString(global::cmd02) << "02" << "体成分仪已进入主控模式";
    QTest::newRow("2 sample person") << 2 << sample << "03" << standby; // no pc control: a state reply
    QTest::newRow("3 start test") << 3 << QString(global::cmd04) << "04" << standby;
    QTest::newRow("4 person data") << 4 << QString(global::cmd05) << "05" << standby;
    QTest::newRow("5 whole body") << 5 << QString(global::cmd06) << "06" << standby;
    QTest::newRow("6 segments") << 6 << QString(global::cmd07) << "07" << standby;
    QTest::newRow("7 segment impedances") << 7 << QString(global::cmd09) << "09" << standby;
    QTest::newRow("8 cancel pc control") << 8 << QString(global::cmd0C) << "0C" << "主控已取消";
    QTest::newRow("9 next record") << 9 << QString(global::cmd0D) << "0D" << "查询下一条记录";
    QTest::newRow("10 software version") << 10 << QString(global::cmd0A) << "0A" << "收到软件版本";
    QTest::newRow("11 hardware version") << 11 << QString(global::cmd0B) << "0B" << "收到硬件版本";
    // Item 12's frame is spelled out here; the fake reports 9 as the clothes weight from it,
    // checked below, and the reply shows as unreadable.
    QTest::newRow("12 clothes weight") << 12 << "AA BB 0E 21 00 00 00 00 0E 39 23 99 CC DD" << "0E"
                                       << "此部分数据无法解析";
}

void TestTestBcaDlg::serialItems()
{
    QFETCH(int, index);
    QFETCH(QString, frameText);
    QFETCH(QString, command);
    QFETCH(QString, info);

    RecordingNotifier notifier;
    FakeInstrument fake;
    fake.setTimings(fastTimings());
    testBCADlg dlg(*m_station);
    // A new dialog shows the serial link as not connected before any click.
    QCOMPARE(dlg.serialStateEdit->text(), QStringLiteral("串口未连接"));
    QVERIFY(connectSerial(dlg, fake));
    // The spy starts after connecting, so it counts only the item sent below.
    QSignalSpy received(&fake, &FakeInstrument::commandReceived);

    QVERIFY(sendSerial(dlg, index, 1));
    QCOMPARE(lines(dlg.commandPane), QStringList{frameText});
    // commandBytes is empty again once the frame is written, so the next send starts from nothing.
    QVERIFY(dlg.commandBytes.isEmpty());
    QCOMPARE(received.size(), 1);
    // Argument 1 of commandReceived is the command code as the fake names it; toUpper makes the
    // comparison ignore its case.
    QCOMPARE(received.first().at(1).toString().toUpper(), command);
    QCOMPARE(lines(dlg.infoPane), QStringList{info});
    QCOMPARE(lines(dlg.signalPane).size(), 1);
    // The signal pane shows each reply raw, as lower-case hex beginning with the aabb head.
    QVERIFY(lines(dlg.signalPane).first().startsWith(QLatin1String("aabb")));
    if (index == 2)
        QCOMPARE(fake.lastPersonRecord(), QStringLiteral("1#*#0#1995#25#25#173#"));
    if (index == 12)
        QCOMPARE(fake.clothesWeight(), 9);
    QVERIFY(notifier.messages.isEmpty());

    // Disconnect closes everything: the station's link and the global port both end closed, and
    // the TCP state reads closed too.
    dlg.disconnectButton->click();
    QCOMPARE(dlg.serialStateEdit->text(), QStringLiteral("已断开,停止接收仪器信号"));
    QCOMPARE(dlg.netStateEdit->text(), QStringLiteral("网口已关闭"));
    QVERIFY(!m_station->linkOpen());
    QVERIFY(!global::serialPort().isOpen());
}

void TestTestBcaDlg::serialDataFrames()
{
    RecordingNotifier notifier;
    FakeInstrument fake;
    fake.setTimings(fastTimings());
    // One stored record gives the data items something to return.
    fake.setStoredRecordCount(1);
    testBCADlg dlg(*m_station);
    dlg.show();
    QVERIFY(connectSerial(dlg, fake));
    // The data items are sent only once the batch scenario has reached QueryReady.
    fake.startScenario(FakeInstrument::Scenario::Batch);
    QVERIFY(waitUntil([&] { return fake.phase() == FakeInstrument::Phase::QueryReady; }, kWaitMs));

    // The expected texts come from the fake's own fixtures for that record, filtered by
    // decodedText the way the dialog filters them.
    const FakeRecord record = fake.fixtures().storedRecord(0, 1);
    auto text = [&](FixtureKind kind, bool person) { return decodedText(fake.fixtures().text(kind, record), person); };
    struct Row
    {
        int index;
        QString expected;
        // member points at the dialog field that keeps the decoded bytes of that part.
        QByteArray *member;
    } rows[] = {
        {4, QStringLiteral("个人信息数据: ") + text(FixtureKind::SerialPerson, true), &dlg.personDataText},
        {5, QStringLiteral("全身成分数据: ") + text(FixtureKind::SerialWholeBody, false), &dlg.wholeDataText},
        {6, QStringLiteral("节段数据: ") + text(FixtureKind::SerialSegments, false), &dlg.segDataText},
        {7, QStringLiteral("阻抗数据: ") + text(FixtureKind::SerialSegmentImpedance, false), &dlg.impDataText},
    };
    // shown counts info lines in all, one more per item, as sendSerial expects.
    int shown = 0;
    for (const Row &row : rows) {
        QVERIFY(sendSerial(dlg, row.index, ++shown));
        QCOMPARE(lines(dlg.infoPane).last(), row.expected);
        // The stored bytes must be the end of the shown line, so the dialog keeps exactly what it
        // shows.
        QVERIFY(row.expected.endsWith(QString::fromLatin1(*row.member)));
        QVERIFY(!row.member->isEmpty());
    }

    // A picture is taken only when QX_SHOT_DIR names a directory; a failed save fails the test.
    const QString shots = qEnvironmentVariable("QX_SHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(dlg.grab().save(QDir(shots).filePath(QStringLiteral("protocol-dialog.png"))));

    // The signal clear button empties the info pane as well; the command pane has its own button.
    dlg.clearSignalButton->click();
    QVERIFY(dlg.signalPane->toPlainText().isEmpty() && dlg.infoPane->toPlainText().isEmpty());
    dlg.clearCommandButton->click();
    QVERIFY(dlg.commandPane->toPlainText().isEmpty());
}

void TestTestBcaDlg::serialFaults_data()
{
    QTest::addColumn<int>("fault");
    // onCommand is the command the fault is tied to; the SlowBytes row leaves it empty.
    QTest::addColumn<QString>("onCommand");
    QTest::addColumn<QList<int>>("items");
    // infos lists every line the info pane must end with, in order.
    QTest::addColumn<QStringList>("infos");

    // Replies dribbled one byte at a time still give one info line per reply.
    QTest::newRow("bytes one at a time: one line")
        << int(FakeInstrument::Fault::SlowBytes) << "" << QList<int>{0, 10}
        << QStringList{"体成分仪正常待机", "收到软件版本"};
    // The reply to 01 is held and written together with the next one; the dialog must still split
    // them into two lines.
    QTest::newRow("two frames in one write: two lines")
        << int(FakeInstrument::Fault::MergedWrites) << "01" << QList<int>{0, 10}
        << QStringList{"体成分仪正常待机", "收到软件版本"};
    // One command, two info lines: the junk ending in a tail shows as unreadable, then the real
    // reply follows.
    QTest::newRow("junk with a tail in front")
        << int(FakeInstrument::Fault::Garbage) << "0C" << QList<int>{8}
        << QStringList{"此部分数据无法解析", "主控已取消"};
}

void TestTestBcaDlg::serialFaults()
{
    QFETCH(int, fault);
    QFETCH(QString, onCommand);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, infos);

    RecordingNotifier notifier;
    FakeInstrument fake;
    fake.setTimings(fastTimings());
    fake.addFault(FakeInstrument::Fault(fault), onCommand, -1);
    testBCADlg dlg(*m_station);
    QVERIFY(connectSerial(dlg, fake));
    QSignalSpy received(&fake, &FakeInstrument::commandReceived);
    for (int index : items) {
        dlg.serialCommandBox->setCurrentIndex(index);
        dlg.serialSendButton->click();
        // The next item is sent only once the fake has this one, so the replies come in the order
        // the row lists.
        const int before = received.size();
        QVERIFY(waitUntil([&] { return received.size() > before; }, kWaitMs));
    }
    // On failure the message holds the pane's text, showing which lines did come.
    QVERIFY2(waitUntil([&] { return lines(dlg.infoPane).size() >= infos.size(); }, kWaitMs),
             qPrintable(dlg.infoPane->toPlainText()));
    QCOMPARE(lines(dlg.infoPane), infos);
    // Each reply, junk included, also gives exactly one raw line in the signal pane.
    QCOMPARE(lines(dlg.signalPane).size(), infos.size());
}

// ---------------------------------------------------------------- TCP

void TestTestBcaDlg::netItems_data()
{
    QTest::addColumn<int>("index");
    // shown is the command pane's line and sent what reaches the fake; they differ for items 2, 5
    // and 10.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("info"); // empty: not answered

    const QString idle = QStringLiteral("体成分仪空闲,型号:BCA-M1");
    QTest::newRow("0 status") << 0 << "STATUS" << "STATUS" << idle;
    QTest::newRow("1 pc control") << 1 << "PCCTRL" << "PCCTRL" << "体成分仪已进入主控模式,发送人员信息";
    // For item 2 the dialog shows one record and sends another, and the fake answers with the
    // failure text.
    QTest::newRow("2 sample person") << 2 << "INFORM#1#tester#1#20#170#0#0" << "INFORM#1#tester#1#27#178#0#0"
                                     << "接收测试者信息失败";
    QTest::newRow("3 start test") << 3 << "STTEST" << "STTEST" << idle;
    QTest::newRow("4 result") << 4 << "ETDATA" << "ETDATA" << idle;
    QTest::newRow("5 batch range") << 5 << "BATCHD#0#9999999999#2007-01-01#2020-01-01"
                                   << "BATCHD#0#9999999999#2006-01-01#2020-12-01" << "收到批量数据！！！";
    QTest::newRow("6 batch next") << 6 << "BTDATA" << "BTDATA" << idle;
    QTest::newRow("7 batch stop") << 7 << "STOPBA" << "STOPBA" << idle;
    QTest::newRow("8 impedances") << 8 << "ETDZKD" << "ETDZKD" << idle;
    QTest::newRow("9 cancel") << 9 << "CANCEL" << "CANCEL" << "主控取消失败";
    // The wrong command gets no answer, so info is empty and no reply is awaited.
    QTest::newRow("10 wrong command") << 10 << "ERROR" << "CANCEERRORL" << "";
}

void TestTestBcaDlg::netItems()
{
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QString, sent);
    QFETCH(QString, info);

    RecordingNotifier notifier;
    FakeInstrument fake;
    fake.setTimings(fastTimings());
    // On failure the message carries the fake's error string.
    QVERIFY2(linkpace::listenAsInstrument(fake), qPrintable(fake.errorString()));
    // A non-zero start lets the batch range row show the count set back to 0.
    global::batchTotal = 99;
    testBCADlg dlg(*m_station);
    QVERIFY(connectNet(dlg, fake));
    // The instrument names its model (the fake's, BCA-M1) when asked.
    global::tcpClient().write(qxlink::netBlock(QStringLiteral("GETTYP")));
    // Waiting for that one line first lets every later reply be counted past before.
    QVERIFY(waitUntil([&] { return lines(dlg.infoPane).size() == 1; }, kWaitMs));
    const int before = lines(dlg.infoPane).size();

    QSignalSpy received(&fake, &FakeInstrument::commandReceived);
    dlg.netCommandBox->setCurrentIndex(index);
    dlg.netSendButton->click();
    // The command pane line and netCommandText are set by the click itself, before any reply.
    QCOMPARE(lines(dlg.commandPane), QStringList{shown});
    QCOMPARE(dlg.netCommandText, sent);
    QVERIFY(waitUntil([&] { return !received.isEmpty(); }, kWaitMs));
    // The fake must have received exactly the sent text.
    QCOMPARE(received.first().at(1).toString(), sent);
    if (!info.isEmpty()) {
        QVERIFY(waitUntil([&] { return lines(dlg.infoPane).size() > before; }, kWaitMs));
        QCOMPARE(lines(dlg.infoPane).mid(before), QStringList{info});
    }
    // The pc control reply reaches the station as well as the info pane.
    if (index == 1)
        QVERIFY(m_station->pcControl());
    if (index == 5)
        QCOMPARE(global::batchTotal, 0); // no stored record in that range

    dlg.disconnectButton->click();
    // After a TCP session the serial state line reads this text, not the one serialItems checks.
    QCOMPARE(dlg.serialStateEdit->text(), QStringLiteral("已串口已关闭"));
    QVERIFY(!m_station->linkOpen());
    QCOMPARE(dlg.netStateEdit->text(), QStringLiteral("断开TCP连接"));
    // The socket reaches UnconnectedState only once the event loop has run, hence the wait.
    QVERIFY(waitUntil([] { return global::tcpClient().state() == QAbstractSocket::UnconnectedState; }, kWaitMs));
    QVERIFY(notifier.messages.isEmpty());
}

void TestTestBcaDlg::netValuesFromFake()
{
    RecordingNotifier notifier;
    FakeInstrument fake;
    fake.setTimings(fastTimings());
    // Model and record count differ from the defaults, so the replies below must come from this
    // fake's settings.
    fake.setModel(QStringLiteral("BCA-K5"));
    fake.setStoredRecordCount(25);
    QVERIFY2(linkpace::listenAsInstrument(fake), qPrintable(fake.errorString()));
    testBCADlg dlg(*m_station);
    QVERIFY(connectNet(dlg, fake));

    // Replies to commands the dialog has no item for, written on the link.
    global::tcpClient().write(qxlink::netBlock(QStringLiteral("GETTYP")));
    QVERIFY(waitUntil([&] { return lines(dlg.infoPane).size() == 1; }, kWaitMs));
    QCOMPARE(lines(dlg.infoPane).last(), QStringLiteral("体成分仪正常待机,型号:BCA-K5"));
    QCOMPARE(lines(dlg.signalPane).last(), QStringLiteral("YP#BCA-K5"));
    // The model reply updates the station too, not only the panes.
    QCOMPARE(m_station->instrumentModel(), QStringLiteral("BCA-K5"));

    global::tcpClient().write(qxlink::netBlock(QStringLiteral("BATCHD#ALL")));
    QVERIFY(waitUntil([&] { return lines(dlg.infoPane).size() == 2; }, kWaitMs));
    QCOMPARE(lines(dlg.infoPane).last(), QStringLiteral("收到批量数据！！！"));
    QCOMPARE(lines(dlg.signalPane).last(), QStringLiteral("BATCHD#25"));
    // The count in the reply lands in the global batchTotal.
    QCOMPARE(global::batchTotal, 25);
}

void TestTestBcaDlg::netNotConnected()
{
    RecordingNotifier notifier;
    testBCADlg dlg(*m_station);
    // With no TCP connection a send still shows the command, then an error line where a reply
    // would be.
    dlg.netCommandBox->setCurrentIndex(0);
    dlg.netSendButton->click();
    QCOMPARE(lines(dlg.commandPane), QStringList{"STATUS"});
    QCOMPARE(lines(dlg.infoPane), QStringList{"error,not connected"});

    // No serial port chosen: the warning, nothing else changes.
    global::commMode = QStringLiteral("serial");
    // An empty port name stops the connect with a warning before any port is opened.
    global::portName.clear();
    dlg.connectButton->click();
    QCOMPARE(notifier.texts(), QStringList{"未选择串口,请在'连接与设置-端口设置-扫描串口'"});
    QVERIFY(!m_station->linkOpen());

    // A port that does not open.
    global::portName = QStringLiteral("/nonexistent/tty");
    dlg.connectButton->click();
    QCOMPARE(dlg.serialStateEdit->text(), QStringLiteral("串口打开出错！"));
    QCOMPARE(notifier.messages.last().text, QStringLiteral("串口打开出错,请检查接口状态或更换串口号"));
    QVERIFY(!m_station->linkOpen());
}

// ---------------------------------------------------------------- closing

void TestTestBcaDlg::closedDialogLeavesReplies_data()
{
    // Both ways of closing must give the link back.
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("window close") << false;
}

void TestTestBcaDlg::closedDialogLeavesReplies()
{
    QFETCH(bool, escape);

    RecordingNotifier notifier;
    FakeInstrument fake;
    fake.setTimings(fastTimings());
    testBCADlg dlg(*m_station);
    dlg.show();
    QVERIFY(connectSerial(dlg, fake));
    QVERIFY(sendSerial(dlg, 0, 1));
    // After a reply the dialog holds the link; the checks below show that closing gives it back.
    QVERIFY(dlg.holdsLink());

    // Escape is posted, not sent, so the dialog handles it in the event loop the wait below runs.
    if (escape)
        QCoreApplication::postEvent(&dlg, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    else
        dlg.close();
    QVERIFY(waitUntil([&] { return !dlg.isVisible(); }, kWaitMs));
    QVERIFY(!dlg.holdsLink());

    // The next reply stays on the line for whoever polls it.
    QSerialPort &port = global::serialPort();
    // Giving the link back leaves the port open.
    QVERIFY(port.isOpen());
    port.write(qxlink::commandBytes(qxlink::queryState));
    // 13 bytes is a whole state reply: 12 bytes of frame layout plus one status byte.
    QVERIFY(waitUntil([&] { return port.bytesAvailable() >= 13; }, kWaitMs));
    // The reply stays on the port unread: the closed dialog's panes keep their single line each.
    QCOMPARE(lines(dlg.infoPane).size(), 1);
    QCOMPARE(lines(dlg.signalPane).size(), 1);
}

void TestTestBcaDlg::windowGetsLinkBack_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("escape");
    QTest::newRow("serial, Escape") << true << true;
    QTest::newRow("serial, window close") << true << false;
    QTest::newRow("tcp, Escape") << false << true;
    QTest::newRow("tcp, window close") << false << false;
}

void TestTestBcaDlg::windowGetsLinkBack()
{
    QFETCH(bool, serial);
    QFETCH(bool, escape);

    // The main window needs a working directory and a fresh default database.
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(openFreshDefaultDatabase());
    RecordingNotifier notifier;
    FakeInstrument fake;
    FakeInstrument::Timings timings = fastTimings();
    timings.replyDelayMs = 60; // the close is handled before the reply comes
    fake.setTimings(timings);
    QString path;
    // A serial run needs the fake's device path; a TCP run needs the fake listening.
    if (serial) {
        path = fake.startSerial();
        QVERIFY(!path.isEmpty());
    } else {
        QVERIFY2(linkpace::listenAsInstrument(fake), qPrintable(fake.errorString()));
    }

    {
        MainWindow w;
        // Gives the window's link the tests' pace.
        linkpace::apply(w.station().linkSettings());
        // The window read the address from its settings: point it at the fake.
        global::deviceIP = serial ? QStringLiteral("127.0.0.1") : fake.tcpAddress().toString();
        global::commMode = serial ? QStringLiteral("serial") : QStringLiteral("net");
        global::portName = path;
        global::commautoMode = QStringLiteral("auto");
        w.connectButton->click();
        const QString standby = QString::fromUtf8(kStandbyWindow);
        // The window must be showing standby, its link live, before the dialog opens.
        QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == standby; }, kWaitMs),
                 qPrintable(w.bcaStateEdit->text()));

        // The dialog's reply text differs by link: the serial state reply, or the TCP idle reply
        // with the model.
        const QString answer = serial ? QStringLiteral("体成分仪正常待机") : QStringLiteral("体成分仪空闲,型号:BCA-M1");
        bool ran = false;
        bool pollingInside = true;
        QStringList infosInside;
        // trigger() below returns only after the dialog has closed, so the test acts inside it
        // from a zero-delay timer, which fires once the dialog's own event loop runs.
        connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *opened) {
            // QPointer lets the timer find out whether the dialog is already gone.
            QPointer<testBCADlg> dlg = qobject_cast<testBCADlg *>(opened);
            QTimer::singleShot(0, opened, [&, dlg] {
                if (!dlg)
                    return;
                ran = true;
                // Records whether the window still polls while the dialog holds the link; the test
                // expects it not to.
                pollingInside = w.station().isPolling();
                QComboBox *box = serial ? dlg->serialCommandBox : dlg->netCommandBox;
                QPushButton *send = serial ? dlg->serialSendButton : dlg->netSendButton;
                box->setCurrentIndex(0);
                const int before = lines(dlg->infoPane).size();
                send->click();
                // The answer to a poll the window sent before the dialog
                // opened may come first: wait for the answer to this one.
                waitUntil([&] { return lines(dlg->infoPane).mid(before).contains(answer); }, kWaitMs);
                infosInside = lines(dlg->infoPane).mid(before);
                // Ask once more and close before the reply comes.
                w.bcaStateEdit->clear();
                // Not awaited: with the 60 ms reply delay this reply should come after the close
                // and go to the window.
                send->click();
                if (escape)
                    QCoreApplication::postEvent(dlg, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                else
                    dlg->close();
            });
        });
        w.testAction->trigger();

        // ran proves the dialog's part actually happened before trigger() returned.
        QVERIFY(ran);
        QVERIFY(!pollingInside);
        QVERIFY2(infosInside.contains(answer), qPrintable(infosInside.join(QLatin1Char('|'))));
        // The window polls again once the dialog is closed.
        QVERIFY(w.station().isPolling());
        QVERIFY(w.station().isPolling());
        QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == standby; }, kWaitMs),
                 qPrintable(w.bcaStateEdit->text()));

        w.disconnectButton->click();
        // No step of the run raised a message.
        QVERIFY(notifier.messages.isEmpty());
    }
    // Closed only after the window, which lives in the block above, is gone.
    closeDefaultDatabase();
}

// The dialog opened and closed while the TCP instrument is away (it closed
// the connection itself and listens again a moment later): the window gets
// its link back as the operator left it, connected, and the link's polling
// makes the connection anew, so the instrument stands by in the state line
// again without "连接仪器".
void TestTestBcaDlg::linkBackWhileTheInstrumentIsAway()
{
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(openFreshDefaultDatabase());
    RecordingNotifier notifier;
    FakeInstrument fake;
    FakeInstrument::Timings timings = fastTimings();
    // The fake stays away for as long as one reply timeout before listening again.
    timings.netOutageMs = linkpace::kReplyTimeoutMs;
    fake.setTimings(timings);
    QVERIFY2(linkpace::listenAsInstrument(fake), qPrintable(fake.errorString()));
    {
        MainWindow w;
        linkpace::apply(w.station().linkSettings());
        global::deviceIP = fake.tcpAddress().toString();
        global::commMode = QStringLiteral("net");
        global::commautoMode = QStringLiteral("auto");
        w.connectButton->click();
        const QString standby = QString::fromUtf8(kStandbyWindow);
        QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == standby; }, kWaitMs),
                 qPrintable(w.bcaStateEdit->text()));
        // cut turns true when the fake drops the line; back counts connections made after that.
        bool cut = false;
        int back = 0;
        connect(&fake, &FakeInstrument::lineCut, this, [&] { cut = true; });
        connect(&fake, &FakeInstrument::clientConnected, this, [&] { back += cut ? 1 : 0; });
        // The fake closes the connection after answering STATUS, which the window's polling sends.
        fake.addFault(FakeInstrument::Fault::CloseAfterReply, QStringLiteral("STATUS"), 1);
        // The window must have seen the cut before the dialog opens.
        QVERIFY2(waitUntil([&] { return cut && w.bcaStateEdit->text().contains(QStringLiteral("未连接")); }, kWaitMs),
                 qPrintable(w.bcaStateEdit->text()));

        bool closedWhileAway = false;
        connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *opened) {
            QTimer::singleShot(0, opened, [&, opened] {
                // closedWhileAway records that no reconnection had happened when the dialog
                // closed.
                closedWhileAway = back == 0;
                opened->close();
            });
        });
        w.testAction->trigger();
        QVERIFY(closedWhileAway);
        // After the close, the link's polling reconnects and the standby text returns without
        // Connect being clicked.
        QVERIFY2(waitUntil([&] { return back > 0 && w.bcaStateEdit->text() == standby; }, kWaitMs),
                 qPrintable(w.bcaStateEdit->text()));
        w.disconnectButton->click();
        QVERIFY(notifier.messages.isEmpty());
    }
    closeDefaultDatabase();
}

QTEST_MAIN(TestTestBcaDlg)
#include "tst_testbcadlg.moc"
