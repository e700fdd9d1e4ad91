// The JSON of a stored result (its body byte for byte, the value forms),
// the JSON key table and the FTP path: no server, no window.
#include "fixtureresult.h"
#include "resultfixtures.h"
#include "resultjson.h"
#include "resulttable.h"
#include "testenv.h"
#include "uploader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

class TestUploadJson : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bodyOfStoredResultMatchesGolden();
    void valueForms_data();
    void valueForms();
    void ftpPathJoinsWithOneSlash_data();
    void ftpPathJoinsWithOneSlash();
    void onlyATlsDemandIsToldAsOne_data();
    void onlyATlsDemandIsToldAsOne();
    void ftpUrlRefusesBadPort();

private:
    std::unique_ptr<TempWorkDir> m_dir;
};

// The temporary directory is made before the database is opened, and cleanup drops it only after
// the database is closed: the reverse order.
void TestUploadJson::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void TestUploadJson::cleanup()
{
    closeDefaultDatabase();
    m_dir.reset();
}

void TestUploadJson::bodyOfStoredResultMatchesGolden()
{
    QString error;
    // The row is loaded back by its test ID, so the body below comes from the stored record rather
    // than from the fixture object; the load only finds it if the fixture is stored under that
    // key.
    QVERIFY2(storage::ResultTable().insert(fixtureResult(), &error), qPrintable(error));
    const std::optional<QSqlRecord> row = storage::ResultTable().load(QStringLiteral("20261213093015"), &error);
    QVERIFY2(row, qPrintable(error));
    const QByteArray body = upload::resultUploadBody(*row);

    // With QX_WRITE_GOLDEN=1 the golden file is rewritten from this very body first, so the
    // comparison below passes in that run by construction.
    QFile golden(QStringLiteral(GOLDEN_DIR "/result.json"));
    // After a deliberate change: look at the new body, then write it with
    // QX_WRITE_GOLDEN=1.
    if (qEnvironmentVariableIntValue("QX_WRITE_GOLDEN") == 1) {
        QVERIFY(golden.open(QIODevice::WriteOnly));
        // The line break written here is the one that trimmed() removes on reading.
        golden.write(body + '\n');
        golden.close();
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), "golden body missing: golden/result.json");
    const QByteArray expected = golden.readAll().trimmed(); // the file ends with a line break, the body not
    if (body != expected) {
        // On a mismatch the actual body is written beside the test's other files, and the failure
        // message names that file so it can be compared with the golden one.
        QFile actual(m_dir->filePath(QStringLiteral("result.json")));
        actual.open(QIODevice::WriteOnly);
        actual.write(body);
        QFAIL(qPrintable(QStringLiteral("body differs; it is in %1").arg(actual.fileName())));
    }
    // One object of 94 string members, from "ASMI" to "testID".
    const QJsonArray array = QJsonDocument::fromJson(body).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject o = array.at(0).toObject();
    QCOMPARE(o.size(), 94);
    // QJsonObject keeps its keys sorted, and capitals sort before small letters, so "ASMI" comes
    // first and "testID" last.
    QCOMPARE(o.keys().first(), QStringLiteral("ASMI"));
    QCOMPARE(o.keys().last(), QStringLiteral("testID"));
    for (auto it = o.begin(); it != o.end(); ++it)
        QVERIFY2(it.value().isString(), qPrintable(it.key()));
    // Byte checks on the raw text: the body is one compact array with no whitespace around the
    // object.
    QVERIFY(body.startsWith("[{") && body.endsWith("}]"));
    QVERIFY(body.contains("\"name\":\"张伟 \\\"Zé\\\"\""));
}

