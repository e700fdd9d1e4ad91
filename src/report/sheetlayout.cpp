/*
 * Describes, for each sheet kind (m1, k1, k2, k3, k4, kid, m4 and water), where its printed form
 * puts ink and text, as three kinds of list built from the layout constants: FormRule rectangles
 * for the ink of frames, rules and whole bands, WrittenArea rectangles for the places where values
 * and marks are written, and UnitMark points for unit labels. Small helpers in the anonymous
 * namespace turn a baseline point, a section rectangle or a grid into these rectangles, and each
 * one is tagged with a short label naming what it holds. unitMarkAreas and heightUnitArea turn
 * unit labels into written areas as well. vfiLength, bodyTypeEdges and barSeparatorY derive
 * positions that several lists share. Every list is returned by value and depends only on the
 * layout constants and the flags passed in.
 */
#include "sheetlayout.h"

#include "computations.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace layout {

namespace {

// A text of `width` pixels written on the baseline at `at`: from the top of
// a 12 point figure down to the baseline.
WrittenArea text(QPoint at, int width, const char *what)
{
    // The rectangle runs from 12 rows above the baseline to one row below it, 14 rows in all. A
    // value at (100, 50) with width 45 gives QRect(100, 38, 45, 14), which covers rows 38 to 51.
    return {QRect(at.x(), at.y() - 12, width, 14), what};
}

// The "√" written at `at`.
WrittenArea mark(QPoint at, const char *what)
{
    // A 10 by 11 box whose last row is the one just above the baseline, so a mark never covers the
    // baseline row. At (300, 80) it spans rows 69 to 79.
    return {QRect(at.x(), at.y() - 11, 10, 11), what};
}

// A wrapped text block: its first line beside the caption, the lines under it.
QVector<WrittenArea> diagnosis(const TextArea &area)
{
    const QRect &r = area.rect;
    // The first part starts at firstX, beside the caption, and reaches from the area's top to four
    // rows under the first baseline. The second part spans the full width from the next row down
    // to the area's bottom, so the two neither overlap nor leave a gap. With firstBaseline 600 the
    // first part ends on row 604 and the second begins on row 605.
    return {{QRect(QPoint(area.firstX, r.top()), QPoint(r.right(), area.firstBaseline + 4)), "diagnosis"},
            {QRect(QPoint(r.left(), area.firstBaseline + 5), r.bottomRight()), "diagnosis"}};
}

void segments(QVector<WrittenArea> &a, const SegmentPlaces &s, const char *what)
{
    // Lists five 45-pixel values in the order trunk, right arm, left arm, right leg, left leg.
    for (const QPoint &p : {s.trunk, s.rightArm, s.leftArm, s.rightLeg, s.leftLeg})
        a << text(p, 45, what);
}

void bodyType(QVector<WrittenArea> &a, const BodyTypeGrid &g)
{
    // columnX and rowY give the top-left corners of the nine squares, each g.square pixels on a
    // side. Both arrays need three entries.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            a << WrittenArea{QRect(g.columnX[c], g.rowY[r], g.square, g.square), "body type"};
}

void bars(QVector<WrittenArea> &a, const BarGeometry &b, const int *barY, const int *rangeY)
{
    // barY and rangeY must each hold BarCount entries. Each row adds the bar at its longest length
    // and its 90-pixel range text.
    for (int i = 0; i < BarCount; ++i) {
        a << WrittenArea{QRect(b.x, barY[i], b.longest, b.height), "bar"};
        a << text(QPoint(b.rangeX, rangeY[i]), 90, "bar range");
    }
}

void levels(QVector<WrittenArea> &a, const LevelRow &row, bool three, const char *what)
{
    // Low and normal are listed for every row; high only when `three` is set. The callers set it
    // for the fat, PBF, WHR and muscle rows and leave it off for the protein and mineral rows.
    a << mark(QPoint(row.low, row.y), what) << mark(QPoint(row.normal, row.y), what);
    if (three)
        a << mark(QPoint(row.high, row.y), what);
}

// The right column every sheet shares: the body-type grid, the target weight
// and the three controls, the level marks and the BMR.
struct RightColumn
{
    // Each field is a reference into the sheet's layout constants. The struct is brace-built
    // inline in each call to rightColumn, and the references are read only during that call.
    const BodyTypeGrid &bodyType;
    int controlX;
    // The baselines of the target weight and of the weight, fat and muscle controls, in that
    // order.
    int controlY[4];
    // Bound to an array of exactly six BMI mark places.
    const QPoint (&bmi)[6];
    // In rightColumn, pbf, whr and fat list three places each; protein and mineral list two.
    const LevelRow &pbf, &whr, &protein, &mineral, &fat;
    QPoint bmr;
};

// Lists, in this order, the body-type squares, four 80-pixel control values, the six BMI marks,
// the five level rows and a 50-pixel BMR value. k4, kid, m4 and water list their right-side items
// one by one instead.
void rightColumn(QVector<WrittenArea> &a, const RightColumn &c)
{
    bodyType(a, c.bodyType);
    for (int y : c.controlY)
        a << text(QPoint(c.controlX, y), 80, "weight control");
    for (QPoint p : c.bmi)
        a << mark(p, "BMI level");
    levels(a, c.pbf, true, "PBF level");
    levels(a, c.whr, true, "WHR level");
    levels(a, c.protein, false, "protein level");
    levels(a, c.mineral, false, "mineral level");
    levels(a, c.fat, true, "fat level");
    a << text(c.bmr, 50, "BMR");
}

// The ink of a 1-pixel rectangle outline drawn around `r` (QPainter::drawRect
// with a cosmetic pen covers x .. x + width and y .. y + height).
void frame(QVector<FormRule> &a, const QRect &r, const char *what)
{
    // QRect::right() is x + width - 1, but the outline's ink reaches x + width, hence the width +
    // 1 strips and the r.x() + r.width() right edge. For QRect(10, 20, 30, 40) the strips cover
    // columns 10 to 40 on rows 20 and 60, and rows 20 to 60 on columns 10 and 40.
    a << FormRule{QRect(r.x(), r.y(), r.width() + 1, 1), what}
      << FormRule{QRect(r.x(), r.y() + r.height(), r.width() + 1, 1), what}
      << FormRule{QRect(r.x(), r.y(), 1, r.height() + 1), what}
      << FormRule{QRect(r.x() + r.width(), r.y(), 1, r.height() + 1), what};
}

// The ink of a horizontal or vertical line.
void rule(QVector<FormRule> &a, int x1, int y1, int x2, int y2, const char *what)
{
    // The endpoints are ordered first, so a line given right to left or bottom to top yields the
    // same rectangle. QRect(QPoint, QPoint) includes both corners: a line from (20, 300) to (610,
    // 300) becomes a 591 by 1 rectangle.
    a << FormRule{QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), what};
}

