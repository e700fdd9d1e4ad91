// The checks every report sheet shares, each written once: one test per
// kind of check, whose rows are the sheets (the result drawn, the places,
// the expected texts, marks and bars). Rows are named "<sheet> <case>".
// What one sheet alone does stays in its own file (tst_report_<sheet>.cpp).

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QFontMetricsF>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

using namespace report;
using namespace sheetwords;

Q_DECLARE_METATYPE(report::layout::WrittenArea)

namespace {

const QStringList BothUnits{QStringLiteral("SI"), QStringLiteral("BS")};
const QString Mark = QStringLiteral("√");
const QString MaleNote = QStringLiteral("正常范围[ > 7.0 ]");
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

using sheetrows::TextRows;

// The number of `d` of the Result column `name`.
double *numberOf(ReportData &d, const QString &name)
{
#define QX_NUMBER_OF(field)                                                                                  \
    if (name == QLatin1String(#field))                                                                       \
        return &d.field;
    QX_REPORT_WHOLE_BODY(QX_NUMBER_OF)
    QX_REPORT_SEGMENTS(QX_NUMBER_OF)
    QX_REPORT_STORED_RANGES(QX_NUMBER_OF)
    QX_REPORT_MIDDLES(QX_NUMBER_OF)
#undef QX_NUMBER_OF
    if (name == QLatin1String("ObesityDegree"))
        return &d.ObesityDegree;
    qFatal("no number %s", qPrintable(name));
    return nullptr;
}

using Numbers = std::initializer_list<std::pair<const char *, double>>;

// `d` with the named numbers set.
ReportData with(ReportData d, Numbers numbers)
{
    for (const auto &n : numbers)
        *numberOf(d, QLatin1String(n.first)) = n.second;
    return d;
}

// `d` of another sex.
ReportData ofSex(ReportData d, const QString &sex)
{
    d.Sex = sex;
    return d;
}

// `d` with its ranges and pound twins derived again.
ReportData derived(ReportData d)
{
    refresh(d);
    return d;
}

// `d` with one item flag set to `value`.
ReportData withFlag(ReportData d, const QString &flag, const QString &value)
{
    *printFlag(d, flag) = value;
    return d;
}

QString range(const QString &min, const QString &max)
{
    return QLatin1Char('[') + min + QLatin1Char('-') + max + QLatin1Char(']');
}

QString place(QPointF p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// The place of every text of the table of texts.

void m1Texts()
{
    const TextRows r(Sheet::M1, "M1", sheetFixture());
    // Header
    r.both("number/name", 130, 192, "P7/Lin");
    r.both("male", 443, 192, Mark);
    r.both("score", 185, 270, "82.5");
    r.both("body age", 528, 278, "38");
    r.both("age", 95, 225, "40");
    r.both("height", 216, 225, "175.0", "5'9");
    r.both("test time", 445, 225, "2024-06-15  10:00:00");
    r.both("site", 700, 192, "Lakeside Clinic");
    r.both("phone", 700, 225, "0571-8888");
    // Shares
    r.both("fat %", 85, 378, "15%");
    r.both("bone %", 85, 403, "4.3%");
    r.both("protein %", 85, 431, "15.7%");
    r.both("water %", 85, 475, "60.0%");
    // Masses
    r.both("fat", 160, 378, "10.5", "23.1");
    r.both("bone", 160, 403, "3.0", "6.6");
    r.both("protein", 160, 431, "11.0", "24.3");
    r.both("water", 160, 475, "42.0", "92.6");
    r.both("water column", 360, 470, "42.0", "92.6");
    r.only(SI, "muscle", 410, 460, "52.0");
    r.only(BS, "muscle", 410, 470, "114.6");
    r.both("lean mass", 480, 450, "59.5", "131.2");
    r.both("weight", 550, 470, "70.0", "154.3");
    r.both("ICW", 303, 525, "25.20", "55.56");
    r.both("ECW", 353, 525, "16.80", "37.04");
    r.both("edema", 480, 512, "0.4");
    // Composition ranges
    r.both("fat range", 210, 378, "[7.0-14.0]", "[15.4-30.9]");
    r.both("bone range", 210, 403, "[3.0-4.0]", "[6.6-8.8]");
    r.both("protein range", 210, 431, "[10.0-12.0]", "[22.0-26.5]");
    r.both("water range", 210, 470, "[36.0-44.0]", "[79.4-97.0]");
    // Diagnosis and physician (Chinese)
    r.both("diagnosis", 130, 554, "体脂率正常");
    r.both("physician caption", 810, 225, "医师：");
    r.both("physician", 855, 225, "王医生");
    // Bar values at their lengths: middle 165, upper bound 200, lower bound 130
    r.both("weight bar", 165 + 134, 660, "70.0", "154.3");
    r.both("muscle bar", 200 + 134, 692, "52.0", "114.6");
    r.both("PBF bar", 165 + 134, 725, "15");
    r.both("bone bar", 130 + 134, 760, "3.0", "6.6");
    r.both("water bar", 182 + 134, 795, "42.0", "92.6");
    r.both("SMM bar", 165 + 134, 828, "30.0", "66.1");
    r.both("BMI bar", 165 + 136, 860, "21.25");
    r.both("WHR bar", 165 + 134, 895, "0.9");
    // Bar ranges
    r.both("weight range", 512, 658, "[63.0 - 77.0]", "[138.9 - 169.8]");
    r.both("muscle range", 512, 689, "[44.0 - 52.0]", "[97.0 - 114.6]");
    r.both("PBF range", 512, 725, "[10.0 - 20.0]");
    r.both("bone bar range", 512, 760, "[3.0 - 4.0]", "[6.6 - 8.8]");
    r.both("water bar range", 512, 795, "[36.0 - 44.0]", "[79.4 - 97.0]");
    r.both("SMM range", 512, 830, "[26.0 - 34.0]", "[57.3 - 75.0]");
    r.both("BMI range", 512, 860, "[18.5 - 24.0]");
    r.both("WHR range", 512, 895, "[0.80 - 1.00]");
    // Fat
    r.both("trunk fat", 135, 970, "5.2", "11.5");
    r.both("visceral fat", 117, 1035, "10");
    r.both("liver risk", 29, 1060, "脂肪肝风险度 12.5 %");
    // Skeletal muscle and levels
    r.both("SMM", 430, 965, "30.0", "66.1");
    r.both("muscle level normal", 410, 989, Mark);
    r.both("arms normal", 338, 1060, Mark);
    r.both("legs normal", 364, 1060, Mark);
    r.both("balanced", 478, 1052, Mark);
    // Segments
    r.both("trunk fat seg", 190, 1215, "5.20", "11.46");
    r.both("right arm fat", 90, 1155, "0.80", "1.76");
    r.both("left arm fat", 500, 1155, "0.90", "1.98");
    r.both("right leg fat", 90, 1291, "1.70", "3.75");
    r.both("left leg fat", 500, 1291, "1.80", "3.97");
    r.both("trunk muscle", 190, 1231, "25.00", "55.12");
    r.both("right arm muscle", 90, 1172, "3.10", "6.83");
    r.both("left arm muscle", 500, 1170, "3.00", "6.61");
    r.only(SI, "right leg muscle", 90, 1310, "9.20");
    r.only(SI, "left leg muscle", 500, 1310, "9.00");
    r.only(BS, "right leg muscle", 90, 1311, "20.28");
    r.only(BS, "left leg muscle", 500, 1311, "19.84");
    r.both("trunk bone", 190, 1250, "1.50", "3.31");
    r.both("right arm bone", 90, 1187, "0.30", "0.66");
    r.both("left arm bone", 500, 1185, "0.32", "0.71");
    r.both("right leg bone", 90, 1326, "0.50", "1.10");
    r.both("left leg bone", 500, 1326, "0.52", "1.15");
    r.only(SI, "range note", 160, 1140, "正常范围(左右相同)");
    r.only(SI, "fat arm range", 160, 1155, "[0.60-0.73]");
    r.only(SI, "fat trunk range", 260, 1215, "[5.16-6.31]");
    r.only(SI, "fat leg range", 160, 1291, "[1.55-1.89]");
    r.only(SI, "ASMI", 380, 1230, "四肢骨骼肌指数(ASMI): 7.85");
    r.only(BS, "ASMI", 400, 1230, "四肢骨骼肌指数(ASMI): 7.85");
    r.only(SI, "ASMI note", 500, 1250, "正常范围[ > 7.0 ]");
    r.only(SI, "muscle arm range", 160, 1170, "[2.63-3.22]");
    r.only(SI, "muscle trunk range", 260, 1230, "[24.94-30.48]");
    r.only(SI, "muscle leg range", 160, 1310, "[8.30-10.14]");
    r.only(SI, "bone arm range", 160, 1185, "[0.20-0.25]");
    r.only(SI, "bone trunk range", 260, 1245, "[1.35-1.65]");
    r.only(SI, "bone leg range", 160, 1325, "[0.47-0.58]");
    // Weight control: the target plain, a control above 0 with "+" apart
    r.both("target weight", 800, 550, "68.5", "151.0");
    r.both("weight control", 800, 580, "-2.5", "-5.5");
    r.both("fat control sign", 800, 610, "+");
    r.both("fat control", 815, 610, "2.5", "5.5");
    r.both("muscle control", 800, 644, "0", "0.0");
    // Levels
    r.both("BMI normal", 729, 750, Mark);
    r.both("PBF normal", 779, 811, Mark);
    r.both("WHR normal", 780, 906, Mark);
    r.both("protein normal", 789, 997, Mark);
    r.both("mineral low", 729, 1057, Mark);
    r.both("fat normal", 790, 1025, Mark);
    r.both("BMR", 810, 1095, "1650");
    // Impedances, rounded to whole ohms
    r.both("RA 5kHz", 695, 1205, "301");
    r.both("LL 5kHz", 890, 1205, "305");
    r.both("TR 50kHz", 795, 1230, "313");
    r.both("RL 250kHz", 840, 1280, "334");
    r.both("LA 500kHz", 750, 1305, "342");
}

void k1Texts()
{
    const TextRows r(Sheet::K1, "K1", sheetFixture());
    // Header
    r.both("number/name", 130, 192, "P7/Lin");
    r.both("male", 443, 192, Mark);
    r.both("age", 107, 225, "40");
    r.both("height", 216, 225, "175.0", "5'9");
    r.both("test time", 445, 225, "2024-06-15  10:00:00");
    r.both("site", 700, 192, "Lakeside Clinic");
    r.both("phone", 700, 225, "0571-8888");
    r.both("score", 850, 270, "82.5");
    r.both("body age", 850, 328, "38");
    // Shares
    r.both("fat %", 85, 321, "15%");
    r.both("bone %", 85, 355, "4.3%");
    r.both("protein %", 85, 389, "15.7%");
    r.both("water %", 85, 422, "60.0%");
    // Masses: every digit in kg, one decimal in pounds
    r.both("fat", 160, 321, "10.5", "23.1");
    r.both("bone", 160, 355, "3", "6.6");
    r.both("protein", 160, 389, "11", "24.3");
    r.both("water", 160, 422, "42", "92.6");
    r.both("water column", 315, 422, "42", "92.6");
    r.both("muscle", 410, 422, "52", "114.6");
    r.both("lean mass", 480, 422, "59.5", "131.2");
    r.both("weight", 550, 422, "70", "154.3");
    // Composition ranges
    r.both("fat range", 212, 321, "[7.0-14.0]", "[15.4-30.9]");
    r.both("bone range", 212, 355, "[3.0-4.0]", "[6.6-8.8]");
    r.both("protein range", 212, 389, "[10.0-12.0]", "[22.0-26.5]");
    r.both("water range", 212, 422, "[36.0-44.0]", "[79.4-97.0]");
    // Diagnosis and physician
    r.both("diagnosis", 130, 458, "体脂率正常");
    r.both("physician caption", 810, 225, "医师：");
    r.both("physician", 855, 225, "王医生");
    // Bars: middle 165, upper bound 200, lower bound 130
    r.both("weight bar", 165 + 134, 603, "70.0", "154.3");
    r.both("muscle bar", 200 + 134, 638, "52.0", "114.6");
    r.both("PBF bar", 165 + 134, 673, "15");
    r.both("bone bar", 130 + 134, 708, "3", "6.6");
    r.both("water bar", 182 + 134, 743, "42", "92.6");
    r.both("SMM bar", 165 + 134, 773, "30", "66.1");
    r.both("BMI bar", 165 + 136, 808, "21.25");
    r.both("WHR bar", 165 + 134, 843, "0.9");
    r.both("weight range", 512, 600, "[63.0 - 77.0]", "[138.9 - 169.8]");
    r.both("muscle range", 512, 635, "[44.0 - 52.0]", "[97.0 - 114.6]");
    r.both("PBF range", 512, 670, "[10.0 - 20.0]");
    r.both("bone bar range", 512, 705, "[3.0 - 4.0]", "[6.6 - 8.8]");
    r.both("water bar range", 512, 740, "[36.0 - 44.0]", "[79.4 - 97.0]");
    r.both("SMM range", 512, 770, "[26.0 - 34.0]", "[57.3 - 75.0]");
    r.both("BMI range", 512, 805, "[18.5 - 24.0]");
    r.both("WHR range", 512, 840, "[0.80 - 1.00]");
    // Fat
    r.both("trunk fat", 270, 955, "5.2", "11.5");
    r.both("visceral fat", 274, 1013, "10");
    r.both("liver risk", 370, 955, "脂肪肝风险度 12.5 %");
    // Segments: muscle, then fat
    r.both("trunk muscle", 142, 1200, "25.00", "55.12");
    r.both("right arm muscle", 80, 1150, "3.10", "6.83");
    r.both("left arm muscle", 220, 1150, "3.00", "6.61");
    r.both("right leg muscle", 80, 1250, "9.20", "20.28");
    r.both("left leg muscle", 220, 1250, "9.00", "19.84");
    r.both("trunk fat seg", 450, 1200, "5.20", "11.46");
    r.both("right arm fat", 380, 1150, "0.80", "1.76");
    r.both("left arm fat", 540, 1150, "0.90", "1.98");
    r.both("right leg fat", 380, 1250, "1.70", "3.75");
    r.both("left leg fat", 540, 1250, "1.80", "3.97");
    r.only(SI, "ASMI", 220, 1078, "四肢骨骼肌指数(ASMI): 7.85");
    r.only(BS, "ASMI", 280, 1078, "四肢骨骼肌指数(ASMI): 7.85");
    r.only(SI, "ASMI note", 440, 1078, "正常范围[ > 7.0 ]");
    // Segment ranges: each arm and leg place carries the range of its pair;
    // the pound sheet writes them at the same places, in pounds.
    r.both("muscle trunk range", 142, 1215, "[24.94-30.48]", "[54.98-67.20]");
    r.both("muscle right arm range", 70, 1165, "[2.63-3.22]", "[5.80-7.10]");
    r.both("muscle left arm range", 210, 1165, "[2.63-3.22]", "[5.80-7.10]");
    r.both("muscle right leg range", 70, 1265, "[8.30-10.14]", "[18.30-22.35]");
    r.both("muscle left leg range", 210, 1265, "[8.30-10.14]", "[18.30-22.35]");
    r.both("fat trunk range", 450, 1215, "[5.16-6.31]", "[11.38-13.91]");
    r.both("fat right arm range", 370, 1165, "[0.60-0.73]", "[1.32-1.61]");
    r.both("fat left arm range", 530, 1165, "[0.60-0.73]", "[1.32-1.61]");
    r.both("fat right leg range", 370, 1265, "[1.55-1.89]", "[3.42-4.17]");
    r.both("fat left leg range", 530, 1265, "[1.55-1.89]", "[3.42-4.17]");
    // Weight control: one decimal in both unit systems
    r.both("target weight", 800, 700, "68.5", "151.0");
    r.both("weight control", 800, 735, "-2.5", "-5.5");
    r.both("fat control sign", 800, 770, "+");
    r.both("fat control", 815, 770, "2.5", "5.5");
    r.both("muscle control", 800, 800, "0.0");
    // Levels
    r.both("BMI normal", 725, 930, Mark);
    r.both("PBF normal", 775, 990, Mark);
    r.both("WHR normal", 777, 1080, Mark);
    r.both("protein normal", 787, 1190, Mark);
    r.both("mineral low", 727, 1250, Mark);
    r.both("fat normal", 789, 1215, Mark);
    r.both("BMR", 810, 1285, "1650");
}

void k2Texts()
{
    const ReportData d = sheetFixture();
    const TextRows r(Sheet::K2, "K2", d);
    // Header
    r.both("number/name", 130, 192, "P7/Lin");
    r.both("male", 441, 192, Mark);
    r.both("age", 107, 225, "40");
    r.both("height", 216, 225, "175.0", "5'9");
    r.both("test time", 445, 225, "2024-06-15  10:00:00");
    r.both("site", 700, 192, "Lakeside Clinic");
    r.both("phone", 700, 225, "0571-8888");
    r.both("score", 850, 270, "82.5");
    r.both("body age", 850, 328, "38");
    // Shares
    r.both("fat %", 85, 310, "15%");
    r.both("bone %", 85, 340, "4.3%");
    r.both("protein %", 85, 360, "15.7%");
    r.both("water %", 85, 410, "60.0%");
    // Masses: the shortest form in kg, one decimal in pounds
    r.both("fat", 160, 310, "10.5", "23.1");
    r.both("bone", 160, 340, "3", "6.6");
    r.both("protein", 160, 360, "11", "24.3");
    r.both("water", 160, 410, "42", "92.6");
    r.both("water column", 330, 410, "42", "92.6");
    r.both("muscle", 410, 420, "52", "114.6");
    r.both("lean mass", 480, 420, "59.5", "131.2");
    r.both("weight", 550, 420, "70", "154.3");
    r.both("ICW", 300, 465, "25.2", "55.56");
    r.both("ECW", 360, 465, "16.8", "37.04");
    // Composition ranges
    r.both("fat range", 212, 310, "[7.0-14.0]", "[15.4-30.9]");
    r.both("bone range", 212, 340, "[3.0-4.0]", "[6.6-8.8]");
    r.both("protein range", 212, 360, "[10.0-12.0]", "[22.0-26.5]");
    r.both("water range", 212, 410, "[36.0-44.0]", "[79.4-97.0]");
    // Diagnosis and physician
    r.both("diagnosis", 130, 530, "体脂率正常");
    r.both("physician caption", 810, 225, "医师：");
    r.both("physician", 855, 225, "王医生");
    // Bars: every value in the shortest form in kg
    r.both("weight bar", 165 + 134, 603, "70", "154.3");
    r.both("muscle bar", 200 + 134, 638, "52", "114.6");
    r.both("PBF bar", 165 + 134, 673, "15");
    r.both("bone bar", 130 + 134, 708, "3", "6.6");
    r.both("water bar", 182 + 134, 743, "42", "92.6");
    r.both("SMM bar", 165 + 134, 773, "30", "66.1");
    r.both("BMI bar", 165 + 136, 808, "21.25");
    r.both("WHR bar", 165 + 136, 843, "0.9");
    r.both("weight range", 512, 600, "[63.0 - 77.0]", "[138.9 - 169.8]");
    r.both("muscle range", 512, 635, "[44.0 - 52.0]", "[97.0 - 114.6]");
    r.both("PBF range", 512, 670, "[10.0 - 20.0]");
    r.both("bone bar range", 512, 705, "[3.0 - 4.0]", "[6.6 - 8.8]");
    r.both("water bar range", 512, 740, "[36.0 - 44.0]", "[79.4 - 97.0]");
    r.both("SMM range", 512, 770, "[26.0 - 34.0]", "[57.3 - 75.0]");
    r.both("BMI range", 512, 805, "[18.5 - 24.0]");
    r.both("WHR range", 512, 840, "[0.80 - 1.00]");
    // Fat and water block
    r.both("water share", 440, 955, "60.0");
    r.both("ICW below", 438, 1020, "25.2", "55.56");
    r.both("ECW below", 408, 1088, "16.8", "37.04");
    r.both("edema", 480, 1048, "0.4");
    r.both("edema high", 518, 1005, Mark);
    r.both("edema range", 500, 1080, "0.3-0.35");
    r.both("trunk fat", 160, 955, "5.2", "11.5");
    r.both("visceral fat", 84 + 48, 1032, "10");
    r.both("liver risk", 40, 1055, "脂肪肝风险度 12.5 %");
    // Segments: water, then fat, two decimals
    r.both("trunk water", 172, 1250, "20.10", "44.31");
    r.both("right arm water", 90, 1190, "2.45", "5.40");
    r.both("left arm water", 245, 1190, "2.41", "5.31");
    r.both("right leg water", 90, 1290, "6.80", "14.99");
    r.both("left leg water", 245, 1290, "6.75", "14.88");
    r.both("trunk fat seg", 450, 1250, "5.20", "11.46");
    r.both("right arm fat", 365, 1190, "0.80", "1.76");
    r.both("left arm fat", 525, 1190, "0.90", "1.98");
    r.both("right leg fat", 365, 1290, "1.70", "3.75");
    r.both("left leg fat", 525, 1290, "1.80", "3.97");
    // Segment ranges, kg only: each arm and leg place carries its pair's range
    const QString waterArm = range(d.Water_Arm_Min, d.Water_Arm_Max);
    const QString waterLeg = range(d.Water_Leg_Min, d.Water_Leg_Max);
    r.only(SI, "water trunk range", 160, 1265, range(d.Water_Trunk_Min, d.Water_Trunk_Max));
    r.only(SI, "water right arm range", 80, 1215, waterArm);
    r.only(SI, "water left arm range", 235, 1215, waterArm);
    r.only(SI, "water right leg range", 80, 1275, waterLeg);
    r.only(SI, "water left leg range", 235, 1275, waterLeg);
    r.only(SI, "fat trunk range", 438, 1265, "[5.16-6.31]");
    r.only(SI, "fat right arm range", 355, 1215, "[0.60-0.73]");
    r.only(SI, "fat left arm range", 515, 1215, "[0.60-0.73]");
    r.only(SI, "fat right leg range", 355, 1275, "[1.55-1.89]");
    r.only(SI, "fat left leg range", 515, 1275, "[1.55-1.89]");
    // Weight control: the shortest form in kg, one decimal in pounds
    r.both("target weight", 800, 710, "68.5", "151.0");
    r.both("weight control", 800, 740, "-2.5", "-5.5");
    r.both("fat control sign", 800, 775, "+");
    r.both("fat control", 815, 775, "2.5", "5.5");
    r.both("muscle control", 800, 805, "0", "0.0");
    // Levels
    r.both("BMI normal", 725, 933, Mark);
    r.both("PBF normal", 775, 993, Mark);
    r.both("WHR normal", 777, 1087, Mark);
    r.both("protein normal", 787, 1205, Mark);
    r.both("mineral low", 727, 1267, Mark);
    r.both("fat normal, a man", 790, 1233, Mark);
    r.both("BMR", 810, 1300, "1650");
}

void k3Texts()
{
    const TextRows r(Sheet::K3, "K3", sheetFixture());
    // Header
    r.both("number/name", 130, 192, "P7/Lin");
    r.both("male", 442, 192, Mark);
    r.both("age", 107, 225, "40");
    r.both("height", 216, 225, "175.0", "5'9");
    r.both("test time", 445, 225, "2024-06-15  10:00:00");
    r.both("site", 700, 192, "Lakeside Clinic");
    r.both("phone", 700, 225, "0571-8888");
    r.both("score", 290, 262, "82.5");
    r.both("body age", 840, 269, "38");
    // Composition: the shortest form in kg, one decimal in pounds
    r.both("water", 194, 430, "42", "92.6");
    r.both("protein", 194, 477, "11", "24.3");
    r.both("mineral", 194, 530, "3", "6.6");
    r.both("fat", 194, 580, "10.5", "23.1");
    r.both("muscle", 310, 462, "52", "114.6");
    r.both("lean mass", 410, 480, "59.5", "131.2");
    r.both("weight", 519, 495, "70", "154.3");
    // Bars on the Chinese layout: each value 164 right of its bar's length
    r.both("weight bar", 153 + 164, 718, "70", "154.3");
    r.both("muscle bar", 188 + 164, 759, "52", "114.6");
    r.both("PBF bar", 153 + 164, 800, "15");
    r.both("fat mass bar", 153 + 164, 841, "10.5", "23.1");
    r.both("mineral bar", 118 + 164, 880, "3", "6.6");
    r.both("water bar", 170 + 164, 923, "42", "92.6");
    r.both("BMI bar", 153 + 164, 960, "21.25");
    r.both("WHR bar", 153 + 164, 1006, "0.9");
    r.both("weight range", 517, 712, "[63.0 - 77.0]", "[138.9 - 169.8]");
    r.both("muscle range", 517, 753, "[44.0 - 52.0]", "[97.0 - 114.6]");
    r.both("PBF range", 517, 794, "[10.0 - 20.0]");
    r.both("fat mass range", 517, 835, "[7.0 - 14.0]", "[15.4 - 30.9]");
    r.both("mineral range", 517, 874, "[3.0 - 4.0]", "[6.6 - 8.8]");
    r.both("water range", 517, 920, "[36.0 - 44.0]", "[79.4 - 97.0]");
    r.both("BMI range", 517, 960, "[18.5 - 24.0]");
    r.both("WHR range", 517, 995, "[0.80 - 1.00]");
    // Visceral fat 10 and the liver risk
    r.both("visceral fat", 285 + 42, 1105, "10");
    r.both("liver risk", 36, 1125, "脂肪肝风险度 12.5 %");
    // Weight control
    r.both("target weight", 800, 710, "68.5", "151.0");
    r.both("weight control", 800, 750, "-2.5", "-5.5");
    r.both("fat control sign", 800, 786, "+");
    r.both("fat control", 815, 786, "2.5", "5.5");
    r.both("muscle control", 800, 821, "0", "0.0");
    r.both("BMR", 797, 1290, "1650");
    // Levels
    r.both("BMI normal", 724, 944, Mark);
    r.both("PBF normal", 775, 1002, Mark);
    r.both("WHR normal", 777, 1096, Mark);
    r.both("protein normal", 788, 1195, Mark);
    r.both("mineral low", 727, 1254, Mark); // 3 < 70 x 0.0495
    r.both("fat normal", 790, 1222, Mark);
}

void k4Texts()
{
    const TextRows r(Sheet::K4, "K4", sheetFixture());
    // Header
    r.both("number/name", 130, 200, "P7/Lin");
    r.both("male", 439, 202, Mark);
    r.both("age", 110, 231, "40");
    r.both("height", 216, 231, "175.0", "5'9");
    r.both("test time", 425, 233, "2024-06-15  10:00:00");
    r.both("site", 625, 182, "Lakeside Clinic");
    r.both("phone", 625, 210, "0571-8888");
    r.both("score", 778, 242, "82.5");
    r.both("body age", 778, 282, "38");
    // Shares of the weight
    r.both("fat %", 85, 318, "15%");
    r.both("bone %", 85, 345, "4.3%");
    r.both("protein %", 85, 367, "15.7%");
    r.both("water %", 85, 415, "60.0%");
    // Masses: the shortest form in kg, one decimal in pounds; ICW and ECW two
    r.both("fat", 174, 318, "10.5", "23.1");
    r.both("bone", 175, 345, "3", "6.6");
    r.both("protein", 175, 367, "11", "24.3");
    r.both("water", 175, 415, "42", "92.6");
    r.both("water column", 350, 415, "42", "92.6");
    r.both("muscle", 410, 397, "52", "114.6");
    r.both("lean mass", 475, 397, "59.5", "131.2");
    r.both("weight", 550, 397, "70", "154.3");
    r.both("ICW", 293, 470, "25.2", "55.56");
    r.both("ECW", 353, 470, "16.8", "37.04");
    // Table ranges
    r.both("fat range", 218, 318, "[7.0-14.0]", "[15.4-30.9]");
    r.both("bone range", 218, 345, "[3.0-4.0]", "[6.6-8.8]");
    r.both("protein range", 218, 367, "[10.0-12.0]", "[22.0-26.5]");
    r.both("water range", 218, 415, "[36.0-44.0]", "[79.4-97.0]");
    // Bar values, 140 right of the bar's end and 3 below its top
    r.both("muscle bar, upper bound", 200 + 140, 595, "52", "114.6");
    r.both("SMM bar", 165 + 140, 630, "30", "66.1");
    r.both("protein bar", 165 + 140, 665, "11", "24.3");
    r.both("fat bar", 165 + 140, 785, "10.5", "23.1");
    r.both("PBF bar", 165 + 140, 820, "15");
    r.both("VFI bar, 10 at the upper bound", 200 + 140, 855, "10");
    r.both("BMI bar", 165 + 140, 1013, "21.25");
    r.both("WHR bar", 165 + 140, 1048, "0.9");
    // Bar ranges, each on its own baseline
    r.both("muscle range", 512, 600, "[44.0 - 52.0]", "[97.0 - 114.6]");
    r.both("SMM range", 512, 635, "[26.0 - 34.0]", "[57.3 - 75.0]");
    r.both("protein bar range", 512, 670, "[10.0 - 12.0]", "[22.0 - 26.5]");
    r.both("fat bar range", 512, 780, "[7.0 - 14.0]", "[15.4 - 30.9]");
    r.both("PBF range", 512, 815, "[10.0 - 20.0]");
    r.both("VFI range", 512, 850, "[<10]");
    r.both("trunk fat range: half the fat range", 512, 885, "[3.5 - 7.0]", "[7.7 - 15.4]");
    r.both("BMI range", 512, 1010, "[18.5 - 24.0]");
    r.both("WHR range", 512, 1045, "[0.80 - 1.00]");
    // Skeletal muscle: value, normal level, normal limbs, balanced
    r.both("SMM", 740, 535, "30", "66.1");
    r.both("SMM normal", 746, 556, Mark);
    r.both("upper limbs normal", 676, 628, Mark);
    r.both("lower limbs normal", 700, 628, Mark);
    r.both("balanced", 810, 618, Mark);
    // Segments, two decimals
    r.both("trunk muscle", 145, 1235, "25.00", "55.12");
    r.both("right arm muscle", 50, 1240, "3.10", "6.83");
    r.both("left arm muscle", 237, 1240, "3.00", "6.61");
    r.both("right leg muscle", 50, 1298, "9.20", "20.28");
    r.both("left leg muscle", 237, 1298, "9.00", "19.84");
    r.both("trunk fat segment", 470, 1235, "5.20", "11.46");
    r.both("right arm fat", 370, 1240, "0.80", "1.76");
    r.both("left arm fat", 550, 1240, "0.90", "1.98");
    r.both("right leg fat", 370, 1298, "1.70", "3.75");
    r.both("left leg fat", 550, 1298, "1.80", "3.97");
    r.both("ASMI", 30, 1335, "四肢骨骼肌指数(ASMI): 7.85");
    // Weight control
    r.both("target weight", 800, 375, "68.5", "151.0");
    r.both("weight control", 800, 405, "-2.5", "-5.5");
    r.both("fat control sign", 800, 440, "+");
    r.both("fat control", 815, 440, "2.5", "5.5");
    r.both("muscle control", 800, 475, "0", "0.0");
    // Levels and BMR
    r.both("BMI normal", 732, 737, Mark);
    r.both("WHR normal, a man", 781, 873, Mark);
    r.both("BMR", 743, 790, "1650");
}

void kidTexts()
{
    // A boy of 10: weight range 29.66..38.61, height range 136.0..144.4.
    const TextRows r(Sheet::Kid, "kid", childFixture());
    r.both("number/name", 130, 192, "P7/Lin");
    r.both("male", 443, 192, Mark);
    r.both("age", 107, 225, "10");
    r.both("height", 216, 225, "175.0", "5'9");
    r.both("test time", 445, 225, "2024-06-15  10:00:00");
    r.both("site", 700, 187, "Lakeside Clinic");
    r.both("phone", 700, 220, "0571-8888");
    r.both("physician caption", 810, 220, "医师：");
    r.both("physician", 855, 220, "王医生");
    r.both("score", 800, 256, "82.5");
    r.both("obesity degree", 800, 360, "205.1 %");
    r.both("body type", 800, 320, "匀称健康型");
    // Composition
    r.both("fat %", 85, 310, "15%");
    r.both("bone %", 85, 340, "4.3%");
    r.both("fat", 160, 310, "10.5", "23.1");
    r.both("bone", 160, 340, "3", "6.6");
    r.both("water", 160, 410, "42", "92.6");
    r.both("water column", 315, 420, "42", "92.6");
    r.both("muscle", 410, 420, "52", "114.6");
    r.both("lean mass", 480, 420, "59.5", "131.2");
    r.both("weight", 550, 420, "70", "154.3");
    r.both("fat range", 212, 310, "[7.0-14.0]", "[15.4-30.9]");
    r.both("water range", 212, 410, "[36.0-44.0]", "[79.4-97.0]");
    r.both("diagnosis", 130, 530, "体脂率正常");
    // Bars: weight and height far above their ranges (334 long, so that
    // their values keep clear of the range column at 512), body fat
    // at its middle, bone at its lower bound, BMI at its middle.
    r.both("weight bar", 468, 603, "70.0", "154.3");
    r.both("height bar", 468, 638, "175.0");
    r.both("body fat bar", 299, 673, "15");
    r.both("bone bar", 264, 708, "3", "6.6");
    r.both("skeletal muscle bar", 299, 773, "30", "66.1");
    r.both("BMI bar", 301, 808, "21.25");
    r.both("weight range", 512, 600, "[29.7 - 38.6]", "[65.4 - 85.1]");
    r.both("height range", 512, 635, "[136.0 - 144.4]");
    r.both("body fat range", 512, 670, "[10.0 - 20.0]");
    r.both("BMI range", 512, 805, "[18.5 - 24.0]");
    // Segments: the same places in both unit systems, but the trunk fat
    r.both("right arm muscle", 680, 890, "3.10", "6.83");
    r.both("left leg muscle", 840, 990, "9.00", "19.84");
    r.both("ASMI", 630, 1045, "四肢骨骼肌指数(ASMI): 7.85");
    r.both("right arm fat", 680, 1150, "0.80", "1.76");
    r.only(SI, "trunk fat", 750, 1220, "5.20");
    r.only(BS, "trunk fat", 750, 1200, "11.46");
    // Level marks and BMR: protein 11 in 10..12, bone at its lower bound,
    // body fat 15 in 10..20.
    r.both("protein normal", 787, 640, Mark);
    r.both("mineral normal", 787, 700, Mark);
    r.both("fat normal", 789, 665, Mark);
    r.both("BMR", 810, 735, "1650");
    // Limbs: arms 6.1 and legs 18.2 against 30 of skeletal muscle; left 12.0
    // against right 12.3.
    r.both("arms normal", 690, 502, Mark);
    r.both("legs normal", 713, 502, Mark);
    r.both("balanced", 825, 492, Mark);
}

void m4Texts()
{
    const TextRows r(Sheet::M4, "M4", sheetFixture());
    // Header
    r.both("number/name", 130, 200, "P7/Lin");
    r.both("male", 439, 200, Mark);
    r.both("age", 100, 231, "40");
    r.both("height", 216, 231, "175.0", "5'9");
    r.both("test time", 445, 231, "2024-06-15  10:00:00");
    r.both("site", 635, 200, "Lakeside Clinic");
    r.both("score", 820, 240, "82.5");
    r.both("body age", 820, 265, "38");
    // Shares; masses with one decimal, in pounds on a pound sheet
    r.both("fat %", 85, 318, "15%");
    r.both("bone %", 85, 345, "4.3%");
    r.both("protein %", 85, 367, "15.7%");
    r.both("water %", 85, 415, "60.0%");
    r.both("fat", 170, 318, "10.5", "23.1");
    r.both("bone", 170, 345, "3.0", "6.6");
    r.both("protein", 170, 369, "11.0", "24.3");
    r.both("water", 170, 415, "42.0", "92.6");
    r.both("water column", 350, 415, "42.0", "92.6");
    r.both("muscle", 410, 397, "52.0", "114.6");
    r.both("lean mass", 475, 397, "59.5", "131.2");
    r.both("weight", 550, 397, "70.0", "154.3");
    // Water block and ranges
    r.both("ICW", 293, 465, "25.2", "55.6");
    r.both("ECW", 353, 465, "16.8", "37.0");
    r.both("edema", 365, 485, "0.40");
    r.both("edema range", 400, 485, "[0.3-0.35]");
    r.both("fat range", 218, 318, "[7.0-14.0]", "[15.4-30.9]");
    r.both("bone range", 218, 345, "[3.0-4.0]", "[6.6-8.8]");
    r.both("protein range", 218, 369, "[10.0-12.0]", "[22.0-26.5]");
    r.both("water range", 218, 415, "[36.0-44.0]", "[79.4-97.0]");
    r.both("weight range", 510, 450, "[63.0-77.0]", "[138.9-169.8]");
    // Bars: muscle at its upper bound (200), skeletal muscle at its middle (165)
    r.both("muscle bar value", 340, 600, "52.0", "114.6");
    r.both("skeletal muscle bar value", 305, 635, "30.0", "66.1");
    r.both("muscle bar range", 510, 600, "44.0-52.0", "97.0-114.6");
    r.both("skeletal muscle bar range", 510, 635, "26.0-34.0", "57.3-75.0");
    r.both("ASMI range", 510, 670, ">= 7.0");
    r.both("BMI range", 510, 790, "18.5-24.0");
    r.both("PBF range", 510, 823, "10.0-20.0");
    r.both("obesity range", 510, 863, "90.0-110.0");
    r.both("trunk fat", 160, 975, "5.2", "11.5");
    r.both("visceral fat", 189, 1048, "10.0");
    r.both("WHR", 456, 930, "0.90");
    // Level marks
    r.both("WHR normal", 464, 1045, Mark);
    r.both("upper limbs normal", 682, 655, Mark);
    r.both("lower limbs normal", 705, 655, Mark);
    r.both("balanced", 816, 645, Mark);
    r.both("BMI normal", 751, 935, Mark);
    r.both("protein normal", 798, 1043, Mark);
    r.both("mineral low", 733, 1107, Mark);
    r.both("fat normal", 798, 1075, Mark);
    // Segments, one decimal
    r.both("trunk fat segment", 475, 1220, "5.2", "11.5");
    r.both("right arm fat", 370, 1230, "0.8", "1.8");
    r.both("left leg fat", 550, 1298, "1.8", "4.0");
    r.both("trunk muscle", 155, 1220, "25.0", "55.1");
    r.both("right leg muscle", 50, 1298, "9.2", "20.3");
    r.both("left arm muscle", 237, 1230, "3.0", "6.6");
    // Weight control and BMR
    r.both("target weight", 820, 792, "68.5", "151.0");
    r.both("weight control", 820, 825, "-2.5", "-5.5");
    r.both("fat control sign", 820, 858, "+");
    r.both("fat control", 830, 858, "2.5", "5.5");
    r.both("muscle control", 820, 890, "0.0");
    r.both("BMR", 795, 1140, "1650.0");
}

void waterTexts()
{
    const TextRows r(Sheet::Water, "water", waterFixture());
    r.both("number/name", 130, 192, "P7/Lin");
    r.both("male", 441, 192, Mark);
    r.both("height", 216, 225, "175.0", "5'9");
    r.both("site", 700, 192, "Lakeside Clinic");
    r.both("phone", 700, 225, "0571-8888");
    r.both("score", 850, 270, "82.5");
    r.both("body age", 850, 328, "38");
    r.both("water %", 85, 410, "60.0%");
    r.both("water", 165, 410, "36", "79.4");
    r.both("water column", 340, 410, "36", "79.4");
    r.both("weight", 550, 420, "60", "132.3");
    r.both("ICW", 300, 465, "23.76", "52.38");
    r.both("ECW", 360, 465, "11.88", "26.19");
    r.both("edema ratio", 485, 450, "0.3");
    r.both("water range", 212, 410, "[36.0-44.0]", "[79.4-97.0]");
    // Bar texts: water one decimal, ICW two, ECW one, segments two in pounds
    r.both("water bar", 301, 573, "36", "79.4");
    r.both("ICW bar", 301, 618, "23.76", "52.38");
    r.both("ECW bar", 301, 663, "11.88", "26.2");
    r.both("edema bar", 262, 758, "0.3");
    r.both("right arm bar", 301, 868, "2.70", "5.95");
    r.both("trunk bar", 301, 958, "18.00", "39.68");
    r.both("right arm ratio", 550, 880, "(1.45:0.92)", "(3.20:2.03)");
    r.both("left leg ratio", 550, 1055, "(3.8:2.5)", "(8.38:5.51)");
    // Targets, levels, BMR
    r.both("target weight", 800, 710, "68.5", "151.0");
    r.both("fat control sign", 800, 775, "+");
    r.both("fat control", 815, 775, "2.5", "5.5");
    r.both("muscle control", 800, 805, "0", "0.0");
    r.both("protein normal", 789, 1192, Mark);
    r.both("mineral normal", 789, 1254, Mark);
    r.both("fat normal", 790, 1222, Mark);
    r.both("BMR", 810, 1290, "1650");
}

// Rows of the table of bars: the filled box `bar` (no box at its top when
// it has no width) and the text at `text` in each unit of `measures`
// (`values`, one per unit; an empty one asks for exactly one text there,
// whatever it says), optionally ending before x `clearOf`.
void barRow(const QString &name, Sheet sheet, const ReportData &result, const QRectF &bar, QPointF text = QPointF(),
            const QStringList &values = QStringList{QString()}, const QStringList &measures = QStringList{SI},
            const QString &language = Chinese, int clearOf = 0)
{
    QTest::newRow(qPrintable(name)) << int(sheet) << result << language << measures << bar << text << values
                                    << clearOf;
}

// Rows of the table of marks: a mark at each of `marks`, nothing at all at
// each of `empty`.
void markRow(const QString &name, Sheet sheet, const ReportData &result, const QVector<QPoint> &marks,
             const QVector<QPoint> &empty = {}, const QString &language = Chinese)
{
    QTest::newRow(qPrintable(name)) << int(sheet) << result << language << QStringList{SI} << marks << empty
                                    << QRect() << -1;
}

// The other places of a row of mark boxes than `at`.
QVector<QPoint> others(const QVector<QPoint> &boxes, QPoint at)
{
    QVector<QPoint> out;
    for (QPoint p : boxes)
        if (p != at)
            out << p;
    return out;
}

QVector<QPoint> row(std::initializer_list<int> xs, int y)
{
    QVector<QPoint> out;
    for (int x : xs)
        out << QPoint(x, y);
    return out;
}

QVector<QPoint> column(int x, std::initializer_list<int> ys)
{
    QVector<QPoint> out;
    for (int y : ys)
        out << QPoint(x, y);
    return out;
}

// The value texts of the K3 bar rows, as the bar lanes of its background.
QVector<layout::WrittenArea> k3BarLanes(bool western)
{
    const layout::BarGeometry &b = layout::k3::bars(western);
    QVector<layout::WrittenArea> lanes;
    for (int i = 0; i < layout::BarCount; ++i)
        lanes << layout::WrittenArea{QRect(b.x, layout::k3::BarY[i] - 2, b.longest + b.textOffset + 50,
                                           layout::k3::BarTextY[i] + 4 - (layout::k3::BarY[i] - 2)),
                                     "bar lane"};
    return lanes;
}

// Where each sheet may write: the places its background leaves blank.
QVector<layout::WrittenArea> writtenAreas(Sheet sheet, const QString &measure, const QString &language)
{
    const bool pounds = measure == BS;
    using A = QVector<layout::WrittenArea>;
    switch (sheet) {
    case Sheet::M1:
        return layout::m1WrittenAreas(pounds) + barLanes(layout::m1::Bars, layout::m1::BarY)
               + layout::unitMarkAreas(layout::m1UnitMarks()) + A{layout::heightUnitArea(layout::m1::Height)};
    case Sheet::K1:
        return layout::k1WrittenAreas(pounds) + barLanes(layout::k1::Bars, layout::k1::BarY)
               + layout::unitMarkAreas(layout::k1UnitMarks()) + A{layout::heightUnitArea(layout::k1::Height)};
    case Sheet::K2:
        return layout::k2WrittenAreas(pounds) + barLanes(layout::k2::Bars, layout::k2::BarY)
               + layout::unitMarkAreas(layout::k2UnitMarks()) + A{layout::heightUnitArea(layout::k2::Height)};
    case Sheet::K3: {
        const bool western = layout::k3::westernLayout(language);
        return layout::k3WrittenAreas(pounds, western) + k3BarLanes(western)
               + layout::unitMarkAreas(layout::k3UnitMarks()) + A{layout::heightUnitArea(layout::k3::Height)};
    }
    case Sheet::K4: {
        A areas = layout::k4WrittenAreas(pounds) + layout::unitMarkAreas(layout::k4UnitMarks())
                  + A{layout::heightUnitArea(layout::k4::Height)};
        for (int y : layout::k4::BarY)
            areas << layout::WrittenArea{QRect(layout::k4::Bars.x, y - 12, 340 + 140 + 2, 20), "bar lane"};
        return areas;
    }
    case Sheet::Kid:
        return layout::kidWrittenAreas(pounds) + barLanes(layout::kid::Bars, layout::kid::BarY)
               + layout::unitMarkAreas(layout::kidUnitMarks());
    case Sheet::M4:
        return layout::m4WrittenAreas(pounds) + layout::unitMarkAreas(layout::m4UnitMarks());
    case Sheet::Water:
        return layout::waterWrittenAreas(pounds) + layout::unitMarkAreas(layout::waterUnitMarks())
               + A{layout::heightUnitArea(layout::water::Height)};
    default:
        return A();
    }
}

// The results each sheet is drawn with against its background: its usual
// one and one with extreme values.
QVector<ReportData> ordinaryAndExtreme(Sheet sheet)
{
    const ReportData d = sheetFixture();
    switch (sheet) {
    case Sheet::M1:
        return {d, with(d, {{"Weight", 500}, {"VFI", 99}, {"SMM", 10}, {"BMI", 50}})};
    case Sheet::K3:
        return {d, derived(with(d, {{"Weight", 500}, {"VFI", 99}, {"BMI", 60}}))};
    case Sheet::Kid:
        return {childFixture(), childFixture(QStringLiteral("女"), 12, 150, 500)};
    case Sheet::M4: {
        QVector<ReportData> out{d, with(d, {{"Weight", 500}, {"Muscle", 500}, {"VFI", 21}})};
        for (ReportData &r : out) {
            r.WeightList = QStringList{"60.0", "70.0", "61.0", "61.0", "58.0"};
            r.SMMList = QStringList{"30.0", "30.5", "31.0", "29.0", "30.0"};
            r.PBFList = QStringList{"20.0", "19.0", "18.0", "24.0", "20.0"};
        }
        return out;
    }
    case Sheet::Water: {
        ReportData extreme = waterFixture();
        extreme.Water = 99;
        extreme.ICW = extreme.ECW = 99;
        extreme.RA_water = extreme.LA_water = 9.9;
        extreme.TR_water = extreme.RL_water = extreme.LL_water = 99;
        extreme.Edema = 0.5;
        extreme.RA_edema = extreme.LA_edema = extreme.TR_edema = extreme.RL_edema = extreme.LL_edema = 0.9;
        return {waterFixture(), derived(extreme)};
    }
    default: // K1, K2, K4
        return {d, with(d, {{"Weight", 500}, {"VFI", 99}})};
    }
}

const char *prefixOf(Sheet sheet)
{
    switch (sheet) {
    case Sheet::M1:
        return "M1";
    case Sheet::K1:
        return "K1";
    case Sheet::K2:
        return "K2";
    case Sheet::K3:
        return "K3";
    case Sheet::K4:
        return "K4";
    case Sheet::Kid:
        return "kid";
    case Sheet::M4:
        return "M4";
    case Sheet::Water:
        return "water";
    default:
        return "?";
    }
}

} // namespace

class ReportSheetTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void texts_data();
    void texts();
    void nothingElse_data();
    void nothingElse();
    void bars_data();
    void bars();
    void bodyTypeSquare_data();
    void bodyTypeSquare();
    void marks_data();
    void marks();
    void controls_data();
    void controls();
    void flags_data();
    void flags();
    void missingValues_data();
    void missingValues();
    void withoutWeight_data();
    void withoutWeight();
    void placesMatchTheBackground_data();
    void placesMatchTheBackground();
};

void ReportSheetTable::texts_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<ReportData>("result");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    m1Texts();
    k1Texts();
    k2Texts();
    k3Texts();
    k4Texts();
    kidTexts();
    m4Texts();
    waterTexts();
}

// Each text of the sheet's result, alone at its place, in kg and pounds.
void ReportSheetTable::texts()
{
    QFETCH(int, sheet);
    QFETCH(ReportData, result);
    QFETCH(QString, measure);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    const auto dev = drawSheet(Sheet(sheet), result, measure);
    QCOMPARE(dev->textsAt(QPointF(x, y)), QStringList{text});
}

void ReportSheetTable::nothingElse_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QStringList>("absent");        // texts nowhere on the sheet
    QTest::addColumn<QVector<QPoint>>("emptyPlaces"); // places with no text
    QTest::addColumn<bool>("oncePerPlace");         // nothing twice at one place
    QTest::addColumn<int>("boxes");                 // filled and empty rectangles; -1: any
    QTest::addColumn<QPoint>("bodyType");           // the body-type square of type 5; (0, 0): none asked
    QTest::addColumn<int>("marks");                 // -1: any
    QTest::addColumn<QStringList>("once");          // texts written exactly once

