#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QVector>

#include <functional>

class QAbstractItemModel;

namespace storage {

// The rows a long list has fetched, a page at a time, of which only the
// last few pages used are kept: a list of 200,000 rows shows any of them
// after one fetch, and memory does not grow with the rows scrolled past.
//
// A page that could not be read (another program holds the database) is
// never kept: its rows are "waiting" (shown as such, neither enabled nor
// selectable, empty to a form that maps them), and the page is read again
// a moment later, and once a wait for the database is over, for as long
// as a view shows it.
class RowPages
{
public:
    // Reads the values of rows [first, last), columns in order, into
    // `values`; false when the rows could not be read. A row deleted since
    // the list was made is left empty (it is shown empty).
    using Fetch = std::function<bool(int first, int last, QVector<QVector<QVariant>> *values)>;

    static constexpr int pageRows = 64;
    static constexpr int keptPages = 12;
    // How soon a page that could not be read is read again.
    static constexpr int retryMs = 1000;

    // The values of `row` of a list of `rowCount` rows with `columns`
    // columns, fetched with its page when that page is not kept; null when
    // the row is waiting. A page is read while a view paints, so its read
    // waits for the database a moment at most (LockWait::Quiet); inside a
    // statement's wait (a view painted meanwhile) it is not read at all.
    // `model` (the list) is told the rows changed when a page waiting is
    // to be read again.
    const QVector<QVariant> *row(int row, int rowCount, int columns, const Fetch &fetch, QAbstractItemModel *model);
    // Reads the pages of `rows` that are waiting, for an action of the
    // operator (a lock is waited for as by every statement, the windows
    // painted meanwhile); true when none of them is waiting any more.
    bool readWaiting(const QVector<int> &rows, int rowCount, int columns, const Fetch &fetch,
                     QAbstractItemModel *model);
    // What a waiting row holds for `role`: it says it is waiting (UI
    // language) and holds no value to edit.
    static QVariant waitingData(int role);
    // The page of `row` could not be read yet: the row shows nothing read.
    bool waiting(int row) const { return m_waiting.contains(row / pageRows); }
    bool anyWaiting() const { return !m_waiting.isEmpty(); }
    // Forgets every page (the rows changed).
    void clear();
    // Forgets the page holding `row` (that row changed).
    void forget(int row);

private:
    const QVector<QVector<QVariant>> &keep(int page, QVector<QVector<QVariant>> values, int rows, int columns);
    void readAgainLater(QAbstractItemModel *model, int rowCount);

    QHash<int, QVector<QVector<QVariant>>> m_pages;
    QSet<int> m_waiting;        // pages asked for and not read
    QList<int> m_used;          // the pages kept, the one used last at the end
    bool m_retryPending = false;
    int m_generation = 0;       // clear() drops a retry asked for before
};

} // namespace storage
