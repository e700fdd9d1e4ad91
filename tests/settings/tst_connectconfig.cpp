#include "connectconfig.h"
#include "tabdlg.h"
#include "evaluator.h"
#include "filedialogs.h"
#include "global.h"
#include "localdatabase.h"
#include "lockwait.h"
#include "messagelog.h"
#include "myqcombobox.h"
#include "recordingnotifier.h"
#include "secretstore.h"
#include "settingstables.h"
#include "testenv.h"
#include "testpace.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QWheelEvent>
#include <QTranslator>
#include <QDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Fill = std::function<void(connectconfig &)>;
using Press = std::function<void(connectconfig &)>;

struct Stored
{
    QString table, column, value;
    int row = 0;
};

// One button of the dialog: what the operator does before pressing it,
// and what must be in the tables, the global state and the message box.
struct ButtonCase
{
    QString sql;                 // run on the fresh database before the dialog opens
    Fill fill;                   // what the operator types or picks
    Press press;                 // the button
    QList<Stored> stored;        // read back from the database
    QList<QPair<QString, QString>> globals; // global name -> value afterwards
    QStringList messages;        // "title|text" of every box shown
};

// The answers an operator gives to the folder chooser.
class ScriptedFolders : public FileDialogProvider
{
public:
    ScriptedFolders() { FileDialogProvider::setInstance(this); }
    ~ScriptedFolders() override { FileDialogProvider::setInstance(nullptr); }
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &) override
    {
        askedOver = parent;
        askedCaption = caption;
        return answer;
    }
    QString answer;
    QWidget *askedOver = nullptr; // the window the chooser opened over
    QString askedCaption;
};

QString globalValue(const QString &name)
{
    static const QHash<QString, QString *> texts{
        {"commMode", &global::commMode},         {"portName", &global::portName},
        {"deviceIP", &global::deviceIP},
        {"presetSheet", &global::presetSheet},   {"junrenSheet", &global::junrenSheet},
        {"printMode", &global::printMode},       {"fontSize", &global::fontSize},
        {"ImageMode", &global::ImageMode},       {"ServerAddress", &global::ServerAddress},
        {"PersonAddress", &global::PersonAddress}, {"ReportAddress", &global::ReportAddress},
        {"backupAddress", &global::backupAddress}, {"FTPserverIP", &global::FTPserverIP},
        {"FTPport", &global::FTPport},           {"FTPuser", &global::FTPuser},
        {"FTPpwd", &global::FTPpwd},             {"FTPpath", &global::FTPpath},
        {"DBserver", &global::DBserver},         {"language", &global::language},
        {"measure", &global::measure},           {"commautoMode", &global::commautoMode}};
    if (name == QLatin1String("DBmode"))
        return QString::number(global::DBmode);
    if (name == QLatin1String("FTPmode"))
        return QString::number(global::FTPmode);
    const QString *value = texts.value(name);
    if (!value) // a case naming a value this table lacks is a fault of the case
        qFatal("no shared value named %s", qPrintable(name));
    return *value;
}

QString storedValue(const QString &table, const QString &column, int row = 0)
{
    return settingstables::readRow(table, row).value(column).toString();
}

QStringList shown(const RecordingNotifier &notifier)
{
    QStringList out;
    for (const Notifier::Message &m : notifier.messages)
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

void exec(const QString &sql)
{
    QSqlQuery q;
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

// The global values as start-up leaves them for the shipped database.
void startLikeTheProgram()
{
    global::resetToDefaults();
    passwords::forgetAll();
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
}

} // namespace

Q_DECLARE_METATYPE(ButtonCase)

class TestConnectConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnTheTablesAndGlobals_data();
    void opensOnTheTablesAndGlobals();
    void eachTableIsReadOnce();
    void tabFollowsTheColumns();
    void linkChoiceFollowsTheLinkInForce_data();
    void linkChoiceFollowsTheLinkInForce();
    void invalidStartValuesAreReportedAtOpening();
    void choicesShowWhatIsUsed_data();
    void choicesShowWhatIsUsed();
    void aChoiceShowingNoValueStoresNothing_data();
    void aChoiceShowingNoValueStoresNothing();
    void combosIgnoreTheWheelAndHaveAParent();
    void escapeClosesTheDialog_data();
    void escapeClosesTheDialog();
    void eachButtonStoresItsSetting_data();
    void eachButtonStoresItsSetting();
    void aFailedStoreSaysSo_data();
    void aFailedStoreSaysSo();
    void storesOneAfterAnotherKeepEachOther();
    void serverAddressPasswordsStayOutOfTheLog();
    void addressWithTheSeparatorIsRefused_data();
    void addressWithTheSeparatorIsRefused();
    void instrumentAddressIsIpv4OrHostName_data();
    void instrumentAddressIsIpv4OrHostName();
    void modeButtonsCloseTheDialogOnlyWhenStored();
    void databaseAndFtpGroupsLockAndUnlock();
    void backupFolderChooser();
    void fontSizeRefusesAnythingButNumbers_data();
    void fontSizeRefusesAnythingButNumbers();
    void printSettingOpensThePositionEditor();
    void printModeOfTheRunIsShown();
    void mappingDialogsOpenModally();
    void pollingModeSignals();
    void passwordsGoToTheStoreNotTheFiles_data();
    void passwordsGoToTheStoreNotTheFiles();
    void unreachableStoreKeepsThePasswordForThisRun();
    void shippedDefaultPasswordStaysADefault();
    void startupReadsPasswordsFromTheStore_data();
    void startupReadsPasswordsFromTheStore();

private:
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<MemorySecretStore> store;
};

void TestConnectConfig::init()
{
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    notifier = std::make_unique<RecordingNotifier>();
    store = std::make_unique<MemorySecretStore>();
    SecretStore::setInstance(store.get());
    startLikeTheProgram();
}

void TestConnectConfig::cleanup()
{
    SecretStore::setInstance(nullptr);
    passwords::forgetAll();
    store.reset();
    notifier.reset();
    closeDefaultDatabase();
    dir.reset();
}

// ---------------------------------------------------------------- opening

void TestConnectConfig::opensOnTheTablesAndGlobals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("serial");
    QTest::newRow("Chinese, network")
        << "简体中文" << "update Report set Selected='BCA-K2'"
        << QStringList{"水分报告", "BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M4"} << "BCA-K2" << false;
    QTest::newRow("English, serial") << "English" << "update Unit set CommMode='串口'"
                                     << QStringList{"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4"} << "BCA-M1"
                                     << true;
    QTest::newRow("unknown sheet shows no choice")
        << "简体中文" << "update Report set Selected='BCA-X9'"
        << QStringList{"水分报告", "BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M4"} << "" << false;
}

void TestConnectConfig::opensOnTheTablesAndGlobals()
{
    QFETCH(QString, language);
    QFETCH(QString, sql);
    QFETCH(QStringList, sheets);
    QFETCH(bool, serial);
    exec(sql);
    exec(QStringLiteral("update Unit set UnitName='Site A', UnitPhone='555', UnitCode='C1', backupAddress='pics', "
                        "add2='ID+time', ServerAddress='u;p;r;', add3='15', measure='BS', printMode='1'"));
    exec(QStringLiteral("update IP set IP='127.0.0.1'"));
    exec(QStringLiteral("update DB set DBserver='127.0.0.1', DBtype='PostgreSQL', DBname='bca', DBaccount='op', DBmode=1"));
    exec(QStringLiteral("update FTP set FTPserverIP='127.0.0.1', FTPport='2121', FTPuser='up', FTPpath='in', FTPmode=0"));
    exec(QStringLiteral("update language set xuanze='%1'").arg(language));
    startLikeTheProgram();

    connectconfig dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("系统设置"));
    // The offscreen screen is 800 x 600: small-screen mode.
    QVERIFY(dialog.smallScreen);
    QCOMPARE(dialog.styleSheet(), QStringLiteral("font-size:7.5pt;"));
    // Opened at the size its layout asks for: the whole page in sight.
    QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
    QVERIFY(dialog.height() >= dialog.minimumSizeHint().height());

    QStringList items;
    for (int i = 0; i < dialog.sheetCombo->count(); ++i)
        items << dialog.sheetCombo->itemText(i);
    QCOMPARE(items, sheets);
    QTEST(dialog.sheetCombo->currentText(), "sheet");
    QCOMPARE(dialog.languageCombo->currentText(), language);
    QCOMPARE(dialog.languageCombo->count(), 3);

    QCOMPARE(dialog.unitNameEdit->text(), QStringLiteral("Site A"));
    QCOMPARE(dialog.unitPhoneEdit->text(), QStringLiteral("555"));
    QCOMPARE(dialog.unitCodeEdit->text(), QStringLiteral("C1"));
    QCOMPARE(dialog.backupEdit->text(), QStringLiteral("pics"));
    QCOMPARE(dialog.imageModeCombo->currentText(), QStringLiteral("ID+time"));
    QCOMPARE(dialog.ipEdit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog.serverAddressEdit->text(), QStringLiteral("u"));
    QCOMPARE(dialog.personAddressEdit->text(), QStringLiteral("p"));
    QCOMPARE(dialog.reportAddressEdit->text(), QStringLiteral("r"));
    QCOMPARE(dialog.fontSizeEdit->text(), QStringLiteral("15"));
    QCOMPARE(dialog.measureCombo->currentIndex(), 1);
    QCOMPARE(dialog.printModeCombo->currentIndex(), 1);
    QCOMPARE(dialog.dbModeCombo->currentIndex(), 1);
    QCOMPARE(dialog.ftpModeCombo->currentIndex(), 0);
    QCOMPARE(dialog.dbServerEdit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog.dbTypeCombo->currentText(), QStringLiteral("PostgreSQL"));
    QCOMPARE(dialog.dbNameEdit->text(), QStringLiteral("bca"));
    QCOMPARE(dialog.ftpPortEdit->text(), QStringLiteral("2121"));
    QCOMPARE(dialog.ftpPathEdit->text(), QStringLiteral("in"));
    QCOMPARE(dialog.commModeCombo->currentIndex(), serial ? 0 : 1);
    QCOMPARE(dialog.dbPasswordEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.ftpPasswordEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.junrenCheck->isChecked(), false);

    // The link widgets follow the link type.
    QCOMPARE(dialog.ipEdit->isReadOnly(), serial);
    QCOMPARE(dialog.ipEdit->palette().color(QPalette::Text) == QColor(127, 127, 127), serial);
    QCOMPARE(dialog.ipSureButton->isEnabled(), !serial);
    QCOMPARE(dialog.portScanButton->isEnabled(), serial);
    QCOMPARE(dialog.portSureButton->isEnabled(), serial);
    QVERIFY(notifier->messages.isEmpty());
}

