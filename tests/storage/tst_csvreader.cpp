// The reader of the program's comma-separated files (csvtext::Reader) and
// the look at a file's encoding (textencoding::inspect): the records of a
// file read a piece at a time are those of the same text read whole,
// wherever a piece ends; a byte-order mark names the encoding, UTF-8 is
// UTF-8, and in the encoding picked for another file a record that does
// not decode cleanly is handed out as such, with its lines, never with
// replacement characters.
#include "csvtext.h"
#include "textencoding.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtTest>

namespace {

struct Read
{
    QStringList records; // "line-lastLine: field|field" or "line-lastLine: !problem"
    QStringList plain;   // "line: field|field"
    int counted = -1;
    QString error;
};

Read readAll(const QByteArray &bytes, const textencoding::Encoding &encoding)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    csvtext::Reader reader(buffer, encoding);
    Read out;
    out.counted = reader.countRecords().value_or(-1);
    csvtext::Record r;
    while (reader.next(&r)) {
        QString text;
        switch (r.problem) {
        case csvtext::Record::Problem::None:
            text = r.fields.join(QLatin1Char('|'));
            break;
        case csvtext::Record::Problem::Undecodable:
            text = QStringLiteral("!undecodable");
            break;
        case csvtext::Record::Problem::OpenQuote:
            text = QStringLiteral("!open quote");
            break;
        case csvtext::Record::Problem::TooLong:
            text = QStringLiteral("!too long");
            break;
        case csvtext::Record::Problem::Nul:
            text = QStringLiteral("!NUL in field %1").arg(r.problemField);
            break;
        case csvtext::Record::Problem::Cut:
            text = QStringLiteral("!cut");
            break;
        }
        out.records << QStringLiteral("%1-%2: %3").arg(r.line).arg(r.lastLine).arg(text);
        out.plain << QStringLiteral("%1: %2").arg(r.line).arg(text);
    }
    out.error = reader.error();
    return out;
}

// The same records as csvtext::records() reads from the whole text.
QStringList recordsOf(const QString &text)
{
    QStringList out;
    for (const csvtext::Record &r : csvtext::records(text))
        out << QStringLiteral("%1: %2").arg(r.line).arg(r.fields.join(QLatin1Char('|')));
    return out;
}

const textencoding::Encoding utf8{"UTF-8", 0};

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT
private slots:
    void piecesReadAsTheWhole_data();
    void piecesReadAsTheWhole();
    void problemsAreHandedOutWithTheirLines();
    void encodings_data();
    void encodings();
    void inspection_data();
    void inspection();
    void previewOfAnEncoding();
};

// Every break, quote and "\r\n" once just before, at and just after the
// end of a piece (256 KiB).
void TestCsvReader::piecesReadAsTheWhole_data()
{
    QTest::addColumn<QByteArray>("tail");
    const QList<QByteArray> tails{"a,b\r\nc,d\r\n",      "\"x\r\ny\",1\r\nz\n",  "\"q\"\"q\",\"\"\n,",
                                  "\"x\ry\",1\rz\r",      "last,no break",       "\"a,b\",\"c\"\"\"\r\n\r\n",
                                  "张三,\"李\r\n四\"\r\n"};
    for (int t = 0; t < tails.size(); ++t)
        QTest::newRow(qPrintable(QStringLiteral("tail %1").arg(t))) << tails.at(t);
}

void TestCsvReader::piecesReadAsTheWhole()
{
    QFETCH(QByteArray, tail);
    constexpr int piece = 256 * 1024;
    for (int shift = -6; shift <= 6; ++shift) {
        // Whole lines of padding up to the place the tail begins.
        QByteArray bytes;
        const QByteArray line = QByteArray(99, 'p') + "\n";
        while (bytes.size() + line.size() <= piece + shift - 20)
            bytes += line;
        bytes += QByteArray(piece + shift - bytes.size() - 1, 'q') + "\n";
        bytes += tail;
        const Read read = readAll(bytes, utf8);
        QVERIFY(read.error.isEmpty());
        const QStringList whole = recordsOf(QString::fromUtf8(bytes));
        QCOMPARE(read.plain, whole);
        QCOMPARE(read.counted, whole.size());
    }
}

