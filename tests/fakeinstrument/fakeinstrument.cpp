/*
 * Simulates a measuring instrument so tests can drive a program against it, over a pseudo-terminal
 * serial line and a loopback TCP server. Bytes read from either link pass through a reader into
 * handleSerialFrame or handleNetCommand. These step a phase machine (standby, weighing, measuring,
 * result, query), timed by m_phaseTimer, and build replies from the loaded fixtures. Every reply
 * then runs through queueReply, releaseDue, emitReply, enqueueBytes, pumpQueue and writeNow, using
 * the per-link Out state for due, held, queued and pending bytes; configured Fault rules delay,
 * drop, hold, merge, alter or cut replies along that path. startScenario sets the starting state
 * and scenarioFinished reports completion. logLine records every event with an uptime stamp, and
 * writes() filters the transmitted-bytes lines.
 */
#include "fakeinstrument.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Junk the Garbage fault puts in front of a reply. The serial junk holds a
// stray tail (CC DD) and a lone AA, but no head AA BB.
const QByteArray kSerialJunk = QByteArray::fromHex("55ccdd13aa3700");
// Put in front of a TCP reply when the Garbage fault hits it; emitReply adds it after any block
// framing, so it lies outside the block.
const QByteArray kNetJunk = QByteArrayLiteral("\r\n~~\x01");

// Texts returned in the data frames answering serial commands 0A and 0B.
const QByteArray kSoftwareVersion = QByteArrayLiteral("V2.3.1");
const QByteArray kHardwareVersion = QByteArrayLiteral("HW1.2");

// Frame sizes forced by the AwkwardLengths fault: 35 bytes for the 0x85 data frame and 208 for
// every other data code.
constexpr int kPersonFrameLength = 35;
constexpr int kDataFrameLength = 208;
// Upper bound on m_log; logLine drops the oldest line once the count passes it, so writes() only
// sees the most recent lines.
constexpr int kMaxLogLines = 200000;

// Models with special handling: the K3 leaves PC control after its result is read, the K4 answers
// GETTYP with the bare family name, the M4 skips the wait in the Querying phase.
const QString kModelK3 = QStringLiteral("BCA-K3");
const QString kModelK4 = QStringLiteral("BCA-K4");
const QString kModelM4 = QStringLiteral("BCA-M4");

// Works only for enums registered with the meta-object system; a value with no key gives an empty
// string.
template <typename E> QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// Linear, case-insensitive search over the enum's keys, so "latestate" finds LateState; *value is
// left untouched when nothing matches.
template <typename E> bool enumFromName(const QString &name, E *value)
{
    const QMetaEnum me = QMetaEnum::fromType<E>();
    for (int i = 0; i < me.keyCount(); ++i) {
        if (name.compare(QString::fromLatin1(me.key(i)), Qt::CaseInsensitive) == 0) {
            *value = E(me.value(i));
            return true;
        }
    }
    return false;
}

// One character per byte, so the text lines up with the hex dump. char is compared as signed, so
// bytes from 0x80 up are negative, fail the first test and also become '.'.
QString printable(const QByteArray &bytes)
{
    QString s;
    for (char c : bytes)
        s += (c >= 0x20 && c < 0x7F) ? QChar::fromLatin1(c) : QLatin1Char('.');
    return s;
}

} // namespace

// ---- static helpers -------------------------------------------------------

FakeInstrument::Timings FakeInstrument::fastTimings(int factor)
{
    // Starts from the default Timings and divides each delay by factor, never going below 1 ms. A
    // factor of zero or less counts as 1. Example with factor 10: a 50 ms delay becomes 5, and a 3
    // ms delay becomes 0 and is raised to 1.
    Timings t;
    const auto scale = [factor](int ms) { return qMax(1, ms / qMax(1, factor)); };
    t.replyDelayMs = scale(t.replyDelayMs);
    t.byteDelayMs = scale(t.byteDelayMs);
    t.mergeHoldMs = scale(t.mergeHoldMs);
    t.startDelayMs = scale(t.startDelayMs);
    t.weighMs = scale(t.weighMs);
    t.weightShownMs = scale(t.weightShownMs);
    t.measureMs = scale(t.measureMs);
    t.queryMs = scale(t.queryMs);
    t.outageMs = scale(t.outageMs);
    // Zero means cutLine keeps the server listening, so it must stay zero rather than be raised to
    // 1 like the other delays.
    t.netOutageMs = t.netOutageMs > 0 ? scale(t.netOutageMs) : 0;
    t.lateReplyMs = scale(t.lateReplyMs);
    return t;
}

const QStringList &FakeInstrument::models()
{
    // Built once on the first call and shared by every instance.
    static const QStringList list = {QStringLiteral("BCA-K1"), QStringLiteral("BCA-K2"), QStringLiteral("BCA-K3"),
                                     QStringLiteral("BCA-K4"), QStringLiteral("BCA-K5"), QStringLiteral("BCA-M1"),
                                     QStringLiteral("BCA-M4")};
    return list;
}

quint8 FakeInstrument::serialModelCode(const QString &model)
{
    // 01 to 05 are the codes the program knows; K4 and K5 get codes of their
    // own that it does not know.
    static const QHash<QString, quint8> codes = {
        {QStringLiteral("BCA-K1"), 0x01}, {QStringLiteral("BCA-M1"), 0x02}, {QStringLiteral("BCA-K2"), 0x03},
        {QStringLiteral("BCA-K3"), 0x04}, {QStringLiteral("BCA-M4"), 0x05}, {QStringLiteral("BCA-K4"), 0x06},
        {QStringLiteral("BCA-K5"), 0x07}};
    // Any model not in the table, including an empty one, gets 0x02, the same code as the M1.
    return codes.value(model, 0x02);
}

// Name conversions go through the meta-object keys, so they accept exactly the enum's key names,
// ignoring case.
QString FakeInstrument::faultName(Fault fault) { return enumName(fault); }
bool FakeInstrument::faultFromName(const QString &name, Fault *fault) { return enumFromName(name, fault); }
QString FakeInstrument::scenarioName(Scenario scenario) { return enumName(scenario); }
bool FakeInstrument::scenarioFromName(const QString &name, Scenario *scenario) { return enumFromName(name, scenario); }

// ---- set-up ----------------------------------------------------------------

FakeInstrument::FakeInstrument(QObject *parent)
    : QObject(parent)
{
    // Registration lets these types travel through queued signal connections and QVariant.
    qRegisterMetaType<FakeInstrument::Link>();
    qRegisterMetaType<FakeInstrument::Scenario>();
    qRegisterMetaType<FakeInstrument::Phase>();
    // Every time in this class is measured from here: due times, log stamps and the serial outage
    // window.
    m_uptime.start();
    QString error;
    // A failed load of the built-in fixtures does not stop construction; the error is only kept in
    // m_error.
    if (!m_fixtures.load(FakeFixtures::builtInDir(), &error))
        m_error = error;

    m_phaseTimer.setSingleShot(true);
    connect(&m_phaseTimer, &QTimer::timeout, this, &FakeInstrument::onPhaseTimer);
    m_scenarioTimer.setSingleShot(true);
    // Used by the InstrumentTest scenario: startDelayMs after the start, a test begins on its own,
    // but only if the instrument is still idle and no PC has taken control in the meantime.
    connect(&m_scenarioTimer, &QTimer::timeout, this, [this] {
        if (m_phase == Phase::Standby && !m_pcControl) {
            logLine(QStringLiteral("-- the person steps on: test started on the instrument"));
            beginTest(false);
        }
    });
    // Each link has its own three timers: dueTimer releases scheduled replies, holdTimer flushes a
    // merged write that waited alone, and byteTimer feeds slow bytes one at a time.
    for (Link link : {Link::Serial, Link::Tcp}) {
        Out &o = out(link);
        o.dueTimer.setSingleShot(true);
        o.holdTimer.setSingleShot(true);
        o.byteTimer.setSingleShot(true);
        connect(&o.dueTimer, &QTimer::timeout, this, [this, link] { releaseDue(link); });
        connect(&o.holdTimer, &QTimer::timeout, this, [this, link] { flushHeld(link); });
        connect(&o.byteTimer, &QTimer::timeout, this, [this, link] { pumpQueue(link); });
    }
    m_awayTimer.setSingleShot(true);
    // Runs after a TCP outage started by cutLine, to listen again on the same address and port.
    connect(&m_awayTimer, &QTimer::timeout, this, &FakeInstrument::listenAgain);
}

