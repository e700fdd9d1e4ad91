// The fake instrument against small scripted clients: every scenario over a
// pseudo-terminal and over TCP on 127.0.0.1, without and with each fault;
// and fakes side by side on the instrument's port, each on a loopback
// address of its own.
// The clients speak raw bytes and texts written out here by hand.

#include "fakeinstrument.h"
#include "linkpace.h"
#include "testpace.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

using Fault = FakeInstrument::Fault;
using Scenario = FakeInstrument::Scenario;

namespace {

// The silence is counted from the later of the send and the last byte to arrive, so a reply that
// is still trickling in is not cut short by a resend. This is used only when no in-process fake is
// attached.
constexpr int kRetryMs = 200;      // a client asks again after this silence
// This is the overall cap for every ask, next and waitStatus loop and for each inner wait. A flow
// that stalls fails after this much time instead of hanging the run.
constexpr int kFlowTimeoutMs = 60000;

// Runs the event loop until `done` holds or `timeoutMs` passes. Unlike
// QTest::qWaitFor it does not sleep between rounds, so the fake's
// millisecond timers keep their pace.
template <typename F> bool waitUntil(F done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The 2 ms timer makes WaitForMoreEvents return at least that often, even when nothing
    // arrives. That lets the loop test `done` and the clock; without it, a quiet link could block
    // the wait past its timeout.
    QTimer beat; // wakes the loop now and then to look at the clock
    beat.start(2);
    QEventLoop loop;
    while (!done()) {
        if (t.elapsed() >= timeoutMs)
            return false;
        // This blocks until some event (a read, a timer, the beat) comes in, rather than spinning
        // or sleeping a fixed time.
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        // A nested processEvents does not run deferred deletes, so they are flushed here. Objects
        // handed to deleteLater during the wait are then destroyed while the wait goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // `done` is checked before the first round, so a condition that already holds returns at once
    // without processing any event.
    return true;
}

// Spaces are stripped before parsing, so a frame can be written byte by byte with spaces between
// the pairs.
QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// The command table, as the program writes it.
QByteArray cmd(int code)
{
    // The table is built once. Its frames start with AA BB and end with CC DD, and each carries
    // its own length byte, which is what SerialClient::onRead expects of the fake's replies as
    // well.
    static const QHash<int, QByteArray> table = {
        {0x01, hex("AA BB 01 21 00 00 00 00 0C 2E CC DD")}, {0x02, hex("AA BB 02 21 00 00 00 00 0C 2F CC DD")},
        {0x04, hex("AA BB 04 21 00 00 00 00 0C 31 CC DD")}, {0x05, hex("AA BB 05 21 00 00 00 00 0C 32 CC DD")},
        {0x06, hex("AA BB 06 21 00 00 00 00 0C 33 CC DD")}, {0x07, hex("AA BB 07 21 00 00 00 00 0C 34 CC DD")},
        {0x08, hex("AA BB 08 21 00 00 00 00 0C 35 CC DD")}, {0x09, hex("AA BB 09 21 00 00 00 00 0C 36 CC DD")},
        {0x0A, hex("AA BB 0A 21 00 00 00 00 0C 37 CC DD")}, {0x0B, hex("AA BB 0B 21 00 00 00 00 0C 38 CC DD")},
        {0x0C, hex("AA BB 0C 21 00 00 00 00 0C 39 CC DD")}, {0x0D, hex("AA BB 0D 21 00 00 00 00 0C 3A CC DD")}};
    // A code missing from the table gives an empty QByteArray. Writing that sends nothing, so only
    // the listed codes make real commands.
    return table.value(code);
}

// Person 123, male, born 1980, 45 years, 170 cm, as the PC sends it.
const QString kPersonText = QStringLiteral("123#*#0#1980#45#45#170#");
// The fake is expected to read this frame back as kPersonText; serialFlow and serialExchanges
// compare lastPersonRecord with it.
const QByteArray kPersonFrame = hex("AA BB 03 21 00 00 00 00 3A 00 31 00 32 00 33 00 23 00 2A 00 23 00 30 00 23 00 31 00 39"
                                    " 00 38 00 30 00 23 00 34 00 35 00 23 00 34 00 35 00 23 00 31 00 37 00 30 00 23 7F"
                                    " CC DD");
// This is the TCP counterpart of the person frame. tcpFlow expects the fake to record it from the
// first '#' on, that is kInform.mid(6).
const QString kInform = QStringLiteral("INFORM#123#tester#1#45#170.0#0#0");
// The fake's clock is pinned to this instant, so the result dates and times in the records can be
// compared with fixed texts.
const QDateTime kNow(QDate(2025, 3, 14), QTime(10, 20, 30));

// Every phase and delay is cut to tens of milliseconds so a whole scenario runs in well under a
// second. All values stay above zero, so each step still passes through a timer in its order.
FakeInstrument::Timings testTimings()
{
    FakeInstrument::Timings t;
    t.replyDelayMs = 1;
    t.byteDelayMs = 1;
    t.mergeHoldMs = 30;
    t.startDelayMs = 30;
    t.weighMs = 80;
    t.weightShownMs = 80;
    t.measureMs = 80;
    t.queryMs = 30;
    t.outageMs = 60;
    return t;
}

// Bytes the fake logged in one direction of one link.
qint64 loggedBytes(const QStringList &log, const QString &marker)
{
    // The log is scanned for lines containing `marker`, and the two-character tokens after it are
    // counted as bytes. Lines without the marker add nothing.
    qint64 n = 0;
    for (const QString &line : log) {
        const int at = line.indexOf(marker);
        if (at < 0)
            continue;
        // Example: for "serial RX aa bb 01" the tokens after the marker are "aa", "bb", "01",
        // giving 3.
        const QStringList tokens = line.mid(at + marker.size()).split(QLatin1Char(' '));
        for (const QString &t : tokens) {
            // Counting stops at the first token that is not two characters starting with a letter
            // or digit, so any text after the hex bytes is left out of the count.
            if (t.size() != 2 || !t.at(0).isLetterOrNumber())
                break;
            ++n;
        }
    }
    return n;
}

// A frame is kept only after onRead has checked its header, length, trailer and sum. It is
// therefore at least 12 bytes long.
struct Frame
{
    QByteArray raw;
    quint8 code = 0;
    QByteArray text; // payload without NULs
    // Byte 9 is the first payload byte, which the state query's reply uses as its status. A
    // default Frame with no raw bytes gives -1, so it never equals a real status.
    int status() const { return raw.size() > 9 ? quint8(raw.at(9)) : -1; }
};

// This client speaks the serial protocol over the fake's pseudo-terminal. It reassembles frames
// from raw reads, counts damaged input, and resends commands until the expected answer arrives.
class SerialClient : public QObject
{
public:
    // The fake on the other end, when it runs in this process: a command is
    // asked again once the fake has read it and written every answer and
    // all of it has arrived, so a slow machine never makes a resend. Without
    // it, after a silence of kRetryMs.
    const FakeInstrument *fake = nullptr;
    QSerialPort port;
    QByteArray buffer;
    // These are frames not yet consumed by take. ask clears them before every send, and next reads
    // what is left.
    QList<Frame> frames;
    // Every good frame ever received is kept here, never cleared. Tests inspect it after the flow.
    QList<Frame> all;
    // This counts frames whose framing was whole but whose sum failed; such frames are dropped.
    int badSums = 0;
    // This counts bytes skipped while searching for a frame start or discarding a false header.
    int junk = 0;
    // This is the running total of bytes handed to the port. It is compared with the fake's
    // bytesRead in settled() and with the fake's log at the end of a scenario.
    qint64 sent = 0;
    qint64 received = 0;
    QElapsedTimer clock;
    // This is the clock reading at the last read, used for the silence-based resend when no fake
    // is attached.
    qint64 lastArrival = 0;

    SerialClient() { clock.start(); }

    // The line settings are set before open, so they take effect when the port opens. readyRead is
    // connected first, so no early reply is missed.
    bool open(const QString &path)
    {
        port.setPortName(path);
        port.setBaudRate(QSerialPort::Baud9600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        connect(&port, &QSerialPort::readyRead, this, [this] { onRead(); });
        return port.open(QIODevice::ReadWrite);
    }

    // flush hands the bytes to the device at once instead of on the next event-loop turn, so the
    // fake can see them during the following wait.
    void write(const QByteArray &bytes)
    {
        sent += port.write(bytes);
        port.flush();
    }

    // Sends `command` and waits for a reply with one of the codes in
    // `expect`, sending again after each silence of kRetryMs.
    bool ask(const QByteArray &command, const QList<quint8> &expect, Frame *reply)
    {
        // Each pass of this loop is one send. It repeats until the expected code arrives or the
        // overall cap is reached, and then returns false.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kFlowTimeoutMs) {
            // Unconsumed frames from earlier exchanges are dropped first, so a stale answer with
            // the same code cannot be taken for this send's reply.
            frames.clear();
            write(command);
            const qint64 sentAt = clock.elapsed();
            bool got = false;
            waitUntil([&] {
                got = take(expect, reply);
                // take is tried before the round-end test, so a reply that arrives in the same
                // event as the link going quiet is still accepted. With a fake the round ends once
                // both sides agree that every byte was exchanged; otherwise it ends after kRetryMs
                // of silence.
                return got || (fake ? settled() : clock.elapsed() - qMax(sentAt, lastArrival) >= kRetryMs);
            }, kFlowTimeoutMs);
            if (got)
                return true;
        }
        return false;
    }

    // Waits for a further reply (to a command sent along with an earlier one).
    bool next(const QList<quint8> &expect, Frame *reply)
    {
        // Nothing is sent and frames is not cleared here. The reply must already be queued or
        // still on its way from an earlier write, such as the second answer of two commands
        // written together.
        return waitUntil([&] { return take(expect, reply); }, kFlowTimeoutMs);
    }

    // Polls the state until it shows `status`; every status seen is kept.
    bool waitStatus(int status, QList<int> *seen = nullptr)
    {
        // Each poll is a full ask of the state query (0x01 answered by 0x81), so a lost answer is
        // simply asked again.
        QElapsedTimer t;
        t.start();
        Frame f;
        while (t.elapsed() < kFlowTimeoutMs) {
            if (!ask(cmd(0x01), {0x81}, &f))
                return false;
            // Only changes are recorded: polls showing 01, 01, 02 leave seen as [01, 02]. This is
            // the form followsInOrder expects.
            if (seen && (seen->isEmpty() || seen->last() != f.status()))
                seen->append(f.status());
            if (f.status() == status)
                return true;
        }
        return false;
    }

private:
    // True once the fake has read at least everything this client wrote, has written all its
    // replies, and this client has received every byte the fake wrote on the serial link. If the
    // wanted frame has still not appeared, asking again is the only way on.
    bool settled() const
    {
        using Link = FakeInstrument::Link;
        return fake->bytesRead(Link::Serial) >= sent && fake->repliesWritten()
               && received >= fake->bytesWritten(Link::Serial);
    }

    // Frames are taken in arrival order, and any whose code is not expected are discarded. The
    // first match stops the scan, leaving later frames for next().
    bool take(const QList<quint8> &expect, Frame *reply)
    {
        while (!frames.isEmpty()) {
            const Frame f = frames.takeFirst();
            if (expect.contains(f.code)) {
                *reply = f;
                return true;
            }
        }
        return false;
    }

    // Raw reads are appended to `buffer` and cut into frames. Anything that cannot start or
    // complete a frame is counted in `junk` or `badSums`.
    void onRead()
    {
        const QByteArray data = port.readAll();
        received += data.size();
        lastArrival = clock.elapsed();
        buffer += data;
        for (;;) {
            // The search for the two header bytes starts from the front each time, after earlier
            // bytes have been consumed.
            const int head = buffer.indexOf(hex("AA BB"));
            if (head < 0) {
                // A trailing AA might be the first half of a header split across two reads, so it
                // is kept. Every other byte is counted as junk and removed.
                const int keep = buffer.endsWith(char(0xAA)) ? 1 : 0;
                junk += buffer.size() - keep;
                buffer.remove(0, buffer.size() - keep);
                return;
            }
            // Bytes before the header belong to no frame and are counted as junk.
            junk += head;
            buffer.remove(0, head);
            // The length byte sits at index 8, so nothing can be judged until nine bytes are
            // present.
            if (buffer.size() < 9)
                return;
            // The length byte gives the whole frame, header and trailer included.
            const int len = quint8(buffer.at(8));
            // A length under 12 cannot hold header, length, sum and trailer. Only the two header
            // bytes are dropped, so a real frame starting inside the false one is still found on
            // the next pass.
            if (len < 12) {
                junk += 2;
                buffer.remove(0, 2);
                continue;
            }
            if (buffer.size() < len)
                return;
            // A frame whose last two bytes are not the trailer is treated as a false header. Again
            // only two bytes go, so resynchronising cannot swallow the next real frame.
            if (buffer.mid(len - 2, 2) != hex("CC DD")) {
                junk += 2;
                buffer.remove(0, 2);
                continue;
            }
            Frame f;
            f.raw = buffer.left(len);
            buffer.remove(0, len);
            f.code = quint8(f.raw.at(2));
            int sum = 0;
            // The sum covers the bytes from the code at index 2 up to the byte before the sum at
            // len - 3. Only its low byte is compared; for a 12-byte frame that means indices 2 to
            // 8 against index 9.
            for (int i = 2; i < len - 3; ++i)
                sum += quint8(f.raw.at(i));
            if (quint8(sum) != quint8(f.raw.at(len - 3))) {
                ++badSums;
                // A bad sum drops the whole frame, because its bounds were proven by the length
                // and trailer. The count lets the bad-checksum scenario confirm that the fault
                // struck.
                continue;
            }
            // The payload lies between index 9 and the sum, and its NUL bytes are removed. For a
            // 12-byte frame it is empty, and for a 13-byte frame it is the single status byte.
            f.text = f.raw.mid(9, len - 12);
            f.text.replace(char(0), QByteArray());
            frames.append(f);
            all.append(f);
        }
    }
};

// This client speaks the TCP protocol to the fake. It sends commands in length-prefixed blocks and
// reads replies either as blocks or as bare text split at reply words. It reconnects and resends
// until the expected reply arrives.
class TcpClient : public QObject
{
public:
    // The fake on the other end, when it runs in this process: a bare reply
    // is whole, and a command is asked again, once the fake has read
    // everything sent on this connection, written every answer and all of it
    // has arrived. Without it, both go by silences (quietMs, kRetryMs).
    const FakeInstrument *fake = nullptr;
    QTcpSocket socket;
    QHostAddress host = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 0;
    // When set, onRead cuts replies out as blocks as they come. Otherwise the buffer waits until a
    // reply is judged complete and is then split by splitBare.
    bool blocks = false;   // replies come framed in blocks
    int quietMs = 20;      // bare replies: a reply is complete after this silence
    QByteArray buffer;
    QStringList replies;
    QStringList all;
    int junk = 0;
    // This counts connection attempts; the disconnect scenario checks that at least one reconnect
    // happened.
    int connects = 0;
    qint64 sent = 0;
    qint64 received = 0;
    QElapsedTimer clock;
    qint64 lastArrival = 0;
    // The counts at the start of this connection: what went before may have
    // been lost with the last one.
    qint64 sentBase = 0;
    qint64 receivedBase = 0;
    // The fake's counters are cumulative across connections, while bytes in flight on a cut
    // connection are lost. settled() therefore compares only what moved since these bases were
    // taken.
    qint64 fakeReadBase = 0;
    qint64 fakeWrittenBase = 0;

    // The signal is connected once. The same socket object is reused by every connectNow, and
    // abort keeps the connection.
    TcpClient()
    {
        clock.start();
        connect(&socket, &QTcpSocket::readyRead, this, [this] { onRead(); });
    }
    // A client of the fake in this process, on the port it listens on.
    explicit TcpClient(const FakeInstrument *own) : TcpClient()
    {
        fake = own;
        port = own->tcpPort();
    }

    bool connectNow()
    {
        // abort drops any old connection and its unsent data at once. The buffer is cleared
        // because a partial reply from the old connection can never be completed.
        socket.abort();
        buffer.clear();
        // The fake's accept count is taken before connecting. The wait then also requires that the
        // fake has accepted this connection, not only that the socket reached ConnectedState.
        const int accepted = fake ? fake->clientsAccepted() : 0;
        socket.connectToHost(host, port);
        ++connects;
        if (!waitUntil([&] {
                return socket.state() == QAbstractSocket::ConnectedState
                       && (!fake || fake->clientsAccepted() > accepted);
            }, 30000))
            return false;
        // The bases are recorded only with a fake, since settled() is the only place they are
        // used.
        if (fake) {
            sentBase = sent;
            receivedBase = received;
            fakeReadBase = fake->bytesRead(FakeInstrument::Link::Tcp);
            fakeWrittenBase = fake->bytesWritten(FakeInstrument::Link::Tcp);
        }
        return true;
    }

    void write(const QByteArray &bytes)
    {
        // There is no flush; the bytes leave when the event loop runs, which happens in the waits
        // that follow every write here.
        sent += socket.write(bytes);
    }

    // A block is two zero bytes, a four-byte big-endian length of the UTF-8 text, then the text.
    // For example, "STATUS" becomes 00 00 00 00 00 06 followed by its six bytes.
    static QByteArray block(const QString &text)
    {
        const QByteArray t = text.toUtf8();
        QByteArray b(2, char(0));
        const quint32 n = quint32(t.size());
        b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
        return b + t;
    }

    // Sends `commands` (all in one write) and waits for a complete reply
    // that starts with one of `expect`; reconnects and asks again after a
    // silence or a lost connection.
    bool ask(const QStringList &commands, const QStringList &expect, QString *reply,
             const std::function<bool(const QString &)> &complete = {})
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kFlowTimeoutMs) {
            // A failed connect does not end the call. The loop tries again until the overall cap
            // runs out.
            if (socket.state() != QAbstractSocket::ConnectedState && !connectNow())
                continue;
            // Replies left from earlier exchanges are dropped, so only answers to this send can
            // match.
            replies.clear();
            QByteArray out;
            // All commands go out in one write, which is how two commands arrive together at the
            // fake.
            for (const QString &c : commands)
                out += block(c);
            write(out);
            const qint64 sentAt = clock.elapsed();
            bool got = false;
            waitUntil([&] {
                got = take(expect, reply, complete);
                return got || socket.state() != QAbstractSocket::ConnectedState
                       || (fake ? settled() : clock.elapsed() - qMax(sentAt, lastArrival) >= kRetryMs + quietMs);
            }, kFlowTimeoutMs);
            if (got)
                return true;
        }
        return false;
    }
    bool ask(const QString &command, const QString &expect, QString *reply,
             const std::function<bool(const QString &)> &complete = {})
    {
        // This is a single command with a single expected prefix, wrapped into the list form.
        return ask(QStringList{command}, QStringList{expect}, reply, complete);
    }

