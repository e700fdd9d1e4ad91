// The uploads: one stored result end to end from the fake instrument (one
// JSON post, one picture post, the picture on the FTP server and one row in
// the remote database), by the measurement station without a window and by
// the main window that shows it; and the "上传数据" action on the result in
// focus.
#include "destinationoutcomes.h"
#include "e2ekit.h"
#include "fixtureresult.h"
#include "ftptestserver.h"
#include "httptestserver.h"
#include "measurementflow.h"
#include "messagelog.h"
#include "postgrestestserver.h"
#include "printers.h"
#include "remotedatabase.h"
#include "remotetables.h"
#include "resulttable.h"
#include "resultuploads.h"
#include "secretstore.h"
#include "station.h"
#include "resultinfocus.h"
#include "resultdlg.h"
#include "testpace.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>

#include <memory>

using namespace e2ekit;

namespace {
// The wait for every destination's outcome: beyond the program's own
// transfer timeout (30 s), so a slow transfer is told by the program.
constexpr int kUploadWaitMs = 60000;

// A small whole JPEG, as a saved report picture is (one cut short would be
// made again before it is sent by hand).
QByteArray smallJpeg()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}
} // namespace

class TestUploadWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void storedResultIsUploadedOnce_data();
    void storedResultIsUploadedOnce();
    void uploadActionSendsTheResultInFocus();
    void aPictureMissingOrCutIsMadeAgainBeforeItIsSent_data();
    void aPictureMissingOrCutIsMadeAgainBeforeItIsSent();
    void batchPrintLeavesTheResultShown();
    void failureStaysInSight_data();
    void failureStaysInSight();
    void uploadOfATestIDWithoutARowSaysSo();
    void eachAnswerBelongsToItsSend_data();
    void eachAnswerBelongsToItsSend();
    void batchEndsWithACountPerDestination();

private:
    void storeRemoteSettings();
    // The login timeout for the test's own PostgreSQL, through the settings
    // file in the case's folder as start-up hands it to the station.
    static void giveLoginTimeout(measurement::Station &station);
    // The remote database settings in force, as start-up reads them (write-back mode).
    void useRemoteGlobals();
    void setUploadSettings();
    int remoteRows(const QString &testID);

    std::unique_ptr<PostgresTestServer> m_pg;
    std::unique_ptr<FtpTestServer> m_ftp;
    std::unique_ptr<HttpTestServer> m_http;
    MemorySecretStore m_store;
    CaseSetting m_case;
};

void TestUploadWindow::initTestCase()
{
    m_pg = std::make_unique<PostgresTestServer>();
    QVERIFY2(m_pg->start(), qPrintable(m_pg->errorString()));
    QString error;
    QVERIFY2(m_pg->execAsSuperUser(remoteTables(false, m_pg->user()), &error), qPrintable(error));
    m_ftp = std::make_unique<FtpTestServer>();
    QVERIFY2(m_ftp->start(), qPrintable(m_ftp->errorString()));
    QVERIFY(QDir(m_ftp->rootPath()).mkpath(QStringLiteral("reports")));
    SecretStore::setInstance(&m_store);
}

void TestUploadWindow::cleanupTestCase()
{
    SecretStore::setInstance(nullptr);
    m_ftp.reset();
    m_pg.reset();
}

void TestUploadWindow::init()
{
    m_case.start();
    passwords::forgetAll();
    m_store.entries.clear();
    m_store.entries.insert(passwords::storeKey(QStringLiteral("DBpassword")), m_pg->password());
    m_http = std::make_unique<HttpTestServer>();
    QVERIFY2(m_http->listen(), qPrintable(m_http->errorString()));
    m_http->route("POST", QStringLiteral("/result"), HttpTestResponse::json(R"({"code":"ok"})"));
    m_http->route("POST", QStringLiteral("/picture"), HttpTestResponse::text("ok"));
}

void TestUploadWindow::cleanup()
{
    m_http.reset();
    m_case.stop();
}