void TestUploadJson::valueForms_data()
{
    // Each row sets one database column to a stored value and checks the text sent under a JSON
    // key; the column name and the key often differ, as with WHR_Max and WHRMax.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sent");

    QTest::newRow("weight, one decimal") << "Weight" << QVariant("70") << "Weight" << "70.0";
    // Rounded to one decimal: 70.26 becomes 70.3.
    QTest::newRow("weight rounded") << "Weight" << QVariant("70.26") << "Weight" << "70.3";
    QTest::newRow("WHR, two decimals") << "WHR" << QVariant("0.9") << "WHR" << "0.90";
    QTest::newRow("WHR range, one decimal") << "WHR_Max" << QVariant("0.9") << "WHRMax" << "0.9";
    QTest::newRow("edema range, two decimals") << "Edema_Min" << QVariant("0.36") << "EdemaMin" << "0.36";
    QTest::newRow("VFI whole") << "VFI" << QVariant("8.0") << "VFI" << "8";
    QTest::newRow("VFI half") << "VFI" << QVariant("8.5") << "VFI" << "8.5";
    // VFIMax and VFIMin are sent as 10.0 and 5.0 whatever VFI holds; here it holds 30.
    QTest::newRow("VFI range is fixed") << "VFI" << QVariant("30") << "VFIMax" << "10.0";
    QTest::newRow("VFI lower limit is fixed") << "VFI" << QVariant("30") << "VFIMin" << "5.0";
    QTest::newRow("score, six digits") << "Score" << QVariant("81.25") << "Score" << "81.25";
    QTest::newRow("liver risk ends in .0") << "LiverRisk" << QVariant(20) << "LiverRisk" << "20.0";
    // Cut, not rounded: 12.7 becomes 12, which is then sent with ".0" as 12.0.
    QTest::newRow("liver risk cut toward zero") << "LiverRisk" << QVariant("12.7") << "LiverRisk" << "12.0";
    QTest::newRow("body age") << "Body_age" << QVariant("35") << "BodyAge" << "35";
    QTest::newRow("birth year") << "BirthYear" << QVariant("1985") << "birthYear" << "1985";
    QTest::newRow("birth year cut") << "BirthYear" << QVariant("12.7") << "birthYear" << "12";
    // A whole number beyond 64 bits (stored before the import refused such
    // values) is sent as it is stored, never as some other number.
    QTest::newRow("body age beyond the range") << "Body_age" << QVariant("1e20") << "BodyAge" << "1e20";
    QTest::newRow("body age below the range") << "Body_age" << QVariant("-1e300") << "BodyAge" << "-1e300";
    QTest::newRow("body age at the edge of the range")
        << "Body_age" << QVariant("9223372036854774784") << "BodyAge" << "9223372036854774784";
    // A double, not text, so the expected form is the number's own text, 1e+19, whereas the stored
    // text "1e20" in the row above is sent unchanged.
    QTest::newRow("birth year beyond the range") << "BirthYear" << QVariant(1e19) << "birthYear" << "1e+19";
    QTest::newRow("liver risk beyond the range") << "LiverRisk" << QVariant("2e19") << "LiverRisk" << "2e19";
    // Text that is no number is sent as zero in the weight's one-decimal form.
    QTest::newRow("not a number") << "Weight" << QVariant("abc") << "Weight" << "0.0";
    QTest::newRow("height as stored, cm") << "Height" << QVariant("176.0") << "height" << "176.0";
    QTest::newRow("person number") << "UID" << QVariant("A1") << "memberid" << "A1";
    QTest::newRow("operator kept") << "Doctor" << QVariant("李医生") << "Doctor" << "李医生";
    QTest::newRow("model of the result") << "DeviceType" << QVariant("BCA-K3") << "deviceType" << "BCA-K3";
    QTest::newRow("empty diagnosis") << "Diagnosis" << QVariant("") << "Diagnosis" << "";
    // deviceID is empty and message is the constant DataUpload whatever is stored; UID is set only
    // so that the record has some value.
    QTest::newRow("deviceID always empty") << "UID" << QVariant("A1") << "deviceID" << "";
    QTest::newRow("message") << "UID" << QVariant("A1") << "message" << "DataUpload";
    // Each of these spellings maps to "1"; the next loop shows that everything else, including the
    // empty string and a bare label, maps to "2".
    for (const char *male : {"男", "1", "male", "Male", "Masculino"})
        QTest::newRow(qPrintable(QStringLiteral("sex %1").arg(QString::fromUtf8(male))))
            << "Sex" << QVariant(QString::fromUtf8(male)) << "sex" << "1";
    for (const char *other : {"女", "female", "Feminino", "2", "", "性别"})
        QTest::newRow(qPrintable(QStringLiteral("sex '%1'").arg(QString::fromUtf8(other))))
            << "Sex" << QVariant(QString::fromUtf8(other)) << "sex" << "2";
}

void TestUploadJson::valueForms()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, key);
    QFETCH(QString, sent);
    // The record holds only the one column, yet the object still has all 94 keys, so keys with no
    // stored column are filled in too.
    const QJsonObject o = upload::resultUploadObject(resultRecordOf({{column, stored}}));
    QCOMPARE(o.size(), 94);
    QCOMPARE(o.value(key).toString(), sent);
}

