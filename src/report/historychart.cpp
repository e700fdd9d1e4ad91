#include "historychart.h"

#include "resultfields.h"
#include "resulttable.h"
#include "sheetwriter.h"
#include "textfit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {

namespace {

const QString NoDate = QStringLiteral("19700101");

HistoryWindow emptyWindow()
{
    HistoryWindow w;
    for (int i = 0; i < HistoryWindow::Columns; ++i) {
        w.dates << NoDate;
        w.weight << 0.0;
        w.water << 0.0;
        w.fat << 0.0;
        w.protein << 0.0;
        w.muscle << 0.0;
    }
    return w;
}

// Appends one column at the right and lets the oldest drop out at the left.
void push(HistoryWindow &w, const QString &date, double weight, double water, double fat, double protein,
          double muscle)
{
    w.dates << date;
    w.weight << weight;
    w.water << water;
    w.fat << fat;
    w.protein << protein;
    w.muscle << muscle;
    w.dates.removeFirst();
    w.weight.removeFirst();
    w.water.removeFirst();
    w.fat.removeFirst();
    w.protein.removeFirst();
    w.muscle.removeFirst();
    if (w.results < HistoryWindow::Columns)
        ++w.results;
}

// Moves the empty columns from the left behind the results.
void packLeft(HistoryWindow &w)
{
    for (int n = 0; n < HistoryWindow::Columns - 1 && w.dates.first() == NoDate; ++n) {
        w.dates.removeFirst();
        w.weight.removeFirst();
        w.water.removeFirst();
        w.fat.removeFirst();
        w.protein.removeFirst();
        w.muscle.removeFirst();
        w.dates << NoDate;
        w.weight << 0.0;
        w.water << 0.0;
        w.fat << 0.0;
        w.protein << 0.0;
        w.muscle << 0.0;
    }
}

void logWindow(const HistoryWindow &w, bool labelled)
{
    if (labelled)
        qDebug() << "dateList:" << w.dates;
    else
        qDebug() << w.dates;
    qDebug() << w.weight;
    qDebug() << w.water;
    qDebug() << w.fat;
    qDebug() << w.protein;
    qDebug() << w.muscle;
}

// A TestID as a number; 0 when it is none.
qint64 testNumber(const QString &testID)
{
    bool ok = false;
    const qint64 n = testID.toLongLong(&ok);
    return ok ? n : 0;
}

QString dateOf(qint64 testNumber)
{
    return QString::number(testNumber).left(8);
}

// The baseline of the mass chart's unit, over the top of its axis.
constexpr int UnitY = 140;

// The chart's family at `points` on the sheet, divided by the screen's
// scale as every sheet font: the chart's pixels are the same on every
// desktop scale, so its texts are. A size below 1 falls back to the
// toolkit's default.
QFont chartFont(double points, double dpi)
{
    return QFont(sheet::fontFamily(), textfit::scaledPoints(points, dpi), -1, false);
}

// A text of the report widget, translated when a translation is loaded.
QString paintAreaText(const char *text)
{
    return QCoreApplication::translate("PaintArea", text);
}

// The arrowed axes of one chart: the vertical one from `top` down past the
// base line, the horizontal one along the base line.
void axes(QPainter *p, int top, int base, const QString &unit, int unitY)
{
    p->drawLine(50, top, 50, base + 20);
    p->drawLine(48, top + 2, 50, top);
    p->drawLine(52, top + 2, 50, top);
    p->drawLine(30, base, 930, base);
    p->drawLine(928, base - 2, 930, base);
    p->drawLine(928, base + 2, 930, base);
    p->drawText(QPoint(30, base + 20), QStringLiteral("0"));
    p->drawText(QPoint(60, unitY), unit);
}

// A height on the chart as a whole pixel, kept between the top limit and
// far below the page (a value that is no number sits at the top limit).
int wholeY(double y)
{
    if (!(y >= historychart::TopLimit))
        return historychart::TopLimit;
    return y > 100000.0 ? 100000 : int(y);
}

// A position truncated toward zero, kept within reach of an int.
int truncated(double y)
{
    if (std::isnan(y))
        return historychart::TopLimit;
    return int(std::max(-100000.0, std::min(100000.0, y)));
}

struct Curve
{
    const QVector<double> *values; // decides whether a column is drawn
    QVector<double> y;             // its height before the top limit
    QStringList texts;
    int textOffset;
    QString label;
    QVector<int> textY;     // the baseline of each column's value (and the label)
    QVector<bool> beyond;   // a dot kept at the top of its box: its value lies above
};

bool shownIn(const Curve &c, int i)
{
    return (*c.values)[i] > 0.01;
}

// The height of a dot: its y, the top limit for one that is no number.
double dotY(const Curve &c, int i)
{
    return std::isnan(c.y[i]) ? historychart::TopLimit : std::max(double(historychart::TopLimit), c.y[i]);
}

// The baselines of a curve's value texts: `textOffset` from its dots (a
// text meant to stand under its dot stands over it where it would pass
// `floor`, the lowest baseline above the axis).
void placeTexts(Curve &c, int floor)
{
    c.textY.clear();
    for (int i = 0; i < HistoryWindow::Columns; ++i) {
        const double top = dotY(c, i);
        int y = truncated(top + c.textOffset);
        if (c.textOffset > 0 && y > floor)
            y = truncated(top - 4);
        c.textY << std::min(y, floor);
    }
}

// The mean of the values a curve shows; no number when it shows none.
double meanShown(const Curve &c)
{
    double sum = 0;
    int n = 0;
    for (int i = 0; i < HistoryWindow::Columns; ++i)
        if (shownIn(c, i) && std::isfinite((*c.values)[i])) {
            sum += (*c.values)[i];
            ++n;
        }
    return n > 0 ? sum / n : std::numeric_limits<double>::quiet_NaN();
}

// The ink of the value of curve `c` in column `i` on the baseline `y`.
QRectF valueInk(const QFontMetricsF &fm, const Curve &c, int i, int y)
{
    return fm.tightBoundingRect(c.texts[i]).translated(historychart::columnX(i) - 10, y);
}

// Whether `ink` (of a value in column `i`), with a pixel around it, meets a
// dot of column `i` (or its mark) or a line into or out of it, of any curve
// of `plot`: the dots and lines are drawn with a pen of two pixels.
bool meetsPlot(const QRectF &ink, const QVector<const Curve *> &plot, int i)
{
    const QRectF box = ink.adjusted(-1, -1, 1, 1);
    for (const Curve *c : plot) {
        if (shownIn(*c, i)) {
            // The dot, and the mark over a dot kept at the top of its box.
            const int dotTop = truncated(dotY(*c, i) - 1);
            const int x = historychart::columnX(i);
            if (box.intersects(QRectF(x - 2, dotTop - 1, 5, 5)))
                return true;
            if (i < c->beyond.size() && c->beyond[i] && box.intersects(QRectF(x - 3, dotTop - 9, 6, 6)))
                return true;
        }
        for (int a = std::max(0, i - 1); a <= i && a + 1 < HistoryWindow::Columns; ++a) {
            if (!shownIn(*c, a) || !shownIn(*c, a + 1))
                continue;
            // The line's heights over the part of it beside the box.
            const double x0 = historychart::columnX(a), x1 = historychart::columnX(a + 1);
            const double y0 = wholeY(c->y[a]), y1 = wholeY(c->y[a + 1]);
            const double from = std::max(x0, box.left()), to = std::min(x1, box.right());
            if (from > to)
                continue;
            const double ya = y0 + (y1 - y0) * (from - x0) / (x1 - x0);
            const double yb = y0 + (y1 - y0) * (to - x0) / (x1 - x0);
            if (std::max(ya, yb) >= box.top() && std::min(ya, yb) <= box.bottom())
                return true;
        }
    }
    return false;
}

// Keeps the values of one column (`here`, in their order from the top)
// off the dots and lines of `plot`: where one meets them, each value takes
// the nearest baseline clear of them under the one above it, between
// `ceiling` and `floor`; where that leaves no room for a value, the values
// are stacked from `floor` upwards at the lowest clear baselines. Where
// neither fits, the column stays as it was.
void clearOfPlot(const QVector<Curve *> &here, const QVector<const Curve *> &plot, int i, int lineHeight,
                 int ceiling, int floor, const QFontMetricsF &fm)
{
    const auto clearAt = [&](const Curve &c, int y) { return !meetsPlot(valueInk(fm, c, i, y), plot, i); };
    if (std::all_of(here.begin(), here.end(), [&](const Curve *c) { return clearAt(*c, c->textY[i]); }))
        return;
    QVector<int> placed(here.size());
    bool fits = true;
    for (int k = 0; k < here.size() && fits; ++k) {
        const int lowest = k > 0 ? placed[k - 1] + lineHeight : ceiling;
        const int wanted = here[k]->textY[i];
        fits = false;
        for (int step = 0; !fits && step <= std::max(wanted - lowest, floor - wanted); ++step) {
            for (const int y : {wanted - step, wanted + step}) {
                if (!fits && y >= lowest && y <= floor && clearAt(*here[k], y)) {
                    placed[k] = y;
                    fits = true;
                }
            }
        }
    }
    if (!fits) {
        fits = true;
        for (int k = here.size() - 1; k >= 0 && fits; --k) {
            int y = k + 1 < here.size() ? placed[k + 1] - lineHeight : floor;
            while (y >= ceiling && !clearAt(*here[k], y))
                --y;
            placed[k] = y;
            fits = y >= ceiling;
        }
    }
    if (!fits)
        return;
    for (int k = 0; k < here.size(); ++k)
        here[k]->textY[i] = placed[k];
}

// The curves shown in column `i`, in the order of `curves`.
QVector<Curve *> shownCurves(const QVector<Curve *> &curves, int i)
{
    QVector<Curve *> here;
    for (Curve *c : curves)
        if (shownIn(*c, i))
            here << c;
    return here;
}

// Curves whose values lie close (fat and protein often do) would write
// their values and labels over each other. The curves keep one order of
// rows over the whole chart, the larger mean above: in every column, from
// the top down, a text above `ceiling` (on the unit of the axis) or closer
// than `lineHeight` under the one above it moves down (under its own dot,
// clear of the curve lines there); then, from the bottom up, a text below
// `floor` (on the axis or the dates under it) moves up to it and the texts
// above it keep their distance. Last, the values keep off every dot and
// line of the chart as they keep off each other.
void spreadTexts(QVector<Curve *> curves, int lineHeight, int ceiling, int floor, const QFontMetricsF &fm)
{
    const QVector<const Curve *> plot(curves.begin(), curves.end());
    std::stable_sort(curves.begin(), curves.end(), [](const Curve *a, const Curve *b) {
        const double ma = meanShown(*a), mb = meanShown(*b);
        return (std::isnan(mb) && !std::isnan(ma)) || ma > mb;
    });
    for (int i = 0; i < HistoryWindow::Columns; ++i) {
        const QVector<Curve *> here = shownCurves(curves, i);
        for (int k = 0; k < here.size(); ++k) {
            Curve &c = *here[k];
            const int above = k > 0 ? here[k - 1]->textY[i] : ceiling - lineHeight;
            if (c.textY[i] >= above + lineHeight)
                continue;
            // Under its dot: the baseline a line below the dot's height.
            const int dot = truncated(dotY(c, i));
            c.textY[i] = std::max(above + lineHeight, dot + lineHeight - 4);
        }
        for (int k = here.size() - 1; k >= 0; --k) {
            const int below = k + 1 < here.size() ? here[k + 1]->textY[i] - lineHeight : floor;
            here[k]->textY[i] = std::min(here[k]->textY[i], below);
        }
        clearOfPlot(here, plot, i, lineHeight, ceiling, floor, fm);
    }
}

// Dots with their values (the label beside the first column), then the
// lines between neighbouring columns that both hold a value. A dot kept at
// the top of its box carries the mark of a value beyond it.
void drawCurve(QPainter *p, const Curve &c)
{
    for (int i = 0; i < HistoryWindow::Columns; ++i) {
        if (!shownIn(c, i))
            continue;
        const double top = dotY(c, i);
        if (i == 0)
            p->drawText(QPoint(60, c.textY[i]), c.label);
        const int x = historychart::columnX(i);
        p->drawText(QPoint(x - 10, c.textY[i]), c.texts[i]);
        const int dotTop = truncated(top - 1);
        p->drawEllipse(QRect(QPoint(x - 1, dotTop), QPoint(x + 1, dotTop + 2)));
        if (i < c.beyond.size() && c.beyond[i])
            textfit::drawBeyondScaleMark(*p, QPointF(x, dotTop - 9), Qt::UpArrow, 6);
    }
    for (int i = 0; i + 1 < HistoryWindow::Columns; ++i) {
        if (shownIn(c, i) && shownIn(c, i + 1))
            p->drawLine(QPoint(historychart::columnX(i), wholeY(c.y[i])),
                        QPoint(historychart::columnX(i + 1), wholeY(c.y[i + 1])));
    }
}

void drawDates(QPainter *p, const HistoryWindow &w, int y, double dpi)
{
    p->setFont(chartFont(8, dpi));
    for (int i = 0; i < HistoryWindow::Columns; ++i)
        if (w.dates[i] != NoDate)
            p->drawText(QPoint(120 + 80 * i, y), w.dates[i]);
}

Curve massCurve(const QVector<double> &values, const char *label, double pixelsPerKg, int floor)
{
    Curve c{&values, {}, {}, -4, paintAreaText(label), {}, {}};
    for (double v : values) {
        c.y << historychart::UpperBaseY - pixelsPerKg * v;
        c.texts << QString::number(v);
    }
    placeTexts(c, floor);
    return c;
}

// The lowest baseline of a value text over the axis at `base`: its glyphs
// end two pixels above the axis line.
int floorOver(QPainter *p, int base)
{
    return base - 2 - int(std::ceil(QFontMetricsF(p->font(), p->device()).descent()));
}

} // namespace

