// The diet planning's figures: the plan a body fat asks for, the energy
// and nutrient plan of a result and its activity, and the default diet
// diagnosis in the three UI languages.
#include "dietplan.h"

#include <QtTest>

#include <cmath>

using namespace advice;

// Checks the diet-planning figures of dietplan.h with Qt's data-driven tests, where each _data
// method fills a table of rows and the test of the same name fetches the columns and compares
// them. planTypeFor and chosenPlan pick a plan from a body fat, and energyPlan works out meals,
// grams and daily nutrients for one reference body. canPlan, together with energyPlan's all-zero
// answer, covers a result missing height or weight. dietDiagnosis is held to exact sentences in
// English, Portuguese and Chinese, with Chinese for any other language.
class TestDietPlan : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin both ends of the range: 20.0 and 10.0 still give the standard plan, so the
    // range is closed at both ends, while 20.1 and 9.9 fall outside it.
    void planTypeFollowsTheBodyFatRange_data()
    {
        QTest::addColumn<double>("pbf");
        QTest::addColumn<int>("plan");
        // Range 10 .. 20: its bounds belong to it.
        QTest::newRow("above") << 20.1 << int(FatLossPlan);
        QTest::newRow("on the maximum") << 20.0 << int(StandardPlan);
        QTest::newRow("inside") << 15.0 << int(StandardPlan);
        QTest::newRow("on the minimum") << 10.0 << int(StandardPlan);
        QTest::newRow("below") << 9.9 << int(MuscleGainPlan);
    }
    void planTypeFollowsTheBodyFatRange()
    {
        QFETCH(double, pbf);
        QFETCH(int, plan);
        // planTypeFor takes the body fat first, then the range's minimum and maximum.
        QCOMPARE(int(planTypeFor(pbf, 10, 20)), plan);
        // "自动" follows it; the other choices override it.
        QCOMPARE(int(chosenPlan(0, plan)), plan);
        // Choices 1 to 3 name a plan outright, whatever the body fat gave.
        QCOMPARE(chosenPlan(1, plan), FatLossPlan);
        QCOMPARE(chosenPlan(2, plan), StandardPlan);
        QCOMPARE(chosenPlan(3, plan), MuscleGainPlan);
    }

    void planOfTheReferenceCase_data()
    {
        QTest::addColumn<int>("plan");
        QTest::addColumn<QList<double>>("meals");
        QTest::addColumn<QList<double>>("daily"); // energy, protein, fat, calcium
        // The meal figures come to roughly 30%, 40% and 30% of the day's energy (1736 gives 520,
        // 694, 520). Protein and calcium stay at 65 and 770 in every plan; only energy and fat
        // move with it.
        QTest::newRow("standard") << int(StandardPlan) << QList<double>{520, 694, 520}
                                  << QList<double>{1736, 65, 49, 770};
        QTest::newRow("fat loss") << int(FatLossPlan) << QList<double>{474, 632, 474}
                                  << QList<double>{1580, 65, 44, 770};
        QTest::newRow("muscle gain") << int(MuscleGainPlan) << QList<double>{597, 796, 597}
                                     << QList<double>{1990, 65, 56, 770};
    }
    void planOfTheReferenceCase()
    {
        QFETCH(int, plan);
        QFETCH(QList<double>, meals);
        QFETCH(QList<double>, daily);
        // 60 kg, 160 cm, BMR 1300 kcal, 8000 steps, no exercise.
        const EnergyPlan p = energyPlan(PlanType(plan), {1300, 160, 60, 8000, 0});
        // The extra parentheses keep the commas of the braced list from splitting QCOMPARE's two
        // macro arguments.
        QCOMPARE((QList<double>{p.mealKcal[0], p.mealKcal[1], p.mealKcal[2]}), meals);
        QCOMPARE((QList<double>{p.energy, p.protein, p.fat, p.calcium}), daily);
        if (plan == StandardPlan) {
            QCOMPARE(p.activityKcal, 300.0);
            const auto grams = [&](int meal) {
                const MealGrams &g = p.grams[meal];
                return QList<double>{g.staple, g.fruitVegetables, g.proteinFoods, g.oils};
            };
            // Breakfast and dinner get the same grams and lunch gets more, in step with their
            // energy (520 against 694).
            QCOMPARE(grams(0), (QList<double>{79, 134, 96, 6}));
            QCOMPARE(grams(1), (QList<double>{105, 179, 128, 8}));
            QCOMPARE(grams(2), (QList<double>{79, 134, 96, 6}));
        }
        if (plan == FatLossPlan)
            QCOMPARE(p.activityKcal, 150.0); // halved, once
    }

    void noResultGivesNoFigures_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("weight");
        // Steps and exercise are still given in these rows, so the zero figures come from the
        // missing body measures alone.
        QTest::newRow("no result") << 0.0 << 0.0;
        QTest::newRow("no height") << 0.0 << 60.0;
        QTest::newRow("no weight") << 160.0 << 0.0;
    }
    void noResultGivesNoFigures()
    {
        QFETCH(double, height);
        QFETCH(double, weight);
        const DietInputs in{0, height, weight, 8000, 300};
        // canPlan refuses these inputs, yet energyPlan still answers, and every figure it returns
        // is zero.
        QVERIFY(!canPlan(in));
        const EnergyPlan p = energyPlan(StandardPlan, in);
        for (double v : {p.basalKcal, p.activityKcal, p.mealKcal[0], p.grams[1].staple, p.energy, p.protein,
                         p.fat, p.calcium})
            QCOMPARE(v, 0.0);
    }

    void diagnosisSentences_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("rightLeg");
        QTest::addColumn<double>("fat");
        QTest::addColumn<double>("smm");
        QTest::addColumn<double>("edema");
        QTest::addColumn<QString>("text");
        // In range: fat 15 (10..20), bone 3 (2..4), water 40 (35..45),
        // protein 12 (10..14), SMM 30 (25..35), edema 0.36 (0.36..0.39).
        // Limbs: left 30, right 8 + rightLeg.
        QTest::newRow("en balanced") << "English" << 20.0 << 15.0 << 30.0 << 0.36
                                     << "Normal storage fat in the body,normal mineral in the body,"
                                        "normal water retention in the body,normal protein in the body,"
                                        "with balance between left and right limbs of the body.";
        // The left limbs weigh 30 (arm 5, leg 25) and the right ones 8 plus rightLeg. With 20 the
        // gap is 2 and counts as balanced; with 19 it is 3 and counts as imbalanced.
        QTest::newRow("en unbalanced") << "English" << 19.0 << 15.0 << 30.0 << 0.36
                                       << "Normal storage fat in the body,normal mineral in the body,"
                                          "normal water retention in the body,normal protein in the body,"
                                          "with imbalance between left and right limbs of the body.";
        // Fat 25 is above its maximum of 20, SMM 20 is below 25, and edema 0.40 is above 0.39,
        // which gives the high-fat, low-muscle and mild-edema sentences.
        QTest::newRow("pt high fat, low muscle, edema")
            << "português" << 20.0 << 25.0 << 20.0 << 0.40
            << "Alto armazenamento de gordura no corpo,mineral normal no corpo,retenção normal de água no corpo,"
               "proteína normal no corpo,músculo esquelético baixo no corpo,tem edema leve,"
               "com equilíbrio entre os membros esquerdo e direito do corpo.";
        // Fat 5 is below its minimum and edema 0.30 is below 0.36, so the Chinese text reports low
        // fat and the dehydration sentence.
        QTest::newRow("zh low fat, dehydration, unbalanced")
            << "简体中文" << 19.0 << 5.0 << 40.0 << 0.30
            << "身体脂肪偏低,无机盐正常,水分正常,蛋白质正常,有干燥症,身体左右不均衡.";
        // A language other than English or português, here Deutsch, gets the Chinese sentences.
        QTest::newRow("other language is Chinese") << "Deutsch" << 20.0 << 15.0 << 30.0 << 0.36
                                                   << "身体脂肪正常,无机盐正常,水分正常,蛋白质正常,身体左右均衡.";
    }
    void diagnosisSentences()
    {
        QFETCH(QString, language);
        QFETCH(double, rightLeg);
        QFETCH(double, fat);
        QFETCH(double, smm);
        QFETCH(double, edema);
        QFETCH(QString, text);
        DiagnosisValues v;
        v.weightMax = 70;
        v.fat = fat, v.fatMax = 20, v.fatMin = 10;
        v.bone = 4, v.boneMax = 4, v.boneMin = 2; // on the maximum: normal
        v.water = 35, v.waterMax = 45, v.waterMin = 35; // on the minimum: normal
        v.protein = 12, v.proteinMax = 14, v.proteinMin = 10;
        v.smm = smm, v.smmMax = 35, v.smmMin = 25;
        v.edema = edema, v.edemaMax = 0.39, v.edemaMin = 0.36;
        v.leftArm = 5, v.leftLeg = 25, v.rightArm = 8, v.rightLeg = rightLeg;
        QCOMPARE(dietDiagnosis(v, language), text);
    }

    void noUsableResultGivesNoDiagnosis()
    {
        DiagnosisValues v;
        // Here only weightMax and fat are set, and the second call passes all-default values; both
        // diagnoses come back empty whatever the language.
        v.weightMax = 20.0;
        v.fat = 30;
        QCOMPARE(dietDiagnosis(v, QStringLiteral("English")), QString());
        QCOMPARE(dietDiagnosis(DiagnosisValues(), QStringLiteral("简体中文")), QString());
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDietPlan)
#include "tst_advice_dietplan.moc"
