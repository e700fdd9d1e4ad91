// A developer tool: the advice pages of a sample person as PNG files, to
// look at them by eye:
//   qx_renderadvice <run folder> <output folder> [screen scale]
// (the pages drawn as on a screen or printer of that scale: 96 dots per
// inch times the scale, every type size divided by it; the nutrition and
// fitness sheets are pictures of 96 dpi on every PC)
// writes nutrition.png, fitness.png, guidance.png, weekly-menu.png and
// daily-menu.png (a sample week and its Monday), daily-menu-full.png (a day
// of eleven foods in every meal) and weekly-menu-full-1.png, -2.png (the
// week with that day: its long meals go on to a second page).

#include "advicelayout.h"
#include "advicesheets.h"
#include "menupages.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: qx_renderadvice <run folder> <output folder> [screen scale]\n";
        return 2;
    }
    const QDir run(args.at(1));
    const QDir out(args.at(2));
    const double dpiVal = args.size() > 3 ? args.at(3).toDouble() : 1.0;
    QDir().mkpath(out.path());

    advice::SheetInputs in;
    in.person = {QStringLiteral("P0007"), QStringLiteral("张三"), QStringLiteral("男"),
                 QStringLiteral("20261208101500"), QStringLiteral("4"), 40, 75, 1400};
    in.site = {QStringLiteral("Quenmorax Demo"), QStringLiteral("010-0000")};
    in.today = QDate(2026, 12, 8);
    bool ok = true;
    ok &= advice::sheetPicture(advice::Sheet::Nutrition, run.filePath(advice::layout::nutritionBackground()), in)
              .save(out.filePath(QStringLiteral("nutrition.png")));
    ok &= advice::sheetPicture(advice::Sheet::Fitness, run.filePath(advice::layout::fitnessBackground()), in)
              .save(out.filePath(QStringLiteral("fitness.png")));

    advice::GuidancePage page;
    page.name = QStringLiteral("张三");
    page.sex = QStringLiteral("男");
    page.date = QStringLiteral("2026-12-08");
    page.planLines[0] = QStringLiteral("系统已为您设置标准计划:");
    page.planLines[1] = QStringLiteral("您全天的推荐热量摄入是1736kcal,蛋白质推荐摄入是65g,");
    page.planLines[2] = QStringLiteral("脂肪推荐摄入是49g,钙推荐摄入是770mg");
    page.basalKcal = 1300 * 1.105;
    page.activityKcal = 300;
    page.diagnosis = QStringLiteral("您的体脂率偏高，内脏脂肪等级偏高。建议减少高脂肪、高糖食物的摄入，"
                                    "增加蔬菜水果和优质蛋白，坚持每周三次以上有氧运动，每次不少于三十分钟。");
    page.dpiVal = dpiVal;
    QImage guidance(run.filePath(advice::layout::guidanceBackground()));
    guidance = guidance.convertToFormat(QImage::Format_RGB32);
    const int density = qRound(3780 * dpiVal);
    guidance.setDotsPerMeterX(density);
    guidance.setDotsPerMeterY(density);
    {
        QPainter p(&guidance);
        advice::paintGuidance(p, page);
    }
    ok &= guidance.save(out.filePath(QStringLiteral("guidance.png")));
    // A sample week: every day its breakfast, lunch and dinner, snacks on
    // some days.
    const QStringList foods{QStringLiteral("米饭"), QStringLiteral("牛奶"), QStringLiteral("鸡蛋"),
                            QStringLiteral("西红柿"), QStringLiteral("牛肉"), QStringLiteral("苹果"),
                            QStringLiteral("豆腐"), QStringLiteral("青菜")};
    QVector<advice::menu::Meal> week(advice::menu::Slots);
    for (int k = 0; k < advice::menu::Slots; ++k) {
        const int n = k % 4 == 3 ? (k / 4) % 3 : 2 + k % 3;
        for (int j = 0; j < n; ++j) {
            week[k].names << foods.at((k + 3 * j) % foods.size());
            week[k].weights << QString::number(50 + 25 * ((k + j) % 5));
            week[k].values << QVector<double>{100, 5, 5, 20};
        }
    }
    const auto onBackground = [&](const QString &file) {
        QImage picture(run.filePath(file));
        picture = picture.convertToFormat(QImage::Format_RGB32);
        picture.setDotsPerMeterX(density);
        picture.setDotsPerMeterY(density);
        return picture;
    };
    advice::WeeklyMenuPage weekly;
    weekly.meals = week;
    weekly.totals[0] = QStringLiteral("12152");
    weekly.totals[1] = QStringLiteral("455.7");
    weekly.totals[2] = QStringLiteral("343.1");
    weekly.totals[3] = QStringLiteral("5390");
    weekly.doctor = QStringLiteral("李医生");
    weekly.date = QStringLiteral("2026-12-08");
    weekly.dpiVal = dpiVal;
    QImage weeklyPicture = onBackground(advice::layout::weeklyMenuBackground());
    {
        QPainter p(&weeklyPicture);
        advice::paintWeeklyMenu(p, weekly);
    }
    ok &= weeklyPicture.save(out.filePath(QStringLiteral("weekly-menu.png")));

    advice::DailyMenuPage daily;
    daily.name = QStringLiteral("张三");
    daily.uid = QStringLiteral("P0007");
    daily.sex = QStringLiteral("男");
    daily.age = 40;
    const char *recommended[4] = {"1736", "65", "49", "770"};
    for (int i = 0; i < 4; ++i) {
        daily.recommended[i] = QLatin1String(recommended[i]);
        daily.weekTotals[i] = weekly.totals[i];
    }
    daily.meals = week.mid(0, 4);
    daily.unitName = in.site.unitName;
    daily.unitPhone = in.site.unitPhone;
    daily.doctor = weekly.doctor;
    daily.date = weekly.date;
    daily.dpiVal = dpiVal;
    QImage dailyPicture = onBackground(advice::layout::dailyMenuBackground());
    {
        QPainter p(&dailyPicture);
        advice::paintDailyMenu(p, daily);
    }
    ok &= dailyPicture.save(out.filePath(QStringLiteral("daily-menu.png")));

    for (advice::menu::Meal &meal : daily.meals) {
        while (meal.hasRoom()) {
            meal.names << foods.at(meal.size() % foods.size());
            meal.weights << QStringLiteral("100");
            meal.values << QVector<double>{100, 5, 5, 20};
        }
    }
    QImage fullPicture = onBackground(advice::layout::dailyMenuBackground());
    {
        QPainter p(&fullPicture);
        advice::paintDailyMenu(p, daily);
    }
    ok &= fullPicture.save(out.filePath(QStringLiteral("daily-menu-full.png")));

    // The sample week with eleven dishes of longer names in each of Monday's
    // meals: the meals too long for their lines go on to a second page.
    for (int m = 0; m < advice::menu::Meals; ++m) {
        advice::menu::Meal &meal = weekly.meals[m];
        meal = advice::menu::Meal();
        while (meal.hasRoom()) {
            meal.names << foods.at(meal.size() % foods.size()) + QStringLiteral("炖时令蔬菜");
            meal.weights << QStringLiteral("150");
            meal.values << QVector<double>{100, 5, 5, 20};
        }
    }
    const int pages = advice::weeklyMenuPageCount(&weeklyPicture, weekly);
    for (int i = 0; i < pages; ++i) {
        QImage page = i == 0 ? onBackground(advice::layout::weeklyMenuBackground())
                             : QImage(advice::layout::PageSize, QImage::Format_RGB32);
        if (i > 0) {
            page.fill(Qt::white);
            page.setDotsPerMeterX(density);
            page.setDotsPerMeterY(density);
        }
        {
            QPainter p(&page);
            advice::paintWeeklyMenu(p, weekly, i);
        }
        ok &= page.save(out.filePath(QStringLiteral("weekly-menu-full-%1.png").arg(i + 1)));
    }
    return ok ? 0 : 1;
}
