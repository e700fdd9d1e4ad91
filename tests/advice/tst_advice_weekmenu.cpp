// The weekly menu without its dialog: the sums of a day and of the week,
// the meal limit, the meal texts, and the weekly and daily menu pages on a
// recording paint device at screen scale 1.0 and 1.25: what each writes
// where, in which size, and that nothing leaves the page or crosses the
// footer, however full the week.

#include "advicelayout.h"
#include "advicesheets.h"
#include "menupages.h"
#include "pagefit.h"
#include "recordingdevice.h"
#include "weekmenu.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace advice;

// Lets menu::Meal travel through QTest data columns and QFETCH, as mealLines_data and mealLines
// do; without it the typed column would not compile.
Q_DECLARE_METATYPE(advice::menu::Meal)

namespace {

// Builds a Meal from parallel name and weight lists. Weights may be shorter than names, as in the
// daySums row without a weight cell. Values default to one filler vector per food, so only tests
// that check sums need to pass them.
menu::Meal meal(const QStringList &names, const QStringList &weights, const QVector<QVector<double>> &values = {})
{
    menu::Meal m;
    m.names = names;
    m.weights = weights;
    m.values = values;
    // Only pads and never trims: given {rice} for two names, the second food gets {100, 1, 1, 10}.
    while (m.values.size() < names.size())
        m.values << QVector<double>{100, 1, 1, 10};
    return m;
}

// Meals of `counts` foods, food r of meal m named "食物m-r".
QVector<menu::Meal> meals(const QVector<int> &counts)
{
    // Food r of meal m weighs 50·r g, so counts {2} gives "食物0-1" at 50 and "食物0-2" at 100.
    // dailyBlocks relies on this for "食物0-2 100g," and "食物3-3 150g,".
    QVector<menu::Meal> out;
    for (int m = 0; m < counts.size(); ++m) {
        QStringList names, weights;
        for (int r = 1; r <= counts[m]; ++r) {
            names << QStringLiteral("食物%1-%2").arg(m).arg(r);
            weights << QString::number(50 * r);
        }
        out << meal(names, weights);
    }
    return out;
}

// The totals are fixed strings printed as given. Index 0 is kcal, 1 follows the protein caption, 2
// the fat caption and 3 the calcium caption, as weeklyPlaces pairs them.
WeeklyMenuPage weekOf(const QVector<menu::Meal> &mealSlots, double dpiVal, bool withTotals)
{
    WeeklyMenuPage page;
    page.meals = mealSlots;
    page.withTotals = withTotals;
    page.totals[0] = QStringLiteral("416");
    page.totals[1] = QStringLiteral("32.6");
    page.totals[2] = QStringLiteral("15.3");
    page.totals[3] = QStringLiteral("82");
    page.doctor = QStringLiteral("李医生");
    page.date = QStringLiteral("2026-12-08");
    page.dpiVal = dpiVal;
    return page;
}

// The recommendation and week totals keep the same order as WeeklyMenuPage::totals: index 1
// appears as "蛋白质:228.2g" and index 2 as "脂肪:106.1g" in dailyPlaces.
DailyMenuPage dayOf(const QVector<int> &counts, double dpiVal)
{
    DailyMenuPage page;
    page.name = QStringLiteral("王芳");
    page.uid = QStringLiteral("P1");
    page.sex = QStringLiteral("女");
    page.age = 44;
    const char *rec[4] = {"1736", "65", "49", "770"};
    const char *week[4] = {"2912", "228.2", "106.1", "574"};
    for (int i = 0; i < 4; ++i) {
        page.recommended[i] = QLatin1String(rec[i]);
        page.weekTotals[i] = QLatin1String(week[i]);
    }
    page.meals = meals(counts);
    page.unitName = QStringLiteral("Quenmorax Demo");
    page.unitPhone = QStringLiteral("010-0000");
    page.doctor = QStringLiteral("李医生");
    page.date = QStringLiteral("2026-12-08");
    page.dpiVal = dpiVal;
    return page;
}

// A long name used to push lines past their width. weeklyFits appends a digit per food, and
// fullDayEndsAboveTheFooter repeats it six times.
const QString LongName = QStringLiteral("西红柿炒鸡蛋配红烧牛肉面");

} // namespace

