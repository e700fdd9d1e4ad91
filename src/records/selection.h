#pragma once

#include "resultkeys.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The results the operator chose in the data list, as a delete, an export,
// a print or an upload takes them: the rows ticked one by one (their
// TestIDs, in the order the selection lists them), or every row of the list
// in the order it shows them less those unticked since ("全选"). Made
// without a text per row: "全选" shares the list's own keys, so a copy
// handed to a worker thread costs nothing at any size, and the TestIDs are
// gone through a page at a time where the work is done.
namespace records {

class Selection
{
public:
    // Nothing chosen.
    Selection() = default;
    // These TestIDs, in this order.
    explicit Selection(const QStringList &testIDs);
    explicit Selection(const storage::ResultKeys &testIDs);
    // Every row of `rows` in its order, less `leftOut` (TestIDs in UTF-8).
    Selection(const storage::ResultKeys &rows, const QSet<QByteArray> &leftOut);

    bool isEmpty() const { return count() == 0; }
    // How many results are chosen.
    int count() const { return m_count; }
    // Whether it is every row of a list ("全选").
    bool everyRow() const { return m_everyRow; }

    // The next chosen TestIDs (UTF-8) from position `*at` on (0 at the
    // start), at most `n`; `*at` moves past them. Empty at the end.
    QVector<QByteArray> next(int *at, int n) const;
    // Every chosen TestID, in order: a text each (for a selection the
    // window's thread may spell out, or a test).
    QStringList testIDs() const;

private:
    bool m_everyRow = false;
    storage::ResultKeys m_rows;
    QSet<QByteArray> m_leftOut;
    int m_count = 0;
};

} // namespace records
