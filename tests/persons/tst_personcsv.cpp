#include "clock.h"
#include "personcsv.h"
#include "persontable.h"
#include "testenv.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>

namespace {

void addPerson(const QStringList &v) // uuid, uid, name, sex, year, height, phone, note
{
    QSqlQuery q;
    q.prepare(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                             "values(?,?,?,?,?,5,6,?,?,?)"));
    for (const QString &s : v)
        q.addBindValue(s);
    QVERIFY(q.exec());
}

QStringList persons()
{
    QStringList rows;
    QSqlQuery q(QStringLiteral("select UUID,UID,Name,Sex,BirthYear,Height,Phone,Note,BirthMonth from Person order by UID"));
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < 9; ++i)
            r << q.value(i).toString();
        rows << r.join(QLatin1Char('|'));
    }
    return rows;
}

int count()
{
    QSqlQuery q(QStringLiteral("select count(*) from Person"));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestPersonCsv : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
    }
    void cleanup()
    {
        closeDefaultDatabase();
        dir.reset();
    }
    void exportReimportsToTheSamePersons();
    void everyStoredPersonComesBack();
    void encodings_data();
    void encodings();
    void notesWithLineBreaksComeBackWhole();
    void importRules_data();
    void importRules();
    void cancelKeepsWhatWasAdded();
    void refusedLinesAreSkippedWithTheirReason();
    void deletion_data();
    void deletion();

private:
    std::unique_ptr<TempWorkDir> dir;
};

void TestPersonCsv::exportReimportsToTheSamePersons()
{
    addPerson({"site-A", "00123", "张三", "男", "1980", "170.5", "138", "note, with comma"});
    addPerson({"site-B", "O'Hara", "Say \"hi\"", "female", "1991", "160.0", "", ""});
    const QStringList before = persons();

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    const personcsv::ExportResult exported = personcsv::exportPersons(file);
    QVERIFY(exported.ok);
    QCOMPARE(exported.rows, 2);
    // UTF-8 with its mark, so every spreadsheet and the import read it as
    // written; the birth month and day at the end of each line.
    QVERIFY(file.data().startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(file.data().mid(3));
    QVERIFY(text.startsWith(QStringLiteral("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日\r\n")));
    QVERIFY(text.contains(QStringLiteral("site-A,No.00123,张三,男,1980,170.5,138,\"note, with comma\",5,6,\r\n")));

    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person")));
    const personcsv::ImportResult imported = personcsv::importPersons(file.data());
    QVERIFY(imported.ok);
    QCOMPARE(imported.taken, 2);
    QCOMPARE(imported.skipped, 0);
    QCOMPARE(persons(), before);

    // The same file again adds nothing, and says so for each line.
    const personcsv::ImportResult again = personcsv::importPersons(file.data());
    QCOMPARE(again.taken, 0);
    QCOMPARE(again.duplicates, 2);
    QCOMPARE(again.skippedLines.size(), 2);
    QCOMPARE(again.skippedLines.first().line, 2);
    QCOMPARE(again.skippedLines.first().reason, QStringLiteral("用户编号00123已存在,未改动"));
}

// Whatever the register holds comes back from its own export: persons a
// lookup stored without a birth year or height, numbers of earlier
// registers with blanks, "#", "*" or "/", no value and empty texts as they
// were (NULL stays NULL).
void TestPersonCsv::everyStoredPersonComesBack()
{
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral(
        "insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note) values"
        "('s','P1','Ann','女',1980,5,6,'160.0','138',''),"
        "(NULL,'P2','Lookup','男',NULL,NULL,NULL,NULL,NULL,NULL),"
        "('s','A 12','Blank','男',1981,NULL,NULL,'170.0',NULL,NULL),"
        "('s','#7*','Hash','女',1984,2,29,'165.0','',NULL),"
        "('s','a/b','Slash',NULL,1983,NULL,NULL,'175.0',NULL,'')")));
    auto everything = [] {
        QStringList rows;
        QSqlQuery all(QStringLiteral("select UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note "
                                     "from Person order by UID"));
        while (all.next()) {
            QStringList r;
            for (int i = 0; i < 10; ++i)
                r << (all.value(i).isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(all.value(i).toString()));
            rows << r.join(QLatin1Char('|'));
        }
        return rows;
    };
    const QStringList before = everything();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QVERIFY(personcsv::exportPersons(file).ok);
    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person")));
    const personcsv::ImportResult imported = personcsv::importPersons(file.data(), {}, {}, QDate(2026, 12, 31));
    QVERIFY(imported.ok);
    QCOMPARE(imported.taken, 5);
    QCOMPARE(imported.skipped, 0);
    QCOMPARE(everything(), before);
}

