#pragma once

#include "reportdata.h"
#include "reportpainter.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// The history charts of one person: the last ten results as columns, the
// masses (weight, water, fat, protein, muscle) in kg above and the body-fat
// percentage below, each column labelled with its test date; and the
// percentage window, the same results as shares of the weight.
namespace report {


// Ten columns, oldest at the left; a column without a result holds the
// date "19700101" and zeros (and stands right of every result).
struct HistoryWindow
{
    static constexpr int Columns = 10;
    QStringList dates;
    QVector<double> weight, water, fat, protein, muscle;
    int results = 0; // columns that hold a result
};

// The person's results, oldest first (a bound query on Result, ordered by
// TestID); none when the read fails (the database's text then in `error`,
// when given; empty when the read ran).
QVector<HistoryRow> readHistory(const QString &uid, QString *error = nullptr);

// The window of the history chart: every result in order, a result whose
// TestID repeats the one just before it skipped; the last ten kept.
HistoryWindow historyWindow(const QVector<HistoryRow> &rows);

// The window of the percentage chart: a result is taken only when its
// TestID is more than 100000 after the last one taken (a later day, or
// more than ten hours later on the same day); the values as percent of the
// weight (the weight itself 100).
HistoryWindow percentageWindow(const QVector<HistoryRow> &rows);

// Where the charts put things.
namespace historychart {
constexpr int columnX(int i) { return 140 + 80 * i; }
constexpr int UpperBaseY = 650, LowerBaseY = 1300, TopLimit = 150;
// The body-fat box: its axis rises from LowerBaseY to LowerAxisTop; a dot
// stands no higher than LowerTopY (54 %), with room for its mark above.
constexpr int LowerAxisTop = 750, LowerTopY = 760;
// The person's line ends here (a long name is made smaller, then cut).
constexpr int PageRight = 930;
constexpr int PixelsPerKg = 5, PixelsPerPercent = 10;
// The scale of the mass chart: 5 pixels per kg, less when the largest mass
// shown would rise above the top limit, so it stands right at the top.
double pixelsPerKg(const HistoryWindow &w);
} // namespace historychart

// The drawer of the sheet "linechart": title, the person's line, both
// charts with their axes, dots, values, lines and dates, from the results
// read with the report (d.History); a drawer reads nothing itself.
void drawHistoryChart(QPainter *painter, const ReportData &d, const SheetContext &ctx);

// The percentage chart: its window goes to the log; drawn are only the
// title and the person's line.
void drawPercentageChart(QPainter *painter, const ReportData &d, const SheetContext &ctx);

} // namespace report
