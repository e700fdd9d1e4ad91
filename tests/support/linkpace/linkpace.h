#pragma once

// The pace at which the tests run the program's link against the fake
// instrument, and the loopback address each test gives its fake.
//
// The program polls a real instrument every 250 ms (serial) or 500 ms (TCP)
// and waits 2 s for an answer. Tests run the same link as a ten times faster
// instrument would need it, through the session's own settings: the ticks
// are 25 ms and 50 ms, and the fake's timings are cut to match. The counts
// the program keeps in ticks (the PC-control watchdog) and the number of
// resends stay as the program has them, so every path runs as it does at
// the real pace, only sooner.
//
// The fake's TCP side listens on the instrument's real port (16888), each
// fake on a loopback address of its own (127.a.b.c), so tests that run side
// by side never collide and need no lock on the port.

#include "clock.h"
#include "fakeinstrument.h"
#include "global.h"
#include "linksession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>

namespace linkpace {

// Poll ticks: a tenth of the program's.
constexpr int kSerialTickMs = 25;
constexpr int kNetTickMs = 50;
// The wait for an answer before the command is sent again: 30 serial ticks,
// 15 TCP ticks. The slowest answer the fake gives in a test (a 208-byte
// frame written a byte at a time, 1 ms apart) takes about a quarter to a
// third of it, so a loaded machine that slows the fake's writes against the
// link's ticks still sees no resend; only an answer that really went missing
// is asked for again. The program's resend count (3) is kept, so an
// instrument that stays silent is given up after 3 s.
constexpr int kReplyTimeoutMs = 750;
// A bare TCP reply that cannot tell its own end ("STATUS#1" might become
// "STATUS#10") is whole after this much silence: three TCP ticks, far
// longer than the fake pauses between the bytes of one reply (1 ms).
constexpr int kReplySilenceMs = 150;
// The instrument's TCP port on the LAN, as the program has it.
constexpr quint16 kInstrumentPort = 16888;

// The fast pace on a session's settings (before it connects: the window's
// poll timer takes the tick when polling starts).
inline void apply(qxlink::LinkSession::Settings &s)
{
    s.serialTickMs = kSerialTickMs;
    s.netTickMs = kNetTickMs;
    s.replyTimeoutMs = kReplyTimeoutMs;
    s.replySilenceMs = kReplySilenceMs;
}

inline void apply(qxlink::LinkSession &session) { apply(session.settings()); }

// The fake's timings at the same pace. Every phase the link is meant to see
// lasts several ticks; replies come within a tick; a reply held back to be
// merged with the next is let go well before the link would ask again; and
// after a cut serial line the fake is deaf for longer than one wait for an
// answer but shorter than all resends together, so the link asks again into
// the silence and gets through afterwards.
inline FakeInstrument::Timings fakeTimings()
{
    FakeInstrument::Timings t;
    t.replyDelayMs = 2;
    t.byteDelayMs = 1;
    t.mergeHoldMs = 100;
    t.startDelayMs = 100;
    t.weighMs = 300;
    t.weightShownMs = 200;
    t.measureMs = 300;
    t.queryMs = 200;
    t.outageMs = 1000;
    return t;
}

// The program's clock in a test against the fake instrument. It stands
// still at its set time, so TestIDs and ages are known, except while a
// person is on the instrument (the fake weighs, shows the weight or
// measures): then it runs at the tests' pace, ten seconds a second, and it
// is back at its set time once the result is ready.
//
// The clock has to move there: over TCP the link asks an instrument that
// measures for its state once a second of the program's clock, so with a
// clock that stood still throughout it would wait for the result for good.
class InstrumentClock : public Clock
{
public:
    static constexpr int kRate = 10; // program seconds per second: the tests' pace

    explicit InstrumentClock(const QDateTime &at)
        : m_at(at)
    {
    }

    // The fake whose phases move the clock (none: it always stands still).
    void follow(const FakeInstrument &fake) { m_fake = &fake; }
    // From now on the clock runs at the tests' pace all the time, as a
    // PC's clock does: a link that asks once a second of it, whatever the
    // instrument does, asks at that pace. TestIDs are then not known.
    void runThroughout()
    {
        m_at = now();
        m_running.start();
        m_throughout = true;
    }

    QDateTime now() const override
    {
        const bool personOn = m_throughout
                              || (m_fake
                                  && (m_fake->phase() == FakeInstrument::Phase::Weighing
                                      || m_fake->phase() == FakeInstrument::Phase::WeightDone
                                      || m_fake->phase() == FakeInstrument::Phase::Measuring));
        if (!personOn) {
            m_running.invalidate();
            return m_at;
        }
        if (!m_running.isValid())
            m_running.start();
        return m_at.addMSecs(m_running.elapsed() * kRate);
    }

private:
    QDateTime m_at;
    QPointer<const FakeInstrument> m_fake;
    bool m_throughout = false;
    mutable QElapsedTimer m_running;
};

// A loopback address no other fake of this or another test process has at
// the same time: 127.a.b.c from the process id and a counter, with a and c
// kept off 0 and 255 (so never 127.0.x.x, where 127.0.0.1 and the system's
// own services are). Linux answers on every address of 127/8.
inline QHostAddress freshLoopbackAddress()
{
    static quint32 counter = 0;
    constexpr quint32 kPerProcess = 64; // addresses a process takes in turn
    constexpr quint32 kSlots = 254u * 256u * 254u;
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    const quint32 slot = (pid * kPerProcess + counter++ % kPerProcess) % kSlots;
    const quint32 a = 1 + slot / (256u * 254u);
    const quint32 b = (slot / 254u) % 256u;
    const quint32 c = 1 + slot % 254u;
    return QHostAddress((127u << 24) | (a << 16) | (b << 8) | c);
}

// Starts the fake's TCP side on the instrument's port of a fresh loopback
// address (the next one, should the address be taken) and points the
// program there (global::deviceIP). False with fake.errorString() when no
// address could be had.
inline bool listenAsInstrument(FakeInstrument &fake, quint16 port = kInstrumentPort)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (fake.startTcp(freshLoopbackAddress(), port)) {
            global::deviceIP = fake.tcpAddress().toString();
            return true;
        }
    }
    return false;
}

} // namespace linkpace
