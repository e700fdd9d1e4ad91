/*
 * Keeps the chosen TestIDs as UTF-8 keys: either a ticked list, or every row less a left-out set.
 * next() walks a caller-held cursor over the keys, and testIDs() pages through it 4096 at a time
 * to turn each key into a text.
 */
#include "selection.h"

namespace records {

Selection::Selection(const QStringList &testIDs)
    : m_count(testIDs.size())
{
    m_rows.reserve(testIDs.size(), testIDs.size() * 14);
    for (const QString &testID : testIDs)
        m_rows.append(testID.toUtf8());
}

Selection::Selection(const storage::ResultKeys &testIDs)
    : m_rows(testIDs)
    , m_count(testIDs.size())
{
}

Selection::Selection(const storage::ResultKeys &rows, const QSet<QByteArray> &leftOut)
    : m_everyRow(true)
    , m_rows(rows)
    , m_leftOut(leftOut)
    // Each TestID left out is one of the rows: only rows are unticked.
    , m_count(qMax(0, rows.size() - leftOut.size()))
{
}

QVector<QByteArray> Selection::next(int *at, int n) const
{
    QVector<QByteArray> out;
    out.reserve(qMin(n, m_rows.size() - *at));
    // Left-out keys are skipped without counting toward n, so a page comes back empty only once
    // the rows are used up.
    while (*at < m_rows.size() && out.size() < n) {
        QByteArray testID = m_rows.at((*at)++);
        if (m_leftOut.isEmpty() || !m_leftOut.contains(testID))
            out << testID;
    }
    return out;
}

QStringList Selection::testIDs() const
{
    QStringList out;
    out.reserve(m_count);
    int at = 0;
    // Pages stop at the first empty one, which next() returns only at the end.
    for (QVector<QByteArray> page = next(&at, 4096); !page.isEmpty(); page = next(&at, 4096)) {
        for (const QByteArray &testID : qAsConst(page))
            out << QString::fromUtf8(testID);
    }
    return out;
}

} // namespace records
