#pragma once

// The fake instrument's own view of both wires: the serial frames and the
// TCP command blocks. Written from the instrument's side and kept apart from
// the program's link code on purpose, so that each checks the other.

#include <QByteArray>
#include <QString>

namespace fakewire {

// ---- Serial frames ----------------------------------------------------------
//
// AA BB | code | 21 | model | 00 00 00 | LEN | payload | SUM | CC DD
// LEN is the length of the whole frame (12 + payload); SUM is the low byte of
// the sum of everything from the code byte through the last payload byte.

constexpr int kFrameOverhead = 12;
constexpr int kMaxFrameLength = 255;                          // LEN is one byte
constexpr int kMaxPayload = kMaxFrameLength - kFrameOverhead; // 243

// Low byte of the sum over code .. last payload byte of a whole frame
// (`frame` is the complete frame, head and tail included).
quint8 checksumOf(const QByteArray &frame);

// A frame with this code, model byte and payload. Empty when the payload
// does not fit the one-byte LEN.
QByteArray frame(quint8 code, const QByteArray &payload = QByteArray(), quint8 model = 0);

// The state reply 81: the model in byte 4 and one status byte as payload.
QByteArray stateReply(quint8 model, quint8 status);

// A data frame (85 to 8B) with an ASCII payload. With padToLength above the
// natural length, NUL bytes are added at the end of the payload until the
// frame is that long (the receiver ignores NULs); a text too long for the
// requested length is sent unpadded.
QByteArray dataFrame(quint8 code, const QByteArray &ascii, int padToLength = 0);

// Upper-case hex bytes separated by single blanks ("AA BB 01 ...").
QString spacedHex(const QByteArray &bytes);

// One frame cut out of the received byte stream.
struct SerialFrame
{
    QByteArray raw;      // the whole frame, head to tail
    quint8 code = 0;
    quint8 model = 0;
    QByteArray payload;
    bool checksumOk = false;
};

// Cuts frames out of a serial byte stream. A frame is a head AA BB, a LEN
// that covers at least the frame overhead, and the tail CC DD exactly where
// LEN puts it. Bytes that do not start such a frame are set aside as junk.
// The buffer never grows past a bound: junk is dropped as it is found.
class SerialFrameReader
{
public:
    void feed(const QByteArray &bytes);
    // Next complete frame, if any. Junk met on the way is collected.
    bool next(SerialFrame *out);
    // Junk bytes skipped since the last call.
    QByteArray takeJunk();
    void clear();
    int pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    QByteArray m_junk;
};

// Text of a person frame payload: UTF-16 big endian. Sets *ok to false for
// an odd length, a high byte other than 00 or a NUL character.
QString decodeUtf16Payload(const QByteArray &payload, bool *ok = nullptr);

// ASCII payload of a data frame with NUL bytes removed.
QByteArray asciiPayload(const QByteArray &payload);

// ---- TCP blocks --------------------------------------------------------------
//
// 00 00 | length (32-bit big endian) | text. The program writes every command
// in one such block; the fake can frame its replies the same way.

QByteArray block(const QByteArray &text);

// Cuts commands out of the TCP byte stream: blocks as above, and the one raw
// text the instrument's network module knows, "cancelTest". Anything else is
// junk and is skipped a byte at a time. A block longer than kMaxCommand is
// taken for junk.
class TcpCommandReader
{
public:
    static constexpr quint32 kMaxCommand = 4096;
    void feed(const QByteArray &bytes);
    bool next(QByteArray *command, bool *raw = nullptr);
    QByteArray takeJunk();
    void clear();

private:
    QByteArray m_buffer;
    QByteArray m_junk;
};

} // namespace fakewire