void TestUploadWindow::storeRemoteSettings()
{
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("UPDATE DB SET DBserver=?, DBtype='PostgreSQL', DBname=?, DBaccount=?, "
                                     "DBpassword='', DBmode=0")));
    q.addBindValue(QStringLiteral("%1:%2").arg(m_pg->host()).arg(m_pg->port()));
    q.addBindValue(m_pg->database());
    q.addBindValue(m_pg->user());
    QVERIFY(q.exec());
}

void TestUploadWindow::giveLoginTimeout(measurement::Station &station)
{
    const QString ini = QDir::current().filePath(QStringLiteral("software.ini"));
    QVERIFY(PostgresTestServer::writeLoginTimeout(ini));
    station.readSettings(ini);
}

void TestUploadWindow::useRemoteGlobals()
{
    global::DBmode = 0;
    global::DBtype = QStringLiteral("PostgreSQL");
    global::DBserver = QStringLiteral("%1:%2").arg(m_pg->host()).arg(m_pg->port());
    global::DBname = m_pg->database();
    global::DBaccount = m_pg->user();
    global::DBpassword = m_pg->password();
}

// As the settings dialog leaves them in force.
void TestUploadWindow::setUploadSettings()
{
    global::ServerAddress = m_http->url(QStringLiteral("/result")).toString();
    global::ReportAddress = m_http->url(QStringLiteral("/picture")).toString();
    global::FTPmode = 0;
    global::FTPserverIP = m_ftp->host();
    global::FTPport = QString::number(m_ftp->port());
    global::FTPuser = m_ftp->user();
    global::FTPpwd = m_ftp->password();
    global::FTPpath = QStringLiteral("reports");
}

int TestUploadWindow::remoteRows(const QString &testID)
{
    QString error;
    const QList<QVariantList> rows = m_pg->queryAsSuperUser(
        QStringLiteral("SELECT count(*) FROM Result WHERE TestID = '%1'").arg(testID), &error);
    return error.isEmpty() ? rows.value(0).value(0).toInt() : -1;
}

void TestUploadWindow::storedResultIsUploadedOnce_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("the station alone") << false;
    QTest::newRow("the main window") << true;
}

void TestUploadWindow::storedResultIsUploadedOnce()
{
    QFETCH(bool, window);
    storeRemoteSettings();
    FakeInstrument fake;
    setUpFake(fake, 3);

    std::unique_ptr<MainWindow> w;
    std::unique_ptr<measurement::Station> alone;
    if (window) {
        w = std::make_unique<MainWindow>(); // it reads the stored settings
    } else {
        alone = std::make_unique<measurement::Station>();
        useRemoteGlobals();
    }
    measurement::Station &station = window ? w->station() : *alone;
    giveLoginTimeout(station);
    StationWatch watch;
    watch.watch(station);
    QString remoteState;
    connect(&station, &measurement::Station::remoteConnectionChanged, this,
            [&](const QString &text) { remoteState = text; });
    QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
    if (window)
        w->remoteDBButton->click();
    else
        station.connectRemoteDatabase();
    QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    QCOMPARE(remoteState, QStringLiteral("连接远程数据库成功"));
    if (window)
        QCOMPARE(w->remoteStateEdit->text(), QStringLiteral("连接远程数据库成功"));
    setUploadSettings();
    m_case.follow(fake);
    if (window) {
        e2ekit::connectWindow(*w, fake, false, m_case.pictures());
        if (QTest::currentTestFailed())
            return;
        selectFixturePerson(*w);
    } else {
        connectStation(station, watch, fake, false, m_case.pictures());
        if (QTest::currentTestFailed())
            return;
    }

    QSignalSpy stored(&station, &measurement::Station::resultStored);
    DestinationOutcomes outcomes;
    connect(&station, &measurement::Station::destinationsChanged, this,
            [&](const DestinationOutcomes &now) { outcomes = now; });
    fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
    QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    const QString testID = stored.first().at(0).toString();
    // Every destination answered, and each took the result.
    QVERIFY2(waitUntil([&] { return outcomes.testID() == testID && !outcomes.pending(); }, kUploadWaitMs),
             qPrintable(outcomes.text()));
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d)
        QVERIFY2(outcomes.outcome(DestinationOutcomes::Destination(d)).state == DestinationOutcomes::State::Written,
                 qPrintable(outcomes.text()));

    // One JSON post of the stored row, one picture, one FTP file, one remote row.
    const QString picture = QStringLiteral("12_%1.jpg").arg(testID);
    int json = 0, pictures = 0;
    for (const HttpTestRequest &r : m_http->requests()) {
        if (r.path == QLatin1String("/result")) {
            ++json;
            const QJsonObject o = r.json().array().at(0).toObject();
            QCOMPARE(o.value(QStringLiteral("testID")).toString(), testID);
            QCOMPARE(o.value(QStringLiteral("memberid")).toString(), QStringLiteral("12"));
        } else if (r.path == QLatin1String("/picture")) {
            ++pictures;
            QCOMPARE(r.multipartParts().value(0).fileName, picture);
            QCOMPARE(r.multipartParts().value(0).data, readFile(QDir(m_case.pictures()).filePath(picture)));
        }
    }
    QCOMPARE(json, 1);
    QCOMPARE(pictures, 1);
    QCOMPARE(readFile(m_ftp->rootPath() + QStringLiteral("/reports/") + picture),
             readFile(QDir(m_case.pictures()).filePath(picture)));
    QCOMPARE(remoteRows(testID), 1);
    if (window) // the window shows where the result went
        QVERIFY2(!w->destinationLabel->isHidden(), qPrintable(w->destinationLabel->text()));
    fake.stop();
}