// Filling the window reads each settings table once (another program's
// lock is waited for once per table, not once per value), and a choice's
// 确定 runs its store and nothing more. Each is measured beside its floor:
// the same reads and the same store made directly.
void TestConnectConfig::eachTableIsReadOnce()
{
    const storage::LockWait &wait = storage::LockWait::instance();
    auto statements = [&wait](const std::function<void()> &work) {
        const quint64 before = wait.statementsStarted();
        work();
        return wait.statementsStarted() - before;
    };
    const quint64 floor = statements([] {
        for (const char *table : {"Unit", "IP", "DB", "FTP"})
            settingstables::readRow(QLatin1String(table));
        for (const char *table : {"Report", "language"})
            settingstables::readRows(QLatin1String(table));
    });
    QVERIFY(floor > 0);
    std::unique_ptr<connectconfig> dialog;
    QCOMPARE(statements([&dialog] { dialog = std::make_unique<connectconfig>(); }), floor);
    QCOMPARE(statements([&dialog] { dialog->readAgainButton->click(); }), floor);

    const quint64 printStore = statements([] { QVERIFY(settingsstore::savePrintMode(QStringLiteral("1"))); });
    const quint64 unitsStore = statements([] { QVERIFY(settingsstore::saveMeasure(QStringLiteral("BS"))); });
    dialog->printModeCombo->setCurrentIndex(2);
    QCOMPARE(statements([&dialog] { dialog->printModeSureButton->click(); }), printStore);
    QCOMPARE(settingstables::readRow(QStringLiteral("Unit")).value(QStringLiteral("printMode")).toString(),
             QStringLiteral("2"));
    dialog->measureCombo->setCurrentIndex(0);
    QCOMPARE(statements([&dialog] { dialog->measureSureButton->click(); }), unitsStore);
    QCOMPARE(settingstables::readRow(QStringLiteral("Unit")).value(QStringLiteral("measure")).toString(),
             QStringLiteral("SI"));
}

void TestConnectConfig::linkChoiceFollowsTheLinkInForce_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("network") << "网口" << 1;
    QTest::newRow("serial") << "串口" << 0;
}

// The table keeps the Chinese word; the choice shows the link in force in
// the words of the language in use.
void TestConnectConfig::linkChoiceFollowsTheLinkInForce()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    exec(QStringLiteral("update Unit set CommMode='%1'").arg(stored));
    exec(QStringLiteral("update language set xuanze='English'"));
    startLikeTheProgram();
    QTranslator translator;
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(QStringLiteral("tarnwick_en_CN.qm"))));
    QCoreApplication::installTranslator(&translator);
    {
        connectconfig dialog;
        QCOMPARE(dialog.commModeCombo->itemText(1), QStringLiteral("Network"));
        QCOMPARE(dialog.commModeCombo->currentIndex(), index);
        // Stored again: the table keeps its own word, the choice stays.
        dialog.commModeSureButton->click();
        QCOMPARE(dialog.commModeCombo->currentIndex(), index);
    }
    QCoreApplication::removeTranslator(&translator);
    QSqlQuery q(QStringLiteral("select CommMode from Unit"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), stored);
}

void TestConnectConfig::invalidStartValuesAreReportedAtOpening()
{
    // Values stored that the program does not know, as a start read them.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("update Unit set printMode='normal', measure='metric'")));
    startLikeTheProgram();
    connectconfig dialog;
    QCOMPARE(shown(*notifier), (QStringList{"打印模式|设置值“normal”无法识别,请重新选择并保存。",
                                            "度量衡|设置值“metric”无法识别,请重新选择并保存。"}));
    for (const Notifier::Message &m : notifier->messages) {
        QCOMPARE(m.kind, Notifier::Kind::Warning);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Neither shown as a mode or unit the program does not use.
    QCOMPARE(dialog.printModeCombo->currentIndex(), -1);
    QCOMPARE(dialog.measureCombo->currentIndex(), -1);
}

void TestConnectConfig::choicesShowWhatIsUsed_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("sql");    // the stored value, then the program starts
    QTest::addColumn<QString>("action"); // what the operator stores with the window
    const QList<QPair<QString, QStringList>> stored{
        {"打印模式", {"update Unit set printMode='0'", "update Unit set printMode='1'", "update Unit set printMode='2'",
                  "update Unit set printMode='normal'", "update Unit set printMode=NULL",
                  "update Unit set printMode=''"}},
        {"度量衡", {"update Unit set measure='SI'", "update Unit set measure='BS'", "update Unit set measure='metric'",
                 "update Unit set measure=NULL"}},
        {"通讯端口", {"update Unit set CommMode='网口'", "update Unit set CommMode='串口'",
                  "update Unit set CommMode='serial'", "update Unit set CommMode=NULL"}},
        {"报告纸样式", {"update Report set Selected='BCA-K2'", "update Report set Selected='BCA-X9'",
                   "update Report set Selected=NULL",
                   "update Report set Selected='水分报告'; update language set xuanze='English'"}},
        {"军人报告", {"update Unit set add4='Junren'", "update Unit set add4='junren'", "update Unit set add4=''",
                  "update Unit set add4=NULL"}},
        {"语言", {"update language set xuanze='English'", "update language set xuanze='Deutsch'",
                "update language set xuanze=NULL"}},
        {"备份报告名称", {"update Unit set add2='ID'", "update Unit set add2='ID+time'", "update Unit set add2=''",
                    "update Unit set add2=NULL", "update Unit set add2='id'"}},
        {"远程数据库连接", {"update DB set DBmode=0", "update DB set DBmode=1", "update DB set DBmode=2",
                     "update DB set DBmode=7", "update DB set DBmode=NULL", "update DB set DBmode=''"}},
        {"ftp服务器连接", {"update FTP set FTPmode=0", "update FTP set FTPmode=2", "update FTP set FTPmode=9",
                       "update FTP set FTPmode=NULL"}},
        {"数据库类型", {"update DB set DBtype='PostgreSQL'", "update DB set DBtype='Informix'",
                   "update DB set DBtype=NULL"}},
    };
    for (const auto &choice : stored)
        for (const QString &sql : choice.second)
            for (const char *action : {"单位信息 确定", "报告纸 确定", "报告纸 确定, 军人报告 turned over"})
                QTest::addRow("%s: %s; %s", qPrintable(choice.first), qPrintable(sql.section(" set ", 1)), action)
                    << choice.first << sql << QString::fromUtf8(action);
}

