#pragma once

// What the end-to-end tests of the main window against the fake instrument
// share beyond the station's pieces (stationkit.h): the fixture person in
// the panel, connecting the window, the operator's messages recorded.

#include "chooseperson.h"
#include "mainwindow.h"
#include "persontable.h"
#include "resulttable.h"
#include "recordingnotifier.h"
#include "stationkit.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace e2ekit {

// The person panel shows the fixture person, chosen in the list.
inline void selectFixturePerson(MainWindow &w)
{
    QVERIFY(choosePerson(w, QStringLiteral("12")));
}

// Connects the window to the fake on the serial line or TCP (the fake on
// the instrument's port of a loopback address of its own), with the
// settings the settings dialog would have stored and the link at the tests'
// pace; pictures go to `pictureDir`. Fails the test when the instrument's
// standby never shows.
inline void connectWindow(MainWindow &w, FakeInstrument &fake, bool serial, const QString &pictureDir)
{
    linkpace::apply(w.station().linkSettings());
    QString path;
    startFakeLink(fake, serial, &path);
    if (QTest::currentTestFailed())
        return;
    setLinkSettings(serial, path, pictureDir);
    w.connectButton->click();
    QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == kStandby; }, kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
}

// Runs `act` in the next dialog the window opens, once the dialog runs;
// the dialog is closed afterwards unless `act` closed it.
template <typename Dialog> void inNextDialog(MainWindow &w, std::function<void(Dialog *)> act)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&w, &MainWindow::dialogOpened, [connection, act](QDialog *opened) {
        QObject::disconnect(*connection);
        QTimer::singleShot(0, opened, [opened, act] {
            if (auto *dialog = qobject_cast<Dialog *>(opened))
                act(dialog);
            else
                qWarning() << "another dialog opened:" << opened->metaObject()->className();
            if (opened->isVisible())
                opened->reject();
        });
    });
}

// The station's case (StationCase) with the operator's messages recorded.
class CaseSetting : public StationCase
{
public:
    void start()
    {
        StationCase::start();
        m_notifier = std::make_unique<RecordingNotifier>();
    }
    void stop()
    {
        m_notifier.reset();
        StationCase::stop();
    }
    RecordingNotifier &notifier() { return *m_notifier; }

private:
    std::unique_ptr<RecordingNotifier> m_notifier;
};

// A BCA-K1 at the tests' pace, the fixture clock and `stored` records, and
// the window connected to it with the fixture person in the panel.
inline void startFakeAndWindow(FakeInstrument &fake, MainWindow &w, bool serial, const QString &pictureDir,
                               int stored = 3)
{
    setUpFake(fake, stored);
    connectWindow(w, fake, serial, pictureDir);
    if (QTest::currentTestFailed())
        return;
    selectFixturePerson(w);
}

// A person registered beside the fixture's, as an earlier import would
// have left them.
inline void registerPerson(const QString &uid, const QString &name, const QString &sex, int year, int month,
                           int day, const QString &height)
{
    storage::PersonRecord p;
    p.uid = uid;
    p.name = name;
    p.sex = sex;
    p.birthYear = QString::number(year);
    p.birthMonth = QString::number(month);
    p.birthDay = QString::number(day);
    p.height = height;
    QString error;
    QVERIFY2(storage::PersonTable().insert(p, &error), qPrintable(error));
}

// A result of a man, of `uid` on the day of `testID`, `height` cm tall and
// under `doctor`, as an earlier measurement left it.
inline storage::ResultValues earlierResult(const QString &testID, const QString &uid, const QString &name,
                                           int birthYear, double weight, double height,
                                           const QString &doctor = QString())
{
    storage::ResultValues r;
    r.TestID = testID;
    r.UID = uid;
    r.Name = name;
    r.Sex = QStringLiteral("男");
    r.BirthYear = birthYear;
    r.Height = height;
    r.Weight = weight;
    r.PBF = 18;
    r.BMR = 1200;
    r.Score = 78;
    r.Doctor = doctor;
    r.Diagnosis = QStringLiteral("diagnosis of ") + testID;
    r.TestDate = testID.left(4) + QLatin1Char('-') + testID.mid(4, 2) + QLatin1Char('-') + testID.mid(6, 2);
    return r;
}

// That result stored.
inline void storeEarlierResult(const QString &testID, const QString &uid, const QString &name, int birthYear,
                               double weight, double height, const QString &doctor = QString())
{
    QString error;
    QVERIFY2(storage::ResultTable().insert(earlierResult(testID, uid, name, birthYear, weight, height, doctor), &error),
             qPrintable(error));
}

} // namespace e2ekit
