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

// Passes the K1 places of the header fields; drawHeader() decides what is written at each.
void header(Writer &w, const ReportData &d)
{
    sheet::drawHeader(w, d, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone, Score, BodyAge});
}

// Shares, then masses, then ranges, each at its K1 place.
void composition(Writer &w, const ReportData &d)
{
    sheet::drawShares(w, d, FatPercent, BonePercent, ProteinPercent, WaterPercent);

    // Masses: every digit in kg, one decimal in pounds.
    sheet::drawCompositionMasses(w, d, {FatMass, BoneMass, ProteinMass, WaterMass, WaterColumn, Muscle, LBM, Weight});

    sheet::drawCompositionRanges(w, d, FatRange, BoneRange, ProteinRange, WaterRange);
}

// The log line appears only on Chinese sheets; the diagnosis itself is drawn in every language.
void diagnosis(Writer &w, const ReportData &d)
{
    if (w.chinese())
        qDebug() << "打印医生诊断";
    sheet::drawDiagnosis(w, d, DiagnosisArea, DoctorCaption, Doctor);
}

// Selects the ShortestForBoneWaterSmm mass format for the bar values; K2 asks for Shortest.
void bars(Writer &w, const ReportData &d)
{
    sheet::BarItem items[layout::BarCount];
    sheet::fillBarItems(w, d, sheet::BarMassText::ShortestForBoneWaterSmm, items);
    sheet::drawBars(w, d, Bars, BarY, BarTextY, BarRangeY, items, "no SMM", "no SMM");
}

// Trunk fat at or below 0.00001 counts as unmeasured: it gets only a log line and no text.
void fat(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    if (isOn(d.TrunkfatPrint)) {
        if (d.TR_fat > 0.00001)
            w.text(TrunkFat, w.massG6(d.TR_fat, d.TR_fat_lb));
        else
            qDebug() << "no TR_fat";
    }
    if (isOn(d.VFILinePrint))
        sheet::drawVfi(w, d, {VfiScale, VfiOffset, 10, VfiMaxWidth, VfiMinWidth, VfiMaxWidth, VfiTextLowX, VfiTextHighX, 0, VfiTextOffset}, VfiBarX, VfiBarY, VfiTextY);
    if (w.on(d.LiverRiskPrint))
        w.text(LiverRisk, sheet::liverRiskText(w.language(), d.LiverRisk));
}

// The segment ranges of one row at both arm, both leg and the trunk places;
// on a pound sheet in pounds, as the values beside them.
void segmentRanges(Writer &w, QPoint trunk, const QPoint (&arms)[2], const QPoint (&legs)[2], const QString &trunkMin,
                   const QString &trunkMax, const QString &armMin, const QString &armMax, const QString &legMin,
                   const QString &legMax)
{
    // On a pound sheet both limits are converted through poundsText() before being joined, so the
    // range matches the pound values beside it.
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

// Muscle and fat segments with their ranges. All text starts in font T and returns to it.
void segments(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    const bool lb = w.pounds();
    // An unmeasured trunk muscle skips the whole block, including the fat segments. The log text
    // names the pound or the kilogram field.
    if (!(d.TR_muscle > 0.00001)) {
        qDebug() << (lb ? "no TR5" : "no TR_muscle");
        return;
    }

    if (w.on(d.SegMusclePrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Muscle, texts);
        sheet::drawSegments(w, SegmentMuscle, texts);
        // ASMIPrint gates both the index and the muscle ranges, so switching it off removes the
        // ranges too.
        if (w.on(d.ASMIPrint)) {
            w.text(lb ? AsmiPounds : Asmi, sheet::asmiText(w.language(), d.ASMI));
            // Only kilogram sheets get the note. It is written in the small font, and the font is
            // then restored to T so that the ranges that follow start in the expected state.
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
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Fat, texts);
        sheet::drawSegments(w, SegmentFat, texts);
        // The fat ranges also follow ASMIPrint rather than a fat flag.
        if (isOn(d.ASMIPrint))
            segmentRanges(w, FatTrunkRange, FatArmRange, FatLegRange, d.Trunk_fat_min, d.Trunk_fat_max, d.RA_fat_min,
                          d.RA_fat_max, d.RL_fat_min, d.RL_fat_max);
    }
}

void rightColumn(Writer &w, const ReportData &d)
{
    // Body type, controls, level marks and BMR at the K1 places; this sheet passes false where K2
    // passes true.
    sheet::drawBodyTypeControlsLevels(w, d, BodyType, ControlX, ControlNumberAfterSignX,
                                      {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, false,
                                      {BmiLevel, PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel}, Bmr);
}

} // namespace

// A null painter draws nothing. The font is reset to T after the diagnosis and the brush made
// solid before the bars, so the boxes start from a known state. The pound marks go on last, over
// everything else.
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
    sheet::drawPoundMarks(w, layout::k1UnitMarks());
}

} // namespace report
