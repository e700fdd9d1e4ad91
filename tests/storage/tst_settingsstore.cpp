/*
 * Drives the settings store from outside against a fresh default database for each test, then
 * reads the tables back through settingstables::readRow or plain SQL and compares the global
 * values in force. SQLite triggers that raise(abort) make chosen updates fail. A DatabaseHolder
 * opens the same file and begins its own transaction, acting as another program that holds it.
 * init() resets the globals before every test, and each test closes the default database at its
 * end, so neither stored rows nor values in force carry from one test into the next.
 */
#include "global.h"
#include "localdatabase.h"
#include "settingsstore.h"
#include "settingstables.h"
#include "testenv.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <functional>

using namespace settingsstore;

// The one writer of the settings tables: what each save writes, and that
// the value is put in force only once it is stored.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before each test function and before each data row, so every row of the
    // data-driven tests starts from the default values in force.
    void init() { global::resetToDefaults(); }
    void storingTouchesOnlyItsColumn();
    void everyRowOrNone();
    void firstRowWritesOnlyWhatChanged();
    void savesPutTheirValueInForce();
    void refusedSaveKeepsTheValueInForce();
    void aValueIsInForceOnlyOnceStored_data();
    void aValueIsInForceOnlyOnceStored();
    void theLinkTypeReadsAlikeEverywhere_data();
    void theLinkTypeReadsAlikeEverywhere();
    void mappingRowByColumnPosition();
    void aMappingSaveSaysWhenAnotherProgramHoldsTheFile_data();
    void aMappingSaveSaysWhenAnotherProgramHoldsTheFile();
};

// Reads one cell of a stored row as text, row 0 unless told otherwise; the tests compare these
// strings with what a save should have written.
static QString stored(const QString &table, const char *column, int row = 0)
{
    return settingstables::readRow(table, row).value(QLatin1String(column)).toString();
}

void TestSettingsStore::storingTouchesOnlyItsColumn()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    // Both columns get known values first, so the store of add3 below can be shown to leave
    // UnitName as it was.
    QVERIFY(q.exec(QStringLiteral("update Unit set UnitName='before', add3='12'")));

    QVERIFY(storeValue(QStringLiteral("Unit"), 0, QStringLiteral("add3"), QStringLiteral("16")));
    QCOMPARE(stored(QStringLiteral("Unit"), "add3"), QStringLiteral("16"));
    QCOMPARE(stored(QStringLiteral("Unit"), "UnitName"), QStringLiteral("before"));

    // Missing column, missing row, missing table: refused, nothing written.
    QVERIFY(!storeValue(QStringLiteral("Unit"), 0, QStringLiteral("noSuchColumn"), 1));
    // Unit holds a single row here: row 1 is past the end and row -1 is before it, and both are
    // refused like the unknown column and table.
    QVERIFY(!storeValue(QStringLiteral("Unit"), 1, QStringLiteral("add3"), QStringLiteral("20")));
    QVERIFY(!storeValue(QStringLiteral("Unit"), -1, QStringLiteral("add3"), QStringLiteral("20")));
    QVERIFY(!storeValue(QStringLiteral("NoTable"), 0, QStringLiteral("add3"), QStringLiteral("20")));
    // After the four refused stores add3 still holds the 16 written above.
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
    // The three rows checked below are all the rows of language in a fresh database, each given
    // the same value.
    QVERIFY(storeEveryRow(QStringLiteral("language"), QStringLiteral("xuanze"), QStringLiteral("English")));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(stored(QStringLiteral("language"), "xuanze", row), QStringLiteral("English"));

    // The last row refuses: the rows before it keep their value too.
    QSqlQuery q;
    // The when clause limits the abort to one row, so the loop below passes only if the rows
    // updated earlier in the same save are rolled back with it.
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
    // UnitPhone is made NULL, which readUnitFields gives back as an empty phone, and the trigger
    // below aborts any write of that column.
    QVERIFY(q.exec(QStringLiteral("update Unit set UnitName='site', UnitPhone=NULL, PortName='ttyS0'")));
    // A trigger that refuses any write of UnitPhone: an unchanged (null as
    // empty) phone must not be written.
    QVERIFY(q.exec(QStringLiteral("create trigger phone before update of UnitPhone on Unit "
                                  "begin select raise(abort,'phone written'); end")));
    // Only unitName is changed. saveUnitFields passes only if it compares with the stored values
    // and leaves the unchanged phone out of its update; otherwise the trigger's 'phone written'
    // text shows up in the failure message.
    UnitFields fields = readUnitFields();
    QCOMPARE(fields.unitName, QStringLiteral("site"));
    QCOMPARE(fields.portName, QStringLiteral("ttyS0"));
    fields.unitName = QStringLiteral("another site");
    QString error;
    QVERIFY2(saveUnitFields(fields, &error), qPrintable(error));
    QCOMPARE(stored(QStringLiteral("Unit"), "UnitName"), QStringLiteral("another site"));
    // The phone must still be NULL, not rewritten as an empty string.
    QVERIFY(q.exec(QStringLiteral("select UnitPhone is null from Unit")) && q.next());
    QVERIFY(q.value(0).toBool());
    closeDefaultDatabase();
}

