// The BCA-K4 sheet (and its military edition, which differs only in its
// background and the items the loader turns off).
#include "sheetdrawers.h"

#include "computations.h"
#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

using namespace layout::k4;
using sheet::fixed;
using sheet::g6;
using sheet::Writer;

// SMM and trunk fat below this were not measured.
constexpr double Measured = 0.00001;

void header(Writer &w, const ReportData &d)
{
    sheet::drawHeader(w, d, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone, Score, BodyAge});
}

void composition(Writer &w, const ReportData &d)
{
    sheet::drawShares(w, d, FatPercent, BonePercent, ProteinPercent, WaterPercent);
    // Masses: the shortest form in kg, one decimal in pounds; the two water
    // compartments two decimals in pounds.
    sheet::drawCompositionMasses(w, d, {FatMass, BoneMass, ProteinMass, WaterMass, WaterColumn, Muscle, LBM, Weight});
    sheet::drawWaterCompartments(w, d, ICW, ECW);
    sheet::drawCompositionRanges(w, d, FatRange, BoneRange, ProteinRange, WaterRange);
    w.font(Writer::T);
}

// One row of the bar block: whether its bar and value are drawn, and whether
// its range text is.
struct BarRow
{
    bool bar, range;
    double value, middle, max;
    QString valueText, rangeText;
};

void bars(Writer &w, const ReportData &d)
{
    if (!w.on(d.LineNormalPrint))
        return;
    const bool lb = w.pounds();
    const bool smm = d.SMM > Measured;
    const bool trunkFat = d.TR_fat > Measured;
    const auto mass = [&w](double kg, double pounds) { return w.massG6(kg, pounds); };
    const auto massRange = [lb](double min, double max, double minLb, double maxLb) {
        return lb ? sheet::barRange(minLb, maxLb, 1) : sheet::barRange(min, max, 1);
    };
    // The visceral-fat bar is a range bar over the program's one visceral
    // fat range.
    const double vfiMiddle = (evaluation::VisceralFatMin + evaluation::VisceralFatMax) * 0.5;

    const BarRow rows[RowCount] = {
        {w.on(d.MuscleLinePrint), w.on(d.MuscleLinePrint), d.Muscle, d.muscle_middle, d.Muscle_Max,
         mass(d.Muscle, d.Muscle_lb), massRange(d.Muscle_Min, d.Muscle_Max, d.Muscle_Min_lb, d.Muscle_Max_lb)},
        {w.on(d.SMMLinePrint), w.on(d.SMMLinePrint), d.SMM, d.smm_middle, d.SMM_Max, mass(d.SMM, d.SMM_lb),
         massRange(d.SMM_Min, d.SMM_Max, d.SMM_Min_lb, d.SMM_Max_lb)},
        {w.on(d.ProteinPrint), w.on(d.ProteinNormalPrint), d.Protein, d.protein_middle, d.Protein_Max,
         mass(d.Protein, d.Protein_lb), massRange(d.Protein_Min, d.Protein_Max, d.Protein_Min_lb, d.Protein_Max_lb)},
        // The fat-mass bar is always drawn; its value follows FatPrint.
        {true, w.on(d.FatNormalPrint), d.Fat, d.fat_middle, d.Fat_Max, mass(d.Fat, d.Fat_lb),
         massRange(d.Fat_Min, d.Fat_Max, d.Fat_Min_lb, d.Fat_Max_lb)},
        {w.on(d.PBFLinePrint), w.on(d.PBFLinePrint), d.PBF, d.pbf_middle, d.PBF_Max, g6(d.PBF),
         sheet::barRange(d.PBF_Min, d.PBF_Max, 1)},
        {isOn(d.VFILinePrint), isOn(d.VFILinePrint), d.VFI, vfiMiddle, evaluation::VisceralFatMax, g6(d.VFI),
         QStringLiteral("[<") + g6(evaluation::VisceralFatMax) + QLatin1Char(']')},
        // Trunk fat against half the fat-mass range; its range text comes
        // with the fat-mass range text.
        {isOn(d.TrunkfatPrint), w.on(d.FatNormalPrint), d.TR_fat, d.trunkfat_middle, d.Fat_Max * 0.5,
         mass(d.TR_fat, d.TR_fat_lb),
         massRange(d.Fat_Min * 0.5, d.Fat_Max * 0.5, d.Fat_Min_lb * 0.5, d.Fat_Max_lb * 0.5)},
        {w.on(d.BMILinePrint), w.on(d.BMILinePrint), d.BMI, d.bmi_middle, d.BMI_Max, g6(d.BMI),
         sheet::barRange(d.BMI_Min, d.BMI_Max, 1)},
        {w.on(d.WHRLinePrint), w.on(d.WHRLinePrint), d.WHR, d.whr_middle, d.WHR_Max, g6(d.WHR),
         sheet::barRange(d.WHR_Min, d.WHR_Max, 2)},
    };

    // A row whose value was not measured is left out, and says so.
    const auto measured = [smm, trunkFat](int row) {
        if (row == SmmRow && !smm) {
            qDebug() << "no smm";
            return false;
        }
        if (row == TrunkFatRow && !trunkFat) {
            qDebug() << "no TR_fat";
            return false;
        }
        return true;
    };

    w.font(Writer::T);
    for (int row = 0; row < RowCount; ++row) {
        const BarRow &r = rows[row];
        if (!r.bar || !measured(row))
            continue;
        const int length =
            sheet::barLengthBeforeRanges(w.painter(), r.value, r.middle, r.max, Bars, Bars.textOffset, r.valueText);
        w.box(Bars.x, BarY[row], length, Bars.height);
        if (row != FatRow || w.on(d.FatPrint))
            w.text(QPoint(length + Bars.textOffset, BarY[row] + BarTextDown), r.valueText);
    }

    w.font(Writer::A);
    for (int row = 0; row < RowCount; ++row) {
        const BarRow &r = rows[row];
        if (!r.range)
            continue;
        // Only the skeletal-muscle range waits for its value; trunk fat's
        // range is half the fat-mass range, measured or not.
        if (row == SmmRow && !measured(row))
            continue;
        w.text(QPoint(Bars.rangeX, BarRangeY[row]), r.rangeText);
    }
    w.font(Writer::T);
}