class AdviceWeekMenu : public QObject
{
    Q_OBJECT

private slots:
    void daySums_data();
    void daySums();
    void clearingADayLowersTheWeek();
    void mealHoldsElevenFoods();
    void mealLines_data();
    void mealLines();
    void weeklyPlaces_data();
    void weeklyPlaces();
    void weeklyFits_data();
    void weeklyFits();
    void oneLongMealGoesOn();
    void dailyBlocks_data();
    void dailyBlocks();
    void dailyPlaces_data();
    void dailyPlaces();
    void fullDayEndsAboveTheFooter_data();
    void fullDayEndsAboveTheFooter();
};

// The expected sums scale each value by weight/100. Rice at 100 g gives 116 kcal and meat at 150 g
// gives 300, so 416. Fat is 0.3 + 15 = 15.3, protein 2.6 + 30 = 32.6 and calcium 7 + 75 = 82.
void AdviceWeekMenu::daySums_data()
{
    QTest::addColumn<QVector<menu::Meal>>("day");
    QTest::addColumn<QVector<double>>("totals"); // kcal, fat, protein, calcium
    // Value order is kcal, fat, protein, calcium, matching the totals column and menu::Totals'
    // fields as daySums reads them.
    const QVector<double> rice{116, 0.3, 2.6, 7};
    const QVector<double> meat{200, 10, 20, 50};
    QTest::newRow("breakfast at 100 g, lunch at 150 g")
        << QVector<menu::Meal>{meal({"米饭"}, {"100"}, {rice}), meal({"牛肉"}, {"150"}, {meat}), {}, {}}
        << QVector<double>{416, 15.3, 32.6, 82};
    QTest::newRow("weight of letters or empty counts 0")
        << QVector<menu::Meal>{meal({"米饭", "牛肉"}, {"abc", ""}, {rice, meat}), {}, {}, {}}
        << QVector<double>{0, 0, 0, 0};
    // Meat at 50 g in the fourth meal gives 100, 5, 10, 25. The rice beside it has no weight cell
    // and adds nothing.
    QTest::newRow("a food without a weight cell counts 0")
        << QVector<menu::Meal>{meal({"米饭"}, {}, {rice}), {}, {}, meal({"牛肉"}, {"50"}, {meat})}
        << QVector<double>{100, 5, 10, 25};
    QTest::newRow("no food") << QVector<menu::Meal>{{}, {}, {}, {}} << QVector<double>{0, 0, 0, 0};
}

// Compares the figures as menu::figure formats them, not the raw doubles, so sums that print alike
// pass despite floating-point rounding.
void AdviceWeekMenu::daySums()
{
    QFETCH(QVector<menu::Meal>, day);
    QFETCH(QVector<double>, totals);
    const menu::Totals t = menu::dayTotals(day);
    QCOMPARE(menu::figure(t.kcal), menu::figure(totals[0]));
    QCOMPARE(menu::figure(t.fat), menu::figure(totals[1]));
    QCOMPARE(menu::figure(t.protein), menu::figure(totals[2]));
    QCOMPARE(menu::figure(t.calcium), menu::figure(totals[3]));
}

void AdviceWeekMenu::clearingADayLowersTheWeek()
{
    const QVector<double> rice{116, 0.3, 2.6, 7};
    // Seven default Totals, one per weekday. Only Monday and Wednesday are filled.
    QVector<menu::Totals> days(7);
    days[0] = menu::dayTotals({meal({"米饭"}, {"100"}, {rice})});
    days[2] = menu::dayTotals({meal({"米饭", "米饭"}, {"200", "100"}, {rice, rice})});
    // Monday is rice at 100 g (116 kcal, 7 mg calcium). Wednesday is rice at 300 g (348 kcal, 21
    // mg), so the week is 464 kcal and 28 mg.
    const menu::Totals before = menu::weekTotals(days);
    QCOMPARE(menu::figure(before.kcal), QStringLiteral("464"));
    QCOMPARE(menu::figure(before.calcium), QStringLiteral("28"));
    // Replacing Wednesday with an empty day must leave exactly Monday's figures in the week.
    days[2] = menu::dayTotals({{}, {}, {}, {}}); // Wednesday cleared
    const menu::Totals after = menu::weekTotals(days);
    QCOMPARE(menu::figure(after.kcal), QStringLiteral("116"));
    QCOMPARE(menu::figure(after.fat), QStringLiteral("0.3"));
    QCOMPARE(menu::figure(after.protein), QStringLiteral("2.6"));
    QCOMPARE(menu::figure(after.calcium), QStringLiteral("7"));
}

