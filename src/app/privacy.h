#pragma once

#include <QString>

// An identity-card number as it may appear in the log: every character but
// the last four replaced by "*".
QString maskIdNumber(const QString &number);

// A server address as it may appear in the log: a password in its user part
// ("ftp://user:secret@host/..." or "user:secret@host") becomes "***",
// whatever characters it holds ("pa#ss", "p/w?", "p@ss": everything from
// the user's ":" to the last "@"); an address without one comes back
// unchanged.
QString maskUrlPassword(const QString &address);

// A text for the log with every identity-card number inside it masked as
// maskIdNumber() does: a run of 15 to 18 digits (the 18th may be "X"),
// wherever it stands (a record from the instrument, a person line, a
// picture name). Shorter and longer runs (times, TestIDs) stay as they are.
QString maskIdNumbersIn(const QString &text);
