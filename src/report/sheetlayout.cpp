#include "sheetlayout.h"

namespace report {
namespace layout {

namespace {

// A text of `width` pixels written on the baseline at `at`: from the top of
// a 12 point figure down to the baseline.
WrittenArea text(QPoint at, int width, const char *what)
{
    return {QRect(at.x(), at.y() - 12, width, 14), what};
}

// The "√" written at `at`.
WrittenArea mark(QPoint at, const char *what)
{
    return {QRect(at.x(), at.y() - 11, 10, 11), what};
}

void segments(QVector<WrittenArea> &a, const SegmentPlaces &s, const char *what)
{
    for (const QPoint &p : {s.trunk, s.rightArm, s.leftArm, s.rightLeg, s.leftLeg})
        a << text(p, 45, what);
}

void bodyType(QVector<WrittenArea> &a, const BodyTypeGrid &g)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            a << WrittenArea{QRect(g.columnX[c], g.rowY[r], g.square, g.square), "body type"};
}

void bars(QVector<WrittenArea> &a, const BarGeometry &b, const int *barY, const int *rangeY)
{
    for (int i = 0; i < BarCount; ++i) {
        a << WrittenArea{QRect(b.x, barY[i], b.longest, b.height), "bar"};
        a << text(QPoint(b.rangeX, rangeY[i]), 90, "bar range");
    }
}

void levels(QVector<WrittenArea> &a, const LevelRow &row, bool three, const char *what)
{
    a << mark(QPoint(row.low, row.y), what) << mark(QPoint(row.normal, row.y), what);
    if (three)
        a << mark(QPoint(row.high, row.y), what);
}

} // namespace

QVector<WrittenArea> m1WrittenAreas(bool pounds)
{
    using namespace m1;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Score, 50, "score") << text(BodyAge, 40, "body age") << text(Age, 40, "age")
      << text(Height, 50, "height") << text(TestTime, 150, "test time") << text(UnitName, 240, "site")
      << text(UnitPhone, 100, "phone") << text(DoctorCaption, 130, "doctor");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 45, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 85, "range");
    a << text(WaterColumn, 38, "water") << text(pounds ? MusclePounds : Muscle, 55, "muscle")
      << text(LBM, 55, "lean mass") << text(Weight, 55, "weight") << text(ICW, 40, "ICW")
      << text(ECW, 40, "ECW") << text(Edema, 45, "edema") << text(Diagnosis, 480, "diagnosis");
    bars(a, Bars, BarY, BarRangeY);
    a << text(TrunkFat, 45, "trunk fat")
      << WrittenArea{QRect(VfiBarX, VfiTextY - 12, VfiTextHighX + 40 - VfiBarX, VfiBarY + 6 - (VfiTextY - 12)),
                     "visceral fat"}
      << text(LiverRisk, 230, "liver risk") << text(Smm, 45, "skeletal muscle");
    levels(a, MuscleLevel, true, "muscle level");
    for (int y : LimbRowY)
        a << mark(QPoint(ArmColumnX, y), "arm level") << mark(QPoint(LegColumnX, y), "leg level");
    a << mark(QPoint(BalanceX, BalancedY), "balance") << mark(QPoint(BalanceX, UnbalancedY), "balance");
    segments(a, SegmentFat, "segment fat");
    SegmentPlaces muscle = SegmentMuscle;
    if (pounds) {
        muscle.rightLeg.setY(SegmentMuscleLegPoundsY);
        muscle.leftLeg.setY(SegmentMuscleLegPoundsY);
    }
    segments(a, muscle, "segment muscle");
    segments(a, SegmentBone, "segment bone");
    if (pounds) {
        a << text(AsmiPounds, 215, "ASMI");
    } else {
        a << text(SegmentRangeNote, 130, "range note");
        for (QPoint p : {FatArmRange, FatLegRange, MuscleArmRange, MuscleLegRange, BoneArmRange, BoneLegRange,
                         FatTrunkRange, MuscleTrunkRange, BoneTrunkRange})
            a << text(p, 90, "segment range");
        a << text(Asmi, 235, "ASMI") << text(AsmiNote, 100, "ASMI note");
    }
    bodyType(a, BodyType);
    for (int y : {TargetWeightY, WeightControlY, FatControlY, MuscleControlY})
        a << text(QPoint(ControlX, y), 80, "weight control");
    for (QPoint p : BmiLevel)
        a << mark(p, "BMI level");
    levels(a, PbfLevel, true, "PBF level");
    levels(a, WhrLevel, true, "WHR level");
    levels(a, ProteinLevel, false, "protein level");
    levels(a, MineralLevel, false, "mineral level");
    levels(a, FatLevel, true, "fat level");
    a << text(Bmr, 50, "BMR");
    for (int x : ImpedanceX)
        for (int y : ImpedanceY)
            a << text(QPoint(x, y), 40, "impedance");
    return a;
}

QVector<WrittenArea> k1WrittenAreas(bool pounds)
{
    using namespace k1;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 240, "site") << text(UnitPhone, 100, "phone") << text(DoctorCaption, 130, "doctor")
      << text(Score, 55, "score") << text(BodyAge, 50, "body age");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 48, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 85, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 55, "muscle") << text(LBM, 55, "lean mass")
      << text(Weight, 55, "weight") << text(Diagnosis, 480, "diagnosis");
    bars(a, Bars, BarY, BarRangeY);
    a << text(TrunkFat, 50, "trunk fat") << text(LiverRisk, 240, "liver risk")
      << WrittenArea{QRect(VfiBarX, VfiTextY - 12, VfiTextHighX + 40 - VfiBarX, 14), "visceral fat"};
    segments(a, SegmentMuscle, "segment muscle");
    segments(a, SegmentFat, "segment fat");
    if (pounds) {
        a << text(AsmiPounds, 200, "ASMI");
    } else {
        a << text(Asmi, 215, "ASMI") << text(AsmiNote, 100, "ASMI note");
    }
    // The ranges (the pound sheet writes them at the same places)
    a << text(MuscleTrunkRange, 70, "segment range") << text(FatTrunkRange, 70, "segment range");
    for (int i = 0; i < 2; ++i)
        a << text(MuscleArmRange[i], 70, "segment range") << text(MuscleLegRange[i], 70, "segment range")
          << text(FatArmRange[i], 70, "segment range") << text(FatLegRange[i], 70, "segment range");
    bodyType(a, BodyType);
    for (int y : {TargetWeightY, WeightControlY, FatControlY, MuscleControlY})
        a << text(QPoint(ControlX, y), 80, "weight control");
    for (QPoint p : BmiLevel)
        a << mark(p, "BMI level");
    levels(a, PbfLevel, true, "PBF level");
    levels(a, WhrLevel, true, "WHR level");
    levels(a, ProteinLevel, false, "protein level");
    levels(a, MineralLevel, false, "mineral level");
    levels(a, FatLevel, true, "fat level");
    a << text(Bmr, 50, "BMR");
    return a;
}

} // namespace layout
} // namespace report
