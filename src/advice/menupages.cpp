/*
 * Lays out and paints the printed weekly and daily menus onto whatever device a QPainter targets.
 * For the week, layoutWeek measures each slot's meal line in the meal font against that device. A
 * line that fits stays on the first page. A line that does not fit is wrapped whole onto following
 * pages, and the first page keeps the foods that fit plus a note naming the continuation page.
 * weeklyMenuPageCount and paintWeeklyMenu both rerun layoutWeek, so they agree only when given the
 * same device and page data. For the day, dailyBlocks turns food counts into baselines and a
 * shrink factor, which paintDailyMenu applies to positions and fonts alike.
 */
#include "menupages.h"

#include "advicelayout.h"
#include "advicesheets.h"
#include "pagetext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace advice {

using pagetext::fieldText;
using pagetext::lineText;
using pagetext::pageFont;

namespace {

// Indexed by k % menu::Meals for a slot k, so the order must match the meal order inside each
// day's slots.
const char *const MealNames[menu::Meals] = {"早餐", "中餐", "晚餐", "零食"};

// A slot past the end of `meals` (or a negative one) reads as a default-constructed meal instead
// of failing, so a short vector still lays out every slot.
menu::Meal mealAt(const QVector<menu::Meal> &meals, int i)
{
    return i >= 0 && i < meals.size() ? meals.at(i) : menu::Meal();
}

// A page font shrunk by `scale` on the page, then divided by the screen's
// scale as every page size; never below 1 point.
QFont scaledFont(int base, double dpiVal, qreal scale)
{
    // The shrink is applied before the screen division. For example, a base of 15 at scale 0.8
    // asks pagePointSize for 12. A scale of 1 or more leaves the base unchanged, so fonts never
    // grow.
    return pageFont(std::max(1, pagePointSize(scale < 1 ? base * scale : base, dpiVal)));
}

} // namespace

namespace {

const char *const DayNames[menu::Days] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};

// The size of the meal lines, on every page.
QFont weeklyMealFont(double dpiVal)
{
    // The same font is used to measure in layoutWeek and to draw in paintWeeklyMenu; measuring
    // with any other font would break the fit decisions.
    return pageFont(pagePointSize(8, dpiVal));
}

// The food texts of a meal, as its line runs them together.
QStringList foodTexts(const menu::Meal &meal)
{
    // Weights may be shorter than names; a food without a weight gets an empty weight text rather
    // than reading out of range.
    QStringList foods;
    for (int r = 0; r < meal.names.size(); ++r)
        foods << menu::foodLine(meal.names.at(r), r < meal.weights.size() ? meal.weights.at(r) : QString());
    return foods;
}

