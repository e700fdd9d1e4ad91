// The program started while another program holds its database past the
// wait: it runs on the settings it ships with, all of them, and what the
// window shows, the person it measures and what it stores agree with
// them; nothing is saved over the settings it could not read.

#include "e2ekit.h"
#include "connectconfig.h"
#include "localdatabase.h"
#include "myqcombobox.h"
#include "secretstore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>

#include <functional>

using namespace e2ekit;

namespace {

// How long the program waits for a lock in these tests (the other program
// holds the database for longer).
constexpr int kLockWaitMs = 300;

// What an earlier run stored through its windows.
using EarlierRun = std::function<void()>;

// Every value in force the settings give, as "name=value".
QStringList valuesInForce()
{
    return {QStringLiteral("language=") + global::language,
            QStringLiteral("measure=") + global::measure,
            QStringLiteral("printMode=") + global::printMode,
            QStringLiteral("ImageMode=") + global::ImageMode,
            QStringLiteral("presetSheet=") + global::presetSheet,
            QStringLiteral("JunrenMode=") + global::JunrenMode,
            QStringLiteral("junrenSheet=") + global::junrenSheet,
            QStringLiteral("fontSize=") + global::fontSize,
            QStringLiteral("doctor=") + global::doctor,
            QStringLiteral("ServerAddress=") + global::ServerAddress,
            QStringLiteral("PersonAddress=") + global::PersonAddress,
            QStringLiteral("ReportAddress=") + global::ReportAddress,
            QStringLiteral("backupAddress=") + global::backupAddress,
            QStringLiteral("commMode=") + global::commMode,
            QStringLiteral("portName=") + global::portName,
            QStringLiteral("deviceIP=") + global::deviceIP,
            QStringLiteral("commautoMode=") + global::commautoMode,
            QStringLiteral("DBserver=") + global::DBserver,
            QStringLiteral("DBtype=") + global::DBtype,
            QStringLiteral("DBname=") + global::DBname,
            QStringLiteral("DBaccount=") + global::DBaccount,
            QStringLiteral("DBmode=") + QString::number(global::DBmode),
            QStringLiteral("FTPserverIP=") + global::FTPserverIP,
            QStringLiteral("FTPport=") + global::FTPport,
            QStringLiteral("FTPuser=") + global::FTPuser,
            QStringLiteral("FTPpath=") + global::FTPpath,
            QStringLiteral("FTPmode=") + QString::number(global::FTPmode)};
}

// The same, as a fresh database of the program gives them.
const QStringList kShipped{
    "language=简体中文", "measure=SI",       "printMode=0",         "ImageMode=ID",      "presetSheet=BCA-M1",
    "JunrenMode=",      "junrenSheet=",     "fontSize=12",         "doctor=",           "ServerAddress=",
    "PersonAddress=",   "ReportAddress=",   "backupAddress=",      "commMode=net",      "portName=",
    "deviceIP=192.168.1.100", "commautoMode=auto", "DBserver=", "DBtype=",         "DBname=",
    "DBaccount=",       "DBmode=2",         "FTPserverIP=",        "FTPport=",          "FTPuser=",
    "FTPpath=/",        "FTPmode=2"};

// The settings tables as stored.
QString storedSettings()
{
    return storedTables({"Unit", "IP", "Report", "language", "DB", "FTP"});
}

// 连接与设置 of an earlier run, `change` made in it.
void inSettings(const std::function<void(connectconfig &)> &change)
{
    connectconfig settings;
    change(settings);
}

} // namespace
Q_DECLARE_METATYPE(EarlierRun)

class TestLockedStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUnderALockRunsOnTheShippedSettings_data();
    void startUnderALockRunsOnTheShippedSettings();

private:
    CaseSetting m_case;
    MemorySecretStore m_secrets;
};

void TestLockedStart::init()
{
    SecretStore::setInstance(&m_secrets);
    passwords::forgetAll();
    m_case.start();
    // The program's connection waits a moment for a lock.
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), kLockWaitMs).ok);
    // The report backgrounds, as beside the program.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY(!runDir.isEmpty());
    QVERIFY(QFile::link(QDir(runDir).filePath(QStringLiteral("image")), QStringLiteral("image")));
}

void TestLockedStart::cleanup()
{
    m_case.stop();
    global::resetToDefaults();
    passwords::forgetAll();
    SecretStore::setInstance(nullptr);
}

