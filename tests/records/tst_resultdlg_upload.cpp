// The batch upload of the data list against real servers on 127.0.0.1:
// the body posted is the batch body of the selection in its order, success
// only on a 2xx answer saying "upload ok", HTTPS verified through the
// program's TLS setting, and every failure told with its reason.
#include "batchbody.h"
#include "eventwait.h"
#include "global.h"
#include "httptestserver.h"
#include "peerprocess.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resulttable.h"
#include "testcertificateauthority.h"
#include "testenv.h"
#include "tlsconfig.h"

#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QThread>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

const QStringList kTestIDs = {QStringLiteral("20260101000001"), QStringLiteral("20260101000002"),
                              QStringLiteral("20260101000003")};

void storeRow(const QString &testID, const QString &name, const QString &bodyType)
{
    storage::ResultValues r;
    r.TestID = testID;
    r.UID = QStringLiteral("U-") + testID.right(1);
    r.Name = name;
    r.Sex = QStringLiteral("女");
    r.BirthYear = 1980;
    r.Weight = 61.25;
    r.BodyType = bodyType;
    QString error;
    QVERIFY2(storage::ResultTable().insert(r, &error), qPrintable(error));
}

// Selects the rows of these TestIDs, in this order.
void selectTestIDs(resultdlg &dialog, const QStringList &testIDs)
{
    for (const QString &testID : testIDs) {
        for (int row = 0; row < dialog.model->rowCount(); ++row) {
            if (dialog.model->index(row, 1).data().toString() == testID)
                dialog.tableView->selectionModel()->select(dialog.model->index(row, 0),
                                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

// The log lines written while it lives, each with whether it came from the
// window's thread.
class LogRecorder
{
public:
    struct Line
    {
        bool windowThread = false;
        QString text;
    };
    LogRecorder()
    {
        s_recorder = this;
        m_previous = qInstallMessageHandler(record);
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        QMutexLocker lock(&m_mutex);
        s_recorder = nullptr;
    }
    QList<Line> lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        LogRecorder *self = s_recorder;
        if (!self)
            return;
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_lines.append({QThread::currentThread() == qApp->thread(), text});
        }
        if (self->m_previous)
            self->m_previous(type, context, text);
    }
    static inline LogRecorder *s_recorder = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Line> m_lines;
};

} // namespace

class TestResultDlgUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_ca = std::make_unique<TestCertificateAuthority>();
        QVERIFY2(m_ca->isValid(), qPrintable(m_ca->errorString()));
    }
    void init()
    {
        m_dir = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
        global::language = QStringLiteral("简体中文");
        storeRow(kTestIDs.at(0), QStringLiteral("张三"), QStringLiteral("健康匀称型"));
        storeRow(kTestIDs.at(1), QStringLiteral("O'Brien \"x\""), QStringLiteral("5"));
        storeRow(kTestIDs.at(2), QStringLiteral("Ana"), QStringLiteral("athletic"));
        tls::setExtraCertificates({});
    }
    void cleanup()
    {
        tls::setExtraCertificates({});
        global::ServerAddress.clear();
        closeDefaultDatabase();
        m_dir.reset();
    }

    void postsTheSelection_data();
    void postsTheSelection();
    void nothingSelectedOrNoAddressSendsNothing();
    void largeSelectionGoesInParts_data();
    void largeSelectionGoesInParts();
    void cancelEndsTheUpload_data();
    void cancelEndsTheUpload();

private:
    std::unique_ptr<TestCertificateAuthority> m_ca;
    std::unique_ptr<TempWorkDir> m_dir;
};

