/*
 * Tracks, result by result, what each delivery destination answered, and tallies the results of a
 * batch transfer. start() records a new send under a rising number. report() and notSent() apply
 * only when the answer carries the number of that result's latest send. batch() counts the states
 * of every result in m_batchIDs, and takeBatchFinished() reports a completed batch only once until
 * something resets it. forgetSettled() drops results that are neither current, nor in the batch,
 * nor still awaiting answers.
 */
#include "deliveryledger.h"

#include <QDebug>

namespace measurement {

namespace {

const char *destinationName(DestinationOutcomes::Destination d)
{
    // Names used only in log messages; an unknown value logs as "?".
    switch (d) {
    case DestinationOutcomes::RemoteDatabase: return "remote database";
    case DestinationOutcomes::ResultServer: return "result server";
    case DestinationOutcomes::PictureServer: return "picture server";
    case DestinationOutcomes::Ftp: return "FTP server";
    default: return "?";
    }
}

} // namespace

void DeliveryLedger::beginBatch()
{
    // The last batch's results are let go, as are results long settled.
    for (const QString &testID : qAsConst(m_batchIDs)) {
        if (testID != m_current) {
            m_results.remove(testID);
            m_sends.remove(testID);
        }
    }
    m_batchIDs.clear();
    m_open = true;
    m_hasBatch = true;
    // m_hasBatch stays true from now on; clearing m_finishedTold lets the new batch be reported
    // once.
    m_finishedTold = false;
}

void DeliveryLedger::endBatch()
{
    // A repeated endBatch() does nothing, so the batch-over message is logged once.
    if (!m_open)
        return;
    m_open = false;
    qDebug() << "batch transfer over:" << m_batchIDs.size() << "results went out";
}

quint64 DeliveryLedger::start(const QString &testID,
                              const std::array<bool, DestinationOutcomes::DestinationCount> &configured,
                              const std::array<QString, DestinationOutcomes::DestinationCount> &notSentReasons,
                              const QString &pictureProblem)
{
    // A fresh set of outcomes replaces any earlier one for the same TestID, so the states of an
    // earlier send are dropped.
    DestinationOutcomes outcomes;
    outcomes.start(testID, configured, notSentReasons);
    outcomes.setPictureNotSaved(pictureProblem);
    if (!pictureProblem.isEmpty())
        qDebug().noquote() << "report picture of" << testID << "not saved:" << pictureProblem;
    m_results.insert(testID, outcomes);
    // Send numbers start at 1 because m_lastSend starts at 0 and is incremented before use. A
    // first send gets 1 and a resend 2; a late answer carrying 1 is then rejected by isLastSend().
    m_sends.insert(testID, ++m_lastSend);
    m_current = testID;
    // A TestID is added only once per batch, so the batch tally counts results, not sends.
    if (m_open && !m_batchIDs.contains(testID))
        m_batchIDs << testID;
    // A result of a finished batch sent again by hand counts in it anew.
    if (!m_open && m_batchIDs.contains(testID))
        m_finishedTold = false;
    // Runs after m_current is updated, so the new result is kept.
    forgetSettled();
    return m_lastSend;
}

bool DeliveryLedger::isLastSend(const QString &testID, quint64 send, Destination destination) const
{
    // An unknown TestID gives 0, which no real send carries.
    const quint64 last = m_sends.value(testID);
    if (last == send)
        return true;
    qDebug().noquote() << "answer of the" << destinationName(destination) << "to an earlier send of" << testID
                       << "(send" << send << ", the last is" << last << "): not shown";
    return false;
}

bool DeliveryLedger::report(const QString &testID, quint64 send, Destination destination,
                            DestinationOutcomes::State state, const QString &reason)
{
    auto it = m_results.find(testID);
    // The checks run in order: unknown result, earlier send, then whatever
    // DestinationOutcomes::report refuses; each one returns false.
    if (it == m_results.end() || !isLastSend(testID, send, destination)
        || !it->report(testID, destination, state, reason))
        return false;
    // Only accepted failures and missing answers are logged.
    if (state == DestinationOutcomes::State::Failed)
        qDebug().noquote() << "result" << testID << "not delivered to the" << destinationName(destination) << ":"
                           << reason;
    else if (state == DestinationOutcomes::State::Unanswered)
        qDebug().noquote() << "result" << testID << "sent to the" << destinationName(destination)
                           << "without an answer:" << reason;
    return true;
}

bool DeliveryLedger::notSent(const QString &testID, quint64 send, Destination destination, const QString &reason)
{
    auto it = m_results.find(testID);
    return it != m_results.end() && isLastSend(testID, send, destination)
           && it->notSent(testID, destination, reason);
}

DestinationOutcomes DeliveryLedger::shown() const
{
    // An unknown or empty m_current gives default outcomes.
    DestinationOutcomes outcomes = m_results.value(m_current);
    if (m_hasBatch)
        outcomes.setBatch(batch());
    return outcomes;
}

DestinationOutcomes::Batch DeliveryLedger::batch() const
{
    using State = DestinationOutcomes::State;
    DestinationOutcomes::Batch b;
    b.transferEnded = !m_open;
    b.results = m_batchIDs.size();
    for (const QString &testID : m_batchIDs) {
        const DestinationOutcomes outcomes = m_results.value(testID);
        if (!outcomes.pictureNotSaved().isEmpty())
            b.picturesNotSaved << testID;
        for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d) {
            DestinationOutcomes::Batch::Tally &t = b.tallies[d];
            // Each result adds to exactly one count per destination. For example, with three
            // results whose remote database states are Written, Failed and Pending, the counts are
            // sent 1, failed 1 (with its TestID listed) and pending 1.
            switch (outcomes.outcome(Destination(d)).state) {
            case State::Written: ++t.sent; break;
            case State::Pending: ++t.pending; break;
            case State::NotConfigured: ++t.notSet; break;
            case State::NotSent: ++t.notSent; break;
            case State::Failed:
                ++t.failed;
                t.failedTestIDs << testID;
                break;
            case State::Unanswered:
                ++t.unanswered;
                t.unansweredTestIDs << testID;
                break;
            }
        }
    }
    return b;
}