void TestSettingsStore::savesPutTheirValueInForce()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    // saveSheet writes the sheet into Selected on each of the 7 Report rows checked below and puts
    // it in force as global::presetSheet.
    QVERIFY(saveSheet(QStringLiteral("BCA-K2")));
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-K2"));
    for (int row = 0; row < 7; ++row)
        QCOMPARE(stored(QStringLiteral("Report"), "Selected", row), QStringLiteral("BCA-K2"));

    // The first argument is stored in the Unit row and the second is put in force as
    // global::junrenSheet.
    QVERIFY(saveMilitaryEdition(QStringLiteral("Junren"), QStringLiteral("junren")));
    QCOMPARE(readUnitRow().choices.militaryEdition, QStringLiteral("Junren"));
    QCOMPARE(global::junrenSheet, QStringLiteral("junren"));

    // The stored text and the value in force differ: '串口' goes into CommMode, 'serial' into
    // global::commMode.
    QVERIFY(saveCommMode(QStringLiteral("serial"), QStringLiteral("串口")));
    QCOMPARE(stored(QStringLiteral("Unit"), "CommMode"), QStringLiteral("串口"));
    QCOMPARE(global::commMode, QStringLiteral("serial"));

    // The joined string is stored whole in one column, while its three parts are given apart and
    // each goes into its own global.
    QVERIFY(saveServerAddresses(QStringLiteral("u;p;r;"), QStringLiteral("u"), QStringLiteral("p"),
                                QStringLiteral("r")));
    QCOMPARE(stored(QStringLiteral("Unit"), "ServerAddress"), QStringLiteral("u;p;r;"));
    QCOMPARE(global::ServerAddress, QStringLiteral("u"));
    QCOMPARE(global::PersonAddress, QStringLiteral("p"));
    QCOMPARE(global::ReportAddress, QStringLiteral("r"));

    FtpFields ftp = readFtpFields();
    ftp.server = QStringLiteral("127.0.0.1");
    ftp.path = QStringLiteral("reports");
    // The password is passed beside the fields: FTPpwd stays empty in the table, the password is
    // only put in force, and the path comes into force with a trailing slash ("reports" becomes
    // "reports/").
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
    // Every update of Unit now aborts, so each save below fails.
    QVERIFY(q.exec(QStringLiteral("create trigger refuse before update on Unit begin select raise(abort,'no'); end")));
    // The values in force are set to something other than what the saves would bring, so an early
    // assignment would show.
    global::measure = QStringLiteral("SI");
    global::portName = QStringLiteral("ttyS0");
    QVERIFY(!saveMeasure(QStringLiteral("BS")));
    QCOMPARE(global::measure, QStringLiteral("SI"));
    UnitFields fields = readUnitFields();
    fields.portName = QStringLiteral("ttyUSB0");
    QVERIFY(!saveUnitFields(fields));
    QCOMPARE(global::portName, QStringLiteral("ttyS0"));
    // Nor is the doctor's name.
    global::doctor = QStringLiteral("Dr. A");
    QVERIFY(!saveDoctor(QStringLiteral("Dr. B")));
    QCOMPARE(global::doctor, QStringLiteral("Dr. A"));
    // The refused save stored no doctor, so the stored name is still empty.
    QCOMPARE(storedDoctor(), QString());
    closeDefaultDatabase();
}