FakeInstrument::~FakeInstrument()
{
    // Closes the descriptors and sockets and stops every timer before the members go.
    stop();
}

void FakeInstrument::setModel(const QString &model)
{
    m_model = model;
    logLine(QStringLiteral("-- model %1").arg(model));
}

// Only stored here; takeModelAfterReconnect applies it on the next serial open or TCP accept. An
// empty model cancels a pending change without a log line.
void FakeInstrument::setModelAfterReconnect(const QString &model)
{
    m_modelAfterReconnect = model;
    if (!model.isEmpty())
        logLine(QStringLiteral("-- model %1 from the next connection on").arg(model));
}

void FakeInstrument::takeModelAfterReconnect(const QString &how)
{
    // Used once: the pending model is cleared after it is applied, so later reconnects keep the
    // model.
    if (m_modelAfterReconnect.isEmpty())
        return;
    logLine(QStringLiteral("-- %1: another instrument answers from now on").arg(how));
    setModel(m_modelAfterReconnect);
    m_modelAfterReconnect.clear();
}

bool FakeInstrument::setFixtureDir(const QString &dir)
{
    // Loads into a temporary, so on failure the fixtures already in use stay unchanged.
    FakeFixtures f;
    QString error;
    if (!f.load(dir, &error)) {
        m_error = error;
        return false;
    }
    m_fixtures = f;
    return true;
}

QDateTime FakeInstrument::now() const
{
    // A clock set by the test makes record times reproducible; otherwise the wall clock is used.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool FakeInstrument::setLogFile(const QString &path)
{
    // The old log file is replaced (and closed by the unique_ptr) only when the new one opens; on
    // failure logging goes on to the previous file.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        m_error = file->errorString();
        return false;
    }
    m_logFile = std::move(file);
    return true;
}

void FakeInstrument::setStoredRecordCount(int count)
{
    // Negative counts become zero, so the batch loops simply run no times.
    m_storedCount = qMax(0, count);
}

// An invalid date leaves that end of the range open when startSerialQuery builds the serial batch.
void FakeInstrument::setSerialBatchRange(const QDate &from, const QDate &to)
{
    m_rangeFrom = from;
    m_rangeTo = to;
}

void FakeInstrument::addFault(Fault fault, const QString &onCommand, int times)
{
    // times below zero means the rule never runs out; a positive count drops by one per hit in
    // takeFault; a rule at zero is ignored. An empty onCommand matches any reply.
    m_faults.append({fault, onCommand, times});
    logLine(QStringLiteral("-- fault %1 on %2, %3")
                .arg(faultName(fault), onCommand.isEmpty() ? QStringLiteral("any reply") : onCommand,
                     times < 0 ? QStringLiteral("always") : QStringLiteral("%1 time(s)").arg(times)));
}

void FakeInstrument::clearFaults()
{
    // The lost request goes too, so state replies are no longer rewritten to standby by
    // queueReply.
    m_faults.clear();
    m_lostRequest.clear();
}

QStringList FakeInstrument::writes() const
{
    // Keeps the lines logBytes wrote for bytes sent on either link; lines dropped by the
    // kMaxLogLines limit are not returned.
    QStringList w;
    for (const QString &line : m_log)
        if (line.contains(QLatin1String(" TX ")))
            w.append(line);
    return w;
}

// ---- links -------------------------------------------------------------------

QString FakeInstrument::startSerial()
{
    // A second call returns the existing path without opening another pseudo-terminal.
    if (m_master >= 0)
        return m_ptyPath;
    // The usual pseudo-terminal sequence: open the master, then grant and unlock the slave before
    // its name is used.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        m_error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        if (master >= 0)
            ::close(master);
        return QString();
    }
    char name[256] = {};
    // The slave path is the device the program under test opens as its serial port.
    if (::ptsname_r(master, name, sizeof name) != 0) {
        m_error = QStringLiteral("no name for the pseudo-terminal");
        ::close(master);
        return QString();
    }
    // Keep a handle on the slave side: the master then never sees a hang-up
    // when the program closes and reopens the port. The line is raw, so no
    // byte is translated or echoed.
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        m_error = QStringLiteral("cannot open %1").arg(QString::fromLocal8Bit(name));
        ::close(master);
        return QString();
    }
    // The return value of tcgetattr is not checked; the line is set raw at 9600 baud either way.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    m_master = master;
    m_slave = slave;
    m_ptyPath = QString::fromLocal8Bit(name);
    // The write notifier stays off until bytes are waiting; onPtyWritable turns it on and off.
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &FakeInstrument::onPtyReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &FakeInstrument::onPtyWritable);
    // Every later open of the slave side is the program opening its port:
    // a connection, as a new client is over TCP. (The fake's own handle was
    // opened above, before the watch.)
    m_openWatch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_openWatch >= 0 && ::inotify_add_watch(m_openWatch, name, IN_OPEN) >= 0) {
        m_openNotifier = new QSocketNotifier(m_openWatch, QSocketNotifier::Read, this);
        connect(m_openNotifier, &QSocketNotifier::activated, this, &FakeInstrument::onLineOpened);
    } else {
        logLine(QStringLiteral("-- the opening of the line cannot be watched: %1")
                    .arg(QString::fromLocal8Bit(strerror(errno))));
    }
    logLine(QStringLiteral("-- serial line on %1 (model %2)").arg(m_ptyPath, m_model));
    // A Batch scenario started before the line existed begins its query now that there is a line
    // to serve it.
    if (m_scenario == Scenario::Batch && m_phase == Phase::Standby)
        startSerialQuery();
    return m_ptyPath;
}

bool FakeInstrument::startTcp(quint16 port)
{
    // Convenience overload that listens on the IPv4 loopback address.
    return startTcp(QHostAddress(QHostAddress::LocalHost), port);
}