    // Waits for a further reply (to a command sent along with an earlier one).
    bool next(const QString &expect, QString *reply)
    {
        // There is no send and no completeness check here. It takes a reply still queued or still
        // arriving from an earlier write.
        return waitUntil([&] { return take({expect}, reply, {}); }, kFlowTimeoutMs);
    }

    // This works like SerialClient::waitStatus, but with whole reply texts such as "STATUS#3".
    // seen again records only changes.
    bool waitStatus(const QString &status, QStringList *seen = nullptr)
    {
        QElapsedTimer t;
        t.start();
        QString r;
        while (t.elapsed() < kFlowTimeoutMs) {
            if (!ask(QStringLiteral("STATUS"), QStringLiteral("STATUS#"), &r))
                return false;
            if (seen && (seen->isEmpty() || seen->last() != r))
                seen->append(r);
            if (r == status)
                return true;
        }
        return false;
    }

private:
    // This is the same test as SerialClient::settled, limited to this connection by subtracting
    // the bases taken in connectNow.
    bool settled() const
    {
        using Link = FakeInstrument::Link;
        return fake->bytesRead(Link::Tcp) - fakeReadBase >= sent - sentBase && fake->repliesWritten()
               && received - receivedBase >= fake->bytesWritten(Link::Tcp) - fakeWrittenBase;
    }

