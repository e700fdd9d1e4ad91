#pragma once

// Serial frames of the instrument link.
//
// One frame, both directions (offsets in bytes):
//
//   0  2  frameHead      AA BB
//   2  1  command        command code (PC -> instrument) or reply code (c | 0x80)
//   3  1  fixed byte     21
//   4  1  modelCode      00 in commands; the instrument model in a state reply
//   5  3  reserved       00 00 00
//   8  1  frameLength    LEN: the whole frame in bytes, 12 + payload length
//   9  n  payload        n = LEN - 12
//   9+n 1 frameChecksum  SUM: low byte of the sum of the bytes at 2 .. 8+n
//  10+n 2 frameTail      CC DD
//
// The program keeps the frames it sends as upper-case hex text with single
// blanks ("AA BB 01 21 00 00 00 00 0C 2E CC DD") and turns that text into
// bytes just before writing. Received frames are worked on as bytes (see
// FrameCutter and SerialFrame); the hex text helpers of the original link
// code are kept for the places that log or show hex text.
//
// Received frames are recognised by their code byte and their framing, never
// by their length byte alone and never by searching the hex text, and the
// length byte is never decoded into the payload text.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The fixed command frames, held as constant texts for the life of the
// process. Write one with hexStringtoByteArray(QLatin1String(global::cmd01))
// or take its bytes directly with qxlink::commandBytes().
namespace global {
constexpr char cmd01[] = "AA BB 01 21 00 00 00 00 0C 2E CC DD"; // queryState
constexpr char cmd02[] = "AA BB 02 21 00 00 00 00 0C 2F CC DD"; // startPcControl
constexpr char cmd04[] = "AA BB 04 21 00 00 00 00 0C 31 CC DD"; // startTest
constexpr char cmd05[] = "AA BB 05 21 00 00 00 00 0C 32 CC DD"; // getPersonData
constexpr char cmd06[] = "AA BB 06 21 00 00 00 00 0C 33 CC DD"; // getWholeBodyData
constexpr char cmd07[] = "AA BB 07 21 00 00 00 00 0C 34 CC DD"; // getSegmentData
constexpr char cmd08[] = "AA BB 08 21 00 00 00 00 0C 35 CC DD"; // getChannelImpedance
constexpr char cmd09[] = "AA BB 09 21 00 00 00 00 0C 36 CC DD"; // getSegmentImpedance
constexpr char cmd0A[] = "AA BB 0A 21 00 00 00 00 0C 37 CC DD"; // getSoftwareVersion
constexpr char cmd0B[] = "AA BB 0B 21 00 00 00 00 0C 38 CC DD"; // getHardwareVersion
constexpr char cmd0C[] = "AA BB 0C 21 00 00 00 00 0C 39 CC DD"; // cancelPcControl
constexpr char cmd0D[] = "AA BB 0D 21 00 00 00 00 0C 3A CC DD"; // nextRecord
} // namespace global

namespace qxlink {

// Command codes (PC to instrument).
enum Command : quint8 {
    queryState = 0x01,
    startPcControl = 0x02,
    personInfo = 0x03,        // built per person (personrecord.h)
    startTest = 0x04,
    getPersonData = 0x05,
    getWholeBodyData = 0x06,
    getSegmentData = 0x07,
    getChannelImpedance = 0x08,
    getSegmentImpedance = 0x09,
    getSoftwareVersion = 0x0A,
    getHardwareVersion = 0x0B,
    cancelPcControl = 0x0C,
    nextRecord = 0x0D,
    clothesWeight = 0x0E,     // built per digit (makeFrame0E)
};

// Reply codes (instrument to PC): the command code with bit 7 set.
enum Reply : quint8 {
    stateReply = 0x81,
    pcControlAck = 0x82,
    personInfoAck = 0x83,
    startTestAck = 0x84,
    personDataFrame = 0x85,
    wholeBodyFrame = 0x86,
    segmentFrame = 0x87,
    channelImpedanceFrame = 0x88,
    segmentImpedanceFrame = 0x89,
    softwareVersionReply = 0x8A,
    hardwareVersionReply = 0x8B,
    cancelAck = 0x8C,
    nextRecordReply = 0x8D,
};

// Status byte of a state reply (its one payload byte).
enum Status : quint8 {
    stateStandby = 0x01,
    stateTesting = 0x02,
    stateWeightDone = 0x03,
    stateWeightError = 0x04,
    stateNewData = 0x05,
    stateMeasureError = 0x06,
    stateQuerying = 0x07,
    stateNoNewData = 0x09,
    stateQueryDone = 0x0A,
    stateQueryError = 0x0B,
};

constexpr quint8 frameFixedByte = 0x21;
constexpr int frameOverhead = 12;        // head, code, fixed, model, reserved, LEN, SUM, tail
constexpr int maxFramePayload = 255 - frameOverhead; // LEN is one byte

// The wire bytes of a fixed command of the command table (every Command
// except personInfo and clothesWeight, which are built per value; for those
// the result is empty).
QByteArray commandBytes(Command command);

// The spaced upper-case hex text of a fixed command, as in namespace global;
// empty for personInfo and clothesWeight.
QString commandText(Command command);

// Builds a frame: head, code, 21, four 00 bytes, LEN, payload, SUM, tail.
// Empty when the payload does not fit the one-byte LEN (more than
// maxFramePayload bytes).
QByteArray buildFrame(quint8 code, const QByteArray &payload = QByteArray());

// Low byte of the sum of `bytes` (the frame checksum is this over the bytes
// from the code byte through the last payload byte).
quint8 checksum8(const QByteArray &bytes);

// Bytes as upper-case hex tokens joined by single blanks ("AA BB 01 ...").
QString toSpacedHex(const QByteArray &bytes);

// Bytes as lower-case hex text without blanks ("aabb01..."), the form in
// which received frames are logged and shown.
QByteArray toHexText(const QByteArray &bytes);

// The instrument model designation for the model code of a state reply
// ("BCA-K1" for 01, "BCA-M1" 02, "BCA-K2" 03, "BCA-K3" 04, "BCA-M4" 05);
// empty for any other code.
QString modelDesignation(quint8 modelCode);

// One received frame, taken apart. Only the framing is checked by parse():
// head AA BB at the start, tail CC DD at the end and at least 12 bytes. The
// payload is what stands between LEN and SUM; LEN and SUM are kept apart and
// can be checked with lengthMatches() and checksumMatches(), but nothing is
// refused for them (the instrument's frames were never checked for them).
struct SerialFrame
{
    quint8 code = 0;          // command or reply code, byte 2
    quint8 fixedByte = 0;     // byte 3
    quint8 modelCode = 0;     // byte 4
    quint8 lengthByte = 0;    // LEN, byte 8
    QByteArray payload;       // bytes 9 .. size-4
    quint8 checksumByte = 0;  // SUM
    int size = 0;             // bytes of the whole frame
    quint8 computedChecksum = 0; // SUM as worked out from the bytes received