void AdviceWeekMenu::mealHoldsElevenFoods()
{
    // A meal holding 10 foods still has room, and one holding 11 does not.
    QCOMPARE(menu::MealFoodLimit, 11);
    QVERIFY(meals({10}).first().hasRoom());
    QVERIFY(!meals({11}).first().hasRoom());
    QCOMPARE(menu::slotOf(0, 0), 0);
    // slotOf maps weekday and meal to 4·day + meal: (6, 3) gives 27. A day outside 0–6 or a meal
    // outside 0–3 gives -1.
    QCOMPARE(menu::slotOf(6, 3), 27);
    QCOMPARE(menu::slotOf(7, 0), -1);
    QCOMPARE(menu::slotOf(0, 4), -1);
    QCOMPARE(menu::slotOf(-1, 0), -1);
    // Texts of the editor that are no numbers count 0.
    QCOMPARE(menu::foodValues(QStringLiteral("116"), QStringLiteral("0.3"), QString(), QStringLiteral("nan")),
             (QVector<double>{116, 0.3, 0, 0}));
    // Large values keep the exponent form rather than being written out in full.
    QCOMPARE(menu::figure(1e6), QStringLiteral("1e+06"));
}

void AdviceWeekMenu::mealLines_data()
{
    QTest::addColumn<menu::Meal>("meal");
    QTest::addColumn<QString>("line");
    // Each food becomes "name weight" followed by "g,", even the last one. The weight is kept as
    // typed ("一杯g,"), and a meal with no foods gives an empty line.
    QTest::newRow("none") << menu::Meal() << QString();
    QTest::newRow("one") << meal({"米饭"}, {"100"}) << QStringLiteral("米饭 100g,");
    QTest::newRow("two") << meal({"米饭", "牛肉"}, {"150", "50"}) << QStringLiteral("米饭 150g,牛肉 50g,");
    QTest::newRow("weight as typed") << meal({"牛奶"}, {"一杯"}) << QStringLiteral("牛奶 一杯g,");
}

void AdviceWeekMenu::mealLines()
{
    QFETCH(menu::Meal, meal);
    QFETCH(QString, line);
    QCOMPARE(menu::mealLine(meal), line);
}

void AdviceWeekMenu::weeklyPlaces_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<bool>("withTotals");
    QTest::addColumn<int>("mealSize");
    QTest::addColumn<int>("footerSize");
    // Sizes fall with the screen scale: int(8/1.25) = 6 and int(13/1.25) = 10. weeklyFits derives
    // its meal size the same way.
    QTest::newRow("print 1.0") << 1.0 << true << 8 << 13;
    QTest::newRow("print 1.25") << 1.25 << true << 6 << 10;
    QTest::newRow("pdf 1.0") << 1.0 << false << 8 << 13;
    QTest::newRow("pdf 1.25") << 1.25 << false << 6 << 10;
}