    bool take(const QStringList &expect, QString *reply, const std::function<bool(const QString &)> &complete)
    {
        // Bare text is split only once it is judged whole: when settled with a fake, or after
        // quietMs of silence without one. Splitting earlier could cut a reply that is still
        // arriving.
        if (!blocks && !buffer.isEmpty() && (fake ? settled() : clock.elapsed() - lastArrival >= quietMs))
            splitBare();
        while (!replies.isEmpty()) {
            const QString r = replies.takeFirst();
            for (const QString &e : expect) {
                // `complete`, when given, rejects a reply that matched by prefix but is not yet
                // whole, such as a record with too few fields. ask then resends instead of
                // returning it.
                if (r.startsWith(e) && (!complete || complete(r))) {
                    *reply = r;
                    return true;
                }
            }
        }
        return false;
    }

    void onRead()
    {
        const QByteArray data = socket.readAll();
        received += data.size();
        lastArrival = clock.elapsed();
        buffer += data;
        if (blocks)
            cutBlocks();
    }

    void cutBlocks()
    {
        // This resynchronises one byte at a time. If the first two bytes are not both zero, the
        // first byte is junk. A single nonzero byte waits for more data before it is judged.
        while (!buffer.isEmpty()) {
            if (buffer.size() >= 2 && (buffer.at(0) != 0 || buffer.at(1) != 0)) {
                ++junk;
                buffer.remove(0, 1);
                continue;
            }
            if (buffer.size() < 6)
                return;
            const quint32 n = (quint32(quint8(buffer.at(2))) << 24) | (quint32(quint8(buffer.at(3))) << 16)
                              | (quint32(quint8(buffer.at(4))) << 8) | quint32(quint8(buffer.at(5)));
            // A length over 64 KiB is taken as a false header rather than waited for, so garbage
            // that looks like a header cannot stall the client.
            if (n > 65536) {
                ++junk;
                buffer.remove(0, 1);
                continue;
            }
            // The block is incomplete; the rest arrives on a later read.
            if (quint32(buffer.size()) < 6 + n)
                return;
            const QString r = QString::fromUtf8(buffer.mid(6, int(n)));
            buffer.remove(0, 6 + int(n));
            replies.append(r);
            all.append(r);
        }
    }

    // Bare replies of one quiet stretch, split at the reply words.
    void splitBare()
    {
        static const QStringList words = {"STATUS#", "PCCTRL#", "INFORM#", "CANCEL#", "YP#",
                                          "MYDATA#", "MYDZKD#", "BATCHD#"};
        const QString text = QString::fromUtf8(buffer);
        buffer.clear();
        QList<int> starts;
        for (const QString &w : words)
            for (int at = text.indexOf(w); at >= 0; at = text.indexOf(w, at + 1))
                starts.append(at);
        std::sort(starts.begin(), starts.end());
        // Text before the first word, or all of it if none occurs, is junk.
        junk += starts.isEmpty() ? text.size() : starts.first();
        static const QRegularExpression replyChars(QStringLiteral("^[A-Za-z0-9#.: -]*"));
        for (int i = 0; i < starts.size(); ++i) {
            const int end = i + 1 < starts.size() ? starts.at(i + 1) : text.size();
            const QString piece = text.mid(starts.at(i), end - starts.at(i));
            // Example: a piece "STATUS#0" followed by two control bytes keeps "STATUS#0" as the
            // reply and adds 2 to junk.
            const QString reply = replyChars.match(piece).captured(0); // junk may trail a bare reply
            junk += piece.size() - reply.size();
            replies.append(reply);
            all.append(reply);
        }
    }
};

// This counts the fields after the reply word. "STATUS#0" gives 1, and a trailing '#' adds an
// empty last field. A text with no '#' gives 1, from a single empty field.
int fieldCount(const QString &reply)
{
    return reply.section(QLatin1Char('#'), 1).split(QLatin1Char('#')).size();
}

// Fields are zero-based after the reply word; an index past the end gives an empty string.
QString fieldOf(const QString &reply, int field)
{
    return reply.section(QLatin1Char('#'), 1).split(QLatin1Char('#')).value(field);
}

// Whether the states polled follow `order`: each in its turn, none out of
// it. A state may pass between two polls unseen (a busy machine may delay a
// poll past a whole phase); the fake's own log tells that it was there.
template <typename T> bool followsInOrder(const QList<T> &seen, const QList<T> &order)
{
    // `at` only moves forward. Each seen state must be found at or after the place of the one
    // before, and a state seen again without moving keeps matching the same place.
    int at = 0;
    for (const T &state : seen) {
        while (at < order.size() && order.at(at) != state)
            ++at;
        // Example: with order [01, 02, 03, 02, 05], seen [01, 03, 02, 03] fails. After 02 matches
        // at index 3, no later 03 remains. An empty seen list passes.
        if (at == order.size())
            return false;
    }
    return true;
}

// The states the fake went through, as its log records each change:
// "02 03 02 05" (serial) or "STATUS#1 STATUS#2" (TCP).
QString phaseStates(const FakeInstrument &fake, bool serial)
{
    // Each phase-change line carries both link forms of the new state. Group 1 is the serial
    // status byte and group 2 the TCP status text.
    static const QRegularExpression change(QStringLiteral("-- phase \\S+ \\(serial status ([0-9a-f]{2}), tcp (STATUS#\\d+)\\)"));
    QStringList states;
    for (const QString &line : fake.log()) {
        const QRegularExpressionMatch m = change.match(line);
        if (m.hasMatch())
            states << m.captured(serial ? 1 : 2);
    }
    return states.join(QLatin1Char(' '));
}

} // namespace

