/*
 * Checks how the program's SQLite file is opened, made and mended: how a script is split into
 * statements, what a fresh database holds, the column positions and keys the settings tables have,
 * and which existing files are brought up to date or refused. Each test makes its own TempWorkDir,
 * so it opens a file of its own, and cleanup() closes the default connection after every test
 * function. openExpecting() hashes the file before an open and again after a refusal, to prove a
 * refused file keeps every byte.
 */
#include "localdatabase.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QtTest>

namespace {

// Hex SHA-256 of the file's bytes. Two hashes compare equal only if the file was not rewritten
// between them.
QByteArray sha256(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
}

// Opens the default database the program's way, expecting it to open when
// `ok`. When it is refused, the error names each of `named` and the file is
// left exactly as it was.
localdb::OpenResult openExpecting(bool ok, const QStringList &named)
{
    // Taken before openDefault() runs, so whatever the open writes shows up as a different hash
    // after a refusal.
    const QByteArray before = sha256(localdb::fileName());

    const localdb::OpenResult opened = localdb::openDefault();
    // An immediately called lambda, because QVERIFY and QCOMPARE leave their function with a bare
    // return on failure, which openExpecting() cannot do since it returns a value. A failed check
    // ends only the lambda, so callers test QTest::currentTestFailed() before they go on.
    [&] {
        QVERIFY2(opened.ok == ok, qPrintable(opened.error));
        if (!ok) {
            for (const QString &part : named)
                QVERIFY2(opened.error.contains(part), qPrintable(opened.error));
            // The connection is closed before the second hash, so the hash reads the file as the
            // refused open left it.
            closeDefaultDatabase();
            QCOMPARE(sha256(localdb::fileName()), before); // unchanged
        }
    }();
    return opened;
}

} // namespace

class TestLocalDatabase : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls cleanup() after each test function, so no test finds the default connection
    // still open from the one before it.
    void cleanup() { closeDefaultDatabase(); }

    void splitStatements_data();
    void splitStatements();
    void freshDatabaseHasEveryTableWithAKey();
    void settingsRowsAreShipped();
    void columnPositionsTheProgramRelyOn_data();
    void columnPositionsTheProgramRelyOn();
    void settingsModelSavesThroughItsKey();
    void personRunningNumberIsFilledIn();
    void missingFileIsCreatedOnce();
    void olderDatabaseIsMended_data();
    void olderDatabaseIsMended();
    void onlyTheProgramsFileIsMended_data();
    void onlyTheProgramsFileIsMended();
    void m4FormVisceralFatUnitIsMended_data();
    void m4FormVisceralFatUnitIsMended();
};

// Rows show what must not end a statement: a semicolon inside a single-quoted literal, one after a
// doubled quote ('it''s; fine'), or one in a -- comment that runs to the end of its line. Text
// after the last semicolon becomes a statement only if it holds more than whitespace or comments,
// as "select 1" does.
void TestLocalDatabase::splitStatements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("two") << "create table a(x);\ninsert into a values(1);\n"
                         << QStringList{"create table a(x)", "insert into a values(1)"};
    QTest::newRow("semicolons in a literal") << "insert into u values(';;;');"
                                             << QStringList{"insert into u values(';;;')"};
    QTest::newRow("doubled quote") << "insert into u values('it''s; fine');select 1"
                                   << QStringList{"insert into u values('it''s; fine')", "select 1"};
    QTest::newRow("comments") << "-- a; comment\ncreate table b(y); -- tail;\n"
                              << QStringList{"create table b(y)"};
    QTest::newRow("dashes in a literal") << "insert into b values('--');"
                                         << QStringList{"insert into b values('--')"};
}

void TestLocalDatabase::splitStatements()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(localdb::splitStatements(script), statements);
}

void TestLocalDatabase::freshDatabaseHasEveryTableWithAKey()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(localdb::missingTables(QSqlDatabase::database()).isEmpty());
    for (const QString &table : localdb::requiredTables()) {
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("pragma table_info(\"%1\")").arg(table)));
        bool hasKey = false;
        while (q.next())
            hasKey = hasKey || q.value(5).toInt() > 0;
        QVERIFY2(hasKey, qPrintable(table));
    }
}

