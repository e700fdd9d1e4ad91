// The main window and the remote database: the start-up connection with the
// password from the credential store, the "远程数据库" button and its status
// texts in the UI language, and the write-back of every stored result.
#include "global.h"
#include "mainwindow.h"
#include "measurementflow.h"
#include "peerprocess.h"
#include "postgrestestserver.h"
#include "recordingnotifier.h"
#include "remotedatabase.h"
#include "remotemaps.h"
#include "remotetables.h"
#include "resultfixtures.h"
#include "resulttable.h"
#include "secretstore.h"
#include "testenv.h"
#include "startup.h"
#include "station.h"
#include "testpace.h"
#include "writeback.h"
#include "resultinfocus.h"
#include "resultexport.h"
#include "resultimport.h"
#include "connectconfig.h"
#include "myqcombobox.h"

#include <QDir>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestRemoteDbWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startUpConnectsWithTheStoredPassword();
    void buttonShowsTheStateInTheUiLanguage_data();
    void buttonShowsTheStateInTheUiLanguage();
    void storedResultsAreWrittenBackByMode_data();
    void storedResultsAreWrittenBackByMode();
    void resultIsSentAgainByHand_data();
    void resultIsSentAgainByHand();
    void writeBackModeChosenAgainWritesTheNextResult_data();
    void writeBackModeChosenAgainWritesTheNextResult();
    void settingsSavedInTheDialogAreUsedFromTheNextRequest_data();
    void settingsSavedInTheDialogAreUsedFromTheNextRequest();
    void notConnectingChosenInTheSettingsIsShownBesideTheButton();

private:
    // The remote settings in table DB, as the settings dialog stores them.
    void storeSettings(int mode);
    void giveStationItsSettings(MainWindow &w);
    int remoteRows(const QString &testID);
    // The database mode chosen in the settings dialog, as the operator does.
    void chooseMode(int mode);
    // A stored result as the station's flow announces it after a
    // measurement; its write-back's outcome once it is in.
    remotedb::RemoteDatabase::WriteOutcome storeAndWait(measurement::MeasurementFlow &flow,
                                                         measurement::Station &station, const QString &testID);

    std::unique_ptr<PostgresTestServer> m_pg;
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<RecordingNotifier> m_notifier;
    MemorySecretStore m_store;
};

void TestRemoteDbWindow::initTestCase()
{
    m_pg = std::make_unique<PostgresTestServer>();
    QVERIFY2(m_pg->start(), qPrintable(m_pg->errorString()));
    QString error;
    QVERIFY2(m_pg->execAsSuperUser(remoteTables(false, m_pg->user()), &error), qPrintable(error));
    SecretStore::setInstance(&m_store);
}

void TestRemoteDbWindow::cleanupTestCase()
{
    SecretStore::setInstance(nullptr);
    m_pg.reset();
}

void TestRemoteDbWindow::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    // The login timeout for the test's own server, read by every window's
    // station (giveStationItsSettings).
    QVERIFY(PostgresTestServer::writeLoginTimeout(m_dir->filePath(QStringLiteral("software.ini"))));
    global::resetToDefaults();
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    passwords::forgetAll();
    m_store.entries.clear();
    m_store.reachable = true;
    m_store.entries.insert(passwords::storeKey(QStringLiteral("DBpassword")), m_pg->password());
    m_notifier = std::make_unique<RecordingNotifier>();
}

void TestRemoteDbWindow::cleanup()
{
    m_notifier.reset();
    closeDefaultDatabase();
    m_dir.reset();
}

void TestRemoteDbWindow::giveStationItsSettings(MainWindow &w)
{
    // As start-up hands the station the settings file, before the window's
    // first connection.
    w.station().readSettings(m_dir->filePath(QStringLiteral("software.ini")));
}

void TestRemoteDbWindow::storeSettings(int mode)
{
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("UPDATE DB SET DBserver=?, DBtype='PostgreSQL', DBname=?, DBaccount=?, "
                                     "DBpassword='', DBmode=?")));
    q.addBindValue(QStringLiteral("%1:%2").arg(m_pg->host()).arg(m_pg->port()));
    q.addBindValue(m_pg->database());
    q.addBindValue(m_pg->user());
    q.addBindValue(mode);
    QVERIFY(q.exec());
}