void TestUploadWindow::uploadActionSendsTheResultInFocus()
{
    MainWindow w;
    setUploadSettings();
    global::FTPmode = 2;
    global::DBmode = 2;
    QString error;
    storage::ResultValues row;
    row.TestID = QStringLiteral("20261213101010");
    row.UID = QStringLiteral("12");
    row.Doctor = QStringLiteral("王医生");
    row.Weight = 61.5;
    row.backupAddress = QDir(m_case.pictures()).filePath(QStringLiteral("12_20261213101010.jpg"));
    QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));
    const QByteArray picture = smallJpeg();
    QFile saved(row.backupAddress);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(picture);
    saved.close();
    global::backupAddress = m_case.pictures();
    global::doctor = QStringLiteral("now on duty");

    // Nothing in focus: the operator is told, nothing goes out.
    m_case.notifier().clear();
    global::resultInFocus().setTestID(QStringLiteral("0"));
    w.uploadAction->trigger();
    QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("没有测试数据！")});
    QCOMPARE(m_case.notifier().messages.value(0).title, QStringLiteral("上传数据"));
    global::resultInFocus().setTestID(row.TestID);
    w.uploadAction->trigger();
    QVERIFY(waitUntil([&] { return m_http->requests().size() >= 2 && !w.destinationOutcomes.pending(); }, kUploadWaitMs));
    QCOMPARE(m_http->requests().size(), 2);
    for (const HttpTestRequest &r : m_http->requests()) {
        if (r.path == QLatin1String("/result")) {
            // As stored: the operator of the result, not the one on duty now.
            const QJsonObject o = r.json().array().at(0).toObject();
            QCOMPARE(o.value(QStringLiteral("Doctor")).toString(), QStringLiteral("王医生"));
            QCOMPARE(o.value(QStringLiteral("Weight")).toString(), QStringLiteral("61.5"));
        } else {
            QCOMPARE(r.multipartParts().value(0).data, picture);
        }
    }
    // The destination line tells what became of it; the box beside the
    // remote database's button is about that connection alone.
    QVERIFY2(waitUntil([&] { return !w.destinationLabel->text().contains(QStringLiteral("进行中")); }, kUploadWaitMs),
             qPrintable(w.destinationLabel->text()));
    QVERIFY2(w.destinationLabel->toolTip().contains(QStringLiteral("数据上传: 已完成"))
                 && w.destinationLabel->toolTip().contains(QStringLiteral("报告图片上传: 已完成")),
             qPrintable(w.destinationLabel->toolTip()));
    QVERIFY2(!w.remoteStateEdit->text().contains(QStringLiteral("上传")), qPrintable(w.remoteStateEdit->text()));
}