// `pieces` run together into lines of at most `width`: a piece goes on the
// line if it fits, else starts the next; a piece wider than a line is broken
// between its characters.
QStringList wrapPieces(const QStringList &pieces, const QFontMetricsF &fm, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString &piece : pieces) {
        // The piece still fits on the current line, so it joins it without a break.
        if (fm.horizontalAdvance(line + piece) <= width) {
            line += piece;
            continue;
        }
        // The piece did not fit, so the current line is closed first; an empty line is never
        // emitted.
        if (!line.isEmpty())
            lines << line;
        line.clear();
        // The piece restarts on a fresh line one character at a time. A piece narrower than a line
        // therefore ends up whole on that line, while a wider one is split. Because the isEmpty
        // check always places the first character, even a single character wider than `width`
        // still gets its own line instead of looping.
        for (const QChar ch : piece) {
            if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > width) {
                lines << line;
                line.clear();
            }
            line += ch;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Where everything of the week goes.
struct WeeklyLayout
{
    // Every slot ends up with its line or with a shortened line plus note, so an empty entry only
    // comes from a meal whose line is empty.
    QString lines[menu::Slots]; // the first page's line of each meal
    struct Line
    {
        // Page 1 is the first continuation page, which is paint index 1; the first page itself is
        // index 0.
        int page;   // from 1
        qreal y;    // baseline
        QString text;
    };
    QVector<Line> continued;    // the lines of the following pages
    // Counts the first page too: the last continuation page plus one.
    int pages = 1;
};

WeeklyLayout layoutWeek(const QPaintDevice *device, const WeeklyMenuPage &page)
{
    using namespace layout::weeklymenu;
    const QFont font = weeklyMealFont(page.dpiVal);
    // Metrics taken on the device match what the painter will draw there. With no device the
    // default metrics are used, and the page count may then differ from the printed result. The
    // const_cast is only needed because the QFontMetricsF constructor takes a non-const device.
    const QFontMetricsF fm = device ? QFontMetricsF(font, const_cast<QPaintDevice *>(device)) : QFontMetricsF(font);
    const qreal room = MealRight - MealX;
    // Line pitch on continuation pages: the font's line spacing rounded up, plus a 4-pixel gap.
    const qreal step = std::ceil(fm.lineSpacing()) + 4;
    WeeklyLayout w;
    // 0 means the slot fits on the first page; otherwise it holds the continuation page where that
    // meal's block starts.
    int pageOfSlot[menu::Slots] = {};
    int onPage = 1;
    qreal y = ContinuedTop;
    for (int k = 0; k < menu::Slots; ++k) {
        const menu::Meal meal = mealAt(page.meals, k);
        const QString line = menu::mealLine(meal);
        if (fm.horizontalAdvance(line) <= room) {
            w.lines[k] = line;
            continue;
        }
        // The whole meal on a following page, under its weekday and meal.
        const QString heading = QString::fromUtf8(DayNames[k / menu::Meals]) + QLatin1Char(' ')
                                + QString::fromUtf8(MealNames[k % menu::Meals]) + QString::fromUtf8("：");
        const QStringList lines =
            wrapPieces(QStringList{heading} + foodTexts(meal), fm, ContinuedRight - ContinuedX);
        // Keeps a heading from standing alone at a page's foot. A block of one line needs only y
        // itself in range; a longer block also needs room for its second line. For example, at y =
        // ContinuedBottom − step/2, a three-line block moves to a new page.
        if (y + step * std::min<int>(lines.size() - 1, 1) > ContinuedBottom) {
            ++onPage;
            y = ContinuedTop;
        }
        pageOfSlot[k] = onPage;
        for (const QString &text : lines) {
            // A long block may still spill over a page break part way through; only its start was
            // kept together above.
            if (y > ContinuedBottom) {
                ++onPage;
                y = ContinuedTop;
            }
            w.continued << WeeklyLayout::Line{onPage, y, text};
            y += step;
        }
        // Half a line of space separates two meals' blocks.
        y += step / 2;
        w.pages = onPage + 1;
    }
    // On the first page a meal that goes on shows the foods that fit whole
    // and the page it goes on to.
    for (int k = 0; k < menu::Slots; ++k) {
        if (pageOfSlot[k] == 0)
            continue;
        // The printed page number is the continuation page plus one, matching the "第%1页" numbering
        // of the continuation titles (index + 1).
        const QString note = QString::fromUtf8("…（续见第%1页）").arg(pageOfSlot[k] + 1);
        QString shown;
        for (const QString &food : foodTexts(mealAt(page.meals, k))) {
            // Foods are taken in order until the first one that would push the line past `room`
            // together with the note. Later, shorter foods are not tried, and if none fits only
            // the note is shown.
            if (fm.horizontalAdvance(shown + food + note) > room)
                break;
            shown += food;
        }
        w.lines[k] = shown + note;
    }
    return w;
}

} // namespace

// Runs the full layout, so callers should pass the device they will paint on.
int weeklyMenuPageCount(const QPaintDevice *device, const WeeklyMenuPage &page)
{
    return layoutWeek(device, page).pages;
}

