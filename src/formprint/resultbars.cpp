#include "bars.h"
#include "formsteps.h"

#include "sheetlayout.h"
#include "textfit.h"
#include "wholenumbers.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace formprint {

using C = storage::ResultColumn;

namespace {

QString c(const char *column)
{
    return QString::fromLatin1(column);
}

// One of the eight rows: its name in Print (<name>LinePrint, <name>LineY),
// what it measures, and its texts in pounds and in kilograms.
struct BarRow
{
    const char *name;
    const char *offLog;
    double deviation;
    QString text;
};

void logOff(const char *text)
{
    qDebug().noquote() << QString::fromUtf8(text);
}

} // namespace

double rangeDeviation(double value, double lower, double upper)
{
    const double middle = (lower + upper) * 0.5;
    return (value - middle) / (upper - middle);
}

int deviationBarLength(const PositionSet &set, double deviation)
{
    return barLength(deviation * set.number(c("LineMargin")) + set.number(c("BaseLine")), set.number(c("MaxLine")),
                     set.number(c("MinLine")));
}

void drawBlockBar(FormPage &page, double top, int length, double height)
{
    const PositionSet &set = page.positions();
    page.filledRect(set.number(c("LineStartX")) + set.Xmove + set.thmove, top + set.Ymove, length, height);
}

int clearOfColumn(FormPage &page, int length, const QString &text, double textGap, double column)
{
    if (!std::isfinite(column))
        return length;
    // The text measured on the device that prints it, in its pixels (as the
    // gap, the column and the length are): the value keeps its gap before
    // the column as wide as the printer makes it, at every resolution.
    const double d = page.scale() > 0 ? page.scale() : 1.0;
    QPainter &painter = page.painter();
    const QFontMetricsF fm = painter.device() ? QFontMetricsF(painter.font(), painter.device())
                                              : QFontMetricsF(painter.font());
    const int room = report::textfit::lengthBeforeColumn(fm, text, textGap, column, 4 * d, 0,
                                                         std::numeric_limits<int>::max());
    const int shortest = std::min(length, wholenumbers::truncated(page.positions().number(c("MinLine"))));
    return std::max(shortest, std::min(length, room));
}

double rangeColumn(const FormPage &page, const FormJob &job)
{
    const QString form = job.form();
    const double d = page.scale();
    if (form == QLatin1String("BCA-K3"))
        return 300 * d;
    if (form == QLatin1String("BCA-K2") || form == QLatin1String("BCA-K4") || form == QStringLiteral("水分报告"))
        return 320 * d;
    return std::numeric_limits<double>::infinity();
}

double ratioColumn(const FormPage &page)
{
    return page.positions().number(c("MaxLine")) - 70 * page.scale();
}

