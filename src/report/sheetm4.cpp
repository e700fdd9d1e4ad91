// The BCA-M4 sheet.
#include "sheetdrawers.h"

#include "sheetlayout.h"
#include "sheetwriter.h"
#include "textfit.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QLine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

using namespace layout::m4;
using sheet::fixed;
using sheet::g6;
using sheet::Writer;

// The sheet's own two sizes (the print font setting does not change them),
// divided by the screen's scale as every sheet's.
void large(Writer &w) { w.pointFont(LargePoints); }
void small(Writer &w) { w.pointFont(SmallPoints); }

// A share of the weight; a result without a weight has none.
QString share(double part, double weight)
{
    // A zero, negative or NaN weight fails the test and shows "--" instead of a percentage.
    return weight > 0.0001 ? sheet::percentOfWeight(part, weight) : QStringLiteral("--");
}

// "min-max", one decimal each, without brackets.
QString span(double min, double max)
{
    // For 12.34 and 20 this gives "12.3-20.0".
    return fixed(min, 1) + QLatin1Char('-') + fixed(max, 1);
}

void header(Writer &w, const ReportData &d)
{
    sheet::drawIdName(w, d, IdName, SexMale);
    w.text(Age, QString::number(d.Age));
    // On a pound sheet the height is the feet-and-inches text as it stands; on a kg sheet it is
    // the stored height with one decimal.
    w.text(Height, w.pounds() ? d.HeightFtIn : fixed(d.Height, 1));
    // The sex mark needs MarkPoints; the large font is set again right after, so the rest of the
    // header keeps its size.
    w.pointFont(MarkPoints);
    w.mark(w.male() ? SexMale : SexFemale);
    large(w);
    w.text(TestTime, d.TestDateTime);
    w.text(Score, g6(d.Score));
    w.text(BodyAge, QString::number(d.Body_age));
    // The unit name goes through fittedText with the right edge of its own place as the limit.
    w.fittedText(UnitName, layout::siteRight(UnitName), d.UnitName);
}

void composition(Writer &w, const ReportData &d)
{
    // Every value here is written without a print flag. Fat is the stored PBF with a percent sign;
    // bone, protein and water are shares computed from the weight.
    w.text(FatPercent, g6(d.PBF) + QLatin1Char('%'));
    w.text(BonePercent, share(d.Bone, d.Weight));
    w.text(ProteinPercent, share(d.Protein, d.Weight));
    w.text(WaterPercent, share(d.Water, d.Weight));
    w.text(WaterMass, w.mass(d.Water, d.Water_lb, 1));
    w.text(ProteinMass, w.mass(d.Protein, d.Protein_lb, 1));
    w.text(BoneMass, w.mass(d.Bone, d.Bone_lb, 1));
    w.text(FatMass, w.mass(d.Fat, d.Fat_lb, 1));
    // The water mass appears twice, in the table and in its column.
    w.text(WaterColumn, w.mass(d.Water, d.Water_lb, 1));
    w.text(Muscle, w.mass(d.Muscle, d.Muscle_lb, 1));
    w.text(LBM, w.mass(d.LBM, d.LBM_lb, 1));
    w.text(Weight, w.mass(d.Weight, d.Weight_lb, 1));
}