// Every meal's line at x 158 on its weekday's and meal's row; the week's
// totals on the printed page only; the operator and the date at the foot.
void AdviceWeekMenu::weeklyPlaces()
{
    QFETCH(double, dpiVal);
    QFETCH(bool, withTotals);
    QFETCH(int, mealSize);
    QFETCH(int, footerSize);
    QVector<menu::Meal> mealSlots(menu::Slots);
    for (int k = 0; k < menu::Slots; ++k)
        mealSlots[k] = meal({QStringLiteral("菜%1").arg(k), QStringLiteral("汤")}, {QString::number(10 + k), "50"});
    // Paints the weekly page onto a recording device of the page size at the given scale, then
    // queries what was drawn and where.
    const auto dev = pagefit::record(layout::PageSize, [&](QPainter &p) { paintWeeklyMenu(p, weekOf(mealSlots, dpiVal, withTotals)); }, dpiVal);
    // Row y of each weekday's four meals, 22 apart within a day. The gaps between days vary (110,
    // 110, 114, 112, 114, 110), so the table is listed rather than computed.
    const int ys[7][4] = {{200, 222, 244, 266}, {310, 332, 354, 376}, {420, 442, 464, 486}, {534, 556, 578, 600},
                          {646, 668, 690, 712}, {760, 782, 804, 826}, {870, 892, 914, 936}};
    for (int d = 0; d < 7; ++d) {
        for (int m = 0; m < 4; ++m) {
            // Same slot numbering as menu::slotOf.
            const int k = 4 * d + m;
            const QPointF at(158, ys[d][m]);
            QCOMPARE(dev->textAt(at), QStringLiteral("菜%1 %2g,汤 50g,").arg(k).arg(10 + k));
        }
    }
    const struct
    {
        QPointF at;
        const char *text;
    } totals[] = {{{185, 958}, "416kcal"}, {{485, 958}, "32.6g"}, {{185, 980}, "15.3g"}, {{460, 980}, "82mg"}};
    for (const auto &t : totals)
        QCOMPARE(dev->textAt(t.at), withTotals ? QString::fromUtf8(t.text) : QString());
    // Each total's caption ends right before it; without the totals there
    // are no captions either (the form leaves them to the page).
    const char *captions[4] = {"本周热量:", "蛋白质:", "脂肪:", "钙:"};
    for (int i = 0; i < 4; ++i) {
        const RecordingDevice::Text *caption = dev->find(QString::fromUtf8(captions[i]));
        QCOMPARE(caption != nullptr, withTotals);
        if (!caption)
            continue;
        QCOMPARE(caption->at.y(), totals[i].at.y());
        const double end = caption->at.x() + QFontMetricsF(caption->font, dev.get()).horizontalAdvance(caption->text);
        // The caption's right edge, its x plus its measured advance, must sit within half a pixel
        // of the value's x minus TotalCaptionGap.
        QVERIFY(qAbs(end - (totals[i].at.x() - layout::weeklymenu::TotalCaptionGap)) < 0.5);
        QCOMPARE(caption->font.pixelSize(), layout::weeklymenu::TotalCaptionPixels);
    }
    QCOMPARE(dev->textAt(QPointF(195, 1004)), QStringLiteral("李医生"));
    QCOMPARE(dev->textAt(QPointF(495, 1004)), QStringLiteral("2026-12-08"));
    // 28 meal lines, then 4 captions and 4 values when totals are printed, then the operator and
    // the date.
    QCOMPARE(dev->texts().size(), 28 + (withTotals ? 8 : 0) + 2);
    for (const RecordingDevice::Text &t : dev->texts()) {
        QCOMPARE(t.family, fontFamily());
        // Captions are sized in pixels, and QFont::pointSize is -1 for those, so only point-sized
        // texts are checked here.
        if (t.pointSize > 0)
            QCOMPARE(t.pointSize, t.at.y() > 950 ? footerSize : mealSize);
    }
    // Two short foods per meal fit every line, so the week needs one page.
    QCOMPARE(weeklyMenuPageCount(dev.get(), weekOf(mealSlots, dpiVal, withTotals)), 1);
}

void AdviceWeekMenu::weeklyFits_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.25") << 1.25;
}