double historychart::pixelsPerKg(const HistoryWindow &w)
{
    double largest = 0;
    for (const QVector<double> *values : {&w.weight, &w.water, &w.fat, &w.protein, &w.muscle})
        for (double v : *values)
            if (std::isfinite(v))
                largest = std::max(largest, v);
    const double room = UpperBaseY - TopLimit;
    return largest * PixelsPerKg > room ? room / largest : double(PixelsPerKg);
}

QVector<HistoryRow> readHistory(const QString &uid, QString *failure)
{
    QString error;
    const std::optional<QVector<QSqlRecord>> records =
        storage::ResultTable().history(uid, storage::ResultTable::AnonymousRows::Included, &error);
    if (!error.isEmpty())
        qDebug() << "history query failed:" << error;
    if (failure)
        *failure = records || !error.isEmpty() ? error : QStringLiteral("the history could not be read");
    QVector<HistoryRow> rows;
    if (!records)
        return rows;
    for (const QSqlRecord &r : *records) {
        HistoryRow row;
        row.testID = storage::resultText(r, storage::ResultColumn::TestID);
        row.weight = storage::resultNumber(r, storage::ResultColumn::Weight);
        row.water = storage::resultNumber(r, storage::ResultColumn::Water);
        row.fat = storage::resultNumber(r, storage::ResultColumn::Fat);
        row.protein = storage::resultNumber(r, storage::ResultColumn::Protein);
        row.muscle = storage::resultNumber(r, storage::ResultColumn::Muscle);
        rows << row;
    }
    return rows;
}