// The skeletal muscle, its level and the three limb marks, which compare
// the limbs' muscle (kg) with the skeletal muscle (kg) whatever the units.
void skeletalMuscle(Writer &w, const ReportData &d)
{
    if (!(d.SMM > Measured)) {
        qDebug() << "no smm";
        return;
    }
    if (w.on(d.SMMPrint))
        w.text(Smm, w.massG6(d.SMM, d.SMM_lb));
    if (!w.on(d.MuscleLevelPrint))
        return;

    if (!std::isnan(d.SMM)) {
        const int x = d.SMM < d.SMM_Min ? SmmLevel.low : (d.SMM <= d.SMM_Max ? SmmLevel.normal : SmmLevel.high);
        w.mark(QPoint(x, SmmLevel.y));
    }
    // A limb sum that is no number is in no row.
    const auto limb = [&w](int x, double sum, double low, double high) {
        if (std::isnan(sum) || std::isnan(low) || std::isnan(high))
            return;
        w.mark(QPoint(x, sum < low ? LimbRowY[0] : (sum > high ? LimbRowY[2] : LimbRowY[1])));
    };
    limb(UpperLimbX, d.LA_muscle + d.RA_muscle, d.SMM * 0.15, d.SMM * 0.3);
    limb(LowerLimbX, d.LL_muscle + d.RL_muscle, d.SMM * 0.4, d.SMM * 0.65);
    const double left = d.LA_muscle + d.LL_muscle;
    const double right = d.RA_muscle + d.RL_muscle;
    if (!std::isnan(left) && !std::isnan(right))
        w.mark(QPoint(BalanceX, std::fabs(left - right) < 0.1 * std::min(left, right) ? BalancedY : UnbalancedY));
}

