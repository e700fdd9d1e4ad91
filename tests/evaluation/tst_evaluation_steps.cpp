// The recomputations of the evaluation, step by step, against the worked
// examples and the boundaries of each rule.

#include "computations.h"
#include "growthtables.h"

#include <QLoggingCategory>
#include <QtTest>

#include <cmath>

using namespace evaluation;

namespace {

// The doubles of a block by column name, for the tables below.
double &valueOf(ResultValues &r, const QString &name)
{
    // Maps the "<block>_Max" and "<block>_Min" names used in the data tables to the Max and Min
    // fields of Ranges through pointers to members, so one test body can check any limit.
    static const struct { const char *name; Range Ranges::*m; } ranges[] = {
        {"Weight", &Ranges::Weight}, {"Water", &Ranges::Water}, {"ICW", &Ranges::ICW}, {"ECW", &Ranges::ECW},
        {"Edema", &Ranges::Edema},   {"Protein", &Ranges::Protein}, {"Bone", &Ranges::Bone}, {"Fat", &Ranges::Fat},
        {"PBF", &Ranges::PBF},       {"Muscle", &Ranges::Muscle}, {"SMM", &Ranges::SMM}, {"BMI", &Ranges::BMI},
        {"WHR", &Ranges::WHR},
    };
    for (const auto &rg : ranges) {
        // The suffix is appended before comparing, so "BMI_Max" matches the BMI range while a
        // plain "BMI" falls through to the single-value table below.
        if (name == QLatin1String(rg.name) + "_Max")
            return (r.ranges.*rg.m).Max;
        if (name == QLatin1String(rg.name) + "_Min")
            return (r.ranges.*rg.m).Min;
    }
    // Single values of the result that the range tests also check, looked up by exact name.
    static const struct { const char *name; double ResultValues::*m; } whole[] = {
        {"Standard_weight", &ResultValues::Standard_weight}, {"Weight_control", &ResultValues::Weight_control},
        {"Fat_control", &ResultValues::Fat_control}, {"Muscle_control", &ResultValues::Muscle_control},
        {"BMI", &ResultValues::BMI}, {"BMR", &ResultValues::BMR}, {"SMM", &ResultValues::SMM},
    };
    for (const auto &w : whole)
        if (name == QLatin1String(w.name))
            return r.*w.m;
    // An unknown name aborts the test run at once, so a misspelt data row cannot pass silently.
    qFatal("no value %s", qPrintable(name));
    // Exists only so the function has a reference to return after qFatal.
    static double none = 0;
    return none;
}

bool near(double a, double b)
{
    // The tolerance is relative, 1e-9 of the expected value, once that value exceeds 1 in size,
    // and an absolute 1e-9 below that. Large metabolic rates and small fractions therefore compare
    // without needing exact floating-point equality.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

// Checks each recomputation step on its own: indices, limb muscles and metabolic rate, normal and
// growth-table ranges, body type, liver risk and body age, segment impedances and water, ASMI and
// hydration, and the diagnosis text.
class TestEvaluationSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void bmiAndStandardWeight_data();
    void bmiAndStandardWeight();
    void limbMuscles_data();
    void limbMuscles();
    void basalMetabolicRate_data();
    void basalMetabolicRate();

    void normalRanges_data();
    void normalRanges();
    void growthRanges_data();
    void growthRanges();
    void growthTablesSkippedBelowAgeThree_data();
    void growthTablesSkippedBelowAgeThree();

    void bodyType_data();
    void bodyType();
    void liverRiskBands_data();
    void liverRiskBands();
    void bodyAgeFromScore_data();
    void bodyAgeFromScore();

    void segmentImpedancesFromChannels_data();
    void segmentImpedancesFromChannels();
    void segmentWaterAndOedema_data();
    void segmentWaterAndOedema();
    void asmi_data();
    void asmi();
    void overHydrationAndDryWeight();

    void diagnosis_data();
    void diagnosis();
};

void TestEvaluationSteps::initTestCase()
{
    // Debug output stays off except in the one test that switches it on to expect a message.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.evaluation.debug=false"));
}

// ---------------------------------------------------------------- indices

void TestEvaluationSteps::bmiAndStandardWeight_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("bmi");
    QTest::addColumn<double>("standardWeight");
    // Weight 70, standard weight 50 as received, no BMI received.
    QTest::newRow("105.0: BMI, standard weight kept") << 105.0 << 70 / (1.05 * 1.05) << 50.0;
    QTest::newRow("child of 80: BMI, standard weight kept") << 80.0 << 70 / (0.8 * 0.8) << 50.0;
    // Above 105 cm the standard weight becomes the height minus 105: 175 gives 70, and 105.1 gives
    // about 0.1.
    QTest::newRow("105.1 recomputes both") << 105.1 << 70 / (1.051 * 1.051) << 105.1 - 105.0;
    QTest::newRow("175") << 175.0 << 22.857142857142858 << 70.0;
    // A height of 0 or less gives a BMI of 0 instead of dividing by zero, and the standard weight
    // is kept.
    QTest::newRow("0") << 0.0 << 0.0 << 50.0;
    QTest::newRow("negative") << -175.0 << 0.0 << 50.0;
}

void TestEvaluationSteps::bmiAndStandardWeight()
{
    QFETCH(double, height);
    QFETCH(double, bmi);
    QFETCH(double, standardWeight);
    ResultValues r;
    r.Height = height;
    r.Weight = 70;
    r.Standard_weight = 50;
    // Subject takes the sex flag first, then the age in years.
    recomputeIndices(r, Subject{true, 40});
    QVERIFY2(near(r.BMI, bmi), qPrintable(QString::number(r.BMI, 'g', 17)));
    QVERIFY(near(r.Standard_weight, standardWeight));
}

