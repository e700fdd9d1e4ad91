#pragma once

// The reply watch of the instrument link: the command written last that
// still waits for its answer, and what to do in a poll tick in which the
// answer did not come.
//
// Every command the link writes waits for its answer: on the serial line
// any valid frame (each one is answered by the next command), over TCP the
// reply word of the command ("MYDATA#" for "ETDATA"). When the answer has
// not come after timeoutTicks ticks, the same bytes are written again, at
// most maxResends times; after that the instrument counts as not answering
// (given up) until it answers again. While nothing goes wrong the watch asks
// for nothing to be written.
//
// The watch only keeps count and decides; it writes nothing and tells no
// one. The link session runs it once per tick and carries out what tick()
// returns.

#include <QByteArray>

namespace qxlink {

class ReplyWatch
{
public:
    // What the link does in a tick in which the awaited answer did not come.
    enum class Action {
        Wait,   // nothing yet
        Resend, // write awaitedBytes() again (counted in resends())
        GiveUp, // the resends are used up: the instrument counts as not answering
    };

    // The defaults are those of the program: 2000 ms at 250 ms per tick.
    explicit ReplyWatch(int timeoutTicks = 8, int maxResends = 3);

    // The ticks without an answer before the watch acts (at least one), and
    // how often the same command is written again before giving up (not
    // below zero). They may change between ticks (the link mode, the tick
    // period and the settings can).
    void setLimits(int timeoutTicks, int maxResends);
    int timeoutTicks() const { return m_timeoutTicks; }
    int maxResends() const { return m_maxResends; }

    // The ticks that make `timeoutMs` at a tick period of `tickMs`: rounded
    // up, never fewer than two.
    static int ticksFor(int timeoutMs, int tickMs);

    // `bytes` were written and wait for their answer: for `replyWord` over
    // TCP, or for any valid frame on the serial line (an empty word). A new
    // command's wait starts anew; resends and the given-up state stay as
    // they are. The command awaited now, written again before its answer
    // came (a state reply chose it once more), goes on with the same wait:
    // nothing but its answer ends the count of one wait.
    void await(const QByteArray &bytes, const QByteArray &replyWord = QByteArray());
    bool awaiting() const { return !m_bytes.isEmpty(); }
    // What is awaited (empty when nothing is).
    QByteArray awaitedBytes() const { return m_bytes; }
    QByteArray replyWord() const { return m_word; }

    int ticksWaited() const { return m_ticks; }
    int resends() const { return m_resends; }
    // The instrument counts as not answering.
    bool givenUp() const { return m_givenUp; }

    // A TCP reply is the awaited answer: it begins with the reply word (a
    // person text is also answered by its error reply "INFORM#ER"). Without
    // a reply word (nothing awaited, or a serial command) no TCP reply is.
    bool answeredBy(const QByteArray &reply) const;

    // The answer came: nothing is awaited any more and the resends start
    // from nought. True when the instrument had counted as not answering.
    bool replyArrived();
    // Nothing is awaited any more; resends and the given-up state stay.
    void stop();
    // A new connection: the wait and the resends of what is awaited start
    // over.
    void restart();
    // Everything forgotten: nothing awaited, no resends, not given up.
    void reset();

    // One tick without the awaited answer. `mayAct` false: the tick counts,
    // but the link cannot write now, so the watch acts in a later tick.
    // After Resend the wait starts over; after GiveUp the instrument counts
    // as not answering, the resends start from nought and the wait starts
    // over (the link then awaits what it asks instead).
    Action tick(bool mayAct = true);

private:
    int m_timeoutTicks;
    int m_maxResends;
    QByteArray m_bytes;
    QByteArray m_word;
    int m_ticks = 0;
    int m_resends = 0;
    bool m_givenUp = false;
};

} // namespace qxlink
