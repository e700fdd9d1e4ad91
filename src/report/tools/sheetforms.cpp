/*
 * Paints the blank forms the report sheets are printed over, one per sheet type, in the edition's
 * language, mass unit and military variant, and writes them as JPEG pictures into a run folder.
 * writeBackgrounds() walks backgroundFiles(), keeps the sheets hasForm() accepts and passes each
 * to formImage(), which fills a white SheetWidth by SheetHeight picture and calls paintForm().
 * paintForm() saves the painter, turns shape antialiasing off and runs one paint function per
 * sheet, each building its picture from shared parts through one Form that holds the painter and
 * the edition. Parts set the font before writing, and the text and line helpers set the pen on
 * every call, since nothing resets them between parts.
 */
#include "sheetforms.h"

#include "computations.h"

#include "growthchart.h"
#include "growthtables.h"

#include "reportpainter.h"
#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace report {
namespace forms {

namespace {

// Ink is the default for text written by left(), right() and centre(); Soft, taken from
// sheet::captionInk(), serves captions, units and scale numbers; Accent the title, section bands
// and segment titles; Rule frames, axes and solid lines; Guide field lines, separators and dashed
// zone bounds; Wash the title band, normal zones and alternate table rows.
const QColor Ink(0x22, 0x2e, 0x36);
const QColor Soft = sheet::captionInk();
const QColor Accent(0x1d, 0x5f, 0x7a);
const QColor Rule(0x9f, 0xb4, 0xc0);
const QColor Guide(0xcf, 0xda, 0xe0);
const QColor Wash(0xee, 0xf4, 0xf7);

// One form being lettered: the painter, the edition and small drawing steps
// that every form shares.
class Form
{
public:
    // Holds references only: the painter and the edition must outlive the Form, which paintForm()
    // builds on its stack for one sheet.
    Form(QPainter &p, const Edition &e) : p(p), e(e) {}

    // The text of the edition's language.
    QString t(const char *zh, const char *en, const char *pt) const
    {
        // Chinese and any language value not named in the switch both fall through to the Chinese
        // text after it.
        switch (e.language) {
        case Edition::English:
            return QString::fromUtf8(en);
        case Edition::Portuguese:
            return QString::fromUtf8(pt);
        case Edition::Chinese:
            break;
        }
        return QString::fromUtf8(zh);
    }
    // The Chinese edition alone gets the larger option font, the Chinese-only diagnosis caption on
    // the M1, K1 and K2 forms and, on the K3 form, the Chinese layout.
    bool chinese() const { return e.language == Edition::Chinese; }
    bool military() const { return e.military; }

    // " (kg)", " (lb)", or nothing on a picture that serves both units.
    QString massUnit() const
    {
        // An AnyUnits picture gets an empty string here, so unitMarks() leaves out every mass mark
        // on it.
        switch (e.units) {
        case Edition::Kilograms:
            return QStringLiteral(" (kg)");
        case Edition::Pounds:
            return QStringLiteral(" (lb)");
        case Edition::AnyUnits:
            break;
        }
        return QString();
    }
    // Strips the blank and the parentheses from massUnit(): " (kg)" becomes "kg", and an empty
    // unit stays empty.
    QString bareMassUnit() const { return massUnit().trimmed().remove(QLatin1Char('(')).remove(QLatin1Char(')')); }
    // Written after the height field by personFields(): "ft'in" on pound pictures, nothing at all
    // on an AnyUnits picture.
    QString heightUnit() const
    {
        switch (e.units) {
        case Edition::Kilograms:
            return QStringLiteral("cm");
        case Edition::Pounds:
            return QStringLiteral("ft'in");
        case Edition::AnyUnits:
            break;
        }
        return QString();
    }

    // Replaces the painter's font with a fresh one of the sheet's family, sized in pixels of the
    // sheet rather than points, so the picture's resolution never changes the size; boldness is
    // set on every call, so a later plain call undoes an earlier bold one.
    void font(int px, bool bold = false)
    {
        QFont f(sheet::fontFamily());
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
    }
    // Option labels are a little smaller in the longer-worded languages.
    void optionFont() { font(chinese() ? 11 : 10); }

    // y is the baseline and x where the text begins; the pen is set on each call, so no colour
    // carries over from the previous part.
    void left(int x, int y, const QString &s, const QColor &c = Ink)
    {
        p.setPen(c);
        p.drawText(QPoint(x, y), s);
    }
    // Measures with the painter's current font, so font() must be called first; the integer
    // advance of QFontMetrics puts the text's end at endX to within a pixel.
    void right(int endX, int y, const QString &s, const QColor &c = Ink)
    {
        p.setPen(c);
        p.drawText(QPoint(endX - p.fontMetrics().horizontalAdvance(s), y), s);
    }
    // Starts the text half its advance left of cx, halved by integer division: an advance of 51
    // pixels starts the text 25 pixels left of cx.
    void centre(int cx, int y, const QString &s, const QColor &c = Ink)
    {
        p.setPen(c);
        p.drawText(QPoint(cx - p.fontMetrics().horizontalAdvance(s) / 2, y), s);
    }