// Each slot below is a test function. The _data slots fill QtTest tables whose rows run the
// function once each.
class TestFakeScenarios : public QObject
{
    Q_OBJECT
private slots:
    void serialScenario_data() { scenarioTable(true); }
    void serialScenario() { runScenario(); }
    void tcpScenario_data() { scenarioTable(false); }
    void tcpScenario() { runScenario(); }
    void serialExchanges_data();
    void serialExchanges();
    void serialBatchCursor();
    void tcpExchanges_data();
    void tcpExchanges();
    void tcpOwnLoopbackAddress();
    void anotherModelAfterReconnect_data();
    void anotherModelAfterReconnect();
    void tcpStaysAwayAfterTheCut();
    void tcpClosedAfterAWholeReply();
    void heldReplyComesLate();
    void lateRepliesKeepTheirOrder();
    void program_data();
    void program();

private:
    void scenarioTable(bool serial);
    void runScenario();
    void serialFlow(FakeInstrument &fake, SerialClient &c, Scenario s, const QString &model, int expectedRecords,
                    bool strict, QStringList *dates);
    void tcpFlow(FakeInstrument &fake, TcpClient &c, Scenario s, const QString &model, bool range, int expectedRecords,
                 bool strict, QStringList *dates);
    void readSerialRecord(SerialClient &c, QStringList *texts);
};

// Every scenario on one link, without and with each fault; each link is a
// test function of its own, so the two can run side by side.
void TestFakeScenarios::scenarioTable(bool serial)
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<QString>("onCommand");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("blockReplies");

    struct S
    {
        const char *name;
        Scenario scenario;
        bool range;
    };
    const S scenarios[] = {{"pc", Scenario::PcControlledTest, false},
                           {"instrument", Scenario::InstrumentTest, false},
                           {"batch all", Scenario::Batch, false},
                           {"batch range", Scenario::Batch, true}};
    struct F
    {
        const char *name;
        int fault;
        const char *serialCmd;
        const char *netCmd;
        int times;
        bool onTcp;
    };
    const F faults[] = {{"fault-free", -1, "", "", 0, true},
                        {"slow bytes", int(Fault::SlowBytes), "", "", -1, true},
                        {"merged writes", int(Fault::MergedWrites), "", "", -1, true},
                        {"garbage", int(Fault::Garbage), "", "", -1, true},
                        {"bad checksum", int(Fault::BadChecksum), "08", "", 1, false},
                        {"dropped reply", int(Fault::DropReply), "07", "ETDZKD", 1, true},
                        {"disconnect mid-record", int(Fault::DisconnectMidRecord), "", "", 1, true},
                        {"awkward lengths", int(Fault::AwkwardLengths), "", "", -1, false}};
    // With all eight faults on the serial link this gives 32 rows for the four scenarios. On TCP
    // six faults remain, giving 24.
    for (const S &s : scenarios) {
        for (const F &f : faults) {
            if (!serial && !f.onTcp)
                continue;
            QTest::addRow("%s %s %s", serial ? "serial" : "tcp", s.name, f.name)
                << serial << int(s.scenario) << s.range << QStringLiteral("BCA-M1") << f.fault
                << QString::fromLatin1(serial ? f.serialCmd : f.netCmd) << f.times << false;
        }
    }
    // Every model known to the fake also runs the PC-controlled test once, fault-free.
    for (const QString &model : FakeInstrument::models())
        QTest::addRow("%s pc %s", serial ? "serial" : "tcp", qPrintable(model))
            << serial << int(Scenario::PcControlledTest) << false << model << -1 << QString() << 0 << false;
    if (serial) {
        QTest::newRow("serial batch BCA-M4") << true << int(Scenario::Batch) << false << QStringLiteral("BCA-M4") << -1
                                             << QString() << 0 << false;
        return;
    }
    // The block-framed rows exist only for TCP, where ReplyFraming applies.
    QTest::newRow("tcp pc block replies") << false << int(Scenario::PcControlledTest) << false
                                          << QStringLiteral("BCA-K5") << -1 << QString() << 0 << true;
    QTest::newRow("tcp batch block replies garbage") << false << int(Scenario::Batch) << false
                                                     << QStringLiteral("BCA-K5") << int(Fault::Garbage) << QString()
                                                     << -1 << true;
    QTest::newRow("tcp pc block replies slow bytes") << false << int(Scenario::PcControlledTest) << false
                                                     << QStringLiteral("BCA-K4") << int(Fault::SlowBytes) << QString()
                                                     << -1 << true;
}

void TestFakeScenarios::runScenario()
{
    QFETCH(bool, serial);
    QFETCH(int, scenario);
    QFETCH(bool, range);
    QFETCH(QString, model);
    QFETCH(int, fault);
    QFETCH(QString, onCommand);
    QFETCH(int, times);
    QFETCH(bool, blockReplies);
    const Scenario s = Scenario(scenario);

    FakeInstrument fake;
    fake.setModel(model);
    fake.setTimings(testTimings());
    fake.setClock([] { return kNow; });
    // Three stored records: a whole batch reads all three and the range reads two, matching
    // expectedRecords below.
    fake.setStoredRecordCount(3);
    if (blockReplies)
        fake.setReplyFraming(FakeInstrument::ReplyFraming::Block);
    if (range)
        fake.setSerialBatchRange(QDate(2024, 11, 7), QDate(2024, 11, 8));
    // A negative fault means none; otherwise it is tied to the command named in the row.
    if (fault >= 0)
        fake.addFault(Fault(fault), onCommand, times);
    QSignalSpy finished(&fake, &FakeInstrument::scenarioFinished);
    QSignalSpy cuts(&fake, &FakeInstrument::lineCut);
    // A test scenario yields one record; a batch yields the stored records in or out of the range.
    const int expectedRecords = s == Scenario::Batch ? (range ? 2 : 3) : 1;
    QStringList dates;

    if (serial) {
        const QString path = fake.startSerial();
        QVERIFY2(!path.isEmpty(), qPrintable(fake.errorString()));
        SerialClient c;
        c.fake = &fake;
        QVERIFY2(c.open(path), qPrintable(c.port.errorString()));
        // The scenario starts only after the client has opened the line, so no state change is
        // missed before the first poll.
        fake.startScenario(s);
        serialFlow(fake, c, s, model, expectedRecords, fault < 0, &dates);
        // QVERIFY in the helper returns only from the helper, so the failure is checked here
        // before further checks run on partial results.
        if (QTest::currentTestFailed())
            return;
        if (fault == int(Fault::BadChecksum))
            QVERIFY(c.badSums >= 1);
        if (fault == int(Fault::Garbage))
            QVERIFY(c.junk > 0);
        if (fault == int(Fault::AwkwardLengths)) {
            // With AwkwardLengths, record frames come in fixed sizes per code. Every such frame
            // received is checked, not only the ones consumed.
            for (const Frame &f : qAsConst(c.all))
                if (f.code >= 0x85 && f.code <= 0x89)
                    QCOMPARE(f.raw.size(), f.code == 0x85 ? 35 : 208);
        }
        // Every byte either way is in the log.
        QTRY_COMPARE_WITH_TIMEOUT(loggedBytes(fake.log(), QStringLiteral("serial RX ")), c.sent, pacedMs(30000));
        QTRY_COMPARE_WITH_TIMEOUT(c.received, loggedBytes(fake.log(), QStringLiteral("serial TX ")), pacedMs(30000));
    } else {
        QVERIFY2(fake.startTcp(0), qPrintable(fake.errorString()));
        QVERIFY(fake.tcpPort() != 0);
        TcpClient c(&fake);
        c.blocks = blockReplies;
        QVERIFY(c.connectNow());
        fake.startScenario(s);
        tcpFlow(fake, c, s, model, range, expectedRecords, fault < 0, &dates);
        if (QTest::currentTestFailed())
            return;
        if (fault == int(Fault::Garbage))
            QVERIFY(c.junk > 0);
        // A cut connection loses bytes in flight, so the byte totals cannot match. The check is
        // instead that the client had to reconnect.
        if (fault == int(Fault::DisconnectMidRecord)) {
            QVERIFY(c.connects >= 2);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(loggedBytes(fake.log(), QStringLiteral("tcp RX ")), c.sent, pacedMs(30000));
            QTRY_COMPARE_WITH_TIMEOUT(c.received, loggedBytes(fake.log(), QStringLiteral("tcp TX ")), pacedMs(30000));
        }
    }

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, pacedMs(30000));
    QCOMPARE(finished.at(0).at(0).value<Scenario>(), s);
    QCOMPARE(dates.size(), expectedRecords);
    if (s == Scenario::Batch) {
        QStringList expected = {"2024-11-06", "2024-11-07", "2024-11-08"};
        // mid(3 - expectedRecords) keeps all three dates for a whole batch and the last two for
        // the range.
        QCOMPARE(dates, expected.mid(3 - expectedRecords));
    } else {
        QCOMPARE(dates, QStringList{"2025-03-14"});
    }
    if (fault >= 0) {
        const QString mark = QStringLiteral("-- fault %1 on the").arg(FakeInstrument::faultName(Fault(fault)));
        QVERIFY2(!fake.log().filter(mark).isEmpty(), "the fault never struck");
    }
    if (fault == int(Fault::DisconnectMidRecord))
        QCOMPARE(cuts.count(), 1);
    if (fault == int(Fault::DropReply))
        QVERIFY(!fake.log().filter(QStringLiteral("dropped")).isEmpty());
    if (fault == int(Fault::SlowBytes)) {
        // A write of one byte, optionally followed by its text between bars, shows the bytes left
        // one by one. More than 100 such writes means the fault paced a whole flow.
        const QRegularExpression oneByte(QStringLiteral(" TX [0-9a-f]{2}( \\|.*\\|)?$"));
        QVERIFY(fake.writes().filter(oneByte).size() > 100);
    }
    if (fault == int(Fault::MergedWrites)) {
        // Both clients start with two commands in one write; their replies
        // leave in one write.
        const QRegularExpression twoFrames(QStringLiteral(" TX aa bb .* aa bb "));
        const QRegularExpression twoReplies(QStringLiteral("\\|STATUS#\\d+STATUS#"));
        QVERIFY(!fake.writes().filter(serial ? twoFrames : twoReplies).isEmpty());
    }
}