void paintWeeklyMenu(QPainter &p, const WeeklyMenuPage &page, int index)
{
    using namespace layout::weeklymenu;
    // The layout is rebuilt for each page painted; it matches the count only while the device and
    // page data are unchanged.
    const WeeklyLayout w = layoutWeek(p.device(), page);
    p.save();
    p.setPen(Qt::black);
    const QFont footer = pageFont(pagePointSize(13, page.dpiVal));
    // Continuation pages carry their own title, lines and footer, because no background picture
    // supplies them.
    if (index > 0) {
        p.setFont(pageFont(pagePointSize(15, page.dpiVal)));
        fieldText(p, ContinuedTitle, ContinuedRight - ContinuedTitle.x(),
                  QString::fromUtf8("一周食谱（第%1页，共%2页）").arg(index + 1).arg(w.pages));
        p.setFont(weeklyMealFont(page.dpiVal));
        // Continuation page numbers start at 1, so they compare directly with the paint index.
        for (const WeeklyLayout::Line &line : w.continued)
            if (line.page == index)
                p.drawText(QPointF(ContinuedX, line.y), line.text);
        p.setFont(footer);
        // The doctor's field stops 10 pixels short of where the date field begins.
        fieldText(p, ContinuedDoctor, ContinuedDate.x() - ContinuedDoctor.x() - 10,
                  QString::fromUtf8("营养师: ") + page.doctor);
        fieldText(p, ContinuedDate, ContinuedRight - ContinuedDate.x(), QString::fromUtf8("日期: ") + page.date);
        p.restore();
        return;
    }
    p.setFont(weeklyMealFont(page.dpiVal));
    // Each slot's baseline comes from its weekday row and meal column of MealY.
    for (int k = 0; k < menu::Slots; ++k)
        if (!w.lines[k].isEmpty())
            p.drawText(QPoint(MealX, MealY[k / menu::Meals][k % menu::Meals]), w.lines[k]);
    if (page.withTotals) {
        // The captions as the form letters its others, right before each total.
        QFont caption(fontFamily());
        caption.setPixelSize(TotalCaptionPixels);
        p.setFont(caption);
        p.setPen(layout::captionInk());
        const QPoint places[4] = {TotalEnergy, TotalProtein, TotalFat, TotalCalcium};
        const char *const captions[4] = {"本周热量:", "蛋白质:", "脂肪:", "钙:"};
        for (int i = 0; i < 4; ++i) {
            const QString text = QString::fromUtf8(captions[i]);
            // Each caption is right-aligned to end TotalCaptionGap pixels before its total's x,
            // measured with the caption font on the painter's device.
            p.drawText(QPointF(places[i].x() - TotalCaptionGap - QFontMetricsF(caption, p.device()).horizontalAdvance(text),
                               places[i].y()),
                       text);
        }
        p.setPen(Qt::black);
        p.setFont(footer);
        fieldText(p, TotalEnergy, TotalWidth, page.totals[0] + QStringLiteral("kcal"));
        fieldText(p, TotalProtein, TotalWidth, page.totals[1] + QStringLiteral("g"));
        fieldText(p, TotalFat, TotalWidth, page.totals[2] + QStringLiteral("g"));
        fieldText(p, TotalCalcium, TotalWidth, page.totals[3] + QStringLiteral("mg"));
    }
    p.setFont(footer);
    fieldText(p, Doctor, FooterWidth, page.doctor);
    fieldText(p, Date, FooterWidth, page.date);
    p.restore();
}

// Baselines are laid out from a running offset `s`. For example, if FoodStep were 20 and MealGap
// 30, counts {3, 2, …} would give offsets 0, then 90, then 160.
DailyBlocks dailyBlocks(const QVector<int> &counts)
{
    using namespace layout::dailymenu;
    DailyBlocks b;
    int s = 0;
    int last = FirstMealY;
    for (int m = 0; m < menu::Meals; ++m) {
        // Negative or missing counts are treated as empty meals.
        const int n = std::max(0, m < counts.size() ? counts.at(m) : 0);
        b.labelY[m] = FirstMealY + s;
        b.firstFoodY[m] = FirstMealY + LabelRise + s;
        // Only the final meal's value survives the loop. It is the baseline of that meal's last
        // food, or of its label when it has no foods.
        last = n > 0 ? FirstMealY + LabelRise + s + FoodStep * (n - 1) : FirstMealY + s;
        s += FoodStep * n + MealGap;
    }
    if (last > MenuBottom) {
        // Too many foods for the page: the day moves together, every
        // distance shrunk by the same factor, and ends above the footer.
        b.scale = qreal(MenuBottom - FirstMealY) / (last - FirstMealY);
        for (int m = 0; m < menu::Meals; ++m) {
            b.labelY[m] = FirstMealY + (b.labelY[m] - FirstMealY) * b.scale;
            b.firstFoodY[m] = FirstMealY + (b.firstFoodY[m] - FirstMealY) * b.scale;
        }
        b.step = FoodStep * b.scale;
    }
    return b;
}