void band(QVector<FormRule> &a, const QRect &r, const char *what)
{
    // The whole section rectangle counts as ink, unlike frame, which takes only the outline.
    a << FormRule{r, what};
}

// Builds the composition table with labelled rows: its outline, a header rule four rows under
// headerY across the box, rules at the three row lines from the box's left edge to
// CompositionColumnEdges[0], and four framed columns down to columnsBottom. The column edges come
// from CompositionColumnEdges, not from the caller, and that array needs five entries.
void compositionRules(QVector<FormRule> &a, const QRect &box, int headerY, const int (&rows)[3], int columnsBottom)
{
    frame(a, box, "composition table");
    rule(a, box.x(), headerY + 4, box.right(), headerY + 4, "composition header rule");
    for (int y : rows)
        rule(a, box.x(), y, CompositionColumnEdges[0], y, "composition row rule");
    for (int i = 0; i < 4; ++i)
        frame(a,
              QRect(CompositionColumnEdges[i], box.y(), CompositionColumnEdges[i + 1] - CompositionColumnEdges[i],
                    columnsBottom - box.y()),
              "composition column");
}

// The composition table of the sheets with share, mass and range columns
// on the left and one framed column each for water, muscle, lean mass and
// weight: its frame, the rule under its header and the four columns.
void compositionColumnRules(QVector<FormRule> &a, const QRect &box, int headerY, const int (&edges)[5],
                            int columnsBottom)
{
    frame(a, box, "composition table");
    rule(a, box.x(), headerY + 4, box.right(), headerY + 4, "composition header rule");
    // edges[i] and edges[i + 1] bound column i. Each column frame runs from the box's top to
    // columnsBottom, so its top ink shares a row with the table's frame.
    for (int i = 0; i < 4; ++i)
        frame(a, QRect(edges[i], box.y(), edges[i + 1] - edges[i], columnsBottom - box.y()), "composition column");
}

// The water cells under the water column, split into intra- and
// extracellular water by a divider.
void waterCellRules(QVector<FormRule> &a, const QRect &cells, int dividerX)
{
    frame(a, cells, "water cells");
    // The divider reaches from the frame's top to cells.y() + height, which is the row of the
    // frame's bottom ink (see frame).
    rule(a, dividerX, cells.y(), dividerX, cells.y() + cells.height(), "water cells divider");
}

void barRules(QVector<FormRule> &a, const BarGeometry &b, const int (&barY)[BarCount], int headerY, int bottom)
{
    // The axis starts five rows under the header baseline and runs down to `bottom` at the bars'
    // left edge.
    rule(a, b.x, headerY + 5, b.x, bottom, "bar axis");
    // Adds one rule between each pair of neighbouring bars, BarCount - 1 rules in all. Each runs
    // from x 20 to x 610 at the height barSeparatorY derives.
    for (int i = 0; i + 1 < BarCount; ++i)
        rule(a, 20, barSeparatorY(barY, i), 610, barSeparatorY(barY, i), "bar row rule");
}

void visceralScaleRules(QVector<FormRule> &a, int barX, int barY, int scale, int maxWidth)
{
    // The scale line lies ten rows under the bar's top.
    const int y = barY + 10;
    rule(a, barX, y, barX + maxWidth, y, "visceral fat scale");
    // Ticks four rows tall stand every 2 * scale pixels from barX, including barX + maxWidth when
    // it falls on a step. For example, barX 100, scale 10 and maxWidth 60 give ticks at 100, 120,
    // 140 and 160. m1 passes VfiMaxWidth - 2; k1 passes the full width.
    for (int x = barX; x <= barX + maxWidth; x += 2 * scale)
        rule(a, x, y, x, y + 4, "visceral fat tick");
}

void bodyTypeRules(QVector<FormRule> &a, const BodyTypeGrid &g, int sectionY, int left = 620)
{
    // The band runs from `left` to 940 and is SectionHeight tall. `left` is 620 unless the sheet
    // passes its own, as water does with its score frame's x. The nine cells are framed at the
    // edges bodyTypeEdges derives.
    band(a, QRect(left, sectionY, 940 - left, SectionHeight), "body type band");
    const GridEdges e = bodyTypeEdges(g);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            frame(a, QRect(e.columns[c], e.rows[r], e.columns[c + 1] - e.columns[c], e.rows[r + 1] - e.rows[r]),
                  "body type cell");
}

} // namespace

// Inner edges lie halfway between neighbouring square corners, moved 5 right or down. Outer edges
// lie about as far beyond the outer squares, and the outer row edges are one row further out. With
// columnX {700, 760, 820} the column edges are 675, 735, 795 and 855; with rowY {100, 140, 180}
// the row edges are 84, 125, 165 and 206. Halving truncates toward zero.
GridEdges bodyTypeEdges(const BodyTypeGrid &g)
{
    GridEdges e;
    e.columns[1] = (g.columnX[0] + g.columnX[1]) / 2 + 5;
    e.columns[2] = (g.columnX[1] + g.columnX[2]) / 2 + 5;
    e.columns[0] = g.columnX[0] + 5 - (e.columns[1] - g.columnX[0] - 5);
    e.columns[3] = g.columnX[2] + 5 + (g.columnX[2] + 5 - e.columns[2]);
    e.rows[0] = g.rowY[0] + 5 - (g.rowY[1] - g.rowY[0]) / 2 - 1;
    e.rows[1] = (g.rowY[0] + g.rowY[1]) / 2 + 5;
    e.rows[2] = (g.rowY[1] + g.rowY[2]) / 2 + 5;
    e.rows[3] = g.rowY[2] + 5 + (g.rowY[2] - g.rowY[1]) / 2 + 1;
    return e;
}

int barSeparatorY(const int (&barY)[BarCount], int i)
{
    // Takes the midpoint between six rows under bar i's top and twelve rows above bar i + 1's top,
    // truncated. For example, barY 300 and 340 give (306 + 328) / 2 = 317. i must be less than
    // BarCount - 1.
    return (barY[i] + 6 + barY[i + 1] - 12) / 2;
}