    // M1: what the SI sheet writes beyond the table of texts: nothing at the
    // female mark, no second muscle or leg-muscle place, no BS ASMI; every
    // mark once: the eight marks of the fixture and the sex. The pound sheet
    // writes no segment ranges and no ASMI note.
    QTest::newRow("M1 SI") << int(Sheet::M1) << SI << QStringList()
                           << QVector<QPoint>{{517, 192}, {410, 470}, {90, 1311}, {400, 1230}} << false << -1
                           << QPoint() << 4 + 6 + 1 << QStringList();
    QTest::newRow("M1 BS") << int(Sheet::M1) << BS << QStringList()
                           << QVector<QPoint>{{160, 1140}, {160, 1155}, {260, 1215},
                                              {500, 1250}, {410, 460},  {380, 1230}}
                           << false << -1 << QPoint() << -1 << QStringList();
    for (const QString &measure : BothUnits) {
        // K1: no water compartments, oedema, skeletal-muscle text, muscle
        // levels, segment bone or impedances.
        QTest::addRow("K1 %s", qPrintable(measure))
            << int(Sheet::K1) << measure << QStringList{"25.20", "16.80", "0.4", "1.50", "301"} << QVector<QPoint>()
            << true << -1 << QPoint() << 1 + 6 << QStringList();
        // K2: no skeletal-muscle text, muscle levels, segment muscle or bone,
        // ASMI or impedances; the body type square and the nine bars are the
        // only boxes; marks: sex, six level rows, oedema.
        QTest::addRow("K2 %s", qPrintable(measure))
            << int(Sheet::K2) << measure << QStringList{"25.00", "3.10", "1.50", "301", "四肢骨骼肌指数(ASMI): 7.85"}
            << QVector<QPoint>() << true << 8 + 1 + 1 << QPoint(790, 523) << 1 + 6 + 1 << QStringList();
        // K3: no diagnosis, segments, ASMI, oedema or water compartments;
        // eight bars, the visceral fat and the body-type square are the only
        // boxes; marks: sex, six level rows.
        QTest::addRow("K3 %s", qPrintable(measure))
            << int(Sheet::K3) << measure << QStringList{"体脂率正常", "王医生", "25.2", "0.4", "5.20", "2.45"}
            << QVector<QPoint>() << true << 8 + 1 + 1 << QPoint(790, 480) << 1 + 6 << QStringList();
        // K4: no diagnosis, liver risk, oedema, segment water or bone,
        // impedances or segment ranges; the nine bars and the body type
        // square are the only boxes; marks: sex, SMM level, limbs and
        // balance, BMI, WHR; the ASMI limit on the kg sheet only.
        QStringList absent{"体脂率正常", "王医生", "0.4", "20.10", "1.50", "301", "脂肪肝风险度 12.5 %"};
        if (measure == BS)
            absent << MaleNote;
        QTest::addRow("K4 %s", qPrintable(measure))
            << int(Sheet::K4) << measure << absent << QVector<QPoint>() << true << 9 + 1 << QPoint(790, 1053)
            << 1 + 1 + 3 + 1 + 1 << (measure == SI ? QStringList{MaleNote} : QStringList());
    }
}