void drawResultBars(FormPage &page, const FormResult &r, const FormJob &job)
{
    const PositionSet &set = page.positions();
    const bool lb = page.pounds();
    const double d = page.scale();
    auto v = [&r](C column) { return r.value(column); };
    auto pounds = [&r](C column) { return r.lb(column); };
    auto kgTimes = [&r](C column) { return r.value(column) * PoundsPerKilogram; };

    page.useSolidBrush();
    page.setSmallSize();

    const double start = set.number(c("LineStartX"));
    const bool waterSheet = job.form() == QStringLiteral("水分报告");
    QVector<BarRow> rows;
    if (!waterSheet) {
        auto row = [&](const char *name, const char *offLog, C value, C lower, C upper, const QString &text) {
            rows.append({name, offLog, rangeDeviation(v(value), v(lower), v(upper)), text});
        };
        row("Weight", "不打印体重线", C::Weight, C::Weight_Min, C::Weight_Max, lb ? f1(pounds(C::Weight)) : g(v(C::Weight)));
        row("Muscle", "不打印肌肉线", C::Muscle, C::Muscle_Min, C::Muscle_Max, lb ? f2(pounds(C::Muscle)) : g(v(C::Muscle)));
        row("PBF", "不打印体脂率线", C::PBF, C::PBF_Min, C::PBF_Max, g(v(C::PBF)));
        row("Bone", "不打印骨质", C::Bone, C::Bone_Min, C::Bone_Max, lb ? f1(pounds(C::Bone)) : g(v(C::Bone)));
        row("Water", "不打印水线", C::Water, C::Water_Min, C::Water_Max, lb ? f2(pounds(C::Water)) : g(v(C::Water)));
        row("SMM", "不打印骨骼肌", C::SMM, C::SMM_Min, C::SMM_Max, lb ? f2(pounds(C::SMM)) : g(v(C::SMM)));
        // BMI against the fixed range 18.5 to 23.9 (middle 21.2).
        rows.append({"BMI", "不打印BMI", (v(C::BMI) - 21.2) / (23.9 - 21.2), g(v(C::BMI))});
        row("WHR", "不打印WHR", C::WHR, C::WHR_Min, C::WHR_Max, g(v(C::WHR)));
    } else {
        // The waters against their expected shares: 10 % off is one margin.
        auto row = [&](const char *name, const char *offLog, C value, double expected, const QString &text) {
            rows.append({name, offLog, ((v(value) - expected) / expected) / 0.1, text});
        };
        const double weight = v(C::Weight);
        const double water = v(C::Water);
        row("Weight", "不打印体重线", C::Water, 0.6 * weight, lb ? f1(pounds(C::Water)) : g(water));
        row("Muscle", "不打印肌肉线", C::ICW, 0.6 * weight * 0.66, lb ? f2(kgTimes(C::ICW)) : g(v(C::ICW)));
        row("PBF", "不打印体脂率线", C::ECW, 0.6 * weight * 0.33, lb ? f2(kgTimes(C::ECW)) : g(v(C::ECW)));
        row("Bone", "不打印骨质", C::RA_water, 0.075 * water, lb ? f1(kgTimes(C::RA_water)) : g(v(C::RA_water)));
        row("Water", "不打印水线", C::LA_water, 0.075 * water, lb ? f2(kgTimes(C::LA_water)) : g(v(C::LA_water)));
        row("SMM", "不打印骨骼肌", C::TR_water, 0.5 * water, lb ? f2(kgTimes(C::TR_water)) : g(v(C::TR_water)));
        row("BMI", "不打印BMI", C::RL_water, 0.175 * water, lb ? f2(kgTimes(C::RL_water)) : g(v(C::RL_water)));
        row("WHR", "不打印WHR", C::LL_water, 0.175 * water, lb ? f2(kgTimes(C::LL_water)) : g(v(C::LL_water)));
    }

    for (int i = 0; i < rows.size(); ++i) {
        const BarRow &row = rows.at(i);
        const QString name = QString::fromLatin1(row.name);
        if (!set.isOn(name + QLatin1String("LinePrint"))) {
            logOff(row.offLog);
            continue;
        }
        const double y = set.number(name + QLatin1String("LineY"));
        // Every value 8 units after its bar, clear of the column beside the
        // bars: on the water form the ranges beside the total and the
        // extracellular water, the ratios (and their heading) beside the
        // intracellular water and the segments.
        const double gap = 8 * d;
        const bool besideRatios = waterSheet && (i == 1 || i >= 3);
        const int length = clearOfColumn(page, deviationBarLength(set, row.deviation), row.text, gap,
                                         besideRatios ? ratioColumn(page) : rangeColumn(page, job));
        drawBlockBar(page, y, length, 6 * d);
        page.textAt(length + start + gap, y + 5 * d, row.text, thX());

        if (waterSheet && i >= 3) {
            // The segments in their order: right arm, left arm, trunk, right leg, left leg.
            const storage::Segment segment = storage::Segment(i - 3);
            const double maxLine = set.number(c("MaxLine"));
            if (i == 3)
                page.textAt(maxLine + start - 70 * d, set.number(c("BoneLineY")) - 40 * d, QStringLiteral("(内水:外水)"),
                            thX());
            const C icw = storage::segmentColumn(segment, storage::PartICW);
            const C ecw = storage::segmentColumn(segment, storage::PartECW);
            const QString ratio = lb ? f2(r.value(icw) * PoundsPerKilogram) + QLatin1Char(':')
                                           + f2(r.value(ecw) * PoundsPerKilogram)
                                     : g(r.value(icw)) + QLatin1Char(':') + g(r.value(ecw));
            page.textAt(maxLine + start - 60 * d, y + 20 * d, QLatin1Char('(') + ratio + QLatin1Char(')'), thX());
        }
    }
}

