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
// A view asks for rows while it paints (data()), and a paint runs no
// statement: a page not kept is asked for, shown as not read yet, and read
// by the list's reader right after the paint, from the event loop. That
// read waits for a lock a slice at most, without painting (LockWait::Quiet):
// the window's thread is not held past a frame and a half by it. A page that could not
// be read (another program holds the database) is never kept: its rows
// are "waiting" (shown as such, neither enabled nor selectable, empty to a
// form that maps them), and the reader tries again once per retry tick,
// while a view still shows them, and never inside a statement's wait.
// Of the pages asked for meanwhile, the reader reads the last few asked (a
// page asked again counts from its last ask); the others are forgotten and
// the views told, so one that still shows them asks for them again.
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

    // The pages of a list whose rows `fetch` reads.
    explicit RowPages(Fetch fetch)
        : m_fetch(std::move(fetch))
    {
    }

    // The values of `row` of a list of `rowCount` rows with `columns`
    // columns when its page is kept; null when it is not (the row is not
    // read yet, or waiting). Runs no statement: a page not kept is read
    // after the paint by the reader, and `model` is told its rows changed
    // once it is read.
    const QVector<QVariant> *row(int row, int rowCount, int columns, QAbstractItemModel *model);
    // Reads the page holding `row` now, for an action of the operator (a
    // list shown, a row changed): a lock is waited for as by every
    // statement. False when it could not be read (it is then waiting).
    bool readPage(int row, int rowCount, int columns, QAbstractItemModel *model);
    // The page holding `row` kept, read now when it is not (for an action
    // of the operator: a row picked, put in a form); false when it could
    // not be read (it is then waiting).
    bool ensureRead(int row, int rowCount, int columns, QAbstractItemModel *model)
    {
        return m_pages.contains(row / pageRows) || readPage(row, rowCount, columns, model);
    }
    // Reads the pages of `rows` that are asked for and not read (waiting,
    // or their first read on its way), for an action of the
    // operator (a lock is waited for as by every statement, the windows
    // painted meanwhile); true when none of them is waiting any more.
    bool readWaiting(const QVector<int> &rows, int rowCount, int columns, QAbstractItemModel *model);
    // What a row not read holds for `role`: nothing while its first read is
    // on its way; once a read could not run it says it is waiting (UI
    // language). No value to edit either way.
    QVariant notReadData(int row, int role) const;
    static QVariant waitingData(int role);
    // The page of `row` could not be read: the row says it is waiting, and
    // is neither selectable nor enabled. (A row whose first read is on its
    // way is neither: it is read before the next event comes.)
    bool waiting(int row) const { return m_failed.contains(row / pageRows); }
    bool anyWaiting() const { return !m_failed.isEmpty(); }
    // Forgets every page (the rows changed).
    void clear();
    // Forgets the page holding `row` (that row changed).
    void forget(int row);

private:
    const QVector<QVector<QVariant>> &keep(int page, QVector<QVector<QVariant>> values, int rows, int columns);
    void readSoon(QAbstractItemModel *model, int rowCount);
    void readAsked(QAbstractItemModel *model, int rowCount);
    void askAgainLater(QAbstractItemModel *model, int rowCount);
    void told(QAbstractItemModel *model, int page, int rowCount, int columns);
    void toldRuns(QAbstractItemModel *model, QList<int> pages, int rowCount, int columns);

    QHash<int, QVector<QVector<QVariant>>> m_pages;
    QSet<int> m_waiting;        // pages asked for and not read
    QList<int> m_asked;         // pages a view asked for since the reader last ran, the one asked last at the end
    QSet<int> m_askedSet;       // the same pages, to look up
    QSet<int> m_failed;         // pages a read could not read (shown as waiting)
    QList<int> m_used;          // the pages kept, the one used last at the end
    const Fetch m_fetch;        // how a page is read
    bool m_readPending = false; // the reader is on its way
    bool m_retryPending = false;
    qint64 m_retryAt = 0;       // no page is read before this (ms since the epoch)
    int m_generation = 0;       // clear() drops a read asked for before
};

} // namespace storage