// What a sheet leaves out of the fixture's result, and how many marks and
// boxes it draws.
void ReportSheetTable::nothingElse()
{
    QFETCH(int, sheet);
    QFETCH(QString, measure);
    QFETCH(QStringList, absent);
    QFETCH(QVector<QPoint>, emptyPlaces);
    QFETCH(bool, oncePerPlace);
    QFETCH(int, boxes);
    QFETCH(QPoint, bodyType);
    QFETCH(int, marks);
    QFETCH(QStringList, once);
    const auto dev = drawSheet(Sheet(sheet), sheetFixture(), measure);
    for (const QString &text : absent)
        QVERIFY2(!dev->find(text), qPrintable(text));
    for (QPoint p : emptyPlaces)
        QVERIFY2(dev->textsAt(p).isEmpty(), qPrintable(place(p)));
    if (oncePerPlace) {
        QVector<QPointF> places;
        for (const RecordingDevice::Text &t : dev->texts()) {
            QVERIFY2(!places.contains(t.at), qPrintable(t.text));
            places << t.at;
        }
    }
    if (boxes >= 0)
        QCOMPARE(dev->rects().size(), boxes);
    if (!bodyType.isNull())
        QVERIFY(hasBox(*dev, bodyType.x(), bodyType.y(), 10, 10));
    if (marks >= 0)
        QCOMPARE(dev->count(Mark), marks);
    for (const QString &text : once)
        QCOMPARE(dev->count(text), 1);
}

