// The figures of the advice pages: the energy table by sex and weight at
// its band edges, what the nutrition sheet derives from it, the advice
// texts by body type, the date text, the guidance page's group grams and
// its font sizes by screen scale.

#include "advicefigures.h"
#include "advicesheets.h"

#include <QtTest>

using namespace advice;

// Qt Test class whose private slots run as tests, each `*_data` slot filling the rows of its
// same-named test. QTEST_APPLESS_MAIN runs them without an application object, so every function
// tested here has to work without one.
class AdviceFigures : public QObject
{
    Q_OBJECT

private slots:
    void energyRow_data();
    void energyRow();
    void nutritionFigures_data();
    void nutritionFigures();
    void adviceTexts_data();
    void adviceTexts();
    void fixedFitnessTexts();
    void sheetDate();
    void mealGrams_data();
    void mealGrams();
    void pagePointSize_data();
    void pagePointSize();
};

// The rows straddle each band edge. A weight exactly on a lower bound falls in that band, and one
// just below it (89.99, 79.9, 59.9) falls to the band beneath, so bands include their bottom.
// Male: 90 and up gives 3050, 80 to under 90 gives 2710, 70 gives 2370, 60 gives 2030, and under
// 60 gives 1800. Female edges are 65, 60, 55 and 50.
void AdviceFigures::energyRow_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("carbohydrate");
    QTest::addColumn<double>("protein");
    QTest::addColumn<double>("fat");
    // Each band from its lower bound; the three male words alike.
    QTest::newRow("男 90") << "男" << 90.0 << 3050.0 << 430.0 << 114.0 << 96.0;
    QTest::newRow("男 89.99") << "男" << 89.99 << 2710.0 << 380.0 << 95.0 << 82.0;
    QTest::newRow("男 80") << "男" << 80.0 << 2710.0 << 380.0 << 95.0 << 82.0;
    QTest::newRow("男 79.9") << "男" << 79.9 << 2370.0 << 338.0 << 90.0 << 80.0;
    QTest::newRow("男 70") << "男" << 70.0 << 2370.0 << 338.0 << 90.0 << 80.0;
    QTest::newRow("男 60") << "男" << 60.0 << 2030.0 << 284.0 << 72.0 << 66.0;
    QTest::newRow("男 59.9") << "男" << 59.9 << 1800.0 << 245.0 << 67.0 << 64.0;
    QTest::newRow("male 75") << "male" << 75.0 << 2370.0 << 338.0 << 90.0 << 80.0;
    QTest::newRow("Masculino 90") << "Masculino" << 90.0 << 3050.0 << 430.0 << 114.0 << 96.0;
    QTest::newRow("女 65") << "女" << 65.0 << 1980.0 << 284.0 << 72.0 << 66.0;
    QTest::newRow("女 64.9") << "女" << 64.9 << 1830.0 << 245.0 << 67.0 << 64.0;
    QTest::newRow("女 60") << "女" << 60.0 << 1830.0 << 245.0 << 67.0 << 64.0;
    QTest::newRow("女 55") << "女" << 55.0 << 1680.0 << 240.0 << 60.0 << 56.0;
    QTest::newRow("女 50") << "女" << 50.0 << 1520.0 << 222.0 << 60.0 << 56.0;
    QTest::newRow("女 49.9") << "女" << 49.9 << 1400.0 << 191.0 << 54.0 << 50.0;
    QTest::newRow("female 48") << "female" << 48.0 << 1400.0 << 191.0 << 54.0 << 50.0;
    // A sex word that names neither sex, here 性别, gets at 75 kg the same row as 女 at 65 kg and
    // above.
    QTest::newRow("no sex chosen, 75") << "性别" << 75.0 << 1980.0 << 284.0 << 72.0 << 66.0;
}

