#pragma once

#include <QString>

// An identity-card number as it may appear in the log: every character but
// the last four replaced by "*".
QString maskIdNumber(const QString &number);

// A server address as it may appear in the log: a password in its user part
// ("ftp://user:secret@host/..." or "user:secret@host") becomes "***"; an
// address without one comes back unchanged.
QString maskUrlPassword(const QString &address);
