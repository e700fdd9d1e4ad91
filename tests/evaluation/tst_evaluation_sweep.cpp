// Every age from -5 to 200 with both sexes and the awkward scores, heights
// and weights, through the whole evaluation and the row. Built with the
// address and undefined-behaviour sanitizers: any out-of-range read,
// overflow or undefined conversion ends the run.

#include "evaluator.h"
#include "growthtables.h"
#include "samples.h"

#include <QLoggingCategory>
#include <QtTest>

#include <cmath>

using namespace evaluation;

// Runs the single sweep and its setup as Qt test slots; the class holds no state.
class TestEvaluationSweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sweep();
};

void TestEvaluationSweep::initTestCase()
{
    // Silences the qx.evaluation debug category for the thousands of evaluations below.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.evaluation.debug=false"));
}

namespace {

// Returns an empty string when all checks pass, else a description of the first failed one; age,
// score and height are the inputs the sweep used.
QString check(const Evaluation &e, int age, double score, double height)
{
    if (!e.ok())
        return QStringLiteral("not evaluated: ") + e.problem;
    const ResultValues &r = e.values;
    const QVariantList row = resultRowValues(r);
    // The row has exactly 162 values for every input.
    if (row.size() != 162)
        return QStringLiteral("%1 values").arg(row.size());
    for (int i = 0; i < row.size(); ++i) {
        // Lower-casing catches NaN, inf and -inf in any spelling, in any column.
        const QString t = row.at(i).toString().toLower();
        if (t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf")))
            return QStringLiteral("column %1 holds %2").arg(resultColumnNames().at(i), t);
    }
    const QString asmi = resultColumnValue(r, QStringLiteral("ASMI")).toString();
    // ASMI is empty exactly when the input height is 0.
    if (asmi.isEmpty() != (height == 0))
        return QStringLiteral("ASMI \"%1\"").arg(asmi);
    // String comparison on one character, so only the digits 1 to 9 pass.
    if (r.BodyType.size() != 1 || r.BodyType < QLatin1String("1") || r.BodyType > QLatin1String("9"))
        return QStringLiteral("body type \"%1\"").arg(r.BodyType);
    if (r.LiverRisk < 0 || r.LiverRisk > 90 || r.LiverRisk % 10 != 0)
        return QStringLiteral("liver risk %1").arg(r.LiverRisk);
    // E.g. age 30 allows 25 to 35, and a score of 0 must give 35.
    if (r.Body_age < age - 5 || r.Body_age > age + 5)
        return QStringLiteral("body age %1").arg(r.Body_age);
    if (score == 0 && r.Body_age != age + 5)
        return QStringLiteral("body age %1 for score 0").arg(r.Body_age);
    const QVariant stored = resultColumnValue(r, QStringLiteral("Body_age"));
    // From body age 150 up, the column holds the input age as a number; below it, the body age as
    // text, e.g. "42".
    if (r.Body_age >= 150 ? stored != QVariant(age) : stored != QVariant(QString::number(r.Body_age)))
        return QStringLiteral("stored body age %1").arg(stored.toString());
    // A BMI at every height above 0 (also at 105 cm or less), none without one.
    const double m = r.Height / 100.0;
    // Uses the stored Height and Weight: 70 kg at 175 cm gives 70 / 1.75² ≈ 22.857, and the
    // tolerance allows only rounding.
    if (r.Height > 0 ? std::abs(r.BMI - r.Weight / (m * m)) > 1e-9 : r.BMI != 0)
        return QStringLiteral("BMI %1 at %2 cm").arg(r.BMI).arg(height);
    const int column = growth::columnForAge(age);
    // Compared exactly, so 110% of the standard weight must be computed the same way.
    if (column < 0 && r.ranges.Weight.Max != r.Standard_weight * 1.1)
        return QStringLiteral("weight range %1 without a growth column").arg(r.ranges.Weight.Max);
    // Older ages with a growth column are not checked here.
    if (column >= 0 && age <= 18 && r.ranges.Weight.Max != growth::table(e.subject.male).upperWeight[column])
        return QStringLiteral("weight range %1 from the growth column").arg(r.ranges.Weight.Max);
    return QString();
}

} // namespace

void TestEvaluationSweep::sweep()
{
    const double scores[] = {0, 50, 75, 80, 100};
    const double heights[] = {0, 105, 105.1, 175};
    const double weights[] = {0, 70};
    const QString languages[] = {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português")};
    // Also steers the serial/TCP choice; a QFAIL returns before it counts the failing case.
    int evaluated = 0;
    for (int age = -5; age <= 200; ++age) {
        for (const bool male : {true, false}) {
            for (const double score : scores) {
                for (const double height : heights) {
                    for (const double weight : weights) {
                        const QString h = QString::number(height), w = QString::number(weight);
                        const QString s = QString::number(score);
                        // Serial and TCP in turn; every other serial result
                        // derives its segment impedances from the channels.
                        const bool serial = (age + evaluated) % 2 == 0;
                        EvaluationInput in = serial ? samples::serialCollection() : samples::networkCollection();
                        in.context.pcControl = true;
                        // The +5 puts age -5 at index 0, so the index is never negative.
                        in.context.language = languages[(age + 5) % 3];
                        RegisteredPerson p = samples::lockedMan(age, height);
                        p.sex = male ? QStringLiteral("男") : QStringLiteral("Feminino");
                        in.lockedPerson = p;
                        if (serial) {
                            // Fields 11, 12 and 26 carry height, weight and score; the network
                            // record takes them in 5, 6 and 22.
                            in.texts.wholeData = samples::serialWholeBody({{11, h}, {12, w}, {26, s}});
                            // -4 % 4 is 0 in C++, so negative multiples of four also take the
                            // placeholder.
                            if (age % 4 == 0)
                                in.texts.impData = segmentPlaceholder();
                        } else {
                            in.texts.wholeDataNet = samples::networkResult({{5, h}, {6, w}, {22, s}});
                        }
                        const Evaluation e = evaluate(in);
                        const QString problem = check(e, age, score, height);
                        if (!problem.isEmpty())
                            QFAIL(qPrintable(QStringLiteral("age %1, %2, score %3, %4 cm, %5 kg, %6: %7")
                                                 .arg(age)
                                                 .arg(male ? "male" : "female")
                                                 .arg(score)
                                                 .arg(height)
                                                 .arg(weight)
                                                 .arg(serial ? "serial" : "TCP", problem)));
                        ++evaluated;
                    }
                }
            }
        }
    }
    // 206 ages × 2 sexes × 5 scores × 4 heights × 2 weights = 16,480.
    QCOMPARE(evaluated, 206 * 2 * 5 * 4 * 2);
}

QTEST_GUILESS_MAIN(TestEvaluationSweep)
#include "tst_evaluation_sweep.moc"