// A result whose report picture the program did not get to write whole
// (stopped between the row and the picture) is sent by hand with a picture
// made again from the stored result: a whole JPEG, the one now saved.
void TestUploadWindow::aPictureMissingOrCutIsMadeAgainBeforeItIsSent_data()
{
    QTest::addColumn<bool>("cut"); // else missing
    QTest::newRow("missing") << false;
    QTest::newRow("cut short") << true;
}

void TestUploadWindow::aPictureMissingOrCutIsMadeAgainBeforeItIsSent()
{
    QFETCH(bool, cut);
    MainWindow w;
    setUploadSettings();
    global::FTPmode = 2;
    global::DBmode = 2;
    QString error;
    storage::ResultValues row = fixtureResult(QStringLiteral("20261213111111"));
    row.backupAddress = QDir(m_case.pictures()).filePath(row.UID + QLatin1Char('_') + row.TestID + QStringLiteral(".jpg"));
    QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));
    if (cut) {
        const QByteArray whole = smallJpeg();
        QFile saved(row.backupAddress);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(whole.left(whole.size() / 2));
        saved.close();
    }
    global::backupAddress = m_case.pictures();
    global::resultInFocus().setTestID(row.TestID);
    w.uploadAction->trigger();
    // Every send ended (a picture not sent is no request).
    QVERIFY(waitUntil([&] { return !m_http->requests().isEmpty() && !w.destinationOutcomes.pending(); }, kUploadWaitMs));
    QByteArray sent;
    for (const HttpTestRequest &r : m_http->requests()) {
        if (r.path != QLatin1String("/result"))
            sent = r.multipartParts().value(0).data;
    }
    QVERIFY2(sent.startsWith("\xFF\xD8") && sent.endsWith("\xFF\xD9"), "the picture sent is no whole JPEG");
    QVERIFY(!QImage::fromData(sent, "JPG").isNull());
    QFile saved(row.backupAddress);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), sent);
    QVERIFY2(waitUntil([&] { return !w.destinationLabel->text().contains(QStringLiteral("进行中")); }, kUploadWaitMs),
             qPrintable(w.destinationLabel->text()));
    QVERIFY2(w.destinationLabel->toolTip().contains(QStringLiteral("报告图片上传: 已完成")),
             qPrintable(w.destinationLabel->toolTip()));
}

