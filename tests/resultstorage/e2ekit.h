#pragma once

// What the end-to-end tests of the main window against the fake instrument
// share beyond the rows (goldenrows.h): the fixture person in the panel and
// connecting the window.

#include "clock.h"
#include "eventwait.h"
#include "fakeinstrument.h"
#include "goldenrows.h"
#include "global.h"
#include "linksession.h"
#include "mainwindow.h"
#include "recordingnotifier.h"
#include "testenv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QtTest>

namespace e2ekit {

// The person panel shows the fixture person, as after choosing it in the list.
inline void selectFixturePerson(MainWindow &w)
{
    global::measure = QStringLiteral("SI");
    global::currentPerson = QStringLiteral("12");
    global::personAge = 39;
    w.uidEdit->setText(QStringLiteral("12"));
    w.nameEdit->setText(QStringLiteral("张伟"));
    w.sexCombo->setCurrentIndex(w.sexCombo->findText(QStringLiteral("男")));
    w.birthYearSpin->setValue(1985);
    w.heightEdit->setText(QStringLiteral("176.0"));
}

// Connects the window to the fake on the serial line or TCP (the fake on
// the instrument's port of a loopback address of its own), with the
// settings the settings dialog would have stored and the link at the tests'
// pace; pictures go to `pictureDir`. Fails the test when the instrument's
// standby never shows.
inline void connectWindow(MainWindow &w, FakeInstrument &fake, bool serial, const QString &pictureDir)
{
    linkpace::apply(w.linkSession());
    QString path;
    if (serial) {
        path = fake.startSerial();
        QVERIFY(!path.isEmpty());
        global::deviceIP = QStringLiteral("127.0.0.1");
    } else {
        QVERIFY2(linkpace::listenAsInstrument(fake), qPrintable(fake.errorString()));
    }
    global::backupAddress = pictureDir;
    global::ImageMode = QStringLiteral("ID+time");
    global::commMode = serial ? QStringLiteral("serial") : QStringLiteral("net");
    global::portName = path;
    global::commautoMode = QStringLiteral("auto");
    w.connectButton->click();
    const QString standby = QStringLiteral("体成分仪正常待机,型号:BCA-K1");
    QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == standby; }, kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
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

// What every end-to-end case starts from: a working folder of its own with
// the default database, the fixture person registered, a folder for the
// report pictures, the operator's messages recorded and the PC clock at
// kPcTime (running only while a person is on the fake it follows). start()
// in the test's init(), stop() in its cleanup().
class CaseSetting
{
public:
    void start()
    {
        m_dir = std::make_unique<TempWorkDir>();
        QVERIFY(m_dir->isValid());
        global::resetToDefaults();
        QVERIFY(openFreshDefaultDatabase());
        registerFixturePerson();
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
        m_notifier = std::make_unique<RecordingNotifier>();
        m_clock = std::make_unique<linkpace::InstrumentClock>(kPcTime);
        Clock::setInstance(m_clock.get());
    }
    void stop()
    {
        Clock::setInstance(nullptr);
        m_clock.reset();
        m_notifier.reset();
        closeDefaultDatabase();
        m_dir.reset();
    }
    QString pictures() const { return m_dir->filePath(QStringLiteral("pictures")); }
    RecordingNotifier &notifier() { return *m_notifier; }
    // The PC clock runs while a person is on `fake` (linkpace::InstrumentClock).
    void follow(const FakeInstrument &fake) { m_clock->follow(fake); }

private:
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<RecordingNotifier> m_notifier;
    std::unique_ptr<linkpace::InstrumentClock> m_clock;
};

// A BCA-K1 at the tests' pace, the fixture clock and `stored` records, and
// the window connected to it with the fixture person in the panel.
inline void startFakeAndWindow(FakeInstrument &fake, MainWindow &w, bool serial, const QString &pictureDir,
                               int stored = 3)
{
    fake.setModel(QStringLiteral("BCA-K1"));
    fake.setTimings(linkpace::fakeTimings());
    fake.setClock([] { return kInstrumentTime; });
    fake.setStoredRecordCount(stored);
    connectWindow(w, fake, serial, pictureDir);
    if (QTest::currentTestFailed())
        return;
    selectFixturePerson(w);
}

} // namespace e2ekit