    // Always a one-pixel pen; the style lets the bar zones draw their bounds dashed.
    void line(int x1, int y1, int x2, int y2, const QColor &c = Rule, Qt::PenStyle style = Qt::SolidLine)
    {
        p.setPen(QPen(c, 1, style));
        p.drawLine(x1, y1, x2, y2);
    }
    // Clears the brush so only the outline is drawn, whatever fill brush a caller left on the
    // painter.
    void frame(const QRect &r, const QColor &c = Rule)
    {
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    // A field line under a value written at `at`.
    void field(QPoint at, int width) { line(at.x(), at.y() + 5, at.x() + width, at.y() + 5, Guide); }

    // A section heading bar with its title.
    void section(const QRect &r, const QString &title)
    {
        // Fills the band with no outline, then writes the title 8 pixels in from the left on a
        // baseline 5 pixels below the band's middle: a 28-pixel band at y 300 gets its baseline at
        // 300 + 14 + 5 = 319. The brush is cleared afterwards so later rectangles stay hollow.
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        font(14, true);
        left(r.x() + 8, r.y() + r.height() / 2 + 5, title, Qt::white);
    }

    // The box a "√" is written into at `at`, with its label to the right.
    void option(QPoint at, const QString &label)
    {
        // The box runs 17 by 19 pixels from 4 pixels left of at and 15 above it, filled white so a
        // wash beneath does not show through; its label starts 16 pixels right of at, one pixel
        // above its baseline. An empty label draws the box alone, as for the sex and limb boxes.
        p.setPen(QPen(Soft, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRect(at.x() - 4, at.y() - 15, 17, 19));
        p.setBrush(Qt::NoBrush);
        if (!label.isEmpty()) {
            optionFont();
            left(at.x() + 16, at.y() - 1, label);
        }
    }

    // Fills the top 150 pixels with the wash and rules them off in the accent; the heading, with
    // the military suffix when it applies, is centred at baseline 78 in 32-pixel bold, and the
    // model line under it at baseline 116.
    void title(const QString &model)
    {
        p.fillRect(QRect(0, 0, SheetWidth, 150), Wash);
        line(0, 150, SheetWidth, 150, Accent);
        font(32, true);
        QString heading = t("人体成分分析报告", "Body Composition Analysis Report",
                            "Relatório de Composição Corporal");
        if (military())
            heading += t("（军人版）", " (Military)", " (Militar)");
        centre(SheetWidth / 2, 78, heading, Accent);
        font(16);
        centre(SheetWidth / 2, 116, model, Soft);
    }

    // Public, so the parts and paint functions reach the painter directly for fills, polygons and
    // save/restore.
    QPainter &p;
    const Edition &e;
};

// ---------------------------------------------------------------- shared parts

// The places of the two header rows of person, test and site.
struct HeaderPlaces
{
    // The anchors of the header fields; unitName and unitPhone are used only on non-military
    // editions.
    QPoint idName, sexMale, sexFemale, age, height, testTime, unitName, unitPhone;
};

// The two header rows (M1 and K1 share them).
// The person and test fields of a header: number and name, sex, age,
// height with its unit, test time.
struct PersonPlaces
{
    // The header fields without site and phone, for the K4 and M4 forms, which place the site in a
    // frame of their own.
    QPoint idName, sexMale, sexFemale, age, height, testTime;
};

// Each caption is right-aligned 6 pixels before its field's anchor, except the sex caption, which
// ends layout::SexCaptionEnd before the male box; the words Male and Female end 7 pixels left of
// their boxes. The height unit starts 54 pixels after the start of the 50-pixel height field, 4
// pixels past its line.
void personFields(Form &f, const PersonPlaces &h)
{
    f.font(14);
    f.right(h.idName.x() - 6, h.idName.y(), f.t("编号/姓名", "ID/Name", "ID/Nome"));
    f.field(h.idName, 200);
    f.right(h.sexMale.x() - layout::SexCaptionEnd, h.sexMale.y(), f.t("性别", "Sex", "Sexo"));
    f.option(h.sexMale, QString());
    f.option(h.sexFemale, QString());
    f.optionFont();
    f.right(h.sexMale.x() - 7, h.sexMale.y() - 1, f.t("男", "Male", "Masc."));
    f.right(h.sexFemale.x() - 7, h.sexFemale.y() - 1, f.t("女", "Female", "Fem."));
    f.font(14);
    f.right(h.age.x() - 6, h.age.y(), f.t("年龄", "Age", "Idade"));
    f.field(h.age, 40);
    f.right(h.height.x() - 6, h.height.y(), f.t("身高", "Height", "Altura"));
    f.field(h.height, 50);
    f.font(12);
    f.left(h.height.x() + 54, h.height.y(), f.heightUnit(), Soft);
    f.font(14);
    f.right(h.testTime.x() - 6, h.testTime.y(), f.t("测试时间", "Test time", "Data do teste"));
    f.field(h.testTime, 150);
}

// The frame is drawn first so the captions and field lines lie over it; the Kid form passes framed
// false. Military editions leave out the site and phone fields.
void header(Form &f, const HeaderPlaces &h, bool framed = true)
{
    if (framed)
        f.frame(layout::HeaderFrame);
    personFields(f, {h.idName, h.sexMale, h.sexFemale, h.age, h.height, h.testTime});
    if (!f.military()) {
        f.right(h.unitName.x() - 6, h.unitName.y(), f.t("单位", "Site", "Local"));
        f.field(h.unitName, 230);
        f.right(h.unitPhone.x() - 6, h.unitPhone.y(), f.t("电话", "Phone", "Telefone"));
        f.field(h.unitPhone, 100);
    }
}

// How a form letters its score and body age: the gap between a caption and
// its field, the two field lengths, the size of the unit words and where
// they stand after the fields' starts.
struct ScoreLook
{
    // The defaults serve the K1, K2, K3, K4 and water forms; M1 and M4 pass their own. With them
    // each unit starts 58 pixels after its field's start, 6 pixels past the 52-pixel score line
    // and 8 past the 50-pixel age line.
    int gap = 8;
    int scoreField = 52;
    int ageField = 50;
    int unitFont = 10;
    int scoreUnit = 58;
    int ageUnit = 58;
};

// The score and the body age, each a caption, a field line and its unit.
void scoreAndBodyAge(Form &f, QPoint score, QPoint bodyAge, const ScoreLook &look = {})
{
    // Both captions end look.gap pixels before their fields in 14-pixel type; the units follow in
    // the smaller look.unitFont and the caption ink.
    f.font(14);
    f.right(score.x() - look.gap, score.y(), f.t("健康评分", "Score", "Pontuação"));
    f.field(score, look.scoreField);
    f.font(look.unitFont);
    f.left(score.x() + look.scoreUnit, score.y(), f.t("分", "points", "pontos"), Soft);
    f.font(14);
    f.right(bodyAge.x() - look.gap, bodyAge.y(), f.t("身体年龄", "Body age", "Idade corporal"));
    f.field(bodyAge, look.ageField);
    f.font(look.unitFont);
    f.left(bodyAge.x() + look.ageUnit, bodyAge.y(), f.t("岁", "years", "anos"), Soft);
}

// Rows of the composition table: label, share, mass and range columns.
struct CompositionRow
{
    // The row's name ends 5 pixels before share.x, on the baseline of mass; the first row's share,
    // mass and range x values also place the three column headings for all four rows.
    QPoint share, mass, range;
    const char *zh, *en, *pt;
};

// rules are the y values of guide lines drawn from the box's left edge to rulesRight, by default
// the first column edge, so they stop before the nested columns; the K2, Kid and K4 forms pass
// none and wash alternate rows instead.
void compositionTable(Form &f, const QRect &box, int headerY, const CompositionRow (&rows)[4],
                      const QVector<int> &rules, int rulesRight = layout::CompositionColumnEdges[0])
{
    f.frame(box);
    f.font(12, true);
    f.left(box.x() + 6, headerY, f.t("成分", "Item", "Item"), Soft);
    f.left(rows[0].share.x(), headerY, QStringLiteral("%"), Soft);
    f.left(rows[0].mass.x(), headerY, f.t("重量", "Mass", "Massa"), Soft);
    f.left(rows[0].range.x(), headerY, f.t("正常范围", "Normal range", "Faixa normal"), Soft);
    // The heading rule stands 4 pixels below the heading baseline and spans the whole box.
    f.line(box.x(), headerY + 4, box.right(), headerY + 4);
    for (int y : rules)
        f.line(box.x(), y, rulesRight, y, Guide);
    f.font(13);
    for (const CompositionRow &r : rows)
        f.right(r.share.x() - 5, r.mass.y(), f.t(r.zh, r.en, r.pt));
}

// The nested columns water | muscle | lean mass | weight.
void compositionColumns(Form &f, int top, int bottom, int headerY,
                        const int (&edges)[5] = layout::CompositionColumnEdges)
{
    // Column i spans edges[i] to edges[i + 1], so the five edges run left to right; each column is
    // framed to bottom and washed from top down to 6 pixels below the heading baseline.
    const char *names[][3] = {{"总水分", "Water", "Água"},
                              {"肌肉量", "Muscle", "Músculo"},
                              {"去脂体重", "FFM", "MLG"},
                              {"体重", "Weight", "Peso"}};
    for (int i = 0; i < 4; ++i) {
        const QRect r(edges[i], top, edges[i + 1] - edges[i], bottom - top);
        // The wash is filled before the frame, so the frame lines stay on top.
        f.p.fillRect(QRect(r.x(), r.y(), r.width(), headerY + 6 - top), Wash);
        f.frame(r);
        f.font(12, true);
        f.centre((edges[i] + edges[i + 1]) / 2, headerY, f.t(names[i][0], names[i][1], names[i][2]), Soft);
    }
}

// The water cells under the water column: the frame, its divider and the
// intra- and extracellular captions, `captionDown` below the cells' top.
void waterCells(Form &f, const QRect &cells, int dividerX, int captionDown)
{
    // ICW is centred over the part left of dividerX and ECW over the part right of it, both
    // captionDown pixels below the cells' top.
    f.frame(cells);
    f.line(dividerX, cells.y(), dividerX, cells.y() + cells.height());
    f.font(11);
    f.centre((cells.x() + dividerX) / 2, cells.y() + captionDown, f.t("内液", "ICW", "LIC"), Soft);
    f.centre((dividerX + cells.right()) / 2, cells.y() + captionDown, f.t("外液", "ECW", "LEC"), Soft);
}

// The composition block of the K2 form, which the water form shares: the
// band, the table told apart by a wash on every other row (its rows stand
// at uneven distances), the four columns and the water cells.
void k2Composition(Form &f, const CompositionRow (&rows)[4])
{
    using namespace layout::k2;
    // The two washes lie at the fixed y values 323 and 393, from one pixel inside the box's left
    // frame to the first column edge; they come before the table and the columns so every line is
    // drawn over them.
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    f.p.fillRect(QRect(CompositionBox.x() + 1, 323, CompositionEdges[0] - CompositionBox.x() - 1, 22), Wash);
    f.p.fillRect(QRect(CompositionBox.x() + 1, 393, CompositionEdges[0] - CompositionBox.x() - 1, 24), Wash);
    compositionTable(f, CompositionBox, CompositionHeaderY, rows, QVector<int>(), CompositionEdges[0]);
    compositionColumns(f, CompositionBox.y(), CompositionColumnsBottom, CompositionHeaderY, CompositionEdges);
    waterCells(f, WaterCellsBox, WaterCellsDividerX, 14);
}

// The captions of the eight bar rows (Chinese, English, Portuguese).
using BarNames = const char *const[layout::BarCount][3];
// Row i's caption is read by index, so the order must match the bar rows of layout; whether a row
// is a mass row comes from layout::MassBars, not from this table.
const BarNames standardBarNames = {
    {"体重", "Weight", "Peso"},       {"肌肉量", "Muscle", "Músculo"}, {"体脂率 (%)", "PBF (%)", "PGC (%)"},
    {"无机盐", "Mineral", "Mineral"}, {"水分", "Water", "Água"},       {"骨骼肌", "SMM", "MME"},
    {"BMI", "BMI", "IMC"},            {"腰臀比", "WHR", "RCQ"},
};

// The range-bar block: scale heading (with the range column's heading
// when `rangeHeading`), zone guides, row captions.
void barBlock(Form &f, const layout::BarGeometry &b, const int (&barY)[layout::BarCount],
              const int (&textY)[layout::BarCount], int headerY, int bottom, const QColor &headingInk = Soft,
              const BarNames &names = standardBarNames, bool rangeHeading = true)
{
    // Below is centred between b.x + shortest and b.x + centre - scale, Normal at b.x + centre,
    // Above between the upper bound and b.x + longest. With x 100, shortest 20, centre 200 and
    // scale 60, Below's centre is 100 + (20 + 200 - 60) / 2 = 180.
    f.font(12, true);
    f.centre(b.x + (b.shortest + b.centre - b.scale) / 2, headerY, f.t("低标准", "Below", "Abaixo"), headingInk);
    f.centre(b.x + b.centre, headerY, f.t("标准", "Normal", "Normal"), headingInk);
    f.centre((b.upperBoundX() + b.x + b.longest) / 2, headerY, f.t("超标准", "Above", "Acima"), headingInk);
    if (rangeHeading)
        f.left(b.rangeX, headerY, f.t("正常范围", "Normal range", "Faixa normal"), headingInk);
    const int top = headerY + 5;
    // The normal zone is washed first, its dashed bounds follow and the solid axis at b.x comes
    // last, each drawn over what came before; all start 5 pixels below the heading baseline.
    f.p.fillRect(QRect(b.lowerBoundX(), top, b.upperBoundX() - b.lowerBoundX(), bottom - top), Wash);
    f.line(b.lowerBoundX(), top, b.lowerBoundX(), bottom, Guide, Qt::DashLine);
    f.line(b.upperBoundX(), top, b.upperBoundX(), bottom, Guide, Qt::DashLine);
    f.line(b.x, top, b.x, bottom, Rule);
    for (int i = 0; i < layout::BarCount; ++i) {
        f.font(13);
        // A mass row's caption ends a further layout::BarUnitRoom pixels left, keeping that gap
        // free between caption and axis.
        const bool mass = std::find(std::begin(layout::MassBars), std::end(layout::MassBars), i)
                          != std::end(layout::MassBars);
        f.right(b.x - layout::BarCaptionEnd - (mass ? layout::BarUnitRoom : 0), textY[i],
                f.t(names[i][0], names[i][1], names[i][2]));
        // Separators fall only between rows, never after the last, across x 20 to 610 at
        // layout::barSeparatorY().
        if (i + 1 < layout::BarCount)
            f.line(20, layout::barSeparatorY(barY, i), 610, layout::barSeparatorY(barY, i), Guide);
    }
}

// The 3 x 3 body-type grid around the squares of `g`.
void bodyTypeGrid(Form &f, const layout::BodyTypeGrid &g, int titleY, int left = 620)
{
    // The band runs from left to x 940; the water form moves left to its score frame.
    f.section(QRect(left, titleY, 940 - left, layout::SectionHeight), f.t("体型分析", "Body type", "Tipo corporal"));
    const layout::GridEdges edges = layout::bodyTypeEdges(g);
    const int (&colEdges)[4] = edges.columns;
    const int (&rowEdges)[4] = edges.rows;
    const char *names[9][3] = {
        {"隐性肥胖型", "Invisible Fat", "Gord. Invisível"}, {"肌肉不足型", "Lightly Muscled", "Lig. Musculoso"},
        {"消瘦型", "Thin", "Fino"},                         {"脂肪过多型", "Fatty", "Gordo"},
        {"健康匀称型", "Fit", "Em forma"},                  {"低脂肪型", "Low Fat", "Baixa gordura"},
        {"肥胖型", "Obese", "Obeso"},                       {"超重型", "Muscular", "Muscular"},
        {"运动员型", "Athletic", "Atlético"},
    };
    // Names are read as names[c * 3 + r], column by column: column 0 row 2 is code 2, "Thin", and
    // column 2 row 0 is code 6, "Obese". The columns are labelled by BMI from low to high and the
    // rows by PBF from high to low.
    for (int c = 0; c < 3; ++c) {
        const int cx = g.columnX[c] + g.square / 2;
        for (int r = 0; r < 3; ++r) {
            const QRect cell(colEdges[c], rowEdges[r], colEdges[c + 1] - colEdges[c], rowEdges[r + 1] - rowEdges[r]);
            // The middle cell is washed from one pixel in at its top and left edges before its
            // frame is drawn over it.
            if (c == 1 && r == 1)
                f.p.fillRect(cell.adjusted(1, 1, 0, 0), Wash);
            f.frame(cell);
            f.p.setPen(QPen(Soft, 1));
            // A square outline 3 pixels larger on every side than g.square, with the cell's name
            // centred 22 pixels under the square.
            f.p.drawRect(QRect(g.columnX[c] - 3, g.rowY[r] - 3, g.square + 6, g.square + 6));
            f.optionFont();
            const int code = c * 3 + r;
            f.centre(cx, g.rowY[r] + g.square + 22, f.t(names[code][0], names[code][1], names[code][2]));
        }
    }
    f.font(10, true);
    const int leftEdge = colEdges[0];
    // The labels end 4 pixels before the grid's left edge: PBF at the top cell edge and High, Norm
    // and Low beside each row; the BMI labels are centred under the columns, 15 pixels below the
    // grid, with the word BMI at the left.
    f.right(leftEdge - 4, rowEdges[0] + 12, f.t("体脂", "PBF", "PGC"), Soft);
    f.font(10);
    const char *rows[3][3] = {{"高", "High", "Alto"}, {"中", "Norm", "Norm"}, {"低", "Low", "Baixo"}};
    for (int r = 0; r < 3; ++r)
        f.right(leftEdge - 4, g.rowY[r] + 10, f.t(rows[r][0], rows[r][1], rows[r][2]), Soft);
    const char *columns[3][3] = {{"低", "Low", "Baixo"}, {"标准", "Normal", "Normal"}, {"高", "High", "Alto"}};
    const int labelY = rowEdges[3] + 15;
    for (int c = 0; c < 3; ++c)
        f.centre(g.columnX[c] + g.square / 2, labelY, f.t(columns[c][0], columns[c][1], columns[c][2]), Soft);
    f.font(10, true);
    f.right(leftEdge - 4, labelY, f.t("BMI", "BMI", "IMC"), Soft);
}

// Target weight and the three control figures.
void weightControl(Form &f, int controlX, const int (&ys)[4], const QRect &box)
{
    // ys are four baselines in the order target, weight, fat and muscle; each caption ends 8
    // pixels before controlX, where an 80-pixel field line starts.
    f.frame(box);
    const char *names[4][3] = {{"目标体重", "Target weight", "Peso ideal"},
                               {"体重控制", "Weight control", "Controle de peso"},
                               {"脂肪控制", "Fat control", "Controle de gordura"},
                               {"肌肉控制", "Muscle control", "Controle muscular"}};
    for (int i = 0; i < 4; ++i) {
        f.font(13);
        f.right(controlX - 8, ys[i], f.t(names[i][0], names[i][1], names[i][2]));
        f.field(QPoint(controlX, ys[i]), 80);
    }
}

// The obesity rows: BMI classes, PBF and WHR levels.
void obesityLevels(Form &f, const QPoint (&bmi)[6], const layout::LevelRow &pbf, const layout::LevelRow &whr)
{
    // The BMI heading stands at the fixed x 630, 22 pixels above the first BMI box; the PBF and
    // WHR rows each get a caption ending 8 pixels before their low box and three labelled boxes.
    f.font(13, true);
    f.left(630, bmi[0].y() - 22, f.t("体质指数 (BMI)", "Body mass index (BMI)", "Índice de massa corporal (IMC)"));
    const char *bmiNames[6][3] = {{"偏瘦", "Under", "Abaixo"}, {"正常", "Normal", "Normal"},
                                  {"超重", "Over", "Sobrepeso"}, {"肥胖", "Obese", "Obeso"},
                                  {"重度肥胖", "Obese II", "Obeso II"}, {"极重度肥胖", "Obese III", "Obeso III"}};
    for (int i = 0; i < 6; ++i)
        f.option(bmi[i], f.t(bmiNames[i][0], bmiNames[i][1], bmiNames[i][2]));
    const auto three = [&f](const layout::LevelRow &row, const char *zh, const char *en, const char *pt) {
        f.font(13);
        f.right(row.low - 8, row.y, f.t(zh, en, pt));
        f.option(QPoint(row.low, row.y), f.t("低", "Low", "Baixo"));
        f.option(QPoint(row.normal, row.y), f.t("标准", "Normal", "Normal"));
        f.option(QPoint(row.high, row.y), f.t("高", "High", "Alto"));
    };
    three(pbf, "体脂率", "PBF", "PGC");
    three(whr, "腰臀比", "WHR", "RCQ");
}

// The nutrition rows: protein, fat and mineral levels and the BMR.
void nutritionLevels(Form &f, const layout::LevelRow &protein, const layout::LevelRow &fat,
                     const layout::LevelRow &mineral, QPoint bmr)
{
    // The protein and mineral rows get only low and normal boxes, leaving their high x unread; the
    // fat row gets all three. The BMR field is 50 pixels long, with kcal 56 pixels after its
    // start.
    const auto row = [&f](const layout::LevelRow &r, bool three, const char *zh, const char *en, const char *pt) {
        f.font(13);
        f.right(r.low - 8, r.y, f.t(zh, en, pt));
        f.option(QPoint(r.low, r.y), f.t("不足", "Low", "Baixo"));
        f.option(QPoint(r.normal, r.y), f.t("正常", "Normal", "Normal"));
        if (three)
            f.option(QPoint(r.high, r.y), f.t("过量", "High", "Alto"));
    };
    row(protein, false, "蛋白质", "Protein", "Proteína");
    row(fat, true, "脂肪", "Fat", "Gordura");
    row(mineral, false, "无机盐", "Mineral", "Mineral");
    f.font(13);
    f.right(bmr.x() - 8, bmr.y(), f.t("基础代谢", "BMR", "TMB"));
    f.field(bmr, 50);
    f.font(12);
    f.left(bmr.x() + 56, bmr.y(), QStringLiteral("kcal"), Soft);
}

// The visceral fat scale under its bar: one tick per index step of 2.
void visceralScale(Form &f, int barX, int barY, int scale, int offset, int maxWidth, bool below)
{
    // Ticks stand at barX + (v - offset) * scale for v = offset, offset + 2, and so on while they
    // stay within maxWidth: with scale 10 and maxWidth 100 there are six, at 0, 20 and on to 100
    // pixels. The loop needs a positive scale to end. Below the bar the rule lies 10 pixels under
    // barY and ticks point down; above it, 4 pixels over and ticks point up.
    const int y = below ? barY + 10 : barY - 4;
    f.line(barX, y, barX + maxWidth, y, Rule);
    for (int v = offset; barX + (v - offset) * scale <= barX + maxWidth; v += 2) {
        const int x = barX + (v - offset) * scale;
        f.line(x, y, x, y + (below ? 4 : -4), Rule);
    }
}

// The mass unit at the places of `marks`, on a picture of one unit system.
void unitMarks(Form &f, const QVector<layout::UnitMark> &marks)
{
    // On a band the unit is written in white with its parentheses, "(kg)"; elsewhere bare, "kg",
    // in the caption ink; a right-aligned mark ends at its point, any other starts there.
    if (f.massUnit().isEmpty())
        return;
    for (const layout::UnitMark &m : marks) {
        f.font(m.pixelSize, m.bold);
        const QString text = m.onBand ? f.massUnit().trimmed() : f.bareMassUnit();
        const QColor ink = m.onBand ? QColor(Qt::white) : Soft;
        if (m.rightAligned)
            f.right(m.at.x(), m.at.y(), text, ink);
        else
            f.left(m.at.x(), m.at.y(), text, ink);
    }
}

// ---------------------------------------------------------------- the sheets

void paintWhite(Form &f)
{
    // Every paint function starts with this; it also stands alone for a sheet paintForm() has no
    // painter for.
    f.p.fillRect(QRect(0, 0, SheetWidth, SheetHeight), Qt::white);
}

// Parts are painted top to bottom in the left column, then down the right column; the unit marks
// come last so they lie over every band and field drawn before.
void paintM1(Form &f)
{
    using namespace layout::m1;
    paintWhite(f);
    f.title(QStringLiteral("BCA-M1"));
    header(f, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone});

    // Score and body age
    if (!f.military()) {
        f.frame(ScoreFrame);
        // M1's look: captions 6 pixels before fields, a 50-pixel score and a 40-pixel age line,
        // 12-pixel units 56 and 46 pixels after the fields' starts, so each unit stays 6 pixels
        // past its line.
        scoreAndBodyAge(f, Score, BodyAge, {6, 50, 40, 12, 56, 46});
    }

    // Composition
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    // The rows go fat, mineral, protein, water; compositionTable() writes each name on its mass
    // anchor's baseline in that order.
    const CompositionRow rows[4] = {
        {FatPercent, FatMass, FatRange, "体脂肪", "Fat", "Gordura"},
        {BonePercent, BoneMass, BoneRange, "无机盐", "Mineral", "Mineral"},
        {ProteinPercent, ProteinMass, ProteinRange, "蛋白质", "Protein", "Proteína"},
        {WaterPercent, WaterMass, WaterRange, "总水分", "Water", "Água"},
    };
    // M1 and K1 separate the rows with guide lines at CompositionRowLines, which stop at the first
    // column edge by compositionTable()'s default.
    compositionTable(f, CompositionBox, CompositionHeaderY, rows,
                     QVector<int>(std::begin(CompositionRowLines), std::end(CompositionRowLines)));
    compositionColumns(f, CompositionBox.y(), CompositionColumnsBottom, CompositionHeaderY);
    // M1 draws its water cells here instead of with waterCells(): the captions are centred 20
    // pixels right of the ICW and ECW anchors, 22 pixels above them.
    f.frame(WaterCellsBox);
    f.line(WaterCellsDividerX, WaterCellsBox.y(), WaterCellsDividerX, WaterCellsBox.y() + WaterCellsBox.height());
    f.font(11);
    f.centre(ICW.x() + 20, ICW.y() - 22, f.t("内液", "ICW", "LIC"), Soft);
    f.centre(ECW.x() + 20, ECW.y() - 22, f.t("外液", "ECW", "LEC"), Soft);
    f.font(12);
    f.right(Edema.x() - 6, Edema.y(), f.t("水肿系数", "Edema", "Edema"));

    // Diagnosis
    if (f.chinese()) {
        // The diagnosis caption is written on Chinese editions only, ending 6 pixels before its
        // field.
        f.font(14, true);
        f.right(Diagnosis.x() - 6, Diagnosis.y(), QStringLiteral("综合评价"));
    }

    // Bars
    f.section(BarSection, f.t("肌肉脂肪分析", "Muscle-fat analysis", "Análise músculo-gordura"));
    // With the defaults: scale headings in the caption ink, the standard eight row names and the
    // range column's heading.
    barBlock(f, Bars, BarY, BarTextY, BarHeaderY, BarBottom);

    // Fat: trunk fat, visceral fat, liver risk
    f.section(FatSection, f.t("脂肪分析", "Fat analysis", "Análise de gordura"));
    f.font(13);
    f.right(TrunkFat.x() - 6, TrunkFat.y(), f.t("躯干脂肪", "Trunk fat", "Gord. tronco"));
    f.field(TrunkFat, 45);
    f.font(13);
    f.left(VfiBarX, VfiBarY - 22, f.t("内脏脂肪指数", "Visceral fat index", "Índice de gordura visceral"));
    f.font(11);
    f.left(VfiBarX + 165, VfiBarY - 22, f.t("标准 < 10", "normal < 10", "normal < 10"), Soft);
    // The scale is given two pixels less than VfiMaxWidth, so its last tick comes only where it
    // fits inside that shorter length.
    visceralScale(f, VfiBarX, VfiBarY, VfiScale, VfiOffset, VfiMaxWidth - 2, true);

    // Skeletal muscle and its levels
    f.section(MuscleSection, f.t("肌肉分析", "Muscle analysis", "Análise muscular"));
    f.font(13);
    f.right(Smm.x() - 6, Smm.y(), f.t("骨骼肌", "SMM", "MME"));
    f.field(Smm, 45);
    f.optionFont();
    // The level caption ends 8 pixels before the low box, one pixel above the boxes' baseline like
    // their labels.
    f.right(MuscleLevel.low - 8, MuscleLevel.y - 1, f.t("水平", "Level", "Nível"), Soft);
    f.option(QPoint(MuscleLevel.low, MuscleLevel.y), f.t("低", "Low", "Baixo"));
    f.option(QPoint(MuscleLevel.normal, MuscleLevel.y), f.t("标准", "Normal", "Normal"));
    f.option(QPoint(MuscleLevel.high, MuscleLevel.y), f.t("高", "High", "Alto"));
    f.optionFont();
    f.centre(ArmColumnX + 5, LimbRowY[0] - 20, f.t("上肢", "Arm", "MS"), Soft);
    f.centre(LegColumnX + 5, LimbRowY[0] - 20, f.t("下肢", "Leg", "MI"), Soft);
    const char *limbRows[3][3] = {{"不足", "Under", "Baixo"}, {"标准", "Normal", "Normal"}, {"发达", "Over", "Alto"}};
    // Arm and leg boxes share each row; the row's word is written once, 18 pixels right of the leg
    // box.
    for (int i = 0; i < 3; ++i) {
        f.option(QPoint(ArmColumnX, LimbRowY[i]), QString());
        f.option(QPoint(LegColumnX, LimbRowY[i]), QString());
        f.optionFont();
        f.left(LegColumnX + 18, LimbRowY[i] - 1, f.t(limbRows[i][0], limbRows[i][1], limbRows[i][2]));
    }
    f.optionFont();
    f.left(BalanceX - 4, LimbRowY[0] - 20, f.t("左右平衡", "Balance", "Equilíbrio"), Soft);
    f.option(QPoint(BalanceX, BalancedY), f.t("均衡", "Balanced", "Equilibrado"));
    f.option(QPoint(BalanceX, UnbalancedY), f.t("不均衡", "Unbalanced", "Desequilibrado"));

    // Segments
    f.section(SegmentSection, f.t("节段分析", "Segmental analysis", "Análise segmentar"));
    struct Segment
    {
        QPoint fat, muscle, bone;
        const char *zh, *en, *pt;
    };
    const Segment segs[] = {
        {SegmentFat.rightArm, SegmentMuscle.rightArm, SegmentBone.rightArm, "右上肢", "Right arm", "Braço dir."},
        {SegmentFat.leftArm, SegmentMuscle.leftArm, SegmentBone.leftArm, "左上肢", "Left arm", "Braço esq."},
        {SegmentFat.trunk, SegmentMuscle.trunk, SegmentBone.trunk, "躯干", "Trunk", "Tronco"},
        {SegmentFat.rightLeg, SegmentMuscle.rightLeg, SegmentBone.rightLeg, "右下肢", "Right leg", "Perna dir."},
        {SegmentFat.leftLeg, SegmentMuscle.leftLeg, SegmentBone.leftLeg, "左下肢", "Left leg", "Perna esq."},
    };
    for (const Segment &s : segs) {
        f.font(12, true);
        // Each segment's name stands 16 pixels above its fat anchor in the accent; the fat, muscle
        // and bone captions end 5 pixels before their own anchors.
        f.left(s.fat.x(), s.fat.y() - 16, f.t(s.zh, s.en, s.pt), Accent);
        f.font(10);
        f.right(s.fat.x() - 5, s.fat.y(), f.t("脂肪", "Fat", "Gord."), Soft);
        f.right(s.muscle.x() - 5, s.muscle.y(), f.t("肌肉", "Muscle", "Músc."), Soft);
        f.right(s.bone.x() - 5, s.bone.y(), f.t("骨", "Bone", "Osso"), Soft);
    }

    // Right column: body type, weight control, levels, impedances
    bodyTypeGrid(f, BodyType, BodyTypeSectionY);
    const int controls[4] = {TargetWeightY, WeightControlY, FatControlY, MuscleControlY};
    weightControl(f, ControlX, controls, WeightControlBox);

    f.section(ObesitySection, f.t("肥胖评估", "Obesity assessment", "Avaliação de obesidade"));
    obesityLevels(f, BmiLevel, PbfLevel, WhrLevel);
    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);

