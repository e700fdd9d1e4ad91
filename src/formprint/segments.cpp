#include "formsteps.h"

#include "sexwords.h"
#include "wholenumbers.h"

#include <QDebug>

namespace formprint {

using C = storage::ResultColumn;

namespace {

QString c(const char *column)
{
    return QString::fromLatin1(column);
}

// The four lines of the block: what their values are of each segment,
// their switch and what the log says when the switch is off.
enum class Line { Fat, Muscle, Bone, Water };

struct LineInfo
{
    storage::SegmentPart part;
    const char *flag;
    const char *offLog;
};

const LineInfo &lineInfo(Line line)
{
    static const LineInfo infos[] = {
        {storage::PartFat, "SegFatPrint", "不打印节段脂肪"},
        {storage::PartMuscle, "SegMusclePrint", "不打印节段肌肉"},
        {storage::PartBone, "SegBonePrint", "不打印节段骨质"},
        {storage::PartWater, "SegWaterPrint", "不打印节段水分"},
    };
    return infos[int(line)];
}

// One line of the block: the five segments' values (kilograms, or pounds
// in BS, two decimals), each at its anchor moved by (dx, dy) form units
// (the trunk by `trunkDx`, the limbs by `limbDx`), thmove added `th` times
// to x. False, with the line's log text, when its switch is off.
bool drawLine(FormPage &page, const FormResult &r, Line line, double trunkDx, double limbDx, double dy, int th)
{
    const LineInfo &info = lineInfo(line);
    const PositionSet &set = page.positions();
    if (!set.isOn(QLatin1String(info.flag))) {
        qDebug().noquote() << QString::fromUtf8(info.offLog);
        return false;
    }
    const double d = page.scale();
    for (const storage::Segment segment : {storage::TR, storage::RA, storage::LA, storage::RL, storage::LL}) {
        const QString s = storage::segmentName(segment); // also the name of its place on the form
        const double kilograms = r.value(storage::segmentColumn(segment, info.part));
        const double shown = page.pounds() ? kilograms * PoundsPerKilogram : kilograms;
        const double dx = s == QLatin1String("TR") ? trunkDx : limbDx;
        page.textAt(dx * d + set.number(s + QLatin1Char('X')), dy * d + set.number(s + QLatin1Char('Y')), f2(shown),
                    thX(th));
    }
    return true;
}

// The four-line column of each segment: fat on top, water 39 units below
// it; the water line takes no thmove.
void drawFourLines(FormPage &page, const FormResult &r)
{
    drawLine(page, r, Line::Fat, 0, 0, 0, 3);
    drawLine(page, r, Line::Muscle, 0, 0, 13, 3);
    drawLine(page, r, Line::Bone, 0, 0, 26, 3);
    drawLine(page, r, Line::Water, 0, 0, 39, 0);
}

struct AsmiPlace
{
    double labelX, labelY, rangeX, rangeY;
};

// The appendicular skeletal muscle index with the normal range of the
// person's sex, at places of its own that the whole-form moves leave
// alone. Leaves a font of standard size / 1.5 points in force.
void drawAsmi(FormPage &page, const FormResult &r, const FormJob &job, const AsmiPlace &place)
{
    if (!page.positions().isOn(c("ASMIPrint")))
        return;
    const double d = page.scale();
    auto at = [d](double x, double y) {
        return QPoint(wholenumbers::truncated(x * d), wholenumbers::truncated(y * d));
    };
    // The index is the same in both unit systems.
    const QString index = f2(r.value(C::ASMI));
    const QString label = job.language == QLatin1String("English") ? QStringLiteral("ASMI ") + index
                                                                    : QStringLiteral("四肢骨骼肌指数(ASMI): ") + index;
    page.text(at(place.labelX, place.labelY), label);

    const QString range = sexwords::isMale(r.text(C::Sex)) ? QStringLiteral("正常范围[ > 7.0 ]")
                                                              : QStringLiteral("正常范围[ > 5.7 ]");
    qDebug().noquote() << QStringLiteral("asmi正常范围：") + range;
    page.setPointSize(wholenumbers::truncated(page.standardSize() / 1.5));
    page.text(at(place.rangeX, place.rangeY), range);
}

} // namespace

void drawSegments(FormPage &page, const FormResult &r, const FormJob &job)
{
    const QString sheet = job.form();
    if (sheet == QLatin1String("BCA-K1")) {
        // The index belongs to the muscle line: no muscle line, no index.
        if (drawLine(page, r, Line::Muscle, 0, 0, 0, 2))
            drawAsmi(page, r, job, {210, 840, 390, 840});
        drawLine(page, r, Line::Fat, 250, 240, 0, 2);
    } else if (sheet == QLatin1String("BCA-K2")) {
        drawLine(page, r, Line::Water, 0, 0, 0, 2);
        drawLine(page, r, Line::Fat, 220, 220, 0, 2);
    } else if (sheet == QLatin1String("BCA-K4")) {
        qDebug() << "Now printing BCA-K4 sheet";
        if (drawLine(page, r, Line::Muscle, 0, 0, 0, 3))
            drawAsmi(page, r, job, {20, 1080, 230, 1080});
        drawLine(page, r, Line::Fat, 270, 270, 0, 3);
    } else if (sheet == QLatin1String("BCA-M1")) {
        drawAsmi(page, r, job, {300, 980, 400, 1000});
        drawFourLines(page, r);
    } else {
        // The other forms, the military editions among them.
        drawFourLines(page, r);
    }
}

} // namespace formprint
