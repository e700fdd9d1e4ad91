#pragma once

#include <QHash>
#include <QList>
#include <QVariant>
#include <QVector>

#include <functional>

class QAbstractItemModel;

namespace storage {

// The rows a long list has fetched, a page at a time, of which only the
// last few pages used are kept: a list of 200,000 rows shows any of them
// after one fetch, and memory does not grow with the rows scrolled past.
class RowPages
{
public:
    // The values of rows [first, last), columns in order; a row that
    // could not be read is empty (it is shown empty).
    using Fetch = std::function<QVector<QVector<QVariant>>(int first, int last)>;

    static constexpr int pageRows = 64;
    static constexpr int keptPages = 12;

    // The values of `row` of a list of `rowCount` rows with `columns`
    // columns, fetched with its page when that page is not kept. Inside a
    // statement's wait for the database (a view painted meanwhile) a page
    // is not read: the row shows empty, and every row of `model` is shown
    // again once the wait is over.
    const QVector<QVariant> &row(int row, int rowCount, int columns, const Fetch &fetch,
                                 QAbstractItemModel *model = nullptr);
    // Forgets every page (the rows changed).
    void clear();
    // Forgets the page holding `row` (that row changed).
    void forget(int row);

private:
    void showAgainAfterWait(QAbstractItemModel *model);

    QHash<int, QVector<QVector<QVariant>>> m_pages;
    QVector<QVariant> m_blank;
    bool m_showAgain = false;
    QList<int> m_used; // the pages kept, the one used last at the end
};

} // namespace storage
