#pragma once

#include "destinationoutcomes.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace measurement {

// What became of the results that went out, destination by destination,
// kept by the station: the outcomes of each result as they come in (a
// result's answers may come after the next result went out), and of a batch
// transfer the tally of all its results, so a batch ends with a count per
// destination and the TestIDs that failed. Each failure is logged with its
// TestID; a batch's tally is logged when its last answer is in.
//
// Each time a result goes out is a send of its own, numbered: a result sent
// again (by hand, while the answers of its automatic upload or of an
// earlier "上传数据" are still awaited) shows the answers of its last send
// only; an answer of an earlier send that comes late is logged and changes
// nothing.
//
// The batch of a transfer stays until the next transfer begins: a result
// of it sent again by hand is counted anew in it.
class DeliveryLedger
{
public:
    using Destination = DestinationOutcomes::Destination;

    // A batch transfer begins: the results that go out from now until
    // endBatch() are counted together.
    void beginBatch();
    // The transfer is over (its count reached, ended, broken off).
    void endBatch();
    bool batchOpen() const { return m_open; }

    // A result goes out: the destinations configured for it are under way.
    // `pictureProblem`: why its report picture was not saved (empty: saved
    // or not asked for). Returns the number of this send, which its answers
    // carry.
    quint64 start(const QString &testID, const std::array<bool, DestinationOutcomes::DestinationCount> &configured,
                  const std::array<QString, DestinationOutcomes::DestinationCount> &notSentReasons,
                  const QString &pictureProblem = QString());
    // The outcome of one destination of send `send` of a result (Written,
    // Failed or Unanswered); false when it changes nothing (an unknown
    // result, an earlier send, a failure it would hide).
    bool report(const QString &testID, quint64 send, Destination destination, DestinationOutcomes::State state,
                const QString &reason);
    bool notSent(const QString &testID, quint64 send, Destination destination, const QString &reason);

    // The outcomes of the result that went out last, with the tally of its
    // batch (or of the last batch) beside them.
    DestinationOutcomes shown() const;
    // The tally of the current or last batch.
    DestinationOutcomes::Batch batch() const;
    bool hasBatch() const { return m_hasBatch; }

    // True once after the answer that completed the batch (the log has its
    // tally then): the batch's end can be told.
    bool takeBatchFinished();

    // The results whose destinations have not all answered yet, one line
    // each: "<TestID>: remote database, FTP server", in TestID order.
    QStringList underWay() const;

private:
    void forgetSettled();
    void logBatch() const;
    // Whether `send` is the last send of `testID`; logs an answer that is not.
    bool isLastSend(const QString &testID, quint64 send, Destination destination) const;

    QHash<QString, DestinationOutcomes> m_results;
    QHash<QString, quint64> m_sends; // the last send of each result in m_results
    quint64 m_lastSend = 0;
    QStringList m_batchIDs; // the batch's results, in the order they went out
    QString m_current;
    bool m_open = false;
    bool m_hasBatch = false;
    bool m_finishedTold = true;
};

} // namespace measurement
