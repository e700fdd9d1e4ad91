#pragma once

#include "resultkeys.h"
#include "resultqueries.h"
#include "rowpagesmodel.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <atomic>
#include <memory>

class QThread;

namespace storage {

// The rows of table Result a list shows, however many there are: the model
// knows every row's TestID (the table's key) in list order, and fetches the
// columns of a row only when a view asks for it, a page of rows at a time by
// their keys; it keeps only the last few pages it fetched. So reaching the
// last row of 200,000 costs one page, and memory does not grow with the rows
// the operator scrolled past. A sort by a column reads and orders the keys
// on a thread of its own (with a connection of its own to the database
// file), so the window goes on meanwhile; the new order is shown when it
// is ready.
class ResultListModel : public RowPagesModel
{
    Q_OBJECT
public:
    explicit ResultListModel(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase::database());
    ~ResultListModel() override;

    // Lists the rows `rows` selects, in its order, with `columns` (names of
    // Result columns, "TestID" among them). Returns false with the
    // database's reason in `error` and lists nothing when the statement
    // fails.
    bool show(const QStringList &columns, const ResultRows &rows, QString *error = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Orders the same rows by `column` (numbers as numbers), then by TestID:
    // sortStarted() at once, the rows read and ordered off the window's
    // thread, then sortFinished(). Rows the operator selected stay
    // selected: persistent indexes follow their rows. A sort asked for while
    // one is under way takes its place.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Gives up the sort under way: the rows stay in the order shown.
    void cancelSort();
    bool sorting() const { return m_sort.pending; }

    // The rows listed, in the order shown (also after a sort()).
    ResultRows rows() const { return m_rows; }
    // Their TestIDs in that order (shared, not copied).
    ResultKeys keys() const { return m_keys; }
    // The TestID of `row`, without fetching the row.
    QString testIdAt(int row) const;
    // The columns listed.
    QStringList columns() const { return columnNames(); }
    // The reason the last statement failed, or empty.
    QString lastError() const { return m_error; }

    // How many rows one fetch reads, and how many such pages are kept.
    static constexpr int pageRows = RowPages::pageRows;
    static constexpr int keptPages = RowPages::keptPages;

signals:
    // A sort began; the rows keep their order until it is done.
    void sortStarted();
    // The new order is about to be shown (the selection may be set aside).
    void sortAboutToApply();
    // The sort ended: `applied` when the new order is shown, false when it
    // was given up or failed (then lastError() says why; empty when given
    // up).
    void sortFinished(bool applied);

private:
    void applySort(int serial, const ResultRows &sortedRows, const ResultKeys &sorted, const QString &error);
    void endSort(bool applied);
    void forgetFinishedJobs();
    bool fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const;
    // Reads the first page of the rows listed, for an action of the
    // operator (the list shown, sorted).
    void readFirstRows();

    QSqlDatabase m_db;
    ResultRows m_rows;      // the rows and their order
    ResultKeys m_keys;
    QString m_error;
    int m_listing = 0; // a new list or order: a read asked for before it is dropped
    // The sort under way, and the threads of sorts still ending.
    struct SortJob
    {
        bool pending = false;
        int serial = 0;
        ResultRows rows; // the order it makes
        std::shared_ptr<std::atomic<bool>> stop;
    } m_sort;
    QList<QThread *> m_jobs;
};

} // namespace storage
