#pragma once

#include "lockwait.h"
#include "resultqueries.h"

#include <QByteArray>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <limits>
#include <string_view>

// The rows of a list of results by their keys, and the reads that hand
// them on to work done off the window's thread.
namespace storage {

// The TestIDs of a list of results, in the list's order: the UTF-8 bytes
// one after another, so a million rows take a few bytes each and no text
// of their own. Copies share the bytes (a copy costs nothing, also to
// another thread, where it is only read).
class ResultKeys
{
public:
    int size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    // The TestID of `row` in UTF-8, and as text.
    QByteArray at(int row) const;
    QString testIdAt(int row) const;
    // The bytes of `row`'s TestID, valid while this list lives.
    std::string_view view(int row) const
    {
        const int begin = row > 0 ? m_ends.at(row - 1) : 0;
        return std::string_view(m_text.constData() + begin, size_t(m_ends.at(row) - begin));
    }
    // The rows of these TestIDs (UTF-8), in list order: one pass over the
    // list, no text made per row.
    QVector<int> rowsOf(const QSet<QByteArray> &testIDs) const;
    void append(const QByteArray &testID);
    void reserve(int rows, int bytes);
    void squeeze();

private:
    QByteArray m_text;
    QVector<int> m_ends; // where each TestID ends in m_text
};

// A connection of its own to the database file of the default connection,
// read-only, for reading on a thread other than the window's: made, used
// and dropped on that one thread. Each statement waits for a writer's lock
// as the program's own connection does, and gives up within a moment once
// `stop` (when given) is set: whoever ends the work (a cancel, a window
// closed) and then waits for its thread is not held by the wait.
class ReaderConnection
{
public:
    explicit ReaderConnection(const QString &file = fileOfDefault(),
                              std::shared_ptr<std::atomic<bool>> stop = {});
    ~ReaderConnection();
    ReaderConnection(const ReaderConnection &) = delete;
    ReaderConnection &operator=(const ReaderConnection &) = delete;

    // False with the reason when the file cannot be opened.
    bool open(QString *error);
    QSqlDatabase database() const;
    // The database file of the default connection; empty when another
    // connection cannot reach its data (none open, or in memory).
    static QString fileOfDefault();
    // The same for the connection `db`.
    static QString fileOf(const QSqlDatabase &db);

private:
    QString m_file;
    QString m_name;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::unique_ptr<LockWait::StoppableWait> m_wait; // the wait of the connection, while it is open
};

// How many rows one statement of the reads below takes at most: a writer
// waits for the reader no longer than one such page takes.
constexpr int kReadPageRows = 512;

// The TestIDs of the rows `rows` selects in its order (resultOrder()), read
// a page at a time in the table's own order, each page one statement run to
// its end, and put in order here: a sort of a million rows never holds the
// database for more than a page. `stop` is asked between pages; false
// (with `error` empty) when it said to stop, or false with the reason.
bool readOrderedKeys(const ResultRows &rows, ResultKeys *keys, QString *error,
                     const QSqlDatabase &db = QSqlDatabase::database(),
                     const std::function<bool()> &stop = {});

// Rows of Result read by their TestIDs, a page of them with each statement
// (run to its end, so nothing holds the database between pages).
class ResultPageReader
{
public:
    explicit ResultPageReader(const QStringList &columns, const QSqlDatabase &db = QSqlDatabase::database());

    // Called with each row read: its place in what was asked for, and the
    // query standing on it, the values of the columns at 1, 2, ... of it.
    using Row = std::function<void(int position, const QSqlQuery &row)>;

    // The stored rows of `testIDs` (at most kReadPageRows), each handed to
    // `each` once for every place it has in `testIDs`; they come in the
    // database's order, and a TestID without a result gets none. False with
    // the reason when the read failed.
    bool read(const QVector<QByteArray> &testIDs, const Row &each, QString *error);
    // The same with the values kept: for each TestID in order the values of
    // the columns, or an empty row when no result is stored under it.
    bool read(const QVector<QByteArray> &testIDs, QVector<QVector<QVariant>> *rows, QString *error);

    // The next rows of the whole table in its own order, after the row
    // numbered `*after` (tableStart at the start), at most kReadPageRows,
    // each handed to `each` with its place in the page; `*after` moves on to
    // the last one read and `*count` says how many there were (none at the
    // end). False with the reason on a failure.
    bool readTable(qint64 *after, const Row &each, int *count, QString *error);

    // Before every row number.
    static constexpr qint64 tableStart = std::numeric_limits<qint64>::min();

    // The values of the columns of the row `row` stands on.
    QVector<QVariant> values(const QSqlQuery &row) const;

private:
    QSqlDatabase m_db;
    QStringList m_columns;
    bool m_refused = false;
    QString m_refusal;
};

} // namespace storage