void FakeInstrument::onLineOpened()
{
    // The event contents are not examined: any data read counts as an open. All queued events are
    // drained, so several opens since the last activation are handled as one.
    alignas(inotify_event) char buf[4096];
    bool opened = false;
    for (;;) {
        const ssize_t n = ::read(m_openWatch, buf, sizeof buf);
        if (n > 0) {
            opened = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (opened) {
        logLine(QStringLiteral("-- serial: the line was opened"));
        takeModelAfterReconnect(QStringLiteral("serial line opened"));
    }
}

bool FakeInstrument::startTcp(const QHostAddress &address, quint16 port)
{
    // A second call does not open a new server; it reports whether the existing one listens and
    // ignores the new address and port.
    if (m_server)
        return m_server->isListening();
    // Only loopback addresses are accepted, so the fake is never reachable from another host.
    if (!address.isLoopback()) {
        m_error = QStringLiteral("%1 is not a loopback address: the fake listens on loopback only").arg(address.toString());
        return false;
    }
    m_server = new QTcpServer(this);
    // On failure the server is deleted, so a later call can try again.
    if (!m_server->listen(address, port)) {
        m_error = QStringLiteral("%1:%2: %3").arg(address.toString()).arg(port).arg(m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &FakeInstrument::onNewConnection);
    // Keeps the address and port actually bound, so a port of 0 resolves to the real one and
    // listenAgain can reuse it after an outage.
    m_listenAddress = m_server->serverAddress();
    m_listenPort = m_server->serverPort();
    logLine(QStringLiteral("-- tcp on %1:%2 (model %3)").arg(address.toString()).arg(m_server->serverPort()).arg(m_model));
    return true;
}

void FakeInstrument::listenAgain()
{
    // Acts only after cutLine closed the server; a missing or already listening server needs
    // nothing.
    if (!m_server || m_server->isListening())
        return;
    if (m_server->listen(m_listenAddress, m_listenPort)) {
        logLine(QStringLiteral("-- tcp: listening again"));
        return;
    }
    // The address is still held by the system: try again shortly.
    logLine(QStringLiteral("-- tcp: cannot listen again yet: %1").arg(m_server->errorString()));
    // Retries every 10 ms until the port is free again.
    m_awayTimer.start(10);
}

QHostAddress FakeInstrument::tcpAddress() const
{
    return m_server ? m_listenAddress : QHostAddress();
}

quint16 FakeInstrument::tcpPort() const
{
    return m_server ? m_listenPort : 0;
}

bool FakeInstrument::repliesWritten() const
{
    // True only when both links have nothing waiting at any stage: scheduled, merged, queued, not
    // yet taken by the pty, held as late state, or held until released. Bytes already handed to
    // the TCP socket are not checked.
    for (const Out *o : {&m_serialOut, &m_tcpOut}) {
        if (!o->due.isEmpty() || !o->held.isEmpty() || !o->queue.isEmpty() || !o->pending.isEmpty()
            || !o->lateStates.isEmpty() || !o->heldUntilReleased.isEmpty())
            return false;
    }
    return true;
}

void FakeInstrument::stop()
{
    // Timers stop first, so no callback runs while the links are being torn down.
    m_phaseTimer.stop();
    m_scenarioTimer.stop();
    m_awayTimer.stop();
    delete m_openNotifier;
    m_openNotifier = nullptr;
    if (m_openWatch >= 0)
        ::close(m_openWatch);
    m_openWatch = -1;
    resetOut(Link::Serial);
    resetOut(Link::Tcp);
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
    // The socket is disconnected from this object before the abort, so its disconnected signal
    // does not run onSocketGone.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
    }
    delete m_server;
    m_server = nullptr;
    // Partial frames in the readers are dropped so they cannot join input from a later start.
    m_serialReader.clear();
    m_tcpReader.clear();
}

void FakeInstrument::onPtyReadable()
{
    // An opening of the line comes before what was written on it: the
    // program opens its port, then writes.
    if (m_openWatch >= 0)
        onLineOpened();
    QByteArray data;
    char buf[4096];
    // Reads until the master has nothing more, collecting every byte available in one batch.
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            data.append(buf, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // With no open slave, the master stays readable and reads fail with EIO; the notifier is
        // paused for 100 ms so it does not fire in a tight loop.
        if (n < 0 && errno == EIO && m_readNotifier) {
            // Nobody holds the slave side any more; look again shortly.
            m_readNotifier->setEnabled(false);
            QTimer::singleShot(100, this, [this] {
                if (m_readNotifier)
                    m_readNotifier->setEnabled(true);
            });
        }
        break;
    }
    if (data.isEmpty())
        return;
    // During a serial outage input is logged but not fed to the reader, so nothing from the outage
    // is parsed later.
    if (lineDown(Link::Serial)) {
        logBytes(Link::Serial, "RX", data, QStringLiteral("(line down, ignored)"));
        return;
    }
    logBytes(Link::Serial, "RX", data);
    m_serialReader.feed(data);
    fakewire::SerialFrame f;
    // Handles each complete frame in turn; junk skipped before a frame is logged ahead of that
    // frame's handling, keeping the log in byte order.
    while (m_serialReader.next(&f)) {
        const QByteArray junk = m_serialReader.takeJunk();
        if (!junk.isEmpty())
            logBytes(Link::Serial, "--", junk, QStringLiteral("junk skipped"));
        handleSerialFrame(f.raw, f.code, f.payload, f.checksumOk);
        // A reply can cut the line (DisconnectMidRecord); cutLine has cleared the reader, so the
        // rest of this input is not handled.
        if (m_master < 0 || lineDown(Link::Serial))
            break;
    }
    // Junk left after the last complete frame.
    const QByteArray junk = m_serialReader.takeJunk();
    if (!junk.isEmpty())
        logBytes(Link::Serial, "--", junk, QStringLiteral("junk skipped"));
}

void FakeInstrument::onPtyWritable()
{
    Out &o = m_serialOut;
    // Writes as much as the pty accepts; partial writes remove only what was taken.
    while (!o.pending.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, o.pending.constData(), size_t(o.pending.size()));
        if (n > 0) {
            o.pending.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: the line is full; wait until it drains
    }
    // Armed only while bytes remain, since a writable descriptor would otherwise make the notifier
    // fire without end.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!o.pending.isEmpty());
}

void FakeInstrument::onNewConnection()
{
    // One client at a time: each new connection replaces the current one.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *s = m_server->nextPendingConnection();
        if (m_socket) {
            logLine(QStringLiteral("-- tcp: a new client replaces the connected one"));
            // The old socket is disconnected from this first so its disconnected signal cannot
            // clear the new m_socket, and deleteLater is used because it may still be inside a
            // signal.
            m_socket->disconnect(this);
            m_socket->abort();
            m_socket->deleteLater();
        }
        m_socket = s;
        ++m_clientsAccepted;
        // The reader and the output path are reset, so nothing meant for the old client reaches
        // the new one.
        m_tcpReader.clear();
        resetOut(Link::Tcp);
        connect(s, &QTcpSocket::readyRead, this, &FakeInstrument::onSocketReadable);
        connect(s, &QTcpSocket::disconnected, this, &FakeInstrument::onSocketGone);
        logLine(QStringLiteral("-- tcp: client %1:%2 connected").arg(s->peerAddress().toString()).arg(s->peerPort()));
        takeModelAfterReconnect(QStringLiteral("tcp client connected"));
        emit clientConnected();
    }
}

void FakeInstrument::onSocketReadable()
{
    auto *s = qobject_cast<QTcpSocket *>(sender());
    // Signals from a socket that has already been replaced are ignored.
    if (!s || s != m_socket)
        return;
    const QByteArray data = s->readAll();
    logBytes(Link::Tcp, "RX", data);
    m_tcpReader.feed(data);
    QByteArray command;
    bool raw = false;
    // m_socket is checked on each pass because handling a command can close the connection
    // (CloseAfterReply, DisconnectMidRecord), after which the remaining commands are dropped.
    while (m_socket == s && m_tcpReader.next(&command, &raw)) {
        const QByteArray junk = m_tcpReader.takeJunk();
        if (!junk.isEmpty())
            logBytes(Link::Tcp, "--", junk, QStringLiteral("junk skipped"));
        handleNetCommand(command, raw);
    }
    const QByteArray junk = m_tcpReader.takeJunk();
    if (!junk.isEmpty())
        logBytes(Link::Tcp, "--", junk, QStringLiteral("junk skipped"));
}

void FakeInstrument::onSocketGone()
{
    // Same check as onSocketReadable: only the current client's disconnect resets state.
    auto *s = qobject_cast<QTcpSocket *>(sender());
    if (!s || s != m_socket)
        return;
    logLine(QStringLiteral("-- tcp: client disconnected"));
    resetOut(Link::Tcp);
    m_tcpReader.clear();
    m_socket = nullptr;
    s->deleteLater();
    emit clientDisconnected();
}

bool FakeInstrument::lineDown(Link link) const
{
    // Only the serial line has an outage window; a TCP outage is modelled by closing the server in
    // cutLine.
    return link == Link::Serial && m_uptime.elapsed() < m_serialDownUntil;
}

// ---- serial protocol ----------------------------------------------------------

quint8 FakeInstrument::serialStatus() const
{
    // Weighing and Measuring report the same serial code; a phase outside the switch falls back to
    // the standby code.
    switch (m_phase) {
    case Phase::Standby: return 0x01;
    case Phase::Weighing: return 0x02;
    case Phase::WeightDone: return 0x03;
    case Phase::Measuring: return 0x02;
    case Phase::ResultReady: return 0x05;
    case Phase::Querying: return 0x07;
    case Phase::QueryReady: return 0x0A;
    case Phase::QueryEmpty: return 0x09;
    }
    return 0x01;
}

QByteArray FakeInstrument::stateFrame()
{
    // Reading the state has a side effect: a QueryEmpty state is reported once and the phase then
    // goes back to Standby, so the next state query shows standby.
    const QByteArray f = fakewire::stateReply(serialModelCode(m_model), serialStatus());
    if (m_phase == Phase::QueryEmpty)
        setPhase(Phase::Standby); // "no further data" is told once
    return f;
}

static bool validSerialPerson(const QString &text)
{
    // Seven '#'-terminated fields: digits, any text without '#', 0 or 1, then one 1-to-4-digit and
    // three 1-to-3-digit numbers, e.g. "7#Ann#0#170#35#60#2#".
    static const QRegularExpression re(
        QStringLiteral("^\\d+#[^#]*#[01]#\\d{1,4}#\\d{1,3}#\\d{1,3}#\\d{1,3}#$"));
    return re.match(text).hasMatch();
}

void FakeInstrument::handleSerialFrame(const QByteArray &raw, quint8 code, const QByteArray &payload, bool checksumOk)
{
    // Two-digit upper-case hex, e.g. code 0x0a gives "0A"; fault rules and log lines match on this
    // key.
    const QString key = QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    m_commands.append(key);
    emit commandReceived(Link::Serial, key);
    // A frame with a bad checksum is still recorded and signalled, but gets no reply at all.
    if (!checksumOk) {
        logBytes(Link::Serial, "--", raw, QStringLiteral("checksum wrong, command %1 ignored").arg(key));
        return;
    }

    switch (code) {
    case 0x01:
        sendSerial(key, stateFrame());
        return;
    // PC control is granted only from Standby; in any other phase the state frame answers instead.
    case 0x02:
        if (m_phase == Phase::Standby) {
            m_pcControl = true;
            logLine(QStringLiteral("-- under PC control"));
            sendSerial(key, fakewire::frame(0x82));
        } else {
            sendSerial(key, stateFrame()); // busy: the state tells why
        }
        return;
    // A valid record is stored and signalled even when it is refused. Only under PC control is it
    // acknowledged with 0x83, and a test starts only if the instrument is also in Standby.
    case 0x03: {
        bool ok = false;
        const QString text = fakewire::decodeUtf16Payload(payload, &ok);
        if (!ok || !validSerialPerson(text)) {
            logLine(QStringLiteral("-- person record malformed: \"%1\"").arg(text));
            sendSerial(key, stateFrame());
            return;
        }
        m_lastPerson = text;
        emit personRecordReceived(Link::Serial, text);
        if (!m_pcControl) {
            sendSerial(key, stateFrame());
            return;
        }
        sendSerial(key, fakewire::frame(0x83));
        if (m_phase == Phase::Standby) {
            m_pcRecord = m_fixtures.serialPcRecord(text, now());
            beginTest(true);
        }
        return;
    }
    // Starts the measurement only from WeightDone under PC control. A repeat while measuring is
    // acknowledged again; anything else gets the state.
    case 0x04:
        if (m_pcControl && m_phase == Phase::WeightDone) {
            sendSerial(key, fakewire::frame(0x84));
            setPhase(Phase::Measuring);
            m_phaseTimer.start(m_timings.measureMs);
        } else if (m_pcControl && m_phase == Phase::Measuring) {
            sendSerial(key, fakewire::frame(0x84)); // started already
        } else {
            sendSerial(key, stateFrame());
        }
        return;
    // Code minus 5 picks the fixture kind and the reply code is code | 0x80, e.g. 0x07 sends a
    // SerialSegments frame with code 0x87. Without a readable record the state is sent instead.
    case 0x05:
    case 0x06:
    case 0x07:
    case 0x08:
    case 0x09: {
        static const FixtureKind kinds[] = {FixtureKind::SerialPerson, FixtureKind::SerialWholeBody,
                                            FixtureKind::SerialSegments, FixtureKind::SerialChannelImpedance,
                                            FixtureKind::SerialSegmentImpedance};
        const FakeRecord *record = readableRecord();
        if (record)
            sendSerialData(key, quint8(0x80 | code), kinds[code - 0x05], record);
        else
            sendSerial(key, stateFrame());
        return;
    }
    case 0x0A:
        sendSerial(key, fakewire::dataFrame(0x8A, kSoftwareVersion));
        return;
    case 0x0B:
        sendSerial(key, fakewire::dataFrame(0x8B, kHardwareVersion));
        return;
    // Acknowledged first, then PC control is left. A result whose last part has already been
    // written is consumed.
    case 0x0C:
        sendSerial(key, fakewire::frame(0x8C));
        if (m_pcControl)
            leavePcControl();
        if (m_phase == Phase::ResultReady && m_measurementDelivered)
            finishMeasurementRead();
        return;
    // Consumes the delivered measurement or moves the query cursor on, but only after the cursor's
    // last part (0x89) was written; otherwise the command is just acknowledged. Passing the last
    // record sets QueryEmpty and finishes the Batch scenario.
    case 0x0D:
        sendSerial(key, fakewire::frame(0x8D));
        if (m_phase == Phase::ResultReady && m_measurementDelivered) {
            finishMeasurementRead();
        } else if (m_phase == Phase::QueryReady && m_cursorDelivered) {
            ++m_serialCursor;
            m_cursorDelivered = false;
            if (m_serialCursor >= m_serialBatch.size()) {
                setPhase(Phase::QueryEmpty);
                finishScenarioIf(Scenario::Batch);
            }
        }
        return;
    // The payload must be exactly one digit followed by '#', e.g. "3#" sets 3 kg; anything else is
    // answered with the state.
    case 0x0E:
        if (payload.size() == 2 && payload.at(0) >= '0' && payload.at(0) <= '9' && payload.at(1) == '#') {
            m_clothes = payload.at(0) - '0';
            logLine(QStringLiteral("-- clothes weight %1 kg").arg(m_clothes));
            emit clothesWeightReceived(m_clothes);
            sendSerial(key, fakewire::frame(0x8E));
        } else {
            logLine(QStringLiteral("-- clothes weight frame malformed"));
            sendSerial(key, stateFrame());
        }
        return;
    default:
        logLine(QStringLiteral("-- unknown command %1, answered with the state").arg(key));
        sendSerial(key, stateFrame());
        return;
    }
}

// The new measurement wins in ResultReady; in QueryReady it is the stored record under the cursor.
// Any other phase has nothing to read.
const FakeRecord *FakeInstrument::readableRecord()
{
    if (m_phase == Phase::ResultReady && m_haveMeasurement)
        return &m_measurement;
    if (m_phase == Phase::QueryReady && m_serialCursor < m_serialBatch.size())
        return &m_serialBatch.at(m_serialCursor);
    return nullptr;
}

// Wraps a finished frame in a Reply; all delays and faults are applied later, in queueReply and
// emitReply.
void FakeInstrument::sendSerial(const QString &key, const QByteArray &frame, bool recordPart, bool finishesRecord,
                                std::function<void()> onWritten)
{
    Reply r;
    r.bytes = frame;
    r.key = key;
    r.recordPart = recordPart;
    r.finishesRecord = finishesRecord;
    r.onWritten = std::move(onWritten);
    queueReply(Link::Serial, r);
}

// The text and the data code are kept beside the frame so AwkwardLengths can rebuild the frame at
// another length.
void FakeInstrument::sendSerialData(const QString &key, quint8 code, FixtureKind kind, const FakeRecord *record)
{
    Reply r;
    r.key = key;
    r.recordPart = true;
    r.dataCode = code;
    r.ascii = m_fixtures.text(kind, *record).toLatin1();
    r.bytes = fakewire::dataFrame(code, r.ascii);
    // Only the 0x89 frame completes a record. Its onWritten marks the measurement or the cursor
    // record as delivered, counts it, signals it and, for a new test, finishes the matching test
    // scenario.
    if (code == 0x89) {
        r.finishesRecord = true;
        const int storedIndex = record->storedIndex;
        // Comparing addresses tells the live measurement apart from a batch record.
        const bool measurement = record == &m_measurement;
        r.onWritten = [this, storedIndex, measurement] {
            if (measurement)
                m_measurementDelivered = true;
            else
                m_cursorDelivered = true;
            ++m_delivered;
            logLine(QStringLiteral("-- record delivered (%1)")
                        .arg(measurement ? QStringLiteral("new test") : QStringLiteral("stored %1").arg(storedIndex)));
            emit recordDelivered(Link::Serial, storedIndex);
            if (measurement)
                finishScenarioIf(m_testIsPc ? Scenario::PcControlledTest : Scenario::InstrumentTest);
        };
    }
    queueReply(Link::Serial, r);
}

// ---- TCP protocol ------------------------------------------------------------

int FakeInstrument::netStatus() const
{
    // Standby reports 10 under PC control and 0 otherwise; QueryEmpty also reports 0.
    switch (m_phase) {
    case Phase::Standby: return m_pcControl ? 10 : 0;
    case Phase::Weighing: return 1;
    case Phase::WeightDone: return 2;
    case Phase::Measuring: return 3;
    case Phase::ResultReady: return 4;
    case Phase::Querying: return 5;
    case Phase::QueryReady: return 6;
    case Phase::QueryEmpty: return 0;
    }
    return 0;
}

QString FakeInstrument::netStatusText() const
{
    return QStringLiteral("STATUS#%1").arg(netStatus());
}

// f holds the fields after the command word: at least 7, the first not empty, the third 1 or 2,
// the fourth an integer 0 to 150, the fifth a number between 0 and 300 exclusive, the sixth an
// integer 0 to 9. E.g. "INFORM#A1#Ann#2#40#168.5#1#x" passes.
static bool validInform(const QStringList &f)
{
    if (f.size() < 7 || f.at(0).isEmpty())
        return false;
    if (f.at(2) != QLatin1String("1") && f.at(2) != QLatin1String("2"))
        return false;
    bool ageOk = false, heightOk = false, clothesOk = false;
    const int age = f.at(3).toInt(&ageOk);
    const double height = f.at(4).toDouble(&heightOk);
    const int clothes = f.at(5).toInt(&clothesOk);
    return ageOk && age >= 0 && age <= 150 && heightOk && height > 0 && height < 300 && clothesOk && clothes >= 0
           && clothes <= 9;
}

void FakeInstrument::handleNetCommand(const QByteArray &command, bool raw)
{
    // For a raw command the whole text is the word; otherwise the word is the part before the
    // first '#', and fields are the '#'-separated parts after it.
    const QString text = QString::fromUtf8(command);
    m_commands.append(text);
    emit commandReceived(Link::Tcp, text);
    const QString word = raw ? text : text.section(QLatin1Char('#'), 0, 0);
    const QStringList fields = text.split(QLatin1Char('#')).mid(1);

    // Applies the same report-once rule for QueryEmpty as stateFrame.
    const auto status = [this] {
        const QString s = netStatusText();
        if (m_phase == Phase::QueryEmpty)
            setPhase(Phase::Standby);
        return s;
    };

    if (word == QLatin1String("STATUS")) {
        sendNet(word, status());
    } else if (word == QLatin1String("GETTYP")) {
        // The K4 answers with the bare family name, as older firmware does.
        sendNet(word, QStringLiteral("YP#") + (m_model == kModelK4 ? QStringLiteral("BCA") : m_model));
    } else if (word == QLatin1String("PCCTRL")) {
        // Refused while a TCP batch is open, as well as outside Standby.
        if (m_phase == Phase::Standby && !m_netBatchOn) {
            m_pcControl = true;
            logLine(QStringLiteral("-- under PC control"));
            sendNet(word, QStringLiteral("PCCTRL#OK"));
        } else {
            sendNet(word, QStringLiteral("PCCTRL#NO"));
        }
    } else if (word == QLatin1String("INFORM")) {
        if (!validInform(fields)) {
            logLine(QStringLiteral("-- person record malformed: \"%1\"").arg(text));
            sendNet(word, QStringLiteral("INFORM#ER"));
            return;
        }
        // Keeps the text from the first '#' on, e.g. "#A1#Ann#2#40#168.5#1#x".
        m_lastPerson = text.mid(word.size());
        emit personRecordReceived(Link::Tcp, m_lastPerson);
        // A refused record is still stored and signalled before the NO.
        if (!m_pcControl || m_phase != Phase::Standby) {
            sendNet(word, QStringLiteral("INFORM#NO"));
            return;
        }
        // The clothes weight comes from the sixth field, already range-checked by validInform.
        m_clothes = fields.at(5).toInt();
        m_pcRecord = m_fixtures.netPcRecord(fields, now());
        sendNet(word, QStringLiteral("INFORM#OK"));
        beginTest(true);
    } else if (word == QLatin1String("STTEST")) {
        if (m_pcControl && m_phase == Phase::WeightDone) {
            setPhase(Phase::Measuring);
            m_phaseTimer.start(m_timings.measureMs);
        }
        sendNet(word, status());
    } else if (word == QLatin1String("ETDATA") || word == QLatin1String("ETDZKD")) {
        const bool impedances = word == QLatin1String("ETDZKD");
        const FakeRecord *record = nullptr;
        bool netBatch = false;
        if (m_netBatchOn && m_netCursor < m_netBatch.size()) {
            record = &m_netBatch.at(m_netCursor);
            netBatch = true;
        } else {
            record = readableRecord();
        }
        if (!record) {
            sendNet(word, status());
            return;
        }
        const FixtureKind kind = impedances ? FixtureKind::NetImpedance : FixtureKind::NetResult;
        const QString reply = (impedances ? QStringLiteral("MYDZKD#") : QStringLiteral("MYDATA#"))
                              + m_fixtures.text(kind, *record);
        std::function<void()> onWritten;
        if (impedances) {
            const int storedIndex = record->storedIndex;
            const bool measurement = record == &m_measurement;
            onWritten = [this, storedIndex, measurement, netBatch] {
                ++m_delivered;
                logLine(QStringLiteral("-- record delivered (%1)")
                            .arg(measurement ? QStringLiteral("new test")
                                             : QStringLiteral("stored %1").arg(storedIndex)));
                emit recordDelivered(Link::Tcp, storedIndex);
                if (measurement) {
                    const Scenario s = m_testIsPc ? Scenario::PcControlledTest : Scenario::InstrumentTest;
                    m_measurementDelivered = true;
                    finishMeasurementRead();
                    finishScenarioIf(s);
                } else if (netBatch) {
                    if (++m_netCursor >= m_netBatch.size())
                        finishScenarioIf(Scenario::Batch);
                } else if (++m_serialCursor >= m_serialBatch.size()) {
                    // A record of the instrument's own query, fetched over TCP.
                    setPhase(Phase::QueryEmpty);
                    finishScenarioIf(Scenario::Batch);
                }
            };
        }
        sendNet(word, reply, true, impedances, onWritten);
    } else if (word == QLatin1String("BATCHD")) {
        QDate from, to;
        bool ok = fields.size() == 1 && fields.at(0) == QLatin1String("ALL");
        if (!ok && fields.size() >= 4) {
            from = QDate::fromString(fields.at(2), QStringLiteral("yyyy-M-d"));
            to = QDate::fromString(fields.at(3), QStringLiteral("yyyy-M-d"));
            ok = from.isValid() && to.isValid();
        }
        // Refused when malformed, when the instrument is not in Standby, or when it is under PC
        // control.
        if (!ok || m_phase != Phase::Standby || m_pcControl) {
            logLine(QStringLiteral("-- batch refused (%1)").arg(ok ? QStringLiteral("busy") : QStringLiteral("malformed")));
            sendNet(word, QStringLiteral("BATCHD#NO"));
            return;
        }
        m_netBatch.clear();
        // With ALL both dates stay invalid and every stored record is taken; otherwise the date
        // range includes both ends.
        for (int i = 0; i < m_storedCount; ++i) {
            const FakeRecord r = m_fixtures.storedRecord(i, m_storedCount);
            if (!from.isValid() || (r.time.date() >= from && r.time.date() <= to))
                m_netBatch.append(r);
        }
        m_netCursor = 0;
        m_netBatchOn = true;
        logLine(QStringLiteral("-- batch of %1 record(s)").arg(m_netBatch.size()));
        sendNet(word, QStringLiteral("BATCHD#%1").arg(m_netBatch.size()));
        // An empty batch finishes the Batch scenario at once.
        if (m_netBatch.isEmpty())
            finishScenarioIf(Scenario::Batch);
    } else if (word == QLatin1String("BTDATA")) {
        // BTDATA reads the current record without moving the cursor; only a written ETDZKD reply
        // moves it.
        if (m_netBatchOn && m_netCursor < m_netBatch.size())
            sendNet(word, QStringLiteral("MYDATA#") + m_fixtures.text(FixtureKind::NetResult, m_netBatch.at(m_netCursor)),
                    true);
        else if (m_netBatchOn)
            sendNet(word, QStringLiteral("STATUS#7")); // no further record
        else
            sendNet(word, status());
    } else if (word == QLatin1String("STOPBA")) {
        // Only closes the batch; the cursor and records are reset by the next BATCHD.
        if (m_netBatchOn)
            logLine(QStringLiteral("-- batch ended"));
        m_netBatchOn = false;
        sendNet(word, status());
    } else if (word == QLatin1String("CANCEL") || word == QLatin1String("cancelTest")) {
        if (m_pcControl) {
            leavePcControl();
            sendNet(word, QStringLiteral("CANCEL#OK"));
        } else {
            sendNet(word, QStringLiteral("CANCEL#NO"));
        }
    } else {
        // Unlike the serial side, an unknown TCP word gets no reply at all.
        logLine(QStringLiteral("-- unknown command \"%1\", not answered").arg(text));
    }
}

void FakeInstrument::sendNet(const QString &key, const QString &text, bool recordPart, bool finishesRecord,
                             std::function<void()> onWritten)
{
    Reply r;
    // TCP replies are sent as UTF-8 text.
    r.bytes = text.toUtf8();
    r.key = key;
    r.recordPart = recordPart;
    r.finishesRecord = finishesRecord;
    r.onWritten = std::move(onWritten);
    queueReply(Link::Tcp, r);
}

// ---- output path ----------------------------------------------------------------

void FakeInstrument::queueReply(Link link, Reply reply)
{
    // During a serial outage replies are discarded, not delayed.
    if (lineDown(link)) {
        logLine(QStringLiteral("-- line down: reply to %1 not sent").arg(reply.key));
        return;
    }
    Out &o = out(link);
    const qint64 now = m_uptime.elapsed();
    // LateState: the answer to a state query waits for the next command and
    // goes out after that command's reply (one of which, the named one, is
    // lost), so the program reads it as the answer to the later command.
    const bool stateReply = reply.key == QLatin1String(link == Link::Serial ? "01" : "STATUS");
    // What an idle instrument answers to a state query on this link.
    const QByteArray standby = link == Link::Serial ? fakewire::stateReply(serialModelCode(m_model), 0x01)
                                                    : QByteArrayLiteral("STATUS#0");
    // After a lost reply, state replies report standby until the lost command is sent again.
    if (!m_lostRequest.isEmpty()) {
        if (reply.key == m_lostRequest) {
            // Asked again: the instrument sends what was lost, and its state
            // is its own again.
            logLine(QStringLiteral("-- %1 asked again").arg(reply.key));
            m_lostRequest.clear();
        } else if (stateReply) {
            // Having taken the request whose answer was lost, the instrument
            // counts itself as sending and reports standby.
            reply.bytes = standby;
        }
    }
    // Late state replies from earlier are taken now: this command is the one that releases them.
    const QList<Reply> released = o.lateStates;
    o.lateStates.clear();
    // Released late replies are scheduled replyDelayMs from now, behind anything already appended
    // for this command, so they follow its reply.
    auto releaseLate = [&] {
        for (Reply late : released) {
            logLine(QStringLiteral("-- late state reply to %1 released by the command %2").arg(late.key, reply.key));
            // It tells the state the instrument has when it is written.
            if (!m_lostRequest.isEmpty())
                late.bytes = standby;
            o.due.append(qMakePair(now + m_timings.replyDelayMs, late));
        }
        if (!o.due.isEmpty())
            o.dueTimer.start(qMax<qint64>(0, o.due.first().first - now));
    };
    // Only looked at while a LateState rule still has uses left.
    if (faultActive(Fault::LateState)) {
        // This state reply waits for the next command; older late ones held before go out now.
        if (stateReply) {
            logLine(QStringLiteral("-- fault LateState: the %1 reply to %2 held for the next command")
                        .arg(link == Link::Serial ? QStringLiteral("serial") : QStringLiteral("tcp"), reply.key));
            o.lateStates.append(reply);
            releaseLate();
            return;
        }
        // The named command's reply is never written; any earlier late state reply goes out in its
        // place.
        if (takeFault(Fault::LateState, link, reply.key, reply.recordPart)) {
            logLine(QStringLiteral("-- reply to %1 lost").arg(reply.key));
            m_lostRequest = reply.key;
            releaseLate();
            return;
        }
    }
    // This reply is appended before the late ones, so it is written first at the same due time.
    if (!released.isEmpty()) {
        o.due.append(qMakePair(now + m_timings.replyDelayMs, reply));
        releaseLate();
        return;
    }
    // Set when a LateEcho sent an earlier record part again; the reply that waited for this
    // command is moved to the front and made due now.
    if (o.echoPending) {
        // LateEcho: the command answering the echo came; the reply that
        // waited goes out now and this one is held.
        o.echoPending = false;
        for (int i = 0; i < o.due.size(); ++i) {
            if (o.due.at(i).second.echoed) {
                QPair<qint64, Reply> waiting = o.due.takeAt(i);
                waiting.first = now;
                o.due.prepend(waiting);
                // This reply is marked to be held, so emitReply merges it with the reply that
                // follows.
                reply.heldBack = true;
                break;
            }
        }
    }
    qint64 at = now + m_timings.replyDelayMs;
    // LateReplies: the reply hit comes lateReplyMs late; while a late one
    // waits, every reply keeps its place behind it, each lateReplyMs after
    // the one before (an instrument that answers a poller one answer a tick).
    const bool late = takeFault(Fault::LateReplies, link, reply.key, reply.recordPart);
    // Example with lateReplyMs 200: a hit at now=1000 gives at=1200 and lateAt=1200. A reply at
    // now=1100 then gets max(1100+replyDelayMs, 1400)=1400. Once now passes lateAt, normal timing
    // returns.
    if (late || o.lateAt >= now) {
        at = qMax(late ? now + m_timings.lateReplyMs : at, o.lateAt + m_timings.lateReplyMs);
        o.lateAt = at;
        logLine(QStringLiteral("-- reply to %1 written %2 ms late").arg(reply.key).arg(at - now));
    }
    o.due.append(qMakePair(at, reply));
    // The timer aims at the head of the list, which releaseDue treats as the next due entry.
    o.dueTimer.start(qMax<qint64>(0, o.due.first().first - now));
}

void FakeInstrument::releaseDue(Link link)
{
    Out &o = out(link);
    const qint64 t = m_uptime.elapsed();
    // Takes entries from the head while they are due, in list order; it stops at the first one not
    // yet due, even if a later entry is.
    while (!o.due.isEmpty() && o.due.first().first <= t) {
        Reply r = o.due.takeFirst().second;
        emitReply(link, r);
    }
    if (!o.due.isEmpty())
        o.dueTimer.start(int(qMax<qint64>(0, o.due.first().first - t)));
}

// Only checks for a rule with uses left; unlike takeFault it uses none up.
bool FakeInstrument::faultActive(Fault fault) const
{
    for (const FaultRule &rule : m_faults) {
        if (rule.fault == fault && rule.times != 0)
            return true;
    }
    return false;
}

// Consumes one use of the first matching rule. A rule with no command matches any reply, except
// that DisconnectMidRecord then hits only record parts. Named commands compare case-insensitively
// with the key, so "0a" matches "0A".
bool FakeInstrument::takeFault(Fault fault, Link link, const QString &key, bool recordPart)
{
    for (FaultRule &rule : m_faults) {
        if (rule.fault != fault || rule.times == 0)
            continue;
        const bool applies = rule.onCommand.isEmpty()
                                 ? (fault != Fault::DisconnectMidRecord || recordPart)
                                 : rule.onCommand.compare(key, Qt::CaseInsensitive) == 0;
        if (!applies)
            continue;
        if (rule.times > 0)
            --rule.times;
        logLine(QStringLiteral("-- fault %1 on the %2 reply to %3")
                    .arg(faultName(fault), link == Link::Serial ? QStringLiteral("serial") : QStringLiteral("tcp"), key));
        return true;
    }
    return false;
}

void FakeInstrument::emitReply(Link link, Reply r)
{
    Out &o = out(link);
    // LateEcho applies only to a new non-record reply not yet echoed, and only once a record part
    // has been written before the last one. That earlier part is written again and the reply is
    // rescheduled mergeHoldMs later.
    if (!r.released && !r.recordPart && !r.echoed && !o.parts[0].isEmpty()
        && takeFault(Fault::LateEcho, link, r.key, r.recordPart)) {
        // The answer to a request that went out twice comes late, on its
        // own. The reply itself waits for the command that answers the echo
        // (or mergeHoldMs at the most); the reply to that command is then
        // held back and goes out together with the one after it.
        logLine(QStringLiteral("-- an earlier record part written again before the reply to %1").arg(r.key));
        enqueueBytes(link, o.parts[0], false);
        r.echoed = true;
        o.echoPending = true;
        const qint64 at = m_uptime.elapsed() + m_timings.mergeHoldMs;
        int i = 0;
        // Inserted after every entry due at or before the new time, keeping the list in time
        // order.
        while (i < o.due.size() && o.due.at(i).first <= at)
            ++i;
        o.due.insert(i, qMakePair(at, r));
        if (!o.dueTimer.isActive())
            o.dueTimer.start(m_timings.mergeHoldMs);
        return;
    }
    // Released replies skip the hold, drop and close faults, so a reply that was held once goes
    // out after its release.
    if (!r.released) {
        // HoldReply: the instrument is busy with the request held and does
        // not answer it again meanwhile.
        for (const Reply &held : qAsConst(o.heldUntilReleased)) {
            if (held.key == r.key) {
                logLine(QStringLiteral("-- reply to %1 not written: the one before is held").arg(r.key));
                return;
            }
        }
        if (takeFault(Fault::HoldReply, link, r.key, r.recordPart)) {
            logLine(QStringLiteral("-- reply to %1 held until released").arg(r.key));
            o.heldUntilReleased.append(r);
            return;
        }
    }
    if (!r.released && takeFault(Fault::DropReply, link, r.key, r.recordPart)) {
        logLine(QStringLiteral("-- reply to %1 dropped").arg(r.key));
        return;
    }
    // CloseAfterReply applies only to TCP; it is consumed here and acted on after the reply is
    // written.
    const bool closeAfter =
        !r.released && link == Link::Tcp && takeFault(Fault::CloseAfterReply, link, r.key, r.recordPart);
    // A released reply only gets block framing; no other fault changes it and it is not merged or
    // slowed.
    if (r.released) {
        // Late: written as it is.
        enqueueBytes(link, link == Link::Tcp && m_framing == ReplyFraming::Block ? fakewire::block(r.bytes) : r.bytes,
                     false);
        if (r.onWritten)
            r.onWritten();
        return;
    }
    QByteArray bytes = r.bytes;
    // AwkwardLengths only touches data frames, which are the only replies with a data code.
    if (link == Link::Serial && r.dataCode && takeFault(Fault::AwkwardLengths, link, r.key, r.recordPart)) {
        const int length = r.dataCode == 0x85 ? kPersonFrameLength : kDataFrameLength;
        bytes = fakewire::dataFrame(r.dataCode, r.ascii, length);
        if (bytes.size() != length)
            logLine(QStringLiteral("-- text too long for a %1-byte frame: sent with %2 bytes").arg(length).arg(bytes.size()));
    }
    // Adds one to the byte three from the end (0xFF wraps to 0x00).
    if (link == Link::Serial && takeFault(Fault::BadChecksum, link, r.key, r.recordPart))
        bytes[bytes.size() - 3] = char(quint8(bytes.at(bytes.size() - 3)) + 1);
    // Block framing comes before Garbage, so the junk lies outside the block.
    if (link == Link::Tcp && m_framing == ReplyFraming::Block)
        bytes = fakewire::block(bytes);
    if (takeFault(Fault::Garbage, link, r.key, r.recordPart))
        bytes.prepend(link == Link::Serial ? kSerialJunk : kNetJunk);
    // Only the first half is written, e.g. 104 of 208 bytes, then the line is cut. onWritten does
    // not run, so the record is not counted as delivered.
    if (takeFault(Fault::DisconnectMidRecord, link, r.key, r.recordPart)) {
        cutLine(link, bytes.left(bytes.size() / 2));
        return;
    }
    const bool slow = takeFault(Fault::SlowBytes, link, r.key, r.recordPart);
    // Keeps the last two record parts written; parts[0], the one before the last, is what LateEcho
    // sends again.
    if (r.recordPart) {
        o.parts[0] = o.parts[1];
        o.parts[1] = bytes;
    }
    // The first held reply waits alone up to mergeHoldMs; the next reply is written together with
    // it in one chunk. A hold while bytes are already held merges instead.
    const bool hold = r.heldBack || takeFault(Fault::MergedWrites, link, r.key, r.recordPart);
    if (hold && o.held.isEmpty()) {
        o.held = bytes;
        o.holdTimer.start(m_timings.mergeHoldMs);
    } else {
        if (!o.held.isEmpty()) {
            bytes.prepend(o.held);
            o.held.clear();
            o.holdTimer.stop();
        }
        enqueueBytes(link, bytes, slow);
    }
    // Runs once the bytes are handed to the output path, even if they are still held or queued.
    if (r.onWritten)
        r.onWritten();
    // The connection closes only after this reply has been queued.
    if (closeAfter) {
        // The instrument ends the session itself: the PC that controlled it
        // is gone with the connection.
        if (m_pcControl) {
            logLine(QStringLiteral("-- the instrument lets PC control go with the connection"));
            leavePcControl();
        }
        cutLine(link, QByteArray());
    }
}

// Each held reply goes out flagged as released, so it is written as it is and no fault holds it
// again. The list is copied and cleared first, so replies held again during the loop are not
// released in this call.
void FakeInstrument::releaseHeldReplies()
{
    for (Link link : {Link::Serial, Link::Tcp}) {
        Out &o = out(link);
        const QList<Reply> held = o.heldUntilReleased;
        o.heldUntilReleased.clear();
        for (Reply r : held) {
            logLine(QStringLiteral("-- reply to %1 released, late").arg(r.key));
            r.released = true;
            emitReply(link, r);
        }
    }
}

// The hold time ran out with no next reply: the held bytes go out alone.
void FakeInstrument::flushHeld(Link link)
{
    Out &o = out(link);
    o.holdTimer.stop();
    if (o.held.isEmpty())
        return;
    const QByteArray bytes = o.held;
    o.held.clear();
    enqueueBytes(link, bytes, false);
}

// With an empty queue and no slow write, bytes are written at once; otherwise they join the queue
// so they keep their order behind slow bytes.
void FakeInstrument::enqueueBytes(Link link, const QByteArray &bytes, bool slow)
{
    Out &o = out(link);
    if (o.queue.isEmpty() && !slow) {
        writeNow(link, bytes);
        return;
    }
    o.queue.append({bytes, slow});
    // When the byte timer is running, its next tick continues the queue.
    if (!o.byteTimer.isActive())
        pumpQueue(link);
}

// Plain chunks are written whole; a slow chunk goes out one byte per byteDelayMs tick. E.g. a
// 10-byte slow chunk at 5 ms ends about 45 ms after its first byte.
void FakeInstrument::pumpQueue(Link link)
{
    Out &o = out(link);
    while (!o.queue.isEmpty()) {
        Chunk &c = o.queue.first();
        if (!c.slow) {
            const QByteArray bytes = c.bytes;
            o.queue.removeFirst();
            writeNow(link, bytes);
            continue;
        }
        writeNow(link, c.bytes.left(1));
        c.bytes.remove(0, 1);
        if (c.bytes.isEmpty())
            o.queue.removeFirst();
        // The timer restarts only while something remains; a plain chunk behind a slow one waits
        // for the next tick.
        if (!o.queue.isEmpty())
            o.byteTimer.start(m_timings.byteDelayMs);
        return;
    }
}

void FakeInstrument::writeNow(Link link, const QByteArray &bytes)
{
    // Empty writes are ignored, e.g. from cutLine when nothing was waiting.
    if (bytes.isEmpty())
        return;
    if (link == Link::Serial) {
        if (m_master < 0)
            return;
        logBytes(link, "TX", bytes);
        // Added to pending and written as far as the pty accepts; the rest waits for the write
        // notifier.
        m_serialOut.pending.append(bytes);
        onPtyWritable();
    } else {
        // Without a connected client the bytes are logged and discarded.
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
            logBytes(link, "--", bytes, QStringLiteral("no client, not sent"));
            return;
        }
        logBytes(link, "TX", bytes);
        m_socket->write(bytes);
    }
}

