#include "menupages.h"

#include "advicelayout.h"
#include "advicesheets.h"
#include "pagetext.h"

#include <QPainter>

#include <algorithm>

namespace advice {

using pagetext::fieldText;
using pagetext::lineText;
using pagetext::pageFont;

namespace {

const char *const MealNames[menu::Meals] = {"早餐", "中餐", "晚餐", "零食"};

menu::Meal mealAt(const QVector<menu::Meal> &meals, int i)
{
    return i >= 0 && i < meals.size() ? meals.at(i) : menu::Meal();
}

// A page font shrunk by `scale`, never below 1 point.
QFont scaledFont(int base, double dpiVal, qreal scale)
{
    const int size = pagePointSize(base, dpiVal);
    return pageFont(std::max(1, scale < 1 ? int(size * scale) : size));
}

} // namespace

void paintWeeklyMenu(QPainter &p, const WeeklyMenuPage &page)
{
    using namespace layout::weeklymenu;
    p.save();
    p.setPen(Qt::black);
    p.setFont(pageFont(pagePointSize(8, page.dpiVal)));
    for (int d = 0; d < menu::Days; ++d) {
        for (int m = 0; m < menu::Meals; ++m) {
            const QString line = menu::mealLine(mealAt(page.meals, menu::slotOf(d, m)));
            if (!line.isEmpty())
                lineText(p, QPoint(MealX, MealY[d][m]), MealRight, line);
        }
    }
    p.setFont(pageFont(pagePointSize(13, page.dpiVal)));
    if (page.withTotals) {
        fieldText(p, TotalEnergy, TotalWidth, page.totals[0] + QStringLiteral("kcal"));
        fieldText(p, TotalProtein, TotalWidth, page.totals[1] + QStringLiteral("g"));
        fieldText(p, TotalFat, TotalWidth, page.totals[2] + QStringLiteral("g"));
        fieldText(p, TotalCalcium, TotalWidth, page.totals[3] + QStringLiteral("mg"));
    }
    fieldText(p, Doctor, FooterWidth, page.doctor);
    fieldText(p, Date, FooterWidth, page.date);
    p.restore();
}

DailyBlocks dailyBlocks(const QVector<int> &counts)
{
    using namespace layout::dailymenu;
    DailyBlocks b;
    int s = 0;
    int last = FirstMealY;
    for (int m = 0; m < menu::Meals; ++m) {
        const int n = std::max(0, m < counts.size() ? counts.at(m) : 0);
        b.labelY[m] = FirstMealY + s;
        b.firstFoodY[m] = FirstMealY + LabelRise + s;
        last = n > 0 ? FirstMealY + LabelRise + s + FoodStep * (n - 1) : FirstMealY + s;
        s += FoodStep * n + MealGap;
    }
    if (last > MenuBottom) {
        // Too many foods for the page: the day moves together, every
        // distance shrunk by the same factor, and ends above the footer.
        b.scale = qreal(MenuBottom - FirstMealY) / (last - FirstMealY);
        for (int m = 0; m < menu::Meals; ++m) {
            b.labelY[m] = FirstMealY + (b.labelY[m] - FirstMealY) * b.scale;
            b.firstFoodY[m] = FirstMealY + (b.firstFoodY[m] - FirstMealY) * b.scale;
        }
        b.step = FoodStep * b.scale;
    }
    return b;
}

void paintDailyMenu(QPainter &p, const DailyMenuPage &page)
{
    using namespace layout::dailymenu;
    p.save();
    p.setPen(Qt::black);
    p.setFont(pageFont(pagePointSize(15, page.dpiVal)));
    fieldText(p, Name, NameWidth, page.name);
    fieldText(p, Uid, UidWidth, page.uid);
    fieldText(p, Sex, SexWidth, page.sex);
    fieldText(p, Age, AgeWidth, QString::number(page.age));

    p.setFont(pageFont(pagePointSize(13, page.dpiVal)));
    const QString units[4] = {QStringLiteral("kcal"), QStringLiteral("g"), QStringLiteral("g"), QStringLiteral("mg")};
    for (int i = 0; i < 4; ++i)
        fieldText(p, Recommended[i], std::min(RecommendedWidth, PageRight - Recommended[i].x()),
                  page.recommended[i] + units[i]);

    if (page.meals.size() == menu::Meals) {
        QVector<int> counts;
        for (const menu::Meal &meal : page.meals)
            counts << meal.names.size();
        const DailyBlocks b = dailyBlocks(counts);
        for (int m = 0; m < menu::Meals; ++m) {
            p.setFont(scaledFont(15, page.dpiVal, b.scale));
            p.drawText(QPointF(MealLabelX, b.labelY[m]), QString::fromUtf8(MealNames[m]));
            p.setFont(scaledFont(13, page.dpiVal, b.scale));
            const menu::Meal &meal = page.meals.at(m);
            for (int r = 0; r < meal.names.size(); ++r)
                lineText(p, QPointF(FoodX, b.firstFoodY[m] + b.step * r), PageRight,
                         menu::foodLine(meal.names.at(r), r < meal.weights.size() ? meal.weights.at(r) : QString()));
        }
    }

    p.setFont(pageFont(pagePointSize(15, page.dpiVal)));
    const int left = WeekFat.x() - WeekEnergy.x() - 10;
    const int right = WeekRight - WeekFat.x();
    fieldText(p, WeekEnergy, left, QString::fromUtf8("热量:") + page.weekTotals[0] + QStringLiteral("kcal"));
    fieldText(p, WeekFat, right, QString::fromUtf8("脂肪:") + page.weekTotals[2] + QStringLiteral("g"));
    fieldText(p, WeekProtein, left, QString::fromUtf8("蛋白质:") + page.weekTotals[1] + QStringLiteral("g"));
    fieldText(p, WeekCalcium, right, QString::fromUtf8("钙:") + page.weekTotals[3] + QStringLiteral("mg"));
    const int footer = PageRight - UnitName.x();
    fieldText(p, UnitName, footer, page.unitName);
    fieldText(p, UnitPhone, footer, page.unitPhone);
    fieldText(p, Doctor, footer, page.doctor);
    fieldText(p, Date, footer, page.date);
    p.restore();
}

} // namespace advice
