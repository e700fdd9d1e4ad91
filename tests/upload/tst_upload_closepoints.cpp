// Every send told as the receiver has it. Receivers of the tests' own that
// end the connection at each point of a send (before the body, part way
// through it, after it before answering, after a whole file, with an answer
// cut short, right after answering), for each destination: the result's JSON
// and picture and the FTP upload of "上传数据", the remote database behind a
// connection that ends at its update or its commit, and the data list's
// "批量上传" in parts. Counted: what each receiver holds, and what the
// program tells per destination, per result and in the batch's counts.
// Nothing goes out twice, and what is not known is told as not known.
//
// And the waits while the program holds its sockets (a backup, a statement
// waiting for another program's lock) longer than the transfer's timeout:
// an answer the receiver gives once the hold is over is read, not given up.
#include "batchupload.h"
#include "closinghttpserver.h"
#include "databasebackup.h"
#include "destinationoutcomes.h"
#include "eventwait.h"
#include "fixtureresult.h"
#include "ftptestserver.h"
#include "global.h"
#include "localdatabase.h"
#include "postgrestestserver.h"
#include "remotetables.h"
#include "resulttable.h"
#include "selection.h"
#include "station.h"
#include "testenv.h"
#include "uploader.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

using State = DestinationOutcomes::State;

// Beyond the program's own transfer timeout (30 s): the program tells a
// transfer that took too long, not the test.
constexpr int kOutcomeWaitMs = 90000;

// A whole JPEG of some 300 KB (a receiver that stops after 64 KiB stops
// part way into it).
QByteArray reportPicture()
{
    static const QByteArray bytes = [] {
        QImage image(480, 480, QImage::Format_RGB32);
        QRandomGenerator noise(91);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, noise.generate());
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 100);
        return jpeg;
    }();
    return bytes;
}

// What a send came to: what the receiver holds whole, and what the program
// told (delivered, not known, not delivered) with its words.
struct Told
{
    int held = 0;
    int delivered = 0, unknown = 0, notDelivered = 0;
    QString words;
};

// A PostgreSQL in front of which the connection ends at one point of the
// program's write: the statements go through as they are until the first
// one that contains `trigger` (compared without case); then "cut" ends
// both connections without passing it on, and "cutAnswer" passes it on and
// ends them once the database has answered it, the answer kept back.
class CuttingProxy : public QObject
{
public:
    CuttingProxy(quint16 target, const QByteArray &trigger, bool passOn)
        : m_target(target)
        , m_trigger(trigger.toUpper())
        , m_passOn(passOn)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection())
                join(client);
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    bool cut() const { return m_cut; }

private:
    void join(QTcpSocket *client)
    {
        auto *server = new QTcpSocket(client);
        server->connectToHost(QHostAddress::LocalHost, m_target);
        auto pending = std::make_shared<QByteArray>();
        auto waitingForAnswer = std::make_shared<bool>(false);
        auto end = [client, server] {
            server->abort();
            client->abort();
            client->deleteLater();
        };
        connect(client, &QTcpSocket::readyRead, this, [=] {
            const QByteArray bytes = client->readAll();
            if (!m_cut && !m_trigger.isEmpty() && bytes.toUpper().contains(m_trigger)) {
                m_cut = true;
                if (!m_passOn) {
                    end();
                    return;
                }
                *waitingForAnswer = true;
            }
            if (server->state() == QAbstractSocket::ConnectedState)
                server->write(bytes);
            else
                *pending += bytes;
        });
        connect(server, &QTcpSocket::connected, this, [=] {
            server->write(*pending);
            pending->clear();
        });
        connect(server, &QTcpSocket::readyRead, this, [=] {
            const QByteArray bytes = server->readAll();
            if (*waitingForAnswer) {
                end(); // the database answered; the program never hears it
                return;
            }
            client->write(bytes);
        });
        connect(client, &QTcpSocket::disconnected, this, end);
        connect(server, &QTcpSocket::disconnected, this, end);
    }

    QTcpServer m_server;
    quint16 m_target;
    QByteArray m_trigger;
    bool m_passOn;
    bool m_cut = false;
};

} // namespace

class TestUploadClosePoints : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everySendToldAsTheReceiverHasIt_data();
    void everySendToldAsTheReceiverHasIt();
    void anAnswerAfterAHoldIsRead_data();
    void anAnswerAfterAHoldIsRead();