namespace {

UnitMark bandUnit(const QRect &band)
{
    // Places the label 8 pixels left of the band's right edge and 17 rows under its top.
    return {QPoint(band.right() - 8, band.y() + 17), true, 14, true, true};
}

void barUnits(QVector<UnitMark> &a, const BarGeometry &b, const int (&textY)[BarCount])
{
    // Adds one mark per row named in MassBars, BarCaptionEnd pixels left of the bar axis, on that
    // row's text baseline. textY holds BarCount baselines.
    for (BarRow row : MassBars)
        a << UnitMark{QPoint(b.x - BarCaptionEnd, textY[row]), true, 10, false, false};
}

void controlUnits(QVector<UnitMark> &a, int controlX, const int (&ys)[4])
{
    // Each control's unit stands 86 pixels right of controlX, past the 80-pixel value area that
    // rightColumn lists.
    for (int y : ys)
        a << UnitMark{QPoint(controlX + 86, y), false, 12, false, false};
}

} // namespace

QVector<UnitMark> m1UnitMarks()
{
    using namespace m1;
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(SegmentSection)};
    barUnits(a, Bars, BarTextY);
    controlUnits(a, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY});
    // Besides the shared band, bar and control marks, m1 adds unit marks 52 pixels right of the
    // trunk fat and skeletal muscle values.
    a << UnitMark{QPoint(TrunkFat.x() + 52, TrunkFat.y()), false, 12, false, false}
      << UnitMark{QPoint(Smm.x() + 52, Smm.y()), false, 12, false, false};
    return a;
}

QVector<UnitMark> k1UnitMarks()
{
    using namespace k1;
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(SegmentSection)};
    barUnits(a, Bars, BarTextY);
    controlUnits(a, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY});
    // k1 and k2 place the trunk fat unit 56 pixels right of its value and have no skeletal muscle
    // mark.
    a << UnitMark{QPoint(TrunkFat.x() + 56, TrunkFat.y()), false, 12, false, false};
    return a;
}

QVector<UnitMark> k2UnitMarks()
{
    using namespace k2;
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(SegmentSection)};
    barUnits(a, Bars, BarTextY);
    controlUnits(a, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY});
    a << UnitMark{QPoint(TrunkFat.x() + 56, TrunkFat.y()), false, 12, false, false};
    return a;
}

QVector<UnitMark> k3UnitMarks()
{
    using namespace k3;
    // K3 has only the composition band mark, with no segment band mark.
    QVector<UnitMark> a{bandUnit(CompositionSection)};
    // The mass rows of the K3 bars are the rows MassBars names.
    barUnits(a, BarsChinese, BarTextY);
    controlUnits(a, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY});
    return a;
}

QVector<UnitMark> k4UnitMarks()
{
    using namespace k4;
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(SegmentSection)};
    // k4 has no BarTextY: a mass row's baseline is its bar's top plus BarTextDown. MassRow flags
    // which of the RowCount rows carry a unit.
    for (int row = 0; row < RowCount; ++row)
        if (MassRow[row])
            a << UnitMark{QPoint(Bars.x - BarCaptionEnd, BarY[row] + BarTextDown), true, 10, false, false};
    controlUnits(a, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY});
    a << UnitMark{QPoint(Smm.x() + 52, Smm.y()), false, 12, false, false};
    return a;
}

WrittenArea heightUnitArea(QPoint height)
{
    // A 20 by 15 box that starts 54 pixels right of the height value's start and runs from 12 rows
    // above its baseline to two rows below it.
    return {QRect(height.x() + 54, height.y() - 12, 20, 15), "height unit"};
}

QVector<WrittenArea> unitMarkAreas(const QVector<UnitMark> &marks)
{
    QVector<WrittenArea> a;
    for (const UnitMark &m : marks) {
        // Marks on a band take 34 pixels and others 16. A right-aligned mark ends at its point
        // instead of starting there. The box runs pixelSize rows above the point and three rows
        // below it. For example, a right-aligned band mark at (900, 40) with pixel size 14 gives
        // QRect(866, 26, 34, 17).
        const int width = m.onBand ? 34 : 16;
        const int x = m.rightAligned ? m.at.x() - width : m.at.x();
        a << WrittenArea{QRect(x, m.at.y() - m.pixelSize, width, m.pixelSize + 3), "unit"};
    }
    return a;
}

