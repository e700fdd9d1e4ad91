/*
 * Draws the blank background forms that the advice pages write their values over, and saves them
 * as JPEG files. formImage picks the canvas size (PageSize for guidance and the weekly menu,
 * SheetSize otherwise) and a green or blue accent and wash, then hands a Painter to one form's
 * paint function. Painter wraps the QPainter with font, alignment, rule and frame helpers in those
 * colours. Every position comes from the shared layout namespaces, so captions and field lines
 * land where the page drawers put the values. writeBackgrounds renders each form to its layout
 * path under a run folder and keeps going past failures.
 */
#include "adviceforms.h"

#include "advicelayout.h"
#include "advicesheets.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

namespace advice {
namespace forms {

namespace {

// Ink is the default text colour, Soft the caption colour (the same captionInk the printed totals'
// captions use), Rule frames and table lines, and Guide the field underlines.
const QColor Ink(0x22, 0x2e, 0x36);
const QColor Soft = layout::captionInk();
const QColor Rule(0x9f, 0xb4, 0xc0);
const QColor Guide(0xcf, 0xda, 0xe0);

// Turns the UTF-8 source literals (the Chinese captions) into QStrings.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// One form being lettered, in the colours of its kind.
class Painter
{
public:
    Painter(QPainter &p, const QColor &accent, const QColor &wash) : p(p), accent(accent), wash(wash) {}

    // Sizes are in pixels, not points, so a form is lettered in the image's own pixels whatever
    // the screen's resolution.
    void font(int px, bool bold = false)
    {
        QFont f(fontFamily());
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
    }
    void left(int x, int y, const QString &s, const QColor &c = Ink)
    {
        p.setPen(c);
        p.drawText(QPoint(x, y), s);
    }
    // Ends the text at `endX` using the current font's metrics, so the font must be set before the
    // call.
    void right(int endX, int y, const QString &s, const QColor &c = Ink)
    {
        p.setPen(c);
        p.drawText(QPoint(endX - p.fontMetrics().horizontalAdvance(s), y), s);
    }
    void centre(int cx, int y, const QString &s, const QColor &c = Ink)
    {
        p.setPen(c);
        p.drawText(QPoint(cx - p.fontMetrics().horizontalAdvance(s) / 2, y), s);
    }
    void hline(int x1, int x2, int y, const QColor &c = Rule)
    {
        p.setPen(QPen(c, 1));
        p.drawLine(x1, y, x2, y);
    }
    void vline(int x, int y1, int y2, const QColor &c = Rule)
    {
        p.setPen(QPen(c, 1));
        p.drawLine(x, y1, x, y2);
    }
    // The brush is cleared again afterwards, so later rectangles and shapes are not filled with
    // the wash.
    void frame(const QRect &r, const QColor &c = Rule, bool filled = false)
    {
        p.setPen(QPen(c, 1));
        p.setBrush(filled ? QBrush(wash) : Qt::NoBrush);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
    }
    void fill(const QRect &r) { p.fillRect(r, wash); }
    // A field line under a value written at `at`.
    void field(QPoint at, int width) { hline(at.x(), at.x() + width, at.y() + 6, Guide); }
    // A caption right before a value at `at`.
    void caption(QPoint at, const QString &s, int px = 14)
    {
        // Sets its own font and leaves it set, so following text in another size must set its font
        // again.
        font(px);
        right(at.x() - 6, at.y(), s, Soft);
    }
    // A unit right after a value at `at`, `offset` pixels on.
    void unit(QPoint at, int offset, const QString &s)
    {
        font(12);
        left(at.x() + offset, at.y(), s, Soft);
    }
    // A washed band 88 pixels high, closed by an accent rule, with the heading and the sub-line
    // centred in it.
    void title(int width, const QString &heading, const QString &sub)
    {
        p.fillRect(QRect(0, 0, width, 88), wash);
        hline(0, width, 88, accent);
        font(30, true);
        centre(width / 2, 50, heading, accent);
        font(14);
        centre(width / 2, 76, sub, Soft);
    }
    // A heading in the caption column: its words stacked, two a line.
    void sideHeading(int x, int top, const QString &s)
    {
        // For example, "有氧运动" becomes "有氧" at top + 18 and "运动" at top + 38.
        font(15, true);
        for (int i = 0; i < s.size(); i += 2)
            left(x, top + 18 + (i / 2) * 20, s.mid(i, 2), accent);
    }