void TestLocalDatabase::settingsRowsAreShipped()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    // Gives -1 when the query fails, for example on a missing table, so a missing table fails the
    // comparisons rather than reading as an empty one.
    auto count = [](const char *table) {
        QSqlQuery q;
        q.exec(QStringLiteral("select count(*) from \"%1\"").arg(QLatin1String(table)));
        return q.next() ? q.value(0).toInt() : -1;
    };
    QCOMPARE(count("Unit"), 1);
    QCOMPARE(count("IP"), 1);
    QCOMPARE(count("DB"), 1);
    QCOMPARE(count("FTP"), 1);
    QCOMPARE(count("language"), 3);
    QVERIFY(count("Report") >= 6);
    QVERIFY(count("Print") >= 6);
    QCOMPARE(count("Person"), 0);
    QCOMPARE(count("Result"), 0);

    QSqlQuery q;
    // Each of the three language rows holds the same xuanze value, and the types come back in the
    // order they were inserted.
    QVERIFY(q.exec(QStringLiteral("select type, xuanze from language")));
    QStringList types;
    while (q.next()) {
        types << q.value(0).toString();
        QCOMPARE(q.value(1).toString(), QStringLiteral("简体中文"));
    }
    QCOMPARE(types, (QStringList{"简体中文", "English", "português"}));
    // The single Unit row must carry a UUID that is not empty, besides the listed default values.
    QVERIFY(q.exec(QStringLiteral("select UUID, measure, printMode, ServerAddress from Unit")) && q.next());
    QVERIFY(!q.value(0).toString().isEmpty());
    QCOMPARE(q.value(1).toString(), QStringLiteral("SI"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("0"));
    QCOMPARE(q.value(3).toString(), QStringLiteral(";;;"));
}

// Each row pins the field name at one index of QSqlRecord. A schema change that shifts a column
// changes fieldName(position) and fails that row. Person is pinned from position 1 upward, so its
// column 0 is not checked here.
void TestLocalDatabase::columnPositionsTheProgramRelyOn_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("column");
    QTest::newRow("Unit 1") << "Unit" << 1 << "UnitName";
    QTest::newRow("Unit 2") << "Unit" << 2 << "UnitPhone";
    QTest::newRow("Unit 4") << "Unit" << 4 << "CommMode";
    QTest::newRow("Unit 7") << "Unit" << 7 << "measure";
    QTest::newRow("Unit 8") << "Unit" << 8 << "printMode";
    QTest::newRow("Unit 9") << "Unit" << 9 << "Doctor";
    QTest::newRow("Unit 10") << "Unit" << 10 << "backupAddress";
    QTest::newRow("Unit 12") << "Unit" << 12 << "add2";
    QTest::newRow("IP 1") << "IP" << 1 << "IP";
    // DB and FTP are checked at positions 0 to 4, giving rows named "DB 0" to "FTP 4".
    for (int i = 0; i < 5; ++i) {
        static const char *db[] = {"DBserver", "DBtype", "DBname", "DBaccount", "DBpassword"};
        static const char *ftp[] = {"FTPserverIP", "FTPport", "FTPuser", "FTPpwd", "FTPpath"};
        QTest::addRow("DB %d", i) << "DB" << i << db[i];
        QTest::addRow("FTP %d", i) << "FTP" << i << ftp[i];
    }
    static const char *person[] = {"UUID", "UID", "Name", "Sex", "BirthYear", "BirthMonth", "BirthDay",
                                   "Height", "Phone", "Note"};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("Person %d", i + 1) << "Person" << i + 1 << person[i];
}

void TestLocalDatabase::columnPositionsTheProgramRelyOn()
{
    QFETCH(QString, table);
    QFETCH(int, position);
    QFETCH(QString, column);
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QCOMPARE(QSqlDatabase::database().record(table).fieldName(position), column);
}

