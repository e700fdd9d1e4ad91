/*
 * Gives the relative paths of the five advice page backgrounds, the captions' ink, and, for each
 * ruled page, a list of labelled FormRule rectangles that the page tests check written text
 * against. The helpers hline, vline and frame append one-pixel-thick rectangles to the caller's
 * vector. Each formRules() builds a fresh vector from the layout constants, in the order the parts
 * are listed.
 */
#include "advicelayout.h"

namespace advice {
namespace layout {

namespace {

void hline(QVector<FormRule> &rules, int x1, int x2, int y, const char *what)
{
    // Both ends are inclusive, so a rule from x 20 to 940 is 921 pixels wide and covers pixel 940
    // itself.
    rules << FormRule{QRect(x1, y, x2 - x1 + 1, 1), what};
}

void vline(QVector<FormRule> &rules, int x, int y1, int y2, const char *what)
{
    // Both ends are inclusive here too: a line from y 484 to 1330 is 847 pixels high.
    rules << FormRule{QRect(x, y1, 1, y2 - y1 + 1), what};
}

// The four edges of a frame drawn with a one-pixel pen (QPainter::drawRect).
void frame(QVector<FormRule> &rules, const QRect &r, const char *what)
{
    // A one-pixel drawRect covers width + 1 pixels, so the far edges sit at left + width, not at
    // QRect::right(). For HeaderFrame {20, 104, 920, 48} the top rule runs from x 20 to 940 and
    // the bottom rule lies at y 152.
    hline(rules, r.left(), r.left() + r.width(), r.top(), what);
    hline(rules, r.left(), r.left() + r.width(), r.top() + r.height(), what);
    vline(rules, r.left(), r.top(), r.top() + r.height(), what);
    vline(rules, r.left() + r.width(), r.top(), r.top() + r.height(), what);
}

} // namespace

QString nutritionBackground()
{
    return QStringLiteral("image/nutrition-report.jpg");
}

QString fitnessBackground()
{
    return QStringLiteral("image/fitness-report.jpg");
}

QString guidanceBackground()
{
    return QStringLiteral("image/jianyi.jpg");
}

QString weeklyMenuBackground()
{
    return QStringLiteral("image/foodshipu.jpg");
}

QString dailyMenuBackground()
{
    return QStringLiteral("image/nutrition-report2.jpg");
}

namespace nutrition {
QVector<FormRule> formRules()
{
    QVector<FormRule> r;
    frame(r, HeaderFrame, "header frame");
    // The full-width rules span x 20 to 940, the same span as the header frame's edges.
    hline(r, 20, 940, AdviceRuleY, "advice rule");
    hline(r, 20, 940, EnergyRuleY, "energy rule");
    hline(r, 20, 940, MealsRuleY, "meals rule");
    hline(r, 20, 940, BottomRuleY, "nutrients rule");
    hline(r, 20, 940, EndRuleY, "end rule");
    // The divider runs through every row below the meals rule, from y 484 down to the end rule at
    // 1330.
    vline(r, ColumnX, MealsRuleY, EndRuleY, "column divider");
    frame(r, BreakfastCard, "breakfast card");
    frame(r, DinnerCard, "dinner card");
    frame(r, LunchCard, "lunch card");
    frame(r, TotalCard, "total card");
    return r;
}
} // namespace nutrition

namespace fitness {
QVector<FormRule> formRules()
{
    QVector<FormRule> r;
    frame(r, HeaderFrame, "header frame");
    // There is one full-width rule for each of the five SectionRuleY entries, from y 240 down to
    // 1046.
    for (int y : SectionRuleY)
        hline(r, 20, 940, y, "section rule");
    hline(r, 20, 940, BottomRuleY, "bottom rule");
    hline(r, 20, 940, EndRuleY, "end rule");
    // The caption column at x 112 runs from the first section rule (y 240) down to the bottom rule
    // (y 1160).
    vline(r, 112, SectionRuleY[0], BottomRuleY, "caption column");
    frame(r, HeartRateCard, "heart-rate card");
    return r;
}
} // namespace fitness

namespace guidance {
QVector<FormRule> formRules()
{
    QVector<FormRule> r;
    frame(r, HeaderFrame, "header frame");
    frame(r, PlanFrame, "plan frame");
    frame(r, EnergyTable, "energy table");
    // The row rule spans the table frame's full width, x 95 to 769.
    hline(r, EnergyTable.left(), EnergyTable.left() + EnergyTable.width(), EnergyTableRowY, "energy table row");
    // The energy table's column lines run its whole height, y 340 to 404.
    for (int x : TableColumnX)
        vline(r, x, EnergyTable.top(), EnergyTable.top() + EnergyTable.height(), "energy table column");
    frame(r, GroupTable, "group table");
    hline(r, GroupTable.left(), GroupTable.left() + GroupTable.width(), GroupHeaderBottom, "group table header");
    // In the header band, the column lines stop at GroupHeaderBottom, so they span y 470 to 520.
    for (int x : GroupColumnX)
        vline(r, x, GroupTable.top(), GroupHeaderBottom, "group table column");
    // Each meal band gets its own top and bottom rule and column lines. The note bands between
    // meals, for example y 580 to 680, get no column lines. The first band's top at 520 equals
    // GroupHeaderBottom, so that rule appears twice in the list.
    for (int top : GroupRowTop) {
        hline(r, GroupTable.left(), GroupTable.left() + GroupTable.width(), top, "group row");
        hline(r, GroupTable.left(), GroupTable.left() + GroupTable.width(), top + GroupRowHeight, "group row");
        for (int x : GroupColumnX)
            vline(r, x, top, top + GroupRowHeight, "group table column");
    }
    frame(r, DiagnosisFrame, "diagnosis frame");
    return r;
}
} // namespace guidance

QColor captionInk()
{
    return QColor(0x5a, 0x6b, 0x75);
}

namespace weeklymenu {
QVector<FormRule> formRules()
{
    QVector<FormRule> r;
    hline(r, 20, 774, 180, "menu top");
    // The weekly menu's rules are literal numbers spanning x 20 to 774. With the top at 180 and
    // the bottom at 940, these six rules make seven day bands, each holding its four meal
    // baselines (the first band, 180 to 288, holds y 200 to 266).
    const int dayRules[6] = {288, 398, 510, 623, 736, 848};
    for (int y : dayRules)
        hline(r, 20, 774, y, "day rule");
    hline(r, 20, 774, 940, "menu bottom");
    vline(r, 20, 180, 940, "menu left");
    vline(r, 150, 180, 940, "caption column");
    hline(r, 20, 774, 1015, "end rule");
    return r;
}
} // namespace weeklymenu

namespace dailymenu {
QVector<FormRule> formRules()
{
    QVector<FormRule> r;
    frame(r, HeaderFrame, "header frame");
    frame(r, QRect(20, 296, 920, 70), "recommendation frame");
    // The band is added as one solid 921 by 24 rectangle, not as a frame, and covers x 20 to 940.
    r << FormRule{QRect(20, 420, 921, 24), "menu band"};
    hline(r, 20, 940, 1180, "footer rule");
    // The footer divider stands at x 600, to the right of the week totals, which end at WeekRight
    // 590.
    vline(r, 600, 1180, 1330, "footer divider");
    hline(r, 20, 940, 1330, "end rule");
    return r;
}
} // namespace dailymenu

} // namespace layout
} // namespace advice
