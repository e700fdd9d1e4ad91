/*
 * Turns a row of table Print into a PositionSet and places form items with it. The item and bar
 * name lists build the switch and number column lists once. positionSetFromRow reads those
 * columns, plus the three moves clamped as the editor shows them. applyBuiltInPositions then
 * either keeps the stored numbers or replaces them with a form's built-in table, and multiplies
 * numbers and moves by the resolution scale, so it must run once per set, after the read. point
 * and itemPoint add the moves and truncate the result to whole device points.
 */
#include "positionset.h"

#include "positioneditor.h"

#include "wholenumbers.h"

#include <QVariant>

#include <cmath>

namespace formprint {

namespace {

// A prefix-major cross product: {"Fat","Bone"} with {"X","Y"} gives FatX, FatY, BoneX, BoneY.
QStringList withSuffixes(const QStringList &prefixes, std::initializer_list<const char *> suffixes)
{
    QStringList out;
    for (const QString &p : prefixes)
        for (const char *s : suffixes)
            out << p + QLatin1String(s);
    return out;
}

// These lists feed both the switch columns and the number columns, so an item added here gets a
// Print switch and X and Y numbers together.
const QStringList &generalItems()
{
    static const QStringList items = QStringLiteral(
        "ID,Gender,Age,Height,Date,Score,BodyAge,Unit,Fat,Bone,Protein,Water,FatPercent,BonePercent,"
        "ProteinPercent,WaterPercent,FatNormal,BoneNormal,ProteinNormal,WaterNormal,TotalWater,Muscle,LBM,"
        "Weight,ICW,ECW,Edema,EdemaNormal,EdemaLevel").split(QLatin1Char(','));
    return items;
}

const QStringList &lowerItems()
{
    static const QStringList items = QStringLiteral(
        "BodyType,WeightTarget,WeightControl,FatControl,MuscleControl,BMILevel,PBFLevel,WHRLevel,"
        "ProteinLevel,FatLevel,MineralLevel,BMR,Impedance,LiverRisk").split(QLatin1Char(','));
    return items;
}

const QStringList &barNames()
{
    static const QStringList names = QStringLiteral("Weight,Muscle,PBF,Bone,Water,SMM,BMI,WHR").split(QLatin1Char(','));
    return names;
}

// The built-in layouts at 96 DPI: per column its value on the M1, K1, K2,
// K3 and K4 forms; 0 where the form has no place for the item.
struct BuiltIn
{
    const char *column;
    // Indexed by int(layout) in builtInPosition; the Stored layout returns before any index is
    // taken.
    double v[5];
};

// clang-format off
const BuiltIn builtIns[] = {
    {"IDX", {105, 98, 100, 94, 117}},            {"IDY", {145, 138, 145, 138, 148}},
    {"GenderX", {343, 342, 345, 336, 348}},      {"GenderY", {145, 138, 145, 138, 148}},
    {"AgeX", {60, 42, 55, 40, 57}},              {"AgeY", {170, 160, 166, 162, 170}},
    {"HeightX", {170, 165, 168, 160, 172}},      {"HeightY", {170, 160, 166, 162, 170}},
    {"DateX", {350, 340, 340, 334, 332}},        {"DateY", {165, 160, 166, 160, 170}},
    {"ScoreX", {140, 670, 675, 224, 640}},       {"ScoreY", {210, 200, 200, 204, 182}},
    {"BodyAgeX", {432, 670, 675, 672, 640}},     {"BodyAgeY", {214, 250, 250, 198, 220}},
    {"UnitX", {540, 540, 540, 544, 532}},        {"UnitY", {138, 138, 135, 130, 136}},
    {"FatX", {113, 110, 110, 125, 125}},         {"FatY", {292, 240, 245, 455, 240}},
    {"BoneX", {113, 110, 110, 125, 125}},        {"BoneY", {312, 260, 265, 415, 260}},
    {"ProteinX", {113, 110, 110, 125, 125}},     {"ProteinY", {332, 280, 285, 375, 280}},
    {"WaterX", {113, 110, 110, 125, 125}},       {"WaterY", {382, 340, 335, 335, 320}},
    {"FatPercentX", {50, 48, 50, 0, 60}},        {"FatPercentY", {292, 240, 245, 0, 240}},
    {"BonePercentX", {50, 48, 50, 0, 60}},       {"BonePercentY", {312, 260, 265, 0, 260}},
    {"ProteinPercentX", {50, 48, 50, 0, 60}},    {"ProteinPercentY", {332, 280, 285, 0, 280}},
    {"WaterPercentX", {50, 48, 50, 0, 60}},      {"WaterPercentY", {382, 340, 335, 0, 320}},
    {"FatNormalX", {160, 150, 158, 0, 168}},     {"FatNormalY", {292, 240, 245, 0, 240}},
    {"BoneNormalX", {160, 150, 158, 0, 168}},    {"BoneNormalY", {312, 260, 265, 0, 260}},
    {"ProteinNormalX", {160, 150, 158, 0, 168}}, {"ProteinNormalY", {332, 280, 285, 0, 280}},
    {"WaterNormalX", {160, 150, 158, 0, 168}},   {"WaterNormalY", {382, 340, 335, 0, 320}},
    {"TotalWaterX", {272, 265, 270, 0, 272}},    {"TotalWaterY", {372, 340, 335, 0, 322}},
    {"MuscleX", {322, 322, 325, 224, 330}},      {"MuscleY", {372, 340, 335, 350, 322}},
    {"LBMX", {372, 374, 375, 320, 382}},         {"LBMY", {342, 340, 335, 380, 322}},
    {"WeightX", {432, 432, 435, 415, 440}},      {"WeightY", {352, 320, 305, 400, 315}},
    {"ICWX", {230, 0, 230, 0, 240}},             {"ICWY", {410, 0, 358, 0, 362}},
    {"ECWX", {272, 0, 270, 0, 280}},             {"ECWY", {410, 0, 358, 0, 362}},
    {"EdemaX", {377, 0, 382, 0, 0}},             {"EdemaY", {406, 0, 840, 0, 0}},
    {"EdemaNormalX", {380, 0, 390, 0, 0}},       {"EdemaNormalY", {424, 0, 862, 0, 0}},
    {"EdemaLevelX", {0, 0, 412, 0, 0}},          {"EdemaLevelY", {0, 0, 770, 0, 0}},
    {"LineStartX", {86, 82, 90, 108, 96}},
    {"BaseLine", {132, 140, 140, 136, 135}},
    {"LineMargin", {28, 28, 28, 28, 28}},
    {"MaxLine", {300, 300, 300, 304, 300}},
    {"MinLine", {3, 3, 3, 5, 3}},
    {"WeightLineY", {519, 470, 472, 565, 0}},
    {"MuscleLineY", {544, 498, 500, 600, 465}},
    {"PBFLineY", {574, 526, 528, 630, 650}},
    {"BoneLineY", {602, 554, 556, 695, 0}},
    {"WaterLineY", {630, 582, 584, 725, 0}},
    {"SMMLineY", {657, 610, 612, 0, 490}},
    {"BMILineY", {687, 638, 640, 755, 805}},
    {"WHRLineY", {715, 666, 668, 790, 835}},
    {"TrunkfatX", {112, 192, 111, 0, 192}},      {"TrunkfatY", {778, 760, 770, 0, 740}},
    {"VFILineX", {8, 100, 16, 8, 96}},           {"VFILineY", {828, 802, 820, 890, 678}},
    {"VFILineUnit", {17, 25, 17, 25, 16}},
    {"SMMX", {347, 0, 0, 0, 582}},               {"SMMY", {774, 0, 0, 0, 422}},
    {"SMMLevelX", {272, 0, 0, 0, 546}},          {"SMMLevelY", {794, 0, 0, 0, 438}},
    {"UpperLevelX", {260, 0, 0, 0, 538}},        {"UpperLevelY", {840, 0, 0, 0, 466}},
    {"BottomLevelX", {280, 0, 0, 0, 558}},       {"BottomLevelY", {840, 0, 0, 0, 466}},
    {"BalanceX", {374, 0, 0, 0, 646}},           {"BalanceY", {846, 0, 0, 0, 492}},
    {"RAX", {62, 35, 65, 0, 27}},                {"RAY", {930, 930, 960, 0, 1005}},
    {"LAX", {392, 175, 200, 0, 187}},            {"LAY", {930, 930, 960, 0, 1005}},
    {"TRX", {142, 95, 130, 0, 110}},             {"TRY", {980, 960, 960, 0, 1005}},
    {"RLX", {62, 35, 65, 0, 27}},                {"RLY", {1044, 1020, 1020, 0, 1060}},
    {"LLX", {392, 175, 200, 0, 187}},            {"LLY", {1044, 1020, 1020, 0, 1060}},
    {"BodyTypeX", {562, 555, 555, 544, 562}},    {"BodyTypeY", {232, 345, 345, 310, 782}},
    {"WeightTargetX", {635, 650, 640, 652, 662}}, {"WeightTargetY", {432, 558, 564, 566, 294}},
    {"WeightControlX", {635, 650, 640, 652, 662}}, {"WeightControlY", {460, 586, 593, 597, 319}},
    {"FatControlX", {635, 650, 640, 652, 662}},  {"FatControlY", {488, 614, 618, 628, 344}},
    {"MuscleControlX", {635, 650, 640, 652, 662}}, {"MuscleControlY", {515, 640, 645, 660, 376}},
    {"BMILevelX", {510, 496, 504, 498, 509}},    {"BMILevelY", {600, 738, 750, 750, 590}},
    {"PBFLevelX", {582, 570, 580, 574, 0}},      {"PBFLevelY", {650, 792, 800, 802, 0}},
    {"WHRLevelX", {562, 550, 560, 550, 560}},    {"WHRLevelY", {726, 870, 880, 880, 702}},
    {"ProteinLevelX", {582, 574, 580, 574, 0}},  {"ProteinLevelY", {803, 958, 976, 960, 0}},
    {"FatLevelX", {582, 574, 580, 574, 0}},      {"FatLevelY", {828, 982, 998, 984, 0}},
    {"MineralLevelX", {586, 574, 580, 574, 0}},  {"MineralLevelY", {853, 1008, 1026, 1010, 0}},
    {"BMRX", {638, 640, 650, 644, 592}},         {"BMRY", {880, 1036, 1055, 1038, 633}},
    {"ImpedanceX", {562, 0, 0, 0, 0}},           {"ImpedanceY", {972, 0, 0, 0, 0}},
    {"LiverRiskX", {9, 0, 9, 0, 265}},           {"LiverRiskY", {858, 0, 850, 0, 770}},
};
// clang-format on

} // namespace

// Built once on first use by an immediately invoked lambda. positionSetFromRow reads each of these
// columns as text.
const QStringList &PositionSet::flagColumns()
{
    static const QStringList columns = [] {
        QStringList c = withSuffixes(generalItems(), {"Print"});
        c << QStringLiteral("LineNormalPrint") << withSuffixes(barNames(), {"LinePrint"});
        c << QStringLiteral("TrunkfatPrint") << QStringLiteral("VFILinePrint") << QStringLiteral("SMMPrint")
          << QStringLiteral("MuscleLevelPrint");
        c << withSuffixes(QStringLiteral("SegFat,SegMuscle,SegBone,SegWater").split(QLatin1Char(',')), {"Print"});
        c << withSuffixes(lowerItems(), {"Print"}) << QStringLiteral("ASMIPrint");
        return c;
    }();
    return columns;
}

// Built the same way for the numeric columns. The bars carry only a LineY, and the line settings
// have no suffix.
const QStringList &PositionSet::numberColumns()
{
    static const QStringList columns = [] {
        QStringList c = withSuffixes(generalItems(), {"X", "Y"});
        c << QStringLiteral("LineStartX,BaseLine,LineMargin,MaxLine,MinLine").split(QLatin1Char(','));
        c << withSuffixes(barNames(), {"LineY"});
        c << QStringLiteral("TrunkfatX,TrunkfatY,VFILineX,VFILineY,VFILineUnit,SMMX,SMMY,SMMLevelX,SMMLevelY,"
                            "UpperLevelX,UpperLevelY,BottomLevelX,BottomLevelY,BalanceX,BalanceY")
                 .split(QLatin1Char(','));
        c << withSuffixes(QStringLiteral("RA,LA,TR,RL,LL").split(QLatin1Char(',')), {"X", "Y"});
        c << withSuffixes(lowerItems(), {"X", "Y"});
        return c;
    }();
    return columns;
}

bool switchIsOn(const QVariant &flag)
{
    // The null test comes first, so a NULL cell is off whatever it would convert to. Otherwise the
    // text must be exactly "Yes".
    return !flag.isNull() && flag.toString() == QLatin1String("Yes");
}

bool PositionSet::isOn(const QString &flagColumn) const
{
    // A flag that was never set reads as a default value, which is not "Yes", so it counts as off.
    return switchIsOn(m_flags.value(flagColumn));
}

QPoint PositionSet::point(double x, double y, ThmoveCount th) const
{
    // Xmove is added once and thmove th.x times by repeated addition. For example, x 100, Xmove
    // 10, thmove 3 and th.x 2 give 116. Y works the same way with Ymove and th.y.
    x = x + Xmove;
    for (int i = 0; i < th.x; ++i)
        x = x + thmove;
    y = y + Ymove;
    for (int i = 0; i < th.y; ++i)
        y = y + thmove;
    return QPoint(wholenumbers::truncated(x), wholenumbers::truncated(y));
}

QPoint PositionSet::itemPoint(const QString &prefix, ThmoveCount th, double dx, double dy) const
{
    // dx and dy shift the stored position before point adds the moves.
    return point(number(prefix + QLatin1Char('X')) + dx, number(prefix + QLatin1Char('Y')) + dy, th);
}

// Kept here, beside the forms that print by it; the editor shows by it too.
ShownMove shownMove(const QVariant &stored)
{
    bool number = false;
    const double value = stored.toDouble(&number);
    // A value that is not a number, or is infinite or NaN, is shown as 0. It fits only when the
    // cell was NULL, so a stray text is treated as changed and rewritten as 0 on save.
    if (!number || !std::isfinite(value))
        return {0, stored.isNull()};
    // Clamp to the range, then truncate toward zero; fits is true only when nothing changed. For
    // example, 900 gives 500 and false, 12.7 gives 12 and false, and -3 gives -3 and true.
    const double within = qBound(double(moveMinimum), value, double(moveMaximum));
    const int shown = int(std::trunc(within));
    return {shown, shown == value};
}

PositionSet positionSetFromRow(const QSqlRecord &row)
{
    PositionSet set;
    // The moves as 套打位置调整 shows them (a whole number within its range):
    // a form prints what the editor shows, a stored 900 as the 500 shown.
    set.Xmove = shownMove(row.value(QStringLiteral("Xmove"))).value;
    set.Ymove = shownMove(row.value(QStringLiteral("Ymove"))).value;
    set.thmove = shownMove(row.value(QStringLiteral("thmove"))).value;
    for (const QString &c : PositionSet::flagColumns())
        set.setFlag(c, row.value(c).toString());
    for (const QString &c : PositionSet::numberColumns())
        set.setNumber(c, row.value(c).toDouble()); // not a number: 0
    return set;
}

double builtInPosition(FormLayout layout, const QString &column)
{
    // The Stored layout has no built-in values, and applyBuiltInPositions never asks for them in
    // that case.
    if (layout == FormLayout::Stored)
        return 0.0;
    const int index = int(layout);
    // Linear search by name. A column missing from the table gives 0, the same as a form with no
    // place for the item.
    for (const BuiltIn &b : builtIns) {
        if (column == QLatin1String(b.column))
            return b.v[index];
    }
    return 0.0;
}

void applyBuiltInPositions(PositionSet &set, FormLayout layout, const QString &language, double scale)
{
    // Every position, length and move is given at 96 DPI: times `scale` it
    // lands on the same spot of the paper at any resolution, stored or
    // built in alike.
    for (const QString &c : PositionSet::numberColumns())
        set.setNumber(c, (layout == FormLayout::Stored ? set.number(c) : builtInPosition(layout, c)) * scale);
    // The moves always come from the row, whatever the layout, and are scaled here. A second call
    // would scale everything again.
    set.Xmove *= scale;
    set.Ymove *= scale;
    set.thmove *= scale;
    // English K3 forms get their own bar baseline and margin, replacing the table's K3 values of
    // 136 and 28. They also get 4 units added to both moves, all after scaling.
    if (layout == FormLayout::K3 && language == QLatin1String("English")) {
        set.setNumber(QStringLiteral("BaseLine"), 160 * scale);
        set.setNumber(QStringLiteral("LineMargin"), 35 * scale);
        set.Xmove += 4 * scale;
        set.Ymove += 4 * scale;
    }
}

} // namespace formprint
