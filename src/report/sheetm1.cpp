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

// Passes this sheet's header places to the shared header drawer; the log line is written on every
// call, before anything is drawn.
void header(Writer &w, const ReportData &d)
{
    qDebug() << "绘制M1报告";
    sheet::drawHeader(w, d, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone, Score, BodyAge});
}

// Writes the weight shares first, then each mass only when its print flag passes w.on, then the
// four normal ranges. Every mass goes through w.mass with its kg and pound values together; the
// edema ratio has no pound value and is written with g6 on both unit systems.
void composition(Writer &w, const ReportData &d)
{
    // Shares of the weight
    sheet::drawShares(w, d, FatPercent, BonePercent, ProteinPercent, WaterPercent);

    // Masses
    if (w.on(d.FatPrint))
        w.text(FatMass, w.mass(d.Fat, d.Fat_lb, 1));
    if (w.on(d.BonePrint))
        w.text(BoneMass, w.mass(d.Bone, d.Bone_lb, 1));
    if (w.on(d.ProteinPrint))
        w.text(ProteinMass, w.mass(d.Protein, d.Protein_lb, 1));
    // One flag gates both water places, and both get the same text.
    if (w.on(d.WaterPrint)) {
        w.text(WaterMass, w.mass(d.Water, d.Water_lb, 1));
        w.text(WaterColumn, w.mass(d.Water, d.Water_lb, 1));
    }
    // A pound sheet moves the muscle value to its own place, MusclePounds.
    if (w.on(d.MusclePrint))
        w.text(w.pounds() ? MusclePounds : Muscle, w.mass(d.Muscle, d.Muscle_lb, 1));
    if (w.on(d.LBMPrint))
        w.text(LBM, w.mass(d.LBM, d.LBM_lb, 1));
    if (w.on(d.WeightPrint))
        w.text(Weight, w.mass(d.Weight, d.Weight_lb, 1));
    // ICW and ECW pass 2 and a further 2 to w.mass where every other mass here passes 1.
    if (w.on(d.ICWPrint))
        w.text(ICW, w.mass(d.ICW, d.ICW_lb, 2, 2));
    if (w.on(d.ECWPrint))
        w.text(ECW, w.mass(d.ECW, d.ECW_lb, 2, 2));
    if (w.on(d.EdemaPrint))
        w.text(Edema, g6(d.Edema));

    // Their normal ranges
    sheet::drawCompositionRanges(w, d, FatRange, BoneRange, ProteinRange, WaterRange);
}

void diagnosis(Writer &w, const ReportData &d)
{
    sheet::drawDiagnosis(w, d, DiagnosisArea, DoctorCaption, Doctor);
}

// The items array holds layout::BarCount entries and must be filled by fillBarItems before
// drawBars reads it.
void bars(Writer &w, const ReportData &d)
{
    sheet::BarItem items[layout::BarCount];
    sheet::fillBarItems(w, d, sheet::BarMassText::OneDecimal, items);
    sheet::drawBars(w, d, Bars, BarY, BarTextY, BarRangeY, items, "", "SMM error");
}

void fat(Writer &w, const ReportData &d)
{
    // The font is set here because the sections before may leave another one in force.
    w.font(Writer::T);
    // Trunk fat needs its flag only. Pounds on a pound sheet, as every other
    // mass there.
    if (isOn(d.TrunkfatPrint)) {
        // A trunk fat of zero, below zero or NaN fails this test, so nothing is written and only a
        // log line remains.
        if (d.TR_fat > 0.00001)
            w.text(TrunkFat, w.mass(d.TR_fat, d.TR_fat_lb, 1));
        else
            qDebug() << "TRfat error";
    }
    if (w.on(d.VFILinePrint))
        sheet::drawVfi(w, d, {VfiScale, VfiOffset, 10, VfiMaxWidth - 2, VfiMinWidth, VfiMaxWidth, VfiTextLowX, VfiTextHighX, 2, VfiTextOffset}, VfiBarX, VfiBarY, VfiTextY);
    // Liver risk is written on Chinese sheets only, in font A; that font stays in force until
    // muscle sets T again.
    if (w.on(d.LiverRiskPrint) && w.chinese()) {
        w.font(Writer::A);
        w.text(LiverRisk, sheet::liverRiskText(w.language(), d.LiverRisk));
    }
}

