#pragma once

#include "resultcolumns.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>

// The row of table `Result`: the values of one evaluated result, one member
// per column, kept at full precision. The evaluation fills it; the stored
// text is made only when the row is bound (resultRowValues()), and
// ResultTable is what writes it.
//
// A block starts empty (all numbers 0, all texts empty) for every
// evaluation, so nothing of an earlier result can reach a later row.

namespace storage {

struct SegmentValues
{
    double fat = 0, muscle = 0, bone = 0, water = 0, LBM = 0;
    double edema = 0, ICW = 0, ECW = 0;
};

// Upper and lower limit of a normal range.
struct Range
{
    double Max = 0, Min = 0;
};

struct Ranges
{
    Range Weight, Water, ICW, ECW, Edema, Protein, Bone, Fat, PBF, Muscle, SMM, BMI, WHR;
};

struct ResultValues
{
    // Identification
    QString UUID, UID, Name, Sex;
    int BirthYear = 0;
    QString TestDate;

    // Whole body (kg, cm, kg/m², %, kcal)
    double Fat = 0, Bone = 0, Protein = 0, Water = 0, ICW = 0, ECW = 0, Muscle = 0, LBM = 0;
    double Height = 0, Weight = 0, Standard_weight = 0;
    double Weight_control = 0, Fat_control = 0, Muscle_control = 0;
    double PBF = 0, SMM = 0, BMI = 0, WHR = 0, BMR = 0, Edema = 0, VFI = 0, Subcutaneous_fat = 0;
    int Body_age = 0;
    double Score = 0;
    // Received with the whole-body values (serial field 19, network field 26);
    // its meaning is not known and it is not stored.
    double extraValue = 0;

    // Segments, indexed by Segment
    std::array<SegmentValues, SegmentCount> segment{};
    // Segmental impedances [frequency][segment], ohms
    std::array<std::array<double, SegmentCount>, FrequencyCount> impedance{};
    // Channel impedances [frequency][channel 1..6 as 0..5], ohms
    std::array<std::array<double, ChannelCount>, FrequencyCount> channel{};

    bool Uploaded = false;
    QString TestID;
    QString BodyType;
    int LiverRisk = 0;
    QString DeviceType;

    // Appendicular skeletal muscle index; stored empty when it has no
    // finite value (a height of 0).
    double ASMI = 0;
    bool hasASMI = false;
    double OH = 0, DW = 0;

    QString Doctor;
    QString backupAddress; // full path of the report picture of this result
    Ranges ranges;
    QString Diagnosis;

    // The age in whole years the evaluation used; stored in place of the
    // body age when that is 150 or more.
    int evaluationAge = 0;
};

// The member of a segment's values that `part` names, and the range of
// `quantity`: where the row keeps what those columns hold.
double SegmentValues::*segmentMember(SegmentPart part);
Range Ranges::*rangeMember(RangeOf quantity);

// Number texts of the row: fixed-point with one or two decimals. A value
// that is not finite gives an empty text.
QString f1(double v);
QString f2(double v);

// The 162 column names of the insert, in insert order: the columns of
// resultcolumns.h that the row fills (all but BirthMonth and BirthDay).
const QStringList &resultColumnNames();

// The 162 values to bind, in insert order and in their stored form.
QVariantList resultRowValues(const ResultValues &r);

// The value of one column by name (case-insensitive), in its stored form;
// an invalid QVariant for an unknown name.
QVariant resultColumnValue(const ResultValues &r, const QString &column);
QVariant resultColumnValue(const ResultValues &r, ResultColumn column);

// "INSERT INTO Result (<names>)VALUES (?,?,...)" with 162 placeholders.
QString resultInsertStatement();

} // namespace storage