namespace {

// Every row of every settings table, as stored.
QString settingsTables()
{
    // A snapshot of the stored settings, compared before and after a save; any table that cannot
    // be selected turns the whole result into "<not read>".
    QString out;
    // Each value's text is followed by '|', and each table ends its part with a newline.
    for (const char *table : {"Unit", "IP", "Report", "language", "DB", "FTP"}) {
        QSqlQuery q;
        if (!q.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
            return QStringLiteral("<not read>");
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out += q.value(i).toString() + QLatin1Char('|');
        out += QLatin1Char('\n');
    }
    return out;
}

// A setter of a value in force: the save, and the value in force it sets
// (as the program uses it), with what it must be once stored.
struct Setter
{
    // Each save here takes an optional error text; inForce reads the global or globals the save
    // puts in force, and stored is the text inForce must give after a successful save.
    std::function<bool(QString *)> save;
    std::function<QString()> inForce;
    QString stored;
};

} // namespace
// Registers Setter with the meta-type system so it can be a QTest data column and be taken back
// with QFETCH.
Q_DECLARE_METATYPE(Setter)

void TestSettingsStore::aValueIsInForceOnlyOnceStored_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<bool>("held");
    // Turns a change of UnitFields into a save: it reads the stored fields, applies the one change
    // and saves them all, so every Unit-field row goes through saveUnitFields.
    auto unit = [](std::function<void(UnitFields &)> change) {
        return [change](QString *error) {
            UnitFields fields = readUnitFields();
            change(fields);
            return saveUnitFields(fields, error);
        };
    };
    // Where a save puts several values in force, inForce joins them with spaces and stored is the
    // same join. The FTP path expects the trailing slash already seen in the FTP check above.
    const QList<std::pair<const char *, Setter>> setters{
        {"operator's doctor", {[](QString *e) { return saveDoctor(QStringLiteral("Dr. New"), e); },
                               [] { return global::doctor; }, QStringLiteral("Dr. New")}},
        {"serial port", {unit([](UnitFields &f) { f.portName = QStringLiteral("ttyUSB9"); }),
                         [] { return global::portName; }, QStringLiteral("ttyUSB9")}},
        {"backup folder", {unit([](UnitFields &f) { f.backupAddress = QStringLiteral("/srv/pictures"); }),
                           [] { return global::backupAddress; }, QStringLiteral("/srv/pictures")}},
        {"picture naming", {unit([](UnitFields &f) { f.imageMode = QStringLiteral("name"); }),
                            [] { return global::ImageMode; }, QStringLiteral("name")}},
        {"report sheet", {[](QString *e) { return saveSheet(QStringLiteral("BCA-M2"), e); },
                          [] { return global::presetSheet; }, QStringLiteral("BCA-M2")}},
        {"military sheet", {[](QString *e) { return saveMilitaryEdition(QStringLiteral("Junren"), QStringLiteral("junren"), e); },
                            [] { return global::junrenSheet; }, QStringLiteral("junren")}},
        {"print mode", {[](QString *e) { return savePrintMode(QStringLiteral("1"), e); },
                        [] { return global::printMode; }, QStringLiteral("1")}},
        {"units", {[](QString *e) { return saveMeasure(QStringLiteral("BS"), e); }, [] { return global::measure; },
                   QStringLiteral("BS")}},
        {"font size", {[](QString *e) { return saveFontSize(QStringLiteral("15"), e); },
                       [] { return global::fontSize; }, QStringLiteral("15")}},
        {"language", {[](QString *e) { return saveLanguage(QStringLiteral("English"), e); },
                      [] { return global::language; }, QStringLiteral("English")}},
        {"link type", {[](QString *e) { return saveCommMode(QStringLiteral("serial"), QStringLiteral("串口"), e); },
                       [] { return global::commMode; }, QStringLiteral("serial")}},
        {"instrument address", {[](QString *e) { return saveDeviceIP(QStringLiteral("10.1.2.3"), e); },
                                [] { return global::deviceIP; }, QStringLiteral("10.1.2.3")}},
        {"server addresses",
         {[](QString *e) {
              return saveServerAddresses(QStringLiteral("http://u.example/u;http://p.example/p;http://r.example/r;"),
                                         QStringLiteral("http://u.example/u"), QStringLiteral("http://p.example/p"),
                                         QStringLiteral("http://r.example/r"), e);
          },
          [] { return global::ServerAddress + QLatin1Char(' ') + global::PersonAddress + QLatin1Char(' ') + global::ReportAddress; },
          QStringLiteral("http://u.example/u http://p.example/p http://r.example/r")}},
        {"remote database mode", {[](QString *e) { return saveDatabaseMode(1, e); },
                                  [] { return QString::number(global::DBmode); }, QStringLiteral("1")}},
        {"FTP mode", {[](QString *e) { return saveFtpMode(1, e); }, [] { return QString::number(global::FTPmode); },
                      QStringLiteral("1")}},
        {"remote database fields",
         {[](QString *e) {
              DatabaseFields f = readDatabaseFields();
              f.name = QStringLiteral("clinic");
              return saveDatabaseFields(f, QStringLiteral("pw"), e);
          },
          [] { return global::DBname + QLatin1Char(' ') + global::DBpassword; }, QStringLiteral("clinic pw")}},
        {"FTP fields",
         {[](QString *e) {
              FtpFields f = readFtpFields();
              f.path = QStringLiteral("reports");
              return saveFtpFields(f, QStringLiteral("pw"), e);
          },
          [] { return global::FTPpath + QLatin1Char(' ') + global::FTPpwd; }, QStringLiteral("reports/ pw")}},
    };
    // Every setter gets one row with the file free and one with it held, so the 17 setters give 34
    // rows.
    for (const auto &[name, setter] : setters) {
        QTest::addRow("%s, database free", name) << setter << false;
        QTest::addRow("%s, held by another program", name) << setter << true;
    }
}

