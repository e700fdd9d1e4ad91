#pragma once

#include "resultqueries.h"
#include "rowpages.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace storage {

// The rows of table Result a list shows, however many there are: the model
// knows every row's TestID (the table's key) in list order, and fetches the
// columns of a row only when a view asks for it, a page of rows at a time by
// their keys; it keeps only the last few pages it fetched. So reaching the
// last row of 200,000 costs one page, and memory does not grow with the rows
// the operator scrolled past.
class ResultListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ResultListModel(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase::database());

    // Lists the rows `rows` selects, in its order, with `columns` (names of
    // Result columns, "TestID" among them). Returns false with the
    // database's reason in `error` and lists nothing when the statement
    // fails.
    bool show(const QStringList &columns, const ResultRows &rows, QString *error = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Orders the same rows by `column` (numbers as numbers), then by TestID.
    // Rows the operator selected stay selected: persistent indexes follow
    // their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The rows listed, in the order shown (also after a sort()).
    ResultRows rows() const { return m_rows; }
    // The TestID of `row`, without fetching the row.
    QString testIdAt(int row) const;
    // The columns listed.
    QStringList columns() const { return m_columns; }
    // The reason the last statement failed, or empty.
    QString lastError() const { return m_error; }

    // How many rows one fetch reads, and how many such pages are kept.
    static constexpr int pageRows = RowPages::pageRows;
    static constexpr int keptPages = RowPages::keptPages;

private:
    struct Keys
    {
        QByteArray text;        // the TestIDs in UTF-8, one after another
        QVector<int> ends;      // where each one ends in `text`
        int size() const { return ends.size(); }
        QByteArray at(int row) const;
    };
    bool loadKeys(const QString &order, Keys *keys, QString *error) const;
    QVector<QVector<QVariant>> fetchRows(int first, int last) const;

    QSqlDatabase m_db;
    QStringList m_columns;
    ResultRows m_rows;      // the rows and their order
    BoundStatement m_where; // the WHERE clause of the rows and its values
    Keys m_keys;
    QVector<QString> m_captions;
    QString m_error;
    // The rows fetched (values, columns in order), a few pages of them.
    mutable RowPages m_pages;
};

} // namespace storage
