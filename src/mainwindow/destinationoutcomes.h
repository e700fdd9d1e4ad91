#pragma once

#include <QString>

#include <array>

// What became of one result at each of its destinations (the remote
// database, the result server, the picture server, the FTP server), from
// the moment it was stored or sent by hand until the next result: each
// destination is not configured, under way, written, or failed with its
// reason. A failure stays until the next result, whatever succeeds after
// it, so the operator always sees it.
class DestinationOutcomes
{
public:
    enum Destination { RemoteDatabase, ResultServer, PictureServer, Ftp, DestinationCount };
    enum class State { NotConfigured, Pending, Written, Failed };

    struct Outcome
    {
        State state = State::NotConfigured;
        QString reason; // why it failed or was not sent (UI language)
    };

    // A new result: the destinations configured for it are under way, the
    // others not configured.
    void start(const QString &testID, const std::array<bool, DestinationCount> &configured);

    // The outcome of `destination` for `testID`. False (and nothing changes)
    // when it is not about the current result, or would hide a failure.
    bool report(const QString &testID, Destination destination, bool ok, const QString &reason = QString());
    // `destination` was not sent for a reason of the settings (e.g. no
    // result table mapped): shown as not configured, with the reason.
    bool notSent(const QString &testID, Destination destination, const QString &reason);

    QString testID() const { return m_testID; }
    Outcome outcome(Destination destination) const { return m_outcomes.at(destination); }
    bool anyFailed() const;

    // One line per destination, in the UI language, reasons whole:
    // "远程数据库: 失败 - <reason>". Empty before the first result.
    QString text() const;

    // The caption of a destination and the word of a state (UI language).
    static QString caption(Destination destination);
    static QString stateText(State state);

private:
    QString m_testID;
    std::array<Outcome, DestinationCount> m_outcomes{};
};