void FakeInstrument::cutLine(Link link, const QByteArray &partial)
{
    Out &o = out(link);
    // What was already on its way goes out first, then half the record part.
    QByteArray before = o.held;
    for (const Chunk &c : qAsConst(o.queue))
        before.append(c.bytes);
    o.held.clear();
    o.queue.clear();
    o.holdTimer.stop();
    o.byteTimer.stop();
    writeNow(link, before);
    writeNow(link, partial);
    // Replies not yet released never go out on this connection.
    o.due.clear();
    o.dueTimer.stop();
    if (link == Link::Serial) {
        // The serial line is silent for outageMs: lineDown ignores input and queueReply discards
        // replies until then.
        m_serialDownUntil = m_uptime.elapsed() + m_timings.outageMs;
        m_serialReader.clear();
        logLine(QStringLiteral("-- serial line cut in the middle of a record; silent for %1 ms").arg(m_timings.outageMs));
    } else {
        if (m_socket) {
            logLine(partial.isEmpty() ? QStringLiteral("-- tcp connection closed by the instrument after its reply")
                                      : QStringLiteral("-- tcp connection closed in the middle of a record"));
            // Flushed before the close so the partial record actually reaches the client.
            m_socket->flush();
            m_socket->disconnectFromHost();
        }
        // With a network outage set, the server also stops listening; listenAgain reopens it
        // through m_awayTimer.
        if (m_timings.netOutageMs > 0 && m_server && m_server->isListening()) {
            // The instrument stays away: no one listens at its address.
            m_server->close();
            m_awayTimer.start(m_timings.netOutageMs);
            logLine(QStringLiteral("-- tcp: not listening for %1 ms").arg(m_timings.netOutageMs));
        }
    }
    emit lineCut(link);
}