// Every choice of the window shows what the program uses of its stored
// value (a value it does not know: no choice), and a store of another
// setting, or of a group whose other setting the operator changed, writes
// only what was changed: every other cell of the settings tables keeps its
// bytes.
void TestConnectConfig::choicesShowWhatIsUsed()
{
    QFETCH(QString, choice);
    QFETCH(QString, sql);
    QFETCH(QString, action);
    for (const QString &statement : sql.split(QStringLiteral("; ")))
        exec(statement);
    startLikeTheProgram();
    const QStringList tables{"Unit", "Report", "language", "DB", "FTP", "IP"};
    const auto cells = [&tables] {
        QMap<QString, QVariant> all;
        for (const QString &table : tables) {
            QSqlQuery q(QStringLiteral("select * from %1 order by rowid").arg(table));
            for (int row = 0; q.next(); ++row)
                for (int c = 0; c < q.record().count(); ++c)
                    all.insert(QStringLiteral("%1 row %2 %3").arg(table).arg(row).arg(q.record().fieldName(c)),
                               q.value(c));
        }
        return all;
    };
    const QMap<QString, QVariant> before = cells();

    notifier->clear();
    connectconfig dialog;
    // What the program uses, in the words of the choice ("" none).
    const auto offered = [](const QComboBox *box, const QString &text) {
        return box->findText(text) >= 0 ? text : QString();
    };
    const auto mode = [](const QComboBox *box, int value) {
        return value >= 0 && value < box->count() ? box->itemText(value) : QString();
    };
    const QMap<QString, QString> printModes{{"0", "使用白纸"}, {"1", "使用专业报告纸"}, {"2", "打印测试页"}};
    const QMap<QString, QString> units{{"SI", "kg/cm"}, {"BS", "lb/in"}};
    const QMap<QString, QPair<QWidget *, QString>> used{
        {"打印模式", {dialog.printModeCombo, printModes.value(global::printMode)}},
        {"度量衡", {dialog.measureCombo, units.value(global::measure)}},
        {"通讯端口", {dialog.commModeCombo, global::commMode == QLatin1String("net") ? "网口" : "串口"}},
        {"报告纸样式", {dialog.sheetCombo, offered(dialog.sheetCombo, global::presetSheet)}},
        {"军人报告", {dialog.junrenCheck, global::junrenSheet == QLatin1String("junren") ? "1" : "0"}},
        {"语言", {dialog.languageCombo, offered(dialog.languageCombo, global::language)}},
        {"备份报告名称",
         {dialog.imageModeCombo,
          evaluation::reportPictureName("12", "20240102090000", global::ImageMode) == QLatin1String("12.jpg")
              ? "ID"
              : "ID+time"}},
        {"远程数据库连接", {dialog.dbModeCombo, mode(dialog.dbModeCombo, global::DBmode)}},
        {"ftp服务器连接", {dialog.ftpModeCombo, mode(dialog.ftpModeCombo, global::FTPmode)}},
        {"数据库类型", {dialog.dbTypeCombo, global::DBtype}},
    };
    QVERIFY(used.contains(choice));
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        QString shown;
        if (const auto *box = qobject_cast<const QComboBox *>(it.value().first))
            shown = box->currentText();
        else
            shown = qobject_cast<const QCheckBox *>(it.value().first)->isChecked() ? "1" : "0";
        QVERIFY2(shown == it.value().second, qPrintable(QStringLiteral("%1 shows \"%2\", the program uses \"%3\"")
                                                            .arg(it.key(), shown, it.value().second)));
    }

    QMap<QString, QVariant> expected = before;
    if (action == QStringLiteral("单位信息 确定")) {
        dialog.unitNameEdit->setText(QStringLiteral("Site B"));
        dialog.unitSureButton->click();
        expected.insert(QStringLiteral("Unit row 0 UnitName"), QStringLiteral("Site B"));
    } else {
        const bool wasTicked = dialog.junrenCheck->isChecked();
        if (action != QStringLiteral("报告纸 确定")) {
            QTest::mouseClick(dialog.junrenCheck, Qt::LeftButton);
            QCOMPARE(dialog.junrenCheck->isChecked(), !wasTicked);
            expected.insert(QStringLiteral("Unit row 0 add4"), QString::fromLatin1(wasTicked ? "" : "Junren"));
        }
        notifier->clear();
        dialog.sheetSureButton->click();
        QCOMPARE(shown(*notifier), QStringList());
        QCOMPARE(global::junrenSheet, QString::fromLatin1(dialog.junrenCheck->isChecked() ? "junren" : ""));
    }
    const QMap<QString, QVariant> after = cells();
    QCOMPARE(after.keys(), expected.keys());
    const auto text = [](const QVariant &v) {
        return v.isNull() ? QStringLiteral("NULL") : QStringLiteral("%1 '%2'").arg(v.typeName(), v.toString());
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant now = after.value(it.key());
        QVERIFY2(now.isNull() == it.value().isNull() && now.toString() == it.value().toString()
                     && (now.type() == it.value().type() || before.value(it.key()) != it.value()),
                 qPrintable(QStringLiteral("%1: %2, expected %3").arg(it.key(), text(now), text(it.value()))));
    }
}

void TestConnectConfig::aChoiceShowingNoValueStoresNothing_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message"); // "title|text" of the box said on 确定
    QTest::newRow("打印模式") << "update Unit set printMode='normal'"
                          << "printModeSureButton" << "打印模式|设置值“”无法识别,请重新选择并保存。";
    QTest::newRow("度量衡") << "update Unit set measure='metric'"
                         << "measureSureButton" << "度量衡|设置值“”无法识别,请重新选择并保存。";
    QTest::newRow("语言") << "update language set xuanze='Deutsch'"
                        << "languageSureButton" << "语言设置|设置值“”无法识别,请重新选择并保存。";
    QTest::newRow("远程数据库连接") << "update DB set DBmode=7"
                             << "dbModeSureButton" << "远程数据库设置|设置值“”无法识别,请重新选择并保存。";
    QTest::newRow("ftp服务器连接") << "update FTP set FTPmode=9"
                               << "ftpModeSureButton" << "FTP服务器设置|设置值“”无法识别,请重新选择并保存。";
}

// A choice whose stored value the program does not know shows no choice;
// its 确定 then says so and stores nothing (nothing is stored that the
// operator did not choose).
void TestConnectConfig::aChoiceShowingNoValueStoresNothing()
{
    QFETCH(QString, sql);
    QFETCH(QString, button);
    QFETCH(QString, message);
    exec(sql);
    startLikeTheProgram();
    const auto dump = [] {
        QStringList all;
        for (const char *table : {"Unit", "language", "DB", "FTP"}) {
            QSqlQuery q(QStringLiteral("select * from %1").arg(QLatin1String(table)));
            while (q.next())
                for (int c = 0; c < q.record().count(); ++c)
                    all << QStringLiteral("%1.%2=%3").arg(QLatin1String(table), q.record().fieldName(c),
                                                          q.value(c).isNull() ? "NULL" : q.value(c).toString());
        }
        return all;
    };
    const QStringList before = dump();
    connectconfig dialog;
    notifier->clear();
    const QHash<QString, QPushButton *> buttons{{"printModeSureButton", dialog.printModeSureButton},
                                                {"measureSureButton", dialog.measureSureButton},
                                                {"languageSureButton", dialog.languageSureButton},
                                                {"dbModeSureButton", dialog.dbModeSureButton},
                                                {"ftpModeSureButton", dialog.ftpModeSureButton}};
    QVERIFY(buttons.contains(button));
    buttons.value(button)->click();
    QCOMPARE(shown(*notifier), QStringList{message});
    QCOMPARE(dump(), before);
}

void TestConnectConfig::combosIgnoreTheWheelAndHaveAParent()
{
    connectconfig dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
    const QList<QComboBox *> combos = dialog.findChildren<QComboBox *>();
    QVERIFY(combos.size() >= 13);
    for (QComboBox *combo : combos) {
        QVERIFY2(qobject_cast<myQComboBox *>(combo), qPrintable(combo->currentText()));
        QVERIFY(combo->window() == &dialog);
        if (combo->count() < 2)
            combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        combo->setCurrentIndex(1);
        for (int delta : {120, -120}) {
            const QPoint at = combo->rect().center();
            QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(combo, &wheel);
            QCOMPARE(combo->currentIndex(), 1);
        }
    }
    // The three code and mode combos outside the page: owned by the dialog, never shown.
    for (myQComboBox *hidden : {dialog.printCodeCombo, dialog.measureCodeCombo, dialog.pollModeCombo}) {
        QCOMPARE(hidden->parentWidget(), &dialog);
        QVERIFY(!hidden->isVisible());
    }
}

// ---------------------------------------------------------------- the store buttons

