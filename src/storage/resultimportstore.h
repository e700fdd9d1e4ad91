#pragma once

#include "persontable.h"
#include "tablesupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

// Storing the results of a result file: every line in one transaction,
// each result once (a TestID already stored is left as it is), and the
// persons of the results stored registered when their numbers are new.
// Values are always bound.
namespace storage {

class ResultImportStore
{
public:
    explicit ResultImportStore(const QSqlDatabase &db = QSqlDatabase::database());

    // The 163 columns a result of a file is written with, in the order of
    // addResult()'s values. The others (backupAddress) keep the table's
    // defaults.
    static const QStringList &columns();

    // Begins the transaction; false (with the text) when it cannot.
    bool begin(QString *error);

    // Whether a person of this number is registered; none (with the text)
    // when the database fails.
    std::optional<bool> personRegistered(const QString &uid, QString *error);

    enum class Added { Stored, AlreadyStored, Failed };
    // Stores the result `values` (columns() order) unless its TestID is
    // stored already; that one is left as it is. A failure leaves the
    // transaction to be rolled back.
    Added addResult(const QVector<QVariant> &values, QString *error);

    // Registers `person`; the caller has made sure the number is new.
    bool addPerson(const PersonRecord &person, QString *error);

    // The stored result `testID` in columns() order; none (with the text)
    // when it cannot be read.
    std::optional<QVector<QVariant>> storedResult(const QString &testID, QString *error);

    // Keeps everything added; false (with the text) when the commit fails,
    // and then nothing is kept. Going without a commit keeps nothing.
    bool commit(QString *error);

private:
    QSqlDatabase m_db;
    SqlTransaction m_transaction;
    QSqlQuery m_personCheck, m_personInsert, m_resultInsert, m_resultRead;
};

} // namespace storage