void FakeInstrument::resetOut(Link link)
{
    // Everything waiting on the link is discarded, and lateAt -1 ends any chain of late replies.
    // parts and echoPending are not touched.
    Out &o = out(link);
    o.due.clear();
    o.held.clear();
    o.lateStates.clear();
    o.heldUntilReleased.clear();
    o.lateAt = -1;
    o.queue.clear();
    o.pending.clear();
    o.dueTimer.stop();
    o.holdTimer.stop();
    o.byteTimer.stop();
}

// ---- the instrument ---------------------------------------------------------------

void FakeInstrument::setPhase(Phase phase)
{
    // Setting the same phase logs and signals nothing.
    if (m_phase == phase)
        return;
    m_phase = phase;
    logLine(QStringLiteral("-- phase %1 (serial status %2, tcp STATUS#%3)")
                .arg(enumName(phase))
                .arg(serialStatus(), 2, 16, QLatin1Char('0'))
                .arg(netStatus()));
    emit phaseChanged(phase);
}

// The earlier measurement is forgotten; weighing lasts weighMs before onPhaseTimer moves on.
void FakeInstrument::beginTest(bool pcControlled)
{
    m_testIsPc = pcControlled;
    m_haveMeasurement = false;
    m_measurementDelivered = false;
    setPhase(Phase::Weighing);
    m_phaseTimer.start(m_timings.weighMs);
}