void TestConnectConfig::eachButtonStoresItsSetting_data()
{
    QTest::addColumn<ButtonCase>("c");

    QTest::newRow("site") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.unitNameEdit->setText("Klinik Nord");
            d.unitPhoneEdit->setText("0123");
            d.unitCodeEdit->setText("K-7");
        },
        [](connectconfig &d) { d.modifyUnit(); },
        {{"Unit", "UnitName", "Klinik Nord"}, {"Unit", "UnitPhone", "0123"}, {"Unit", "UnitCode", "K-7"},
         {"Unit", "PortName", ""}},
        {},
        {"单位信息修改|单位信息修改成功！"}};

    QTest::newRow("sheet with military edition") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.sheetCombo->setCurrentText("BCA-K1");
            d.junrenCheck->setChecked(true);
        },
        [](connectconfig &d) { d.sheetSelect(); },
        {{"Report", "Selected", "BCA-K1", 0}, {"Report", "Selected", "BCA-K1", 6}, {"Unit", "add4", "Junren"}},
        {{"presetSheet", "BCA-K1"}, {"junrenSheet", "junren"}},
        {}};

    QTest::newRow("military edition switched off") << ButtonCase{
        "update Unit set add4='Junren'",
        [](connectconfig &d) {
            QVERIFY(d.junrenCheck->isChecked());
            d.junrenCheck->setChecked(false);
        },
        [](connectconfig &d) { d.sheetSelect(); },
        {{"Unit", "add4", ""}},
        {{"junrenSheet", ""}, {"presetSheet", "BCA-M1"}},
        {}};

    QTest::newRow("print mode test page") << ButtonCase{
        "", [](connectconfig &d) { d.printModeCombo->setCurrentIndex(2); },
        [](connectconfig &d) { d.printModeSelect(); }, {{"Unit", "printMode", "2"}}, {{"printMode", "2"}}, {}};

    QTest::newRow("units lb/in") << ButtonCase{
        "", [](connectconfig &d) { d.measureCombo->setCurrentIndex(1); },
        [](connectconfig &d) { d.measureModeSelect(); }, {{"Unit", "measure", "BS"}}, {{"measure", "BS"}}, {}};

    QTest::newRow("language English") << ButtonCase{
        "", [](connectconfig &d) { d.languageCombo->setCurrentText("English"); },
        [](connectconfig &d) { d.langModeSelect(); },
        {{"language", "xuanze", "English", 0}, {"language", "xuanze", "English", 1}, {"language", "xuanze", "English", 2}},
        {{"language", "English"}},
        {"语言设置|语言设置为'English',重启软件后生效"}};

    QTest::newRow("font size") << ButtonCase{
        "", [](connectconfig &d) { d.fontSizeEdit->setText("14"); }, [](connectconfig &d) { d.fontSizeSelect(); },
        {{"Unit", "add3", "14"}}, {{"fontSize", "14"}}, {"字号设置|基础字号修改成功！"}};

    QTest::newRow("link serial") << ButtonCase{
        "", [](connectconfig &d) { d.commModeCombo->setCurrentIndex(0); },
        [](connectconfig &d) {
            d.commModeSelect();
            QVERIFY(d.ipEdit->isReadOnly());
            QVERIFY(!d.ipSureButton->isEnabled());
            QVERIFY(d.portScanButton->isEnabled());
        },
        {{"Unit", "CommMode", "串口"}, {"Unit", "printMode", "0"}, {"Unit", "measure", "SI"}},
        {{"commMode", "serial"}},
        {"仪器设置|仪器通信模式修改成功！"}};

    QTest::newRow("link network") << ButtonCase{
        "update Unit set CommMode='串口'", [](connectconfig &d) { d.commModeCombo->setCurrentIndex(1); },
        [](connectconfig &d) {
            d.commModeSelect();
            QVERIFY(!d.ipEdit->isReadOnly());
            QVERIFY(d.ipSureButton->isEnabled());
            QVERIFY(!d.portSureButton->isEnabled());
        },
        {{"Unit", "CommMode", "网口"}},
        {{"commMode", "net"}},
        {"仪器设置|仪器通信模式修改成功！"}};

    // A scan that finds nothing keeps the stored port chosen.
    QTest::newRow("no serial port found") << ButtonCase{
        "update Unit set CommMode='串口', PortName='ttyOld'",
        [](connectconfig &d) { d.listPorts = [] { return QStringList(); }; },
        [](connectconfig &d) {
            d.portScan();
            QCOMPARE(d.portCombo->count(), 0);
            d.portSure();
        },
        {{"Unit", "PortName", "ttyOld"}},
        {{"portName", "ttyOld"}},
        {}};

    QTest::newRow("typed device path") << ButtonCase{
        "update Unit set CommMode='串口', PortName='ttyOld'",
        [](connectconfig &d) {
            d.listPorts = [] { return QStringList{"ttyQX0"}; };
            d.portScan();
            d.portCombo->setCurrentText(" /dev/pts/7 ");
        },
        [](connectconfig &d) { d.portSure(); },
        {{"Unit", "PortName", "/dev/pts/7"}},
        {{"portName", "/dev/pts/7"}},
        {}};

    QTest::newRow("scanned serial port") << ButtonCase{
        "update Unit set CommMode='串口'",
        [](connectconfig &d) {
            d.listPorts = [] { return QStringList{"ttyQX0", "ttyQX1"}; };
            d.portScan();
            d.portCombo->setCurrentIndex(1);
        },
        [](connectconfig &d) { d.portSure(); },
        {{"Unit", "PortName", "ttyQX1"}},
        {{"portName", "ttyQX1"}},
        {}};

    QTest::newRow("instrument address") << ButtonCase{
        "", [](connectconfig &d) { d.ipEdit->setText("127.0.0.1"); }, [](connectconfig &d) { d.setIP(); },
        {{"IP", "IP", "127.0.0.1"}}, {{"deviceIP", "127.0.0.1"}}, {"仪器设置|仪器IP地址修改成功！"}};

    QTest::newRow("database mode") << ButtonCase{
        "", [](connectconfig &d) { d.dbModeCombo->setCurrentIndex(1); }, [](connectconfig &d) { d.DBModeChange(); },
        {{"DB", "DBmode", "1"}}, {{"DBmode", "1"}}, {"远程数据库设置|远程数据库修改成功,从下一个结果起生效"}};

    QTest::newRow("ftp mode") << ButtonCase{
        "", [](connectconfig &d) { d.ftpModeCombo->setCurrentIndex(0); }, [](connectconfig &d) { d.FTPModeChange(); },
        {{"FTP", "FTPmode", "0"}}, {{"FTPmode", "0"}}, {"FTP服务器设置|FTP服务器设置修改成功,从下一个结果起生效"}};

    QTest::newRow("database connection data") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.DBChange();
            d.dbServerEdit->setText("127.0.0.1");
            d.dbTypeCombo->setCurrentText("MySQL");
            d.dbNameEdit->setText("bca");
            d.dbAccountEdit->setText("operator");
        },
        [](connectconfig &d) { d.setDB(); },
        {{"DB", "DBserver", "127.0.0.1"}, {"DB", "DBtype", "MySQL"}, {"DB", "DBname", "bca"},
         {"DB", "DBaccount", "operator"}, {"DB", "DBpassword", ""}},
        {{"DBserver", "127.0.0.1"}}, // in force at once: the next write connects with them
        {"远程数据库设置|远程数据库信息修改成功！"}};

    QTest::newRow("ftp connection data") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.FTPChange();
            d.ftpServerEdit->setText("127.0.0.1");
            d.ftpPortEdit->setText("2121");
            d.ftpUserEdit->setText("uploader");
            d.ftpPathEdit->setText("reports");
        },
        [](connectconfig &d) { d.setFTP(); },
        {{"FTP", "FTPserverIP", "127.0.0.1"}, {"FTP", "FTPport", "2121"}, {"FTP", "FTPuser", "uploader"},
         {"FTP", "FTPpath", "reports"}, {"FTP", "FTPpwd", ""}},
        {{"FTPserverIP", "127.0.0.1"}, {"FTPport", "2121"}, {"FTPuser", "uploader"}, {"FTPpath", "reports/"}},
        {"FTP服务器设置|FTP服务器设置信息修改成功！"}};

    // A line break would go onto the server's connection as a command of its own.
    QTest::newRow("ftp folder with a line break") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.FTPChange();
            d.ftpServerEdit->setText("127.0.0.1");
            d.ftpPathEdit->setText("pics\r\nDELE /victim1.txt");
        },
        [](connectconfig &d) { d.setFTP(); },
        {{"FTP", "FTPserverIP", ""}, {"FTP", "FTPpath", ""}},
        {{"FTPserverIP", ""}},
        {"FTP服务器设置|“FTP上传路径”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("ftp user with a line break") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.FTPChange();
            d.ftpUserEdit->setText(QStringLiteral("up\nDELE x"));
        },
        [](connectconfig &d) { d.setFTP(); },
        {{"FTP", "FTPuser", ""}},
        {{"FTPuser", ""}},
        {"FTP服务器设置|“FTP服务器用户名”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("database server with a control character") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.DBChange();
            d.dbServerEdit->setText(QStringLiteral("db\x01host"));
        },
        [](connectconfig &d) { d.setDB(); },
        {{"DB", "DBserver", ""}},
        {},
        {"远程数据库设置|“数据库IP地址”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("address with a line break") << ButtonCase{
        "",
        [](connectconfig &d) { d.reportAddressEdit->setText("http://127.0.0.1/pic\r\nX-Injected: 1"); },
        [](connectconfig &d) { d.setHttpAddress(); },
        {{"Unit", "ServerAddress", ";;;"}},
        {{"ReportAddress", ""}},
        {"http服务器设置|“上传报告图片”中不能含有换行符或其他控制字符,设置没有保存。"}};

    // The site's fields and the backup folder refuse them as every other field.
    QTest::newRow("site name with a line break") << ButtonCase{
        "", [](connectconfig &d) { d.unitNameEdit->setText(QStringLiteral("Clinic\nWard 2")); },
        [](connectconfig &d) { d.modifyUnit(); }, {{"Unit", "UnitName", ""}}, {},
        {"单位信息修改|“单位名称”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("phone with a control character") << ButtonCase{
        "", [](connectconfig &d) { d.unitPhoneEdit->setText(QStringLiteral("0571\x07""123")); },
        [](connectconfig &d) { d.modifyUnit(); }, {{"Unit", "UnitPhone", ""}}, {},
        {"单位信息修改|“电话”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("site code with a tab") << ButtonCase{
        "", [](connectconfig &d) { d.unitCodeEdit->setText(QStringLiteral("A\tB")); },
        [](connectconfig &d) { d.modifyUnit(); }, {{"Unit", "UnitCode", ""}}, {},
        {"单位信息修改|“单位代码”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("backup folder with a line break") << ButtonCase{
        "", [](connectconfig &d) { d.backupEdit->setText(QStringLiteral("pictures\r\nother")); },
        [](connectconfig &d) { d.setBeiFen(); }, {{"Unit", "backupAddress", ""}}, {{"backupAddress", ""}},
        {"备份地址设置|“备份地址”中不能含有换行符或其他控制字符,设置没有保存。"}};
    QTest::newRow("device path with a control character") << ButtonCase{
        "update Unit set CommMode='串口', PortName='ttyOld'",
        [](connectconfig &d) { d.portCombo->setCurrentText(QStringLiteral("/dev/tty\x1b")); },
        [](connectconfig &d) { d.portSure(); }, {{"Unit", "PortName", "ttyOld"}}, {{"portName", "ttyOld"}},
        {"串口设置|“串口”中不能含有换行符或其他控制字符,设置没有保存。"}};

    QTest::newRow("three empty addresses") << ButtonCase{
        "update Unit set ServerAddress='a;b;c;'",
        [](connectconfig &d) {
            d.serverAddressEdit->clear();
            d.personAddressEdit->clear();
            d.reportAddressEdit->clear();
        },
        [](connectconfig &d) { d.setHttpAddress(); },
        {{"Unit", "ServerAddress", ";;;"}},
        {{"ServerAddress", ""}, {"PersonAddress", ""}, {"ReportAddress", ""}},
        {"http服务器设置|http服务器地址修改成功！"}};

    QTest::newRow("three addresses") << ButtonCase{
        "",
        [](connectconfig &d) {
            d.serverAddressEdit->setText("http://127.0.0.1:8080/up");
            d.personAddressEdit->setText("http://127.0.0.1:8080/person");
            d.reportAddressEdit->setText("http://127.0.0.1:8080/pic");
        },
        [](connectconfig &d) { d.setHttpAddress(); },
        {{"Unit", "ServerAddress", "http://127.0.0.1:8080/up;http://127.0.0.1:8080/person;http://127.0.0.1:8080/pic;"}},
        {{"ServerAddress", "http://127.0.0.1:8080/up"}, {"PersonAddress", "http://127.0.0.1:8080/person"},
         {"ReportAddress", "http://127.0.0.1:8080/pic"}},
        {"http服务器设置|http服务器地址修改成功！"}};

    QTest::newRow("backup folder") << ButtonCase{
        "", [](connectconfig &d) { d.backupEdit->setText("report-pictures"); },
        [](connectconfig &d) { d.setBeiFen(); }, {{"Unit", "backupAddress", "report-pictures"}},
        {{"backupAddress", "report-pictures"}}, {"备份地址设置|备份地址修改成功！"}};

    QTest::newRow("picture naming") << ButtonCase{
        "", [](connectconfig &d) { d.imageModeCombo->setCurrentText("ID+time"); },
        [](connectconfig &d) { d.setBaoBaoMing(); }, {{"Unit", "add2", "ID+time"}}, {{"ImageMode", "ID+time"}},
        {"备份报告名设置|备份报告名修改成功！"}};
}

void TestConnectConfig::eachButtonStoresItsSetting()
{
    QFETCH(ButtonCase, c);
    if (!c.sql.isEmpty()) {
        exec(c.sql);
        startLikeTheProgram();
    }
    connectconfig dialog;
    QSignalSpy measureSpy(&dialog, &connectconfig::signchangeMeasure);
    QSignalSpy printSpy(&dialog, &connectconfig::signchangeprintMode);
    c.fill(dialog);
    c.press(dialog);
    for (const Stored &s : c.stored)
        QCOMPARE(storedValue(s.table, s.column, s.row), s.value);
    for (const auto &g : c.globals)
        QCOMPARE(globalValue(g.first), g.second);
    QCOMPARE(shown(*notifier), c.messages);
    for (const Notifier::Message &m : notifier->messages) {
        QCOMPARE(m.kind, Notifier::Kind::Warning);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(measureSpy.count(), QTest::currentDataTag() == QLatin1String("units lb/in") ? 1 : 0);
    QCOMPARE(printSpy.count(), QTest::currentDataTag() == QLatin1String("print mode test page") ? 1 : 0);

    // The choice survives a new opening of the dialog.
    notifier->clear();
    connectconfig again;
    QVERIFY(notifier->messages.isEmpty());
}

void TestConnectConfig::aFailedStoreSaysSo_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<ButtonCase>("c");
    // `globals` here: values that must stay as they were.
    QTest::newRow("site") << "Unit"
                          << ButtonCase{"", [](connectconfig &d) { d.unitNameEdit->setText("x"); },
                                        [](connectconfig &d) { d.modifyUnit(); }, {{"Unit", "UnitName", ""}}, {},
                                        {"单位信息修改|单位信息修改失败:数据库报告:refused"}};
    QTest::newRow("sheet") << "Report"
                           << ButtonCase{"", [](connectconfig &d) { d.sheetCombo->setCurrentText("BCA-K3"); },
                                         [](connectconfig &d) { d.sheetSelect(); },
                                         {{"Report", "Selected", "BCA-M1"}},
                                         {{"presetSheet", "BCA-M1"}},
                                         {"报告纸样式|设置没有保存:数据库报告:refused"}};
    QTest::newRow("print mode") << "Unit"
                                << ButtonCase{"", [](connectconfig &d) { d.printModeCombo->setCurrentIndex(1); },
                                              [](connectconfig &d) { d.printModeSelect(); },
                                              {{"Unit", "printMode", "0"}}, {{"printMode", "0"}}, {"打印模式|设置没有保存:数据库报告:refused"}};
    QTest::newRow("units") << "Unit"
                           << ButtonCase{"", [](connectconfig &d) { d.measureCombo->setCurrentIndex(1); },
                                         [](connectconfig &d) { d.measureModeSelect(); }, {{"Unit", "measure", "SI"}},
                                         {{"measure", "SI"}}, {"度量衡|设置没有保存:数据库报告:refused"}};
    QTest::newRow("language") << "language"
                              << ButtonCase{"", [](connectconfig &d) { d.languageCombo->setCurrentText("English"); },
                                            [](connectconfig &d) { d.langModeSelect(); },
                                            {{"language", "xuanze", "简体中文"}}, {{"language", "简体中文"}},
                                            {"语言设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("font size") << "Unit"
                               << ButtonCase{"", [](connectconfig &d) { d.fontSizeEdit->setText("16"); },
                                             [](connectconfig &d) { d.fontSizeSelect(); }, {{"Unit", "add3", "12"}},
                                             {{"fontSize", "12"}}, {"字号设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("link") << "Unit"
                          << ButtonCase{"", [](connectconfig &d) { d.commModeCombo->setCurrentIndex(0); },
                                        [](connectconfig &d) {
                                            d.commModeSelect();
                                            QCOMPARE(d.commModeCombo->currentIndex(), 0); // the choice stays
                                        },
                                        {{"Unit", "CommMode", "网口"}}, {{"commMode", "net"}}, {"仪器设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("port") << "Unit"
                          << ButtonCase{"", [](connectconfig &d) { d.unitNameEdit->setText("y"); },
                                        [](connectconfig &d) { d.portSure(); }, {{"Unit", "UnitName", ""}}, {},
                                        {"串口设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("instrument address") << "IP"
                                        << ButtonCase{"", [](connectconfig &d) { d.ipEdit->setText("127.0.0.2"); },
                                                      [](connectconfig &d) { d.setIP(); },
                                                      {{"IP", "IP", "192.168.1.100"}}, {{"deviceIP", "192.168.1.100"}},
                                                      {"仪器设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("database mode") << "DB"
                                   << ButtonCase{"", [](connectconfig &d) { d.dbModeCombo->setCurrentIndex(0); },
                                                 [](connectconfig &d) { d.DBModeChange(); }, {{"DB", "DBmode", "2"}},
                                                 {{"DBmode", "2"}}, {"远程数据库设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("ftp mode") << "FTP"
                              << ButtonCase{"", [](connectconfig &d) { d.ftpModeCombo->setCurrentIndex(0); },
                                            [](connectconfig &d) { d.FTPModeChange(); }, {{"FTP", "FTPmode", "2"}},
                                            {{"FTPmode", "2"}}, {"FTP服务器设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("database data") << "DB"
                                   << ButtonCase{"",
                                                 [](connectconfig &d) {
                                                     d.DBChange();
                                                     d.dbServerEdit->setText("127.0.0.1");
                                                     d.dbPasswordEdit->setText("never-stored");
                                                 },
                                                 [](connectconfig &d) { d.setDB(); }, {{"DB", "DBserver", ""}}, {},
                                                 {"远程数据库设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("ftp data") << "FTP"
                              << ButtonCase{"", [](connectconfig &d) {
                                                d.FTPChange();
                                                d.ftpServerEdit->setText("127.0.0.1");
                                            },
                                            [](connectconfig &d) { d.setFTP(); }, {{"FTP", "FTPserverIP", ""}},
                                            {{"FTPserverIP", ""}, {"FTPpath", "/"}},
                                            {"FTP服务器设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("http addresses") << "Unit"
                                    << ButtonCase{"", [](connectconfig &d) { d.serverAddressEdit->setText("http://127.0.0.1/u"); },
                                                  [](connectconfig &d) { d.setHttpAddress(); },
                                                  {{"Unit", "ServerAddress", ";;;"}}, {{"ServerAddress", ""}},
                                                  {"http服务器设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("backup folder") << "Unit"
                                   << ButtonCase{"", [](connectconfig &d) { d.backupEdit->setText("pics"); },
                                                 [](connectconfig &d) { d.setBeiFen(); },
                                                 {{"Unit", "backupAddress", ""}}, {{"backupAddress", ""}},
                                                 {"备份地址设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("chosen backup folder") << "Unit"
                                          << ButtonCase{"",
                                                        [](connectconfig &d) {
                                                            ScriptedFolders folders;
                                                            folders.answer = QStringLiteral("chosen");
                                                            d.daoruBeiFen();
                                                            QCOMPARE(global::backupAddress, QString());
                                                            // Over the settings, titled with what it chooses.
                                                            QCOMPARE(folders.askedOver, &d);
                                                            QCOMPARE(folders.askedCaption, QStringLiteral("备份地址设置"));
                                                        },
                                                        [](connectconfig &d) { d.setBeiFen(); },
                                                        {{"Unit", "backupAddress", ""}}, {{"backupAddress", ""}},
                                                        {"备份地址设置|设置没有保存:数据库报告:refused"}};
    QTest::newRow("picture naming") << "Unit"
                                    << ButtonCase{"", [](connectconfig &d) { d.imageModeCombo->setCurrentIndex(1); },
                                                  [](connectconfig &d) { d.setBaoBaoMing(); }, {{"Unit", "add2", "ID"}},
                                                  {{"ImageMode", "ID"}}, {"备份报告名设置|设置没有保存:数据库报告:refused"}};
}

void TestConnectConfig::aFailedStoreSaysSo()
{
    QFETCH(QString, table);
    QFETCH(ButtonCase, c);
    connectconfig dialog;
    dialog.show();
    exec(QStringLiteral("create trigger refuse before update on %1 begin select raise(abort,'refused'); end").arg(table));
    c.fill(dialog);
    c.press(dialog);
    for (const Stored &s : c.stored)
        QCOMPARE(storedValue(s.table, s.column, s.row), s.value);
    for (const auto &g : c.globals)
        QCOMPARE(globalValue(g.first), g.second);
    QCOMPARE(shown(*notifier), c.messages);
    QVERIFY(dialog.isVisible()); // nothing closes on a failure
    QVERIFY(store->entries.isEmpty());
}

void TestConnectConfig::storesOneAfterAnotherKeepEachOther()
{
    connectconfig dialog;
    dialog.unitNameEdit->setText(QStringLiteral("First"));
    dialog.modifyUnit();
    dialog.printModeCombo->setCurrentIndex(1);
    dialog.printModeSelect();
    dialog.measureCombo->setCurrentIndex(1);
    dialog.measureModeSelect();
    dialog.commModeCombo->setCurrentIndex(0);
    dialog.commModeSelect();
    dialog.backupEdit->setText(QStringLiteral("folder-1"));
    dialog.setBeiFen();
    dialog.portSure();
    dialog.unitNameEdit->setText(QStringLiteral("Second"));
    dialog.fontSizeEdit->setText(QStringLiteral("13"));
    dialog.fontSizeSelect();
    QCOMPARE(dialog.unitNameEdit->text(), QStringLiteral("Second")); // typed, not yet stored: still there
    dialog.imageModeCombo->setCurrentIndex(1);
    dialog.setBaoBaoMing();

    const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"));
    QCOMPARE(unit.value("UnitName").toString(), QStringLiteral("Second"));
    QCOMPARE(unit.value("printMode").toString(), QStringLiteral("1"));
    QCOMPARE(unit.value("measure").toString(), QStringLiteral("BS"));
    QCOMPARE(unit.value("CommMode").toString(), QStringLiteral("串口"));
    QCOMPARE(unit.value("backupAddress").toString(), QStringLiteral("folder-1"));
    QCOMPARE(unit.value("add3").toString(), QStringLiteral("13"));
    QCOMPARE(unit.value("add2").toString(), QStringLiteral("ID+time"));
    for (const Notifier::Message &m : notifier->messages)
        QVERIFY2(!m.text.contains(QStringLiteral("发生错误")), qPrintable(m.title));
}

void TestConnectConfig::addressWithTheSeparatorIsRefused_data()
{
    QTest::addColumn<int>("field"); // 0 person lookup, 1 upload, 2 report picture
    QTest::addColumn<QString>("caption");
    QTest::newRow("person lookup") << 0 << "获取人员";
    QTest::newRow("upload") << 1 << "上传数据";
    QTest::newRow("report picture") << 2 << "上传报告图片";
}

void TestConnectConfig::addressWithTheSeparatorIsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, caption);
    exec(QStringLiteral("update Unit set ServerAddress='http://127.0.0.1/u;http://127.0.0.1/p;http://127.0.0.1/r;'"));
    startLikeTheProgram();
    connectconfig dialog;
    QLineEdit *edits[] = {dialog.personAddressEdit, dialog.serverAddressEdit, dialog.reportAddressEdit};
    for (QLineEdit *edit : edits)
        edit->setText(QStringLiteral("http://127.0.0.2/new"));
    edits[field]->setText(QStringLiteral("http://127.0.0.2/a;b"));
    dialog.setHttpAddress();
    QCOMPARE(shown(*notifier),
             QStringList{"http服务器设置|" + caption + ":地址中不能含有\";\"(它分隔三个地址),地址没有保存。"});
    QCOMPARE(storedValue("Unit", "ServerAddress"),
             QStringLiteral("http://127.0.0.1/u;http://127.0.0.1/p;http://127.0.0.1/r;"));
    QCOMPARE(global::ServerAddress, QStringLiteral("http://127.0.0.1/u"));
    QCOMPARE(global::PersonAddress, QStringLiteral("http://127.0.0.1/p"));
    QCOMPARE(global::ReportAddress, QStringLiteral("http://127.0.0.1/r"));

    // Without the separator the same addresses are stored and read back alike.
    notifier->clear();
    edits[field]->setText(QStringLiteral("http://127.0.0.2/a,b"));
    dialog.setHttpAddress();
    QCOMPARE(notifier->texts(), QStringList{"http服务器地址修改成功！"});
    startLikeTheProgram();
    QCOMPARE(QStringList({global::PersonAddress, global::ServerAddress, global::ReportAddress}).at(field),
             QStringLiteral("http://127.0.0.2/a,b"));
}

void TestConnectConfig::instrumentAddressIsIpv4OrHostName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inForce"); // empty: refused
    QTest::newRow("ipv4") << "10.0.12.250" << "10.0.12.250";
    QTest::newRow("ipv4 with blanks around") << " 127.0.0.3 " << "127.0.0.3";
    QTest::newRow("host name") << "bca-7.lab.example" << "bca-7.lab.example";
    QTest::newRow("single label") << "localhost" << "localhost";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blank inside") << "bca 7" << "";
    QTest::newRow("number above 255") << "192.168.1.256" << "";
    QTest::newRow("three numbers") << "192.168.1" << "";
    QTest::newRow("with port") << "192.168.1.5:16888" << "";
    QTest::newRow("url") << "http://192.168.1.5" << "";
    QTest::newRow("ipv6") << "::1" << "";
    QTest::newRow("label starts with -") << "-bca.lab" << "";
    QTest::newRow("empty label") << "bca..lab" << "";
    QTest::newRow("other characters") << "bca_7;drop" << "";
}

void TestConnectConfig::instrumentAddressIsIpv4OrHostName()
{
    QFETCH(QString, typed);
    QFETCH(QString, inForce);
    connectconfig dialog;
    dialog.ipEdit->setText(typed);
    dialog.setIP();
    if (inForce.isEmpty()) {
        QCOMPARE(notifier->texts(), QStringList{"仪器IP只能是IPv4地址(如192.168.1.100)或主机名,没有保存。"});
        QCOMPARE(storedValue("IP", "IP"), QStringLiteral("192.168.1.100"));
        QCOMPARE(global::deviceIP, QStringLiteral("192.168.1.100"));
    } else {
        QCOMPARE(notifier->texts(), QStringList{"仪器IP地址修改成功！"});
        QCOMPARE(storedValue("IP", "IP"), inForce);
        QCOMPARE(global::deviceIP, inForce);
    }
}

void TestConnectConfig::serverAddressPasswordsStayOutOfTheLog()
{
    exec(QStringLiteral("update Unit set ServerAddress='http://up:s3cret-1@127.0.0.1/u;http://127.0.0.1/p;;'"));
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    startLikeTheProgram();
    {
        connectconfig dialog;
        dialog.reportAddressEdit->setText(QStringLiteral("ftp://pic:s3cret-2@127.0.0.1/r"));
        dialog.setHttpAddress();
    }
    qInstallMessageHandler(nullptr);
    QCOMPARE(global::ServerAddress, QStringLiteral("http://up:s3cret-1@127.0.0.1/u")); // in force as typed
    QCOMPARE(global::ReportAddress, QStringLiteral("ftp://pic:s3cret-2@127.0.0.1/r"));
    const QString log = QString::fromUtf8(readFile(messagelog::logFileName()));
    QVERIFY2(!log.contains(QStringLiteral("s3cret")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("http://up:***@127.0.0.1/u")));
    QVERIFY(log.contains(QStringLiteral("ftp://pic:***@127.0.0.1/r")));
}

void TestConnectConfig::modeButtonsCloseTheDialogOnlyWhenStored()
{
    connectconfig dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
    dialog.dbModeSureButton->click();
    QVERIFY(!dialog.isVisible());

    connectconfig second;
    second.show();
    second.ftpModeSureButton->click();
    QVERIFY(!second.isVisible());
}

void TestConnectConfig::databaseAndFtpGroupsLockAndUnlock()
{
    connectconfig dialog;
    const QColor grey(127, 127, 127);
    auto dbLocked = [&](bool locked) {
        for (QLineEdit *f : {dialog.dbServerEdit, dialog.dbNameEdit, dialog.dbAccountEdit, dialog.dbPasswordEdit}) {
            QCOMPARE(f->isReadOnly(), locked);
            QCOMPARE(f->palette().color(QPalette::Text) == grey, locked);
        }
        QCOMPARE(dialog.dbTypeCombo->maxVisibleItems(), locked ? 0 : 4);
        QCOMPARE(dialog.dbSaveButton->isEnabled(), !locked);
    };
    auto ftpLocked = [&](bool locked) {
        for (QLineEdit *f : {dialog.ftpServerEdit, dialog.ftpPortEdit, dialog.ftpUserEdit, dialog.ftpPasswordEdit,
                             dialog.ftpPathEdit}) {
            QCOMPARE(f->isReadOnly(), locked);
            QCOMPARE(f->palette().color(QPalette::Text) == grey, locked);
        }
        QCOMPARE(dialog.ftpSaveButton->isEnabled(), !locked);
    };
    dbLocked(true);
    ftpLocked(true);
    dialog.dbChangeButton->click();
    dbLocked(false);
    ftpLocked(true);
    dialog.dbSaveButton->click();
    dbLocked(true);
    dialog.ftpChangeButton->click();
    ftpLocked(false);
    exec(QStringLiteral("create trigger refuse before update on FTP begin select raise(abort,'refused'); end"));
    dialog.ftpSaveButton->click(); // locks again whatever the outcome
    ftpLocked(true);
}

void TestConnectConfig::backupFolderChooser()
{
    exec(QStringLiteral("update Unit set backupAddress='pictures'"));
    startLikeTheProgram();
    ScriptedFolders folders;
    connectconfig dialog;

    folders.answer.clear(); // cancelled
    dialog.backupChooseButton->click();
    QCOMPARE(dialog.backupEdit->text(), QStringLiteral("pictures"));
    QCOMPARE(global::backupAddress, QStringLiteral("pictures"));

    folders.answer = QStringLiteral("chosen-folder");
    dialog.backupChooseButton->click();
    QCOMPARE(dialog.backupEdit->text(), QStringLiteral("chosen-folder"));
    QCOMPARE(global::backupAddress, QStringLiteral("pictures")); // in force once stored
    QCOMPARE(storedValue("Unit", "backupAddress"), QStringLiteral("pictures")); // not before "保存"
    dialog.backupSaveButton->click();
    QCOMPARE(storedValue("Unit", "backupAddress"), QStringLiteral("chosen-folder"));
    QCOMPARE(global::backupAddress, QStringLiteral("chosen-folder"));
}

void TestConnectConfig::fontSizeRefusesAnythingButNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "big";
    QTest::newRow("decimal") << "12.5";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-4";
}

void TestConnectConfig::fontSizeRefusesAnythingButNumbers()
{
    QFETCH(QString, typed);
    connectconfig dialog;
    // The field lets no letters in when typed...
    dialog.fontSizeEdit->clear();
    QTest::keyClicks(dialog.fontSizeEdit, QStringLiteral("a1b"));
    QCOMPARE(dialog.fontSizeEdit->text(), QStringLiteral("1"));
    // ...and the button refuses what got in some other way.
    dialog.fontSizeEdit->setText(typed);
    dialog.fontSizeSureButton->click();
    QCOMPARE(storedValue("Unit", "add3"), QStringLiteral("12"));
    QCOMPARE(global::fontSize, QStringLiteral("12"));
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("字号设置"));
    QVERIFY(notifier->messages.first().text != QStringLiteral("基础字号修改成功！"));
}

void TestConnectConfig::printSettingOpensThePositionEditor()
{
    connectconfig dialog;
    QStringList opened;
    connect(&dialog, &connectconfig::dialogOpened, this, [&opened](QDialog *editor) {
        opened << QString::fromLatin1(editor->metaObject()->className()) << editor->windowTitle();
        QVERIFY(!editor->parent());
        QVERIFY(editor->windowFlags() & Qt::WindowCloseButtonHint);
        QTimer::singleShot(0, editor, &QDialog::reject);
    });
    dialog.printSettingButton->click();
    QCOMPARE(opened, (QStringList{"tabdlg", "报告纸打印模块调整"}));
    QVERIFY(notifier->messages.isEmpty());
}

// The position editor's "打印测试页" prints the rest of the run on the forms'
// test page without storing it: the print mode choice shows that mode (in
// this window and the next), says it is not stored, and its 确定 stores it.
void TestConnectConfig::printModeOfTheRunIsShown()
{
    const auto storedMode = [] {
        QSqlQuery q(QStringLiteral("select printMode from Unit"));
        return q.next() ? q.value(0).toString() : QStringLiteral("(none)");
    };
    connectconfig dialog;
    QCOMPARE(dialog.printModeCombo->currentText(), QStringLiteral("使用白纸"));
    QVERIFY(dialog.printModeNote->isHidden());
    connect(&dialog, &connectconfig::dialogOpened, this, [](QDialog *editor) {
        QTimer::singleShot(0, editor, [editor] {
            if (auto *tabs = qobject_cast<tabdlg *>(editor))
                tabs->tabWidget->widget(0)->findChild<TabContent *>()->testButton->click();
            editor->reject();
        });
    });
    dialog.printSettingButton->click();
    QCOMPARE(global::printMode, QStringLiteral("2"));
    QCOMPARE(storedMode(), QStringLiteral("0"));
    const auto showsTheModeOfTheRun = [](connectconfig &shown) {
        QCOMPARE(shown.printModeCombo->currentText(), QStringLiteral("打印测试页"));
        QVERIFY(!shown.printModeNote->isHidden());
        QCOMPARE(shown.printModeNote->text(), QStringLiteral("本次运行按“打印测试页”打印,尚未保存;按“确定”保存。"));
    };
    showsTheModeOfTheRun(dialog);
    {
        connectconfig next;
        showsTheModeOfTheRun(next);
    }
    // Nothing typed: a close asks nothing; 确定 stores the mode in force.
    QVERIFY(notifier->messages.isEmpty());
    dialog.printModeSureButton->click();
    QCOMPARE(storedMode(), QStringLiteral("2"));
    QVERIFY(dialog.printModeNote->isHidden());
}

void TestConnectConfig::mappingDialogsOpenModally()
{
    connectconfig dialog;
    QStringList opened;
    connect(&dialog, &connectconfig::dialogOpened, this, [&opened](QDialog *mappingDialog) {
        opened << QString::fromLatin1(mappingDialog->metaObject()->className());
        QVERIFY(!mappingDialog->parent());
        QTimer::singleShot(0, mappingDialog, &QDialog::reject);
    });
    dialog.dbMappingButton->click();
    dialog.setHttpServer();
    QCOMPARE(opened, (QStringList{"mapping::remotedb", "remotehttp"}));
    QVERIFY(notifier->messages.isEmpty());
}

void TestConnectConfig::pollingModeSignals()
{
    connectconfig dialog;
    QSignalSpy starts(&dialog, &connectconfig::signTimerStart);
    QSignalSpy stops(&dialog, &connectconfig::signTimerStop);
    dialog.pollModeCombo->setCurrentIndex(1);
    dialog.commautoModeSelect();
    QCOMPARE(global::commautoMode, QStringLiteral("manual"));
    dialog.pollModeCombo->setCurrentIndex(0);
    dialog.commautoModeSelect();
    QCOMPARE(global::commautoMode, QStringLiteral("auto"));
    QCOMPARE(stops.count(), 1);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(notifier->texts(), (QStringList{"仪器通信调试模式修改成功！", "仪器通信调试模式修改成功！"}));
}

// ---------------------------------------------------------------- passwords

void TestConnectConfig::passwordsGoToTheStoreNotTheFiles_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::newRow("database") << false;
    QTest::newRow("ftp") << true;
}

void TestConnectConfig::passwordsGoToTheStoreNotTheFiles()
{
    QFETCH(bool, ftp);
    const QString secret = QStringLiteral("Zq7-pässwort-%1").arg(ftp ? "ftp" : "db");
    const QString key = ftp ? QStringLiteral("Quenmorax/FTPpwd") : QStringLiteral("Quenmorax/DBpassword");
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    {
        connectconfig dialog;
        if (ftp) {
            dialog.ftpChangeButton->click();
            dialog.ftpPasswordEdit->setText(secret);
            dialog.ftpSaveButton->click();
        } else {
            dialog.dbChangeButton->click();
            dialog.dbPasswordEdit->setText(secret);
            dialog.dbSaveButton->click();
        }
    }
    qInstallMessageHandler(nullptr);
    QCOMPARE(notifier->texts(),
             QStringList{ftp ? QStringLiteral("FTP服务器设置信息修改成功！") : QStringLiteral("远程数据库信息修改成功！")});
    QCOMPARE(store->entries.value(key), secret);
    QCOMPARE(store->entries.size(), 1);
    QCOMPARE(ftp ? global::FTPpwd : global::DBpassword, secret); // in force at once
    QCOMPARE(storedValue(ftp ? "FTP" : "DB", ftp ? "FTPpwd" : "DBpassword"), QString());

    const QByteArray log = readFile(QStringLiteral("log.txt"));
    QVERIFY(log.contains("set device"));
    closeDefaultDatabase();
    for (const QString &file : {QStringLiteral("log.txt"), QStringLiteral("quenmoraxdb.db"),
                                QStringLiteral("quenmoraxdb.db-journal"), QStringLiteral("quenmoraxdb.db-wal")}) {
        const QByteArray bytes = readFile(file);
        QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(file));
        QVERIFY2(!bytes.contains(QByteArray(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)),
                 qPrintable(file));
    }
    QVERIFY(localdb::openDefault().ok);

    // A new opening shows the password in force (masked), and the next start reads it from the store.
    connectconfig again;
    QCOMPARE((ftp ? again.ftpPasswordEdit : again.dbPasswordEdit)->text(), secret);
    passwords::forgetAll();
    settingstables::applyWindowSettings();
    QCOMPARE(ftp ? global::FTPpwd : global::DBpassword, secret);
}

void TestConnectConfig::unreachableStoreKeepsThePasswordForThisRun()
{
    store->reachable = false;
    const QString secret = QStringLiteral("only-this-run-77");
    {
        connectconfig dialog;
        dialog.ftpChangeButton->click();
        dialog.ftpUserEdit->setText("uploader");
        dialog.ftpPasswordEdit->setText(secret);
        dialog.ftpSaveButton->click();
    }
    QCOMPARE(notifier->messages.size(), 1);
    const QString text = notifier->messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("凭据存储无法访问")), qPrintable(text));
    QVERIFY(!text.contains(secret));
    QVERIFY(!text.contains(QStringLiteral("修改成功")));
    QCOMPARE(storedValue("FTP", "FTPuser"), QStringLiteral("uploader")); // the rest is stored
    QCOMPARE(storedValue("FTP", "FTPpwd"), QString());
    QCOMPARE(global::FTPpwd, secret);
    QCOMPARE(passwords::current(QStringLiteral("FTPpwd"), QString()), secret);
    connectconfig again;
    QCOMPARE(again.ftpPasswordEdit->text(), secret);
    closeDefaultDatabase();
    QVERIFY(!readFile(QStringLiteral("quenmoraxdb.db")).contains(secret.toUtf8()));
    QVERIFY(localdb::openDefault().ok);
}

void TestConnectConfig::shippedDefaultPasswordStaysADefault()
{
    exec(QStringLiteral("update FTP set FTPpwd='shipped-default'"));
    startLikeTheProgram();
    QCOMPARE(global::FTPpwd, QStringLiteral("shipped-default"));
    connectconfig dialog;
    QCOMPARE(dialog.ftpPasswordEdit->text(), QStringLiteral("shipped-default"));
    dialog.ftpChangeButton->click();
    dialog.ftpUserEdit->setText("someone");
    dialog.ftpSaveButton->click();
    // Untouched: nothing goes to the store, the row keeps its default.
    QVERIFY(store->entries.isEmpty());
    QCOMPARE(storedValue("FTP", "FTPpwd"), QStringLiteral("shipped-default"));
    QCOMPARE(global::FTPpwd, QStringLiteral("shipped-default"));
    QCOMPARE(notifier->texts(), QStringList{"FTP服务器设置信息修改成功！"});
}

void TestConnectConfig::startupReadsPasswordsFromTheStore_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("entry"); // "-" = none
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("problem");
    QTest::newRow("entry in the store") << true << "from-store" << "from-store" << false;
    QTest::newRow("empty entry wins over the default") << true << "" << "" << false;
    QTest::newRow("no entry: the table's default") << true << "-" << "table-default" << false;
    QTest::newRow("store unreachable: the table's default") << false << "from-store" << "table-default" << true;
}

void TestConnectConfig::startupReadsPasswordsFromTheStore()
{
    QFETCH(bool, reachable);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    exec(QStringLiteral("update DB set DBpassword='table-default'"));
    exec(QStringLiteral("update FTP set FTPpwd='table-default'"));
    if (entry != QLatin1String("-")) {
        store->entries.insert(QStringLiteral("Quenmorax/DBpassword"), entry);
        store->entries.insert(QStringLiteral("Quenmorax/FTPpwd"), entry);
    }
    store->reachable = reachable;
    passwords::forgetAll();
    settingstables::applyWindowSettings();
    QCOMPARE(global::DBpassword, expected);
    QCOMPARE(global::FTPpwd, expected);
    QTEST(!settingstables::credentialStoreProblem().isEmpty(), "problem");
}

void TestConnectConfig::tabFollowsTheColumns()
{
    startLikeTheProgram();
    connectconfig dialog;
    // The first field of each group, in reading order: column by column.
    const QList<QWidget *> expected{dialog.unitNameEdit, dialog.commModeCombo, dialog.printModeCombo,
                                    dialog.languageCombo, dialog.measureCombo, dialog.backupEdit,
                                    dialog.personAddressEdit, dialog.fontSizeEdit, dialog.dbModeCombo,
                                    dialog.ftpModeCombo};
    QList<QWidget *> reached;
    QWidget *w = dialog.unitNameEdit;
    for (int steps = 0; steps < 200 && reached.size() < expected.size(); ++steps) {
        if (expected.contains(w) && !reached.contains(w))
            reached << w;
        w = w->nextInFocusChain();
    }
    QCOMPARE(reached, expected);
}

// Escape closes the dialog (without storing anything), wherever the focus
// is: on the first field it opens with, a choice, a button.
void TestConnectConfig::escapeClosesTheDialog_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("as it opens") << QString();
    QTest::newRow("a field") << "ipEdit";
    QTest::newRow("a choice") << "commModeCombo";
    QTest::newRow("a button") << "commModeSureButton";
}

void TestConnectConfig::escapeClosesTheDialog()
{
    QFETCH(QString, focus);
    connectconfig dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog, pacedMs(5000)));
    QWidget *target = nullptr;
    if (focus == QLatin1String("ipEdit"))
        target = dialog.ipEdit;
    else if (focus == QLatin1String("commModeCombo"))
        target = dialog.commModeCombo;
    else if (focus == QLatin1String("commModeSureButton"))
        target = dialog.commModeSureButton;
    if (target)
        target->setFocus(Qt::TabFocusReason);
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    if (target)
        QCOMPARE(focused, target);
    const QString before = global::deviceIP;
    QTest::keyClick(focused, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), pacedMs(30000));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(global::deviceIP, before);
    QVERIFY(notifier->messages.isEmpty());
}

QTEST_MAIN(TestConnectConfig)
#include "tst_connectconfig.moc"
