// The site identifier every stored result carries, read by the station at
// its first result: a read another program kept from running gives no
// identifier, and the result is refused in the words of a store refused
// for the lock, never stored under an empty site, even when the database
// is free again by the time the result would be stored.

#include "stationkit.h"

#include "localdatabase.h"

#include <QSignalSpy>
#include <QSqlQuery>

using namespace e2ekit;

namespace {

// Another program holding the database until the station's site read has
// given up; the warning that read logs lets it go, so the store after it
// would find the database free.
DatabaseHolder *heldUntilTheSiteRead = nullptr;
QtMessageHandler previousHandler = nullptr;

void releaseAfterTheSiteRead(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (heldUntilTheSiteRead && message.contains(QLatin1String("settings table not read"))
        && message.contains(QLatin1String("Unit"))) {
        heldUntilTheSiteRead->release();
        heldUntilTheSiteRead = nullptr;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList storedSites()
{
    QStringList sites;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT UUID FROM Result")))
        return {QStringLiteral("<not read>")};
    while (q.next())
        sites << q.value(0).toString();
    return sites;
}

QString siteOfUnit()
{
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT UUID FROM Unit")) && q.next() ? q.value(0).toString() : QString();
}

} // namespace

class TestStationSite : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_case.start(); }
    void cleanup()
    {
        qInstallMessageHandler(previousHandler);
        heldUntilTheSiteRead = nullptr;
        m_case.stop();
    }
    void aResultIsNeverStoredUnderAnEmptySite_data();
    void aResultIsNeverStoredUnderAnEmptySite();

private:
    StationCase m_case;
};

void TestStationSite::aResultIsNeverStoredUnderAnEmptySite_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("the site read while another program holds the database") << true;
    QTest::newRow("the site read") << false;
}

void TestStationSite::aResultIsNeverStoredUnderAnEmptySite()
{
    QFETCH(bool, held);
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), 300).ok);
    const QString site = siteOfUnit();
    QVERIFY(!site.isEmpty());

    FakeInstrument fake;
    measurement::Station station; // given no site: it reads it at its first result
    StationWatch watch;
    watch.watch(station);
    m_case.follow(fake);
    setUpFake(fake, 1);
    connectStation(station, watch, fake, false, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&station, &measurement::Station::resultStored);
    QSignalSpy refused(&station, &measurement::Station::resultRefused);

    std::unique_ptr<DatabaseHolder> other;
    if (held) {
        other = std::make_unique<DatabaseHolder>(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other->isHolding());
        heldUntilTheSiteRead = other.get();
        previousHandler = qInstallMessageHandler(releaseAfterTheSiteRead);
    }
    fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
    QVERIFY2(waitUntil([&] { return !stored.isEmpty() || !refused.isEmpty(); }, kResultMs), qPrintable(watch.state));
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    if (held) {
        QVERIFY2(!heldUntilTheSiteRead, "the site was never read");
        QCOMPARE(stored.size(), 0);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().at(1).toString(), QStringLiteral("测试结果保存失败:数据库正被其他程序使用,请稍后再试"));
        QCOMPARE(storedSites(), QStringList());
    } else {
        QCOMPARE(refused.size(), 0);
        QCOMPARE(storedSites(), QStringList{site});
    }
    station.disconnectInstrument();
}

QTEST_MAIN(TestStationSite)
#include "tst_stationsite.moc"
