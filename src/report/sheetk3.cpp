// The BCA-K3 sheet.
#include "sheetdrawers.h"

#include "sheetlayout.h"
#include "sheetwriter.h"
#include "textfit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

using namespace layout::k3;
using sheet::g6;
using sheet::Writer;

// Passes the K3 places of the header fields.
void header(Writer &w, const ReportData &d)
{
    sheet::drawHeader(w, d, {IdName, SexMale, SexFemale, Age, Height, TestTime, UnitName, UnitPhone, Score, BodyAge});
}

// Writes only masses, no shares and no ranges. Each is formatted by massG6 from the kilogram and
// the pound value.
void composition(Writer &w, const ReportData &d)
{
    const struct
    {
        // Held by reference, so the table reads the live flags of d without copying them.
        const QString &flag;
        double kg, lb;
        QPoint at;
    } items[] = {
        {d.WaterPrint, d.Water, d.Water_lb, WaterMass}, {d.ProteinPrint, d.Protein, d.Protein_lb, ProteinMass},
        {d.BonePrint, d.Bone, d.Bone_lb, BoneMass},     {d.FatPrint, d.Fat, d.Fat_lb, FatMass},
        {d.MusclePrint, d.Muscle, d.Muscle_lb, Muscle}, {d.LBMPrint, d.LBM, d.LBM_lb, LBM},
        {d.WeightPrint, d.Weight, d.Weight_lb, Weight},
    };
    // Each mass is written only when its own flag is on, in the table's order.
    for (const auto &item : items)
        if (w.on(item.flag))
            w.text(item.at, w.massG6(item.kg, item.lb));
}

// The eight bars under LineNormalPrint. The muscle and fat-mass bars are
// drawn whenever the block is, only their values follow a flag; the fat
// mass bar is as long as the body-fat bar. The Chinese layout writes the
// normal ranges beside them.
void bars(Writer &w, const ReportData &d)
{
    // With LineNormalPrint off, neither the bars, the values nor the ranges are drawn.
    if (!w.on(d.LineNormalPrint))
        return;
    // Western languages use their own bar geometry and get no range column.
    const bool western = westernLayout(w.language());
    const layout::BarGeometry &geometry = layout::k3::bars(western);
    const bool lb = w.pounds();
    const auto length = [&geometry](double v, double middle, double max) {
        return sheet::barLength(v, middle, max, geometry);
    };
    // Computed once because the body-fat row and the fat-mass row share this length.
    const int pbfLength = length(d.PBF, d.pbf_middle, d.PBF_Max);
    const QString always = QStringLiteral("Yes");
    const struct
    {
        const QString &barFlag, &textFlag;
        int length;
        QString value, range;
    } rows[layout::BarCount] = {
        {d.WeightLinePrint, d.WeightLinePrint, length(d.Weight, d.weight_middle, d.Weight_Max),
         w.massG6(d.Weight, d.Weight_lb),
         lb ? sheet::barRange(d.Weight_Min_lb, d.Weight_Max_lb, 1) : sheet::barRange(d.Weight_Min, d.Weight_Max, 1)},
        {always, d.MuscleLinePrint, length(d.Muscle, d.muscle_middle, d.Muscle_Max), w.massG6(d.Muscle, d.Muscle_lb),
         lb ? sheet::barRange(d.Muscle_Min_lb, d.Muscle_Max_lb, 1) : sheet::barRange(d.Muscle_Min, d.Muscle_Max, 1)},
        {d.PBFLinePrint, d.PBFLinePrint, pbfLength, g6(d.PBF), sheet::barRange(d.PBF_Min, d.PBF_Max, 1)},
        {always, d.FatPrint, pbfLength, w.massG6(d.Fat, d.Fat_lb),
         lb ? sheet::barRange(d.Fat_Min_lb, d.Fat_Max_lb, 1) : sheet::barRange(d.Fat_Min, d.Fat_Max, 1)},
        {d.BoneLinePrint, d.BoneLinePrint, length(d.Bone, d.bone_middle, d.Bone_Max), w.massG6(d.Bone, d.Bone_lb),
         lb ? sheet::barRange(d.Bone_Min_lb, d.Bone_Max_lb, 1) : sheet::barRange(d.Bone_Min, d.Bone_Max, 1)},
        {d.WaterLinePrint, d.WaterLinePrint, length(d.Water, d.water_middle, d.Water_Max),
         w.massG6(d.Water, d.Water_lb),
         lb ? sheet::barRange(d.Water_Min_lb, d.Water_Max_lb, 1) : sheet::barRange(d.Water_Min, d.Water_Max, 1)},
        {d.BMILinePrint, d.BMILinePrint, length(d.BMI, d.bmi_middle, d.BMI_Max), g6(d.BMI),
         sheet::barRange(d.BMI_Min, d.BMI_Max, 1)},
        {d.WHRLinePrint, d.WHRLinePrint, length(d.WHR, d.whr_middle, d.WHR_Max), g6(d.WHR),
         sheet::barRange(d.WHR_Min, d.WHR_Max, 2)},
    };
    w.font(Writer::T);
    for (int i = 0; i < layout::BarCount; ++i) {
        const auto &row = rows[i];
        // The box is drawn at the geometry's x; the value needs both flags and starts at length
        // plus textOffset. For example, a length of 120 with an offset of 8 puts the text at x
        // 128, just past the bar's end.
        if (isOn(row.barFlag))
            w.box(geometry.x, BarY[i], row.length, geometry.height);
        if (isOn(row.barFlag) && isOn(row.textFlag))
            w.text(QPoint(row.length + geometry.textOffset, BarTextY[i]), row.value);
    }
    // On the Chinese layout all eight ranges are written whatever the row flags say. WHR uses two
    // decimals, the others one.
    if (western)
        return;
    w.font(Writer::A);
    for (int i = 0; i < layout::BarCount; ++i)
        w.text(QPoint(geometry.rangeX, BarRangeY[i]), rows[i].range);
    w.font(Writer::T);
}