// Eleven long foods a meal in every meal, long totals and a long name at
// the foot: every text stays on its page and clear of the ruled lines, in
// the meal size (never smaller); a meal too long for its line shows the
// foods that fit whole and the page it goes on to, where it stands whole:
// every food of the week is printed.
void AdviceWeekMenu::weeklyFits()
{
    QFETCH(double, dpiVal);
    QVector<menu::Meal> mealSlots(menu::Slots);
    for (int k = 0; k < menu::Slots; ++k) {
        QStringList names, weights;
        for (int r = 0; r < menu::MealFoodLimit; ++r) {
            names << LongName + QString::number(r);
            weights << QString::number(1000 + k);
        }
        mealSlots[k] = meal(names, weights);
    }
    WeeklyMenuPage page = weekOf(mealSlots, dpiVal, true);
    // Twelve-digit totals and the long operator name test the footer's fit as well.
    for (QString &t : page.totals)
        t = QStringLiteral("123456789012");
    page.doctor = QStringLiteral("Maria da Conceição Albuquerque de Vasconcelos Sobrinho");
    const int mealSize = int(8 / dpiVal);

    // A device at 96 or 120 dpi, used only to count pages.
    RecordingDevice probe(layout::PageSize.width(), layout::PageSize.height(), qRound(96 * dpiVal));
    const int pages = weeklyMenuPageCount(&probe, page);
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    QMap<QString, int> printed; // each food line, how often it is printed whole
    for (int index = 0; index < pages; ++index) {
        const auto dev =
            pagefit::record(layout::PageSize, [&](QPainter &p) { paintWeeklyMenu(p, page, index); }, dpiVal);
        // Only the first page carries the printed form, so continuation pages are checked against
        // the page edges alone.
        pagefit::checkFit(*dev, layout::PageSize, index == 0 ? layout::weeklymenu::formRules() : QVector<layout::FormRule>());
        for (const RecordingDevice::Text &t : dev->texts()) {
            // Meal texts are told apart by place. On page one they stand at MealX above the
            // footer. On later pages they stand between ContinuedTop and y 1000.
            const bool meal = index == 0 ? t.at.x() == layout::weeklymenu::MealX && t.at.y() < 950
                                         : t.at.y() >= layout::weeklymenu::ContinuedTop && t.at.y() < 1000;
            if (!meal)
                continue;
            QCOMPARE(t.pointSize, mealSize);
            // U+2026 is allowed only in a line that points on to another page.
            QVERIFY2(!t.text.contains(QChar(0x2026)) || t.text.contains(QStringLiteral("续见第")), qPrintable(t.text));
            if (index == 0) {
                // Every meal here is too long, so each first-page line must end with its page
                // pointer. Foods are counted only on the later pages.
                QVERIFY2(t.text.endsWith(QStringLiteral("页）")), qPrintable(t.text));
                continue;
            }
            for (int k = 0; k < menu::Slots; ++k)
                for (int r = 0; r < menu::MealFoodLimit; ++r) {
                    // Weights of 1000+k make each meal's food lines unique. A name ending in 1
                    // does not match one ending in 10, because the space follows the digit.
                    const QString food = menu::foodLine(mealSlots[k].names[r], mealSlots[k].weights[r]);
                    printed[food] += t.text.count(food);
                }
        }
    }
    for (int k = 0; k < menu::Slots; ++k)
        for (int r = 0; r < menu::MealFoodLimit; ++r) {
            const QString food = menu::foodLine(mealSlots[k].names[r], mealSlots[k].weights[r]);
            // Exactly once: a food that is split, dropped or repeated across the continuation
            // pages fails here.
            QVERIFY2(printed.value(food) == 1, qPrintable(food + QStringLiteral(" printed %1 times on the following pages").arg(printed.value(food))));
        }
}

// A week whose meals all fit their lines is one page; one long meal adds a
// page, and its line on the first page says where it goes on.
void AdviceWeekMenu::oneLongMealGoesOn()
{
    QVector<menu::Meal> mealSlots(menu::Slots);
    // Slot 5 is Tuesday's lunch (4·1 + 1), drawn at y 332.
    mealSlots[5] = meal({QStringLiteral("米饭"), QStringLiteral("牛奶")}, {"100", "250"});
    QStringList names, weights;
    for (int r = 0; r < menu::MealFoodLimit; ++r) {
        names << QStringLiteral("清炒时令蔬菜%1").arg(r);
        weights << QStringLiteral("150");
    }
    // Slot 9 is Wednesday's lunch (4·2 + 1), at y 442. Eleven foods overflow that line.
    mealSlots[9] = meal(names, weights);
    const WeeklyMenuPage page = weekOf(mealSlots, 1.0, false);
    RecordingDevice probe(layout::PageSize.width(), layout::PageSize.height());
    QCOMPARE(weeklyMenuPageCount(&probe, page), 2);
    const auto first = pagefit::record(layout::PageSize, [&](QPainter &p) { paintWeeklyMenu(p, page, 0); });
    QCOMPARE(first->textAt(QPointF(158, 332)), QStringLiteral("米饭 100g,牛奶 250g,")); // Tuesday's lunch
    const QString line = first->textAt(QPointF(158, 442));                                  // Wednesday's
    QVERIFY2(line.startsWith(QStringLiteral("清炒时令蔬菜0 150g,")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral("…（续见第2页）")), qPrintable(line));
    const auto second = pagefit::record(layout::PageSize, [&](QPainter &p) { paintWeeklyMenu(p, page, 1); });
    // Joins every text on the second page, so the checks hold however the continued meal is split
    // into lines.
    QString all;
    for (const RecordingDevice::Text &t : second->texts())
        all += t.text;
    QVERIFY2(all.contains(QStringLiteral("星期三 中餐：")), qPrintable(all));
    for (int r = 0; r < menu::MealFoodLimit; ++r)
        QVERIFY2(all.contains(QStringLiteral("清炒时令蔬菜%1 150g,").arg(r)), qPrintable(all));
    QVERIFY(second->find(QStringLiteral("一周食谱（第2页，共2页）")));
    QVERIFY(second->find(QStringLiteral("营养师: 李医生")));
}