void TestEvaluationSteps::limbMuscles_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ra50"); // the other three: LA 310, RL 250, LL 260
    // expected LA, RA, LL, RL muscle (received: 2.0, 2.1, 7.0, 7.1)
    QTest::addColumn<QVector<double>>("limbs");

    // The expected muscles come from regressions on height squared over the 50 kHz impedance,
    // weight and age. The woman row differs from the man row in every limb, even though the inputs
    // are the same.
    QTest::newRow("man 40") << true << 40 << 70.0 << 175.0 << 300.0
                            << QVector<double>{2.7771718772096774, 2.7164687050979595, 8.72947250096154,
                                               8.768808165000001};
    QTest::newRow("woman 40: S = 2") << false << 40 << 70.0 << 175.0 << 300.0
                                     << QVector<double>{2.529490977209677, 2.25357445609796, 7.295332500961538,
                                                        7.334668164999999};
    // Only the right arm's expected value changes between age 40 and age 19. Ages of 18 or less
    // keep all four received muscles.
    QTest::newRow("19 applies") << true << 19 << 70.0 << 175.0 << 300.0
                                << QVector<double>{2.7771718772096774, 2.81387130241796, 8.72947250096154,
                                                   8.768808165000001};
    QTest::newRow("18 skips") << true << 18 << 70.0 << 175.0 << 300.0 << QVector<double>{2.0, 2.1, 7.0, 7.1};
    // A right-arm impedance of zero leaves all four limbs as received.
    QTest::newRow("a zero impedance skips") << true << 40 << 70.0 << 175.0 << 0.0
                                            << QVector<double>{2.0, 2.1, 7.0, 7.1};
    // With a weight of 1 kg the regressions reach 0 or below, so the received muscles stay. LBM
    // and the trunk are still rebuilt from them, as the checks below expect.
    QTest::newRow("results of 0 or less keep the received")
        << true << 40 << 1.0 << 100.0 << 300.0 << QVector<double>{2.0, 2.1, 7.0, 7.1};
    // At 105 cm the right arm's regression reads the BMI of that height.
    QTest::newRow("105 cm")
        << true << 40 << 70.0 << 105.0 << 300.0
        << QVector<double>{(3.710575 * 105 * 105 / 310 + 42.40167 * 70 - 309.833024 - 247.6809) / 1000,
                           (77.9220779 * 70 / (1.05 * 1.05) + 663.265306 + 15.5 * 70 - 4.63821892 * 40
                            - 16787.5696 * 300 / (105.0 * 105) - 462.894249) / 1000,
                           (8.348794 * 105 * 105 / 260 + 120.0938 * 70 + 773.6549 - 1434.14) / 1000,
                           (8.348794 * 105 * 105 / 250 + 120.0938 * 70 + 773.6549 - 1434.14) / 1000};
    // At height 0 the right arm keeps its received 2.1 while the other three limbs are still
    // recomputed. Both legs come out at 7.7460809, because their height-squared term is then 0.
    QTest::newRow("height 0: the right arm has no value")
        << true << 40 << 70.0 << 0.0 << 300.0 << QVector<double>{2.4106029760000003, 2.1, 7.7460809, 7.7460809};
}

void TestEvaluationSteps::limbMuscles()
{
    QFETCH(bool, male);
    QFETCH(int, age);
    QFETCH(double, weight);
    QFETCH(double, height);
    QFETCH(double, ra50);
    QFETCH(QVector<double>, limbs);
    ResultValues r;
    r.Weight = weight;
    r.Height = height;
    r.Muscle = 52;
    r.impedance[F50][RA] = ra50;
    r.impedance[F50][LA] = 310;
    r.impedance[F50][RL] = 250;
    r.impedance[F50][LL] = 260;
    // Limb order for both the expected and the received values is LA, RA, LL, RL, with bones of
    // 0.1 to 0.4 in that order.
    const Segment order[] = {LA, RA, LL, RL};
    const double received[] = {2.0, 2.1, 7.0, 7.1};
    for (int i = 0; i < 4; ++i) {
        r.segment[order[i]].muscle = received[i];
        r.segment[order[i]].bone = 0.1 * (i + 1);
        r.segment[order[i]].LBM = -1; // as received: replaced only with the muscles
    }
    // The trunk values 33 and -1 can survive only when the limb step is skipped.
    r.segment[TR].muscle = 33;
    r.segment[TR].bone = 1.5;
    r.segment[TR].LBM = -1;
    recomputeIndices(r, Subject{male, age});

    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(r.segment[order[i]].muscle, limbs[i]),
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(r.segment[order[i]].muscle, 0, 'g', 17)));
    // Mirrors the step's condition: an age over 18 and a right-arm impedance above 0.
    const bool applied = age > 18 && ra50 > 0;
    if (applied) {
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            // Each limb's LBM becomes its muscle plus its bone, for example RA 2.1 + 0.2 when the
            // received muscle is kept.
            QVERIFY(near(r.segment[order[i]].LBM, limbs[i] + 0.1 * (i + 1)));
            sum += limbs[i];
        }
        // The trunk receives whatever muscle the four limbs leave of the whole 52 kg, and its LBM
        // adds the trunk bone of 1.5.
        QVERIFY(near(r.segment[TR].muscle, 52 - sum));
        QVERIFY(near(r.segment[TR].LBM, 52 - sum + 1.5));
    } else {
        QCOMPARE(r.segment[TR].muscle, 33.0);
        QCOMPARE(r.segment[TR].LBM, -1.0);
        // LA stands for all four limbs in checking that LBM was left as received.
        QCOMPARE(r.segment[LA].LBM, -1.0);
    }
    // The skeletal muscle mass is always 0.58 of the muscle mass.
    QVERIFY(near(r.SMM, 52 * 0.58));
}

void TestEvaluationSteps::basalMetabolicRate_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("bmr");
    // Weight 70, received BMR 1234.
    QTest::newRow("0 keeps the received") << true << 0 << 1234.0;
    QTest::newRow("-3 keeps the received") << false << -3 << 1234.0;
    // Ages 1 to 17 use formulas on weight alone that depend on sex and age group, with no factor.
    // From age 18 on, the result is multiplied by 0.95.
    QTest::newRow("boy 1") << true << 1 << 22.7 * 70 + 495;
    QTest::newRow("girl 9") << false << 9 << 22.5 * 70 + 499;
    // Ages 10 and 17 share one formula for boys: 17.5 · 70 + 651 = 1876.
    QTest::newRow("boy 10") << true << 10 << 17.5 * 70 + 651;
    QTest::newRow("boy 17, no factor") << true << 17 << 17.5 * 70 + 651;
    QTest::newRow("girl 17") << false << 17 << 12.2 * 70 + 746;
    // Adult formulas change at ages 18, 30 and 60, and age 200 still falls in the last band.
    QTest::newRow("man 18") << true << 18 << 0.95 * (15.3 * 70 + 679);
    QTest::newRow("man 29") << true << 29 << 0.95 * (15.3 * 70 + 679);
    QTest::newRow("woman 29") << false << 29 << 0.95 * (14.7 * 70 + 496);
    QTest::newRow("man 30") << true << 30 << 0.95 * (11.6 * 70 + 879);
    QTest::newRow("woman 59") << false << 59 << 0.95 * (8.7 * 70 + 829);
    QTest::newRow("man 60") << true << 60 << 0.95 * (13.5 * 70 + 487);
    QTest::newRow("woman 200") << false << 200 << 0.95 * (10.5 * 70 + 596);
}

