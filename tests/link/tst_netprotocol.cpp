/*
 * Tests the TCP side of the instrument link: the builders of outgoing command blocks,
 * parseNetReply, which sorts one reply into a kind and pulls out its value, and NetReplyGatherer,
 * which cuts a stream of reads into replies. Blocks are checked byte for byte, including against
 * what a QDataStream writes. Replies are checked from a table of kinds, malformed flags and
 * extracted values. The gatherer tests feed reads one at a time and collect replies after each
 * read. They then compare the replies and the bytes still pending, check that every split of a
 * stream gives the same result, and cover flush, takeAtClose, size limits and noise logging.
 */
#include "netprotocol.h"
#include "netreplygatherer.h"

#include <QDataStream>
#include <QtTest>

using namespace qxlink;

// Registers NetReplyKind with the meta-type system, which QTest::addColumn and QFETCH need to
// carry it as a data column.
Q_DECLARE_METATYPE(qxlink::NetReplyKind)

namespace {

// Builds a framed reply by hand: two zero bytes, then the text length as four big-endian bytes,
// then the text, so the header is always six bytes; block("STATUS#10") gives 00 00 00 00 00 09
// followed by STATUS#10.
QByteArray block(const QByteArray &text)
{
    // The two leading zero bytes are also why the gatherer keeps trailing NULs: they may be the
    // start of such a header.
    QByteArray b(2, '\0');
    b += char((text.size() >> 24) & 0xFF);
    b += char((text.size() >> 16) & 0xFF);
    b += char((text.size() >> 8) & 0xFF);
    b += char(text.size() & 0xFF);
    return b + text;
}

// "MYDATA#" with n fields, each ended by '#'.
QByteArray record(const char *word, int n)
{
    // For example, record("MYDATA", 2) is "MYDATA#0.5#1.5#"; record("MYDATA", 80) is 7 + 10*4 +
    // 70*5 = 397 bytes.
    QByteArray r = QByteArray(word) + '#';
    for (int i = 0; i < n; ++i)
        r += QByteArray::number(i) + ".5#";
    return r;
}

// Drains the gatherer one takeReply at a time, in the same way as takeAll.
QList<QByteArray> gatherAll(NetReplyGatherer &g)
{
    QList<QByteArray> replies;
    // The guard of 1000 iterations ends the loop even if the gatherer keeps returning replies, so
    // a fault fails the comparison instead of hanging the test.
    for (int guard = 0; guard < 1000; ++guard) {
        auto r = g.takeReply();
        if (!r)
            break;
        replies << *r;
    }
    return replies;
}

} // namespace

class TestNetProtocol : public QObject
{
    Q_OBJECT
private slots:
    void commandBlocks_data();
    void commandBlocks();
    void blockIsWhatADataStreamWrites();
    void emptyCommandHasNoBlock();
    void batchRangeCommand();
    void parseReplies_data();
    void parseReplies();

    void gatherer_data();
    void gatherer();
    void gathererGivesSameRepliesForEverySplit_data();
    void gathererGivesSameRepliesForEverySplit();
    void flushTakesPendingReplyButNoRecord();
    void closeEndsRepliesButNoRecordCutShort();
    void gathererBoundsWhatItKeeps();
    void gathererLogsNoise();
};

void TestNetProtocol::commandBlocks_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("expected");
    // Expected blocks are written as the six-byte header in hex followed by the text; 06 is the
    // length of STATUS.
    QTest::newRow("STATUS") << QString::fromLatin1(netStatus)
                            << QByteArray::fromHex("000000000006") + "STATUS";
    QTest::newRow("BATCHD#ALL") << QString::fromLatin1(netBatchAll)
                                << QByteArray::fromHex("00000000000a") + "BATCHD#ALL";
    QTest::newRow("INFORM with person")
        << informCommand(QStringLiteral("#123#tester#1#45#170.0#0#0"))
        << QByteArray::fromHex("000000000020") + "INFORM#123#tester#1#45#170.0#0#0";
    // The length counts UTF-8 bytes, not characters: two characters become c3 84 42, so the length
    // byte is 03.
    QTest::newRow("UTF-8 text counts bytes") << QStringLiteral("ÄB")
                                             << QByteArray::fromHex("000000000003c38442");
}

void TestNetProtocol::commandBlocks()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);
    QCOMPARE(netBlock(command), expected);
}

