// The clocks of the waits for a peer (readingclock.h) stand still while the
// program holds its input and sockets: a backup's hold and a statement
// waiting for another program's lock, each longer than the wait. A timeout
// (the upload's, the FTP stall timer), the link's poll tick (which counts
// the reply waits) and a reply's silence (the TCP link) count only the time
// the program could read.
#include "databasebackup.h"
#include "eventwait.h"
#include "localdatabase.h"
#include "readingclock.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

constexpr int kIntervalMs = 400;
// The program's wait for another program's lock: the hold, longer than
// the interval.
constexpr int kHoldMs = 1000;
// How much later the test may see the hold end than the program did.
constexpr int kSlackMs = 60;

} // namespace

class TestReadingClock : public QObject
{
    Q_OBJECT
private slots:
    void heldTimeIsNotCounted_data();
    void heldTimeIsNotCounted();
};

void TestReadingClock::heldTimeIsNotCounted_data()
{
    QTest::addColumn<QString>("clock"); // "timeout", "tick", "silence"
    QTest::addColumn<QString>("hold");  // "backup", "statement"
    for (const char *clock : {"timeout", "tick", "silence"}) {
        for (const char *hold : {"backup", "statement"})
            QTest::newRow((QByteArray(clock) + ", " + hold).constData()) << clock << hold;
    }
}

void TestReadingClock::heldTimeIsNotCounted()
{
    QFETCH(QString, clock);
    QFETCH(QString, hold);
    TempWorkDir dir;
    QVERIFY(localdb::openDefault(localdb::fileName(), kHoldMs).ok);
    const QString file = QSqlDatabase::database().databaseName();

    readingclock::ReadingTimer timer;
    timer.setSingleShot(clock != QLatin1String("tick"));
    readingclock::ReadingClock silence;
    QElapsedTimer wall;
    qint64 firstBeatMs = -1;
    connect(&timer, &readingclock::ReadingTimer::timeout, this, [&] {
        if (firstBeatMs < 0)
            firstBeatMs = wall.elapsed();
    });
    wall.start();
    if (clock == QLatin1String("silence"))
        silence.start();
    else
        timer.start(kIntervalMs);

    // Another program holds the database; the program waits for it.
    QElapsedTimer holding;
    holding.start();
    {
        if (hold == QLatin1String("backup")) {
            DatabaseHolder other(file, QStringLiteral("BEGIN EXCLUSIVE"));
            QVERIFY(other.isHolding());
            QVERIFY(!backupDatabase(QSqlDatabase::database(), dir.filePath(QStringLiteral("backup")),
                                    QDateTime::currentDateTime())
                         .ok);
        } else {
            DatabaseHolder other(file, QStringLiteral("BEGIN IMMEDIATE"));
            QVERIFY(other.isHolding());
            QVERIFY(!QSqlQuery().exec(QStringLiteral("update Unit set UnitName='this program'")));
        }
    }
    const qint64 heldMs = holding.elapsed();
    QVERIFY2(heldMs > kIntervalMs, qPrintable(QStringLiteral("held %1 ms").arg(heldMs)));

    if (clock == QLatin1String("silence")) {
        const qint64 read = wall.elapsed() - heldMs;
        QVERIFY2(silence.elapsed() <= read + kSlackMs,
                 qPrintable(QStringLiteral("%1 ms of silence counted after a hold of %2 ms, %3 ms readable")
                                .arg(silence.elapsed()).arg(heldMs).arg(read)));
        return;
    }
    QVERIFY2(waitUntil([&] { return firstBeatMs >= 0; }, 60000), "no timeout");
    // The rest of the interval came after the hold.
    const qint64 read = firstBeatMs - heldMs;
    QVERIFY2(read >= kIntervalMs - kSlackMs,
             qPrintable(QStringLiteral("the timeout came %1 ms after the start, %2 ms of it held: %3 ms readable")
                            .arg(firstBeatMs).arg(heldMs).arg(read)));
}

QTEST_GUILESS_MAIN(TestReadingClock)
#include "tst_readingclock.moc"