bool DeliveryLedger::takeBatchFinished()
{
    // After it is reported once, this stays false until beginBatch(), or a resend of one of the
    // batch's results in start(), clears m_finishedTold.
    if (m_finishedTold || !m_hasBatch || !batch().finished())
        return false;
    m_finishedTold = true;
    logBatch();
    return true;
}

void DeliveryLedger::logBatch() const
{
    const DestinationOutcomes::Batch b = batch();
    qDebug() << "batch deliveries of" << b.results << "results:";
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d) {
        const DestinationOutcomes::Batch::Tally &t = b.tallies.at(d);
        qDebug().noquote() << " " << destinationName(Destination(d)) << "sent" << t.sent << "failed" << t.failed
                           << "not set" << t.notSet << "not sent" << t.notSent << "no answer" << t.unanswered
                           << (t.failedTestIDs.isEmpty() ? QString()
                                                         : "failed TestIDs: " + t.failedTestIDs.join(QLatin1Char(',')))
                           << (t.unansweredTestIDs.isEmpty()
                                   ? QString()
                                   : "TestIDs without an answer: " + t.unansweredTestIDs.join(QLatin1Char(',')));
    }
    if (!b.picturesNotSaved.isEmpty())
        qDebug().noquote() << "  report pictures not saved:" << b.picturesNotSaved.join(QLatin1Char(','));
}

QStringList DeliveryLedger::underWay() const
{
    QStringList lines;
    // QHash order is arbitrary, so the lines are sorted afterwards; each line begins with its
    // TestID.
    for (auto it = m_results.cbegin(); it != m_results.cend(); ++it) {
        QStringList where;
        for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d) {
            if (it->outcome(Destination(d)).state == DestinationOutcomes::State::Pending)
                where << QLatin1String(destinationName(Destination(d)));
        }
        if (!where.isEmpty())
            lines << it.key() + QStringLiteral(": ") + where.join(QStringLiteral(", "));
    }
    lines.sort();
    return lines;
}

void DeliveryLedger::forgetSettled()
{
    // Outside the batch, only the current result and those still awaiting
    // an answer are kept.
    for (auto it = m_results.begin(); it != m_results.end();) {
        // The send number goes with the entry, so m_sends holds the same TestIDs as m_results.
        if (it.key() != m_current && !m_batchIDs.contains(it.key()) && !it->pending()) {
            m_sends.remove(it.key());
            it = m_results.erase(it);
        } else
            ++it;
    }
}

} // namespace measurement
