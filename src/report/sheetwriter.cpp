#include "sheetwriter.h"

#include "sexwords.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

#include <cmath>

namespace report {
namespace sheet {

namespace {

// A length computed in floating point, truncated toward zero, within
// [lo, hi]; a value that is no number gives `lo`. Clamping before the
// conversion keeps infinities and huge values away from the int.
int truncatedWithin(double v, int lo, int hi)
{
    if (std::isnan(v))
        return lo;
    if (v >= double(hi) + 1.0)
        return hi;
    if (v <= double(lo) - 1.0)
        return lo;
    const int n = int(v); // |v| is small here
    return n < lo ? lo : (n > hi ? hi : n);
}

} // namespace

QString fontFamily()
{
    return QStringLiteral("WenQuanYi Micro Hei");
}

QString compositionRange(double min, double max)
{
    return QLatin1Char('[') + fixed(min, 1) + QLatin1Char('-') + fixed(max, 1) + QLatin1Char(']');
}

QString barRange(double min, double max, int decimals)
{
    return QLatin1Char('[') + fixed(min, decimals) + QLatin1String(" - ") + fixed(max, decimals) + QLatin1Char(']');
}

QString segmentRange(const QString &min, const QString &max)
{
    return QLatin1Char('[') + min + QLatin1Char('-') + max + QLatin1Char(']');
}

QString poundsText(const QString &kilograms)
{
    return fixed(kilograms.toDouble() * PoundsPerKilogram, 2);
}

int barLength(double v, double middle, double max, const layout::BarGeometry &bar)
{
    const double span = max - middle;
    if (span == 0.0 || !std::isfinite(span))
        return bar.shortest; // a collapsed range has no scale
    const double length = (v - middle) / span * bar.scale + bar.centre;
    // Out of range on either side ends at the shortest or longest bar.
    if (std::isnan(length))
        return bar.shortest;
    if (length >= double(bar.longest))
        return bar.longest;
    if (length <= double(bar.shortest))
        return bar.shortest;
    const int n = int(length);
    return n < bar.shortest ? bar.shortest : n;
}

VfiBar vfiBar(double vfi, const VfiGeometry &g)
{
    // Far outside the limits is the same as just outside them.
    const int w = truncatedWithin((vfi - g.offset) * g.scale, g.lowLimit - 1, g.highLimit + 1);
    if (std::isnan(vfi) || w < g.lowLimit)
        return {g.lowWidth, g.lowTextX};
    if (w > g.highLimit)
        return {g.highWidth, g.highTextX};
    return {w + g.widthExtra, w + g.textOffset};
}

bool isMale(const QString &sex)
{
    return sexwords::isMale(sex);
}

QString asmiText(const QString &language, double asmi)
{
    QString prefix;
    if (language == QLatin1String("English"))
        prefix = QStringLiteral("ASMI: ");
    else if (language == QStringLiteral("português"))
        prefix = QStringLiteral("MMEA: ");
    else
        prefix = QCoreApplication::translate("PaintArea", "四肢骨骼肌指数(ASMI): ");
    return prefix + fixed(asmi, 2);
}

QString asmiNote(const QString &sex)
{
    const QString note = isMale(sex) ? QCoreApplication::translate("PaintArea", "正常范围[ > 7.0 ]")
                                     : QCoreApplication::translate("PaintArea", "正常范围[ > 5.7 ]");
    qDebug() << "asmi正常范围：" << note;
    return note;
}

int bmiClass(double bmi)
{
    if (bmi < 18.5)
        return 0;
    if (bmi < 24)
        return 1;
    if (bmi < 28)
        return 2;
    if (bmi < 35)
        return 3;
    if (bmi < 40)
        return 4;
    return 5;
}

Level pbfLevel(double pbf, bool male)
{
    const double low = male ? 10 : 18, high = male ? 20 : 28;
    if (pbf < low)
        return Low;
    if (pbf <= high)
        return Normal;
    return High;
}

Level fatLevel(double pbf, bool male)
{
    const double low = male ? 10 : 18, high = male ? 20 : 28;
    if (pbf < low)
        return Low;
    if (pbf < high)
        return Normal;
    return High;
}

Level whrLevel(double whr, bool male)
{
    const double low = male ? 0.85 : 0.7, high = male ? 0.95 : 0.8;
    if (whr < low)
        return Low;
    if (whr <= high)
        return Normal;
    return High;
}

QPoint bodyTypeCorner(int code, const layout::BodyTypeGrid &grid)
{
    const int index = (code >= 1 && code <= 8) ? code - 1 : 8;
    return QPoint(grid.columnX[index / 3], grid.rowY[index % 3]);
}

Writer::Writer(QPainter *painter, const ReportData &d, const SheetContext &ctx)
    : m_p(painter)
    , m_d(d)
    , m_ctx(ctx)
    , m_pounds(ctx.measure == QLatin1String("BS"))
{
}

bool Writer::chinese() const
{
    return m_ctx.language == QStringLiteral("简体中文");
}

int Writer::pointSize(Font f) const
{
    const double dpi = m_ctx.dpiVal;
    switch (f) {
    case T:
        return int(m_ctx.baseFontSize / dpi);
    case A:
        return int(m_ctx.smallFontSize / dpi);
    case t:
        break;
    }
    return int(m_ctx.baseFontSize / (dpi + 0.5));
}

void Writer::font(Font f)
{
    // A size below 1 (no font size set) falls back to the toolkit's default.
    m_p->setFont(QFont(fontFamily(), pointSize(f), -1, false));
}

void Writer::text(QPoint at, const QString &s)
{
    m_p->drawText(at, s);
}

void Writer::mark(QPoint at)
{
    m_p->drawText(at, QStringLiteral("√"));
}

void Writer::box(int x, int y, int width, int height)
{
    m_p->drawRect(QRect(x, y, width, height));
}

void Writer::solidBrush()
{
    m_p->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

QString Writer::mass(double kg, double lb, int siDecimals, int bsDecimals) const
{
    return m_pounds ? fixed(lb, bsDecimals) : fixed(kg, siDecimals);
}

QString Writer::massG6(double kg, double lb) const
{
    return m_pounds ? fixed(lb, 1) : g6(kg);
}

void drawBars(Writer &w, const ReportData &d, const layout::BarGeometry &geometry, const int (&barY)[layout::BarCount],
              const int (&textY)[layout::BarCount], const int (&rangeY)[layout::BarCount],
              const BarItem (&items)[layout::BarCount], const char *missingSmmLog, const char *missingSmmRangeLog)
{
    if (!w.on(d.LineNormalPrint))
        return;
    const bool smm = d.SMM > 0.00001;
    w.font(Writer::T);
    for (int i = 0; i < layout::BarCount; ++i) {
        const BarItem &item = items[i];
        if (!isOn(*item.flag))
            continue;
        if (item.skeletalMuscle && !smm) {
            if (missingSmmLog && *missingSmmLog)
                qDebug() << missingSmmLog;
            continue;
        }
        const int length = barLength(item.value, item.middle, item.max, geometry);
        w.box(geometry.x, barY[i], length, geometry.height);
        w.text(QPoint(length + (item.bmi ? geometry.bmiTextOffset : geometry.textOffset), textY[i]), item.valueText);
    }
    w.font(Writer::A);
    for (int i = 0; i < layout::BarCount; ++i) {
        const BarItem &item = items[i];
        if (!isOn(*item.flag))
            continue;
        if (item.skeletalMuscle && !smm) {
            if (missingSmmRangeLog && *missingSmmRangeLog)
                qDebug() << missingSmmRangeLog;
            continue;
        }
        w.text(QPoint(geometry.rangeX, rangeY[i]), item.rangeText);
    }
}

void drawControls(Writer &w, int x, int afterSignX, const ControlItem (&items)[4])
{
    for (const ControlItem &item : items) {
        if (!w.on(*item.flag))
            continue;
        if (item.signed_ && item.kg > 0) {
            w.text(QPoint(x, item.y), QStringLiteral("+"));
            w.text(QPoint(afterSignX, item.y), item.text);
        } else {
            w.text(QPoint(x, item.y), item.text);
        }
    }
}

void drawLevelMarks(Writer &w, const ReportData &d, const LevelMarkPlaces &places)
{
    const bool male = w.male();
    const auto level = [&w](const layout::LevelRow &row, Level l) {
        const int x = l == Low ? row.low : (l == Normal ? row.normal : row.high);
        w.mark(QPoint(x, row.y));
    };
    if (isOn(d.BMILevelPrint))
        w.mark(places.bmi[bmiClass(d.BMI)]);
    if (isOn(d.PBFLevelPrint))
        level(places.pbf, pbfLevel(d.PBF, male));
    if (isOn(d.WHRLevelPrint))
        level(places.whr, whrLevel(d.WHR, male));
    if (w.on(d.ProteinLevelPrint))
        level(places.protein, d.Protein < d.Weight * 0.1395 ? Low : Normal);
    if (isOn(d.MineralLevelPrint))
        level(places.mineral, d.Bone >= d.Weight * 0.045 ? Normal : Low);
    if (isOn(d.FatLevelPrint))
        level(places.fat, fatLevel(d.PBF, male));
}

void drawSegments(Writer &w, const layout::SegmentPlaces &places, const QString (&texts)[5])
{
    const QPoint at[5] = {places.trunk, places.rightArm, places.leftArm, places.rightLeg, places.leftLeg};
    for (int i = 0; i < 5; ++i)
        w.text(at[i], texts[i]);
}

} // namespace sheet
} // namespace report
