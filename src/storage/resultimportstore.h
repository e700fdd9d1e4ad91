#pragma once

#include "persontable.h"
#include "tablesupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Storing the results of a result file: every line in one transaction,
// each result once (a TestID already stored is left as it is), and its
// person registered when the number is new. Values are always bound.
namespace storage {

class ResultImportStore
{
public:
    explicit ResultImportStore(const QSqlDatabase &db = QSqlDatabase::database());

    // The 163 columns a result of a file is written with, in the order of
    // add()'s values. The others (backupAddress) keep the table's defaults.
    static const QStringList &columns();

    // Begins the transaction; false (with the text) when it cannot.
    bool begin(QString *error);

    enum class Added { Stored, AlreadyStored, Failed };
    // Registers `person` unless its number is registered already (then
    // `*personAdded` is false), then stores the result `values` (columns()
    // order) unless its TestID is stored already. A failure leaves the
    // transaction to be rolled back.
    Added add(const QVariantList &values, const PersonRecord &person, bool *personAdded, QString *error);

    // Keeps everything added; false (with the text) when the commit fails,
    // and then nothing is kept. Going without a commit keeps nothing.
    bool commit(QString *error);

private:
    QSqlDatabase m_db;
    SqlTransaction m_transaction;
    QSqlQuery m_personCheck, m_personInsert, m_resultCheck, m_resultInsert;
    int m_testIdIndex = -1;
};

} // namespace storage
