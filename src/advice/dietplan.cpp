/*
 * Picks a diet plan type by comparing a body-fat percentage with its sex's range, and works out an
 * energy plan from height, weight, BMR, steps and exercise. The plan holds basal and activity
 * energy, per-meal energies and grams, daily energy, protein, fat and calcium. It also writes a
 * diagnosis sentence in English, Portuguese or Chinese from measured values compared with their
 * bounds. newestPlanType and resultPlanType read a stored result; when none is loaded they plan
 * from a default-constructed ResultValues.
 */
#include "dietplan.h"

#include "computations.h"
#include "resulttable.h"

#include <cmath>

namespace advice {

PlanType planTypeFor(double pbf, double pbfMin, double pbfMax)
{
    // The bounds themselves count as standard: a pbf equal to pbfMax gives StandardPlan.
    if (pbf > pbfMax)
        return FatLossPlan;
    if (pbf < pbfMin)
        return MuscleGainPlan;
    return StandardPlan;
}

PlanType planTypeOf(double pbf, const QString &sex)
{
    // The range's first value is passed as the minimum and its second as the maximum.
    const QPair<double, double> range = evaluation::pbfRange(sex);
    return planTypeFor(pbf, range.first, range.second);
}

PlanType newestPlanType(const QString &uid, QString *error)
{
    std::optional<storage::ResultValues> newest;
    // An empty uid skips the database; a default result is then planned.
    if (!uid.isEmpty()) {
        const storage::ResultTable results;
        // Anonymous rows are included in the search. When no newest TestID is found, `newest`
        // stays empty.
        if (const std::optional<QString> testID =
                results.newestTestID(uid, storage::ResultTable::AnonymousRows::Included, error))
            newest = results.loadValues(*testID, error);
    }
    const storage::ResultValues result = newest.value_or(storage::ResultValues());
    return planTypeOf(result.PBF, result.Sex);
}

PlanType resultPlanType(const QString &testID, QString *error)
{
    std::optional<storage::ResultValues> shown;
    // A TestID of "0" is treated like an empty one, and no load is made.
    if (!testID.isEmpty() && testID != QLatin1String("0"))
        shown = storage::ResultTable().loadValues(testID, error);
    const storage::ResultValues result = shown.value_or(storage::ResultValues());
    return planTypeOf(result.PBF, result.Sex);
}

PlanType chosenPlan(int choiceIndex, int planType)
{
    // Index 0 follows planType and maps any unknown value to StandardPlan. Index 1 gives fat loss,
    // index 3 muscle gain, and index 2 or any other index the standard plan.
    switch (choiceIndex) {
    case 0:
        return planType == FatLossPlan ? FatLossPlan : planType == MuscleGainPlan ? MuscleGainPlan : StandardPlan;
    case 1: return FatLossPlan;
    case 3: return MuscleGainPlan;
    default: return StandardPlan;
    }
}

bool canPlan(const DietInputs &in)
{
    // Height and weight must be positive because they are divisors below. BMR, steps and exercise
    // only need to be finite and may be zero or negative.
    return in.height > 0 && in.weight > 0 && std::isfinite(in.height) && std::isfinite(in.weight)
        && std::isfinite(in.bmr) && std::isfinite(in.steps) && std::isfinite(in.exercise);
}

EnergyPlan energyPlan(PlanType plan, const DietInputs &in)
{
    EnergyPlan p;
    p.plan = plan;
    // When the inputs fail the check, only `plan` is set and every figure keeps its default.
    if (!canPlan(in))
        return p;
    // Activity energy is weight × steps / height / 10 plus exercise. For example, 70 kg, 8000
    // steps, 175 cm and 200 exercise give 320 + 200 = 520.
    double a = in.weight * in.steps / in.height / 10 + in.exercise;
    switch (plan) {
    case FatLossPlan:
        p.basalKcal = in.bmr * 1.1;
        // The fat-loss plan halves the activity energy (520 becomes 260), and that halved value is
        // the one stored and used for the meals.
        a *= 0.5;
        break;
    case MuscleGainPlan: p.basalKcal = in.bmr * 1.3; break;
    case StandardPlan: p.basalKcal = in.bmr * 1.105; break;
    }
    p.activityKcal = a;
    const double e = p.basalKcal + a;
    // The meal figures use the same mealEnergy and mealGrams calls that paintGuidance makes from
    // basalKcal and activityKcal, so both give the same numbers.
    for (int meal = 0; meal < 3; ++meal) {
        p.mealKcal[meal] = mealEnergy(p.basalKcal, a, MealShares[meal]);
        p.grams[meal] = mealGrams(p.basalKcal, a, MealShares[meal]);
    }
    // Energy is floored, so 1899.9 becomes 1899.
    p.energy = std::floor(e);
    // With the example inputs, 52.5 + 20 + 200 / 70 ≈ 75.36, floored to 75.
    p.protein = std::floor(0.75 * in.weight + in.steps / 400 + in.exercise / in.weight);
    // With the example inputs, 8000 × 70 / 175 / 100 = 32; with an energy of 1800 this gives 1832
    // / 36 ≈ 50.9, floored to 50.
    p.fat = std::floor((in.steps * in.weight / in.height / 100 + e) / 36);
    // A height of 175 gives 3 × 175 + 290 = 815.
    p.calcium = std::floor(3 * in.height + 290);
    return p;
}

namespace {

// Each Row value indexes the sentence table, so the enum order must match the table's rows.
enum Row { FatHigh, FatLow, FatNormal, BoneHigh, BoneLow, BoneNormal, WaterHigh, WaterLow, WaterNormal,
           ProteinHigh, ProteinLow, ProteinNormal, MuscleLow, EdemaHigh, EdemaLow, Balanced, Unbalanced };

// Sentences in the order of Row: English, Portuguese, Chinese.
const char *const sentences[][3] = {
    {"High storage fat in the body,", "Alto armazenamento de gordura no corpo,", "身体脂肪偏高,"},
    {"Low storage fat in the body,", "Baixo armazenamento de gordura no corpo,", "身体脂肪偏低,"},
    {"Normal storage fat in the body,", "Gordura normal de armazenamento no corpo,", "身体脂肪正常,"},
    {"high mineral in the body,", "alto teor de minerais no corpo,", "无机盐偏高,"},
    {"low mineral in the body,", "baixo teor de minerais no corpo,", "无机盐偏低,"},
    {"normal mineral in the body,", "mineral normal no corpo,", "无机盐正常,"},
    {"high water retention in the body,", "alta retenção de água no corpo,", "水分偏高,"},
    {"low water retention in the body,", "baixa retenção de água no corpo,", "水分偏低,"},
    {"normal water retention in the body,", "retenção normal de água no corpo,", "水分正常,"},
    {"high protein in the body,", "alta proteína no corpo,", "蛋白质偏高,"},
    {"low protein in the body,", "baixa proteína no corpo,", "蛋白质偏低,"},
    {"normal protein in the body,", "proteína normal no corpo,", "蛋白质正常,"},
    {"low skeletal muscle in the body,", "músculo esquelético baixo no corpo,", "骨骼肌含量偏低,"},
    {"have mild edema,", "tem edema leve,", "有浮肿,"},
    {"have mild dehydration,", "tem desidratação leve,", "有干燥症,"},
    {"with balance between left and right limbs of the body.",
     "com equilíbrio entre os membros esquerdo e direito do corpo.", "身体左右均衡."},
    {"with imbalance between left and right limbs of the body.",
     "com desequilíbrio entre os membros esquerdo e direito do corpo.", "身体左右不均衡."},
};

// High, low or normal (a value on a bound is normal).
Row band(double value, double max, double min, Row high, Row low, Row normal)
{
    // The maximum is tested first, so when max is below min a value outside both bounds counts as
    // high.
    return value > max ? high : value < min ? low : normal;
}

} // namespace

QString dietDiagnosis(const DiagnosisValues &v, const QString &language)
{
    // A weightMax of 20 or less, or NaN, gives empty text.
    if (!(v.weightMax > 20.0))
        return {};
    // Any language other than "English" and "português" uses the Chinese column.
    const int column = language == QLatin1String("English") ? 0 : language == QStringLiteral("português") ? 1 : 2;
    QString text;
    const auto add = [&](Row row) { text += QString::fromUtf8(sentences[row][column]); };
    add(band(v.fat, v.fatMax, v.fatMin, FatHigh, FatLow, FatNormal));
    add(band(v.bone, v.boneMax, v.boneMin, BoneHigh, BoneLow, BoneNormal));
    add(band(v.water, v.waterMax, v.waterMin, WaterHigh, WaterLow, WaterNormal));
    add(band(v.protein, v.proteinMax, v.proteinMin, ProteinHigh, ProteinLow, ProteinNormal));
    // Only a low skeletal-muscle value adds a sentence; high and normal values add nothing.
    if (!(v.smm > v.smmMax) && v.smm < v.smmMin)
        add(MuscleLow);
    // Edema adds a sentence only when it lies outside its bounds.
    if (v.edema > v.edemaMax)
        add(EdemaHigh);
    else if (v.edema < v.edemaMin)
        add(EdemaLow);
    const double left = v.leftArm + v.leftLeg;
    const double right = v.rightArm + v.rightLeg;
    const double gap = std::fabs(left - right);
    // The limbs are unbalanced when the gap exceeds 10% of |left + right| / 2 − gap / 2, which
    // equals the smaller side when both sides are positive. For example, left 30 and right 26 give
    // a gap of 4 against 2.6, so the result is unbalanced.
    add(gap > 0.1 * (std::fabs(left + right) / 2 - gap / 2) ? Unbalanced : Balanced);
    return text;
}

} // namespace advice