// "批量打印" in the data list prints the results chosen and leaves the
// result shown in focus: "上传数据" afterwards sends the result the window
// shows, not the last page printed.
void TestUploadWindow::batchPrintLeavesTheResultShown()
{
    global::printMode = QStringLiteral("0"); // plain paper
    const QStringList testIDs{QStringLiteral("20241101090000"), QStringLiteral("20241102090000"),
                              QStringLiteral("20241103090000")};
    for (const QString &testID : testIDs) {
        storage::ResultValues row;
        row.TestID = testID;
        row.UID = QStringLiteral("12");
        row.Name = QStringLiteral("张伟");
        row.Sex = QStringLiteral("男");
        row.BirthYear = 1985;
        row.Weight = 70;
        QString error;
        QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));
    }
    MainWindow w;
    setUploadSettings();
    global::FTPmode = 2;
    global::DBmode = 2;
    selectFixturePerson(w);
    PdfPrinterProvider printers(QDir(m_case.pictures()).filePath(QStringLiteral("batch.pdf")));
    PrinterProvider::setInstance(&printers);
    connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto *list = qobject_cast<resultdlg *>(dialog);
            QVERIFY(list);
            // The middle result clicked, then every result chosen: the list
            // prints newest first, so its last page is the oldest.
            for (int row = 0; row < list->model->rowCount(); ++row) {
                const QModelIndex index = list->model->index(row, 1);
                if (index.data().toString() == testIDs.at(1))
                    QTest::mouseClick(list->tableView->viewport(), Qt::LeftButton, {},
                                      list->tableView->visualRect(index).center());
            }
            list->selectAllButton->click();
            list->printButton->click();
            dialog->reject();
        });
    });
    w.dataListAction->trigger();
    PrinterProvider::setInstance(nullptr);
    QCOMPARE(printers.jobs(), 1);
    const QString shown = w.summaryTable->item(1, 1)->text();
    QCOMPARE(shown, testIDs.at(1));

    m_case.notifier().clear();
    w.uploadAction->trigger();
    QVERIFY(waitUntil([&] { return !m_http->requests().isEmpty() && !w.destinationOutcomes.pending(); },
                      kUploadWaitMs));
    QStringList sent;
    for (const HttpTestRequest &r : m_http->requests()) {
        if (r.path == QLatin1String("/result"))
            sent << r.json().array().at(0).toObject().value(QStringLiteral("testID")).toString();
    }
    QCOMPARE(sent, QStringList{shown});
}

void TestUploadWindow::failureStaysInSight_data()
{
    // Two destinations of one result, one that fails and one that takes it
    // (in whatever order their answers come); the others are not set.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("succeeding");
    QTest::newRow("result server fails, FTP takes it") << "json" << "ftp";
    QTest::newRow("FTP fails, result server takes it") << "ftp" << "json";
    QTest::newRow("remote database fails, FTP takes it") << "db" << "ftp";
    QTest::newRow("result server fails, remote database takes it") << "json" << "db";
    QTest::newRow("FTP fails, remote database takes it") << "ftp" << "db";
    QTest::newRow("picture server fails, result server takes it") << "picture" << "json";
}

