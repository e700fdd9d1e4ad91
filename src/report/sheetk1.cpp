// The BCA-K1 sheet.
#include "sheetdrawers.h"

#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

namespace report {

namespace {

using namespace layout::k1;
using sheet::fixed;
using sheet::g6;
using sheet::Writer;

QString percentOfWeight(double part, double weight)
{
    return fixed(part / weight * 100, 1) + QLatin1Char('%');
}

void header(Writer &w, const ReportData &d)
{
    if (w.on(d.IDPrint))
        w.text(IdName, d.UID + QLatin1Char('/') + d.Name);
    if (w.on(d.GenderPrint))
        w.mark(w.male() ? SexMale : SexFemale);
    if (w.on(d.AgePrint))
        w.text(Age, QString::number(d.Age));
    if (w.on(d.HeightPrint))
        w.text(Height, w.pounds() ? d.HeightFtIn : fixed(d.Height, 1));
    if (w.on(d.DatePrint))
        w.text(TestTime, d.TestDateTime);
    if (w.on(d.UnitPrint)) {
        w.text(UnitName, d.UnitName);
        w.text(UnitPhone, d.UnitPhone);
    }
    if (w.on(d.ScorePrint))
        w.text(Score, g6(d.Score));
    if (w.on(d.BodyAgePrint))
        w.text(BodyAge, QString::number(d.Body_age));
}

void composition(Writer &w, const ReportData &d)
{
    if (w.on(d.FatPercentPrint))
        w.text(FatPercent, g6(d.PBF) + QLatin1Char('%'));
    if (w.on(d.BonePercentPrint))
        w.text(BonePercent, percentOfWeight(d.Bone, d.Weight));
    if (w.on(d.ProteinPercentPrint))
        w.text(ProteinPercent, percentOfWeight(d.Protein, d.Weight));
    if (w.on(d.WaterPercentPrint))
        w.text(WaterPercent, percentOfWeight(d.Water, d.Weight));

    // Masses: every digit in kg, one decimal in pounds.
    if (w.on(d.FatPrint))
        w.text(FatMass, w.massG6(d.Fat, d.Fat_lb));
    if (w.on(d.BonePrint))
        w.text(BoneMass, w.massG6(d.Bone, d.Bone_lb));
    if (w.on(d.ProteinPrint))
        w.text(ProteinMass, w.massG6(d.Protein, d.Protein_lb));
    if (w.on(d.WaterPrint)) {
        w.text(WaterMass, w.massG6(d.Water, d.Water_lb));
        w.text(WaterColumn, w.massG6(d.Water, d.Water_lb));
    }
    if (w.on(d.MusclePrint))
        w.text(Muscle, w.massG6(d.Muscle, d.Muscle_lb));
    if (w.on(d.LBMPrint))
        w.text(LBM, w.massG6(d.LBM, d.LBM_lb));
    if (w.on(d.WeightPrint))
        w.text(Weight, w.massG6(d.Weight, d.Weight_lb));

    w.font(Writer::A);
    const bool lb = w.pounds();
    if (w.on(d.FatNormalPrint))
        w.text(FatRange, sheet::compositionRange(lb ? d.Fat_Min_lb : d.Fat_Min, lb ? d.Fat_Max_lb : d.Fat_Max));
    if (w.on(d.BoneNormalPrint))
        w.text(BoneRange, sheet::compositionRange(lb ? d.Bone_Min_lb : d.Bone_Min, lb ? d.Bone_Max_lb : d.Bone_Max));
    if (w.on(d.ProteinNormalPrint))
        w.text(ProteinRange,
               sheet::compositionRange(lb ? d.Protein_Min_lb : d.Protein_Min, lb ? d.Protein_Max_lb : d.Protein_Max));
    if (w.on(d.WaterNormalPrint))
        w.text(WaterRange, sheet::compositionRange(lb ? d.Water_Min_lb : d.Water_Min, lb ? d.Water_Max_lb : d.Water_Max));
}

void diagnosis(Writer &w, const ReportData &d)
{
    if (!w.chinese())
        return;
    qDebug() << "打印医生诊断";
    w.font(Writer::A);
    w.text(Diagnosis, d.Diagnosis);
    if (!d.Doctor.isEmpty()) {
        w.text(DoctorCaption, QCoreApplication::translate("PaintArea", "医师："));
        w.text(Doctor, d.Doctor);
    }
}

void bars(Writer &w, const ReportData &d)
{
    const bool lb = w.pounds();
    const auto massText = [lb](double kg, double pounds, int siDecimals) {
        return lb ? fixed(pounds, 1) : (siDecimals < 0 ? g6(kg) : fixed(kg, siDecimals));
    };
    const auto massRange = [lb](double min, double max, double minLb, double maxLb) {
        return lb ? sheet::barRange(minLb, maxLb, 1) : sheet::barRange(min, max, 1);
    };
    const sheet::BarItem items[layout::BarCount] = {
        {&d.WeightLinePrint, d.Weight, d.weight_middle, d.Weight_Max, massText(d.Weight, d.Weight_lb, 1),
         massRange(d.Weight_Min, d.Weight_Max, d.Weight_Min_lb, d.Weight_Max_lb), false, false},
        {&d.MuscleLinePrint, d.Muscle, d.muscle_middle, d.Muscle_Max, massText(d.Muscle, d.Muscle_lb, 1),
         massRange(d.Muscle_Min, d.Muscle_Max, d.Muscle_Min_lb, d.Muscle_Max_lb), false, false},
        {&d.PBFLinePrint, d.PBF, d.pbf_middle, d.PBF_Max, g6(d.PBF), sheet::barRange(d.PBF_Min, d.PBF_Max, 1), false,
         false},
        {&d.BoneLinePrint, d.Bone, d.bone_middle, d.Bone_Max, massText(d.Bone, d.Bone_lb, -1),
         massRange(d.Bone_Min, d.Bone_Max, d.Bone_Min_lb, d.Bone_Max_lb), false, false},
        {&d.WaterLinePrint, d.Water, d.water_middle, d.Water_Max, massText(d.Water, d.Water_lb, -1),
         massRange(d.Water_Min, d.Water_Max, d.Water_Min_lb, d.Water_Max_lb), false, false},
        {&d.SMMLinePrint, d.SMM, d.smm_middle, d.SMM_Max, massText(d.SMM, d.SMM_lb, -1),
         massRange(d.SMM_Min, d.SMM_Max, d.SMM_Min_lb, d.SMM_Max_lb), true, false},
        {&d.BMILinePrint, d.BMI, d.bmi_middle, d.BMI_Max, g6(d.BMI), sheet::barRange(d.BMI_Min, d.BMI_Max, 1), false,
         true},
        {&d.WHRLinePrint, d.WHR, d.whr_middle, d.WHR_Max, g6(d.WHR), sheet::barRange(d.WHR_Min, d.WHR_Max, 2), false,
         false},
    };
    sheet::drawBars(w, d, Bars, BarY, BarTextY, BarRangeY, items, "no SMM", "no SMM");
}

void fat(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (isOn(d.TrunkfatPrint)) {
        if (d.TR_fat > 0.00001)
            w.text(TrunkFat, w.massG6(d.TR_fat, d.TR_fat_lb));
        else
            qDebug() << "no TR_fat";
    }
    if (isOn(d.VFILinePrint)) {
        const sheet::VfiGeometry g{VfiScale,    VfiOffset,    10, VfiMaxWidth, VfiMinWidth, VfiMaxWidth,
                                   VfiTextLowX, VfiTextHighX, 0,  VfiTextOffset};
        const sheet::VfiBar bar = sheet::vfiBar(d.VFI, g);
        w.box(VfiBarX, VfiBarY, bar.width, 6);
        w.text(QPoint(bar.textX, VfiTextY), g6(d.VFI));
    }
    if (w.on(d.LiverRiskPrint)) {
        QString caption;
        if (w.language() == QLatin1String("English"))
            caption = QStringLiteral("Fatty liver risk ");
        else if (w.language() == QStringLiteral("português"))
            caption = QStringLiteral("Risco de fígado gorduroso ");
        else
            caption = QCoreApplication::translate("PaintArea", "脂肪肝风险度 ");
        w.text(LiverRisk, caption + g6(d.LiverRisk) + QStringLiteral(" %"));
    }
}

// The segment ranges of one row at both arm, both leg and the trunk places;
// on a pound sheet in pounds, as the values beside them.
void segmentRanges(Writer &w, QPoint trunk, const QPoint (&arms)[2], const QPoint (&legs)[2], const QString &trunkMin,
                   const QString &trunkMax, const QString &armMin, const QString &armMax, const QString &legMin,
                   const QString &legMax)
{
    const auto range = [&w](const QString &min, const QString &max) {
        return w.pounds() ? sheet::segmentRange(sheet::poundsText(min), sheet::poundsText(max))
                          : sheet::segmentRange(min, max);
    };
    w.font(Writer::t);
    w.text(trunk, range(trunkMin, trunkMax));
    for (const QPoint &p : arms)
        w.text(p, range(armMin, armMax));
    for (const QPoint &p : legs)
        w.text(p, range(legMin, legMax));
    w.font(Writer::T);
}

void segments(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    const bool lb = w.pounds();
    if (!(d.TR_muscle > 0.00001)) {
        qDebug() << (lb ? "no TR5" : "no TR_muscle");
        return;
    }
    const auto v = [lb](double kg, double pounds) { return fixed(lb ? pounds : kg, 2); };

    if (w.on(d.SegMusclePrint)) {
        const QString texts[5] = {v(d.TR_muscle, d.TR_muscle_lb), v(d.RA_muscle, d.RA_muscle_lb),
                                  v(d.LA_muscle, d.LA_muscle_lb), v(d.RL_muscle, d.RL_muscle_lb),
                                  v(d.LL_muscle, d.LL_muscle_lb)};
        sheet::drawSegments(w, SegmentMuscle, texts);
        if (w.on(d.ASMIPrint)) {
            w.text(lb ? AsmiPounds : Asmi, sheet::asmiText(w.language(), d.ASMI));
            if (!lb) {
                const QString note = sheet::asmiNote(d.Sex);
                w.font(Writer::t);
                w.text(AsmiNote, note);
                w.font(Writer::T);
            }
            segmentRanges(w, MuscleTrunkRange, MuscleArmRange, MuscleLegRange, d.Trunk_muscle_min,
                          d.Trunk_muscle_max, d.RA_muscle_min, d.RA_muscle_max, d.RL_muscle_min, d.RL_muscle_max);
        }
    }

    if (w.on(d.SegFatPrint)) {
        const QString texts[5] = {v(d.TR_fat, d.TR_fat_lb), v(d.RA_fat, d.RA_fat_lb), v(d.LA_fat, d.LA_fat_lb),
                                  v(d.RL_fat, d.RL_fat_lb), v(d.LL_fat, d.LL_fat_lb)};
        sheet::drawSegments(w, SegmentFat, texts);
        if (isOn(d.ASMIPrint))
            segmentRanges(w, FatTrunkRange, FatArmRange, FatLegRange, d.Trunk_fat_min, d.Trunk_fat_max, d.RA_fat_min,
                          d.RA_fat_max, d.RL_fat_min, d.RL_fat_max);
    }
}

void rightColumn(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (w.on(d.BodyTypePrint)) {
        const QPoint corner = sheet::bodyTypeCorner(d.BodyType, BodyType);
        w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);
    }

    const auto control = [&w](double kg, double lb) { return w.mass(kg, lb, 1); };
    const sheet::ControlItem controls[4] = {
        {&d.WeightTargetPrint, d.Standard_weight, control(d.Standard_weight, d.Standard_weight_lb), TargetWeightY,
         false},
        {&d.WeightControlPrint, d.Weight_control, control(d.Weight_control, d.Weight_control_lb), WeightControlY,
         true},
        {&d.FatControlPrint, d.Fat_control, control(d.Fat_control, d.Fat_control_lb), FatControlY, true},
        {&d.MuscleControlPrint, d.Muscle_control, control(d.Muscle_control, d.Muscle_control_lb), MuscleControlY,
         true},
    };
    sheet::drawControls(w, ControlX, ControlNumberAfterSignX, controls);

    sheet::drawLevelMarks(w, d, {BmiLevel, PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel});

    if (w.on(d.BMRPrint))
        w.text(Bmr, g6(d.BMR));
}

} // namespace

void drawK1Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "print sheet K1";
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);
    diagnosis(w, d);
    w.font(Writer::T);
    w.solidBrush();
    bars(w, d);
    fat(w, d);
    segments(w, d);
    rightColumn(w, d);
}

} // namespace report