void TestLockedStart::startUnderALockRunsOnTheShippedSettings_data()
{
    QTest::addColumn<EarlierRun>("earlier");
    QTest::addColumn<bool>("serial");
    const QList<QPair<const char *, EarlierRun>> runs{
        {"nothing changed since shipped", [] {}},
        {"lb/in, English, forms",
         [] {
             inSettings([](connectconfig &s) {
                 s.measureCombo->setCurrentIndex(1);
                 s.measureSureButton->click();
                 s.languageCombo->setCurrentText(QStringLiteral("English"));
                 s.languageSureButton->click();
                 s.printModeCombo->setCurrentIndex(1);
                 s.printModeSureButton->click();
             });
         }},
        {"every setting changed",
         [] {
             {
                 MainWindow earlier;
                 earlier.doctorEdit->setText(QStringLiteral("李医生"));
                 earlier.doctorButton->click();
             }
             inSettings([](connectconfig &s) {
                 s.measureCombo->setCurrentIndex(1);
                 s.measureSureButton->click();
                 s.languageCombo->setCurrentText(QStringLiteral("português"));
                 s.languageSureButton->click();
                 s.printModeCombo->setCurrentIndex(1);
                 s.printModeSureButton->click();
                 s.sheetCombo->setCurrentText(QStringLiteral("BCA-K3"));
                 s.junrenCheck->setChecked(true);
                 s.sheetSureButton->click();
                 s.serverAddressEdit->setText(QStringLiteral("http://up.example/u"));
                 s.personAddressEdit->setText(QStringLiteral("http://person.example/p"));
                 s.reportAddressEdit->setText(QStringLiteral("http://rep.example/r"));
                 s.httpSaveButton->click();
                 s.backupEdit->setText(QStringLiteral("pictures-elsewhere"));
                 s.backupSaveButton->click();
                 s.imageModeCombo->setCurrentIndex(1);
                 s.imageModeSaveButton->click();
                 s.fontSizeEdit->setText(QStringLiteral("15"));
                 s.fontSizeSureButton->click();
                 s.ipEdit->setText(QStringLiteral("127.0.0.9"));
                 s.ipSureButton->click();
                 s.commModeCombo->setCurrentIndex(0);
                 s.commModeSureButton->click();
                 s.portCombo->setCurrentText(QStringLiteral("ttyS7"));
                 s.portSureButton->click();
                 s.dbChangeButton->click();
                 s.dbServerEdit->setText(QStringLiteral("127.0.0.7"));
                 s.dbNameEdit->setText(QStringLiteral("clinic"));
                 s.dbSaveButton->click();
                 s.ftpChangeButton->click();
                 s.ftpServerEdit->setText(QStringLiteral("127.0.0.8"));
                 s.ftpSaveButton->click();
                 s.ftpModeCombo->setCurrentIndex(0);
                 s.ftpModeSureButton->click();
             });
             // The mode closes the window once stored.
             inSettings([](connectconfig &s) {
                 s.dbModeCombo->setCurrentIndex(0);
                 s.dbModeSureButton->click();
             });
         }}};
    for (const auto &run : runs)
        for (bool serial : {true, false})
            QTest::addRow("%s, %s", run.first, serial ? "serial" : "tcp") << run.second << serial;
}

// The settings read at start while another program holds the database
// past the wait: every value in force is the shipped one, told once; the
// panel shows the registered person in those units, the doctor field the
// doctor in force; a PC-controlled test of that person, untouched, is
// accepted once the database is free and stores the register's height
// under the doctor in force; the stored settings stay as they were.
void TestLockedStart::startUnderALockRunsOnTheShippedSettings()
{
    QFETCH(EarlierRun, earlier);
    QFETCH(bool, serial);
    earlier();
    QVERIFY(!QTest::currentTestFailed());
    const QString storedBefore = storedSettings();

    // Started again as the program starts, the database held throughout.
    global::resetToDefaults();
    passwords::forgetAll();
    m_case.notifier().clear();
    DatabaseHolder other(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(other.isHolding());
    const QStringList complaints = settingstables::readStartupSettings();
    MainWindow w;
    w.show();
    QVERIFY(other.release());

    QCOMPARE(complaints.size(), 1);
    QVERIFY2(complaints.first().contains(QStringLiteral("软件使用默认设置")), qPrintable(complaints.first()));
    QCOMPARE(valuesInForce(), kShipped);
    // Told once: the window does not say it again.
    for (const QString &text : m_case.notifier().texts())
        QVERIFY2(!text.contains(QStringLiteral("默认设置")), qPrintable(text));
    // The window in the shipped units and language, the doctor in force.
    QCOMPARE(w.doctorEdit->text(), global::doctor);
    QCOMPARE(w.summaryTable->item(6, 0)->text(), QStringLiteral("体重(kg)"));
    // The Chinese window's toolbar (one or two rows) offers the advice.
    QVERIFY(!w.nutritionAction->associatedWidgets().isEmpty());

    // The register listed once the database is free (搜索 with nothing
    // typed lists everyone), the registered person picked, untouched: in cm.
    w.searchEdit->clear();
    w.searchButton->click();
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    QCOMPARE(w.heightEdit->text(), QStringLiteral("176.0"));
    QVERIFY(!w.inchEdit->isVisibleTo(&w));
    QCOMPARE(w.heightUnitLabel->text(), QStringLiteral("<font color='grey'>cm</font>"));

    // Measured: accepted, the register's height stored under the doctor in force.
    FakeInstrument fake;
    setUpFake(fake, 3);
    m_case.follow(fake);
    connectWindow(w, fake, serial, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
    m_case.notifier().clear();
    w.startTestButton->click();
    QVERIFY2(w.newFlag == 2, qPrintable(m_case.notifier().texts().join(QLatin1Char('\n'))));
    QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
    QVERIFY(stored.first().at(1).toBool());
    QVERIFY(waitUntil([&] { return !fake.underPcControl() && w.newFlag == 0; }, kConnectMs));
    QSqlQuery row;
    row.prepare(QStringLiteral("SELECT UID, Height, Doctor FROM Result WHERE TestID = ?"));
    row.addBindValue(stored.first().at(0).toString());
    QVERIFY(row.exec() && row.next());
    QCOMPARE(row.value(0).toString(), QStringLiteral("12"));
    QCOMPARE(row.value(1).toDouble(), 176.0);
    QCOMPARE(row.value(2).toString(), QString());
    w.disconnectButton->click();

    // Nothing saved over what could not be read.
    QCOMPARE(storedSettings(), storedBefore);
}

QTEST_MAIN(TestLockedStart)
#include "tst_lockedstart.moc"