    // The frame in `bytes`, or nothing when `bytes` is not one whole frame.
    static std::optional<SerialFrame> parse(const QByteArray &bytes);
    // The same from lower-case or upper-case hex text without blanks;
    // nothing also when the text is not whole hex byte pairs.
    static std::optional<SerialFrame> parseHexText(const QByteArray &hexText);

    bool lengthMatches() const { return lengthByte == size; }
    bool checksumMatches() const;

    bool isStateReply() const { return code == stateReply && !payload.isEmpty(); }
    // The status byte of a state reply; 0 for any other frame.
    quint8 status() const { return isStateReply() ? quint8(payload.at(0)) : 0; }
    // The model designation carried by a state reply (byte 3 is 21 and a
    // known model code), else empty.
    QString model() const;
};

// What a received frame is, told by its code byte and, for a state reply,
// its status byte. One value per branch of the serial reply handling.
enum class FrameKind {
    Standby,             // 81, status 01
    Testing,             // 81, status 02
    WeightDone,          // 81, status 03
    WeightError,         // 81, status 04
    NewData,             // 81, status 05
    MeasureError,        // 81, status 06
    Querying,            // 81, status 07
    NoNewData,           // 81, status 09
    QueryDone,           // 81, status 0A
    QueryError,          // 81, status 0B
    PcControlAck,        // 82
    PersonInfoAck,       // 83
    StartTestAck,        // 84
    PersonData,          // 85
    WholeBody,           // 86
    Segment,             // 87
    ChannelImpedance,    // 88
    SegmentImpedance,    // 89
    SoftwareVersion,     // 8A
    HardwareVersion,     // 8B
    CancelAck,           // 8C
    NextRecordReply,     // 8D
    Unknown,             // anything else, a state reply with another status included
};

FrameKind classify(const SerialFrame &frame);

// The payload of a data frame (85 to 89) decoded into its '#'-separated
// text: 00 bytes are dropped, '#', '-', '.' and the digits are kept,
// 3A..3F give 'a'..'f'; the person frame (85) also keeps '*' and ASCII
// letters. LEN is not part of the payload, so it never shows in the text.
QByteArray decodePersonPayload(const QByteArray &payload);
QByteArray decodeTestPayload(const QByteArray &payload);

// The decoded text of a received data frame: the person decoder for 85, the
// test decoder for every other code.
QByteArray decodeFrameText(const SerialFrame &frame);

// --- Hex text helpers of the link code --------------------------------

// Frame text to bytes: trims, splits at blanks (empty pieces skipped) and
// takes the low 8 bits of each piece read as base 16; a piece that is not
// hex gives 00.
QByteArray hexStringtoByteArray(const QString &hexText);

// The clothes-weight frame text for one digit 0 to 9:
// "AA BB 0E 21 00 00 00 00 0E 3d 23 9d CC DD". Anything but one digit gives
// an empty text (so nothing is written).
QString makeFrame0E(const QString &digit);

// From the lower-case hex text (no blanks) of one received frame, the hex
// text from LEN through the last payload byte. Logs "pos = " and
// "truncated data = ". The result keeps LEN in front: it is meant for logs
// and for showing; decoding it with personDataTrans/testDataTrans would put
// LEN into the text, so decode frames with decodeFrameText() instead.
// A text that is not one frame (an "aabb" head and a byte-aligned "ccdd"
// after at least LEN and SUM) gives an empty result and *ok = false; it is
// never read out of range.
QByteArray hexStrTrim(const QByteArray &frameHex, bool *ok = nullptr);

// As hexStrTrim, but LEN is dropped as well: the payload hex text alone
// (the form the protocol test dialog shows and decodes).
QByteArray hexStrTrimPayload(const QByteArray &frameHex, bool *ok = nullptr);

// Payload hex text (byte pairs, no blanks) to its ASCII text, pair by pair
// with the rules of decodePersonPayload / decodeTestPayload. A pair that is
// not hex is dropped; a lone last character is dropped and *ok = false.
QByteArray personDataTrans(const QByteArray &payloadHex, bool *ok = nullptr);
QByteArray testDataTrans(const QByteArray &payloadHex, bool *ok = nullptr);

} // namespace qxlink