// Every setter of a value in force: what is in force changes only once the
// store succeeded; another program holding the database past the wait
// leaves the value in force and the tables as they were.
void TestSettingsStore::aValueIsInForceOnlyOnceStored()
{
    QFETCH(Setter, setter);
    QFETCH(bool, held);
    TempWorkDir dir;
    // The fresh database is closed and opened again through localdb::openDefault with 200 as its
    // second argument, the connection the saves below then use.
    QVERIFY(openFreshDefaultDatabase());
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), 200).ok);
    // The stored settings are copied into the values in force, as at start-up and by the settings
    // window, so before is what a freshly started program would have.
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
    const QString before = setter.inForce();
    // A setter whose target equals the default could not tell a save from no save, so the row is
    // refused.
    QVERIFY(before != setter.stored);
    const QString tables = settingsTables();
    std::unique_ptr<DatabaseHolder> other;
    if (held) {
        // BEGIN EXCLUSIVE on the other connection keeps every other connection from reading or
        // writing the file until release().
        other = std::make_unique<DatabaseHolder>(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other->isHolding());
    }
    QString error;
    const bool stored = setter.save(&error);
    // The hold is let go before the checks, so settingsTables() can read the file for its
    // comparison.
    if (other)
        QVERIFY(other->release());
    if (held) {
        QVERIFY(!stored);
        // The failure must be reported with SQLite's own "locked" wording, not as some other
        // error.
        QVERIFY2(error.contains(QLatin1String("locked")), qPrintable(error));
        QCOMPARE(setter.inForce(), before);
        QCOMPARE(settingsTables(), tables);
    } else {
        QVERIFY2(stored, qPrintable(error));
        QCOMPARE(setter.inForce(), setter.stored);
        // A successful save must change at least one stored table, not only the value in force.
        QVERIFY(settingsTables() != tables);
    }
    closeDefaultDatabase();
}