// Captions follow the language: Chinese captions use their own ECW place, every other language
// gets the English texts. The edema value has two decimals and a fixed range text on both unit
// systems.
void waterBlock(Writer &w, const ReportData &d)
{
    qDebug() << "打印附加内容-细胞内外液";
    small(w);
    if (w.chinese()) {
        w.text(IcwCaption, QStringLiteral("细胞内液"));
        w.text(EcwCaptionChinese, QStringLiteral("细胞外液"));
        w.text(EdemaCaption, QStringLiteral("水肿系数:"));
    } else {
        w.text(IcwCaption, QStringLiteral("ICW"));
        w.text(EcwCaption, QStringLiteral("ECW"));
        w.text(EdemaCaption, QStringLiteral("Edema:"));
    }
    w.text(Icw, w.mass(d.ICW, d.ICW_lb, 1));
    w.text(Ecw, w.mass(d.ECW, d.ECW_lb, 1));
    w.text(Edema, fixed(d.Edema, 2));
    w.text(EdemaRange, QStringLiteral("[0.3-0.35]"));

    // The ranges end before the table's column edge (the widest, in pounds,
    // are made smaller).
    const bool lb = w.pounds();
    // All four fitted ranges share one right edge three pixels before the first composition
    // column; the weight range is written unfitted.
    const int right = CompositionEdges[0] - 3;
    w.fittedText(FatRange, right, sheet::compositionRange(lb ? d.Fat_Min_lb : d.Fat_Min, lb ? d.Fat_Max_lb : d.Fat_Max));
    w.fittedText(BoneRange, right,
                 sheet::compositionRange(lb ? d.Bone_Min_lb : d.Bone_Min, lb ? d.Bone_Max_lb : d.Bone_Max));
    w.fittedText(ProteinRange, right,
                 sheet::compositionRange(lb ? d.Protein_Min_lb : d.Protein_Min, lb ? d.Protein_Max_lb : d.Protein_Max));
    w.fittedText(WaterRange, right,
                 sheet::compositionRange(lb ? d.Water_Min_lb : d.Water_Min, lb ? d.Water_Max_lb : d.Water_Max));
    w.text(WeightRange,
           sheet::compositionRange(lb ? d.Weight_Min_lb : d.Weight_Min, lb ? d.Weight_Max_lb : d.Weight_Max));
}

// Each row brings its value, the middle and maximum that scale its bar, its text and its range
// text. BMI uses 21 and 24, PBF 15 (men) or 22.5 (women) plus 5, obesity degree 100 and 110. The
// ASMI middle lies one half-zone above ASMI_Min and its maximum one half-zone further.
void bars(Writer &w, const ReportData &d)
{
    large(w);
    qDebug() << "打印中，正常范围======================fat_max:" << d.Fat_Max;
    w.solidBrush();
    const bool lb = w.pounds();
    const double pbfMiddle = w.male() ? 15.0 : 22.5;
    const double asmiMiddle = d.ASMI_Min + AsmiZoneHalfWidth;
    struct Row
    {
        double v, middle, max;
        QString text, range;
    };
    const Row rows[RowCount] = {
        {d.Muscle, d.muscle_middle, d.Muscle_Max, w.mass(d.Muscle, d.Muscle_lb, 1),
         lb ? span(d.Muscle_Min_lb, d.Muscle_Max_lb) : span(d.Muscle_Min, d.Muscle_Max)},
        {d.SMM, d.smm_middle, d.SMM_Max, w.mass(d.SMM, d.SMM_lb, 1),
         lb ? span(d.SMM_Min_lb, d.SMM_Max_lb) : span(d.SMM_Min, d.SMM_Max)},
        {d.ASMI, asmiMiddle, asmiMiddle + AsmiZoneHalfWidth, sheet::finiteFixed(d.ASMI, 1),
         QStringLiteral(">= ") + fixed(d.ASMI_Min, 1)},
        {d.BMI, 21.0, 24.0, sheet::finiteFixed(d.BMI, 1), span(d.BMI_Min, d.BMI_Max)},
        {d.PBF, pbfMiddle, pbfMiddle + 5.0, sheet::finiteFixed(d.PBF, 1), span(d.PBF_Min, d.PBF_Max)},
        {d.ObesityDegree, 100.0, 110.0, sheet::finiteFixed(d.ObesityDegree, 1), span(90.0, 110.0)},
    };
    for (int i = 0; i < RowCount; ++i) {
        // A value that is no finite number (an obesity degree without a
        // target weight) gives the shortest bar.
        const int length = std::isfinite(rows[i].v) ? sheet::barLengthBeforeRanges(w.painter(), rows[i].v, rows[i].middle,
                                                                                    rows[i].max, Bars, Bars.textOffset,
                                                                                    rows[i].text)
                                                     : Bars.shortest;
        // The box starts at Bars.x with the computed length as its width; the value text is placed
        // at length plus Bars.textOffset.
        w.box(Bars.x, BarY[i], length, Bars.height);
        w.text(QPoint(length + Bars.textOffset, BarTextY[i]), rows[i].text);
    }

    // Trunk fat is written with massG6 rather than a fixed decimal count.
    w.text(TrunkFat, w.massG6(d.TR_fat, d.TR_fat_lb));
    // The bar ends with the scale over it at the longest, and its value
    // keeps a gap to the waist-hip ratio boxes of the row, however high.
    constexpr int gap = 4;
    const QString vfiText = sheet::finiteFixed(d.VFI, 1);
    // Measured with the painter's current font and device, which is the large font set at the
    // start of this section, so the limit matches the text as drawn.
    const QFontMetricsF fm(w.painter()->font(), w.painter()->device());
    // The VFI bar takes the shortest of three lengths: the scaled value clamped to
    // VfiMinWidth..VfiMaxWidth, VfiLongestClear, and the length at which the text, placed
    // VfiTextOffset after the bar, still ends gap pixels before WhrBoxLeft.
    const int vfi = std::min({sheet::truncatedLength((d.VFI - VfiOffset) * VfiScale, VfiMinWidth, VfiMaxWidth),
                              VfiLongestClear,
                              textfit::lengthBeforeColumn(fm, vfiText, VfiTextOffset, WhrBoxLeft, gap, VfiMinWidth,
                                                          VfiMaxWidth, QString())});
    w.box(VfiBarX, VfiBarY, vfi, Bars.height);
    w.text(QPoint(vfi + VfiTextOffset, VfiTextY), vfiText);

    // Range texts go in the small font at one shared x, after every bar is drawn.
    small(w);
    for (int i = 0; i < RowCount; ++i)
        w.text(QPoint(Bars.rangeX, BarRangeY[i]), rows[i].range);
}