// This asks the five record commands in turn, 0x05 to 0x09. Each is answered by the same code with
// the high bit set, so 0x07 expects 0x87. The payload texts are kept in order.
void TestFakeScenarios::readSerialRecord(SerialClient &c, QStringList *texts)
{
    for (int code = 0x05; code <= 0x09; ++code) {
        Frame f;
        QVERIFY2(c.ask(cmd(code), {quint8(0x80 | code)}, &f), qPrintable(QStringLiteral("no reply to %1").arg(code)));
        texts->append(QString::fromLatin1(f.text));
    }
}

// `strict`: no fault delays the replies, so the polls see the phases in their
// order (not always each: a busy machine may poll past one).
void TestFakeScenarios::serialFlow(FakeInstrument &fake, SerialClient &c, Scenario s, const QString &model,
                                   int expectedRecords, bool strict, QStringList *dates)
{
    // This maps each model to the byte the fake puts at index 4 of its reply to the state query.
    static const QHash<QString, int> modelCodes = {{"BCA-K1", 0x01}, {"BCA-M1", 0x02}, {"BCA-K2", 0x03},
                                                   {"BCA-K3", 0x04}, {"BCA-M4", 0x05}, {"BCA-K4", 0x06},
                                                   {"BCA-K5", 0x07}};
    Frame f;
    // Two queries in one write.
    QVERIFY(c.ask(cmd(0x01) + cmd(0x01), {0x81}, &f));
    // The first of the two replies is taken by ask and the second by next. Both must come, and the
    // checks below are made on the second.
    QVERIFY(c.next({0x81}, &f));
    QCOMPARE(int(quint8(f.raw.at(4))), modelCodes.value(model));
    QCOMPARE(f.raw.size(), 13);

    if (s == Scenario::PcControlledTest) {
        QCOMPARE(f.status(), 0x01);
        QVERIFY(c.ask(cmd(0x02), {0x82}, &f));
        QVERIFY(c.ask(kPersonFrame, {0x83}, &f));
        QCOMPARE(fake.lastPersonRecord(), kPersonText);
        QList<int> seen;
        QVERIFY(c.waitStatus(0x03, &seen));
        // The start-test reply comes first, then the query's. next then takes the 0x81 still
        // queued or arriving.
        QVERIFY(c.ask(cmd(0x04) + cmd(0x01), {0x84}, &f)); // start test, then query, in one write
        QVERIFY(c.next({0x81}, &f));
        QVERIFY(c.waitStatus(0x05, &seen));
        QCOMPARE(seen.last(), 0x05);
        QStringList texts;
        readSerialRecord(c, &texts);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(texts.at(0), kPersonText);
        const QStringList wb = texts.at(1).split('#');
        // The body record splits into 28 fields. Field 1 is its date, which is what is collected
        // for the final comparison.
        QCOMPARE(wb.size(), 28);
        QCOMPARE(wb.at(0), QStringLiteral("123"));
        QCOMPARE(wb.at(11), QStringLiteral("170"));
        QCOMPARE(wb.at(12), QStringLiteral("72.5"));
        for (const QString &t : texts.mid(2))
            QCOMPARE(t.section('#', 0, 1), QStringLiteral("123#2025-03-14"));
        dates->append(wb.at(1));
        QVERIFY(c.ask(cmd(0x0D), {0x8D}, &f));
        // Every model but the K3 stays under PC control until cancelled.
        QCOMPARE(fake.underPcControl(), model != QLatin1String("BCA-K3"));
        QVERIFY(c.ask(cmd(0x0C), {0x8C}, &f));
        QVERIFY(!fake.underPcControl());
        QVERIFY(c.waitStatus(0x01));
    } else if (s == Scenario::InstrumentTest) {
        QList<int> seen;
        QVERIFY(c.waitStatus(0x05, &seen));
        if (strict) {
            // standby, weighing, weight, measuring, result
            QVERIFY(followsInOrder(seen, QList<int>{0x01, 0x02, 0x03, 0x02, 0x05}));
            // The polls may skip a phase, so the fake's own log is checked as well for the full
            // run of changes.
            QVERIFY2(phaseStates(fake, true).contains(QLatin1String("02 03 02 05")), qPrintable(phaseStates(fake, true)));
        }
        QStringList texts;
        readSerialRecord(c, &texts);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(texts.at(0), QStringLiteral("12#*#0#1985#39#39#176#"));
        const QStringList wb = texts.at(1).split('#');
        QCOMPARE(wb.at(0), QStringLiteral("12"));
        dates->append(wb.at(1));
        QVERIFY(c.ask(cmd(0x0D), {0x8D}, &f));
        QVERIFY(c.waitStatus(0x01));
    } else {
        QVERIFY(c.waitStatus(0x0A));
        // The loop runs once more than the expected count. The extra pass should get the 0x81
        // state answer ending the batch; an extra record would show as a wrong date count in
        // runScenario.
        for (int n = 0; n <= expectedRecords; ++n) {
            QVERIFY(c.ask(cmd(0x05), {0x85, 0x81}, &f));
            if (f.code == 0x81) {
                QCOMPARE(f.status(), 0x09); // no further data
                break;
            }
            QStringList texts;
            texts.append(QString::fromLatin1(f.text));
            for (int code = 0x06; code <= 0x09; ++code) {
                QVERIFY(c.ask(cmd(code), {quint8(0x80 | code)}, &f));
                texts.append(QString::fromLatin1(f.text));
            }
            QCOMPARE(texts.at(0), QStringLiteral("12#*#0#1985#39#39#176#"));
            dates->append(texts.at(1).section('#', 1, 1));
            QVERIFY(c.ask(cmd(0x0D), {0x8D}, &f));
        }
        QVERIFY(c.waitStatus(0x01));
    }
}

