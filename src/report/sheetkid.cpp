// The children's sheet.
#include "sheetdrawers.h"

#include "growthchart.h"
#include "growthtables.h"
#include "sheetlayout.h"
#include "sheetwriter.h"
#include "textfit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

#include <cmath>

namespace report {

namespace {

using namespace layout::kid;
using sheet::fixed;
using sheet::g6;
using sheet::Writer;

const QString AlwaysOn = QStringLiteral("Yes");
const QString NeverOn = QStringLiteral("No");

void header(Writer &w, const ReportData &d)
{
    if (w.on(d.IDPrint))
        sheet::drawIdName(w, d, IdName, SexMale);
    if (w.on(d.GenderPrint))
        w.mark(w.male() ? SexMale : SexFemale);
    if (w.on(d.AgePrint))
        w.text(Age, QString::number(d.Age));
    if (w.on(d.HeightPrint))
        w.text(Height, w.pounds() ? d.HeightFtIn : fixed(d.Height, 1));
    if (w.on(d.DatePrint))
        w.text(TestTime, d.TestDateTime);
    // The physician belongs to the site's lines here, in every language.
    if (w.on(d.UnitPrint)) {
        w.fittedText(UnitName, layout::siteRight(UnitName), d.UnitName);
        w.fittedText(UnitPhone, UnitPhone.x() + layout::PhoneRoom, d.UnitPhone);
        if (!d.Doctor.isEmpty()) {
            w.text(DoctorCaption, QCoreApplication::translate("PaintArea", "医师："));
            w.fittedText(Doctor, layout::HeaderFieldRight, d.Doctor);
        }
    }
    if (w.on(d.ScorePrint)) {
        // Large, whatever the print font setting.
        w.pointFont(ScorePointSize);
        w.text(Score, g6(d.Score));
        w.font(Writer::T);
    }
}

// Arms and legs against the skeletal muscle mass, and the left side against
// the right. A sum that is no number counts as normal, a difference that is
// none as unbalanced.
void limbBalance(Writer &w, const ReportData &d)
{
    const double arms = d.LA_muscle + d.RA_muscle;
    int armRow = 1;
    if (arms < 0.1 * d.SMM)
        armRow = 0;
    else if (arms > 0.3 * d.SMM)
        armRow = 2;
    w.mark(QPoint(ArmColumnX, LimbRowY[armRow]));

    const double legs = d.LL_muscle + d.RL_muscle;
    int legRow = 1;
    if (legs < 0.3 * d.SMM)
        legRow = 0;
    else if (legs > 0.65 * d.SMM)
        legRow = 2;
    w.mark(QPoint(LegColumnX, LimbRowY[legRow]));

    const double left = d.LA_muscle + d.LL_muscle;
    const double right = d.RA_muscle + d.RL_muscle;
    const double smaller = left <= right ? left : right;
    const bool balanced = smaller * 0.1 > std::fabs(left - right);
    w.mark(QPoint(BalanceX, balanced ? BalancedY : UnbalancedY));
}

void composition(Writer &w, const ReportData &d)
{
    sheet::drawShares(w, d, FatPercent, BonePercent, ProteinPercent, WaterPercent);
    sheet::drawCompositionMasses(w, d, {FatMass, BoneMass, ProteinMass, WaterMass, WaterColumn, Muscle, LBM, Weight});
    sheet::drawCompositionRanges(w, d, FatRange, BoneRange, ProteinRange, WaterRange);
}

// Chinese sheets only, in the small font of the ranges before it.
void diagnosis(Writer &w, const ReportData &d)
{
    if (!w.chinese())
        return;
    qDebug() << "打印医生诊断";
    w.font(Writer::A);
    w.wrappedText(DiagnosisArea, d.Diagnosis);
}

void bars(Writer &w, const ReportData &d)
{
    sheet::BarItem items[layout::BarCount];
    sheet::fillBarItems(w, d, sheet::BarMassText::ShortestForBoneWaterSmm, items);
    // The height (cm in both unit systems) in the muscle row; no waist-hip row.
    items[HeightBar] = {&AlwaysOn,
                        d.Height,
                        d.height_middle,
                        d.Height_Max,
                        fixed(d.Height, 1),
                        sheet::barRange(d.Height_Min, d.Height_Max, 1),
                        false,
                        false};
    items[layout::WhrBar].flag = &NeverOn;
    sheet::drawBars(w, d, Bars, BarY, BarTextY, BarRangeY, items, "no SMM", "no SMM");
}

void segments(Writer &w, const ReportData &d)
{
    w.font(Writer::T);
    const bool lb = w.pounds();
    if (!(d.TR_muscle > 0.00001)) {
        qDebug() << (lb ? "no TR5" : "no TR_muscle");
        return;
    }
    if (w.on(d.SegMusclePrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Muscle, texts);
        sheet::drawSegments(w, SegmentMuscle, texts);
        if (w.on(d.ASMIPrint))
            w.text(Asmi, sheet::asmiText(w.language(), d.ASMI));
    }
    if (w.on(d.SegFatPrint)) {
        QString texts[5];
        sheet::segmentTexts(lb, d, sheet::SegmentValue::Fat, texts);
        layout::SegmentPlaces places = SegmentFat;
        if (lb)
            places.trunk.setY(SegmentFatTrunkPoundsY);
        sheet::drawSegments(w, places, texts);
    }
}

void levelMarks(Writer &w, const ReportData &d)
{
    if (w.on(d.ProteinLevelPrint))
        w.mark(QPoint(d.Protein < d.Protein_Min ? ProteinLevel.low : ProteinLevel.normal, ProteinLevel.y));
    if (isOn(d.MineralLevelPrint))
        w.mark(QPoint(d.Bone < d.Bone_Min ? MineralLevel.low : MineralLevel.normal, MineralLevel.y));
    if (isOn(d.FatLevelPrint)) {
        if (d.PBF < d.PBF_Min)
            w.mark(QPoint(FatLevel.low, FatLevel.y));
        else if (d.PBF_Min <= d.PBF && d.PBF < d.PBF_Max)
            w.mark(QPoint(FatLevel.normal, FatLevel.y));
        else if (d.PBF >= d.PBF_Max)
            w.mark(QPoint(FatLevel.high, FatLevel.y));
    }
}

// A dot of radius 5 at (x, y), kept on its scale: a value above the
// scale's top (at `topY`) stands there with a mark over it pointing up; a
// value whose dot would reach the age axis stands whole just above the axis
// with a mark beside it pointing down. Every other value, down to the axis,
// stands at its place without a mark. A value that is no number has no dot.
void growthDot(Writer &w, float x, float y, float topY)
{
    constexpr float radius = 5;
    // The lowest centre of a dot that ends a pixel above the axis.
    const float lowest = float(ChartAgeAxisY) - radius - 1;
    QPainter *p = w.painter();
    if (std::isnan(y))
        return;
    if (y < topY) {
        p->drawEllipse(QRectF(x - radius, topY - radius, 2 * radius, 2 * radius));
        textfit::drawBeyondScaleMark(*p, QPointF(x, topY - radius - 7), Qt::UpArrow);
    } else if (y > lowest) {
        p->drawEllipse(QRectF(x - radius, lowest - radius, 2 * radius, 2 * radius));
        // Left of the dot (the weight scale's numbers stand right of the
        // chart), its tip level with the dot's bottom.
        textfit::drawBeyondScaleMark(*p, QPointF(x - radius - 6, lowest + radius), Qt::DownArrow);
    } else {
        p->drawEllipse(QRectF(x - radius, y - radius, 2 * radius, 2 * radius));
    }
}

// The height and weight dots on the chart of the child's sex. Ages without
// a column in the growth tables (below 3, above 18) have none.
void growthDots(Writer &w, const ReportData &d)
{
    if (!growthchart::hasDots(d.Age)) {
        qDebug() << "no growth dots at age" << d.Age;
        return;
    }
    qDebug() << "画成长曲线";
    qDebug() << "age=" << d.Age << " sex=" << d.Sex << " height=" << d.Height << " weight=" << d.Weight;
    const int column = growth::columnForAge(d.Age);
    qDebug() << "年龄顺序=" << column;
    const growth::Table &t = growth::table(w.male());
    qDebug() << "上位身高=" << t.upperHeight[column] << " 下位身高=" << t.lowerHeight[column];
    qDebug() << "上位体重=" << t.upperWeight[column] << " 下位体重=" << t.lowerWeight[column];

    const bool male = w.male();
    const float x = growthchart::ageX(d.Age, male);
    const float hy = growthchart::heightY(d.Height, male);
    qDebug() << "hx=" << x << " hy=" << hy;
    growthDot(w, x, hy, growthchart::heightY(growthchart::heightTop(male), male));
    const float wy = growthchart::weightY(d.Weight, male);
    qDebug() << "wx=" << x << " wy=" << wy;
    growthDot(w, x, wy, growthchart::weightY(growthchart::weightTop(male), male));
}

} // namespace

QString kidBodyTypeName(int code)
{
    static const char *const names[] = {"隐性肥胖型", "肌肉不足型", "消瘦型",     "脂肪过多型",
                                        "匀称健康型", "低脂肪型",   "肥胖型",     "超重肌肉型"};
    return QString::fromUtf8(code >= 1 && code <= 8 ? names[code - 1] : "运动员型");
}

void drawKidSheet(QPainter *painter, const ReportData &d, const SheetContext &ctx)
{
    if (!painter)
        return;
    qDebug() << "print sheet Kid";
    Writer w(painter, d, ctx);
    w.font(Writer::T);
    header(w, d);

    qDebug() << "肥胖度：" << d.ObesityDegree;
    w.text(ObesityDegree, fixed(d.ObesityDegree, 1) + QStringLiteral(" %"));
    limbBalance(w, d);
    composition(w, d);
    diagnosis(w, d);

    w.font(Writer::T);
    w.solidBrush();
    bars(w, d);
    segments(w, d);

    w.font(Writer::T);
    if (w.on(d.BodyTypePrint))
        w.text(BodyTypeName, kidBodyTypeName(d.BodyType));
    levelMarks(w, d);
    if (w.on(d.BMRPrint))
        w.text(Bmr, g6(d.BMR));
    growthDots(w, d);
    sheet::drawPoundMarks(w, layout::kidUnitMarks());
}

} // namespace report