// Where a limb sum stands against its share of the skeletal muscle: under,
// within (both limits included) or over; none for a value that is no number.
int limbRow(double sum, double smm, double low, double high)
{
    // With sum 10, smm 30, low 0.15 and high 0.3: 10 is not under 4.5, not at most 9, but over 9,
    // so row 2. A NaN sum or SMM fails all three tests and gives -1.
    if (sum < low * smm)
        return 0;
    if (sum <= high * smm)
        return 1;
    if (sum > high * smm)
        return 2;
    return -1;
}

void levels(Writer &w, const ReportData &d)
{
    // The WHR value is written in the large font, every mark after it in MarkPoints; large is set
    // again at the end for the sections that follow.
    large(w);
    w.text(Whr, fixed(d.WHR, 2));
    w.pointFont(MarkPoints);
    const bool male = w.male();
    // Maps a level to the row's low, normal or high x; NoLevel draws no mark.
    const auto mark = [&w](const layout::LevelRow &row, sheet::Level level, int y) {
        if (level != sheet::NoLevel)
            w.mark(QPoint(level == sheet::Low ? row.low : (level == sheet::Normal ? row.normal : row.high), y));
    };
    mark(WhrLevel, sheet::whrLevel(d.WHR, male), WhrLevel.y);

    const int upper = limbRow(d.LA_muscle + d.RA_muscle, d.SMM, 0.15, 0.3);
    // A row of -1 draws no limb mark.
    if (upper >= 0)
        w.mark(QPoint(UpperLimbX, LimbRowY[upper]));
    const int lower = limbRow(d.LL_muscle + d.RL_muscle, d.SMM, 0.4, 0.65);
    if (lower >= 0)
        w.mark(QPoint(LowerLimbX, LimbRowY[lower]));
    // Left sums the left leg and arm, right the right ones. With 20 and 30 the test is 22.5 > 10,
    // so balanced; two zero sides give 0 > 0 and are unbalanced.
    const double left = d.LL_muscle + d.LA_muscle, right = d.RL_muscle + d.RA_muscle;
    // Balanced while the size of the difference stays under 45 % of the sum,
    // whichever side is the heavier.
    w.mark(QPoint(BalanceX, (left + right) * 0.5 * 0.9 > std::fabs(left - right) ? BalancedY : UnbalancedY));

    const int bmi = sheet::bmiClass(d.BMI);
    // A negative class means no BMI mark; any other value indexes BmiLevel directly.
    if (bmi >= 0)
        w.mark(BmiLevel[bmi]);
    // Low below 14 % (protein) and 4.5 % (mineral) of the weight, else normal.
    w.mark(QPoint(d.Weight * 0.14 > d.Protein ? ProteinLevel.low : ProteinLevel.normal, ProteinLevel.y));
    // With a weight of 70, protein under 9.8 and bone under 3.15 are marked low; a value equal to
    // the limit is normal.
    w.mark(QPoint(d.Weight * 0.045 > d.Bone ? MineralLevel.low : MineralLevel.normal, MineralLevel.y));
    // Women's fat marks use their own row height, FatLevelFemaleY.
    mark(FatLevel, sheet::fatLevel(d.PBF, male), male ? FatLevel.y : FatLevelFemaleY);
    large(w);
}