void TestFakeScenarios::tcpFlow(FakeInstrument &fake, TcpClient &c, Scenario s, const QString &model, bool range,
                                int expectedRecords, bool strict, QStringList *dates)
{
    // A whole record reply has 81 fields and an impedance reply 64. Used as `complete`, these keep
    // a bare reply split before it had fully arrived from being taken.
    const auto result = [](const QString &r) { return fieldCount(r) == 81; };
    const auto impedances = [](const QString &r) { return fieldCount(r) == 64; };
    QString r;
    // Two polls in one write.
    QVERIFY(c.ask({"STATUS", "STATUS"}, {"STATUS#"}, &r));
    QCOMPARE(r, QStringLiteral("STATUS#0"));
    QVERIFY(c.next("STATUS#", &r));
    QCOMPARE(r, QStringLiteral("STATUS#0"));
    QVERIFY(c.ask("GETTYP", "YP#", &r));
    // One model answers the type query with a shortened text instead of its full name.
    QCOMPARE(r, model == QLatin1String("BCA-K4") ? QStringLiteral("YP#BCA") : QStringLiteral("YP#") + model);

    if (s == Scenario::PcControlledTest || s == Scenario::InstrumentTest) {
        QStringList seen;
        if (s == Scenario::PcControlledTest) {
            QVERIFY(c.ask("PCCTRL", "PCCTRL#", &r));
            QCOMPARE(r, QStringLiteral("PCCTRL#OK"));
            QVERIFY(c.ask("STATUS", "STATUS#", &r));
            QCOMPARE(r, QStringLiteral("STATUS#10"));
            QVERIFY(c.ask(kInform, "INFORM#", &r));
            QCOMPARE(r, QStringLiteral("INFORM#OK"));
            // The fake keeps the fields after the command word, starting at the '#'.
            QCOMPARE(fake.lastPersonRecord(), kInform.mid(6));
            QVERIFY(c.waitStatus("STATUS#2", &seen));
            QVERIFY(c.ask("STTEST", "STATUS#", &r));
            QCOMPARE(r, QStringLiteral("STATUS#3"));
        }
        QVERIFY(c.waitStatus("STATUS#4", &seen));
        if (s == Scenario::InstrumentTest && strict) {
            QVERIFY(followsInOrder(seen, QStringList{"STATUS#0", "STATUS#1", "STATUS#2", "STATUS#3", "STATUS#4"}));
            QVERIFY2(phaseStates(fake, false).contains(QLatin1String("STATUS#1 STATUS#2 STATUS#3 STATUS#4")),
                     qPrintable(phaseStates(fake, false)));
        }
        QVERIFY(c.ask("ETDATA", "MYDATA#", &r, result));
        const bool pc = s == Scenario::PcControlledTest;
        QCOMPARE(fieldOf(r, 0), pc ? QStringLiteral("123") : QStringLiteral("12"));
        QCOMPARE(fieldOf(r, 2), QStringLiteral("1"));
        QCOMPARE(fieldOf(r, 3), pc ? QStringLiteral("1980-06-15") : QStringLiteral("1985-06-15"));
        QCOMPARE(fieldOf(r, 5), pc ? QStringLiteral("170.0") : QStringLiteral("176.0"));
        QCOMPARE(fieldOf(r, 6), QStringLiteral("72.5"));
        QCOMPARE(fieldOf(r, 7), QStringLiteral("2025-03-14 10:20:30"));
        dates->append(fieldOf(r, 7).left(10));
        QVERIFY(c.ask("ETDZKD", "MYDZKD#", &r, impedances));
        QCOMPARE(fieldOf(r, 1), QStringLiteral("2025-03-14 10:20:30"));
        QVERIFY(c.ask("STATUS", "STATUS#", &r));
        // This is where the PC path and the instrument path diverge: models that keep PC control
        // report idle under it and must be cancelled before standby shows.
        if (pc && model != QLatin1String("BCA-K3")) {
            QCOMPARE(r, QStringLiteral("STATUS#10")); // idle under PC control
            QVERIFY(c.ask("CANCEL", "CANCEL#", &r));
            QCOMPARE(r, QStringLiteral("CANCEL#OK"));
            QVERIFY(c.ask("STATUS", "STATUS#", &r));
        }
        QCOMPARE(r, QStringLiteral("STATUS#0"));
        return;
    }

    // The range form is the text the fake parses for a date range; the whole-batch form asks for
    // every stored record.
    QVERIFY(c.ask(range ? "BATCHD#0#9999999999#2024-11-7#2024-11-8" : "BATCHD#ALL", "BATCHD#", &r));
    QCOMPARE(r, QStringLiteral("BATCHD#%1").arg(expectedRecords));
    for (int n = 0; n <= expectedRecords; ++n) {
        // STATUS#7 ends the batch. The completeness test lets any status through at once, while a
        // record must have all its fields.
        QVERIFY(c.ask(QStringList{"BTDATA"}, {"MYDATA#", "STATUS#7"}, &r, [&](const QString &x) {
            return x.startsWith(QLatin1String("STATUS#")) || result(x);
        }));
        if (r.startsWith(QLatin1String("STATUS#"))) {
            QCOMPARE(r, QStringLiteral("STATUS#7")); // no further record
            break;
        }
        QCOMPARE(fieldOf(r, 0), QStringLiteral("12"));
        dates->append(fieldOf(r, 7).left(10));
        QVERIFY(c.ask("ETDZKD", "MYDZKD#", &r, impedances));
        QCOMPARE(fieldOf(r, 1).left(10), dates->last());
    }
    QVERIFY(c.ask("STOPBA", "STATUS#", &r));
    QCOMPARE(r, QStringLiteral("STATUS#0"));
}

void TestFakeScenarios::serialExchanges_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QList<int>>("replies");
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("clothes");
    // Byte 9 holds the sum in a 12-byte frame (len - 3), so changing it makes the fake see a bad
    // sum and stay silent.
    QByteArray badSum = cmd(0x02);
    badSum[9] = char(0x30);
    QTest::newRow("query") << cmd(0x01) << QList<int>{0x81} << QString() << -1;
    QTest::newRow("bad checksum not answered") << badSum + cmd(0x01) << QList<int>{0x81} << QString() << -1;
    // Bytes that look like a trailer, a lone header byte and stray bytes lie between two good
    // commands. Both commands must still be answered, in order.
    QTest::newRow("junk between commands") << hex("55 CC DD 13") + cmd(0x0A) + hex("AA 37") + cmd(0x0B)
                                           << QList<int>{0x8A, 0x8B} << QString() << -1;
    QTest::newRow("person without PC control") << kPersonFrame << QList<int>{0x81} << kPersonText << -1;
    QTest::newRow("PC control, then the person") << cmd(0x02) + kPersonFrame << QList<int>{0x82, 0x83} << kPersonText
                                                 << -1;
    QTest::newRow("person malformed") << cmd(0x02) + hex("AA BB 03 21 00 00 00 00 10 00 31 00 2E 93 CC DD")
                                      << QList<int>{0x82, 0x81} << QString() << -1;
    QTest::newRow("start test without a weight") << cmd(0x04) << QList<int>{0x81} << QString() << -1;
    QTest::newRow("data without a result") << cmd(0x05) + cmd(0x09) << QList<int>{0x81, 0x81} << QString() << -1;
    // This frame is not in the command table. The fake is expected to store the clothes weight it
    // carries.
    QTest::newRow("clothes weight 9") << hex("AA BB 0E 21 00 00 00 00 0E 39 23 99 CC DD") << QList<int>{0x8E}
                                      << QString() << 9;
    QTest::newRow("cancel and next record") << cmd(0x0C) + cmd(0x0D) << QList<int>{0x8C, 0x8D} << QString() << -1;
    QTest::newRow("unknown code") << hex("AA BB 0F 21 00 00 00 00 0C 3C CC DD") << QList<int>{0x81} << QString() << -1;
}

void TestFakeScenarios::serialExchanges()
{
    QFETCH(QByteArray, sent);
    QFETCH(QList<int>, replies);
    QFETCH(QString, person);
    QFETCH(int, clothes);
    FakeInstrument fake;
    fake.setTimings(testTimings());
    const QString path = fake.startSerial();
    QVERIFY(!path.isEmpty());
    SerialClient c;
    QVERIFY(c.open(path));
    // A query after the exchange: its answer comes last, so everything
    // before it has been answered (or not) by then.
    c.write(sent + cmd(0x01));
    QTRY_VERIFY_WITH_TIMEOUT(!c.all.isEmpty() && c.all.size() >= replies.size() + 1, pacedMs(30000));
    QList<int> codes;
    for (const Frame &f : qAsConst(c.all))
        codes << f.code;
    // The list of codes must match exactly: no extra reply to junk, a bad sum or an unknown code.
    QCOMPARE(codes, replies + QList<int>{0x81});
    QCOMPARE(fake.lastPersonRecord(), person);
    QCOMPARE(fake.clothesWeight(), clothes);
    if (replies.contains(0x8A))
        QCOMPARE(c.all.first().text, QByteArray("V2.3.1"));
}

// The batch cursor must not move on a 0D sent before any record is read. Two 0D in one write must
// move it exactly once per record read.
void TestFakeScenarios::serialBatchCursor()
{
    // The program sends 0D when the operator starts a serial batch, before
    // it has read any record, and may send 0D more than once; neither may
    // skip a record.
    FakeInstrument fake;
    fake.setTimings(testTimings());
    fake.setStoredRecordCount(3);
    const QString path = fake.startSerial();
    QVERIFY(!path.isEmpty());
    SerialClient c;
    c.fake = &fake;
    QVERIFY(c.open(path));
    fake.startScenario(Scenario::Batch);
    QVERIFY(c.waitStatus(0x0A));
    Frame f;
    // This reads a whole record with the five commands and returns the date field of the last
    // payload. It returns an empty string if any command is unanswered, which then fails the
    // comparison.
    const auto dateOfRecord = [&]() -> QString {
        for (int code = 0x05; code <= 0x09; ++code)
            if (!c.ask(cmd(code), {quint8(0x80 | code)}, &f))
                return QString();
        return QString::fromLatin1(f.text).section('#', 1, 1);
    };
    QVERIFY(c.ask(cmd(0x0D), {0x8D}, &f));
    QCOMPARE(dateOfRecord(), QStringLiteral("2024-11-06"));
    QCOMPARE(dateOfRecord(), QStringLiteral("2024-11-06")); // read again: the same record
    // Both answers must come: ask takes the first 0x8D and next the second.
    QVERIFY(c.ask(cmd(0x0D) + cmd(0x0D), {0x8D}, &f));
    QVERIFY(c.next({0x8D}, &f));
    QCOMPARE(dateOfRecord(), QStringLiteral("2024-11-07"));
}