HistoryWindow historyWindow(const QVector<HistoryRow> &rows)
{
    HistoryWindow w = emptyWindow();
    qint64 previous = 0;
    for (const HistoryRow &r : rows) {
        const qint64 id = testNumber(r.testID);
        qDebug() << "testid=" << id << "idcha=" << id - previous;
        if (id == previous) {
            qDebug() << "不添加";
            continue;
        }
        push(w, dateOf(id), r.weight, r.water, r.fat, r.protein, r.muscle);
        previous = id;
    }
    packLeft(w);
    logWindow(w, true);
    return w;
}

HistoryWindow percentageWindow(const QVector<HistoryRow> &rows)
{
    HistoryWindow w = emptyWindow();
    qint64 last = 0;
    for (const HistoryRow &r : rows) {
        const qint64 id = testNumber(r.testID);
        qDebug() << "id=" << id << "idcha=" << id - last;
        if (!(id - last > 100000)) {
            qDebug() << "不添加";
            continue;
        }
        push(w, dateOf(id), 100.0, r.water / r.weight * 100, r.fat / r.weight * 100, r.protein / r.weight * 100,
             r.muscle / r.weight * 100);
        last = id;
    }
    packLeft(w);
    logWindow(w, false);
    return w;
}

void drawHistoryChart(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "drawLineChart";
    const HistoryWindow w = historyWindow(d.History);
    const double dpi = ctx.dpiVal > 0 ? ctx.dpiVal : 1.0;

    painter->setPen(QPen(Qt::black, 2.0));
    painter->setFont(chartFont(36, dpi));
    painter->drawText(QPoint(430, 80), paintAreaText(QT_TRANSLATE_NOOP("PaintArea", "人体成分曲线")));

    QString idLine;
    if (ctx.language == QLatin1String("English"))
        idLine = QStringLiteral("ID:") + ctx.currentPerson + QStringLiteral("  Name: ") + d.Name;
    else if (ctx.language == QStringLiteral("português"))
        idLine = QStringLiteral("ID:") + ctx.currentPerson + QStringLiteral("  Nome: ") + d.Name;
    else
        idLine = QStringLiteral("编号:") + ctx.currentPerson + QStringLiteral("  姓名: ") + d.Name;
    painter->setFont(chartFont(18, dpi));
    textfit::drawFittedLine(*painter, QPoint(50, 110), historychart::PageRight, idLine,
                            textfit::scaledPoints(textfit::SmallestPoints, dpi));

    painter->setFont(chartFont(12, dpi));
    axes(painter, 150, historychart::UpperBaseY, QStringLiteral("kg"), UnitY);
    axes(painter, historychart::LowerAxisTop, historychart::LowerBaseY,
         paintAreaText(QT_TRANSLATE_NOOP("PaintArea", "体脂率%")), historychart::LowerAxisTop - 10);

    const double perKg = historychart::pixelsPerKg(w);
    const int upperFloor = floorOver(painter, historychart::UpperBaseY);
    Curve masses[] = {massCurve(w.weight, QT_TRANSLATE_NOOP("PaintArea", "体重"), perKg, upperFloor),
                      massCurve(w.water, QT_TRANSLATE_NOOP("PaintArea", "水"), perKg, upperFloor),
                      massCurve(w.fat, QT_TRANSLATE_NOOP("PaintArea", "脂肪"), perKg, upperFloor),
                      massCurve(w.protein, QT_TRANSLATE_NOOP("PaintArea", "蛋白质"), perKg, upperFloor),
                      massCurve(w.muscle, QT_TRANSLATE_NOOP("PaintArea", "肌肉"), perKg, upperFloor)};
    // A line of the value font, and a pixel between two lines.
    const QFontMetricsF valueMetrics(painter->font(), painter->device());
    const int lineHeight = int(std::ceil(valueMetrics.height())) + 1;
    spreadTexts({&masses[0], &masses[1], &masses[2], &masses[3], &masses[4]}, lineHeight, UnitY + lineHeight,
                upperFloor, valueMetrics);
    for (const Curve &c : masses)
        drawCurve(painter, c);
    drawDates(painter, w, 670, dpi);

    // Body fat in its own box: a share above the box's top (LowerTopY)
    // stands there, marked.
    painter->setFont(chartFont(12, dpi));
    Curve pbf{&w.fat, {}, {}, 16, paintAreaText(QT_TRANSLATE_NOOP("PaintArea", "脂肪%")), {}, {}};
    for (int i = 0; i < HistoryWindow::Columns; ++i) {
        const double share = w.fat[i] / w.weight[i] * 100;
        const double y = historychart::LowerBaseY - (w.fat[i] * 10 / w.weight[i]) * 100;
        const bool above = !(y >= historychart::LowerTopY);
        pbf.y << (above ? double(historychart::LowerTopY) : y);
        pbf.beyond << above;
        pbf.texts << QString::number(share, 'f', 2);
    }
    const int lowerFloor = floorOver(painter, historychart::LowerBaseY);
    placeTexts(pbf, lowerFloor);
    spreadTexts({&pbf}, lineHeight, historychart::LowerAxisTop + lineHeight, lowerFloor, valueMetrics);
    drawCurve(painter, pbf);
    drawDates(painter, w, 1320, dpi);
}

void drawPercentageChart(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "drawLineChart";
    percentageWindow(d.History);
    const double dpi = ctx.dpiVal > 0 ? ctx.dpiVal : 1.0;
    painter->setPen(QPen(Qt::black, 2.0));
    painter->setFont(chartFont(36, dpi));
    painter->drawText(QPoint(430, 80), paintAreaText(QT_TRANSLATE_NOOP("PaintArea", "曲线图")));
    painter->setFont(chartFont(ctx.baseFontSize, dpi));
    textfit::drawFittedLine(*painter, QPoint(50, 110), historychart::PageRight,
                            QStringLiteral("编号:") + ctx.currentPerson + QStringLiteral("  姓名") + d.Name,
                            textfit::scaledPoints(textfit::SmallestPoints, dpi));
}

} // namespace report
