#pragma once

#include <QDate>
#include <QString>

// The figures and texts of the advice sheets: the daily energy of the
// nutrition sheet by sex and weight, what follows from it (meal energies,
// staple grams), the advice texts by body type and the food-group grams of
// the diet guidance page. No painting here.
namespace advice {

// One row of the energy table: the daily energy target (kcal) and the
// grams of carbohydrate, protein and fat it stands for.
struct EnergyRow
{
    double energy = 0, carbohydrate = 0, protein = 0, fat = 0;
};

// The row of a person of this sex word and weight (kg). The sex word is
// read by the program's one sex rule (男, male, Male and Masculino are
// male); every other word takes the women's rows. A band's lower bound
// belongs to it.
EnergyRow energyRow(const QString &sex, double weightKg);

// Everything the nutrition sheet writes in figures.
struct NutritionFigures
{
    EnergyRow row;           // E and the three nutrient grams
    double bmr = 0;          // as stored
    double extra = 0;        // E - BMR
    double breakfast = 0, lunch = 0, dinner = 0, total = 0; // kcal: 0.3 E, 0.4 E, 0.3 E and their sum
    double bread = 0;        // g, breakfast: (0.3 E - 361) / 2.46, at most 90
    double lunchRice = 0, lunchWheat = 0;   // g: (0.4 E - 603) / 1.16 and / 2.21, 50 .. 120
    double dinnerRice = 0, dinnerWheat = 0; // g: (0.3 E - 466) / 1.16 and / 2.21, 30 .. 90
};
NutritionFigures nutritionFigures(const QString &sex, double weightKg, double bmr);

// The advice text of a body type code "1" .. "9" (compared as written);
// empty for any other code.
QString nutritionAdvice(const QString &bodyType);
QString fitnessAdvice(const QString &bodyType);

// The four texts every fitness sheet carries.
QString aerobicText();
QString strengthText();
QString flexibilityText();
QString warmUpText();

// Year-month-day without leading zeros ("2026-12-8").
QString sheetDate(const QDate &date);

// The food-group grams of one meal of the diet plan: for the plan's basal
// energy B and activity energy A, floor((B x kB + A x kA) x share / 1.646)
// of the staple, fruit and vegetables, protein foods and oils groups.
struct MealGrams
{
    double staple = 0, fruitVegetables = 0, proteinFoods = 0, oils = 0;
};
MealGrams mealGrams(double basalKcal, double activityKcal, double mealShare);

// The energy of one meal of the diet plan, as the diet dialog and the
// guidance page show it: floor((B + A) x share) kcal.
double mealEnergy(double basalKcal, double activityKcal, double mealShare);

// Meal shares of the day: breakfast, lunch, dinner.
constexpr double MealShares[3] = {0.3, 0.4, 0.3};

} // namespace advice