void TestNetProtocol::blockIsWhatADataStreamWrites()
{
    // Every fixed command must match, byte for byte, what QDataStream writes for a zero quint16
    // followed by the command as a QByteArray.
    for (const char *command : {netStatus, netPcCtrl, netStartTest, netGetResult, netGetImpedance,
                                netBatchNext, netStopBatch, netCancel, netGetType}) {
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        // QDataStream writes a QByteArray as a 32-bit big-endian length followed by the bytes,
        // which gives the same six-byte header layout as block().
        out.setVersion(QDataStream::Qt_4_3); // version 7
        out << quint16(0) << QByteArray(command);
        QCOMPARE(netBlock(QString::fromLatin1(command)), expected);
    }
}

void TestNetProtocol::emptyCommandHasNoBlock()
{
    // A null string and an empty string both give no bytes at all, not a header that announces
    // length zero.
    QVERIFY(netBlock(QString()).isEmpty());
    QVERIFY(netBlock(QStringLiteral("")).isEmpty());
}

void TestNetProtocol::batchRangeCommand()
{
    // Dates are written without zero padding, and the second case shows they are not checked: day
    // 31 of month 2 passes through unchanged.
    QCOMPARE(qxlink::batchRangeCommand(1990, 1, 1, 2023, 11, 8),
             QStringLiteral("BATCHD#0#9999999999#1990-1-1#2023-11-8"));
    QCOMPARE(qxlink::batchRangeCommand(2023, 2, 31, 2023, 12, 31),
             QStringLiteral("BATCHD#0#9999999999#2023-2-31#2023-12-31"));
}

void TestNetProtocol::parseReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<NetReplyKind>("kind");
    QTest::addColumn<bool>("malformed");
    // The number is compared only for Status and BatchReady rows, and the text only for Model,
    // Result and Impedance rows; other rows pass -1 or an empty string as filler.
    QTest::addColumn<int>("number"); // state or batch count
    QTest::addColumn<QString>("text"); // model or record text

    using K = NetReplyKind;
    for (int s = 0; s <= 10; ++s)
        QTest::addRow("STATUS#%d", s) << "STATUS#" + QByteArray::number(s) << K::Status << false << s
                                     << QString();
    // The state is parsed as a whole number, so STATUS#11 reads as 11, not as state 1 followed by
    // a stray digit.
    QTest::newRow("STATUS#11 is no state 1") << QByteArray("STATUS#11") << K::Status << false << 11
                                             << QString();
    QTest::newRow("STATUS# without number") << QByteArray("STATUS#") << K::Status << true << -1
                                            << QString();
    QTest::newRow("PCCTRL#OK") << QByteArray("PCCTRL#OK") << K::PcCtrlOk << false << -1 << QString();
    QTest::newRow("PCCTRL#NO") << QByteArray("PCCTRL#NO") << K::PcCtrlNo << false << -1 << QString();
    QTest::newRow("INFORM#OK") << QByteArray("INFORM#OK") << K::InformOk << false << -1 << QString();
    QTest::newRow("INFORM#NO") << QByteArray("INFORM#NO") << K::InformNo << false << -1 << QString();
    // Both INFORM#ER and the bare word ERROR map to the same PersonError kind.
    QTest::newRow("INFORM#ER") << QByteArray("INFORM#ER") << K::PersonError << false << -1 << QString();
    QTest::newRow("ERROR") << QByteArray("ERROR") << K::PersonError << false << -1 << QString();
    QTest::newRow("CANCEL#OK") << QByteArray("CANCEL#OK") << K::CancelOk << false << -1 << QString();
    QTest::newRow("CANCEL#NO") << QByteArray("CANCEL#NO") << K::CancelNo << false << -1 << QString();
    QTest::newRow("model") << QByteArray("YP#BCA-K5") << K::Model << false << -1 << "BCA-K5";
    // A bare BCA is reported as BCA-K4, and the model name stops at the first NUL or '#'.
    QTest::newRow("model BCA is K4") << QByteArray("YP#BCA") << K::Model << false << -1 << "BCA-K4";
    QTest::newRow("model up to NUL") << QByteArray("YP#BCA-M1\0\0\0", 12) << K::Model << false << -1
                                     << "BCA-M1";
    QTest::newRow("model up to #") << QByteArray("YP#BCA-K2#") << K::Model << false << -1 << "BCA-K2";
    QTest::newRow("model missing") << QByteArray("YP#") << K::Model << true << -1 << QString();
    QTest::newRow("result") << QByteArray("MYDATA#1#2#") << K::Result << false << -1 << "1#2#";
    // The record text runs from after the first MYDATA# up to the next MYDATA#, so a second record
    // glued on is cut off.
    QTest::newRow("result up to a second MYDATA#") << QByteArray("MYDATA#1#MYDATA#2#") << K::Result
                                                   << false << -1 << "1#";
    QTest::newRow("result without #") << QByteArray("MYDATA") << K::Result << true << -1 << QString();
    QTest::newRow("impedances") << QByteArray("MYDZKD#0#1#5.5#") << K::Impedance << false << -1
                                << "0#1#5.5#";
    // The leading xx does not prevent recognition, so the reply word need not start the reply; the
    // missing '#' is what marks it malformed.
    QTest::newRow("impedances without #") << QByteArray("xxMYDZKD") << K::Impedance << true << -1
                                          << QString();
    QTest::newRow("batch count") << QByteArray("BATCHD#12") << K::BatchReady << false << 12 << QString();
    QTest::newRow("batch count with end #") << QByteArray("BATCHD#25#") << K::BatchReady << false << 25
                                            << QString();
    QTest::newRow("batch zero") << QByteArray("BATCHD#0") << K::BatchReady << false << 0 << QString();
    QTest::newRow("batch refused") << QByteArray("BATCHD#NO") << K::BatchRefused << false << -1
                                   << QString();
    // Batch replies without a usable count stay BatchReady but are flagged malformed, with
    // batchCount -1; only the word NO gives BatchRefused.
    QTest::newRow("batch without count") << QByteArray("BATCHD") << K::BatchReady << true << -1
                                         << QString();
    QTest::newRow("batch empty count") << QByteArray("BATCHD#") << K::BatchReady << true << -1
                                       << QString();
    QTest::newRow("batch count not a number") << QByteArray("BATCHD#x") << K::BatchReady << true << -1
                                              << QString();
    // NUL, CR, LF and space alone count as an empty reply, not as an unknown one.
    QTest::newRow("padding only") << QByteArray("\0\r\n ", 4) << K::Empty << false << -1 << QString();
    QTest::newRow("empty") << QByteArray() << K::Empty << false << -1 << QString();
    QTest::newRow("other") << QByteArray("HELLO") << K::Other << false << -1 << QString();
}