    f.section(ImpedanceSection, f.t("生物电阻抗 (Ω)", "Impedance (Ω)", "Impedância (Ω)"));
    f.font(11, true);
    const char *columns[5][3] = {
        {"右上", "RA", "BD"}, {"左上", "LA", "BE"}, {"躯干", "TR", "TR"}, {"右下", "RL", "PD"}, {"左下", "LL", "PE"}};
    // Column captions stand 24 pixels above the first frequency row; each of the five rows gets
    // its frequency ending before the first column, and a guide 6 pixels under it except the last.
    for (int i = 0; i < 5; ++i)
        f.left(ImpedanceX[i], ImpedanceY[0] - 24, f.t(columns[i][0], columns[i][1], columns[i][2]), Soft);
    const char *freqs[5] = {"5kHz", "50kHz", "100kHz", "250kHz", "500kHz"};
    for (int i = 0; i < 5; ++i) {
        f.font(10);
        f.right(ImpedanceX[0] - 6, ImpedanceY[i], QString::fromLatin1(freqs[i]), Soft);
        if (i + 1 < 5)
            f.line(ImpedanceRuleLeft, ImpedanceY[i] + 6, ImpedanceRuleRight, ImpedanceY[i] + 6, Guide);
    }
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::m1UnitMarks());
}

// K1 moves the score and body age into the right column and shows segment muscle and fat as two
// panels; it has no water cells, muscle section or impedance table.
void paintK1(Form &f)
{
    using namespace layout::k1;
    paintWhite(f);
    f.title(QStringLiteral("BCA-K1"));
    header(f, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone});

    // Composition
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    const CompositionRow rows[4] = {
        {FatPercent, FatMass, FatRange, "体脂肪", "Fat", "Gordura"},
        {BonePercent, BoneMass, BoneRange, "无机盐", "Mineral", "Mineral"},
        {ProteinPercent, ProteinMass, ProteinRange, "蛋白质", "Protein", "Proteína"},
        {WaterPercent, WaterMass, WaterRange, "总水分", "Water", "Água"},
    };
    compositionTable(f, CompositionBox, CompositionHeaderY, rows,
                     QVector<int>(std::begin(CompositionRowLines), std::end(CompositionRowLines)));
    compositionColumns(f, CompositionBox.y(), CompositionColumnsBottom, CompositionHeaderY);

    if (f.chinese()) {
        f.font(14, true);
        f.right(Diagnosis.x() - 6, Diagnosis.y(), QStringLiteral("综合评价"));
    }

    // Bars
    f.section(BarSection, f.t("肌肉脂肪分析", "Muscle-fat analysis", "Análise músculo-gordura"));
    barBlock(f, Bars, BarY, BarTextY, BarHeaderY, BarBottom);

