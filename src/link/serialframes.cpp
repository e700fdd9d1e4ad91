/*
 * Builds outgoing frames and takes incoming ones apart. buildFrame lays out the code, fixed byte,
 * zeroed model and reserved bytes, LEN and payload, then wraps them in head, checksum and tail;
 * commandBytes and commandText reuse it for the fixed commands. SerialFrame::parse checks only
 * head, tail and minimum size and keeps LEN and SUM for later checks, while classify maps the code
 * and status byte to a FrameKind. A data frame's payload goes through decodeByte, which maps each
 * byte to a text character or drops it, in person mode only for the person frame. The hex-text
 * helpers do the same work on hex text for logging and display.
 */
#include "serialframes.h"

#include <QDebug>

namespace qxlink {

namespace {

// Held as char so they compare directly with QByteArray::at().
constexpr char head0 = char(0xAA);
constexpr char head1 = char(0xBB);
constexpr char tail0 = char(0xCC);
constexpr char tail1 = char(0xDD);

// True for the commands whose frame carries no payload; personInfo and clothesWeight need a
// payload that depends on a value.
bool isFixedCommand(Command command)
{
    switch (command) {
    case queryState:
    case startPcControl:
    case startTest:
    case getPersonData:
    case getWholeBodyData:
    case getSegmentData:
    case getChannelImpedance:
    case getSegmentImpedance:
    case getSoftwareVersion:
    case getHardwareVersion:
    case cancelPcControl:
    case nextRecord:
        return true;
    case personInfo:
    case clothesWeight:
        break;
    }
    return false;
}

// The character one payload byte stands for, or 0 when it stands for none.
char decodeByte(quint8 b, bool person)
{
    // '*' is kept only in person mode.
    switch (b) {
    case 0x23: return '#';
    case 0x2D: return '-';
    case 0x2E: return '.';
    case 0x2A: return person ? '*' : 0;
    default: break;
    }
    // 30..39 give the digits and 3A..3F give 'a'..'f'; for example, 3C gives 'c'.
    if (b >= 0x30 && b <= 0x3F)
        return "0123456789abcdef"[b - 0x30];
    // In person mode, ASCII letters pass through as themselves.
    if (person && ((b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A)))
        return char(b);
    // Anything else, 00 included, returns 0, which callers drop, so it never appears in the text.
    return 0;
}

QByteArray decodePayload(const QByteArray &payload, bool person)
{
    QByteArray text;
    text.reserve(payload.size());
    for (char c : payload) {
        const char out = decodeByte(quint8(c), person);
        if (out)
            text.append(out);
    }
    return text;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Pair by pair; a pair "3x" gives its second character as written.
QByteArray decodePairs(const QByteArray &hex, bool person, bool *ok)
{
    bool whole = true;
    QByteArray text;
    text.reserve(hex.size() / 2);
    int i = 0;
    // The loop steps in pairs and stops before a lone last character.
    for (; i + 1 < hex.size(); i += 2) {
        const int hi = hexDigit(hex.at(i));
        const int lo = hexDigit(hex.at(i + 1));
        // A pair with a non-hex character is skipped and marks the result as not whole; decoding
        // goes on.
        if (hi < 0 || lo < 0) {
            whole = false;
            continue;
        }
        const quint8 b = quint8(hi * 16 + lo);
        // For a high digit 3 the second character is copied as written, so "3A" gives 'A' and "3a"
        // gives 'a', whereas decodeByte gives 'a' for the byte 3A.
        if (hi == 3) {
            text.append(hex.at(i + 1));
            continue;
        }
        // Other pairs go through decodeByte: "23" gives '#', "2a" gives '*' only in person mode,
        // and "00" is dropped.
        const char out = decodeByte(b, person);
        if (out)
            text.append(out);
    }
    if (i < hex.size())
        whole = false; // a lone last character
    if (ok)
        *ok = whole;
    return text;
}

} // namespace

quint8 checksum8(const QByteArray &bytes)
{
    // An unsigned accumulator keeps only the low 8 bits; for example, the body 01 21 00 00 00 00
    // 0C sums to 0x2E, the SUM of cmd01.
    unsigned sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    return quint8(sum & 0xFF);
}

QByteArray buildFrame(quint8 code, const QByteArray &payload)
{
    // LEN is one byte holding 12 + n, so a payload over 243 bytes cannot be framed.
    if (payload.size() > maxFramePayload)
        return QByteArray();
    QByteArray body;
    body.reserve(7 + payload.size());
    body.append(char(code));
    body.append(char(frameFixedByte));
    // These four zero bytes are the model code (00 in commands) and the three reserved bytes.
    body.append(4, '\0');
    // LEN counts the whole frame, head and tail included: 12 + n.
    body.append(char(frameOverhead + payload.size()));
    body.append(payload);

    QByteArray frame;
    frame.reserve(frameOverhead + payload.size());
    frame.append(head0).append(head1);
    frame.append(body);
    // The checksum runs over the body only, bytes 2 to 8 + n, so it excludes head and tail.
    frame.append(char(checksum8(body)));
    frame.append(tail0).append(tail1);
    return frame;
}

QByteArray commandBytes(Command command)
{
    // Only the fixed commands are built here, with no payload; the other codes give an empty
    // result.
    return isFixedCommand(command) ? buildFrame(command) : QByteArray();
}

QString commandText(Command command)
{
    // For example, queryState gives "AA BB 01 21 00 00 00 00 0C 2E CC DD", the same text as
    // global::cmd01.
    return toSpacedHex(commandBytes(command));
}

QString toSpacedHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QByteArray toHexText(const QByteArray &bytes)
{
    return bytes.toHex();
}

QString modelDesignation(quint8 modelCode)
{
    switch (modelCode) {
    case 0x01: return QStringLiteral("BCA-K1");
    case 0x02: return QStringLiteral("BCA-M1");
    case 0x03: return QStringLiteral("BCA-K2");
    case 0x04: return QStringLiteral("BCA-K3");
    case 0x05: return QStringLiteral("BCA-M4");
    default: return QString();
    }
}

std::optional<SerialFrame> SerialFrame::parse(const QByteArray &bytes)
{
    const int n = bytes.size();
    // Only the framing is checked; a wrong LEN or SUM still yields a frame.
    if (n < frameOverhead || bytes.at(0) != head0 || bytes.at(1) != head1
        || bytes.at(n - 2) != tail0 || bytes.at(n - 1) != tail1)
        return std::nullopt;
    SerialFrame frame;
    frame.code = quint8(bytes.at(2));
    frame.fixedByte = quint8(bytes.at(3));
    frame.modelCode = quint8(bytes.at(4));
    frame.lengthByte = quint8(bytes.at(8));
    // n - 12 bytes from byte 9: everything between LEN and SUM, empty for a 12-byte frame.
    frame.payload = bytes.mid(9, n - frameOverhead);
    frame.checksumByte = quint8(bytes.at(n - 3));
    frame.size = n;
    // Recomputed over n - 5 bytes from byte 2, that is, the code through the last payload byte.
    frame.computedChecksum = checksum8(bytes.mid(2, n - 5));
    return frame;
}

std::optional<SerialFrame> SerialFrame::parseHexText(const QByteArray &hexText)
{
    // Odd lengths and non-hex characters are rejected here, because QByteArray::fromHex skips
    // invalid characters and would pair the rest silently.
    if (hexText.size() % 2 != 0)
        return std::nullopt;
    for (char c : hexText) {
        if (hexDigit(c) < 0)
            return std::nullopt;
    }
    return parse(QByteArray::fromHex(hexText));
}

bool SerialFrame::checksumMatches() const
{
    // The size check keeps a default-constructed frame, with both checksums 0, from counting as a
    // match.
    return size > 0 && computedChecksum == checksumByte;
}

QString SerialFrame::model() const
{
    // The model code is read only from a state reply whose byte 3 is 21.
    if (code != stateReply || fixedByte != frameFixedByte)
        return QString();
    return modelDesignation(modelCode);
}

FrameKind classify(const SerialFrame &frame)
{
    switch (frame.code) {
    case stateReply:
        // A state reply without payload has no status byte and gives Unknown; status 08 and other
        // values fall to the default and give Unknown as well.
        if (!frame.isStateReply())
            return FrameKind::Unknown;
        switch (frame.status()) {
        case stateStandby: return FrameKind::Standby;
        case stateTesting: return FrameKind::Testing;
        case stateWeightDone: return FrameKind::WeightDone;
        case stateWeightError: return FrameKind::WeightError;
        case stateNewData: return FrameKind::NewData;
        case stateMeasureError: return FrameKind::MeasureError;
        case stateQuerying: return FrameKind::Querying;
        case stateNoNewData: return FrameKind::NoNewData;
        case stateQueryDone: return FrameKind::QueryDone;
        case stateQueryError: return FrameKind::QueryError;
        default: return FrameKind::Unknown;
        }
    case pcControlAck: return FrameKind::PcControlAck;
    case personInfoAck: return FrameKind::PersonInfoAck;
    case startTestAck: return FrameKind::StartTestAck;
    case personDataFrame: return FrameKind::PersonData;
    case wholeBodyFrame: return FrameKind::WholeBody;
    case segmentFrame: return FrameKind::Segment;
    case channelImpedanceFrame: return FrameKind::ChannelImpedance;
    case segmentImpedanceFrame: return FrameKind::SegmentImpedance;
    case softwareVersionReply: return FrameKind::SoftwareVersion;
    case hardwareVersionReply: return FrameKind::HardwareVersion;
    case cancelAck: return FrameKind::CancelAck;
    case nextRecordReply: return FrameKind::NextRecordReply;
    default: return FrameKind::Unknown;
    }
}

QByteArray decodePersonPayload(const QByteArray &payload)
{
    return decodePayload(payload, true);
}

QByteArray decodeTestPayload(const QByteArray &payload)
{
    return decodePayload(payload, false);
}

QByteArray decodeFrameText(const SerialFrame &frame)
{
    // Person decoding is used only for 0x85; every other code, non-data frames included, gets test
    // decoding.
    return decodePayload(frame.payload, frame.code == personDataFrame);
}

QByteArray hexStringtoByteArray(const QString &hexText)
{
    QByteArray bytes;
    // Skipping empty parts keeps doubled blanks from adding extra 00 bytes.
    const QStringList pieces = hexText.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bytes.reserve(pieces.size());
    for (const QString &piece : pieces) {
        bool ok = false;
        const qulonglong value = piece.toULongLong(&ok, 16);
        // Only the low 8 bits are kept, so "1FF" gives FF; a piece that is not hex still adds one
        // 00 byte, so later bytes keep their positions.
        bytes.append(ok ? char(value & 0xFF) : '\0');
    }
    return bytes;
}

QString makeFrame0E(const QString &digit)
{
    // The text must be exactly one character '0' to '9'; an empty result means nothing is written.
    if (digit.size() != 1 || digit.at(0) < QLatin1Char('0') || digit.at(0) > QLatin1Char('9'))
        return QString();
    // The payload is the digit's character plus '#'. For '3' the payload is 33 23, LEN is 0E and
    // SUM is 0E + 21 + 0E + 33 + 23 = 93, giving "AA BB 0E 21 00 00 00 00 0E 33 23 93 CC DD".
    return toSpacedHex(buildFrame(clothesWeight, QByteArray(1, char(digit.at(0).unicode())) + '#'));
}

namespace {

// The index of the tail "ccdd" in the hex text of one frame, or -1. Head
// through LEN is 18 characters, SUM two more: the tail can start at 20 at
// the earliest, and only on a byte boundary.
int tailIndex(const QByteArray &frameHex)
{
    // Twenty-four hex characters are the 12-byte minimum; the head check ignores case.
    if (frameHex.size() < 24 || frameHex.left(4).toLower() != "aabb")
        return -1;
    // The scan starts at 20 in byte steps and returns the first "ccdd", so CC DD bytes inside a
    // payload end the frame there.
    for (int i = 20; i + 4 <= frameHex.size(); i += 2) {
        if (frameHex.mid(i, 4).toLower() == "ccdd")
            return i;
    }
    return -1;
}

QByteArray trimFrameHex(const QByteArray &frameHex, int from, bool *ok)
{
    const int pos = tailIndex(frameHex);
    qDebug() << "pos = " << pos;
    QByteArray trimmed;
    if (pos >= 0)
        trimmed = frameHex.mid(from, pos - 2 - from);
    qDebug() << "truncated data = " << trimmed;
    if (ok)
        *ok = pos >= 0;
    return trimmed;
}

} // namespace

QByteArray hexStrTrim(const QByteArray &frameHex, bool *ok)
{
    // 16 is byte 8, LEN, times two hex characters.
    return trimFrameHex(frameHex, 16, ok);
}

QByteArray hexStrTrimPayload(const QByteArray &frameHex, bool *ok)
{
    // 18 is byte 9, the first payload byte.
    return trimFrameHex(frameHex, 18, ok);
}

QByteArray personDataTrans(const QByteArray &payloadHex, bool *ok)
{
    // Person mode: '*' and ASCII letters are kept as well.
    return decodePairs(payloadHex, true, ok);
}

QByteArray testDataTrans(const QByteArray &payloadHex, bool *ok)
{
    // Test mode: only digits, a to f, '#', '-' and '.' survive.
    return decodePairs(payloadHex, false, ok);
}

} // namespace qxlink
