/*
 * Draws the parts of the result section that only the K3, K4, K2 and water forms carry, and draws
 * nothing for any other form. drawSheetSection picks the form's routine from job.form(). Each
 * routine reads rows and starts from page.positions() and multiplies form units by page.scale() to
 * get printer pixels. Bars come from the bars.h helpers, so each bar is placed and shortened like
 * the main result bars. The range texts sit in one column, 300 (K3) or 320 scaled units right of
 * LineStartX, and only print when the LineNormalPrint switch is on. Values print in pounds when
 * page.pounds() is set, otherwise in kilograms.
 */
#include "bars.h"
#include "formsteps.h"

#include <QDebug>

namespace formprint {

using C = storage::ResultColumn;

namespace {

// Turns a Latin-1 column name into the QString key that PositionSet lookups expect.
QString c(const char *column)
{
    return QString::fromLatin1(column);
}

// A column of range texts beside the bar rows: each at `x` (with the moves
// and thmove once) and its row's y (with Ymove).
struct RangeText
{
    double y;
    QString text;
};

// Each entry is drawn on its own, so their order in the vector does not matter; an empty vector
// draws nothing.
void drawRanges(FormPage &page, double x, const QVector<RangeText> &ranges)
{
    for (const RangeText &range : ranges)
        page.textAt(x, range.y, range.text, thX());
}

// Range with one decimal on each limit; range2 gives two decimals and is only used for the WHR
// limits.
QString range1(double lower, double upper)
{
    return range(f1(lower), f1(upper));
}

QString range2(double lower, double upper)
{
    return range(f2(lower), f2(upper));
}

// The fat-mass bar and the range texts of the K3 form.
void drawK3Section(FormPage &page, const FormResult &r, const FormJob &job)
{
    const PositionSet &set = page.positions();
    const double d = page.scale();
    auto v = [&r](C column) { return r.value(column); };
    const bool lb = page.pounds();
    const double start = set.number(c("LineStartX"));
    const double pbfY = set.number(c("PBFLineY"));

    qDebug() << "printing BCA-K3 fat line";
    const QString fat = lb ? f1(r.lb(C::Fat)) : g(v(C::Fat));
    // Fat is measured against r.FatMin and r.FatMax: with min 10, max 20 and fat 15 the middle is
    // 15, the deviation 0, and the bar gets the BaseLine length before clearOfColumn shortens it
    // to keep the value left of the range column.
    const int length = clearOfColumn(page, deviationBarLength(set, rangeDeviation(v(C::Fat), r.FatMin, r.FatMax)), fat,
                                     8 * d, rangeColumn(page, job));
    // The fat bar takes its own row 30 units below the PBF row; its text goes 5 units below the
    // bar's top, inside the 6-unit bar height.
    drawBlockBar(page, pbfY + 30 * d, length, 6 * d);
    page.textAt(length + start + 8 * d, pbfY + 35 * d, fat, thX());

    qDebug() << "printing BCA-K3 normal";
    // Only the range column depends on this switch; the fat bar above is already drawn either way.
    if (!set.isOn(c("LineNormalPrint"))) {
        qDebug().noquote() << QStringLiteral("不打印线条");
        return;
    }
    const double weightLb = r.lb(C::Weight);
    auto y = [&set](const char *row) { return set.number(c(row)); };
    // k turns the stored kilogram limits into pounds. Bone and water in pounds are instead derived
    // from the weight in pounds: at 150 lb, bone runs 6.75 to 8.25 and water 81 to 99 before
    // formatting.
    const double k = lb ? PoundsPerKilogram : 1.0;
    // BMI uses the fixed range 18.5 to 23.9, the same one its bar is measured against.
    drawRanges(page, start + 300 * d,
               {{y("BMILineY"), range1(18.5, 23.9)},
                {y("WHRLineY"), range2(v(C::WHR_Min), v(C::WHR_Max))},
                {pbfY, range1(v(C::PBF_Min), v(C::PBF_Max))},
                {y("WeightLineY"), range1(v(C::Weight_Min) * k, v(C::Weight_Max) * k)},
                {y("MuscleLineY"), range1(v(C::Muscle_Min) * k, v(C::Muscle_Max) * k)},
                {pbfY + 30 * d, range1(r.FatMin * k, r.FatMax * k)},
                {y("BoneLineY"),
                 lb ? range1(0.045 * weightLb, 0.055 * weightLb) : range1(v(C::Bone_Min), v(C::Bone_Max))},
                {y("WaterLineY"), lb ? range1(0.9 * 0.6 * weightLb, 1.1 * 0.6 * weightLb)
                                     : range1(v(C::Water_Min), v(C::Water_Max))}});
}

// The protein, fat-mass and trunk-fat bars of the K4 form, drawn whatever
// the switches, and its column of nine ranges; each bar's value clear of
// the column.
void drawK4Section(FormPage &page, const FormResult &r, const FormJob &job)
{
    const PositionSet &set = page.positions();
    const double d = page.scale();
    auto v = [&r](C column) { return r.value(column); };
    const bool lb = page.pounds();
    const double start = set.number(c("LineStartX"));
    const double smmY = set.number(c("SMMLineY"));
    const double pbfY = set.number(c("PBFLineY"));

    qDebug() << "printing BCA-K4 lines";
    const double column = rangeColumn(page, job);
    // Every K4 bar shares the one range column computed above, so each value text stops short of
    // it.
    const auto bar = [&](double deviation, double top, double textY, const QString &text) {
        const int length = clearOfColumn(page, deviationBarLength(set, deviation), text, 8 * d, column);
        drawBlockBar(page, top, length, 6 * d);
        page.textAt(start + length + 8 * d, textY, text, thX());
    };
    bar(rangeDeviation(v(C::Protein), v(C::Protein_Min), v(C::Protein_Max)), smmY + 30 * d, smmY + 35 * d,
        lb ? f1(r.lb(C::Protein)) : g(v(C::Protein)));
    // Fat mass goes 30 units above the PBF row. Trunk fat goes 55 below and is measured against
    // half the fat range: limits 10 and 20 become 5 and 10, so trunk fat 8.75 gives deviation 0.5.
    bar(rangeDeviation(v(C::Fat), r.FatMin, r.FatMax), pbfY - 30 * d, pbfY - 25 * d,
        lb ? f1(r.lb(C::Fat)) : g(v(C::Fat)));
    bar(rangeDeviation(v(C::TR_fat), r.FatMin / 2, r.FatMax / 2), pbfY + 55 * d, pbfY + 60 * d,
        lb ? f2(r.lb(C::TR_fat)) : g(v(C::TR_fat)));

    qDebug() << "printing BCA-K4 normal smmmax=" << v(C::SMM_Max);
    // When the switch is off this returns silently, with no log line, unlike the K3 and K2 paths.
    if (!set.isOn(c("LineNormalPrint")))
        return;
    const double weightLb = r.lb(C::Weight);
    const double k = lb ? PoundsPerKilogram : 1.0;
    auto y = [&set](const char *row) { return set.number(c(row)); };
    // In pounds, the SMM range is three quarters of the muscle range and the protein range is
    // 13.95 % to 17.05 % of the weight. In kilograms both use their stored limits.
    drawRanges(page, 320 * d + start,
               {{pbfY, range1(v(C::PBF_Min), v(C::PBF_Max))},
                {pbfY + 30 * d, QStringLiteral("[ < 10 ]")},
                {y("BMILineY"), range1(18.5, 23.9)},
                {y("WHRLineY"), range2(v(C::WHR_Min), v(C::WHR_Max))},
                {y("MuscleLineY"), range1(v(C::Muscle_Min) * k, v(C::Muscle_Max) * k)},
                {smmY, lb ? range1(0.75 * v(C::Muscle_Min) * PoundsPerKilogram,
                                   0.75 * v(C::Muscle_Max) * PoundsPerKilogram)
                          : range1(v(C::SMM_Min), v(C::SMM_Max))},
                {smmY + 30 * d, lb ? range1(0.1395 * weightLb, 0.1705 * weightLb)
                                   : range1(v(C::Protein_Min), v(C::Protein_Max))},
                {pbfY - 30 * d, range1(r.FatMin * k, r.FatMax * k)},
                {pbfY + 60 * d, range1(r.FatMin / 2 * k, r.FatMax / 2 * k)}});
}

// The range column of the water form: beside the total, intracellular and
// extracellular water the references their bars are drawn against, give or
// take the tenth that is one bar margin (so a value inside its range ends
// its bar within a margin of the base line); none beside the segment rows,
// which carry their ICW:ECW ratios instead.
void drawWaterFormRanges(FormPage &page, const FormResult &r)
{
    const PositionSet &set = page.positions();
    const double d = page.scale();
    // The reference is 0.6 of the weight in the printed unit: 70 kg gives 42, shown as 37.8 to
    // 46.2. The intracellular reference is then 27.72 (24.948 to 30.492 before formatting).
    const double water = 0.6 * (page.pounds() ? r.lb(C::Weight) : r.value(C::Weight));
    auto y = [&set](const char *row) { return set.number(c(row)); };
    auto around = [](double reference) { return range1(0.9 * reference, 1.1 * reference); };
    drawRanges(page, 320 * d + set.number(c("LineStartX")),
               {{y("WeightLineY"), around(water)},
                {y("MuscleLineY"), around(water * 0.66)},
                {y("PBFLineY"), around(water * 0.33)}});
}

// The range column of the K2 form.
void drawWaterRanges(FormPage &page, const FormResult &r)
{
    const PositionSet &set = page.positions();
    const double d = page.scale();
    auto v = [&r](C column) { return r.value(column); };
    const bool lb = page.pounds();
    const double weightLb = r.lb(C::Weight);
    auto y = [&set](const char *row) { return set.number(c(row)); };
    // k is always the pound factor; each entry applies it only under lb.
    const double k = PoundsPerKilogram;
    drawRanges(page, 320 * d + set.number(c("LineStartX")),
               {{y("PBFLineY"), range1(v(C::PBF_Min), v(C::PBF_Max))},
                {y("BMILineY"), range1(18.5, 23.9)},
                {y("WHRLineY"), range2(v(C::WHR_Min), v(C::WHR_Max))},
                {y("WeightLineY"), lb ? range1(v(C::Weight_Min) * k, v(C::Weight_Max) * k)
                                      : range1(v(C::Weight_Min), v(C::Weight_Max))},
                {y("MuscleLineY"), lb ? range1(v(C::Muscle_Min) * k, v(C::Muscle_Max) * k)
                                      : range1(v(C::Muscle_Min), v(C::Muscle_Max))},
                {y("BoneLineY"),
                 lb ? range1(0.045 * weightLb, 0.055 * weightLb) : range1(v(C::Bone_Min), v(C::Bone_Max))},
                {y("WaterLineY"), lb ? range1(0.9 * (0.6 * weightLb), 1.1 * (0.6 * weightLb))
                                     : range1(v(C::Water_Min), v(C::Water_Max))},
                {y("SMMLineY"), lb ? range1(0.75 * v(C::Muscle_Min) * k, 0.75 * v(C::Muscle_Max) * k)
                                   : range1(v(C::SMM_Min), v(C::SMM_Max))}});
}

// The water block of the K2 form: the total water's share of the weight,
// the intracellular and the extracellular water.
void drawK2WaterBlock(FormPage &page, const FormResult &r)
{
    qDebug() << "print BCA-K2 special emdema part";
    const double d = page.scale();
    auto v = [&r](C column) { return r.value(column); };
    const bool lb = page.pounds();
    // These three values use fixed form coordinates scaled by d and no row of the position set.
    // thX(2) adds thmove twice to x.
    page.textAt(340 * d, 768 * d, f1(v(C::Water) / v(C::Weight) * 100), thX(2));
    page.textAt(348 * d, 818 * d, lb ? f2(v(C::ICW) * PoundsPerKilogram) : g(v(C::ICW)), thX(2));
    page.textAt(318 * d, 873 * d, lb ? f2(v(C::ECW) * PoundsPerKilogram) : g(v(C::ECW)), thX(2));
}

} // namespace

void drawSheetSection(FormPage &page, const FormResult &r, const FormJob &job)
{
    const QString sheet = job.form();
    const PositionSet &set = page.positions();
    // Any form not named here draws nothing in this section.
    if (sheet == QLatin1String("BCA-K3")) {
        drawK3Section(page, r, job);
    } else if (sheet == QLatin1String("BCA-K4")) {
        drawK4Section(page, r, job);
    } else if (sheet == QLatin1String("BCA-K2")) {
        // The K2 water block prints whatever the switch says; only the range column below is
        // switched.
        drawK2WaterBlock(page, r);
        if (set.isOn(c("LineNormalPrint")))
            drawWaterRanges(page, r);
        else
            qDebug().noquote() << QStringLiteral("不打印线");
    } else if (sheet == QStringLiteral("水分报告")) {
        if (set.isOn(c("LineNormalPrint"))) {
            drawWaterFormRanges(page, r);
        } else {
            qDebug().noquote() << QStringLiteral("不打印线");
        }
    }
}

} // namespace formprint
