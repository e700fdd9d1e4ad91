#include "global.h"
#include "localdatabase.h"
#include "settingsstore.h"
#include "settingstables.h"
#include "testenv.h"

#include <QSqlQuery>
#include <QtTest>

using namespace settingsstore;

// The one writer of the settings tables: what each save writes, and that
// the value is put in force only once it is stored.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void init() { global::resetToDefaults(); }
    void storingTouchesOnlyItsColumn();
    void everyRowOrNone();
    void firstRowWritesOnlyWhatChanged();
    void savesPutTheirValueInForce();
    void refusedSaveKeepsTheValueInForce();
    void mappingRowByColumnPosition();
    void aMappingSaveSaysWhenAnotherProgramHoldsTheFile_data();
    void aMappingSaveSaysWhenAnotherProgramHoldsTheFile();
};

static QString stored(const QString &table, const char *column, int row = 0)
{
    return settingstables::readRow(table, row).value(QLatin1String(column)).toString();
}

void TestSettingsStore::storingTouchesOnlyItsColumn()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("update Unit set UnitName='before', add3='12'")));

    QVERIFY(storeValue(QStringLiteral("Unit"), 0, QStringLiteral("add3"), QStringLiteral("16")));
    QCOMPARE(stored(QStringLiteral("Unit"), "add3"), QStringLiteral("16"));
    QCOMPARE(stored(QStringLiteral("Unit"), "UnitName"), QStringLiteral("before"));

    // Missing column, missing row, missing table: refused, nothing written.
    QVERIFY(!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("noSuchColumn"), 1));
    QVERIFY(!storeValue(QStringLiteral("Unit"), 1, QStringLiteral("add3"), QStringLiteral("20")));
    QVERIFY(!storeValue(QStringLiteral("Unit"), -1, QStringLiteral("add3"), QStringLiteral("20")));
    QVERIFY(!storeValue(QStringLiteral("NoTable"), 0, QStringLiteral("add3"), QStringLiteral("20")));
    QCOMPARE(stored(QStringLiteral("Unit"), "add3"), QStringLiteral("16"));

    // A refused update gives false and leaves the row.
    QVERIFY(q.exec(QStringLiteral("create trigger refuse before update on Unit begin select raise(abort,'no'); end")));
    QString error;
    QVERIFY(!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("add3"), QStringLiteral("18"), &error));
    QCOMPARE(error, QStringLiteral("no"));
    QCOMPARE(stored(QStringLiteral("Unit"), "add3"), QStringLiteral("16"));
    closeDefaultDatabase();
}

void TestSettingsStore::everyRowOrNone()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(storeEveryRow(QStringLiteral("language"), QStringLiteral("xuanze"), QStringLiteral("English")));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(stored(QStringLiteral("language"), "xuanze", row), QStringLiteral("English"));

    // The last row refuses: the rows before it keep their value too.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("create trigger refuse before update on language when old.type='português' "
                                  "begin select raise(abort,'no'); end")));
    QVERIFY(!storeEveryRow(QStringLiteral("language"), QStringLiteral("xuanze"), QStringLiteral("简体中文")));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(stored(QStringLiteral("language"), "xuanze", row), QStringLiteral("English"));
    closeDefaultDatabase();
}

void TestSettingsStore::firstRowWritesOnlyWhatChanged()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("update Unit set UnitName='site', UnitPhone=NULL, PortName='ttyS0'")));
    // A trigger that refuses any write of UnitPhone: an unchanged (null as
    // empty) phone must not be written.
    QVERIFY(q.exec(QStringLiteral("create trigger phone before update of UnitPhone on Unit "
                                  "begin select raise(abort,'phone written'); end")));
    UnitFields fields = readUnitFields();
    QCOMPARE(fields.unitName, QStringLiteral("site"));
    QCOMPARE(fields.portName, QStringLiteral("ttyS0"));
    fields.unitName = QStringLiteral("another site");
    QString error;
    QVERIFY2(saveUnitFields(fields, &error), qPrintable(error));
    QCOMPARE(stored(QStringLiteral("Unit"), "UnitName"), QStringLiteral("another site"));
    QVERIFY(q.exec(QStringLiteral("select UnitPhone is null from Unit")) && q.next());
    QVERIFY(q.value(0).toBool());
    closeDefaultDatabase();
}

