/*
 * Draws the lower part of a measurement form: trunk fat and liver risk, skeletal muscle, basal
 * metabolism, target weight with its three control amounts, and the impedance grid. Values come
 * from the FormResult in kilograms and are converted when the page prints pounds. The control
 * amounts and the impedance grid test their own Print switch here and log a line when it is off;
 * every other item is passed to page.item together with its off-log text.
 */
#include "formsteps.h"

#include <QDebug>

namespace formprint {

using C = storage::ResultColumn;

namespace {

QString c(const char *column)
{
    return QString::fromLatin1(column);
}

// A control amount: "+" before an amount to gain, 15 units left of it; a
// loss or nothing to change without a sign of its own.
void controlText(FormPage &page, const char *prefix, double kilograms, const char *offLog)
{
    const PositionSet &set = page.positions();
    const QString p = QString::fromLatin1(prefix);
    if (!set.isOn(p + QLatin1String("Print"))) {
        qDebug().noquote() << QString::fromUtf8(offLog);
        return;
    }
    // The conversion happens before the sign test, so the test and the printed number agree.
    // Pounds are formatted with f1 and kilograms with g.
    const double amount = page.pounds() ? kilograms * PoundsPerKilogram : kilograms;
    const QString number = page.pounds() ? f1(amount) : g(amount);
    const double x = set.number(p + QLatin1Char('X'));
    const double y = set.number(p + QLatin1Char('Y'));
    // Only a strictly positive amount gets the plus sign. At a scale of 2 the number lands 30
    // units right of the sign, and a zero prints bare at x.
    if (amount > 0.0) {
        page.textAt(x, y, QStringLiteral("+"));
        page.textAt(x + 15 * page.scale(), y, number);
    } else {
        page.textAt(x, y, number);
    }
}

} // namespace

void drawTrunkFatAndLiverRisk(FormPage &page, const FormResult &r, const FormJob &job)
{
    const double trunkFat = r.value(C::TR_fat);
    page.item(c("Trunkfat"), page.pounds() ? f2(trunkFat * PoundsPerKilogram) : g(trunkFat), thX(),
              QStringLiteral("不打印躯干脂肪"));
    // The percent sign follows the number after a space. Only the exact language text "English"
    // picks the English caption; any other language gets the Chinese one.
    const QString risk = g(r.value(C::LiverRisk)) + QStringLiteral(" %");
    page.item(c("LiverRisk"),
              (job.language == QLatin1String("English") ? QStringLiteral("Fatty liver risk ")
                                                        : QStringLiteral("脂肪肝风险度 "))
                  + risk,
              thX(), QStringLiteral("不打印脂肪肝风险度"));
}

void drawSkeletalMuscle(FormPage &page, const FormResult &r)
{
    page.item(c("SMM"), skeletalMuscleText(page, r), thX(2), QStringLiteral("不打印骨骼肌"));
}

// Shared by the skeletal muscle item and any other caller that needs the same text. Pounds use f2
// and kilograms use g.
QString skeletalMuscleText(const FormPage &page, const FormResult &r)
{
    const double smm = r.value(C::SMM);
    return page.pounds() ? f2(smm * PoundsPerKilogram) : g(smm);
}

QString metabolismText(const FormResult &r)
{
    return g(r.value(C::BMR));
}

void drawTargetAndControls(FormPage &page, const FormResult &r)
{
    const double target = r.value(C::Standard_weight);
    page.item(c("WeightTarget"), page.pounds() ? f1(target * PoundsPerKilogram) : g(target), {},
              QStringLiteral("不打印目标体重"));
    // The three controls print in this order, each by its own prefix's Print, X and Y columns.
    controlText(page, "WeightControl", r.value(C::Weight_control), "不打印体重控制");
    controlText(page, "FatControl", r.value(C::Fat_control), "不打印脂肪控制量");
    controlText(page, "MuscleControl", r.value(C::Muscle_control), "不打印肌肉控制量");
}

void drawMetabolismAndImpedance(FormPage &page, const FormResult &r)
{
    page.item(c("BMR"), metabolismText(r), thY(2), QStringLiteral("不打印BMR"));

    const PositionSet &set = page.positions();
    if (!set.isOn(c("ImpedancePrint"))) {
        qDebug().noquote() << QStringLiteral("不打印Impedance");
        return;
    }
    // This runs after the BMR item is placed, so the BMR item is drawn before the page switches to
    // its small size.
    page.setSmallSize();
    // Frequencies down, segments across.
    const double d = page.scale();
    const double x = set.number(c("ImpedanceX"));
    const double y = set.number(c("ImpedanceY"));
    // Rows step 22 units down per frequency and columns 40 units across per segment, both times
    // the scale. At scale 1, row 2 and column 3 sit at x+120, y+44.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const double ohms = r.value(storage::impedanceColumn(storage::Frequency(row), storage::Segment(column)));
            page.textAt(x + column * 40 * d, y + row * 22 * d, g(ohms), thX(3));
        }
    }
}

} // namespace formprint