void paintDailyMenu(QPainter &p, const DailyMenuPage &page)
{
    using namespace layout::dailymenu;
    p.save();
    p.setPen(Qt::black);
    p.setFont(pageFont(pagePointSize(15, page.dpiVal)));
    fieldText(p, Name, NameWidth, page.name);
    fieldText(p, Uid, UidWidth, page.uid);
    fieldText(p, Sex, SexWidth, page.sex);
    fieldText(p, Age, AgeWidth, QString::number(page.age));

    p.setFont(pageFont(pagePointSize(13, page.dpiVal)));
    const QString units[4] = {QStringLiteral("kcal"), QStringLiteral("g"), QStringLiteral("g"), QStringLiteral("mg")};
    for (int i = 0; i < 4; ++i)
        fieldText(p, Recommended[i], std::min(RecommendedWidth, PageRight - Recommended[i].x()),
                  page.recommended[i] + units[i]);

    // Meal blocks are drawn only when there are exactly menu::Meals meals; any other count leaves
    // the menu area empty.
    if (page.meals.size() == menu::Meals) {
        QVector<int> counts;
        for (const menu::Meal &meal : page.meals)
            counts << meal.names.size();
        const DailyBlocks b = dailyBlocks(counts);
        for (int m = 0; m < menu::Meals; ++m) {
            // Fonts shrink by the same factor as the spacing, so lines drawn closer together do
            // not overlap.
            p.setFont(scaledFont(15, page.dpiVal, b.scale));
            p.drawText(QPointF(MealLabelX, b.labelY[m]), QString::fromUtf8(MealNames[m]));
            p.setFont(scaledFont(13, page.dpiVal, b.scale));
            const menu::Meal &meal = page.meals.at(m);
            for (int r = 0; r < meal.names.size(); ++r)
                lineText(p, QPointF(FoodX, b.firstFoodY[m] + b.step * r), PageRight,
                         menu::foodLine(meal.names.at(r), r < meal.weights.size() ? meal.weights.at(r) : QString()),
                         pagePointSize(report::textfit::SmallestPoints, page.dpiVal));
        }
    }

    p.setFont(pageFont(pagePointSize(15, page.dpiVal)));
    // Energy and protein share the left column, which ends 10 pixels before the fat column. Fat
    // and calcium run from there to WeekRight.
    const int left = WeekFat.x() - WeekEnergy.x() - 10;
    const int right = WeekRight - WeekFat.x();
    fieldText(p, WeekEnergy, left, QString::fromUtf8("热量:") + page.weekTotals[0] + QStringLiteral("kcal"));
    fieldText(p, WeekFat, right, QString::fromUtf8("脂肪:") + page.weekTotals[2] + QStringLiteral("g"));
    fieldText(p, WeekProtein, left, QString::fromUtf8("蛋白质:") + page.weekTotals[1] + QStringLiteral("g"));
    fieldText(p, WeekCalcium, right, QString::fromUtf8("钙:") + page.weekTotals[3] + QStringLiteral("mg"));
    // All four footer fields get the same width, from the unit name's x to the page's right edge.
    const int footer = PageRight - UnitName.x();
    fieldText(p, UnitName, footer, page.unitName);
    fieldText(p, UnitPhone, footer, page.unitPhone);
    fieldText(p, Doctor, footer, page.doctor);
    fieldText(p, Date, footer, page.date);
    p.restore();
}

} // namespace advice
