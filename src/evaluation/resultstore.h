#pragma once

#include "evaluator.h"

#include <QString>

// Storing evaluated results: each measurement once, each under a TestID of
// its own, in table Result of the default connection.
namespace evaluation {

struct StoreOutcome
{
    enum Kind {
        Stored,    // the row is in the table
        Duplicate, // a measurement stored before: nothing written
        Failed,    // the check or the insert failed: nothing written
    } kind = Failed;
    QString testID;   // the TestID the row is stored under (may be later than asked);
                      // for a Duplicate, the one it was stored under before
    QString error;    // the database's error text when Failed
    bool stored() const { return kind == Stored; }
};

// The first TestID at or after `testID` (moving on one second at a time)
// that no Result row uses; empty when `testID` is not "yyyyMMddhhmmss".
QString freeTestID(const QString &testID);

// The path of a report picture inside `folder`, or empty when the folder is
// empty or the name would lead out of it.
QString picturePathInside(const QString &folder, const QString &fileName);

// The registered person of a number in the local Person table: none when
// the number is not registered, "unread" (with the reason in the
// operator's words) when the table could not be read.
PersonLookupAnswer findRegisteredPerson(const QString &uid);

class ResultStore
{
public:
    // The measurement identity: the person number followed by the
    // instrument's time of the result (network) or by the digest of the
    // received texts (serial: a record carries no time of its own, so two
    // records in the same second are two results).
    static QString measurementKey(const Evaluation &evaluation, LinkBranch branch);
    // Whether the measurement of `row` is in the Result table already (and
    // under which TestID); none when the table could not be read, with the
    // database's error text in `error`.
    static std::optional<bool> alreadyStored(const ResultValues &row, QString *storedTestID = nullptr,
                                             QString *error = nullptr);
    // The same with the instrument's time of a network result (empty: the
    // values alone decide).
    static std::optional<bool> alreadyStored(const ResultValues &row, const QString &instrumentTime,
                                             QString *storedTestID, QString *error);

    // Stores the evaluated row unless its measurement is the one stored just
    // before or is in the table already. A TestID already in use moves on
    // to the next free second; the row's TestID and picture path follow it.
    StoreOutcome store(Evaluation &evaluation, LinkBranch branch, const QString &backupFolder,
                       const QString &imageMode);

private:
    QString m_lastKey;
    QString m_lastTestID; // the TestID the last measurement was stored under
};

} // namespace evaluation