int TestRemoteDbWindow::remoteRows(const QString &testID)
{
    QString error;
    const QList<QVariantList> rows = m_pg->queryAsSuperUser(
        QStringLiteral("SELECT count(*) FROM Result WHERE TestID = '%1'").arg(testID), &error);
    return error.isEmpty() ? rows.value(0).value(0).toInt() : -1;
}

void TestRemoteDbWindow::startUpConnectsWithTheStoredPassword()
{
    storeSettings(1);
    // The program as it starts: it opens the remote database by itself.
    {
        const std::unique_ptr<StartedProgram> program = startQuenmorax(*qApp);
        QVERIFY(program);
        // Only the credential store knows the password: the table's is empty.
        QTRY_COMPARE_WITH_TIMEOUT(program->window().remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"),
                                  pacedMs(PostgresTestServer::kLoginWaitMs));
    }
    qInstallMessageHandler(nullptr);
}

void TestRemoteDbWindow::buttonShowsTheStateInTheUiLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zh connected") << "简体中文" << "" << 0 << "" << "连接远程数据库成功";
    QTest::newRow("en connected") << "English" << "tarnwick_en_CN.qm" << 0 << "" << "Remote database connected";
    QTest::newRow("pt connected") << "português" << "tarnwick_pt_CN.qm" << 1 << ""
                                  << "Banco de dados remoto conectado";
    QTest::newRow("en wrong password") << "English" << "tarnwick_en_CN.qm" << 0 << "wrong"
                                       << "Connecting the remote database failed: ";
    QTest::newRow("pt no connection") << "português" << "tarnwick_pt_CN.qm" << 2 << "" << "Sem conexão";
    QTest::newRow("zh no connection") << "简体中文" << "" << 2 << "" << "不连接远程数据库";
}

void TestRemoteDbWindow::buttonShowsTheStateInTheUiLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, qm);
    QFETCH(int, mode);
    QFETCH(QString, password);
    QFETCH(QString, shown);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
        QCoreApplication::installTranslator(&translator);
    }
    storeSettings(2); // nothing at start
    global::language = language;
    MainWindow w;
    giveStationItsSettings(w);
    global::DBmode = mode; // as the settings dialog sets it, at once
    if (!password.isEmpty())
        global::DBpassword = password;
    QSignalSpy done(&w.station(), &measurement::Station::remoteConnectFinished);
    w.remoteDBButton->click();
    QVERIFY(done.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    // A failure is followed by the server's reason.
    if (shown.endsWith(QStringLiteral(": ")))
        QVERIFY2(w.remoteStateEdit->text().startsWith(shown) && w.remoteStateEdit->text().size() > shown.size() + 4,
                 qPrintable(w.remoteStateEdit->text()));
    else
        QCOMPARE(w.remoteStateEdit->text(), shown);
    QCoreApplication::removeTranslator(&translator);
}

void TestRemoteDbWindow::storedResultsAreWrittenBackByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::newRow("connect and write back") << 0 << 1;
    QTest::newRow("connect only") << 1 << 0;
}

void TestRemoteDbWindow::storedResultsAreWrittenBackByMode()
{
    QFETCH(int, mode);
    QFETCH(int, rows);
    storeSettings(mode);
    // The station's flow announces a stored result as after a measurement.
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
    // As the program opens it at start, with its settings and those the window read.
    giveStationItsSettings(w);
    station.connectRemoteDatabase();
    QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));

    const QString testID = QStringLiteral("2026121314000%1").arg(mode);
    storage::ResultValues row;
    row.TestID = testID;
    row.UID = QStringLiteral("P7");
    row.Name = QStringLiteral("Zé");
    row.Weight = 61.5;
    // Stored, as the flow stores it before it tells.
    QString error;
    QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));
    emit flow.resultStored(testID, row, QDir(m_dir->path()).filePath(QStringLiteral("P7_x.jpg")));
    // Requests run in order: once the lookup is answered, a write-back would have run.
    QSignalSpy looked(&station, &measurement::Station::remotePersonLookedUp);
    station.lookUpRemotePerson(QStringLiteral("R100"));
    QVERIFY(looked.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    QCOMPARE(remoteRows(testID), rows);
    // The destination line: written in mode 0; mode 1 writes nothing by itself.
    QCOMPARE(w.destinationOutcomes.outcome(DestinationOutcomes::RemoteDatabase).state,
             rows ? DestinationOutcomes::State::Written : DestinationOutcomes::State::NotConfigured);
    if (rows) {
        const QList<QVariantList> stored = m_pg->queryAsSuperUser(
            QStringLiteral("SELECT ImgFile, Name, Weight FROM Result WHERE TestID = '%1'").arg(testID),
            &error);
        QCOMPARE(stored.value(0).value(0).toString(), QStringLiteral("P7_x.jpg"));
        QCOMPARE(stored.value(0).value(1).toString(), QStringLiteral("Zé"));
        QCOMPARE(stored.value(0).value(2).toDouble(), 61.5);
    }
}

