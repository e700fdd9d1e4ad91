// The BCA-M1 sheet.
#include "sheetdrawers.h"

#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

#include <cmath>

namespace report {

namespace {

using namespace layout::m1;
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
    qDebug() << "绘制M1报告";
    if (w.on(d.GenderPrint))
        w.mark(w.male() ? SexMale : SexFemale);
    if (w.on(d.ScorePrint))
        w.text(Score, g6(d.Score));
    if (w.on(d.BodyAgePrint))
        w.text(BodyAge, QString::number(d.Body_age));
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
}

void composition(Writer &w, const ReportData &d)
{
    // Shares of the weight
    if (w.on(d.FatPercentPrint))
        w.text(FatPercent, g6(d.PBF) + QLatin1Char('%'));
    if (w.on(d.BonePercentPrint))
        w.text(BonePercent, percentOfWeight(d.Bone, d.Weight));
    if (w.on(d.ProteinPercentPrint))
        w.text(ProteinPercent, percentOfWeight(d.Protein, d.Weight));
    if (w.on(d.WaterPercentPrint))
        w.text(WaterPercent, percentOfWeight(d.Water, d.Weight));

    // Masses
    if (w.on(d.FatPrint))
        w.text(FatMass, w.mass(d.Fat, d.Fat_lb, 1));
    if (w.on(d.BonePrint))
        w.text(BoneMass, w.mass(d.Bone, d.Bone_lb, 1));
    if (w.on(d.ProteinPrint))
        w.text(ProteinMass, w.mass(d.Protein, d.Protein_lb, 1));
    if (w.on(d.WaterPrint)) {
        w.text(WaterMass, w.mass(d.Water, d.Water_lb, 1));
        w.text(WaterColumn, w.mass(d.Water, d.Water_lb, 1));
    }
    if (w.on(d.MusclePrint))
        w.text(w.pounds() ? MusclePounds : Muscle, w.mass(d.Muscle, d.Muscle_lb, 1));
    if (w.on(d.LBMPrint))
        w.text(LBM, w.mass(d.LBM, d.LBM_lb, 1));
    if (w.on(d.WeightPrint))
        w.text(Weight, w.mass(d.Weight, d.Weight_lb, 1));
    if (w.on(d.ICWPrint))
        w.text(ICW, w.mass(d.ICW, d.ICW_lb, 2, 2));
    if (w.on(d.ECWPrint))
        w.text(ECW, w.mass(d.ECW, d.ECW_lb, 2, 2));
    if (w.on(d.EdemaPrint))
        w.text(Edema, g6(d.Edema));

    // Their normal ranges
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
    // Chinese sheets only, whatever the flags say.
    if (!w.chinese())
        return;
    w.text(Diagnosis, d.Diagnosis);
    if (!d.Doctor.isEmpty()) {
        w.text(DoctorCaption, QCoreApplication::translate("PaintArea", "医师："));
        w.text(Doctor, d.Doctor);
    }
}

void bars(Writer &w, const ReportData &d)
{
    const bool lb = w.pounds();
    const auto massText = [lb](double kg, double pounds) { return fixed(lb ? pounds : kg, 1); };
    const auto massRange = [lb](double min, double max, double minLb, double maxLb) {
        return lb ? sheet::barRange(minLb, maxLb, 1) : sheet::barRange(min, max, 1);
    };
    const sheet::BarItem items[layout::BarCount] = {
        {&d.WeightLinePrint, d.Weight, d.weight_middle, d.Weight_Max, massText(d.Weight, d.Weight_lb),
         massRange(d.Weight_Min, d.Weight_Max, d.Weight_Min_lb, d.Weight_Max_lb), false, false},
        {&d.MuscleLinePrint, d.Muscle, d.muscle_middle, d.Muscle_Max, massText(d.Muscle, d.Muscle_lb),
         massRange(d.Muscle_Min, d.Muscle_Max, d.Muscle_Min_lb, d.Muscle_Max_lb), false, false},
        {&d.PBFLinePrint, d.PBF, d.pbf_middle, d.PBF_Max, g6(d.PBF), sheet::barRange(d.PBF_Min, d.PBF_Max, 1), false,
         false},
        {&d.BoneLinePrint, d.Bone, d.bone_middle, d.Bone_Max, massText(d.Bone, d.Bone_lb),
         massRange(d.Bone_Min, d.Bone_Max, d.Bone_Min_lb, d.Bone_Max_lb), false, false},
        {&d.WaterLinePrint, d.Water, d.water_middle, d.Water_Max, massText(d.Water, d.Water_lb),
         massRange(d.Water_Min, d.Water_Max, d.Water_Min_lb, d.Water_Max_lb), false, false},
        {&d.SMMLinePrint, d.SMM, d.smm_middle, d.SMM_Max, massText(d.SMM, d.SMM_lb),
         massRange(d.SMM_Min, d.SMM_Max, d.SMM_Min_lb, d.SMM_Max_lb), true, false},
        {&d.BMILinePrint, d.BMI, d.bmi_middle, d.BMI_Max, g6(d.BMI), sheet::barRange(d.BMI_Min, d.BMI_Max, 1), false,
         true},
        {&d.WHRLinePrint, d.WHR, d.whr_middle, d.WHR_Max, g6(d.WHR), sheet::barRange(d.WHR_Min, d.WHR_Max, 2), false,
         false},
    };
    sheet::drawBars(w, d, Bars, BarY, BarTextY, BarRangeY, items, "", "SMM error");
}

void fat(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    // Trunk fat needs its flag only. Pounds on a pound sheet, as every other
    // mass there.
    if (isOn(d.TrunkfatPrint)) {
        if (d.TR_fat > 0.00001)
            w.text(TrunkFat, w.mass(d.TR_fat, d.TR_fat_lb, 1));
        else
            qDebug() << "TRfat error";
    }
    if (w.on(d.VFILinePrint)) {
        const sheet::VfiGeometry g{VfiScale,   VfiOffset,   10,           VfiMaxWidth - 2, VfiMinWidth, VfiMaxWidth,
                                   VfiTextLowX, VfiTextHighX, 2, VfiTextOffset};
        const sheet::VfiBar bar = sheet::vfiBar(d.VFI, g);
        w.box(VfiBarX, VfiBarY, bar.width, 6);
        w.text(QPoint(bar.textX, VfiTextY), g6(d.VFI));
    }
    if (w.on(d.LiverRiskPrint) && w.chinese()) {
        w.font(Writer::A);
        w.text(LiverRisk,
               QCoreApplication::translate("PaintArea", "脂肪肝风险度 ") + g6(d.LiverRisk) + QStringLiteral(" %"));
    }
}

void muscle(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (!(d.SMM > 0.00001))
        return;
    if (w.on(d.SMMPrint))
        w.text(Smm, w.mass(d.SMM, d.SMM_lb, 1));
    if (!w.on(d.MuscleLevelPrint))
        return;
    if (d.SMM < d.SMM_Min) {
        w.mark(QPoint(MuscleLevel.low, MuscleLevel.y));
        w.mark(QPoint(ArmColumnX, LimbRowY[0]));
        w.mark(QPoint(LegColumnX, LimbRowY[0]));
    } else if (d.SMM > d.SMM_Max) {
        w.mark(QPoint(MuscleLevel.high, MuscleLevel.y));
        w.mark(QPoint(ArmColumnX, LimbRowY[2]));
        w.mark(QPoint(LegColumnX, LimbRowY[2]));
    } else {
        w.mark(QPoint(MuscleLevel.normal, MuscleLevel.y));
        const double arms = d.LA_muscle + d.RA_muscle;
        w.mark(QPoint(ArmColumnX, arms < d.SMM * 0.15 ? LimbRowY[0] : (arms <= d.SMM * 0.3 ? LimbRowY[1] : LimbRowY[2])));
        const double legs = d.LL_muscle + d.RL_muscle;
        w.mark(QPoint(LegColumnX, legs < d.SMM * 0.4 ? LimbRowY[0] : (legs <= d.SMM * 0.65 ? LimbRowY[1] : LimbRowY[2])));
    }
    const double left = d.LA_muscle + d.LL_muscle;
    const double right = d.RA_muscle + d.RL_muscle;
    const bool balanced = std::min(left, right) * 0.1 > std::fabs(left - right);
    w.mark(QPoint(BalanceX, balanced ? BalancedY : UnbalancedY));
}

void segments(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (!(d.TR_fat > 0.00001)) {
        qDebug() << "TRfat error";
        return;
    }
    const bool lb = w.pounds();
    const auto v = [lb](double kg, double pounds) { return fixed(lb ? pounds : kg, 2); };
    const bool ranges = isOn(d.ASMIPrint);

    if (w.on(d.SegFatPrint)) {
        const QString texts[5] = {v(d.TR_fat, d.TR_fat_lb), v(d.RA_fat, d.RA_fat_lb), v(d.LA_fat, d.LA_fat_lb),
                                  v(d.RL_fat, d.RL_fat_lb), v(d.LL_fat, d.LL_fat_lb)};
        sheet::drawSegments(w, SegmentFat, texts);
        if (!lb && ranges) {
            w.font(Writer::t);
            w.text(SegmentRangeNote, QCoreApplication::translate("PaintArea", "正常范围(左右相同)"));
            w.text(FatArmRange, sheet::segmentRange(d.RA_fat_min, d.RA_fat_max));
            w.text(FatTrunkRange, sheet::segmentRange(d.Trunk_fat_min, d.Trunk_fat_max));
            w.text(FatLegRange, sheet::segmentRange(d.RL_fat_min, d.RL_fat_max));
            w.font(Writer::T);
        }
    }

    if (w.on(d.SegMusclePrint)) {
        layout::SegmentPlaces places = SegmentMuscle;
        if (lb) {
            places.rightLeg.setY(SegmentMuscleLegPoundsY);
            places.leftLeg.setY(SegmentMuscleLegPoundsY);
        }
        const QString texts[5] = {v(d.TR_muscle, d.TR_muscle_lb), v(d.RA_muscle, d.RA_muscle_lb),
                                  v(d.LA_muscle, d.LA_muscle_lb), v(d.RL_muscle, d.RL_muscle_lb),
                                  v(d.LL_muscle, d.LL_muscle_lb)};
        sheet::drawSegments(w, places, texts);
        const bool asmi = w.on(d.ASMIPrint);
        if (lb) {
            w.font(Writer::A);
            if (asmi) {
                w.font(Writer::T);
                w.text(AsmiPounds, sheet::asmiText(w.language(), d.ASMI));
            }
        } else if (asmi) {
            w.text(Asmi, sheet::asmiText(w.language(), d.ASMI));
            const QString note = sheet::asmiNote(d.Sex);
            w.font(Writer::t);
            w.text(AsmiNote, note);
            w.text(MuscleArmRange, sheet::segmentRange(d.RA_muscle_min, d.RA_muscle_max));
            w.text(MuscleTrunkRange, sheet::segmentRange(d.Trunk_muscle_min, d.Trunk_muscle_max));
            w.text(MuscleLegRange, sheet::segmentRange(d.RL_muscle_min, d.RL_muscle_max));
            w.font(Writer::T);
        }
    }

    // The bone row is written in the font in force.
    if (w.on(d.SegBonePrint)) {
        const QString texts[5] = {v(d.TR_bone, d.TR_bone_lb), v(d.RA_bone, d.RA_bone_lb), v(d.LA_bone, d.LA_bone_lb),
                                  v(d.RL_bone, d.RL_bone_lb), v(d.LL_bone, d.LL_bone_lb)};
        sheet::drawSegments(w, SegmentBone, texts);
        if (!lb && ranges) {
            w.font(Writer::t);
            w.text(BoneArmRange, sheet::segmentRange(d.RA_bone_min, d.RA_bone_max));
            w.text(BoneTrunkRange, sheet::segmentRange(d.Trunk_bone_min, d.Trunk_bone_max));
            w.text(BoneLegRange, sheet::segmentRange(d.RL_bone_min, d.RL_bone_max));
            w.font(Writer::T);
        }
    }
}

void rightColumn(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (w.on(d.BodyTypePrint)) {
        const QPoint corner = sheet::bodyTypeCorner(d.BodyType, BodyType);
        w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);
    }