    // Public so that a form can draw directly where no helper fits, as the daily menu's accent
    // band does.
    QPainter &p;
    QColor accent, wash;
};

// Caption and underline for each of the four person fields; only age gets a unit, placed just past
// its field.
void personHeader(Painter &f)
{
    using namespace layout;
    f.frame(HeaderFrame);
    f.caption(Name, u("姓名"));
    f.field(Name, NameWidth);
    f.caption(Uid, u("编号"));
    f.field(Uid, UidWidth);
    f.caption(Sex, u("性别"));
    f.field(Sex, SexWidth);
    f.caption(Age, u("年龄"));
    f.field(Age, AgeWidth);
    f.unit(Age, AgeWidth + 6, u("岁"));
}

// Every footer field line runs to x 940, the right end of the forms' rules.
void siteFooter(Painter &f, QPoint name, QPoint phone, QPoint date)
{
    f.caption(name, u("单位名称："), 13);
    f.caption(phone, u("联系电话："), 13);
    f.caption(date, u("日期："), 13);
    f.field(name, 940 - name.x());
    f.field(phone, 940 - phone.x());
    f.field(date, 940 - date.x());
}

// Lays out the nutrition sheet: title, person header, advice area, daily energy, staples of the
// three meals on the left, meal energy cards on the right, then the day's nutrients and the
// footer, each section opened by an accent rule.
void paintNutrition(Painter &f)
{
    using namespace layout::nutrition;
    f.title(layout::SheetSize.width(), u("膳食营养建议"), u("依据人体成分分析结果"));
    personHeader(f);

    f.hline(20, 940, AdviceRuleY, f.accent);
    f.font(14, true);
    f.left(24, AdviceArea.top() + 16, u("饮食建议"), f.accent);

    f.hline(20, 940, EnergyRuleY, f.accent);
    f.font(14, true);
    f.left(24, Energy.y() - 8, u("每日热量"), f.accent);
    f.caption(Energy, u("每日推荐摄入总热量"));
    f.caption(Bmr, u("基础代谢热量"));
    f.caption(Extra, u("活动所需额外热量"));
    // Each of the three energy values gets an 80-pixel field with "千卡" 86 pixels after its start.
    for (QPoint at : {Energy, Bmr, Extra}) {
        f.field(at, 80);
        f.unit(at, 86, u("千卡"));
    }
    f.font(12);
    f.left(560, Energy.y(), u("额外热量 = 每日推荐摄入总热量 − 基础代谢热量"), Soft);
    f.left(560, Bmr.y(), u("三餐热量按 早餐30% · 午餐40% · 晚餐30% 分配"), Soft);

    // Left column: staple amounts of the three meals.
    f.hline(20, 940, MealsRuleY, f.accent);
    f.vline(ColumnX, MealsRuleY, EndRuleY);
    f.font(16, true);
    f.left(30, MealsRuleY + 28, u("三餐主食推荐量"), f.accent);
    f.font(15, true);
    f.left(40, Bread.y(), u("早餐"), f.accent);
    f.caption(Bread, u("面包"));
    f.field(Bread, 44);
    f.unit(Bread, 50, u("克"));
    f.font(12);
    f.left(60, Bread.y() + 34, u("另加牛奶一杯、鸡蛋一个、蔬菜水果适量"), Soft);
    // k = 0 letters lunch and k = 1 dinner, each with a rice and a wheat value and its own note.
    for (int k = 0; k < 2; ++k) {
        const QPoint rice = k == 0 ? LunchRice : DinnerRice;
        const QPoint wheat = k == 0 ? LunchWheat : DinnerWheat;
        f.font(15, true);
        f.left(40, rice.y(), k == 0 ? u("午餐") : u("晚餐"), f.accent);
        f.caption(rice, u("米饭"));
        f.field(rice, 40);
        f.unit(rice, 44, u("克"));
        f.caption(wheat, u("或面点"), 13);
        f.field(wheat, 40);
        f.unit(wheat, 44, u("克"));
        f.font(12);
        f.left(60, rice.y() + 34,
               k == 0 ? u("配瘦肉或鱼虾、豆制品，蔬菜不少于两种") : u("宜清淡少油，多蔬菜，少甜食"), Soft);
    }
    f.font(12);
    const char *tips[] = {"· 主食粗细搭配，每天吃一些全谷物和杂豆", "· 每天蔬菜300~500克，水果200~350克",
                          "· 少盐少油，控糖限酒，足量饮水"};
    // The general tips start at a fixed baseline of 1040, one every 24 pixels.
    int y = 1040;
    for (const char *tip : tips) {
        f.left(40, y, u(tip), Soft);
        y += 24;
    }

    // Right column: the energy of each meal.
    f.font(16, true);
    f.left(ColumnX + 20, MealsRuleY + 28, u("三餐热量分配"), f.accent);
    const struct
    {
        QRect card;
        const char *name;
    } cards[] = {{BreakfastCard, "早餐"}, {DinnerCard, "晚餐"}, {LunchCard, "午餐"}};
    for (const auto &c : cards) {
        f.frame(c.card, Rule, true);
        f.font(14, true);
        f.left(c.card.left() + 10, c.card.top() + 24, u(c.name), f.accent);
    }
    f.frame(TotalCard, Rule, true);
    f.caption(Total, u("三餐总热量"), 15);
    f.unit(Total, 56, u("千卡"));

    // Bottom: nutrients of the day and the site.
    f.hline(20, 940, BottomRuleY, f.accent);
    f.font(14, true);
    f.left(30, BottomRuleY + 22, u("每日营养素推荐"), f.accent);
    f.caption(Carbohydrate, u("碳水化合物"), 13);
    f.caption(Protein, u("蛋白质"), 13);
    f.caption(Fat, u("脂肪"), 13);
    for (QPoint at : {Carbohydrate, Protein, Fat}) {
        f.field(at, 56);
        f.unit(at, 62, u("克"));
    }
    siteFooter(f, UnitName, UnitPhone, Date);
    f.hline(20, 940, EndRuleY, f.accent);
}

// Lays out the fitness sheet: five sections, each with an accent rule and a stacked side heading;
// a rule at x 112 divides the heading column from the advice text; a target heart rate card; then
// the footer.
void paintFitness(Painter &f)
{
    using namespace layout::fitness;
    f.title(layout::SheetSize.width(), u("运动健身建议"), u("依据人体成分分析结果"));
    personHeader(f);
    const QRect areas[5] = {AdviceArea, AerobicArea, StrengthArea, FlexibilityArea, WarmUpArea};
    const char *headings[5] = {"体型建议", "有氧运动", "力量训练", "柔韧练习", "热身放松"};
    for (int i = 0; i < 5; ++i) {
        f.hline(20, 940, SectionRuleY[i], f.accent);
        f.sideHeading(40, areas[i].top() - 2, u(headings[i]));
    }
    f.vline(112, SectionRuleY[0], BottomRuleY);

    f.frame(HeartRateCard, Rule, true);
    const int x = HeartRateCard.left() + 14;
    int y = HeartRateCard.top() + 30;
    f.font(16, true);
    f.left(x, y, u("靶心率参考"), f.accent);
    f.font(13);
    // Empty strings leave blank lines, since y still advances 26 pixels. The worked example
    // follows the formulas: 220 − 40 = 180, and 60% to 80% of 180 is 108 to 144.
    const char *lines[] = {"最大心率 ≈ 220 − 年龄（次/分）", "靶心率 = 最大心率 × 60% ~ 80%", "",
                           "例：40岁   最大心率180次/分", "      靶心率108 ~ 144次/分", "",
                           "运动中如感到胸闷、头晕，", "应立即停止运动并休息。"};
    for (const char *line : lines) {
        y += 26;
        f.left(x, y, u(line), Ink);
    }

    f.hline(20, 940, BottomRuleY, f.accent);
    siteFooter(f, UnitName, UnitPhone, Date);
    f.hline(20, 940, EndRuleY, f.accent);
}

// Lays out the guidance page on the larger PageSize: a meal energy table, a food-group table with
// one row per meal, and a diagnosis frame.
void paintGuidance(Painter &f)
{
    using namespace layout::guidance;
    const int width = layout::PageSize.width();
    f.title(width, u("膳食指导"), u("三餐能量与食物分组推荐"));
    f.frame(HeaderFrame);
    f.frame(PlanFrame, Rule, true);

    f.font(15, true);
    f.left(95, EnergyTable.top() - 10, u("三餐热量"), f.accent);
    f.frame(EnergyTable);
    f.hline(EnergyTable.left(), EnergyTable.right() + 1, EnergyTableRowY);
    // Column lines run one pixel past the frame's bottom so they meet its lower edge.
    for (int x : TableColumnX)
        f.vline(x, EnergyTable.top(), EnergyTable.bottom() + 1);
    f.font(13);
    const char *meals[3] = {"早餐", "午餐", "晚餐"};
    for (int m = 0; m < 3; ++m)
        f.left(MealEnergy[m].x(), EnergyTableRowY - 8, u(meals[m]), Soft);
    f.left(105, MealEnergy[0].y(), u("热量(千卡)"), Soft);

    f.font(15, true);
    f.left(95, GroupTable.top() - 10, u("食物分组推荐量（克）"), f.accent);
    f.frame(GroupTable);
    for (int x : GroupColumnX)
        f.vline(x, GroupTable.top(), GroupHeaderBottom);
    f.font(13);
    const char *groups[4] = {"主食", "水果蔬菜", "肉蛋奶豆", "油脂等"};
    for (int k = 0; k < 4; ++k)
        f.left(GroupX[k], GroupHeaderBottom - 16, u(groups[k]), Soft);
    // The notes between two meals.
    const char *tips[2] = {"早餐吃好：主食配奶、蛋，加少量蔬果；午餐吃饱：荤素搭配，蔬菜过半",
                           "晚餐吃少：清淡少油，睡前三小时不进食；三餐定时定量，细嚼慢咽"};
    // Each meal row is ruled above and below and its caption cell is washed. The fill is inset by
    // one pixel so the rules stay visible. Only the first two rows get a note, placed 56 pixels
    // below them.
    for (int m = 0; m < 3; ++m) {
        const int top = GroupRowTop[m];
        f.hline(GroupTable.left(), GroupTable.right() + 1, top);
        f.hline(GroupTable.left(), GroupTable.right() + 1, top + GroupRowHeight);
        f.fill(QRect(GroupTable.left() + 1, top + 1, GroupColumnX[0] - GroupTable.left() - 1, GroupRowHeight - 1));
        for (int x : GroupColumnX)
            f.vline(x, top, top + GroupRowHeight);
        f.font(14, true);
        f.left(105, MealY[m], u(meals[m]), f.accent);
        if (m < 2) {
            f.font(12);
            f.left(GroupColumnX[0] + 10, top + GroupRowHeight + 56, u(tips[m]), Soft);
        }
    }

    f.frame(DiagnosisFrame);
    f.font(13, true);
    f.left(105, DiagnosisFrame.top() + 18, u("诊断与建议"), f.accent);
}

void paintWeeklyMenu(Painter &f)
{
    using namespace layout::weeklymenu;
    const int width = layout::PageSize.width();
    f.title(width, u("一周食谱"), u("每日三餐与零食"));
    const int dayRules[8] = {180, 288, 398, 510, 623, 736, 848, 940};
    for (int y : dayRules)
        f.hline(20, 774, y, f.accent);
    f.vline(20, 180, 940);
    f.vline(150, 180, 940);
    const char *days[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    const char *meals[4] = {"早餐", "中餐", "晚餐", "零食"};
    for (int d = 0; d < 7; ++d) {
        f.font(14, true);
        f.left(28, (dayRules[d] + dayRules[d + 1]) / 2 + 6, u(days[d]), f.accent);
        f.font(11);
        for (int m = 0; m < 4; ++m) {
            f.right(MealX - 14, MealY[d][m], u(meals[m]), Soft);
            f.hline(MealX, 770, MealY[d][m] + 4, Guide);
        }
    }
    // The captions of the week's totals come with the totals (the page that
    // prints them); the PDF, which has no totals, has no captions either.
    f.font(12);
    f.right(Doctor.x() - 4, Doctor.y(), u("营养师:"), Soft);
    f.right(Date.x() - 4, Date.y(), u("日期:"), Soft);
    f.hline(20, 774, 1015, f.accent);
}

// Lays out the daily menu sheet at fixed pixel positions: header, recommended intake band, an
// accent bar over the menu area, and a footer split at x 600.
void paintDailyMenu(Painter &f)
{
    using namespace layout::dailymenu;
    f.title(layout::SheetSize.width(), u("当日食谱"), u("营养配餐推荐"));
    f.frame(layout::HeaderFrame);
    f.caption(Name, u("姓名"));
    f.caption(Uid, u("编号"));
    f.caption(Sex, u("性别"));
    f.caption(Age, u("年龄"));
    f.frame(QRect(20, 296, 920, 70), Rule, true);
    const char *rec[4] = {"推荐热量", "推荐蛋白质", "推荐脂肪", "推荐钙"};
    f.font(12);
    for (int i = 0; i < 4; ++i)
        f.left(Recommended[i].x(), 320, u(rec[i]), Soft);
    f.font(14, true);
    f.left(30, 320, u("每日推荐"), f.accent);
    // fill() uses the wash colour, so the accent bar is filled through the raw painter.
    f.p.fillRect(QRect(20, 420, 921, 24), f.accent);
    f.font(14, true);
    f.left(28, 437, u("今日食谱"), Qt::white);
    f.hline(20, 940, 1180, f.accent);
    f.vline(600, 1180, 1330);
    f.caption(UnitName, u("单位名称："), 12);
    f.caption(UnitPhone, u("联系电话："), 12);
    f.caption(Doctor, u("营养师："), 12);
    f.caption(Date, u("日期："), 12);
    f.hline(20, 940, 1330, f.accent);
}

} // namespace

QImage formImage(Form form)
{
    const bool page = form == Form::Guidance || form == Form::WeeklyMenu;
    QImage image(page ? layout::PageSize : layout::SheetSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Antialiasing is off so one-pixel rules stay sharp, while text stays smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const bool food = form == Form::Nutrition || form == Form::Guidance || form == Form::DailyMenu
        || form == Form::WeeklyMenu;
    // Food forms get the green accent and wash; fitness gets the blue pair.
    Painter f(p, food ? QColor(0x2f, 0x7a, 0x4f) : QColor(0x1d, 0x5f, 0x7a),
              food ? QColor(0xee, 0xf6, 0xf0) : QColor(0xee, 0xf4, 0xf7));
    switch (form) {
    case Form::Nutrition:
        paintNutrition(f);
        break;
    case Form::Fitness:
        paintFitness(f);
        break;
    case Form::Guidance:
        paintGuidance(f);
        break;
    case Form::WeeklyMenu:
        paintWeeklyMenu(f);
        break;
    case Form::DailyMenu:
        paintDailyMenu(f);
        break;
    }
    // Painting is finished before the image is returned.
    p.end();
    return image;
}

// Resolves each layout path against `runDir`, creates its folder, and writes the form as a JPEG at
// quality 92. A failed folder or write skips that form and the loop continues. Only the first
// error is kept, and only into an empty string. The result lists the layout-relative paths that
// were written, not the resolved targets.
QStringList writeBackgrounds(const QString &runDir, QString *error)
{
    const struct
    {
        Form form;
        QString path;
    } files[] = {{Form::Nutrition, layout::nutritionBackground()},
                 {Form::Fitness, layout::fitnessBackground()},
                 {Form::Guidance, layout::guidanceBackground()},
                 {Form::WeeklyMenu, layout::weeklyMenuBackground()},
                 {Form::DailyMenu, layout::dailyMenuBackground()}};
    QStringList written;
    const QDir root(runDir);
    for (const auto &file : files) {
        const QString target = QDir::cleanPath(root.filePath(file.path));
        if (!QDir().mkpath(QFileInfo(target).path())) {
            if (error && error->isEmpty())
                *error = QStringLiteral("cannot make the folder of ") + target;
            continue;
        }
        QImageWriter writer(target, "jpeg");
        writer.setQuality(92);
        if (!writer.write(formImage(file.form))) {
            if (error && error->isEmpty())
                *error = target + QStringLiteral(": ") + writer.errorString();
            continue;
        }
        written << file.path;
    }
    return written;
}

} // namespace forms
} // namespace advice
