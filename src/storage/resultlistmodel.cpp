#include "resultlistmodel.h"

#include "lockwait.h"
#include "sqlidentifiers.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <QThread>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace storage {


ResultListModel::ResultListModel(QObject *parent, const QSqlDatabase &db)
    : RowPagesModel(parent, [this](int first, int last, QVector<QVector<QVariant>> *read) {
        return fetchRows(first, last, read);
    })
    , m_db(db)
{
}

ResultListModel::~ResultListModel()
{
    // A sort still under way stops at its next page.
    if (m_sort.stop)
        *m_sort.stop = true;
    for (QThread *job : qAsConst(m_jobs)) {
        job->wait();
        delete job;
    }
}

bool ResultListModel::show(const QStringList &columns, const ResultRows &rows, QString *error)
{
    if (m_sort.pending)
        cancelSort();
    beginResetModel();
    QStringList listed;
    m_rows = rows;
    // The statement text apart from its values: a typed name is a value.
    qDebug().noquote() << "result list:" << selectResults(rows, columns).sql;
    m_keys = ResultKeys();
    pages().clear();
    m_error.clear();
    bool ok = true;
    for (const QString &column : columns) {
        if (!isSafeIdentifier(column)) {
            m_error = QStringLiteral("not a column: %1").arg(column);
            ok = false;
        }
    }
    if (ok) {
        listed = columns;
        ok = readOrderedKeys(m_rows, &m_keys, &m_error, m_db);
        if (!ok)
            m_keys = ResultKeys();
    }
    setColumnNames(listed);
    ++m_listing;
    endResetModel();
    // The first rows are read with the list, before any view paints them.
    if (ok)
        readFirstRows();
    if (!ok) {
        qDebug().noquote() << "result list failed:" << m_error;
        if (error)
            *error = m_error;
    }
    return ok;
}

void ResultListModel::readFirstRows()
{
    if (!m_keys.isEmpty() && !columnNames().isEmpty())
        pages().readPage(0, m_keys.size(), columnNames().size(), this);
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

QString ResultListModel::testIdAt(int row) const
{
    return m_keys.testIdAt(row);
}

bool ResultListModel::fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const
{
    QVector<QByteArray> keys;
    keys.reserve(last - first);
    for (int row = first; row < last; ++row)
        keys << m_keys.at(row);
    QString error;
    if (!ResultPageReader(columnNames(), m_db).read(keys, values, &error)) {
        qDebug().noquote() << "result list rows not read, shown as waiting:" << error;
        return false;
    }
    return true;
}

void ResultListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnNames().size())
        return;
    ResultRows sortedRows = m_rows;
    sortedRows.orderColumn = columnNames().at(column);
    sortedRows.ascending = order == Qt::AscendingOrder;
    if (m_sort.pending) {
        // The same order asked for again (a view asks twice): the sort under
        // way gives it. Another order takes the place of the one under way.
        if (m_sort.rows.orderColumn == sortedRows.orderColumn && m_sort.rows.ascending == sortedRows.ascending)
            return;
        *m_sort.stop = true;
    }
    m_sort.rows = sortedRows;
    m_sort.pending = true;
    m_error.clear();
    const int serial = ++m_sort.serial;
    m_sort.stop = std::make_shared<std::atomic<bool>>(false);
    qDebug().noquote() << "result list sorted by" << sortedRows.orderColumn << (sortedRows.ascending ? "ASC" : "DESC");
    emit sortStarted();
    const QString file = ReaderConnection::fileOf(m_db);
    if (file.isEmpty()) {
        // No file another connection could read (a database in memory):
        // sorted here.
        ResultKeys sorted;
        QString error;
        if (!readOrderedKeys(sortedRows, &sorted, &error, m_db) && error.isEmpty())
            error = QStringLiteral("stopped");
        applySort(serial, sortedRows, sorted, error);
        return;
    }
    forgetFinishedJobs();
    QThread *job = QThread::create([this, file, sortedRows, serial, stop = m_sort.stop] {
        ReaderConnection reader(file, stop);
        ResultKeys sorted;
        QString error;
        const bool ok = reader.open(&error)
                        && readOrderedKeys(sortedRows, &sorted, &error, reader.database(), [stop] { return bool(*stop); });
        if (*stop)
            return;
        if (!ok && error.isEmpty())
            error = QStringLiteral("stopped");
        // The model waits for this thread before it goes: it is there.
        QMetaObject::invokeMethod(
            this, [this, serial, sortedRows, sorted, error] { applySort(serial, sortedRows, sorted, error); },
            Qt::QueuedConnection);
    });
    job->setObjectName(QStringLiteral("result list sort"));
    m_jobs << job;
    job->start();
}

void ResultListModel::cancelSort()
{
    if (!m_sort.pending)
        return;
    qDebug() << "result list sort given up";
    if (m_sort.stop)
        *m_sort.stop = true;
    endSort(false);
}

void ResultListModel::endSort(bool applied)
{
    m_sort.pending = false;
    ++m_sort.serial; // a late answer of this sort is dropped
    forgetFinishedJobs();
    emit sortFinished(applied);
}

void ResultListModel::forgetFinishedJobs()
{
    for (int i = m_jobs.size() - 1; i >= 0; --i) {
        if (m_jobs.at(i)->isFinished())
            delete m_jobs.takeAt(i);
    }
}

void ResultListModel::applySort(int serial, const ResultRows &sortedRows, const ResultKeys &sorted,
                                const QString &error)
{
    if (!m_sort.pending || serial != m_sort.serial)
        return;
    if (!error.isEmpty()) {
        qDebug().noquote() << "result list sort failed:" << error;
        m_error = error;
        endSort(false);
        return;
    }
    emit sortAboutToApply();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Every persistent index (the selection, the row in focus) moves with
    // its row's key: one pass over the new order, no text made per row.
    const QModelIndexList before = persistentIndexList();
    std::unordered_map<std::string_view, int> wanted;
    for (const QModelIndex &index : before)
        wanted.emplace(m_keys.view(index.row()), -1);
    size_t missing = wanted.size();
    for (int row = 0; row < sorted.size() && missing > 0; ++row) {
        const auto found = wanted.find(sorted.view(row));
        if (found != wanted.end() && found->second < 0) {
            found->second = row;
            --missing;
        }
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before) {
        const auto found = wanted.find(m_keys.view(index.row()));
        const int row = found == wanted.end() ? -1 : found->second;
        after << (row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    m_keys = sorted;
    m_rows = sortedRows;
    pages().clear();
    const int listing = ++m_listing;
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // The first rows in the new order are read now, as a list shown reads
    // them (a lock waited for as by any statement), not left to a paint's
    // quiet read: they are there when the sort is told finished. The new
    // order may arrive inside a wait for the database: then once it is over.
    LockWait::instance().whenFree(this, [this, listing] {
        if (listing == m_listing)
            readFirstRows();
    });
    endSort(true);
}

} // namespace storage