// Unit.CommMode is read by the start-up copy into the values in force and
// by the settings window's read of row 0: both take the stored text alike.
void TestSettingsStore::theLinkTypeReadsAlikeEverywhere_data()
{
    QTest::addColumn<QVariant>("column");
    QTest::addColumn<QString>("commMode");
    QTest::newRow("网口") << QVariant(QStringLiteral("网口")) << QStringLiteral("net");
    QTest::newRow("串口") << QVariant(QStringLiteral("串口")) << QStringLiteral("serial");
    // Only '网口' reads as net; an empty text, a NULL and any other word, even "net" itself, read as
    // serial.
    QTest::newRow("empty") << QVariant(QString()) << QStringLiteral("serial");
    QTest::newRow("NULL") << QVariant() << QStringLiteral("serial");
    QTest::newRow("unknown word") << QVariant(QStringLiteral("net")) << QStringLiteral("serial");
}

void TestSettingsStore::theLinkTypeReadsAlikeEverywhere()
{
    QFETCH(QVariant, column);
    QFETCH(QString, commMode);
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    // The value is bound as a parameter, so one statement serves every data row, the NULL row
    // among them.
    QVERIFY(q.prepare(QStringLiteral("update Unit set CommMode=?")));
    q.addBindValue(column);
    QVERIFY(q.exec());
    QString error;
    // readUnitRow reports any failure through error, so an empty error means the row was read.
    const UnitRow row = readUnitRow(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(row.choices.commMode, commMode);
    // A value no data row expects, so the comparison below proves applyWindowSettings assigned
    // commMode.
    global::commMode = QStringLiteral("unset");
    settingstables::applyWindowSettings();
    QCOMPARE(global::commMode, commMode);
    closeDefaultDatabase();
}

void TestSettingsStore::mappingRowByColumnPosition()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    // readMappingRow gives the named table's row as one text cell for each column, in column
    // order, with found false when there is none.
    const MappingRow before = readMappingRow(QStringLiteral("RemotedbR"));
    QVERIFY(before.found);
    QVERIFY(before.columnCount > 3);
    QCOMPARE(before.cells.size(), before.columnCount);
    QString error;
    // saveMappingRow takes column positions paired with texts; only position 3 is given, and the
    // loop below checks every other cell is unchanged.
    QVERIFY2(saveMappingRow(QStringLiteral("RemotedbR"), {{3, QStringLiteral("typed")}}, &error), qPrintable(error));
    const MappingRow after = readMappingRow(QStringLiteral("RemotedbR"));
    QCOMPARE(after.cells.at(3), QStringLiteral("typed"));
    for (int column = 0; column < after.columnCount; ++column)
        if (column != 3)
            QCOMPARE(after.cells.at(column), before.cells.at(column));
    // Position columnCount is one past the last column, so the save is refused.
    QVERIFY(!saveMappingRow(QStringLiteral("RemotedbR"), {{after.columnCount, QStringLiteral("x")}}));
    QVERIFY(!readMappingRow(QStringLiteral("NoSuchTable")).found);
    closeDefaultDatabase();
}

void TestSettingsStore::aMappingSaveSaysWhenAnotherProgramHoldsTheFile_data()
{
    QTest::addColumn<QString>("lock");
    // In SQLite, EXCLUSIVE shuts out readers and writers, while IMMEDIATE takes the write lock but
    // still lets others read; a save must fail under either.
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
    // The first save runs while the other connection still holds its lock.
    QVERIFY(!saveMappingRow(QStringLiteral("RemotedbP"), {{1, QStringLiteral("typed")}}, &error));
    QVERIFY2(error.contains(QLatin1String("database is locked")), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("no column")), qPrintable(error));
    QVERIFY(other.release());
    // The same save succeeds once the hold is released, so the failure above came only from the
    // lock.
    QVERIFY2(saveMappingRow(QStringLiteral("RemotedbP"), {{1, QStringLiteral("typed")}}, &error), qPrintable(error));
    QCOMPARE(readMappingRow(QStringLiteral("RemotedbP")).cells.at(1), QStringLiteral("typed"));
    closeDefaultDatabase();
}

// Gives the test a main() with a QCoreApplication and no GUI; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