void TestUploadWindow::failureStaysInSight()
{
    QFETCH(QString, failing);
    QFETCH(QString, succeeding);
    const QStringList used{failing, succeeding};
    m_http->route("POST", QStringLiteral("/refused"), HttpTestResponse::withStatus(500));
    if (used.contains(QLatin1String("db"))) {
        storeRemoteSettings();
        if (failing == QLatin1String("db")) // the server refuses the row
            QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET ImgFile='NoSuchColumn'")));
    }
    // The station's flow announces the stored result as after a measurement.
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    QVERIFY(w.destinationLabel->isHidden());
    if (used.contains(QLatin1String("db"))) {
        giveLoginTimeout(w.station());
        QSignalSpy connected(&w.station(), &measurement::Station::remoteConnectFinished);
        w.remoteDBButton->click();
        QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    }
    global::DBmode = used.contains(QLatin1String("db")) ? 0 : 2;
    global::ServerAddress.clear();
    global::ReportAddress.clear();
    global::FTPmode = 2;
    if (used.contains(QLatin1String("json")) || used.contains(QLatin1String("picture")))
        global::ServerAddress = m_http->url(failing == QLatin1String("json") ? QStringLiteral("/refused")
                                                                             : QStringLiteral("/result"))
                                    .toString();
    if (used.contains(QLatin1String("picture")))
        global::ReportAddress = m_http->url(QStringLiteral("/refused")).toString();
    if (used.contains(QLatin1String("ftp"))) {
        global::FTPmode = 0;
        global::FTPserverIP = m_ftp->host();
        global::FTPport = QString::number(m_ftp->port());
        global::FTPuser = m_ftp->user();
        global::FTPpwd = m_ftp->password();
        // The server refuses a file in a folder it does not have.
        global::FTPpath = failing == QLatin1String("ftp") ? QStringLiteral("no/such/folder") : QStringLiteral("reports");
    }

    static int serial = 0;
    const QString testID = QStringLiteral("202612131120%1").arg(++serial, 2, 10, QLatin1Char('0'));
    storage::ResultValues row;
    row.TestID = testID;
    row.UID = QStringLiteral("12");
    row.Name = QStringLiteral("Zé");
    row.Weight = 61.5;
    row.backupAddress = QDir(m_case.pictures()).filePath(QStringLiteral("12_%1.jpg").arg(testID));
    QString error;
    QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));
    QFile saved(row.backupAddress);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("picture bytes");
    saved.close();
    global::backupAddress = m_case.pictures();
    emit flow.resultStored(testID, row, row.backupAddress);

    const auto caption = [](const QString &name) {
        return name == QLatin1String("db")        ? DestinationOutcomes::caption(DestinationOutcomes::RemoteDatabase)
            : name == QLatin1String("json")       ? DestinationOutcomes::caption(DestinationOutcomes::ResultServer)
            : name == QLatin1String("picture")    ? DestinationOutcomes::caption(DestinationOutcomes::PictureServer)
                                                  : DestinationOutcomes::caption(DestinationOutcomes::Ftp);
    };
    QVERIFY(!w.destinationLabel->isHidden());
    QVERIFY2(waitUntil([&] { return !w.destinationLabel->text().contains(QStringLiteral("进行中")); }, kUploadWaitMs),
             qPrintable(w.destinationLabel->text()));
    const QString shown = w.destinationLabel->toolTip();
    QVERIFY2(shown.contains(caption(succeeding) + QStringLiteral(": 已完成")), qPrintable(shown));
    // The failure is there with its reason, whatever came after it.
    QVERIFY2(shown.contains(caption(failing) + QStringLiteral(": 失败 - ")), qPrintable(shown));
    // The line itself names the failed destination; the reason is in its whole text.
    QVERIFY(w.destinationLabel->text().contains(caption(failing) + QStringLiteral(": 失败")));
    for (const QString &other : {QStringLiteral("db"), QStringLiteral("json"), QStringLiteral("picture"),
                                 QStringLiteral("ftp")}) {
        if (!used.contains(other) && !(other == QLatin1String("json") && failing == QLatin1String("picture")))
            QVERIFY2(shown.contains(caption(other) + QStringLiteral(": 未设置")), qPrintable(shown));
    }
    if (failing == QLatin1String("ftp")) // the server's own words reach the operator
        QVERIFY2(shown.contains(QStringLiteral("No such file or directory")), qPrintable(shown));
    if (failing == QLatin1String("db"))
        QVERIFY2(shown.contains(QStringLiteral("nosuchcolumn")), qPrintable(shown));
}

void TestUploadWindow::uploadOfATestIDWithoutARowSaysSo()
{
    MainWindow w;
    setUploadSettings();
    global::resultInFocus().setTestID(QStringLiteral("20261213111111")); // in focus, but never stored
    QSignalSpy goesOut(&w.station(), &measurement::Station::resultGoesOut);
    w.uploadAction->trigger();
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("没有测试编号为20261213111111的结果,不上传"));
    QCOMPARE(goesOut.size(), 0);
    QCOMPARE(m_http->requests().size(), 0);
}

void TestUploadWindow::eachAnswerBelongsToItsSend_data()
{
    QTest::addColumn<bool>("automaticFirst"); // the first send: the automatic upload, or "上传数据"
    QTest::newRow("the automatic upload, then 上传数据") << true;
    QTest::newRow("上传数据 twice") << false;
}