void TestEvaluationSteps::basalMetabolicRate()
{
    QFETCH(bool, male);
    QFETCH(int, age);
    QFETCH(double, bmr);
    ResultValues r;
    r.Weight = 70;
    // The received BMR is preset so that the rows where the step is skipped can show it survives.
    r.BMR = 1234;
    recomputeIndices(r, Subject{male, age});
    QVERIFY(near(r.BMR, bmr));
}

// ---------------------------------------------------------------- ranges

void TestEvaluationSteps::normalRanges_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("standardWeight");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("expected");

    // A man of 40 years, 70 kg, 175 cm (standard weight 70), 12 kg of fat.
    const struct { const char *name; double v; } man[] = {
        {"Weight_Min", 63},        {"Weight_Max", 77},       {"Fat_Min", 7},          {"Fat_Max", 14},
        {"Water_Min", 37.8},       {"Water_Max", 46.2},      {"Protein_Max", 11.935}, {"Protein_Min", 9.765},
        {"Bone_Max", 3.85},        {"Bone_Min", 3.15},       {"Muscle_Max", 58.135},  {"Muscle_Min", 47.565},
        {"SMM_Max", 33.7183},      {"SMM_Min", 27.5877},     {"PBF_Min", 10},         {"PBF_Max", 20},
        {"WHR_Min", 0.85},         {"WHR_Max", 0.95},        {"Edema_Min", 0.3},      {"Edema_Max", 0.35},
        {"BMI_Min", 18.5},         {"BMI_Max", 23.9},        {"Weight_control", 0},   {"Fat_control", 10.5 - 12},
        {"Muscle_control", 1.5},
    };
    // In each man row the standard weight of 70 gives weight limits of 63 to 77, which is ±10 %.
    // Water is 42 ± 10 %, giving 37.8 to 46.2. The fat control is the mid PBF of 15 % times 70,
    // which is 10.5, minus the 12 kg of fat.
    for (const auto &m : man)
        QTest::addRow("man 40: %s", m.name) << true << 40 << 70.0 << 70.0 << m.name << m.v;

    const struct { const char *name; double v; } woman[] = {
        {"Fat_Min", 70 * 0.18}, {"Fat_Max", 70 * 0.28}, {"WHR_Min", 0.7}, {"WHR_Max", 0.8},
        {"Water_Min", 70 * 0.55 * 0.9}, {"Water_Max", 70 * 0.55 * 1.1}, {"PBF_Min", 18}, {"PBF_Max", 28},
        {"Fat_control", 23 * 0.01 * 70 - 12},
    };
    // In the woman rows water is based on 0.55 of the standard weight. The fat control uses the
    // mid PBF of 23 %: 0.23 · 70 − 12 = 4.1.
    for (const auto &w : woman)
        QTest::addRow("woman 40: %s", w.name) << false << 40 << 70.0 << 70.0 << w.name << w.v;

    // 18: the group of 18 and under, but the adult BMI limits.
    QTest::newRow("girl 18: PBF_Min") << false << 18 << 50.0 << 55.0 << "PBF_Min" << 15.0;
    // At 18 the fat limits are the PBF limits applied to the actual weight of 50, not the standard
    // weight of 55: 15 % and 25 % give 7.5 and 12.5.
    QTest::newRow("girl 18: PBF_Max") << false << 18 << 50.0 << 55.0 << "PBF_Max" << 25.0;
    QTest::newRow("girl 18: Fat_Min") << false << 18 << 50.0 << 55.0 << "Fat_Min" << 7.5;
    QTest::newRow("girl 18: Fat_Max") << false << 18 << 50.0 << 55.0 << "Fat_Max" << 12.5;
    QTest::newRow("girl 18: BMI_Min") << false << 18 << 50.0 << 55.0 << "BMI_Min" << 18.5;
    QTest::newRow("girl 18: BMI_Max") << false << 18 << 50.0 << 55.0 << "BMI_Max" << 23.9;
    QTest::newRow("boy 18: PBF_Min stays") << true << 18 << 50.0 << 55.0 << "PBF_Min" << 10.0;
    // 17: the teenage BMI table; fat from the PBF limits.
    QTest::newRow("boy 17: BMI_Min") << true << 17 << 60.0 << 60.0 << "BMI_Min" << 17.7;
    QTest::newRow("boy 17: BMI_Max") << true << 17 << 60.0 << 60.0 << "BMI_Max" << 23.8;
    // The same rule holds at 17: 10 % and 20 % of 60 kg give 6 and 12.
    QTest::newRow("boy 17: Fat_Min") << true << 17 << 60.0 << 60.0 << "Fat_Min" << 6.0;
    QTest::newRow("boy 17: Fat_Max") << true << 17 << 60.0 << 60.0 << "Fat_Max" << 12.0;
    QTest::newRow("girl 11: BMI_Max") << false << 11 << 40.0 << 40.0 << "BMI_Max" << 21.1;
    QTest::newRow("boy 11: BMI_Max") << true << 11 << 40.0 << 40.0 << "BMI_Max" << 20.3;
    QTest::newRow("girl 7: BMI_Min") << false << 7 << 25.0 << 25.0 << "BMI_Min" << 13.4;
    QTest::newRow("boy 7: BMI_Min") << true << 7 << 25.0 << 25.0 << "BMI_Min" << 13.9;
    // 6: teen and infant rows agree; infant ranges.
    QTest::newRow("child 6: BMI_Min") << true << 6 << 20.0 << 20.0 << "BMI_Min" << 13.1;
    QTest::newRow("child 6: BMI_Max") << false << 6 << 20.0 << 20.0 << "BMI_Max" << 16.2;
    QTest::newRow("child 6: PBF_Min") << false << 6 << 20.0 << 20.0 << "PBF_Min" << 28.0;
    QTest::newRow("child 6: PBF_Max") << true << 6 << 20.0 << 20.0 << "PBF_Max" << 38.0;
    QTest::newRow("child 6: WHR_Min") << true << 6 << 20.0 << 20.0 << "WHR_Min" << 0.95;
    QTest::newRow("child 6: WHR_Max") << true << 6 << 20.0 << 20.0 << "WHR_Max" << 1.05;
    QTest::newRow("child 6: Water_Min") << true << 6 << 20.0 << 20.0 << "Water_Min" << 10.0;
    QTest::newRow("child 6: Muscle_Max") << true << 6 << 20.0 << 20.0 << "Muscle_Max" << 13.64;
    QTest::newRow("child 6: SMM_Min") << true << 6 << 20.0 << 20.0 << "SMM_Min" << 5.8;
    QTest::newRow("child 6: Bone_Max") << true << 6 << 20.0 << 20.0 << "Bone_Max" << 0.88;
    QTest::newRow("child 6: Protein_Min") << true << 6 << 20.0 << 20.0 << "Protein_Min" << 2.43;
    // Fat_Max 7.6 is the infant PBF maximum of 38 % applied to 20 kg. The next row's fat control
    // instead uses 10 to 20 % and a standard weight halfway between 19.49 and 23.26.
    QTest::newRow("child 6: Fat_Max") << true << 6 << 20.0 << 20.0 << "Fat_Max" << 7.6;
    // The infant ranges come after the controls: fat control uses 10..20.
    QTest::newRow("boy 6: Fat_control") << true << 6 << 20.0 << 20.0 << "Fat_control"
                                        << (10 + 20) * 0.5 / 100 * (19.49 + 23.26) * 0.5 - 12;
    QTest::newRow("infant 5: BMI_Min") << true << 5 << 18.0 << 18.0 << "BMI_Min" << 14.0;
    QTest::newRow("infant 4: BMI_Max") << false << 4 << 16.0 << 16.0 << "BMI_Max" << 16.8;
    // 0: 18 and under without the growth tables, row 3-or-less, infants.
    QTest::newRow("baby 0: Weight_Max") << false << 0 << 8.0 << 10.0 << "Weight_Max" << 11.0;
    // At age 0 the received standard weight of 10 is kept, and the weight limits are 10 ± 10 %.
    QTest::newRow("baby 0: Standard_weight") << false << 0 << 8.0 << 10.0 << "Standard_weight" << 10.0;
    QTest::newRow("baby 0: BMI_Min") << false << 0 << 8.0 << 10.0 << "BMI_Min" << 14.4;
    QTest::newRow("baby 0: BMI_Max") << false << 0 << 8.0 << 10.0 << "BMI_Max" << 16.9;
    QTest::newRow("baby 0: PBF_Min") << false << 0 << 8.0 << 10.0 << "PBF_Min" << 28.0;
    QTest::newRow("baby 0: Fat_control") << false << 0 << 8.0 << 10.0 << "Fat_control" << 0.2 * 10 - 12;
    // 200 (no person): adult.
    QTest::newRow("200: PBF_Max") << false << 200 << 70.0 << 70.0 << "PBF_Max" << 28.0;
    QTest::newRow("200: BMI_Min") << true << 200 << 70.0 << 70.0 << "BMI_Min" << 18.5;
    // Age 200 takes the adult ranges, for example a weight maximum of 70 · 1.1 = 77.
    QTest::newRow("200: Weight_Max") << true << 200 << 70.0 << 70.0 << "Weight_Max" << 77.0;
    // Weight and standard weight of 0.
    QTest::newRow("weight 0: Fat_Max") << true << 40 << 0.0 << 0.0 << "Fat_Max" << 0.0;
    // Weight control is the standard weight minus the weight, so 0 − 70 = −70.
    QTest::newRow("standard weight 0: Weight_control") << true << 40 << 70.0 << 0.0 << "Weight_control" << -70.0;
}