void TestNetProtocol::parseReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(NetReplyKind, kind);
    QFETCH(bool, malformed);
    QFETCH(int, number);
    QFETCH(QString, text);
    const NetReply r = parseNetReply(reply);
    QCOMPARE(int(r.kind), int(kind));
    QCOMPARE(r.malformed, malformed);
    if (kind == NetReplyKind::Status)
        QCOMPARE(r.status, number);
    if (kind == NetReplyKind::BatchReady)
        QCOMPARE(r.batchCount, number);
    if (kind == NetReplyKind::Model)
        QCOMPARE(r.model, text);
    if (kind == NetReplyKind::Result || kind == NetReplyKind::Impedance)
        QCOMPARE(r.recordText, text);
}

// --- NetReplyGatherer -------------------------------------------------------

void TestNetProtocol::gatherer_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("replies");
    // The pending column holds the bytes the gatherer still keeps after the last read.
    QTest::addColumn<QByteArray>("pending");
    using L = QList<QByteArray>;
    const QByteArray result = record("MYDATA", 80);
    const QByteArray imp = record("MYDZKD", 63);

    QTest::newRow("bare state") << L{"STATUS#3"} << L{"STATUS#3"} << QByteArray();
    // STATUS#1 is held because a following 0 would make it STATUS#10; other states have one digit,
    // so STATUS#61 gives STATUS#6 and leaves 1 pending.
    QTest::newRow("state 1 waits for its next byte") << L{"STATUS#1"} << L{} << QByteArray("STATUS#1");
    QTest::newRow("state 1 split from its 0") << L{"STATUS#1", "0"} << L{"STATUS#10"} << QByteArray();
    QTest::newRow("state 6 has one digit") << L{"STATUS#61"} << L{"STATUS#6"} << QByteArray("1");
    // The start of the next reply word ends a waiting state just as a further byte would.
    QTest::newRow("state 1 ended by the next reply") << L{"STATUS#1", "STATUS#2"}
                                                     << L{"STATUS#1", "STATUS#2"} << QByteArray();
    QTest::newRow("two replies in one read") << L{"PCCTRL#OKSTATUS#8"} << L{"PCCTRL#OK", "STATUS#8"}
                                             << QByteArray();
    QTest::newRow("answer split") << L{"CANCEL#", "O", "K"} << L{"CANCEL#OK"} << QByteArray();
    QTest::newRow("line ends between replies") << L{"INFORM#NO\r\nSTATUS#0\r\n"}
                                               << L{"INFORM#NO", "STATUS#0"} << QByteArray();
    // A model is held until something ends it, so its name can arrive over several reads.
    QTest::newRow("model of six characters") << L{"YP#BCA", "-K5"} << L{"YP#BCA-K5"} << QByteArray();
    // Trailing NULs wait: they may begin a block header.
    QTest::newRow("model ended by the next reply") << L{"YP#BC\x05STATUS#3"} << L{"YP#BC\x05", "STATUS#3"}
                                                   << QByteArray();
    QTest::newRow("model ended by NUL padding") << L{QByteArray("YP#BCA\0\0", 8)} << L{"YP#BCA"}
                                                << QByteArray("\0\0", 2);
    // A result of 80 fields is handed on once its last field arrives, without waiting for a
    // following reply.
    QTest::newRow("whole result by its fields") << L{result.left(100), result.mid(100)} << L{result}
                                                << QByteArray();
    QTest::newRow("result, then impedances") << L{result + imp} << L{result, imp} << QByteArray();
    // A record with fewer fields, here 53, waits until the next reply word shows that it has
    // ended.
    QTest::newRow("short result ended by the next reply")
        << L{record("MYDATA", 53), "STATUS#0"} << L{record("MYDATA", 53), "STATUS#0"} << QByteArray();
    // A cut-off result is neither handed on nor dropped: all 300 bytes stay pending.
    QTest::newRow("result cut off waits") << L{result.left(300)} << L{} << result.left(300);
    QTest::newRow("block") << L{block("STATUS#10")} << L{"STATUS#10"} << QByteArray();
    QTest::newRow("block split in its header") << L{block("STATUS#1").left(3), block("STATUS#1").mid(3)}
                                               << L{"STATUS#1"} << QByteArray();
    QTest::newRow("two blocks") << L{block("PCCTRL#OK") + block("STATUS#8")}
                                << L{"PCCTRL#OK", "STATUS#8"} << QByteArray();
    // A block's length header ends a record of any field count, unlike a bare record.
    QTest::newRow("block record of any length") << L{block(record("MYDATA", 53))}
                                                << L{record("MYDATA", 53)} << QByteArray();
    QTest::newRow("block record split") << L{block(result).left(200), block(result).mid(200)}
                                        << L{result} << QByteArray();
    QTest::newRow("NUL padding before a bare reply")
        << L{QByteArray("\0\0\0\0STATUS#2", 12)} << L{"STATUS#2"} << QByteArray();
    QTest::newRow("empty block dropped") << L{block("") + "STATUS#0"} << L{"STATUS#0"} << QByteArray();
    QTest::newRow("garbage then a reply") << L{"xyz\nSTATUS#4"} << L{"STATUS#4"} << QByteArray();
    // Unknown bytes stuck to the front of a reply word are dropped without ending up in any reply.
    QTest::newRow("garbage glued to a reply") << L{"w2zk3STATUS#4"} << L{"STATUS#4"} << QByteArray();
    // The garbage ends the batch count, so BATCHD#5 is handed on without waiting for more digits.
    QTest::newRow("batch count, then garbage") << L{"BATCHD#5w2zk3STATUS#0"} << L{"BATCHD#5", "STATUS#0"}
                                               << QByteArray();
    QTest::newRow("batch count ended by a reply") << L{"BATCHD#12", "STATUS#0"} << L{"BATCHD#12", "STATUS#0"}
                                                  << QByteArray();
    // A block whose length is one short leaves the record's last '#' behind:
    // it is dropped, not stored cut; one that runs into the next block too.
    QTest::newRow("record block one byte short")
        << L{block(result).left(6).replace(5, 1, QByteArray(1, char(block(result).at(5) - 1))) + result
             + "STATUS#0"}
        << L{"STATUS#0"} << QByteArray();
    QTest::newRow("record block too long")
        << L{QByteArray(block(result)).replace(5, 1, QByteArray(1, char(block(result).at(5) + 6)))
             + block("STATUS#0") + "STATUS#2"}
        << L{"STATUS#0", "STATUS#2"} << QByteArray();
    // ER is a known bare reply, so it is handed on when STATUS follows it; compare w2zk3, which is
    // dropped.
    QTest::newRow("unknown text ended by a reply word") << L{"ERSTATUS#0"} << L{"ER", "STATUS#0"}
                                                        << QByteArray();
    // A batch count waits because more digits may follow; BATCHD#NO has nothing more to wait for.
    QTest::newRow("batch count waits") << L{"BATCHD#12"} << L{} << QByteArray("BATCHD#12");
    QTest::newRow("batch refused") << L{"BATCHD#NO"} << L{"BATCHD#NO"} << QByteArray();
}