QVector<FormRule> m1FormRules(bool military)
{
    using namespace m1;
    QVector<FormRule> a;
    frame(a, HeaderFrame, "header frame");
    // Only non-military m1 sheets frame the score; the military flag changes nothing else in this
    // list.
    if (!military)
        frame(a, ScoreFrame, "score frame");
    band(a, CompositionSection, "composition band");
    compositionRules(a, CompositionBox, CompositionHeaderY, CompositionRowLines, CompositionColumnsBottom);
    waterCellRules(a, WaterCellsBox, WaterCellsDividerX);
    band(a, BarSection, "bar band");
    barRules(a, Bars, BarY, BarHeaderY, BarBottom);
    band(a, FatSection, "fat band");
    // The tick row stops two pixels short of the full visceral width here.
    visceralScaleRules(a, VfiBarX, VfiBarY, VfiScale, VfiMaxWidth - 2);
    band(a, MuscleSection, "muscle band");
    band(a, SegmentSection, "segment band");
    bodyTypeRules(a, BodyType, BodyTypeSectionY);
    frame(a, WeightControlBox, "weight control box");
    band(a, ObesitySection, "obesity band");
    band(a, NutritionSection, "nutrition band");
    band(a, ImpedanceSection, "impedance band");
    // The rules lie six rows under the first four impedance baselines, so no rule falls under the
    // last row.
    for (int i = 0; i + 1 < 5; ++i)
        rule(a, ImpedanceRuleLeft, ImpedanceY[i] + 6, ImpedanceRuleRight, ImpedanceY[i] + 6, "impedance rule");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<FormRule> k1FormRules(bool military)
{
    using namespace k1;
    QVector<FormRule> a;
    frame(a, HeaderFrame, "header frame");
    band(a, CompositionSection, "composition band");
    compositionRules(a, CompositionBox, CompositionHeaderY, CompositionRowLines, CompositionColumnsBottom);
    band(a, BarSection, "bar band");
    barRules(a, Bars, BarY, BarHeaderY, BarBottom);
    band(a, FatSection, "fat band");
    visceralScaleRules(a, VfiBarX, VfiBarY, VfiScale, VfiMaxWidth);
    band(a, SegmentSection, "segment band");
    rule(a, SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, "segment divider");
    // As in m1, military sheets leave out the score frame; k1 lists it after the segment band.
    if (!military)
        frame(a, ScoreFrame, "score frame");
    bodyTypeRules(a, BodyType, BodyTypeSectionY);
    frame(a, WeightControlBox, "weight control box");
    band(a, ObesitySection, "obesity band");
    band(a, NutritionSection, "nutrition band");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<FormRule> k2FormRules()
{
    using namespace k2;
    QVector<FormRule> a;
    frame(a, HeaderFrame, "header frame");
    band(a, CompositionSection, "composition band");
    // k2 takes its column edges from its own CompositionEdges and has no row rules.
    compositionColumnRules(a, CompositionBox, CompositionHeaderY, CompositionEdges, CompositionColumnsBottom);
    waterCellRules(a, WaterCellsBox, WaterCellsDividerX);
    band(a, BarSection, "bar band");
    barRules(a, Bars, BarY, BarHeaderY, BarBottom);
    band(a, LowerSection, "fat and water band");
    // The visceral fat scale stands over its bar.
    rule(a, VfiBarX, VfiBarY - 8, VfiBarX + VfiMaxWidth, VfiBarY - 8, "visceral fat scale");
    band(a, SegmentSection, "segment band");
    rule(a, SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, "segment divider");
    // k2 has no military flag, so every k2 sheet frames the score.
    frame(a, ScoreFrame, "score frame");
    bodyTypeRules(a, BodyType, BodyTypeSectionY);
    frame(a, WeightControlBox, "weight control box");
    band(a, ObesitySection, "obesity band");
    band(a, NutritionSection, "nutrition band");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<FormRule> k3FormRules(bool military)
{
    using namespace k3;
    QVector<FormRule> a;
    frame(a, HeaderFrame, "header frame");
    if (!military)
        frame(a, ScoreFrame, "score frame");
    band(a, CompositionSection, "composition band");
    frame(a, CompositionBox, "composition table");
    const int top = CompositionBox.y(), left = CompositionBox.x();
    // The header and row rules span only the labelled part, from the box's left edge to
    // CompositionColumns[2]. CompositionRowEdges[0] is the bottom of the header.
    rule(a, left, CompositionRowEdges[0], CompositionColumns[2], CompositionRowEdges[0], "composition header rule");
    for (int i = 1; i < 4; ++i)
        rule(a, left, CompositionRowEdges[i], CompositionColumns[2], CompositionRowEdges[i],
             "composition row rule");
    // A single vertical rule separates the labelled columns, running from the box's top to the
    // fourth row edge.
    rule(a, CompositionColumns[1], top, CompositionColumns[1], CompositionRowEdges[4], "composition column");
    // Muscle over two rows, lean mass over three, weight over four.
    for (int c = 2; c < 5; ++c) {
        // Column c ends at row edge c, so c = 2 covers the header and two rows, and c = 4 covers
        // the header and four rows. CompositionColumns needs six entries and CompositionRowEdges
        // five.
        const int bottom = CompositionRowEdges[c];
        frame(a, QRect(CompositionColumns[c], top, CompositionColumns[c + 1] - CompositionColumns[c],
                       bottom - top),
              "composition column");
        // Each of these columns gets its own header rule, because the header rule above stops at
        // CompositionColumns[2].
        rule(a, CompositionColumns[c], CompositionRowEdges[0], CompositionColumns[c + 1],
             CompositionRowEdges[0], "composition header rule");
    }
    band(a, BarSection, "bar band");
    // These rules follow BarsChinese even when the written areas use BarsWestern (see
    // k3WrittenAreas).
    barRules(a, BarsChinese, BarY, BarHeaderY, BarBottom);
    band(a, FatSection, "fat band");
    // The visceral fat scale is a single line VfiLongest wide, with no ticks.
    rule(a, VfiBarX, VfiScaleY, VfiBarX + VfiLongest, VfiScaleY, "visceral fat scale");
    bodyTypeRules(a, BodyType, BodyTypeSectionY);
    frame(a, WeightControlBox, "weight control box");
    band(a, ObesitySection, "obesity band");
    band(a, NutritionSection, "nutrition band");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<FormRule> k4FormRules(bool military)
{
    using namespace k4;
    QVector<FormRule> a;
    frame(a, PersonFrame, "header frame");
    // Military k4 sheets drop the site frame; the person frame stays.
    if (!military)
        frame(a, SiteFrame, "site frame");
    band(a, CompositionSection, "composition band");
    compositionColumnRules(a, CompositionBox, CompositionHeaderY, CompositionEdges, CompositionColumnsBottom);
    waterCellRules(a, WaterCellsBox, WaterCellsDividerX);
    // k4 bars come in groups. Each group has its own band, an axis from the row under the band
    // down to the group's bottom, and a rule for each row from g.first up to, but not including,
    // g.last.
    for (const BarGroup &g : BarGroups) {
        band(a, g.band, "bar band");
        rule(a, Bars.x, g.band.bottom() + 1, Bars.x, g.bottom, "bar axis");
        for (int row = g.first; row < g.last; ++row)
            rule(a, 20, rowSeparatorY(row), 610, rowSeparatorY(row), "bar row rule");
    }
    band(a, SegmentSection, "segment band");
    rule(a, SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, "segment divider");
    band(a, WeightControlSection, "weight control band");
    frame(a, WeightControlBox, "weight control box");
    band(a, MuscleSection, "muscle band");
    band(a, ObesitySection, "obesity band");
    bodyTypeRules(a, BodyType, BodyTypeSectionY);
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<WrittenArea> m1WrittenAreas(bool pounds)
{
    using namespace m1;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Score, 50, "score") << text(BodyAge, 40, "body age") << text(Age, 40, "age")
      << text(Height, 50, "height") << text(TestTime, 150, "test time") << text(UnitName, 240, "site")
      << text(UnitPhone, 100, "phone") << text(DoctorCaption, 130, "doctor");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 45, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 85, "range");
    // On pound sheets the muscle value moves to MusclePounds.
    a << text(WaterColumn, 38, "water") << text(pounds ? MusclePounds : Muscle, 55, "muscle")
      << text(LBM, 55, "lean mass") << text(Weight, 55, "weight") << text(ICW, 40, "ICW")
      << text(ECW, 40, "ECW") << text(Edema, 45, "edema");
    a += diagnosis(DiagnosisArea);
    bars(a, Bars, BarY, BarRangeY);
    // The visceral-fat area runs from the top of its text line down to six rows under the bar's
    // top. It is wide enough to reach 40 pixels past VfiTextHighX.
    a << text(TrunkFat, 45, "trunk fat")
      << WrittenArea{QRect(VfiBarX, VfiTextY - 12, VfiTextHighX + 40 - VfiBarX, VfiBarY + 6 - (VfiTextY - 12)),
                     "visceral fat"}
      << text(LiverRisk, 230, "liver risk") << text(Smm, 45, "skeletal muscle");
    levels(a, MuscleLevel, true, "muscle level");
    for (int y : LimbRowY)
        a << mark(QPoint(ArmColumnX, y), "arm level") << mark(QPoint(LegColumnX, y), "leg level");
    a << mark(QPoint(BalanceX, BalancedY), "balance") << mark(QPoint(BalanceX, UnbalancedY), "balance");
    segments(a, SegmentFat, "segment fat");
    // The pound sheet writes the leg muscle values at SegmentMuscleLegPoundsY; the trunk and arm
    // values stay in place.
    SegmentPlaces muscle = SegmentMuscle;
    if (pounds) {
        muscle.rightLeg.setY(SegmentMuscleLegPoundsY);
        muscle.leftLeg.setY(SegmentMuscleLegPoundsY);
    }
    segments(a, muscle, "segment muscle");
    segments(a, SegmentBone, "segment bone");
    // Pound sheets write only the ASMI, at AsmiPounds; metric sheets add the nine segment ranges,
    // the range note and the ASMI note.
    if (pounds) {
        a << text(AsmiPounds, 215, "ASMI");
    } else {
        a << text(SegmentRangeNote, 130, "range note");
        for (QPoint p : {FatArmRange, FatLegRange, MuscleArmRange, MuscleLegRange, BoneArmRange, BoneLegRange,
                         FatTrunkRange, MuscleTrunkRange, BoneTrunkRange})
            a << text(p, 90, "segment range");
        a << text(Asmi, 235, "ASMI") << text(AsmiNote, 100, "ASMI note");
    }
    rightColumn(a, {BodyType, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, BmiLevel,
                    PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel, Bmr});
    // Every impedance column crosses every impedance row, so each (x, y) pair gets a 40-pixel
    // value.
    for (int x : ImpedanceX)
        for (int y : ImpedanceY)
            a << text(QPoint(x, y), 40, "impedance");
    return a;
}

QVector<WrittenArea> k1WrittenAreas(bool pounds)
{
    using namespace k1;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 240, "site") << text(UnitPhone, 100, "phone") << text(DoctorCaption, 130, "doctor")
      << text(Score, 55, "score") << text(BodyAge, 50, "body age");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 48, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 85, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 55, "muscle") << text(LBM, 55, "lean mass")
      << text(Weight, 55, "weight");
    a += diagnosis(DiagnosisArea);
    bars(a, Bars, BarY, BarRangeY);
    // Unlike m1, k1's visceral-fat area is a single 14-row text line.
    a << text(TrunkFat, 50, "trunk fat") << text(LiverRisk, 240, "liver risk")
      << WrittenArea{QRect(VfiBarX, VfiTextY - 12, VfiTextHighX + 40 - VfiBarX, 14), "visceral fat"};
    segments(a, SegmentMuscle, "segment muscle");
    segments(a, SegmentFat, "segment fat");
    if (pounds) {
        a << text(AsmiPounds, 200, "ASMI");
    } else {
        a << text(Asmi, 215, "ASMI") << text(AsmiNote, 100, "ASMI note");
    }
    // The ranges (the pound sheet writes them at the same places)
    a << text(MuscleTrunkRange, 70, "segment range") << text(FatTrunkRange, 70, "segment range");
    // MuscleArmRange, MuscleLegRange, FatArmRange and FatLegRange each hold two places.
    for (int i = 0; i < 2; ++i)
        a << text(MuscleArmRange[i], 70, "segment range") << text(MuscleLegRange[i], 70, "segment range")
          << text(FatArmRange[i], 70, "segment range") << text(FatLegRange[i], 70, "segment range");
    rightColumn(a, {BodyType, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, BmiLevel,
                    PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel, Bmr});
    return a;
}

QVector<WrittenArea> k2WrittenAreas(bool pounds)
{
    using namespace k2;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 240, "site") << text(UnitPhone, 100, "phone") << text(DoctorCaption, 130, "doctor")
      << text(Score, 55, "score") << text(BodyAge, 50, "body age");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 48, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 80, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 55, "muscle") << text(LBM, 55, "lean mass")
      << text(Weight, 55, "weight") << text(ICW, 45, "ICW") << text(ECW, 38, "ECW");
    a += diagnosis(DiagnosisArea);
    bars(a, Bars, BarY, BarRangeY);
    // The visceral-fat area reaches VfiTextOffset + 45 pixels past the bar's widest length.
    a << text(TrunkFat, 50, "trunk fat") << text(LiverRisk, 200, "liver risk")
      << WrittenArea{QRect(VfiBarX, VfiTextY - 12, VfiMaxWidth + VfiTextOffset + 45 - VfiBarX, 14), "visceral fat"}
      << text(WaterShare, 40, "water share") << text(LowerICW, 45, "ICW") << text(LowerECW, 45, "ECW")
      << text(Edema, 30, "edema") << text(EdemaRange, 45, "edema range");
    // Each edema level row gets only its low mark.
    for (int y : EdemaLevelY)
        a << mark(QPoint(EdemaLevel.low, y), "edema level");
    segments(a, SegmentWater, "segment water");
    segments(a, SegmentFat, "segment fat");
    // Pound sheets list no segment ranges.
    if (!pounds) {
        a << text(WaterTrunkRange, 60, "segment range") << text(FatTrunkRange, 60, "segment range");
        for (int i = 0; i < 2; ++i)
            a << text(WaterArmRange[i], 60, "segment range") << text(WaterLegRange[i], 60, "segment range")
              << text(FatArmRange[i], 60, "segment range") << text(FatLegRange[i], 60, "segment range");
    }
    rightColumn(a, {BodyType, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, BmiLevel,
                    PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel, Bmr});
    return a;
}

