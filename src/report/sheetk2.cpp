// The BCA-K2 sheet.
#include "sheetdrawers.h"

#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QDebug>
#include <QPainter>

namespace report {

namespace {

using namespace layout::k2;
using sheet::fixed;
using sheet::g6;
using sheet::Writer;

// Passes the K2 places of the header fields.
void header(Writer &w, const ReportData &d)
{
    sheet::drawHeader(w, d, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone, Score, BodyAge});
}

// Adds the two water compartments to the composition that K1 has.
void composition(Writer &w, const ReportData &d)
{
    sheet::drawShares(w, d, FatPercent, BonePercent, ProteinPercent, WaterPercent);

    // Masses: the shortest form in kg, one decimal in pounds; the two water
    // compartments two decimals in pounds.
    sheet::drawCompositionMasses(w, d, {FatMass, BoneMass, ProteinMass, WaterMass, WaterColumn, Muscle, LBM, Weight});
    sheet::drawWaterCompartments(w, d, ICW, ECW);

    sheet::drawCompositionRanges(w, d, FatRange, BoneRange, ProteinRange, WaterRange);
}

// The log line appears only on Chinese sheets; the diagnosis is drawn in every language.
void diagnosis(Writer &w, const ReportData &d)
{
    if (w.chinese())
        qDebug() << "K2 打印医生诊断";
    sheet::drawDiagnosis(w, d, DiagnosisArea, DoctorCaption, Doctor);
}

// Bar values use the Shortest mass format.
void bars(Writer &w, const ReportData &d)
{
    sheet::BarItem items[layout::BarCount];
    sheet::fillBarItems(w, d, sheet::BarMassText::Shortest, items);
    sheet::drawBars(w, d, Bars, BarY, BarTextY, BarRangeY, items, "no SMM", "no SMM");
}

// The lower block: water share, water compartments again, oedema with its level and fixed range,
// trunk fat, visceral fat and liver risk.
void lowerBlock(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (w.on(d.WaterPercentPrint))
        w.text(WaterShare, fixed(d.Water / d.Weight * 100, 1));
    // The compartments are written here a second time, at the lower block's own places.
    sheet::drawWaterCompartments(w, d, LowerICW, LowerECW);
    if (w.on(d.EdemaPrint))
        w.text(Edema, g6(d.Edema));
    if (w.on(d.EdemaLevelPrint)) {
        // NoLevel leaves no mark. Any other level picks its row from EdemaLevelY, always in the
        // column EdemaLevel.low.
        const sheet::Level level = sheet::edemaLevel(d.Edema);
        if (level != sheet::NoLevel)
            w.mark(QPoint(EdemaLevel.low, EdemaLevelY[level]));
    }
    if (w.on(d.EdemaNormalPrint)) {
        w.font(Writer::A);
        // A fixed range text that does not depend on the person's data.
        w.text(EdemaRange, QStringLiteral("0.3-0.35"));
        w.font(Writer::T);
    }
    if (isOn(d.TrunkfatPrint)) {
        if (d.TR_fat > 0.00001)
            w.text(TrunkFat, w.massG6(d.TR_fat, d.TR_fat_lb));
        else
            qDebug() << "no TR_fat";
    }
    if (isOn(d.VFILinePrint)) {
        // Here the text x positions are derived from the minimum and maximum widths plus the text
        // offset, rather than given separately as on K1.
        sheet::drawVfi(w, d,
                       {VfiScale, VfiOffset, VfiMinWidth, VfiMaxWidth, VfiMinWidth, VfiMaxWidth,
                        VfiMinWidth + VfiTextOffset, VfiMaxWidth + VfiTextOffset, 0, VfiTextOffset},
                       VfiBarX, VfiBarY, VfiTextY);
        w.font(Writer::T);
    }
    // The liver risk is written on Chinese sheets only, and the font is reset to T afterwards.
    if (w.on(d.LiverRiskPrint) && w.chinese()) {
        w.text(LiverRisk, sheet::liverRiskText(w.language(), d.LiverRisk));
        w.font(Writer::T);
    }
}

// The ranges of one segment row, kg sheets only: trunk, right arm, right
// leg, then the same arm and leg texts under the left limbs.
void segmentRanges(Writer &w, QPoint trunk, const QPoint (&arms)[2], const QPoint (&legs)[2], const QString &trunkMin,
                   const QString &trunkMax, const QString &armMin, const QString &armMax, const QString &legMin,
                   const QString &legMax)
{
    // Writes the right limbs first and then the left ones with the same texts; the limbs share one
    // range.
    w.font(Writer::t);
    w.text(trunk, sheet::segmentRange(trunkMin, trunkMax));
    w.text(arms[0], sheet::segmentRange(armMin, armMax));
    w.text(legs[0], sheet::segmentRange(legMin, legMax));
    w.text(arms[1], sheet::segmentRange(armMin, armMax));
    w.text(legs[1], sheet::segmentRange(legMin, legMax));
    w.font(Writer::T);
}

void segments(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    // The whole segment block depends on the right-arm water being measured; the log text does not
    // name that field.
    if (!(d.RA_water > 0.00001)) {
        qDebug() << "no TR5";
        return;
    }
    const bool lb = w.pounds();

    if (w.on(d.SegWaterPrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Water, texts);
        sheet::drawSegments(w, SegmentWater, texts);
        // Ranges appear only on kilogram sheets and only with ASMIPrint on, for water and fat
        // alike.
        if (!lb && isOn(d.ASMIPrint))
            segmentRanges(w, WaterTrunkRange, WaterArmRange, WaterLegRange, d.Water_Trunk_Min, d.Water_Trunk_Max,
                          d.Water_Arm_Min, d.Water_Arm_Max, d.Water_Leg_Min, d.Water_Leg_Max);
    }

    if (w.on(d.SegFatPrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Fat, texts);
        sheet::drawSegments(w, SegmentFat, texts);
        if (!lb && isOn(d.ASMIPrint))
            segmentRanges(w, FatTrunkRange, FatArmRange, FatLegRange, d.Trunk_fat_min, d.Trunk_fat_max, d.RA_fat_min,
                          d.RA_fat_max, d.RL_fat_min, d.RL_fat_max);
    }
}

void rightColumn(Writer &w, const ReportData &d)
{
    // Passes true where K1 passes false.
    sheet::LevelMarkPlaces levels{BmiLevel, PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel};
    sheet::drawBodyTypeControlsLevels(w, d, BodyType, ControlX, ControlNumberAfterSignX,
                                      {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, true, levels,
                                      Bmr);
}

} // namespace

// A null painter draws nothing. The same order as K1, with the lower block taking the place of
// K1's fat block.
void drawK2Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "reportBCAK2";
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);
    diagnosis(w, d);
    w.font(Writer::T);
    w.solidBrush();
    bars(w, d);
    lowerBlock(w, d);
    segments(w, d);
    rightColumn(w, d);
    sheet::drawPoundMarks(w, layout::k2UnitMarks());
}

} // namespace report