void TestNetProtocol::gatherer()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QByteArray, pending);
    NetReplyGatherer g;
    QList<QByteArray> got;
    for (const QByteArray &read : reads) {
        g.feed(read);
        // Replies are collected after each read, so the result also depends on what the gatherer
        // hands on before later reads arrive.
        got += g.takeAll();
    }
    QCOMPARE(got, replies);
    QCOMPARE(g.pending(), pending);
}

void TestNetProtocol::gathererGivesSameRepliesForEverySplit_data()
{
    QTest::addColumn<QByteArray>("stream");
    // The streams mix the cases from the table above; each must give at least four replies, so a
    // gatherer that returns nothing cannot pass by agreeing with itself.
    QTest::newRow("bare") << QByteArray("STATUS#1") + "STATUS#10" + "PCCTRL#OK\r\n" + "INFORM#NO"
            + record("MYDATA", 80) + record("MYDZKD", 63) + "YP#BCA-K1" + "BATCHD#7\n" + "STATUS#0";
    QTest::newRow("blocks") << block("STATUS#1") + block("YP#BCA") + block(record("MYDATA", 81))
            + block(record("MYDZKD", 63)) + block("CANCEL#OK");
    QTest::newRow("words inside fields") << QByteArray("YP#BC\x05STATUS#3YP#\x05STATUS#61YP#BCA-M1")
            + record("MYDATA", 20) + "YP#" + record("MYDZKD", 63) + "BATCHD#12STATUS#1";
    QTest::newRow("noise") << QByteArray("\0\0#\r\nSTA", 8) + "TUS#5x" + QByteArray("\0\0\0\0\0", 5)
            + "ER\r" + block("BATCHD#NO") + "MYDATA#1#2#STATUS#9";
}