    // Fat: trunk fat, visceral fat
    f.section(FatSection, f.t("脂肪分析", "Fat analysis", "Análise de gordura"));
    f.font(13);
    f.right(TrunkFat.x() - 6, TrunkFat.y(), f.t("躯干脂肪", "Trunk fat", "Gord. tronco"));
    f.field(TrunkFat, 50);
    f.font(13);
    // The visceral caption ends 8 pixels before the bar on VfiTextY, and the normal note stands 14
    // pixels above the bar's start; the scale gets the full VfiMaxWidth.
    f.right(VfiBarX - 8, VfiTextY, f.t("内脏脂肪指数", "Visceral fat", "Gord. visceral"));
    f.font(11);
    f.left(VfiBarX, VfiBarY - 14, f.t("标准 < 10", "normal < 10", "normal < 10"), Soft);
    visceralScale(f, VfiBarX, VfiBarY, VfiScale, VfiOffset, VfiMaxWidth, true);

    // Segments: muscle panel and fat panel
    f.section(SegmentSection, f.t("节段分析", "Segmental analysis", "Análise segmentar"));
    // Writes a panel's title at x and each segment's name 16 pixels above its anchor; the muscle
    // panel starts at x 30 and the fat panel at 330, with the divider drawn after both.
    const auto panel = [&f](const layout::SegmentPlaces &s, int x, const char *zh, const char *en, const char *pt) {
        f.font(13, true);
        f.left(x, SegmentPanelTitleY, f.t(zh, en, pt), Accent);
        struct Seg
        {
            QPoint at;
            const char *zh, *en, *pt;
        };
        const Seg segs[] = {{s.rightArm, "右上肢", "R. arm", "B. dir."}, {s.leftArm, "左上肢", "L. arm", "B. esq."},
                            {s.trunk, "躯干", "Trunk", "Tronco"},          {s.rightLeg, "右下肢", "R. leg", "P. dir."},
                            {s.leftLeg, "左下肢", "L. leg", "P. esq."}};
        for (const Seg &g : segs) {
            f.font(11, true);
            f.left(g.at.x(), g.at.y() - 16, f.t(g.zh, g.en, g.pt), Soft);
        }
    };
    panel(SegmentMuscle, 30, "节段肌肉", "Segmental muscle", "Músculo segmentar");
    panel(SegmentFat, 330, "节段脂肪", "Segmental fat", "Gordura segmentar");
    f.line(SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, Rule);

    // Right column: score and body age, body type, weight control, levels
    if (!f.military()) {
        f.frame(ScoreFrame);
        scoreAndBodyAge(f, Score, BodyAge);
    }
    bodyTypeGrid(f, BodyType, BodyTypeSectionY);
    const int controls[4] = {TargetWeightY, WeightControlY, FatControlY, MuscleControlY};
    weightControl(f, ControlX, controls, WeightControlBox);

    f.section(ObesitySection, f.t("肥胖评估", "Obesity assessment", "Avaliação de obesidade"));
    obesityLevels(f, BmiLevel, PbfLevel, WhrLevel);
    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::k1UnitMarks());
}

// K2 builds its composition with k2Composition(), puts the bar title on the scale's own band,
// joins fat and water in one lower section and shows segment water and fat.
void paintK2(Form &f)
{
    using namespace layout::k2;
    paintWhite(f);
    f.title(QStringLiteral("BCA-K2"));
    header(f, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone});

    // Composition
    const CompositionRow rows[4] = {
        {FatPercent, FatMass, FatRange, "体脂肪", "Fat", "Gordura"},
        {BonePercent, BoneMass, BoneRange, "无机盐", "Mineral", "Mineral"},
        {ProteinPercent, ProteinMass, ProteinRange, "蛋白质", "Protein", "Proteína"},
        {WaterPercent, WaterMass, WaterRange, "总水分", "Water", "Água"},
    };
    k2Composition(f, rows);

    if (f.chinese()) {
        f.font(14, true);
        f.right(Diagnosis.x() - 6, Diagnosis.y(), QStringLiteral("综合评价"));
    }

    // Bars: the band carries the scale heading.
    f.p.setPen(Qt::NoPen);
    // The band is painted directly instead of with section(), so its title shares BarHeaderY with
    // the scale headings that barBlock() then writes in white onto the same band.
    f.p.setBrush(Accent);
    f.p.drawRect(BarSection);
    f.p.setBrush(Qt::NoBrush);
    f.font(12, true);
    f.left(BarSection.x() + 8, BarHeaderY, f.t("肌肉脂肪分析", "Muscle-fat", "Músculo-gordura"), Qt::white);
    barBlock(f, Bars, BarY, BarTextY, BarHeaderY, BarBottom, Qt::white);

    // Fat and water
    f.section(LowerSection, f.t("脂肪与水分分析", "Fat and water analysis", "Análise de gordura e água"));
    f.font(13);
    f.right(TrunkFat.x() - 6, TrunkFat.y(), f.t("躯干脂肪", "Trunk fat", "Gord. tronco"));
    f.field(TrunkFat, 50);
    f.font(13);
    f.left(VfiBarX, VfiBarY - 24, f.t("内脏脂肪指数", "Visceral fat index", "Índice de gordura visceral"));
    f.font(11);
    f.left(VfiBarX + 160, VfiBarY - 24, f.t("标准 < 10", "normal < 10", "normal < 10"), Soft);
    // The scale over the bar: one tick per index step of 2.
    const int scaleY = VfiBarY - 8;
    f.line(VfiBarX, scaleY, VfiBarX + VfiMaxWidth, scaleY, Rule);
    // The tick rule of visceralScale(), but with the rule 8 pixels above the bar and ticks rising
    // 4 pixels, while (v - VfiOffset) * VfiScale stays within VfiMaxWidth.
    for (int v = VfiOffset; (v - VfiOffset) * VfiScale <= VfiMaxWidth; v += 2) {
        const int x = VfiBarX + (v - VfiOffset) * VfiScale;
        f.line(x, scaleY, x, scaleY - 4, Rule);
    }
    // A washed block at a fixed place behind the water fields, painted before their captions and
    // field lines so those lie over it.
    f.p.fillRect(QRect(330, 905, 278, 196), Wash);
    f.font(13);
    f.right(WaterShare.x() - 6, WaterShare.y(), f.t("水分率", "Water share", "Água"));
    f.field(WaterShare, 40);
    f.font(12);
    f.left(WaterShare.x() + 44, WaterShare.y(), QStringLiteral("%"), Soft);
    f.font(13);
    f.right(LowerICW.x() - 6, LowerICW.y(), f.t("细胞内液", "ICW", "LIC"));
    f.field(LowerICW, 45);
    f.right(LowerECW.x() - 6, LowerECW.y(), f.t("细胞外液", "ECW", "LEC"));
    f.field(LowerECW, 45);
    f.right(Edema.x() - 6, Edema.y(), f.t("水肿系数", "Edema", "Edema"));
    // A 30-pixel field, with the normal range's caption ending 4 pixels before EdemaRange.
    f.field(Edema, 30);
    f.font(11);
    f.right(EdemaRange.x() - 4, EdemaRange.y(), f.t("标准", "normal", "normal"), Soft);
    f.font(11, true);
    f.left(EdemaLevel.low - 4, EdemaLevelY[0] - 20, f.t("水肿", "Edema", "Edema"), Soft);
    // The three oedema boxes stand in one column at EdemaLevel.low, one per EdemaLevelY row, under
    // the Edema caption 20 pixels above the first.
    const char *edema[3][3] = {{"偏低", "Low", "Baixo"}, {"正常", "Normal", "Normal"}, {"偏高", "High", "Alto"}};
    for (int i = 0; i < 3; ++i)
        f.option(QPoint(EdemaLevel.low, EdemaLevelY[i]), f.t(edema[i][0], edema[i][1], edema[i][2]));

    // Segments: water panel and fat panel
    f.section(SegmentSection, f.t("节段分析", "Segmental analysis", "Análise segmentar"));
    const auto panel = [&f](const layout::SegmentPlaces &s, int x, const char *zh, const char *en, const char *pt) {
        f.font(13, true);
        f.left(x, SegmentPanelTitleY, f.t(zh, en, pt), Accent);
        struct Seg
        {
            QPoint at;
            const char *zh, *en, *pt;
        };
        const Seg segs[] = {{s.rightArm, "右上肢", "R. arm", "B. dir."}, {s.leftArm, "左上肢", "L. arm", "B. esq."},
                            {s.trunk, "躯干", "Trunk", "Tronco"},          {s.rightLeg, "右下肢", "R. leg", "P. dir."},
                            {s.leftLeg, "左下肢", "L. leg", "P. esq."}};
        for (const Seg &g : segs) {
            f.font(11, true);
            // Unlike K1, each name ends 4 pixels left of its anchor on the anchor's own baseline.
            f.right(g.at.x() - 4, g.at.y(), f.t(g.zh, g.en, g.pt), Soft);
        }
    };
    panel(SegmentWater, 30, "节段水分", "Segmental water", "Água segmentar");
    panel(SegmentFat, 330, "节段脂肪", "Segmental fat", "Gordura segmentar");
    f.line(SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, Rule);

    // Right column: score and body age, body type, weight control, levels
    f.frame(ScoreFrame);
    scoreAndBodyAge(f, Score, BodyAge);
    bodyTypeGrid(f, BodyType, BodyTypeSectionY);
    const int controls[4] = {TargetWeightY, WeightControlY, FatControlY, MuscleControlY};
    weightControl(f, ControlX, controls, WeightControlBox);

    f.section(ObesitySection, f.t("肥胖评估", "Obesity assessment", "Avaliação de obesidade"));
    obesityLevels(f, BmiLevel, PbfLevel, WhrLevel);
    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::k2UnitMarks());
}

// The K3 bars: scale heading and zone guides of the layout, the range
// column on the Chinese layout only, row captions of the K3 rows.
void k3BarBlock(Form &f, bool western)
{
    using namespace layout::k3;
    // Against standardBarNames, fat mass takes row 3, mineral and water move one row down and
    // skeletal muscle is left out.
    static const BarNames names = {
        {"体重", "Weight", "Peso"},         {"肌肉量", "Muscle", "Músculo"},    {"体脂率 (%)", "PBF (%)", "PGC (%)"},
        {"脂肪量", "Fat mass", "Gordura"}, {"无机盐", "Mineral", "Mineral"}, {"水分", "Water", "Água"},
        {"BMI", "BMI", "IMC"},              {"腰臀比", "WHR", "RCQ"},
    };
    // rangeHeading is !western, so only the Chinese layout gets the range column's heading;
    // bars(western) picks the geometry of the layout in use.
    barBlock(f, bars(western), BarY, BarTextY, BarHeaderY, BarBottom, Soft, names, !western);
}