// Export then import gives back every person exactly, whatever the note
// holds; a record spanning lines keeps the numbering of the lines after it.
void TestPersonCsv::notesWithLineBreaksComeBackWhole()
{
    addPerson({"site-A", "L1", "Lin", "男", "1980", "170.5", "138", "first line\nsecond line"});
    addPerson({"site-A", "L2", "Lou", "女", "1981", "160.0", "", "a, \"quoted\"\r\nand, more\n\n"});
    addPerson({"site-A", "L3", "Lee", "男", "1982", "180.0", "", "\"\""});
    addPerson({"site-B", "L4", "Liu, \"Jr\"", "女", "1983", "165.5", "1,2", ""});
    const QStringList before = persons();

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QVERIFY(personcsv::exportPersons(file).ok);
    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person")));
    const personcsv::ImportResult imported = personcsv::importPersons(file.data());
    QVERIFY(imported.ok);
    QCOMPARE(imported.taken, 4);
    QCOMPARE(imported.skipped, 0);
    QCOMPARE(persons(), before);

    // A bad line after a note of three lines is told by its own line.
    const QByteArray text = personcsv::header().toUtf8() + "\n"
                            "s,No.M1,Ann,女,1980,160.0,,\"one\ntwo\nthree\",\n" // lines 2-4
                            "s,No.M2,Bo,男,abcd,170.0,,,\n";                      // line 5
    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person")));
    const personcsv::ImportResult r = personcsv::importPersons(text);
    QCOMPARE(r.taken, 1);
    QCOMPARE(r.skippedLines.size(), 1);
    QCOMPARE(r.skippedLines.first().line, 5);
    QSqlQuery q(QStringLiteral("select Note from Person where UID='M1'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("one\ntwo\nthree"));
}

void TestPersonCsv::importRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QStringList>("uids");
    const QByteArray header = "单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注\n";
    QTest::newRow("header only") << header << 0 << 0 << QStringList();
    QTest::newRow("empty file") << QByteArray() << 0 << 0 << QStringList();
    QTest::newRow("prefix stripped") << header + "s,No.00123,A,男,1980,170.0,,,\n" << 1 << 0 << QStringList{"00123"};
    QTest::newRow("no prefix") << header + "s,777,A,男,1980,170.0,,,\n" << 1 << 0 << QStringList{"777"};
    QTest::newRow("blanks around the number") << header + "s,No. 42 ,A,男,1980,170.0,,,\n" << 1 << 0
                                              << QStringList{" 42 "};
    QTest::newRow("short line skipped") << header + "s,No.1,A,男\n\ns,No.2,B,女,1990,160.0,,,\r\n" << 1 << 2
                                        << QStringList{"2"};
    // Numbers of earlier registers are taken back; one that could not be
    // listed or logged again is not.
    QTest::newRow("numbers of earlier registers")
        << header + "s,No.a#b,A,男,1980,170.0,,,\ns,No.c d/e*,B,女,1990,160.0,,,\n" << 2 << 0
        << QStringList{"a#b", "c d/e*"};
    QTest::newRow("control character in the number")
        << header + "s,No.a\tb,A,男,1980,170.0,,,\ns,No.ok1,B,女,1990,160.0,,,\n" << 1 << 1 << QStringList{"ok1"};
    QTest::newRow("duplicate inside the file") << header + "s,No.5,A,男,1980,170.0,,,\ns,No.5,B,女,1990,160.0,,,\n"
                                               << 1 << 0 << QStringList{"5"};
    QTest::newRow("already registered") << header + "s,No.R1,X,男,1980,170.0,,,\n" << 0 << 0 << QStringList{"R1"};
    // Bytes that are not UTF-8, without a mark: the lines are refused, never
    // stored garbled (the operator picks the encoding for such a file). The
    // header that cannot be read is no header either: it is counted.
    QTest::newRow("gb18030 without a choice") << QTextCodec::codecForName("GB18030")->fromUnicode(
                                                     QString::fromUtf8(header) + QStringLiteral("s,No.9,王五,男,1970,175.0,,,\n"))
                                              << 0 << 2 << QStringList();
}

void TestPersonCsv::importRules()
{
    QFETCH(QByteArray, file);
    QFETCH(int, taken);
    QFETCH(int, skipped);
    QFETCH(QStringList, uids);
    addPerson({"local", "R1", "Registered", "男", "1970", "180.0", "", ""});
    const personcsv::ImportResult r = personcsv::importPersons(file);
    QVERIFY(r.ok);
    QCOMPARE(r.taken, taken);
    QCOMPARE(r.skipped, skipped);
    // The file's reader line by line agrees: the same lines read, the same
    // refused (the caption alone left out).
    const QVector<personcsv::FileLine> lines = personcsv::readPersonFile(file, Clock::instance().today());
    const int refused = int(std::count_if(lines.cbegin(), lines.cend(),
                                          [](const personcsv::FileLine &l) { return !l.problem.isEmpty(); }));
    QCOMPARE(refused, r.skipped);
    QCOMPARE(lines.size() - refused, r.taken + r.duplicates);
    QSqlQuery q(QStringLiteral("select UID, Name from Person order by UID"));
    QStringList found;
    while (q.next()) {
        found << q.value(0).toString();
        if (q.value(0).toString() == QLatin1String("R1"))
            QCOMPARE(q.value(1).toString(), QStringLiteral("Registered")); // never updated
        if (q.value(0).toString() == QLatin1String("9"))
            QCOMPARE(q.value(1).toString(), QStringLiteral("王五"));
    }
    if (!uids.contains(QStringLiteral("R1")))
        uids << QStringLiteral("R1");
    uids.sort();
    QCOMPARE(found, uids);
}

void TestPersonCsv::cancelKeepsWhatWasAdded()
{
    QByteArray file = personcsv::header().toUtf8() + "\n";
    for (int i = 0; i < 10; ++i)
        file += "s,No." + QByteArray::number(i) + ",P,男,1980,170.0,,,\n";
    const personcsv::ImportResult r = personcsv::importPersons(file, [](int done, int total) {
        Q_UNUSED(total)
        return done < 3;
    });
    QVERIFY(r.ok);
    QVERIFY(r.cancelled);
    QCOMPARE(r.taken, 3);
    QCOMPARE(count(), 3);
}

// Every good line is taken; the others are told by line number and reason.
void TestPersonCsv::refusedLinesAreSkippedWithTheirReason()
{
    const QByteArray file = "单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注\n"
                            "s,No.G1, Ann ,女,1980,160.0,,,\n"      // 2: taken, name trimmed
                            "s,No.B1,Bo,男,2200,170.0,,,\n"         // 3
                            "s,No.B2,Bo,男,abcd,170.0,,,\n"         // 4
                            "s,No.B3,Bo,男,1899,170.0,,,\n"         // 5
                            "s,No.B4,Bo,男,1980,xyz,,,\n"           // 6
                            "s,No.B5,Bo,男,1980,-5,,,\n"            // 7
                            "s,No.B6,Bo,男,1980,99999,,,\n"         // 8
                            "s,No.G3,   ,男,1980,170.0,,,\n"        // 9: taken, no name
                            "s,No.a\x01b,Bo,男,1980,170.0,,,\n"     // 10
                            "s,No.B8,Bo\n"                          // 11
                            "s,No.B9,Bo,男,1981,170.0,,,2,29,\n"    // 12: no 29 February in 1981
                            "s,No.B10,Zo\xe9,男,1980,170.0,,,\n"    // 13: not UTF-8
                            "s,No.G1,Again,女,1980,160.0,,,\n"      // 14: registered by line 2
                            "s,No.G2,Cy,男,1975,175.5,,,\n";        // 15: taken
    const personcsv::ImportResult r = personcsv::importPersons(file, {}, {}, QDate(2026, 12, 31));
    QVERIFY(r.ok);
    QCOMPARE(r.taken, 3);
    QCOMPARE(r.skipped, 10);
    QCOMPARE(r.duplicates, 1);
    QStringList reasons;
    for (const personcsv::SkippedLine &s : r.skippedLines)
        reasons << QStringLiteral("%1: %2").arg(s.line).arg(s.reason);
    const QStringList expected = {"3: 用户编号B1: 出生年份不得晚于今年!",
                                  "4: 用户编号B2: 出生年份不是数字!",
                                  "5: 用户编号B3: 出生年份不得早于1900年!",
                                  "6: 用户编号B4: 身高不是数字!",
                                  "7: 用户编号B5: 身高不在正常范围内!",
                                  "8: 用户编号B6: 身高不在正常范围内!",
                                  "10: 用户编号a\x01b: 用户编号不能含有控制字符!",
                                  "11: 格式不全",
                                  "12: 用户编号B9: 出生日期不存在!",
                                  "13: 无法按文件的编码读取",
                                  "14: 用户编号G1已存在,未改动"};
    QCOMPARE(reasons, expected);
    QCOMPARE(persons(), (QStringList{"s|G1|Ann|女|1980|160.0|||", "s|G2|Cy|男|1975|175.5|||",
                                     "s|G3||男|1980|170.0|||"}));
}

// A file is read in the encoding its mark names, as UTF-8 when it is
// UTF-8, else in the one the operator picked: a line that does not decode
// in it is refused, never stored garbled.
void TestPersonCsv::encodings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("encoding"); // what the operator picked; empty: the file says
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("skipped");
    const QString text = QStringLiteral("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注\r\n"
                                        "s,No.1,张三丰,男,1970,175.0,,,\r\n"
                                        "s,No.2,José Müller,男,1971,176.0,,,\r\n");
    // The text alone, without a byte-order mark of the codec's own.
    auto in = [&](const char *codec) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
    };
    const QStringList both{"张三丰", "José Müller"};
    QTest::newRow("UTF-8") << text.toUtf8() << QByteArray() << both << 0;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << QByteArray() << both << 0;
    QTest::newRow("UTF-16LE with its mark") << QByteArray("\xFF\xFE") + in("UTF-16LE") << QByteArray() << both << 0;
    QTest::newRow("UTF-16BE with its mark") << QByteArray("\xFE\xFF") + in("UTF-16BE") << QByteArray() << both << 0;
    QTest::newRow("GB18030 picked") << in("GB18030") << QByteArray("GB18030") << both << 0;
    // Windows-1252 has no Chinese: that line cannot have been written in it.
    QByteArray western = QByteArray("UUID,UID,Name,Sex,BirthYear,Height,Phone,Note\r\n")
                         + "s,No.2,Jos\xe9 M\xfcller,male,1971,176.0,,,\r\n";
    QTest::newRow("Windows-1252 picked") << western << QByteArray("windows-1252")
                                         << QStringList{"José Müller"} << 0;
    // The same read as GB18030: "\xe9," is no character there.
    QTest::newRow("Windows-1252 read as GB18030") << western << QByteArray("GB18030") << QStringList() << 1;
}