namespace k3 {

bool westernLayout(const QString &language)
{
    // Only these two exact strings select the western layout; any other language string gets the
    // Chinese layout.
    return language == QLatin1String("English") || language == QStringLiteral("português");
}

const BarGeometry &bars(bool western)
{
    return western ? BarsWestern : BarsChinese;
}

int vfiLength(double vfi)
{
    const int longest = VfiLongest;
    // The bar's knee is the upper limit of the normal visceral-fat range.
    const double knee = evaluation::VisceralFatMax;
    // Below the knee, the length grows from VfiStart at VfiSlopeNormal. From the knee on, it
    // continues from the knee's own length at VfiSlopeAbove, so the two pieces meet at the knee.
    const double r = vfi < knee ? vfi * VfiSlopeNormal + VfiStart
                                : knee * VfiSlopeNormal + VfiStart + (vfi - knee) * VfiSlopeAbove;
    // NaN compares false with everything, so it is checked for by name before the int conversion.
    // A NaN, or a length under VfiShortest, comes out as VfiShortest.
    if (std::isnan(r) || r < double(VfiShortest))
        return VfiShortest;
    // Lengths at or past VfiLongest are held at VfiLongest; lengths between the limits are
    // truncated toward zero.
    if (r >= double(longest))
        return longest;
    return std::max(VfiShortest, int(r));
}

} // namespace k3

