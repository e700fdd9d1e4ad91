#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A TestID is the label a result is stored under: the fourteen digits
// "yyyyMMddhhmmss" of the calendar time it was taken at. It is read as
// that label, never as a moment of the local time zone: a time that a
// change to summer time skips on this computer is still a TestID, and
// reading one asks no time-zone file.
namespace testids {

// The calendar time a TestID stands for (a QDateTime in UTC that holds the
// same digits), or none when `text` is not fourteen digits of an existing
// date and time.
std::optional<QDateTime> timeOf(const QString &text);

// Whether `text` is a TestID.
inline bool isTestID(const QString &text) { return bool(timeOf(text)); }

// The TestID of a calendar time (its date and time of day as they stand).
QString textOf(const QDateTime &at);

} // namespace testids
