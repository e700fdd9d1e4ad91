/*
 * Turns the column list of resultcolumns.h into data: kColumns holds each column's name and
 * definition in enum order, so a ResultColumn value is also an index into it. Names are read by
 * position, found by a case-insensitive scan, and joined into the table's CREATE statement.
 */
#include "resultcolumns.h"

namespace storage {

namespace {

struct Spelled
{
    const char *name;
    const char *definition;
};

const Spelled kColumns[] = {
#define QX_RESULT_COLUMN_SPELLED(name, definition) {#name, definition},
    QX_RESULT_COLUMNS(QX_RESULT_COLUMN_SPELLED)
#undef QX_RESULT_COLUMN_SPELLED
};
// Stops the build if the array and the enum differ in length, which would shift every name read by
// position.
static_assert(sizeof kColumns / sizeof kColumns[0] == ResultColumnCount, "one name per column");

} // namespace

QString segmentName(Segment s)
{
    // Indexed by Segment value: RA is 0 and gives "RA", LL is 4 and gives "LL".
    static const char *const names[SegmentCount] = {"RA", "LA", "TR", "RL", "LL"};
    return QLatin1String(names[s]);
}

int frequencyKHz(Frequency f)
{
    static const int khz[FrequencyCount] = {5, 50, 100, 250, 500};
    return khz[f];
}

QString columnName(ResultColumn column)
{
    return QLatin1String(kColumns[int(column)].name);
}

QStringList columnNames(std::initializer_list<ResultColumn> columns)
{
    QStringList names;
    names.reserve(int(columns.size()));
    for (ResultColumn c : columns)
        names << columnName(c);
    return names;
}

bool findResultColumn(const QString &name, ResultColumn *column)
{
    for (int i = 0; i < ResultColumnCount; ++i) {
        // A linear scan over all 164 names; the first match wins.
        if (name.compare(QLatin1String(kColumns[i].name), Qt::CaseInsensitive) == 0) {
            *column = ResultColumn(i);
            return true;
        }
    }
    return false;
}

QString resultTableStatement()
{
    QStringList lines;
    for (const Spelled &c : kColumns)
        lines << QStringLiteral("    ") + QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.definition);
    return QStringLiteral("CREATE TABLE Result (\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n)");
}

} // namespace storage
