// The checks every report sheet shares, each written once: one test per
// kind of check, whose rows are the sheets (the result drawn, the places,
// the expected texts, marks and bars). Rows are named "<sheet> <case>".
// What one sheet alone does stays in its own file (tst_report_<sheet>.cpp).

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QFontMetricsF>
#include <QtTest>

#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

using namespace report;

Q_DECLARE_METATYPE(report::layout::WrittenArea)

namespace {

const QString SI = QStringLiteral("SI");
const QString BS = QStringLiteral("BS");
const QStringList BothUnits{QStringLiteral("SI"), QStringLiteral("BS")};
const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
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

// `d` with its ranges and pound twins derived again.
ReportData derived(ReportData d)
{
    refresh(d);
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
                           << QVector<QPoint>{{160, 1140}, {160, 1155}, {260, 1215}, {500, 1250}, {410, 460}, {380, 1230}}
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