void ReportSheetTable::bars_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<ReportData>("result");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("measures");
    QTest::addColumn<QRectF>("bar");
    QTest::addColumn<QPointF>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("clearOf");
    const ReportData d = sheetFixture();

    // M1: the BMI bar takes the case in both units; its value text follows
    // the bar's end. Range 10..24: middle 17, five pixels per unit. The
    // longest bar (340) ends early enough that the widest value ("888.8",
    // 40 wide) and a gap of 4 keep clear of the range column at 512:
    // 512 - 136 - 44 = 332. "1e+300" is wider than any value a row shows:
    // the bar ends earlier, so that the text's ink (54 pixels) keeps its gap
    // to the range column (512 - 4 - 54 - 136).
    const struct
    {
        const char *name;
        double value, min, max;
        int length;
    } m1Bmi[] = {
        {"middle", 17.0, 10.0, 24.0, 165},
        {"upper bound", 24.0, 10.0, 24.0, 200},
        {"lower bound", 10.0, 10.0, 24.0, 130},
        {"far above", 100.0, 10.0, 24.0, 332},
        {"far below", -20.0, 10.0, 24.0, 10},
        {"truncated", 18.9, 10.0, 24.0, 174},
        {"collapsed range", 17.0, 17.0, 17.0, 10},
        {"collapsed range, value above it", 20.0, 17.0, 17.0, 10},
        {"infinite value", Inf, 10.0, 24.0, 332},
        {"minus infinite value", -Inf, 10.0, 24.0, 10},
        {"value no number", NaN, 10.0, 24.0, 10},
        {"range no number", 17.0, NaN, 24.0, 10},
        {"huge value, a wide text", 1e300, 10.0, 24.0, 318},
    };
    for (const auto &c : m1Bmi)
        barRow(QStringLiteral("M1 BMI %1").arg(QLatin1String(c.name)), Sheet::M1,
               with(d, {{"BMI", c.value},
                        {"BMI_Min", c.min},
                        {"BMI_Max", c.max},
                        {"bmi_middle", (c.min + c.max) * 0.5}}),
               QRectF(126, 858, c.length, 6), QPointF(c.length + 136, 860),
               QStringList{QString::number(c.value), QString::number(c.value)}, BothUnits);

    // M1 and K1: the visceral-fat bar and its value.
    const struct
    {
        Sheet sheet;
        const char *name;
        double vfi;
        int width, textX;
    } vfiBars[] = {
        {Sheet::M1, "6.4: w 8, short bar", 6.4, 12, 47},
        {Sheet::M1, "6.5: w 10, the first scaled bar", 6.5, 12, 47},
        {Sheet::M1, "6.75: w 15", 6.75, 17, 52},
        {Sheet::M1, "10: w 80", 10.0, 82, 117},
        {Sheet::M1, "18: w 240, the last scaled bar", 18.0, 242, 277},
        {Sheet::M1, "20: w 280, long bar", 20.0, 242, 277},
        {Sheet::M1, "below 6", 1.0, 12, 47},
        {Sheet::M1, "huge", 1e300, 242, 277},
        {Sheet::M1, "infinite", Inf, 242, 277},
        {Sheet::M1, "no number", NaN, 12, 47},
        {Sheet::K1, "6.2: w 6", 6.2, 10, 164},
        {Sheet::K1, "6.5: w 15", 6.5, 15, 169},
        {Sheet::K1, "10: w 120", 10.0, 120, 274},
        {Sheet::K1, "18: w 360, the last scaled bar", 18.0, 360, 514},
        {Sheet::K1, "20: w 420", 20.0, 360, 514},
        {Sheet::K1, "0", 0.0, 10, 164},
        {Sheet::K1, "infinite", Inf, 360, 514},
        {Sheet::K1, "no number", NaN, 10, 164},
    };
    for (const auto &c : vfiBars) {
        const bool m1 = c.sheet == Sheet::M1;
        barRow(QStringLiteral("%1 visceral fat %2").arg(QLatin1String(prefixOf(c.sheet)), QLatin1String(c.name)),
               c.sheet, with(d, {{"VFI", c.vfi}}), QRectF(m1 ? 29 : 146, m1 ? 1032 : 1007, c.width, 6),
               QPointF(c.textX, m1 ? 1035 : 1013), QStringList{QString::number(c.vfi)});
    }

    // K1: the rule of the M1 sheet at the K1 rows, lengths from the kg
    // values. The longest weight bar ends where its value keeps clear of the
    // range column at 512 (512 - 134 - the widest value 40 - a gap of 4).
    const ReportData k1 = derived(with(d, {{"Weight", 250}, {"Water", -5}, {"SMM", 30.7}})); // SMM: 30 + 0.7 / 4 x 35
    barRow("K1 weight far above", Sheet::K1, k1, QRectF(126, 600, 334, 6), QPointF(468, 603), {"250.0", "551.1"},
           BothUnits);
    barRow("K1 muscle at its upper bound", Sheet::K1, k1, QRectF(126, 635, 200, 6), QPointF(), {"", ""}, BothUnits);
    barRow("K1 bone at its lower bound", Sheet::K1, k1, QRectF(126, 705, 130, 6), QPointF(), {"", ""}, BothUnits);
    barRow("K1 water below", Sheet::K1, k1, QRectF(126, 740, 10, 6), QPointF(144, 743), {"-5", "-11.0"}, BothUnits);
    barRow("K1 skeletal muscle 30.7", Sheet::K1, k1, QRectF(126, 770, 171, 6), QPointF(305, 773), {"30.7", "67.7"},
           BothUnits);
    barRow("K1 BMI at its middle", Sheet::K1, k1, QRectF(126, 805, 165, 6), QPointF(), {"", ""}, BothUnits);
    // A collapsed range draws the shortest bar.
    barRow("K1 WHR collapsed range", Sheet::K1, with(d, {{"WHR_Min", 0.9}, {"WHR_Max", 0.9}, {"whr_middle", 0.9}}),
           QRectF(126, 840, 10, 6));

    // K2: weight, BMI and WHR bars; the longest bar keeps its value clear of
    // the range column at 512.
    const struct
    {
        const char *name, *field;
        double value, min, max;
        int x, length, textX;
    } k2Bars[] = {
        {"weight at the lower bound", "Weight", 50.0, 50.0, 70.0, 126, 130, 264},
        {"weight at the middle", "Weight", 60.0, 50.0, 70.0, 126, 165, 299},
        {"weight at the upper bound", "Weight", 70.0, 50.0, 70.0, 126, 200, 334},
        {"weight, empty range", "Weight", 65.0, 60.0, 60.0, 126, 10, 144},
        {"weight, inverted range", "Weight", 65.0, 70.0, 50.0, 126, 10, 144},
        {"BMI far above", "BMI", 60.0, 18.5, 24.0, 126, 332, 468},
        {"BMI far below", "BMI", 1.0, 18.5, 24.0, 126, 10, 146},
        {"BMI no number", "BMI", NaN, 18.5, 24.0, 126, 10, 146},
        {"WHR at the middle", "WHR", 0.9, 0.8, 1.0, 128, 165, 301},
    };
    for (const auto &c : k2Bars) {
        const QString field = QLatin1String(c.field);
        const int y = field == QLatin1String("Weight") ? 600 : field == QLatin1String("BMI") ? 805 : 840;
        ReportData r = d;
        *numberOf(r, field) = c.value;
        *numberOf(r, field + QStringLiteral("_Min")) = c.min;
        *numberOf(r, field + QStringLiteral("_Max")) = c.max;
        barRow(QStringLiteral("K2 %1").arg(QLatin1String(c.name)), Sheet::K2, derived(r), QRectF(c.x, y, c.length, 6),
               QPointF(c.textX, y + 3));
    }

    // K3: the bar of the weight and its value on both layouts, in kg and
    // pounds: the same length, only the text changes; the value ends before
    // the range column (Chinese layout) or the sheet's column (western).
    // The weight range 50 .. 70, middle 60; the longest Chinese bar keeps its
    // value clear of the range column.
    const struct
    {
        const char *name;
        QString language;
        double weight;
        int length;
    } k3Weight[] = {
        {"Chinese, lower bound", Chinese, 50.0, 118},
        {"Chinese, middle", Chinese, 60.0, 153},
        {"Chinese, upper bound", Chinese, 70.0, 188},
        {"Chinese, far below", Chinese, 10.0, 10},
        {"Chinese, far above", Chinese, 200.0, 300},
        {"English, lower bound", English, 50.0, 148},
        {"English, middle", English, 60.0, 190},
        {"English, upper bound", English, 70.0, 232},
        {"English, far above", English, 200.0, 360},
        {"Portuguese, lower bound", Portuguese, 50.0, 148},
        {"Portuguese, upper bound", Portuguese, 70.0, 232},
        {"english (lower case): Chinese layout", QStringLiteral("english"), 70.0, 188},
    };
    for (const auto &c : k3Weight) {
        const ReportData r = derived(with(d, {{"Weight", c.weight}, {"Weight_Min", 50}, {"Weight_Max", 70}}));
        barRow(QStringLiteral("K3 weight, %1").arg(QLatin1String(c.name)), Sheet::K3, r, QRectF(156, 712, c.length, 6),
               QPointF(c.length + 164, 718), {QString::number(c.weight), QString::number(r.Weight_lb, 'f', 1)},
               BothUnits, c.language, layout::k3::westernLayout(c.language) ? 610 : 517);
    }
    // K3: the visceral-fat bar, with or without a weight (flag only), on
    // both layouts; the longest bar of both layouts has its value end inside
    // the fat panel. Off without its flag.
    const struct
    {
        const char *name;
        double vfi;
        int length;
    } k3Vfi[] = {
        {"0: raised to the shortest", 0.0, 10}, {"5", 5.0, 145},   {"9.5", 9.5, 271},
        {"10: the knee", 10.0, 285},            {"16", 16.0, 495}, {"17: the longest", 17.0, 520},
        {"25: the longest", 25.0, 520},         {"no number", NaN, 10}, {"far below", -1e300, 10},
    };
    for (const auto &c : k3Vfi) {
        for (double weight : {70.0, 0.0})
            for (const QString &language : {Chinese, English, Portuguese})
                barRow(QStringLiteral("K3 visceral fat %1, %2, weight %3")
                           .arg(QLatin1String(c.name), language)
                           .arg(weight),
                       Sheet::K3, with(d, {{"VFI", c.vfi}, {"Weight", weight}}), QRectF(36, 1095, c.length, 6),
                       QPointF(c.length + 42, 1105), {QString::number(c.vfi)}, {SI}, language);
        barRow(QStringLiteral("K3 visceral fat %1, its flag off").arg(QLatin1String(c.name)), Sheet::K3,
               withFlag(with(d, {{"VFI", c.vfi}, {"Weight", 0}}), QStringLiteral("VFILinePrint"), QStringLiteral("no")),
               QRectF(36, 1095, 0, 6));
    }

    // K4: the same length in both units. The longest bar keeps its value
    // clear of the range column at 512 (512 - 140 - the widest value 40 - a
    // gap of 4). The trunk fat against half the fat range; the visceral fat
    // against the program's one range, 5 to 10.
    const struct
    {
        const char *name, *field;
        double value;
        int y, length;
    } k4Bars[] = {
        {"muscle at the lower bound", "Muscle", 44.0, 592, 130},
        {"muscle at the middle", "Muscle", 48.0, 592, 165},
        {"muscle at the upper bound", "Muscle", 52.0, 592, 200},
        {"muscle far above", "Muscle", 250.0, 592, 328},
        {"muscle far below", "Muscle", 1.0, 592, 10},
        {"trunk fat at half the fat upper bound", "TR_fat", 7.0, 884, 200},
        {"trunk fat at half the fat lower bound", "TR_fat", 3.5, 884, 130},
        {"visceral fat 5", "VFI", 5.0, 852, 130},
        {"visceral fat 7.5", "VFI", 7.5, 852, 165},
        {"visceral fat 10", "VFI", 10.0, 852, 200},
        {"visceral fat 30", "VFI", 30.0, 852, 328},
    };
    for (const auto &c : k4Bars)
        barRow(QStringLiteral("K4 %1").arg(QLatin1String(c.name)), Sheet::K4, derived(with(d, {{c.field, c.value}})),
               QRectF(132, c.y, c.length, 6), QPointF(c.length + 140, c.y + 3), {"", ""}, BothUnits);

    // M4: each bar and its value after the clamped length, 140 to the right
    // for the range bars, 62 for the visceral fat bar. The longest range bar
    // keeps its value clear of the range column at 510 (510 - 140 - the
    // widest value 42 in the large font - a gap of 4). Beyond the scale's
    // end (index 21) the visceral fat bar stops where its value keeps a gap
    // to the waist-hip ratio boxes: 380 - 4 - 33 - 62.
    const QString m = QStringLiteral("男"), f = QStringLiteral("女");
    const struct
    {
        const char *name, *field;
        QString sex;
        double value;
        int y, length;
    } m4Bars[] = {
        {"muscle at its middle", "Muscle", m, 48.0, 592, 165},
        {"muscle far above", "Muscle", m, 250.0, 592, 324},
        {"BMI 21", "BMI", m, 21.0, 782, 165},
        {"BMI 24", "BMI", m, 24.0, 782, 200},
        {"BMI 40 clamped", "BMI", m, 40.0, 782, 324},
        {"BMI not a number", "BMI", m, NaN, 782, 10},
        {"PBF 15 of a man", "PBF", m, 15.0, 820, 165},
        {"PBF 22.5 of a woman", "PBF", f, 22.5, 820, 165},
        {"obesity 110", "ObesityDegree", m, 110.0, 857, 200},
        {"obesity infinite", "ObesityDegree", m, Inf, 857, 10},
        {"ASMI at the man's limit", "ASMI", m, 7.0, 662, 130},
        {"ASMI at the woman's limit", "ASMI", f, 5.7, 662, 130},
        {"VFI 1", "VFI", m, 1.0, 1035, 10},
        {"VFI 10", "VFI", m, 10.0, 1035, 127},
        {"VFI 26 clamped", "VFI", m, 26.0, 1035, 281},
    };
    for (const auto &c : m4Bars) {
        const bool vfi = QLatin1String(c.field) == QLatin1String("VFI");
        barRow(QStringLiteral("M4 %1").arg(QLatin1String(c.name)), Sheet::M4,
               with(derived(ofSex(d, c.sex)), {{c.field, c.value}}), QRectF(vfi ? 52 : 130, c.y, c.length, 8),
               vfi ? QPointF(c.length + 62, 1048) : QPointF(c.length + 140, c.y + 8));
    }

    // Water: weight 60, the water reference is 36; the value text follows
    // the bar. The oedema bar against 0.275.
    const struct
    {
        const char *name;
        double water;
        int length;
    } waterBars[] = {
        {"at the reference", 36.0, 133}, {"10 % above", 39.6, 168}, {"10 % below", 32.4, 98},
        {"twice, clamped", 72.0, 430},   {"none", 0.0, 10},         {"not a number", NaN, 10},
    };
    for (const auto &c : waterBars)
        barRow(QStringLiteral("water %1").arg(QLatin1String(c.name)), Sheet::Water,
               with(waterFixture(), {{"Water", c.water}}), QRectF(160, 565, c.length, 8),
               QPointF(160 + c.length + 8, 573));
    for (const auto &c : {std::make_pair(0.275, 10), std::make_pair(0.3, 94), std::make_pair(0.35, 284)})
        barRow(QStringLiteral("water edema %1").arg(c.first), Sheet::Water, with(waterFixture(), {{"Edema", c.first}}),
               QRectF(160, 750, c.second, 8));
    barRow("water edema 0.389 clamped", Sheet::Water, with(waterFixture(), {{"Edema", 0.389}}),
           QRectF(160, 750, 430, 8));
}