void AdviceWeekMenu::dailyBlocks_data()
{
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<QVector<int>>("labels");
    QTest::addColumn<QVector<int>>("foodLines");
    // A label sits 2 px above its first food, and foods are 20 apart. The next label comes 48
    // below the last food line, and an empty meal takes 30. This gives 478, 548, 578 and 628.
    QTest::newRow("2, 0, 1, 3") << QVector<int>{2, 0, 1, 3} << QVector<int>{478, 548, 578, 628}
                                << QVector<int>{480, 500, 580, 630, 650, 670};
    QTest::newRow("empty day") << QVector<int>{0, 0, 0, 0} << QVector<int>{478, 508, 538, 568} << QVector<int>{};
    // With no foods, labels stand 30 apart from 478. The snack's single food is at its label + 2.
    QTest::newRow("one snack") << QVector<int>{0, 0, 0, 1} << QVector<int>{478, 508, 538, 568} << QVector<int>{570};
}

// The meal labels and food lines of one weekday, at screen scale 1.0 and
// 1.25 alike (positions are the picture's pixels).
void AdviceWeekMenu::dailyBlocks()
{
    QFETCH(QVector<int>, counts);
    QFETCH(QVector<int>, labels);
    QFETCH(QVector<int>, foodLines);
    const char *names[4] = {"早餐", "中餐", "晚餐", "零食"};
    // Both scales must give the same positions, because they are measured in the picture's pixels.
    for (double dpiVal : {1.0, 1.25}) {
        const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintDailyMenu(p, dayOf(counts, dpiVal)); }, dpiVal);
        for (int m = 0; m < 4; ++m)
            QCOMPARE(dev->textAt(QPointF(60, labels[m])), QString::fromUtf8(names[m]));
        QVector<int> ys;
        // Collects the y of every text at x 160, in painting order, so the comparison also checks
        // order.
        for (const RecordingDevice::Text &t : dev->texts())
            if (t.at.x() == 160)
                ys << int(t.at.y());
        QCOMPARE(ys, foodLines);
    }
    // Food r of a meal: name, blank, weight as typed, "g,".
    const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintDailyMenu(p, dayOf({2, 0, 1, 3}, 1.0)); });
    QCOMPARE(dev->textAt(QPointF(160, 500)), QStringLiteral("食物0-2 100g,"));
    QCOMPARE(dev->textAt(QPointF(160, 670)), QStringLiteral("食物3-3 150g,"));
}

void AdviceWeekMenu::dailyPlaces_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<int>("large"); // header, meal labels, footer
    QTest::addColumn<int>("small"); // recommendation and food lines
    // int(15/1.25) = 12 and int(13/1.25) = 10.
    QTest::newRow("1.0") << 1.0 << 15 << 13;
    QTest::newRow("1.25") << 1.25 << 12 << 10;
}

