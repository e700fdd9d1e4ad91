// The water sheet: body fluids against references from the weight, and the
// water and dry-weight references for dialysis.
#include "sheetdrawers.h"

#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QDebug>
#include <QLine>
#include <QPainter>

namespace report {

namespace {

using namespace layout::water;
using sheet::fixed;
using sheet::g6;
using sheet::Writer;

void header(Writer &w, const ReportData &d)
{
    // Header and weight shares come from the shared drawers with this layout's places.
    sheet::drawHeader(w, d, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone, Score, BodyAge});
    sheet::drawShares(w, d, FatPercent, BonePercent, ProteinPercent, WaterPercent);
}

void composition(Writer &w, const ReportData &d)
{
    sheet::drawCompositionMasses(w, d, {FatMass, BoneMass, ProteinMass, WaterMass, WaterColumn, Muscle, LBM, Weight});
    // Font T is set after the masses so the compartments and edema ratio use it whatever font the
    // mass drawer left; it is set again at the end for the sections that follow.
    w.font(Writer::T);
    sheet::drawWaterCompartments(w, d, ICW, ECW);
    if (w.on(d.EdemaPrint))
        w.text(EdemaRatio, g6(d.Edema));
    sheet::drawCompositionRanges(w, d, FatRange, BoneRange, ProteinRange, WaterRange);
    w.font(Writer::T);
}

// A bar of `length` at `y` with its value text after its end.
void bar(Writer &w, int length, int y, const QString &text)
{
    // The text starts DeviationTextGap after the bar's end, at y + DeviationBarHeight, the bar's
    // lower edge.
    w.box(DeviationBarX, y, length, DeviationBarHeight);
    w.text(QPoint(DeviationBarX + length + DeviationTextGap, y + DeviationBarHeight), text);
}

// How far `v` lies from the reference `r`: 35 pixels for every ten percent,
// the reference at 133. A reference of 0 gives the shortest bar.
void deviationBar(Writer &w, double v, double r, int y, const QString &text)
{
    // Water of 44 against a reference of 40 is 10 % over: 0.1 / 0.1 × 35 + 133 = 168, before
    // clamping to DeviationShortest..DeviationLongest.
    const double s = ((v - r) / r) / 0.1 * DeviationScale + DeviationCentre;
    bar(w, sheet::truncatedLength(s, DeviationShortest, DeviationLongest), y, text);
}

void wholeBodyBars(Writer &w, const ReportData &d)
{
    const bool lb = w.pounds();
    // The water reference is 60 % of the weight; ICW and ECW are measured against 66 % and 33 % of
    // it. A weight of 70 gives 42, 27.72 and 13.86.
    const double water = d.Weight * 0.6;
    w.font(Writer::T);
    if (w.on(d.WaterLinePrint))
        deviationBar(w, d.Water, water, WholeBarY[WaterRow], lb ? fixed(d.Water_lb, 1) : g6(d.Water));
    if (w.on(d.ICWPrint))
        deviationBar(w, d.ICW, water * 0.66, WholeBarY[IcwRow], lb ? fixed(d.ICW_lb, 2) : g6(d.ICW));
    if (w.on(d.ECWPrint))
        deviationBar(w, d.ECW, water * 0.33, WholeBarY[EcwRow], lb ? fixed(d.ECW_lb, 1) : g6(d.ECW));
    if (w.on(d.EdemaPrint)) {
        // The edema bar is no deviation: its length is the ratio less EdemaBarOffset, times
        // EdemaBarScale, clamped to the same limits.
        const double s = (d.Edema - EdemaBarOffset) * EdemaBarScale;
        bar(w, sheet::truncatedLength(s, DeviationShortest, DeviationLongest), WholeBarY[EdemaRow], g6(d.Edema));
    }
}

QString ratioCaption(const QString &language)
{
    // Any language other than the two named gets the Chinese caption.
    if (language == QLatin1String("English"))
        return QStringLiteral("(ICW:ECW)");
    if (language == QStringLiteral("português"))
        return QStringLiteral("(FI:FE)");
    return QStringLiteral("(内水:外水)");
}

// Segment bars and ratios: right arm, left arm, trunk, right leg, left leg.
void segmentBars(Writer &w, const ReportData &d)
{
    // A right-arm water of zero, below zero or NaN ends the section, so no segment bar or ratio is
    // drawn.
    if (!(d.RA_water > 0.00001))
        return;
    const bool lb = w.pounds();
    const double kg[5] = {d.RA_water, d.LA_water, d.TR_water, d.RL_water, d.LL_water};
    const double pounds[5] = {d.RA_water_lb, d.LA_water_lb, d.TR_water_lb, d.RL_water_lb, d.LL_water_lb};
    const double icw[5] = {d.RA_ICW, d.LA_ICW, d.TR_ICW, d.RL_ICW, d.LL_ICW};
    const double ecw[5] = {d.RA_ECW, d.LA_ECW, d.TR_ECW, d.RL_ECW, d.LL_ECW};
    const double icwLb[5] = {d.RA_ICW_lb, d.LA_ICW_lb, d.TR_ICW_lb, d.RL_ICW_lb, d.LL_ICW_lb};
    const double ecwLb[5] = {d.RA_ECW_lb, d.LA_ECW_lb, d.TR_ECW_lb, d.RL_ECW_lb, d.LL_ECW_lb};
    const bool bars = w.on(d.WaterLinePrint);
    // Ratios need both the ICW and the ECW flag on.
    const bool ratios = w.on(d.ICWPrint) && w.on(d.ECWPrint);
    const auto ratio = [&](int i) {
        const QString text = lb ? QLatin1Char('(') + fixed(icwLb[i], 2) + QLatin1Char(':') + fixed(ecwLb[i], 2) + QLatin1Char(')')
                                : QLatin1Char('(') + g6(icw[i]) + QLatin1Char(':') + g6(ecw[i]) + QLatin1Char(')');
        w.text(QPoint(RatioX, RatioY[i]), text);
    };
    // Each segment's reference is the total water times its SegmentShare. With bars off the loop
    // stops after the right arm, so only that one ratio is written; the ratio caption is written
    // once, before the first ratio.
    for (int i = 0; i < 5; ++i) {
        // Past the right arm, the segments follow their bars.
        if (i > 0 && !bars)
            break;
        // Font T for the bar texts, A for the ratio, and T again after the loop.
        w.font(Writer::T);
        if (bars)
            deviationBar(w, kg[i], d.Water * SegmentShare[i], SegmentBarY[i], fixed(lb ? pounds[i] : kg[i], 2));
        w.font(Writer::A);
        if (ratios) {
            if (i == 0)
                w.text(RatioCaption, ratioCaption(w.language()));
            ratio(i);
        }
    }
    w.font(Writer::T);
}

void edemaChart(Writer &w, const ReportData &d)
{
    // Each segment, ChartStep apart in the order right arm, left arm, trunk, right leg, left leg,
    // gets a 30-pixel line at its clamped height above ChartBaseY, a 10×6 ellipse in the line's
    // middle and its value with three decimals 10 pixels above.
    const double values[5] = {d.RA_edema, d.LA_edema, d.TR_edema, d.RL_edema, d.LL_edema};
    QPainter *p = w.painter();
    for (int i = 0; i < 5; ++i) {
        const int x = ChartX + ChartStep * i;
        const int h = sheet::truncatedLength((values[i] - ChartOffset) * ChartScale, ChartLowest, ChartHighest);
        const QLine line(x, ChartBaseY - h, x + 30, ChartBaseY - h);
        p->drawLines(&line, 1);
        p->drawEllipse(QRect(x + 10, ChartBaseY - 3 - h, 10, 6));
        w.font(Writer::T);
        w.text(QPoint(x, ChartBaseY - 10 - h), sheet::finiteFixed(values[i], 3));
    }
}

// The water and dry-weight references for dialysis, in kg. Only a result
// with a weight has them; a dry weight below 0 is no weight and is not shown.
void dialysis(Writer &w, const ReportData &d)
{
    // A zero, negative or NaN weight skips the whole block.
    if (!(d.Weight > 0.0001))
        return;
    // With LBM 50, water 36 and weight 70: BTF is 0.721 × 50 − 1.522 = 34.528, OH 1.472, DW
    // 68.528; the two dialysis references give 37.118 − 35.75 = 1.368 and 37.843 − 35.35 = 2.493.
    // Every value is in kg, on pound sheets too.
    const double btf = 0.721 * d.LBM - 1.522;
    const double oh = d.Water - btf;
    const double dw = d.Weight - oh;
    const double below3 = (d.Water + 1.118) - 0.715 * d.LBM;
    const double from3 = (d.Water + 1.843) - 0.707 * d.LBM;
    const auto kg = [](double v) { return sheet::finiteFixed(v, 2) + QStringLiteral("kg"); };
    w.text(QPoint(DialysisX, DialysisY[0]), QStringLiteral("标准总水分(BTF) : ") + kg(btf));
    w.text(QPoint(DialysisX, DialysisY[1]), QStringLiteral("多余水分(OH) :       ") + kg(oh));
    w.text(QPoint(DialysisX, DialysisY[2]),
           QStringLiteral("干体重(DW) :          ") + (dw >= 0 ? kg(dw) : QStringLiteral("--")));
    w.text(QPoint(DialysisX, DialysisY[3]), QStringLiteral("透析参考"));
    w.text(QPoint(DialysisSubX, DialysisY[4]), QStringLiteral("多余水分(透析量<3kg) : ") + kg(below3));
    w.text(QPoint(DialysisSubX, DialysisY[5]), QStringLiteral("多余水分(透析量≥3kg) : ") + kg(from3));
}

void rightColumn(Writer &w, const ReportData &d)
{
    if (w.on(d.BodyTypePrint)) {
        const QPoint corner = sheet::bodyTypeCorner(d.BodyType, BodyType);
        w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);
    }
    // The target weight entry passes false and the three control entries true; each entry carries
    // a pointer to its print flag.
    const sheet::ControlItem controls[4] = {
        {&d.WeightTargetPrint, d.Standard_weight, w.massG6(d.Standard_weight, d.Standard_weight_lb), ControlY[0], false},
        {&d.WeightControlPrint, d.Weight_control, w.massG6(d.Weight_control, d.Weight_control_lb), ControlY[1], true},
        {&d.FatControlPrint, d.Fat_control, w.massG6(d.Fat_control, d.Fat_control_lb), ControlY[2], true},
        {&d.MuscleControlPrint, d.Muscle_control, w.massG6(d.Muscle_control, d.Muscle_control_lb), ControlY[3], true},
    };
    sheet::drawControls(w, ControlX, ControlNumberAfterSignX, controls);
    dialysis(w, d);