void TestUploadJson::ftpPathJoinsWithOneSlash_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // joinFtpPath makes the folder absolute and leaves exactly one slash before the file name:
    // "a/b//" gives "/a/b/A1.jpg" and "/" gives "/A1.jpg".
    QTest::newRow("folder without slash") << "/upload" << "/upload/A1.jpg";
    QTest::newRow("folder with slash") << "/upload/" << "/upload/A1.jpg";
    QTest::newRow("relative folder") << "upload" << "/upload/A1.jpg";
    QTest::newRow("two levels, doubled slash at the end") << "a/b//" << "/a/b/A1.jpg";
    QTest::newRow("root") << "/" << "/A1.jpg";
}

void TestUploadJson::ftpPathJoinsWithOneSlash()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(upload::joinFtpPath(folder, QStringLiteral("A1.jpg")), path);
}

void TestUploadJson::onlyATlsDemandIsToldAsOne_data()
{
    QTest::addColumn<QString>("reply");
    // demand is true only for replies that ask for encryption; a "tls" or "ssl" in a quoted path,
    // a user name or a file name does not count.
    QTest::addColumn<bool>("demand");
    // The demands, as the servers word them.
    QTest::newRow("pyftpdlib, control") << "550 SSL/TLS required on the control channel." << true;
    QTest::newRow("pyftpdlib, data") << "522 SSL/TLS required on the data channel." << true;
    QTest::newRow("vsftpd, login") << "530 Non-anonymous sessions must use encryption." << true;
    QTest::newRow("vsftpd, data") << "522 Data connections must be encrypted." << true;
    QTest::newRow("pure-ftpd")
        << "421 Sorry, cleartext sessions and weak ciphers are not accepted on this server.\r\n"
           "Please reconnect using TLS security mechanisms."
        << true;
    QTest::newRow("FileZilla Server") << "530 This server does not allow plain FTP. You have to use FTP over TLS."
                                      << true;
    QTest::newRow("IIS, RFC 4217 code") << "534 Policy requires SSL." << true;
    // Replies that only contain the letters: a name quoted back, other words.
    QTest::newRow("a folder named tls, missing")
        << "550 /tls/A1_20260101000001.jpg: No such file or directory" << false;
    QTest::newRow("a file named ssl, refused") << "553 Can't open \"ssl_report.jpg\": Permission denied" << false;
    QTest::newRow("a user named tls") << "530 Login incorrect for user tls." << false;
    // This reply mentions encryption, but it refuses it instead of demanding it, so it must not
    // count as a demand.
    QTest::newRow("vsftpd, anonymous refused encryption") << "530 Anonymous sessions may not use encryption." << false;
    QTest::newRow("a full disk") << "452 Transfer aborted. No space left on device (tlsdata)" << false;
    QTest::newRow("pyftpdlib, wrong password") << "530 Authentication failed." << false;
}

void TestUploadJson::onlyATlsDemandIsToldAsOne()
{
    QFETCH(QString, reply);
    QFETCH(bool, demand);
    QCOMPARE(upload::demandsTls(reply), demand);
}

void TestUploadJson::ftpUrlRefusesBadPort()
{
    QString error;
    // The port "abc" is not a number; the password holds "@", ":" and "/", which would split a URL
    // written as text.
    const upload::FtpTarget target{QStringLiteral("127.0.0.1"), QStringLiteral("abc"), QStringLiteral("u"),
                                   QStringLiteral("p@ss:w/rd"), QStringLiteral("/up")};
    // A bad port gives an empty URL and puts the message in error.
    QVERIFY(upload::ftpUrl(target, QStringLiteral("A1.jpg"), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("ftp:端口号无效"));
    upload::FtpTarget good = target;
    good.port = QStringLiteral("2121");
    // With no error pointer the call still builds the URL; the folder "/up" is joined to the file
    // name with one slash.
    const QUrl url = upload::ftpUrl(good, QStringLiteral("A1.jpg"));
    // Every part taken literally: the password's "@", ":" and "/" stay its own.
    QCOMPARE(url.password(), QStringLiteral("p@ss:w/rd"));
    QCOMPARE(url.path(), QStringLiteral("/up/A1.jpg"));
    QCOMPARE(url.port(), 2121);
}

// No GUI is needed, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestUploadJson)
#include "tst_upload_json.moc"
