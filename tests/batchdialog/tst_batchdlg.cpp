// The batch dialog on a station without a window: what it starts and ends
// with the station's operations, and what it shows of the station's
// announcements (the progress, the end the station decides, a transfer
// closed while it runs).
#include "batchdlg.h"
#include "testpace.h"
#include "clock.h"
#include "global.h"
#include "measurementflow.h"
#include "netprotocol.h"
#include "station.h"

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
    void serialEndShown();
    void closingEndsTheSwitch_data();
    void closingEndsTheSwitch();

private:
    FixedClock clock{QDateTime(QDate(2023, 11, 8), QTime(9, 0))};
};

void TestBatchDialog::datesAndSize()
{
    measurement::Station station;
    batchdlg dialog(station);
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
    batchdlg wide(station);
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
    measurement::Station station;
    batchdlg dialog(station);
    if (all)
        dialog.allButton->click();
    QSignalSpy begun(&dialog, SIGNAL(signBeginBatch()));
    dialog.startButton->click();
    QCOMPARE(begun.count(), 1);
    QVERIFY(station.batchRunning());
    QCOMPARE(dialog.batchCommand(), command);
    QCOMPARE(global::tcpClient().bytesToWrite(), 0);
}

void TestBatchDialog::serialStartSendsNothing()
{
    global::commMode = QStringLiteral("serial");
    measurement::Station station;
    batchdlg dialog(station);
    QSignalSpy begun(&dialog, SIGNAL(signBeginBatch()));
    dialog.startButton->click();
    QCOMPARE(begun.count(), 1);
    QVERIFY(station.batchRunning());
    QCOMPARE(global::tcpClient().bytesToWrite(), 0);
}

void TestBatchDialog::progressAndEnd_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("handled");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QString>("bar"); // value/maximum of the progress bar
    QTest::newRow("net receiving") << "net" << 3 << 1 << 1 << "数据接收中……" << false << "1/3";
    QTest::newRow("net last") << "net" << 3 << 3 << 3 << "数据接收完毕" << true << "3/3";
    QTest::newRow("net one refused still ends") << "net" << 3 << 3 << 2 << "数据接收完毕" << true << "3/3";
    QTest::newRow("net total 0") << "net" << 0 << 0 << 0 << "数据接收完毕" << true << "1/1";
    // The serial line announces no count: a still bar while the link says
    // the instrument has more.
    QTest::newRow("serial running") << "serial" << 0 << 2 << 2 << "数据接收中……" << false << "0/1";
}

// The station says when a transfer is over (over TCP: the count the
// instrument announced is handled) and ends it itself; the dialog shows it.
void TestBatchDialog::progressAndEnd()
{
    QFETCH(QString, mode);
    QFETCH(int, total);
    QFETCH(int, handled);
    QFETCH(int, stored);
    QFETCH(bool, ended);
    global::commMode = mode;
    global::batchTotal = total;
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    batchdlg dialog(station);
    // Never the moving stripes of a bar without a range, also while the
    // instrument has not yet said how many records it has.
    QVERIFY(dialog.progress->maximum() > dialog.progress->minimum());
    QSignalSpy finished(&station, &measurement::Station::batchFinished);
    dialog.startButton->click();
    QVERIFY(station.batchRunning());
    // What the flow counts of the records handed over.
    emit flow.batchProgress(handled, stored, handled - stored);
    QTEST(dialog.stateValue->text(), "state");
    QCOMPARE(finished.count(), ended ? 1 : 0);
    QCOMPARE(station.batchRunning(), !ended);
    QTEST(QStringLiteral("%1/%2").arg(dialog.progress->value()).arg(dialog.progress->maximum()), "bar");
    QCOMPARE(dialog.countValue->text(), QString::number(handled));
    QCOMPARE(dialog.collectedValue->text(), QString::number(stored));
    station.stopPolling();
}

// The end of a serial transfer (the link said the instrument has no more):
// a still bar, full, and the summary.
void TestBatchDialog::serialEndShown()
{
    global::commMode = QStringLiteral("serial");
    measurement::Station station;
    batchdlg dialog(station);
    dialog.displayBatchEnd(2, 2);
    QCOMPARE(dialog.stateValue->text(), QStringLiteral("数据接收完毕"));
    QCOMPARE(QStringLiteral("%1/%2").arg(dialog.progress->value()).arg(dialog.progress->maximum()),
             QStringLiteral("1/1"));
    QCOMPARE(dialog.countValue->text(), QStringLiteral("2"));
    QVERIFY(!dialog.summaryValue->text().isEmpty());
}

void TestBatchDialog::closingEndsTheSwitch_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("accepted") << "accept";
}

// However the dialog goes, a running transfer ends with it (the station
// stops the instrument's transfer); a dialog closed with no transfer running
// ends nothing.
void TestBatchDialog::closingEndsTheSwitch()
{
    QFETCH(QString, how);
    for (const bool running : {true, false}) {
        measurement::Station station;
        batchdlg dialog(station);
        QSignalSpy ended(&dialog, &batchdlg::signEndBatch);
        if (running)
            dialog.startButton->click();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
        if (how == QLatin1String("close"))
            dialog.close();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.accept();
        QVERIFY(!dialog.isVisible());
        QVERIFY(!station.batchRunning());
        station.stopPolling();
        QCOMPARE(ended.size(), running ? 1 : 0);
    }
}

QTEST_MAIN(TestBatchDialog)
#include "tst_batchdlg.moc"