void FakeInstrument::onPhaseTimer()
{
    // Weighing moves to WeightDone. A test started on the instrument measures after weightShownMs;
    // a PC test waits for 04 or STTEST.
    switch (m_phase) {
    case Phase::Weighing:
        setPhase(Phase::WeightDone);
        if (!m_testIsPc)
            m_phaseTimer.start(m_timings.weightShownMs); // under PC control: wait for the start command
        break;
    case Phase::WeightDone:
        setPhase(Phase::Measuring);
        m_phaseTimer.start(m_timings.measureMs);
        break;
    case Phase::Measuring:
        // The PC test yields the record built from the person sent by the PC, otherwise a fixture
        // record. It is stamped now, and storedIndex -1 marks it as a new test.
        m_measurement = m_testIsPc ? m_pcRecord : m_fixtures.fixtureRecord(now());
        m_measurement.time = now();
        m_measurement.storedIndex = -1;
        m_haveMeasurement = true;
        m_measurementDelivered = false;
        setPhase(Phase::ResultReady);
        break;
    case Phase::Querying:
        // Querying ends with records ready or, for an empty batch, QueryEmpty and the Batch
        // scenario finished.
        setPhase(m_serialBatch.isEmpty() ? Phase::QueryEmpty : Phase::QueryReady);
        if (m_serialBatch.isEmpty())
            finishScenarioIf(Scenario::Batch);
        break;
    default:
        break;
    }
}