private:
    // Stored results with their saved pictures; the first one's TestID.
    QStringList storeResults(int count);
    // The settings file as start-up hands it to the station: the transfer
    // timeout and the login timeout for the test's own PostgreSQL.
    void readSettings(measurement::Station &station, int uploadTimeoutMs);
    // "上传数据" of the result `testID` by the station; what became of
    // `destination`.
    DestinationOutcomes::Outcome sendByHand(measurement::Station &station, const QString &testID,
                                            DestinationOutcomes::Destination destination);
    void setUpReceivers(const QString &send, const QString &closeAt, const QString &pictures);
    Told receiverHolds(const QString &send, const QStringList &testIDs) const;

    std::unique_ptr<PostgresTestServer> m_pg;
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<ClosingHttpServer> m_results, m_pictures;
    std::unique_ptr<FtpTestServer> m_ftp;
    std::unique_ptr<CuttingProxy> m_proxy;
};

void TestUploadClosePoints::initTestCase()
{
    m_pg = std::make_unique<PostgresTestServer>();
    QVERIFY2(m_pg->start(), qPrintable(m_pg->errorString()));
    QString error;
    QVERIFY2(m_pg->execAsSuperUser(remoteTables(false, m_pg->user()), &error), qPrintable(error));
}

void TestUploadClosePoints::cleanupTestCase()
{
    m_pg.reset();
}

void TestUploadClosePoints::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
    QString error;
    QVERIFY2(m_pg->execAsSuperUser(QStringLiteral("DELETE FROM Result"), &error), qPrintable(error));
    global::ServerAddress.clear();
    global::ReportAddress.clear();
    global::FTPmode = 2;
    global::DBmode = 2;
    global::DBserver.clear();
    global::backupAddress = m_dir->filePath(QStringLiteral("pictures"));
}

void TestUploadClosePoints::cleanup()
{
    m_proxy.reset();
    m_results.reset();
    m_pictures.reset();
    m_ftp.reset();
    global::ServerAddress.clear();
    global::ReportAddress.clear();
    global::FTPmode = 2;
    global::DBmode = 2;
    global::DBserver.clear();
    closeDefaultDatabase();
    m_dir.reset();
}

QStringList TestUploadClosePoints::storeResults(int count)
{
    QStringList testIDs;
    for (int i = 0; i < count; ++i) {
        const QString testID = QStringLiteral("202612130930%1").arg(i, 2, 10, QLatin1Char('0'));
        storage::ResultValues row = fixtureResult(testID);
        const QString picture = QStringLiteral("A1_%1.jpg").arg(testID);
        row.backupAddress = QDir(global::backupAddress).filePath(picture);
        QString error;
        if (!storage::ResultTable().insert(row, &error)) {
            qWarning().noquote() << error;
            return {};
        }
        QFile file(row.backupAddress);
        if (!file.open(QIODevice::WriteOnly) || file.write(reportPicture()) != reportPicture().size())
            return {};
        testIDs << testID;
    }
    return testIDs;
}

void TestUploadClosePoints::readSettings(measurement::Station &station, int uploadTimeoutMs)
{
    const QString ini = QDir::current().filePath(QStringLiteral("software.ini"));
    QVERIFY(PostgresTestServer::writeLoginTimeout(ini));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("upload/timeoutMs"), uploadTimeoutMs);
    }
    station.readSettings(ini);
}

DestinationOutcomes::Outcome TestUploadClosePoints::sendByHand(measurement::Station &station, const QString &testID,
                                                               DestinationOutcomes::Destination destination)
{
    DestinationOutcomes outcomes;
    connect(&station, &measurement::Station::destinationsChanged, this,
            [&](const DestinationOutcomes &now) { outcomes = now; });
    QString error;
    if (!station.uploadAgain(testID, &error))
        return {State::Failed, QStringLiteral("not sent: ") + error};
    if (!waitUntil([&] { return outcomes.testID() == testID && !outcomes.pending(); }, kOutcomeWaitMs))
        return {State::Pending, outcomes.text()};
    disconnect(&station, &measurement::Station::destinationsChanged, this, nullptr);
    return outcomes.outcome(destination);
}