// Column 1 of each settings table is changed and submitted with OnManualSubmit. A second model
// then reads the table back, so the check sees what reached the database rather than what the
// first model holds in memory.
void TestLocalDatabase::settingsModelSavesThroughItsKey()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    for (const char *table : {"Unit", "IP", "DB", "FTP"}) {
        QSqlTableModel model;
        model.setTable(QLatin1String(table));
        model.setEditStrategy(QSqlTableModel::OnManualSubmit);
        QVERIFY(model.select());
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("changed")));
        QVERIFY2(model.submitAll(), qPrintable(model.lastError().text()));
        QSqlTableModel again;
        again.setTable(QLatin1String(table));
        again.select();
        QCOMPARE(again.data(again.index(0, 1)).toString(), QStringLiteral("changed"));
    }
    // Row-by-row tables written with setRecord.
    QSqlTableModel language;
    language.setTable(QStringLiteral("language"));
    QVERIFY(language.select());
    // Each language row is written back whole through setRecord. The count of 3 afterwards means
    // every shipped row was changed and none was added.
    for (int row = 0; row < language.rowCount(); ++row) {
        QSqlRecord r = language.record(row);
        r.setValue(QStringLiteral("xuanze"), QStringLiteral("English"));
        QVERIFY(language.setRecord(row, r));
    }
    QVERIFY(language.submitAll());
    QSqlQuery q(QStringLiteral("select count(*) from language where xuanze='English'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3);
}

void TestLocalDatabase::personRunningNumberIsFilledIn()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    // ID is left out of the insert, so the database must fill it in. With "order by 1" the second
    // row's ID is the first plus one, for example 1 then 2.
    QVERIFY(q.prepare(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,"
                                     "Phone,Note)VALUES(?,?,?,?,?,?,?,?,?,?)")));
    // The UID with an apostrophe is bound rather than spliced into the SQL. Column 2 of select *
    // must read it back unchanged.
    for (const char *uid : {"A001", "O'Brien"}) {
        for (const QVariant &v : QVariantList{"site", QString::fromUtf8(uid), "张三", "男", 1980, 5, 6, "170.0", "", ""})
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(q.exec(QStringLiteral("select * from Person order by 1")));
    QVERIFY(q.next());
    const int first = q.value(0).toInt();
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), first + 1);
    QCOMPARE(q.value(2).toString(), QStringLiteral("O'Brien"));
}

// The first open makes the file and reports created. The second open must find that file, report
// it was not created, and keep the edit made in between.
void TestLocalDatabase::missingFileIsCreatedOnce()
{
    TempWorkDir dir;
    localdb::OpenResult first = localdb::openDefault();
    QVERIFY(first.ok);
    QVERIFY(first.created);
    QVERIFY(QSqlQuery().exec(QStringLiteral("update Unit set UnitName='kept'")));
    closeDefaultDatabase();

    localdb::OpenResult second = localdb::openDefault();
    QVERIFY(second.ok);
    QVERIFY(!second.created);
    QSqlQuery q(QStringLiteral("select UnitName from Unit"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("kept"));
}

// A database of the program that lacks what a later version added gets it
// from the schema, its rows untouched; an empty file is made afresh; what
// cannot be added leaves the file as it was and says what it is.
void TestLocalDatabase::olderDatabaseIsMended_data()
{
    QTest::addColumn<QStringList>("damage"); // statements run on a fresh database
    QTest::addColumn<bool>("empty");         // the file is 0 bytes instead
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reason");
    // Versions before the program marked its files carry no mark.
    QTest::newRow("a table of a later area missing")
        << QStringList{"pragma application_id = 0", "drop table food"} << false << true << "";
    // Rebuilds Person from every column except Note, which leaves Person one column short.
    QTest::newRow("a column missing")
        << QStringList{"pragma application_id = 0",
                       "create table P2 as select ID,UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone "
                       "from Person",
                       "drop table Person", "alter table P2 rename to Person"}
        << false << true << "";
    QTest::newRow("an index missing") << QStringList{"drop index idx_Person_UID"} << false << true << "";
    QTest::newRow("an empty file") << QStringList() << true << true << "";
    // Result is rebuilt from UID and Name only. It loses its key column, which cannot be added, so
    // the open is refused with this reason.
    QTest::newRow("a key column missing")
        << QStringList{"pragma application_id = 0", "create table R2 as select UID,Name from Result",
                       "drop table Result", "alter table R2 rename to Result"}
        << false << false << "Result lacks its key column TestID";
}

void TestLocalDatabase::olderDatabaseIsMended()
{
    QFETCH(QStringList, damage);
    QFETCH(bool, empty);
    QFETCH(bool, ok);
    QFETCH(QString, reason);
    TempWorkDir dir;
    // Opening a QFile for writing creates a file of 0 bytes, which is closed when f leaves scope.
    if (empty) {
        QFile f(localdb::fileName());
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        // The kept UnitName and person K1 are written before the damage, so the checks after
        // mending can show that existing rows survive.
        QVERIFY(localdb::openDefault().ok);
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("update Unit set UnitName='kept'")));
        QVERIFY(q.exec(QStringLiteral("insert into Person(UID,Name,Sex) values('K1','Kay','女')")));
        for (const QString &statement : damage)
            QVERIFY2(q.exec(statement), qPrintable(statement + QLatin1Char(' ') + q.lastError().text()));
        closeDefaultDatabase();
    }
    openExpecting(ok, {reason});
    // Needed because a failed check inside openExpecting() does not return from this function.
    if (QTest::currentTestFailed() || !ok)
        return;
    QVERIFY(localdb::missingTables(QSqlDatabase::database()).isEmpty());
    // food must exist with rows whether it was dropped or never touched, so a table added by
    // mending gets its default rows.
    QSqlQuery food(QStringLiteral("select count(*) from food"));
    QVERIFY(food.next());
    QVERIFY(food.value(0).toInt() > 0); // with its default rows
    // Selecting a column the table lacks fails, which leaves the query inactive.
    QSqlQuery note(QStringLiteral("select Note from Person"));
    QVERIFY2(note.isActive(), "Person has its Note column");
    QSqlQuery index(QStringLiteral("select 1 from sqlite_master where type='index' and name='idx_Person_UID'"));
    QVERIFY2(index.next(), "Person.UID has its index");
    if (!empty) {
        QSqlQuery unit(QStringLiteral("select UnitName from Unit"));
        QVERIFY(unit.next());
        QCOMPARE(unit.value(0).toString(), QStringLiteral("kept"));
        QSqlQuery person(QStringLiteral("select Name from Person where UID='K1'"));
        QVERIFY(person.next());
        QCOMPARE(person.value(0).toString(), QStringLiteral("Kay"));
    }
}

