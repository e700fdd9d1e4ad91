/*
 * Puts report values onto a sheet through a QPainter: it formats numbers and ranges, works out bar
 * and visceral-fat widths, sorts values into levels, and draws each part at places the caller
 * passes in. A Writer holds the painter, the report data and the sheet context. The free draw
 * functions take that Writer, test each item's print flag through Writer::on or isOn, pick
 * kilograms or pounds through Writer::pounds, and write through its text, mark and box calls. The
 * painter's font is shared state: some functions set font T or A and leave it set, and bar lengths
 * measure their value text in whatever font is set.
 */
#include "sheetwriter.h"

#include "sexwords.h"
#include "textfit.h"
#include "wholenumbers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {
namespace sheet {

using wholenumbers::truncatedWithin;

// One family for every value the writer draws, used by font(), pointFont() and the unit marks.
QString fontFamily()
{
    return QStringLiteral("WenQuanYi Micro Hei");
}

// One decimal on each side with no spaces: min 10.04 and max 20 give "[10.0-20.0]".
QString compositionRange(double min, double max)
{
    return QLatin1Char('[') + fixed(min, 1) + QLatin1Char('-') + fixed(max, 1) + QLatin1Char(']');
}

QString barRange(double min, double max, int decimals)
{
    // Unlike compositionRange, the dash has a space on each side, and the caller picks the
    // decimals; the WHR bar uses 2.
    return QLatin1Char('[') + fixed(min, decimals) + QLatin1String(" - ") + fixed(max, decimals) + QLatin1Char(']');
}

QString segmentRange(const QString &min, const QString &max)
{
    return QLatin1Char('[') + min + QLatin1Char('-') + max + QLatin1Char(']');
}

QString poundsText(const QString &kilograms)
{
    return fixed(kilograms.toDouble() * PoundsPerKilogram, 2);
}

int barLength(double v, double middle, double max, const layout::BarGeometry &bar)
{
    // Bars grow from the middle value toward max: with middle 50, max 70, scale 100 and centre 80,
    // a value of 60 gives 10 / 20 x 100 + 80 = 130, which is then kept within the bar's shortest
    // and longest.
    const double span = max - middle;
    // A collapsed or inverted range has no scale (and NaN fails the test).
    if (!(span > 0.0) || !std::isfinite(span))
        return bar.shortest;
    const double length = (v - middle) / span * bar.scale + bar.centre;
    // Out of range on either side ends at the shortest or longest bar.
    return truncatedWithin(length, bar.shortest, bar.longest);
}

int longestBeforeRanges(QPainter *painter, const layout::BarGeometry &bar, int textOffset, const QString &value)
{
    // Pixels kept free between the end of the value text and the range column.
    constexpr int gap = 4;
    // Measures in the painter's font at the time of the call, so the caller must set the bar font
    // first; drawBars sets font T before its first pass.
    const QFontMetricsF fm(painter->font(), painter->device());
    return textfit::lengthBeforeColumn(fm, value, textOffset, bar.rangeX, gap, bar.shortest, bar.longest);
}

int barLengthBeforeRanges(QPainter *painter, double v, double middle, double max, const layout::BarGeometry &bar,
                          int textOffset, const QString &value)
{
    // The shorter of the scaled length and the room left before the range column, so a long value
    // text never runs into the range text.
    return std::min(barLength(v, middle, max, bar), longestBeforeRanges(painter, bar, textOffset, value));
}

VfiBar vfiBar(double vfi, const VfiGeometry &g)
{
    // Far outside the limits is the same as just outside them.
    const int w = truncatedWithin((vfi - g.offset) * g.scale, g.lowLimit - 1, g.highLimit + 1);
    // The NaN test is separate because NaN has no place in the clamp. Example: offset 1, scale 10,
    // limits 5 to 100: VFI 8 gives w = 70 and a width of 70 + widthExtra, while VFI 0.2 gives -8,
    // which is clamped to 4 and takes the low bar.
    if (std::isnan(vfi) || w < g.lowLimit)
        return {g.lowWidth, g.lowTextX};
    if (w > g.highLimit)
        return {g.highWidth, g.highTextX};
    return {w + g.widthExtra, w + g.textOffset};
}

bool isMale(const QString &sex)
{
    return sexwords::isMale(sex);
}

QString liverRiskText(const QString &language, double risk)
{
    // The language names are matched exactly. Any other language, Chinese included, gets its label
    // through the translator under the "PaintArea" context. English and a risk of 12.5 give "Fatty
    // liver risk 12.5 %".
    QString label;
    if (language == QLatin1String("English"))
        label = QStringLiteral("Fatty liver risk ");
    else if (language == QStringLiteral("português"))
        label = QStringLiteral("Risco de fígado gorduroso ");
    else
        label = QCoreApplication::translate("PaintArea", "脂肪肝风险度 ");
    return label + g6(risk) + QStringLiteral(" %");
}

QString asmiText(const QString &language, double asmi)
{
    // The prefix is chosen the same way as in liverRiskText. English and 6.5 give "ASMI: 6.50".
    QString prefix;
    if (language == QLatin1String("English"))
        prefix = QStringLiteral("ASMI: ");
    else if (language == QStringLiteral("português"))
        prefix = QStringLiteral("MMEA: ");
    else
        prefix = QCoreApplication::translate("PaintArea", "四肢骨骼肌指数(ASMI): ");
    return prefix + fixed(asmi, 2);
}

QString asmiNote(const QString &sex)
{
    // Both notes go through the translator under "PaintArea"; the one chosen is also written to
    // the debug log.
    const QString note = isMale(sex) ? QCoreApplication::translate("PaintArea", "正常范围[ > 7.0 ]")
                                     : QCoreApplication::translate("PaintArea", "正常范围[ > 5.7 ]");
    qDebug() << "asmi正常范围：" << note;
    return note;
}

int bmiClass(double bmi)
{
    // Each class includes its lower bound. BMI 24 fails < 24 and passes < 28, so it is class 2; 40
    // and above are class 5. The result indexes LevelMarkPlaces::bmi.
    if (std::isnan(bmi))
        return -1;
    if (bmi < 18.5)
        return 0;
    if (bmi < 24)
        return 1;
    if (bmi < 28)
        return 2;
    if (bmi < 35)
        return 3;
    if (bmi < 40)
        return 4;
    return 5;
}

Level pbfLevel(double pbf, bool male)
{
    if (std::isnan(pbf))
        return NoLevel;
    // Upper limit included: a man at exactly 20 % is Normal here, but High in fatLevel below.
    const double low = male ? 10 : 18, high = male ? 20 : 28;
    if (pbf < low)
        return Low;
    if (pbf <= high)
        return Normal;
    return High;
}

Level fatLevel(double pbf, bool male)
{
    if (std::isnan(pbf))
        return NoLevel;
    // Same limits as pbfLevel, but the upper one is excluded.
    const double low = male ? 10 : 18, high = male ? 20 : 28;
    if (pbf < low)
        return Low;
    if (pbf < high)
        return Normal;
    return High;
}

Level whrLevel(double whr, bool male)
{
    if (std::isnan(whr))
        return NoLevel;
    // Both limits count as normal; a woman at 0.8 is Normal, at 0.81 High.
    const double low = male ? 0.85 : 0.7, high = male ? 0.95 : 0.8;
    if (whr < low)
        return Low;
    if (whr <= high)
        return Normal;
    return High;
}

Level edemaLevel(double edema)
{
    if (std::isnan(edema))
        return NoLevel;
    if (edema < 0.3)
        return Low;
    if (edema <= 0.35)
        return Normal;
    return High;
}

Level proteinLevel(double protein, double weight)
{
    if (std::isnan(protein) || std::isnan(weight))
        return NoLevel;
    // Never High. Weight 60 gives 8.37, so protein 8 is Low; protein equal to the share is Normal.
    return weight * 0.1395 > protein ? Low : Normal;
}

Level mineralLevel(double bone, double weight)
{
    // The share used when no sheet share is given, the same default as
    // LevelMarkPlaces::mineralShare.
    return mineralLevel(bone, weight, 0.045);
}

Level mineralLevel(double bone, double weight, double share)
{
    if (std::isnan(bone) || std::isnan(weight))
        return NoLevel;
    // Weight 60 at 0.045 gives 2.7, so bone 2.5 is Low. This rule is never High either.
    return weight * share > bone ? Low : Normal;
}

QPoint bodyTypeCorner(int code, const layout::BodyTypeGrid &grid)
{
    // The nine cells run column by column in threes. Code 5 gives index 4, so column 1 and row 1;
    // code 0, or any code outside 1 to 8, gives index 8, the last column and row.
    const int index = (code >= 1 && code <= 8) ? code - 1 : 8;
    return QPoint(grid.columnX[index / 3], grid.rowY[index % 3]);
}

// The data and context are held by reference, so both must outlive the writer. A measure of "BS"
// switches every mass text to its pound value.
Writer::Writer(QPainter *painter, const ReportData &d, const SheetContext &ctx)
    : m_p(painter)
    , m_d(d)
    , m_ctx(ctx)
    , m_pounds(ctx.measure == QLatin1String("BS"))
{
}

bool Writer::chinese() const
{
    // Only this exact language name counts; drawDiagnosis draws nothing when it fails.
    return m_ctx.language == QStringLiteral("简体中文");
}

int Writer::pointSize(Font f) const
{
    // Every branch goes through scaledPoints, so each size is divided by dpiVal.
    switch (f) {
    case T:
        return textfit::scaledPoints(m_ctx.baseFontSize, m_ctx.dpiVal);
    case A:
        return textfit::scaledPoints(m_ctx.smallFontSize, m_ctx.dpiVal);
    case t:
        break;
    }
    // The reduced font is two thirds of the base size on the sheet, and
    // divided by the screen's scale like every other.
    return textfit::scaledPoints(m_ctx.baseFontSize / 1.5, m_ctx.dpiVal);
}

// The lower limit fittedText and wrappedText may shrink a text to.
int Writer::smallestPoints() const
{
    return textfit::scaledPoints(textfit::SmallestPoints, m_ctx.dpiVal);
}

void Writer::font(Font f)
{
    // A size below 1 (no font size set) falls back to the toolkit's default.
    m_p->setFont(QFont(fontFamily(), pointSize(f), -1, false));
}

void Writer::pointFont(int points)
{
    // Takes a fixed size in points on the sheet instead of one of the three print sizes, and
    // scales it the same way.
    m_p->setFont(QFont(fontFamily(), textfit::scaledPoints(points, m_ctx.dpiVal), -1, false));
}

void Writer::text(QPoint at, const QString &s)
{
    // The point is the start of the text's baseline, as QPainter::drawText(QPoint) takes it.
    m_p->drawText(at, s);
}

void Writer::fittedText(QPoint at, int right, const QString &s)
{
    textfit::drawFittedLine(*m_p, at, right, s, smallestPoints());
}

void Writer::wrappedText(const layout::TextArea &area, const QString &s)
{
    textfit::drawWrappedText(*m_p, area, s, smallestPoints());
}

// The tick is drawn as text, in the font and pen in force.
void Writer::mark(QPoint at)
{
    m_p->drawText(at, QStringLiteral("√"));
}

void Writer::box(int x, int y, int width, int height)
{
    // Outline from the current pen, fill from the current brush; boxes are filled only after
    // solidBrush().
    m_p->drawRect(QRect(x, y, width, height));
}

void Writer::solidBrush()
{
    // The writer never resets the brush, so every later box is filled.
    m_p->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

QString Writer::mass(double kg, double lb, int siDecimals, int bsDecimals) const
{
    // Pounds use bsDecimals (1 unless given); kilograms use siDecimals.
    return m_pounds ? fixed(lb, bsDecimals) : fixed(kg, siDecimals);
}

QString Writer::massG6(double kg, double lb) const
{
    // Kilograms in the shortest form (QString::number's default of 6 significant digits), pounds
    // always with one decimal.
    return m_pounds ? fixed(lb, 1) : g6(kg);
}

void drawBars(Writer &w, const ReportData &d, const layout::BarGeometry &geometry, const int (&barY)[layout::BarCount],
              const int (&textY)[layout::BarCount], const int (&rangeY)[layout::BarCount],
              const BarItem (&items)[layout::BarCount], const char *missingSmmLog, const char *missingSmmRangeLog)
{
    // The master switch also needs a loaded result, through on(); each row below tests only its
    // own flag.
    if (!w.on(d.LineNormalPrint))
        return;
    // Skeletal muscle rows are skipped when SMM is 0 or missing; the matching log text is written
    // only when it is given and not empty.
    const bool smm = d.SMM > 0.00001;
    // Two passes: all bars and values in font T first, then all ranges in font A, so the font
    // changes only once.
    w.font(Writer::T);
    for (int i = 0; i < layout::BarCount; ++i) {
        const BarItem &item = items[i];
        if (!isOn(*item.flag))
            continue;
        if (item.skeletalMuscle && !smm) {
            if (missingSmmLog && *missingSmmLog)
                qDebug() << missingSmmLog;
            continue;
        }
        // The WHR row is found by its index, the BMI row by its flag, so layout::WhrBar has to
        // name the WHR entry that fillBarItems puts last.
        const bool whr = i == layout::WhrBar;
        const int offset = item.bmi ? geometry.bmiTextOffset : (whr ? geometry.whrTextOffset : geometry.textOffset);
        const int length =
            barLengthBeforeRanges(w.painter(), item.value, item.middle, item.max, geometry, offset, item.valueText);
        w.box(whr ? geometry.whrX : geometry.x, barY[i], length, geometry.height);
        // The value's x is the length plus the offset, counted from 0 and not from the bar's left
        // edge.
        w.text(QPoint(length + offset, textY[i]), item.valueText);
    }
    w.font(Writer::A);
    for (int i = 0; i < layout::BarCount; ++i) {
        const BarItem &item = items[i];
        if (!isOn(*item.flag))
            continue;
        if (item.skeletalMuscle && !smm) {
            if (missingSmmRangeLog && *missingSmmRangeLog)
                qDebug() << missingSmmRangeLog;
            continue;
        }
        w.text(QPoint(geometry.rangeX, rangeY[i]), item.rangeText);
    }
}

void drawControls(Writer &w, int x, int afterSignX, const ControlItem (&items)[4])
{
    for (const ControlItem &item : items) {
        if (!w.on(*item.flag))
            continue;
        // Only a signed item above 0 gets a separate "+". Fat control -2.5 is written as "-2.5" at
        // x; 3 is written as "+" at x and "3.0" at afterSignX; 0 is written at x with no sign.
        if (item.signed_ && item.kg > 0) {
            w.text(QPoint(x, item.y), QStringLiteral("+"));
            w.text(QPoint(afterSignX, item.y), item.text);
        } else {
            w.text(QPoint(x, item.y), item.text);
        }
    }
}

void drawLevelMarks(Writer &w, const ReportData &d, const LevelMarkPlaces &places)
{
    const bool male = w.male();
    // Each level picks its row's low, normal or high x; NoLevel draws no tick at all.
    const auto level = [&w](const layout::LevelRow &row, Level l, int normalX) {
        if (l == NoLevel)
            return;
        const int x = l == Low ? row.low : (l == Normal ? normalX : row.high);
        w.mark(QPoint(x, row.y));
    };
    if (isOn(d.BMILevelPrint)) {
        const int c = bmiClass(d.BMI);
        // A NaN BMI gives -1 and draws no tick; otherwise places.bmi must hold six points.
        if (c >= 0)
            w.mark(places.bmi[c]);
    }
    if (isOn(d.PBFLevelPrint))
        level(places.pbf, pbfLevel(d.PBF, male), places.pbf.normal);
    if (isOn(d.WHRLevelPrint))
        level(places.whr, whrLevel(d.WHR, male), places.whr.normal);
    // Protein alone also needs a loaded result (through on()); the other level marks test their
    // flag only.
    if (w.on(d.ProteinLevelPrint))
        level(places.protein, proteinLevel(d.Protein, d.Weight), places.protein.normal);
    if (isOn(d.MineralLevelPrint))
        level(places.mineral, mineralLevel(d.Bone, d.Weight, places.mineralShare), places.mineral.normal);
    if (isOn(d.FatLevelPrint))
        level(places.fat, fatLevel(d.PBF, male), places.fat.normal);
}

QColor captionInk()
{
    return QColor(0x55, 0x66, 0x70);
}

namespace {

// Whether the drawer writes the units its picture leaves out: on a picture
// that serves both unit systems, every pound sheet, and a Portuguese sheet
// in kilograms too (named as the English pictures name them).
bool drawerWritesUnits(const Writer &w)
{
    const SheetContext &ctx = w.context();
    // On a picture made for one unit system, its own captions already name the unit.
    if (!backgroundServesBothUnits(ctx.sheetTag, ctx.junrenSheet, ctx.language))
        return false;
    return w.pounds() || ctx.language == QStringLiteral("português");
}

} // namespace

void drawPoundMarks(Writer &w, const QVector<layout::UnitMark> &marks)
{
    if (!drawerWritesUnits(w))
        return;
    const QString unit = w.pounds() ? QStringLiteral("lb") : QStringLiteral("kg");
    QPainter *p = w.painter();
    // The font and pen set for each mark are undone by restore(), so later writer calls are not
    // affected.
    p->save();
    for (const layout::UnitMark &m : marks) {
        // The font is built for each mark because every mark has its own pixel size and weight.
        QFont font(fontFamily());
        font.setPixelSize(m.pixelSize);
        font.setBold(m.bold);
        p->setFont(font);
        p->setPen(m.onBand ? QColor(Qt::white) : captionInk());
        const QString text = m.onBand ? QLatin1Char('(') + unit + QLatin1Char(')') : unit;
        // A right-aligned mark ends at its point: the text's advance in the new font is taken from
        // the x.
        const int x = m.rightAligned ? m.at.x() - p->fontMetrics().horizontalAdvance(text) : m.at.x();
        p->drawText(QPoint(x, m.at.y()), text);
    }
    p->restore();
}

void drawSegments(Writer &w, const layout::SegmentPlaces &places, const QString (&texts)[5])
{
    // The same order as segmentTexts fills its five texts.
    const QPoint at[5] = {places.trunk, places.rightArm, places.leftArm, places.rightLeg, places.leftLeg};
    for (int i = 0; i < 5; ++i)
        w.text(at[i], texts[i]);
}

QString percentOfWeight(double part, double weight)
{
    // Part 10 of weight 60 gives 16.666…, written "16.7%". A weight of 0 makes the quotient
    // non-finite.
    return fixed(part / weight * 100, 1) + QLatin1Char('%');
}

void drawIdName(Writer &w, const ReportData &d, QPoint at, QPoint sexMale)
{
    // Written as number, "/", name, made smaller and then cut so it ends before the sex caption.
    w.fittedText(at, layout::idNameRight(sexMale), d.UID + QLatin1Char('/') + d.Name);
}

void drawHeader(Writer &w, const ReportData &d, const HeaderPlaces &p)
{
    if (w.on(d.IDPrint))
        drawIdName(w, d, p.idName, p.sexMale);
    if (w.on(d.GenderPrint))
        w.mark(w.male() ? p.sexMale : p.sexFemale);
    if (w.on(d.AgePrint))
        w.text(p.age, QString::number(d.Age));
    if (w.on(d.HeightPrint)) {
        // Pounds show the ready feet-and-inches text; otherwise centimetres with one decimal.
        w.text(p.height, w.pounds() ? d.HeightFtIn : fixed(d.Height, 1));
        // "cm" where the picture leaves it out (feet and inches name
        // themselves), in the caption's place, size and ink.
        if (!w.pounds() && drawerWritesUnits(w)) {
            QPainter *painter = w.painter();
            painter->save();
            QFont font(fontFamily());
            font.setPixelSize(12);
            painter->setFont(font);
            painter->setPen(captionInk());
            // The unit goes 54 pixels right of the height value, 12 pixels high.
            painter->drawText(p.height + QPoint(54, 0), QStringLiteral("cm"));
            painter->restore();
        }
    }
    if (w.on(d.DatePrint))
        w.text(p.testTime, d.TestDateTime);
    if (w.on(d.UnitPrint)) {
        w.fittedText(p.unitName, layout::siteRight(p.unitName), d.UnitName);
        // The phone may take PhoneRoom pixels from its start, but never passes the header's right
        // edge.
        w.fittedText(p.unitPhone, std::min(layout::HeaderFieldRight, p.unitPhone.x() + layout::PhoneRoom), d.UnitPhone);
    }
    if (w.on(d.ScorePrint))
        w.text(p.score, g6(d.Score));
    if (w.on(d.BodyAgePrint))
        w.text(p.bodyAge, QString::number(d.Body_age));
}

void drawShares(Writer &w, const ReportData &d, QPoint fat, QPoint bone, QPoint protein, QPoint water)
{
    if (w.on(d.FatPercentPrint))
        w.text(fat, g6(d.PBF) + QLatin1Char('%'));
    if (w.on(d.BonePercentPrint))
        w.text(bone, percentOfWeight(d.Bone, d.Weight));
    if (w.on(d.ProteinPercentPrint))
        w.text(protein, percentOfWeight(d.Protein, d.Weight));
    if (w.on(d.WaterPercentPrint))
        w.text(water, percentOfWeight(d.Water, d.Weight));
}

void drawCompositionMasses(Writer &w, const ReportData &d, const CompositionMassPlaces &p)
{
    if (w.on(d.FatPrint))
        w.text(p.fat, w.massG6(d.Fat, d.Fat_lb));
    if (w.on(d.BonePrint))
        w.text(p.bone, w.massG6(d.Bone, d.Bone_lb));
    if (w.on(d.ProteinPrint))
        w.text(p.protein, w.massG6(d.Protein, d.Protein_lb));
    // Water is written at two places with the same text.
    if (w.on(d.WaterPrint)) {
        w.text(p.water, w.massG6(d.Water, d.Water_lb));
        w.text(p.waterColumn, w.massG6(d.Water, d.Water_lb));
    }
    if (w.on(d.MusclePrint))
        w.text(p.muscle, w.massG6(d.Muscle, d.Muscle_lb));
    if (w.on(d.LBMPrint))
        w.text(p.lbm, w.massG6(d.LBM, d.LBM_lb));
    if (w.on(d.WeightPrint))
        w.text(p.weight, w.massG6(d.Weight, d.Weight_lb));
}

void drawWaterCompartments(Writer &w, const ReportData &d, QPoint icw, QPoint ecw)
{
    if (w.on(d.ICWPrint))
        w.text(icw, w.pounds() ? fixed(d.ICW_lb, 2) : g6(d.ICW));
    if (w.on(d.ECWPrint))
        w.text(ecw, w.pounds() ? fixed(d.ECW_lb, 2) : g6(d.ECW));
}

void drawCompositionRanges(Writer &w, const ReportData &d, QPoint fat, QPoint bone, QPoint protein, QPoint water)
{
    // Font A stays set after this function returns.
    w.font(Writer::A);
    const bool lb = w.pounds();
    if (w.on(d.FatNormalPrint))
        w.text(fat, compositionRange(lb ? d.Fat_Min_lb : d.Fat_Min, lb ? d.Fat_Max_lb : d.Fat_Max));
    if (w.on(d.BoneNormalPrint))
        w.text(bone, compositionRange(lb ? d.Bone_Min_lb : d.Bone_Min, lb ? d.Bone_Max_lb : d.Bone_Max));
    if (w.on(d.ProteinNormalPrint))
        w.text(protein,
               compositionRange(lb ? d.Protein_Min_lb : d.Protein_Min, lb ? d.Protein_Max_lb : d.Protein_Max));
    if (w.on(d.WaterNormalPrint))
        w.text(water, compositionRange(lb ? d.Water_Min_lb : d.Water_Min, lb ? d.Water_Max_lb : d.Water_Max));
}

void drawDiagnosis(Writer &w, const ReportData &d, const layout::TextArea &diagnosis, QPoint caption, QPoint doctor)
{
    // No flag is tested here; the diagnosis is wrapped even when it is empty, while the
    // physician's line needs a name.
    if (!w.chinese())
        return;
    // In the small font (sheetShowsWholeDiagnosis() measures it so).
    w.font(Writer::A);
    w.wrappedText(diagnosis, d.Diagnosis);
    if (!d.Doctor.isEmpty()) {
        w.text(caption, QCoreApplication::translate("PaintArea", "医师："));
        w.fittedText(doctor, layout::HeaderFieldRight, d.Doctor);
    }
}

void fillBarItems(const Writer &w, const ReportData &d, BarMassText style, BarItem (&items)[layout::BarCount])
{
    const bool lb = w.pounds();
    // Bone, water and SMM use the shortest form under both non-default styles; weight and muscle
    // use it only under Shortest. PBF, BMI and WHR always use the shortest form, and pounds always
    // use one decimal.
    const bool shortest = style != BarMassText::OneDecimal;
    const bool allShortest = style == BarMassText::Shortest;
    const auto massText = [lb](double kg, double pounds, bool g) {
        return lb ? fixed(pounds, 1) : (g ? g6(kg) : fixed(kg, 1));
    };
    const auto massRange = [lb](double min, double max, double minLb, double maxLb) {
        return lb ? barRange(minLb, maxLb, 1) : barRange(min, max, 1);
    };
    // Built here and copied out in the loop, because an array held by reference cannot be assigned
    // from a brace list.
    const BarItem all[layout::BarCount] = {
        {&d.WeightLinePrint, d.Weight, d.weight_middle, d.Weight_Max, massText(d.Weight, d.Weight_lb, allShortest),
         massRange(d.Weight_Min, d.Weight_Max, d.Weight_Min_lb, d.Weight_Max_lb), false, false},
        {&d.MuscleLinePrint, d.Muscle, d.muscle_middle, d.Muscle_Max, massText(d.Muscle, d.Muscle_lb, allShortest),
         massRange(d.Muscle_Min, d.Muscle_Max, d.Muscle_Min_lb, d.Muscle_Max_lb), false, false},
        {&d.PBFLinePrint, d.PBF, d.pbf_middle, d.PBF_Max, g6(d.PBF), barRange(d.PBF_Min, d.PBF_Max, 1), false, false},
        {&d.BoneLinePrint, d.Bone, d.bone_middle, d.Bone_Max, massText(d.Bone, d.Bone_lb, shortest),
         massRange(d.Bone_Min, d.Bone_Max, d.Bone_Min_lb, d.Bone_Max_lb), false, false},
        {&d.WaterLinePrint, d.Water, d.water_middle, d.Water_Max, massText(d.Water, d.Water_lb, shortest),
         massRange(d.Water_Min, d.Water_Max, d.Water_Min_lb, d.Water_Max_lb), false, false},
        {&d.SMMLinePrint, d.SMM, d.smm_middle, d.SMM_Max, massText(d.SMM, d.SMM_lb, shortest),
         massRange(d.SMM_Min, d.SMM_Max, d.SMM_Min_lb, d.SMM_Max_lb), true, false},
        {&d.BMILinePrint, d.BMI, d.bmi_middle, d.BMI_Max, g6(d.BMI), barRange(d.BMI_Min, d.BMI_Max, 1), false, true},
        {&d.WHRLinePrint, d.WHR, d.whr_middle, d.WHR_Max, g6(d.WHR), barRange(d.WHR_Min, d.WHR_Max, 2), false, false},
    };
    for (int i = 0; i < layout::BarCount; ++i)
        items[i] = all[i];
}

void drawVfi(Writer &w, const ReportData &d, const VfiGeometry &g, int barX, int barY, int textY)
{
    const VfiBar bar = vfiBar(d.VFI, g);
    // The bar is always 6 pixels high; only its width and text column vary with the VFI.
    w.box(barX, barY, bar.width, 6);
    w.text(QPoint(bar.textX, textY), g6(d.VFI));
}

void segmentTexts(bool lb, const ReportData &d, SegmentValue which, QString (&texts)[5])
{
    struct Row
    {
        double kg[5];
        double pounds[5];
    };
    // Both the kilogram and the pound values of the chosen row are copied, and lb picks between
    // them for every text.
    Row r;
    switch (which) {
    case SegmentValue::Fat:
        r = {{d.TR_fat, d.RA_fat, d.LA_fat, d.RL_fat, d.LL_fat},
             {d.TR_fat_lb, d.RA_fat_lb, d.LA_fat_lb, d.RL_fat_lb, d.LL_fat_lb}};
        break;
    case SegmentValue::Muscle:
        r = {{d.TR_muscle, d.RA_muscle, d.LA_muscle, d.RL_muscle, d.LL_muscle},
             {d.TR_muscle_lb, d.RA_muscle_lb, d.LA_muscle_lb, d.RL_muscle_lb, d.LL_muscle_lb}};
        break;
    case SegmentValue::Water:
        r = {{d.TR_water, d.RA_water, d.LA_water, d.RL_water, d.LL_water},
             {d.TR_water_lb, d.RA_water_lb, d.LA_water_lb, d.RL_water_lb, d.LL_water_lb}};
        break;
    }
    for (int i = 0; i < 5; ++i)
        texts[i] = fixed(lb ? r.pounds[i] : r.kg[i], 2);
}

void drawBodyTypeControlsLevels(Writer &w, const ReportData &d, const layout::BodyTypeGrid &grid, int controlX,
                                int afterSignX, const int (&controlY)[4], bool controlG6,
                                const LevelMarkPlaces &levels, QPoint bmr)
{
    // Everything in this column is written in font T.
    w.font(Writer::T);
    if (w.on(d.BodyTypePrint)) {
        const QPoint corner = bodyTypeCorner(d.BodyType, grid);
        w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);
    }
    // Controls use one decimal in both units unless controlG6 asks for the shortest form.
    const auto control = [&w, controlG6](double kg, double lb) {
        return controlG6 ? w.massG6(kg, lb) : w.mass(kg, lb, 1);
    };
    // Only the target weight is unsigned; the three controls get the "+" rule of drawControls.
    const ControlItem controls[4] = {
        {&d.WeightTargetPrint, d.Standard_weight, control(d.Standard_weight, d.Standard_weight_lb), controlY[0], false},
        {&d.WeightControlPrint, d.Weight_control, control(d.Weight_control, d.Weight_control_lb), controlY[1], true},
        {&d.FatControlPrint, d.Fat_control, control(d.Fat_control, d.Fat_control_lb), controlY[2], true},
        {&d.MuscleControlPrint, d.Muscle_control, control(d.Muscle_control, d.Muscle_control_lb), controlY[3], true},
    };
    drawControls(w, controlX, afterSignX, controls);
    drawLevelMarks(w, d, levels);
    if (w.on(d.BMRPrint))
        w.text(bmr, g6(d.BMR));
}

int truncatedLength(double v, int shortest, int longest)
{
    // A non-finite value never reaches truncatedWithin: +infinity gives shortest, not longest.
    if (!std::isfinite(v))
        return shortest;
    return truncatedWithin(v, shortest, longest);
}

QString finiteFixed(double v, int decimals)
{
    // Infinity and NaN both give "--"; every other value is written with the given decimals.
    return std::isfinite(v) ? fixed(v, decimals) : QStringLiteral("--");
}

} // namespace sheet
} // namespace report