    // Protein and mineral are low below 13.95 % and 4.5 % of the weight,
    // otherwise normal.
    if (w.on(d.ProteinLevelPrint))
        w.mark(QPoint(d.Weight * 0.1395 > d.Protein ? ProteinLevel.low : ProteinLevel.normal, ProteinLevel.y));
    if (isOn(d.MineralLevelPrint))
        w.mark(QPoint(d.Weight * 0.045 > d.Bone ? MineralLevel.low : MineralLevel.normal, MineralLevel.y));
    if (isOn(d.FatLevelPrint)) {
        // A NoLevel result draws no fat mark.
        const sheet::Level level = sheet::fatLevel(d.PBF, w.male());
        if (level != sheet::NoLevel)
            w.mark(QPoint(level == sheet::Low ? FatLevel.low : (level == sheet::Normal ? FatLevel.normal : FatLevel.high),
                          FatLevel.y));
    }
    if (w.on(d.BMRPrint))
        w.text(Bmr, g6(d.BMR));
}

} // namespace

void drawWaterSheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "print sheet water";
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);

    // Dark gray fills the deviation bars; black is set before the edema chart's ellipses. With
    // LineNormalPrint off the dark gray stays in force for the right column.
    painter->setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    // The edema chart needs both this flag and EdemaPrint.
    if (w.on(d.LineNormalPrint)) {
        wholeBodyBars(w, d);
        segmentBars(w, d);
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        painter->setPen(Qt::SolidLine);
        if (w.on(d.EdemaPrint))
            edemaChart(w, d);
    }
    // Font T is set again before the right column whether or not the bar sections ran.
    w.font(Writer::T);
    rightColumn(w, d);
    sheet::drawPoundMarks(w, layout::waterUnitMarks());
}

} // namespace report