void TestEvaluationSteps::normalRanges()
{
    QFETCH(bool, male);
    QFETCH(int, age);
    QFETCH(double, weight);
    QFETCH(double, standardWeight);
    QFETCH(QString, name);
    QFETCH(double, expected);
    ResultValues r;
    r.Weight = weight;
    r.Standard_weight = standardWeight;
    r.Fat = 12;
    // The ICW and ECW ranges are preset to show they survive. A Range lists Max before Min.
    r.ranges.ICW = {30, 20};
    r.ranges.ECW = {15, 10};
    computeNormalRanges(r, Subject{male, age});
    QVERIFY2(near(valueOf(r, name), expected), qPrintable(QString::number(valueOf(r, name), 'g', 17)));
    // The ICW and ECW limits are never recomputed.
    QCOMPARE(r.ranges.ICW.Max, 30.0);
    QCOMPARE(r.ranges.ECW.Min, 10.0);
}

void TestEvaluationSteps::growthRanges_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("weightMax");
    QTest::addColumn<double>("weightMin");
    QTest::addColumn<double>("standardWeight");
    QTest::addColumn<double>("weightControl");
    // In each growth row the standard weight is the midpoint of the table range, and the control
    // is that midpoint minus the weight: (38.61 + 29.66) / 2 = 34.135, and 34.135 − 35 = −0.865.
    QTest::newRow("boy 10, 35 kg") << true << 10 << 35.0 << 38.61 << 29.66 << 34.135 << -0.865;
    QTest::newRow("girl 3") << false << 3 << 14.0 << 15.25 << 13.11 << 14.18 << 0.18;
    QTest::newRow("boy 17") << true << 17 << 60.0 << 67.51 << 54.77 << 61.14 << 1.14;
    // Age 18 reads the age-17 column of the tables for both sexes.
    QTest::newRow("boy 18 reads the 17 column") << true << 18 << 60.0 << 67.51 << 54.77 << 61.14 << 1.14;
    QTest::newRow("girl 18 reads the 17 column") << false << 18 << 50.0 << 56.11 << 46.9 << 51.505 << 1.505;
    QTest::newRow("girl 12") << false << 12 << 40.0 << 46.42 << 36.04 << 41.23 << 1.23;
}