void muscle(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    // An SMM that is zero, negative or NaN ends the section before any value or mark is drawn.
    if (!(d.SMM > 0.00001))
        return;
    if (w.on(d.SMMPrint))
        w.text(Smm, w.mass(d.SMM, d.SMM_lb, 1));
    if (!w.on(d.MuscleLevelPrint))
        return;
    // Outside the SMM range both limb marks follow the whole: below SMM_Min both sit on the first
    // limb row and above SMM_Max on the third, whatever the limb muscles are.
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
        // Within the range the limb sums pick their rows against shares of SMM. With SMM 30 and
        // arms 5: 5 is not under 4.5 and not over 9, so the middle row; legs of 10 lie under 12
        // (40 %), so the first row.
        const double arms = d.LA_muscle + d.RA_muscle;
        w.mark(QPoint(ArmColumnX, arms < d.SMM * 0.15 ? LimbRowY[0] : (arms <= d.SMM * 0.3 ? LimbRowY[1] : LimbRowY[2])));
        const double legs = d.LL_muscle + d.RL_muscle;
        w.mark(QPoint(LegColumnX, legs < d.SMM * 0.4 ? LimbRowY[0] : (legs <= d.SMM * 0.65 ? LimbRowY[1] : LimbRowY[2])));
    }
    const double left = d.LA_muscle + d.LL_muscle;
    const double right = d.RA_muscle + d.RL_muscle;
    // Balanced while the left-right difference stays under a tenth of the weaker side: left 20 and
    // right 21 give 2 > 1, balanced; left 20 and right 23 give 2 > 3, unbalanced. Two zero sides
    // give 0 > 0 and count as unbalanced. This mark is drawn in all three level cases.
    const bool balanced = std::min(left, right) * 0.1 > std::fabs(left - right);
    w.mark(QPoint(BalanceX, balanced ? BalancedY : UnbalancedY));
}

void segments(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    // Without a trunk fat above 0.00001 none of the three segment rows is drawn, not only the fat
    // row.
    if (!(d.TR_fat > 0.00001)) {
        qDebug() << "TRfat error";
        return;
    }
    const bool lb = w.pounds();
    // Picks the pound or the kg value and writes it with two decimals; the bone row uses it.
    const auto v = [lb](double kg, double pounds) { return fixed(lb ? pounds : kg, 2); };
    // The fat and bone ranges follow the ASMI flag through isOn, while the muscle row tests it
    // through w.on.
    const bool ranges = isOn(d.ASMIPrint);

    if (w.on(d.SegFatPrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Fat, texts);
        sheet::drawSegments(w, SegmentFat, texts);
        // Ranges are written on kg sheets only, in the small font t, which is set back to T so the
        // rows below keep their size.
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
        // A copy, so moving the leg places for pounds leaves the shared layout constant untouched.
        layout::SegmentPlaces places = SegmentMuscle;
        if (lb) {
            places.rightLeg.setY(SegmentMuscleLegPoundsY);
            places.leftLeg.setY(SegmentMuscleLegPoundsY);
        }
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Muscle, texts);
        sheet::drawSegments(w, places, texts);
        const bool asmi = w.on(d.ASMIPrint);
        // On a pound sheet without ASMI the font stays A, and the bone row below is then written
        // in A.
        if (lb) {
            w.font(Writer::A);
            if (asmi) {
                w.font(Writer::T);
                w.text(AsmiPounds, sheet::asmiText(w.language(), d.ASMI));
            }
        } else if (asmi) {
            // On a kg sheet the ASMI value comes with a note chosen by sex and with the three
            // muscle ranges, the latter in font t before T is restored.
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
        // The five texts in the order trunk, right arm, left arm, right leg, left leg, two
        // decimals each in the sheet's unit.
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
    // Body type, controls and level marks come from one shared drawer fed with this layout's
    // places.
    sheet::drawBodyTypeControlsLevels(w, d, BodyType, ControlX, ControlNumberAfterSignX,
                                      {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, true,
                                      {BmiLevel, PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel}, Bmr);
    if (w.on(d.ImpedancePrint)) {
        // Five rows by the suffixes 5, 50, 100, 250 and 500, five columns RA, LA, TR, RL, LL; row
        // r goes to ImpedanceY[r] and column c to ImpedanceX[c], each value with no decimals.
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
    // A null painter draws nothing and returns at once.
    if (!painter)
        return;
    qDebug() << "print sheet M1";
    // Every section below draws through this one writer, so the font and brush a section sets
    // carry into the next.
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);
    diagnosis(w, d);
    // Diagnosis may leave another font, so T is set again; the solid brush set here stays in force
    // for every later section.
    w.font(Writer::T);
    w.solidBrush();
    bars(w, d);
    fat(w, d);
    muscle(w, d);
    segments(w, d);
    rightColumn(w, d);
    // The pound marks come last, after every value is placed.
    sheet::drawPoundMarks(w, layout::m1UnitMarks());
}

} // namespace report