void TestResultDlgUpload::postsTheSelection_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("peer"); // "server" or "closed" (nobody listens)
    QTest::addColumn<HttpTestResponse>("answer");
    QTest::addColumn<QString>("message");
    const HttpTestResponse uploadOk = HttpTestResponse::json(R"({"result":"upload ok"})");
    QTest::newRow("http, upload ok") << false << false << "server" << uploadOk << "批量数据上传成功";
    QTest::newRow("http, only ok") << false << false << "server" << HttpTestResponse::text("ok")
                                   << "没有接收结果数据:服务器的回答不是upload ok\n没有送达 2 条";
    QTest::newRow("http, Upload OK") << false << false << "server" << HttpTestResponse::text("Upload OK")
                                     << "没有接收结果数据:服务器的回答不是upload ok";
    QTest::newRow("http 500 saying upload ok") << false << false << "server"
                                               << HttpTestResponse::text("upload ok", 500) << "HTTP 500";
    QTest::newRow("refused port") << false << false << "closed" << uploadOk << "refused";
    // The server took the results and closed without a word: they went out
    // once, and whether it took them is not known.
    QTest::newRow("closed after the results, before the answer")
        << false << false << "server" << HttpTestResponse::withFault(HttpTestResponse::Fault::CloseWithoutAnswer)
        << "结果不明 2 条:已发出,但没有等到服务器的回答,不知道它是否收到了。";
    QTest::newRow("https, certificate in the settings") << true << true << "server" << uploadOk
                                                        << "批量数据上传成功";
    QTest::newRow("https, certificate unknown")
        << true << false << "server" << uploadOk
        << "没有接收结果数据:安全连接被拒绝:服务器的证书不受信任(自签名或签发机构未知)";
}

void TestResultDlgUpload::postsTheSelection()
{
    QFETCH(bool, tls);
    QFETCH(bool, trusted);
    QFETCH(QString, peer);
    QFETCH(HttpTestResponse, answer);
    QFETCH(QString, message);

    HttpTestServer server;
    QVERIFY2(tls ? server.listenTls(*m_ca) : server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/batch"), answer);
    if (trusted) {
        QString error;
        QVERIFY2(tls::trustCertificateFile(m_ca->caCertificatePath(), &error), qPrintable(error));
    }
    QUrl url = server.url(QStringLiteral("/batch"));
    if (peer == QLatin1String("closed"))
        url.setPort(peers::freeLoopbackPort());
    global::ServerAddress = url.toString();

    RecordingNotifier notifier;
    resultdlg dialog{QString()};
    const QStringList order = {kTestIDs.at(2), kTestIDs.at(0)};
    selectTestIDs(dialog, order);
    dialog.uploadButton->click();
    // Beyond the program's own transfer timeout (30 s): the server is the
    // test's own, and a busy machine only delays its answer.
    QVERIFY(waitUntil([&] { return !notifier.messages.isEmpty(); }, 60000));
    QCOMPARE(notifier.messages.size(), 1);
    const Notifier::Message shown = notifier.messages.first();
    QVERIFY2(shown.text.contains(message, Qt::CaseInsensitive), qPrintable(shown.text));
    const bool ok = message == QStringLiteral("批量数据上传成功");
    if (!ok) // which server refused, and why, or that its answer never came
        QVERIFY2(shown.text.startsWith(QStringLiteral("批量数据上传%1:服务器127.0.0.1:")
                                           .arg(message.startsWith(QStringLiteral("结果不明")) ? QStringLiteral("结果不明")
                                                                                             : QStringLiteral("失败"))),
                 qPrintable(shown.text));
    QCOMPARE(shown.kind, ok ? Notifier::Kind::Information : Notifier::Kind::Warning);
    QCOMPARE(shown.title, QStringLiteral("上传数据"));

    const bool reached = peer == QLatin1String("server") && (!tls || trusted);
    QCOMPARE(server.requests().size(), reached ? 1 : 0);
    if (reached) {
        const HttpTestRequest r = server.lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r.body, records::batchBody(order));
        QCOMPARE(r.json().array().size(), 2);
        QCOMPARE(r.json().array().at(0).toObject().value(QStringLiteral("testID")).toString(), kTestIDs.at(2));
    }
}