void TestNetProtocol::gathererGivesSameRepliesForEverySplit()
{
    QFETCH(QByteArray, stream);
    NetReplyGatherer whole;
    whole.feed(stream);
    // The reference is the whole stream fed at once, drained, and then flushed until nothing is
    // left.
    QList<QByteArray> expected = gatherAll(whole);
    while (auto r = whole.flush())
        expected << *r;
    QVERIFY(expected.size() >= 4);

    // Read sizes 1, 4, 7, 10 and 13, each started at every offset below the size; for example,
    // step 4 from offset 2 gives reads of 2, 4, 4 and so on, with an empty first read at offset 0.
    for (int step = 1; step <= 13; step += 3) {
        for (int offset = 0; offset < step; ++offset) {
            NetReplyGatherer split;
            QList<QByteArray> got;
            split.feed(stream.left(offset));
            got += gatherAll(split);
            for (int at = offset; at < stream.size(); at += step) {
                split.feed(stream.mid(at, step));
                got += gatherAll(split);
            }
            while (auto r = split.flush())
                got << *r;
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("reads of %1 bytes from %2").arg(step).arg(offset)));
            // After flushing, the split gatherer must also keep exactly the same leftover bytes as
            // the whole one.
            QCOMPARE(split.pending(), whole.pending());
        }
    }
}