void TestRemoteDbWindow::resultIsSentAgainByHand_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("imported"); // stored by the data list's import, not by a measurement
    QTest::newRow("connect and write back") << 0 << true << false;
    QTest::newRow("connect only") << 1 << true << false;
    QTest::newRow("no connection") << 2 << false << false;
    // A file's numbers are stored as the file writes them, more decimals
    // than a measurement's and empty ones empty: they go out so.
    QTest::newRow("imported, decimals and empty numbers") << 0 << true << true;
}

// "上传数据" on the result in focus: in modes 0 and 1 its stored row goes to
// the remote result table, every mapped column as stored here, a second
// time over the row written the first time.
void TestRemoteDbWindow::resultIsSentAgainByHand()
{
    QFETCH(int, mode);
    QFETCH(bool, sent);
    QFETCH(bool, imported);
    storeSettings(mode);
    const QString testID = imported ? QStringLiteral("20250102030405") : QStringLiteral("2026121315000%1").arg(mode);
    storage::ResultValues row = distinctResultRow(testID);
    row.backupAddress = QDir(m_dir->path()).filePath(QStringLiteral("P1_%1.jpg").arg(testID));
    QString error;
    if (imported) {
        // The file of another site's program: a weight of two decimals, no body fat.
        row.Height = 170;
        QStringList line;
        for (const QString &column : records::exportColumns())
            line << storage::resultColumnValue(row, column).toString();
        line[records::exportColumns().indexOf(QStringLiteral("Weight"))] = QStringLiteral("65.45");
        line[records::exportColumns().indexOf(QStringLiteral("Fat"))] = QString();
        const records::ImportOutcome outcome = records::importResults(
            (records::exportHeader() + QStringLiteral("\r\n")).toUtf8() + records::exportLine(line));
        QVERIFY2(outcome.ok && outcome.stored == 1,
                 qPrintable(outcome.error + outcome.notStored.value(0).reason));
    } else {
        QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));
    }

    MainWindow w;
    measurement::Station &station = w.station();
    if (mode != 2) {
        // As the program opens it at start, with the settings the window read.
        QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
        giveStationItsSettings(w);
        station.connectRemoteDatabase();
        QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
        QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));
    }
    global::resultInFocus().setTestID(testID);
    QSignalSpy written(&station, &measurement::Station::remoteWriteFinished);
    QSignalSpy looked(&station, &measurement::Station::remotePersonLookedUp);
    // Sent twice: a new remote row, then the same row written again.
    for (const auto outcome : {remotedb::RemoteDatabase::WriteOutcome::Inserted,
                               remotedb::RemoteDatabase::WriteOutcome::Updated}) {
        w.uploadAction->trigger();
        if (!sent) {
            // Requests run in order: once a lookup is answered, a write would have run.
            station.lookUpRemotePerson(QStringLiteral("R100"));
            QVERIFY(looked.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
            QCOMPARE(written.size(), 0);
            QCOMPARE(remoteRows(testID), 0);
            return;
        }
        QVERIFY(written.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
        const QList<QVariant> finished = written.takeFirst();
        QCOMPARE(finished.at(0).toString(), testID);
        QVERIFY2(finished.at(1).value<remotedb::RemoteDatabase::WriteOutcome>() == outcome,
                 qPrintable(finished.at(2).toString()));
    }
    QCOMPARE(remoteRows(testID), 1);

    // Every column the mapping names holds the local row's value.
    const remotedb::NameMap map = remotedb::loadResultMap();
    const std::optional<QSqlRecord> local = storage::ResultTable().load(testID, &error);
    QVERIFY2(local, qPrintable(error));
    QStringList fields, remoteNames;
    for (const QString &field : remotedb::updatedFields() + QStringList{QStringLiteral("UID")}) {
        if (!map.name(field).isEmpty()) {
            fields << field;
            remoteNames << map.name(field);
        }
    }
    QVERIFY2(fields.size() > 150, qPrintable(QString::number(fields.size())));
    const QList<QVariantList> stored = m_pg->queryAsSuperUser(
        QStringLiteral("SELECT %1, %2 FROM Result WHERE TestID = '%3'")
            .arg(remoteNames.join(QStringLiteral(", ")), map.name(QStringLiteral("ImgFile")), testID),
        &error);
    QVERIFY2(error.isEmpty() && stored.size() == 1, qPrintable(error));
    const QVariantList remoteRow = stored.first();
    QCOMPARE(remoteRow.size(), fields.size() + 1);
    for (int i = 0; i < fields.size(); ++i) {
        const QString here = local->value(fields.at(i)).toString();
        const QString there = remoteRow.at(i).toString();
        bool numeric = false;
        const double number = here.toDouble(&numeric);
        if (numeric)
            QVERIFY2(qFuzzyCompare(there.toDouble(), number),
                     qPrintable(QStringLiteral("%1: %2 here, %3 there").arg(fields.at(i), here, there)));
        else
            QVERIFY2(there == here, qPrintable(QStringLiteral("%1: %2 here, %3 there").arg(fields.at(i), here, there)));
    }
    if (!imported)
        QCOMPARE(remoteRow.last().toString(), QStringLiteral("P1_%1.jpg").arg(testID));
    else { // as stored: no rounding to a measurement's decimals, nothing made of nothing
        QCOMPARE(remoteRow.at(fields.indexOf(QStringLiteral("Weight"))).toString(), QStringLiteral("65.45"));
        QVERIFY(remoteRow.at(fields.indexOf(QStringLiteral("Fat"))).isNull());
    }
}

void TestRemoteDbWindow::chooseMode(int mode)
{
    connectconfig dialog;
    dialog.dbModeCombo->setCurrentIndex(mode);
    dialog.dbModeSureButton->click();
    QCOMPARE(global::DBmode, mode);
}

remotedb::RemoteDatabase::WriteOutcome TestRemoteDbWindow::storeAndWait(measurement::MeasurementFlow &flow,
                                                                         measurement::Station &station,
                                                                         const QString &testID)
{
    storage::ResultValues row = distinctResultRow(testID);
    row.backupAddress = QDir(m_dir->path()).filePath(QStringLiteral("P1_%1.jpg").arg(testID));
    QString error;
    if (!storage::ResultTable().insert(row, &error))
        qFatal("result not stored: %s", qPrintable(error));
    QSignalSpy written(&station, &measurement::Station::remoteWriteFinished);
    emit flow.resultStored(testID, row, row.backupAddress);
    if (!written.wait(pacedMs(PostgresTestServer::kLoginWaitMs)) || written.first().at(0).toString() != testID)
        return remotedb::RemoteDatabase::WriteOutcome::Skipped; // no write at all
    if (!written.first().at(2).toString().isEmpty())
        qWarning().noquote() << "write-back:" << written.first().at(2).toString();
    return written.first().at(1).value<remotedb::RemoteDatabase::WriteOutcome>();
}

void TestRemoteDbWindow::writeBackModeChosenAgainWritesTheNextResult_data()
{
    QTest::addColumn<int>("startMode");
    QTest::newRow("started without a connection") << 2;
    QTest::newRow("connected, then \"不连接\" and the button") << 0;
}

// "自动连接-自动上传" chosen again after "不连接": the next stored result is
// written, its write making the connection as after a database that was
// down, without "远程数据库" pressed first.
void TestRemoteDbWindow::writeBackModeChosenAgainWritesTheNextResult()
{
    QFETCH(int, startMode);
    storeSettings(startMode);
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    giveStationItsSettings(w);
    QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
    station.connectRemoteDatabase(); // as at start
    QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    if (startMode == 0) {
        QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));
        chooseMode(2);
        w.remoteDBButton->click();
        QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    }
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("不连接远程数据库"));
    chooseMode(0);

    const QString testID = QStringLiteral("2026121316000%1").arg(startMode);
    QCOMPARE(storeAndWait(flow, station, testID), remotedb::RemoteDatabase::WriteOutcome::Inserted);
    QCOMPARE(remoteRows(testID), 1);
    QCOMPARE(w.destinationOutcomes.outcome(DestinationOutcomes::RemoteDatabase).state,
             DestinationOutcomes::State::Written);
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));
}