void TestEvaluationSteps::growthRanges()
{
    QFETCH(bool, male);
    QFETCH(int, age);
    QFETCH(double, weight);
    QFETCH(double, weightMax);
    QFETCH(double, weightMin);
    QFETCH(double, standardWeight);
    QFETCH(double, weightControl);
    ResultValues r;
    r.Weight = weight;
    r.Standard_weight = 80; // adult rule from the height, replaced for children
    computeNormalRanges(r, Subject{male, age});
    // The weight limits come straight from the tables, so they are compared exactly rather than
    // with near.
    QCOMPARE(r.ranges.Weight.Max, weightMax);
    QCOMPARE(r.ranges.Weight.Min, weightMin);
    QVERIFY(near(r.Standard_weight, standardWeight));
    QVERIFY(near(r.Weight_control, weightControl));
}

void TestEvaluationSteps::growthTablesSkippedBelowAgeThree_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("logged");
    // Ages 0 and 19 fall outside the tables without a log line, while ages 1, 2 and the negative
    // ages log one.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("-1") << -1 << true;
    QTest::newRow("-5") << -5 << true;
    QTest::newRow("19 never reaches the tables") << 19 << false;
}

// Ages without a column keep the range of the standard weight, as at age 0,
// and the log says why.
void TestEvaluationSteps::growthTablesSkippedBelowAgeThree()
{
    QFETCH(int, age);
    QFETCH(bool, logged);
    // None of these ages has a column in the growth tables.
    QCOMPARE(growth::columnForAge(age), -1);
    // Debug output is switched on only here, so the expected message can be matched.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.evaluation.debug=true"));
    if (logged)
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("年龄不在儿童生长表范围(3-18岁),不按百分位计算体重范围,年龄=%1")
                                            .arg(age)));
    ResultValues r;
    r.Weight = 9;
    r.Standard_weight = 10;
    // Both sexes are checked only when no message is expected. ignoreMessage covers a single
    // message, so a second call that logged again would fail the test.
    for (const bool male : {true, false}) {
        computeNormalRanges(r, Subject{male, age});
        // Without a column the weight range is the standard weight of 10 ± 10 %, which is 9 to 11,
        // and the control is 10 − 9 = 1.
        QVERIFY(near(r.ranges.Weight.Max, 11.0));
        QVERIFY(near(r.ranges.Weight.Min, 9.0));
        QCOMPARE(r.Standard_weight, 10.0);
        QVERIFY(near(r.Weight_control, 1.0));
        if (logged)
            break;
    }
    // Restores the quiet setting from initTestCase for the tests that follow.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.evaluation.debug=false"));
}

// ---------------------------------------------------------------- classification

void TestEvaluationSteps::bodyType_data()
{
    QTest::addColumn<double>("bmi");
    QTest::addColumn<double>("pbf");
    QTest::addColumn<QString>("code");
    // BMI 18.5 .. 23.9, PBF 10 .. 20
    QTest::newRow("both at a limit") << 23.9 << 10.0 << "5";
    QTest::newRow("both at the other limit") << 18.5 << 20.0 << "5";
    QTest::newRow("high, high") << 24.0 << 20.1 << "7";
    QTest::newRow("high, normal") << 24.0 << 15.0 << "8";
    // Any value above the maximum counts as high, even 23.900001.
    QTest::newRow("just above, low") << 23.900001 << 9.9 << "9";
    QTest::newRow("normal, high") << 20.0 << 25.0 << "4";
    QTest::newRow("normal, low") << 20.0 << 5.0 << "6";
    QTest::newRow("low, high") << 18.4 << 20.1 << "1";
    QTest::newRow("low, normal") << 18.4 << 15.0 << "2";
    QTest::newRow("low, low") << 0.0 << 0.0 << "3";
    // A NaN in either input gives an empty code.
    QTest::newRow("BMI not a number") << qQNaN() << 15.0 << "";
    QTest::newRow("PBF not a number") << 20.0 << qQNaN() << "";
}

void TestEvaluationSteps::bodyType()
{
    QFETCH(double, bmi);
    QFETCH(double, pbf);
    QFETCH(QString, code);
    // The ranges passed are BMI 18.5 to 23.9 and PBF 10 to 20, each written Max first.
    QCOMPARE(bodyTypeCode(bmi, Range{23.9, 18.5}, pbf, Range{20, 10}), code);
}

void TestEvaluationSteps::liverRiskBands_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<double>("fat");
    QTest::addColumn<int>("risk");
    // These are the band starts for men and women. Reaching start i gives a risk of 10 · (i + 1),
    // so a man with 16.55 % fat gets 50, and one with 16.54 % gets 40.
    const double m[] = {10.0, 11.9, 13.6, 14.9, 16.55, 16.8, 17.7, 19.3, 22.0};
    const double f[] = {10.6, 13.0, 14.7, 16.1, 17.45, 18.4, 20.1, 22.0, 24.9};
    for (int i = 0; i < 9; ++i) {
        QTest::addRow("man %g", m[i]) << true << m[i] << 10 * (i + 1);
        QTest::addRow("man below %g", m[i]) << true << m[i] - 0.01 << 10 * i;
        QTest::addRow("woman %g", f[i]) << false << f[i] << 10 * (i + 1);
        QTest::addRow("woman below %g", f[i]) << false << f[i] - 0.01 << 10 * i;
    }
    // Below the first band the risk is 0, and beyond the last band it stays at 90.
    QTest::newRow("man 0") << true << 0.0 << 0;
    QTest::newRow("man negative") << true << -3.0 << 0;
    QTest::newRow("woman 100") << false << 100.0 << 90;
    // A NaN fat value returns the third argument, the previous risk, which is 30 here.
    QTest::newRow("not a number keeps the previous") << true << qQNaN() << 30;
}

void TestEvaluationSteps::liverRiskBands()
{
    QFETCH(bool, male);
    QFETCH(double, fat);
    QFETCH(int, risk);
    QCOMPARE(liverRisk(fat, male, 30), risk);
}

