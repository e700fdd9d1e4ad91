#include "formsteps.h"

#include "sexwords.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace formprint {

using C = storage::ResultColumn;

namespace {

QString c(const char *column)
{
    return QString::fromLatin1(column);
}

void logOff(const char *text)
{
    qDebug().noquote() << QString::fromUtf8(text);
}

// 0 low, 1 normal, 2 high: normal from `lower` to `upper`, both included.
int grade(double value, double lower, double upper)
{
    if (value < lower)
        return 0;
    return value <= upper ? 1 : 2;
}

// A value printed beside a mark: its text and its point; none when its
// item is off.
struct Beside
{
    QString text;
    QPoint at;
};

// The value of item `prefix` as the form prints it at its point moved by
// `th`; none when the item is off.
Beside besideItem(const FormPage &page, const char *prefix, const QString &text, ThmoveCount th)
{
    const PositionSet &set = page.positions();
    const QString p = QString::fromLatin1(prefix);
    if (!set.isOn(p + QLatin1String("Print")))
        return {};
    return {text, set.itemPoint(p, th)};
}

// The mark of a graded item: at its X plus `dx`, Y plus `dy` (form units),
// with thmove added `k` times to x, kept clear of the value `beside`.
void mark(FormPage &page, const char *prefix, double dx, double dy, int k, const Beside &beside = {})
{
    const PositionSet &set = page.positions();
    const QString p = QString::fromLatin1(prefix);
    const QPoint at = set.point(set.number(p + QLatin1Char('X')) + dx * page.scale(),
                                set.number(p + QLatin1Char('Y')) + dy * page.scale(), thX(k));
    page.text(markClearOfValue(page, at, beside.text, beside.at), checkMark());
}

} // namespace

QPoint markClearOfValue(FormPage &page, QPoint at, const QString &value, QPoint valueAt)
{
    if (value.isEmpty())
        return at;
    QPainter &painter = page.painter();
    const QFontMetricsF fm = painter.device() ? QFontMetricsF(painter.font(), painter.device())
                                              : QFontMetricsF(painter.font());
    // Only where they share columns.
    if (at.x() >= valueAt.x() + fm.horizontalAdvance(value) || valueAt.x() >= at.x() + fm.horizontalAdvance(checkMark()))
        return at;
    const double gap = MarkClearance * (page.scale() > 0 ? page.scale() : 1.0);
    if (at.y() >= valueAt.y()) {
        // Under the value: its top below the value's bottom.
        const double lowest = valueAt.y() + fm.descent() + gap;
        const double top = at.y() - fm.ascent();
        if (top < lowest)
            at.ry() += int(std::ceil(lowest - top));
    } else {
        // Over it: its bottom above the value's top.
        const double highest = valueAt.y() - fm.ascent() - gap;
        const double bottom = at.y() + fm.descent();
        if (bottom > highest)
            at.ry() -= int(std::ceil(bottom - highest));
    }
    return at;
}

void drawMuscleLevels(FormPage &page, const FormResult &r)
{
    const PositionSet &set = page.positions();
    if (!set.isOn(c("MuscleLevelPrint"))) {
        logOff("不打印肌肉等级");
        return;
    }
    auto v = [&r](C column) { return r.value(column); };
    qDebug() << "骨骼肌" << v(C::SMM_Max);
    const double smm = v(C::SMM);

    static const double columns[] = {0, 48, 96};
    mark(page, "SMMLevel", columns[grade(smm, v(C::SMM_Min), v(C::SMM_Max))], 0, 2,
         besideItem(page, "SMM", skeletalMuscleText(page, r), thX(2)));

    static const double rows[] = {0, 16, 32};
    const double arms = v(C::RA_muscle) + v(C::LA_muscle);
    mark(page, "UpperLevel", 0, rows[arms < 0.15 * smm ? 0 : (arms <= 0.3 * smm ? 1 : 2)], 2);
    const double legs = v(C::RL_muscle) + v(C::LL_muscle);
    mark(page, "BottomLevel", 0, rows[legs < 0.4 * smm ? 0 : (legs <= 0.65 * smm ? 1 : 2)], 2);

    // Left against right: unbalanced when they differ by more than a tenth
    // of the side's mean (less half the difference). Its box is 20 lower.
    const double left = v(C::LA_muscle) + v(C::LL_muscle);
    const double right = v(C::RA_muscle) + v(C::RL_muscle);
    const double difference = left - right;
    const double mean = (left + right) * 0.5;
    const double limit = (std::fabs(mean) - std::fabs(difference * 0.5)) * 0.1;
    const bool unbalanced = std::fabs(difference) > limit;
    qDebug() << (unbalanced ? "不均衡" : "均衡");
    page.textAt(set.number(c("BalanceX")), set.number(c("BalanceY")) + (unbalanced ? 20 * page.scale() : 0), checkMark(),
                thX(2));
}

