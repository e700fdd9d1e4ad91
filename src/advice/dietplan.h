#pragma once

#include "advicefigures.h"

#include <QString>

// The diet planning's figures and texts: the plan a body fat percentage
// asks for, the day's energy and nutrient plan of a person's result and
// activity, and the default diet diagnosis. No widgets.
namespace advice {

// The plan types of the diet planning dialog, as its opener hands them on.
enum PlanType { MuscleGainPlan = 0, StandardPlan = 1, FatLossPlan = 2 };

// Fat loss above the normal body fat range, muscle gain below it, the
// standard plan inside it (the bounds belong to the range).
PlanType planTypeFor(double pbf, double pbfMin, double pbfMax);
// The same against the normal body fat range of `sex` (a result's Sex as
// stored), for a result already read.
PlanType planTypeOf(double pbf, const QString &sex);

// The plan the body fat of the newest result of person `uid` asks for,
// against the normal range of that result's sex. Without a result (none
// stored, or the database failed: the text in `error`) the plan of a body
// fat of 0 with no sex.
PlanType newestPlanType(const QString &uid, QString *error = nullptr);
// The same for the result `testID` ("0" or empty: none).
PlanType resultPlanType(const QString &testID, QString *error = nullptr);

// The plan of the plan choice ("自动" 0, "减脂" 1, "健康" 2, "增肌" 3):
// "自动" follows `planType`; any other index gives the standard plan.
PlanType chosenPlan(int choiceIndex, int planType);

struct DietInputs
{
    double bmr = 0;      // kcal, of the result
    double height = 0;   // cm
    double weight = 0;   // kg
    double steps = 0;    // average steps per day
    double exercise = 0; // kcal of strenuous exercise per day
};

struct EnergyPlan
{
    PlanType plan = StandardPlan;
    double basalKcal = 0;    // B
    double activityKcal = 0; // A, halved for fat loss
    double mealKcal[3] = {}; // breakfast, lunch, dinner: floor((B + A) x share)
    MealGrams grams[3];      // the food-group grams of each meal
    // Daily targets (whole numbers); the weekly ones are seven times these.
    double energy = 0, protein = 0, fat = 0, calcium = 0;
};

// Whether a plan can be worked out: a result with a height and a weight.
bool canPlan(const DietInputs &in);

// The plan; only for inputs canPlan() accepts (all figures 0 otherwise).
EnergyPlan energyPlan(PlanType plan, const DietInputs &in);

// The values of a result the default diet diagnosis reads.
struct DiagnosisValues
{
    double weightMax = 0;
    double fat = 0, fatMax = 0, fatMin = 0;
    double bone = 0, boneMax = 0, boneMin = 0;
    double water = 0, waterMax = 0, waterMin = 0;
    double protein = 0, proteinMax = 0, proteinMin = 0;
    double smm = 0, smmMax = 0, smmMin = 0;
    double edema = 0, edemaMax = 0, edemaMin = 0;
    double leftArm = 0, leftLeg = 0, rightArm = 0, rightLeg = 0; // limb muscle, kg
};

// The default diet diagnosis in the UI language `language` ("English",
// "português", else Chinese): one sentence each on fat, mineral, water and
// protein, on low skeletal muscle and on edema where they are out of
// range, and on the balance of left and right limbs. Empty when the
// result's weight range is not above 20 kg (no usable result).
QString dietDiagnosis(const DiagnosisValues &v, const QString &language);

} // namespace advice