QVector<WrittenArea> k3WrittenAreas(bool pounds, bool western)
{
    Q_UNUSED(pounds) // the pound sheet writes at the same places
    using namespace k3;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 240, "site") << text(UnitPhone, 100, "phone") << text(Score, 55, "score")
      << text(BodyAge, 50, "body age");
    for (QPoint p : {WaterMass, ProteinMass, BoneMass, FatMass})
        a << text(p, 60, "mass");
    a << text(Muscle, 60, "muscle") << text(LBM, 60, "lean mass") << text(Weight, 60, "weight");
    // The western layout takes BarsWestern and lists no range texts and no liver risk.
    const BarGeometry &b = bars(western);
    for (int i = 0; i < BarCount; ++i) {
        a << WrittenArea{QRect(b.x, BarY[i], b.longest, b.height), "bar"};
        if (!western)
            a << text(QPoint(b.rangeX, BarRangeY[i]), 90, "bar range");
    }
    // The value stands VfiTextOffset right of the bar's length (not of its end).
    a << WrittenArea{QRect(VfiBarX, VfiBarY - 2, VfiLongest + VfiTextOffset + 24 - VfiBarX, VfiTextY + 3 - (VfiBarY - 2)),
                     "visceral fat"};
    if (!western)
        a << text(LiverRisk, 230, "liver risk");
    rightColumn(a, {BodyType, ControlX, {TargetWeightY, WeightControlY, FatControlY, MuscleControlY}, BmiLevel,
                    PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel, Bmr});
    return a;
}

QVector<UnitMark> kidUnitMarks()
{
    using namespace kid;
    // Three bands carry unit labels: composition and the two segment bands. drawKidSheet passes
    // these marks to sheet::drawPoundMarks.
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(SegmentMuscleSection), bandUnit(SegmentFatSection)};
    // The mass rows of the bars; the height row stays in cm.
    for (BarRow row : {WeightBar, BoneBar, WaterBar, SmmBar})
        a << UnitMark{QPoint(Bars.x - BarCaptionEnd, BarTextY[row]), true, 10, false, false};
    return a;
}

QVector<FormRule> kidFormRules()
{
    using namespace kid;
    QVector<FormRule> a;
    // The kid sheet frames no header and no score.
    band(a, CompositionSection, "composition band");
    compositionColumnRules(a, CompositionBox, CompositionHeaderY, CompositionEdges, CompositionColumnsBottom);
    band(a, BarSection, "bar band");
    // Kid bars use BarRows, not BarCount, for both the axis and the separators.
    rule(a, Bars.x, BarHeaderY + 5, Bars.x, BarBottom, "bar axis");
    for (int i = 0; i + 1 < BarRows; ++i)
        rule(a, 20, barSeparatorY(BarY, i), 610, barSeparatorY(BarY, i), "bar row rule");
    band(a, GrowthSection, "growth band");
    // Both growth charts are framed on every kid sheet; drawKidSheet puts dots only on the chart
    // of the child's sex.
    frame(a, BoysChart, "boys' chart");
    frame(a, GirlsChart, "girls' chart");
    band(a, LimbSection, "limb band");
    band(a, NutritionSection, "nutrition band");
    band(a, SegmentMuscleSection, "segment muscle band");
    band(a, SegmentFatSection, "segment fat band");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<WrittenArea> kidWrittenAreas(bool pounds)
{
    using namespace kid;
    QVector<WrittenArea> a;
    // The score area is 22 rows tall, starting 20 rows above the baseline, to hold the large
    // ScorePointSize font the kid header writes it in.
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 100, "site") << text(UnitPhone, 100, "phone") << text(DoctorCaption, 120, "doctor")
      << WrittenArea{QRect(Score.x(), Score.y() - 20, 70, 22), "score"} << text(BodyTypeName, 100, "body type")
      << text(ObesityDegree, 70, "obesity degree");
    for (int y : LimbRowY)
        a << mark(QPoint(ArmColumnX, y), "arm balance") << mark(QPoint(LegColumnX, y), "leg balance");
    a << mark(QPoint(BalanceX, BalancedY), "balance") << mark(QPoint(BalanceX, UnbalancedY), "balance");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 48, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 80, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 55, "muscle") << text(LBM, 55, "lean mass")
      << text(Weight, 55, "weight");
    // The diagnosis area is listed on every kid sheet, though only Chinese sheets write into it.
    a += diagnosis(DiagnosisArea);
    for (int i = 0; i < BarRows; ++i) {
        a << WrittenArea{QRect(Bars.x, BarY[i], Bars.longest, Bars.height), "bar"};
        a << text(QPoint(Bars.rangeX, BarRangeY[i]), 90, "bar range");
    }
    segments(a, SegmentMuscle, "segment muscle");
    segments(a, SegmentFat, "segment fat");
    // The pound sheet also lists the trunk fat at SegmentFatTrunkPoundsY, the place the kid
    // sheet's segment step moves it to.
    if (pounds)
        a << text(QPoint(SegmentFat.trunk.x(), SegmentFatTrunkPoundsY), 45, "segment fat");
    a << text(Asmi, 200, "ASMI");
    // Protein and mineral take two places and fat takes three, matching the marks levelMarks
    // writes.
    levels(a, ProteinLevel, false, "protein level");
    levels(a, MineralLevel, false, "mineral level");
    levels(a, FatLevel, true, "fat level");
    a << text(Bmr, 50, "BMR");
    return a;
}


