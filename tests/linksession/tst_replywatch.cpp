// The reply watch on its own: which ticks resend and which give up, for
// scripts of ticks, answers and new connections; what a TCP reply answers;
// the timeout in ticks.

#include "replywatch.h"

#include <QtTest>

using qxlink::ReplyWatch;

class TestReplyWatch : public QObject
{
    Q_OBJECT

private slots:
    void script_data();
    void script();
    void whatIsAwaited();
    void answeredBy_data();
    void answeredBy();
    void ticksFor_data();
    void ticksFor();
};

void TestReplyWatch::script_data()
{
    // A script of events, one letter each:
    //   w  a command is written and awaited     T  a tick
    //   W  the command awaited written again
    //   n  a tick in which the link cannot write a  the answer arrives
    //   r  a new connection (restart)           s  nothing awaited any more
    // and what came of it: for each tick "." (wait), "R" (resend) or "G"
    // (give up); for each answer "=", or "!" when it brought back an
    // instrument that counted as not answering.
    QTest::addColumn<int>("timeoutTicks");
    QTest::addColumn<int>("maxResends");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("resendsAfter");
    QTest::addColumn<bool>("givenUpAfter");

    QTest::newRow("nothing awaited: never acts") << 2 << 1 << "TTTTTT" << "......" << 0 << false;
    QTest::newRow("answer in time") << 3 << 2 << "wTTaTTTT" << "..=...." << 0 << false;
    QTest::newRow("resends, then gives up, then asks at the same pace")
        << 3 << 2 << "wTTTTTTTTTTTT" << "..R..R..G..R" << 1 << true;
    QTest::newRow("no resends: gives up at the first timeout") << 3 << 0 << "wTTTTTT" << "..G..G" << 0 << true;
    QTest::newRow("a tick that cannot write counts, the next one acts")
        << 2 << 1 << "wTnnT" << "...R" << 1 << false;
    QTest::newRow("an answer brings the instrument back") << 2 << 0 << "wTTaTTT" << ".G!..." << 0 << false;
    QTest::newRow("an answer before giving up is an ordinary answer") << 2 << 1 << "wTTTa" << ".R.=" << 0 << false;
    QTest::newRow("a new connection starts the resends over")
        << 2 << 1 << "wTTTrTTT" << ".R..R." << 1 << false;
    QTest::newRow("stopped: nothing more is written, the resends stay")
        << 2 << 2 << "wTTsTTTT" << ".R...." << 1 << false;
    QTest::newRow("a new command waits afresh, the resends go on")
        << 2 << 1 << "wTTwTT" << ".R.G" << 0 << true;
    QTest::newRow("the state asked for after giving up is resent too")
        << 2 << 1 << "wTTTTwTTTT" << ".R.G.R.G" << 0 << true;
    // A state reply chooses the awaited command again between the ticks:
    // its wait goes on, and the instrument is given up all the same.
    QTest::newRow("the command awaited written again: the same wait")
        << 2 << 1 << "wTWTWTWT" << ".R.G" << 0 << true;
    QTest::newRow("written again after its answer: a new wait") << 2 << 1 << "wTaWTT" << ".=.R" << 1 << false;
}

void TestReplyWatch::script()
{
    QFETCH(int, timeoutTicks);
    QFETCH(int, maxResends);
    QFETCH(QString, events);
    QFETCH(QString, outcome);
    QFETCH(int, resendsAfter);
    QFETCH(bool, givenUpAfter);

    ReplyWatch watch(timeoutTicks, maxResends);
    QString seen;
    int command = 0;
    for (const QChar event : events) {
        switch (event.toLatin1()) {
        case 'w':
            watch.await(QByteArray("command ") + QByteArray::number(++command));
            break;
        case 'W':
            watch.await(QByteArray("command ") + QByteArray::number(command));
            break;
        case 'T':
        case 'n':
            switch (watch.tick(event == QLatin1Char('T'))) {
            case ReplyWatch::Action::Wait: seen += QLatin1Char('.'); break;
            case ReplyWatch::Action::Resend: seen += QLatin1Char('R'); break;
            case ReplyWatch::Action::GiveUp: seen += QLatin1Char('G'); break;
            }
            break;
        case 'a':
            seen += watch.replyArrived() ? QLatin1Char('!') : QLatin1Char('=');
            break;
        case 'r':
            watch.restart();
            break;
        case 's':
            watch.stop();
            break;
        default:
            QFAIL("unknown event");
        }
    }
    QCOMPARE(seen, outcome);
    QCOMPARE(watch.resends(), resendsAfter);
    QCOMPARE(watch.givenUp(), givenUpAfter);
}