// The result is consumed and the instrument returns to Standby; a K3 also leaves PC control after
// a PC test.
void FakeInstrument::finishMeasurementRead()
{
    m_haveMeasurement = false;
    m_measurementDelivered = false;
    if (m_testIsPc && m_model == kModelK3 && m_pcControl) {
        // The K3 leaves PC control by itself once its result has been read.
        m_pcControl = false;
        logLine(QStringLiteral("-- PC control left after the result (K3)"));
    }
    setPhase(Phase::Standby);
}

// A running PC test is abandoned and the phase returns to Standby; a test started on the
// instrument, or a result already ready, is left alone.
void FakeInstrument::leavePcControl()
{
    m_pcControl = false;
    logLine(QStringLiteral("-- PC control cancelled"));
    if (m_testIsPc && (m_phase == Phase::Weighing || m_phase == Phase::WeightDone || m_phase == Phase::Measuring)) {
        m_phaseTimer.stop();
        logLine(QStringLiteral("-- running test abandoned"));
        setPhase(Phase::Standby);
    }
}

void FakeInstrument::startSerialQuery()
{
    m_serialBatch.clear();
    // Stored records whose dates fall within the set range, both ends included and either end
    // optional.
    for (int i = 0; i < m_storedCount; ++i) {
        const FakeRecord r = m_fixtures.storedRecord(i, m_storedCount);
        const QDate d = r.time.date();
        if ((!m_rangeFrom.isValid() || d >= m_rangeFrom) && (!m_rangeTo.isValid() || d <= m_rangeTo))
            m_serialBatch.append(r);
    }
    m_serialCursor = 0;
    m_cursorDelivered = false;
    logLine(QStringLiteral("-- query on the instrument: %1 record(s)").arg(m_serialBatch.size()));
    // The M4 passes through Querying at once by calling onPhaseTimer directly; other models wait
    // queryMs.
    if (m_model == kModelM4) {
        // The M4 offers its records without a query screen.
        setPhase(Phase::Querying);
        onPhaseTimer();
    } else {
        setPhase(Phase::Querying);
        m_phaseTimer.start(m_timings.queryMs);
    }
}