void TestCsvReader::problemsAreHandedOutWithTheirLines()
{
    // A line that is not UTF-8 among lines that are; a quote never closed
    // runs to the end of the file.
    const QByteArray bytes = "h1,h2\r\n"
                             "Zo\xe9,1\r\n"
                             "\"two\nlines\",2\r\n"
                             "ok,3\r\n"
                             "\"open,4\r\nrest,5\r\n";
    const Read read = readAll(bytes, utf8);
    QCOMPARE(read.records, (QStringList{"1-1: h1|h2", "2-2: !undecodable", "3-4: two\nlines|2", "5-5: ok|3",
                                        "6-8: !open quote"}));
    QCOMPARE(read.counted, 5);

    // A record longer than a record may be is refused whole, and reading
    // goes on after it without holding it.
    QByteArray huge = "a,1\n\"" + QByteArray(csvtext::Reader::maxRecordBytes + 10, 'x') + "\n" + "y\",2\nb,3\n";
    const Read long_ = readAll(huge, utf8);
    QCOMPARE(long_.records, (QStringList{"1-1: a|1", "2-3: !too long", "4-4: b|3"}));
    QCOMPARE(long_.counted, 3);

    // Nothing between the separators is no value; two quotes are an empty
    // text.
    QBuffer buffer;
    buffer.setData(",\"\",x,\n");
    buffer.open(QIODevice::ReadOnly);
    csvtext::Reader reader(buffer, utf8);
    csvtext::Record r;
    QVERIFY(reader.next(&r));
    QCOMPARE(r.fields.size(), 4);
    QVERIFY(r.fields.at(0).isNull());
    QVERIFY(r.fields.at(1).isEmpty() && !r.fields.at(1).isNull());
    QVERIFY(r.fields.at(3).isNull());
    QCOMPARE(csvtext::field(QString()), QString());
    QCOMPARE(csvtext::field(QStringLiteral("")), QStringLiteral("\"\""));
}

void TestCsvReader::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<int>("bomSize");
    QTest::addColumn<QStringList>("records");
    const QString text = QStringLiteral("名,Zoé\r\n\"张\r\n三\",😀\r\n");
    const QStringList read{"1-1: 名|Zoé", "2-3: 张\r\n三|😀"};
    // The text alone, without a byte-order mark of the codec's own.
    auto in = [&](const char *codec) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
    };
    QTest::newRow("UTF-8") << text.toUtf8() << QByteArray("UTF-8") << 0 << read;
    QTest::newRow("UTF-8 marked") << "\xEF\xBB\xBF" + text.toUtf8() << QByteArray("UTF-8") << 3 << read;
    QTest::newRow("UTF-16LE marked") << QByteArray("\xFF\xFE") + in("UTF-16LE") << QByteArray("UTF-16LE") << 2 << read;
    QTest::newRow("UTF-16BE marked") << QByteArray("\xFE\xFF") + in("UTF-16BE") << QByteArray("UTF-16BE") << 2 << read;
    // Written here: Qt's own UTF-32 encoder adds a zero after a surrogate pair.
    QByteArray utf32le("\xFF\xFE\x00\x00", 4);
    for (const uint point : text.toUcs4())
        for (int b = 0; b < 4; ++b)
            utf32le += char((point >> (8 * b)) & 0xFF);
    QTest::newRow("UTF-32LE marked") << utf32le << QByteArray("UTF-32LE") << 4 << read;
    QTest::newRow("GB18030") << in("GB18030") << QByteArray("GB18030") << 0 << read;
    // A lone surrogate in UTF-16: that record alone is refused.
    QByteArray lone = QByteArray("\xFF\xFE") + in("UTF-16LE");
    lone += QByteArray("a\0\x00\xD8,\0b\0\r\0\n\0", 12);
    QTest::newRow("UTF-16LE with a lone surrogate")
        << lone << QByteArray("UTF-16LE") << 2 << QStringList{read.at(0), read.at(1), "4-4: !undecodable"};
    // Half a unit after the last line: the file ends inside a record.
    QTest::newRow("UTF-16LE cut in a unit") << QByteArray("\xFF\xFE") + in("UTF-16LE") + "a" << QByteArray("UTF-16LE")
                                            << 2 << QStringList{read.at(0), read.at(1), "4-4: !cut"};
    // Windows-1252 picked for a Western file; GB18030 picked for the same
    // bytes takes no byte that stands for nothing there.
    const QByteArray western = "Jos\xe9 M\xfcller,1\r\nplain,2\r\n";
    QTest::newRow("Windows-1252") << western << QByteArray("windows-1252") << 0
                                  << QStringList{"1-1: José Müller|1", "2-2: plain|2"};
    QTest::newRow("Windows-1252 bytes in GB18030") << western << QByteArray("GB18030") << 0
                                                   << QStringList{"1-1: !undecodable", "2-2: plain|2"};
    // A byte cut off a GB18030 character at the end of a line.
    QTest::newRow("GB18030 cut at the line end") << QByteArray("\xd5\xc5\xc8\r\nok\r\n") << QByteArray("GB18030") << 0
                                                  << QStringList{"1-1: !undecodable", "2-2: ok"};
    // Big5 has no character for FF FE; a C1 byte stands for nothing in text.
    QTest::newRow("Big5 unassigned") << QByteArray("\xa4\xa4,\xff\xfe\r\n\xa4\xa4\r\n") << QByteArray("Big5") << 0
                                     << QStringList{"1-1: !undecodable", "2-2: 中"};
    QTest::newRow("C1 control in Windows-1252") << QByteArray("a\x81z\r\n") << QByteArray("windows-1252") << 0
                                                << QStringList{"1-1: !undecodable"};
}

