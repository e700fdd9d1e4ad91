#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The columns of table `Result`, in table order: the one list the program
// spells their names in. The row (resultrow.h), the table's creation
// (resultTableStatement(), part of the schema script), the remote mapping
// and write-back, the upload bodies and every reader of a stored row
// (resultfields.h) all name a column through ResultColumn, so a column is
// renamed, added or retyped here and nowhere else. Positions 0-161 are the insert order of the row; BirthMonth and
// BirthDay (162, 163) are written only by person editing. New columns go
// only at the end.
namespace storage {

// Segments in the order of the impedance columns: right arm, left arm,
// trunk, right leg, left leg.
enum Segment { RA = 0, LA, TR, RL, LL, SegmentCount };
// Measuring frequencies: 5, 50, 100, 250 and 500 kHz.
enum Frequency { F5 = 0, F50, F100, F250, F500, FrequencyCount };
constexpr int ChannelCount = 6;

// Column prefix of a segment ("RA", "LA", "TR", "RL", "LL").
QString segmentName(Segment s);
// Frequency in kHz (5, 50, 100, 250, 500).
int frequencyKHz(Frequency f);

// Every column: X(name, definition in the table's creation).
#define QX_RESULT_COLUMNS(X) \
    /* whole body and the person */ \
    X(UUID, "TEXT") X(UID, "TEXT") X(Name, "TEXT") \
    X(Sex, "TEXT") X(BirthYear, "INTEGER") X(TestDate, "TEXT") \
    X(Fat, "TEXT") X(Bone, "TEXT") X(Protein, "TEXT") \
    X(Water, "TEXT") X(ICW, "TEXT") X(ECW, "TEXT") \
    X(Muscle, "TEXT") X(LBM, "TEXT") X(Height, "TEXT") \
    X(Weight, "TEXT") X(Standard_weight, "TEXT") X(Weight_control, "TEXT") \
    X(Fat_control, "TEXT") X(Muscle_control, "TEXT") X(PBF, "TEXT") \
    X(SMM, "TEXT") X(BMI, "TEXT") X(WHR, "TEXT") \
    X(BMR, "TEXT") X(Edema, "TEXT") X(VFI, "TEXT") \
    X(Subcutaneous_fat, "TEXT") X(Body_age, "TEXT") X(Score, "TEXT") \
    /* segment composition: trunk, left arm, right arm, left leg, right leg */ \
    X(TR_fat, "TEXT") X(TR_muscle, "TEXT") X(TR_bone, "TEXT") X(TR_water, "TEXT") X(TR_LBM, "TEXT") \
    X(LA_fat, "TEXT") X(LA_muscle, "TEXT") X(LA_bone, "TEXT") X(LA_water, "TEXT") X(LA_LBM, "TEXT") \
    X(RA_fat, "TEXT") X(RA_muscle, "TEXT") X(RA_bone, "TEXT") X(RA_water, "TEXT") X(RA_LBM, "TEXT") \
    X(LL_fat, "TEXT") X(LL_muscle, "TEXT") X(LL_bone, "TEXT") X(LL_water, "TEXT") X(LL_LBM, "TEXT") \
    X(RL_fat, "TEXT") X(RL_muscle, "TEXT") X(RL_bone, "TEXT") X(RL_water, "TEXT") X(RL_LBM, "TEXT") \
    /* segment impedances (ohms), 5 to 500 kHz, each right arm, left arm, trunk, right leg, left leg */ \
    X(RA5, "TEXT") X(LA5, "TEXT") X(TR5, "TEXT") X(RL5, "TEXT") X(LL5, "TEXT") \
    X(RA50, "TEXT") X(LA50, "TEXT") X(TR50, "TEXT") X(RL50, "TEXT") X(LL50, "TEXT") \
    X(RA100, "TEXT") X(LA100, "TEXT") X(TR100, "TEXT") X(RL100, "TEXT") X(LL100, "TEXT") \
    X(RA250, "TEXT") X(LA250, "TEXT") X(TR250, "TEXT") X(RL250, "TEXT") X(LL250, "TEXT") \
    X(RA500, "TEXT") X(LA500, "TEXT") X(TR500, "TEXT") X(RL500, "TEXT") X(LL500, "TEXT") \
    /* segment edema, intra- and extracellular water, same segment order */ \
    X(RA_edema, "TEXT") X(LA_edema, "TEXT") X(TR_edema, "TEXT") X(RL_edema, "TEXT") X(LL_edema, "TEXT") \
    X(RA_ICW, "TEXT") X(LA_ICW, "TEXT") X(TR_ICW, "TEXT") X(RL_ICW, "TEXT") X(LL_ICW, "TEXT") \
    X(RA_ECW, "TEXT") X(LA_ECW, "TEXT") X(TR_ECW, "TEXT") X(RL_ECW, "TEXT") X(LL_ECW, "TEXT") \
    X(Uploaded, "INTEGER DEFAULT 0") X(TestID, "TEXT NOT NULL PRIMARY KEY") X(BodyType, "TEXT") \
    X(LiverRisk, "INTEGER") X(DeviceType, "TEXT") \
    /* channel impedances, 5 to 500 kHz, channels 1 to 6 */ \
    X(T5KCH1, "REAL") X(T5KCH2, "REAL") X(T5KCH3, "REAL") X(T5KCH4, "REAL") X(T5KCH5, "REAL") X(T5KCH6, "REAL") \
    X(T50KCH1, "REAL") X(T50KCH2, "REAL") X(T50KCH3, "REAL") X(T50KCH4, "REAL") X(T50KCH5, "REAL") X(T50KCH6, "REAL") \
    X(T100KCH1, "REAL") X(T100KCH2, "REAL") X(T100KCH3, "REAL") X(T100KCH4, "REAL") X(T100KCH5, "REAL") X(T100KCH6, "REAL") \
    X(T250KCH1, "REAL") X(T250KCH2, "REAL") X(T250KCH3, "REAL") X(T250KCH4, "REAL") X(T250KCH5, "REAL") X(T250KCH6, "REAL") \
    X(T500KCH1, "REAL") X(T500KCH2, "REAL") X(T500KCH3, "REAL") X(T500KCH4, "REAL") X(T500KCH5, "REAL") X(T500KCH6, "REAL") \
    X(ASMI, "TEXT") X(OH, "TEXT") X(DW, "TEXT") \
    X(Doctor, "TEXT") X(backupAddress, "TEXT") \
    /* normal ranges, upper and lower limit */ \
    X(Weight_Max, "TEXT") X(Weight_Min, "TEXT") \
    X(Water_Max, "TEXT") X(Water_Min, "TEXT") \
    X(ICW_Max, "TEXT") X(ICW_Min, "TEXT") \
    X(ECW_Max, "TEXT") X(ECW_Min, "TEXT") \
    X(Edema_Max, "TEXT") X(Edema_Min, "TEXT") \
    X(Protein_Max, "TEXT") X(Protein_Min, "TEXT") \
    X(Bone_Max, "TEXT") X(Bone_Min, "TEXT") \
    X(Fat_Max, "TEXT") X(Fat_Min, "TEXT") \
    X(PBF_Max, "TEXT") X(PBF_Min, "TEXT") \
    X(Muscle_Max, "TEXT") X(Muscle_Min, "TEXT") \
    X(SMM_Max, "TEXT") X(SMM_Min, "TEXT") \
    X(BMI_Max, "TEXT") X(BMI_Min, "TEXT") \
    X(WHR_Max, "TEXT") X(WHR_Min, "TEXT") \
    /* the diagnosis; the birth month and day, written only by person editing */ \
    X(Diagnosis, "TEXT") X(BirthMonth, "INTEGER") X(BirthDay, "INTEGER")

enum class ResultColumn : int {
#define QX_RESULT_COLUMN_ID(name, definition) name,
    QX_RESULT_COLUMNS(QX_RESULT_COLUMN_ID)
#undef QX_RESULT_COLUMN_ID
};

constexpr int ResultColumnCount = int(ResultColumn::BirthDay) + 1;

// The name of `column` as the table spells it.
QString columnName(ResultColumn column);
// The names of `columns`, in their order.
QStringList columnNames(std::initializer_list<ResultColumn> columns);
// The column named `name` (case-insensitive, as SQLite compares names);
// false when the table has no such column.
bool findResultColumn(const QString &name, ResultColumn *column);

// "CREATE TABLE Result (...)": every column with its definition, one a line.
QString resultTableStatement();

// ---- the columns that repeat per segment, frequency, channel or range

// What a segment column holds.
enum SegmentPart { PartFat = 0, PartMuscle, PartBone, PartWater, PartLBM, PartEdema, PartICW, PartECW };

constexpr ResultColumn segmentColumn(Segment s, SegmentPart part)
{
    // The composition (fat to LBM) goes trunk, left arm, right arm, left
    // leg, right leg; edema and the two waters go in Segment order.
    constexpr int compositionRank[SegmentCount] = {2, 1, 0, 4, 3};
    return part <= PartLBM ? ResultColumn(int(ResultColumn::TR_fat) + compositionRank[s] * 5 + part)
                           : ResultColumn(int(ResultColumn::RA_edema) + (part - PartEdema) * SegmentCount + s);
}

constexpr ResultColumn impedanceColumn(Frequency f, Segment s)
{
    return ResultColumn(int(ResultColumn::RA5) + f * SegmentCount + s);
}

// `channel` counts from 1 to ChannelCount.
constexpr ResultColumn channelColumn(Frequency f, int channel)
{
    return ResultColumn(int(ResultColumn::T5KCH1) + f * ChannelCount + channel - 1);
}

// The quantities with a normal range, in the order of their columns.
enum RangeOf {
    RangeWeight = 0, RangeWater, RangeICW, RangeECW, RangeEdema, RangeProtein, RangeBone, RangeFat, RangePBF,
    RangeMuscle, RangeSMM, RangeBMI, RangeWHR, RangeCount
};
enum RangeEnd { RangeMax = 0, RangeMin };

constexpr ResultColumn rangeColumn(RangeOf quantity, RangeEnd end)
{
    return ResultColumn(int(ResultColumn::Weight_Max) + quantity * 2 + end);
}

// The blocks above are where the list has them.
static_assert(segmentColumn(TR, PartFat) == ResultColumn::TR_fat, "composition starts with the trunk");
static_assert(segmentColumn(LA, PartMuscle) == ResultColumn::LA_muscle, "left arm second");
static_assert(segmentColumn(RL, PartLBM) == ResultColumn::RL_LBM, "right leg last");
static_assert(segmentColumn(LL, PartWater) == ResultColumn::LL_water, "left leg fourth");
static_assert(segmentColumn(RA, PartEdema) == ResultColumn::RA_edema, "edema by segment");
static_assert(segmentColumn(LL, PartECW) == ResultColumn::LL_ECW, "extracellular water last");
static_assert(segmentColumn(TR, PartICW) == ResultColumn::TR_ICW, "intracellular water by segment");
static_assert(impedanceColumn(F5, RA) == ResultColumn::RA5, "impedances start at 5 kHz");
static_assert(impedanceColumn(F250, RL) == ResultColumn::RL250, "impedances by frequency");
static_assert(impedanceColumn(F500, LL) == ResultColumn::LL500, "impedances end at 500 kHz");
static_assert(channelColumn(F50, 3) == ResultColumn::T50KCH3, "channels by frequency");
static_assert(channelColumn(F500, ChannelCount) == ResultColumn::T500KCH6, "channels end at 500 kHz");
static_assert(rangeColumn(RangeWeight, RangeMax) == ResultColumn::Weight_Max, "ranges start with the weight");
static_assert(rangeColumn(RangeFat, RangeMin) == ResultColumn::Fat_Min, "ranges by quantity");
static_assert(rangeColumn(RangeWHR, RangeMin) == ResultColumn::WHR_Min, "ranges end with the waist-hip ratio");
static_assert(ResultColumnCount == 164, "the table has 164 columns");

} // namespace storage