// The receiver under test meets `closeAt`; the result server in front of
// a picture answers.
void TestUploadClosePoints::setUpReceivers(const QString &send, const QString &closeAt, const QString &pictures)
{
    if (send == QLatin1String("ftp")) {
        FtpTestServer::Options options;
        options.behaviour = closeAt;
        m_ftp = std::make_unique<FtpTestServer>(options);
        QVERIFY2(m_ftp->start(), qPrintable(m_ftp->errorString()));
        QVERIFY(QDir(m_ftp->rootPath()).mkpath(pictures));
        global::FTPmode = 1;
        global::FTPserverIP = m_ftp->host();
        global::FTPport = QString::number(m_ftp->port());
        global::FTPuser = m_ftp->user();
        global::FTPpwd = m_ftp->password();
        global::FTPpath = pictures;
        return;
    }
    if (send == QLatin1String("remote")) {
        static const QMap<QString, QPair<QByteArray, bool>> cuts = {
            {QStringLiteral("none"), {QByteArray(), false}},
            {QStringLiteral("atTheUpdate"), {QByteArrayLiteral("update "), false}},
            {QStringLiteral("beforeTheCommit"), {QByteArrayLiteral("COMMIT"), false}},
            {QStringLiteral("afterTheCommit"), {QByteArrayLiteral("COMMIT"), true}},
        };
        const auto cut = cuts.value(closeAt);
        m_proxy = std::make_unique<CuttingProxy>(m_pg->port(), cut.first, cut.second);
        QVERIFY(m_proxy->listen());
        global::DBmode = 1;
        global::DBtype = QStringLiteral("PostgreSQL");
        global::DBserver = QStringLiteral("%1:%2").arg(m_pg->host()).arg(m_proxy->port());
        global::DBname = m_pg->database();
        global::DBaccount = m_pg->user();
        global::DBpassword = m_pg->password();
        return;
    }
    ClosingHttpServer::Options options;
    options.closeAt = closeAt;
    if (send == QLatin1String("batch"))
        options.answered = 2; // two parts taken and answered first
    else
        options.answer = "ok";
    auto receiver = std::make_unique<ClosingHttpServer>(options);
    QVERIFY2(receiver->start(), qPrintable(receiver->errorString()));
    if (send == QLatin1String("picture")) {
        m_results = std::make_unique<ClosingHttpServer>(ClosingHttpServer::Options{QStringLiteral("none"), 0, "ok"});
        QVERIFY2(m_results->start(), qPrintable(m_results->errorString()));
        m_pictures = std::move(receiver);
        global::ReportAddress = m_pictures->url(QStringLiteral("/picture")).toString();
    } else {
        m_results = std::move(receiver);
    }
    global::ServerAddress = m_results->url(QStringLiteral("/result")).toString();
}

Told TestUploadClosePoints::receiverHolds(const QString &send, const QStringList &testIDs) const
{
    Told told;
    if (send == QLatin1String("ftp")) {
        const QString onServer = m_ftp->rootPath() + QStringLiteral("/pictures/A1_%1.jpg").arg(testIDs.first());
        told.held = readFile(onServer) == reportPicture() ? 1 : 0;
    } else if (send == QLatin1String("remote")) {
        QString error;
        const QList<QVariantList> rows = m_pg->queryAsSuperUser(
            QStringLiteral("SELECT count(*) FROM Result WHERE TestID = '%1'").arg(testIDs.first()), &error);
        told.held = error.isEmpty() ? rows.value(0).value(0).toInt() : -1;
    } else if (send == QLatin1String("picture")) {
        told.held = m_pictures->bodiesHeld();
    } else {
        told.held = m_results->resultsHeld();
    }
    return told;
}