void paintK3(Form &f)
{
    using namespace layout::k3;
    // The Chinese pictures (the military one too) carry the Chinese layout.
    const bool western = !f.chinese();
    paintWhite(f);
    f.title(QStringLiteral("BCA-K3"));
    header(f, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone});

    // Score under the header, body age on the right
    if (!f.military()) {
        f.frame(ScoreFrame);
        scoreAndBodyAge(f, Score, BodyAge);
    }

    // Composition: each mass beside the parts it is made of
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    // cols holds the six x edges of five columns and rows the five y edges: rows[0] is the heading
    // rule, rows[1] to rows[3] the guides between the four part rows and rows[4] the table's foot.
    const int top = CompositionBox.y();
    const int(&cols)[6] = CompositionColumns;
    const int(&rows)[5] = CompositionRowEdges;
    f.p.fillRect(QRect(CompositionBox.x(), top, CompositionBox.width(), rows[0] - top), Wash);
    // Under muscle and lean mass the table steps down.
    f.p.fillRect(QRect(cols[2], rows[2], cols[3] - cols[2], rows[4] - rows[2]), Wash);
    f.p.fillRect(QRect(cols[3], rows[3], cols[4] - cols[3], rows[4] - rows[3]), Wash);
    f.frame(CompositionBox);
    f.line(CompositionBox.x(), rows[0], cols[2], rows[0]);
    for (int i = 1; i < 4; ++i)
        f.line(CompositionBox.x(), rows[i], cols[2], rows[i], Guide);
    f.line(cols[1], top, cols[1], rows[4]);
    // Column c, for c = 2, 3 and 4, is framed from the top down to rows[c]: muscle reaches
    // rows[2], lean mass rows[3] and weight rows[4], so each column ends after a further part row.
    for (int c = 2; c < 5; ++c) {
        f.frame(QRect(cols[c], top, cols[c + 1] - cols[c], rows[c] - top));
        f.line(cols[c], rows[0], cols[c + 1], rows[0]);
    }
    const char *heads[5][3] = {{"成分", "Item", "Item"},
                               {"重量", "Mass", "Massa"},
                               {"肌肉量", "Muscle", "Músculo"},
                               {"去脂体重", "FFM", "MLG"},
                               {"体重", "Weight", "Peso"}};
    f.font(12, true);
    for (int c = 0; c < 5; ++c)
        f.centre((cols[c] + cols[c + 1]) / 2, CompositionHeaderY, f.t(heads[c][0], heads[c][1], heads[c][2]), Soft);
    // Part names end 8 pixels before the mass column, each on its mass anchor's baseline, top to
    // bottom water, protein, mineral, fat.
    const struct
    {
        QPoint at;
        const char *zh, *en, *pt;
    } parts[4] = {{WaterMass, "总水分", "Water", "Água"},
                  {ProteinMass, "蛋白质", "Protein", "Proteína"},
                  {BoneMass, "无机盐", "Mineral", "Mineral"},
                  {FatMass, "体脂肪", "Fat", "Gordura"}};
    f.font(13);
    for (const auto &part : parts)
        f.right(cols[1] - 8, part.at.y(), f.t(part.zh, part.en, part.pt));

    // Bars
    f.section(BarSection, f.t("肌肉脂肪分析", "Muscle-fat analysis", "Análise músculo-gordura"));
    k3BarBlock(f, western);

    // Visceral fat on its scale, the normal range washed
    f.section(FatSection, f.t("脂肪分析", "Fat analysis", "Análise de gordura"));
    f.font(13);
    const QString caption = f.t("内脏脂肪指数", "Visceral fat index", "Índice de gordura visceral");
    f.left(VfiCaption.x(), VfiCaption.y(), caption);
    // Measured while the 13-pixel caption font is still set, so the normal note in 11 pixels
    // starts 12 pixels past the caption in every language.
    const int captionEnd = VfiCaption.x() + f.p.fontMetrics().horizontalAdvance(caption);
    f.font(11);
    // The limits are written with one decimal, so a limit of 10 reads "10.0".
    f.left(captionEnd + 12, VfiCaption.y(),
           f.t("标准", "normal", "normal") + QStringLiteral(" %1-%2")
                                                  .arg(evaluation::VisceralFatMin, 0, 'f', 1)
                                                  .arg(evaluation::VisceralFatMax, 0, 'f', 1),
           Soft);
    // The normal zone is washed between the bar lengths of the two limits, from one pixel under
    // the scale line to 8 pixels below the bar's y.
    const int normalFrom = VfiBarX + vfiLength(evaluation::VisceralFatMin);
    const int normalTo = VfiBarX + vfiLength(evaluation::VisceralFatMax);
    f.p.fillRect(QRect(normalFrom, VfiScaleY + 1, normalTo - normalFrom, VfiBarY + 8 - VfiScaleY), Wash);
    f.line(VfiBarX, VfiScaleY, VfiBarX + VfiLongest, VfiScaleY, Rule);
    f.font(10);
    // Ticks rise 4 pixels from the scale line at the lengths of 1, 5, 10 and 15, each number
    // centred 7 pixels above the line.
    for (int v : {1, 5, 10, 15}) {
        const int x = VfiBarX + vfiLength(v);
        f.line(x, VfiScaleY - 4, x, VfiScaleY, Rule);
        f.centre(x, VfiScaleY - 7, QString::number(v), Soft);
    }

    // Right column: body type, weight control, levels
    bodyTypeGrid(f, BodyType, BodyTypeSectionY);
    const int controls[4] = {TargetWeightY, WeightControlY, FatControlY, MuscleControlY};
    weightControl(f, ControlX, controls, WeightControlBox);

    f.section(ObesitySection, f.t("肥胖评估", "Obesity assessment", "Avaliação de obesidade"));
    f.font(13, true);
    f.left(630, BmiLevel[0].y() - 22,
           f.t("体质指数 (BMI)", "Body mass index (BMI)", "Índice de massa corporal (IMC)"));
    const char *bmiNames[6][3] = {{"偏瘦", "Under", "Abaixo"}, {"正常", "Normal", "Normal"},
                                  {"超重", "Over", "Sobrepeso"}, {"肥胖", "Obese", "Obeso"},
                                  {"重度肥胖", "Obese II", "Obeso II"}, {"极重度肥胖", "Obese III", "Obeso III"}};
    for (int i = 0; i < 6; ++i)
        f.option(BmiLevel[i], f.t(bmiNames[i][0], bmiNames[i][1], bmiNames[i][2]));
    // K3 writes its own PBF and WHR rows: the PBF caption ends 8 pixels before its low box, while
    // the longer WHR caption starts 4 pixels left of the low box on a line of its own,
    // WhrCaptionY.
    const auto levels = [&f](const layout::LevelRow &row) {
        f.option(QPoint(row.low, row.y), f.t("低", "Low", "Baixo"));
        f.option(QPoint(row.normal, row.y), f.t("标准", "Normal", "Normal"));
        f.option(QPoint(row.high, row.y), f.t("高", "High", "Alto"));
    };
    f.font(13);
    f.right(PbfLevel.low - 8, PbfLevel.y, f.t("体脂率", "PBF", "PGC"));
    levels(PbfLevel);
    f.font(13);
    f.left(WhrLevel.low - 4, WhrCaptionY, f.t("腰臀比", "Waist-hip ratio (WHR)", "Relação cintura-quadril (RCQ)"));
    levels(WhrLevel);

    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::k3UnitMarks());
}

// One growth chart: the age scale, the height and weight scales, and the
// 25th to 75th percentile bands of height and weight from the growth tables,
// placed by the same rule as the sheet's dots.
void growthChart(Form &f, const QRect &frame, bool male)
{
    using namespace growthchart;
    // The grid, scales and labels come first and the antialiased percentile bands last, over them.
    const growth::Table &t = growth::table(male);
    f.frame(frame);
    f.font(12, true);
    f.left(frame.x() + 8, frame.y() + 18, f.t(male ? "男孩" : "女孩", male ? "Boys" : "Girls",
                                              male ? "Meninos" : "Meninas"),
           Accent);

    const float left = ageX(FirstAge, male), right = ageX(LastAge, male);
    const int axisY = layout::kid::ChartAgeAxisY;
    const int heightTop = growthchart::heightTop(male), weightTop = growthchart::weightTop(male);

    // Height lines every 10 cm, labelled on the left.
    f.font(8);
    // Height lines run every 10 cm from 90 up to heightTop, each labelled just left of the chart:
    // a heightTop of 180 gives ten lines, 90 to 180. Weight gets only 3-pixel ticks every 10 kg
    // from 10, labelled right of the chart.
    for (int cm = 90; cm <= heightTop; cm += 10) {
        const int y = qRound(heightY(cm, male));
        f.line(qRound(left), y, qRound(right), y, Guide);
        f.right(qRound(left) - 2, y + 3, QString::number(cm), Soft);
    }
    // Weight ticks every 10 kg, labelled on the right.
    for (int kg = 10; kg <= weightTop; kg += 10) {
        const int y = qRound(weightY(kg, male));
        f.line(qRound(right), y, qRound(right) + 3, y, Rule);
        f.left(qRound(right) + 5, y + 3, QString::number(kg), Soft);
    }
    // The two vertical axes run from the top of their scale down to the age axis.
    f.line(qRound(right), qRound(weightY(weightTop, male)), qRound(right), axisY, Rule);
    f.line(qRound(left), qRound(heightY(heightTop, male)), qRound(left), axisY, Rule);
    // The age scale, a tick every year, a number every second year.
    f.line(qRound(left), axisY, qRound(right), axisY, Rule);
    for (int age = FirstAge; age <= LastAge; ++age) {
        const int x = qRound(ageX(age, male));
        f.line(x, axisY, x, axisY + 3, Rule);
        // Every age gets a 3-pixel tick under the axis; only even ages are numbered, 14 pixels
        // below it.
        if (age % 2 == 0)
            f.centre(x, axisY + 14, QString::number(age), Soft);
    }
    f.font(9);
    f.right(qRound(right) + 22, axisY + 26, f.t("年龄 (岁)", "Age (years)", "Idade (anos)"), Soft);
    f.left(frame.x() + 6, qRound(heightY(heightTop, male)) - 8, f.t("身高 cm", "Height cm", "Altura cm"), Soft);
    f.right(frame.right() - 4, qRound(weightY(weightTop, male)) - 8, f.t("体重 kg", "Weight kg", "Peso kg"), Soft);

    // The bands between the 25th and the 75th percentile.
    const auto band = [&](const double (&low)[growth::ColumnCount], const double (&high)[growth::ColumnCount],
                          bool height, const QColor &fill, const QColor &edge) {
        QPolygonF lower, upper;
        // One point per table column: column i is age growth::FirstAge + i, its y taken from the
        // height or the weight scale.
        for (int i = 0; i < growth::ColumnCount; ++i) {
            const double x = ageX(growth::FirstAge + i, male);
            lower << QPointF(x, height ? heightY(low[i], male) : weightY(low[i], male));
            upper << QPointF(x, height ? heightY(high[i], male) : weightY(high[i], male));
        }
        // The area walks the upper line forwards and the lower line backwards, so it closes
        // without crossing: with three columns the points are u0, u1, u2, l2, l1, l0.
        QPolygonF area = upper;
        for (int i = lower.size() - 1; i >= 0; --i)
            area << lower[i];
        // paintForm() switches antialiasing off; it is turned on for the curves only, and
        // restore() returns the hint, pen and brush as they were.
        f.p.save();
        f.p.setRenderHint(QPainter::Antialiasing, true);
        f.p.setPen(Qt::NoPen);
        f.p.setBrush(fill);
        f.p.drawPolygon(area);
        f.p.setBrush(Qt::NoBrush);
        f.p.setPen(QPen(edge, 1.5));
        f.p.drawPolyline(lower);
        f.p.drawPolyline(upper);
        f.p.restore();
    };
    band(t.lowerHeight, t.upperHeight, true, QColor(0xd6, 0xe8, 0xf2), QColor(0x3b, 0x7f, 0xa8));
    band(t.lowerWeight, t.upperWeight, false, QColor(0xdc, 0xef, 0xdc), QColor(0x4a, 0x8f, 0x4a));
}

