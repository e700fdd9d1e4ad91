#pragma once

#include "units.h"
#include "computations.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The values one report sheet is drawn from: the result in focus with its
// person and the site, the ranges derived for the sheet, the pound twins of
// the masses and the item flags of the sheet's Print row. Filled afresh on
// every paint (reportloader.h, printflags.h, toPounds()); the drawers only
// read it.
//
// Names follow the Result columns they hold. The M1 and K1 drawers know a
// few of them under other names: fatMassMin/fatMassMax are Fat_Min/Fat_Max,
// heightFeetText is HeightFtIn, age is Age, testYear ... testSecond are
// TestYear ... TestSecond, testTimeText is TestDateTime, weightMid ...
// whrMid are weight_middle ... whr_middle, asmiLimit is ASMI_Min and the
// segment range texts muscleArmMin ... boneTrunkMax are RA_muscle_min ...
// Trunk_bone_max (arm = RA_, leg = RL_, trunk = Trunk_; water uses
// Water_Arm_Min and its like).

namespace report {

// Whole-body numbers read from the Result column of the same name.
#define QX_REPORT_WHOLE_BODY(X)                                                                    \
    X(Score) X(Water) X(Protein) X(Bone) X(Fat) X(Muscle) X(LBM) X(Weight) X(PBF) X(BMI) X(VFI)    \
    X(WHR) X(ICW) X(ECW) X(SMM) X(BMR) X(Standard_weight) X(Weight_control) X(Fat_control)         \
    X(Muscle_control) X(Edema) X(ASMI) X(LiverRisk)

// Segment masses (kg): trunk, right arm, left arm, right leg, left leg.
#define QX_REPORT_SEGMENTS(X)                                                                      \
    X(TR_fat) X(TR_muscle) X(TR_bone) X(TR_water)                                                  \
    X(RA_fat) X(RA_muscle) X(RA_bone) X(RA_water)                                                  \
    X(LA_fat) X(LA_muscle) X(LA_bone) X(LA_water)                                                  \
    X(RL_fat) X(RL_muscle) X(RL_bone) X(RL_water)                                                  \
    X(LL_fat) X(LL_muscle) X(LL_bone) X(LL_water)

// Segment impedances (ohm), frequency by frequency.
#define QX_REPORT_IMPEDANCES(X)                                                                    \
    X(RA5) X(LA5) X(TR5) X(RL5) X(LL5) X(RA50) X(LA50) X(TR50) X(RL50) X(LL50)                     \
    X(RA100) X(LA100) X(TR100) X(RL100) X(LL100) X(RA250) X(LA250) X(TR250) X(RL250) X(LL250)      \
    X(RA500) X(LA500) X(TR500) X(RL500) X(LL500)

// Segment oedema coefficients (dimensionless).
#define QX_REPORT_SEGMENT_EDEMA(X) X(RA_edema) X(LA_edema) X(RL_edema) X(LL_edema) X(TR_edema)

// Segment fluids (kg).
#define QX_REPORT_SEGMENT_FLUIDS(X)                                                                \
    X(RA_ICW) X(LA_ICW) X(RL_ICW) X(LL_ICW) X(TR_ICW) X(RA_ECW) X(LA_ECW) X(RL_ECW) X(LL_ECW) X(TR_ECW)

// Normal ranges stored with the result (Fat_Min/Fat_Max are derived instead).
#define QX_REPORT_STORED_RANGES(X)                                                                 \
    X(Weight_Min) X(Weight_Max) X(PBF_Min) X(PBF_Max) X(WHR_Min) X(WHR_Max) X(Muscle_Min)         \
    X(Muscle_Max) X(SMM_Min) X(SMM_Max) X(Bone_Min) X(Bone_Max) X(Protein_Min) X(Protein_Max)      \
    X(Water_Min) X(Water_Max) X(BMI_Min) X(BMI_Max)

// The masses that have a pound twin named <member>_lb (58 of them).
#define QX_REPORT_POUND_VALUES(X)                                                                  \
    X(Water) X(Protein) X(Bone) X(Fat) X(Muscle) X(LBM) X(Weight) X(ICW) X(ECW) X(SMM)             \
    X(Standard_weight) X(Weight_control) X(Fat_control) X(Muscle_control)                          \
    QX_REPORT_SEGMENTS(X) QX_REPORT_SEGMENT_FLUIDS(X)                                              \
    X(Weight_Min) X(Weight_Max) X(Fat_Min) X(Fat_Max) X(Muscle_Min) X(Muscle_Max) X(SMM_Min)       \
    X(SMM_Max) X(Bone_Min) X(Bone_Max) X(Protein_Min) X(Protein_Max) X(Water_Min) X(Water_Max)

// The item flags, named after their column of table Print, in table order.
#define QX_REPORT_PRINT_FLAGS(X)                                                                   \
    X(IDPrint) X(GenderPrint) X(AgePrint) X(HeightPrint) X(DatePrint) X(ScorePrint)                \
    X(BodyAgePrint) X(UnitPrint) X(FatPrint) X(BonePrint) X(ProteinPrint) X(WaterPrint)            \
    X(FatPercentPrint) X(BonePercentPrint) X(ProteinPercentPrint) X(WaterPercentPrint)             \
    X(FatNormalPrint) X(BoneNormalPrint) X(ProteinNormalPrint) X(WaterNormalPrint)                 \
    X(MusclePrint) X(LBMPrint) X(WeightPrint) X(ICWPrint) X(ECWPrint) X(EdemaPrint)                \
    X(EdemaNormalPrint) X(EdemaLevelPrint) X(LineNormalPrint) X(WeightLinePrint)                   \
    X(MuscleLinePrint) X(PBFLinePrint) X(BoneLinePrint) X(WaterLinePrint) X(SMMLinePrint)          \
    X(BMILinePrint) X(WHRLinePrint) X(TrunkfatPrint) X(VFILinePrint) X(SMMPrint)                   \
    X(MuscleLevelPrint) X(SegFatPrint) X(SegMusclePrint) X(SegBonePrint) X(SegWaterPrint)          \
    X(BodyTypePrint) X(WeightTargetPrint) X(WeightControlPrint) X(FatControlPrint)                 \
    X(MuscleControlPrint) X(BMILevelPrint) X(PBFLevelPrint) X(WHRLevelPrint)                       \
    X(ProteinLevelPrint) X(FatLevelPrint) X(MineralLevelPrint) X(BMRPrint) X(ImpedancePrint)       \
    X(LiverRiskPrint) X(ASMIPrint)

// The segment range texts (two decimals), arm (both arms), leg (both legs)
// and trunk for muscle, fat, water and bone.
#define QX_REPORT_SEGMENT_RANGE_TEXTS(X)                                                           \
    X(RA_muscle_min) X(RA_muscle_max) X(RL_muscle_min) X(RL_muscle_max) X(Trunk_muscle_min)        \
    X(Trunk_muscle_max) X(RA_fat_min) X(RA_fat_max) X(RL_fat_min) X(RL_fat_max) X(Trunk_fat_min)   \
    X(Trunk_fat_max) X(Water_Arm_Min) X(Water_Arm_Max) X(Water_Leg_Min) X(Water_Leg_Max)          \
    X(Water_Trunk_Min) X(Water_Trunk_Max) X(RA_bone_min) X(RA_bone_max) X(RL_bone_min)             \
    X(RL_bone_max) X(Trunk_bone_min) X(Trunk_bone_max)

// The middle of each normal range.
#define QX_REPORT_MIDDLES(X)                                                                       \
    X(height_middle) X(weight_middle) X(fat_middle) X(trunkfat_middle) X(muscle_middle)            \
    X(smm_middle) X(bone_middle) X(protein_middle) X(water_middle) X(bmi_middle) X(vfi_middle)     \
    X(pbf_middle) X(whr_middle)

// One stored result as the history charts read it.
struct HistoryRow
{
    QString testID; // "yyyyMMddhhmmss"
    double weight = 0, water = 0, fat = 0, protein = 0, muscle = 0;
};

#define QX_REPORT_DECLARE_DOUBLE(name) double name = 0;
#define QX_REPORT_DECLARE_POUNDS(name) double name##_lb = 0;
#define QX_REPORT_DECLARE_TEXT(name) QString name;

struct ReportData
{
    // Site, operator, person
    QString UnitName, UnitPhone, Doctor, UID, Name, Sex;
    int BirthYear = 0;
    double Height = 0;     // cm
    QString HeightFtIn;    // feet'inches, e.g. 5'9
    int Age = 0;           // the age printed on the sheet