void TestEvaluationSteps::bodyAgeFromScore_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("bodyAge");
    // The rows fit this rule: a score above 80 scales the age by 80 / score, a score below 75
    // scales it by 75 / score, and a score from 75 to 80 keeps the age. The result is then clamped
    // to age ± 5 and truncated. For example, 40 · 80 / 100 = 32 is clamped to 35, and 40 · 80 / 85
    // ≈ 37.6 truncates to 37.
    QTest::newRow("40, 100: 32 clamped to 35") << 40 << 100.0 << 35;
    QTest::newRow("40, 70: 42.86 truncated") << 40 << 70.0 << 42;
    QTest::newRow("40, 75 keeps") << 40 << 75.0 << 40;
    QTest::newRow("40, 80 keeps") << 40 << 80.0 << 40;
    QTest::newRow("40, 85: 37.6") << 40 << 85.0 << 37;
    QTest::newRow("40, 60: 50 clamped to 45") << 40 << 60.0 << 45;
    QTest::newRow("40, 0: most a low score adds") << 40 << 0.0 << 45;
    QTest::newRow("40, -10") << 40 << -10.0 << 45;
    // Age 0 gives 0 for scores of 50 and 100, but 5 for a score of 0.
    QTest::newRow("0, 0") << 0 << 0.0 << 5;
    QTest::newRow("0, 100") << 0 << 100.0 << 0;
    QTest::newRow("0, 50") << 0 << 50.0 << 0;
    // Truncation goes towards zero: −5 · 75 / 50 = −7.5 becomes −7, which lies inside the clamp
    // range of −10 to 0.
    QTest::newRow("-5, 50: -7.5 truncated towards zero") << -5 << 50.0 << -7;
    QTest::newRow("-5, 100") << -5 << 100.0 << -4;
    QTest::newRow("200, 100") << 200 << 100.0 << 195;
    QTest::newRow("40, tiny score") << 40 << 1e-300 << 45;
    QTest::newRow("40, huge score") << 40 << 1e300 << 35;
    // A NaN score keeps the age unchanged.
    QTest::newRow("40, not a number") << 40 << qQNaN() << 40;
    // At both int limits the test expects the age back unchanged for these scores.
    QTest::newRow("near the int limit") << std::numeric_limits<int>::max() << 100.0
                                        << std::numeric_limits<int>::max();
    QTest::newRow("near the lower int limit") << std::numeric_limits<int>::min() << 50.0
                                              << std::numeric_limits<int>::min();
}

void TestEvaluationSteps::bodyAgeFromScore()
{
    QFETCH(int, age);
    QFETCH(double, score);
    QFETCH(int, bodyAge);
    QCOMPARE(evaluation::bodyAge(age, score), bodyAge);
}

// ---------------------------------------------------------------- water and segments

void TestEvaluationSteps::segmentImpedancesFromChannels_data()
{
    QTest::addColumn<double>("t5kch1");
    QTest::addColumn<double>("ra5");
    QTest::addColumn<bool>("derived");
    // The channels produce segment impedances only when the 5 kHz RA impedance was not received,
    // and an RA5 of 0.000005 still counts as not received.
    QTest::newRow("channels and no segmental impedances") << 500.0 << 0.0 << true;
    QTest::newRow("RA5 below the threshold") << 500.0 << 0.000005 << true;
    QTest::newRow("RA5 received") << 500.0 << 310.0 << false;
    QTest::newRow("no channel impedances") << 0.0 << 0.0 << false;
    // A T5KCH1 of 0.00001 counts as no channel data, so nothing is derived.
    QTest::newRow("T5KCH1 at the threshold") << 0.00001 << 0.0 << false;
}

void TestEvaluationSteps::segmentImpedancesFromChannels()
{
    QFETCH(double, t5kch1);
    QFETCH(double, ra5);
    QFETCH(bool, derived);
    ResultValues r;
    // Six channel impedances, set the same at every frequency; the rows vary only channel 0 at 5
    // kHz.
    const double c[6] = {500, 520, 300, 260, 330, 340};
    for (int f = 0; f < FrequencyCount; ++f)
        for (int ch = 0; ch < ChannelCount; ++ch)
            r.channel[f][ch] = c[ch];
    r.channel[F5][0] = t5kch1;
    r.impedance[F5][RA] = ra5;
    deriveSegmentImpedances(r);
    if (derived) {
        // The checks cover 50 kHz and one 500 kHz segment, so derivation reaches frequencies
        // beyond the 5 kHz values that decide it.
        QCOMPARE(r.impedance[F50][RA], 245.0);
        QCOMPARE(r.impedance[F50][LA], 230.0);
        QCOMPARE(r.impedance[F50][TR], 230.0);
        QCOMPARE(r.impedance[F50][RL], 215.0);
        QCOMPARE(r.impedance[F50][LL], 220.0);
        QCOMPARE(r.impedance[F500][LL], 220.0);
    } else {
        // When nothing is derived, the received RA5 stays and the 50 kHz segments remain 0.
        QCOMPARE(r.impedance[F5][RA], ra5);
        QCOMPARE(r.impedance[F50][RA], 0.0);
        QCOMPARE(r.impedance[F50][LA], 0.0);
    }
}

void TestEvaluationSteps::segmentWaterAndOedema_data()
{
    QTest::addColumn<double>("z50");     // 50 kHz impedance of every segment
    QTest::addColumn<double>("trMuscle");
    QTest::addColumn<QVector<double>>("edema"); // RA, LA, TR, RL, LL
    // Edema 0.38; muscles RA 2, LA 3, RL 7, LL 8.
    QTest::newRow("impedance 300: k = 1") << 300.0 << 25.0
                                          << QVector<double>{0.36, 0.36, 0.35, 0.36, 0.36};
    // The rows fit edema = 1 − k · (1 − Edema) − offset, where the offset is 0.02 for a limb and
    // 0.03 for the trunk. With k = 1 at 300 Ω that gives 1 − 0.62 − 0.02 = 0.36 for a limb; at 600
    // Ω, k is 1.1.
    QTest::newRow("impedance 600: k = 1.1") << 600.0 << 25.0
                                            << QVector<double>{1 - 1.1 * 0.62 - 0.02, 1 - 1.1 * 0.62 - 0.02,
                                                               1 - 1.1 * 0.62 - 0.03, 1 - 1.1 * 0.62 - 0.02,
                                                               1 - 1.1 * 0.62 - 0.02};
    // Without impedances, each segment gets the whole-body 0.38 times a factor of its own, for
    // example 0.998 for the right arm.
    QTest::newRow("composition without impedances")
        << 0.0 << 25.0
        << QVector<double>{0.998 * 0.38, 0.997 * 0.38, 1.025 * 0.38, 0.993 * 0.38, 0.992 * 0.38};
    // With neither impedances nor a trunk muscle, every edema value is 0.
    QTest::newRow("neither: all 0") << 0.0 << 0.0 << QVector<double>{0, 0, 0, 0, 0};
}