void TestLocalDatabase::onlyTheProgramsFileIsMended_data()
{
    // The file is made either by openDefault(), which gives it the program's tables and mark, or
    // by a plain QSQLITE connection, which gives it only what the statements create.
    QTest::addColumn<bool>("fromProgram");   // the file starts as the program's own database
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("damaged");       // refused as a damaged file of the program
    QTest::newRow("another file with a table of the same name")
        << false
        << QStringList{"create table Person(id integer primary key, fullname text)",
                       "insert into Person(fullname) values('Ada')"}
        << false << "it has no table Result" << false;
    QTest::newRow("another file with tables of the same names")
        << false
        << QStringList{"create table Person(id integer primary key, fullname text)",
                       "create table Result(TestID text primary key, UID text)"}
        << false << "its table Person has a column fullname" << false;
    // The program's own tables under a foreign mark are still refused, because the mark decides
    // first.
    QTest::newRow("another program's mark")
        << true << QStringList{"pragma application_id = 1234", "drop table food"} << false
        << "another program (application id 1234)" << false;
    QTest::newRow("an earlier version, unmarked and without later tables")
        << true << QStringList{"pragma application_id = 0", "drop table food", "drop table InstrumentTime"} << true
        << "" << false;
    QTest::newRow("an earlier version with a table of the site's own")
        << true << QStringList{"pragma application_id = 0", "create table Notes(x)"} << true << "" << false;
    // Files without a table: only one with nothing in it becomes the
    // program's database.
    QTest::newRow("an SQLite file with nothing in it")
        << false << QStringList{"create table t(x)", "drop table t"} << true << "" << false;
    QTest::newRow("another program's file with a view only")
        << false << QStringList{"pragma application_id = 1234", "create view v as select 1 as x"} << false
        << "another program (application id 1234)" << false;
    QTest::newRow("an unmarked file with a view only")
        << false << QStringList{"create view v as select 1 as x"} << false << "it has no table Person" << false;
    QTest::newRow("another program's mark only")
        << false << QStringList{"pragma application_id = 1234"} << false << "another program (application id 1234)" << false;
    QTest::newRow("a user version only") << false << QStringList{"pragma user_version = 3"} << false
                                         << "it has no table Person" << false;
    // A file with the program's mark is never of a version before the mark:
    // what it lacks was lost.
    QTest::newRow("the program's mark only")
        << false << QStringList{"pragma application_id = 1364739138"} << false << "has lost Unit, IP" << true;
    QTest::newRow("the program's file without Result and food")
        << true
        << QStringList{"insert into Result(TestID, UID) values('20250314102030', 'K1')", "drop table Result",
                       "drop table food"}
        << false << "has lost Result, food" << true;
    QTest::newRow("the program's file without a column")
        << true
        << QStringList{"create table P2 as select ID,UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone "
                       "from Person",
                       "drop table Person", "alter table P2 rename to Person"}
        << false << "has lost Person.Note" << true;
}