void TestResultDlgUpload::nothingSelectedOrNoAddressSendsNothing()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/batch"), HttpTestResponse::text("upload ok"));
    global::ServerAddress = server.url(QStringLiteral("/batch")).toString();
    RecordingNotifier notifier;
    resultdlg dialog{QString()};
    dialog.uploadButton->click();
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.last().title, QStringLiteral("警告"));
    QCOMPARE(notifier.messages.last().text, QStringLiteral("没有选择记录！"));
    QCOMPARE(notifier.messages.last().buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));

    global::ServerAddress.clear();
    selectTestIDs(dialog, {kTestIDs.at(1)});
    dialog.uploadButton->click();
    QCOMPARE(notifier.messages.size(), 2);
    QCOMPARE(notifier.messages.last().title, QStringLiteral("上传地址"));
    QCOMPARE(notifier.messages.last().text, QStringLiteral("没有数据上传地址"));
    QCOMPARE(notifier.messages.last().buttonTexts, QStringList{QStringLiteral("确定")});
    QCOMPARE(dialog.uploader->running(), 0);
    QCOMPARE(server.requests().size(), 0);
}

void TestResultDlgUpload::largeSelectionGoesInParts_data()
{
    QTest::addColumn<int>("resultsPerPart");
    QTest::addColumn<int>("twoResultsBytes"); // bytes per part: room for two results when set
    QTest::addColumn<int>("refusedPart");     // the part the server answers 503 (0: none)
    QTest::addColumn<QList<int>>("sizes");     // results in each part posted
    QTest::addColumn<QString>("message");
    const QString without = QStringLiteral("\n1 个测试编号没有保存的结果,没有发送。");
    QTest::newRow("every part delivered") << 3 << 0 << 0 << QList<int>{3, 3, 2}
                                          << "批量数据上传成功\n已送达 8 条,分部分发送:第1–2部分 各 3 条, 第3部分 2 条" + without;
    QTest::newRow("parts bounded by bytes") << 100 << 1 << 0 << QList<int>{2, 2, 2, 2}
                                            << "批量数据上传成功\n已送达 8 条,分部分发送:第1–4部分 各 2 条" + without;
    QTest::newRow("second part refused")
        << 3 << 0 << 2 << QList<int>{3, 3}
        << "HTTP 503 服务器暂时无法服务,请稍后再试,服务器回答“busy”\n已送达 3 条,分部分发送:第1部分 3 条, 第2部分 3 条(没有送达)"
           "\n没有送达 5 条,请重新选择后再上传。" + without;
}