void TestEvaluationSteps::segmentWaterAndOedema()
{
    QFETCH(double, z50);
    QFETCH(double, trMuscle);
    QFETCH(QVector<double>, edema);
    ResultValues r;
    r.Edema = 0.38;
    // Segment order here is RA, LA, TR, RL, LL, and each segment's water is 10 plus its index.
    const double muscle[SegmentCount] = {2, 3, trMuscle, 7, 8};
    for (int s = 0; s < SegmentCount; ++s) {
        r.impedance[F50][s] = z50;
        r.segment[s].muscle = muscle[s];
        r.segment[s].water = 10.0 + s;
        // Values that must not survive when nothing can be computed.
        r.segment[s].edema = r.segment[s].ICW = r.segment[s].ECW = 99;
    }
    segmentWater(r);
    for (int s = 0; s < SegmentCount; ++s) {
        QVERIFY2(near(r.segment[s].edema, edema[s]), qPrintable(QString::number(r.segment[s].edema, 'g', 17)));
        // Where edema is 0, ICW and ECW must both come out 0, replacing the 99 placeholders.
        const double water = edema[s] == 0 ? 0 : 10.0 + s;
        // ECW is edema times water and ICW is the rest: for the right arm at 300 Ω, 0.36 · 10 =
        // 3.6 and 6.4.
        QVERIFY(near(r.segment[s].ECW, edema[s] * water));
        QVERIFY(near(r.segment[s].ICW, water - edema[s] * water));
    }
}

void TestEvaluationSteps::asmi_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("stored");
    // Limb muscle 17.5 kg in all.
    QTest::newRow("170 cm") << 170.0 << "6.06";
    QTest::newRow("0 cm: empty") << 0.0 << "";
    // A height this small is treated like 0: hasASMI stays false and the column is empty.
    QTest::newRow("1e-200 cm: empty") << 1e-200 << "";
    // A negative height gives the same ASMI as 170 cm.
    QTest::newRow("negative") << -170.0 << "6.06";
}

void TestEvaluationSteps::asmi()
{
    QFETCH(double, height);
    QFETCH(QString, stored);
    ResultValues r;
    r.Height = height;
    r.segment[LA].muscle = 2.5;
    r.segment[RA].muscle = 2.5;
    r.segment[LL].muscle = 6.0;
    r.segment[RL].muscle = 6.5;
    // hasASMI records whether a value was computed, and the stored column is empty when it is
    // false.
    computeASMI(r);
    QCOMPARE(r.hasASMI, !stored.isEmpty());
    QCOMPARE(resultColumnValue(r, QStringLiteral("ASMI")).toString(), stored);
}

void TestEvaluationSteps::overHydrationAndDryWeight()
{
    ResultValues r;
    r.LBM = 50;
    r.Fat = 15;
    r.Water = 36;
    hydration(r);
    // The expected values satisfy DW = LBM + Fat − OH: 50 + 15 − 1.472 = 63.528.
    QVERIFY(near(r.OH, 1.472));
    QVERIFY(near(r.DW, 63.528));
}

// ---------------------------------------------------------------- diagnosis