// "上传数据" pressed again while the result server still holds its answer to
// an earlier send of the same result: the later send is delivered, the
// earlier one is refused afterwards. The destination line tells what became
// of the later send; the earlier answer is about a send that is over.
void TestUploadWindow::eachAnswerBelongsToItsSend()
{
    QFETCH(bool, automaticFirst);
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    int posts = 0;
    m_http->route("POST", QStringLiteral("/result"), [&](const HttpTestRequest &) {
        return ++posts == 1 ? HttpTestResponse::text("busy", 503).delayed(3000)
                            : HttpTestResponse::json(R"({"code":"ok"})");
    });
    measurement::MeasurementFlow flow;
    measurement::Station station(&flow);
    MainWindow w(&station);
    global::DBmode = 2;
    global::FTPmode = 2;
    global::ServerAddress = m_http->url(QStringLiteral("/result")).toString();
    global::ReportAddress.clear();
    global::backupAddress = m_case.pictures();
    const QString testID = automaticFirst ? QStringLiteral("20261213112501") : QStringLiteral("20261213112502");
    storage::ResultValues row;
    row.TestID = testID;
    row.UID = QStringLiteral("12");
    row.Weight = 61.5;
    QString error;
    QVERIFY2(storage::ResultTable().insert(row, &error), qPrintable(error));

    QSignalSpy received(m_http.get(), &HttpTestServer::requestReceived);
    global::resultInFocus().setTestID(testID);
    if (automaticFirst)
        emit flow.resultStored(testID, row, QString());
    else
        w.uploadAction->trigger();
    QVERIFY(received.wait(pacedMs(kUploadWaitMs))); // the first send is at the server, its answer held back
    w.uploadAction->trigger();
    const QString delivered = DestinationOutcomes::caption(DestinationOutcomes::ResultServer) + QStringLiteral(": 已完成");
    QVERIFY2(waitUntil([&] { return w.destinationLabel->toolTip().contains(delivered); }, kUploadWaitMs),
             qPrintable(w.destinationLabel->toolTip()));
    // The first send's refusal comes in now.
    const QByteArray refused = QStringLiteral("upload finished: JSON %1 服务器").arg(testID).toUtf8();
    QVERIFY(waitUntil([&] { return readFile(QDir::current().filePath(messagelog::logFileName())).contains(refused); },
                      kUploadWaitMs));
    qInstallMessageHandler(nullptr);
    QCOMPARE(posts, 2);
    QVERIFY2(w.destinationLabel->toolTip().contains(delivered), qPrintable(w.destinationLabel->toolTip()));
    QVERIFY(!w.destinationOutcomes.anyFailed());
}