void TestUploadClosePoints::everySendToldAsTheReceiverHasIt_data()
{
    QTest::addColumn<QString>("send");    // "json", "picture", "ftp", "remote" (上传数据), "batch" (批量上传)
    QTest::addColumn<QString>("closeAt"); // where the receiver ends the connection
    QTest::addColumn<int>("held");        // what the receiver holds whole afterwards (results, files, rows)
    QTest::addColumn<int>("delivered");   // what the program tells: taken,
    QTest::addColumn<int>("unknown");     // sent without an answer (结果不明),
    QTest::addColumn<int>("notDelivered"); // surely not taken
    QTest::addColumn<QString>("words");   // its words (a pattern; %1 the receiver's host and port)

    // A close seen as the server's close, or, when the close met the data on
    // its way out (a reset), as the connection broken: either way not known.
    const QString closedUnknown = QStringLiteral("(服务器%1在回答之前关闭了连接,不知道它是否收到了%2"
                                                 "|连接在服务器%1回答之前中断\\(.+\\),不知道它是否收到了%2)");
    const QString closedNothingSent = QStringLiteral("服务器%1没有接收%2:服务器在回答之前关闭了连接 \\(.+\\)");
    const QString cut = QStringLiteral("服务器%1的回答没有收完整,连接就中断了,不知道它是否收到了%2");
    // Before the body the head has gone; whether a byte of the data went
    // too depends on how far the connection got before the close: if none
    // did, the data was surely not taken, else it may have been.
    const QString beforeBody = QStringLiteral("(%1|%2)").arg(closedUnknown, closedNothingSent);
    for (const char *send : {"json", "picture"}) {
        const QString cargo = QString::fromUtf8(qstrcmp(send, "json") == 0 ? "结果数据" : "报告图片");
        const QByteArray row = QByteArray("上传数据, ") + (qstrcmp(send, "json") == 0 ? "JSON" : "picture") + ": ";
        QTest::newRow((row + "closed before the body").constData()) << send << "beforeBody" << 0 << 0 << -1 << -1
                                                      << beforeBody.arg(QStringLiteral("%1"), cargo);
        QTest::newRow((row + "closed in the body").constData()) << send << "inBody" << 0 << 0 << 1 << 0
                                                  << closedUnknown.arg(QStringLiteral("%1"), cargo);
        QTest::newRow((row + "closed after the body").constData()) << send << "afterBody" << 1 << 0 << 1 << 0
                                                     << closedUnknown.arg(QStringLiteral("%1"), cargo);
        QTest::newRow((row + "answer cut short").constData()) << send << "cutAnswer" << 1 << 0 << 1 << 0
                                                << cut.arg(QStringLiteral("%1"), cargo);
        QTest::newRow((row + "answered, then closed").constData()) << send << "answerThenClose" << 1 << 1 << 0 << 0 << "";
    }
    const QString cutFile = QStringLiteral("。服务器上可能留下了不完整的文件/pictures/A1_\\d+\\.jpg,请删除它或重新上传");
    QTest::newRow("上传数据, FTP: closed at STOR")
        << "ftp" << "closesAtStor" << 0 << 0 << 0 << 1 << "服务器%1没有接收报告图片:服务器在回答之前关闭了连接 \\(.+\\)";
    QTest::newRow("上传数据, FTP: closed in the file")
        << "ftp" << "closesInFile" << 0 << 0 << 1 << 0
        << "服务器%1在确认收到报告图片之前关闭了连接,不知道它收到了多少" + cutFile;
    QTest::newRow("上传数据, FTP: closed after the whole file")
        << "ftp" << "closesAfterFile" << 1 << 0 << 1 << 0
        << "服务器%1在确认收到报告图片之前关闭了连接,不知道它收到了多少" + cutFile;
    QTest::newRow("上传数据, FTP: answered, then closed") << "ftp" << "answersThenCloses" << 1 << 1 << 0 << 0 << "";
    // The remote database: a connection that ends while a write is under
    // way leaves it not known (PostgreSQL rolls the transaction back, a
    // MyISAM table would keep what it was given); once the commit went
    // out, the database may hold the row whole.
    const QString remoteUnknown = QStringLiteral("远程数据库在回答之前断开了连接,不知道结果是否已写入: .+");
    QTest::newRow("上传数据, remote database: cut at the update")
        << "remote" << "atTheUpdate" << 0 << 0 << 1 << 0 << remoteUnknown;
    QTest::newRow("上传数据, remote database: cut before the commit")
        << "remote" << "beforeTheCommit" << 0 << 0 << 1 << 0 << remoteUnknown;
    QTest::newRow("上传数据, remote database: cut after the commit, before its answer")
        << "remote" << "afterTheCommit" << 1 << 0 << 1 << 0 << remoteUnknown;
    QTest::newRow("上传数据, remote database: answered") << "remote" << "none" << 1 << 1 << 0 << 0 << "";
    // 20 results in parts of 5; the receiver answers the first two parts,
    // then ends the connection at its point. Words: the parts as told.
    const QString twoParts = QStringLiteral("第1–2部分 各 5 条, ");
    QTest::newRow("批量上传: closed before the body of the third part")
        << "batch" << "beforeBody" << 10 << 10 << -1 << -1
        << twoParts + "第3部分 5 条(\\(结果不明\\)|\\(没有送达\\))";
    QTest::newRow("批量上传: closed in the body of the third part")
        << "batch" << "inBody" << 10 << 10 << 5 << 5 << twoParts + "第3部分 5 条\\(结果不明\\)";
    QTest::newRow("批量上传: closed after the body of the third part")
        << "batch" << "afterBody" << 15 << 10 << 5 << 5 << twoParts + "第3部分 5 条\\(结果不明\\)";
    QTest::newRow("批量上传: answer to the third part cut short")
        << "batch" << "cutAnswer" << 15 << 10 << 5 << 5 << twoParts + "第3部分 5 条\\(结果不明\\)";
    QTest::newRow("批量上传: every part answered, then closed")
        << "batch" << "answerThenClose" << 20 << 20 << 0 << 0 << "第1–4部分 各 5 条";
}

