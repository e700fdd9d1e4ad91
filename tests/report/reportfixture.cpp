/*
 * Test helpers that write Person and result rows through QSqlQuery on the default connection and
 * capture log output. insertResult binds a result positionally through the statement and row
 * values from the evaluation namespace. LogRecorder installs a handler that appends each message,
 * under a mutex, to a file-level list, and later restores the handler it replaced; that list and
 * the saved handler are shared by every recorder.
 */
#include "reportfixture.h"

#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QtGlobal>

namespace {

QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

// Type and context are ignored and nothing is passed on.
void record(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&logMutex);
    logLines << msg;
}

} // namespace

evaluation::ResultValues sampleResult(const QString &testID, const QString &uid)
{
    evaluation::ResultValues r;
    r.UID = uid;
    r.TestID = testID;
    r.Name = QStringLiteral("Result name");
    r.Sex = QStringLiteral("男");
    r.BirthYear = 1980;
    r.Height = 175.0;
    r.Weight = 70.0;
    r.Fat = 14.0;
    r.Muscle = 30.0;
    r.Water = 40.0;
    r.Bone = 3.0;
    r.Protein = 11.0;
    r.PBF = 20.0;
    r.Standard_weight = 70.0;
    r.BodyType = QStringLiteral("5");
    r.Body_age = 40;
    r.ranges.PBF = {20.0, 10.0};
    r.ranges.Weight = {77.0, 63.0};
    r.ranges.BMI = {24.0, 18.5};
    r.Doctor = QStringLiteral("Dr. Lin");
    r.Diagnosis = QStringLiteral("诊断");
    return r;
}

bool insertResult(const evaluation::ResultValues &r)
{
    QSqlQuery q;
    q.prepare(evaluation::resultInsertStatement());
    // The values must come in the order of the statement's placeholders.
    for (const QVariant &v : evaluation::resultRowValues(r))
        q.addBindValue(v);
    // On failure the driver's error is logged and false is returned.
    if (!q.exec()) {
        qWarning("insertResult: %s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

bool insertPerson(const QString &uid, const QString &name, const QString &sex, int birthYear, int birthMonth,
                  int birthDay, double height)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO Person (UID, Name, Sex, BirthYear, BirthMonth, BirthDay, Height) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(uid);
    q.addBindValue(name);
    q.addBindValue(sex);
    q.addBindValue(birthYear);
    q.addBindValue(birthMonth);
    q.addBindValue(birthDay);
    // Height is bound as text with one decimal: 175 becomes "175.0".
    q.addBindValue(QString::number(height, 'f', 1));
    return q.exec();
}

// Clearing first drops lines left by earlier recorders.
LogRecorder::LogRecorder()
{
    clear();
    previousHandler = qInstallMessageHandler(record);
}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(previousHandler);
}

// A copy is taken under the lock, so callers can iterate it while messages arrive.
QStringList LogRecorder::lines() const
{
    QMutexLocker lock(&logMutex);
    return logLines;
}

bool LogRecorder::contains(const QString &text) const
{
    for (const QString &l : lines())
        if (l.contains(text))
            return true;
    return false;
}

void LogRecorder::clear()
{
    QMutexLocker lock(&logMutex);
    logLines.clear();
}