void drawVfiBar(FormPage &page, const FormResult &r, const FormJob &job)
{
    const PositionSet &set = page.positions();
    if (!set.isOn(c("VFILinePrint"))) {
        logOff("不打印VFI");
        return;
    }
    const double d = page.scale();
    const double x = set.number(c("VFILineX"));
    const double y = set.number(c("VFILineY"));
    const double unit = set.number(c("VFILineUnit"));
    const double maxLine = set.number(c("MaxLine"));
    const double minLine = set.number(c("MinLine"));

    if (job.form() == QStringLiteral("水分报告")) {
        // The edema bar, scaled as on the water sheet against the bar margin
        // of the form's other bars (the sheet's 3800 per unit of edema at 35
        // to the margin); 0.275 draws nothing before the limits. VFILineUnit
        // of the shared row is the M4 form's visceral-fat unit.
        namespace sheet = report::layout::water;
        const double edemaUnit = sheet::EdemaBarScale * set.number(c("LineMargin")) / sheet::DeviationScale;
        const double edema = r.value(C::Edema);
        const int length = barLength((edema - sheet::EdemaBarOffset) * edemaUnit, maxLine, minLine);
        page.filledRect(x + set.Xmove + set.thmove, y + set.Ymove, length, 6 * d);
        page.textAt(length + x + 8 * d, y + 5 * d, g(edema), thX());
        return;
    }

    // The visceral fat index against 6 (8 on the K4 form); each form with
    // the upper limit of its scale, a form on stored positions (the M4 form,
    // an unknown sheet) its longest bar.
    const double vfi = r.value(C::VFI);
    const QString sheet = job.form();
    double raw = (vfi - 6) * unit;
    double upper = maxLine;
    if (sheet == QLatin1String("BCA-K3")) {
        qDebug() << "printing BCA-K3 VFILine";
        qDebug() << "VFILineUnit=" << unit;
        // Form units, scaled as a whole: the same length on the paper at
        // every resolution.
        raw = (vfi < 10 ? 23 * vfi + 5 : 28 * vfi - 45) * d;
        upper = 500 * d;
    } else if (sheet == QLatin1String("BCA-K4")) {
        raw = ((vfi - 8) / 8) * 4 * set.number(c("LineMargin")) + set.number(c("BaseLine"));
    } else if (sheet == QLatin1String("BCA-M1") || sheet == QLatin1String("BCA-K2")) {
        upper = 204 * d;
    } else if (sheet == QLatin1String("BCA-K1")) {
        upper = 300 * d;
    }
    int length = barLength(raw, upper, minLine);
    // On the K4 form the bar's row carries its range "[ < 10 ]" in the range
    // column.
    if (sheet == QLatin1String("BCA-K4"))
        length = clearOfColumn(page, length, g(vfi), 8 * d,
                               set.number(c("LineStartX")) + rangeColumn(page, job) - x);
    page.filledRect(x + set.Xmove + set.thmove, y + set.Ymove, length, 6 * d);
    page.textAt(length + x + 8 * d, y + 5 * d, g(vfi), thX());
}

} // namespace formprint