// A selection too large for one request goes in parts, each one JSON
// array of the batch body of its results in the order selected; the
// message says how many results each part delivered, and where it stopped.
void TestResultDlgUpload::largeSelectionGoesInParts()
{
    QFETCH(int, resultsPerPart);
    QFETCH(int, twoResultsBytes);
    QFETCH(int, refusedPart);
    QFETCH(QList<int>, sizes);
    QFETCH(QString, message);
    QStringList selection;
    for (int i = 4; i <= 9; ++i) {
        const QString testID = QStringLiteral("2026010100000%1").arg(i);
        storeRow(testID, QStringLiteral("P%1").arg(i), QStringLiteral("5"));
    }
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    int answered = 0;
    server.route("POST", QStringLiteral("/batch"), [&](const HttpTestRequest &) {
        return ++answered == refusedPart ? HttpTestResponse::text("busy", 503) : HttpTestResponse::text("upload ok");
    });
    global::ServerAddress = server.url(QStringLiteral("/batch")).toString();

    RecordingNotifier notifier;
    resultdlg dialog{QString()};
    dialog.batchUploadLimits.resultsPerPart = resultsPerPart;
    QStringList order = {QStringLiteral("20260101000009"), kTestIDs.at(1), QStringLiteral("20260101000005")};
    for (const QString &testID : {kTestIDs.at(0), kTestIDs.at(2), QStringLiteral("20260101000004"),
                                  QStringLiteral("20260101000006"), QStringLiteral("20260101000007"),
                                  QStringLiteral("20260101000008")})
        order << testID;
    if (twoResultsBytes)
        dialog.batchUploadLimits.bytesPerPart = records::batchBody(order.mid(0, 2)).size() + 40;
    selectTestIDs(dialog, order);
    order = dialog.selection().testIDs();
    QCOMPARE(order.size(), 9);
    // One of them is deleted behind the list's back: nothing of it is sent.
    QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM Result WHERE TestID='%1'").arg(order.at(1))));
    LogRecorder log;
    dialog.uploadButton->click();
    // The parts go one after the other, each with the program's own
    // transfer timeout (30 s); the server is the test's own.
    QVERIFY(waitUntil([&] { return !notifier.messages.isEmpty(); }, 120000));
    QCOMPARE(notifier.messages.size(), 1);
    const QString text = notifier.messages.first().text;
    QVERIFY2(text.endsWith(message), qPrintable(text));

    // The log names the results of each part as the part is made, off the
    // window's thread: a selection of 200,000 is no line of 3 MB written
    // while the window waits.
    const QList<LogRecorder::Line> lines = log.lines();
    for (int i = 0; i < order.size(); ++i) {
        if (i == 1 || (refusedPart && i >= 7))
            continue; // not sent: deleted, or after the refused part
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const LogRecorder::Line &line) { return line.text.contains(order.at(i)); }),
                 qPrintable(order.at(i)));
    }
    for (const LogRecorder::Line &line : lines) {
        const auto named = std::count_if(order.begin(), order.end(),
                                         [&](const QString &testID) { return line.text.contains(testID); });
        QVERIFY2(!line.windowThread || named <= 1, qPrintable(line.text));
    }

    const QList<HttpTestRequest> requests = server.requests();
    QCOMPARE(requests.size(), sizes.size());
    QStringList rest = order;
    rest.removeAt(1);
    for (int i = 0; i < requests.size(); ++i) {
        const QStringList part = rest.mid(0, sizes.at(i));
        rest = rest.mid(sizes.at(i));
        QCOMPARE(requests.at(i).body, records::batchBody(part));
        if (twoResultsBytes)
            QVERIFY(requests.at(i).body.size() <= dialog.batchUploadLimits.bytesPerPart);
    }
    QCOMPARE(dialog.uploader->running(), 0);
}

// Cancel in the progress dialog breaks off the part under way and sends no
// other; the operator is told how far it came: the part the server took
// but did not answer is not known to have arrived, the others did not go.
void TestResultDlgUpload::cancelEndsTheUpload_data()
{
    QTest::addColumn<int>("resultsPerPart");
    for (int perPart : {1, 2, 3})
        QTest::addRow("%d per part", perPart) << perPart;
}

void TestResultDlgUpload::cancelEndsTheUpload()
{
    QFETCH(int, resultsPerPart);
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/batch"), HttpTestResponse::text("upload ok").delayed(20000));
    global::ServerAddress = server.url(QStringLiteral("/batch")).toString();
    RecordingNotifier notifier;
    resultdlg dialog{QString()};
    dialog.batchUploadLimits.resultsPerPart = resultsPerPart;
    selectTestIDs(dialog, kTestIDs);
    dialog.uploadButton->click();
    // The list goes on while the first part is under way.
    QVERIFY(waitUntil([&] { return !server.requests().isEmpty(); }, 60000));
    QProgressDialog *progress = dialog.findChild<QProgressDialog *>();
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QVERIFY(notifier.messages.isEmpty());
    QPushButton *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(waitUntil([&] { return !notifier.messages.isEmpty(); }, 60000));
    QString told = QStringLiteral("批量上传已取消。\n结果不明 %1 条:已发出,但没有等到服务器的回答,不知道它是否收到了。")
                       .arg(resultsPerPart);
    if (resultsPerPart < kTestIDs.size())
        told += QStringLiteral("\n没有送达 %1 条,请重新选择后再上传。").arg(kTestIDs.size() - resultsPerPart);
    QCOMPARE(notifier.messages.first().text, told);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(QJsonDocument::fromJson(server.requests().first().body).array().size(), resultsPerPart);
    QCOMPARE(dialog.uploader->running(), 0);
}

QTEST_MAIN(TestResultDlgUpload)
#include "tst_resultdlg_upload.moc"