// The bar and its value end inside the fat panel, in the font in force too.
void visceralFat(Writer &w, const ReportData &d)
{
    // The bar is as long as vfiLength() gives, but shortened so that the value plus a 4-pixel gap
    // still ends before the right edge of FatSection. The width is measured in the painter's
    // current font and device.
    if (!isOn(d.VFILinePrint))
        return;
    constexpr int gap = 4;
    const QString value = g6(d.VFI);
    const QFontMetricsF fm(w.painter()->font(), w.painter()->device());
    const int length = std::min(vfiLength(d.VFI), textfit::lengthBeforeColumn(fm, value, VfiTextOffset,
                                                                               FatSection.right(), gap,
                                                                               VfiShortest, VfiLongest));
    // The box is 6 pixels high, and the value follows its end at VfiTextOffset.
    w.box(VfiBarX, VfiBarY, length, 6);
    w.text(QPoint(length + VfiTextOffset, VfiTextY), value);
}

// Written on Chinese sheets only.
void liverRisk(Writer &w, const ReportData &d)
{
    if (w.on(d.LiverRiskPrint) && w.chinese())
        w.text(LiverRisk, sheet::liverRiskText(w.language(), d.LiverRisk));
}

// Body type, target weight and controls, BMR, then the level rows in the
// small font.
void rightColumn(Writer &w, const ReportData &d)
{
    // Boxes the body-type square at the grid corner that bodyTypeCorner() gives for the code.
    if (w.on(d.BodyTypePrint)) {
        const QPoint corner = sheet::bodyTypeCorner(d.BodyType, BodyType);
        w.box(corner.x(), corner.y(), layout::BodyTypeGrid::square, layout::BodyTypeGrid::square);
    }
    // The last field is false only for the target weight; the three controls pass true.
    const sheet::ControlItem controls[4] = {
        {&d.WeightTargetPrint, d.Standard_weight, w.massG6(d.Standard_weight, d.Standard_weight_lb), TargetWeightY,
         false},
        {&d.WeightControlPrint, d.Weight_control, w.massG6(d.Weight_control, d.Weight_control_lb), WeightControlY,
         true},
        {&d.FatControlPrint, d.Fat_control, w.massG6(d.Fat_control, d.Fat_control_lb), FatControlY, true},
        {&d.MuscleControlPrint, d.Muscle_control, w.massG6(d.Muscle_control, d.Muscle_control_lb), MuscleControlY,
         true},
    };
    sheet::drawControls(w, ControlX, ControlNumberAfterSignX, controls);
    if (w.on(d.BMRPrint))
        w.text(Bmr, g6(d.BMR));

    // The level marks are in the small font, and the font stays A after this function returns.
    w.font(Writer::A);
    sheet::LevelMarkPlaces levels{BmiLevel, PbfLevel, WhrLevel, ProteinLevel, MineralLevel, FatLevel};
    // Only K3 gives a mineral share place, in addition to the shared level places.
    levels.mineralShare = MineralShare;
    sheet::drawLevelMarks(w, d, levels);
}

} // namespace

// A null painter draws nothing. K3 has no diagnosis and no segment block. The brush is made solid
// before the bars, and the pound marks are drawn last.
void drawK3Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);
    composition(w, d);
    w.solidBrush();
    bars(w, d);
    visceralFat(w, d);
    liverRisk(w, d);
    rightColumn(w, d);
    sheet::drawPoundMarks(w, layout::k3UnitMarks());
}

} // namespace report
