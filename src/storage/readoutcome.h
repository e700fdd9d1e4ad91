#pragma once

#include "failurereason.h"

#include <QString>

#include <utility>

namespace storage {

// What a read of the local database came to. A read that could not run (a
// lock another program held past the wait, a damaged file) is never taken
// for an empty answer: "no such row" and "no rows" are answers, "could not
// read" is not, and its caller shows nothing as stored, caches nothing and
// saves nothing over what it could not read.
enum class ReadStatus {
    Found,    // the row (or rows) are there
    Missing,  // the read ran: no such row, no rows
    Failed,   // the read could not run; the reason is in the error text
};

// A value read, with how the read went. `value` holds something only when
// found(); `error` is the database's text when failed().
template <typename T>
struct ReadOutcome
{
    ReadStatus status = ReadStatus::Failed;
    T value{};
    QString error;

    bool found() const { return status == ReadStatus::Found; }
    bool missing() const { return status == ReadStatus::Missing; }
    bool failed() const { return status == ReadStatus::Failed; }
    // Why the read failed, in the operator's words and the UI language
    // ("the database is being used by another program" for a lock).
    QString reason() const { return failureReason(error); }

    static ReadOutcome foundValue(T v) { return {ReadStatus::Found, std::move(v), QString()}; }
    static ReadOutcome none() { return {ReadStatus::Missing, T{}, QString()}; }
    static ReadOutcome failure(const QString &databaseText)
    {
        return {ReadStatus::Failed, T{}, databaseText.isEmpty() ? QStringLiteral("the read failed") : databaseText};
    }
};

} // namespace storage