void segments(Writer &w, const ReportData &d)
{
    // Writes five masses with one decimal, pairing the i-th place with the i-th kg and pound
    // values; the callers list both arrays in the order trunk, right arm, left arm, right leg,
    // left leg.
    const auto seg = [&w](const layout::SegmentPlaces &at, const double (&kg)[5], const double (&lb)[5]) {
        const QPoint places[5] = {at.trunk, at.rightArm, at.leftArm, at.rightLeg, at.leftLeg};
        for (int i = 0; i < 5; ++i)
            w.text(places[i], w.mass(kg[i], lb[i], 1));
    };
    seg(SegmentFat, {d.TR_fat, d.RA_fat, d.LA_fat, d.RL_fat, d.LL_fat},
        {d.TR_fat_lb, d.RA_fat_lb, d.LA_fat_lb, d.RL_fat_lb, d.LL_fat_lb});
    seg(SegmentMuscle, {d.TR_muscle, d.RA_muscle, d.LA_muscle, d.RL_muscle, d.LL_muscle},
        {d.TR_muscle_lb, d.RA_muscle_lb, d.LA_muscle_lb, d.RL_muscle_lb, d.LL_muscle_lb});
}

void rightColumn(Writer &w, const ReportData &d)
{
    // The body type picks the corner of a grid square, and a square box is drawn there.
    const QPoint corner = sheet::bodyTypeCorner(d.BodyType, BodyType);
    w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);

    // The standard weight has no sign; the three controls below may get one.
    w.text(QPoint(ControlX, ControlY[0]), w.mass(d.Standard_weight, d.Standard_weight_lb, 1));
    const struct
    {
        double kg, lb;
    } controls[3] = {{d.Weight_control, d.Weight_control_lb},
                     {d.Fat_control, d.Fat_control_lb},
                     {d.Muscle_control, d.Muscle_control_lb}};
    for (int i = 0; i < 3; ++i) {
        const int y = ControlY[i + 1];
        const QString number = w.mass(controls[i].kg, controls[i].lb, 1);
        // The sign follows the kg value even on a pound sheet. A positive control gets a separate
        // "+" at ControlX with the number after it; zero or below is written at ControlX alone.
        if (controls[i].kg > 0) {
            w.text(QPoint(ControlX, y), QStringLiteral("+"));
            w.text(QPoint(ControlNumberAfterSignX, y), number);
        } else {
            w.text(QPoint(ControlX, y), number);
        }
    }
    // BMR has one decimal and no unit conversion.
    w.text(Bmr, fixed(d.BMR, 1));
}