void AdviceWeekMenu::dailyPlaces()
{
    QFETCH(double, dpiVal);
    QFETCH(int, large);
    QFETCH(int, small);
    const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintDailyMenu(p, dayOf({1, 1, 1, 1}, dpiVal)); }, dpiVal);
    const struct
    {
        QPointF at;
        const char *text;
        bool large;
    } expected[] = {
        {{200, 135}, "王芳", true},          {{400, 135}, "P1", true},
        {{620, 135}, "女", true},            {{800, 135}, "44", true},
        {{200, 350}, "1736kcal", false},     {{400, 350}, "65g", false},
        {{600, 350}, "49g", false},          {{800, 350}, "770mg", false},
        {{60, 1220}, "热量:2912kcal", true}, {{240, 1220}, "脂肪:106.1g", true},
        {{60, 1250}, "蛋白质:228.2g", true}, {{240, 1250}, "钙:574mg", true},
        {{700, 1210}, "Quenmorax Demo", true}, {{700, 1235}, "010-0000", true},
        {{700, 1260}, "李医生", true},       {{700, 1285}, "2026-12-08", true},
        {{60, 478}, "早餐", true},           {{160, 480}, "食物0-1 50g,", false},
    };
    for (const auto &e : expected) {
        QCOMPARE(dev->textAt(e.at), QString::fromUtf8(e.text));
        const RecordingDevice::Text *t = dev->find(QString::fromUtf8(e.text));
        QCOMPARE(t->family, fontFamily());
        QCOMPARE(t->pointSize, e.large ? large : small);
    }
    // No weekday to print: the page without meal blocks.
    DailyMenuPage none = dayOf({1, 1, 1, 1}, dpiVal);
    // Clearing the meals drops four labels and four food lines, the eight texts of counts {1, 1,
    // 1, 1}.
    none.meals.clear();
    const auto empty = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintDailyMenu(p, none); }, dpiVal);
    QVERIFY(empty->textAt(QPointF(60, 478)).isEmpty());
    QCOMPARE(empty->texts().size(), dev->texts().size() - 8);
}

void AdviceWeekMenu::fullDayEndsAboveTheFooter_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<QVector<int>>("counts");
    for (double dpiVal : {1.0, 1.25, 1.5}) {
        // Rows are named "full 1.00", "full 1.25" and so on. 1.5 is added here to test fit at a
        // scale the placement tests do not use.
        QTest::addRow("full %.2f", dpiVal) << dpiVal << QVector<int>{11, 11, 11, 11};
        QTest::addRow("breakfast full %.2f", dpiVal) << dpiVal << QVector<int>{11, 0, 0, 0};
        QTest::addRow("30 foods %.2f", dpiVal) << dpiVal << QVector<int>{11, 11, 8, 0};
    }
}

// However many foods a day holds, its meals stay in order above the
// footer, their lines apart, with every text clear of the form's rules.
void AdviceWeekMenu::fullDayEndsAboveTheFooter()
{
    QFETCH(double, dpiVal);
    QFETCH(QVector<int>, counts);
    DailyMenuPage page = dayOf(counts, dpiVal);
    if (counts[0] > 0)
        page.meals[0].names[0] = LongName.repeated(6);
    const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintDailyMenu(p, page); }, dpiVal);
    pagefit::checkFit(*dev, layout::SheetSize, layout::dailymenu::formRules());
    QVector<qreal> ys;
    // Keeps labels (x 60) and food lines (x 160) in the menu band. This leaves out the header rows
    // at 135 and 350 and the footer from 1210 down.
    for (const RecordingDevice::Text &t : dev->texts())
        if (t.at.x() == 160 || t.at.x() == 60)
            if (t.at.y() > 450 && t.at.y() < 1200)
                ys << t.at.y();
    // One text per food plus four labels. A food drawn as more than one text at these x positions,
    // or left out, changes the count.
    QCOMPARE(ys.size(), counts[0] + counts[1] + counts[2] + counts[3] + 4);
    for (int i = 1; i < ys.size(); ++i)
        QVERIFY2(ys[i] > ys[i - 1], qPrintable(QStringLiteral("%1 after %2").arg(ys[i]).arg(ys[i - 1])));
    // The last line must stand no lower than MenuBottom, the bottom of the menu band.
    QVERIFY(ys.last() <= layout::dailymenu::MenuBottom);
}

// Generates main for the test class. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(AdviceWeekMenu)
#include "tst_advice_weekmenu.moc"