void TestPersonCsv::encodings()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, encoding);
    QFETCH(QStringList, names);
    QFETCH(int, skipped);
    QBuffer buffer;
    buffer.setData(file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const textencoding::Inspection found = textencoding::inspect(buffer);
    QCOMPARE(found.encoding.isValid(), encoding.isEmpty());
    const personcsv::ImportResult r =
        personcsv::importPersons(buffer, encoding.isEmpty() ? found.encoding : textencoding::Encoding{encoding, 0});
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.skipped, skipped);
    QStringList stored;
    QSqlQuery q(QStringLiteral("select Name from Person order by UID"));
    while (q.next())
        stored << q.value(0).toString();
    QCOMPARE(stored, names);
}

void TestPersonCsv::deletion_data()
{
    QTest::addColumn<int>("stopAt");  // the step whose question says stop; 0 never
    QTest::addColumn<bool>("refused"); // the database refuses every delete
    QTest::addColumn<int>("left");
    QTest::newRow("all three") << 0 << false << 1;
    QTest::newRow("cancel in step 2") << 2 << false << 3;
    QTest::newRow("refused: nothing deleted") << 0 << true << 4;
}

void TestPersonCsv::deletion()
{
    QFETCH(int, stopAt);
    QFETCH(bool, refused);
    for (const char *uid : {"D1", "D2", "D3", "D4"})
        addPerson({"s", QString::fromLatin1(uid), "P", "男", "1980", "170.0", "", ""});
    QVERIFY(QSqlQuery().exec(QStringLiteral("insert into Result(TestID,UID,Name) values('20260101100000','D1','P')")));
    if (refused)
        QVERIFY(QSqlQuery().exec(QStringLiteral("create trigger keep before delete on Person begin "
                                                "select raise(abort, 'kept'); end")));
    QList<int> ids;
    QSqlQuery q(QStringLiteral("select ID from Person where UID in ('D1','D2','D3') order by ID"));
    while (q.next())
        ids << q.value(0).toInt();
    const storage::PersonTable::Removed r = storage::PersonTable().remove(ids, [&](int step, int) {
        return step != stopAt;
    });
    QCOMPARE(r.ok, !refused);
    QCOMPARE(r.cancelled, stopAt != 0);
    QTEST(count(), "left");
    QSqlQuery results(QStringLiteral("select count(*) from Result"));
    QVERIFY(results.next());
    QCOMPARE(results.value(0).toInt(), 1); // results stay
}

QTEST_GUILESS_MAIN(TestPersonCsv)
#include "tst_personcsv.moc"