void segments(Writer &w, const ReportData &d)
{
    if (!(d.TR_fat > Measured)) {
        qDebug() << "no TR_fat";
        return;
    }
    const bool lb = w.pounds();
    if (w.on(d.SegMusclePrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Muscle, texts);
        sheet::drawSegments(w, SegmentMuscle, texts);
        if (w.on(d.ASMIPrint)) {
            if (lb) {
                // The pound sheet names the index in English or in Chinese,
                // without the limit.
                const QString language = w.language() == QLatin1String("English") ? w.language()
                                                                                    : QStringLiteral("简体中文");
                w.text(Asmi, sheet::asmiText(language, d.ASMI));
            } else {
                w.font(Writer::T);
                w.text(Asmi, sheet::asmiText(w.language(), d.ASMI));
                const QString note = sheet::asmiNote(d.Sex); // the shared sex test
                w.font(Writer::t);
                w.text(AsmiNote, note);
                w.font(Writer::T);
            }
        }
    }
    if (w.on(d.SegFatPrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Fat, texts);
        sheet::drawSegments(w, SegmentFat, texts);
    }
}

void rightColumn(Writer &w, const ReportData &d)
{
    if (w.on(d.BodyTypePrint)) {
        const QPoint corner = sheet::bodyTypeCorner(d.BodyType, BodyType);
        w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);
    }

    // Target weight and controls: a control above 0 (in kg) gets a "+" with
    // the number after it; the muscle control's "+" stands higher than its
    // number.
    struct Control
    {
        const QString *flag;
        double kg, lb;
        int signY, y;
        bool signed_;
    };
    const Control controls[4] = {
        {&d.WeightTargetPrint, d.Standard_weight, d.Standard_weight_lb, TargetWeightY, TargetWeightY, false},
        {&d.WeightControlPrint, d.Weight_control, d.Weight_control_lb, WeightControlY, WeightControlY, true},
        {&d.FatControlPrint, d.Fat_control, d.Fat_control_lb, FatControlY, FatControlY, true},
        {&d.MuscleControlPrint, d.Muscle_control, d.Muscle_control_lb, MuscleControlSignY, MuscleControlY, true},
    };
    for (const Control &c : controls) {
        if (!w.on(*c.flag))
            continue;
        const QString number = w.massG6(c.kg, c.lb);
        if (c.signed_ && c.kg > 0) {
            w.text(QPoint(ControlX, c.signY), QStringLiteral("+"));
            w.text(QPoint(ControlNumberAfterSignX, c.y), number);
        } else {
            w.text(QPoint(ControlX, c.y), number);
        }
    }

    // From here on everything is in the small font.
    w.font(Writer::A);
    if (isOn(d.BMILevelPrint)) {
        const int c = sheet::bmiClass(d.BMI);
        if (c >= 0)
            w.mark(BmiLevel[c]);
    }
    if (isOn(d.WHRLevelPrint)) {
        const sheet::Level l = sheet::whrLevel(d.WHR, w.male());
        if (l != sheet::NoLevel)
            w.mark(QPoint(l == sheet::Low ? WhrLevel.low : (l == sheet::Normal ? WhrLevel.normal : WhrLevel.high),
                          WhrLevel.y));
    }
    if (w.on(d.BMRPrint))
        w.text(Bmr, g6(d.BMR));
}

} // namespace

void drawK4Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "reportBCAK4";
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);
    w.solidBrush();
    bars(w, d);
    skeletalMuscle(w, d);
    segments(w, d);
    w.font(Writer::T);
    rightColumn(w, d);
    sheet::drawPoundMarks(w, layout::k4UnitMarks());
}

} // namespace report