// A bar's box and its value text: the box alone at its top, the value
// alone at its place.
void ReportSheetTable::bars()
{
    QFETCH(int, sheet);
    QFETCH(ReportData, result);
    QFETCH(QString, language);
    QFETCH(QStringList, measures);
    QFETCH(QRectF, bar);
    QFETCH(QPointF, text);
    QFETCH(QStringList, values);
    QFETCH(int, clearOf);
    for (int i = 0; i < measures.size(); ++i) {
        const auto dev = drawSheet(Sheet(sheet), result, measures[i], language);
        const QVector<QRectF> boxes = boxesAtY(*dev, int(bar.y()));
        if (bar.width() > 0)
            QCOMPARE(boxes, QVector<QRectF>{bar});
        else
            QVERIFY(boxes.isEmpty());
        if (text.isNull())
            continue;
        const QStringList there = dev->textsAt(text);
        if (values[i].isEmpty()) {
            QCOMPARE(there.size(), 1);
            QVERIFY(!there[0].isEmpty());
        } else {
            QCOMPARE(there, QStringList{values[i]});
        }
        if (clearOf > 0) {
            const RecordingDevice::Text *t = textRecordAt(*dev, text);
            QVERIFY(t);
            const qreal end = t->at.x() + QFontMetricsF(t->font, dev.get()).horizontalAdvance(t->text);
            QVERIFY2(end < clearOf, qPrintable(QString::number(end)));
        }
    }
}

void ReportSheetTable::bodyTypeSquare_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("corner");
    const QPoint m1[9] = {{700, 312}, {700, 386}, {700, 464}, {790, 312}, {790, 386},
                          {790, 464}, {878, 312}, {878, 386}, {878, 464}};
    const QPoint k1[9] = {{700, 450}, {700, 523}, {700, 600}, {790, 450}, {790, 523},
                          {790, 600}, {878, 450}, {878, 523}, {878, 600}};
    for (int code = 1; code <= 9; ++code)
        QTest::addRow("M1 %d", code) << int(Sheet::M1) << code << m1[code - 1];
    for (int code : {0, 10, -3})
        QTest::addRow("M1 %d takes cell 9", code) << int(Sheet::M1) << code << m1[8];
    for (int code = 1; code <= 9; ++code)
        QTest::addRow("K1 %d", code) << int(Sheet::K1) << code << k1[code - 1];
    for (int code : {0, 12})
        QTest::addRow("K1 %d takes cell 9", code) << int(Sheet::K1) << code << k1[8];
    QTest::newRow("M4 0") << int(Sheet::M4) << 0 << QPoint(878, 482);
    QTest::newRow("M4 9") << int(Sheet::M4) << 9 << QPoint(878, 482);
    QTest::newRow("M4 4") << int(Sheet::M4) << 4 << QPoint(790, 330);
    QTest::newRow("M4 1") << int(Sheet::M4) << 1 << QPoint(700, 330);
}

// The one body-type square in the cell of the type.
void ReportSheetTable::bodyTypeSquare()
{
    QFETCH(int, sheet);
    QFETCH(int, code);
    QFETCH(QPoint, corner);
    ReportData d = sheetFixture();
    d.BodyType = code;
    const auto dev = drawSheet(Sheet(sheet), d);
    QVector<QRectF> squares;
    for (const RecordingDevice::Rect &r : dev->rects())
        if (r.filled && r.rect.size() == QSizeF(10, 10))
            squares << r.rect;
    QCOMPARE(squares, (QVector<QRectF>{QRectF(corner, QSizeF(10, 10))}));
}