QVector<WrittenArea> k4WrittenAreas(bool pounds)
{
    using namespace k4;
    Q_UNUSED(pounds) // both unit systems write at the same places
    QVector<WrittenArea> a;
    // k4 lists no doctor caption.
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 240, "site") << text(UnitPhone, 100, "phone") << text(Score, 55, "score")
      << text(BodyAge, 50, "body age");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 42, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 80, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 55, "muscle") << text(LBM, 55, "lean mass")
      << text(Weight, 55, "weight") << text(ICW, 45, "ICW") << text(ECW, 45, "ECW");
    for (int row = 0; row < RowCount; ++row) {
        a << WrittenArea{QRect(Bars.x, BarY[row], Bars.longest, Bars.height), "bar"};
        a << text(QPoint(Bars.rangeX, BarRangeY[row]), 90, "bar range");
    }
    a << text(Smm, 50, "skeletal muscle");
    levels(a, SmmLevel, true, "muscle level");
    for (int y : LimbRowY)
        a << mark(QPoint(UpperLimbX, y), "upper limbs") << mark(QPoint(LowerLimbX, y), "lower limbs");
    a << mark(QPoint(BalanceX, BalancedY), "balance") << mark(QPoint(BalanceX, UnbalancedY), "balance");
    segments(a, SegmentMuscle, "segment muscle");
    segments(a, SegmentFat, "segment fat");
    a << text(Asmi, 235, "ASMI") << text(AsmiNote, 100, "ASMI note");
    bodyType(a, BodyType);
    // k4 has a fifth control line, MuscleControlSignY, and lists its right-side items one by one
    // instead of through rightColumn.
    for (int y : {TargetWeightY, WeightControlY, FatControlY, MuscleControlY, MuscleControlSignY})
        a << text(QPoint(ControlX, y), 80, "weight control");
    for (QPoint p : BmiLevel)
        a << mark(p, "BMI level");
    levels(a, WhrLevel, true, "WHR level");
    a << text(Bmr, 45, "BMR");
    return a;
}

QVector<UnitMark> m4UnitMarks()
{
    using namespace m4;
    // m4 gives bar units only to the muscle and skeletal muscle rows. It also marks only the first
    // two trend centres, each 10 pixels left of TrendX and 16 rows under its centre.
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(SegmentSection)};
    // The muscle and skeletal muscle bars, the trunk fat and the controls.
    for (int row : {MuscleRow, SmmRow})
        a << UnitMark{QPoint(Bars.x - BarCaptionEnd, BarTextY[row]), true, 10, false, false};
    a << UnitMark{QPoint(TrunkFat.x() + 52, TrunkFat.y()), false, 12, false, false};
    for (int y : ControlY)
        a << UnitMark{QPoint(ControlX + 86, y), false, 12, false, false};
    // The weight and skeletal muscle rows of the trend, under their captions.
    for (int i = 0; i < 2; ++i)
        a << UnitMark{QPoint(TrendX - 10, TrendCentreY[i] + 16), true, 10, false, false};
    return a;
}

QVector<UnitMark> waterUnitMarks()
{
    using namespace water;
    // The water sheet marks its bar band as a whole and has no per-row bar units.
    QVector<UnitMark> a{bandUnit(CompositionSection), bandUnit(BarSection), bandUnit(SegmentSection)};
    for (int y : ControlY)
        a << UnitMark{QPoint(ControlX + 86, y), false, 12, false, false};
    return a;
}

