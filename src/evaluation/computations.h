#pragma once

#include "resultvalues.h"

#include <QPair>
#include <QString>

// The recomputations of the evaluation, each on the value block of one
// result, in the order computeResult() runs them.

namespace evaluation {

// The normal range of the visceral fat index. No result stores it: the
// report sheets and every upload use these limits.
constexpr double VisceralFatMin = 5.0;
constexpr double VisceralFatMax = 10.0;

// The person the result belongs to, as far as the computations need it.
struct Subject
{
    bool male = false;
    int age = 0; // whole years; may be 0 or negative for a birth date in the future
};

// BMI and standard weight from the height (only above 105.0 cm), the adult
// limb muscles from the 50 kHz limb impedances, the skeletal muscle mass and
// the basal metabolic rate.
void recomputeIndices(ResultValues &r, const Subject &s);

// Normal ranges by sex and age (adults, 18 and under with the children's
// growth ranges, teenagers, infants) and the weight, fat and muscle control.
void computeNormalRanges(ResultValues &r, const Subject &s);

// The children's weight range from the growth tables: true when the age has a
// column (3 to 18 years) and the range was set.
bool applyGrowthRange(ResultValues &r, const Subject &s);

// Body-type code "1".."9" from BMI and body fat percent against their
// ranges; empty when a comparison cannot be decided.
QString bodyTypeCode(double bmi, const Range &bmiRange, double pbf, const Range &pbfRange);

// Fatty-liver risk in percent (0, 10, ..., 90) for a body fat mass in kg;
// `previous` when the fat mass is not a number.
int liverRisk(double fat, bool male, int previous = 0);

// Body age from the age and the health score: a high score lowers it by at
// most 5 years, a low score (0 included) raises it by at most 5.
int bodyAge(int age, double score);

// Water = ICW + ECW.
void totalBodyWater(ResultValues &r);

// The 25 segmental impedances from the channel impedances, when channel
// impedances came and segmental ones did not.
void deriveSegmentImpedances(ResultValues &r);

// Oedema index, ICW and ECW of each segment.
void segmentWater(ResultValues &r);

// Appendicular skeletal muscle index (kg/m²); none for a height of 0.
void computeASMI(ResultValues &r);

// Over-hydration and dry weight.
void hydration(ResultValues &r);

// The diagnosis text in the interface language ("English", "português",
// anything else Chinese); empty when the weight range is 20 kg or lower.
QString diagnosisText(const ResultValues &r, const QString &language);

// Every recomputation above, in the evaluation's order, on a block that
// holds the received values and the person of the result.
void computeResult(ResultValues &r, const Subject &s, const QString &language);

// Body-type name of a code "1".."9" in the UI language; other codes unchanged.
QString bodyTypeName(const QString &code, const QString &language);

// The normal body-fat percentage range shown for a sex word: 10-20 for men,
// 18-28 otherwise.
QPair<double, double> pbfRange(const QString &sex);

} // namespace evaluation