void ReportSheetTable::marks_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<ReportData>("result");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("measures");
    QTest::addColumn<QVector<QPoint>>("marks"); // each place holds a mark alone
    QTest::addColumn<QVector<QPoint>>("empty"); // places with no text at all
    QTest::addColumn<QRect>("block");           // when valid: the marks in it are `marks`, in drawing order
    QTest::addColumn<int>("markCount");         // of the whole sheet; -1: any
    const ReportData d = sheetFixture();
    const QString m = QStringLiteral("男"), f = QStringLiteral("女");

    // Level rows of M1 and K1 against the value of one item.
    const struct
    {
        Sheet sheet;
        const char *name;
        QString sex;
        const char *field;
        double value;
        QPoint mark, noMark;
    } levels[] = {
        {Sheet::M1, "BMI 18.4", m, "BMI", 18.4, {638, 750}, {729, 750}},
        {Sheet::M1, "BMI 18.5", m, "BMI", 18.5, {729, 750}, {638, 750}},
        {Sheet::M1, "BMI 24", m, "BMI", 24.0, {824, 750}, {729, 750}},
        {Sheet::M1, "BMI 28", m, "BMI", 28.0, {639, 775}, {824, 750}},
        {Sheet::M1, "BMI 35", m, "BMI", 35.0, {729, 775}, {639, 775}},
        {Sheet::M1, "BMI 40", m, "BMI", 40.0, {824, 775}, {729, 775}},
        // Body fat: the upper limit is still normal on the PBF row, already high on the fat row
        {Sheet::M1, "man PBF 20, PBF row", m, "PBF", 20.0, {779, 811}, {841, 811}},
        {Sheet::M1, "man PBF 20, fat row", m, "PBF", 20.0, {855, 1025}, {790, 1025}},
        {Sheet::M1, "man PBF 9.9, PBF row", m, "PBF", 9.9, {729, 811}, {779, 811}},
        {Sheet::M1, "man PBF 10, fat row", m, "PBF", 10.0, {790, 1025}, {727, 1025}},
        {Sheet::M1, "man PBF 20.1, PBF row", m, "PBF", 20.1, {841, 811}, {779, 811}},
        {Sheet::M1, "woman PBF 20, PBF row", f, "PBF", 20.0, {779, 811}, {841, 811}},
        {Sheet::M1, "woman PBF 17, fat row", f, "PBF", 17.0, {727, 1025}, {790, 1025}},
        {Sheet::M1, "woman PBF 28, PBF row", f, "PBF", 28.0, {779, 811}, {841, 811}},
        {Sheet::M1, "woman PBF 28, fat row", f, "PBF", 28.0, {855, 1025}, {790, 1025}},
        {Sheet::M1, "English man PBF 25", QStringLiteral("male"), "PBF", 25.0, {841, 811}, {779, 811}},
        {Sheet::M1, "Portuguese man PBF 25", QStringLiteral("Masculino"), "PBF", 25.0, {841, 811}, {779, 811}},
        {Sheet::M1, "unknown sex counts as a woman", QStringLiteral("?"), "PBF", 25.0, {779, 811}, {841, 811}},
        // Waist-hip ratio, both limits normal
        {Sheet::M1, "man WHR 0.85", m, "WHR", 0.85, {780, 906}, {704, 906}},
        {Sheet::M1, "man WHR 0.84", m, "WHR", 0.84, {704, 906}, {780, 906}},
        {Sheet::M1, "man WHR 0.95", m, "WHR", 0.95, {780, 906}, {842, 906}},
        {Sheet::M1, "man WHR 0.96", m, "WHR", 0.96, {842, 906}, {780, 906}},
        {Sheet::M1, "woman WHR 0.7", f, "WHR", 0.7, {780, 906}, {704, 906}},
        {Sheet::M1, "woman WHR 0.81", f, "WHR", 0.81, {842, 906}, {780, 906}},
        // Protein and mineral against the weight (70 kg: 9.765 and 3.15)
        {Sheet::M1, "protein low", m, "Protein", 9.7, {729, 997}, {789, 997}},
        {Sheet::M1, "protein at the limit", m, "Protein", 9.765, {789, 997}, {729, 997}},
        {Sheet::M1, "mineral at the limit", m, "Bone", 3.15, {789, 1057}, {729, 1057}},
        {Sheet::M1, "mineral low", m, "Bone", 3.1, {729, 1057}, {789, 1057}},
        {Sheet::K1, "BMI 18", m, "BMI", 18.0, {634, 930}, {725, 930}},
        {Sheet::K1, "BMI 24", m, "BMI", 24.0, {820, 930}, {725, 930}},
        {Sheet::K1, "BMI 30", m, "BMI", 30.0, {635, 960}, {820, 930}},
        {Sheet::K1, "BMI 36", m, "BMI", 36.0, {725, 960}, {635, 960}},
        {Sheet::K1, "BMI 45", m, "BMI", 45.0, {820, 960}, {725, 960}},
        {Sheet::K1, "man PBF 20, PBF row", m, "PBF", 20.0, {775, 990}, {837, 990}},
        {Sheet::K1, "man PBF 20, fat row", m, "PBF", 20.0, {854, 1215}, {789, 1215}},
        {Sheet::K1, "man PBF 5", m, "PBF", 5.0, {725, 990}, {775, 990}},
        {Sheet::K1, "man PBF 5, fat row", m, "PBF", 5.0, {726, 1215}, {789, 1215}},
        {Sheet::K1, "woman PBF 29", f, "PBF", 29.0, {837, 990}, {775, 990}},
        {Sheet::K1, "man WHR 0.8", m, "WHR", 0.8, {701, 1080}, {777, 1080}},
        {Sheet::K1, "woman WHR 0.9", f, "WHR", 0.9, {839, 1080}, {777, 1080}},
        {Sheet::K1, "protein low", m, "Protein", 9.7, {727, 1190}, {787, 1190}},
        {Sheet::K1, "mineral normal", m, "Bone", 3.15, {787, 1250}, {727, 1250}},
    };
    for (const auto &c : levels)
        markRow(QStringLiteral("%1 %2").arg(QLatin1String(prefixOf(c.sheet)), QLatin1String(c.name)), c.sheet,
                with(ofSex(d, c.sex), {{c.field, c.value}}), {c.mark}, {c.noMark});

    // M1: the skeletal-muscle level, the limbs and their balance, every
    // mark of the block in drawing order. SMM 30 in 26..34: arms against 4.5
    // and 9, legs against 12 and 19.5.
    const struct
    {
        const char *name;
        double smm, arm, leftLeg, rightLeg;
        QVector<QPoint> marks;
    } m1Muscle[] = {
        {"under the range", 20.0, 3.0, 9.0, 9.0, {{352, 989}, {338, 1040}, {364, 1040}, {478, 1052}}},
        {"over the range", 40.0, 3.0, 9.0, 9.0, {{471, 989}, {338, 1080}, {364, 1080}, {478, 1052}}},
        {"weak arms, strong legs", 30.0, 2.0, 10.0, 10.0, {{410, 989}, {338, 1040}, {364, 1080}, {478, 1052}}},
        {"limits are normal", 30.0, 4.5, 9.75, 9.75, {{410, 989}, {338, 1060}, {364, 1060}, {478, 1052}}},
        {"strong arms, weak legs, unbalanced", 30.0, 5.0, 2.0, 8.0,
         {{410, 989}, {338, 1080}, {364, 1040}, {478, 1072}}},
    };
    for (const auto &c : m1Muscle)
        QTest::newRow(qPrintable(QStringLiteral("M1 muscle levels, %1").arg(QLatin1String(c.name))))
            << int(Sheet::M1)
            << with(d, {{"SMM", c.smm}, {"LA_muscle", c.arm}, {"RA_muscle", c.arm}, {"LL_muscle", c.leftLeg},
                        {"RL_muscle", c.rightLeg}})
            << Chinese << QStringList{SI} << c.marks << QVector<QPoint>() << QRect(330, 980, 151, 111) << -1;

    // K2: the oedema mark, low below 0.3, high above 0.35.
    const QVector<QPoint> edemaBoxes = column(518, {966, 986, 1005});
    for (const auto &c : {std::make_pair("0.29: low", 0.29), std::make_pair("0.3: normal", 0.3),
                          std::make_pair("0.35: normal", 0.35), std::make_pair("0.36: high", 0.36)}) {
        const QPoint at(518, c.second < 0.3 ? 966 : c.second > 0.35 ? 1005 : 986);
        markRow(QStringLiteral("K2 edema %1").arg(QLatin1String(c.first)), Sheet::K2, with(d, {{"Edema", c.second}}),
                {at}, others(edemaBoxes, at));
    }
    markRow("K2 edema no number", Sheet::K2, with(d, {{"Edema", NaN}}), {}, edemaBoxes);
    // K2: the body fat and fat rows by sex.
    const struct
    {
        const char *name, *sex;
        double pbf;
        int pbfX, fatX;
    } k2Fat[] = {
        {"man 15: inside the normal box, as a woman's", "Masculino", 15.0, 775, 790},
        {"man 20: normal PBF, high fat", "male", 20.0, 775, 854},
        {"woman 22", "Feminino", 22.0, 775, 790},
        {"woman 28: normal PBF, high fat", "女", 28.0, 775, 854},
        {"woman 17", "female", 17.0, 725, 727},
    };
    for (const auto &c : k2Fat)
        markRow(QStringLiteral("K2 fat by sex, %1").arg(QLatin1String(c.name)), Sheet::K2,
                with(ofSex(d, QString::fromUtf8(c.sex)), {{"PBF", c.pbf}}), {{c.pbfX, 993}, {c.fatX, 1233}});
    // K2: every language's male word marks the male column, on every
    // language's sheet.
    for (const char *sex : {"男", "male", "Masculino", "女", "female", "Feminino", ""}) {
        const bool male = QString::fromUtf8(sex) == m || qstrcmp(sex, "male") == 0 || qstrcmp(sex, "Masculino") == 0;
        for (const QString &language : {Chinese, English, Portuguese})
            markRow(QStringLiteral("K2 sex %1, %2")
                        .arg(*sex ? QString::fromUtf8(sex) : QStringLiteral("empty"), language),
                    Sheet::K2, ofSex(d, QString::fromUtf8(sex)), {{male ? 441 : 515, 192}}, {{male ? 515 : 441, 192}},
                    language);
    }

    // K3: every language's male word marks the male box and a man's level
    // rows (body fat 15: normal for a man, low for a woman; waist-hip 0.9:
    // normal for a man, high for a woman).
    for (const char *sex : {"男", "male", "Male", "Masculino", "女", "female", "Feminino", "", "gênero"}) {
        const QString word = QString::fromUtf8(sex);
        const bool male = word == m || word == QLatin1String("male") || word == QLatin1String("Male")
                          || word == QLatin1String("Masculino");
        for (const QString &language : {Chinese, English, Portuguese})
            markRow(QStringLiteral("K3 sex %1, %2").arg(*sex ? word : QStringLiteral("empty"), language), Sheet::K3,
                    with(ofSex(d, word), {{"PBF", 15}, {"WHR", 0.9}}),
                    {{male ? 442 : 516, 192}, {male ? 775 : 724, 1002}, {male ? 777 : 840, 1096}},
                    {{male ? 516 : 442, 192}}, language);
    }
    // K3: the mineral row needs its flag only. Low below 4.95 % of the
    // weight: 60 x 0.0495 = 2.97. Only exactly "Yes" prints it.
    const QVector<QPoint> mineralBoxes = row({727, 790}, 1254);
    const struct
    {
        const char *name;
        double weight, bone;
        int x; // 0: no mark
    } k3Mineral[] = {
        {"2.9 of 60: low", 60.0, 2.9, 727},
        {"2.96 of 60: low", 60.0, 2.96, 727},
        {"2.97 of 60: normal", 60.0, 2.97, 790},
        {"3.0 of 60: normal", 60.0, 3.0, 790},
        {"no weight: normal", 0.0, 2.0, 790},
        {"no weight, negative mineral: low", 0.0, -0.1, 727},
        {"no number: none", 60.0, NaN, 0},
    };
    for (const auto &c : k3Mineral) {
        const ReportData r = with(d, {{"Weight", c.weight}, {"Bone", c.bone}});
        const QPoint at(c.x, 1254);
        markRow(QStringLiteral("K3 mineral %1").arg(QLatin1String(c.name)), Sheet::K3, r,
                c.x ? QVector<QPoint>{at} : QVector<QPoint>(), others(mineralBoxes, at));
        markRow(QStringLiteral("K3 mineral %1, flag \"Yes \"").arg(QLatin1String(c.name)), Sheet::K3,
                withFlag(r, QStringLiteral("MineralLevelPrint"), QStringLiteral("Yes ")), {}, mineralBoxes);
    }

    // K4: the skeletal-muscle level.
    const QVector<QPoint> smmBoxes = row({682, 746, 802}, 556);
    for (const auto &c : {std::make_pair("below the range", 25.9), std::make_pair("at the lower bound", 26.0),
                          std::make_pair("at the upper bound", 34.0), std::make_pair("above the range", 34.1)}) {
        const QPoint at(c.second < 26 ? 682 : c.second > 34 ? 802 : 746, 556);
        markRow(QStringLiteral("K4 skeletal muscle %1").arg(QLatin1String(c.first)), Sheet::K4,
                derived(with(d, {{"SMM", c.second}})), {at}, others(smmBoxes, at));
    }
    // K4: the limb marks compare kg with kg in both unit systems, and are
    // drawn whatever the level of the skeletal muscle (here below its
    // range). Skeletal muscle 25: arms low below 3.75, high above 7.5; legs
    // low below 10, high above 16.25.
    const struct
    {
        const char *name;
        double leftArm, rightArm, leftLeg, rightLeg;
        int upperY, lowerY, balanceY;
    } k4Limbs[] = {
        {"arms 3.7: low", 1.85, 1.85, 6.0, 6.0, 608, 628, 618},
        {"arms 7.5: normal", 3.75, 3.75, 6.0, 6.0, 628, 628, 618},
        {"arms 7.6: high", 3.8, 3.8, 6.0, 6.0, 648, 628, 618},
        {"legs 10: normal", 2.5, 2.5, 5.0, 5.0, 628, 628, 618},
        {"legs 9.9: low", 2.5, 2.5, 4.95, 4.95, 628, 608, 618},
        {"legs 16.3: high", 3.0, 3.0, 8.15, 8.15, 628, 648, 618},
        {"left 12.0, right 13.1: balanced", 3.0, 3.1, 9.0, 10.0, 628, 648, 618},
        {"left 12.0, right 13.3: unbalanced", 3.0, 3.3, 9.0, 10.0, 628, 648, 638},
    };
    for (const auto &c : k4Limbs)
        QTest::newRow(qPrintable(QStringLiteral("K4 limbs, %1").arg(QLatin1String(c.name))))
            << int(Sheet::K4)
            << derived(with(d, {{"SMM", 25}, {"LA_muscle", c.leftArm}, {"RA_muscle", c.rightArm},
                                {"LL_muscle", c.leftLeg}, {"RL_muscle", c.rightLeg}}))
            << Chinese << BothUnits
            << QVector<QPoint>{{682, 556}, {676, c.upperY}, {700, c.lowerY}, {810, c.balanceY}} << QVector<QPoint>()
            << QRect(660, 540, 170, 110) << -1;

    // Children: the limbs and their balance. Skeletal muscle 20: arms normal
    // from 2 up to 6, legs from 6 up to 13; left 5.0 against right 5.5: a
    // difference of exactly a tenth is unbalanced.
    const struct
    {
        const char *name;
        double leftArm, rightArm, leftLeg, rightLeg, smm;
        int armY, legY, balanceY;
    } kidLimbs[] = {
        {"arms at 0.3 of SMM", 3.0, 3.0, 4.0, 4.0, 20.0, 502, 502, 492},
        {"arms above", 3.0, 3.01, 4.0, 4.0, 20.0, 522, 502, 492},
        {"arms below", 0.9, 1.0, 4.0, 4.0, 20.0, 482, 502, 492},
        {"legs at 0.65 of SMM", 1.5, 1.5, 6.5, 6.5, 20.0, 502, 502, 492},
        {"legs just above", 1.5, 1.5, 6.5, 6.51, 20.0, 502, 522, 492},
        {"legs below", 1.5, 1.5, 2.9, 3.0, 20.0, 502, 482, 492},
        {"difference a tenth", 1.0, 1.5, 4.0, 4.0, 20.0, 502, 502, 512},
        {"difference under a tenth", 1.0, 1.4, 4.0, 4.0, 20.0, 502, 502, 492},
        {"no skeletal muscle", 1.0, 1.0, 4.0, 4.0, 0.0, 522, 522, 492},
        {"no number", NaN, 1.0, 4.0, NaN, 20.0, 502, 502, 512},
    };
    const QVector<QPoint> armBoxes = column(690, {482, 502, 522}), legBoxes = column(713, {482, 502, 522}),
                          balanceBoxes = column(825, {492, 512});
    for (const auto &c : kidLimbs) {
        const QPoint arm(690, c.armY), leg(713, c.legY), balance(825, c.balanceY);
        markRow(QStringLiteral("kid limbs, %1").arg(QLatin1String(c.name)), Sheet::Kid,
                with(childFixture(), {{"LA_muscle", c.leftArm}, {"RA_muscle", c.rightArm}, {"LL_muscle", c.leftLeg},
                                      {"RL_muscle", c.rightLeg}, {"SMM", c.smm}}),
                {arm, leg, balance}, others(armBoxes, arm) + others(legBoxes, leg) + others(balanceBoxes, balance));
    }
    // Children: the body fat, protein and mineral rows. Ranges: body fat
    // 10..20, protein 10..12, bone 3..4.
    const struct
    {
        const char *name;
        double pbf, protein, bone;
        int fatX, proteinX, mineralX; // 0: none
    } kidLevels[] = {
        {"body fat at its upper bound", 20.0, 10.0, 3.0, 854, 787, 787},
        {"body fat at its lower bound", 10.0, 11.0, 3.5, 789, 787, 787},
        {"all below", 9.9, 9.9, 2.9, 726, 727, 727},
        {"no numbers", NaN, NaN, NaN, 0, 787, 787},
    };
    for (const auto &c : kidLevels) {
        const QPoint fat(c.fatX, 665), protein(c.proteinX, 640), mineral(c.mineralX, 700);
        markRow(QStringLiteral("kid levels, %1").arg(QLatin1String(c.name)), Sheet::Kid,
                with(childFixture(), {{"PBF", c.pbf}, {"Protein", c.protein}, {"Bone", c.bone}}),
                c.fatX ? QVector<QPoint>{fat, protein, mineral} : QVector<QPoint>{protein, mineral},
                others(row({726, 789, 854}, 665), fat) + others(row({727, 787}, 640), protein)
                    + others(row({727, 787}, 700), mineral));
    }

    // M4: the limb marks (SMM 30: arms under 4.5 / over 9, legs under 12 /
    // over 19.5); the size of the difference counts, whichever side is
    // heavier. No mark more or less than on the fixture's sheet.
    const int m4Marks = drawSheet(Sheet::M4, d)->count(Mark);
    const struct
    {
        const char *name;
        double leftArm, rightArm, leftLeg, rightLeg;
        int upperY, lowerY, balanceY;
    } m4Limbs[] = {
        {"arms at 0.15 x SMM", 2.25, 2.25, 8.0, 8.0, 655, 655, 645},
        {"arms at 0.3 x SMM", 4.5, 4.5, 8.0, 8.0, 655, 655, 645},
        {"weak arms, strong legs", 1.0, 1.0, 10.0, 10.0, 635, 675, 645},
        {"all limbs 0", 0.0, 0.0, 0.0, 0.0, 635, 635, 665},
        {"left side far stronger", 8.0, 1.0, 12.0, 1.0, 655, 655, 665},
        {"right side far stronger", 1.0, 8.0, 1.0, 12.0, 655, 655, 665},
        {"5 kg left, 20 kg right", 2.0, 7.0, 3.0, 13.0, 655, 655, 665},
        {"right side a little stronger", 4.0, 4.5, 8.0, 8.5, 655, 655, 645},
    };
    for (const auto &c : m4Limbs) {
        const QPoint upper(layout::m4::UpperLimbX, c.upperY), lower(layout::m4::LowerLimbX, c.lowerY);
        QVector<QPoint> empty;
        for (int y : layout::m4::LimbRowY) {
            if (y != c.upperY)
                empty << QPoint(layout::m4::UpperLimbX, y);
            if (y != c.lowerY)
                empty << QPoint(layout::m4::LowerLimbX, y);
        }
        QTest::newRow(qPrintable(QStringLiteral("M4 limbs, %1").arg(QLatin1String(c.name))))
            << int(Sheet::M4)
            << with(d, {{"LA_muscle", c.leftArm}, {"RA_muscle", c.rightArm}, {"LL_muscle", c.leftLeg},
                        {"RL_muscle", c.rightLeg}})
            << Chinese << QStringList{SI} << QVector<QPoint>{upper, lower, {816, c.balanceY}} << empty << QRect()
            << m4Marks;
    }
    // M4: a woman's fat marks stand 2 lower than a man's.
    markRow("M4 fat, a man at 20 % is high", Sheet::M4, with(d, {{"PBF", 20}}), {{863, 1075}});
    markRow("M4 fat, a woman at 20 % is normal", Sheet::M4, with(ofSex(d, f), {{"PBF", 20}}), {{798, 1077}});
    markRow("M4 fat, a woman at 30 % is high", Sheet::M4, with(ofSex(d, f), {{"PBF", 30}}), {{863, 1077}});

    // Water: the fat row by sex.
    const QVector<QPoint> waterFat = row({726, 790, 854}, 1222);
    const struct
    {
        const char *name, *sex;
        double pbf;
        int x;
    } waterFatRows[] = {
        {"Masculino at 20 is high", "Masculino", 20.0, 854},
        {"女 at 20 is normal", "女", 20.0, 790},
        {"男 at 15 is normal", "男", 15.0, 790},
        {"女 at 10 is low", "女", 10.0, 726},
    };
    for (const auto &c : waterFatRows) {
        const QPoint at(c.x, 1222);
        markRow(QStringLiteral("water fat, %1").arg(QString::fromUtf8(c.name)), Sheet::Water,
                with(ofSex(waterFixture(), QString::fromUtf8(c.sex)), {{"PBF", c.pbf}}), {at}, others(waterFat, at));
    }
}

