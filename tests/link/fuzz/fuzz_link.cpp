// libFuzzer target for the received side of the instrument link: the serial
// frame cutter with the frame readers and decoders, and the TCP reply
// gatherer with the reply reader and the record readers.
//
// Input: one byte that sets the size of the reads (1 to 16 bytes), then the
// byte stream. Besides "no crash, no undefined behaviour", it checks that
// what is cut does not depend on how the stream was split into reads.

#include "framecutter.h"
#include "netprotocol.h"
#include "netreplygatherer.h"
#include "resultrecords.h"
#include "serialframes.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

using namespace qxlink;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QList<QByteArray> cutFrames(const QByteArray &stream, int step)
{
    FrameCutter cutter;
    QList<QByteArray> frames;
    for (int at = 0; at < stream.size(); at += step) {
        cutter.feed(stream.mid(at, step));
        while (auto frame = cutter.takeFrame())
            frames << *frame;
        check(cutter.pending().size() <= 1024);
    }
    return frames;
}

QList<QByteArray> gatherReplies(const QByteArray &stream, int step)
{
    NetReplyGatherer gatherer;
    QList<QByteArray> replies;
    for (int at = 0; at < stream.size(); at += step) {
        gatherer.feed(stream.mid(at, step));
        replies += gatherer.takeAll();
    }
    while (auto reply = gatherer.flush())
        replies << *reply;
    return replies;
}

void readRecords(const QByteArray &text)
{
    const FieldList fields(text);
    SerialPersonRecord person;
    readSerialPerson(fields, &person);
    WholeBodyRecord body;
    readSerialWholeBody(fields, &body);
    SegmentRecord segments;
    readSerialSegments(fields, &segments);
    ChannelImpedances channels;
    readSerialChannelImpedances(fields, &channels);
    SegmentImpedances impedances;
    readSerialSegmentImpedances(fields, &impedances);
}

void readFrame(const QByteArray &bytes)
{
    check(bytes.size() >= 12);
    check(bytes.startsWith("\xAA\xBB") && bytes.endsWith("\xCC\xDD"));
    const auto frame = SerialFrame::parse(bytes);
    check(frame.has_value());
    classify(*frame);
    frame->model();
    frame->checksumMatches();
    const QByteArray text = decodeFrameText(*frame);
    readRecords(text);

    const QByteArray hex = toHexText(bytes);
    bool ok = false;
    const QByteArray trimmed = hexStrTrim(hex, &ok);
    personDataTrans(trimmed);
    testDataTrans(trimmed);
    check(SerialFrame::parseHexText(hex).has_value());
}

void readReply(const QByteArray &bytes)
{
    const NetReply reply = parseNetReply(bytes);
    if (reply.kind == NetReplyKind::Result) {
        NetResultRecord result;
        readNetResult(FieldList(reply.recordText), &result);
    } else if (reply.kind == NetReplyKind::Impedance) {
        NetImpedanceRecord impedances;
        readNetImpedances(FieldList(reply.recordText), false, &impedances);
        readNetImpedances(FieldList(reply.recordText), true, &impedances);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int step = 1 + data[0] % 16;
    const QByteArray stream(reinterpret_cast<const char *>(data) + 1, int(size - 1));

    const QList<QByteArray> frames = cutFrames(stream, stream.size() + 1);
    check(cutFrames(stream, step) == frames);
    for (const QByteArray &frame : frames)
        readFrame(frame);

    const QList<QByteArray> replies = gatherReplies(stream, stream.size() + 1);
    check(gatherReplies(stream, step) == replies);
    for (const QByteArray &reply : replies)
        readReply(reply);
    readReply(stream);

    // The text helpers on whatever came.
    personDataTrans(stream);
    testDataTrans(stream);
    hexStrTrim(stream);
    hexStringtoByteArray(QString::fromLatin1(stream));
    readRecords(stream);
    return 0;
}