void AdviceFigures::energyRow()
{
    QFETCH(QString, sex);
    QFETCH(double, weight);
    const EnergyRow row = advice::energyRow(sex, weight);
    // QTEST compares the doubles directly, so each field must equal the table figure with no
    // rounding.
    QTEST(row.energy, "energy");
    QTEST(row.carbohydrate, "carbohydrate");
    QTEST(row.protein, "protein");
    QTEST(row.fat, "fat");
}

// Extra is E minus the BMR, e.g. 2370 − 1400 = 970 for the 75 kg man. The meals split E as 0.3,
// 0.4 and 0.3, giving 711, 948 and 711, and the total equals E.
void AdviceFigures::nutritionFigures_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("bmr");
    // E, extra, meals (breakfast, lunch, dinner, total) as written ('g'),
    // staples (bread, lunch rice, lunch wheat, dinner rice, dinner wheat) as written ('f' 0).
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("meals");
    QTest::addColumn<QStringList>("staples");
    QTest::newRow("man 75 kg") << "男" << 75.0 << 1400.0 << "2370.0" << "970.0"
                               << QStringList{"711", "948", "711", "2370"}
                               << QStringList{"90", "120", "120", "90", "90"};
    QTest::newRow("woman 48 kg") << "女" << 48.0 << 1150.0 << "1400.0" << "250.0"
                                 << QStringList{"420", "560", "420", "1400"}
                                 << QStringList{"24", "50", "50", "30", "30"};
    QTest::newRow("man 59.9 kg") << "男" << 59.9 << 1500.0 << "1800.0" << "300.0"
                                 << QStringList{"540", "720", "540", "1800"}
                                 << QStringList{"73", "101", "53", "64", "33"};
    // The 90 kg man gets the same staple grams as the 75 kg man although his E is 3050 against
    // 2370, so the staples do not follow E there.
    QTest::newRow("man 90 kg: top row") << "男" << 90.0 << 1800.0 << "3050.0" << "1250.0"
                                        << QStringList{"915", "1220", "915", "3050"}
                                        << QStringList{"90", "120", "120", "90", "90"};
}

void AdviceFigures::nutritionFigures()
{
    QFETCH(QString, sex);
    QFETCH(double, weight);
    QFETCH(double, bmr);
    QFETCH(QStringList, meals);
    QFETCH(QStringList, staples);
    const NutritionFigures f = advice::nutritionFigures(sex, weight, bmr);
    QTEST(QString::number(f.row.energy, 'f', 1), "energy");
    QTEST(QString::number(f.extra, 'f', 1), "extra");
    // Meals go through QString::number's default format, which writes 711.0 as "711" but 711.5 as
    // "711.5". The table therefore needs whole-number meals, while staples are rounded to whole
    // grams by the 'f', 0 format below.
    QCOMPARE((QStringList{QString::number(f.breakfast), QString::number(f.lunch), QString::number(f.dinner),
                          QString::number(f.total)}),
             meals);
    QStringList written;
    for (double g : {f.bread, f.lunchRice, f.lunchWheat, f.dinnerRice, f.dinnerWheat})
        written << QString::number(g, 'f', 0);
    QCOMPARE(written, staples);
}

// Codes 1 to 9 give both texts, and code 5's nutrition text lacks the "您的体型是：" prefix the others
// start with. 0, 10, an empty code and a body type name give empty strings for both.
void AdviceFigures::adviceTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nutritionStart");
    QTest::addColumn<QString>("fitnessStart");
    QTest::newRow("1") << "1" << "您的体型是：隐性肥胖型" << "您的体型是：隐性肥胖型";
    QTest::newRow("5: no prefix on the nutrition text") << "5" << "健康匀称型。请保持平衡膳食" << "您的体型是：健康匀称型";
    QTest::newRow("9") << "9" << "您的体型是：运动型" << "您的体型是：运动型";
    QTest::newRow("0") << "0" << "" << "";
    QTest::newRow("10") << "10" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("a body type name") << "健康匀称型" << "" << "";
}