// One series of the trend: the points from the stored values (kg, so a
// series has the same shape in both unit systems), each labelled with its
// value in the units shown.
void trendSeries(Writer &w, const QStringList &stored, int centreY, float mid, float wide, bool mass,
                 const char *valueLabel)
{
    // The newest five, should a caller hand more.
    const QStringList values = stored.mid(std::max(0, int(stored.size()) - TrendCount));
    // Each value becomes its difference from the first. Text that does not parse, or parses to
    // infinity or NaN, counts as 0; when that is the first value, the others are measured from 0.
    QVector<float> diffList;
    float first = 0;
    for (int i = 0; i < values.size(); ++i) {
        bool ok = false;
        float v = values[i].toFloat(&ok);
        if (!ok || !std::isfinite(v))
            v = 0;
        if (i == 0)
            first = v;
        diffList << v - first;
    }
    qDebug() << "diffList=" << diffList;
    // The largest swing picks the vertical scale: under mid it is tripled, under wide doubled,
    // otherwise 1. For weight (mid 5, wide 10), 70, 72 and 68 give swings 0, 2 and -2, so scale 3
    // and offsets of 6 pixels. An empty list draws nothing.
    float maxDiff = 0;
    for (float diff : diffList)
        maxDiff = std::max(maxDiff, std::fabs(diff));
    const int scale = maxDiff < mid ? 3 : (maxDiff < wide ? 2 : 1);
    qDebug() << "maxDiff=" << maxDiff << " scale=" << scale;

    QPainter *p = w.painter();
    QPointF previous;
    for (int i = 0; i < diffList.size(); ++i) {
        const float v = first + diffList[i];
        const float x = float(TrendX + TrendStep * i);
        const float s = float(scale) * diffList[i];
        // The scaled offset is clamped to TrendReach either side of the centre; higher values are
        // drawn higher, since y grows downward.
        const float y = s > TrendReach ? float(centreY - TrendReach)
                                       : (s < -TrendReach ? float(centreY + TrendReach) : float(centreY) - s);
        qDebug() << "点波动距离=" << s;
        qDebug() << valueLabel << v << " x2=" << x << " y2=" << y;
        p->drawEllipse(QRectF(x - 2, y - 2, 4, 4));
        // Mass series on a pound sheet show the stored kg times PoundsPerKilogram; PBF and kg
        // sheets show the value itself, one decimal each.
        const QString text = mass && w.pounds() ? fixed(double(v) * PoundsPerKilogram, 1) : fixed(double(v), 1);
        p->drawText(QPointF(x, y), text);
        // From the second point on, a line joins it to the one before, with both ends cut to whole
        // pixels.
        if (i > 0) {
            const QLine line(int(previous.x()), int(previous.y()), int(x), int(y));
            p->drawLines(&line, 1);
            qDebug() << " x1=" << x << " y1=" << y;
        }
        previous = QPointF(x, y);
    }
}

void trend(Writer &w, const ReportData &d)
{
    // A solid black brush fills the point circles of every series.
    w.painter()->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    small(w);
    qDebug() << "WeightList=" << d.WeightList;
    qDebug() << "SMMList=" << d.SMMList;
    qDebug() << "PBFList=" << d.PBFList;
    // Weight swings are judged against 5 and 10, SMM and PBF against 2 and 5. Only PBF is written
    // without pound conversion.
    trendSeries(w, d.WeightList, TrendCentreY[0], 5, 10, true, "weightFloat=");
    trendSeries(w, d.SMMList, TrendCentreY[1], 2, 5, true, "smmFloat=");
    trendSeries(w, d.PBFList, TrendCentreY[2], 2, 5, false, "pbfFloat=");
    qDebug() << "JPEG REPORT IS CREATED";
}

} // namespace

void drawM4Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    // A null painter draws nothing.
    if (!painter)
        return;
    qDebug() << "生成M4报告单";
    // The sections draw in this order through one writer, each inheriting the font and brush the
    // one before left, so the large font is set before the header.
    Writer w(painter, d, ctx);
    large(w);
    header(w, d);
    composition(w, d);
    waterBlock(w, d);
    bars(w, d);
    levels(w, d);
    segments(w, d);
    rightColumn(w, d);
    trend(w, d);
    sheet::drawPoundMarks(w, layout::m4UnitMarks());
}

} // namespace report