void TestReplyWatch::whatIsAwaited()
{
    ReplyWatch watch(2, 1);
    QVERIFY(!watch.awaiting());
    watch.await("ETDATA block", "MYDATA#");
    QVERIFY(watch.awaiting());
    QCOMPARE(watch.awaitedBytes(), QByteArray("ETDATA block"));
    QCOMPARE(watch.replyWord(), QByteArray("MYDATA#"));
    QCOMPARE(watch.tick(), ReplyWatch::Action::Wait);
    QCOMPARE(watch.ticksWaited(), 1);
    // A resend writes the same bytes again.
    QCOMPARE(watch.tick(), ReplyWatch::Action::Resend);
    QCOMPARE(watch.awaitedBytes(), QByteArray("ETDATA block"));
    QCOMPARE(watch.ticksWaited(), 0);

    // A serial command awaits any valid frame: no reply word.
    watch.await("frame 01");
    QVERIFY(watch.replyWord().isEmpty());
    QCOMPARE(watch.resends(), 1);

    watch.reset();
    QVERIFY(!watch.awaiting());
    QCOMPARE(watch.resends(), 0);
    QVERIFY(!watch.givenUp());
    QCOMPARE(watch.tick(), ReplyWatch::Action::Wait);
    QCOMPARE(watch.ticksWaited(), 0);
}

void TestReplyWatch::answeredBy_data()
{
    QTest::addColumn<QByteArray>("word"); // awaited reply word ("-": nothing awaited)
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("answers");

    QTest::newRow("its own word") << QByteArray("MYDATA#") << QByteArray("MYDATA#12#0#1#") << true;
    QTest::newRow("a state in between") << QByteArray("MYDATA#") << QByteArray("STATUS#3") << false;
    QTest::newRow("the word further in") << QByteArray("MYDATA#") << QByteArray("STATUS#3MYDATA#") << false;
    QTest::newRow("state poll") << QByteArray("STATUS#") << QByteArray("STATUS#0") << true;
    QTest::newRow("person accepted") << QByteArray("INFORM#") << QByteArray("INFORM#OK") << true;
    QTest::newRow("person refused with an error") << QByteArray("INFORM#") << QByteArray("ER#2") << true;
    QTest::newRow("an error answers no other command") << QByteArray("CANCEL#") << QByteArray("ER#2") << false;
    QTest::newRow("serial command") << QByteArray() << QByteArray("STATUS#0") << false;
    QTest::newRow("nothing awaited") << QByteArray("-") << QByteArray("STATUS#0") << false;
}

void TestReplyWatch::answeredBy()
{
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, reply);
    QFETCH(bool, answers);

    ReplyWatch watch;
    if (word != "-")
        watch.await("command", word);
    QCOMPARE(watch.answeredBy(reply), answers);
}

void TestReplyWatch::ticksFor_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("ticks");

    QTest::newRow("serial defaults") << 2000 << 250 << 8;
    QTest::newRow("TCP defaults") << 2000 << 500 << 4;
    QTest::newRow("rounded up") << 2100 << 500 << 5;
    QTest::newRow("never fewer than two") << 100 << 500 << 2;
    QTest::newRow("no tick period") << 30 << 0 << 30;
}

void TestReplyWatch::ticksFor()
{
    QFETCH(int, timeoutMs);
    QFETCH(int, tickMs);
    QFETCH(int, ticks);
    QCOMPARE(ReplyWatch::ticksFor(timeoutMs, tickMs), ticks);
}

QTEST_APPLESS_MAIN(TestReplyWatch)
#include "tst_replywatch.moc"
