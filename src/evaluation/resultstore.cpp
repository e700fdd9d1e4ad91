#include "resultstore.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace evaluation {

static const QString testIdFormat = QStringLiteral("yyyyMMddhhmmss");

QString freeTestID(const QString &testID)
{
    QDateTime at = QDateTime::fromString(testID, testIdFormat);
    if (!at.isValid() || testID.size() != 14)
        return {};
    QSqlQuery taken;
    taken.prepare(QStringLiteral("select 1 from Result where TestID=?"));
    // Bounded: a day's worth of seconds is far more than any clinic stores at once.
    for (int step = 0; step < 86400; ++step) {
        const QString candidate = at.toString(testIdFormat);
        taken.addBindValue(candidate);
        if (!taken.exec())
            return candidate; // the insert will report the database's problem
        if (!taken.next())
            return candidate;
        at = at.addSecs(1);
    }
    return {};
}

std::optional<RegisteredPerson> findRegisteredPerson(const QString &uid)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT Name,Sex,BirthYear,BirthMonth,BirthDay,Height FROM Person WHERE UID=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return std::nullopt;
    RegisteredPerson p;
    p.uid = uid;
    p.name = query.value(0).toString();
    p.sex = query.value(1).toString();
    p.birthYear = query.value(2).toInt();
    p.birthMonth = query.value(3).toInt();
    p.birthDay = query.value(4).toInt();
    p.height = query.value(5).toString().toDouble();
    return p;
}

QString picturePathInside(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty() || fileName.isEmpty())
        return {};
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(fileName));
    const QString root = QDir::cleanPath(dir.absolutePath());
    if (QFileInfo(path).absolutePath() != root)
        return {};
    return path;
}

QString ResultStore::measurementKey(const Evaluation &evaluation, LinkBranch branch)
{
    const QString uid = evaluation.values.UID;
    return branch == LinkBranch::Serial ? uid + QLatin1Char('|') + evaluation.receivedDigest
                                        : uid + evaluation.instrumentTime;
}

bool ResultStore::alreadyStored(const ResultValues &row, QString *storedTestID)
{
    // One measurement is known by its person, instrument and test date and
    // by values two measurements never share to the last digit: weight, fat,
    // water and the six 50 kHz channel impedances.
    static const QStringList same = {QStringLiteral("UID"),     QStringLiteral("DeviceType"),
                                     QStringLiteral("TestDate"), QStringLiteral("Weight"),
                                     QStringLiteral("Fat"),      QStringLiteral("Water"),
                                     QStringLiteral("T50KCH1"),  QStringLiteral("T50KCH2"),
                                     QStringLiteral("T50KCH3"),  QStringLiteral("T50KCH4"),
                                     QStringLiteral("T50KCH5"),  QStringLiteral("T50KCH6")};
    QStringList conditions;
    for (const QString &column : same)
        conditions << column + QStringLiteral(" IS ?"); // null-safe: an empty text may be stored as NULL
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT TestID FROM Result WHERE ") + conditions.join(QStringLiteral(" AND "))
                  + QStringLiteral(" LIMIT 1"));
    for (const QString &column : same)
        query.addBindValue(resultColumnValue(row, column));
    if (!query.exec() || !query.next())
        return false;
    if (storedTestID)
        *storedTestID = query.value(0).toString();
    return true;
}

StoreOutcome ResultStore::store(Evaluation &evaluation, LinkBranch branch, const QString &backupFolder,
                                const QString &imageMode)
{
    StoreOutcome outcome;
    const QString key = measurementKey(evaluation, branch);
    if (!m_lastKey.isEmpty() && key == m_lastKey) {
        qDebug() << "相同数据";
        outcome.kind = StoreOutcome::Duplicate;
        outcome.testID = evaluation.values.TestID;
        return outcome;
    }
    // Collected again (a batch started anew after a broken-off one): the
    // measurement is in the table already, under its first TestID.
    QString earlier;
    if (alreadyStored(evaluation.values, &earlier)) {
        qDebug() << "相同数据,已保存为" << earlier;
        outcome.kind = StoreOutcome::Duplicate;
        outcome.testID = earlier;
        return outcome;
    }
    qDebug() << "开始写入结果表";

    ResultValues &row = evaluation.values;
    const QString free = freeTestID(row.TestID);
    if (free.isEmpty()) {
        outcome.error = QStringLiteral("no free TestID at or after %1").arg(row.TestID);
        return outcome;
    }
    if (free != row.TestID) {
        qDebug() << "TestID" << row.TestID << "already stored, moved on to" << free;
        row.TestID = free;
        evaluation.pictureName = reportPictureName(row.UID, free, imageMode);
        row.backupAddress = pictureAddress(backupFolder, evaluation.pictureName);
    }
    qDebug() << "When saving db, Height=" << row.Height << "When saving db, 标准体重=" << row.Standard_weight
             << "When saving, global::deviceType=" << row.DeviceType;

    QSqlQuery insert;
    insert.prepare(resultInsertStatement());
    for (const QVariant &value : resultRowValues(row))
        insert.addBindValue(value);
    if (!insert.exec()) {
        outcome.error = insert.lastError().text();
        qDebug() << "Result insert failed:" << outcome.error;
        return outcome;
    }
    qDebug() << "测试数据已插入!";
    m_lastKey = key;
    outcome.kind = StoreOutcome::Stored;
    outcome.testID = row.TestID;
    return outcome;
}

} // namespace evaluation