void AdviceFigures::adviceTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, nutritionStart);
    QFETCH(QString, fitnessStart);
    const QString n = nutritionAdvice(code), f = fitnessAdvice(code);
    // Emptiness is checked first because the startsWith checks below are skipped when the expected
    // start is empty. Without it, a text that should be empty would pass.
    QCOMPARE(n.isEmpty(), nutritionStart.isEmpty());
    QCOMPARE(f.isEmpty(), fitnessStart.isEmpty());
    QVERIFY2(nutritionStart.isEmpty() || n.startsWith(nutritionStart), qPrintable(n));
    QVERIFY2(fitnessStart.isEmpty() || f.startsWith(fitnessStart), qPrintable(f));
}

void AdviceFigures::fixedFitnessTexts()
{
    // Aerobic has two lines, strength five, and flexibility and warm-up one each. The sheet test
    // expects each '\n' to start a new drawn line, so these counts set its minimum line counts.
    QCOMPARE(aerobicText().count(QLatin1Char('\n')), 1);
    QCOMPARE(strengthText().count(QLatin1Char('\n')), 4);
    QCOMPARE(flexibilityText().count(QLatin1Char('\n')), 0);
    QCOMPARE(warmUpText().count(QLatin1Char('\n')), 0);
}

void AdviceFigures::sheetDate()
{
    // Month and day carry no leading zero, so 8 December is "2026-12-8".
    QCOMPARE(advice::sheetDate(QDate(2026, 12, 8)), QStringLiteral("2026-12-8"));
    QCOMPARE(advice::sheetDate(QDate(2027, 1, 31)), QStringLiteral("2027-1-31"));
}

void AdviceFigures::mealGrams_data()
{
    QTest::addColumn<double>("basal");
    QTest::addColumn<double>("activity");
    QTest::addColumn<double>("share");
    QTest::addColumn<QList<double>>("grams");
    // Standard plan of BMR 1300 (B = 1.105 x BMR), 60 kg, 160 cm, 8000 steps: A 300.
    QTest::newRow("breakfast") << 1300 * 1.105 << 300.0 << 0.3 << QList<double>{79, 134, 96, 6};
    QTest::newRow("lunch") << 1300 * 1.105 << 300.0 << 0.4 << QList<double>{105, 179, 128, 8};
    QTest::newRow("dinner") << 1300 * 1.105 << 300.0 << 0.3 << QList<double>{79, 134, 96, 6};
    // With no energy every group is zero grams.
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.3 << QList<double>{0, 0, 0, 0};
}

void AdviceFigures::mealGrams()
{
    QFETCH(double, basal);
    QFETCH(double, activity);
    QFETCH(double, share);
    const MealGrams g = advice::mealGrams(basal, activity, share);
    QFETCH(QList<double>, grams);
    // Order is staple, fruit and vegetables, protein foods, oils, the left-to-right order of the
    // guidance page's gram columns at x 265, 380, 495 and 610.
    QCOMPARE((QList<double>{g.staple, g.fruitVegetables, g.proteinFoods, g.oils}), grams);
}

// The size is the base divided by the scale with the fraction dropped. For example 15 / 1.25 = 12,
// 13 / 1.25 = 10.4 gives 10, and 13 / 1.5 ≈ 8.67 gives 8, not 9.
void AdviceFigures::pagePointSize_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("body");
    QTest::newRow("1.0") << 1.0 << 15 << 13;
    QTest::newRow("1.25") << 1.25 << 12 << 10;
    QTest::newRow("1.5") << 1.5 << 10 << 8;
}

void AdviceFigures::pagePointSize()
{
    QFETCH(double, dpiVal);
    // 15 is the base of the guidance header and 13 of its body text, as in the sheet test's
    // expected sizes.
    QTEST(advice::pagePointSize(15, dpiVal), "header");
    QTEST(advice::pagePointSize(13, dpiVal), "body");
}

QTEST_APPLESS_MAIN(AdviceFigures)
#include "tst_advice_figures.moc"