// The Kid form has seven bar rows of its own, two growth charts and separate muscle and fat
// segment sections; its diagnosis caption is written in every language, unlike on the M1, K1 and
// K2 forms.
void paintKid(Form &f)
{
    using namespace layout::kid;
    paintWhite(f);
    // The translated form name goes on title()'s model line, under the common heading.
    f.title(f.t("少年儿童报告", "Children", "Crianças"));
    // No frame round the header: the score is written large right under it.
    header(f, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone}, false);
    // A rule at y 160 under the unframed header, 10 pixels below the title band's rule.
    f.line(20, 160, 940, 160, Rule);

    // Composition, as on the K2 form without the water compartments.
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    f.p.fillRect(QRect(CompositionBox.x() + 1, 323, CompositionEdges[0] - CompositionBox.x() - 1, 22), Wash);
    f.p.fillRect(QRect(CompositionBox.x() + 1, 393, CompositionEdges[0] - CompositionBox.x() - 1, 24), Wash);
    const CompositionRow rows[4] = {
        {FatPercent, FatMass, FatRange, "体脂肪", "Fat", "Gordura"},
        {BonePercent, BoneMass, BoneRange, "无机盐", "Mineral", "Mineral"},
        {ProteinPercent, ProteinMass, ProteinRange, "蛋白质", "Protein", "Proteína"},
        {WaterPercent, WaterMass, WaterRange, "总水分", "Water", "Água"},
    };
    compositionTable(f, CompositionBox, CompositionHeaderY, rows, QVector<int>(), CompositionEdges[0]);
    compositionColumns(f, CompositionBox.y(), CompositionColumnsBottom, CompositionHeaderY, CompositionEdges);

    f.font(14, true);
    f.right(Diagnosis.x() - 6, Diagnosis.y(), f.t("综合评价", "Assessment", "Avaliação"));

    // Range bars: seven rows, the height among them.
    f.p.setPen(Qt::NoPen);
    // The bar block is written out here rather than through barBlock(), whose arrays have
    // layout::BarCount rows, while this form has BarRows; the band's title and headings share
    // BarHeaderY in white.
    f.p.setBrush(Accent);
    f.p.drawRect(BarSection);
    f.p.setBrush(Qt::NoBrush);
    f.font(12, true);
    f.left(BarSection.x() + 8, BarHeaderY, f.t("生长发育分析", "Growth", "Crescimento"), Qt::white);
    const layout::BarGeometry &b = Bars;
    f.centre(b.x + (b.shortest + b.centre - b.scale) / 2, BarHeaderY, f.t("低标准", "Below", "Abaixo"), Qt::white);
    f.centre(b.x + b.centre, BarHeaderY, f.t("标准", "Normal", "Normal"), Qt::white);
    f.centre((b.upperBoundX() + b.x + b.longest) / 2, BarHeaderY, f.t("超标准", "Above", "Acima"), Qt::white);
    f.left(b.rangeX, BarHeaderY, f.t("正常范围", "Normal range", "Faixa normal"), Qt::white);
    const int top = BarHeaderY + 5;
    f.p.fillRect(QRect(b.lowerBoundX(), top, b.upperBoundX() - b.lowerBoundX(), BarBottom - top), Wash);
    f.line(b.lowerBoundX(), top, b.lowerBoundX(), BarBottom, Guide, Qt::DashLine);
    f.line(b.upperBoundX(), top, b.upperBoundX(), BarBottom, Guide, Qt::DashLine);
    f.line(b.x, top, b.x, BarBottom, Rule);
    const char *names[BarRows][3] = {
        {"体重", "Weight", "Peso"},       {"身高 (cm)", "Height (cm)", "Altura (cm)"},
        {"体脂率 (%)", "PBF (%)", "PGC (%)"}, {"无机盐", "Mineral", "Mineral"},
        {"水分", "Water", "Água"},        {"骨骼肌", "SMM", "MME"},
        {"BMI", "BMI", "IMC"},
    };
    for (int i = 0; i < BarRows; ++i) {
        f.font(13);
        // Mass rows are found by comparing the row number with layout's WeightBar, BoneBar,
        // WaterBar and SmmBar, so those indices must match the order of names.
        const bool mass = i == layout::WeightBar || i == layout::BoneBar || i == layout::WaterBar
                          || i == layout::SmmBar;
        f.right(b.x - layout::BarCaptionEnd - (mass ? layout::BarUnitRoom : 0), BarTextY[i],
                f.t(names[i][0], names[i][1], names[i][2]));
        if (i + 1 < BarRows)
            f.line(20, layout::barSeparatorY(BarY, i), 610, layout::barSeparatorY(BarY, i), Guide);
    }

    // Growth charts
    f.section(GrowthSection, f.t("生长曲线 (25%-75%)", "Growth curves (25th-75th percentile)",
                                 "Curvas de crescimento (P25-P75)"));
    // Both charts are drawn on every edition, boys then girls, each placed by its own table's
    // scales.
    growthChart(f, BoysChart, true);
    growthChart(f, GirlsChart, false);

    // Right column: score, body type, obesity degree
    f.font(14);
    // The score caption ends 10 pixels before a 62-pixel field, and its unit starts 74 pixels
    // after the field's start, 12 past the line.
    f.right(Score.x() - 10, Score.y(), f.t("健康评分", "Score", "Pontuação"));
    f.field(Score, 62);
    f.font(10);
    f.left(Score.x() + 74, Score.y(), f.t("分", "points", "pontos"), Soft);
    f.font(14);
    f.right(BodyTypeName.x() - 10, BodyTypeName.y(), f.t("体型", "Body type", "Tipo corporal"));
    f.field(BodyTypeName, 100);
    f.right(ObesityDegree.x() - 10, ObesityDegree.y(), f.t("肥胖度", "Obesity degree", "Grau de obesidade"));
    f.field(ObesityDegree, 70);

    // Limb balance
    f.section(LimbSection, f.t("肢体均衡", "Limb balance", "Equilíbrio dos membros"));
    f.font(10, true);
    f.centre(ArmColumnX + 4, LimbRowY[0] - 22, f.t("上肢", "Arms", "Braços"), Soft);
    f.centre(LegColumnX + 6, LimbRowY[0] - 22, f.t("下肢", "Legs", "Pernas"), Soft);
    f.left(BalanceX - 4, LimbRowY[0] - 22, f.t("左右", "Left-right", "Esq.-dir."), Soft);
    const char *limbRows[3][3] = {{"不足", "Low", "Baixo"}, {"正常", "Normal", "Normal"}, {"过量", "High", "Alto"}};
    for (int i = 0; i < 3; ++i) {
        // Arm boxes carry no label; the leg box of the same row carries the row's word to its
        // right.
        f.option(QPoint(ArmColumnX, LimbRowY[i]), QString());
        f.option(QPoint(LegColumnX, LimbRowY[i]), f.t(limbRows[i][0], limbRows[i][1], limbRows[i][2]));
    }
    f.option(QPoint(BalanceX, BalancedY), f.t("均衡", "Balanced", "Equilibrado"));
    f.option(QPoint(BalanceX, UnbalancedY), f.t("不均衡", "Unbalanced", "Desequilibrado"));

    // Nutrition: protein, fat, mineral, BMR
    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);

    // Segments: muscle, then fat
    const auto segmentLabels = [&f](const layout::SegmentPlaces &s, int trunkLabelY) {
        // Names end 4 pixels left of their anchors; the trunk name takes its own y: the muscle
        // panel's trunk anchor, or in the fat panel the midpoint of the trunk anchor and
        // SegmentFatTrunkPoundsY, so 700 and 720 give 710.
        struct Seg
        {
            QPoint at;
            const char *zh, *en, *pt;
        };
        const Seg segs[] = {{s.rightArm, "右上肢", "R. arm", "B. dir."},
                            {s.leftArm, "左上肢", "L. arm", "B. esq."},
                            {QPoint(s.trunk.x(), trunkLabelY), "躯干", "Trunk", "Tronco"},
                            {s.rightLeg, "右下肢", "R. leg", "P. dir."},
                            {s.leftLeg, "左下肢", "L. leg", "P. esq."}};
        for (const Seg &g : segs) {
            f.font(11, true);
            f.right(g.at.x() - 4, g.at.y(), f.t(g.zh, g.en, g.pt), Soft);
        }
    };
    f.section(SegmentMuscleSection, f.t("节段肌肉", "Segmental muscle", "Músculo segmentar"));
    segmentLabels(SegmentMuscle, SegmentMuscle.trunk.y());
    f.section(SegmentFatSection, f.t("节段脂肪", "Segmental fat", "Gordura segmentar"));
    segmentLabels(SegmentFat, (SegmentFat.trunk.y() + SegmentFatTrunkPoundsY) / 2);

    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
}

// K4 splits the header into a person frame and, on non-military editions, a site frame that also
// holds the score and body age; its bars come in three banded groups.
void paintK4(Form &f)
{
    using namespace layout::k4;
    paintWhite(f);
    f.title(QStringLiteral("BCA-K4"));

    // Header: person and test on the left; site, score and body age on the
    // right (not on the military form).
    f.frame(PersonFrame);
    personFields(f, {IdName, SexMale, SexFemale, Age, Height, TestTime});
    if (!f.military()) {
        f.frame(SiteFrame);
        f.field(UnitName, 240);
        f.field(UnitPhone, 100);
        f.font(11);
        // The site and phone captions end 4 pixels inside the site frame's right edge, after their
        // fields, with a guide 14 pixels under the phone line.
        f.right(SiteFrame.right() - 4, UnitName.y(), f.t("单位", "Site", "Local"), Soft);
        f.right(SiteFrame.right() - 4, UnitPhone.y(), f.t("电话", "Phone", "Tel."), Soft);
        f.line(SiteFrame.x(), UnitPhone.y() + 14, SiteFrame.right(), UnitPhone.y() + 14, Guide);
        scoreAndBodyAge(f, Score, BodyAge);
    }

    // Composition: every other row washed, as on the K2 form.
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    // As in k2Composition(), the washes come before the table so its lines lie over them; here the
    // bands start at 326 and 396.
    f.p.fillRect(QRect(CompositionBox.x() + 1, 326, CompositionEdges[0] - CompositionBox.x() - 1, 25), Wash);
    f.p.fillRect(QRect(CompositionBox.x() + 1, 396, CompositionEdges[0] - CompositionBox.x() - 1, 26), Wash);
    const CompositionRow rows[4] = {
        {FatPercent, FatMass, FatRange, "体脂肪", "Fat", "Gordura"},
        {BonePercent, BoneMass, BoneRange, "无机盐", "Mineral", "Mineral"},
        {ProteinPercent, ProteinMass, ProteinRange, "蛋白质", "Protein", "Proteína"},
        {WaterPercent, WaterMass, WaterRange, "总水分", "Water", "Água"},
    };
    compositionTable(f, CompositionBox, CompositionHeaderY, rows, QVector<int>(), CompositionEdges[0]);
    compositionColumns(f, CompositionBox.y(), CompositionColumnsBottom, CompositionHeaderY, CompositionEdges);
    // The water captions stand 13 pixels below the cells' top, one pixel higher than on K2.
    waterCells(f, WaterCellsBox, WaterCellsDividerX, 13);

    // Range bars: three groups, each band carrying its title and the scale.
    const char *groups[BarGroupCount][3] = {
        {"肌肉分析", "Muscle", "Músculo"}, {"脂肪分析", "Fat", "Gordura"}, {"肥胖分析", "Obesity", "Obesidade"}};
    const char *captions[RowCount][3] = {
        {"肌肉量", "Muscle", "Músculo"},       {"骨骼肌", "SMM", "MME"},
        {"蛋白质", "Protein", "Proteína"},     {"脂肪量", "Fat mass", "Gordura"},
        {"体脂率 (%)", "PBF (%)", "PGC (%)"},   {"内脏脂肪", "Visceral fat", "Gord. visceral"},
        {"躯干脂肪", "Trunk fat", "Gord. tronco"}, {"BMI", "BMI", "IMC"},
        {"腰臀比", "WHR", "RCQ"},
    };
    // Each group paints its own band, headings and normal zone; the zone starts at band.bottom() +
    // 1, the first pixel row under the band since a QRect's bottom() is its last row, and ends at
    // group.bottom. Rows run from group.first to group.last inclusive.
    for (int g = 0; g < BarGroupCount; ++g) {
        const BarGroup &group = BarGroups[g];
        f.p.setPen(Qt::NoPen);
        f.p.setBrush(Accent);
        f.p.drawRect(group.band);
        f.p.setBrush(Qt::NoBrush);
        const int headingY = group.band.y() + BarBandTextDown;
        f.font(12, true);
        f.left(group.band.x() + 8, headingY, f.t(groups[g][0], groups[g][1], groups[g][2]), Qt::white);
        f.centre(Bars.x + (Bars.shortest + Bars.centre - Bars.scale) / 2, headingY, f.t("低标准", "Below", "Abaixo"),
                 Qt::white);
        f.centre(Bars.x + Bars.centre, headingY, f.t("标准", "Normal", "Normal"), Qt::white);
        f.centre((Bars.upperBoundX() + Bars.x + Bars.longest) / 2, headingY, f.t("超标准", "Above", "Acima"),
                 Qt::white);
        f.left(Bars.rangeX, headingY, f.t("正常范围", "Normal range", "Faixa normal"), Qt::white);
        const int top = group.band.bottom() + 1;
        f.p.fillRect(QRect(Bars.lowerBoundX(), top, Bars.upperBoundX() - Bars.lowerBoundX(), group.bottom - top), Wash);
        f.line(Bars.lowerBoundX(), top, Bars.lowerBoundX(), group.bottom, Guide, Qt::DashLine);
        f.line(Bars.upperBoundX(), top, Bars.upperBoundX(), group.bottom, Guide, Qt::DashLine);
        f.line(Bars.x, top, Bars.x, group.bottom, Rule);
        for (int row = group.first; row <= group.last; ++row) {
            f.font(13);
            // Captions stand BarTextDown below each bar's y; a row marked in MassRow ends its
            // caption BarUnitRoom further left. Separators fall only between rows of one group, so
            // none crosses a band.
            f.right(Bars.x - layout::BarCaptionEnd - (MassRow[row] ? layout::BarUnitRoom : 0), BarY[row] + BarTextDown,
                    f.t(captions[row][0], captions[row][1], captions[row][2]));
            if (row < group.last)
                f.line(20, rowSeparatorY(row), 610, rowSeparatorY(row), Guide);
        }
    }

    // Segments: muscle panel and fat panel, each name over its value
    f.section(SegmentSection, f.t("节段分析", "Segmental analysis", "Análise segmentar"));
    const auto panel = [&f](const layout::SegmentPlaces &s, int x, const char *zh, const char *en, const char *pt) {
        f.font(13, true);
        f.left(x, SegmentPanelTitleY, f.t(zh, en, pt), Accent);
        struct Seg
        {
            QPoint at;
            const char *zh, *en, *pt;
        };
        const Seg segs[] = {{s.rightArm, "右上肢", "R. arm", "B. dir."}, {s.leftArm, "左上肢", "L. arm", "B. esq."},
                            {s.trunk, "躯干", "Trunk", "Tronco"},          {s.rightLeg, "右下肢", "R. leg", "P. dir."},
                            {s.leftLeg, "左下肢", "L. leg", "P. esq."}};
        for (const Seg &g : segs) {
            f.font(11, true);
            // Names stand SegmentLabelUp pixels above their anchors; the fat panel starts at x 340
            // here, against 330 on the other forms.
            f.left(g.at.x(), g.at.y() - SegmentLabelUp, f.t(g.zh, g.en, g.pt), Soft);
        }
    };
    panel(SegmentMuscle, 30, "节段肌肉", "Segmental muscle", "Músculo segmentar");
    panel(SegmentFat, 340, "节段脂肪", "Segmental fat", "Gordura segmentar");
    f.line(SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, Rule);

    // Right column: weight control
    f.section(WeightControlSection, f.t("体重控制", "Weight control", "Controle de peso"));
    const int controls[4] = {TargetWeightY, WeightControlY, FatControlY, MuscleControlY};
    weightControl(f, ControlX, controls, WeightControlBox);

    // Skeletal muscle, its level, the limbs and their balance
    f.section(MuscleSection, f.t("肌肉分析", "Muscle analysis", "Análise muscular"));
    f.font(13);
    f.right(Smm.x() - 6, Smm.y(), f.t("骨骼肌", "SMM", "MME"));
    f.field(Smm, 50);
    f.optionFont();
    f.right(SmmLevel.low - 8, SmmLevel.y - 1, f.t("水平", "Level", "Nível"), Soft);
    f.option(QPoint(SmmLevel.low, SmmLevel.y), f.t("低", "Low", "Baixo"));
    f.option(QPoint(SmmLevel.normal, SmmLevel.y), f.t("标准", "Normal", "Normal"));
    f.option(QPoint(SmmLevel.high, SmmLevel.y), f.t("高", "High", "Alto"));
    f.font(10);
    f.centre(UpperLimbX + 5, LimbRowY[0] - 19, f.t("上肢", "Arm", "MS"), Soft);
    f.centre(LowerLimbX + 5, LimbRowY[0] - 19, f.t("下肢", "Leg", "MI"), Soft);
    f.optionFont();
    // The Limbs caption ends 8 pixels before the arm boxes on the middle row; the level words are
    // written once, 16 pixels right of the leg boxes.
    f.right(UpperLimbX - 8, LimbRowY[1] - 1, f.t("四肢", "Limbs", "Membros"), Soft);
    const char *limbRows[3][3] = {{"不足", "Under", "Baixo"}, {"标准", "Normal", "Normal"}, {"发达", "Over", "Alto"}};
    for (int i = 0; i < 3; ++i) {
        f.option(QPoint(UpperLimbX, LimbRowY[i]), QString());
        f.option(QPoint(LowerLimbX, LimbRowY[i]), QString());
        f.optionFont();
        f.left(LowerLimbX + 16, LimbRowY[i] - 1, f.t(limbRows[i][0], limbRows[i][1], limbRows[i][2]));
    }
    f.font(10);
    f.left(BalanceX - 4, LimbRowY[0] - 19, f.t("左右均衡", "Balance", "Equilíbrio"), Soft);
    f.option(QPoint(BalanceX, BalancedY), f.t("均衡", "Balanced", "Equilibrado"));
    f.option(QPoint(BalanceX, UnbalancedY), f.t("不均衡", "Unbalanced", "Desequilibrado"));

    // Obesity: BMI classes, BMR, waist-hip ratio
    f.section(ObesitySection, f.t("肥胖评估", "Obesity assessment", "Avaliação de obesidade"));
    f.font(13, true);
    f.left(630, BmiLevel[0].y() - 22, f.t("体质指数 (BMI)", "Body mass index (BMI)", "Índice de massa corporal (IMC)"));
    const char *bmiNames[6][3] = {{"偏瘦", "Under", "Abaixo"}, {"正常", "Normal", "Normal"},
                                  {"超重", "Over", "Sobrepeso"}, {"肥胖", "Obese", "Obeso"},
                                  {"重度肥胖", "Obese II", "Obeso II"}, {"极重度肥胖", "Obese III", "Obeso III"}};
    for (int i = 0; i < 6; ++i)
        f.option(BmiLevel[i], f.t(bmiNames[i][0], bmiNames[i][1], bmiNames[i][2]));
    f.font(13);
    f.right(Bmr.x() - 8, Bmr.y(), f.t("基础代谢", "BMR", "TMB"));
    // A 45-pixel BMR field here, with kcal 50 pixels after its start.
    f.field(Bmr, 45);
    f.font(12);
    f.left(Bmr.x() + 50, Bmr.y(), QStringLiteral("kcal"), Soft);
    f.font(13);
    f.right(WhrLevel.low - 8, WhrLevel.y, f.t("腰臀比", "WHR", "RCQ"));
    f.option(QPoint(WhrLevel.low, WhrLevel.y), f.t("低", "Low", "Baixo"));
    f.option(QPoint(WhrLevel.normal, WhrLevel.y), f.t("标准", "Normal", "Normal"));
    f.option(QPoint(WhrLevel.high, WhrLevel.y), f.t("高", "High", "Alto"));

    bodyTypeGrid(f, BodyType, BodyTypeSectionY);
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::k4UnitMarks());
}

