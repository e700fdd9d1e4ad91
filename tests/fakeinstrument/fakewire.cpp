/*
 * Builds and cuts apart the fake instrument's two wire formats: serial frames with a head, a
 * one-byte length, a checksum and a tail, and TCP blocks made of a six-byte header and text.
 * frame() and its wrappers produce bytes to send. SerialFrameReader and TcpCommandReader take
 * received bytes through feed(), then hand out whole units through repeated next() calls until it
 * returns false. Bytes that start no unit go into each reader's own junk buffer, capped by
 * keepJunk, and takeJunk() empties it.
 */
#include "fakewire.h"

#include <QStringList>

namespace fakewire {

namespace {

constexpr char kHead[] = "\xAA\xBB";
constexpr char kTail[] = "\xCC\xDD";
// keepJunk keeps only the newest 4096 junk bytes and drops the oldest first.
constexpr int kMaxJunkKept = 4096;
const QByteArray kRawCancel = QByteArrayLiteral("cancelTest");

quint8 byteAt(const QByteArray &b, int i) { return static_cast<quint8>(b.at(i)); }

void keepJunk(QByteArray *junk, const QByteArray &more)
{
    junk->append(more);
    if (junk->size() > kMaxJunkKept)
        junk->remove(0, junk->size() - kMaxJunkKept);
}

// Is there a whole frame with a correct tail at `pos` of `buf`?
bool wholeFrameAt(const QByteArray &buf, int pos)
{
    // Nine bytes are the fewest that reach LEN at offset 8.
    if (buf.size() - pos < 9)
        return false;
    const int len = byteAt(buf, pos + 8);
    if (len < kFrameOverhead || buf.size() - pos < len)
        return false;
    return buf.mid(pos + len - 2, 2) == QByteArray(kTail, 2);
}

} // namespace

quint8 checksumOf(const QByteArray &frame)
{
    quint32 sum = 0;
    // Indexes 2 through size-4 run from the code byte to the last payload byte, skipping head, SUM
    // and tail; frame(0x06) with model 0 sums 06 + 21 + 0C to 33.
    for (int i = 2; i < frame.size() - 3; ++i)
        sum += byteAt(frame, i);
    return static_cast<quint8>(sum & 0xFF);
}

QByteArray frame(quint8 code, const QByteArray &payload, quint8 model)
{
    if (payload.size() > kMaxPayload)
        return QByteArray();
    QByteArray f;
    f.reserve(kFrameOverhead + payload.size());
    f.append(kHead, 2);
    f.append(char(code));
    f.append(char(0x21));
    f.append(char(model));
    f.append(3, char(0));
    f.append(char(kFrameOverhead + payload.size()));
    f.append(payload);
    // checksumOf finds SUM's place from the end, so the tail must be appended before the sum is
    // written.
    f.append(char(0)); // SUM, filled in below
    f.append(kTail, 2);
    f[f.size() - 3] = char(checksumOf(f));
    return f;
}

QByteArray stateReply(quint8 model, quint8 status)
{
    return frame(0x81, QByteArray(1, char(status)), model);
}

QByteArray dataFrame(quint8 code, const QByteArray &ascii, int padToLength)
{
    QByteArray payload = ascii;
    const int natural = kFrameOverhead + payload.size();
    // 20 ASCII bytes give a natural length of 32; padToLength 40 adds 8 NULs, while 30 or 300 adds
    // none.
    if (padToLength > natural && padToLength <= kMaxFrameLength)
        payload.append(padToLength - natural, char(0));
    return frame(code, payload);
}

QString spacedHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

void SerialFrameReader::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

bool SerialFrameReader::next(SerialFrame *out)
{
    for (;;) {
        const int head = m_buffer.indexOf(QByteArray(kHead, 2));
        if (head < 0) {
            // Keep a lone AA at the end: it may be the first half of a head.
            const int keep = (!m_buffer.isEmpty() && byteAt(m_buffer, m_buffer.size() - 1) == 0xAA) ? 1 : 0;
            // Everything before a head, or the whole buffer except a trailing AA, becomes junk.
            keepJunk(&m_junk, m_buffer.left(m_buffer.size() - keep));
            m_buffer.remove(0, m_buffer.size() - keep);
            return false;
        }
        if (head > 0) {
            keepJunk(&m_junk, m_buffer.left(head));
            m_buffer.remove(0, head);
        }
        // A head followed by fewer than nine bytes waits for more input.
        if (m_buffer.size() < 9)
            return false;
        const int len = byteAt(m_buffer, 8);
        // A LEN below 12 cannot be a frame, so both head bytes are dropped and the scan restarts;
        // no other head can begin at the BB.
        if (len < kFrameOverhead) {
            keepJunk(&m_junk, m_buffer.left(2));
            m_buffer.remove(0, 2);
            continue;
        }
        if (m_buffer.size() < len) {
            // A false head with a long LEN must not hold back a real frame
            // that already stands complete behind it.
            bool later = false;
            // Searches later heads from offset 2; the first one starting a whole frame with its
            // tail becomes the new start, and the bytes before it become junk. If none is found,
            // the partial frame waits.
            for (int p = m_buffer.indexOf(QByteArray(kHead, 2), 2); p > 0;
                 p = m_buffer.indexOf(QByteArray(kHead, 2), p + 1)) {
                if (wholeFrameAt(m_buffer, p)) {
                    keepJunk(&m_junk, m_buffer.left(p));
                    m_buffer.remove(0, p);
                    later = true;
                    break;
                }
            }
            if (later)
                continue;
            return false;
        }
        // A tail missing where LEN points marks a false head, which is dropped before rescanning.
        if (m_buffer.mid(len - 2, 2) != QByteArray(kTail, 2)) {
            keepJunk(&m_junk, m_buffer.left(2));
            m_buffer.remove(0, 2);
            continue;
        }
        SerialFrame f;
        f.raw = m_buffer.left(len);
        m_buffer.remove(0, len);
        f.code = byteAt(f.raw, 2);
        f.model = byteAt(f.raw, 4);
        f.payload = f.raw.mid(9, len - kFrameOverhead);
        // A bad checksum still yields the frame, with checksumOk false, so the caller decides what
        // to do.
        f.checksumOk = checksumOf(f.raw) == byteAt(f.raw, len - 3);
        *out = f;
        return true;
    }
}

QByteArray SerialFrameReader::takeJunk()
{
    QByteArray j;
    j.swap(m_junk);
    return j;
}

void SerialFrameReader::clear()
{
    m_buffer.clear();
    m_junk.clear();
}

QString decodeUtf16Payload(const QByteArray &payload, bool *ok)
{
    // An odd length fails at once; an empty payload counts as good and gives empty text.
    bool good = payload.size() % 2 == 0;
    QString text;
    for (int i = 0; good && i + 1 < payload.size(); i += 2) {
        // Big-endian units with a zero high byte, so only U+0001 to U+00FF pass; 00 41 00 42 gives
        // "AB".
        const quint16 unit = quint16(byteAt(payload, i) << 8) | byteAt(payload, i + 1);
        if (unit == 0 || byteAt(payload, i) != 0)
            good = false;
        else
            text.append(QChar(unit));
    }
    if (ok)
        *ok = good;
    return good ? text : QString();
}

QByteArray asciiPayload(const QByteArray &payload)
{
    QByteArray text = payload;
    // Removes NULs anywhere in the payload, not only the padding at its end.
    text.replace(char(0), QByteArray());
    return text;
}

QByteArray block(const QByteArray &text)
{
    // "PING" gives 00 00 00 00 00 04 followed by its four bytes.
    QByteArray b(2, char(0));
    const quint32 n = quint32(text.size());
    b.append(char((n >> 24) & 0xFF));
    b.append(char((n >> 16) & 0xFF));
    b.append(char((n >> 8) & 0xFF));
    b.append(char(n & 0xFF));
    b.append(text);
    return b;
}

void TcpCommandReader::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

bool TcpCommandReader::next(QByteArray *command, bool *raw)
{
    while (!m_buffer.isEmpty()) {
        // The raw cancel text is checked before block framing.
        if (m_buffer.startsWith(kRawCancel)) {
            m_buffer.remove(0, kRawCancel.size());
            *command = kRawCancel;
            if (raw)
                *raw = true;
            return true;
        }
        // A buffer holding only a prefix such as "canc" waits for more bytes instead of being
        // dropped as junk.
        if (m_buffer.size() < kRawCancel.size() && kRawCancel.startsWith(m_buffer))
            return false; // perhaps the start of the raw cancel text
        // Junk goes one byte at a time, so a block header that starts inside junk is still found.
        if (m_buffer.at(0) != 0) {
            keepJunk(&m_junk, m_buffer.left(1));
            m_buffer.remove(0, 1);
            continue;
        }
        if (m_buffer.size() < 2)
            return false;
        if (m_buffer.at(1) != 0) {
            keepJunk(&m_junk, m_buffer.left(1));
            m_buffer.remove(0, 1);
            continue;
        }
        if (m_buffer.size() < 6)
            return false;
        const quint32 n = (quint32(byteAt(m_buffer, 2)) << 24) | (quint32(byteAt(m_buffer, 3)) << 16)
                          | (quint32(byteAt(m_buffer, 4)) << 8) | quint32(byteAt(m_buffer, 5));
        // An over-long length counts as a false header; dropping one byte restarts the search at
        // the next byte.
        if (n > kMaxCommand) {
            keepJunk(&m_junk, m_buffer.left(1));
            m_buffer.remove(0, 1);
            continue;
        }
        // n is at most 4096 here, so 6 + n cannot overflow.
        if (quint32(m_buffer.size()) < 6 + n)
            return false;
        *command = m_buffer.mid(6, int(n));
        m_buffer.remove(0, 6 + int(n));
        if (raw)
            *raw = false;
        return true;
    }
    return false;
}

QByteArray TcpCommandReader::takeJunk()
{
    QByteArray j;
    j.swap(m_junk);
    return j;
}

void TcpCommandReader::clear()
{
    m_buffer.clear();
    m_junk.clear();
}

} // namespace fakewire