QVector<FormRule> m4FormRules(bool military)
{
    // m4 ignores the military flag and frames both the person and site frames.
    Q_UNUSED(military)
    using namespace m4;
    QVector<FormRule> a;
    frame(a, PersonFrame, "header frame");
    frame(a, SiteFrame, "site frame");
    band(a, CompositionSection, "composition band");
    compositionColumnRules(a, CompositionBox, CompositionHeaderY, CompositionEdges, CompositionColumnsBottom);
    frame(a, WaterBlockBox, "water block");
    band(a, MuscleBarSection, "muscle bar band");
    rule(a, Bars.x, MuscleBarHeaderY + 5, Bars.x, MuscleBarBottom, "bar axis");
    band(a, ObesityBarSection, "obesity bar band");
    rule(a, Bars.x, ObesityBarHeaderY + 5, Bars.x, ObesityBarBottom, "bar axis");
    band(a, FatSection, "fat band");
    band(a, SegmentSection, "segment band");
    rule(a, SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, "segment divider");
    bodyTypeRules(a, BodyType, BodyTypeSectionY);
    band(a, MuscleBalanceSection, "muscle balance band");
    band(a, WeightControlSection, "weight control band");
    frame(a, WeightControlBox, "weight control box");
    band(a, ObesitySection, "obesity band");
    band(a, NutritionSection, "nutrition band");
    band(a, TrendSection, "trend band");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<FormRule> waterFormRules()
{
    using namespace water;
    QVector<FormRule> a;
    frame(a, HeaderFrame, "header frame");
    band(a, CompositionSection, "composition band");
    compositionColumnRules(a, CompositionBox, CompositionHeaderY, CompositionEdges, CompositionColumnsBottom);
    waterCellRules(a, WaterCellsBox, WaterCellsDividerX);
    band(a, BarSection, "bar band");
    // The axis runs at DeviationBarX from five rows under the bar header down to 16 rows under the
    // edema row's bar.
    rule(a, DeviationBarX, BarHeaderY + 5, DeviationBarX, WholeBarY[EdemaRow] + 16, "bar axis");
    band(a, SegmentSection, "segment band");
    // The segment axis ends 16 rows under the fifth segment bar.
    rule(a, DeviationBarX, SegmentHeaderY + 5, DeviationBarX, SegmentBarY[4] + 16, "bar axis");
    band(a, ChartSection, "oedema chart band");
    // The base line starts 10 pixels left of ChartX and ends 40 pixels past four chart steps.
    rule(a, ChartX - 10, ChartBaseY, ChartX + 4 * ChartStep + 40, ChartBaseY, "oedema chart base line");
    frame(a, ScoreFrame, "score frame");
    // Here the body-type band starts at the score frame's left edge instead of at 620.
    bodyTypeRules(a, BodyType, BodyTypeSectionY, ScoreFrame.x());
    frame(a, WeightControlBox, "weight control box");
    band(a, DialysisSection, "dialysis band");
    frame(a, DialysisBox, "dialysis box");
    band(a, NutritionSection, "nutrition band");
    rule(a, 20, BottomRuleY, 940, BottomRuleY, "bottom rule");
    return a;
}

QVector<WrittenArea> m4WrittenAreas(bool pounds)
{
    using namespace m4;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 290, "site") << text(Score, 50, "score") << text(BodyAge, 50, "body age");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 60, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 45, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 66, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 52, "muscle") << text(LBM, 62, "lean mass")
      << text(Weight, 56, "weight") << text(WeightRange, 90, "weight range")
      << text(IcwCaption, 55, "ICW") << text(EcwCaption, 55, "ECW") << text(EdemaCaption, 70, "edema")
      << text(Icw, 55, "ICW") << text(Ecw, 55, "ECW") << text(Edema, 34, "edema")
      << text(EdemaRange, 60, "edema range");
    // Each m4 bar row lists the bar, a value area from the bar's start to 50 pixels past the
    // farthest value place, and its range.
    for (int i = 0; i < RowCount; ++i) {
        a << WrittenArea{QRect(Bars.x, BarY[i], Bars.longest, Bars.height), "bar"};
        // The value text stands at (length + 140) from the sheet's left edge.
        a << WrittenArea{QRect(Bars.x, BarTextY[i] - 12, Bars.longest + Bars.textOffset + 50 - Bars.x, 15),
                         "bar value"};
        a << text(QPoint(Bars.rangeX, BarRangeY[i]), 90, "bar range");
    }
    // The visceral-fat value area covers the text from where the shortest bar's value stands to 30
    // pixels past the longest clear length.
    a << text(TrunkFat, 50, "trunk fat") << text(Whr, 40, "WHR")
      << WrittenArea{QRect(VfiBarX, VfiBarY, VfiLongestClear, 8), "visceral fat"}
      << text(QPoint(VfiMinWidth + VfiTextOffset, VfiTextY), VfiLongestClear - VfiMinWidth + 30, "visceral fat");
    levels(a, WhrLevel, true, "WHR level");
    for (int y : LimbRowY)
        a << mark(QPoint(UpperLimbX, y), "upper limb") << mark(QPoint(LowerLimbX, y), "lower limb");
    a << mark(QPoint(BalanceX, BalancedY), "balance") << mark(QPoint(BalanceX, UnbalancedY), "balance");
    segments(a, SegmentMuscle, "segment muscle");
    segments(a, SegmentFat, "segment fat");
    bodyType(a, BodyType);
    // Control values get 70 pixels on pound sheets and 60 on metric sheets.
    for (int y : ControlY)
        a << text(QPoint(ControlX, y), pounds ? 70 : 60, "weight control");
    for (QPoint p : BmiLevel)
        a << mark(p, "BMI level");
    levels(a, ProteinLevel, false, "protein level");
    levels(a, MineralLevel, false, "mineral level");
    levels(a, FatLevel, true, "fat level");
    // A second fat row at FatLevelFemaleY repeats the fat row's three x places.
    levels(a, LevelRow{FatLevel.low, FatLevel.normal, FatLevel.high, FatLevelFemaleY}, true, "fat level");
    a << text(Bmr, 55, "BMR");
    // Each trend row is (TrendCount - 1) steps of TrendStep plus 40 pixels wide. It reaches
    // TrendReach above and below the centre, plus 12 more rows above and 3 more below.
    for (int y : TrendCentreY)
        a << WrittenArea{QRect(TrendX - 3, y - TrendReach - 12, (TrendCount - 1) * TrendStep + 40, 2 * TrendReach + 16),
                         "trend"};
    return a;
}

QVector<WrittenArea> waterWrittenAreas(bool pounds)
{
    Q_UNUSED(pounds)
    using namespace water;
    QVector<WrittenArea> a;
    a << text(IdName, 200, "id/name") << mark(SexMale, "male") << mark(SexFemale, "female")
      << text(Age, 40, "age") << text(Height, 50, "height") << text(TestTime, 150, "test time")
      << text(UnitName, 240, "site") << text(UnitPhone, 100, "phone") << text(Score, 55, "score")
      << text(BodyAge, 50, "body age");
    for (QPoint p : {FatPercent, BonePercent, ProteinPercent, WaterPercent})
        a << text(p, 55, "share");
    for (QPoint p : {FatMass, BoneMass, ProteinMass, WaterMass})
        a << text(p, 48, "mass");
    for (QPoint p : {FatRange, BoneRange, ProteinRange, WaterRange})
        a << text(p, 80, "range");
    a << text(WaterColumn, 45, "water") << text(Muscle, 55, "muscle") << text(LBM, 55, "lean mass")
      << text(Weight, 55, "weight") << text(ICW, 45, "ICW") << text(ECW, 40, "ECW")
      << text(EdemaRatio, 50, "edema");
    // Each deviation bar area spans from 6 rows above its row's y to 9 rows below it. It is wide
    // enough for the longest bar, the text gap and 38 more pixels.
    for (int y : WholeBarY)
        a << WrittenArea{QRect(DeviationBarX, y - 6, DeviationLongest + DeviationTextGap + 38, 16), "bar"};
    for (int y : SegmentBarY)
        a << WrittenArea{QRect(DeviationBarX, y - 6, DeviationLongest + DeviationTextGap + 38, 16), "segment bar"};
    a << text(RatioCaption, 70, "ratio caption");
    for (int y : RatioY)
        a << text(QPoint(RatioX, y), 60, "ratio");
    // The chart area rises ChartHighest + 24 rows above the base line and ends on the row just
    // above it.
    a << WrittenArea{QRect(ChartX, ChartBaseY - ChartHighest - 24, 4 * ChartStep + 45, ChartHighest + 24),
                     "oedema chart"};
    bodyType(a, BodyType);
    for (int y : ControlY)
        a << text(QPoint(ControlX, y), 80, "weight control");
    // Lists six dialysis lines, each 270 pixels wide: the first four at DialysisX and the last two
    // at DialysisSubX. DialysisY needs six entries.
    for (int i = 0; i < 6; ++i)
        a << text(QPoint(i < 4 ? DialysisX : DialysisSubX, DialysisY[i]), 270, "dialysis");
    levels(a, ProteinLevel, false, "protein level");
    levels(a, FatLevel, true, "fat level");
    levels(a, MineralLevel, false, "mineral level");
    a << text(Bmr, 50, "BMR");
    return a;
}

} // namespace layout
} // namespace report