// The level, limb and sex marks: each where its rule puts it, none in the
// other boxes of its row.
void ReportSheetTable::marks()
{
    QFETCH(int, sheet);
    QFETCH(ReportData, result);
    QFETCH(QString, language);
    QFETCH(QStringList, measures);
    QFETCH(QVector<QPoint>, marks);
    QFETCH(QVector<QPoint>, empty);
    QFETCH(QRect, block);
    QFETCH(int, markCount);
    for (const QString &measure : measures) {
        const auto dev = drawSheet(Sheet(sheet), result, measure, language);
        if (block.isValid()) {
            QVector<QPoint> drawn;
            for (const RecordingDevice::Text &t : dev->texts())
                if (t.text == Mark && block.contains(t.at.toPoint()))
                    drawn << t.at.toPoint();
            QCOMPARE(drawn, marks);
        }
        for (QPoint p : marks)
            QVERIFY2(dev->textsAt(p) == QStringList{Mark}, qPrintable(place(p)));
        for (QPoint p : empty)
            QVERIFY2(dev->textsAt(p).isEmpty(), qPrintable(place(p)));
        if (markCount >= 0)
            QCOMPARE(dev->count(Mark), markCount);
    }
}

void ReportSheetTable::controls_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<ReportData>("result");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QVector<QPoint>>("places");
    QTest::addColumn<QStringList>("texts"); // one per place; empty: nothing there
    QTest::addColumn<int>("signs");         // "+" on the whole sheet; -1: any
    const ReportData d = sheetFixture();

    // M1: the weight control at 800, a sign apart when above 0, its number
    // at 815; the sign follows the kg value.
    const struct
    {
        const char *name;
        QString measure;
        double control;
        const char *at800, *at815;
    } m1[] = {
        {"-2.5", SI, -2.5, "-2.5", ""},
        {"+2.5", SI, 2.5, "+", "2.5"},
        {"0", SI, 0.0, "0", ""},
        {"g6 keeps digits", SI, 1.23456789, "+", "1.23457"},
        {"pounds, sign from kg", BS, 0.02, "+", "0.0"},
        {"pounds negative", BS, -2.5, "-5.5", ""},
    };
    for (const auto &c : m1)
        QTest::newRow(qPrintable(QStringLiteral("M1 weight control %1").arg(QLatin1String(c.name))))
            << int(Sheet::M1) << derived(with(d, {{"Weight_control", c.control}})) << c.measure
            << QVector<QPoint>{{800, 580}, {815, 580}} << QStringList{c.at800, c.at815} << -1;
    // K1: every digit of the fat in kg; the control with one decimal.
    const struct
    {
        const char *name;
        QString measure;
        double control;
        const char *fat, *at800, *at815;
    } k1[] = {
        {"SI", SI, 3.26, "12.345", "+", "3.3"},
        {"BS", BS, 3.26, "27.2", "+", "7.2"},
        {"SI negative", SI, -0.04, "12.345", "-0.0", ""},
    };
    for (const auto &c : k1)
        QTest::newRow(qPrintable(QStringLiteral("K1 weight control %1").arg(QLatin1String(c.name))))
            << int(Sheet::K1) << derived(with(d, {{"Fat", 12.345}, {"Weight_control", c.control}})) << c.measure
            << QVector<QPoint>{{160, 321}, {800, 735}, {815, 735}} << QStringList{c.fat, c.at800, c.at815} << -1;
    // K4: the muscle control's sign above its number; one "+" more on the
    // sheet than the fat control's.
    const struct
    {
        const char *name;
        double control;
        const char *sign;
        int x;
        const char *number;
    } k4[] = {
        {"1.5: sign above the number", 1.5, "+", 815, "1.5"},
        {"-1.5: its own minus", -1.5, "", 800, "-1.5"},
        {"0: no sign", 0.0, "", 800, "0"},
    };
    for (const auto &c : k4)
        QTest::newRow(qPrintable(QStringLiteral("K4 muscle control %1").arg(QLatin1String(c.name))))
            << int(Sheet::K4) << derived(with(d, {{"Muscle_control", c.control}})) << SI
            << QVector<QPoint>{{800, 470}, {c.x, 475}} << QStringList{c.sign, c.number} << (*c.sign ? 2 : 1);
    // M4: the weight control at 820, its number at 830 after a sign.
    for (const auto &c : {std::make_tuple("zero", 0.0, "0.0", ""), std::make_tuple("gain", 1.5, "+", "1.5"),
                          std::make_tuple("loss", -2.0, "-2.0", "")})
        QTest::newRow(qPrintable(QStringLiteral("M4 weight control %1").arg(QLatin1String(std::get<0>(c)))))
            << int(Sheet::M4) << with(d, {{"Weight_control", std::get<1>(c)}}) << SI
            << QVector<QPoint>{{820, 825}, {830, 825}} << QStringList{std::get<2>(c), std::get<3>(c)} << -1;
    // Water: no weight control, a muscle control above 0.
    QTest::newRow("water weight control 0, muscle control 1.5")
        << int(Sheet::Water) << with(waterFixture(), {{"Weight_control", 0}, {"Muscle_control", 1.5}}) << SI
        << QVector<QPoint>{{800, 740}, {800, 805}, {815, 805}} << QStringList{"0", "+", "1.5"} << -1;
}

// The weight and muscle controls: the sign written apart from the number.
void ReportSheetTable::controls()
{
    QFETCH(int, sheet);
    QFETCH(ReportData, result);
    QFETCH(QString, measure);
    QFETCH(QVector<QPoint>, places);
    QFETCH(QStringList, texts);
    QFETCH(int, signs);
    const auto dev = drawSheet(Sheet(sheet), result, measure);
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(dev->textsAt(places[i]), texts[i].isEmpty() ? QStringList() : QStringList{texts[i]});
    if (signs >= 0)
        QCOMPARE(dev->count(QStringLiteral("+")), signs);
}

void ReportSheetTable::flags_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QPoint>("at");
    const struct
    {
        Sheet sheet;
        const char *name; // the flag, and after a comma what of it is looked at
        QPoint at;
    } flags[] = {
        {Sheet::M1, "IDPrint", {130, 192}},
        {Sheet::M1, "GenderPrint", {443, 192}},
        {Sheet::M1, "ScorePrint", {185, 270}},
        {Sheet::M1, "BodyAgePrint", {528, 278}},
        {Sheet::M1, "AgePrint", {95, 225}},
        {Sheet::M1, "HeightPrint", {216, 225}},
        {Sheet::M1, "DatePrint", {445, 225}},
        {Sheet::M1, "UnitPrint", {700, 225}},
        {Sheet::M1, "FatPrint", {160, 378}},
        {Sheet::M1, "BonePrint", {160, 403}},
        {Sheet::M1, "ProteinPrint", {160, 431}},
        {Sheet::M1, "WaterPrint", {360, 470}},
        {Sheet::M1, "FatPercentPrint", {85, 378}},
        {Sheet::M1, "BonePercentPrint", {85, 403}},
        {Sheet::M1, "ProteinPercentPrint", {85, 431}},
        {Sheet::M1, "WaterPercentPrint", {85, 475}},
        {Sheet::M1, "FatNormalPrint", {210, 378}},
        {Sheet::M1, "BoneNormalPrint", {210, 403}},
        {Sheet::M1, "ProteinNormalPrint", {210, 431}},
        {Sheet::M1, "WaterNormalPrint", {210, 470}},
        {Sheet::M1, "MusclePrint", {410, 460}},
        {Sheet::M1, "LBMPrint", {480, 450}},
        {Sheet::M1, "WeightPrint", {550, 470}},
        {Sheet::M1, "ICWPrint", {303, 525}},
        {Sheet::M1, "ECWPrint", {353, 525}},
        {Sheet::M1, "EdemaPrint", {480, 512}},
        {Sheet::M1, "LineNormalPrint", {512, 658}},
        {Sheet::M1, "WeightLinePrint", {299, 660}},
        {Sheet::M1, "MuscleLinePrint", {512, 689}},
        {Sheet::M1, "PBFLinePrint", {512, 725}},
        {Sheet::M1, "BoneLinePrint", {264, 760}},
        {Sheet::M1, "WaterLinePrint", {512, 795}},
        {Sheet::M1, "SMMLinePrint", {512, 830}},
        {Sheet::M1, "BMILinePrint", {301, 860}},
        {Sheet::M1, "WHRLinePrint", {512, 895}},
        {Sheet::M1, "TrunkfatPrint", {135, 970}},
        {Sheet::M1, "VFILinePrint", {117, 1035}},
        {Sheet::M1, "SMMPrint", {430, 965}},
        {Sheet::M1, "MuscleLevelPrint", {478, 1052}},
        {Sheet::M1, "SegFatPrint", {160, 1140}},
        {Sheet::M1, "SegMusclePrint", {380, 1230}},
        {Sheet::M1, "SegBonePrint", {260, 1245}},
        {Sheet::M1, "ASMIPrint", {160, 1155}},
        {Sheet::M1, "WeightTargetPrint", {800, 550}},
        {Sheet::M1, "WeightControlPrint", {800, 580}},
        {Sheet::M1, "FatControlPrint", {815, 610}},
        {Sheet::M1, "MuscleControlPrint", {800, 644}},
        {Sheet::M1, "BMILevelPrint", {729, 750}},
        {Sheet::M1, "PBFLevelPrint", {779, 811}},
        {Sheet::M1, "WHRLevelPrint", {780, 906}},
        {Sheet::M1, "ProteinLevelPrint", {789, 997}},
        {Sheet::M1, "FatLevelPrint", {790, 1025}},
        {Sheet::M1, "MineralLevelPrint", {729, 1057}},
        {Sheet::M1, "BMRPrint", {810, 1095}},
        {Sheet::M1, "ImpedancePrint", {695, 1205}},
        {Sheet::M1, "LiverRiskPrint", {29, 1060}},
        {Sheet::K1, "IDPrint", {130, 192}},
        {Sheet::K1, "GenderPrint", {443, 192}},
        {Sheet::K1, "AgePrint", {107, 225}},
        {Sheet::K1, "HeightPrint", {216, 225}},
        {Sheet::K1, "DatePrint", {445, 225}},
        {Sheet::K1, "UnitPrint", {700, 192}},
        {Sheet::K1, "ScorePrint", {850, 270}},
        {Sheet::K1, "BodyAgePrint", {850, 328}},
        {Sheet::K1, "FatPercentPrint", {85, 321}},
        {Sheet::K1, "WaterPrint", {315, 422}},
        {Sheet::K1, "MusclePrint", {410, 422}},
        {Sheet::K1, "LBMPrint", {480, 422}},
        {Sheet::K1, "WeightPrint", {550, 422}},
        {Sheet::K1, "BoneNormalPrint", {212, 355}},
        {Sheet::K1, "LineNormalPrint", {512, 600}},
        {Sheet::K1, "SMMLinePrint", {512, 770}},
        {Sheet::K1, "WHRLinePrint", {299, 843}},
        {Sheet::K1, "TrunkfatPrint", {270, 955}},
        {Sheet::K1, "VFILinePrint", {274, 1013}},
        {Sheet::K1, "LiverRiskPrint", {370, 955}},
        {Sheet::K1, "SegMusclePrint", {220, 1078}},
        {Sheet::K1, "SegFatPrint", {530, 1265}},
        {Sheet::K1, "ASMIPrint, muscle ranges", {142, 1215}},
        {Sheet::K1, "ASMIPrint, fat ranges", {450, 1215}},
        {Sheet::K1, "WeightTargetPrint", {800, 700}},
        {Sheet::K1, "MuscleControlPrint", {800, 800}},
        {Sheet::K1, "BMILevelPrint", {725, 930}},
        {Sheet::K1, "ProteinLevelPrint", {787, 1190}},
        {Sheet::K1, "MineralLevelPrint", {727, 1250}},
        {Sheet::K1, "BMRPrint", {810, 1285}},
    };
    for (const auto &c : flags) {
        const QString name = QLatin1String(c.name);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(prefixOf(c.sheet)), name)))
            << int(c.sheet) << name.section(QLatin1Char(','), 0, 0) << c.at;
    }
}

