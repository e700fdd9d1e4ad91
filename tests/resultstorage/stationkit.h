#pragma once

// What the end-to-end tests of the measurement station against the fake
// instrument share beyond the rows (goldenrows.h), without a window: the
// case's folder, database and clock, the fixture person of a PC-controlled
// test, connecting the station, and a batch transfer run as the batch dialog
// runs it. The window's tests (e2ekit.h) build on the same pieces.

#include "clock.h"
#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "goldenrows.h"
#include "linkpace.h"
#include "resultinfocus.h"
#include "settingstables.h"
#include "netprotocol.h"
#include "station.h"
#include "testenv.h"

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace e2ekit {

// What a station without a window said: its status line, its warnings and
// the batch transfers it broke off.
struct StationWatch
{
    QString state;
    QStringList warnings;      // "title|text"
    QStringList interruptions; // "reason|stored"

    void watch(measurement::Station &station)
    {
        QObject::connect(&station, &measurement::Station::linkStateShown, [this](const QString &text) { state = text; });
        QObject::connect(&station, &measurement::Station::warned, [this](const QString &title, const QString &text) {
            warnings << title + QLatin1Char('|') + text;
        });
        QObject::connect(&station, &measurement::Station::batchInterrupted,
                         [this](const QString &reason, int, int stored, int) {
                             interruptions << reason + QLatin1Char('|') + QString::number(stored);
                         });
    }

    // What says something was lost or broken off: a warning of that kind, or
    // a batch transfer broken off.
    QStringList losses() const
    {
        QStringList lost;
        for (const QString &text : warnings) {
            if (text.contains(QStringLiteral("没有应答")) || text.contains(QStringLiteral("未保存"))
                || text.contains(QStringLiteral("中断")) || text.contains(QStringLiteral("已断开")))
                lost << text;
        }
        return lost + interruptions;
    }
};

// The fixture person as the person panel gives it when a PC-controlled test
// starts (its age the station works out from the register).
inline measurement::PcTestPerson fixturePcPerson()
{
    measurement::PcTestPerson person;
    person.uid = QStringLiteral("12");
    person.male = true;
    person.birthYear = 1985;
    person.heightCm = 176.0;
    person.clothes = QStringLiteral("0");
    person.locked.uid = person.uid;
    person.locked.name = QStringLiteral("张伟");
    person.locked.sex = QStringLiteral("男");
    person.locked.birthYear = person.birthYear;
    person.locked.height = person.heightCm;
    return person;
}

// The link settings the settings dialog would have stored, on the serial
// line (`path`) or TCP; pictures go to `pictureDir`.
inline void setLinkSettings(bool serial, const QString &path, const QString &pictureDir)
{
    if (serial)
        global::deviceIP = QStringLiteral("127.0.0.1");
    global::backupAddress = pictureDir;
    global::ImageMode = QStringLiteral("ID+time");
    global::commMode = serial ? QStringLiteral("serial") : QStringLiteral("net");
    global::portName = path;
    global::commautoMode = QStringLiteral("auto");
}

// Starts the fake's side of the link: a pseudo-terminal (its path in
// `path`) or the instrument's port on a loopback address of its own.
inline void startFakeLink(FakeInstrument &fake, bool serial, QString *path)
{
    if (serial) {
        *path = fake.startSerial();
        QVERIFY(!path->isEmpty());
    } else {
        QVERIFY2(linkpace::listenAsInstrument(fake), qPrintable(fake.errorString()));
    }
}

const QString kStandbyWithout = QStringLiteral("体成分仪正常待机,型号:");
const QString kStandby = kStandbyWithout + QStringLiteral("BCA-K1");

// A BCA-K1 at the tests' pace, the fixture clock and `stored` records.
inline void setUpFake(FakeInstrument &fake, int stored)
{
    fake.setModel(QStringLiteral("BCA-K1"));
    fake.setTimings(linkpace::fakeTimings());
    fake.setClock([] { return kInstrumentTime; });
    fake.setStoredRecordCount(stored);
}

// Connects the station to the fake as "连接仪器" does, at the tests' pace.
// Fails the test when the instrument's standby (`standby`, the K1's by
// default) never shows.
inline void connectStation(measurement::Station &station, const StationWatch &watch, FakeInstrument &fake,
                           bool serial, const QString &pictureDir, const QString &standby = kStandby)
{
    linkpace::apply(station.linkSettings());
    // As the program's start does: the result the station puts in focus is
    // the program's result in focus.
    QObject::connect(&station, &measurement::Station::focusMoved, &global::resultInFocus(),
                     &ResultInFocus::setTestID, Qt::UniqueConnection);
    QString path;
    startFakeLink(fake, serial, &path);
    if (QTest::currentTestFailed())
        return;
    setLinkSettings(serial, path, pictureDir);
    station.connectInstrument();
    QVERIFY2(waitUntil([&] { return watch.state == standby; }, kConnectMs), qPrintable(watch.state));
}

// The fake has written the person frame of a record (85), alone or in one
// write with the reply before it (a merged write).
inline bool personFrameWritten(const FakeInstrument &fake)
{
    for (const QString &line : fake.writes()) {
        if (line.contains(QLatin1String(" TX aa bb 85 21 ")) || line.contains(QLatin1String(" cc dd aa bb 85 21 ")))
            return true;
    }
    return false;
}

// How a batch transfer ended: received to its end, or broken off, with the
// counts the batch dialog shows.
// Net: after the last of `records` records the transfer is stopped, no
// further record asked for.
inline void checkNetBatchStopped(FakeInstrument &fake, int records)
{
    QVERIFY(waitUntil([&] { return fake.receivedCommands().contains(QStringLiteral("STOPBA")); }, kConnectMs));
    QCOMPARE(fake.receivedCommands().count(QStringLiteral("BTDATA")), records);
}

struct BatchEnd
{
    bool done = false;
    bool broken = false;
    int handled = 0;
    int stored = 0;
    bool runningAtEnd = false; // the link's batch switch before the dialog closed
};

// One batch transfer of every record as the batch dialog runs it: the
// records asked for, the transfer begun, and what the station says of its
// end (received to its end, or broken off). Serial: the operator starts
// once the instrument has answered the query the opening sent.
inline BatchEnd runStationBatch(measurement::Station &station, FakeInstrument &fake, int waitMs)
{
    const bool serial = global::commMode == QLatin1String("serial");
    BatchEnd end;
    const QMetaObject::Connection progress = QObject::connect(
        &station, &measurement::Station::batchProgress, [&](int handled, int stored, int) {
            end.handled = handled;
            end.stored = stored;
        });
    const QMetaObject::Connection finished = QObject::connect(
        &station, &measurement::Station::batchFinished, [&](int handled, int stored, int) {
            end.done = true;
            end.handled = handled;
            end.stored = stored;
        });
    const QMetaObject::Connection broken = QObject::connect(
        &station, &measurement::Station::batchInterrupted, [&](const QString &, int, int stored, int) {
            end.broken = true;
            end.stored = stored;
        });
    const int queriesBefore = fake.receivedCommands().count(QStringLiteral("05"));
    station.prepareBatch();
    station.requestBatchRecords();
    // The operator starts once the instrument has answered the query, or
    // once it has taken the query and answered everything it was asked
    // without that answer: a lost answer (a fault of the table) is ridden
    // out by the transfer, not waited for.
    if (serial) {
        waitUntil(
            [&] {
                return personFrameWritten(fake)
                       || (fake.receivedCommands().count(QStringLiteral("05")) > queriesBefore
                           && fake.repliesWritten());
            },
            kConnectMs);
    }
    station.beginBatch(QLatin1String(qxlink::netBatchAll));
    waitUntil([&] { return end.done || end.broken; }, waitMs);
    QObject::disconnect(progress);
    QObject::disconnect(finished);
    QObject::disconnect(broken);
    end.runningAtEnd = station.batchRunning();
    station.closeBatch(); // as the dialog closes
    return end;
}

// What every end-to-end case starts from: a working folder of its own with
// the default database, the fixture person registered, a folder for the
// report pictures and the PC clock at kPcTime (running only while a person
// is on the fake it follows). start() in the test's init(), stop() in its
// cleanup().
class StationCase
{
public:
    void start()
    {
        m_dir = std::make_unique<TempWorkDir>();
        QVERIFY(m_dir->isValid());
        global::resetToDefaults();
        QVERIFY(openFreshDefaultDatabase());
        // The language, units and print mode of the database, as the start
        // of the program reads them.
        const QStringList complaints = settingstables::readStartupSettings();
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('|'))));
        registerFixturePerson();
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
        m_clock = std::make_unique<linkpace::InstrumentClock>(kPcTime);
        Clock::setInstance(m_clock.get());
    }
    void stop()
    {
        Clock::setInstance(nullptr);
        m_clock.reset();
        closeDefaultDatabase();
        m_dir.reset();
    }
    QString pictures() const { return m_dir->filePath(QStringLiteral("pictures")); }
    // The PC clock runs while a person is on `fake` (linkpace::InstrumentClock).
    void follow(const FakeInstrument &fake) { m_clock->follow(fake); }
    // The PC clock runs at the tests' pace all the time.
    void runClock() { m_clock->runThroughout(); }

private:
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<linkpace::InstrumentClock> m_clock;
};

} // namespace e2ekit
