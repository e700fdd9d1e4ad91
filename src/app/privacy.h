#pragma once

#include <QString>

// An identity-card number as it may appear in the log: every character but
// the last four replaced by "*".
QString maskIdNumber(const QString &number);
