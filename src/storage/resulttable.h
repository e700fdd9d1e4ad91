#pragma once

#include "resultrow.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <optional>

// Table `Result`: the evaluated measurements, one row per TestID
// ("yyyyMMddhhmmss"). Every statement the program runs on it locally is
// here; values are always bound.
//
// Reads give std::nullopt when they have nothing to give: a lookup of one
// row or value when there is none, or any read when the database fails. A
// failure is logged and its text goes to `error` (left alone otherwise), so
// a caller that must tell "none" from "failed" looks at the error.
// Changes return false on failure, with the text in `error`.
namespace storage {

// The LIKE pattern (for "ESCAPE '\'") that matches `text` as typed: "%",
// "_" and "\" are no wildcards.
QString escapeLike(const QString &text);

// The diagnosis and physician stored with a result.
struct DiagnosisTexts
{
    QString diagnosis, doctor;
};

// What a person edit carries into the person's results.
struct PersonCarry
{
    QString name, sex, birthYear, birthMonth, birthDay, height;
};

// The values of a row read back from table Result (by column name): the
// inverse of resultRowValues() as far as the stored texts allow. A missing
// or unreadable number is 0.
ResultValues resultValuesFromRecord(const QSqlRecord &record);

class ResultTable
{
public:
    explicit ResultTable(const QSqlDatabase &db = QSqlDatabase::database());

    // ---- writing

    // Inserts `row` (its 162 columns, resultRowValues()); with an
    // instrument time (a result received over the network) that time is
    // kept for the TestID too (table InstrumentTime), in one transaction.
    bool insert(const ResultValues &row, QString *error = nullptr);
    bool insert(const ResultValues &row, const QString &instrumentTime, QString *error);
    // The same inside a transaction the caller began (beginWriting()): no
    // transaction of its own.
    bool insertWithin(const ResultValues &row, const QString &instrumentTime, QString *error);
    // Deletes the results with these TestIDs in one transaction: all or
    // nothing. A TestID without a row is no failure.
    bool remove(const QStringList &testIDs, QString *error = nullptr);
    struct Removed
    {
        bool ok = false;      // false: nothing was deleted (the error says why)
        int deleted = 0;      // rows the database deleted
        int handled = 0;      // TestIDs gone through before the end or a stop
        bool cancelled = false;
        QString error;
    };
    // Deletes the results with these TestIDs, one after the other, in one
    // transaction. `beforeEach` is asked before each TestID with (step,
    // total), step counting from 1; when it says stop, that TestID and the
    // later ones stay and the deletions so far are kept. A failure deletes
    // nothing at all.
    Removed removeEach(const QStringList &testIDs,
                       const std::function<bool(int step, int total)> &beforeEach = {});
    // Writes name, sex, birth date and height into every result of person
    // `uid`. One statement; PersonTable::update runs it in its transaction.
    bool carryPerson(const QString &uid, const PersonCarry &person, QString *error = nullptr);
    // Stores diagnosis and physician with result `testID`; a TestID without
    // a row writes nothing and is no failure.
    bool storeDiagnosis(const QString &testID, const DiagnosisTexts &texts, QString *error = nullptr);
    // Stores only the diagnosis text of result `testID` (the physician
    // stays); a TestID without a row writes nothing and is no failure.
    bool storeDiagnosisText(const QString &testID, const QString &diagnosis, QString *error = nullptr);

    // ---- TestIDs

    // Whether a result is stored under `testID`.
    std::optional<bool> isTaken(const QString &testID, QString *error = nullptr) const;
    // The first TestID at or after `testID`, moving on one second at a time,
    // that no result uses. None when `testID` is not "yyyyMMddhhmmss" or a
    // whole day of seconds is taken.
    std::optional<QString> firstFreeTestID(const QString &testID, QString *error = nullptr) const;
    // The TestID of a stored result of the same measurement as `row`: the
    // same value in every column of measurementColumns(), as stored
    // (NULL-safe). None when there is none; on a failure the error says so.
    // With an instrument time, a stored result with another instrument time
    // is another measurement (one stored without a time, by the serial line
    // or an earlier version, is matched by its values alone).
    std::optional<QString> sameMeasurement(const ResultValues &row, QString *error = nullptr) const;
    std::optional<QString> sameMeasurement(const ResultValues &row, const QString &instrumentTime,
                                           QString *error) const;
    // The instrument's time kept for a stored result; none when it has none.
    std::optional<QString> instrumentTime(const QString &testID, QString *error = nullptr) const;
    // What makes a stored measurement the one it is: its person, instrument
    // and test date, and every value the instrument measured (whole body,
    // segments, segment and channel impedances). Values worked out from the
    // person (limb muscles, BMR, ranges, ...) and the person's own columns,
    // which a person edit rewrites, are not among them.
    static const QStringList &measurementColumns();

    // Which rows count as a person's results: all of them, or all but those
    // stored under the anonymous name "*" (and those without a name).
    enum class AnonymousRows { Included, Skipped };
    // The newest TestID of person `uid` (TestIDs are times, so their text
    // order is their time order).
    std::optional<QString> newestTestID(const QString &uid, AnonymousRows rows, QString *error = nullptr) const;
    // The newest TestID of all; none when no result is stored or the read failed (`error` says so).
    std::optional<QString> newestStoredTestID(QString *error = nullptr) const;

    // ---- reading rows

    // The whole row of `testID`, every column by its name.
    std::optional<QSqlRecord> load(const QString &testID, QString *error = nullptr) const;
    // The same row as values (resultValuesFromRecord()).
    std::optional<ResultValues> loadValues(const QString &testID, QString *error = nullptr) const;
    // Every whole row of person `uid`, oldest first (TestID ascending).
    std::optional<QVector<QSqlRecord>> history(const QString &uid, AnonymousRows rows,
                                               QString *error = nullptr) const;
    // Weight, SMM and PBF of the newest `count` results of person `uid`
    // (every row filed under the number, the anonymous ones too), oldest
    // first: a report's trend. The number is compared as text, as stored.
    std::optional<QVector<QSqlRecord>> trend(const QString &uid, int count, QString *error = nullptr) const;
    // The summary the main window shows of `testID`: the values of
    // summaryColumns(), in that order.
    std::optional<QVariantList> summary(const QString &testID, QString *error = nullptr) const;
    static const QStringList &summaryColumns();
    // The diagnosis and physician of `testID`.
    std::optional<DiagnosisTexts> diagnosis(const QString &testID, QString *error = nullptr) const;

    // The results whose `column` starts with `typed`, taken literally (see
    // escapeLike()), with the columns of searchListColumns(), as an executed
    // query for a list model. `column` is one of searchableColumns(); any
    // other name is refused.
    std::optional<QSqlQuery> search(const QString &column, const QString &typed, QString *error = nullptr) const;
    static const QStringList &searchableColumns();
    static const QStringList &searchListColumns();

private:
    QSqlDatabase m_db;
};

} // namespace storage