    // Test time
    QString TestID, TestYear, TestMonth, TestDay, TestHour, TestMinute, TestSecond;
    QString TestDateTime;  // "yyyy-MM-dd  hh:mm:ss" (two blanks)
    QString Diagnosis;

    int Body_age = 0;
    int BodyType = 0;
    double ObesityDegree = 0;

    QX_REPORT_WHOLE_BODY(QX_REPORT_DECLARE_DOUBLE)
    QX_REPORT_SEGMENTS(QX_REPORT_DECLARE_DOUBLE)
    QX_REPORT_IMPEDANCES(QX_REPORT_DECLARE_DOUBLE)
    QX_REPORT_SEGMENT_EDEMA(QX_REPORT_DECLARE_DOUBLE)
    QX_REPORT_SEGMENT_FLUIDS(QX_REPORT_DECLARE_DOUBLE)
    QX_REPORT_STORED_RANGES(QX_REPORT_DECLARE_DOUBLE)

    // Derived ranges
    double Fat_Min = 0, Fat_Max = 0;       // fat mass (kg) from the stored PBF range
    double ASMI_Min = 0;
    double Height_Min = 0, Height_Max = 0; // children 3 to 18 only, else 0
    double VFI_Min = evaluation::VisceralFatMin, VFI_Max = evaluation::VisceralFatMax;
    QX_REPORT_SEGMENT_RANGE_TEXTS(QX_REPORT_DECLARE_TEXT)
    QX_REPORT_MIDDLES(QX_REPORT_DECLARE_DOUBLE)

    // Pound twins (value x 2.2046), filled by toPounds()
    QX_REPORT_POUND_VALUES(QX_REPORT_DECLARE_POUNDS)

    // Item flags of the sheet; an item is on only when its flag is "Yes"
    QX_REPORT_PRINT_FLAGS(QX_REPORT_DECLARE_TEXT)

    // The trend of the M4 sheet: Weight, SMM and PBF of the person's newest
    // results (at most five) as stored, oldest first (readTrend()).
    QStringList WeightList, SMMList, PBFList;

    // The person's results, oldest first, as the history charts draw them
    // (read with the report when its sheet may be the chart).
    QVector<HistoryRow> History;
};

constexpr double PoundsPerKilogram = units::poundsPerKilogram;

// Writes the pound twin of every mass; the kilogram values stay.
void toPounds(ReportData &d);

// The 60 flag names in table order.
const QStringList &printFlagNames();

// The flag member of `d` named `name`; nullptr for an unknown name.
QString *printFlag(ReportData &d, const QString &name);
const QString *printFlag(const ReportData &d, const QString &name);

// On when the flag is exactly "Yes".
inline bool isOn(const QString &flag) { return flag == QLatin1String("Yes"); }

} // namespace report
