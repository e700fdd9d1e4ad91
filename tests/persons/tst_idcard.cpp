/*
 * Drives IdCardReader against the fake card-reader library. init points QX_FAKE_CARD at card.txt
 * and QX_FAKE_CARD_CALLS at calls.txt in a fresh temporary folder. Each test writes the card file,
 * calls read() and checks both the returned Reading and the log of calls the fake appended. The
 * cases cover how authentication codes map to outcomes, reading all fields after probing ports, a
 * single failing field, a length reported larger than the buffer, a library lacking an entry
 * point, and a library path that does not exist.
 */
#include "idcardreader.h"
#include "testenv.h"

#include <QFile>
#include <QtTest>

namespace {

// WriteOnly truncates, so each test's card replaces any earlier one; the file is closed when f
// leaves scope, before a reader loads it.
void writeCard(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestIdCard : public QObject
{
    Q_OBJECT
private slots:
    // The fake reads both variables at every call, so they must point into this test's folder
    // before any reader is built.
    void init()
    {
        dir = std::make_unique<TempWorkDir>();
        qputenv("QX_FAKE_CARD", dir->filePath(QStringLiteral("card.txt")).toLocal8Bit());
        qputenv("QX_FAKE_CARD_CALLS", dir->filePath(QStringLiteral("calls.txt")).toLocal8Bit());
    }
    void cleanup() { dir.reset(); }

    void authentication_data();
    void authentication();
    void readsEveryFieldAndFindsTheLastPort();
    void aFailedFieldLeavesTheOthers();
    void oversizedLengthNeverOverruns();
    void missingEntryPointIsNeverCalled();
    void missingLibrary();

private:
    std::unique_ptr<TempWorkDir> dir;
};

using Outcome = IdCardReader::Outcome;

void TestIdCard::authentication_data()
{
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("outcome");
    // The fake returns the auth value as authentication's result; each row pairs a code with the
    // outcome the reader must report.
    QTest::newRow("1 read") << 1 << int(Outcome::Read);
    QTest::newRow("2 no card") << 2 << int(Outcome::NoCard);
    QTest::newRow("3 not selected") << 3 << int(Outcome::NotSelected);
    QTest::newRow("4 no reader") << 4 << int(Outcome::NoReader);
    QTest::newRow("0 not ready") << 0 << int(Outcome::LibraryNotReady);
    QTest::newRow("7 other") << 7 << int(Outcome::OtherAuthentication);
}

void TestIdCard::authentication()
{
    QFETCH(int, auth);
    // No port line, so the fake opens only on its default port 1001.
    writeCard(dir->filePath(QStringLiteral("card.txt")), "auth=" + QByteArray::number(auth) + "\nid=1\n");
    IdCardReader reader(QStringLiteral(FAKE_READER));
    const IdCardReader::Reading r = reader.read();
    QTEST(int(r.outcome), "outcome");
    QVERIFY(r.closed); // the reader is closed after every reading, also a refused one
}

void TestIdCard::readsEveryFieldAndFindsTheLastPort()
{
    writeCard(dir->filePath(QStringLiteral("card.txt")),
              QStringLiteral("port=1016\nid=110101198007150011\nname=张三\nsex=男\nbirthday=19800715\n").toLocal8Bit());
    IdCardReader reader(QStringLiteral(FAKE_READER));
    for (int round = 0; round < 2; ++round) { // a second reading starts over
        // The log is removed each round so the counts below cover only this reading.
        QFile::remove(dir->filePath(QStringLiteral("calls.txt")));
        const IdCardReader::Reading r = reader.read();
        QCOMPARE(int(r.outcome), int(Outcome::Read));
        QCOMPARE(r.port, 1016);
        QCOMPARE(r.number, QStringLiteral("110101198007150011"));
        QCOMPARE(r.name, QStringLiteral("张三"));
        QCOMPARE(r.sex, QStringLiteral("男"));
        QCOMPARE(r.year, 1980);
        QCOMPARE(r.month, 7);
        QCOMPARE(r.day, 15);
        const QByteArray calls = readFile(dir->filePath(QStringLiteral("calls.txt")));
        // The card opens only on port 1016; 16 init calls show the reader went through its ports
        // up to that last one, and it closes at the end.
        QCOMPARE(calls.count("init "), 16);
        QVERIFY(calls.endsWith("close\n"));
    }
}

void TestIdCard::aFailedFieldLeavesTheOthers()
{
    // fail=name makes the fake's name read return 0 even though a name value is present.
    writeCard(dir->filePath(QStringLiteral("card.txt")), "id=1234\nname=X\nfail=name\nsex=F\nbirthday=20000101\n");
    IdCardReader reader(QStringLiteral(FAKE_READER));
    const IdCardReader::Reading r = reader.read();
    // Each field has its own flag, so one failed read leaves the other three set.
    QVERIFY(r.hasNumber && !r.hasName && r.hasSex && r.hasBirth);
    QCOMPARE(r.year, 2000);
}

void TestIdCard::oversizedLengthNeverOverruns()
{
    // The fake copies at most capacity - 1 bytes, so a 60-character id comes back cut to
    // bufferSize - 1 sevens, while reportLength=4000 writes 4000 back as the length.
    const QByteArray longId(60, '7');
    writeCard(dir->filePath(QStringLiteral("card.txt")), "id=" + longId + "\nname=N\nreportLength=4000\n");
    IdCardReader reader(QStringLiteral(FAKE_READER));
    const IdCardReader::Reading r = reader.read();
    QVERIFY(r.hasNumber);
    QCOMPARE(r.number, QString(IdCardReader::bufferSize - 1, QLatin1Char('7')));
    QCOMPARE(r.name, QStringLiteral("N"));
    // Every field read is offered the real capacity, whatever was reported before.
    const QByteArray calls = readFile(dir->filePath(QStringLiteral("calls.txt")));
    QCOMPARE(calls.count("capacity 40"), 4);
    QCOMPARE(calls.count("capacity"), 4);
}

void TestIdCard::missingEntryPointIsNeverCalled()
{
    writeCard(dir->filePath(QStringLiteral("card.txt")), "id=1\n");
    // The partial build of the fake is compiled with FAKE_WITHOUT_READ_CONTENT, so it lacks
    // CVR_Read_FPContent.
    IdCardReader reader(QStringLiteral(FAKE_READER_PARTIAL));
    const IdCardReader::Reading r = reader.read();
    QCOMPARE(int(r.outcome), int(Outcome::Incomplete));
    QCOMPARE(r.missing, QStringList{"CVR_Read_FPContent"});
    // With an entry point missing, no field read may reach the library.
    QVERIFY(!readFile(dir->filePath(QStringLiteral("calls.txt"))).contains("field"));
}

void TestIdCard::missingLibrary()
{
    // A path under a folder that does not exist, so loading fails and loadError carries the
    // reason.
    IdCardReader reader(dir->filePath(QStringLiteral("nowhere/Termb")));
    const IdCardReader::Reading r = reader.read();
    QCOMPARE(int(r.outcome), int(Outcome::NotLoaded));
    QVERIFY(!r.loadError.isEmpty());
}

QTEST_GUILESS_MAIN(TestIdCard)
#include "tst_idcard.moc"
