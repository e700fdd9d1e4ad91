// Runs against a real, unlocked keyring of its own: see with-keyring.sh,
// through which CTest starts it.
#include "connectconfig.h"
#include "global.h"
#include "localdatabase.h"
#include "recordingnotifier.h"
#include "secretstore.h"
#include "settingstables.h"
#include "testenv.h"
#include "testpace.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

// The keyring daemon runs beside the test on the same cores: the store waits
// for it as long as a loaded machine may need, not the program's default
// (a few seconds, so a start never hangs on a dead store).
constexpr int kStoreWaitMs = 60000;

KeychainSecretStore keyring()
{
    return KeychainSecretStore(QStringLiteral("Quenmorax"), kStoreWaitMs);
}

// What the keyring itself holds under a key of ours, asked without QtKeychain.
QString keyringLookup(const QString &key)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Quenmorax"), QStringLiteral("user"), key});
    if (!tool.waitForFinished(pacedMs(kStoreWaitMs)))
        return QStringLiteral("<secret-tool did not finish>");
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Files under `folder` whose bytes contain `secret` in the clear.
QStringList filesHolding(const QString &folder, const QString &secret)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (readFile(path).contains(secret.toUtf8()))
            found << path;
    }
    return found;
}

} // namespace

class TestKeyring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void missingEntry();
    void dialogPasswordLandsInTheKeyringOnly();
};

void TestKeyring::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
             "run through with-keyring.sh: it provides the session bus and the keyring");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("secret-tool")).isEmpty(),
             "secret-tool (libsecret-tools) is needed to look into the keyring");
}

void TestKeyring::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("ascii") << "plain-Pass-123";
    QTest::newRow("chinese and blanks") << "密码 with blanks";
    QTest::newRow("empty") << "";
}

void TestKeyring::roundTrip()
{
    QFETCH(QString, value);
    KeychainSecretStore store = keyring();
    const QString key = QStringLiteral("Quenmorax/roundtrip");
    QString error;
    QCOMPARE(store.write(key, value, &error), SecretStore::Result::Ok);
    QString back = QStringLiteral("<unset>");
    QCOMPARE(store.read(key, &back, &error), SecretStore::Result::Ok);
    QCOMPARE(back, value);
    QCOMPARE(keyringLookup(key), value);

    QCOMPARE(store.write(key, value + QStringLiteral("-2"), &error), SecretStore::Result::Ok);
    QCOMPARE(store.read(key, &back, &error), SecretStore::Result::Ok);
    QCOMPARE(back, value + QStringLiteral("-2"));
    QCOMPARE(store.remove(key, &error), SecretStore::Result::Ok);
}

void TestKeyring::missingEntry()
{
    KeychainSecretStore store = keyring();
    QString value, error;
    QCOMPARE(store.read(QStringLiteral("Quenmorax/never-written"), &value, &error), SecretStore::Result::NotFound);
    QCOMPARE(store.remove(QStringLiteral("Quenmorax/never-written"), &error), SecretStore::Result::Ok);
}

void TestKeyring::dialogPasswordLandsInTheKeyringOnly()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    RecordingNotifier notifier;
    // The program's own store, only with the test's wait.
    KeychainSecretStore patient = keyring();
    SecretStore::setInstance(&patient);
    struct Restore
    {
        ~Restore() { SecretStore::setInstance(nullptr); }
    } restore;
    global::resetToDefaults();
    passwords::forgetAll();
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
    QVERIFY(settingstables::credentialStoreProblem().isEmpty());

    const QString secret = QStringLiteral("Keyring-Only-5150");
    {
        connectconfig dialog;
        dialog.ftpChangeButton->click();
        dialog.ftpPasswordEdit->setText(secret);
        dialog.ftpSaveButton->click();
        dialog.dbChangeButton->click();
        dialog.dbPasswordEdit->setText(secret + QStringLiteral("-db"));
        dialog.dbSaveButton->click();
    }
    QCOMPARE(notifier.texts(), (QStringList{"FTP服务器设置信息修改成功！", "远程数据库信息修改成功！"}));
    QCOMPARE(keyringLookup(QStringLiteral("Quenmorax/FTPpwd")), secret);
    QCOMPARE(keyringLookup(QStringLiteral("Quenmorax/DBpassword")), secret + QStringLiteral("-db"));

    // The next start reads both from the keyring.
    passwords::forgetAll();
    settingstables::applyWindowSettings();
    QCOMPARE(global::FTPpwd, secret);
    QCOMPARE(global::DBpassword, secret + QStringLiteral("-db"));

    // Nowhere in the clear: neither in the work folder (database, log) nor
    // anywhere in the home folder (no plain-file fallback).
    closeDefaultDatabase();
    QCOMPARE(filesHolding(dir.path(), secret), QStringList());
    QCOMPARE(filesHolding(QDir::homePath(), secret), QStringList());

    KeychainSecretStore store = keyring();
    QString error;
    QCOMPARE(store.remove(passwords::storeKey(QStringLiteral("FTPpwd")), &error), SecretStore::Result::Ok);
    QCOMPARE(store.remove(passwords::storeKey(QStringLiteral("DBpassword")), &error), SecretStore::Result::Ok);
}

QTEST_MAIN(TestKeyring)
#include "tst_keyring.moc"