// An item is drawn while its flag is exactly "Yes", and not otherwise.
void ReportSheetTable::flags()
{
    QFETCH(int, sheet);
    QFETCH(QString, flag);
    QFETCH(QPoint, at);
    ReportData d = sheetFixture();
    QVERIFY(!drawSheet(Sheet(sheet), d)->textsAt(at).isEmpty());
    for (const char *off : {"No", "yes", "Yes ", ""}) {
        *printFlag(d, flag) = QLatin1String(off);
        QVERIFY2(drawSheet(Sheet(sheet), d)->textsAt(at).isEmpty(), off);
    }
}

void ReportSheetTable::missingValues_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<ReportData>("result");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("log");           // a line the drawer logs; empty: none asked
    QTest::addColumn<int>("logged");            // lines with `log`; -1: at least one
    QTest::addColumn<QVector<int>>("goneBars"); // no box with its top at these y
    QTest::addColumn<QVector<int>>("keptBars"); // one box each
    QTest::addColumn<QVector<QPoint>>("gone");  // no text
    QTest::addColumn<QVector<QPoint>>("kept");  // some text
    QTest::addColumn<QVector<QPoint>>("valuePlaces");
    QTest::addColumn<QStringList>("values");    // the one text at each of `valuePlaces`
    QTest::addColumn<QRect>("blank");           // when valid: no text starts inside
    const ReportData d = sheetFixture();
    using Ys = QVector<int>;
    using Places = QVector<QPoint>;

    // M1: without the trunk fat nothing in the segment block (below 1130,
    // left of 600) and no trunk fat; without the skeletal muscle no SMM bar,
    // range, value or muscle level marks, the other bars stay.
    QTest::newRow("M1 no trunk fat") << int(Sheet::M1) << with(d, {{"TR_fat", 0}}) << SI << "TRfat error" << -1 << Ys()
                                     << Ys() << Places{{135, 970}} << Places() << Places() << QStringList()
                                     << QRect(QPoint(-100000, 1130), QPoint(599, 100000));
    QTest::newRow("M1 no skeletal muscle")
        << int(Sheet::M1) << with(d, {{"SMM", 0}}) << SI << "SMM error" << -1 << Ys{828} << Ys{793}
        << Places{{512, 830}, {430, 965}} << Places() << Places() << QStringList()
        << QRect(QPoint(330, 980), QPoint(480, 1090));

    // K1: the segments need the trunk muscle, the trunk fat its own value.
    const Places k1Segments{{142, 1200}, {450, 1200}, {220, 1078}, {142, 1215}, {370, 1165}};
    QTest::newRow("K1 no trunk muscle, SI") << int(Sheet::K1) << derived(with(d, {{"TR_muscle", 0}})) << SI
                                            << "no TR_muscle" << -1 << Ys() << Ys() << k1Segments
                                            << Places{{270, 955}} << Places() << QStringList() << QRect();
    QTest::newRow("K1 no trunk muscle, BS") << int(Sheet::K1) << derived(with(d, {{"TR_muscle", 0}})) << BS
                                            << "no TR5" << -1 << Ys() << Ys()
                                            << Places{{142, 1200}, {450, 1200}, {280, 1078}} << Places{{270, 955}}
                                            << Places() << QStringList() << QRect();
    QTest::newRow("K1 no trunk fat") << int(Sheet::K1) << derived(with(d, {{"TR_fat", 0}})) << SI << "no TR_fat"
                                     << -1 << Ys() << Ys() << Places{{270, 955}} << Places{{142, 1200}, {380, 1150}}
                                     << Places() << QStringList() << QRect();
    QTest::newRow("K1 no skeletal muscle") << int(Sheet::K1) << derived(with(d, {{"SMM", 0}})) << SI << "no SMM" << -1
                                           << Ys() << Ys() << Places{{299, 773}, {512, 770}} << Places{{512, 740}}
                                           << Places() << QStringList() << QRect();

    // K2: each missing value logged as often as it leaves an item out.
    QTest::newRow("K2 no SMM") << int(Sheet::K2) << with(d, {{"SMM", 0.00001}}) << SI << "no SMM" << 2 << Ys{770}
                               << Ys() << Places{{512, 770}} << Places() << Places() << QStringList() << QRect();
    QTest::newRow("K2 no trunk fat") << int(Sheet::K2) << with(d, {{"TR_fat", 0}}) << SI << "no TR_fat" << 1 << Ys()
                                     << Ys() << Places{{160, 955}} << Places() << Places() << QStringList() << QRect();
    QTest::newRow("K2 no segments") << int(Sheet::K2) << with(d, {{"RA_water", 0.00001}}) << SI << "no TR5" << 1
                                    << Ys() << Ys() << Places() << Places() << Places() << QStringList()
                                    << QRect(20, 1134, 590, 180);

    // K4: a value the instrument did not measure leaves its items out and
    // says so in the log, once for every item it leaves out; the segments
    // stay without the skeletal muscle, the trunk fat range (half the fat
    // range) and the skeletal muscle without the trunk fat.
    const struct
    {
        const char *name, *field, *flagOff, *log;
        int logged;
    } k4[] = {
        {"no SMM", "SMM", "", "no smm", 3},
        {"no SMM, SMM bar off", "SMM", "SMMLinePrint", "no smm", 1},
        {"no SMM, bars off", "SMM", "LineNormalPrint", "no smm", 1},
        {"no trunk fat", "TR_fat", "", "no TR_fat", 2},
        {"no trunk fat, its bar off", "TR_fat", "TrunkfatPrint", "no TR_fat", 1},
    };
    for (const auto &c : k4) {
        const bool smm = QLatin1String(c.field) == QLatin1String("SMM");
        ReportData r = with(d, {{c.field, smm ? 0.00001 : 0.0}});
        if (*c.flagOff)
            r = withFlag(r, QLatin1String(c.flagOff), QStringLiteral("No"));
        QTest::newRow(qPrintable(QStringLiteral("K4 %1").arg(QLatin1String(c.name))))
            << int(Sheet::K4) << r << SI << c.log << c.logged << (smm ? Ys{627} : Ys{884}) << Ys()
            << (smm ? Places{{512, 635}, {740, 535}}
                    : Places{{145, 1235}, {470, 1235}, {50, 1240}, {550, 1298}, {30, 1335}, {270, 1335}})
            << Places() << (smm ? Places{{145, 1235}} : Places{{512, 885}, {740, 535}})
            << (smm ? QStringList{"25.00"} : QStringList{"[3.5 - 7.0]", "30"})
            << (smm ? QRect(660, 540, 170, 110) : QRect());
    }

    // Children: no skeletal muscle bar or range; no segments without the
    // trunk muscle, in both units.
    QTest::newRow("kid no skeletal muscle") << int(Sheet::Kid) << with(childFixture(), {{"SMM", 0}}) << SI << ""
                                            << -1 << Ys{770} << Ys() << Places{{512, 770}} << Places() << Places()
                                            << QStringList() << QRect();
    for (const QString &measure : BothUnits)
        QTest::addRow("kid no trunk muscle, %s", qPrintable(measure))
            << int(Sheet::Kid) << with(childFixture(), {{"TR_muscle", 0}}) << measure << "" << -1 << Ys() << Ys()
            << Places{{680, 890}, {680, 1150}, {630, 1045}} << Places() << Places() << QStringList() << QRect();
}

// A value the instrument did not measure leaves its items out, logs it,
// and leaves the others drawn.
void ReportSheetTable::missingValues()
{
    QFETCH(int, sheet);
    QFETCH(ReportData, result);
    QFETCH(QString, measure);
    QFETCH(QString, log);
    QFETCH(int, logged);
    QFETCH(QVector<int>, goneBars);
    QFETCH(QVector<int>, keptBars);
    QFETCH(QVector<QPoint>, gone);
    QFETCH(QVector<QPoint>, kept);
    QFETCH(QVector<QPoint>, valuePlaces);
    QFETCH(QStringList, values);
    QFETCH(QRect, blank);
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet(sheet), result, measure);
    if (!log.isEmpty() && logged < 0)
        QVERIFY2(recorder.contains(log), qPrintable(log));
    if (!log.isEmpty() && logged >= 0) {
        const QStringList lines = recorder.lines();
        QCOMPARE(int(std::count_if(lines.begin(), lines.end(), [&log](const QString &l) { return l.contains(log); })),
                 logged);
    }
    for (int y : goneBars)
        QVERIFY2(boxesAtY(*dev, y).isEmpty(), qPrintable(QString::number(y)));
    for (int y : keptBars)
        QCOMPARE(boxesAtY(*dev, y).size(), 1);
    for (QPoint p : gone)
        QVERIFY2(dev->textsAt(p).isEmpty(), qPrintable(place(p)));
    for (QPoint p : kept)
        QVERIFY2(!dev->textsAt(p).isEmpty(), qPrintable(place(p)));
    for (int i = 0; i < valuePlaces.size(); ++i)
        QCOMPARE(dev->textsAt(valuePlaces[i]), QStringList{values[i]});
    if (blank.isValid())
        for (const RecordingDevice::Text &t : dev->texts())
            QVERIFY2(!blank.contains(t.at.toPoint()), qPrintable(describeText(*dev, t)));
}

void ReportSheetTable::withoutWeight_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<ReportData>("result");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");     // every text, "x,y text", in drawing order
    QTest::addColumn<QVector<QRectF>>("boxes"); // every rectangle, each filled
    QTest::addColumn<int>("dots");              // ellipses; -1: any

    // M1: only the items that need their flag alone are drawn; the
    // Chinese-only items follow no flag and no weight.
    QTest::newRow("M1") << int(Sheet::M1) << with(sheetFixture(), {{"Weight", 0}}) << Chinese
                        << QStringList{"130,554 体脂率正常", "810,225 医师：", "855,225 王医生", "135,970 5.2",
                                       "729,750 √",          "779,811 √",      "780,906 √",      "789,1057 √",
                                       "790,1025 √"}
                        << QVector<QRectF>() << -1;
    // K1: trunk fat, the visceral-fat bar and five level rows need their flag only.
    QTest::newRow("K1") << int(Sheet::K1) << with(sheetFixture(), {{"Weight", 0}}) << English
                        << QStringList{"270,955 5.2", "274,1013 10", "725,930 √", "775,990 √", "777,1080 √",
                                       "787,1250 √", "789,1215 √"}
                        << QVector<QRectF>{QRectF(146, 1007, 120, 6)} << -1;
    // K4: only the BMI and waist-hip marks. The SMM block and the segments
    // have no weight test of their own, but every item in them has.
    QTest::newRow("K4") << int(Sheet::K4) << with(sheetFixture(), {{"Weight", 0.0001}}) << Chinese
                        << QStringList{"732,737 √", "781,873 √"} << QVector<QRectF>() << -1;
    // Water: only the flag-only level marks; no bar, no share, no chart.
    QTest::newRow("water") << int(Sheet::Water)
                           << with(waterFixture(), {{"Weight", 0}, {"Water", 0}, {"LBM", 0}, {"Protein", 0},
                                                    {"Bone", 0}, {"PBF", 0}})
                           << Chinese << QStringList{"789,1254 √", "726,1222 √"} << QVector<QRectF>() << 0;
}

// A result without a weight: everything the sheet still draws.
void ReportSheetTable::withoutWeight()
{
    QFETCH(int, sheet);
    QFETCH(ReportData, result);
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QFETCH(QVector<QRectF>, boxes);
    QFETCH(int, dots);
    const auto dev = drawSheet(Sheet(sheet), result, SI, language);
    QStringList drawn;
    for (const RecordingDevice::Text &t : dev->texts())
        drawn << QStringLiteral("%1,%2 %3").arg(t.at.x()).arg(t.at.y()).arg(t.text);
    QCOMPARE(drawn, texts);
    QVector<RecordingDevice::Rect> expected;
    for (const QRectF &b : boxes)
        expected << RecordingDevice::Rect{b, true};
    QCOMPARE(dev->rects(), expected);
    if (dots >= 0)
        QCOMPARE(dev->ellipses().size(), dots);
}

void ReportSheetTable::placesMatchTheBackground_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<QVector<layout::WrittenArea>>("areas");
    QTest::addColumn<QVector<ReportData>>("results");
    for (Sheet sheet : {Sheet::M1, Sheet::K1, Sheet::K2, Sheet::K3, Sheet::K4, Sheet::Kid, Sheet::M4, Sheet::Water}) {
        const QVector<ReportData> results = ordinaryAndExtreme(sheet);
        for (const QString &measure : BothUnits) {
            for (const QString &language : {Chinese, English, Portuguese})
                QTest::addRow("%s %s %s", prefixOf(sheet), qPrintable(measure), qPrintable(language))
                    << int(sheet) << measure << language << QString() << writtenAreas(sheet, measure, language)
                    << results;
            // The military editions of K3 (kg) and K4.
            if ((sheet == Sheet::K3 && measure == SI) || sheet == Sheet::K4)
                QTest::addRow("%s %s military", prefixOf(sheet), qPrintable(measure))
                    << int(sheet) << measure << Chinese << QStringLiteral("junren")
                    << writtenAreas(sheet, measure, Chinese) << results;
        }
    }
}

// Every text and box the drawer writes lands on a place its background
// keeps blank (sheetlayout.h), for the usual result and for extreme values.
void ReportSheetTable::placesMatchTheBackground()
{
    QFETCH(int, sheet);
    QFETCH(QString, measure);
    QFETCH(QString, language);
    QFETCH(QString, junren);
    QFETCH(QVector<layout::WrittenArea>, areas);
    QFETCH(QVector<ReportData>, results);
    for (const ReportData &d : results) {
        const auto dev = drawSheet(Sheet(sheet), d, measure, language, QStringLiteral("12"), 1.0, junren);
        const QString outside = outsideAreas(*dev, areas);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }
}

QTEST_MAIN(ReportSheetTable)
#include "tst_report_sheettable.moc"
