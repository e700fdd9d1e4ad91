/*
 * Turns the texts of the weekly menu's tables into numbers and sums. It maps a day and meal to a
 * slot index, reads per-100 g values and gram weights, scales each food by its weight into day
 * totals, adds the days into week totals, and formats the figures and food lines the prints show.
 * Every number goes through numberOf, so a blank, malformed or infinite text counts 0 instead of
 * failing.
 */
#include "weekmenu.h"

namespace advice {
namespace menu {

namespace {

double numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && qIsFinite(v) ? v : 0.0;
}

} // namespace

int slotOf(int day, int meal)
{
    if (day < 0 || day >= Days || meal < 0 || meal >= Meals)
        return -1;
    // For example, Wednesday (2) and snacks (3) give slot 2 x 4 + 3 = 11.
    return day * Meals + meal;
}

QVector<double> foodValues(const QString &kcal, const QString &fat, const QString &protein, const QString &ca)
{
    return {numberOf(kcal), numberOf(fat), numberOf(protein), numberOf(ca)};
}

double grams(const QString &weight)
{
    return numberOf(weight);
}

Totals dayTotals(const QVector<Meal> &meals)
{
    Totals t;
    for (const Meal &meal : meals) {
        for (int j = 0; j < meal.values.size(); ++j) {
            const QVector<double> &v = meal.values.at(j);
            // A food with fewer than four values adds nothing.
            if (v.size() < 4)
                continue;
            // Food j's weight text is matched by index. For example, weight "150" and 200 kcal per
            // 100 g add 150 x 200 / 100 = 300 kcal.
            const double w = j < meal.weights.size() ? grams(meal.weights.at(j)) : 0.0;
            t.kcal += w * v[0] / 100;
            t.fat += v[1] * w / 100;
            t.protein += v[2] * w / 100;
            t.calcium += v[3] * w / 100;
        }
    }
    return t;
}

Totals weekTotals(const QVector<Totals> &days)
{
    Totals t;
    for (const Totals &d : days) {
        t.kcal += d.kcal;
        t.fat += d.fat;
        t.protein += d.protein;
        t.calcium += d.calcium;
    }
    return t;
}

QString figure(double value)
{
    return QString::number(value, 'g', 6);
}

QString foodLine(const QString &name, const QString &weight)
{
    return name + QLatin1Char(' ') + weight + QStringLiteral("g,");
}

QString mealLine(const Meal &meal)
{
    QString line;
    for (int j = 0; j < meal.names.size(); ++j)
        line += foodLine(meal.names.at(j), j < meal.weights.size() ? meal.weights.at(j) : QString());
    return line;
}

} // namespace menu
} // namespace advice