// A file the program made (its mark, or an earlier version's tables and
// columns) is brought up to date and marked, and only an SQLite file with
// nothing in it is made into the program's database; any other SQLite
// file is refused, named, and left exactly as it was (its SHA-256 the
// same), also a file with the program's mark that lost a table or column
// it always had, which is refused as damaged.
void TestLocalDatabase::onlyTheProgramsFileIsMended()
{
    QFETCH(bool, fromProgram);
    QFETCH(QStringList, statements);
    QFETCH(bool, ok);
    QFETCH(QString, reason);
    QFETCH(bool, damaged);
    TempWorkDir dir;
    if (fromProgram) {
        QVERIFY(localdb::openDefault().ok);
    } else {
        // addDatabase() without a connection name sets up the default connection, so the QSqlQuery
        // below and closeDefaultDatabase() both use it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(localdb::fileName());
        QVERIFY(db.open());
    }
    {
        QSqlQuery q;
        for (const QString &statement : statements)
            QVERIFY2(q.exec(statement), qPrintable(statement + QLatin1Char(' ') + q.lastError().text()));
    }
    closeDefaultDatabase();
    // Every row leaves bytes in the file, so none of them takes the zero-byte path that
    // olderDatabaseIsMended covers.
    QVERIFY(QFileInfo(localdb::fileName()).size() > 0);
    // A refusal must name the file's path as well as the reason.
    const localdb::OpenResult opened = openExpecting(ok, {localdb::fileName(), reason});
    QCOMPARE(opened.damaged, damaged);
    // Every refusal here comes from what the file holds, never from another program holding the
    // file.
    QVERIFY(!opened.locked);
    if (QTest::currentTestFailed() || !ok)
        return;
    QVERIFY(localdb::missingTables(QSqlDatabase::database()).isEmpty());
    // A file that was accepted ends up carrying the program's mark, including an earlier unmarked
    // version and an SQLite file with nothing in it.
    QSqlQuery mark(QStringLiteral("pragma application_id"));
    QVERIFY(mark.next());
    QCOMPARE(mark.value(0).toInt(), localdb::applicationId());
}

void TestLocalDatabase::m4FormVisceralFatUnitIsMended_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("expected");
    // Only row 5 holding 3040 is changed, to 17. A row 5 already at 17, a row 5 set to 2500, and
    // 3040 in row 2 all stay as stored.
    QTest::newRow("the row as an earlier version shipped it") << 5 << 3040.0 << 17.0;
    QTest::newRow("the row as shipped now") << 5 << 17.0 << 17.0;
    QTest::newRow("a unit set by hand") << 5 << 2500.0 << 2500.0;
    QTest::newRow("only the row of the M4 form") << 2 << 3040.0 << 3040.0;
}

// The visceral-fat unit of the M4 form, which an earlier version shipped as
// the water form's edema unit in the row both forms share, is mended when
// the database is opened; anything else is left alone.
void TestLocalDatabase::m4FormVisceralFatUnitIsMended()
{
    QFETCH(int, row);
    QFETCH(double, stored);
    QFETCH(double, expected);
    TempWorkDir dir;
    QVERIFY(localdb::openDefault().ok);
    // A fresh database already holds 17 in row 5. The stored value is therefore written back and
    // the file reopened, so the mending runs on an existing file.
    QSqlQuery fresh(QStringLiteral("select VFILineUnit from Print where id = 5"));
    QVERIFY(fresh.next());
    QCOMPARE(fresh.value(0).toDouble(), 17.0);
    QSqlQuery q;
    q.prepare(QStringLiteral("update Print set VFILineUnit = ? where id = ?"));
    q.addBindValue(stored);
    q.addBindValue(row);
    QVERIFY(q.exec());
    closeDefaultDatabase();

    QVERIFY(localdb::openDefault().ok);
    QSqlQuery after;
    after.prepare(QStringLiteral("select VFILineUnit from Print where id = ?"));
    after.addBindValue(row);
    QVERIFY(after.exec() && after.next());
    QCOMPARE(after.value(0).toDouble(), expected);
}

QTEST_MAIN(TestLocalDatabase)
#include "tst_localdatabase.moc"