void TestFakeScenarios::tcpExchanges_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("replies");
    QTest::newRow("unknown command not answered") << QStringList{"CANCEERRORL", "STATUS"} << QStringList{"STATUS#0"};
    QTest::newRow("person without PC control") << QStringList{kInform} << QStringList{"INFORM#NO"};
    QTest::newRow("person malformed") << QStringList{"PCCTRL", "INFORM#1#tester#3#27#178#0#0"}
                                      << QStringList{"PCCTRL#OK", "INFORM#ER"};
    QTest::newRow("person cut short") << QStringList{"PCCTRL", "INFORM#1#tester"} << QStringList{"PCCTRL#OK", "INFORM#ER"};
    QTest::newRow("person twice") << QStringList{"PCCTRL", kInform, kInform}
                                  << QStringList{"PCCTRL#OK", "INFORM#OK", "INFORM#NO"};
    QTest::newRow("cancel without PC control") << QStringList{"CANCEL"} << QStringList{"CANCEL#NO"};
    QTest::newRow("raw cancel under PC control") << QStringList{"PCCTRL", "cancelTest", "STATUS"}
                                                 << QStringList{"PCCTRL#OK", "CANCEL#OK", "STATUS#0"};
    QTest::newRow("start test without a weight") << QStringList{"STTEST"} << QStringList{"STATUS#0"};
    QTest::newRow("data without a result") << QStringList{"ETDATA", "ETDZKD"} << QStringList{"STATUS#0", "STATUS#0"};
    QTest::newRow("batch with a bad date") << QStringList{"BATCHD#0#9999999999#2024-13-1#2024-11-8"}
                                           << QStringList{"BATCHD#NO"};
    QTest::newRow("batch under PC control") << QStringList{"PCCTRL", "BATCHD#ALL"}
                                            << QStringList{"PCCTRL#OK", "BATCHD#NO"};
    QTest::newRow("empty date range") << QStringList{"BATCHD#0#9999999999#2020-1-1#2020-12-31", "BTDATA"}
                                      << QStringList{"BATCHD#0", "STATUS#7"};
    QTest::newRow("record without a batch") << QStringList{"BTDATA"} << QStringList{"STATUS#0"};
    QTest::newRow("no PC control during a batch") << QStringList{"BATCHD#ALL", "PCCTRL", "STOPBA", "PCCTRL"}
                                                  << QStringList{"BATCHD#3", "PCCTRL#NO", "STATUS#0", "PCCTRL#OK"};
}

void TestFakeScenarios::tcpExchanges()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, replies);
    FakeInstrument fake;
    fake.setTimings(testTimings());
    // Block framing means each reply arrives as one unit, so the exact list can be compared
    // without quiet-time splitting.
    fake.setReplyFraming(FakeInstrument::ReplyFraming::Block); // one block per reply: no guessing
    QVERIFY(fake.startTcp(0));
    TcpClient c;
    c.port = fake.tcpPort();
    c.blocks = true;
    QVERIFY(c.connectNow());
    QByteArray out;
    for (const QString &cmdText : commands)
        out += cmdText == QLatin1String("cancelTest") ? cmdText.toLatin1() : TcpClient::block(cmdText);
    c.write(out);
    // The wait ends when as many replies as expected are in; the exact comparison then also
    // catches wrong or reordered replies.
    QTRY_COMPARE_WITH_TIMEOUT(c.all.size(), replies.size(), pacedMs(30000));
    QCOMPARE(c.all, replies);
}

// Two fakes listen on the instrument's port at the same time, each on a
// loopback address of its own, and each answers its own client; an address
// off the loopback is refused.
void TestFakeScenarios::tcpOwnLoopbackAddress()
{
    FakeInstrument k1, k5;
    k1.setModel(QStringLiteral("BCA-K1"));
    k5.setModel(QStringLiteral("BCA-K5"));
    // Each fake gets a fresh loopback address, so both can bind the same fixed port.
    for (FakeInstrument *fake : {&k1, &k5}) {
        const QHostAddress address = linkpace::freshLoopbackAddress();
        QVERIFY2(fake->startTcp(address, linkpace::kInstrumentPort), qPrintable(fake->errorString()));
        QCOMPARE(fake->tcpAddress(), address);
        QCOMPARE(fake->tcpPort(), linkpace::kInstrumentPort);
    }
    QVERIFY(k1.tcpAddress() != k5.tcpAddress());
    // Each client is aimed at its own fake's address and checks that this fake answers with its
    // own model.
    for (FakeInstrument *fake : {&k1, &k5}) {
        TcpClient c;
        c.fake = fake;
        c.host = fake->tcpAddress();
        c.port = fake->tcpPort();
        QVERIFY(c.connectNow());
        QString r;
        QVERIFY(c.ask("GETTYP", "YP#", &r));
        QCOMPARE(r, QStringLiteral("YP#") + fake->model());
    }

    FakeInstrument outside;
    // Binding outside the loopback must fail with an error naming it, and leave the port at zero.
    QVERIFY(!outside.startTcp(QHostAddress(QStringLiteral("192.0.2.1")), linkpace::kInstrumentPort));
    QVERIFY2(outside.errorString().contains(QStringLiteral("loopback")), qPrintable(outside.errorString()));
    QCOMPARE(outside.tcpPort(), quint16(0));
}

void TestFakeScenarios::anotherModelAfterReconnect_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("serial") << true;
    QTest::newRow("tcp") << false;
}

// The instrument swapped behind the link: the connection open keeps the old
// one; the next one answers as the new model, on the serial line as over
// TCP.
void TestFakeScenarios::anotherModelAfterReconnect()
{
    QFETCH(bool, serial);
    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-M1"));
    fake.setTimings(testTimings());
    if (serial) {
        const QString path = fake.startSerial();
        QVERIFY2(!path.isEmpty(), qPrintable(fake.errorString()));
        Frame f;
        {
            SerialClient c;
            c.fake = &fake;
            QVERIFY(c.open(path));
            // The fake has seen this opening before the swap is set.
            QVERIFY(waitUntil([&] { return !fake.log().filter(QStringLiteral("the line was opened")).isEmpty(); },
                              30000));
            fake.setModelAfterReconnect(QStringLiteral("BCA-K3"));
            QVERIFY(c.ask(cmd(0x01), {0x81}, &f));
            // Byte 4 of the query reply carries the model code, so the open connection still
            // answers as the first model.
            QCOMPARE(int(quint8(f.raw.at(4))), 0x02); // still the M1
        }
        SerialClient again;
        again.fake = &fake;
        QVERIFY(again.open(path));
        QVERIFY(again.ask(cmd(0x01), {0x81}, &f));
        QCOMPARE(int(quint8(f.raw.at(4))), 0x04);
    } else {
        QVERIFY2(fake.startTcp(0), qPrintable(fake.errorString()));
        TcpClient c(&fake);
        QVERIFY(c.connectNow());
        fake.setModelAfterReconnect(QStringLiteral("BCA-K3"));
        QString r;
        QVERIFY(c.ask("GETTYP", "YP#", &r));
        QCOMPARE(r, QStringLiteral("YP#BCA-M1"));
        // connectNow aborts the old connection and opens a new one, which is when the swap takes
        // effect.
        QVERIFY(c.connectNow());
        QVERIFY(c.ask("GETTYP", "YP#", &r));
        QCOMPARE(r, QStringLiteral("YP#BCA-K3"));
    }
    QCOMPARE(fake.model(), QStringLiteral("BCA-K3"));
    // Exactly one swap must be logged, though the model was asked on two connections.
    QCOMPARE(fake.log().filter(QStringLiteral("another instrument answers")).size(), 1);
}

// With netOutageMs the instrument stays away after a cut TCP connection: a
// client is refused until the time is up, then answered where the record
// was.
void TestFakeScenarios::tcpStaysAwayAfterTheCut()
{
    FakeInstrument fake;
    FakeInstrument::Timings t = testTimings();
    t.netOutageMs = 300;
    fake.setTimings(t);
    fake.setStoredRecordCount(3);
    fake.addFault(Fault::DisconnectMidRecord, QStringLiteral("BTDATA"), 1);
    QVERIFY2(fake.startTcp(0), qPrintable(fake.errorString()));
    const quint16 port = fake.tcpPort();
    fake.startScenario(Scenario::Batch);
    TcpClient c;
    c.fake = &fake;
    c.port = port;
    QVERIFY(c.connectNow());
    QString r;
    QVERIFY(c.ask("BATCHD#ALL", "BATCHD#", &r));
    // This is written without ask, since ask would reconnect and resend once the fault cuts the
    // line.
    c.write(TcpClient::block(QStringLiteral("BTDATA")));
    QVERIFY(waitUntil([&] { return c.socket.state() == QAbstractSocket::UnconnectedState; }, 30000));
    QVERIFY(!fake.log().filter(QStringLiteral("not listening for 300 ms")).isEmpty());
    // The port stays reported while the fake is away, so the client can come back to it.
    QCOMPARE(fake.tcpPort(), port); // where it will be again

    // Refused while it is away; answered afterwards, with the same record.
    QTcpSocket probe;
    // A bare socket checks the refusal without the reconnect loop of TcpClient.
    probe.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(waitUntil([&] { return probe.state() == QAbstractSocket::UnconnectedState; }, 30000));
    QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
    QVERIFY(waitUntil([&] { return !fake.log().filter(QStringLiteral("listening again")).isEmpty(); }, 30000));
    QVERIFY(c.connectNow());
    QVERIFY(c.ask("BTDATA", "MYDATA#", &r, [](const QString &x) { return fieldCount(x) == 81; }));
    // The record cut off is read again after reconnecting; it is the first of the batch.
    QCOMPARE(fieldOf(r, 7).left(10), QStringLiteral("2024-11-06"));
}

