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
                                   << "批量数据上传失败:服务器的回答不是upload ok";
    QTest::newRow("http, Upload OK") << false << false << "server" << HttpTestResponse::text("Upload OK")
                                     << "批量数据上传失败:服务器的回答不是upload ok";
    QTest::newRow("http 500 saying upload ok") << false << false << "server"
                                               << HttpTestResponse::text("upload ok", 500) << "HTTP 500";
    QTest::newRow("refused port") << false << false << "closed" << uploadOk << "refused";
    QTest::newRow("https, certificate in the settings") << true << true << "server" << uploadOk
                                                        << "批量数据上传成功";
    QTest::newRow("https, certificate unknown")
        << true << false << "server" << uploadOk
        << "批量数据上传失败:安全连接被拒绝:服务器的证书不受信任(自签名或签发机构未知)";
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

QTEST_MAIN(TestResultDlgUpload)
#include "tst_resultdlg_upload.moc"
