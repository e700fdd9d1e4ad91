/*
 * Keeps the state of one awaited reply as counters and decides, tick by tick, whether to wait,
 * resend or give up; await starts a wait, answeredBy and replyArrived end it, and tick advances
 * it.
 */
#include "replywatch.h"

#include <algorithm>

namespace qxlink {

ReplyWatch::ReplyWatch(int timeoutTicks, int maxResends)
{
    setLimits(timeoutTicks, maxResends);
}

void ReplyWatch::setLimits(int timeoutTicks, int maxResends)
{
    m_timeoutTicks = std::max(1, timeoutTicks);
    m_maxResends = std::max(0, maxResends);
}

int ReplyWatch::ticksFor(int timeoutMs, int tickMs)
{
    const int tick = std::max(1, tickMs);
    // Rounded up and clamped: 2000 ms at 250 ms gives (2000+249)/250 = 8, while 100 ms gives 1,
    // raised to 2.
    return std::max(2, (timeoutMs + tick - 1) / tick);
}

void ReplyWatch::await(const QByteArray &bytes, const QByteArray &replyWord)
{
    if (awaiting() && bytes == m_bytes && replyWord == m_word)
        return; // the same wait goes on
    m_bytes = bytes;
    m_word = replyWord;
    m_ticks = 0;
}

bool ReplyWatch::answeredBy(const QByteArray &reply) const
{
    if (!awaiting() || m_word.isEmpty())
        return false;
    // For INFORM#, any reply containing "ER" anywhere also counts as the answer.
    return reply.startsWith(m_word) || (m_word == "INFORM#" && reply.contains("ER"));
}

bool ReplyWatch::replyArrived()
{
    stop();
    m_resends = 0;
    const bool wasGivenUp = m_givenUp;
    m_givenUp = false;
    return wasGivenUp;
}

void ReplyWatch::stop()
{
    m_bytes.clear();
    m_word.clear();
    m_ticks = 0;
}

void ReplyWatch::restart()
{
    m_ticks = 0;
    m_resends = 0;
}

void ReplyWatch::reset()
{
    stop();
    m_resends = 0;
    m_givenUp = false;
}

ReplyWatch::Action ReplyWatch::tick(bool mayAct)
{
    if (!awaiting())
        return Action::Wait;
    // The count stops at the limit, so a tick with mayAct false keeps it there and the next
    // permitted tick acts at once.
    if (m_ticks < m_timeoutTicks)
        ++m_ticks;
    if (m_ticks < m_timeoutTicks || !mayAct)
        return Action::Wait;
    m_ticks = 0;
    if (m_resends < m_maxResends) {
        ++m_resends;
        return Action::Resend;
    }
    // GiveUp leaves the bytes awaited; with the defaults 8 and 3 it comes on the fourth timeout,
    // after three resends.
    m_givenUp = true;
    m_resends = 0;
    return Action::GiveUp;
}

} // namespace qxlink
