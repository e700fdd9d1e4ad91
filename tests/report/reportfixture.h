#pragma once

#include "resultvalues.h"

#include <QString>
#include <QStringList>

// Rows for report tests, written into the open default database, and a
// recorder of the log lines a report writes.

// A plain adult result of person `uid` at `testID`.
evaluation::ResultValues sampleResult(const QString &testID, const QString &uid);

bool insertResult(const evaluation::ResultValues &r);
bool insertPerson(const QString &uid, const QString &name, const QString &sex, int birthYear, int birthMonth,
                  int birthDay, double height);

// Collects every log message while it lives (and passes none on).
class LogRecorder
{
public:
    LogRecorder();
    ~LogRecorder();
    QStringList lines() const;
    bool contains(const QString &text) const; // some line contains `text`
    void clear();
};