// The range-bar group of the M4 sheet: scale heading, the normal zone,
// axis and row captions (a mass row leaves room for its unit).
void m4BarGroup(Form &f, int headerY, int bottom, std::initializer_list<int> rows, const char *const (*names)[3],
                std::initializer_list<bool> massRows)
{
    using namespace layout::m4;
    const layout::BarGeometry &b = Bars;
    f.font(12, true);
    f.centre(b.x + (b.shortest + b.centre - b.scale) / 2, headerY, f.t("低标准", "Below", "Abaixo"), Soft);
    f.centre(b.x + b.centre, headerY, f.t("标准", "Normal", "Normal"), Soft);
    f.centre((b.upperBoundX() + b.x + b.longest) / 2, headerY, f.t("超标准", "Above", "Acima"), Soft);
    f.left(b.rangeX, headerY, f.t("正常范围", "Normal range", "Faixa normal"), Soft);
    const int top = headerY + 5;
    f.p.fillRect(QRect(b.lowerBoundX(), top, b.upperBoundX() - b.lowerBoundX(), bottom - top), Wash);
    f.line(b.lowerBoundX(), top, b.lowerBoundX(), bottom, Guide, Qt::DashLine);
    f.line(b.upperBoundX(), top, b.upperBoundX(), bottom, Guide, Qt::DashLine);
    f.line(b.x, top, b.x, bottom, Rule);
    // names and massRows are read in step with rows, entry i for the i-th row; the mass iterator
    // is advanced without an end check, so massRows and names need at least as many entries as
    // rows. No separators are drawn, unlike barBlock().
    auto mass = massRows.begin();
    int i = 0;
    for (int row : rows) {
        f.font(13);
        f.right(b.x - layout::BarCaptionEnd - (*mass ? layout::BarUnitRoom : 0), BarTextY[row],
                f.t(names[i][0], names[i][1], names[i][2]));
        ++mass;
        ++i;
    }
}

// M4 has person and site frames, two three-row bar groups, the waist-hip ratio in the fat section,
// a hand-drawn BMI band and a trend section.
void paintM4(Form &f)
{
    using namespace layout::m4;
    paintWhite(f);
    f.title(QStringLiteral("BCA-M4"));

    // Person and test
    f.frame(PersonFrame);
    personFields(f, {IdName, SexMale, SexFemale, Age, Height, TestTime});

    // Site, score and body age
    f.frame(SiteFrame);
    f.font(10);
    // The site caption stands 16 pixels above its 290-pixel field; no phone field on this form.
    f.left(UnitName.x(), UnitName.y() - 16, f.t("检测单位", "Site", "Local"), Soft);
    f.field(UnitName, 290);
    // M4's look: captions 8 pixels before fields, both fields 50 pixels long, 10-pixel units 56
    // pixels after each start, 6 past the line.
    scoreAndBodyAge(f, Score, BodyAge, {8, 50, 50, 10, 56, 56});

    // Composition
    f.section(CompositionSection, f.t("人体成分分析", "Body composition", "Composição corporal"));
    f.frame(CompositionBox);
    // Unlike K2, the washes span the whole table width, starting one pixel inside the left frame
    // line so it stays visible.
    f.p.fillRect(QRect(CompositionBox.x() + 1, 330, CompositionBox.width() - 1, 22), Wash);
    f.p.fillRect(QRect(CompositionBox.x() + 1, 398, CompositionBox.width() - 1, 25), Wash);
    f.font(12, true);
    f.left(CompositionBox.x() + 6, CompositionHeaderY, f.t("成分", "Item", "Item"), Soft);
    // The headings take their x from the fat row's anchors; the row names end 5 pixels before the
    // % column, each on its mass anchor's baseline.
    f.left(FatPercent.x(), CompositionHeaderY, QStringLiteral("%"), Soft);
    f.left(FatMass.x(), CompositionHeaderY, f.t("重量", "Mass", "Massa"), Soft);
    f.left(FatRange.x(), CompositionHeaderY, f.t("范围", "Range", "Faixa"), Soft);
    f.line(CompositionBox.x(), CompositionHeaderY + 4, CompositionBox.right(), CompositionHeaderY + 4);
    f.font(13);
    const struct
    {
        QPoint at;
        const char *zh, *en, *pt;
    } rows[4] = {{FatMass, "体脂肪", "Fat", "Gordura"},
                 {BoneMass, "无机盐", "Mineral", "Mineral"},
                 {ProteinMass, "蛋白质", "Protein", "Proteína"},
                 {WaterMass, "总水分", "Water", "Água"}};
    for (const auto &r : rows)
        f.right(FatPercent.x() - 5, r.at.y(), f.t(r.zh, r.en, r.pt));
    compositionColumns(f, CompositionBox.y(), CompositionColumnsBottom, CompositionHeaderY, CompositionEdges);
    f.frame(WaterBlockBox);
    f.font(10);
    // The normal-weight caption stands 15 pixels above its anchor in the water block.
    f.left(WeightRange.x(), WeightRange.y() - 15, f.t("体重正常范围", "Normal weight", "Peso normal"), Soft);

    // Range bars: muscle, then obesity
    f.section(MuscleBarSection, f.t("肌肉分析", "Muscle analysis", "Análise muscular"));
    const char *const muscleNames[3][3] = {
        {"肌肉量", "Muscle", "Músculo"}, {"骨骼肌", "SMM", "MME"}, {"ASMI", "ASMI", "MMEA"}};
    // Muscle and skeletal muscle are mass rows; ASMI and all three obesity rows are not.
    m4BarGroup(f, MuscleBarHeaderY, MuscleBarBottom, {MuscleRow, SmmRow, AsmiRow}, muscleNames, {true, true, false});
    f.section(ObesityBarSection, f.t("肥胖分析", "Obesity analysis", "Análise de obesidade"));
    const char *const obesityNames[3][3] = {
        {"BMI", "BMI", "IMC"}, {"体脂率 (%)", "PBF (%)", "PGC (%)"}, {"肥胖度 (%)", "Obesity (%)", "Obesidade (%)"}};
    m4BarGroup(f, ObesityBarHeaderY, ObesityBarBottom, {BmiRow, PbfRow, ObesityRow}, obesityNames,
               {false, false, false});

    // Fat: waist-hip ratio, trunk fat, visceral fat
    f.section(FatSection, f.t("脂肪分析", "Fat analysis", "Análise de gordura"));
    f.font(13);
    f.right(Whr.x() - 6, Whr.y(), f.t("腰臀比", "WHR", "RCQ"));
    f.field(Whr, 40);
    f.right(TrunkFat.x() - 6, TrunkFat.y(), f.t("躯干脂肪", "Trunk fat", "Gord. tronco"));
    f.field(TrunkFat, 50);
    f.left(VfiBarX, VfiBarY - 23, f.t("内脏脂肪指数", "Visceral fat index", "Índice de gordura visceral"));
    f.font(11);
    f.left(VfiBarX + 170, VfiBarY - 23, f.t("标准 < 10", "normal < 10", "normal < 10"), Soft);
    // Ticks at 1, 5, 10, 15 and 20 rise 3 pixels from a rule 5 pixels above the bar, numbers in 9
    // pixels with their baseline 4 above the rule; positions are cut to whole pixels by int().
    const int scaleY = VfiBarY - 5;
    const int scaleEnd = VfiBarX + int((VfiScaleEnd - VfiOffset) * VfiScale);
    f.line(VfiBarX, scaleY, scaleEnd, scaleY, Rule);
    f.font(9);
    for (int v : {1, 5, 10, 15, 20}) {
        const int x = VfiBarX + int((v - VfiOffset) * VfiScale);
        f.line(x, scaleY, x, scaleY - 3, Rule);
        f.centre(x, scaleY - 4, QString::number(v), Soft);
    }
    f.font(11, true);
    f.left(WhrLevel.low - 4, WhrLevel.y - 22, f.t("腰臀比评估", "WHR level", "Nível RCQ"), Soft);
    f.option(QPoint(WhrLevel.low, WhrLevel.y), f.t("低", "Low", "Baixo"));
    f.option(QPoint(WhrLevel.normal, WhrLevel.y), f.t("标准", "Normal", "Normal"));
    f.option(QPoint(WhrLevel.high, WhrLevel.y), f.t("高", "High", "Alto"));

    // Segments: muscle and fat panels
    f.section(SegmentSection, f.t("节段分析", "Segmental analysis", "Análise segmentar"));
    const auto panel = [&f](const layout::SegmentPlaces &s, int x, const char *zh, const char *en, const char *pt) {
        f.font(13, true);
        f.left(x, SegmentPanelTitleY, f.t(zh, en, pt), Accent);
        const struct
        {
            QPoint at;
            const char *zh, *en, *pt;
        } segs[] = {{s.rightArm, "右上肢", "R. arm", "B. dir."}, {s.leftArm, "左上肢", "L. arm", "B. esq."},
                    {s.trunk, "躯干", "Trunk", "Tronco"},          {s.rightLeg, "右下肢", "R. leg", "P. dir."},
                    {s.leftLeg, "左下肢", "L. leg", "P. esq."}};
        for (const auto &g : segs) {
            f.font(11, true);
            // M4's segment names stand 17 pixels above their anchors.
            f.left(g.at.x(), g.at.y() - 17, f.t(g.zh, g.en, g.pt), Soft);
        }
    };
    panel(SegmentMuscle, 30, "节段肌肉", "Segmental muscle", "Músculo segmentar");
    panel(SegmentFat, 330, "节段脂肪", "Segmental fat", "Gordura segmentar");
    f.line(SegmentDividerX, SegmentDividerTop, SegmentDividerX, SegmentDividerBottom, Rule);

    // Right column: body type, muscle balance, weight control, levels, trend
    bodyTypeGrid(f, BodyType, BodyTypeSectionY);

    f.section(MuscleBalanceSection, f.t("肌肉均衡", "Muscle balance", "Equilíbrio muscular"));
    f.font(10, true);
    f.centre(UpperLimbX + 5, LimbRowY[0] - 21, f.t("上肢", "Arm", "MS"), Soft);
    f.centre(LowerLimbX + 5, LimbRowY[0] - 21, f.t("下肢", "Leg", "MI"), Soft);
    f.left(BalanceX - 4, LimbRowY[0] - 21, f.t("左右均衡", "Left-right", "Esq.-dir."), Soft);
    const char *limbRows[3][3] = {{"不足", "Under", "Baixo"}, {"标准", "Normal", "Normal"}, {"发达", "Over", "Alto"}};
    for (int i = 0; i < 3; ++i) {
        f.option(QPoint(UpperLimbX, LimbRowY[i]), QString());
        f.option(QPoint(LowerLimbX, LimbRowY[i]), QString());
        f.optionFont();
        // M4 writes the limb words ending 8 pixels before the arm boxes, where K4 writes them
        // right of the leg boxes.
        f.right(UpperLimbX - 8, LimbRowY[i] - 1, f.t(limbRows[i][0], limbRows[i][1], limbRows[i][2]));
    }
    f.option(QPoint(BalanceX, BalancedY), f.t("均衡", "Balanced", "Equilibrado"));
    f.option(QPoint(BalanceX, UnbalancedY), f.t("不均衡", "Unbalanced", "Desequilibrado"));

    f.section(WeightControlSection, f.t("体重控制", "Weight control", "Controle de peso"));
    weightControl(f, ControlX, ControlY, WeightControlBox);

    // The BMI band is painted by hand so its title sits 4 pixels above the band's bottom in
    // 12-pixel bold, not on section()'s centred baseline.
    f.p.setPen(Qt::NoPen);
    f.p.setBrush(Accent);
    f.p.drawRect(ObesitySection);
    f.p.setBrush(Qt::NoBrush);
    f.font(12, true);
    f.left(ObesitySection.x() + 8, ObesitySection.bottom() - 4,
           f.t("体质指数 (BMI)", "Body mass index (BMI)", "Índice de massa corporal (IMC)"), Qt::white);
    const char *bmiNames[6][3] = {{"偏瘦", "Under", "Abaixo"}, {"正常", "Normal", "Normal"},
                                  {"超重", "Over", "Sobrepeso"}, {"肥胖", "Obese", "Obeso"},
                                  {"重度肥胖", "Obese II", "Obeso II"}, {"极重度肥胖", "Obese III", "Obeso III"}};
    for (int i = 0; i < 6; ++i)
        f.option(BmiLevel[i], f.t(bmiNames[i][0], bmiNames[i][1], bmiNames[i][2]));

    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);

    f.section(TrendSection, f.t("历史趋势", "Trend", "Tendência"));
    const char *series[3][3] = {{"体重", "Weight", "Peso"}, {"骨骼肌", "SMM", "MME"}, {"体脂率 (%)", "PBF (%)", "PGC (%)"}};
    for (int i = 0; i < 3; ++i) {
        f.font(12);
        f.right(TrendX - 10, TrendCentreY[i] + 4, f.t(series[i][0], series[i][1], series[i][2]));
        // Each series caption ends 10 pixels before TrendX, 4 pixels under its dashed guide; the
        // guide runs from TrendX - 4 past TrendCount points TrendStep apart plus 30 pixels: with
        // TrendX 700, step 40 and five points it ends at 890.
        f.line(TrendX - 4, TrendCentreY[i], TrendX + (TrendCount - 1) * TrendStep + 30, TrendCentreY[i], Guide,
               Qt::DashLine);
    }
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::m4UnitMarks());
}