void TestUploadClosePoints::everySendToldAsTheReceiverHasIt()
{
    QFETCH(QString, send);
    QFETCH(QString, closeAt);
    QFETCH(int, held);
    QFETCH(int, delivered);
    QFETCH(int, unknown);
    QFETCH(int, notDelivered);
    QFETCH(QString, words);

    QVERIFY(openFreshDefaultDatabase());
    const bool batch = send == QLatin1String("batch");
    const QStringList testIDs = storeResults(batch ? 20 : 1);
    QVERIFY(!testIDs.isEmpty());
    setUpReceivers(send, closeAt, QStringLiteral("pictures"));
    if (QTest::currentTestFailed())
        return;

    Told told;
    QString server;
    if (batch) {
        upload::Uploader uploader;
        records::BatchUpload upload(uploader, {5, 4 * 1024 * 1024});
        QSignalSpy finished(&upload, &records::BatchUpload::finished);
        upload.start(records::Selection(testIDs), QUrl(global::ServerAddress));
        QVERIFY(finished.wait(pacedMs(kOutcomeWaitMs)));
        const auto outcome = finished.first().at(0).value<records::BatchUploadOutcome>();
        told.delivered = outcome.delivered;
        told.unknown = outcome.unknown;
        told.notDelivered = outcome.notSent();
        told.words = records::partsText(outcome.parts);
    } else {
        measurement::Station station;
        readSettings(station, 30000);
        const DestinationOutcomes::Destination destination =
            send == QLatin1String("json")      ? DestinationOutcomes::ResultServer
            : send == QLatin1String("picture") ? DestinationOutcomes::PictureServer
            : send == QLatin1String("ftp")     ? DestinationOutcomes::Ftp
                                               : DestinationOutcomes::RemoteDatabase;
        const DestinationOutcomes::Outcome outcome = sendByHand(station, testIDs.first(), destination);
        QVERIFY2(outcome.state != State::Pending, qPrintable(outcome.reason));
        told.delivered = outcome.state == State::Written ? 1 : 0;
        told.unknown = outcome.state == State::Unanswered ? 1 : 0;
        told.notDelivered = outcome.state == State::Failed ? 1 : 0;
        told.words = outcome.reason;
        if (send == QLatin1String("picture")) // the result data before it was taken
            QCOMPARE(m_results->bodiesHeld(), 1);
    }
    if (send == QLatin1String("ftp"))
        server = QStringLiteral("%1:%2").arg(m_ftp->host()).arg(m_ftp->port());
    else if (send == QLatin1String("picture"))
        server = m_pictures->url(QString()).authority();
    else if (send != QLatin1String("remote"))
        server = m_results->url(QString()).authority();

    const QString log = send == QLatin1String("ftp")      ? m_ftp->logText()
                        : send == QLatin1String("picture") ? m_pictures->logText()
                        : m_results                        ? m_results->logText()
                                                           : QString();
    const Told there = receiverHolds(send, testIDs);
    QVERIFY2(there.held == held, qPrintable(QStringLiteral("the receiver holds %1, not %2\n%3")
                                                .arg(there.held).arg(held).arg(log)));
    const QString toldText = QStringLiteral("told: %1 delivered, %2 not known, %3 not delivered: %4")
                                 .arg(told.delivered).arg(told.unknown).arg(told.notDelivered).arg(told.words);
    QVERIFY2(told.delivered == delivered, qPrintable(toldText));
    if (unknown >= 0) {
        QVERIFY2(told.unknown == unknown, qPrintable(toldText));
        QVERIFY2(told.notDelivered == notDelivered, qPrintable(toldText));
    } else {
        // Either, as the words say; never both, never taken.
        QVERIFY2(told.unknown + told.notDelivered == (batch ? 10 : 1) && told.unknown <= (batch ? 5 : 1),
                 qPrintable(toldText));
    }
    const QString pattern = words.isEmpty() ? QString() : words.arg(QRegularExpression::escape(server));
    const QRegularExpression expected(QRegularExpression::anchoredPattern(pattern),
                                      QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(expected.match(told.words).hasMatch(),
             qPrintable(toldText + QStringLiteral("\nexpected: ") + pattern));
}

void TestUploadClosePoints::anAnswerAfterAHoldIsRead_data()
{
    QTest::addColumn<QString>("send"); // "json", "picture", "ftp"
    QTest::addColumn<QString>("hold"); // "backup" (数据备份), "statement" (a write waiting for another program)
    for (const char *send : {"json", "picture", "ftp"}) {
        for (const char *hold : {"backup", "statement"})
            QTest::newRow((QByteArray(send) + ", " + hold).constData()) << send << hold;
    }
}

// The receiver holds the data when the program begins to hold its sockets,
// for longer than the transfer's timeout, and answers once the hold is
// over: the answer is read and told, the time held not counted as silence.
void TestUploadClosePoints::anAnswerAfterAHoldIsRead()
{
    QFETCH(QString, send);
    QFETCH(QString, hold);
    const int timeoutMs = 3000, holdMs = timeoutMs * 3 / 2;
    QVERIFY(localdb::openDefault(localdb::fileName(), holdMs).ok);
    const QStringList testIDs = storeResults(1);
    QVERIFY(!testIDs.isEmpty());
    setUpReceivers(send, send == QLatin1String("ftp") ? QStringLiteral("answersWhenTold") : QStringLiteral("whenTold"),
                   QStringLiteral("pictures"));
    if (QTest::currentTestFailed())
        return;
    measurement::Station station;
    readSettings(station, timeoutMs);
    const DestinationOutcomes::Destination destination = send == QLatin1String("json") ? DestinationOutcomes::ResultServer
                                                         : send == QLatin1String("picture")
                                                             ? DestinationOutcomes::PictureServer
                                                             : DestinationOutcomes::Ftp;
    DestinationOutcomes outcomes;
    connect(&station, &measurement::Station::destinationsChanged, this,
            [&](const DestinationOutcomes &now) { outcomes = now; });
    QString error;
    QVERIFY2(station.uploadAgain(testIDs.first(), &error), qPrintable(error));
    const auto dataHeld = [&] {
        return send == QLatin1String("ftp") ? receiverHolds(send, testIDs).held == 1
               : send == QLatin1String("picture") ? m_pictures->bodiesHeld() == 1
                                                 : m_results->bodiesHeld() == 1;
    };
    QVERIFY2(waitUntil(dataHeld, kOutcomeWaitMs), qPrintable(outcomes.text()));
    QCOMPARE(outcomes.outcome(destination).state, State::Pending);

    // Another program holds the database; the program waits for it.
    const QString file = QSqlDatabase::database().databaseName();
    QElapsedTimer holding;
    holding.start();
    if (hold == QLatin1String("backup")) {
        DatabaseHolder other(file, QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.isHolding());
        const BackupResult backup =
            backupDatabase(QSqlDatabase::database(), m_dir->filePath(QStringLiteral("backup")), QDateTime::currentDateTime());
        QVERIFY2(!backup.ok, "the backup did not wait for the other program");
    } else {
        DatabaseHolder other(file, QStringLiteral("BEGIN IMMEDIATE"));
        QVERIFY(other.isHolding());
        QVERIFY(!QSqlQuery().exec(QStringLiteral("update Unit set UnitName='this program'")));
    }
    QVERIFY2(holding.elapsed() > timeoutMs, qPrintable(QStringLiteral("held %1 ms").arg(holding.elapsed())));
    if (send == QLatin1String("ftp"))
        m_ftp->tell();
    else
        (send == QLatin1String("picture") ? m_pictures : m_results)->tell();
    QVERIFY2(waitUntil([&] { return !outcomes.pending(); }, kOutcomeWaitMs), qPrintable(outcomes.text()));
    QVERIFY2(outcomes.outcome(destination).state == State::Written, qPrintable(outcomes.text()));
}

QTEST_GUILESS_MAIN(TestUploadClosePoints)
#include "tst_upload_closepoints.moc"