    const auto control = [&w](double kg, double lb) { return w.massG6(kg, lb); };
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

    // Level marks; most need their flag only.
    sheet::drawLevelMarks(w, d, {BmiLevel, PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel});

    if (w.on(d.BMRPrint))
        w.text(Bmr, g6(d.BMR));

    w.font(Writer::T);
    if (w.on(d.ImpedancePrint)) {
        const double rows[5][5] = {{d.RA5, d.LA5, d.TR5, d.RL5, d.LL5},
                                   {d.RA50, d.LA50, d.TR50, d.RL50, d.LL50},
                                   {d.RA100, d.LA100, d.TR100, d.RL100, d.LL100},
                                   {d.RA250, d.LA250, d.TR250, d.RL250, d.LL250},
                                   {d.RA500, d.LA500, d.TR500, d.RL500, d.LL500}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                w.text(QPoint(ImpedanceX[c], ImpedanceY[r]), fixed(rows[r][c], 0));
    }
}

} // namespace

void drawM1Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "print sheet M1";
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);
    w.font(Writer::A);
    diagnosis(w, d);
    w.font(Writer::T);
    w.solidBrush();
    bars(w, d);
    fat(w, d);
    muscle(w, d);
    segments(w, d);
    rightColumn(w, d);
}

} // namespace report
