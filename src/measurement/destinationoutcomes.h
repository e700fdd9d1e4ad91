#pragma once

#include <QString>
#include <QStringList>

#include <array>

// What became of one result at each of its destinations (the remote
// database, the result server, the picture server, the FTP server), from
// the moment it was stored or sent by hand until the next result: each
// destination is not configured, not sent for a reason of the settings
// (configured, but there is nothing to send), under way, written, failed
// with its reason, or without an answer (sent, and whether it arrived is not
// known). A failure stays until the next result, whatever succeeds after
// it, so the operator always sees it. A report picture that was not saved
// is told beside them, with its reason.
//
// During and after a batch transfer the outcomes also carry the batch's
// tally: per destination how many of its results were sent, failed, not
// set or are still under way, and the TestIDs that failed, so no failure of
// the batch is hidden by the results after it.
class DestinationOutcomes
{
public:
    enum Destination { RemoteDatabase, ResultServer, PictureServer, Ftp, DestinationCount };
    enum class State { NotConfigured, Pending, Written, Failed, Unanswered, NotSent };

    struct Outcome
    {
        State state = State::NotConfigured;
        QString reason; // why it failed or was not sent (UI language)
    };

    // The results of one batch transfer at each destination.
    struct Batch
    {
        struct Tally
        {
            int sent = 0, failed = 0, notSet = 0, pending = 0, notSent = 0, unanswered = 0;
            QStringList failedTestIDs;     // in the order the results were stored
            QStringList unansweredTestIDs; // sent, no answer: whether they arrived is not known
        };
        std::array<Tally, DestinationCount> tallies{};
        int results = 0;              // stored results of the batch
        QStringList picturesNotSaved; // TestIDs whose report picture was not saved
        bool transferEnded = false;   // the transfer is over: no more results join

        int pending() const;
        bool anyFailed() const;
        // The transfer is over and every destination of every result answered.
        bool finished() const { return transferEnded && pending() == 0; }
    };

    // A new result: the destinations configured for it are under way; one
    // that is not is not sent when `notSentReasons` names why (configured,
    // but nothing to send: no backup folder, so no picture), else not
    // configured.
    void start(const QString &testID, const std::array<bool, DestinationCount> &configured,
               const std::array<QString, DestinationCount> &notSentReasons = {});

    // The outcome of `destination` for `testID`: Written, Failed or
    // Unanswered. False (and nothing changes) when it is not about the
    // current result, or would hide a failure.
    bool report(const QString &testID, Destination destination, State state, const QString &reason = QString());
    // The same, written or failed.
    bool report(const QString &testID, Destination destination, bool ok, const QString &reason = QString())
    {
        return report(testID, destination, ok ? State::Written : State::Failed, reason);
    }
    // `destination` was not sent for a reason of the settings (e.g. no
    // result table mapped): shown with that reason.
    bool notSent(const QString &testID, Destination destination, const QString &reason);
    // The report picture of the result was not saved, for `reason`.
    void setPictureNotSaved(const QString &reason) { m_pictureProblem = reason; }
    QString pictureNotSaved() const { return m_pictureProblem; }

    // The tally of the batch the result belongs to (or the last batch).
    void setBatch(const Batch &batch) { m_batch = batch; m_hasBatch = true; }
    bool hasBatch() const { return m_hasBatch; }
    const Batch &batch() const { return m_batch; }

    QString testID() const { return m_testID; }
    Outcome outcome(Destination destination) const { return m_outcomes.at(destination); }
    bool pending() const;
    // A failure of this result, its picture not saved, or a failure in its batch.
    bool anyFailed() const;

    // One line per destination, in the UI language, reasons whole:
    // "远程数据库: 失败 - <reason>" (one not sent: "FTP上传: <reason>"),
    // then the picture not saved and the batch's lines. Empty before the
    // first result.
    QString text() const;

    // The batch's lines: per destination the counts, then every TestID that
    // failed and every one without a saved picture (UI language).
    static QStringList batchLines(const Batch &batch);

    // The caption of a destination and the word of a state (UI language).
    static QString caption(Destination destination);
    static QString stateText(State state);

private:
    static QString someTestIDs(const QStringList &testIDs);

    QString m_testID;
    std::array<Outcome, DestinationCount> m_outcomes{};
    QString m_pictureProblem;
    Batch m_batch;
    bool m_hasBatch = false;
};