void TestEvaluationSteps::diagnosis_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("values");  // "normal", "high", "low", "fat high only", "at limits"
    QTest::addColumn<double>("weightMax");
    QTest::addColumn<double>("right");    // right side limb muscle; the left side is 20
    QTest::addColumn<QString>("text");

    // Only the exact names "English" and "português" select those languages. Anything else,
    // including "english" and the empty string, gives Chinese.
    const QString zh = QStringLiteral("简体中文"), pt = QStringLiteral("português");
    // The Chinese text has no limb balance clause, so the limb muscles play no part in it.
    const QString zhNormal = QStringLiteral("身体脂肪正常，骨质正常，水分正常，蛋白质正常，肌肉正常，");
    const QString enNormal = QStringLiteral("Normal storage fat in the body,normal mineral in the body,"
                                            "normal water retention in the body,normal protein in the body,");
    const QString ptNormal = QStringLiteral("Gordura normal de armazenamento no corpo,mineral normal no corpo,"
                                            "retenção normal de água no corpo,proteína normal no corpo,");
    const QString enBalance = QStringLiteral("with balance between left and right limbs of the body.");
    const QString enImbalance = QStringLiteral("with imbalance between left and right limbs of the body.");
    const QString ptBalance = QStringLiteral("com equilíbrio entre os membros esquerdo e direito do corpo.");
    const QString ptImbalance = QStringLiteral("com desequilíbrio entre os membros esquerdo e direito do corpo.");

    QTest::newRow("zh normal") << zh << "normal" << 77.0 << 21.9 << zhNormal;
    QTest::newRow("zh at limits") << zh << "at limits" << 77.0 << 21.9 << zhNormal;
    QTest::newRow("zh high") << zh << "high" << 77.0 << 21.9
                             << QStringLiteral("身体脂肪偏高，骨质偏高，水分偏高，蛋白质偏高，肌肉较发达，有浮肿可能，");
    QTest::newRow("zh low") << zh << "low" << 77.0 << 21.9
                            << QStringLiteral("身体脂肪偏低，骨质偏低，水分偏低，蛋白质偏低，骨骼肌含量偏低，");
    QTest::newRow("zh judges PBF, not fat") << zh << "fat high only" << 77.0 << 21.9 << zhNormal;
    QTest::newRow("zh limbs play no part") << zh << "normal" << 77.0 << 40.0 << zhNormal;
    // A weight maximum of 20 or less yields no text at all in every language, while 20.01 is
    // enough for a full text.
    QTest::newRow("zh weight limit 20") << zh << "normal" << 20.0 << 21.9 << "";
    QTest::newRow("zh weight limit 20.01") << zh << "normal" << 20.01 << 21.9 << zhNormal;
    QTest::newRow("empty language is Chinese") << "" << "normal" << 77.0 << 21.9 << zhNormal;
    QTest::newRow("english in lower case is Chinese") << "english" << "normal" << 77.0 << 21.9 << zhNormal;

    // Balance compares the left side's 20 with the right side. The rows fit a limit of 1.1 on the
    // ratio of larger to smaller: 22 and 18.2 pass, while 22.1 and 18.1 (20 / 18.1 ≈ 1.105) do
    // not.
    QTest::newRow("en normal, 20 and 21.9 balanced") << "English" << "normal" << 77.0 << 21.9 << enNormal + enBalance;
    QTest::newRow("en at limits") << "English" << "at limits" << 77.0 << 21.9 << enNormal + enBalance;
    QTest::newRow("en 20 and 22: on the boundary, balanced") << "English" << "normal" << 77.0 << 22.0
                                                              << enNormal + enBalance;
    QTest::newRow("en 20 and 22.1 imbalanced") << "English" << "normal" << 77.0 << 22.1 << enNormal + enImbalance;
    QTest::newRow("en 20 and 18.2 balanced") << "English" << "normal" << 77.0 << 18.2 << enNormal + enBalance;
    QTest::newRow("en 20 and 18.1 imbalanced") << "English" << "normal" << 77.0 << 18.1 << enNormal + enImbalance;
    // High values add the edema clause. Unlike the Chinese high text, the English one has no
    // clause for high muscle.
    QTest::newRow("en high") << "English" << "high" << 77.0 << 21.9
                             << QStringLiteral("High storage fat in the body,high mineral in the body,"
                                               "high water retention in the body,high protein in the body,"
                                               "have mild edema,")
                                    + enBalance;
    QTest::newRow("en low") << "English" << "low" << 77.0 << 21.9
                            << QStringLiteral("Low storage fat in the body,low mineral in the body,"
                                              "low water retention in the body,low protein in the body,"
                                              "low skeletal muscle in the body,have mild dehydration,")
                                   + enBalance;
    // English judges fat by Fat, so it reports high fat here, while the Chinese row with the same
    // values judges by PBF and stays normal.
    QTest::newRow("en judges fat") << "English" << "fat high only" << 77.0 << 21.9
                                   << QStringLiteral("High storage fat in the body,normal mineral in the body,"
                                                     "normal water retention in the body,"
                                                     "normal protein in the body,")
                                          + enBalance;
    QTest::newRow("en weight limit 20") << "English" << "normal" << 20.0 << 21.9 << "";
    QTest::newRow("en weight limit 20.01") << "English" << "normal" << 20.01 << 21.9 << enNormal + enBalance;

    QTest::newRow("pt normal") << pt << "normal" << 77.0 << 21.9 << ptNormal + ptBalance;
    QTest::newRow("pt imbalanced") << pt << "normal" << 77.0 << 22.1 << ptNormal + ptImbalance;
    QTest::newRow("pt high") << pt << "high" << 77.0 << 21.9
                             << QStringLiteral("Alto armazenamento de gordura no corpo,alto teor de minerais no corpo,"
                                               "alta retenção de água no corpo,alta proteína no corpo,"
                                               "tem edema leve,")
                                    + ptBalance;
    QTest::newRow("pt low") << pt << "low" << 77.0 << 21.9
                            << QStringLiteral("Baixo armazenamento de gordura no corpo,"
                                              "baixo teor de minerais no corpo,baixa retenção de água no corpo,"
                                              "baixa proteína no corpo,músculo esquelético baixo no corpo,"
                                              "tem desidratação leve,")
                                   + ptBalance;
    QTest::newRow("pt weight limit 20") << pt << "normal" << 20.0 << 21.9 << "";
}

void TestEvaluationSteps::diagnosis()
{
    QFETCH(QString, language);
    QFETCH(QString, values);
    QFETCH(double, weightMax);
    QFETCH(double, right);
    QFETCH(QString, text);

    ResultValues r;
    // Range values are written Max first, then Min.
    Ranges &g = r.ranges;
    g.Weight = {weightMax, 10};
    g.Fat = {14, 7};
    g.PBF = {20, 10};
    g.Bone = {3.4, 2.8};
    g.Water = {46.2, 37.8};
    g.Protein = {11, 9};
    g.SMM = {33, 25};
    g.Edema = {0.35, 0.3};
    // Each item pairs a result field with its range and with a value inside that range.
    struct { double *v; Range rg; double normal; } items[] = {
        {&r.Fat, g.Fat, 10},     {&r.PBF, g.PBF, 15},         {&r.Bone, g.Bone, 3},  {&r.Water, g.Water, 40},
        {&r.Protein, g.Protein, 10}, {&r.SMM, g.SMM, 30}, {&r.Edema, g.Edema, 0.32},
    };
    // "at limits" puts Fat, Water and SMM on their maximum and the others on their minimum, so
    // both limits must count as normal.
    for (auto &i : items) {
        if (values == "high")
            *i.v = i.rg.Max + 0.01;
        else if (values == "low")
            *i.v = i.rg.Min - 0.01;
        else if (values == "at limits")
            *i.v = (i.v == &r.Fat || i.v == &r.Water || i.v == &r.SMM) ? i.rg.Max : i.rg.Min;
        else
            *i.v = i.normal;
    }
    // Fat alone rises just above its maximum of 14 while PBF stays at 15, which separates the Fat
    // judgement from the PBF one.
    if (values == "fat high only")
        r.Fat = 14.01;
    // Left side 20 (arm 5, leg 15), right side as given, halved exactly.
    r.segment[LA].muscle = 5;
    r.segment[LL].muscle = 15;
    // Splitting the right total evenly between arm and leg keeps the right side exactly equal to
    // the given value.
    r.segment[RA].muscle = right / 2;
    r.segment[RL].muscle = right / 2;
    QCOMPARE(diagnosisText(r, language), text);
}

QTEST_GUILESS_MAIN(TestEvaluationSteps)
#include "tst_evaluation_steps.moc"