void TestCsvReader::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoding);
    QFETCH(int, bomSize);
    QFETCH(QStringList, records);
    const Read read = readAll(bytes, {encoding, bomSize});
    QVERIFY(read.error.isEmpty());
    QCOMPARE(read.records, records);
    QCOMPARE(read.counted, records.size());
    for (const QString &r : read.records)
        QVERIFY2(!r.contains(QChar(0xFFFD)), qPrintable(r));
}

void TestCsvReader::inspection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoding"); // empty: the operator picks
    QTest::addColumn<int>("bomSize");
    QTest::newRow("empty") << QByteArray() << QByteArray("UTF-8") << 0;
    QTest::newRow("ASCII") << QByteArray("a,b\r\n") << QByteArray("UTF-8") << 0;
    QTest::newRow("UTF-8") << QStringLiteral("张三,1\r\n").toUtf8() << QByteArray("UTF-8") << 0;
    QTest::newRow("UTF-8 marked") << QByteArray("\xEF\xBB\xBFx") << QByteArray("UTF-8") << 3;
    QTest::newRow("UTF-16LE marked") << QByteArray("\xFF\xFEx\0", 4) << QByteArray("UTF-16LE") << 2;
    QTest::newRow("UTF-16BE marked") << QByteArray("\xFE\xFF\0x", 4) << QByteArray("UTF-16BE") << 2;
    QTest::newRow("UTF-32LE marked") << QByteArray("\xFF\xFE\0\0x\0\0\0", 8) << QByteArray("UTF-32LE") << 4;
    QTest::newRow("UTF-32BE marked") << QByteArray("\0\0\xFE\xFF\0\0\0x", 8) << QByteArray("UTF-32BE") << 4;
    // One stray byte anywhere, also far into the file, makes it not UTF-8.
    QTest::newRow("a stray Latin-1 byte") << QByteArray(600000, 'a') + "Zo\xe9\r\n" << QByteArray() << 0;
    QTest::newRow("GB18030") << QByteArray("\xd5\xc5\xc8\xfd") << QByteArray() << 0;
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << QByteArray() << 0;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray() << 0;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray() << 0;
    QTest::newRow("cut at the end") << QByteArray("ab\xe5\xbc") << QByteArray() << 0;
}

void TestCsvReader::inspection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoding);
    QFETCH(int, bomSize);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(bytes.size() / 2);
    const textencoding::Inspection found = textencoding::inspect(buffer);
    QVERIFY(found.error.isEmpty());
    QCOMPARE(found.encoding.name, encoding);
    QCOMPARE(found.encoding.bomSize, bomSize);
    QCOMPARE(buffer.pos(), qint64(0)); // back at the start for the import
}

// What the operator sees before picking: the lines beyond ASCII as they
// read, and how many would be refused.
void TestCsvReader::previewOfAnEncoding()
{
    QByteArray bytes = "h\r\nplain\r\n";
    bytes += QTextCodec::codecForName("GB18030")->fromUnicode(QStringLiteral("张三丰,男\r\n"));
    bytes += "Jos\xe9 ,x\r\n";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const textencoding::Preview gb = textencoding::preview(buffer, "GB18030");
    QCOMPARE(gb.beyondAscii, 2);
    QCOMPARE(gb.undecodable, 1);
    QCOMPARE(gb.lines.size(), 2);
    QCOMPARE(gb.lines.at(0).number, 3);
    QCOMPARE(gb.lines.at(0).text, QStringLiteral("张三丰,男"));
    QVERIFY(!gb.lines.at(1).clean);
    const textencoding::Preview utf8 = textencoding::preview(buffer, "UTF-8");
    QCOMPARE(utf8.undecodable, 2);
    QCOMPARE(buffer.pos(), qint64(0));
    // UTF-8 is offered first, for a UTF-8 file with a stray byte.
    QCOMPARE(textencoding::choices().first().name, QByteArray("UTF-8"));
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