void TestRemoteDbWindow::settingsSavedInTheDialogAreUsedFromTheNextRequest_data()
{
    QTest::addColumn<bool>("storeReachable"); // the system's credential store
    QTest::addColumn<bool>("lookupFirst");    // a person looked up before a result is stored
    QTest::newRow("next result") << true << false;
    QTest::newRow("next result, credential store down") << false << false;
    QTest::newRow("next person lookup") << true << true;
}

// The remote database's server, account and password saved in "连接与设置"
// are used from the next write or lookup on, as the FTP settings are; with
// the credential store down, the password typed holds for this run.
void TestRemoteDbWindow::settingsSavedInTheDialogAreUsedFromTheNextRequest()
{
    QFETCH(bool, storeReachable);
    QFETCH(bool, lookupFirst);
    // At start: another site's server, and no password it would take.
    storeSettings(0);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("UPDATE DB SET DBserver='%1:%2', DBaccount='nobody'")
                       .arg(m_pg->host())
                       .arg(peers::freeLoopbackPort())));
    m_store.entries.clear();
    m_store.reachable = storeReachable;
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    giveStationItsSettings(w);
    QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
    station.connectRemoteDatabase();
    QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    QVERIFY2(w.remoteStateEdit->text().startsWith(QStringLiteral("连接远程数据库失败")),
             qPrintable(w.remoteStateEdit->text()));

    {
        connectconfig dialog;
        dialog.dbChangeButton->click();
        dialog.dbServerEdit->setText(QStringLiteral("%1:%2").arg(m_pg->host()).arg(m_pg->port()));
        dialog.dbTypeCombo->setCurrentText(QStringLiteral("PostgreSQL"));
        dialog.dbNameEdit->setText(m_pg->database());
        dialog.dbAccountEdit->setText(m_pg->user());
        dialog.dbPasswordEdit->setText(m_pg->password());
        dialog.dbSaveButton->click();
    }
    m_store.reachable = true;
    const QString said = m_notifier->texts().value(m_notifier->texts().size() - 1);
    QVERIFY2(storeReachable ? said == QStringLiteral("远程数据库信息修改成功！")
                            : said.contains(QStringLiteral("只在本次运行中有效")),
             qPrintable(said));

    if (lookupFirst) {
        QSignalSpy looked(&station, &measurement::Station::remotePersonLookedUp);
        station.lookUpRemotePerson(QStringLiteral("R100"));
        QVERIFY(looked.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
        QVERIFY2(looked.first().at(2).toBool(), qPrintable(w.remoteStateEdit->text())); // the database was asked
        QCOMPARE(looked.first().at(1).value<personsearch::RemoteLookup>().status,
                 personsearch::RemoteLookup::Found);
    }
    const QString testID = QStringLiteral("202612131700%1").arg(int(storeReachable) * 10 + int(lookupFirst), 2, 10,
                                                                QLatin1Char('0'));
    QCOMPARE(storeAndWait(flow, station, testID), remotedb::RemoteDatabase::WriteOutcome::Inserted);
    QCOMPARE(remoteRows(testID), 1);
    if (!lookupFirst) // (a person found tells in the box that it is taken over)
        QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));
}

// "不连接" chosen in the settings while the remote database is connected:
// once the settings are closed the box beside "远程数据库" says so, and no
// longer that the connection stands.
void TestRemoteDbWindow::notConnectingChosenInTheSettingsIsShownBesideTheButton()
{
    storeSettings(0);
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    giveStationItsSettings(w);
    QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
    station.connectRemoteDatabase();
    QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));

    connect(&w, &MainWindow::dialogOpened, this, [](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [dialog] {
            if (auto *settings = qobject_cast<connectconfig *>(dialog)) {
                settings->dbModeCombo->setCurrentIndex(2); // "不连接"
                settings->dbModeSureButton->click();
            }
            dialog->reject();
        });
    });
    w.configAction->trigger();
    QCOMPARE(global::DBmode, 2);
    QTRY_COMPARE_WITH_TIMEOUT(w.remoteStateEdit->text(), QStringLiteral("不连接远程数据库"), pacedMs(30000));
}

QTEST_MAIN(TestRemoteDbWindow)
#include "tst_remotedb_window.moc"
