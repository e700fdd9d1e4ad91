#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The weekly menu of the diet planning dialog without its widgets: what a
// meal holds, the sums of a day and of the week, and the texts the menu
// prints write for a meal.
namespace advice {
namespace menu {

constexpr int Days = 7;   // Monday (0) to Sunday (6)
constexpr int Meals = 4;  // breakfast, lunch, dinner, snacks
constexpr int Slots = Days * Meals;
// A meal holds at most this many foods: the rows of its table under the
// caption row.
constexpr int MealFoodLimit = 11;

// The meal slot of `day` and `meal` (4 x day + meal); -1 when either is
// out of range.
int slotOf(int day, int meal);

// A food's values per 100 g in the order Kcal, Fat, Protein, Ca, from the
// texts of the food editor; a text that is no number counts 0.
QVector<double> foodValues(const QString &kcal, const QString &fat, const QString &protein, const QString &ca);

// The grams of a weight text as typed; 0 when it is no number.
double grams(const QString &weight);

// One meal as its table shows it: food j has the values `values[j]` (per
// 100 g, as foodValues gives them), the name `names[j]` and the weight
// text `weights[j]`.
struct Meal
{
    QVector<QVector<double>> values;
    QStringList names;
    QStringList weights;

    int size() const { return values.size(); }
    // Whether one more food fits.
    bool hasRoom() const { return values.size() < MealFoodLimit; }
};

struct Totals
{
    double kcal = 0, fat = 0, protein = 0, calcium = 0;
};

// The day's totals over its meals, each food weighted by its grams / 100.
// A food without a weight text counts 0 g.
Totals dayTotals(const QVector<Meal> &meals);

// The week's totals: the sum of the seven days' totals.
Totals weekTotals(const QVector<Totals> &days);

// How the dialog's nutrition summary writes a figure: general form, up to
// six significant digits (416, 15.3, 1e+06).
QString figure(double value);

// One food as the menu prints write it: name, a blank, the weight text as
// typed and "g,".
QString foodLine(const QString &name, const QString &weight);

// A meal on one line: its food lines run together; empty for no food.
QString mealLine(const Meal &meal);

} // namespace menu
} // namespace advice
