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
    : QAbstractTableModel(parent)
    , m_db(db)
    , m_pages([this](int first, int last, QVector<QVector<QVariant>> *read) { return fetchRows(first, last, read); })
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
    m_columns.clear();
    m_rows = rows;
    // The statement text apart from its values: a typed name is a value.
    qDebug().noquote() << "result list:" << selectResults(rows, columns).sql;
    m_keys = ResultKeys();
    m_pages.clear();
    m_error.clear();
    bool ok = true;
    for (const QString &column : columns) {
        if (!isSafeIdentifier(column)) {
            m_error = QStringLiteral("not a column: %1").arg(column);
            ok = false;
        }
    }
    if (ok) {
        m_columns = columns;
        ok = readOrderedKeys(m_rows, &m_keys, &m_error, m_db);
        if (!ok)
            m_keys = ResultKeys();
    }
    m_captions = QVector<QString>(m_columns.size());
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
    if (!m_keys.isEmpty() && !m_columns.isEmpty())
        m_pages.readPage(0, m_keys.size(), m_columns.size(), this);
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

int ResultListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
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
    if (!ResultPageReader(m_columns, m_db).read(keys, values, &error)) {
        qDebug().noquote() << "result list rows not read, shown as waiting:" << error;
        return false;
    }
    return true;
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size() || index.column() >= m_columns.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return QVariant();
    const QVector<QVariant> *values = m_pages.row(index.row(), m_keys.size(), m_columns.size(),
                                                   const_cast<QAbstractItemModel *>(static_cast<const QAbstractItemModel *>(this)));
    if (!values)
        return m_pages.notReadData(index.row(), role);
    return role == Qt::ToolTipRole ? QVariant() : values->at(index.column());
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex &index) const
{
    // A row not read is neither picked nor put in a form.
    if (index.isValid() && m_pages.waiting(index.row()))
        return Qt::ItemNeverHasChildren;
    return QAbstractTableModel::flags(index);
}

bool ResultListModel::rowRead(int row)
{
    if (row < 0 || row >= m_keys.size())
        return false;
    return m_pages.ensureRead(row, m_keys.size(), m_columns.size(), this);
}

bool ResultListModel::rowsRead(const QVector<int> &rows)
{
    return m_pages.readWaiting(rows, m_keys.size(), m_columns.size(), this);
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_columns.size()) {
        const QString &caption = m_captions.at(section);
        return caption.isNull() ? m_columns.at(section) : caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ResultListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_columns.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void ResultListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size())
        return;
    ResultRows sortedRows = m_rows;
    sortedRows.orderColumn = m_columns.at(column);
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
    m_pages.clear();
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