void drawBodyType(FormPage &page, const FormResult &r)
{
    const PositionSet &set = page.positions();
    if (!set.isOn(c("BodyTypePrint"))) {
        logOff("不打印身体形态");
    } else {
        // The cell of the 3 x 3 grid; code 9 and a code that names no type
        // fill the bottom right one.
        static const double dx[] = {0, 0, 0, 80, 80, 80, 155, 155, 155};
        static const double dy[] = {0, 60, 120, 0, 60, 120, 0, 60, 120};
        const int code = r.bodyTypeCode;
        const int cell = code >= 1 && code <= 9 ? code - 1 : 8;
        const double d = page.scale();
        // A square of 10 units at 96 DPI: the same on the paper at every
        // printer resolution.
        page.filledRect(set.number(c("BodyTypeX")) + dx[cell] * d + set.Xmove,
                        set.number(c("BodyTypeY")) + dy[cell] * d + set.Ymove, 10 * d, 10 * d);
    }
    page.setStandardSize();
}

void drawGradedMarks(FormPage &page, const FormResult &r)
{
    const PositionSet &set = page.positions();
    auto v = [&r](C column) { return r.value(column); };
    // The women's limits for every word that is not male, as on the sheets.
    const bool male = sexwords::isMale(r.text(C::Sex));

    if (!set.isOn(c("BMILevelPrint"))) {
        logOff("不打印BMI");
    } else {
        // Six bands on a grid of three columns and two rows.
        static const double limits[] = {18.5, 24, 28, 35, 40};
        static const double dx[] = {0, 77, 155, 0, 77, 155};
        static const double dy[] = {0, 0, 0, 25, 25, 25};
        const double bmi = v(C::BMI);
        int band = 0;
        while (band < 5 && bmi >= limits[band])
            ++band;
        mark(page, "BMILevel", dx[band], dy[band], 1, besideItem(page, "BMR", metabolismText(r), thY(2)));
    }

    const double pbf = v(C::PBF);
    const double pbfLower = male ? 10 : 18;
    const double pbfUpper = male ? 20 : 28;
    if (!set.isOn(c("PBFLevelPrint"))) {
        logOff("不打印PBF");
    } else {
        static const double steps[] = {0, 42, 92};
        mark(page, "PBFLevel", steps[grade(pbf, pbfLower, pbfUpper)], 0, 1);
    }

    if (!set.isOn(c("WHRLevelPrint"))) {
        logOff("不打印WHR");
    } else {
        const double steps[] = {0, male ? 65.0 : 70.0, 115};
        mark(page, "WHRLevel", steps[grade(v(C::WHR), male ? 0.85 : 0.7, male ? 0.95 : 0.8)], 0, 1);
    }

    const double weight = v(C::Weight);
    if (!set.isOn(c("ProteinLevelPrint")))
        logOff("不打印蛋白质Level");
    else
        mark(page, "ProteinLevel", 0.1395 * weight > v(C::Protein) ? 0 : 52, 0, 2);

    if (!set.isOn(c("MineralLevelPrint")))
        logOff("不打印无机盐Level");
    else
        mark(page, "MineralLevel", 0.045 * weight > v(C::Bone) ? 0 : 52, 0, 2);

    if (!set.isOn(c("FatLevelPrint"))) {
        logOff("不打印脂肪Level");
    } else {
        // Unlike the PBF item, a share at the upper limit is high here.
        const double step = pbf < pbfLower ? 0 : (pbf < pbfUpper ? 52 : 104);
        mark(page, "FatLevel", step, 0, 2);
    }
}

} // namespace formprint
