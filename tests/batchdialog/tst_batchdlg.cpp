#include "batchdlg.h"
#include "clock.h"
#include "global.h"
#include "linksession.h"
#include "netprotocol.h"
#include "quietlinkwindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestBatchDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        global::resetToDefaults();
        Clock::setInstance(&clock);
    }
    void cleanup()
    {
        global::tcpClient().abort();
        Clock::setInstance(nullptr);
    }
    void datesAndSize();
    void tcpStartSendsTheChoice_data();
    void tcpStartSendsTheChoice();
    void serialStartSendsNothing();
    void progressAndEnd_data();
    void progressAndEnd();
    void closingEndsTheSwitch_data();
    void closingEndsTheSwitch();

private:
    FixedClock clock{QDateTime(QDate(2023, 11, 8), QTime(9, 0))};
    IdleLinkWindow window; // the dialog never makes the session call on it
};

void TestBatchDialog::datesAndSize()
{
    qxlink::LinkSession session(window);
    batchdlg dialog(session);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("体成分测量-批量数据采集"));
    QCOMPARE(dialog.toYear->value(), 2023);
    QCOMPARE(dialog.toMonth->value(), 11);
    QCOMPARE(dialog.toDay->value(), 8);
    QCOMPARE(dialog.fromYear->value(), 1990);
    // At least its usual size, and never below what its layout needs (the
    // notice's lines counted in the dialog's own font).
    QVERIFY(dialog.width() >= 500 && dialog.height() >= 300);
    QVERIFY(dialog.width() >= dialog.minimumSizeHint().width() && dialog.height() >= dialog.minimumSizeHint().height());
    auto *notice = dialog.findChild<QLabel *>();
    QVERIFY(notice && notice->wordWrap());
    QVERIFY(notice->minimumHeight() >= notice->heightForWidth(notice->width()));
    dialog.allButton->click();
    QVERIFY(dialog.fromYear->isReadOnly() && dialog.toDay->isReadOnly());
    dialog.allButton->click();
    QVERIFY(!dialog.fromYear->isReadOnly());
    global::language = QStringLiteral("português");
    batchdlg wide(session);
    QVERIFY(wide.width() >= 600 && wide.height() >= 400);
}

void TestBatchDialog::tcpStartSendsTheChoice_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("command");
    QTest::newRow("all") << true << "BATCHD#ALL";
    QTest::newRow("range") << false << "BATCHD#0#9999999999#1990-1-1#2023-11-8";
}

// The dialog offers the request and writes nothing itself: the link sends
// it as its next command, in step with the replies.
void TestBatchDialog::tcpStartSendsTheChoice()
{
    QFETCH(bool, all);
    QFETCH(QString, command);
    global::commMode = QStringLiteral("net");
    qxlink::LinkSession session(window);
    batchdlg dialog(session);
    if (all)
        dialog.allButton->click();
    QSignalSpy cleared(&dialog, SIGNAL(signclear()));
    QSignalSpy begun(&dialog, SIGNAL(signBeginBatch()));
    dialog.startButton->click();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(begun.count(), 1);
    QVERIFY(session.batchRunning());
    QCOMPARE(dialog.batchCommand(), command);
    QCOMPARE(global::tcpClient().bytesToWrite(), 0);
}

void TestBatchDialog::serialStartSendsNothing()
{
    global::commMode = QStringLiteral("serial");
    qxlink::LinkSession session(window);
    batchdlg dialog(session);
    QSignalSpy begun(&dialog, SIGNAL(signBeginBatch()));
    dialog.startButton->click();
    QCOMPARE(begun.count(), 1);
    QVERIFY(session.batchRunning());
    QCOMPARE(global::tcpClient().bytesToWrite(), 0);
}

void TestBatchDialog::progressAndEnd_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("switchState");
    QTest::addColumn<int>("handled");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QString>("bar"); // value/maximum of the progress bar
    QTest::newRow("net receiving") << "net" << 3 << "ON" << 1 << 1 << "数据接收中……" << false << "1/3";
    QTest::newRow("net last") << "net" << 3 << "ON" << 3 << 3 << "数据接收完毕" << true << "3/3";
    QTest::newRow("net one refused still ends") << "net" << 3 << "ON" << 3 << 2 << "数据接收完毕" << true << "3/3";
    QTest::newRow("net total 0") << "net" << 0 << "ON" << 0 << 0 << "数据接收完毕" << true << "1/1";
    // The serial line announces no count: a still bar, full at the end.
    QTest::newRow("serial running") << "serial" << 0 << "ON" << 2 << 2 << "数据接收中……" << false << "0/1";
    QTest::newRow("serial no more data") << "serial" << 0 << "OFF" << 2 << 2 << "数据接收完毕" << true << "1/1";
}

void TestBatchDialog::progressAndEnd()
{
    QFETCH(QString, mode);
    QFETCH(int, total);
    QFETCH(QString, switchState);
    QFETCH(int, handled);
    QFETCH(int, stored);
    global::commMode = mode;
    global::batchTotal = total;
    qxlink::LinkSession session(window);
    batchdlg dialog(session);
    // Never the moving stripes of a bar without a range, also while the
    // instrument has not yet said how many records it has.
    QVERIFY(dialog.progress->maximum() > dialog.progress->minimum());
    if (switchState == QLatin1String("ON"))
        session.startBatch();
    QSignalSpy ended(&dialog, SIGNAL(signEndBatch()));
    dialog.displayBatchProgress(handled, stored);
    QTEST(dialog.stateValue->text(), "state");
    QTEST(ended.count() == 1, "ended");
    QTEST(QStringLiteral("%1/%2").arg(dialog.progress->value()).arg(dialog.progress->maximum()), "bar");
    QCOMPARE(dialog.countValue->text(), QString::number(handled));
    QCOMPARE(dialog.collectedValue->text(), QString::number(stored));
}

void TestBatchDialog::closingEndsTheSwitch_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("accepted") << "accept";
}

// However the dialog goes, a running transfer ends with it (the window
// stops the instrument's transfer on signEndBatch); a dialog closed with
// no transfer running ends nothing.
void TestBatchDialog::closingEndsTheSwitch()
{
    QFETCH(QString, how);
    for (const bool running : {true, false}) {
        qxlink::LinkSession session(window);
        batchdlg dialog(session);
        QSignalSpy ended(&dialog, &batchdlg::signEndBatch);
        if (running)
            session.startBatch();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == QLatin1String("close"))
            dialog.close();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.accept();
        QVERIFY(!dialog.isVisible());
        QVERIFY(!session.batchRunning());
        QCOMPARE(ended.size(), running ? 1 : 0);
    }
}

QTEST_MAIN(TestBatchDialog)
#include "tst_batchdlg.moc"
