#include "resultstore.h"

#include "persontable.h"
#include "resulttable.h"
#include "tablesupport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

namespace evaluation {

QString freeTestID(const QString &testID)
{
    QString error;
    const std::optional<QString> free = storage::ResultTable().firstFreeTestID(testID, &error);
    if (!error.isEmpty())
        return testID; // the insert will report the database's problem
    return free.value_or(QString());
}

PersonLookupAnswer findRegisteredPerson(const QString &uid)
{
    const storage::ReadOutcome<storage::PersonRecord> read = storage::PersonTable().lookUp(uid);
    if (read.failed()) {
        qDebug().noquote() << "the register could not be read:" << read.error;
        return PersonLookupAnswer::unread(read.reason());
    }
    if (!read.found())
        return PersonLookupAnswer();
    const storage::PersonRecord &row = read.value;
    RegisteredPerson p;
    p.uid = uid;
    p.name = row.name;
    p.sex = row.sex;
    p.birthYear = row.birthYear.toInt();
    p.birthMonth = row.birthMonth.toInt();
    p.birthDay = row.birthDay.toInt();
    p.height = row.height.toDouble();
    return PersonLookupAnswer(p);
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

std::optional<bool> ResultStore::alreadyStored(const ResultValues &row, QString *storedTestID, QString *error)
{
    return alreadyStored(row, QString(), storedTestID, error);
}

std::optional<bool> ResultStore::alreadyStored(const ResultValues &row, const QString &instrumentTime,
                                               QString *storedTestID, QString *error)
{
    // One measurement is known by its person, instrument and test date, by
    // every value measured and, over the network, by the instrument's time
    // (see ResultTable::sameMeasurement()).
    QString failure;
    const std::optional<QString> stored = storage::ResultTable().sameMeasurement(row, instrumentTime, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return std::nullopt;
    }
    if (!stored)
        return false;
    if (storedTestID)
        *storedTestID = *stored;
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
        outcome.testID = m_lastTestID;
        return outcome;
    }
    // The check and the insert are one write transaction: another copy of
    // the program storing meanwhile waits for it (and this one for that),
    // so a measurement is never stored twice and a TestID taken meanwhile
    // is seen and moved on from.
    storage::SqlTransaction transaction(QSqlDatabase::database());
    if (!transaction.begin(&outcome.error)) {
        qDebug() << "the result is not stored, the database could not be written:" << outcome.error;
        return outcome;
    }
    // Collected again (a batch started anew after a broken-off one): the
    // measurement is in the table already, under its first TestID.
    QString earlier;
    const QString instrumentTime = branch == LinkBranch::Serial ? QString() : evaluation.instrumentTime;
    const std::optional<bool> known = alreadyStored(evaluation.values, instrumentTime, &earlier, &outcome.error);
    if (!known) {
        // Not knowing whether it is stored is no reason to store it again.
        qDebug() << "duplicate check failed, the result is not stored:" << outcome.error;
        return outcome;
    }
    if (*known) {
        qDebug() << "相同数据,已保存为" << earlier;
        outcome.kind = StoreOutcome::Duplicate;
        outcome.testID = earlier;
        return outcome;
    }
    qDebug() << "开始写入结果表";

    ResultValues &row = evaluation.values;
    QString failure;
    const std::optional<QString> free = storage::ResultTable().firstFreeTestID(row.TestID, &failure);
    if (!failure.isEmpty()) {
        outcome.error = failure;
        qDebug() << "free TestID not found, the result is not stored:" << failure;
        return outcome;
    }
    if (!free || free->isEmpty()) {
        outcome.error = QStringLiteral("no free TestID at or after %1").arg(row.TestID);
        return outcome;
    }
    if (*free != row.TestID) {
        qDebug() << "TestID" << row.TestID << "already stored, moved on to" << *free;
        row.TestID = *free;
        evaluation.pictureName = reportPictureName(row.UID, *free, imageMode);
        row.backupAddress = pictureAddress(backupFolder, evaluation.pictureName);
    }
    qDebug() << "When saving db, Height=" << row.Height << "When saving db, 标准体重=" << row.Standard_weight
             << "When saving, deviceType=" << row.DeviceType;

    if (!storage::ResultTable().insertWithin(row, instrumentTime, &outcome.error)
        || !transaction.commit(&outcome.error)) {
        qDebug() << "Result insert failed:" << outcome.error;
        return outcome;
    }
    qDebug() << "测试数据已插入!";
    m_lastKey = key;
    m_lastTestID = row.TestID;
    outcome.kind = StoreOutcome::Stored;
    outcome.testID = row.TestID;
    return outcome;
}

} // namespace evaluation