void paintWater(Form &f)
{
    using namespace layout::water;
    paintWhite(f);
    // The water form writes its own title band, with title()'s places and sizes but a subtitle in
    // place of the model line and no military suffix.
    f.p.fillRect(QRect(0, 0, SheetWidth, 150), Wash);
    f.line(0, 150, SheetWidth, 150, Accent);
    f.font(32, true);
    f.centre(SheetWidth / 2, 78, f.t("人体水分分析报告", "Body Water Analysis Report", "Relatório de Água Corporal"),
             Accent);
    f.font(16);
    f.centre(SheetWidth / 2, 116, f.t("水分与透析参考", "Body fluids and dialysis reference",
                                      "Líquidos corporais e referência de diálise"),
             Soft);
    header(f, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone});

    // Composition
    const CompositionRow rows[4] = {
        {FatPercent, FatMass, FatRange, "体脂肪", "Fat", "Gordura"},
        {BonePercent, BoneMass, BoneRange, "无机盐", "Mineral", "Mineral"},
        {ProteinPercent, ProteinMass, ProteinRange, "蛋白质", "Protein", "Proteína"},
        {WaterPercent, WaterMass, WaterRange, "总水分", "Water", "Água"},
    };
    k2Composition(f, rows);
    f.font(12);
    f.right(EdemaRatio.x() - 6, EdemaRatio.y(), f.t("水肿系数", "Edema", "Edema"));
    f.field(EdemaRatio, 45);

    // The deviation scale over a group of bars: ten percent per 35 pixels
    // around the reference, the normal zone of +-10 % washed.
    const auto scale = [&f](int headerY, int bottom) {
        // Labels stand at reference + step * DeviationScale for even steps from -2 to 8 and read
        // step * 10 percent: -2 gives "-20%", 4 gives "+40%", 0 the reference word. The wash spans
        // one DeviationScale each side of the reference.
        const int top = headerY + 5;
        const int reference = DeviationBarX + DeviationCentre;
        f.p.fillRect(QRect(reference - DeviationScale, top, 2 * DeviationScale, bottom - top), Wash);
        f.line(reference, top, reference, bottom, Guide, Qt::DashLine);
        f.font(10);
        for (int step = -2; step <= 8; step += 2) {
            const int x = reference + step * DeviationScale;
            f.centre(x, headerY, step == 0 ? f.t("参考", "ref.", "ref.") : QString::asprintf("%+d%%", step * 10),
                     Soft);
        }
        f.line(DeviationBarX, top, DeviationBarX, bottom, Rule);
    };
    // Captions end 8 pixels before the bars, their baseline DeviationBarHeight below the bar's y.
    const auto caption = [&f](int barY, const char *zh, const char *en, const char *pt) {
        f.font(13);
        f.right(DeviationBarX - 8, barY + DeviationBarHeight, f.t(zh, en, pt));
    };

    f.section(BarSection, f.t("水分分析", "Body water analysis", "Análise de água corporal"));
    // The scale reaches 16 pixels below the oedema row's y, under the last of the four bars.
    scale(BarHeaderY, WholeBarY[EdemaRow] + 16);
    caption(WholeBarY[WaterRow], "总水分", "Water", "Água");
    caption(WholeBarY[IcwRow], "细胞内液", "ICW", "LIC");
    caption(WholeBarY[EcwRow], "细胞外液", "ECW", "LEC");
    caption(WholeBarY[EdemaRow], "水肿系数", "Edema", "Edema");
    // The oedema bar's own scale: the normal 0.30 to 0.35.
    const int edemaLow = DeviationBarX + int((0.30 - EdemaBarOffset) * EdemaBarScale);
    // The oedema bar has its own offset and scale, truncated by int(); the wash between 0.30 and
    // 0.35 runs 16 pixels tall from 4 above the row, with both limits written 6 above it.
    const int edemaHigh = DeviationBarX + int((0.35 - EdemaBarOffset) * EdemaBarScale);
    f.p.fillRect(QRect(edemaLow, WholeBarY[EdemaRow] - 4, edemaHigh - edemaLow, 16), Wash);
    f.font(9);
    f.centre(edemaLow, WholeBarY[EdemaRow] - 6, QStringLiteral("0.30"), Soft);
    f.centre(edemaHigh, WholeBarY[EdemaRow] - 6, QStringLiteral("0.35"), Soft);

    f.section(SegmentSection, f.t("节段水分分析", "Segmental water", "Água segmentar"));
    scale(SegmentHeaderY, SegmentBarY[4] + 16);
    caption(SegmentBarY[0], "右上肢", "R. arm", "B. dir.");
    caption(SegmentBarY[1], "左上肢", "L. arm", "B. esq.");
    caption(SegmentBarY[2], "躯干", "Trunk", "Tronco");
    caption(SegmentBarY[3], "右下肢", "R. leg", "P. dir.");
    caption(SegmentBarY[4], "左下肢", "L. leg", "P. esq.");

    // The oedema chart of the segments
    f.section(ChartSection, f.t("节段水肿系数", "Segmental edema", "Edema segmentar"));
    // The guides span the five segment columns, four ChartStep apart, plus 40 pixels. Larger
    // values stand higher: y = ChartBaseY - int((v - ChartOffset) * ChartScale).
    const int chartRight = ChartX + 4 * ChartStep + 40;
    for (double v : {0.30, 0.35}) {
        const int y = ChartBaseY - int((v - ChartOffset) * ChartScale);
        f.line(ChartX - 10, y, chartRight, y, Guide, Qt::DashLine);
        f.font(9);
        // Each value is written with two decimals, ending 14 pixels before ChartX and 4 below its
        // guide.
        f.right(ChartX - 14, y + 4, QString::number(v, 'f', 2), Soft);
    }
    f.line(ChartX - 10, ChartBaseY, chartRight, ChartBaseY, Rule);
    const char *segments[5][3] = {{"右上肢", "R. arm", "B. dir."}, {"左上肢", "L. arm", "B. esq."},
                                  {"躯干", "Trunk", "Tronco"},     {"右下肢", "R. leg", "P. dir."},
                                  {"左下肢", "L. leg", "P. esq."}};
    for (int i = 0; i < 5; ++i) {
        f.font(11, true);
        // Segment names are centred 15 pixels right of each column's x, 18 under the base line.
        f.centre(ChartX + ChartStep * i + 15, ChartBaseY + 18, f.t(segments[i][0], segments[i][1], segments[i][2]),
                 Soft);
    }

    // Right column: score and body age, body type, targets, dialysis, levels
    f.frame(ScoreFrame);
    scoreAndBodyAge(f, Score, BodyAge);
    // The body-type band starts at the score frame's x instead of the default 620.
    bodyTypeGrid(f, BodyType, BodyTypeSectionY, ScoreFrame.x());
    weightControl(f, ControlX, ControlY, WeightControlBox);
    f.section(DialysisSection, f.t("水分与干体重", "Water and dry weight", "Água e peso seco"));
    f.frame(DialysisBox);
    // A guide under the fourth dialysis row, from 4 pixels left of DialysisSubX to 10 pixels
    // inside the box's right edge.
    f.line(DialysisSubX - 4, DialysisY[3] + 8, DialysisBox.right() - 10, DialysisY[3] + 8, Guide);
    f.section(NutritionSection, f.t("营养评估", "Nutrition assessment", "Avaliação nutricional"));
    nutritionLevels(f, ProteinLevel, FatLevel, MineralLevel, Bmr);
    f.line(20, BottomRuleY, 940, BottomRuleY, Rule);
    unitMarks(f, layout::waterUnitMarks());
}

} // namespace

// Sheet::Unsupported is accepted too: paintForm() has no painter for it and paints it plain white,
// so writeBackgrounds() writes a white picture for it. Every sheet not listed is skipped.
bool hasForm(Sheet sheet)
{
    return sheet == Sheet::M1 || sheet == Sheet::K1 || sheet == Sheet::K2 || sheet == Sheet::K3
        || sheet == Sheet::K4 || sheet == Sheet::Kid || sheet == Sheet::M4
        || sheet == Sheet::Water || sheet == Sheet::Unsupported;
}

// Antialiasing off keeps the one-pixel lines and rectangles on whole pixels, while text stays
// antialiased; save() and restore() return the caller's hints, pen, brush and font.
void paintForm(QPainter &painter, Sheet sheet, const Edition &edition)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Form f(painter, edition);
    switch (sheet) {
    case Sheet::M1:
        paintM1(f);
        break;
    case Sheet::K1:
        paintK1(f);
        break;
    case Sheet::K2:
        paintK2(f);
        break;
    case Sheet::K3:
        paintK3(f);
        break;
    case Sheet::Kid:
        paintKid(f);
        break;
    case Sheet::K4:
        paintK4(f);
        break;
    case Sheet::M4:
        paintM4(f);
        break;
    case Sheet::Water:
        paintWater(f);
        break;
    default:
        paintWhite(f);
        break;
    }
    painter.restore();
}

// RGB32 has no alpha; the image is filled white because a new QImage's pixels are undefined, and
// the painter is ended before the image is returned.
QImage formImage(Sheet sheet, const Edition &edition)
{
    QImage image(SheetWidth, SheetHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintForm(painter, sheet, edition);
    painter.end();
    return image;
}

// Only the first failure is kept in error, which may be null; later files are still tried. The
// returned list holds the paths as backgroundFiles() gives them, relative to runDir, of the
// pictures actually written.
QStringList writeBackgrounds(const QString &runDir, QString *error)
{
    QStringList written;
    const QDir root(runDir);
    for (const BackgroundFile &file : backgroundFiles()) {
        if (!hasForm(file.sheet))
            continue;
        // cleanPath drops "." and ".." parts, so "out/./image/a.jpg" becomes "out/image/a.jpg";
        // the folder holding the file is made, with its parents, before writing.
        const QString target = QDir::cleanPath(root.filePath(file.path));
        if (!QDir().mkpath(QFileInfo(target).path())) {
            if (error && error->isEmpty())
                *error = QStringLiteral("cannot make the folder of ") + target;
            continue;
        }
        QImageWriter writer(target, "jpeg");
        // The format is named explicitly, so the picture is written as JPEG at quality 92 whatever
        // the file's suffix.
        writer.setQuality(92);
        // A fresh picture is painted for every file, even when two files share a sheet and
        // edition.
        if (!writer.write(formImage(file.sheet, file.edition))) {
            if (error && error->isEmpty())
                *error = target + QStringLiteral(": ") + writer.errorString();
            continue;
        }
        written << file.path;
    }
    return written;
}

} // namespace forms
} // namespace report