// CloseAfterReply: the reply comes whole, then the instrument closes the
// connection and lets PC control go; a PC-controlled test not yet measured
// is abandoned, and the next client finds the instrument in standby.
void TestFakeScenarios::tcpClosedAfterAWholeReply()
{
    FakeInstrument fake;
    fake.setTimings(testTimings());
    fake.addFault(Fault::CloseAfterReply, QStringLiteral("INFORM"), 1);
    QVERIFY2(fake.startTcp(0), qPrintable(fake.errorString()));
    fake.startScenario(Scenario::PcControlledTest);
    TcpClient c(&fake);
    QVERIFY(c.connectNow());
    QString r;
    QVERIFY(c.ask(QStringLiteral("PCCTRL"), "PCCTRL#", &r));
    QVERIFY(c.ask(kInform, "INFORM#", &r));
    QCOMPARE(r, QStringLiteral("INFORM#OK"));
    // The reply arrives whole before the close, so ask has already returned INFORM#OK when this
    // wait starts.
    QVERIFY(waitUntil([&] { return c.socket.state() == QAbstractSocket::UnconnectedState; }, 30000));
    QVERIFY(!fake.underPcControl());
    QCOMPARE(fake.phase(), FakeInstrument::Phase::Standby);
    QVERIFY(c.connectNow());
    QVERIFY(c.ask(QStringLiteral("STATUS"), "STATUS#", &r));
    QCOMPARE(r, QStringLiteral("STATUS#0"));
}

// A reply held back goes out only when let go, once, however often the
// command was asked meanwhile; the record it carries is read then.
void TestFakeScenarios::heldReplyComesLate()
{
    FakeInstrument fake;
    fake.setTimings(testTimings());
    fake.setStoredRecordCount(3);
    fake.addFault(Fault::HoldReply, QStringLiteral("BTDATA"), 1);
    QVERIFY2(fake.startTcp(0), qPrintable(fake.errorString()));
    fake.startScenario(Scenario::Batch);
    TcpClient c(&fake);
    QVERIFY(c.connectNow());
    QString r;
    QVERIFY(c.ask("BATCHD#ALL", "BATCHD#", &r));
    // Both sends are raw writes, so the count of asks is known: two, against one held reply.
    c.write(TcpClient::block(QStringLiteral("BTDATA")));
    c.write(TcpClient::block(QStringLiteral("BTDATA")));
    QVERIFY(waitUntil([&] { return fake.receivedCommands().count(QStringLiteral("BTDATA")) == 2; }, 30000));
    QVERIFY(waitUntil([&] { return !fake.log().filter(QStringLiteral("the one before is held")).isEmpty(); }, 30000));
    QCOMPARE(fake.heldReplies(), 1);
    // While a reply is held the fake reports not all replies written, and no record has gone out.
    QVERIFY(!fake.repliesWritten());
    QVERIFY(fake.writes().filter(QStringLiteral("MYDATA")).isEmpty());
    fake.releaseHeldReplies();
    QCOMPARE(fake.heldReplies(), 0);
    QVERIFY(c.next(QStringLiteral("MYDATA#"), &r));
    QCOMPARE(fieldCount(r), 81);
    QVERIFY(!fake.log().filter(QStringLiteral("reply to BTDATA released, late")).isEmpty());
    // A full exchange after the release gives any second record time to arrive, so the count below
    // can prove it never came.
    QVERIFY(c.ask("ETDZKD", "MYDZKD#", &r));
    QCOMPARE(c.all.filter(QStringLiteral("MYDATA#")).size(), 1);
}

// A late reply keeps its place: the replies to the commands after it come
// behind it, in order, each paced a late interval after the one before.
void TestFakeScenarios::lateRepliesKeepTheirOrder()
{
    FakeInstrument fake;
    FakeInstrument::Timings t = testTimings();
    t.lateReplyMs = 40;
    fake.setTimings(t);
    fake.addFault(Fault::LateReplies, QStringLiteral("CANCEL"));
    QVERIFY2(fake.startTcp(0), qPrintable(fake.errorString()));
    fake.startScenario(Scenario::PcControlledTest);
    TcpClient c(&fake);
    QVERIFY(c.connectNow());
    QString r;
    QVERIFY(c.ask(QStringLiteral("PCCTRL"), "PCCTRL#", &r));
    QCOMPARE(r, QStringLiteral("PCCTRL#OK"));
    // The end of one test and the start of the next, in one breath.
    c.write(TcpClient::block(QStringLiteral("CANCEL")) + TcpClient::block(QStringLiteral("STATUS"))
            + TcpClient::block(QStringLiteral("PCCTRL")) + TcpClient::block(QStringLiteral("STATUS")));
    QVERIFY(c.next(QStringLiteral("CANCEL#"), &r));
    QCOMPARE(r, QStringLiteral("CANCEL#OK"));
    QVERIFY(c.next(QStringLiteral("STATUS#"), &r));
    QCOMPARE(r, QStringLiteral("STATUS#0"));
    QVERIFY(c.next(QStringLiteral("PCCTRL#"), &r));
    QCOMPARE(r, QStringLiteral("PCCTRL#OK"));
    QVERIFY(c.next(QStringLiteral("STATUS#"), &r));
    QCOMPARE(r, QStringLiteral("STATUS#10"));
    // The cancel's answer came late, and each answer behind it as well.
    const QStringList late = fake.log().filter(QStringLiteral(" ms late"));
    // The cancel's reply and the three behind it each log a late line, giving four.
    QCOMPARE(late.size(), 4);
    QVERIFY2(late.first().contains(QStringLiteral("reply to CANCEL")), qPrintable(late.join(QLatin1Char('|'))));
}

void TestFakeScenarios::program_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("address"); // TCP: given with --address; empty: the default
    QTest::newRow("serial") << true << QString();
    QTest::newRow("tcp") << false << QString();
    QTest::newRow("tcp on another loopback address") << false << QStringLiteral("127.0.0.2");
}

void TestFakeScenarios::program()
{
    QFETCH(bool, serial);
    QFETCH(QString, address);
    // The standalone fake is started with the same roles, once on the serial line and once on TCP
    // with port 0.
    QStringList args = serial ? QStringList{"--serial", "--model", "BCA-K3", "--fast", "100"}
                              : QStringList{"--tcp", "0", "--model", "BCA-K3", "--fast", "100"};
    if (!address.isEmpty())
        args << QStringLiteral("--address") << address;
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The program path comes from the macro FAKEINSTRUMENT_PROGRAM; stdout and stderr are kept
    // apart so the first stdout line is the link the program opened.
    p.start(QStringLiteral(FAKEINSTRUMENT_PROGRAM), args);
    QVERIFY(p.waitForStarted(pacedMs(5000)));
    QTRY_VERIFY_WITH_TIMEOUT(p.canReadLine(), pacedMs(10000));
    const QString line = QString::fromUtf8(p.readLine()).trimmed();
    if (serial) {
        QVERIFY2(line.startsWith(QLatin1String("serial /")), qPrintable(line));
        SerialClient c;
        // The first seven characters are "serial " and the rest is the device path.
        QVERIFY(c.open(line.mid(7)));
        Frame f;
        QVERIFY(c.ask(cmd(0x01), {0x81}, &f));
        // This is an exact reply from the standalone program, with no in-process fake to settle
        // on, so the client relies on its silence-based resend.
        QCOMPARE(f.raw, hex("AA BB 81 21 04 00 00 00 0D 01 B4 CC DD"));
    } else {
        const QString host = address.isEmpty() ? QStringLiteral("127.0.0.1") : address;
        QVERIFY2(line.startsWith(QStringLiteral("tcp %1:").arg(host)), qPrintable(line));
        TcpClient c;
        c.host = QHostAddress(host);
        // The port is everything after the colon; toUInt gives 0 on a bad text, and the check
        // below catches that.
        c.port = quint16(line.section(':', 1).toUInt());
        QVERIFY(c.port != 0);
        QVERIFY(c.connectNow());
        QString r;
        QVERIFY(c.ask("GETTYP", "YP#", &r));
        QCOMPARE(r, QStringLiteral("YP#BCA-K3"));
    }
    // terminate asks the program to stop; kill follows if it has not finished in time.
    p.terminate();
    if (!p.waitForFinished(pacedMs(5000))) {
        p.kill();
        p.waitForFinished(pacedMs(5000));
    }
}

// A core application without a GUI is enough for serial ports, sockets and timers.
QTEST_GUILESS_MAIN(TestFakeScenarios)
#include "tst_fakescenarios.moc"