// A batch of 8 during which the remote database stops taking rows after
// the second (its disk full) and the result server refuses one post: the
// batch ends with a count per destination and the TestIDs that failed, the
// destination line keeps every failure of the batch, not only the last
// result's, and the log names each failed TestID.
void TestUploadWindow::batchEndsWithACountPerDestination()
{
    QString error;
    QVERIFY2(m_pg->execAsSuperUser(
                 {QStringLiteral("DELETE FROM Result"), QStringLiteral("DROP TABLE IF EXISTS qx_quota"),
                  QStringLiteral("CREATE TABLE qx_quota (n integer)"), QStringLiteral("INSERT INTO qx_quota VALUES (0)"),
                  QStringLiteral("GRANT ALL ON qx_quota TO %1").arg(m_pg->user()),
                  QStringLiteral("CREATE OR REPLACE FUNCTION qx_full() RETURNS trigger AS $$ BEGIN "
                                 "UPDATE qx_quota SET n = n + 1; "
                                 "IF (SELECT n FROM qx_quota) > 2 THEN "
                                 "RAISE EXCEPTION 'could not extend file: No space left on device'; END IF; "
                                 "RETURN NEW; END $$ LANGUAGE plpgsql"),
                  QStringLiteral("CREATE TRIGGER qx_full BEFORE INSERT ON Result FOR EACH ROW EXECUTE FUNCTION qx_full()")},
                 &error),
             qPrintable(error));
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    int posts = 0;
    QString refusedTestID;
    m_http->route("POST", QStringLiteral("/result"), [&](const HttpTestRequest &r) {
        if (++posts != 5)
            return HttpTestResponse::json(R"({"code":"ok"})");
        refusedTestID = r.json().array().at(0).toObject().value(QStringLiteral("testID")).toString();
        return HttpTestResponse::text("busy", 503);
    });

    FakeInstrument fake;
    setUpFake(fake, 8);
    measurement::Station station;
    useRemoteGlobals();
    giveLoginTimeout(station);
    StationWatch watch;
    watch.watch(station);
    QSignalSpy connected(&station, &measurement::Station::remoteConnectFinished);
    station.connectRemoteDatabase();
    QVERIFY(connected.wait(pacedMs(PostgresTestServer::kLoginWaitMs)));
    setUploadSettings();
    global::ReportAddress.clear(); // no picture server: not set, not failed
    m_case.follow(fake);
    connectStation(station, watch, fake, false, m_case.pictures());
    if (QTest::currentTestFailed())
        return;

    QSignalSpy stored(&station, &measurement::Station::resultStored);
    QSignalSpy finished(&station, &measurement::Station::batchDeliveriesFinished);
    DestinationOutcomes shown;
    connect(&station, &measurement::Station::destinationsChanged, this,
            [&](const DestinationOutcomes &outcomes) { shown = outcomes; });
    const BatchEnd end = runStationBatch(station, fake, kResultMs);
    QVERIFY2(end.done, qPrintable(watch.state));
    QCOMPARE(stored.size(), 8);
    QVERIFY2(waitUntil([&] { return !finished.isEmpty(); }, kUploadWaitMs), qPrintable(shown.text()));
    qInstallMessageHandler(nullptr);
    fake.stop();

    QStringList testIDs;
    for (const QList<QVariant> &s : qAsConst(stored))
        testIDs << s.at(0).toString();
    const auto batch = finished.first().at(0).value<DestinationOutcomes::Batch>();
    QCOMPARE(batch.results, 8);
    using D = DestinationOutcomes;
    const auto &db = batch.tallies[D::RemoteDatabase];
    QCOMPARE(QList<int>({db.sent, db.failed, db.notSet, db.pending}), QList<int>({2, 6, 0, 0}));
    QCOMPARE(db.failedTestIDs, testIDs.mid(2));
    const auto &json = batch.tallies[D::ResultServer];
    QCOMPARE(QList<int>({json.sent, json.failed, json.notSet}), QList<int>({7, 1, 0}));
    QCOMPARE(json.failedTestIDs, QStringList{refusedTestID});
    const auto &picture = batch.tallies[D::PictureServer];
    QCOMPARE(QList<int>({picture.sent, picture.failed, picture.notSet}), QList<int>({0, 0, 8}));
    const auto &ftp = batch.tallies[D::Ftp];
    QCOMPARE(QList<int>({ftp.sent, ftp.failed, ftp.notSet}), QList<int>({8, 0, 0}));

    // The line after the batch: the last result's own outcomes and every
    // failure of the batch.
    const QString text = shown.text();
    QVERIFY2(text.contains(QStringLiteral("远程数据库 已发送 2, 失败 6, 未设置 0")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("远程数据库 失败的测试编号: ") + testIDs.mid(2).join(QStringLiteral(", "))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("数据上传 失败的测试编号: ") + refusedTestID), qPrintable(text));
    QVERIFY(shown.anyFailed());
    // The log names each result that did not arrive, with the reason.
    const QByteArray log = readFile(QDir::current().filePath(messagelog::logFileName()));
    for (const QString &testID : testIDs.mid(2))
        QVERIFY2(log.contains(QStringLiteral("result %1 not delivered to the remote database").arg(testID).toUtf8()),
                 qPrintable(testID));
    QVERIFY(log.contains(QStringLiteral("result %1 not delivered to the result server").arg(refusedTestID).toUtf8()));
    QVERIFY(log.contains("No space left on device"));
    QVERIFY(log.contains(("failed TestIDs: " + testIDs.mid(2).join(QLatin1Char(','))).toUtf8()));
    QVERIFY2(m_pg->execAsSuperUser(QStringLiteral("DROP TRIGGER qx_full ON Result"), &error), qPrintable(error));
}

QTEST_MAIN(TestUploadWindow)
#include "tst_upload_window.moc"