void FakeInstrument::startScenario(Scenario scenario)
{
    // Resets the test, PC control and batch state; fault rules, outputs and links are left as they
    // are.
    m_phaseTimer.stop();
    m_scenarioTimer.stop();
    m_scenario = scenario;
    m_pcControl = false;
    m_haveMeasurement = false;
    m_measurementDelivered = false;
    m_netBatchOn = false;
    m_netBatch.clear();
    m_serialBatch.clear();
    // Both cursors start at the first record of any later batch.
    m_serialCursor = m_netCursor = 0;
    m_cursorDelivered = false;
    logLine(QStringLiteral("-- scenario %1").arg(scenarioName(scenario)));
    setPhase(Phase::Standby);
    switch (scenario) {
    case Scenario::InstrumentTest:
        m_scenarioTimer.start(m_timings.startDelayMs);
        break;
    case Scenario::Batch:
        // On the serial line the operator queries the records on the
        // instrument; over TCP the program asks with "BATCHD".
        if (m_master >= 0)
            startSerialQuery();
        break;
    default:
        break;
    }
}

// Nothing happens unless the given scenario is the current one.
void FakeInstrument::finishScenarioIf(Scenario scenario)
{
    if (m_scenario != scenario)
        return;
    logLine(QStringLiteral("-- scenario %1 finished").arg(scenarioName(scenario)));
    emit scenarioFinished(scenario);
}

// ---- log -----------------------------------------------------------------------------

void FakeInstrument::logLine(const QString &line)
{
    // Stamp is the uptime in milliseconds, zero-padded to 7 digits, e.g. "+0001234ms".
    const QString stamped = QStringLiteral("+%1ms %2").arg(m_uptime.elapsed(), 7, 10, QLatin1Char('0')).arg(line);
    m_log.append(stamped);
    if (m_log.size() > kMaxLogLines)
        m_log.removeFirst();
    // Each line also goes to qDebug, and the log file is flushed per line so it is complete even
    // if the run stops abruptly.
    qDebug().noquote() << "fakeinstrument" << stamped;
    if (m_logFile) {
        m_logFile->write(stamped.toUtf8());
        m_logFile->write("\n");
        m_logFile->flush();
    }
}

void FakeInstrument::logBytes(Link link, const char *dir, const QByteArray &bytes, const QString &note)
{
    // Only RX and TX lines count as bytes read or written; "--" lines for junk or unsent bytes do
    // not.
    if (qstrcmp(dir, "RX") == 0)
        m_bytesRead[int(link)] += bytes.size();
    else if (qstrcmp(dir, "TX") == 0)
        m_bytesWritten[int(link)] += bytes.size();
    QString line = QStringLiteral("%1 %2 %3")
                       .arg(link == Link::Serial ? QStringLiteral("serial") : QStringLiteral("tcp"),
                            QString::fromLatin1(dir), QString::fromLatin1(bytes.toHex(' ')));
    // TCP lines add a readable copy of the bytes, e.g. "STATUS#0" becomes |STATUS#0| after its
    // hex.
    if (link == Link::Tcp)
        line += QStringLiteral(" |%1|").arg(printable(bytes));
    if (!note.isEmpty())
        line += QLatin1Char(' ') + note;
    logLine(line);
}