void TestSettingsStore::savesPutTheirValueInForce()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(saveSheet(QStringLiteral("BCA-K2")));
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-K2"));
    for (int row = 0; row < 7; ++row)
        QCOMPARE(stored(QStringLiteral("Report"), "Selected", row), QStringLiteral("BCA-K2"));

    QVERIFY(saveMilitaryEdition(QStringLiteral("Junren"), QStringLiteral("junren")));
    QCOMPARE(storedMilitaryEdition(), QStringLiteral("Junren"));
    QCOMPARE(global::junrenSheet, QStringLiteral("junren"));

    QVERIFY(saveCommMode(QStringLiteral("serial"), QStringLiteral("串口")));
    QCOMPARE(stored(QStringLiteral("Unit"), "CommMode"), QStringLiteral("串口"));
    QCOMPARE(global::commMode, QStringLiteral("serial"));

    QVERIFY(saveServerAddresses(QStringLiteral("u;p;r;"), QStringLiteral("u"), QStringLiteral("p"),
                                QStringLiteral("r")));
    QCOMPARE(stored(QStringLiteral("Unit"), "ServerAddress"), QStringLiteral("u;p;r;"));
    QCOMPARE(global::ServerAddress, QStringLiteral("u"));
    QCOMPARE(global::PersonAddress, QStringLiteral("p"));
    QCOMPARE(global::ReportAddress, QStringLiteral("r"));

    FtpFields ftp = readFtpFields();
    ftp.server = QStringLiteral("127.0.0.1");
    ftp.path = QStringLiteral("reports");
    QVERIFY(saveFtpFields(ftp, QStringLiteral("secret")));
    QCOMPARE(stored(QStringLiteral("FTP"), "FTPpath"), QStringLiteral("reports"));
    QCOMPARE(stored(QStringLiteral("FTP"), "FTPpwd"), QString()); // never the password
    QCOMPARE(global::FTPpath, QStringLiteral("reports/"));
    QCOMPARE(global::FTPpwd, QStringLiteral("secret"));

    QVERIFY(saveDeviceIP(QStringLiteral("10.0.0.7")));
    QCOMPARE(storedDeviceIP(), QStringLiteral("10.0.0.7"));
    QCOMPARE(global::deviceIP, QStringLiteral("10.0.0.7"));
    closeDefaultDatabase();
}

void TestSettingsStore::refusedSaveKeepsTheValueInForce()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("create trigger refuse before update on Unit begin select raise(abort,'no'); end")));
    global::measure = QStringLiteral("SI");
    global::portName = QStringLiteral("ttyS0");
    QVERIFY(!saveMeasure(QStringLiteral("BS")));
    QCOMPARE(global::measure, QStringLiteral("SI"));
    UnitFields fields = readUnitFields();
    fields.portName = QStringLiteral("ttyUSB0");
    QVERIFY(!saveUnitFields(fields));
    QCOMPARE(global::portName, QStringLiteral("ttyS0"));
    // The doctor's name is in force for the run even when not stored.
    QVERIFY(!saveDoctor(QStringLiteral("Dr. B")));
    QCOMPARE(global::doctor, QStringLiteral("Dr. B"));
    QCOMPARE(storedDoctor(), QString());
    closeDefaultDatabase();
}

void TestSettingsStore::mappingRowByColumnPosition()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    const MappingRow before = readMappingRow(QStringLiteral("RemotedbR"));
    QVERIFY(before.found);
    QVERIFY(before.columnCount > 3);
    QCOMPARE(before.cells.size(), before.columnCount);
    QString error;
    QVERIFY2(saveMappingRow(QStringLiteral("RemotedbR"), {{3, QStringLiteral("typed")}}, &error), qPrintable(error));
    const MappingRow after = readMappingRow(QStringLiteral("RemotedbR"));
    QCOMPARE(after.cells.at(3), QStringLiteral("typed"));
    for (int column = 0; column < after.columnCount; ++column)
        if (column != 3)
            QCOMPARE(after.cells.at(column), before.cells.at(column));
    QVERIFY(!saveMappingRow(QStringLiteral("RemotedbR"), {{after.columnCount, QStringLiteral("x")}}));
    QVERIFY(!readMappingRow(QStringLiteral("NoSuchTable")).found);
    closeDefaultDatabase();
}

void TestSettingsStore::aMappingSaveSaysWhenAnotherProgramHoldsTheFile_data()
{
    QTest::addColumn<QString>("lock");
    QTest::newRow("held for reading and writing") << "BEGIN EXCLUSIVE";
    QTest::newRow("held for writing") << "BEGIN IMMEDIATE";
}

// Another program holds the database while a mapping is saved: the save
// waits its time and fails with the database's own words, never as a
// missing column; once the file is free, the same save is stored.
void TestSettingsStore::aMappingSaveSaysWhenAnotherProgramHoldsTheFile()
{
    QFETCH(QString, lock);
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), 200).ok);
    DatabaseHolder other(localdb::fileName(), lock);
    QVERIFY(other.isHolding());
    QString error;
    QVERIFY(!saveMappingRow(QStringLiteral("RemotedbP"), {{1, QStringLiteral("typed")}}, &error));
    QVERIFY2(error.contains(QLatin1String("database is locked")), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("no column")), qPrintable(error));
    QVERIFY(other.release());
    QVERIFY2(saveMappingRow(QStringLiteral("RemotedbP"), {{1, QStringLiteral("typed")}}, &error), qPrintable(error));
    QCOMPARE(readMappingRow(QStringLiteral("RemotedbP")).cells.at(1), QStringLiteral("typed"));
    closeDefaultDatabase();
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