void TestNetProtocol::flushTakesPendingReplyButNoRecord()
{
    NetReplyGatherer g;
    g.feed("STATUS#1");
    // takeReply still holds STATUS#1 back, because more digits may follow; flush is what releases
    // it.
    QVERIFY(!g.takeReply());
    QCOMPARE(g.flush(), std::optional<QByteArray>("STATUS#1"));
    QVERIFY(g.pending().isEmpty());

    g.feed("BATCHD#12");
    QCOMPARE(g.flush(), std::optional<QByteArray>("BATCHD#12"));

    // A record shorter than a whole one is taken after the quiet gap, at a
    // field's end; one cut inside a field is not.
    const QByteArray shorter = record("MYDATA", 40);
    g.feed(shorter);
    QVERIFY(!g.takeReply());
    QCOMPARE(g.flush(), std::optional<QByteArray>(shorter));
    // Dropping the last two bytes removes 5# from the final field 39.5#, so the cut ends inside a
    // field; flush refuses it and leaves it pending until clear.
    const QByteArray cut = shorter.left(shorter.size() - 2);
    g.feed(cut);
    QVERIFY(!g.flush());
    QCOMPARE(g.pending(), cut);
    g.clear();
    g.feed("STATUS#0");
    QCOMPARE(g.takeAll(), QList<QByteArray>{"STATUS#0"});

    // Noise at the end is dropped, never a reply; "ER" is one.
    g.feed("w2zk3");
    QVERIFY(!g.flush());
    QVERIFY(g.pending().isEmpty());
    g.feed("ER");
    QCOMPARE(g.flush(), std::optional<QByteArray>("ER"));
}

// When the instrument closes the connection, what waited only for its end
// is whole ("STATUS#1" cannot become "STATUS#10" any more); a record without
// all its fields is not, even where it ends at a field's end: the close may
// have cut it anywhere, and a shorter record would be stored without the
// values it lost.
void TestNetProtocol::closeEndsRepliesButNoRecordCutShort()
{
    NetReplyGatherer g;
    const QByteArray impedances = record("MYDZKD", 63);
    g.feed(impedances + "STATUS#1");
    // The 63-field impedance record is whole and is handed on together with the waiting STATUS#1.
    QCOMPARE(g.takeAtClose(), (QList<QByteArray>{impedances, "STATUS#1"}));
    g.feed("CANCEL#OK" + record("MYDATA", 40));
    // The 40-field result is dropped, not handed on, and nothing of it stays pending afterwards.
    QCOMPARE(g.takeAtClose(), QList<QByteArray>{"CANCEL#OK"});
    QVERIFY(g.pending().isEmpty());
}

void TestNetProtocol::gathererBoundsWhatItKeeps()
{
    NetReplyGatherer::Limits limits;
    // Only the bare-text limit is changed; the other limits keep their default values.
    limits.maxBareBytes = 1000;
    NetReplyGatherer g(limits);

    // Endless noise is dropped in pieces: what is kept stays bounded.
    g.feed(QByteArray(2500, 'x'));
    QVERIFY(g.takeAll().isEmpty());
    QVERIFY(g.pending().size() < 1000);
    g.clear();
    // An endless text that holds the bare reply "ER" is taken in pieces.
    g.feed("ER" + QByteArray(2500, 'x'));
    const QList<QByteArray> pieces = g.takeAll();
    QCOMPARE(pieces.size(), 1);
    // The single piece is exactly maxBareBytes long, which shows that bare text is cut at the
    // limit.
    QCOMPARE(pieces.at(0).size(), 1000);
    QVERIFY(g.pending().size() < 1000);
    g.clear();

    // An endless record is dropped, never handed on as a result.
    g.feed("MYDATA#" + QByteArray(2000, '1'));
    for (const QByteArray &reply : g.takeAll())
        QVERIFY(!reply.contains("MYDATA"));
    g.clear();

    // A block header with an absurd length is padding, not a block.
    g.feed(QByteArray::fromHex("0000ffff0000") + "STATUS#3");
    QCOMPARE(g.takeAll(), QList<QByteArray>{"STATUS#3"});
}

// Noise dropped in front of a reply word gets a log line of its own.
void TestNetProtocol::gathererLogsNoise()
{
    NetReplyGatherer g;
    // The expected log line gives the count and each dropped byte in hex. ignoreMessage fails the
    // test if that exact message is missing, so any change to its wording breaks this test.
    QTest::ignoreMessage(QtDebugMsg, "TCP noise dropped before a reply: 4 bytes 6a 75 6e 6b");
    g.feed("junkSTATUS#3");
    QCOMPARE(g.takeAll(), QList<QByteArray>{"STATUS#3"});
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object; the .moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestNetProtocol)
#include "tst_netprotocol.moc"
